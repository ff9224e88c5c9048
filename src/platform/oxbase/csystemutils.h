#pragma once
// Machine and desktop facts of the base library.

#include "oxbase_global.h"

#include <QString>

#include <functional>

class QLibrary;

namespace OxBase {

class OXBASE_EXPORT CSystemUtils
{
public:
    // A stable identifier of this machine for brand and product: a hash of the machine id, so
    // the id itself never leaves the machine.
    static QString GetPCID(const QString& brand, const QString& product);
    static QString GetSystemVersion();
    // True while the desktop prefers a dark colour scheme (the desktop portal's setting), else
    // when the application palette is dark.
    static bool IsDarkTheme();
    // Asks what IsDarkTheme answers without waiting for the desktop: answer runs on the main
    // thread once the desktop replied (at most about a third of a second later), never before
    // this returns.
    static void AskDarkTheme(std::function<void(bool)> answer);
    // Replaces the desktop probe of IsDarkTheme (an empty function restores it). For tests.
    static void SetDarkThemeProbe(std::function<bool()> probe);

    // Called before the application object exists: high-DPI scaling and pixmaps on; fractional
    // scale factors pass through when passThrough is true, else they are rounded.
    static void EnableHighDPISupport(bool passThrough);
    // True the first time it is asked for brand and product on this account.
    static bool IsNewUser(const QString& brand, const QString& product);
    static bool IsWindows11OrGreater() { return false; }
    static QString GetStringMd5(const QString& text);

    // A function of a module the program loads on first use (lib<name>.so): looked for beside
    // the base library first, where the program's libraries are built and installed together,
    // then beside the program, then by the loader's search. Null, with each attempt's reason in
    // error, when no copy has the symbol.
    static QFunctionPointer ResolveModuleFunction(const QString& name, const char* symbol, QString* error);
};

} // namespace OxBase
