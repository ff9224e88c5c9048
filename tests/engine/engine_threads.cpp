// Several threads on the engine at once: renders, page text and queries on one shared document and
// on documents of their own give the same answers as a single thread; the hover hit test never
// waits for a render.

#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kPages = 6;
constexpr int kThreads = 4;

QByteArray Digest(PDFCORE_BITMAP* bitmap)
{
    if (!bitmap)
        return QByteArray();
    const int bytes = PDFCORE_GetBitmapStride(bitmap) * PDFCORE_GetBitmapHeight(bitmap);
    return QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char*>(PDFCORE_GetBitmapData(bitmap)), bytes),
        QCryptographicHash::Md5);
}

// What one thread sees of page p: its render digest, its glyph count and its id.
struct PageAnswer
{
    QByteArray digest;
    int glyphs = -1;
    int idNum = 0;
    int indexOfId = -1;
    bool operator==(const PageAnswer& o) const
    {
        return digest == o.digest && glyphs == o.glyphs && idNum == o.idNum && indexOfId == o.indexOfId;
    }
};

PageAnswer Ask(PdfDocument& doc, int page)
{
    PageAnswer answer;
    const PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, 4, 0.75f, 90 * (page % 4), nullptr, 0, nullptr);
    answer.digest = Digest(bitmap.get());
    const PdfPageTextPtr text = doc.CreatePageText(page);
    answer.glyphs = PDFCORE_GetPageTextLineGlyphCount(text.get(), 0);
    PDFCORE_OBJECT_ID id{};
    if (doc.GetPageId(page, &id))
        answer.idNum = id.num;
    answer.indexOfId = doc.GetPageIndex(id);
    return answer;
}

} // namespace

class EngineThreadsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        m_path = m_dir.filePath("threads.pdf");
        PdfFixtures::Spec spec;
        spec.pageCount = kPages;
        spec.redSquareComment = true;
        QVERIFY(PdfFixtures::WriteDocument(m_path, spec));
    }

    void fourThreadsAgreeWithOne()
    {
        PdfDocument shared(true);
        QCOMPARE(shared.LoadFile(m_path.toUtf8().constData(), ""), 0);
        std::vector<PageAnswer> expected;
        for (int p = 0; p < kPages; ++p)
            expected.push_back(Ask(shared, p));
        for (const PageAnswer& a : expected) {
            QVERIFY(!a.digest.isEmpty());
            QVERIFY(a.glyphs > 0);
        }

        std::atomic<int> mismatches{0};
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                // Odd threads share the document, even threads open their own as the thumbnail
                // renderer does.
                PdfDocument own(true);
                PdfDocument* doc = &shared;
                if (t % 2 == 0) {
                    if (own.LoadFile(m_path.toUtf8().constData(), "") != 0) {
                        ++failures;
                        return;
                    }
                    doc = &own;
                }
                for (int round = 0; round < 3; ++round) {
                    for (int i = 0; i < kPages; ++i) {
                        const int p = (i + t) % kPages;
                        PageAnswer a = Ask(*doc, p);
                        if (doc == &own) // ids are per document: compare the rest
                            a.idNum = expected[size_t(p)].idNum;
                        if (!(a == expected[size_t(p)]))
                            ++mismatches;
                        PDFCORE_PAGE_ELEMENT element{};
                        doc->GetPageElementAtPos(0, PDFCORE_POINT{350, 350}, &element);
                        doc->ClosePage(p, false);
                        if (doc->GetPageCount() != kPages || doc->GetPageSize(p).width != 612.f)
                            ++mismatches;
                    }
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(mismatches.load(), 0);
    }

    void hitTestDoesNotWaitForARender()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_path.toUtf8().constData(), ""), 0);
        std::atomic<bool> done{false};
        std::thread renderer([&] {
            for (int i = 0; i < 20; ++i)
                doc.RenderPageBitmap(0, 4, 4.f, 0, nullptr, 0, nullptr);
            done = true;
        });
        int busyAnswers = 0;
        int answers = 0;
        while (!done) {
            PDFCORE_PAGE_ELEMENT element{};
            if (doc.GetPageElementAtPos(0, PDFCORE_POINT{350, 350}, &element))
                ++answers;
            else
                ++busyAnswers; // the comment is there: false means the lock was busy
        }
        renderer.join();
        PDFCORE_PAGE_ELEMENT element{};
        QVERIFY(doc.GetPageElementAtPos(0, PDFCORE_POINT{350, 350}, &element));
        QVERIFY2(busyAnswers > 0, qPrintable(QStringLiteral("answers %1").arg(answers)));
    }
};

KVTEST_MAIN(EngineThreadsTest)
#include "engine_threads.moc"
