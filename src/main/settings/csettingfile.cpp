/*
 * Both writers fill a TempBeside with Create and end with Commit, which syncs the temporary file
 * and renames it over the target. EditIni seeds that file with the current bytes, so keys the edit
 * does not touch survive. ReadIni takes no part in this and reads through a throwaway copy in the
 * system's temp folder.
 */
#include "csettingfile.h"

#include <loggerobject.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {

CSettingFile::RenameFunction& RenameOverride()
{
    // Empty until SetRenameFunctionForTest fills it; an empty std::function tests false, so
    // RenameOver then uses the real rename.
    static CSettingFile::RenameFunction rename;
    return rename;
}

bool RenameOver(const QString& from, const QString& to)
{
    if (RenameOverride())
        return RenameOverride()(from, to);
    // rename(2) replaces the target in one step; QFile::rename refuses an existing target.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool SyncToDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // A fresh handle is enough: fsync flushes the file's data whichever descriptor wrote it.
    return ::fsync(file.handle()) == 0;
}

// A temporary file beside path, holding data; it removes itself unless Commit succeeds.
class TempBeside
{
public:
    explicit TempBeside(const QString& path)
        : m_path(path), m_file(QFileInfo(path).absolutePath() + QStringLiteral("/.") +
                               QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"))
    {
    }

    bool Create(const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // A short write, as on a full disk, counts as failure, so a truncated file never gets to
        // Commit.
        if (!m_file.open() || m_file.write(data) != data.size() || !m_file.flush()) {
            Fail(m_file.errorString());
            return false;
        }
        m_file.close();
        return true;
    }

    QString Name() const { return m_file.fileName(); }

    bool Commit()
    {
        if (!SyncToDisk(Name()) || !RenameOver(Name(), m_path)) {
            Fail(QStringLiteral("cannot replace the file"));
            return false;
        }
        m_file.setAutoRemove(false);
        return true;
    }

    void Fail(const QString& why) const
    {
        OX_LOG_ERROR(QStringLiteral("cannot write %1: %2").arg(m_path, why));
    }

private:
    QString m_path;
    QTemporaryFile m_file;
};

} // namespace

bool CSettingFile::WriteAll(const QString& path, const QByteArray& data)
{
    TempBeside temp(path);
    return temp.Create(data) && temp.Commit();
}

bool CSettingFile::EditIni(const QString& path, const std::function<void(QSettings&)>& edit)
{
    QByteArray current;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly))
        current = in.readAll();
    TempBeside temp(path);
    if (!temp.Create(current))
        return false;
    {
        // The inner block destroys settings before Commit, so nothing is written under the
        // temporary name after the rename. The explicit sync makes write errors show in status
        // while the edit can still be dropped.
        QSettings settings(temp.Name(), QSettings::IniFormat);
        edit(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            temp.Fail(QStringLiteral("the settings could not be written"));
            return false;
        }
    }
    return temp.Commit();
}

void CSettingFile::ReadIni(const QString& path, const std::function<void(const QSettings&)>& read)
{
    QFile in(path);
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/korvan_ini.XXXXXX"));
    if (in.open(QIODevice::ReadOnly) && copy.open()) {
        copy.write(in.readAll());
        copy.close();
    }
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    // Runs even when the file could not be opened, so read must cope with missing keys.
    read(settings);
}

void CSettingFile::SetRenameFunctionForTest(RenameFunction rename)
{
    RenameOverride() = std::move(rename);
}
