#include "kvtest.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtPlugin>

#include <csingleinstanceguard.h>
#include <cthumbrender.h>
#include <cwidgetutils.h>
#include <pdffixtures.h>

namespace {

QString ProgramPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Korvan");
}

// The program in a home of its own, offscreen.
QProcess* StartProgram(QObject* parent, const QString& home, const QStringList& arguments)
{
    auto* process = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.remove(QStringLiteral("KORVAN_TEST_PLUGIN"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(ProgramPath(), arguments);
    return process;
}

// The first file named name below folder, empty when none.
QString FindFile(const QString& folder, const QString& name)
{
    QDirIterator it(folder, {name}, QDir::Files | QDir::System, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files mapped into a running process, as its /proc maps list them.
QString MappedFiles(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/maps").arg(pid));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Whether the program's recent list in home holds a file of that name.
bool RecentListHolds(const QString& home, const QString& name)
{
    return ReadAll(FindFile(home, QStringLiteral("recentfiles.json"))).contains(name.toUtf8());
}

bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// Only a bound for what a fault would make endless: a start of the program, a document opened, a
// hand-over, on a machine however loaded.
constexpr int kStartMs = 120000;

// The program's own PNG reader, as main() imports it.
Q_IMPORT_PLUGIN(PngReaderPlugin)

class ShellStartup : public QObject
{
    Q_OBJECT

private slots:
    void installOptionSetsTheDefaultViewerAndEnds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("install 1") << "1"
                                   << "true";
        QTest::newRow("install 0") << "0"
                                   << "false";
        QTest::newRow("install text") << "yes"
                                      << "false";
    }

    void installOptionSetsTheDefaultViewerAndEnds()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QTemporaryDir home;
        QProcess* program = StartProgram(this, home.path(), {QStringLiteral("--install"), value});
        QVERIFY(program->waitForFinished(kStartMs));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        const QString settings = FindFile(home.path(), QStringLiteral("setting.ini"));
        QVERIFY(!settings.isEmpty());
        QSettings ini(settings, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Default_Viewer")).toString(), stored);
        // No window was made: the instance socket was never opened.
        QVERIFY(FindFile(home.path(), QStringLiteral("*.sock")).isEmpty());
        QVERIFY(ReadAll(FindFile(home.path(), QStringLiteral("PDF.log"))).contains("install option :"));
        // Nothing that identifies the machine reaches the terminal, nor the product values; the
        // start-up names only the edition's bundle id.
        const QByteArray output = program->readAll();
        QVERIFY2(!output.contains("pcid"), output.constData());
        QVERIFY2(!output.contains("\"BundleId\""), output.constData());
        QVERIFY2(output.contains("strBundleId \"Korvan\""), output.constData());
    }

    // First: it checks that no image-format plug-in is loaded, before any other case reads images.
    void pngPicturesLoadNoImagePlugin()
    {
        QVERIFY2(!ImagePluginLoaded(), "an image plug-in was loaded before the case started");
        const QString logo = QStringLiteral(":/res/info/kv_overseas/app_logo.png");
        const QImage expected = CWidgetUtils::ReadPng(logo).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(expected.size(), QSize(64, 64));
        // The ways style sheets and widgets read pictures: an icon, a pixmap, a reader with a size.
        const QIcon icon(logo);
        QCOMPARE(icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32), expected);
        QCOMPARE(QPixmap(logo).toImage().convertToFormat(QImage::Format_ARGB32), expected);
        QImageReader reader(logo);
        QCOMPARE(reader.size(), QSize(64, 64));
        reader.setScaledSize(QSize(16, 16));
        QCOMPARE(reader.read().size(), QSize(16, 16));
        QVERIFY(!ImagePluginLoaded());
    }

    // The recent list's picture of a document is written while its first page opens.
    void firstPagePictureIsWrittenWithoutImagePlugin_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque, as rendered") << int(QImage::Format_RGBX8888) << QColor(Qt::darkGreen);
        QTest::newRow("translucent") << int(QImage::Format_ARGB32) << QColor(200, 40, 10, 128);
    }
    void firstPagePictureIsWrittenWithoutImagePlugin()
    {
        QFETCH(int, format);
        QFETCH(QColor, color);
        QVERIFY2(!ImagePluginLoaded(), "an image plug-in was loaded before the case started");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("picture.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(pdf, 1));
        QVERIFY(QDir().mkpath(CThumbRender::ThumbDirPath()));
        const QString target = CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(pdf);
        CThumbRender render;
        QCOMPARE(render.OpenOnFirstUse(pdf, QString(), false), 0);
        QImage picture(30, 40, QImage::Format(format));
        picture.fill(color);
        render.SaveFirstThumb(picture);
        QVERIFY(!ImagePluginLoaded());
        QImageReader reader(target, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage written = reader.read();
        QCOMPARE(written.size(), picture.size());
        QCOMPARE(written.hasAlphaChannel(), picture.hasAlphaChannel());
        QCOMPARE(written.pixelColor(29, 39), color);
    }

    void pictureNamedPngThatIsNoPngStillReads()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("photo.png"));
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QVERIFY(photo.save(path, "JPEG"));
        QCOMPARE(QPixmap(path).size(), QSize(40, 30));
    }

    // Printing, the network, mail, archives and the desktop bus are loaded when first used, never
    // with the program (nor with the libraries that programs using only the engine link).
    void programLinksNoLibraryOfALaterUse_data()
    {
        QTest::addColumn<QString>("library");
        for (const char* name : {"libQt5Network.so", "libOxNetwork.so", "libQt5PrintSupport.so",
                                 "libOxPrint.so", "libcups.so", "libSmtpMime.so", "libcurl.so", "libOxZip.so",
                                 "libquazip", "libQt5DBus.so", "libdbus-1.so", "libOxDesktopBus.so"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void programLinksNoLibraryOfALaterUse()
    {
        QFETCH(QString, library);
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {ProgramPath()});
        QVERIFY(ldd.waitForFinished(kStartMs));
        const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(loaded.contains(QLatin1String("libQt5Widgets.so")), qPrintable(loaded));
        QVERIFY2(!loaded.contains(library), qPrintable(loaded));
    }

    // A program that only opens and draws documents links the document core, which brings the
    // engine and Qt Core and nothing of the window library or the display.
    void documentCoreLinksNoWindowLibrary_data()
    {
        QTest::addColumn<QString>("library");
        for (const char* name : {"libQt5Widgets.so", "libQt5Gui.so", "libOxPDF.so", "libOxCore.so",
                                 "libOxControl.so", "libgraphics.so", "libGL.so", "libX11.so"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void documentCoreLinksNoWindowLibrary()
    {
        QFETCH(QString, library);
        const QString core = QFileInfo(ProgramPath()).absolutePath() + QStringLiteral("/libOxPDFDocument.so");
        QVERIFY2(QFileInfo::exists(core), qPrintable(core));
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {core});
        QVERIFY(ldd.waitForFinished(kStartMs));
        const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(loaded.contains(QLatin1String("libpdfcore_sdk.so")), qPrintable(loaded));
        QVERIFY2(loaded.contains(QLatin1String("libQt5Core.so")), qPrintable(loaded));
        QVERIFY2(!loaded.contains(library), qPrintable(loaded));
    }

    // The program and its libraries look for libraries beside themselves and in the system's
    // folders only: an empty run path entry would search the current folder (for every system
    // library, at every start) and load whatever stands there under a library's name.
    void programAndLibrariesSearchNoCurrentFolder_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* name : {"Korvan", "libOxBase.so", "libpdfcore_sdk.so", "libOxControl.so",
                                 "libOxCore.so", "libOxPDFDocument.so", "libOxPDF.so", "libKvTools.so"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void programAndLibrariesSearchNoCurrentFolder()
    {
        QFETCH(QString, file);
        const QString path = QFileInfo(ProgramPath()).absolutePath() + QLatin1Char('/') + file;
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), path});
        QVERIFY(readelf.waitForFinished(kStartMs));
        QCOMPARE(readelf.exitCode(), 0);
        const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
        const QRegularExpression runPath(QStringLiteral("\\((?:RUNPATH|RPATH)\\)[^\\[]*\\[([^\\]]*)\\]"));
        for (auto it = runPath.globalMatch(dynamic); it.hasNext();) {
            const QString entries = it.next().captured(1);
            for (const QString& entry : entries.split(QLatin1Char(':')))
                QVERIFY2(!entry.isEmpty(), qPrintable(file + QStringLiteral(": ") + entries));
        }
    }

    // The suites' build carries the test-driver hook the end-to-end suites need; a build without it
    // (./run.sh's, a package's) is checked by scripts/check-run-build.sh.
    void suitesBuildCarriesTheTestDriverHook()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-C"), ProgramPath()});
        QVERIFY(nm.waitForFinished(kStartMs));
        QVERIFY2(nm.readAllStandardOutput().contains("TestPlugin::StartIfRequested"),
                 "configure the suites' build with -DKORVAN_TEST_HOOK=ON (scripts/setup.sh does)");
        QFile program(ProgramPath());
        QVERIFY(program.open(QIODevice::ReadOnly));
        QVERIFY(program.readAll().contains("KORVAN_TEST_PLUGIN"));
    }

    // The program finds its PNG reader beside it and reads its pictures without the other readers.
    void programReadsItsPicturesWithItsOwnPngReader()
    {
        QTemporaryDir home;
        QProcess* program = StartProgram(this, home.path(), {});
        auto mapped = [program] { return MappedFiles(program->processId()); };
        QTRY_VERIFY_WITH_TIMEOUT(mapped().contains(QLatin1String("/imageformats/libKvPngReader.so")),
                                 kStartMs);
        for (const char* other : {"libqjpeg", "libqgif", "libqtiff", "libqwebp", "libqico", "libqtga"})
            QVERIFY2(!mapped().contains(QLatin1String(other)), other);
        program->kill();
        QVERIFY(program->waitForFinished(10000));
    }

    // The engine's libraries for scripts, HTML, JPEG, JPEG 2000 and JBIG2 images and font subsets are
    // loaded when a document first needs them: a plain document opens without any of them, and a
    // first page with such an image loads its decoder, only that one, and shows.
    void engineLibrariesAreLoadedWhenADocumentFirstNeedsThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("needed"); // the library the first page needs; empty: none
        using namespace PdfFixtures;
        QTest::newRow("plain") << DocumentBytes(Spec()) << QString();
        QTest::newRow("JPEG 2000 image") << ImagePageBytes(GreyJpxImage()) << QStringLiteral("libopenjp2");
        QTest::newRow("JBIG2 image") << ImagePageBytes(BlackJbig2Image()) << QStringLiteral("libjbig2dec");
    }
    void engineLibrariesAreLoadedWhenADocumentFirstNeedsThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, needed);
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("first.pdf"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        QProcess* program = StartProgram(this, home.path(), {path});
        auto mapped = [program] { return MappedFiles(program->processId()); };
        QTRY_VERIFY_WITH_TIMEOUT(RecentListHolds(home.path(), QStringLiteral("first.pdf")), kStartMs);
        // The first page is drawn once the recent list's picture of it is written.
        QTRY_VERIFY_WITH_TIMEOUT(!FindFile(home.path(), ThumbFileNameFromPath(path)).isEmpty(), kStartMs);
        if (!needed.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(mapped().contains(QLatin1Char('/') + needed), kStartMs);
        for (const char* library :
             {"libmujs", "libgumbo", "libjpeg", "libopenjp2", "libjbig2dec", "libharfbuzz-subset"}) {
            if (needed != QLatin1String(library))
                QVERIFY2(!mapped().contains(QLatin1Char('/') + QLatin1String(library)), library);
        }
        QVERIFY(program->state() == QProcess::Running);
        program->kill();
        QVERIFY(program->waitForFinished(10000));
    }

    // Every file named opens, at the first start and in a later one that hands them over.
    void secondStartHandsItsFilesToTheFirst()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("\u6587\u6863 \u00e9t\u00e9.pdf"));
        const QStringList names{QStringLiteral("start-a.pdf"), QStringLiteral("start-b.pdf"),
                                QStringLiteral("later.pdf")};
        QVERIFY(PdfFixtures::WriteDocument(file, 1));
        for (const QString& name : names)
            QVERIFY(PdfFixtures::WriteDocument(home.filePath(name), 1));
        auto recentHolds = [&home](const QString& name) { return RecentListHolds(home.path(), name); };
        QProcess* first =
            StartProgram(this, home.path(), {home.filePath(names.at(0)), home.filePath(names.at(1))});
        QTRY_VERIFY_WITH_TIMEOUT(recentHolds(names.at(0)) && recentHolds(names.at(1)), kStartMs);
        const QString socket = home.path() + QStringLiteral("/run");
        QTRY_VERIFY_WITH_TIMEOUT(!FindFile(socket, QStringLiteral("*.sock")).isEmpty(), kStartMs);

        QProcess* second = StartProgram(this, home.path(), {file, home.filePath(names.at(2))});
        QVERIFY(second->waitForFinished(kStartMs));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(first->state() == QProcess::Running);
        // The first instance opened both files: they entered the recent list under their full names.
        QTRY_VERIFY_WITH_TIMEOUT(recentHolds(QFileInfo(file).fileName()) && recentHolds(names.at(2)),
                                 kStartMs);

        first->kill();
        QVERIFY(first->waitForFinished(10000));
        // With the first instance gone for good, a new start is the first instance again.
        QProcess* third = StartProgram(this, home.path(), {});
        QTest::qWait(0);
        QTRY_VERIFY_WITH_TIMEOUT(
            ReadAll(FindFile(home.path(), QStringLiteral("PDF.log"))).count("AppVersion:") >= 2, kStartMs);
        QVERIFY(third->state() == QProcess::Running);
        third->kill();
        QVERIFY(third->waitForFinished(10000));
    }
};

KVTEST_MAIN(ShellStartup)

#include "shell_startup.moc"
