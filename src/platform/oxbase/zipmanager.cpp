#include "zipmanager.h"

#include "csystemutils.h"
#include "loggerobject.h"

namespace OxBase {

namespace {

// The zip module's function named symbol, loaded on first use; null (logged) when it cannot be.
template <typename Function> Function ZipFunction(const char* symbol)
{
    QString error;
    const auto function = reinterpret_cast<Function>(
        CSystemUtils::ResolveModuleFunction(QStringLiteral("OxZip"), symbol, &error));
    if (!function)
        OX_LOG_ERROR(QStringLiteral("zip module not loaded: %1").arg(error));
    return function;
}

} // namespace

bool ZipManager::UnzipFile(const QString& zip, QString folder)
{
    static const auto unzip = ZipFunction<bool (*)(const QString&, const QString&)>("KorvanUnzipFile");
    return unzip && unzip(zip, folder);
}

bool ZipManager::ZipDir(const QString& folder, const QStringList& filters)
{
    static const auto zip = ZipFunction<bool (*)(const QString&, const QStringList&)>("KorvanZipDir");
    return zip && zip(folder, filters);
}

} // namespace OxBase
