/*
 * Keeps a UTF-8 copy as a member so the pointer from what() outlives the call.
 */
#include "pluginerror.h"

PluginError::PluginError(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

const char* PluginError::what() const noexcept
{
    return m_utf8.constData();
}
