// Several threads on the engine at once: renders, page text and queries on one shared document and
// on documents of their own give the same answers as a single thread; the hover hit test never
// waits for a render. Readers of a document draw every page as the document does, also after a
// save changed a font, after the document itself is closed, on files whose load repaired them, and
// from font programs stored compressed as from the same programs stored plain.
// Glyph pictures kept for the whole process go only to fonts of the same program, and a store at its
// budget or outliving the document that filled it still draws right.

#include "filefixture.h"
#include "kvtest.h"
#include "pdfcore_glyphoutlines.h"
#include "pdfcore_glyphstore.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <memory>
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

// A file of four 300 x 200 pages whose fonts are what readers may and may not share: an embedded
// TrueType font (the file fontPath) used by the first three pages, a Type 3 font of two drawn
// glyphs on pages 2 and 4, a standard font that is not embedded on pages 1 and 3, and a font
// written directly into page 4's resources (a dictionary with no object number). compressed: the
// font program is stored Flate-compressed, as most files store it.
QByteArray FontsFixture(const QString& fontPath, bool compressed = false)
{
    QFile fontFile(fontPath);
    if (!fontFile.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray program = fontFile.readAll();
    // qCompress puts the length before the zlib stream.
    const QByteArray font = compressed ? qCompress(program, 9).mid(4) : program;
    const QByteArray filter = compressed ? " /Filter /FlateDecode" : "";
    const QByteArray type3 = "/T3 10 0 R";
    const QList<QByteArray> resources = {
        "<< /Font << /F1 7 0 R /F3 13 0 R >> >>",
        "<< /Font << /F1 7 0 R " + type3 + " >> >>",
        "<< /Font << /F1 7 0 R /F3 13 0 R >> >>",
        "<< /Font << " + type3 + " /F4 << /Type /Font /Subtype /Type1 /BaseFont /Courier >> >> >>",
    };
    const QList<QByteArray> contents = {
        "BT /F1 20 Tf 10 160 Td (Shared font, page 1) Tj ET BT /F3 14 Tf 10 110 Td (Times, not "
        "embedded) Tj ET",
        "BT /F1 12 Tf 10 160 Td (The same font, smaller) Tj ET BT /T3 30 Tf 10 80 Td (ABBA) Tj ET",
        "BT /F1 31 Tf 20 120 Td (Page three Wg) Tj ET BT /F3 9 Tf 10 40 Td (small Times) Tj ET",
        "BT /T3 44 Tf 10 120 Td (BAAB) Tj ET BT /F4 16 Tf 10 40 Td (Direct Courier) Tj ET",
    };
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R] /Count 4 >>",
    };
    for (int page = 0; page < 4; ++page)
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Resources " + resources[page] +
                       " /Contents " + QByteArray::number(14 + page) + " 0 R >>";
    objects << "<< /Type /Font /Subtype /TrueType /BaseFont /FixtureFont /FontDescriptor 8 0 R "
               "/Encoding /WinAnsiEncoding >>"
            << "<< /Type /FontDescriptor /FontName /FixtureFont /Flags 32 /FontBBox [-1000 -400 2000 "
               "1300] /ItalicAngle 0 /Ascent 900 /Descent -250 /CapHeight 700 /StemV 80 /FontFile2 9 "
               "0 R >>"
            << "<< /Length " + QByteArray::number(font.size()) + " /Length1 " +
                   QByteArray::number(program.size()) + filter + " >>\nstream\n" + font + "\nendstream"
            << "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 "
               "0 0] /CharProcs << /square 11 0 R /triangle 12 0 R >> /Encoding << /Type /Encoding "
               "/Differences [65 /square /triangle] >> /FirstChar 65 /LastChar 66 /Widths [1000 900] "
               "/Resources << >> >>";
    const auto stream = [](const QByteArray& data) {
        return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
    };
    objects << stream("1000 0 0 0 1000 1000 d1 100 100 700 800 re f")
            << stream("900 0 0 0 900 1000 d1 50 0 m 850 0 l 450 950 l f")
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >>";
    for (const QByteArray& content : contents)
        objects << stream(content);
    return PdfFixtures::AssemblePdf(objects);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

constexpr float kReaderScale = 1.5f;

QByteArray PageDigest(PdfDocument& doc, int page)
{
    const PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, 4, kReaderScale, 0, nullptr, 0, nullptr);
    return Digest(bitmap.get());
}

std::vector<QByteArray> Digests(PdfDocument& doc, int pages)
{
    std::vector<QByteArray> digests;
    for (int p = 0; p < pages; ++p)
        digests.push_back(PageDigest(doc, p));
    return digests;
}

bool SameIds(const std::vector<PDFCORE_OBJECT_ID>& a, const std::vector<PDFCORE_OBJECT_ID>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const PDFCORE_OBJECT_ID& x, const PDFCORE_OBJECT_ID& y) {
                          return x.num == y.num && x.gen == y.gen;
                      });
}

// What a document shows of all its pages: ids, sizes, renders and comment ids, page by page.
struct PagesSeen
{
    std::vector<PDFCORE_OBJECT_ID> ids;
    std::vector<QSizeF> sizes;
    std::vector<QByteArray> digests;
    std::vector<std::vector<int>> comments; // object numbers
};

PagesSeen SeePages(PdfDocument& doc)
{
    PagesSeen seen;
    seen.ids = doc.GetPageIds();
    for (int p = 0; p < doc.GetPageCount(); ++p) {
        const PDFCORE_PAGE_SIZE size = doc.GetPageSize(p);
        seen.sizes.emplace_back(size.width, size.height);
        seen.digests.push_back(PageDigest(doc, p));
        std::vector<int> comments;
        for (const PDFCORE_COMMENT_INFO& info : doc.GetCommentInfoList(p))
            comments.push_back(info.id.num);
        seen.comments.push_back(comments);
    }
    return seen;
}

// Where two documents' pages differ, or empty.
QString PagesDiffer(const PagesSeen& a, const PagesSeen& b)
{
    if (a.sizes.size() != b.sizes.size())
        return QStringLiteral("%1 pages against %2").arg(a.sizes.size()).arg(b.sizes.size());
    if (!SameIds(a.ids, b.ids))
        return QStringLiteral("other page ids");
    for (size_t p = 0; p < a.sizes.size(); ++p) {
        if (a.sizes[p] != b.sizes[p] || a.digests[p] != b.digests[p] || a.digests[p].isEmpty())
            return QStringLiteral("page %1: drawn otherwise").arg(p + 1);
        if (a.comments[p] != b.comments[p])
            return QStringLiteral("page %1: other comments").arg(p + 1);
    }
    return QString();
}

// How a document under test is loaded, and when its reader is opened.
enum class LoadWay
{
    Whole,        // PdfDocument::LoadFile
    BeforeChecks, // lazily, the reader opened before the document's own load checks
    AfterChecks,  // lazily, the reader opened after them
};

// A document to draw on a thread of its own and the digests its pages must have.
struct DrawnPages
{
    PdfDocument* doc;
    const std::vector<QByteArray>* expected;
};

// Renders every page twice on one thread per document, each thread starting at another page, and
// counts the pages whose digest differs from the document's expected ones.
int MismatchesOnThreads(const std::vector<DrawnPages>& work)
{
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (size_t t = 0; t < work.size(); ++t) {
        threads.emplace_back([&, t] {
            const std::vector<QByteArray>& expected = *work[t].expected;
            const int pages = int(expected.size());
            for (int i = 0; i < 2 * pages; ++i) {
                const int p = (i + int(t)) % pages;
                if (PageDigest(*work[t].doc, p) != expected[size_t(p)])
                    ++mismatches;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    return mismatches.load();
}

int MismatchesOnThreads(const std::vector<PdfDocument*>& docs, const std::vector<QByteArray>& expected)
{
    std::vector<DrawnPages> work;
    for (PdfDocument* doc : docs)
        work.push_back({doc, &expected});
    return MismatchesOnThreads(work);
}

// The pages as MuPDF draws them on its own, every glyph through FreeType.
std::vector<QByteArray> MupdfsDigests(const QString& path, int pages)
{
    pdfcore::SetGlyphOutlinesKept(false);
    PdfDocument doc(true);
    std::vector<QByteArray> digests;
    if (doc.LoadFile(path.toUtf8().constData(), "") == 0)
        digests = Digests(doc, pages);
    pdfcore::SetGlyphOutlinesKept(true);
    return digests;
}

// Empties the process's store of glyph pictures, its budget as it was.
void EmptyGlyphStore()
{
    const size_t budget = pdfcore::GlyphStoreBudget();
    pdfcore::SetGlyphStoreBudget(0);
    pdfcore::SetGlyphStoreBudget(budget);
}

} // namespace

class EngineThreadsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_fontsPath;
    size_t m_glyphBudget = 0;

    // A first document and a drawn page fill what MuPDF keeps for the whole process, so that a
    // count of live blocks taken after this comes back to where it stood once documents close.
    void FillWhatTheProcessKeeps()
    {
        PdfDocument first(true);
        QCOMPARE(first.LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        QVERIFY(first.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 0.25f, 0, nullptr, 0, nullptr));
    }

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
        m_fontsPath = m_dir.filePath("fonts.pdf");
        QVERIFY(WriteFile(m_fontsPath, FontsFixture("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
        m_glyphBudget = pdfcore::GlyphStoreBudget();
    }

    void cleanup()
    {
        pdfcore::SetGlyphOutlinesKept(true);
        pdfcore::SetGlyphStoreBudget(m_glyphBudget);
    }

    void readersDrawLikeTheDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("lazily"); // the document loaded as the view loads it
        const QString cplusplus = QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
        QTest::newRow("embedded, Type 3, shared and direct fonts") << QString() << 4 << false;
        QTest::newRow("the same, loaded lazily") << QString() << 4 << true;
        QTest::newRow("cplusplus.pdf") << cplusplus << 16 << false;
        QTest::newRow("cplusplus.pdf, loaded lazily") << cplusplus << 8 << true;
        QTest::newRow("notation.pdf")
            << QStringLiteral("/usr/share/doc/lilypond/html/Documentation/notation.pdf") << 12 << false;
    }

    // The document on one thread and three readers on three others draw every page as the
    // document alone did, whichever thread loads a font first, and as a document of its own does.
    void readersDrawLikeTheDocument()
    {
        QFETCH(QString, path);
        QFETCH(int, pages);
        QFETCH(bool, lazily);
        if (path.isEmpty())
            path = m_fontsPath;
        if (!QFile::exists(path))
            QSKIP("the file is not installed");
        PdfDocument doc(true);
        QCOMPARE(lazily ? doc.LoadFileLazily(path.toUtf8().constData(), "")
                        : doc.LoadFile(path.toUtf8().constData(), ""),
                 0);
        const std::vector<QByteArray> expected = Digests(doc, pages);
        for (const QByteArray& digest : expected)
            QVERIFY(!digest.isEmpty());
        // A document of its own, which shares nothing, draws the same: the figures are right.
        PdfDocument alone(true);
        QCOMPARE(alone.LoadFile(path.toUtf8().constData(), ""), 0);
        QVERIFY(Digests(alone, pages) == expected);

        std::vector<std::unique_ptr<PdfDocument>> readers;
        std::vector<PdfDocument*> docs{&doc};
        for (int r = 0; r < 3; ++r) {
            readers.push_back(doc.OpenReader());
            QVERIFY(readers.back());
            docs.push_back(readers.back().get());
        }
        QCOMPARE(MismatchesOnThreads(docs, expected), 0);
        QCOMPARE(readers[0]->GetPageCount(), alone.GetPageCount());
        QVERIFY(SameIds(readers[0]->GetPageIds(), alone.GetPageIds()));
    }

    void readersShowWhatTheDocumentShows_data()
    {
        using FileFixture::TreeDoc;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sound"); // nothing for the load's checks to set right
        TreeDoc threePages;
        threePages.pages = 3;
        threePages.rootDict = "<< /Type /Pages /Kids [%KIDS%] /Count 3 >>";
        // Pages 1 and 2 under a node that counts one page: looked up by index, the second page
        // would be page 3 until the tree is rebuilt.
        TreeDoc countLies = threePages;
        countLies.rootDict = "<< /Type /Pages /Kids [10 0 R 8 0 R] /Count 3 >>";
        countLies.pageParent = {{0, "10 0 R"}, {1, "10 0 R"}};
        countLies.extra = {"<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 6 0 R] /Count 1 >>"};
        PdfFixtures::Spec inlineComments;
        inlineComments.pageCount = 2;
        inlineComments.inlineComments = true;
        QTest::newRow("sound") << threePages.Bytes() << true;
        QTest::newRow("page tree rebuilt") << countLies.Bytes() << false;
        // The table names an old tree, a page short, and misplaces an object: the table rebuilt
        // from the file shows a page more.
        QTest::newRow("cross-reference table rebuilt") << PdfFixtures::StaleTreeBytes(3) << false;
        QTest::newRow("inline comments given objects") << PdfFixtures::DocumentBytes(inlineComments) << false;
    }

    // A reader opens the bytes its document checked: it takes the load's checks as made when they
    // found the file sound, and shows the pages the document shows either way (rebuilt and
    // numbered as the document's are), whether the document made its checks at once or lazily,
    // before the reader or after it, or a reader before it made them in the document's place.
    void readersShowWhatTheDocumentShows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sound);
        const QString path = m_dir.filePath(QStringLiteral("shown-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(WriteFile(path, bytes));
        const QByteArray file = path.toUtf8();
        for (LoadWay way : {LoadWay::Whole, LoadWay::BeforeChecks, LoadWay::AfterChecks}) {
            const QByteArray wayName = QByteArray::number(int(way));
            PdfDocument doc(true);
            QCOMPARE(way == LoadWay::Whole ? doc.LoadFile(file.constData(), "")
                                           : doc.LoadFileLazily(file.constData(), ""),
                     0);
            if (way == LoadWay::AfterChecks)
                doc.FinishLoadChecks();
            // A second reader comes after the first made the checks the document left for later.
            std::unique_ptr<PdfDocument> reader = doc.OpenReader();
            std::unique_ptr<PdfDocument> second = doc.OpenReader();
            QVERIFY2(reader && second, wayName.constData());
            if (way == LoadWay::BeforeChecks)
                doc.FinishLoadChecks();
            const PagesSeen shown = SeePages(doc);
            for (PdfDocument* r : {reader.get(), second.get()}) {
                const QString differ = PagesDiffer(SeePages(*r), shown);
                QVERIFY2(differ.isEmpty(), qPrintable(differ + QStringLiteral(", load way ") + wayName));
            }

            // The engine's own answer: the reader took the checks as made exactly for a sound file.
            int error = 1;
            PDFCORE_DOCUMENT* engineDoc = way == LoadWay::Whole
                                              ? PDFCORE_LoadFile(file.constData(), "", &error)
                                              : PDFCORE_LoadFileLazily(file.constData(), "", &error);
            QVERIFY(engineDoc);
            if (way == LoadWay::AfterChecks)
                PDFCORE_FinishLoadChecks(engineDoc);
            for (int r = 0; r < 2; ++r) {
                PDFCORE_DOCUMENT* engineReader = PDFCORE_OpenReader(engineDoc, &error);
                QVERIFY(engineReader);
                QCOMPARE(PDFCORE_ReaderShowsLoadedPages(engineReader), sound ? 1 : 0);
                PDFCORE_CloseDoc(engineReader);
            }
            PDFCORE_CloseDoc(engineDoc);
        }
    }

    // A reader shows the file, not the document's unsaved page edits: it reads its own pages
    // rather than the document's edited ones, also when the file was sound.
    void readerOfAnEditedDocumentShowsTheFile()
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        const std::vector<QByteArray> filePages = Digests(doc, 4);
        const std::vector<PDFCORE_OBJECT_ID> fileIds = doc.GetPageIds();
        int32_t first = 0;
        PdfPageRange range{};
        range.from = -1;
        range.to = -1;
        range.indexes = &first;
        range.count = 1;
        QVERIFY(doc.DeletePages(range));
        QCOMPARE(doc.GetPageCount(), 3);
        std::unique_ptr<PdfDocument> reader = doc.OpenReader();
        QVERIFY(reader);
        QCOMPARE(reader->GetPageCount(), 4);
        QVERIFY(SameIds(reader->GetPageIds(), fileIds));
        QVERIFY(Digests(*reader, 4) == filePages);
    }

    // A save that changed the embedded font: a reader opened after it draws the new font, not the
    // one the readers of the file as loaded still use.
    void readerAfterSaveDrawsTheSavedFont()
    {
        const QString savedPath = m_dir.filePath("fonts-saved.pdf");
        QVERIFY(WriteFile(savedPath, FontsFixture("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")));
        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(savedPath.toUtf8().constData(), ""), 0);
        const std::vector<QByteArray> savedPages = Digests(saved, 4);

        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        const std::vector<QByteArray> loadedPages = Digests(doc, 4);
        QVERIFY(loadedPages[0] != savedPages[0]); // the fixture shows the font
        std::unique_ptr<PdfDocument> before = doc.OpenReader();
        QVERIFY(before);
        QVERIFY(Digests(*before, 4) == loadedPages);

        QCOMPARE(doc.AdoptSavedFile(savedPath.toUtf8().constData()), 0);
        std::unique_ptr<PdfDocument> after = doc.OpenReader();
        QVERIFY(after);
        QVERIFY(Digests(*after, 4) == savedPages);
        QCOMPARE(MismatchesOnThreads({before.get(), &doc}, loadedPages), 0);
        QCOMPARE(MismatchesOnThreads({after.get(), after.get()}, savedPages), 0);
    }

    void compressedFontProgramsDrawAsStoredPlain_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("readers");
        const QString sans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        const QString mono = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
        QTest::newRow("one document") << sans << 0;
        QTest::newRow("the document and three readers on threads") << sans << 3;
        QTest::newRow("another program, three readers") << mono << 3;
    }

    // A font program stored compressed is read whole into more room than its bytes and cut to them
    // once read: the document and its readers, each reading the program for itself, draw every page
    // as the same program stored plain draws it.
    void compressedFontProgramsDrawAsStoredPlain()
    {
        QFETCH(QString, font);
        QFETCH(int, readers);
        const QString plainPath = m_dir.filePath("plain-font.pdf");
        const QString packedPath = m_dir.filePath("packed-font.pdf");
        QVERIFY(WriteFile(plainPath, FontsFixture(font)));
        QVERIFY(WriteFile(packedPath, FontsFixture(font, true)));
        QVERIFY(QFileInfo(packedPath).size() < QFileInfo(plainPath).size());
        // Each document of its own: nothing drawn before is taken from the process's stores.
        pdfcore::SetGlyphOutlinesKept(false);
        EmptyGlyphStore();
        PdfDocument plain(true);
        QCOMPARE(plain.LoadFile(plainPath.toUtf8().constData(), ""), 0);
        const std::vector<QByteArray> expected = Digests(plain, 4);
        EmptyGlyphStore();
        PdfDocument packed(true);
        QCOMPARE(packed.LoadFile(packedPath.toUtf8().constData(), ""), 0);
        std::vector<std::unique_ptr<PdfDocument>> opened;
        std::vector<PdfDocument*> docs{&packed};
        for (int r = 0; r < readers; ++r) {
            opened.push_back(packed.OpenReader());
            QVERIFY(opened.back());
            docs.push_back(opened.back().get());
        }
        QCOMPARE(MismatchesOnThreads(docs, expected), 0);
        QVERIFY(Digests(packed, 4) == expected);
        const PdfPageTextPtr text = packed.CreatePageText(0);
        const PdfPageTextPtr plainText = plain.CreatePageText(0);
        QCOMPARE(PDFCORE_GetPageTextLineGlyphCount(text.get(), 0),
                 PDFCORE_GetPageTextLineGlyphCount(plainText.get(), 0));
    }

    // Readers go on drawing after the document they were opened on is closed, and the last one
    // closed frees all the engine held for them.
    void readersOutliveTheirDocument()
    {
        FillWhatTheProcessKeeps();
        if (QTest::currentTestFailed())
            return;
        const long long liveBefore = PDFCORE_LiveEngineAllocations();
        auto doc = std::make_unique<PdfDocument>(true);
        QCOMPARE(doc->LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        const std::vector<QByteArray> expected = Digests(*doc, 4);
        std::vector<std::unique_ptr<PdfDocument>> readers;
        for (int r = 0; r < 3; ++r) {
            readers.push_back(doc->OpenReader());
            QVERIFY(readers.back());
        }
        QCOMPARE(PageDigest(*readers[0], 0), expected[0]);
        doc.reset();
        QCOMPARE(MismatchesOnThreads({readers[0].get(), readers[1].get(), readers[2].get()}, expected), 0);
        readers.clear();
        QCOMPARE(PDFCORE_LiveEngineAllocations(), liveBefore);
    }

    // Two files whose embedded fonts have the same names, object numbers and glyph ids but other
    // programs, each drawn by a document and its reader while the other's draw at once: each draws
    // its own glyphs, though glyph pictures are kept for the whole process. A second document of a
    // program already drawn takes every picture from the store and adds none.
    void glyphPicturesAreTheirProgramsOwn()
    {
        const QString serifPath = m_dir.filePath("fonts-serif.pdf");
        QVERIFY(WriteFile(serifPath, FontsFixture("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")));
        const std::vector<QByteArray> sansPages = MupdfsDigests(m_fontsPath, 4);
        const std::vector<QByteArray> serifPages = MupdfsDigests(serifPath, 4);
        QCOMPARE(sansPages.size(), size_t(4));
        QCOMPARE(serifPages.size(), size_t(4));
        QVERIFY(sansPages[0] != serifPages[0]); // the fixture shows the font

        EmptyGlyphStore();
        PdfDocument sans(true);
        QCOMPARE(sans.LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        QVERIFY(Digests(sans, 4) == sansPages);
        const size_t sansBytes = pdfcore::GlyphStoreBytes();
        QVERIFY(sansBytes > 0);
        PdfDocument sansAgain(true);
        QCOMPARE(sansAgain.LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        QVERIFY(Digests(sansAgain, 4) == sansPages);
        QCOMPARE(pdfcore::GlyphStoreBytes(), sansBytes);

        PdfDocument serif(true);
        QCOMPARE(serif.LoadFile(serifPath.toUtf8().constData(), ""), 0);
        std::unique_ptr<PdfDocument> sansReader = sans.OpenReader();
        std::unique_ptr<PdfDocument> serifReader = serif.OpenReader();
        QVERIFY(sansReader && serifReader);
        QCOMPARE(MismatchesOnThreads({{&serif, &serifPages},
                                      {sansReader.get(), &sansPages},
                                      {serifReader.get(), &serifPages},
                                      {&sansAgain, &sansPages}}),
                 0);
        QVERIFY(pdfcore::GlyphStoreBytes() > sansBytes);
    }

    void glyphStoreAtItsBudgetDrawsRight_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("budget");
        const QString cplusplus = QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
        QTest::newRow("fixture, no room") << QString() << 4 << 0;
        QTest::newRow("fixture, room for a few pictures") << QString() << 4 << (8 << 10);
        QTest::newRow("cplusplus.pdf, pictures dropped all along") << cplusplus << 8 << (64 << 10);
    }

    // A store that must drop pictures to take new ones, down to none at all, still draws every
    // page as MuPDF does on its own, on four threads at once, and holds no more than its budget.
    void glyphStoreAtItsBudgetDrawsRight()
    {
        QFETCH(QString, path);
        QFETCH(int, pages);
        QFETCH(int, budget);
        if (path.isEmpty())
            path = m_fontsPath;
        if (!QFile::exists(path))
            QSKIP("the file is not installed");
        const std::vector<QByteArray> expected = MupdfsDigests(path, pages);
        QCOMPARE(expected.size(), size_t(pages));
        pdfcore::SetGlyphStoreBudget(size_t(budget));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        std::vector<std::unique_ptr<PdfDocument>> readers;
        std::vector<PdfDocument*> docs{&doc};
        for (int r = 0; r < 3; ++r) {
            readers.push_back(doc.OpenReader());
            QVERIFY(readers.back());
            docs.push_back(readers.back().get());
        }
        QCOMPARE(MismatchesOnThreads(docs, expected), 0);
        QVERIFY(pdfcore::GlyphStoreBytes() <= size_t(budget));
    }

    // A document closed, on a thread of its own, while a document of the same font program and its
    // readers draw the glyphs it put in the store: they draw right, and once all are closed the
    // engine holds no block more than before, the store none of MuPDF's.
    void glyphPicturesOutliveTheDocumentThatDrewThem()
    {
        FillWhatTheProcessKeeps();
        if (QTest::currentTestFailed())
            return;
        const long long liveBefore = PDFCORE_LiveEngineAllocations();
        EmptyGlyphStore();
        auto first = std::make_unique<PdfDocument>(true);
        QCOMPARE(first->LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        const std::vector<QByteArray> expected = Digests(*first, 4);
        QVERIFY(pdfcore::GlyphStoreBytes() > 0);
        auto second = std::make_unique<PdfDocument>(true);
        QCOMPARE(second->LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        std::vector<std::unique_ptr<PdfDocument>> readers;
        for (int r = 0; r < 2; ++r) {
            readers.push_back(second->OpenReader());
            QVERIFY(readers.back());
        }
        std::thread closer([&first] { first.reset(); });
        const int mismatches =
            MismatchesOnThreads({second.get(), readers[0].get(), readers[1].get()}, expected);
        closer.join();
        QCOMPARE(mismatches, 0);
        readers.clear();
        second.reset();
        QCOMPARE(PDFCORE_LiveEngineAllocations(), liveBefore);
    }

    // Every thread that calls the engine counts the blocks it makes and frees: more threads at once
    // than the count has places for, then as many again after those ended, each freeing on its own
    // what others made. Once the document is closed the count is where it started.
    void blocksOfManyThreadsAreCounted()
    {
        FillWhatTheProcessKeeps();
        if (QTest::currentTestFailed())
            return;
        const long long liveBefore = PDFCORE_LiveEngineAllocations();
        auto doc = std::make_unique<PdfDocument>(true);
        QCOMPARE(doc->LoadFile(m_fontsPath.toUtf8().constData(), ""), 0);
        constexpr int kThreads = 80;
        for (int wave = 0; wave < 2; ++wave) {
            std::atomic<int> rendered{0};
            std::atomic<int> failures{0};
            std::vector<std::thread> threads;
            for (int t = 0; t < kThreads; ++t)
                threads.emplace_back([&, t] {
                    if (!doc->RenderPageBitmap(t % 4, PDFCORE_BITMAP_RGBA, 0.25f, 0, nullptr, 0, nullptr))
                        ++failures;
                    // Every thread stays until all have counted.
                    ++rendered;
                    while (rendered < kThreads)
                        std::this_thread::yield();
                });
            for (std::thread& thread : threads)
                thread.join();
            QCOMPARE(failures.load(), 0);
        }
        doc.reset();
        QCOMPARE(PDFCORE_LiveEngineAllocations(), liveBefore);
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
