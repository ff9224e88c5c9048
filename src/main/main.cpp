#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

#include <cassocutils.h>
#include <cgareportmanager.h>
#include <cjsonreader.h>
#include <cmainviewmanager.h>
#include <crashreporter.h>
#include <csettingmanager.h>
#include <csingleinstanceguard.h>
#include <csystemutils.h>
#include <documentprefetch.h>
#include <loggerobject.h>
#include <mainbox.h>
#include <oxapplication.h>

#include "shell/testplugin.h"

namespace {

#ifndef KORVAN_BRAND
#define KORVAN_BRAND "kv"
#endif
#ifndef KORVAN_REGION
#define KORVAN_REGION "overseas"
#endif

// The edition this build serves, chosen when the build is configured; an empty value means the
// default edition.
QString EditionPart(const char* value, const char* fallback)
{
    const QString text = QString::fromLatin1(value);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

const QString kBrand = EditionPart(KORVAN_BRAND, "kv");
const QString kRegion = EditionPart(KORVAN_REGION, "overseas");
const char* const kVersion = "2.1.1.1";
// The hand-over socket opens this long after the event loop starts, when the update check first
// asks its server: it needs the network module, which the first page does not, and the first page
// of a large document takes over a second. The instance lock is taken at once, so a later start in
// the meantime waits for the socket instead of opening a second instance.
constexpr int kListenDelayMs = 3000;

QJsonObject ProductValues(const QString& brand, const QString& region)
{
    return OxBase::CJsonReader::ParseJsonFileToObject(
        QStringLiteral(":/res/conf/%1_%2/product.json").arg(brand, region));
}

QString GetBundleId(const QString& brand, const QString& region)
{
    const QJsonObject product = ProductValues(brand, region);
    return product.contains(QStringLiteral("BundleId")) ? product.value(QStringLiteral("BundleId")).toString()
                                                        : QStringLiteral("OstrelPDF");
}

// "--version" is answered before anything starts: no display, no instance lock, no log.
bool PrintVersionIfAsked(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0) {
            const QString title = ProductValues(kBrand, kRegion).value(QStringLiteral("Title")).toString();
            std::printf("%s %s\n", qPrintable(title), KORVAN_VERSION);
            return true;
        }
    }
    return false;
}

// Applies an option that changes the PDF association; true when one was applied and the program
// must end.
bool ParserCmd(OxApplication& app)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("install"), QStringLiteral("install mode"),
                                        QStringLiteral("install value"), QString()));
    parser.addOption(QCommandLineOption(QStringLiteral("uninstall")));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("PDF file to open"));
    parser.process(app);
    const QString bundleId = app.GetAppValue(QStringLiteral("BundleId"));
    if (parser.isSet(QStringLiteral("install"))) {
        const int value = parser.value(QStringLiteral("install")).toInt(nullptr, 10);
        OX_LOG_INFO(QStringLiteral("install option :%1").arg(value));
        OxBase::CAssocUtils::SetPdfLauncher(bundleId, app.GetAppValue(QStringLiteral("Title")), value == 1);
        CSettingManager::getInstance()->SetDefaultViewer(value == 1);
        return true;
    }
    if (parser.isSet(QStringLiteral("uninstall"))) {
        OX_LOG_INFO(QStringLiteral("uninstall option"));
        OxBase::CAssocUtils::ResetPdfLauncher(bundleId);
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (PrintVersionIfAsked(argc, argv))
        return 0;
    const QString bundleId = GetBundleId(kBrand, kRegion);
    qDebug() << "strBundleId" << bundleId;
    CSingleInstanceGuard guard(bundleId);
    const QStringList arguments = AbsoluteFileArguments(GetCommandLineArgs(argc, argv), QDir::currentPath());
    if (guard.IsRunning()) {
        guard.SendArguments(arguments);
        return 0;
    }
    // The document to open is parsed on a thread of its own while the window is being built.
    if (arguments.size() > 1 && arguments.at(1).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        DocumentPrefetch::Start(arguments.at(1));

    // Nothing here draws with OpenGL; without this the X11 platform loads the GL driver stack at
    // start, which costs a few hundred milliseconds before the first window.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    OxBase::CSystemUtils::EnableHighDPISupport(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    OxApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
    app.InitProduct(kBrand, kRegion);
    // The account values stay outside the program; crash records are kept locally.
    InitCrashReporter(app.GetAppValue(QStringLiteral("CrashDatabase")),
                      app.GetAppValue(QStringLiteral("CrashUser")),
                      app.GetAppValue(QStringLiteral("CrashEmail")));

    const QString appVersion = app.GetAppValue(QStringLiteral("AppVersion"));
    OxBase::LoggerObject::InitLogger("PDF.log", app.AppCacheDirPath().toUtf8().constData());
    OX_LOG_INFO(QStringLiteral("AppVersion:") + appVersion);
    OX_LOG_INFO(QStringLiteral("app path:") + app.AppDirPath());
    OX_LOG_INFO(QStringLiteral("resource path:") + app.AppResDirPath());

    const QString eventTable = QStringLiteral("%1/ga/ga_win.json").arg(app.ConfProductDirPath());
    const QString pcid = app.GetAppValue(QStringLiteral("PCID"));
    OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
    // The analytics identity is an edition value read at run time, never built in.
    reports->InitGaData(eventTable, pcid, app.GetAppValue(QStringLiteral("GaMeasurementId")),
                        app.GetAppValue(QStringLiteral("GaApiSecret")));
    const QString reportUrl = app.GetAppValue(QStringLiteral("FormalReport")) +
                              (kRegion == QLatin1String("domestic") ? QStringLiteral("/v1/log")
                                                                    : QStringLiteral("/log/v1/api/report"));
    reports->InitDkData(reportUrl, pcid, app.GetProductID(), appVersion,
                        app.GetAppValue(QStringLiteral("qd")));
    const QString cache = app.AppCacheDirPath();
    ReportPendingCrashes(cache + QStringLiteral("/crash"), cache + QStringLiteral("/log/PDF.log"));

    if (ParserCmd(app)) {
        OxBase::LoggerObject::ReleaseLogger();
        return 0;
    }

    // Blank documents of earlier runs are gone with their windows; no window of this run exists yet.
    CSettingManager::CleanBlankFolder();
    CMainViewManager* manager = CMainViewManager::getInstance();
    QTimer::singleShot(kListenDelayMs, manager,
                       [manager, bundleId] { manager->StartListenThread(bundleId); });
    QWidget* window = manager->CreateMainView(nullptr);
    manager->SetCurrentView(window);
    // Before the window shows: with a file to open, its start page waits for the document instead
    // of being built and painted only to be replaced.
    manager->OpenStartupArguments(arguments);
    window->show();
    QCoreApplication::instance()->installNativeEventFilter(manager);
    TestPlugin::StartIfRequested();
    const int result = app.exec();

    OX_LOG_INFO(QStringLiteral("App Exit"));
    MainBox::DestroyPDF();
    OxBase::LoggerObject::ReleaseLogger();
    return result;
}
