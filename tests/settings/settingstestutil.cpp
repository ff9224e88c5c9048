/*
 * Rebuilds the settings and recent-files singletons within one process and moves whole files to
 * and from disk.
 */
#include "settingstestutil.h"

#include <crecentmanager.h>
#include <csettingmanager.h>
#include <oxapplication.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SettingsTest {

void InitEdition()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
}

void RestartSettingStore()
{
    delete CSettingManager::getInstance();
    CSettingManager::getInstance();
}

void RestartRecentStore()
{
    delete CRecentManager::getInstance();
    CRecentManager::getInstance();
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& data)
{
    // QFile creates no folders, so the parent path has to exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace SettingsTest
