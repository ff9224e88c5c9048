#pragma once
// Checking of stored annotation tool settings. They come from a file the user can edit, so every
// value is checked against what the tool panels can show: a value of the wrong kind is replaced by
// the tool's default, numbers are clamped to the panel's range.

#include "oxpdf_global.h"

#include <QVariant>
#include <QVariantMap>

#include <initializer_list>

struct ToolConfigKey
{
    enum Kind
    {
        kColor,
        kFloat,
        kInt,
        kBool,
    };
    const char* name;
    Kind kind;
    QVariant fallback;
    double minimum = 0;
    double maximum = 0;
    // For kInt: the allowed values, empty when any value within minimum..maximum is allowed.
    std::initializer_list<int> allowed = {};
};

// The checked copy of config: every key of keys that config holds, as the key's kind. Keys config
// does not hold stay absent; keys not listed are dropped.
OXPDF_EXPORT QVariantMap CheckToolConfig(const QVariantMap& config,
                                         std::initializer_list<ToolConfigKey> keys);
