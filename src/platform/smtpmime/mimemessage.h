#pragma once
// One mail: sender, recipients, subject and its parts (text first, then attachments), sent as
// multipart/mixed. The message does not own its parts.

#include "emailaddress.h"

#include <QList>
#include <QString>

class MimePart;

class MimeMessage
{
public:
    enum RecipientType
    {
        To = 0,
        Cc = 1,
        Bcc = 2
    };

    explicit MimeMessage(bool createAutoMimeContent = true);

    void setSender(const EmailAddress& sender) { m_sender = sender; }
    void setSubject(const QString& subject) { m_subject = subject; }
    void addRecipient(const EmailAddress& recipient, RecipientType type = To);
    void addPart(MimePart* part) { m_parts.append(part); }

    EmailAddress sender() const { return m_sender; }
    QString subject() const { return m_subject; }
    QList<EmailAddress> recipients(RecipientType type) const;
    QList<EmailAddress> allRecipients() const;
    QList<MimePart*> parts() const { return m_parts; }

private:
    EmailAddress m_sender;
    QString m_subject;
    QList<QPair<EmailAddress, RecipientType>> m_recipients;
    QList<MimePart*> m_parts;
};
