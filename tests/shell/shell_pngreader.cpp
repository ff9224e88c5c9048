#include "kvtest.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <pngreaderplugin.h>

#include <memory>

// The program's PNG reader against Qt's own: this suite does not import the program's plug-in, so
// a QImageReader here reads with Qt's PNG reader.
namespace {

QByteArray EncodeWithQt(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image) ? data : QByteArray();
}

// A picture with something in every channel: a gradient, a translucent corner, a text and a resolution.
QImage Picture(QImage::Format format)
{
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, x < 5 && y < 4 ? 90 : 255));
    }
    image.setText(QStringLiteral("Title"), QStringLiteral("caf\u00e9 picture"));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    return image.convertToFormat(format);
}

struct Options
{
    QSize scaledSize;
    QRect clipRect;
    QRect scaledClipRect;
};

QImage ReadWithQt(const QByteArray& data, const Options& options, bool* ok)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(options.scaledSize);
    reader.setClipRect(options.clipRect);
    reader.setScaledClipRect(options.scaledClipRect);
    QImage image;
    *ok = reader.read(&image);
    return image;
}

// Through the plug-in's handler, as a QImageReader hands it the options it says it supports.
QImage ReadWithProgram(const QByteArray& data, const Options& options, bool* ok, QSize* size)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    PngReaderPlugin plugin;
    std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "png"));
    *size = handler->option(QImageIOHandler::Size).toSize();
    if (options.scaledSize.isValid())
        handler->setOption(QImageIOHandler::ScaledSize, options.scaledSize);
    if (options.clipRect.isValid())
        handler->setOption(QImageIOHandler::ClipRect, options.clipRect);
    if (options.scaledClipRect.isValid())
        handler->setOption(QImageIOHandler::ScaledClipRect, options.scaledClipRect);
    QImage image;
    *ok = handler->canRead() && handler->read(&image);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Options)

class ShellPngReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtReads_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Options>("options");
        const QByteArray rgba = EncodeWithQt(Picture(QImage::Format_ARGB32));
        const QByteArray rgb = EncodeWithQt(Picture(QImage::Format_RGB32));
        QTest::newRow("8-bit RGBA") << rgba << Options();
        QTest::newRow("8-bit RGB") << rgb << Options();
        QTest::newRow("scaled") << rgba << Options{QSize(9, 30), QRect(), QRect()};
        QTest::newRow("clipped") << rgba << Options{QSize(), QRect(3, 2, 10, 8), QRect()};
        QTest::newRow("scaled and clipped after")
            << rgb << Options{QSize(40, 20), QRect(), QRect(5, 5, 20, 10)};
        // Files this reader leaves to Qt's reader.
        QTest::newRow("palette") << EncodeWithQt(Picture(QImage::Format_Indexed8)) << Options();
        QTest::newRow("grey") << EncodeWithQt(Picture(QImage::Format_Grayscale8)) << Options();
        QTest::newRow("16-bit") << EncodeWithQt(Picture(QImage::Format_RGBA64)) << Options();
        QTest::newRow("16-bit scaled")
            << EncodeWithQt(Picture(QImage::Format_RGBA64)) << Options{QSize(9, 30), QRect(), QRect()};
        QTest::newRow("cut short") << rgba.left(rgba.size() - 40) << Options();
        QTest::newRow("damaged image data")
            << QByteArray(rgba).replace(80, 30, QByteArray(30, 'x')) << Options();
    }

    void readsAsQtReads()
    {
        QFETCH(QByteArray, data);
        QFETCH(Options, options);
        QVERIFY(!data.isEmpty());
        bool qtRead = false;
        const QImage expected = ReadWithQt(data, options, &qtRead);
        bool read = false;
        QSize size;
        const QImage image = ReadWithProgram(data, options, &read, &size);
        QCOMPARE(read, qtRead);
        if (!qtRead)
            return;
        QCOMPARE(size, Picture(QImage::Format_ARGB32).size());
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image, expected);
        QCOMPARE(image.text(), expected.text());
        QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
    }

    void declinesWhatIsNoPng()
    {
        QBuffer buffer;
        buffer.setData(EncodeWithQt(Picture(QImage::Format_ARGB32)).mid(1));
        buffer.open(QIODevice::ReadOnly);
        PngReaderPlugin plugin;
        QCOMPARE(plugin.capabilities(&buffer, "png"), QImageIOPlugin::Capabilities());
        std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "png"));
        QVERIFY(!handler->canRead());
    }
};

KVTEST_MAIN(ShellPngReader)

#include "shell_pngreader.moc"
