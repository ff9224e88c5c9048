#pragma once
// An SMTP client for one session on libcurl: connects (implicit TLS on the usual port 465, or
// STARTTLS, or plain for local use), logs in, hands over one message and quits. libcurl runs the
// session as one transfer; the client follows the commands going out to tell the stages apart,
// gives each stage its own time limit and names the stage a failure happened in.

#include "smtpmailapi.h"

#include <QString>

#include <atomic>
#include <functional>

class MimeMessage;

class SmtpClient
{
public:
    enum ConnectionType
    {
        TcpConnection = 0,
        SslConnection = 1, // TLS from the first byte
        TlsConnection = 2  // STARTTLS, required
    };
    enum AuthMethod
    {
        AuthPlain = 0,
        AuthLogin = 1
    };

    SmtpClient(const QString& host, int port, ConnectionType type = SslConnection);

    void setCaFile(const QString& path) { m_caFile = path; }
    void setStageTimeout(int milliseconds) { m_stageTimeoutMs = milliseconds; }
    void setCredentials(const QString& user, const QString& password, AuthMethod method = AuthLogin);
    void setProgress(std::function<void(int stage, qint64 sent, qint64 total)> progress)
    {
        m_progress = std::move(progress);
    }
    void setCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }

    // Runs the whole session for the message and answers the stage that failed (kSmtpStageNone
    // when the server accepted the mail and the session was closed with QUIT).
    int sendMail(const MimeMessage& message);
    // Why the last send failed, for the log (never the password).
    QString errorDetail() const { return m_error; }

private:
    QString m_host;
    int m_port;
    ConnectionType m_type;
    QString m_caFile;
    QString m_user;
    QString m_password;
    AuthMethod m_method = AuthLogin;
    int m_stageTimeoutMs = 30000;
    std::function<void(int, qint64, qint64)> m_progress;
    const std::atomic<bool>* m_cancel = nullptr;
    QString m_error;
};
