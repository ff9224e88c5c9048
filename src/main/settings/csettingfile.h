#pragma once
// Writes the program's own files (settings, records, the recent list) whole or not at all: the new
// content goes to a temporary file in the same folder, reaches the disk, and only then replaces the
// old file by a rename. A crash or a failed step leaves the previous file as it was.

#include <QByteArray>
#include <QString>

#include <functional>

class QSettings;

class CSettingFile
{
public:
    // Replaces the file's content with data; false (and a log line) when it cannot.
    static bool WriteAll(const QString& path, const QByteArray& data);
    // Runs edit on an ini copy of the file (empty when the file is missing) and puts the result in
    // its place; false (and a log line) when any step fails.
    static bool EditIni(const QString& path, const std::function<void(QSettings&)>& edit);
    // Runs read on the file's current content. Reading goes through a private copy: QSettings
    // caches files by name and could otherwise answer from a copy older than the last rename.
    static void ReadIni(const QString& path, const std::function<void(const QSettings&)>& read);

    // For tests only: replaces the final rename (an empty function restores the real one).
    using RenameFunction = std::function<bool(const QString& from, const QString& to)>;
    static void SetRenameFunctionForTest(RenameFunction rename);
};
