/*
 * Plays a mail server that speaks TLS from the first byte; the greeting waits for the handshake to
 * finish. Each connection has a session with its unread bytes, a state and the mail being built.
 * OnReadyRead cuts the bytes into lines, and HandleLine reads each by the state: as a command, a
 * login answer or message text. MAIL FROM needs a successful login first, and the lone dot ending
 * the text hands the mail over to be recorded after a set delay.
 */
#include "localsmtpserver.h"

#include "kvtest.h"

#include <QFile>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Between(const QByteArray& line, char open, char close)
{
    const int start = line.indexOf(open);
    const int end = line.indexOf(close, start + 1);
    // For "MAIL FROM:<x> SIZE=9" start is 10 and end is 12, so one character, "x", is taken. A
    // missing bracket gives an empty string, as does "<>".
    return start >= 0 && end > start ? QString::fromUtf8(line.mid(start + 1, end - start - 1)) : QString();
}

} // namespace

LocalSmtpServer::LocalSmtpServer(QObject* parent) : QTcpServer(parent)
{
    m_certificate = QSslCertificate(ReadFile(CertificatePath()), QSsl::Pem);
    // The key has to be an elliptic-curve one in PEM form; another kind loads as a null key and
    // the handshake cannot succeed.
    m_key = QSslKey(ReadFile(KvTest::DataDir() + QStringLiteral("/smtp/localhost.key")), QSsl::Ec, QSsl::Pem);
    listen(QHostAddress::LocalHost);
}

QString LocalSmtpServer::CertificatePath()
{
    return KvTest::DataDir() + QStringLiteral("/smtp/localhost.pem");
}

void LocalSmtpServer::SetAccount(const QString& user, const QString& password)
{
    m_user = user;
    m_password = password;
}

void LocalSmtpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++m_connections;
    m_sessions.insert(socket, Session());
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::encrypted, this,
            [this, socket] { Reply(socket, "220 localhost ESMTP test peer"); });
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_sessions.remove(socket);
        socket->deleteLater();
    });
    // Comes last, so that certificate, key and handlers are in place when the handshake begins.
    socket->startServerEncryption();
}

void LocalSmtpServer::Reply(QSslSocket* socket, const QByteArray& text)
{
    socket->write(text + "\r\n");
}

void LocalSmtpServer::OnReadyRead(QSslSocket* socket)
{
    if (!m_sessions.contains(socket))
        return;
    Session& session = m_sessions[socket];
    session.buffer += socket->readAll();
    int end;
    while ((end = session.buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = session.buffer.left(end);
        session.buffer.remove(0, end + 2);
        HandleLine(socket, session, line);
        // The connection may end inside HandleLine, and the disconnected handler then removes the
        // session, leaving the reference dangling.
        if (!m_sessions.contains(socket))
            return;
    }
}

void LocalSmtpServer::CheckLogin(QSslSocket* socket, Session& session, const QString& user,
                                 const QString& password)
{
    // Set for both outcomes, so after a refusal the next line is read as a command and the client
    // can try again.
    session.state = Session::Command;
    if (m_refuseLogin || user != m_user || password != m_password) {
        ++m_loginsRefused;
        Reply(socket, "535 5.7.8 Authentication credentials invalid");
        return;
    }
    session.user = user;
    session.authenticated = true;
    Reply(socket, "235 2.7.0 Authentication successful");
}

void LocalSmtpServer::HandleLine(QSslSocket* socket, Session& session, const QByteArray& line)
{
    switch (session.state) {
    case Session::AuthLoginUser:
        session.user = QString::fromUtf8(QByteArray::fromBase64(line));
        session.state = Session::AuthLoginPassword;
        Reply(socket, "334 UGFzc3dvcmQ6");
        return;
    case Session::AuthLoginPassword:
        CheckLogin(socket, session, session.user, QString::fromUtf8(QByteArray::fromBase64(line)));
        return;
    case Session::AuthPlain: {
        // User and password are the second and third fields between zero bytes; the first may be
        // empty. Missing fields come out as empty strings.
        const QList<QByteArray> parts = QByteArray::fromBase64(line).split('\0');
        CheckLogin(socket, session, parts.value(1), parts.value(2));
        return;
    }
    case Session::Data:
        if (line == ".") {
            session.state = Session::Command;
            Mail mail = session.mail;
            mail.login = session.user;
            mail.authMethod = session.authMethod;
            session.mail = Mail();
            // The timer works on a copy of the mail, since the session may be gone by then. The
            // mail is recorded even if the client has left; only the reply is skipped.
            QPointer<QSslSocket> guard(socket);
            QTimer::singleShot(m_acceptDelayMs, this, [this, guard, mail] {
                m_mails.append(mail);
                if (guard)
                    Reply(guard, "250 2.0.0 Ok: queued");
            });
        } else {
            // Senders double a leading dot so that text is not taken for the end mark: "..x" is
            // stored as ".x". The line end cut off by OnReadyRead is put back.
            session.mail.data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
        }
        return;
    case Session::Command:
        break;
    }
    const QByteArray command = line.toUpper();
    if (command.startsWith("EHLO") || command.startsWith("HELO")) {
        socket->write("250-localhost\r\n250-AUTH LOGIN PLAIN\r\n250-8BITMIME\r\n250 SIZE 20000000\r\n");
    } else if (command.startsWith("AUTH LOGIN")) {
        session.authMethod = QStringLiteral("LOGIN");
        // Taken from line, not from the upper-cased command, because Base64 is case-sensitive.
        const QByteArray initial = line.mid(10).trimmed();
        session.state = Session::AuthLoginUser;
        if (initial.isEmpty())
            Reply(socket, "334 VXNlcm5hbWU6");
        else
            HandleLine(socket, session, initial); // the user name came with the command
    } else if (command.startsWith("AUTH PLAIN")) {
        session.authMethod = QStringLiteral("PLAIN");
        const QByteArray initial = line.mid(10).trimmed();
        // Has to be set before HandleLine is called again below, as the state picks its branch.
        session.state = Session::AuthPlain;
        if (initial.isEmpty())
            Reply(socket, "334 ");
        else
            HandleLine(socket, session, initial);
    } else if (command.startsWith("MAIL FROM:")) {
        if (!session.authenticated) {
            Reply(socket, "530 5.7.0 Authentication required");
            return;
        }
        // Starting afresh drops the recipients of a mail begun earlier but not finished.
        session.mail = Mail();
        session.mail.from = Between(line, '<', '>');
        Reply(socket, "250 2.1.0 Ok");
    } else if (command.startsWith("RCPT TO:")) {
        session.mail.recipients << Between(line, '<', '>');
        Reply(socket, "250 2.1.5 Ok");
    } else if (command == "DATA") {
        session.state = Session::Data;
        Reply(socket, "354 End data with <CR><LF>.<CR><LF>");
    } else if (command == "QUIT") {
        Reply(socket, "221 2.0.0 Bye");
        // The goodbye queued above is still sent before the connection closes.
        socket->disconnectFromHost();
    } else if (command == "RSET" || command == "NOOP") {
        Reply(socket, "250 2.0.0 Ok");
    } else {
        Reply(socket, "502 5.5.2 Command not recognized");
    }
}
