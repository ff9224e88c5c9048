/*
 * Sends a feedback mail from a worker thread and brings its result back to the thread this object
 * lives in. The constructor copies the account and product details into two maps, and
 * FeedbackSendEmail turns them into a self-contained job. The worker zips the logs if asked,
 * resolves the mail function and runs the job, posting progress and then the outcome as queued
 * calls. OnSendEnded joins the thread, emits the signals and removes the archive. m_thread doubles
 * as the busy flag, and m_cancel is the one member the running send reads directly, so the object
 * must outlive the thread.
 */
#include "cfeedbackprivate.h"

#include "oxapplication.h"
#include "smtpmailapi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QThread>

#include <cnetworkutils.h>
#include <loggerobject.h>
#include <zipmanager.h>

#include <dlfcn.h>

namespace {

// Holds the replaceable online test in a function-local static, so one setting serves all mailers
// in the process.
std::function<bool()>& OnlineCheck()
{
    static std::function<bool()> check = [] { return OxBase::CNetworkUtils::IsNetWorkOnline(); };
    return check;
}

int& StageTimeout()
{
    static int timeout = 30000;
    return timeout;
}

// The SMTP/MIME library lies beside this one; it is opened once, on the first send, from the
// sending thread.
SmtpMimeSendMailFn ResolveMailer(QString* error)
{
    static QMutex mutex;
    static SmtpMimeSendMailFn send = nullptr;
    static QString lastError;
    QMutexLocker lock(&mutex);
    // Only a success is cached. After a failed load the next send tries again, so a library that
    // appears later is picked up without a restart.
    if (send)
        return send;
    QString folder = QCoreApplication::applicationDirPath();
    Dl_info info;
    // dladdr names the binary that contains this very function, which gives the folder of this
    // library even when the program itself lies elsewhere. If it finds nothing, the application
    // folder set above stands.
    if (dladdr(reinterpret_cast<void*>(&ResolveMailer), &info) && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    QLibrary library(folder + QStringLiteral("/libSmtpMime"));
    // The QLibrary object goes out of scope here, but its destructor does not unload the library,
    // so the cached function pointer stays valid.
    send = reinterpret_cast<SmtpMimeSendMailFn>(library.resolve(SMTPMIME_SEND_SYMBOL));
    if (!send)
        lastError = library.errorString();
    *error = lastError;
    return send;
}

} // namespace

CFeedbackPrivate::CFeedbackPrivate(UIFeedback* owner) : QObject(nullptr), m_owner(owner)
{
    qRegisterMetaType<SubmitState>("SubmitState");
    OxApplication* app = OxApplication::getInstance();
    // The account is the edition's configuration; none of it is written to the log.
    m_account.insert(QStringLiteral("ReceiveEmail"), app->GetAppValue(QStringLiteral("ReceiveEmail")));
    // IsAvailable and FeedbackSendEmail read these entries back under exactly these spellings. A
    // key changed in one place only would read as an empty string, not as an error.
    m_account.insert(QStringLiteral("STMPSever"), app->GetAppValue(QStringLiteral("MailServer")).trimmed());
    m_account.insert(QStringLiteral("SendEmail"), app->GetAppValue(QStringLiteral("MailSender")).trimmed());
    m_account.insert(QStringLiteral("SendPsw"), app->GetAppValue(QStringLiteral("MailPassword")));
    const QString port = app->GetAppValue(QStringLiteral("MailPort")).trimmed();
    m_account.insert(QStringLiteral("SeverPort"), port.isEmpty() ? QStringLiteral("465") : port);
    m_account.insert(QStringLiteral("CaFile"), app->GetAppValue(QStringLiteral("MailCaFile")));
    m_info.insert(QStringLiteral("Subject"),
                  QStringLiteral("%1 for Win Feedback").arg(app->GetAppValue(QStringLiteral("Title"))));
    m_info.insert(QStringLiteral("AppVersion"), app->GetAppValue(QStringLiteral("AppVersion")));
    m_info.insert(QStringLiteral("SysVersion"), app->GetAppValue(QStringLiteral("SysVersion")));
}

CFeedbackPrivate::~CFeedbackPrivate()
{
    if (m_thread) {
        // The dialog closes during a send: the send ends at its next check (within a second).
        m_cancel = true;
        // The job points at m_cancel and the thread posts calls to this object, so neither may go
        // before the thread has ended. An outcome still queued is dropped with the object, which
        // is why the archive is removed here and not left to OnSendEnded.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        RemoveLogZip();
    }
}

bool CFeedbackPrivate::IsAvailable() const
{
    // A port that is no number leaves portOk false, and one such as 70000 fails the range test, so
    // either makes the mailer unavailable.
    bool portOk = false;
    const int port = m_account.value(QStringLiteral("SeverPort")).toString().toInt(&portOk);
    return !m_account.value(QStringLiteral("STMPSever")).toString().isEmpty() &&
           !m_account.value(QStringLiteral("SendEmail")).toString().isEmpty() &&
           !m_account.value(QStringLiteral("SendPsw")).toString().isEmpty() &&
           !m_account.value(QStringLiteral("ReceiveEmail")).toString().trimmed().isEmpty() && portOk &&
           port > 0 && port < 65536;
}

QString CFeedbackPrivate::DisplayName(const QString& address)
{
    // Takes the part before the first at sign and adds the current local time. Text without an at
    // sign is used whole.
    return address.section(QLatin1Char('@'), 0, 0) + QLatin1Char('-') +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString CFeedbackPrivate::GetMailContent(const QString& email, const QString& remark,
                                         const QString& description) const
{
    return QStringLiteral("User Email: ") + email + QStringLiteral("\r\n") +
           QStringLiteral("Product Version: ") + m_info.value(QStringLiteral("AppVersion")).toString() +
           QStringLiteral("\r\n") + QStringLiteral("System Version: ") +
           m_info.value(QStringLiteral("SysVersion")).toString() + QStringLiteral("\r\n") +
           QStringLiteral("Remark: ") + remark + QStringLiteral("\r\n") + QStringLiteral("Content: ") +
           description + QStringLiteral("\r\n");
}

QString CFeedbackPrivate::LogDirPath()
{
    return OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/log");
}

QString CFeedbackPrivate::ZipLogFiles()
{
    const QString folder = LogDirPath();
    OxBase::ZipManager::ZipDir(folder, {QStringLiteral("*.log")});
    return folder + QStringLiteral("/log.zip");
}

void CFeedbackPrivate::RemoveLogZip()
{
    QFile::remove(LogDirPath() + QStringLiteral("/log.zip"));
}

void CFeedbackPrivate::SetOnlineCheck(std::function<bool()> check)
{
    // An empty function puts the real network test back instead of leaving something that cannot
    // be called.
    OnlineCheck() = check ? std::move(check) : [] { return OxBase::CNetworkUtils::IsNetWorkOnline(); };
}

void CFeedbackPrivate::SetStageTimeout(int milliseconds)
{
    // Zero or a negative value restores the default. A running send keeps its old limit, since the
    // value is copied into the job when the send starts.
    StageTimeout() = milliseconds > 0 ? milliseconds : 30000;
}

void CFeedbackPrivate::FeedbackSendEmail(const QString& email, const QString& description, bool attachLogs)
{
    // The pointer stays set until OnSendEnded has run, so a send whose outcome is still queued
    // also counts as running.
    if (m_thread)
        return;
    SmtpMailJob job;
    job.host = m_account.value(QStringLiteral("STMPSever")).toString();
    job.port = m_account.value(QStringLiteral("SeverPort")).toString().toInt();
    job.caFile = m_account.value(QStringLiteral("CaFile")).toString();
    job.sender = m_account.value(QStringLiteral("SendEmail")).toString();
    job.senderName = DisplayName(job.sender);
    job.password = m_account.value(QStringLiteral("SendPsw")).toString();
    // Empty parts (a trailing ";") name nobody and are left out.
    const QStringList recipients = m_account.value(QStringLiteral("ReceiveEmail"))
                                       .toString()
                                       .split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString& recipient : recipients) {
        if (!recipient.trimmed().isEmpty())
            job.recipients.append({recipient.trimmed(), DisplayName(recipient.trimmed())});
    }
    job.subject = m_info.value(QStringLiteral("Subject")).toString();
    job.body = GetMailContent(email, m_account.value(QStringLiteral("Remark")).toString(), description);
    job.stageTimeoutMs = StageTimeout();
    job.cancel = &m_cancel;
    // Reported on the GUI thread; the send moves from 0 (connecting) to 100 (accepted).
    job.progress = [this](int stage, qint64 sent, qint64 total) {
        int percent = stage == kSmtpStageConnect ? 5 : stage == kSmtpStageAuthenticate ? 15 : 25;
        // The transfer fills the span from 25 to 95. With 50 of 200 bytes sent, 70 * 50 / 200
        // gives 17 and the result is 42. The value 100 comes only from OnSendEnded, after success.
        if (stage == kSmtpStageSend && total > 0)
            percent = 25 + int(70 * qBound<qint64>(0, sent, total) / total);
        QMetaObject::invokeMethod(
            this,
            [this, percent] {
                // The comparison runs inside the queued call, so m_lastPercent is touched only on
                // this object's thread and needs no lock. It drops repeats when many small steps
                // give the same percentage.
                if (percent != m_lastPercent) {
                    m_lastPercent = percent;
                    emit SignalSendProgress(percent);
                }
            },
            Qt::QueuedConnection);
    };
    // Both are reset before the thread starts: the new send must not see an old cancel, and -1
    // lets its first percentage through whatever the previous send ended on.
    m_cancel = false;
    m_lastPercent = -1;
    if (!attachLogs)
        RemoveLogZip(); // a stale archive of an earlier send never goes along
    const QString logDir = LogDirPath();

    m_logsLeftOut = false;
    // The job and the folder are copied into the closure, because this function returns while the
    // thread still works on them. It is mutable because the attachment is filled in and the job is
    // passed on by non-const pointer.
    m_thread = QThread::create([this, job, attachLogs, logDir]() mutable {
        // Only an archive made now goes along: one left from an earlier send holds older logs.
        bool logsLeftOut = false;
        if (attachLogs) {
            if (OxBase::ZipManager::ZipDir(logDir, {QStringLiteral("*.log")}))
                job.attachment = logDir + QStringLiteral("/log.zip");
            else
                logsLeftOut = true;
        }
        SmtpMailReport report;
        QString loadError;
        if (SmtpMimeSendMailFn send = ResolveMailer(&loadError)) {
            send(&job, &report);
        } else {
            // A library that cannot be loaded is reported as a connection failure, so it ends
            // through OnSendEnded like other failures.
            report.failedStage = kSmtpStageConnect;
            report.detail = QStringLiteral("mail library not loaded: ") + loadError;
        }
        QMetaObject::invokeMethod(
            this,
            [this, report, logsLeftOut] { OnSendEnded(report.failedStage, report.detail, logsLeftOut); },
            Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("FeedbackMail"));
    m_thread->start();
}

void CFeedbackPrivate::OnSendEnded(int failedStage, const QString& detail, bool logsLeftOut)
{
    if (m_thread) {
        // The outcome is posted as the thread's last act, so this wait is short. The pointer is
        // cleared before the signals go out, so a slot that asks IsSending gets false.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_logsLeftOut = logsLeftOut;
    if (logsLeftOut)
        OX_LOG_ERROR(QStringLiteral("Feedback log files not attached: the log archive could not be made"));
    if (failedStage == kSmtpStageNone) {
        OX_LOG_INFO(QStringLiteral("The email was succesfully sent."));
        emit SignalSendProgress(100);
        emit SignalSendEmailFinished(SubmitState::Success);
    } else {
        const QString message =
            failedStage == kSmtpStageConnect        ? QStringLiteral("Feedback Connection Failed")
            : failedStage == kSmtpStageAuthenticate ? QStringLiteral("Feedback Authentification Failed")
                                                    : QStringLiteral("Feedback Mail sending failed");
        OX_LOG_INFO(message + QStringLiteral(" (") + detail + QLatin1Char(')'));
        // The online test runs only after a failure and only picks which failure state is
        // reported. The first pair of parentheses fetches the function, the second calls it.
        emit SignalSendEmailFinished(OnlineCheck()() ? SubmitState::Failed : SubmitState::NetworkError);
    }
    RemoveLogZip();
}
