// The thumbnail renderer: the recent-file thumbnail name, the scan decision over the first thumbnails,
// the area average a picture the view drew is shrunk by, the first-page image written under the
// application data folder, the bounded queue and cache, writes of the same thumbnail file from two
// threads, and the idle work that waits until the thumbnails drawn are shown.

#include "bitmapimage.h"
#include "cthumbrender.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "pdfhandles.h"
#include "threadspy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

namespace {

// Holds the worker inside a render while closed; renders small grey images. The renderer keeps its
// function until it goes, and a test that ends early (a failed check) may drop the gate first: the
// function owns what it touches, and a gate dropped while closed lets the held render go.
class ThumbGate
{
public:
    ThumbGate() : m_state(std::make_shared<State>()) {}
    ~ThumbGate() { Open(); }
    ThumbGate(const ThumbGate&) = delete;
    ThumbGate& operator=(const ThumbGate&) = delete;

    CThumbRender::RenderFunction Function()
    {
        return [state = m_state](PdfDocument*, int pageIndex, float scale) {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->pages.push_back(pageIndex);
            state->scales.push_back(scale);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return !state->closed; });
            QImage image(8, 8, QImage::Format_RGBX8888);
            image.fill(Qt::gray);
            return image;
        };
    }
    void Close()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->closed = true;
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->closed = false;
        m_state->changed.notify_all();
    }
    bool WaitForRenders(int count)
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, std::chrono::seconds(3),
                                         [&] { return int(m_state->pages.size()) >= count; });
    }
    // The scale of the latest render of the page (0-based index); 0 when it was not drawn.
    float ScaleOf(int pageIndex)
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        for (size_t i = m_state->pages.size(); i-- > 0;)
            if (m_state->pages[i] == pageIndex)
                return m_state->scales[i];
        return 0;
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
        std::vector<int> pages;
        std::vector<float> scales;
    };
    std::shared_ptr<State> m_state;
};

QString LongName(int length, QChar fill)
{
    return QString(length, fill);
}

// Shows a test each event sent to an object before the object gets it.
class EventHook : public QObject
{
public:
    EventHook(QObject* watched, std::function<void(QEvent*)> hook) : m_hook(std::move(hook))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_hook(event);
        return false;
    }

private:
    std::function<void(QEvent*)> m_hook;
};

// Notes what happens where, in order, from any thread; a waiter can wait for a note.
class EventLog
{
public:
    void Note(const QString& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events << event;
        m_changed.notify_all();
    }
    QStringList Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // Whether the event was noted within the time; the caller's thread handles no events meanwhile.
    bool WaitFor(const QString& event, int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                                  [&] { return m_events.contains(event); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_events;
};

// Notes "painted" when it gets its event: posted at low priority, as a widget's repaint is.
class PaintStandIn : public QObject
{
public:
    explicit PaintStandIn(EventLog* log) : m_log(log) {}
    void PostRepaint() { QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_log->Note(QStringLiteral("painted"));
        return true;
    }

private:
    EventLog* m_log;
};

QImage RenderPage(PdfDocument* document, int pageIndex, float scale)
{
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(pageIndex);
    const PDFCORE_RECT area{0, 0, size.width, size.height};
    return TakeBitmapImage(
        document->RenderPageBitmap(pageIndex, PDFCORE_BITMAP_RGBA, scale, 0, &area, 0, nullptr),
        QImage::Format_RGBX8888);
}

// How far two pictures of a page differ as a thumbnail shows them: the channel means of 8 x 8 pixel
// blocks compared, on average over all blocks and at the worst block. Single pixels of small text
// fall differently in any two renders; block means show a shifted line, a moved edge or a wrong
// colour.
struct PictureDifference
{
    double average = 0;
    double worstBlock = 0;
};

PictureDifference Difference(const QImage& a, const QImage& b)
{
    const int kBlock = 8;
    const int width = std::min(a.width(), b.width()) / kBlock * kBlock;
    const int height = std::min(a.height(), b.height()) / kBlock * kBlock;
    PictureDifference difference;
    double total = 0;
    int blocks = 0;
    for (int by = 0; by < height; by += kBlock) {
        for (int bx = 0; bx < width; bx += kBlock) {
            int sums[2][3] = {{0, 0, 0}, {0, 0, 0}};
            for (int y = by; y < by + kBlock; ++y) {
                for (int x = bx; x < bx + kBlock; ++x) {
                    const QRgb p = a.pixel(x, y);
                    const QRgb q = b.pixel(x, y);
                    sums[0][0] += qRed(p), sums[0][1] += qGreen(p), sums[0][2] += qBlue(p);
                    sums[1][0] += qRed(q), sums[1][1] += qGreen(q), sums[1][2] += qBlue(q);
                }
            }
            for (int c = 0; c < 3; ++c) {
                const double d = std::abs(sums[0][c] - sums[1][c]) / double(kBlock * kBlock);
                total += d;
                ++blocks;
                difference.worstBlock = std::max(difference.worstBlock, d);
            }
        }
    }
    difference.average = blocks ? total / blocks : 0;
    return difference;
}

// Within the tolerance the test below states.
bool LooksAlike(const QImage& a, const QImage& b, QString* figures)
{
    const PictureDifference difference = Difference(a, b);
    *figures =
        QStringLiteral("average %1, worst block %2").arg(difference.average).arg(difference.worstBlock);
    return difference.average < 5.0 && difference.worstBlock < 45.0;
}

// A picture of random dots over stripes one pixel wide, so that every source pixel's share shows in the
// average, in the given format. Some pixels of formats with alpha are not opaque.
QImage Mottled(const QSize& size, QImage::Format format, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(size, QImage::Format_RGBA8888);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            for (int c = 0; c < 3; ++c)
                line[4 * x + c] = random.bounded(3) == 0 ? uchar(random.bounded(256)) : (x + c) % 2 ? 0 : 255;
            line[4 * x + 3] = random.bounded(4) == 0 ? uchar(random.bounded(256)) : 255;
        }
    }
    return picture.convertToFormat(format);
}

// The area average the thumbnails are shrunk by, one target pixel at a time: along each axis a
// source pixel counts by the part of the target pixel's extent it covers, in 1/4096; a source
// column's sum down is taken down to 128ths before the columns are summed across.
QImage AreaAverage(const QImage& picture, const QSize& size)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGBX8888);
    const auto shares = [](int sourceLength, int targetLength, int target) {
        const double ratio = double(sourceLength) / targetLength;
        const double begin = target * ratio;
        const double end = std::min(double(sourceLength), (target + 1) * ratio);
        std::vector<std::pair<int, uint32_t>> covered;
        for (int s = int(begin); s < sourceLength && s < end; ++s) {
            const double part = std::min(end, s + 1.0) - std::max(begin, double(s));
            covered.emplace_back(s, uint32_t(std::lround(part / ratio * 4096)));
        }
        return covered;
    };
    QImage average(size, QImage::Format_RGBX8888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            uchar* out = average.scanLine(y) + 4 * x;
            for (int c = 0; c < 3; ++c) {
                uint32_t sum = 0;
                for (const auto& [column, columnShare] : shares(source.width(), size.width(), x)) {
                    uint32_t down = 0;
                    for (const auto& [row, rowShare] : shares(source.height(), size.height(), y))
                        down += rowShare * source.constScanLine(row)[4 * column + c];
                    sum += columnShare * (down >> 5);
                }
                out[c] = uchar(std::min<uint32_t>(255, (sum + (1u << 18)) >> 19));
            }
            out[3] = 255;
        }
    }
    return average;
}

} // namespace

class RenderThumbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thumbFileName_data();
    void thumbFileName();
    void scanDecision_data();
    void scanDecision();
    void shrinkAveragesTheAreaUnderEachPixel_data();
    void shrinkAveragesTheAreaUnderEachPixel();
    void thumbIsTakenFromThePageTheViewDrew_data();
    void thumbIsTakenFromThePageTheViewDrew();
    void thumbOfAPageTheViewIsDrawingIsTheSameWhicheverComesFirst_data();
    void thumbOfAPageTheViewIsDrawingIsTheSameWhicheverComesFirst();
    void thumbsHeldForTheViewsFirstRenderComeAfterIt_data();
    void thumbsHeldForTheViewsFirstRenderComeAfterIt();
    void workedOffThumbsAreAnnouncedOnceAfterTheirPictures_data();
    void workedOffThumbsAreAnnouncedOnceAfterTheirPictures();
    void firstPageThumbIsWrittenForTheRecentList();
    void firstPageThumbIsWrittenAfterTheThumbsAskedForMeanwhile();
    void idleWorkWaitsUntilTheThumbnailsDrawnAreShown();
    void idleWorkWaitsForTheWindowToComeOnScreen();
    void anAskOutdatedBeforeTheWindowHearsOfItIsNotPutToIt();
    void closingWhileIdleWorkWaitsLosesNothing();
    void thumbFromTheViewsPictureLooksLikeTheEnginesRender_data();
    void thumbFromTheViewsPictureLooksLikeTheEnginesRender();
    void aWaitingFirstThumbNeverOverwritesANewerPicture();
    void cacheKeepsTheNewest64();
    void queueSkipsRunningAndCachedPagesAndDropsTheOldest();
    void aRenderOvertakenByAnEditIsNotKept();
    void writersOfTheSameThumbnailNeverInterleave();
    void overlongThumbnailNameFailsQuietly();
    void openTwiceAnswersOne();
    void parseOnFirstUseReadsTheFileGivenThen_data();
    void parseOnFirstUseReadsTheFileGivenThen();
    void closeOvertakesAParse();

private:
    QString WriteFixture(const QString& relativePath, const PdfFixtures::Spec& spec);
    // A document of pages 300 pt wide and 600 pt high.
    QString WriteTallPages(const QString& relativePath, int pageCount);
    static PDFCORE_OBJECT_ID PageId(CThumbRender& render, int index);
    // Requests one page and waits until its thumbnail is announced.
    static bool RenderOne(CThumbRender& render, int index);

    QTemporaryDir m_dir;
};

void RenderThumbTest::initTestCase()
{
    PDFCORE_INIT_INFO init{};
    QCOMPARE(PDFCORE_Init(&init), 1);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(CThumbRender::ThumbDirPath()));
    QVERIFY(CThumbRender::ThumbDirPath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

QString RenderThumbTest::WriteFixture(const QString& relativePath, const PdfFixtures::Spec& spec)
{
    const QString path = m_dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return PdfFixtures::WriteDocument(path, spec) ? path : QString();
}

QString RenderThumbTest::WriteTallPages(const QString& relativePath, int pageCount)
{
    PdfFixtures::Spec spec;
    spec.pageCount = pageCount;
    spec.pageSize = QSizeF(300, 600);
    return WriteFixture(relativePath, spec);
}

PDFCORE_OBJECT_ID RenderThumbTest::PageId(CThumbRender& render, int index)
{
    PDFCORE_OBJECT_ID id{};
    render.GetDocument()->GetPageId(index, &id);
    return id;
}

bool RenderThumbTest::RenderOne(CThumbRender& render, int index)
{
    const PDFCORE_OBJECT_ID id = PageId(render, index);
    // Received queued on this thread, as the thumbnail list receives it.
    QObject receiver;
    bool announced = false;
    QObject::connect(&render, &CThumbRender::SignalPageRenderFinished, &receiver,
                     [&](int num, int gen) { announced = announced || (num == id.num && gen == id.gen); });
    render.RequestThumb(id);
    return QTest::qWaitFor([&] { return announced; }, 3000);
}

void RenderThumbTest::thumbFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive, upper-case suffix") << "C:/Docs/My File.PDF"
                                              << "C_Docs_My File.png";
    QTest::newRow("inner .pdf kept without the suffix") << "D:\\a.pdf.backup"
                                                        << "D_a.pdf.backup";
    QTest::newRow("every .pdf replaced") << "/x/report.pdf.pdf"
                                         << "_x_report.png.png";
    QTest::newRow("Linux path") << "/home/ana/Documents/Q3 report.pdf"
                                << "_home_ana_Documents_Q3 report.png";
    QTest::newRow("mixed case inside") << "/a.PdF/b.pdf"
                                       << "_a.png_b.png";
    QTest::newRow("250 characters keep the right-most 200")
        << "/" + LongName(243, 'd') + "/x.pdf" << LongName(194, 'd') + "_x.png";
    QTest::newRow("199 characters stay whole") << "/" + LongName(194, 'e') + ".pdf"
                                               << "_" + LongName(194, 'e') + ".png";
    QTest::newRow("long path without .pdf is not shortened") << "/" + LongName(250, 'f') + ".txt"
                                                             << "_" + LongName(250, 'f') + ".txt";
}

void RenderThumbTest::thumbFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QString name = ThumbFileNameFromPath(path);
    QCOMPARE(name, expected);
    QVERIFY(name.length() <= 200 || !path.endsWith(".pdf", Qt::CaseInsensitive));
}

void RenderThumbTest::scanDecision_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QList<int>>("scannedPages"); // 0-based indexes the injected test calls scanned
    QTest::addColumn<bool>("announced");
    QTest::newRow("one page, scanned") << 1 << QList<int>{0} << true;
    QTest::newRow("one page, not scanned") << 1 << QList<int>{} << false;
    QTest::newRow("two pages, both scanned") << 2 << QList<int>{0, 1} << true;
    QTest::newRow("two pages, one scanned") << 2 << QList<int>{1} << false;
    QTest::newRow("three pages, two scanned") << 3 << QList<int>{0, 2} << true;
    QTest::newRow("three pages, one scanned") << 3 << QList<int>{1} << false;
    QTest::newRow("five pages, two of the first three") << 5 << QList<int>{1, 2} << true;
    QTest::newRow("five pages, scans only after the third") << 5 << QList<int>{3, 4} << false;
}

void RenderThumbTest::scanDecision()
{
    QFETCH(int, pageCount);
    QFETCH(QList<int>, scannedPages);
    QFETCH(bool, announced);
    PdfFixtures::Spec spec;
    spec.pageCount = pageCount;
    const QString path = WriteFixture(QStringLiteral("scan%1.pdf").arg(pageCount), spec);
    QVERIFY(!path.isEmpty());

    CThumbRender render;
    // The worker calls the test until the renderer goes, after this function's later locals: the
    // test owns what it records.
    struct Asked
    {
        std::mutex mutex;
        std::vector<int> pages;
    };
    const auto asked = std::make_shared<Asked>();
    render.SetScannedPageTest([asked, scannedPages](PdfDocument*, int index) {
        std::lock_guard<std::mutex> lock(asked->mutex);
        asked->pages.push_back(index);
        return scannedPages.contains(index);
    });
    const auto askedCount = [asked] {
        std::lock_guard<std::mutex> lock(asked->mutex);
        return int(asked->pages.size());
    };
    // The pages are examined once the window has shown the thumbnails, which it says when asked.
    std::vector<std::function<void()>> shown;
    render.SetShowWait([&](std::function<void()> answer) {
        shown.push_back(std::move(answer));
        return true;
    });
    QCOMPARE(render.Open(path, QString()), 0);
    ThreadSpy scanned(&render, &CThumbRender::SignalIsScannedDoc);
    for (int i = 0; i < pageCount; ++i)
        QVERIFY(RenderOne(render, i));
    QCOMPARE(askedCount(), 0);
    QCOMPARE(scanned.count(), 0);
    // The window answers the latest ask (an earlier answer opens nothing).
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (!shown.empty())
                shown.back()();
            return askedCount() > 0;
        },
        5000));
    // Only the first three thumbnails are examined.
    QTRY_COMPARE(askedCount(), std::min(3, pageCount));
    QTRY_COMPARE(scanned.count(), announced ? 1 : 0);
    if (announced)
        QCOMPARE(scanned.first().at(0).toBool(), true);
}

void RenderThumbTest::shrinkAveragesTheAreaUnderEachPixel_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("format"); // QImage::Format
    // The view's pictures are RGBX; the views in tests draw ARGB32 (premultiplied); RGB32 and
    // RGBA8888 are read in place too.
    const QVector<QPair<const char*, QImage::Format>> formats = {
        {"RGBX8888", QImage::Format_RGBX8888},
        {"RGBA8888", QImage::Format_RGBA8888},
        {"RGB32", QImage::Format_RGB32},
        {"ARGB32", QImage::Format_ARGB32},
        {"ARGB32 premultiplied", QImage::Format_ARGB32_Premultiplied},
        {"RGB888", QImage::Format_RGB888},
    };
    const QVector<std::tuple<const char*, QSize, QSize>> sizes = {
        {"a page's picture to its thumbnail", QSize(603, 781), QSize(150, 194)},
        {"odd sizes", QSize(37, 23), QSize(11, 7)},
        {"ratio just over 1", QSize(100, 101), QSize(99, 100)},
        {"ratio 1.5, edges on half pixels", QSize(9, 15), QSize(6, 10)},
        {"same size", QSize(9, 5), QSize(9, 5)},
        {"large ratio across", QSize(1001, 3), QSize(2, 1)},
        {"large ratio down", QSize(5, 700), QSize(3, 4)},
        {"one-pixel target", QSize(64, 48), QSize(1, 1)},
        {"one-pixel source column", QSize(1, 9), QSize(1, 4)},
    };
    for (const auto& [name, source, target] : sizes) {
        for (const auto& [formatName, format] : formats) {
            if (format == QImage::Format_RGBX8888 || QByteArray(name) == "odd sizes")
                QTest::addRow("%s, %s", name, formatName) << source << target << int(format);
        }
    }
}

void RenderThumbTest::shrinkAveragesTheAreaUnderEachPixel()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(int, format);
    const QImage picture =
        Mottled(source, QImage::Format(format), quint32(source.width() * 31 + source.height()));
    const QImage shrunk = ShrinkPictureByArea(picture, target);
    QCOMPARE(shrunk.format(), QImage::Format_RGBX8888);
    QCOMPARE(shrunk.size(), target);
    const QImage expected = AreaAverage(picture, target);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (shrunk.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 against %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shrunk.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
        }
    }
}

void RenderThumbTest::thumbIsTakenFromThePageTheViewDrew_data()
{
    QTest::addColumn<QSize>("viewImage"); // empty: the view has no picture of the page
    QTest::addColumn<bool>("fromView");
    QTest::newRow("drawn larger than the thumbnail") << QSize(900, 1800) << true;
    QTest::newRow("drawn at the thumbnail's own size") << QSize(373, 747) << true;
    QTest::newRow("only a small preview") << QSize(94, 188) << false;
    QTest::newRow("not drawn") << QSize() << false;
}

void RenderThumbTest::thumbIsTakenFromThePageTheViewDrew()
{
    QFETCH(QSize, viewImage);
    QFETCH(bool, fromView);
    const QString path = WriteTallPages(QStringLiteral("drawn.pdf"), 2);
    QVERIFY(!path.isEmpty());

    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    const PDFCORE_OBJECT_ID first = PageId(render, 0);
    std::vector<PDFCORE_OBJECT_ID> asked;
    // The view holds a picture of the first page only, in a colour no render gives.
    render.SetPageImageSource([&](const PDFCORE_OBJECT_ID& id) {
        asked.push_back(id);
        if (viewImage.isEmpty() || id.num != first.num || id.gen != first.gen)
            return QImage();
        QImage image(viewImage, QImage::Format_RGBX8888);
        image.fill(QColor(0, 128, 255));
        return image;
    });
    QVERIFY(RenderOne(render, 0));
    QVERIFY(RenderOne(render, 1));
    QCOMPARE(int(asked.size()), 2);

    const QImage thumb = render.GetThumb(first);
    QVERIFY2(qAbs(thumb.width() - 373) <= 1, qPrintable(QString::number(thumb.width())));
    QVERIFY(qAbs(thumb.height() - 2 * thumb.width()) <= 2);
    QCOMPARE(thumb.format(), QImage::Format_RGBX8888);
    const QColor corner(thumb.pixel(5, 5));
    QCOMPARE(corner, fromView ? QColor(0, 128, 255) : QColor(Qt::white));
    // A page the view has not drawn is rendered as before.
    QCOMPARE(QColor(render.GetThumb(PageId(render, 1)).pixel(5, 5)), QColor(Qt::white));
}

void RenderThumbTest::thumbOfAPageTheViewIsDrawingIsTheSameWhicheverComesFirst_data()
{
    QTest::addColumn<bool>("viewFirst");
    QTest::newRow("the view's picture, then the request") << true;
    QTest::newRow("the request, then the view's picture") << false;
}

void RenderThumbTest::thumbOfAPageTheViewIsDrawingIsTheSameWhicheverComesFirst()
{
    QFETCH(bool, viewFirst);
    const QString path = WriteTallPages(QStringLiteral("view first.pdf"), 2);
    QVERIFY(!path.isEmpty());

    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    const PDFCORE_OBJECT_ID first = PageId(render, 0);
    const QImage viewPicture = Mottled(QSize(900, 1800), QImage::Format_RGB32, 7);
    // The view is drawing the first page until its picture is there. The worker calls the functions
    // until the renderer goes, after this function's later locals: they own what they touch.
    struct View
    {
        std::mutex mutex;
        bool drawn = false;
        bool askedWhileDrawing = false;
        std::atomic<int> renders{0};
    };
    const auto view = std::make_shared<View>();
    view->drawn = viewFirst;
    render.SetPageImageSource([view, first, viewPicture](const PDFCORE_OBJECT_ID& id) {
        std::lock_guard<std::mutex> lock(view->mutex);
        return view->drawn && id.num == first.num ? viewPicture : QImage();
    });
    render.SetPageImagePending([view, first](const PDFCORE_OBJECT_ID& id) {
        std::lock_guard<std::mutex> lock(view->mutex);
        view->askedWhileDrawing = view->askedWhileDrawing || (!view->drawn && id.num == first.num);
        return !view->drawn && id.num == first.num;
    });
    // Drawn here, the page would be one flat colour.
    render.SetRenderFunction([view](PdfDocument*, int, float scale) {
        ++view->renders;
        QImage image(qRound(300 * scale), qRound(600 * scale), QImage::Format_RGBX8888);
        image.fill(Qt::red);
        return image;
    });
    QObject receiver;
    bool announced = false;
    connect(&render, &CThumbRender::SignalPageRenderFinished, &receiver,
            [&](int num, int) { announced = announced || num == first.num; });

    render.RequestThumb(first, QSize(150, 300));
    if (!viewFirst) {
        // Taken by the worker, which either waits for the view or draws the page itself.
        QTRY_VERIFY([&] {
            std::lock_guard<std::mutex> lock(view->mutex);
            return view->askedWhileDrawing;
        }() || announced);
        QVERIFY(render.GetThumb(first).isNull());
        QVERIFY(render.GetQueuedRequests().empty());
        {
            std::lock_guard<std::mutex> lock(view->mutex);
            view->drawn = true;
        }
        render.ViewPageDrawn();
    }
    QTRY_VERIFY(announced);
    QCOMPARE(view->renders.load(), 0);
    const QImage thumb = render.GetThumb(first);
    QCOMPARE(thumb.size(), QSize(150, 300));
    QCOMPARE(thumb, ShrinkPictureByArea(viewPicture, QSize(150, 300)));
}

void RenderThumbTest::thumbsHeldForTheViewsFirstRenderComeAfterIt_data()
{
    // When the view finishes a render: before the hold is asked, while thumbnails are held, never
    // (it has nothing to draw; the thumbnails then wait a moment only).
    QTest::addColumn<QString>("viewDraws");
    QTest::addColumn<bool>("held");
    QTest::newRow("view drew already: nothing held") << QStringLiteral("before") << false;
    QTest::newRow("view draws meanwhile") << QStringLiteral("meanwhile") << true;
    QTest::newRow("view never draws") << QStringLiteral("never") << true;
}

void RenderThumbTest::thumbsHeldForTheViewsFirstRenderComeAfterIt()
{
    QFETCH(QString, viewDraws);
    QFETCH(bool, held);
    const QString path = WriteTallPages(QStringLiteral("held.pdf"), 3);
    QVERIFY(!path.isEmpty());

    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    const PDFCORE_OBJECT_ID first = PageId(render, 0);
    const PDFCORE_OBJECT_ID second = PageId(render, 1);
    const QImage viewPicture = Mottled(QSize(900, 1800), QImage::Format_RGB32, 3);
    // The view draws the first page (unless it never draws) and has its picture once drawn. The
    // worker calls the functions until the renderer goes, after this function's later locals: they
    // own what they touch.
    struct View
    {
        std::mutex mutex;
        bool drawn = false;
        QElapsedTimer clock;
        std::atomic<qint64> firstRenderMs{-1};
        std::atomic<int> renders{0};
    };
    const auto view = std::make_shared<View>();
    const bool viewDrawsFirstPage = viewDraws != QLatin1String("never");
    render.SetPageImageSource([view, first, viewPicture](const PDFCORE_OBJECT_ID& id) {
        std::lock_guard<std::mutex> lock(view->mutex);
        return view->drawn && id.num == first.num ? viewPicture : QImage();
    });
    render.SetPageImagePending([view, first, viewDrawsFirstPage](const PDFCORE_OBJECT_ID& id) {
        std::lock_guard<std::mutex> lock(view->mutex);
        return viewDrawsFirstPage && !view->drawn && id.num == first.num;
    });
    render.SetRenderFunction([view](PdfDocument*, int, float scale) {
        qint64 none = -1;
        view->firstRenderMs.compare_exchange_strong(none, view->clock.elapsed());
        ++view->renders;
        QImage image(qRound(300 * scale), qRound(600 * scale), QImage::Format_RGBX8888);
        image.fill(Qt::red);
        return image;
    });
    const auto viewDrew = [&] {
        {
            std::lock_guard<std::mutex> lock(view->mutex);
            view->drawn = true;
        }
        render.ViewPageDrawn();
    };
    std::set<int> announced;
    QObject receiver;
    connect(&render, &CThumbRender::SignalPageRenderFinished, &receiver,
            [&](int num, int) { announced.insert(num); });

    if (viewDraws == QLatin1String("before"))
        viewDrew();
    render.HoldUntilViewDraws();
    view->clock.start();
    // Asked as the list asks: the lower tile first, so that the top one is served first.
    render.RequestThumb(second, QSize(150, 300));
    render.RequestThumb(first, QSize(150, 300));
    if (held) {
        // Nothing is drawn nor even queued while held: the engine is the view's.
        QTest::qWait(150);
        QCOMPARE(view->renders.load(), 0);
        QVERIFY(announced.empty());
        QVERIFY(render.GetQueuedRequests().empty());
        // Asked again from a paint meanwhile, they stay held.
        render.RequestThumb(second, QSize(150, 300));
        QTest::qWait(50);
        QCOMPARE(view->renders.load(), 0);
        if (viewDraws == QLatin1String("meanwhile"))
            viewDrew();
    }
    QTRY_VERIFY(announced.count(first.num) && announced.count(second.num));
    // A view that never draws holds them for the wait's length only (a coarse timer may end up to
    // 5 % early).
    if (viewDraws == QLatin1String("never"))
        QVERIFY2(view->firstRenderMs >= CThumbRender::kViewWaitMs * 95 / 100,
                 qPrintable(QString::number(view->firstRenderMs)));
    // The page the view drew is its picture shrunk; the other one is drawn once.
    QCOMPARE(view->renders.load(), viewDrawsFirstPage ? 1 : 2);
    if (viewDrawsFirstPage)
        QCOMPARE(render.GetThumb(first), ShrinkPictureByArea(viewPicture, QSize(150, 300)));
    QCOMPARE(render.GetThumb(second).size(), QSize(150, 300));
    // Later requests are not held again.
    const PDFCORE_OBJECT_ID third = PageId(render, 2);
    render.RequestThumb(third, QSize(150, 300));
    QTRY_VERIFY(announced.count(third.num));
}

void RenderThumbTest::workedOffThumbsAreAnnouncedOnceAfterTheirPictures_data()
{
    // failing: a page (the second) that cannot be drawn; heldForView: the requests wait for the
    // view's first render before they are drawn.
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("heldForView");
    QTest::newRow("all drawn") << false << false;
    QTest::newRow("one cannot be drawn") << true << false;
    QTest::newRow("held for the view's first render") << false << true;
}

// The window waits for the thumbnails it asked for: they count as still to draw from the request
// until the worker has worked them off, and then the worker says so once, after their own
// announcements, whether they were drawn or could not be.
void RenderThumbTest::workedOffThumbsAreAnnouncedOnceAfterTheirPictures()
{
    QFETCH(bool, failing);
    QFETCH(bool, heldForView);
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    const QString path = WriteFixture(QStringLiteral("announced.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    ThumbGate gate;
    // Kept by the renderer, which outlives this function's later locals.
    render.SetRenderFunction(
        [drawn = gate.Function(), failing](PdfDocument* document, int pageIndex, float scale) {
            const QImage image = drawn(document, pageIndex, scale);
            return failing && pageIndex == 1 ? QImage() : image;
        });
    QStringList events;
    QObject receiver;
    connect(&render, &CThumbRender::SignalPageRenderFinished, &receiver,
            [&](int num) { events << QString::number(num); });
    connect(&render, &CThumbRender::SignalThumbsDrawn, &receiver, [&] { events << QStringLiteral("all"); });
    QVERIFY(!render.HasThumbsToDraw());

    if (heldForView)
        render.HoldUntilViewDraws();
    gate.Close();
    render.RequestThumb(PageId(render, 0));
    if (heldForView) {
        // Waiting for the view is still to draw; the view's render lets it be drawn.
        QVERIFY(render.HasThumbsToDraw());
        render.ViewPageDrawn();
    }
    QVERIFY(gate.WaitForRenders(1));
    // Taken from the queue and being drawn: still to draw.
    QVERIFY(render.GetQueuedRequests().empty());
    QVERIFY(render.HasThumbsToDraw());
    render.RequestThumb(PageId(render, 1));
    render.RequestThumb(PageId(render, 2));
    gate.Open();
    const QString first = QString::number(PageId(render, 0).num);
    const QString second = QString::number(PageId(render, 1).num);
    const QString third = QString::number(PageId(render, 2).num);
    const QStringList expected = failing ? QStringList{first, third, QStringLiteral("all")}
                                         : QStringList{first, third, second, QStringLiteral("all")};
    QTRY_COMPARE(events, expected);
    QVERIFY(!render.HasThumbsToDraw());
    // Nothing more is announced until more is asked for; then once again.
    QCoreApplication::processEvents();
    QCOMPARE(events.count(QStringLiteral("all")), 1);
    render.DropAllThumbs();
    render.RequestThumb(PageId(render, 2));
    QTRY_COMPARE(events.count(QStringLiteral("all")), 2);
    QCOMPARE(events.mid(expected.size()), (QStringList{third, QStringLiteral("all")}));
}

void RenderThumbTest::firstPageThumbIsWrittenForTheRecentList()
{
    const QString path = WriteTallPages(QStringLiteral("first page/tall.pdf"), 2);
    QVERIFY(!path.isEmpty());
    const QString thumb = CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path);
    QFile::remove(thumb);

    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    ThreadSpy written(&render, &CThumbRender::SignalFirstThumbRendered);
    QVERIFY(RenderOne(render, 1));
    QCOMPARE(written.count(), 0);
    QVERIFY(!QFile::exists(thumb));

    QVERIFY(RenderOne(render, 0));
    QTRY_COMPARE(written.count(), 1);
    QCOMPARE(written.first().at(0).toString(), path);
    QCOMPARE(written.first().at(1).toBool(), false);
    QVERIFY(thumb.endsWith(QLatin1String("_tall.png")));
    const QImage image(thumb, "PNG");
    QVERIFY(!image.isNull());
    QVERIFY2(qAbs(image.width() - 373) <= 1, qPrintable(QString::number(image.width())));
    QVERIFY(qAbs(image.height() - 2 * image.width()) <= 2);
    const QImage cached = render.GetThumb(PageId(render, 0));
    QCOMPARE(cached.size(), image.size());
    // A white page with black text: the rendered image is mostly white.
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::white));
    QVERIFY(QDir(CThumbRender::ThumbDirPath())
                .entryList({QStringLiteral(".thumb-*")}, QDir::Hidden | QDir::Files)
                .isEmpty());
}

void RenderThumbTest::firstPageThumbIsWrittenAfterTheThumbsAskedForMeanwhile()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    const QString path = WriteFixture(QStringLiteral("order.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    ThumbGate gate;
    render.SetRenderFunction(gate.Function());
    // Seen on the worker as it happens: neither the list's first picture nor the ones it asks for
    // next may wait for the file.
    std::mutex mutex;
    QStringList events;
    auto note = [&](const QString& event) {
        std::lock_guard<std::mutex> lock(mutex);
        events << event;
    };
    QObject receiver;
    connect(
        &render, &CThumbRender::SignalPageRenderFinished, &receiver, [&] { note(QStringLiteral("shown")); },
        Qt::DirectConnection);
    connect(
        &render, &CThumbRender::SignalFirstThumbRendered, &receiver, [&] { note(QStringLiteral("written")); },
        Qt::DirectConnection);
    gate.Close();
    render.RequestThumb(PageId(render, 0));
    QVERIFY(gate.WaitForRenders(1));
    render.RequestThumb(PageId(render, 1));
    render.RequestThumb(PageId(render, 2));
    gate.Open();
    QTRY_VERIFY([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size() == 4;
    }());
    QCOMPARE(events, QStringList({QStringLiteral("shown"), QStringLiteral("shown"), QStringLiteral("shown"),
                                  QStringLiteral("written")}));
    QVERIFY(QFile::exists(CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path)));
}

void RenderThumbTest::idleWorkWaitsUntilTheThumbnailsDrawnAreShown()
{
    // The recent list's picture and the load checks come after the thumbnails drawn before them are
    // shown: after the list took them (a queued slot) and after the repaints it asked for (posted at
    // low priority). The slot holds the GUI thread a while, time enough for a worker that did not
    // wait for it to write the picture and run the checks first.
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    const QString path = WriteFixture(QStringLiteral("idle.pdf"), spec);
    QVERIFY(!path.isEmpty());
    const QString thumb = CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path);
    QFile::remove(thumb);
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    EventLog log;
    PaintStandIn list(&log);
    connect(&render, &CThumbRender::SignalPageRenderFinished, &list, [&] {
        log.Note(QStringLiteral("shown"));
        log.WaitFor(QStringLiteral("checked"), 1000);
        list.PostRepaint();
    });
    connect(
        &render, &CThumbRender::SignalFirstThumbRendered, &list, [&] { log.Note(QStringLiteral("written")); },
        Qt::DirectConnection);
    connect(
        &render, &CThumbRender::SignalLoadChecksFinished, &list, [&] { log.Note(QStringLiteral("checked")); },
        Qt::DirectConnection);
    render.FinishLoadChecksWhenIdle();
    render.RequestThumb(PageId(render, 0));
    QTRY_COMPARE(log.Events().size(), 4);
    QCOMPARE(log.Events(), QStringList({QStringLiteral("shown"), QStringLiteral("painted"),
                                        QStringLiteral("written"), QStringLiteral("checked")}));
    QVERIFY(QFile::exists(thumb));

    // Idle work that comes later waits in the same way, and thumbnails asked for meanwhile go first.
    render.FinishLoadChecksWhenIdle();
    render.RequestThumb(PageId(render, 1));
    QTRY_COMPARE(log.Events().size(), 7);
    QCOMPARE(log.Events().mid(4),
             QStringList({QStringLiteral("shown"), QStringLiteral("painted"), QStringLiteral("checked")}));
}

void RenderThumbTest::idleWorkWaitsForTheWindowToComeOnScreen()
{
    // The window is not on screen when the worker runs out of thumbnails: the events flow, but the
    // recent list's picture and the checks wait until the window says it has settled. A thumbnail
    // drawn meanwhile makes the worker ask again; the window's answer to the earlier ask then opens
    // nothing and is not asked about again (or the two answers would chase each other for ever).
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    const QString path = WriteFixture(QStringLiteral("off screen.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    std::vector<std::function<void()>> answers;
    render.SetShowWait([&](std::function<void()> answer) {
        answers.push_back(std::move(answer));
        return true;
    });
    ThreadSpy written(&render, &CThumbRender::SignalFirstThumbRendered);
    ThreadSpy checked(&render, &CThumbRender::SignalLoadChecksFinished);
    const auto idleWorkDone = [&] { return written.count() + checked.count() > 0; };
    render.FinishLoadChecksWhenIdle();
    QVERIFY(RenderOne(render, 0));
    QTRY_COMPARE(answers.size(), size_t(1));
    QVERIFY(RenderOne(render, 1));
    QTRY_COMPARE(answers.size(), size_t(2));

    // A worker that did not wait would be done well within this.
    answers[0]();
    QVERIFY(!QTest::qWaitFor(idleWorkDone, 300));
    QCOMPARE(answers.size(), size_t(2));
    answers[1]();
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(written.count(), 1);
    QCOMPARE(answers.size(), size_t(2));
}

void RenderThumbTest::anAskOutdatedBeforeTheWindowHearsOfItIsNotPutToIt()
{
    // The worker ran out of thumbnails and asked for the gate; a thumbnail is asked for before the
    // GUI thread comes to that ask, and the worker is drawing it when the GUI thread does. The window
    // is asked only about the ask made once that thumbnail is drawn, whose answer opens the gate: an
    // answer to the outdated ask would open nothing, and the window would be asked twice.
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    const QString path = WriteFixture(QStringLiteral("asked meanwhile.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    ThumbGate gate;
    render.SetRenderFunction(gate.Function());
    gate.Close();
    std::vector<std::function<void()>> answers;
    render.SetShowWait([&](std::function<void()> answer) {
        answers.push_back(std::move(answer));
        return true;
    });
    // The first event of the renderer's own type is the worker's ask coming to the GUI thread.
    bool asked = false;
    bool drawing = false;
    EventHook hook(&render, [&](QEvent* event) {
        if (asked || event->type() < QEvent::User || event->type() > QEvent::MaxUser)
            return;
        asked = true;
        render.RequestThumb(PageId(render, 0));
        drawing = gate.WaitForRenders(1);
    });
    ThreadSpy written(&render, &CThumbRender::SignalFirstThumbRendered);
    ThreadSpy checked(&render, &CThumbRender::SignalLoadChecksFinished);
    ThreadSpy drawn(&render, &CThumbRender::SignalPageRenderFinished);
    render.FinishLoadChecksWhenIdle();
    QTRY_VERIFY(asked);
    QVERIFY(drawing);
    gate.Open();
    QTRY_COMPARE(drawn.count(), 1);
    QTRY_COMPARE(answers.size(), size_t(1));
    answers[0]();
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(written.count(), 1);
    QCOMPARE(answers.size(), size_t(1));
}

void RenderThumbTest::closingWhileIdleWorkWaitsLosesNothing()
{
    // The GUI thread handles no events, so the worker's idle work keeps waiting: a close writes the
    // recent list's picture itself, the checks still answer (with nothing to check) once events
    // flow, and the renderer goes without hanging.
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    const QString path = WriteFixture(QStringLiteral("closed early.pdf"), spec);
    QVERIFY(!path.isEmpty());
    const QString thumb = CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path);
    QFile::remove(thumb);
    EventLog log;
    {
        CThumbRender render;
        QCOMPARE(render.Open(path, QString()), 0);
        QObject receiver;
        int drawn = 0;
        connect(
            &render, &CThumbRender::SignalPageRenderFinished, &receiver,
            [&] { log.Note(QStringLiteral("drawn %1").arg(++drawn)); }, Qt::DirectConnection);
        ThreadSpy checked(&render, &CThumbRender::SignalLoadChecksFinished);
        render.FinishLoadChecksWhenIdle();
        render.RequestThumb(PageId(render, 0));
        QVERIFY(log.WaitFor(QStringLiteral("drawn 1"), 3000));
        QVERIFY(!QFile::exists(thumb));
        render.CloseDocument();
        QVERIFY(QFile::exists(thumb));
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.first().at(0).toBool(), false);

        // Again, and the renderer goes while its worker waits for the GUI thread.
        QCOMPARE(render.Open(path, QString()), 0);
        render.FinishLoadChecksWhenIdle();
        render.RequestThumb(PageId(render, 1));
        QVERIFY(log.WaitFor(QStringLiteral("drawn 2"), 3000));
    }
}

void RenderThumbTest::thumbFromTheViewsPictureLooksLikeTheEnginesRender_data()
{
    // The view's scale: 100 % on a 96 dpi screen, a zoom of 108 % there, and twice that on a high
    // density screen.
    QTest::addColumn<float>("viewScale");
    QTest::newRow("100 %") << 96.0f / 72;
    QTest::newRow("108 %") << 1.08f * 96 / 72;
    QTest::newRow("216 %, high density") << 2.16f * 96 / 72;
}

void RenderThumbTest::thumbFromTheViewsPictureLooksLikeTheEnginesRender()
{
    // The page scaled down from the view's picture stands for the engine's render of the thumbnail,
    // on a page of text lines and a red square. Compared in 8 x 8 pixel blocks (the list shows a
    // thumbnail at a third of its size or less), their channel means may differ by less than 5
    // levels (of 255) on average and by less than 45 in any block: about what a one-pixel shift of
    // the square's edge makes, while two pixels' shift or swapped colours go past it.
    QFETCH(float, viewScale);
    PdfFixtures::Spec spec;
    spec.pageCount = 1;
    spec.pageSize = QSizeF(595, 842);
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("Line %1 of a page whose thumbnail is drawn from the view").arg(i + 1);
    spec.pageLines = {lines};
    spec.redSquareComment = true;
    const QString path = WriteFixture(QStringLiteral("look-alike.pdf"), spec);
    QVERIFY(!path.isEmpty());

    CThumbRender fromEngine;
    QCOMPARE(fromEngine.Open(path, QString()), 0);
    QVERIFY(RenderOne(fromEngine, 0));
    const QImage engine = fromEngine.GetThumb(PageId(fromEngine, 0));

    CThumbRender fromView;
    QCOMPARE(fromView.Open(path, QString()), 0);
    const QImage viewPicture = RenderPage(fromView.GetDocument(), 0, viewScale);
    QVERIFY(!viewPicture.isNull());
    bool taken = false;
    fromView.SetPageImageSource([&](const PDFCORE_OBJECT_ID&) {
        taken = true;
        return viewPicture;
    });
    QVERIFY(RenderOne(fromView, 0));
    QVERIFY(taken);
    const QImage scaled = fromView.GetThumb(PageId(fromView, 0));

    // The engine rounds the page's pixel bounds outwards, a pixel more than the scaled size.
    QVERIFY2(std::abs(scaled.width() - engine.width()) <= 1 &&
                 std::abs(scaled.height() - engine.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2 against %3x%4")
                            .arg(scaled.width())
                            .arg(scaled.height())
                            .arg(engine.width())
                            .arg(engine.height())));
    QCOMPARE(scaled.format(), engine.format());
    QString figures;
    QVERIFY2(LooksAlike(scaled, engine, &figures), qPrintable(figures));
    // The measure tells faults apart: the same picture two pixels lower, or with red and blue swapped.
    QImage lower(scaled.size(), scaled.format());
    lower.fill(Qt::white);
    QPainter(&lower).drawImage(0, 2, scaled);
    QVERIFY2(!LooksAlike(lower, engine, &figures), qPrintable(figures));
    QVERIFY2(!LooksAlike(scaled.rgbSwapped(), engine, &figures), qPrintable(figures));
}

void RenderThumbTest::aWaitingFirstThumbNeverOverwritesANewerPicture()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    const QString path = WriteFixture(QStringLiteral("newer.pdf"), spec);
    QVERIFY(!path.isEmpty());
    const QString thumb = CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path);
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    // The first render waits until the second page is queued; the second until the test lets it go.
    // The renderer keeps the function until it goes, after this function's later locals: the
    // function owns what it touches, and a test that ends early lets a held render go.
    struct Calls
    {
        std::mutex mutex;
        std::condition_variable changed;
        int count = 0;
        bool firstGoes = false;
        bool secondGoes = false;
    };
    const auto calls = std::make_shared<Calls>();
    render.SetRenderFunction([calls](PdfDocument*, int, float) {
        std::unique_lock<std::mutex> lock(calls->mutex);
        const int call = ++calls->count;
        calls->changed.notify_all();
        calls->changed.wait(
            lock, [&] { return call == 1 ? calls->firstGoes : (call == 2 ? calls->secondGoes : true); });
        QImage image(8, 8, QImage::Format_RGBX8888);
        image.fill(Qt::gray);
        return image;
    });
    const auto waitForCalls = [&](int count) {
        std::unique_lock<std::mutex> lock(calls->mutex);
        return calls->changed.wait_for(lock, std::chrono::seconds(3), [&] { return calls->count >= count; });
    };
    const auto let = [&](bool Calls::*goes) {
        std::lock_guard<std::mutex> lock(calls->mutex);
        (*calls).*goes = true;
        calls->changed.notify_all();
    };
    const auto letAllGo = qScopeGuard([&] {
        let(&Calls::firstGoes);
        let(&Calls::secondGoes);
    });
    render.RequestThumb(PageId(render, 0));
    QVERIFY(waitForCalls(1));
    render.RequestThumb(PageId(render, 1));
    let(&Calls::firstGoes);
    // The first page's old picture now waits while the worker draws the second page; a save writes
    // the page as it is now (as the GUI thread does, which may have to wait for the worker).
    QVERIFY(waitForCalls(2));
    QImage saved(20, 30, QImage::Format_RGBX8888);
    saved.fill(Qt::red);
    std::thread gui([&] { render.SaveFirstThumb(saved); });
    let(&Calls::secondGoes);
    gui.join();
    // Once a later thumbnail is drawn the worker has been idle, when it writes what still waits.
    QVERIFY(RenderOne(render, 2));
    render.CloseDocument();
    QCOMPARE(QImage(thumb, "PNG").size(), saved.size());
}

void RenderThumbTest::cacheKeepsTheNewest64()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 65;
    spec.pageSize = QSizeF(100, 100);
    const QString path = WriteFixture(QStringLiteral("many.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    for (int i = 0; i < 64; ++i)
        QVERIFY2(RenderOne(render, i), qPrintable(QString::number(i)));
    QCOMPARE(render.GetCachedThumbCount(), 64);
    QVERIFY(!render.GetThumb(PageId(render, 0)).isNull());
    QVERIFY(RenderOne(render, 64));
    QCOMPARE(render.GetCachedThumbCount(), 64);
    QVERIFY(render.GetThumb(PageId(render, 0)).isNull());
    QVERIFY(!render.GetThumb(PageId(render, 1)).isNull());
    QVERIFY(!render.GetThumb(PageId(render, 64)).isNull());
}

void RenderThumbTest::queueSkipsRunningAndCachedPagesAndDropsTheOldest()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 131;
    spec.pageSize = QSizeF(200, 100);
    const QString path = WriteFixture(QStringLiteral("queue.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    ThumbGate gate;
    render.SetRenderFunction(gate.Function());
    QCOMPARE(render.Open(path, QString()), 0);
    QVERIFY(RenderOne(render, 130)); // cached

    gate.Close();
    render.RequestThumb(PageId(render, 0));
    QVERIFY(gate.WaitForRenders(2));
    render.RequestThumb(PageId(render, 0));   // being rendered
    render.RequestThumb(PageId(render, 130)); // cached
    QVERIFY(render.GetQueuedRequests().empty());

    render.RequestThumb(PageId(render, 1));
    render.RequestThumb(PageId(render, 2));
    render.RequestThumb(PageId(render, 1)); // only queued: moves to the back, to be served first
    QCOMPARE(int(render.GetQueuedRequests().size()), 2);
    QCOMPARE(render.GetQueuedRequests().back().pageId.num, PageId(render, 1).num);
    for (int i = 3; i <= 129; ++i)
        render.RequestThumb(PageId(render, i));
    const std::vector<ThumbRequest> queue = render.GetQueuedRequests();
    QCOMPARE(int(queue.size()), 128);
    // 129 waited: the oldest (page 2) went.
    QCOMPARE(queue.front().pageId.num, PageId(render, 1).num);
    QCOMPARE(queue[1].pageId.num, PageId(render, 3).num);
    QCOMPARE(queue.back().pageId.num, PageId(render, 129).num);
    gate.Open();
    // Drawn first, at the thumbnail's width for the page's own.
    QVERIFY(gate.WaitForRenders(3));
    QCOMPARE(gate.ScaleOf(129), float(373.3333435058594 / 200));
}

void RenderThumbTest::aRenderOvertakenByAnEditIsNotKept()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    const QString path = WriteFixture(QStringLiteral("overtaken.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    ThumbGate gate;
    render.SetRenderFunction(gate.Function());
    QCOMPARE(render.Open(path, QString()), 0);
    const PDFCORE_OBJECT_ID page = PageId(render, 0);
    QVERIFY(RenderOne(render, 0));
    QVERIFY(!render.GetThumb(page).isNull());
    // The page changes: its thumbnail goes, and a render begun before the change is not kept.
    gate.Close();
    render.DropThumb(page);
    QVERIFY(render.GetThumb(page).isNull());
    render.RequestThumb(page);
    QVERIFY(gate.WaitForRenders(2));
    render.DropThumb(page);
    // Asked again meanwhile: the render under way does not count, so the page is queued.
    render.RequestThumb(page);
    QCOMPARE(int(render.GetQueuedRequests().size()), 1);
    gate.Open();
    QTRY_VERIFY(!render.GetThumb(page).isNull());
    QTRY_VERIFY(gate.WaitForRenders(3));
    render.DropAllThumbs();
    QCOMPARE(render.GetCachedThumbCount(), 0);
}

void RenderThumbTest::writersOfTheSameThumbnailNeverInterleave()
{
    PdfFixtures::Spec spec;
    const QString path = WriteFixture(QStringLiteral("race.pdf"), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    const QString thumb = CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path);

    QImage small(40, 50, QImage::Format_RGBX8888);
    small.fill(Qt::red);
    QImage large(400, 500, QImage::Format_RGBX8888);
    large.fill(Qt::blue);
    std::atomic<bool> torn{false};
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            QFile file(thumb);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QImage seen = QImage::fromData(file.readAll(), "PNG");
            if (seen.isNull() || (seen.size() != small.size() && seen.size() != large.size()))
                torn = true;
        }
    });
    std::thread worker([&] {
        for (int i = 0; i < 40; ++i)
            render.SaveFirstThumb(large);
    });
    for (int i = 0; i < 40; ++i)
        render.SaveFirstThumb(small);
    worker.join();
    done = true;
    reader.join();
    QVERIFY(!torn);
    const QImage last(thumb, "PNG");
    QVERIFY(last.size() == small.size() || last.size() == large.size());
    QVERIFY(QDir(CThumbRender::ThumbDirPath())
                .entryList({QStringLiteral(".thumb-*")}, QDir::Hidden | QDir::Files)
                .isEmpty());
}

void RenderThumbTest::overlongThumbnailNameFailsQuietly()
{
    // Two folders of 100 two-byte characters: the 200 characters kept of the name are about 400 bytes,
    // more than a file name may hold.
    const QString folder = LongName(100, QChar(0x00E9));
    PdfFixtures::Spec spec;
    const QString path = WriteFixture(folder + "/" + folder + "/long.pdf", spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.Open(path, QString()), 0);
    const QString name = ThumbFileNameFromPath(path);
    QVERIFY(name.toUtf8().size() > 255);
    const QStringList before = QDir(CThumbRender::ThumbDirPath()).entryList(QDir::Files | QDir::Hidden);

    ThreadSpy written(&render, &CThumbRender::SignalFirstThumbRendered);
    QVERIFY(RenderOne(render, 0));
    QTRY_COMPARE(written.count(), 1);
    QCOMPARE(written.first().at(0).toString(), path);
    QCOMPARE(QDir(CThumbRender::ThumbDirPath()).entryList(QDir::Files | QDir::Hidden), before);
    QVERIFY(!render.GetThumb(PageId(render, 0)).isNull());
}

void RenderThumbTest::openTwiceAnswersOne()
{
    PdfFixtures::Spec spec;
    const QString path = WriteFixture(QStringLiteral("twice.pdf"), spec);
    CThumbRender render;
    QCOMPARE(render.Open(m_dir.filePath(QStringLiteral("missing.pdf")), QString()) != 0, true);
    QVERIFY(!render.GetDocument());
    QCOMPARE(render.Open(path, QString()), 0);
    PdfDocument* first = render.GetDocument();
    QCOMPARE(render.Open(path, QString()), 1);
    QCOMPARE(render.GetDocument(), first);
    render.CloseDocument();
    QVERIFY(!render.GetDocument());
    // Without a document nothing is queued.
    render.RequestThumb(PDFCORE_OBJECT_ID{1, 0});
    QVERIFY(render.GetQueuedRequests().empty());
}

void RenderThumbTest::parseOnFirstUseReadsTheFileGivenThen_data()
{
    QTest::addColumn<bool>("replaced"); // else removed
    QTest::newRow("replaced on disk") << true;
    QTest::newRow("removed from disk") << false;
}

void RenderThumbTest::parseOnFirstUseReadsTheFileGivenThen()
{
    QFETCH(bool, replaced);
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    const QString path = WriteFixture(QStringLiteral("given-%1.pdf").arg(QTest::currentDataTag()), spec);
    QVERIFY(!path.isEmpty());
    CThumbRender render;
    QCOMPARE(render.OpenOnFirstUse(path, QString(), false), 0);
    QCOMPARE(render.OpenOnFirstUse(path, QString(), false), 1);
    QCOMPARE(render.Open(path, QString()), 1);
    if (replaced) {
        spec.pageCount = 5;
        const QString other = WriteFixture(QStringLiteral("other.pdf"), spec);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
    } else {
        QVERIFY(QFile::remove(path));
    }
    QVERIFY(!render.IsParsed());
    QCOMPARE(render.GetDocument()->GetPageCount(), 2);
    ThreadSpy written(&render, &CThumbRender::SignalFirstThumbRendered);
    QVERIFY(RenderOne(render, 1));
    QVERIFY(RenderOne(render, 0));
    QTRY_COMPARE(written.count(), 1);
    QCOMPARE(written.first().at(0).toString(), path);
}

void RenderThumbTest::closeOvertakesAParse()
{
    // A close (as a save's reopening does) while the worker parses the file it was given: the close
    // does not wait for the parse, the late parse is dropped, and the next file is the one shown.
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    const QString before = WriteFixture(QStringLiteral("before.pdf"), spec);
    spec.pageCount = 4;
    const QString after = WriteFixture(QStringLiteral("after.pdf"), spec);
    CThumbRender render;
    QSemaphore parsing;
    QSemaphore release;
    std::atomic<bool> heldTooLong{false};
    std::atomic<int> parses{0};
    render.SetLoadFunction([&](PdfDocument* document, const QByteArray& path, const QByteArray& password) {
        if (parses++ == 0) {
            parsing.release();
            // A close that waited for this parse would only return once this gives up.
            heldTooLong = !release.tryAcquire(1, 5000);
        }
        return document->LoadFile(path.constData(), password.constData());
    });
    QCOMPARE(render.OpenOnFirstUse(before, QString(), false), 0);
    render.RequestThumb(PDFCORE_OBJECT_ID{1, 0});
    QVERIFY(parsing.tryAcquire(1, 3000));
    render.CloseDocument();
    QCOMPARE(render.OpenOnFirstUse(after, QString(), false), 0);
    release.release();
    QCOMPARE(render.GetDocument()->GetPageCount(), 4);
    QVERIFY(!heldTooLong);
    QCOMPARE(parses.load(), 2);
    ThreadSpy written(&render, &CThumbRender::SignalFirstThumbRendered);
    QVERIFY(RenderOne(render, 0));
    QTRY_COMPARE(written.count(), 1);
    QCOMPARE(written.first().at(0).toString(), after);
}

KVTEST_MAIN(RenderThumbTest)
#include "render_thumb.moc"
