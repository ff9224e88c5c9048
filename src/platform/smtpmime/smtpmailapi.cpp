/*
 * Exports one C-linkage call that runs a mail job to its end in the caller's thread: it builds the
 * message, sends it over implicit TLS and fills the report. The message holds bare pointers to its
 * parts, so the text and the attachment must live until sendMail() returns.
 */
#include "smtpmailapi.h"

#include "emailaddress.h"
#include "mimeattachment.h"
#include "mimemessage.h"
#include "mimetext.h"
#include "smtpclient.h"

#include <QFile>

#include <memory>

extern "C" Q_DECL_EXPORT void SmtpMimeSendMail(const SmtpMailJob* job, SmtpMailReport* report)
{
    MimeMessage message(true);
    message.setSender(EmailAddress(job->sender, job->senderName));
    message.setSubject(job->subject);
    for (const auto& recipient : job->recipients)
        message.addRecipient(EmailAddress(recipient.first, recipient.second), MimeMessage::To);
    MimeText text;
    text.setText(job->body);
    message.addPart(&text);
    std::unique_ptr<QFile> file;
    std::unique_ptr<MimeAttachment> attachment;
    // A path that does not exist is left out, and the mail goes with its text alone.
    if (!job->attachment.isEmpty() && QFile::exists(job->attachment)) {
        file = std::make_unique<QFile>(job->attachment);
        attachment = std::make_unique<MimeAttachment>(file.get());
        message.addPart(attachment.get());
    }

    SmtpClient client(job->host, job->port, SmtpClient::SslConnection);
    client.setCaFile(job->caFile);
    client.setStageTimeout(job->stageTimeoutMs);
    // The sender address doubles as the login name.
    client.setCredentials(job->sender, job->password, SmtpClient::AuthLogin);
    client.setProgress(job->progress);
    client.setCancelFlag(job->cancel);
    report->failedStage = client.sendMail(message);
    report->detail = client.errorDetail();
}
