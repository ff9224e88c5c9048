#pragma once
// The feedback mailer: turns one submission of the Feedback dialog into one mail (a five-line
// text body, optionally the zipped log files) sent over SMTP with TLS and a login, from the mail
// account the edition configures to its feedback mailbox. The send runs on a thread of its own
// and reports progress and its outcome on the GUI thread; the SMTP/MIME library is opened on the
// first send.

#include "oxcore_global.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>

class QThread;
class UIFeedback;

enum class SubmitState
{
    Success,      // the mail was sent
    NetworkError, // sending failed and the machine is offline
    Failed        // sending failed while the machine is online
};
Q_DECLARE_METATYPE(SubmitState)

class OXCORE_EXPORT CFeedbackPrivate : public QObject
{
    Q_OBJECT
public:
    explicit CFeedbackPrivate(UIFeedback* owner);
    ~CFeedbackPrivate() override;

    // True when the edition names a mail server, a sender account with its password and at least
    // one recipient; without them nothing can be sent from this build.
    bool IsAvailable() const;
    bool IsSending() const { return m_thread != nullptr; }
    // True when the last send asked for the log files and they could not be attached; the mail
    // went (or failed) without them.
    bool LogsLeftOut() const { return m_logsLeftOut; }

    // Starts one send and returns at once; SignalSendEmailFinished follows exactly once (also
    // when the send cannot start). A call while a send runs is ignored.
    void FeedbackSendEmail(const QString& email, const QString& description, bool attachLogs);

    QString GetMailContent(const QString& email, const QString& remark, const QString& description) const;
    // Zips the ".log" files of the log folder; answers the archive's path (folder + "/log.zip").
    static QString ZipLogFiles();
    static void RemoveLogZip();
    static QString LogDirPath();

    // Test seam: how the mailer learns whether the machine is online after a failure.
    static void SetOnlineCheck(std::function<bool()> check);
    // Test seam: the longest wait of each stage of the send (30000 ms unless set).
    static void SetStageTimeout(int milliseconds);

signals:
    void SignalSendEmailFinished(SubmitState state);
    // 0 to 100 while a send runs.
    void SignalSendProgress(int percent);

private:
    void OnSendEnded(int failedStage, const QString& detail, bool logsLeftOut);
    static QString DisplayName(const QString& address);

    UIFeedback* m_owner = nullptr;
    QVariantMap m_account;
    QVariantMap m_info;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    int m_lastPercent = -1;
    bool m_logsLeftOut = false;
};
