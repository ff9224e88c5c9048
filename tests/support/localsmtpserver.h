#pragma once
// A tiny SMTP peer on 127.0.0.1 for the tests of the feedback mail. It speaks TLS from the first
// byte (as on port 465) with the test certificate under tests/data/smtp, offers AUTH LOGIN and
// PLAIN, checks one account, and records every mail it accepts: the login used, the envelope and
// the message as it arrived (dot-stuffing undone). It can refuse the login, or hold back its answer
// to the end of a message for a while, so a test can watch the client wait.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

// No Q_OBJECT: the peer declares no signals or slots of its own (its connections are lambdas).
class LocalSmtpServer : public QTcpServer
{
public:
    struct Mail
    {
        QString login;      // the user name of the session's AUTH
        QString authMethod; // "LOGIN" or "PLAIN"
        QString from;       // MAIL FROM address, without brackets
        QStringList recipients;
        QByteArray data; // the message (headers and body)
    };

    explicit LocalSmtpServer(QObject* parent = nullptr);

    // The test certificate (also the one certificate a client must trust).
    static QString CertificatePath();
    bool IsReady() const { return isListening() && !m_certificate.isNull() && !m_key.isNull(); }

    void SetAccount(const QString& user, const QString& password);
    void SetRefuseLogin(bool refuse) { m_refuseLogin = refuse; }
    void SetAcceptDelay(int milliseconds) { m_acceptDelayMs = milliseconds; }

    QList<Mail> Mails() const { return m_mails; }
    int Connections() const { return m_connections; }
    int LoginsRefused() const { return m_loginsRefused; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Session
    {
        enum State
        {
            Command,
            AuthLoginUser,
            AuthLoginPassword,
            AuthPlain,
            Data
        } state = Command;
        QByteArray buffer;
        QString user;
        QString authMethod;
        bool authenticated = false;
        Mail mail;
    };
    void OnReadyRead(QSslSocket* socket);
    void HandleLine(QSslSocket* socket, Session& session, const QByteArray& line);
    void CheckLogin(QSslSocket* socket, Session& session, const QString& user, const QString& password);
    void Reply(QSslSocket* socket, const QByteArray& text);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_user;
    QString m_password;
    bool m_refuseLogin = false;
    int m_acceptDelayMs = 0;
    int m_connections = 0;
    int m_loginsRefused = 0;
    QList<Mail> m_mails;
    QHash<QSslSocket*, Session> m_sessions;
};
