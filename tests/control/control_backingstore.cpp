// A window's backing store readied before the window paints into it: the store sized as painting
// sizes it, its memory present, and the window then painted whole into it, at its first size and
// after a resize.
#include "cbackingstorememory.h"
#include "kvtest.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace {

// A window that paints itself in one colour.
class SolidWindow : public QWidget
{
public:
    explicit SolidWindow(const QColor& colour) : m_colour(colour) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

const QImage* StoreImage(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

// The share of the whole memory pages of the image that are resident.
double ResidentShare(const QImage& image)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(image.constBits());
    const uintptr_t first = (begin + page - 1) & ~(page - 1);
    const uintptr_t last = (begin + uintptr_t(image.sizeInBytes())) & ~(page - 1);
    if (last <= first)
        return 0;
    std::vector<unsigned char> resident((last - first) / page);
    if (mincore(reinterpret_cast<void*>(first), last - first, resident.data()) != 0)
        return 0;
    int count = 0;
    for (unsigned char r : resident)
        count += r & 1;
    return double(count) / double(resident.size());
}

// Pixels of the store's picture that are not the colour.
int WrongPixels(const QImage& image, const QSize& size, const QColor& colour)
{
    int wrong = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            wrong += QColor(image.pixel(x, y)) != colour;
    return wrong;
}

} // namespace

class TestBackingStore : public QObject
{
    Q_OBJECT

private slots:
    void readiedStoreIsPaintedWhole_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        QTest::newRow("grows") << QSize(640, 480) << QSize(1100, 700);
        QTest::newRow("shrinks") << QSize(1100, 700) << QSize(500, 400);
    }
    // Readied by hand before each exposure: the memory is present before anything is painted into
    // it, and painting then covers the whole window at each size.
    void readiedStoreIsPaintedWhole()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, second);
        const QColor colour(20, 140, 60);
        SolidWindow window(colour);
        window.resize(first);
        window.show();
        for (const QSize& size : {first, second}) {
            window.resize(size);
            QVERIFY(CBackingStoreMemory::Prepare(&window) > 0);
            QCOMPARE(window.backingStore()->size(), size);
            const QImage* image = StoreImage(&window);
            QVERIFY(image);
            QCOMPARE(ResidentShare(*image), 1.0);
            // Sized already: nothing more to do.
            QCOMPARE(CBackingStoreMemory::Prepare(&window), qint64(0));
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.repaint();
            image = StoreImage(&window);
            QVERIFY(image);
            QCOMPARE(WrongPixels(*image, size, colour), 0);
        }
    }

    // Watched from its show on, a window is readied at its first exposure and painted whole.
    void watchedWindowIsPaintedWhole()
    {
        const QColor colour(200, 30, 90);
        SolidWindow window(colour);
        window.resize(800, 600);
        window.show();
        CBackingStoreMemory::Watch(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.backingStore()->size(), QSize(800, 600));
        QCoreApplication::processEvents();
        const QImage* image = StoreImage(&window);
        QVERIFY(image);
        QCOMPARE(WrongPixels(*image, QSize(800, 600), colour), 0);
    }
};

KVTEST_MAIN(TestBackingStore)
#include "control_backingstore.moc"
