#include "lazyiconengine.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QHash>
#include <QIconEnginePlugin>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QPainter>
#include <QPluginLoader>
#include <QPointer>

namespace {

// The engine of a QIcon. QIcon keeps it as the first member of its private data, which no public
// call hands out; the calls must reach it directly, because QIcon's own pixmap() and paint() add
// their scaling and alignment to what the engine does, and QIcon adds them again around this one.
QIconEngine* EngineOf(QIcon& icon)
{
    QIcon::DataPtr& data = icon.data_ptr();
    return data ? *reinterpret_cast<QIconEngine**>(data) : nullptr;
}

bool IsSvgFile(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// Qt's own icon engine plug-in for SVG files: the one QIcon would take for them were this program's
// plug-in not looked in first. Found once, by the keys its description gives, without loading any
// plug-in but that one.
QIconEnginePlugin* QtSvgPlugin()
{
    static QPointer<QObject> plugin;
    static bool searched = false;
    if (searched)
        return qobject_cast<QIconEnginePlugin*>(plugin.data());
    searched = true;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir engines(folder + QStringLiteral("/iconengines"));
        for (const QString& name : engines.entryList(QDir::Files)) {
            QPluginLoader loader(engines.filePath(name));
            const QJsonObject description = loader.metaData();
            const QJsonArray keys = description.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            if (description.value(QLatin1String("className")).toString() == QLatin1String("LazyIconPlugin") ||
                !keys.contains(QJsonValue(QStringLiteral("svg"))))
                continue;
            plugin = loader.instance();
            if (qobject_cast<QIconEnginePlugin*>(plugin.data()))
                return qobject_cast<QIconEnginePlugin*>(plugin.data());
        }
    }
    return nullptr;
}

} // namespace

LazyIconEngine::LazyIconEngine(const LazyIconEngine& other)
    : QIconEngine(other), m_parts(other.m_parts), m_icon(other.m_icon), m_built(other.m_built),
      m_given(other.m_given), m_svg(other.m_svg)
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
    // The first file of an icon decides its engine, as it does for QIcon. An SVG file goes to Qt's
    // own SVG engine, made and given the file as QIcon makes and gives it (the plug-in takes the
    // file, then the icon hands it on with its size, mode and state).
    if (IsSvgFile(part.fileName)) {
        if (QIconEnginePlugin* plugin = QtSvgPlugin()) {
            if (QIconEngine* engine = plugin->create(part.fileName)) {
                engine->addFile(part.fileName, part.size, part.mode, part.state);
                m_icon = QIcon(engine);
                return;
            }
        }
    }
    // Other pictures: QIcon would hand a file to this plug-in again, so it is read here as Qt's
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
    if (!m_given)
        m_svg = IsSvgFile(fileName);
    m_given = true;
    const Part part{fileName, QPixmap(), size, mode, state};
    if (m_built)
        Add(part);
    else
        m_parts.append(part);
}

QString LazyIconEngine::key() const
{
    // Written icons are read back by Qt's own engine of the kind the first file makes (see write).
    return m_svg ? QStringLiteral("svg") : QStringLiteral("QPixmapIconEngine");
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
    // Qt's pixmap engine is not null once it was given a file, even one it cannot read: it keeps
    // the name to try again when drawn. Its SVG engine reads the file to know.
    if (id == IsNullHook && !m_svg && (!m_built || !EngineOf(m_icon))) {
        *reinterpret_cast<bool*>(data) = !m_given;
        return;
    }
    if (QIconEngine* engine = Engine())
        engine->virtual_hook(id, data);
    else
        QIconEngine::virtual_hook(id, data);
}
