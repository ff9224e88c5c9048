#include "kvtest.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <lazyiconengine.h>

// The program's icon engine for PNG files against Qt's own: this suite loads the program's plug-in
// only in its last test, so until then a QIcon made from a file here is Qt's.
namespace {

// A picture with something in every channel, so that a wrong scale, mode or file shows.
QImage Picture(int width, int height, QRgb tint)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = x < width / 4 && y < height / 4 ? 90 : 255;
            image.setPixel(x, y,
                           qRgba((qRed(tint) + x * 5) % 256, (qGreen(tint) + y * 7) % 256,
                                 (qBlue(tint) + x * y) % 256, alpha));
        }
    }
    return image;
}

struct IconFile
{
    QString name;
    QIcon::Mode mode;
    QIcon::State state;
};

// A small SVG picture in one colour, with a translucent corner.
QByteArray SvgPicture(const char* colour)
{
    return QByteArray(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
               "<rect x=\"2\" y=\"3\" width=\"20\" height=\"16\" fill=\"") +
           colour + "\"/><circle cx=\"6\" cy=\"6\" r=\"5\" fill=\"#000\" fill-opacity=\"0.4\"/></svg>";
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QImage Painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    QImage canvas(70, 50, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, rect, Qt::AlignCenter, mode, state);
    painter.end();
    return canvas;
}

// An icon of the program's engine as QIcon makes one for a file when the engine is its plug-in: it
// makes the engine, hands it the file, then hands every later file to the icon. (An engine given to
// QIcon empty would be dropped as a null icon at the first addFile.)
QIcon LazyIcon(LazyIconEngine** engine, const QString& file, QIcon::Mode mode = QIcon::Normal,
               QIcon::State state = QIcon::Off)
{
    *engine = new LazyIconEngine;
    (*engine)->addFile(file, QSize(), mode, state);
    return QIcon(*engine);
}

// The shared libraries mapped into this process.
QSet<QString> MappedLibraries()
{
    QSet<QString> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            files.insert(QString::fromLocal8Bit(line.mid(slash)));
    }
    return files;
}

QRgb CentreOf(QWidget& widget)
{
    const QImage shot = widget.grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
}

} // namespace

Q_DECLARE_METATYPE(QVector<IconFile>)

class ShellIcons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(Picture(48, 48, qRgb(200, 0, 0)).save(Path("red48.png")));
        QVERIFY(Picture(32, 32, qRgb(0, 0, 200)).save(Path("blue32.png")));
        QVERIFY(Picture(48, 48, qRgb(0, 160, 0)).save(Path("green48.png")));
        QVERIFY(Picture(24, 16, qRgb(90, 90, 0)).save(Path("wide24.png")));
        QVERIFY(WriteFile(Path("orange.svg"), SvgPicture("#ff8000")));
        QVERIFY(WriteFile(Path("teal.svg"), SvgPicture("#008080")));
        QVERIFY(WriteFile(Path("broken.svg"), QByteArray("<svg><rect")));
    }

    void drawnAsQtDrawsThem_data()
    {
        QTest::addColumn<QVector<IconFile>>("files");
        const auto Off = QIcon::Off;
        QTest::newRow("one file") << QVector<IconFile>{{"red48.png", QIcon::Normal, Off}};
        QTest::newRow("a disabled picture of its own")
            << QVector<IconFile>{{"red48.png", QIcon::Normal, Off}, {"green48.png", QIcon::Disabled, Off}};
        QTest::newRow("on and off") << QVector<IconFile>{{"red48.png", QIcon::Normal, Off},
                                                         {"green48.png", QIcon::Normal, QIcon::On}};
        QTest::newRow("two sizes") << QVector<IconFile>{{"red48.png", QIcon::Normal, Off},
                                                        {"blue32.png", QIcon::Normal, Off}};
        QTest::newRow("hover and pressed pictures")
            << QVector<IconFile>{{"wide24.png", QIcon::Normal, Off},
                                 {"red48.png", QIcon::Active, Off},
                                 {"blue32.png", QIcon::Selected, QIcon::On}};
        QTest::newRow("a missing file") << QVector<IconFile>{{"none.png", QIcon::Normal, Off}};
        QTest::newRow("a missing file first")
            << QVector<IconFile>{{"none.png", QIcon::Normal, Off}, {"green48.png", QIcon::Disabled, Off}};
        QTest::newRow("an svg file") << QVector<IconFile>{{"orange.svg", QIcon::Normal, Off}};
        QTest::newRow("svg hover picture of its own")
            << QVector<IconFile>{{"orange.svg", QIcon::Normal, Off}, {"teal.svg", QIcon::Active, Off}};
        QTest::newRow("svg then a disabled png")
            << QVector<IconFile>{{"orange.svg", QIcon::Normal, Off}, {"green48.png", QIcon::Disabled, Off}};
        QTest::newRow("png then an svg for on")
            << QVector<IconFile>{{"red48.png", QIcon::Normal, Off}, {"teal.svg", QIcon::Normal, QIcon::On}};
        QTest::newRow("a broken svg file") << QVector<IconFile>{{"broken.svg", QIcon::Normal, Off}};
        QTest::newRow("a broken svg file first")
            << QVector<IconFile>{{"broken.svg", QIcon::Normal, Off}, {"teal.svg", QIcon::Disabled, Off}};
    }

    // Every mode and state at sizes below, at and above the pictures', as pixmaps and painted.
    void drawnAsQtDrawsThem()
    {
        QFETCH(QVector<IconFile>, files);
        QIcon qt;
        LazyIconEngine* engine = nullptr;
        QIcon lazy = LazyIcon(&engine, Path(files[0].name), files[0].mode, files[0].state);
        for (const IconFile& file : files) {
            qt.addFile(Path(file.name), QSize(), file.mode, file.state);
            if (&file != &files[0])
                lazy.addFile(Path(file.name), QSize(), file.mode, file.state);
        }
        QCOMPARE(lazy.isNull(), qt.isNull());
        // A PNG file is read when first drawn. Whether an icon is null reads an SVG file, as Qt's
        // engine read it when given it (QIcon asks at every file added; an icon found null then is
        // dropped for the next file's engine, as Qt's own is).
        if (!files[0].name.endsWith(QLatin1String(".svg")))
            QVERIFY(!engine->IsBuilt());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                const QByteArray where = QByteArray::number(mode) + "/" + QByteArray::number(state);
                QCOMPARE(lazy.availableSizes(mode, state), qt.availableSizes(mode, state));
                for (int side : {16, 24, 32, 48, 64}) {
                    const QSize size(side, side);
                    QVERIFY2(lazy.actualSize(size, mode, state) == qt.actualSize(size, mode, state), where);
                    QVERIFY2(lazy.pixmap(size, mode, state).toImage() ==
                                 qt.pixmap(size, mode, state).toImage(),
                             where + " at " + QByteArray::number(side));
                }
                for (const QRect& rect : {QRect(3, 2, 40, 40), QRect(0, 0, 70, 20), QRect(5, 5, 12, 30)})
                    QVERIFY2(Painted(lazy, rect, mode, state) == Painted(qt, rect, mode, state), where);
            }
        }
        QCOMPARE(lazy.isNull(), qt.isNull());
        // Written and read back, it is read by the engine Qt's own icon names and draws the same.
        const auto readBack = [](const QIcon& icon) {
            QByteArray data;
            QDataStream out(&data, QIODevice::WriteOnly);
            out << icon;
            QDataStream in(data);
            QIcon back;
            in >> back;
            return back;
        };
        const QIcon lazyBack = readBack(lazy);
        const QIcon qtBack = readBack(qt);
        QCOMPARE(lazyBack.isNull(), qtBack.isNull());
        for (int side : {16, 48})
            QCOMPARE(lazyBack.pixmap(side, side).toImage(), qtBack.pixmap(side, side).toImage());
    }

    // The files are read when the icon is first drawn: a copy made before shares none of the later
    // additions, and what it draws is the file as it is then.
    void filesReadWhenFirstDrawn()
    {
        const QString file = Path("changing.png");
        QFile::remove(file);
        QVERIFY(QFile::copy(Path("red48.png"), file));
        LazyIconEngine* engine = nullptr;
        QIcon icon = LazyIcon(&engine, file);
        QVERIFY(!icon.isNull());
        QIcon copy = icon;
        copy.addFile(Path("green48.png"), QSize(), QIcon::Disabled);
        QVERIFY(!engine->IsBuilt());

        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::copy(Path("blue32.png"), file));
        QIcon qtBlue(Path("blue32.png"));
        QCOMPARE(icon.pixmap(32, 32).toImage(), qtBlue.pixmap(32, 32).toImage());
        QVERIFY(engine->IsBuilt());
        QCOMPARE(icon.pixmap(32, 32, QIcon::Disabled).toImage(),
                 qtBlue.pixmap(32, 32, QIcon::Disabled).toImage());
        QCOMPARE(copy.pixmap(48, 48, QIcon::Disabled).toImage(),
                 QIcon(Path("green48.png")).pixmap(48, 48).toImage());

        // Added after the first draw: straight into the icon.
        icon.addFile(Path("green48.png"), QSize(), QIcon::Normal, QIcon::On);
        QCOMPARE(icon.pixmap(48, 48, QIcon::Normal, QIcon::On).toImage(),
                 QIcon(Path("green48.png")).pixmap(48, 48).toImage());
    }

    // Icons of one file, each drawn first at its own time: the program's resources are decoded once
    // and kept for the process, and every icon of one still draws what Qt's engine draws from the
    // file; a file on disk is read again for each icon, so an icon drawn after the file changed
    // shows the new picture.
    void resourcePicturesKeptFilesReadAfresh_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("onDisk");
        const QString skin = QStringLiteral(":/res/skin/light/resoures/mainbox/tool/");
        QTest::newRow("resource") << skin + QStringLiteral("zoomin_normal.png") << QSize() << false;
        QTest::newRow("resource with its size")
            << skin + QStringLiteral("zoomout_normal.png") << QSize(48, 48) << false;
        QTest::newRow("resource with another size")
            << skin + QStringLiteral("print_normal.png") << QSize(20, 20) << false;
        QTest::newRow("missing resource") << skin + QStringLiteral("no_such_picture.png") << QSize() << false;
        QTest::newRow("file on disk") << QStringLiteral("kept.png") << QSize() << true;
    }
    void resourcePicturesKeptFilesReadAfresh()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, onDisk);
        if (onDisk) {
            file = Path(file);
            QFile::remove(file);
            QVERIFY(QFile::copy(Path("red48.png"), file));
        } else if (!file.contains(QLatin1String("no_such"))) {
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
        const auto lazyIcon = [&]() {
            auto* engine = new LazyIconEngine;
            engine->addFile(file, size, QIcon::Normal, QIcon::Off);
            return QIcon(engine);
        };
        const auto qtIcon = [&]() {
            QIcon icon;
            icon.addFile(file, size);
            return icon;
        };
        for (int round = 0; round < 3; ++round) {
            if (onDisk && round > 0) {
                QVERIFY(QFile::remove(file));
                QVERIFY(Picture(48, 48, round == 1 ? qRgb(0, 0, 200) : qRgb(0, 160, 0)).save(file));
            }
            const QIcon lazy = lazyIcon();
            const QIcon qt = qtIcon();
            const QByteArray where = "round " + QByteArray::number(round);
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                for (int side : {16, 48}) {
                    QVERIFY2(lazy.actualSize(QSize(side, side), mode) ==
                                 qt.actualSize(QSize(side, side), mode),
                             where);
                    QVERIFY2(lazy.pixmap(side, side, mode).toImage() == qt.pixmap(side, side, mode).toImage(),
                             where + " at " + QByteArray::number(side));
                }
                QVERIFY2(Painted(lazy, QRect(3, 2, 40, 40), mode, QIcon::Off) ==
                             Painted(qt, QRect(3, 2, 40, 40), mode, QIcon::Off),
                         where);
            }
        }
    }

    // Through the program's plug-in, as the style sheet makes its icons: each state shows its own
    // picture, and the disabled one is read when a disabled button is first drawn, not when the
    // button is polished. Finding the plug-in maps no library the program had not loaded already.
    void styleSheetStatesShowTheirPictures()
    {
        const QString pluginFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        QVERIFY(QFile::exists(pluginFolder + QStringLiteral("/iconengines/libKvLazyIcon.so")));
        QCoreApplication::addLibraryPath(pluginFolder);
        // The PNG reader is found first, as in the program, where images are read before any icon.
        QVERIFY(!QImage(Path("red48.png")).isNull());
        const QSet<QString> mappedBefore = MappedLibraries();
        const QString disabled = Path("disabled.png");
        QFile::remove(disabled);
        QVERIFY(Picture(48, 48, qRgb(0, 0, 200)).save(disabled));
        QImage solidRed(48, 48, QImage::Format_ARGB32);
        solidRed.fill(qRgb(255, 0, 0));
        QVERIFY(solidRed.save(Path("solid-red.png")));

        QPushButton button;
        button.setStyleSheet(QStringLiteral("QPushButton { image: url(%1); border: none; }"
                                            "QPushButton:disabled { image: url(%2); }")
                                 .arg(Path("solid-red.png"), disabled));
        button.resize(80, 60);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QCOMPARE(CentreOf(button), qRgb(255, 0, 0));

        // Changed after the polish, before the first disabled draw: the draw shows the new file.
        QImage solidGreen(48, 48, QImage::Format_ARGB32);
        solidGreen.fill(qRgb(0, 255, 0));
        QVERIFY(QFile::remove(disabled));
        QVERIFY(solidGreen.save(disabled));
        button.setEnabled(false);
        QCOMPARE(CentreOf(button), qRgb(0, 255, 0));
        button.setEnabled(true);
        QCOMPARE(CentreOf(button), qRgb(255, 0, 0));

        const QSet<QString> added = MappedLibraries() - mappedBefore;
        QVERIFY2(added.isEmpty(), qPrintable(QStringList(added.values()).join(QStringLiteral(", "))));
    }
};

KVTEST_MAIN(ShellIcons)

#include "shell_icons.moc"
