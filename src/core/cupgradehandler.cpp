/*
 * Runs the update check as a GET request and builds the download address from the edition's files.
 * SlotCheckUpdate sends the request to CheckUrl; ParseResult reduces the answer to an int and, on
 * code 0, replaces m_updateData before SignalCheckResult goes out, so receivers can read
 * GetUpdateData at once. GetDownloadUrl draws on the same map for the version it appends, and
 * OpenDownloadPage passes that address to the desktop once IsWebAddress accepts it.
 */
#include "cupgradehandler.h"

#include "oxapplication.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QUrlQuery>

#include <cfileutils.h>
#include <chttppostrequest.h>
#include <cjsonreader.h>
#include <loggerobject.h>

namespace {

// The key of the edition's download-address file that names this platform's package.
QString DownloadKey()
{
    // This is the architecture Qt was built for, which need not be that of the running machine.
    // Whatever does not start with "arm64" takes the x64 key.
    const QString arch = QSysInfo::buildCpuArchitecture();
    return arch.startsWith(QLatin1String("arm64")) ? QStringLiteral("downloadLinux_arm64")
                                                   : QStringLiteral("downloadLinux_x64");
}

} // namespace

CUpgradeHandler* CUpgradeHandler::getInstance()
{
    static CUpgradeHandler* instance = new CUpgradeHandler;
    return instance;
}

CUpgradeHandler::CUpgradeHandler() : QObject(nullptr) {}

QVariantMap CUpgradeHandler::GetUpdateData() const
{
    return m_updateData;
}

QUrl CUpgradeHandler::CheckUrl()
{
    OxApplication* app = OxApplication::getInstance();
    QUrl url = app->ServiceUrl(QStringLiteral("/cloud/v2/upgrade"));
    if (url.isEmpty())
        return url;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), app->GetProductID());
    // Each pair is the query name, then the configuration value that fills it: "device_id" takes
    // PCID, "os" takes KernelVersion.
    const std::pair<const char*, const char*> values[] = {{"version", "AppVersion"}, {"device_id", "PCID"},
                                                          {"os", "KernelVersion"},   {"qd", "qd"},
                                                          {"platform", "Platform"},  {"arch", "Arch"}};
    for (const auto& value : values)
        query.addQueryItem(QLatin1String(value.first), app->GetAppValue(QLatin1String(value.second)));
    url.setQuery(query);
    return url;
}

void CUpgradeHandler::SlotCheckUpdate()
{
    const QUrl url = CheckUrl();
    // No SignalCheckResult follows on this path; IsServiceConfigured tells a caller beforehand
    // whether a check can be sent.
    if (url.isEmpty()) {
        OX_LOG_INFO(QStringLiteral("update check not sent: no update service is configured"));
        return;
    }
    auto* request = new OxBase::CHttpPostRequest(this);
    auto end = [this, request](int result) {
        request->deleteLater();
        emit SignalCheckResult(result);
    };
    connect(request, &OxBase::CHttpPostRequest::SignalRequestTimeout, this, [end] { end(-1); });
    connect(request, &OxBase::CHttpPostRequest::SignalRequestCancel, this, [end] { end(-1); });
    connect(request, &OxBase::CHttpPostRequest::SignalRequestResult, this,
            [this, end](const QByteArray& answer) { end(ParseResult(answer)); });
    request->StartGetRequest(url, QString());
}

int CUpgradeHandler::ParseResult(const QByteArray& answer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError)
        return -1;
    const QJsonObject object = document.object();
    // Without a numeric code the answer is not the update service's (a portal page, a proxy's
    // error): taking it as code 0 would say the program is up to date.
    const QJsonValue codeValue = object.value(QStringLiteral("code"));
    // A quoted "0" is a JSON string, not a number, so it ends here as well.
    if (!codeValue.isDouble()) {
        OX_LOG_INFO(QStringLiteral("update check answer carries no code"));
        return -1;
    }
    // toInt falls back to -1 for a number that is no whole int, such as 1.5.
    const int code = codeValue.toInt(-1);
    // Any other code leaves the data of the last good answer in place; a code 0 without a "data"
    // object empties it.
    if (code == 0)
        m_updateData = object.value(QStringLiteral("data")).toObject().toVariantMap();
    else
        OX_LOG_INFO(QStringLiteral("update check answered code %1").arg(code));
    return code;
}

QString CUpgradeHandler::AppendVersionQuery(const QString& address, const QString& version)
{
    // With version 1.2, "page" becomes "page?ver=1.2", "page?" gets no second mark and gives the
    // same, and "page?a=b" becomes "page?a=b&ver=1.2".
    QString result = address;
    if (!result.contains(QLatin1Char('?')))
        result += QLatin1Char('?');
    else if (!result.endsWith(QLatin1Char('?')))
        result += QLatin1Char('&');
    return result + QStringLiteral("ver=%1").arg(version);
}

QString CUpgradeHandler::GetDownloadUrl(bool withVersion) const
{
    OxApplication* app = OxApplication::getInstance();
    const QString file =
        QStringLiteral("%1/update/%2.json").arg(app->ConfProductDirPath(), app->CurrentLanguage());
    const QString address = OxBase::CJsonReader::ParseJsonFileToObject(file).value(DownloadKey()).toString();
    // An empty address is returned bare: with "?ver=" appended it would no longer look empty to
    // callers.
    if (!withVersion || address.isEmpty())
        return address;
    const QString version = m_updateData.contains(QStringLiteral("version"))
                                ? m_updateData.value(QStringLiteral("version")).toString()
                                : app->GetAppValue(QStringLiteral("AppVersion"));
    return AppendVersionQuery(address, version);
}

bool CUpgradeHandler::OpenDownloadPage()
{
    const QUrl url(GetDownloadUrl(true), QUrl::TolerantMode);
    if (!IsWebAddress(url)) {
        OX_LOG_INFO(QStringLiteral("download page not opened: the edition names no web address for it"));
        return false;
    }
    if (QDesktopServices::openUrl(url))
        return true;
    OX_LOG_ERROR(QStringLiteral("download page not opened: the desktop did not open it"));
    return false;
}

bool CUpgradeHandler::IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString CUpgradeHandler::PackageFolder()
{
    const QString folder = OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/update");
    OxBase::CFileUtils::MakeDirPath(folder);
    // Set on every call, so a folder that already existed with wider access is narrowed too; the
    // owner's execute bit is needed to enter it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}
