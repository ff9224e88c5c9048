/*
 * Keeps recipients of every kind in one list, in the order added; recipients() filters it for one
 * header, while allRecipients() returns it whole, Bcc included.
 */
#include "mimemessage.h"

MimeMessage::MimeMessage(bool) {}

void MimeMessage::addRecipient(const EmailAddress& recipient, RecipientType type)
{
    m_recipients.append({recipient, type});
}

QList<EmailAddress> MimeMessage::recipients(RecipientType type) const
{
    QList<EmailAddress> list;
    for (const auto& entry : m_recipients) {
        if (entry.second == type)
            list.append(entry.first);
    }
    return list;
}

QList<EmailAddress> MimeMessage::allRecipients() const
{
    QList<EmailAddress> list;
    for (const auto& entry : m_recipients)
        list.append(entry.first);
    return list;
}
