/*
 * Keeps the application's settings as dynamic properties on the application object and derives
 * paths, service addresses, language and skin from them and from two managers. InitProduct must
 * run before these values are used: it stores the edition's type and domain, which name the
 * resource folder, and then loads the files found there. Later steps write into the same store, so
 * a key set again takes the last value. Other code reaches the object through getInstance, which
 * gives null before construction and after destruction.
 */
#include "oxapplication.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <cfileutils.h>
#include <cjsonreader.h>
#include <csystemutils.h>
#include <loggerobject.h>

#include <string>

OxApplication* OxApplication::s_instance = nullptr;

namespace {

// The processor family as the web services name it.
QString ArchName()
{
    // Qt answers with the processor it was built for, not the one it runs on; anything but x86_64,
    // such as arm64, passes unchanged.
    const QString arch = QSysInfo::buildCpuArchitecture();
    return arch == QLatin1String("x86_64") ? QStringLiteral("x64") : arch;
}

// A path cache that keeps asking until the base library answers a non-empty path.
QString CachedPath(QString& cache, QString (*query)())
{
    if (cache.isEmpty())
        cache = query();
    return cache;
}

} // namespace

OxApplication::OxApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    s_instance = this;
}

OxApplication::~OxApplication()
{
    if (s_instance == this)
        s_instance = nullptr;
}

OxApplication* OxApplication::getInstance()
{
    return s_instance;
}

void OxApplication::InitProduct(const QString& type, const QString& domain)
{
    setProperty("ProductType", type);
    setProperty("ProductDomain", domain);
    // These have to be set before InitProductInfo, since ConfProductDirPath builds on them: type
    // "pm" and domain "x" lead to :/res/conf/pm_x.
    m_productType = type;
    m_productDomain = domain;
    InitProductInfo();
    InitTestInfo();
    InitLanguage();
    InitSkin();
}

QString OxApplication::GetProductFlag() const
{
    return QStringLiteral("%1_%2").arg(m_productType, m_productDomain);
}

QString OxApplication::GetProductID() const
{
    return GetAppValue(QStringLiteral("PID"));
}

bool OxApplication::IsPellamProduct() const
{
    return m_productType == QLatin1String("pm");
}

QString OxApplication::GetInstallUrl() const
{
    return GetAppValue(QStringLiteral("install"));
}

bool OxApplication::HasDevData()
{
    return QFile::exists(AppDirPath() + QStringLiteral("/dev.data"));
}

QUrl OxApplication::ServiceUrl(const QString& path)
{
    QString base = HasDevData() ? GetAppValue(QStringLiteral("TestServer")) : QString();
    if (base.isEmpty())
        base = GetAppValue(QStringLiteral("FormalServer"));
    // Trailing slashes are cut from the base and a missing leading one is added to the path, so a
    // base ending in "host//" and the path "list" give "host/list".
    base = base.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path));
    const QString scheme = url.scheme().toLower();
    // A base without a scheme or host, or with another scheme such as file, gives an empty QUrl,
    // which callers must check for.
    if (base.isEmpty() || !url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

// Goes through QObject properties, so a key never set gives an empty string, and a key equal to a
// built-in property's name, such as objectName, reaches that property.
QString OxApplication::GetAppValue(const QString& key) const
{
    if (key.isEmpty())
        return QString();
    return property(key.toUtf8().constData()).toString();
}

void OxApplication::SetAppValue(const QString& key, const QVariant& value)
{
    if (key.isEmpty())
        return;
    setProperty(key.toUtf8().constData(), value);
}

void OxApplication::SetAppValues(const QJsonObject& values)
{
    const QStringList keys = values.keys();
    for (const QString& key : keys)
        SetAppValue(key, values.value(key).toVariant());
}

QString OxApplication::AppFilePath()
{
    return CachedPath(m_appFilePath, &OxBase::CFileUtils::GetApplicationFilePath);
}

QString OxApplication::AppDirPath()
{
    return CachedPath(m_appDirPath, &OxBase::CFileUtils::GetApplicationDirPath);
}

QString OxApplication::AppResDirPath()
{
    return CachedPath(m_appResDirPath, &OxBase::CFileUtils::GetResDirPath);
}

// AppDataLocation depends on the organization and application names, so the path changes if they
// are set after a call.
QString OxApplication::AppCacheDirPath() const
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache");
    OxBase::CFileUtils::MakeDirPath(path);
    return path;
}

QString OxApplication::ConfProductDirPath() const
{
    return QStringLiteral(":/res/conf/%1").arg(GetProductFlag());
}

QString OxApplication::ConfCommonDirPath() const
{
    return QStringLiteral(":/res/conf/common");
}

QString OxApplication::SkinResouresPath() const
{
    return QStringLiteral(":/res/skin/%1/resoures").arg(CurrentStyle().toLower());
}

QString OxApplication::CurrentLanguage() const
{
    return m_languageMgr.CurrentLanguage();
}

QString OxApplication::CurrentAppleLanguage() const
{
    return m_languageMgr.CurrentAppleLanguage();
}

QMap<QString, QVariant> OxApplication::GetLanguageMap() const
{
    return m_languageMgr.GetLanguageMap();
}

// Naming the current language returns early and does not load its info file again.
void OxApplication::SetCurrentLanguage(const QString& language)
{
    if (language == CurrentLanguage())
        return;
    m_languageMgr.SetCurrentLanguage(language);
    // A name outside the list leaves the language as it is, and the value says so.
    SetAppValue(QStringLiteral("Language"), CurrentLanguage());
    UpdateRootInfo(CurrentLanguage());
}

QString OxApplication::CurrentSkin() const
{
    return m_skinMgr.CurrentSkin();
}

QString OxApplication::CurrentStyle() const
{
    return m_skinMgr.CurrentStyle();
}

void OxApplication::SetCurrentSkin(const QString& skin)
{
    m_skinMgr.SetCurrentSkin(skin);
    SetAppValue(QStringLiteral("Skin"), skin);
}

void OxApplication::OnThemeChanged()
{
    m_skinMgr.SlotThemeChanged();
}

bool OxApplication::event(QEvent* e)
{
    return QApplication::event(e);
}

// The product file is loaded first, because the PCID is computed from its BrandName and
// ProductName. Values set further down replace entries of the same name from the file.
void OxApplication::InitProductInfo()
{
    const QJsonObject product =
        OxBase::CJsonReader::ParseJsonFileToObject(ConfProductDirPath() + QStringLiteral("/product.json"));
    if (!product.isEmpty())
        SetAppValues(product);

    std::string version;
    OxBase::CFileUtils::GetFileVersion(AppFilePath(), version);
    SetAppValue(QStringLiteral("AppVersion"), QString::fromStdString(version));
    SetAppValue(QStringLiteral("Platform"), QStringLiteral("linux"));
    SetAppValue(QStringLiteral("Arch"), ArchName());

    QString productName = GetAppValue(QStringLiteral("ProductName"));
    // Whitespace is removed for the PCID only; the stored ProductName stays as it is.
    productName.remove(QRegularExpression(QStringLiteral("\\s")));
    const QString pcid = OxBase::CSystemUtils::GetPCID(GetAppValue(QStringLiteral("BrandName")), productName);
    SetAppValue(QStringLiteral("PCID"), pcid);
    SetAppValue(QStringLiteral("PCName"), QSysInfo::machineHostName().left(30));

    // The value comes from the qd file in the program's folder; when nothing is read, "home" takes
    // its place.
    QString qd = OxBase::CFileUtils::ReadFileData(AppDirPath() + QStringLiteral("/qd"));
    if (qd.isEmpty())
        qd = QStringLiteral("home");
    SetAppValue(QStringLiteral("qd"), qd);
    SetAppValue(QStringLiteral("SysVersion"), OxBase::CSystemUtils::GetSystemVersion());
    // A kernel version of "5.15.0" is stored as "5150".
    SetAppValue(QStringLiteral("KernelVersion"), QSysInfo::kernelVersion().remove(QLatin1Char('.')));
}

void OxApplication::InitTestInfo()
{
    if (!HasDevData())
        return;
    // The test services are the edition's own values, kept beside its product file.
    const QJsonObject test =
        OxBase::CJsonReader::ParseJsonFileToObject(ConfProductDirPath() + QStringLiteral("/test.json"));
    // Both keys are written even if the file lacks them. An empty TestServer then makes ServiceUrl
    // fall back to FormalServer.
    SetAppValue(QStringLiteral("TestServer"), test.value(QStringLiteral("TestServer")).toString());
    SetAppValue(QStringLiteral("TestReport"), test.value(QStringLiteral("TestReport")).toString());
}

void OxApplication::InitLanguage()
{
    m_languageMgr.InitLanguage();
    SetAppValue(QStringLiteral("Language"), CurrentLanguage());
    UpdateRootInfo(CurrentLanguage());
}

void OxApplication::InitSkin()
{
    m_skinMgr.InitSkin();
    SetAppValue(QStringLiteral("Skin"), CurrentSkin());
}

// Values in the language's file override those of the same name from product.json. Keys the file
// lacks keep their value, and an empty result changes nothing.
void OxApplication::UpdateRootInfo(const QString& language)
{
    const QJsonObject info = OxBase::CJsonReader::ParseJsonFileToObject(
        QStringLiteral("%1/info/%2.json").arg(ConfProductDirPath(), language));
    if (!info.isEmpty())
        SetAppValues(info);
}
