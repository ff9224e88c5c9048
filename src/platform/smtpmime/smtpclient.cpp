/*
 * Sends one message as a single blocking libcurl transfer. sendMail() checks the addresses, sets
 * up TLS, login, envelope, headers and parts, then runs curl_easy_perform(). During that call
 * OnDebug() derives the stage from the protocol lines, and OnProgress() ends the transfer on
 * cancel, timeout or a skipped login. Both work on one Session, from which sendMail() then makes
 * the error text and the failed stage.
 */
#include "smtpclient.h"

#include "mimemessage.h"
#include "mimepart.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QUuid>

#include <curl/curl.h>

#include <mutex>

namespace {

// curl_global_init() has to come before other libcurl use; call_once runs it for the first
// sendMail() of the process while concurrent callers wait.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the transfer's callbacks share.
struct Session
{
    int stage = kSmtpStageConnect;
    bool wantsLogin = false;
    bool authenticated = false;
    bool loginSkipped = false; // the server took the envelope without a login
    bool timedOut = false;
    QElapsedTimer stageClock;
    int stageTimeoutMs = 30000;
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(int, qint64, qint64)> progress;
    qint64 lastSent = -1;

    // Stages only move forward, so a repeated command neither restarts the clock nor reports
    // again. This relies on the stage constants rising in the order connect, authenticate, send.
    void Enter(int next)
    {
        if (next <= stage)
            return;
        stage = next;
        stageClock.restart();
        if (progress)
            progress(stage, 0, 0);
    }
};

// The data from libcurl is not null-terminated, so the size is checked before the comparison.
bool StartsWith(const char* data, size_t size, const char* prefix)
{
    const size_t length = strlen(prefix);
    return size >= length && qstrnicmp(data, prefix, uint(length)) == 0;
}

// Follows the protocol lines (never keeps them: the login lines carry the credentials).
int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* session = static_cast<Session*>(user);
    if (type == CURLINFO_HEADER_OUT) {
        if (StartsWith(data, size, "AUTH "))
            session->Enter(kSmtpStageAuthenticate);
        else if (StartsWith(data, size, "MAIL FROM")) {
            // A MAIL FROM before any 235 means libcurl went on without logging in. This callback
            // has to return 0, so it only sets the flag and leaves the abort to OnProgress().
            if (session->wantsLogin && !session->authenticated)
                session->loginSkipped = true;
            session->Enter(kSmtpStageSend);
        }
    } else if (type == CURLINFO_HEADER_IN) {
        // 235 is the SMTP reply to a successful login.
        if (session->stage == kSmtpStageAuthenticate && StartsWith(data, size, "235"))
            session->authenticated = true;
    }
    return 0;
}

// A non-zero return makes libcurl abort the transfer. When no data flows, calls come only about
// once a second, so a cancel or timeout can take that long to be noticed.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* session = static_cast<Session*>(user);
    if (session->cancel && session->cancel->load())
        return 1;
    if (session->loginSkipped)
        return 1;
    // The clock restarts only in Enter(), so the limit covers a whole stage: with 30000 ms, an
    // upload that takes longer than 30 seconds ends here.
    if (session->stageClock.elapsed() > session->stageTimeoutMs) {
        session->timedOut = true;
        return 1;
    }
    // lastSent starts at -1, so the first call in the send stage reports even 0 bytes; later calls
    // report only a changed count.
    if (session->progress && session->stage == kSmtpStageSend && ulnow != session->lastSent) {
        session->lastSent = ulnow;
        session->progress(session->stage, ulnow, ultotal);
    }
    return 0;
}

// Releases the handles on each return path of sendMail(). libcurl does not copy the two lists when
// they are set as options, so they must outlive the transfer.
struct CurlHandles
{
    CURL* curl = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    ~CurlHandles()
    {
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        curl_mime_free(mime);
        if (curl)
            curl_easy_cleanup(curl);
    }
};

QByteArray JoinAddresses(const QList<EmailAddress>& list)
{
    QByteArray joined;
    for (const EmailAddress& address : list) {
        if (!joined.isEmpty())
            joined += ", ";
        joined += address.toHeader();
    }
    return joined;
}

} // namespace

SmtpClient::SmtpClient(const QString& host, int port, ConnectionType type)
    : m_host(host), m_port(port), m_type(type)
{
}

void SmtpClient::setCredentials(const QString& user, const QString& password, AuthMethod method)
{
    m_user = user;
    m_password = password;
    m_method = method;
}

int SmtpClient::sendMail(const MimeMessage& message)
{
    m_error.clear();
    const QList<EmailAddress> recipients = message.allRecipients();
    if (!message.sender().isValid() || recipients.isEmpty()) {
        m_error = QStringLiteral("no valid sender or recipient");
        return kSmtpStageSend;
    }
    // One bad recipient stops the mail for all of them, before any connection is made.
    for (const EmailAddress& recipient : recipients) {
        if (!recipient.isValid()) {
            m_error = QStringLiteral("invalid recipient address");
            return kSmtpStageSend;
        }
    }

    InitCurlOnce();
    CurlHandles handles;
    handles.curl = curl_easy_init();
    if (!handles.curl) {
        m_error = QStringLiteral("libcurl could not start a session");
        return kSmtpStageConnect;
    }
    CURL* curl = handles.curl;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    const QByteArray scheme = m_type == SslConnection ? "smtps" : "smtp";
    const QByteArray host = m_host.contains(QLatin1Char(':')) ? '[' + m_host.toUtf8() + ']' : m_host.toUtf8();
    // For SMTP, libcurl takes the URL path as the name to announce in EHLO.
    const QByteArray url = scheme + "://" + host + ':' + QByteArray::number(m_port) + "/localhost";
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for timeouts, which would disturb other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // CURLUSESSL_ALL makes the transfer fail when STARTTLS is refused, instead of going on in
    // plain text.
    if (m_type == TlsConnection)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = m_caFile.toLocal8Bit();
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());

    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    // The same test sets session.wantsLogin below; the two must agree, or a session without
    // credentials would count as a skipped login.
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, m_method == AuthLogin ? "AUTH=LOGIN" : "AUTH=PLAIN");
    }

    const QByteArray from = '<' + message.sender().address().toUtf8() + '>';
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    // The envelope names all recipients, Bcc included, while no header below mentions Bcc.
    // curl_slist_append() copies the string, so the temporary may go.
    for (const EmailAddress& recipient : recipients)
        handles.recipients =
            curl_slist_append(handles.recipients, ('<' + recipient.address().toUtf8() + '>').constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, handles.recipients);

    QList<QByteArray> headerLines;
    headerLines << "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1();
    headerLines << "From: " + message.sender().toHeader();
    headerLines << "To: " + JoinAddresses(message.recipients(MimeMessage::To));
    const QList<EmailAddress> copies = message.recipients(MimeMessage::Cc);
    if (!copies.isEmpty())
        headerLines << "Cc: " + JoinAddresses(copies);
    // isValid() has ensured a single "@", so section 1 is the whole domain.
    const QString domain = message.sender().address().section(QLatin1Char('@'), 1);
    headerLines << "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
                       domain.toUtf8() + '>';
    headerLines << "Subject: " + MimePart::EncodeHeaderText(message.subject());
    for (const QByteArray& line : qAsConst(headerLines))
        handles.headers = curl_slist_append(handles.headers, line.constData());
    // With a MIME body, libcurl writes this list as the header of the mail and adds the MIME lines
    // itself.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, handles.headers);

    handles.mime = curl_mime_init(curl);
    QList<QByteArray> keep; // the texts libcurl reads while sending
    for (MimePart* part : message.parts()) {
        curl_mimepart* mimePart = curl_mime_addpart(handles.mime);
        if (!part->filePath().isEmpty()) {
            keep << part->filePath().toLocal8Bit();
            // The bytes are read during the transfer, but this call already fails when the file
            // cannot be accessed, so no connection is opened for it.
            if (curl_mime_filedata(mimePart, keep.last().constData()) != CURLE_OK) {
                m_error = QStringLiteral("attachment cannot be read");
                return kSmtpStageSend;
            }
            // curl_mime_filedata() has set a name from the local path; this replaces it with the
            // UTF-8 one.
            keep << part->fileName().toUtf8();
            curl_mime_filename(mimePart, keep.last().constData());
        } else {
            // curl_mime_data() copies the bytes, so this buffer need not outlive the block.
            const QByteArray data = part->data();
            curl_mime_data(mimePart, data.constData(), size_t(data.size()));
        }
        curl_mime_type(mimePart, part->contentType().constData());
        curl_mime_encoder(mimePart, part->encoding().constData());
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, handles.mime);

    Session session;
    session.wantsLogin = !user.isEmpty();
    session.stageTimeoutMs = m_stageTimeoutMs;
    session.cancel = m_cancel;
    session.progress = m_progress;
    // Must run before the transfer, as OnProgress() reads the clock from its first call.
    session.stageClock.start();
    if (m_progress)
        m_progress(kSmtpStageConnect, 0, 0);
    // Back-stops beside the stage clock of the progress callback.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_stageTimeoutMs));
    // This option counts whole seconds: 1500 ms gives 1, and 500 ms is raised to 1 instead of
    // becoming 0.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(1, m_stageTimeoutMs / 1000)));
    // Without verbose mode libcurl does not call OnDebug(), and the stage would stay at connect.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, OnDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &session);
    // The progress callback runs only when this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &session);

    const CURLcode result = curl_easy_perform(curl);
    // A transfer may finish before OnProgress() sees loginSkipped, so the flag outranks CURLE_OK.
    if (result == CURLE_OK && !session.loginSkipped)
        return kSmtpStageNone;

    // When the callback stopped the transfer, libcurl knows only that it was aborted, so the
    // reasons recorded here come first.
    if (session.loginSkipped)
        m_error = QStringLiteral("the server offered no login");
    else if (session.timedOut)
        m_error = QStringLiteral("no answer within %1 ms").arg(m_stageTimeoutMs);
    else if (m_cancel && m_cancel->load())
        m_error = QStringLiteral("cancelled");
    else
        m_error = QString::fromUtf8(curl_easy_strerror(result)) +
                  (errorBuffer[0] ? QStringLiteral(": ") + QString::fromUtf8(errorBuffer) : QString());
    // MAIL FROM has already moved the stage to send when a login was skipped, so the login stage
    // is named outright.
    if (result == CURLE_LOGIN_DENIED || session.loginSkipped)
        return kSmtpStageAuthenticate;
    return session.stage;
}
