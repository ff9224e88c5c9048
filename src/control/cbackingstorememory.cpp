#include "cbackingstorememory.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <sys/mman.h>

namespace {

// Makes the whole memory pages of [data, data + bytes) present and writable in one call; answers
// the bytes readied.
qint64 ReadyMemory(const uchar* data, qint64 bytes)
{
#ifdef MADV_POPULATE_WRITE
    constexpr uintptr_t kPage = 4096;
    const uintptr_t first = (reinterpret_cast<uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const uintptr_t last = (reinterpret_cast<uintptr_t>(data) + uintptr_t(bytes)) & ~(kPage - 1);
    if (last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0)
        return qint64(last - first);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
    return 0;
}

} // namespace

CBackingStoreMemory::CBackingStoreMemory(QWidget* window) : QObject(window), m_window(window) {}

void CBackingStoreMemory::Watch(QWidget* window)
{
    if (!window || !window->isWindow() || !window->windowHandle())
        return;
    window->windowHandle()->installEventFilter(new CBackingStoreMemory(window));
}

qint64 CBackingStoreMemory::Prepare(QWidget* window)
{
    QBackingStore* store = window ? window->backingStore() : nullptr;
    if (!store || store->size() == window->size() || window->size().isEmpty())
        return 0;
    // The size painting gives it (the window's size); the store keeps it, so painting resizes
    // nothing and draws into the memory readied here.
    store->resize(window->size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return 0;
    const auto* image = static_cast<const QImage*>(device);
    return ReadyMemory(image->constBits(), image->sizeInBytes());
}

bool CBackingStoreMemory::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && m_window) {
        const QWindow* window = m_window->windowHandle();
        if (window == watched && window->isExposed())
            Prepare(m_window);
    }
    return QObject::eventFilter(watched, event);
}
