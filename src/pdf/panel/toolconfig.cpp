/*
 * Filters a map of stored settings through a list of key descriptions. CheckToolConfig looks up
 * each described key and passes the value found to CheckValue, which converts it to the key's kind
 * or returns the fallback.
 */
#include "toolconfig.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

bool IsNumber(const QVariant& value)
{
    switch (int(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    // Text counts when the whole of it parses in the C locale: "1.5" does, "1,5" does not.
    case QMetaType::QString: {
        bool ok = false;
        value.toString().toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}

QVariant CheckValue(const QVariant& value, const ToolConfigKey& key)
{
    switch (key.kind) {
    case ToolConfigKey::kColor: {
        QColor color;
        if (int(value.type()) == QMetaType::QColor)
            color = value.value<QColor>();
        else if (int(value.type()) == QMetaType::QString && QColor::isValidColor(value.toString()))
            color = QColor(value.toString());
        return color.isValid() ? QVariant(color) : key.fallback;
    }
    case ToolConfigKey::kFloat: {
        if (!IsNumber(value))
            return key.fallback;
        const double number = value.toDouble();
        // Text such as "nan" or "inf" parses as a number, so it is turned away here.
        if (!std::isfinite(number))
            return key.fallback;
        // The key must have minimum <= maximum; with both left at 0, every number becomes 0.
        return QVariant(float(std::clamp(number, key.minimum, key.maximum)));
    }
    case ToolConfigKey::kInt: {
        if (!IsNumber(value))
            return key.fallback;
        const double number = value.toDouble();
        // A fraction is refused, not rounded: 3.7 gives the fallback, 3.0 gives 3.
        if (!std::isfinite(number) || number != double(qint64(number)))
            return key.fallback;
        // Clamping precedes the list check: with 1 to 5 and {1, 3, 5}, 9 becomes 5 and passes,
        // while 4 gives the fallback.
        const int whole = int(std::clamp(number, key.minimum, key.maximum));
        if (key.allowed.size() &&
            std::find(key.allowed.begin(), key.allowed.end(), whole) == key.allowed.end())
            return key.fallback;
        return QVariant(whole);
    }
    case ToolConfigKey::kBool:
        if (int(value.type()) == QMetaType::Bool)
            return value;
        if (int(value.type()) == QMetaType::QString) {
            const QString text = value.toString().toLower();
            if (text == QLatin1String("true") || text == QLatin1String("false"))
                return QVariant(text == QLatin1String("true"));
        }
        return key.fallback;
    }
    return key.fallback;
}

} // namespace

QVariantMap CheckToolConfig(const QVariantMap& config, std::initializer_list<ToolConfigKey> keys)
{
    QVariantMap checked;
    for (const ToolConfigKey& key : keys) {
        const auto found = config.constFind(QLatin1String(key.name));
        if (found != config.constEnd())
            checked.insert(QLatin1String(key.name), CheckValue(found.value(), key));
    }
    return checked;
}
