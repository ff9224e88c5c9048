#pragma once
// Process-wide log: one line per event, written to a file once InitLogger has run and echoed to
// Qt's message output. Lines carry the call site as " ##function:line##".

#include "oxbase_global.h"

#include <QString>

namespace OxBase {

class OXBASE_EXPORT LoggerObject
{
public:
    // Opens folder/log/fileName for appending (the folder is created). Answers false when the file
    // cannot be opened; logging then goes to Qt's message output only.
    static bool InitLogger(const char* fileName, const char* folder);
    // Flushes and closes the log file; later lines go to Qt's message output only.
    static void ReleaseLogger();

    static void info(const char* text);
    static void error(const char* text);
    static void info(const QString& text);
    static void error(const QString& text);

    // Path of the open log file, empty when none is open.
    static QString LogFilePath();

    // text followed by the call-site suffix " ##function:line##".
    static QString FormatLine(const QString& text, const char* function, int line);
};

} // namespace OxBase

// One log line with the call site of the caller.
#define OX_LOG_INFO(text)                                                                                    \
    OxBase::LoggerObject::info(OxBase::LoggerObject::FormatLine((text), __FUNCTION__, __LINE__))
#define OX_LOG_ERROR(text)                                                                                   \
    OxBase::LoggerObject::error(OxBase::LoggerObject::FormatLine((text), __FUNCTION__, __LINE__))
