#pragma once
// Zip archives of the base library. Extraction never writes outside its target folder: an archive
// with an entry that would land elsewhere (absolute or ".." names) is refused as a whole.

#include "oxbase_global.h"

#include <QString>
#include <QStringList>

namespace OxBase {

class OXBASE_EXPORT ZipManager
{
public:
    // Extracts every entry into folder (created when missing). False, with nothing written, for
    // an unreadable archive or an entry that leaves the folder; false on a write failure. Files keep
    // the permission bits the archive records for them.
    static bool UnzipFile(const QString& zip, QString folder);
    // Writes the files of folder matching filters (such as "*.log") into folder + "/log.zip",
    // replacing it only when the new archive is complete.
    static bool ZipDir(const QString& folder, const QStringList& filters);
};

} // namespace OxBase
