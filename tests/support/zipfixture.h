#pragma once
// Zip archives for tests, written byte by byte so that names a careful writer would refuse (such
// as "../x") and recorded permission bits can be tested.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ZipFixture {

struct Entry
{
    QString name;
    QByteArray data;
    // Unix permission bits recorded for the entry (0: none recorded).
    int mode = 0;
};

// A stored (uncompressed) archive with the given entries.
bool MakeZip(const QString& path, const QList<Entry>& entries);

} // namespace ZipFixture
