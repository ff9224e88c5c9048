/*
 * Puts the store of recent files into a known state by writing its JSON file directly and starting
 * a new CRecentManager on it. Pages or models built on the earlier store must be gone by then.
 */
#include "hometestutil.h"

#include <crecentmanager.h>
#include <cthumbrender.h>
#include <oxapplication.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace HomeTest {

void InitEdition()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
}

QStringList SeedRecentList(const QString& folder, const QList<SeedRecord>& records)
{
    QJsonArray array;
    QStringList paths;
    for (const SeedRecord& seed : records) {
        const QString path = folder + QLatin1Char('/') + seed.name;
        paths << path;
        if (seed.onDisk) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("%PDF-1.4\n");
        }
        // The size 9 is that of the header line written above: eight characters and the line
        // break.
        array.append(QJsonObject{{"path", path},
                                 {"pin", seed.pin},
                                 {"pinTime", seed.pinTime},
                                 {"openTime", seed.openTime},
                                 {"count", 0},
                                 {"fileSize", 9}});
    }
    // Deleted before the file is written, since the old store still holds the earlier list; the
    // new one is made only after closing, so it reads complete data.
    delete CRecentManager::getInstance();
    QDir().mkpath(QFileInfo(CRecentManager::RecentFilePath()).absolutePath());
    QFile out(CRecentManager::RecentFilePath());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(QJsonDocument(array).toJson());
    out.close();
    CRecentManager::getInstance();
    return paths;
}

} // namespace HomeTest
