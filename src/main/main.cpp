#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <thread>

#include <fontconfig/fontconfig.h>

#include <cassocutils.h>
#include <cbackingstorememory.h>
#include <cjsonreader.h>
#include <cmainviewmanager.h>
#include <cpdfcore.h>
#include <crashreporter.h>
#include <csettingmanager.h>
#include <csingleinstanceguard.h>
#include <csystemutils.h>
#include <cwindowplace.h>
#include <documentprefetch.h>
#include <documentrecovery.h>
#include <editionservices.h>
#include <loggerobject.h>
#include <mainbox.h>
#include <oxapplication.h>
#include <pdfcore.h>
#include <programplugins.h>

#include "shell/mainview.h"
#include "shell/recoveryoffer.h"
#ifdef KORVAN_TEST_HOOK
#include "shell/testplugin.h"
#endif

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
constexpr int kRecoveryOfferDelayMs = 300;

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

// Reads the font configuration on a thread of its own while the application object and the window
// are made. The first text the window measures would otherwise read it on the GUI thread (the
// configuration files and the font caches: about a tenth of that thread's work up to the first
// page). Fontconfig keeps the one configuration a process reads; Qt's own call finds it read.
// The thread's heap grows in huge pages: reading the configuration writes about half a megabyte
// of fresh heap, over a hundred first writes to 4 KB pages where one huge page takes their place
// (and the font database's thread, which gets this heap after it, finds it grown).
class FontConfigReader
{
public:
    FontConfigReader()
        : m_thread([] {
              PDFCORE_PrepareThreadMemory();
              FcInit();
          })
    {
    }
    ~FontConfigReader() { m_thread.join(); }
    FontConfigReader(const FontConfigReader&) = delete;
    FontConfigReader& operator=(const FontConfigReader&) = delete;

private:
    std::thread m_thread;
};

// Reads the font database (the families of every font on the machine, then the fallback families of
// the application's font) on a thread of its own while the window is made. The first text the window
// measures would otherwise read them on the GUI thread: about two thirds of that first measurement.
// The database is the process's one and every call on it is thread-safe; the font engine this thread
// makes for its measurement is its own and goes with it.
class FontDatabaseReader
{
public:
    explicit FontDatabaseReader(const QFont& font)
        : m_thread([family = font.family(), size = font.pointSizeF()] {
              QFont own(family);
              own.setPointSizeF(size);
              QFontMetrics(own).height();
          })
    {
    }
    ~FontDatabaseReader() { m_thread.join(); }
    FontDatabaseReader(const FontDatabaseReader&) = delete;
    FontDatabaseReader& operator=(const FontDatabaseReader&) = delete;

private:
    std::thread m_thread;
};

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

// The application's cache folder (see OxApplication::AppCacheDirPath) before the application object
// exists: Qt names the application's data folder after the program file once that object is made.
QString CacheFolderBeforeTheApplication(const char* program)
{
    const QString name = QFileInfo(QString::fromLocal8Bit(program)).fileName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + name +
           QStringLiteral("/cache");
}

} // namespace

int main(int argc, char* argv[])
{
    // First of all: the heaps keep large blocks and grow in huge memory pages from here on, on this
    // thread and on every thread that calls the engine (the first write to fresh memory is dear).
    PDFCORE_PrepareHeapMemory(48 << 20);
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
    const FontConfigReader fonts;
    // The first document to open is parsed on a thread of its own while the window is being built;
    // its private copy goes where every other one does.
    const QStringList files = FileArguments(arguments);
    if (!files.isEmpty() && files.first().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        CPdfCore::SetPrivateCopyFolder(CacheFolderBeforeTheApplication(argv[0]) + QStringLiteral("/copies"));
        DocumentPrefetch::Start(files.first());
    }

    // Nothing here draws with OpenGL; without this the X11 platform loads the GL driver stack at
    // start, which costs a few hundred milliseconds before the first window.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    OxBase::CSystemUtils::EnableHighDPISupport(false);
    ProgramPlugins::LookHereFirst(ProgramPlugins::ProgramFolder());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    OxApplication app(argc, argv);
    const FontDatabaseReader fontDatabase(QApplication::font());
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
    app.InitProduct(kBrand, kRegion);
    InitEditionCrashReporter(app, kBrand);

    const QString appVersion = app.GetAppValue(QStringLiteral("AppVersion"));
    OxBase::LoggerObject::InitLogger("PDF.log", app.AppCacheDirPath().toUtf8().constData());
    OX_LOG_INFO(QStringLiteral("AppVersion:") + appVersion);
    OX_LOG_INFO(QStringLiteral("app path:") + app.AppDirPath());
    OX_LOG_INFO(QStringLiteral("resource path:") + app.AppResDirPath());

    InitEditionUsageReports(app, kBrand, kRegion);
    const QString cache = app.AppCacheDirPath();
    if (cache != CacheFolderBeforeTheApplication(argv[0]))
        OX_LOG_ERROR(QStringLiteral("the pre-read document's private copy lies outside the cache folder"));
    CPdfCore::SetPrivateCopyFolder(cache + QStringLiteral("/copies"));
    DocumentRecovery::SetFolder(cache + QStringLiteral("/recovery"));
    RecoveryOffer::InstallEndHandlers();
    if (EditionHasCrashAndUsageReports(kBrand))
        ReportPendingCrashes(cache + QStringLiteral("/crash"), cache + QStringLiteral("/log/PDF.log"));

    if (ParserCmd(app)) {
        OxBase::LoggerObject::ReleaseLogger();
        return 0;
    }

    // Blank documents of earlier runs are gone with their windows; no window of this run exists yet.
    CSettingManager::CleanBlankFolder();
    MainBox::RemoveLeftPrintFolders();
    CMainViewManager* manager = CMainViewManager::getInstance();
    QTimer::singleShot(kListenDelayMs, manager,
                       [manager, bundleId] { manager->StartListenThread(bundleId); });
    QWidget* window = manager->CreateMainView(nullptr);
    manager->SetCurrentView(window);
    // Before the window shows: with a file to open, its start page waits for the document instead
    // of being built and painted only to be replaced.
    manager->OpenStartupArguments(arguments);
    window->show();
    CBackingStoreMemory::Watch(window);
    CWindowPlace::Watch(window);
    // Once the window shows and the start-up's own queued work is done: what documents not closed
    // normally left behind.
    QTimer::singleShot(kRecoveryOfferDelayMs, window, [window] {
        // Not inside the read of a start-up document, whose tab comes first.
        MainBox::AfterReads(window, [window] { RecoveryOffer::Run(qobject_cast<MainView*>(window)); });
    });
    QCoreApplication::instance()->installNativeEventFilter(manager);
#ifdef KORVAN_TEST_HOOK
    TestPlugin::StartIfRequested();
#endif
    const int result = app.exec();
    DocumentRecovery::EndOfProgram();
    // The windows go while the application object still exists, their documents and worker
    // threads with them, and before the engine shuts down.
    manager->DestroyMainViews();

    OX_LOG_INFO(QStringLiteral("App Exit"));
    MainBox::DestroyPDF();
    OxBase::LoggerObject::ReleaseLogger();
    return result;
}
