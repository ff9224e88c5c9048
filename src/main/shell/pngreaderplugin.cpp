#include "pngreaderplugin.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QVariant>

namespace {

// Set while this reader reads through Qt's own reader, which would otherwise find this plug-in
// again for the same file.
thread_local bool t_reading = false;

bool IsPng(QIODevice* device)
{
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    return device && device->isReadable() && device->peek(kSignature.size()) == kSignature;
}

class PngReaderHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!IsPng(device()))
            return false;
        setFormat(QByteArrayLiteral("png"));
        return true;
    }

    bool read(QImage* image) override
    {
        t_reading = true;
        QImageReader reader(device(), QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        if (m_scaledSize.isValid())
            reader.setScaledSize(m_scaledSize);
        if (m_clipRect.isValid())
            reader.setClipRect(m_clipRect);
        if (m_scaledClipRect.isValid())
            reader.setScaledClipRect(m_scaledClipRect);
        const bool ok = reader.read(image);
        t_reading = false;
        return ok;
    }

    bool supportsOption(ImageOption option) const override
    {
        return option == Size || option == ScaledSize || option == ClipRect || option == ScaledClipRect;
    }

    QVariant option(ImageOption option) const override
    {
        if (option != Size || !device() || device()->isSequential())
            return QVariant();
        // Peeks at the header through Qt's reader and puts the device back where it was.
        const qint64 at = device()->pos();
        t_reading = true;
        QImageReader reader(device(), QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        const QSize size = reader.size();
        t_reading = false;
        device()->seek(at);
        return size.isValid() ? QVariant(size) : QVariant();
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        if (option == ScaledSize)
            m_scaledSize = value.toSize();
        else if (option == ClipRect)
            m_clipRect = value.toRect();
        else if (option == ScaledClipRect)
            m_scaledClipRect = value.toRect();
    }

private:
    QSize m_scaledSize;
    QRect m_clipRect;
    QRect m_scaledClipRect;
};

} // namespace

QImageIOPlugin::Capabilities PngReaderPlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (t_reading || format != "png" || !IsPng(device))
        return {};
    return CanRead;
}

QImageIOHandler* PngReaderPlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new PngReaderHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
