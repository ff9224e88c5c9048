#pragma once

// A module the base library loads on first use (lib<library>.so), whose entry function answers
// the module's object: looked up once, by whichever thread asks first (the others wait for it).

#include <QString>

#include "csystemutils.h"
#include "loggerobject.h"

namespace OxBase {

template <class Module> struct LoadedModule
{
    Module* module = nullptr;
    QString error; // why it could not be loaded
};

// The module's object from library's function entry, or null with the reason logged as about what.
template <class Module>
LoadedModule<Module> LoadModule(const QString& library, const char* entry, const char* about)
{
    using ModuleFunction = Module* (*)();
    LoadedModule<Module> result;
    const auto function =
        reinterpret_cast<ModuleFunction>(CSystemUtils::ResolveModuleFunction(library, entry, &result.error));
    result.module = function ? function() : nullptr;
    if (!result.module)
        OX_LOG_ERROR(QStringLiteral("%1 module not loaded: %2").arg(QLatin1String(about), result.error));
    return result;
}

} // namespace OxBase
