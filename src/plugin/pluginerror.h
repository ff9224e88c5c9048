#pragma once

#include <QString>
#include <exception>

// The reason a run failed, as the one line the program prints before it exits non-zero.
class PluginError : public std::exception
{
public:
    explicit PluginError(const QString& message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override;

private:
    QString m_message;
    QByteArray m_utf8;
};
