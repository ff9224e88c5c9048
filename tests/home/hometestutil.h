#pragma once
// Aids of the start-page suites: the edition, and a recent list seeded into the store's file.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace HomeTest {

void InitEdition();

struct SeedRecord
{
    QString name; // file name in the seed folder
    bool pin;
    int pinTime;
    int openTime;
    bool onDisk = true;
};

// Writes recentfiles.json with these records (in this array order), creates the files that are on
// disk in folder, and restarts the recent-files store so it loads them. Answers the paths.
QStringList SeedRecentList(const QString& folder, const QList<SeedRecord>& records);

} // namespace HomeTest
