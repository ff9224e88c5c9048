#include "kvtest.h"

#include <QFile>
#include <QIconEnginePlugin>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <new>

#include <pluginkeys.h>

// Qt's plug-in loader, as far as these cases make and destroy one. It holds nothing beyond its
// QObject (its data lives behind QObject's private pointer).
class QFactoryLoader : public QObject
{
public:
    explicit QFactoryLoader(const char* iid, const QString& suffix = QString(),
                            Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
    ~QFactoryLoader() override;
    QMultiMap<int, QString> keyMap() const;
};

namespace {

const char kKeyMapName[] = "_ZNK14QFactoryLoader6keyMapEv";

QString ProgramPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Korvan");
}

// Room for one loader, so that a loader can be made where a destroyed one lay.
struct LoaderRoom
{
    alignas(QObject) unsigned char bytes[sizeof(QObject)];

    QFactoryLoader* Make(const char* iid, const char* folder)
    {
        return new (bytes) QFactoryLoader(iid, QString::fromLatin1(folder));
    }
    static void Destroy(QFactoryLoader* loader) { loader->~QFactoryLoader(); }
};

QStringList KeysOf(const QMultiMap<int, QString>& map)
{
    QStringList keys = map.values();
    keys.sort();
    return keys;
}

} // namespace

class ShellPluginKeys : public QObject
{
    Q_OBJECT

private slots:
    // Qt's libraries reach the kept keys: the suite, linked as the program is, holds the loader's
    // member before Qt's core library, and the program exports it.
    void programHoldsTheLoadersKeys()
    {
        Dl_info info{};
        void* found = dlsym(RTLD_DEFAULT, kKeyMapName);
        QVERIFY(found);
        QVERIFY(dladdr(found, &info));
        QVERIFY2(!QString::fromLocal8Bit(info.dli_fname).contains(QLatin1String("libQt5Core")), info.dli_fname);

        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), ProgramPath()});
        QVERIFY(nm.waitForFinished(30000));
        QVERIFY(nm.readAllStandardOutput().contains(kKeyMapName));
    }

    // The kept map is the one Qt lists, for the same loader, after the library paths change, and
    // for a loader made where a destroyed one lay.
    void keptKeysAreTheLoadersKeys()
    {
        const QString pngReader =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/imageformats/libKvPngReader.so");
        QVERIFY(QFile::exists(pngReader));
        const QStringList paths = QCoreApplication::libraryPaths();

        LoaderRoom room;
        QFactoryLoader* images = room.Make(QImageIOHandlerFactoryInterface_iid, "/imageformats");
        const QMultiMap<int, QString> first = PluginKeys::Kept(images);
        QCOMPARE(first, PluginKeys::Listed(images));
        QCOMPARE(images->keyMap(), first);
        // This suite has no image plug-in of its own: PNG is Qt's built-in reader until a folder
        // holding the program's reader is added.
        QVERIFY(!first.values().contains(QStringLiteral("png")));

        QTemporaryDir& extra = m_extraPlugins;
        QVERIFY(QDir(extra.path()).mkdir(QStringLiteral("imageformats")));
        QVERIFY(QFile::link(pngReader, extra.filePath(QStringLiteral("imageformats/libKvPngReader.so"))));
        QCoreApplication::addLibraryPath(extra.path());
        const QMultiMap<int, QString> added = PluginKeys::Kept(images);
        QCOMPARE(added, PluginKeys::Listed(images));
        QVERIFY(added.values().contains(QStringLiteral("png")));
        QCOMPARE(images->keyMap(), added);
        QCoreApplication::setLibraryPaths(paths);
        QCOMPARE(PluginKeys::Kept(images), PluginKeys::Listed(images));

        LoaderRoom::Destroy(images);
        QFactoryLoader* icons = room.Make(QIconEngineFactoryInterface_iid, "/iconengines");
        QCOMPARE(static_cast<void*>(icons), static_cast<void*>(room.bytes));
        const QMultiMap<int, QString> iconKeys = PluginKeys::Kept(icons);
        QCOMPARE(iconKeys, PluginKeys::Listed(icons));
        QVERIFY2(KeysOf(iconKeys) != KeysOf(added), qPrintable(KeysOf(iconKeys).join(QLatin1Char(' '))));
        LoaderRoom::Destroy(icons);
    }

    // Readers found through the kept keys read what Qt's readers read, whatever the order of look-ups.
    void readersFoundThroughKeptKeysRead()
    {
        QTemporaryDir dir;
        QImage picture(7, 5, QImage::Format_ARGB32);
        picture.fill(qRgba(10, 200, 30, 255));
        const QString svg = dir.filePath(QStringLiteral("p.svg"));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::WriteOnly));
        svgFile.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"9\">"
                      "<rect width=\"12\" height=\"9\" fill=\"red\"/></svg>");
        svgFile.close();
        const QString png = dir.filePath(QStringLiteral("p.png"));
        const QString bmp = dir.filePath(QStringLiteral("p.bmp"));
        QVERIFY(picture.save(png));
        QVERIFY(picture.save(bmp));
        const struct
        {
            QString path;
            QSize size;
        } cases[] = {{svg, QSize(12, 9)}, {png, QSize(7, 5)}, {bmp, QSize(7, 5)}, {svg, QSize(12, 9)}};
        for (const auto& c : cases) {
            QImageReader reader(c.path);
            QCOMPARE(reader.size(), c.size);
            QCOMPARE(reader.read().size(), c.size);
        }
    }

private:
    // A plug-in folder added while the suite runs: Qt's loaders keep the plug-ins they found in it.
    QTemporaryDir m_extraPlugins;
};

KVTEST_MAIN(ShellPluginKeys)

#include "shell_pluginkeys.moc"
