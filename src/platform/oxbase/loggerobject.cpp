/*
 * Keeps one log file for the process behind a mutex and sends each line through Write, which
 * stamps it into the file when one is open and then echoes it to Qt's message output. InitLogger
 * and ReleaseLogger change the file under the same lock, so logging works before, between and
 * after them.
 */
#include "loggerobject.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

#include <memory>

namespace OxBase {

namespace {

struct LogState
{
    QMutex mutex;
    std::unique_ptr<QFile> file;
};

LogState& State()
{
    static LogState state;
    return state;
}

void Write(const char* level, const QString& text)
{
    LogState& state = State();
    // Held until the echo is done, so the file and the message output show lines in the same
    // order.
    QMutexLocker lock(&state.mutex);
    if (state.file) {
        const QString line =
            QStringLiteral("%1 [%2] %3\n")
                .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), QLatin1String(level), text);
        state.file->write(line.toUtf8());
        // Flushed per line, so that what was logged is not left in the process's buffer if it
        // crashes.
        state.file->flush();
    }
    if (qstrcmp(level, "error") == 0)
        qInfo().noquote() << "[error]" << text;
    else
        qInfo().noquote() << text;
}

} // namespace

bool LoggerObject::InitLogger(const char* fileName, const char* folder)
{
    const QString dir = QString::fromUtf8(folder) + QStringLiteral("/log");
    QDir().mkpath(dir);
    auto file = std::make_unique<QFile>(dir + QLatin1Char('/') + QString::fromUtf8(fileName));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // Write takes the mutex itself and QMutex is not recursive, so this must happen before the
        // lock below. A log file opened earlier stays in use.
        Write("error", FormatLine(QStringLiteral("cannot open log file %1").arg(file->fileName()),
                                  __FUNCTION__, __LINE__));
        return false;
    }
    LogState& state = State();
    QMutexLocker lock(&state.mutex);
    // Replacing the pointer destroys a previously opened QFile, which closes it.
    state.file = std::move(file);
    return true;
}

void LoggerObject::ReleaseLogger()
{
    LogState& state = State();
    QMutexLocker lock(&state.mutex);
    if (state.file)
        state.file->close();
    state.file.reset();
}

void LoggerObject::info(const char* text)
{
    Write("info", QString::fromUtf8(text));
}

void LoggerObject::error(const char* text)
{
    Write("error", QString::fromUtf8(text));
}

void LoggerObject::info(const QString& text)
{
    Write("info", text);
}

void LoggerObject::error(const QString& text)
{
    Write("error", text);
}

QString LoggerObject::LogFilePath()
{
    LogState& state = State();
    QMutexLocker lock(&state.mutex);
    return state.file ? state.file->fileName() : QString();
}

QString LoggerObject::FormatLine(const QString& text, const char* function, int line)
{
    return QStringLiteral("%1 ##%2:%3##").arg(text, QLatin1String(function)).arg(line);
}

} // namespace OxBase
