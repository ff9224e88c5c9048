/*
 * Reads JSON from a file and hands back its object, its array or one member. All three go through
 * ReadDocument, whose null document marks a failure already logged, so the callers add a line only
 * when a valid document has the wrong top-level kind.
 */
#include "cjsonreader.h"

#include "loggerobject.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace OxBase {

namespace {

// The parsed document, or a null document (with one log line) when the file cannot be read or
// parsed.
QJsonDocument ReadDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        OX_LOG_ERROR(QStringLiteral("cannot read JSON file %1").arg(path));
        return {};
    }
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        OX_LOG_ERROR(QStringLiteral("invalid JSON in %1 at offset %2: %3")
                         .arg(path)
                         .arg(error.offset)
                         .arg(error.errorString()));
        return {};
    }
    return doc;
}

} // namespace

QJsonObject CJsonReader::ParseJsonFileToObject(const QString& file)
{
    const QJsonDocument doc = ReadDocument(file);
    if (!doc.isNull() && !doc.isObject())
        OX_LOG_ERROR(QStringLiteral("JSON file %1 does not hold an object").arg(file));
    // Qt gives an empty object for a null document or one holding an array, so no separate failure
    // return is needed.
    return doc.object();
}

QJsonArray CJsonReader::ParseJsonFileToArray(const QString& file)
{
    const QJsonDocument doc = ReadDocument(file);
    if (!doc.isNull() && !doc.isArray())
        OX_LOG_ERROR(QStringLiteral("JSON file %1 does not hold an array").arg(file));
    return doc.array();
}

QJsonValue CJsonReader::ParseJsonFile(const QString& file, const QString& key)
{
    const QJsonObject object = ParseJsonFileToObject(file);
    // Undefined is kept apart from JSON null: for {"a": null}, key "a" gives a null value and key
    // "b" gives undefined.
    return object.contains(key) ? object.value(key) : QJsonValue(QJsonValue::Undefined);
}

} // namespace OxBase
