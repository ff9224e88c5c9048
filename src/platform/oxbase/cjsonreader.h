#pragma once
// Reads JSON files from disk or from the Qt resource tree. A missing or invalid file gives an
// empty result and one log line, never an error the caller must handle.

#include "oxbase_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace OxBase {

class OXBASE_EXPORT CJsonReader
{
public:
    static QJsonObject ParseJsonFileToObject(const QString& file);
    static QJsonArray ParseJsonFileToArray(const QString& file);
    // The top-level member key of the file's object; undefined when the file or the key is missing.
    static QJsonValue ParseJsonFile(const QString& file, const QString& key);
};

} // namespace OxBase
