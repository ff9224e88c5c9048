#include "lazyiconengine.h"

#include <QDataStream>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>

namespace {

// The engine of a QIcon. QIcon keeps it as the first member of its private data, which no public
// call hands out; the calls must reach it directly, because QIcon's own pixmap() and paint() add
// their scaling and alignment to what the engine does, and QIcon adds them again around this one.
QIconEngine* EngineOf(QIcon& icon)
{
    QIcon::DataPtr& data = icon.data_ptr();
    return data ? *reinterpret_cast<QIconEngine**>(data) : nullptr;
}

} // namespace

LazyIconEngine::LazyIconEngine(const LazyIconEngine& other)
    : QIconEngine(other), m_parts(other.m_parts), m_icon(other.m_icon), m_built(other.m_built),
      m_given(other.m_given)
{
}

void LazyIconEngine::Add(const Part& part)
{
    if (!m_icon.isNull() || part.fileName.isEmpty()) {
        if (part.fileName.isEmpty())
            m_icon.addPixmap(part.pixmap, part.mode, part.state);
        else
            m_icon.addFile(part.fileName, part.size, part.mode, part.state);
        return;
    }
    // The first picture: QIcon would hand a file to this plug-in again, so it is read here as Qt's
    // engine reads it and added as a picture, which makes the icon Qt's own.
    for (const QImage& picture : PicturesOf(part.fileName, part.size))
        m_icon.addPixmap(QPixmap::fromImage(picture), part.mode, part.state);
}

QVector<QImage> LazyIconEngine::ReadPictures(const QString& fileName, const QSize& size)
{
    // Every image of the file, or the one of the size asked for.
    QVector<QImage> pictures;
    QImageReader reader(fileName);
    QImage image;
    QImage first;
    while (reader.read(&image)) {
        image.setDevicePixelRatio(1.0);
        if (!size.isValid()) {
            pictures.append(image);
        } else if (image.size() == size) {
            return {image};
        } else if (first.isNull()) {
            first = image;
        }
    }
    // No image of the size asked for: Qt keeps the file for that size and shows its first image.
    if (size.isValid() && !first.isNull())
        pictures.append(first);
    return pictures;
}

QVector<QImage> LazyIconEngine::PicturesOf(const QString& fileName, const QSize& size)
{
    // The program's own resources cannot change while it runs, so their pictures are decoded once
    // and kept: the skin shows the same picture on several buttons (the page bar's and the
    // thumbnail pane's zoom buttons), and each decoded it again. A file on disk is read afresh for
    // every icon, as Qt reads it.
    if (!fileName.startsWith(QLatin1String(":/")))
        return ReadPictures(fileName, size);
    static QMutex lock;
    static QHash<QString, QVector<QImage>> kept;
    const QMutexLocker locked(&lock);
    const QString key = fileName + QLatin1Char('\n') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    auto it = kept.constFind(key);
    if (it == kept.constEnd())
        it = kept.insert(key, ReadPictures(fileName, size));
    return *it;
}

QIconEngine* LazyIconEngine::Engine()
{
    if (!m_built) {
        m_built = true;
        for (const Part& part : qAsConst(m_parts))
            Add(part);
        m_parts.clear();
    }
    return EngineOf(m_icon);
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    if (QIconEngine* engine = Engine())
        engine->paint(painter, rect, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QIconEngine* engine = Engine();
    return engine ? engine->actualSize(size, mode, state) : QSize();
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QIconEngine* engine = Engine();
    return engine ? engine->pixmap(size, mode, state) : QPixmap();
}

void LazyIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    if (pixmap.isNull())
        return;
    m_given = true;
    const Part part{QString(), pixmap, pixmap.size(), mode, state};
    if (m_built)
        Add(part);
    else
        m_parts.append(part);
}

void LazyIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (fileName.isEmpty())
        return;
    m_given = true;
    const Part part{fileName, QPixmap(), size, mode, state};
    if (m_built)
        Add(part);
    else
        m_parts.append(part);
}

QString LazyIconEngine::key() const
{
    // Written icons are read back by Qt's own engine (see write).
    return QStringLiteral("QPixmapIconEngine");
}

QIconEngine* LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

bool LazyIconEngine::read(QDataStream& in)
{
    // Never reached: QIcon reads a stream with the engine the stream names.
    Q_UNUSED(in);
    return false;
}

bool LazyIconEngine::write(QDataStream& out) const
{
    QIconEngine* engine = const_cast<LazyIconEngine*>(this)->Engine();
    if (engine)
        return engine->write(out);
    // An icon with no picture, as Qt's engine writes one.
    out << 0;
    return true;
}

void LazyIconEngine::virtual_hook(int id, void* data)
{
    // Qt's engine is not null once it was given a file, even one it cannot read: it keeps the
    // name to try again when drawn.
    if (id == IsNullHook && (!m_built || !EngineOf(m_icon))) {
        *reinterpret_cast<bool*>(data) = !m_given;
        return;
    }
    if (QIconEngine* engine = Engine())
        engine->virtual_hook(id, data);
    else
        QIconEngine::virtual_hook(id, data);
}
