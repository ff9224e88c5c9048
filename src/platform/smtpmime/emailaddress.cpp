/*
 * Trims an address when it is built, checks it for characters that would break a header or an SMTP
 * command, and writes it as a header value. Construction accepts bad input, so callers ask
 * isValid() first.
 */
#include "emailaddress.h"

#include "mimepart.h"

EmailAddress::EmailAddress(const QString& address, const QString& name)
    : m_address(address.trimmed()), m_name(name)
{
}

bool EmailAddress::isValid() const
{
    if (m_address.count(QLatin1Char('@')) != 1 || m_address.startsWith(QLatin1Char('@')) ||
        m_address.endsWith(QLatin1Char('@')))
        return false;
    for (const QChar c : m_address) {
        // The bound 0x20 takes in tab, CR and LF along with the space; non-ASCII letters pass.
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char('"') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            return false;
    }
    return true;
}

QByteArray EmailAddress::toHeader() const
{
    const QByteArray address = '<' + m_address.toUtf8() + '>';
    if (m_name.isEmpty())
        return address;
    return MimePart::EncodeHeaderPhrase(m_name) + ' ' + address;
}
