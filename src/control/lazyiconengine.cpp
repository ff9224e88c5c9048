#include "lazyiconengine.h"

#include <QDataStream>
#include <QImageReader>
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
    // engine reads it (every image of the file, or the one of the size asked for) and added as a
    // picture, which makes the icon Qt's own.
    QImageReader reader(part.fileName);
    QImage image;
    QImage first;
    while (reader.read(&image)) {
        image.setDevicePixelRatio(1.0);
        if (!part.size.isValid()) {
            m_icon.addPixmap(QPixmap::fromImage(image), part.mode, part.state);
        } else if (image.size() == part.size) {
            m_icon.addPixmap(QPixmap::fromImage(image), part.mode, part.state);
            return;
        } else if (first.isNull()) {
            first = image;
        }
    }
    // No image of the size asked for: Qt keeps the file for that size and shows its first image.
    if (part.size.isValid() && !first.isNull())
        m_icon.addPixmap(QPixmap::fromImage(first), part.mode, part.state);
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
