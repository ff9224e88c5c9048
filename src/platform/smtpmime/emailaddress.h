#pragma once
// One mail address with its display name, written as a header value.

#include <QString>

class EmailAddress
{
public:
    EmailAddress() = default;
    EmailAddress(const QString& address, const QString& name = QString());

    QString address() const { return m_address; }
    QString name() const { return m_name; }
    // A plain address: one "@", no blanks, no angle brackets, no line breaks.
    bool isValid() const;
    // "name" <address>, the name quoted or encoded (UTF-8) as the mail format needs.
    QByteArray toHeader() const;

private:
    QString m_address;
    QString m_name;
};
