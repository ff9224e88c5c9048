// Rendering: bitmap sizes by scale and rotation, area renders that tile the page exactly, comment
// visibility, bitmaps written as PNG, bitmap memory kept and made ready for later bitmaps, images
// whose decoders the engine loads when a page first needs them.

#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

QImage ToImage(PDFCORE_BITMAP* bitmap)
{
    if (!bitmap)
        return QImage();
    return QImage(PDFCORE_GetBitmapData(bitmap), PDFCORE_GetBitmapWidth(bitmap),
                  PDFCORE_GetBitmapHeight(bitmap), PDFCORE_GetBitmapStride(bitmap), QImage::Format_RGBX8888)
        .copy();
}

QImage Render(PdfDocument& doc, float scale, int rotation, const PDFCORE_RECT* area = nullptr)
{
    const PdfBitmapPtr bitmap = doc.RenderPageBitmap(0, 4, scale, rotation, area, 0, nullptr);
    return ToImage(bitmap.get());
}

bool HasInk(const QImage& image, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class EngineRenderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_plain;
    QString m_comment;

private slots:
    void initTestCase()
    {
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        m_plain = m_dir.filePath("plain.pdf");
        PdfFixtures::Spec spec;
        spec.pageSize = QSizeF(400, 600);
        spec.pageLines = {{"The quick brown fox", "jumps over the lazy dog", "0123456789"}};
        QVERIFY(PdfFixtures::WriteDocument(m_plain, spec));
        m_comment = m_dir.filePath("comment.pdf");
        spec.redSquareComment = true;
        QVERIFY(PdfFixtures::WriteDocument(m_comment, spec));
    }

    void bitmapSizeFollowsScaleAndRotation_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1x upright") << 1.f << 0 << QSize(400, 600);
        QTest::newRow("2x upright") << 2.f << 0 << QSize(800, 1200);
        QTest::newRow("0.5x quarter turn") << 0.5f << 90 << QSize(300, 200);
        QTest::newRow("1x half turn") << 1.f << 180 << QSize(400, 600);
        QTest::newRow("1x three quarters") << 1.f << 270 << QSize(600, 400);
        QTest::newRow("1x -90") << 1.f << -90 << QSize(600, 400);
    }
    void bitmapSizeFollowsScaleAndRotation()
    {
        QFETCH(float, scale);
        QFETCH(int, rotation);
        QFETCH(QSize, size);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_plain.toUtf8().constData(), ""), 0);
        const PdfBitmapPtr bitmap = doc.RenderPageBitmap(0, 4, scale, rotation, nullptr, 0, nullptr);
        QVERIFY(bitmap);
        QCOMPARE(QSize(PDFCORE_GetBitmapWidth(bitmap.get()), PDFCORE_GetBitmapHeight(bitmap.get())), size);
        QCOMPARE(PDFCORE_GetBitmapFormat(bitmap.get()), 4);
        QCOMPARE(PDFCORE_GetBitmapStride(bitmap.get()), size.width() * 4);
    }

    void rotatedRenderIsTheUprightRenderTurned()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_plain.toUtf8().constData(), ""), 0);
        const QImage upright = Render(doc, 1.f, 0);
        const QImage turned = Render(doc, 1.f, 90);
        const QImage expected = upright.transformed(QTransform().rotate(90));
        QCOMPARE(turned.size(), expected.size());
        // Allow antialiasing differences: count pixels that differ clearly.
        int differing = 0;
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                differing += qAbs(qGray(turned.pixel(x, y)) - qGray(expected.pixel(x, y))) > 64;
        QVERIFY2(differing < turned.width() * turned.height() / 1000, qPrintable(QString::number(differing)));
        // The first line lies near the top-left corner upright, so near the top-right corner turned.
        QVERIFY(HasInk(upright, QRect(72, 75, 130, 30)));
        QVERIFY(HasInk(turned, QRect(495, 72, 30, 130)));
        QVERIFY(!HasInk(turned, QRect(0, 0, 100, 100)));
    }

    void gridOfAreaRendersEqualsTheWholePage_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("rotation");
        QTest::newRow("1x") << 1.f << 0;
        QTest::newRow("1.37x") << 1.37f << 0;
        QTest::newRow("2x turned") << 2.f << 90;
        QTest::newRow("0.8x half turn") << 0.8f << 180;
    }
    void gridOfAreaRendersEqualsTheWholePage()
    {
        QFETCH(float, scale);
        QFETCH(int, rotation);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_comment.toUtf8().constData(), ""), 0);
        const QImage whole = Render(doc, scale, rotation);
        QVERIFY(!whole.isNull());
        // Cells cut at whole pixels of the rendered image, mapped back to page points, as the
        // view's tiles are.
        const int turns = PdfDocument::RotationToQuarterTurns(rotation);
        const PDFCORE_PAGE_SIZE size = doc.GetPageSize(0);
        QTransform toView;
        toView.scale(scale, scale);
        toView.rotate(90 * turns);
        const QRectF shown = toView.mapRect(QRectF(0, 0, size.width, size.height));
        toView = toView * QTransform::fromTranslate(-shown.left(), -shown.top());
        const QTransform toPage = toView.inverted();
        QImage assembled(whole.size(), whole.format());
        assembled.fill(Qt::black);
        QPainter painter(&assembled);
        const int cw = whole.width() / 2;
        const int ch = whole.height() / 2;
        const QRect cells[4] = {QRect(0, 0, cw, ch), QRect(cw, 0, whole.width() - cw, ch),
                                QRect(0, ch, cw, whole.height() - ch),
                                QRect(cw, ch, whole.width() - cw, whole.height() - ch)};
        for (const QRect& cell : cells) {
            const QRectF page = toPage.mapRect(QRectF(cell));
            const PDFCORE_RECT area{float(page.left()), float(page.top()), float(page.right()),
                                    float(page.bottom())};
            const QImage part = Render(doc, scale, rotation, &area);
            QCOMPARE(part.size(), cell.size());
            painter.drawImage(cell.topLeft(), part);
        }
        painter.end();
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += qAbs(qGray(whole.pixel(x, y)) - qGray(assembled.pixel(x, y))) > 8;
        QCOMPARE(differing, 0);
    }

    void commentsAreDrawnOnlyWhenShown()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_comment.toUtf8().constData(), ""), 0);
        QVERIFY(doc.IsCommentsVisible());
        QCOMPARE(QColor(Render(doc, 1.f, 0).pixel(350, 350)), QColor(Qt::red));
        doc.ShowComments(false);
        QVERIFY(!doc.IsCommentsVisible());
        QCOMPARE(QColor(Render(doc, 1.f, 0).pixel(350, 350)), QColor(Qt::white));
        doc.ShowComments(true);
        QCOMPARE(QColor(Render(doc, 1.f, 0).pixel(350, 350)), QColor(Qt::red));
    }

    void elementUnderAPoint()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_comment.toUtf8().constData(), ""), 0);
        PDFCORE_PAGE_ELEMENT element{};
        QVERIFY(doc.GetPageElementAtPos(0, PDFCORE_POINT{350, 350}, &element));
        QCOMPARE(element.kind, int(PDFCORE_ELEMENT_COMMENT));
        QVERIFY(element.id.num > 0);
        PDFCORE_PAGE_ELEMENT none{};
        QVERIFY(!doc.GetPageElementAtPos(0, PDFCORE_POINT{50, 550}, &none));
        QCOMPARE(none.kind, 0);
    }

    void badRenderArgumentsGiveNoBitmap_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("format");
        QTest::addColumn<float>("scale");
        QTest::newRow("page -1") << -1 << 4 << 1.f;
        QTest::newRow("page past the end") << 1 << 4 << 1.f;
        QTest::newRow("unknown format") << 0 << 7 << 1.f;
        QTest::newRow("zero scale") << 0 << 4 << 0.f;
        QTest::newRow("huge scale") << 0 << 4 << 1e6f;
    }
    void badRenderArgumentsGiveNoBitmap()
    {
        QFETCH(int, page);
        QFETCH(int, format);
        QFETCH(float, scale);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_plain.toUtf8().constData(), ""), 0);
        QVERIFY(!doc.RenderPageBitmap(page, format, scale, 0, nullptr, 0, nullptr));
    }

    // A render given a stop answers no bitmap once the stop is used from another thread, whether
    // before the render or after it has begun on its own thread (the page takes seconds to draw),
    // and every later render given the same stop answers none at once.
    void stoppedRenderGivesNoBitmap_data()
    {
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("stopped before the render") << true;
        QTest::newRow("stopped once the render has begun") << false;
    }
    void stoppedRenderGivesNoBitmap()
    {
        QFETCH(bool, stopFirst);
        const QString path = m_dir.filePath("slow.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PdfFixtures::SlowPageBytes(150000));
        file.close();
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        std::unique_ptr<PDFCORE_RENDER_STOP, void (*)(PDFCORE_RENDER_STOP*)> stop(PDFCORE_CreateRenderStop(),
                                                                                  &PDFCORE_DestroyRenderStop);
        QVERIFY(stop);
        if (stopFirst)
            PDFCORE_StopRenders(stop.get());
        std::atomic<bool> started{false};
        PdfBitmapPtr bitmap;
        std::thread render([&] {
            started = true;
            bitmap = doc.RenderPageBitmap(0, 4, 1.0f, 0, nullptr, 0, stop.get());
        });
        QTRY_VERIFY(started);
        PDFCORE_StopRenders(stop.get());
        render.join();
        QVERIFY(!bitmap);
        QVERIFY(!doc.RenderPageBitmap(0, 4, 0.1f, 0, nullptr, 0, stop.get()));
    }

    void bitmapIsWrittenAsPng()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_comment.toUtf8().constData(), ""), 0);
        const PdfBitmapPtr bitmap = doc.RenderPageBitmap(0, 4, 0.5f, 0, nullptr, 0, nullptr);
        const QString path = m_dir.filePath("page.png");
        QVERIFY(SaveBitmapToFile(bitmap.get(), path.toUtf8().constData(), 1));
        const QImage written(path);
        QCOMPARE(written.size(), QSize(200, 300));
        QCOMPARE(QColor(written.pixel(175, 175)), QColor(Qt::red));
        QVERIFY(!SaveBitmapToFile(bitmap.get(), m_dir.filePath("missing/page.png").toUtf8().constData(), 1));
        QVERIFY(!SaveBitmapToFile(nullptr, path.toUtf8().constData(), 1));

        const QImage source = written.convertToFormat(QImage::Format_RGBA8888);
        PdfBitmapPtr copy(PDFCORE_CreateBitmapFromData(source.width(), source.height(), 4, source.constBits(),
                                                       source.bytesPerLine()));
        QVERIFY(copy);
        QCOMPARE(ToImage(copy.get()).pixel(175, 175), source.pixel(175, 175));
    }

    // A page bitmap's memory goes back to a reserve and serves later bitmaps: whatever the last
    // bitmap held there, the next render shows its own page only, and a block never serves a
    // bitmap bigger than itself.
    void reusedBitmapMemoryShowsOnlyThePage_data()
    {
        QTest::addColumn<float>("before");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("prepared");
        QTest::newRow("same size again") << 2.f << 2.f << false;
        QTest::newRow("smaller into a bigger block") << 2.f << 1.5f << false;
        QTest::newRow("bigger after a smaller") << 1.5f << 2.f << false;
        QTest::newRow("much bigger after a small") << 1.2f << 2.3f << false;
        QTest::newRow("into prepared memory") << 1.5f << 2.f << true;
    }
    void reusedBitmapMemoryShowsOnlyThePage()
    {
        QFETCH(float, before);
        QFETCH(float, scale);
        QFETCH(bool, prepared);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_comment.toUtf8().constData(), ""), 0);
        const QImage expected = Render(doc, scale, 0);
        QVERIFY(!expected.isNull());
        // The reference itself is a page, not whatever memory it was drawn into.
        QCOMPARE(QColor(expected.pixel(2, 2)), QColor(Qt::white));
        QCOMPARE(QColor(expected.pixel(int(350 * scale), int(350 * scale))), QColor(Qt::red));
        for (int round = 0; round < 4; ++round) {
            if (prepared)
                PDFCORE_PrepareBitmapMemory(6 << 20, nullptr, nullptr);
            // Bitmaps of the other size, their memory blackened, are destroyed before each render.
            for (int i = 0; i < 3; ++i) {
                PdfBitmapPtr other = doc.RenderPageBitmap(0, 4, before, 0, nullptr, 0, nullptr);
                QVERIFY(other);
                std::memset(PDFCORE_GetBitmapData(other.get()), 0,
                            size_t(PDFCORE_GetBitmapStride(other.get())) *
                                size_t(PDFCORE_GetBitmapHeight(other.get())));
            }
            const QImage again = Render(doc, scale, 0);
            QCOMPARE(again.size(), expected.size());
            QVERIFY2(again == expected, qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    void preparedMemoryAnswers()
    {
        // A fresh engine starts with no memory kept.
        PDFCORE_Destroy();
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        QCOMPARE(PDFCORE_PrepareBitmapMemory(512 << 10, nullptr, nullptr), 0);
        QCOMPARE(PDFCORE_PrepareBitmapMemory(8 << 20, nullptr, nullptr), 0);
        QCOMPARE(PDFCORE_PrepareBitmapMemory(-1, nullptr, nullptr), 0);
        // Told to stop, it stops after the first step of 64 memory pages; what is ready stays.
        int asked = 0;
        const int stopped = PDFCORE_PrepareBitmapMemory(
            3 << 20,
            [](void* user) {
                ++*static_cast<int*>(user);
                return 0;
            },
            &asked);
        QCOMPARE(asked, 1);
        QCOMPARE(stopped, 64 * 4096);
        // That block is big enough for 3 MB already; a bigger one is made whole.
        QCOMPARE(PDFCORE_PrepareBitmapMemory(3 << 20, nullptr, nullptr), 0);
        QCOMPARE(PDFCORE_PrepareBitmapMemory(5 << 20, nullptr, nullptr), 5 << 20);
    }

    // Render threads that start together each ready the memory of their own first bitmap: a block
    // another thread readied is spoken for. The memory kept stays bounded all the same.
    void preparedMemoryServesEachRenderThread()
    {
        PDFCORE_Destroy();
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        QCOMPARE(PDFCORE_PrepareBitmapMemory(5 << 20, nullptr, nullptr), 5 << 20);
        // This thread's own block serves it again.
        QCOMPARE(PDFCORE_PrepareBitmapMemory(5 << 20, nullptr, nullptr), 0);
        // Four more threads, one after the other, all alive together as render threads are.
        std::atomic<bool> release{false};
        std::vector<std::thread> threads;
        std::atomic<int> answers[4] = {{-1}, {-1}, {-1}, {-1}};
        std::vector<int> readied;
        for (std::atomic<int>& answer : answers) {
            threads.emplace_back([&answer, &release] {
                answer = PDFCORE_PrepareBitmapMemory(5 << 20, nullptr, nullptr);
                while (!release)
                    std::this_thread::yield();
            });
            while (answer < 0)
                std::this_thread::yield();
            readied.push_back(answer);
        }
        release = true;
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(readied, (std::vector<int>{5 << 20, 5 << 20, 5 << 20, 0}));
        // A block a bitmap used and gave back is no thread's: it serves whoever comes next.
        PDFCORE_Destroy();
        QCOMPARE(PDFCORE_Init(&init), 1);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_comment.toUtf8().constData(), ""), 0);
        for (float scale = 1.f; scale < 8.f; scale *= 1.25f) {
            PdfBitmapPtr bitmap = doc.RenderPageBitmap(0, 4, scale, 0, nullptr, 0, nullptr);
            QVERIFY(bitmap);
            if (size_t(PDFCORE_GetBitmapStride(bitmap.get())) *
                    size_t(PDFCORE_GetBitmapHeight(bitmap.get())) >=
                5u << 20)
                break;
        }
        int afterUse = -1;
        std::thread([&afterUse] {
            afterUse = PDFCORE_PrepareBitmapMemory(5 << 20, nullptr, nullptr);
        }).join();
        QCOMPARE(afterUse, 0);
    }
    // JPEG 2000 and JBIG2 images decode through libraries the engine loads when a page first needs
    // them; a JBIG2 stream without a coded row leaves its area blank and the page is drawn all the
    // same.
    void imagesDecodeThroughLibrariesLoadedOnFirstUse_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QRgb>("middle");
        using namespace PdfFixtures;
        QTest::newRow("JPEG 2000") << ImagePageBytes(GreyJpxImage()) << qRgb(128, 128, 128);
        QTest::newRow("JBIG2") << ImagePageBytes(BlackJbig2Image()) << qRgb(0, 0, 0);
        CodedImage noRow = BlackJbig2Image();
        noRow.data.replace(noRow.data.size() - 4, 4, QByteArray(4, '\0'));
        QTest::newRow("JBIG2 without a coded row") << ImagePageBytes(noRow) << qRgb(255, 255, 255);
    }
    void imagesDecodeThroughLibrariesLoadedOnFirstUse()
    {
        QFETCH(QByteArray, file);
        QFETCH(QRgb, middle);
        const QString path = m_dir.filePath(QStringLiteral("image.pdf"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        const QImage page = Render(doc, 1.f, 0);
        QCOMPARE(page.size(), QSize(300, 200));
        QCOMPARE(page.pixel(150, 100), middle);
        QCOMPARE(page.pixel(60, 35), middle);
        QCOMPARE(page.pixel(20, 100), qRgb(255, 255, 255)); // beside the image
    }
};

KVTEST_MAIN(EngineRenderTest)
#include "engine_render.moc"
