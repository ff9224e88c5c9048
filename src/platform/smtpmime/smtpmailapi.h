#pragma once
// The one entry of the SMTP/MIME library that its users reach after opening it at run time
// (QLibrary): plain data in, plain data out, so the caller needs neither to link the library nor
// libcurl. The entry blocks until the mail is sent or has failed: call it off the GUI thread.

#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>

// Where a send stands (and where a failed one stopped).
enum SmtpMailStage
{
    kSmtpStageNone = 0,         // nothing failed
    kSmtpStageConnect = 1,      // connecting, TLS handshake, greeting
    kSmtpStageAuthenticate = 2, // AUTH
    kSmtpStageSend = 3          // envelope, message and its acceptance
};

struct SmtpMailJob
{
    QString host;
    int port = 465;
    // PEM file of the certificates to trust for the server; empty: the system's store.
    QString caFile;
    QString sender;     // also the login name
    QString senderName; // display name
    QString password;
    QList<QPair<QString, QString>> recipients; // address, display name
    QString subject;
    QString body;       // plain text, lines ended by "\r\n"
    QString attachment; // path of one file to attach; empty: none
    // Longest wait of each stage (connect, authenticate, send) in milliseconds.
    int stageTimeoutMs = 30000;
    // Called on the sending thread when the stage changes and as the message goes out.
    std::function<void(int stage, qint64 sent, qint64 total)> progress;
    // Set from any thread to end the send early (it then fails at its current stage).
    const std::atomic<bool>* cancel = nullptr;
};

struct SmtpMailReport
{
    int failedStage = kSmtpStageNone;
    // Cause of a failure for the log; never holds the password.
    QString detail;
};

// extern "C" void SmtpMimeSendMail(const SmtpMailJob* job, SmtpMailReport* report)
using SmtpMimeSendMailFn = void (*)(const SmtpMailJob* job, SmtpMailReport* report);
#define SMTPMIME_SEND_SYMBOL "SmtpMimeSendMail"
