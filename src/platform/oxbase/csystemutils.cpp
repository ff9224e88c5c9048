/*
 * Gathers facts about the machine, the account and the desktop, and resolves functions from
 * modules loaded at run time. The machine id feeds the hash of GetPCID, which IsNewUser stores in
 * its marker file. The dark theme is decided in a fixed order: the probe if one is set, then the
 * portal's colour scheme, then the palette. IsDarkTheme waits for the portal on the calling
 * thread, while AskDarkTheme does so on a pool thread and posts the answer back.
 */
#include "csystemutils.h"

#include "cfileutils.h"
#include "desktopbus.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QPalette>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThreadPool>

#include <dlfcn.h>

namespace OxBase {

namespace {

// Holds the one probe shared by both theme queries; an empty function means none is set.
std::function<bool()>& DarkThemeProbe()
{
    static std::function<bool()> probe;
    return probe;
}

QByteArray MachineId()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            // The trailing newline is trimmed, as it would otherwise become part of the hash. An
            // empty file counts as missing and the next source is tried, the host name coming
            // last.
            const QByteArray id = file.readAll().trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName().toUtf8() : id;
}

// The desktop portal's colour scheme: 1 prefers dark, 2 prefers light, anything else (no
// preference, no portal, no desktop bus module) is -1. Safe from any thread.
int PortalColorScheme()
{
    DesktopBusModule* module = DesktopBusModule::Get();
    // The call blocks its thread for up to 300 ms.
    return module ? module->ReadColorScheme(300) : -1;
}

bool PaletteIsDark()
{
    // A console program has no palette to read, so it counts as light.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    // A window background darker than its text means dark: lightness 40 under text of 230 is dark,
    // equal values are not.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace

QString CSystemUtils::GetPCID(const QString& brand, const QString& product)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(MachineId());
    // The separators keep different pairs apart: "ab" with "c" is hashed as "ab:c", "a" with "bc"
    // as "a:bc".
    hash.addData(QByteArrayLiteral(":"));
    hash.addData(brand.toUtf8());
    hash.addData(QByteArrayLiteral(":"));
    hash.addData(product.toUtf8());
    // Keeps the first 32 of the 64 hexadecimal digits. Changing the inputs, their order or this
    // cut changes every identifier, including those already stored.
    return QString::fromLatin1(hash.result().toHex().left(32).toUpper());
}

QString CSystemUtils::GetSystemVersion()
{
    return QSysInfo::prettyProductName();
}

bool CSystemUtils::IsDarkTheme()
{
    if (DarkThemeProbe())
        return DarkThemeProbe()();
    const int scheme = PortalColorScheme();
    if (scheme > 0)
        return scheme == 1;
    return PaletteIsDark();
}

void CSystemUtils::AskDarkTheme(std::function<void(bool)> answer)
{
    QCoreApplication* app = QCoreApplication::instance();
    // With no application object there is nothing to post to, and answer is not called.
    if (!app)
        return;
    // The application object outlives the pool's tasks (its end waits for them), so the answer
    // is posted to it; the palette is read on the main thread.
    const auto post = [app, answer](int scheme) {
        QMetaObject::invokeMethod(
            app,
            [answer, scheme] {
                // The probe is looked up again here, so one set while the portal was being asked
                // still wins.
                if (DarkThemeProbe())
                    answer(DarkThemeProbe()());
                else
                    answer(scheme > 0 ? scheme == 1 : PaletteIsDark());
            },
            Qt::QueuedConnection);
    };
    if (DarkThemeProbe()) {
        // With a probe the portal is skipped; -1 stands for no preference, and the palette decides
        // if the probe is removed before the posted call runs.
        post(-1);
        return;
    }
    QThreadPool::globalInstance()->start([post] { post(PortalColorScheme()); });
}

void CSystemUtils::SetDarkThemeProbe(std::function<bool()> probe)
{
    DarkThemeProbe() = std::move(probe);
}

void CSystemUtils::EnableHighDPISupport(bool passThrough)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    // At a scale factor of 1.5, PassThrough keeps 1.5 and Round gives 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        passThrough ? Qt::HighDpiScaleFactorRoundingPolicy::PassThrough
                    : Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

bool CSystemUtils::IsNewUser(const QString& brand, const QString& product)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/%1%2").arg(brand, product);
    const QString marker = folder + QStringLiteral("/installed");
    // Only the marker's existence counts, not its content. Brand "A" and product "B" share the
    // folder name "AB", with no separator.
    if (QFile::exists(marker))
        return false;
    CFileUtils::MakeDirPath(folder);
    CFileUtils::WriteFileData(marker, GetPCID(brand, product));
    return true;
}

QString CSystemUtils::GetStringMd5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QFunctionPointer CSystemUtils::ResolveModuleFunction(const QString& name, const char* symbol, QString* error)
{
    const QString fileName = QStringLiteral("lib%1.so").arg(name);
    QStringList candidates;
    Dl_info info{};
    // dladdr finds the file this very function was loaded from, which gives the base library's own
    // folder.
    if (dladdr(reinterpret_cast<void*>(&CSystemUtils::ResolveModuleFunction), &info) != 0 && info.dli_fname)
        candidates << QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().filePath(fileName);
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    // The bare name lets QLibrary add the platform's prefix and suffix and leave the search to the
    // loader.
    candidates << name;
    QStringList errors;
    for (const QString& candidate : candidates) {
        QLibrary library(candidate);
        if (QFunctionPointer function = library.resolve(symbol))
            return function;
        errors << library.errorString();
    }
    // Written only when every candidate failed; on success the caller's string is left untouched.
    if (error)
        *error = errors.join(QLatin1Char('\n'));
    return nullptr;
}

} // namespace OxBase
