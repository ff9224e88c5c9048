// Page-range edits through PdfDocument on real files: every edit is checked in memory and again
// after saving and reloading (page count, order by text, shown size and where the label sits).
#include "kvtest.h"
#include "pagestestdoc.h"
#include "pagestestpdf.h"
#include "pdfdocument.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace PagesTestDoc;

// Runs page edits on generated PDFs and compares short page descriptions (text, shown size, label
// corner) with the expected ones. Two data-driven tests cover accepted and refused edits by
// mapping an operation name to a PdfDocument call; the remaining tests look at inherited rotation,
// page ids, a wide page tree, splitting and hidden content. Each case opens its own document, so
// edits do not leak between cases, and m_files is the shared source of documents and save paths.
// Qt Test runs initTestCase before the others to initialise the library.
class PagesEditsTest : public QObject
{
    Q_OBJECT

private:
    Fixtures m_files;

    QString NewPath() { return m_files.NewPath(); }
    std::unique_ptr<PdfDocument> Open(const QList<PagesTestPdf::Page>& pages,
                                      const PagesTestPdf::Options& options = {})
    {
        return m_files.Open(pages, options);
    }

    // Renders the given area at scale 1 and counts pixels whose first byte is below 128, so one
    // channel alone decides what is dark.
    static int DarkPixels(PdfDocument& document, int page, const PDFCORE_RECT& area)
    {
        PdfBitmapPtr bitmap =
            document.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, 1.0f, 0, &area, 0, nullptr);
        // A failed render gives -1, not 0, so it fails both the "some dark pixels" check and the
        // "none at all" check.
        if (!bitmap)
            return -1;
        const unsigned char* data = PDFCORE_GetBitmapData(bitmap.get());
        const int stride = PDFCORE_GetBitmapStride(bitmap.get());
        int dark = 0;
        // Rows are stepped by the stride, since a bitmap row may be longer than its width times
        // four bytes.
        for (int y = 0; y < PDFCORE_GetBitmapHeight(bitmap.get()); ++y)
            for (int x = 0; x < PDFCORE_GetBitmapWidth(bitmap.get()); ++x)
                dark += data[y * stride + x * 4] < 128 ? 1 : 0;
        return dark;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.IsValid());
        QVERIFY(PDFCORE_Init(nullptr) == 1);
    }

    // Qt Test pairs this with rangeEdits by name and runs that test once per row. Column names and
    // types must match the QFETCH lines there.
    void rangeEdits_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<bool>("even");
        QTest::addColumn<QList<int>>("list");
        // The meaning depends on the operation: quarter turns clockwise for rotate, destination
        // index for move, clone and add. Resize, delete and reverse ignore it.
        QTest::addColumn<int>("arg");
        QTest::addColumn<QStringList>("expected");

        const QString p = QStringLiteral("Page%1 300x400 TL");
        // Takes page numbers as printed in the labels, starting at 1, while the list column holds
        // page indexes starting at 0.
        auto order = [&](std::initializer_list<int> numbers) {
            QStringList out;
            for (int n : numbers)
                out << p.arg(n);
            return out;
        };
        QStringList rotated = order({1, 2, 3, 4, 5});
        // A quarter turn right swaps width and height and carries the top-left label to the
        // top-right corner.
        rotated[1] = "Page2 400x300 TR";
        QTest::newRow("rotate right one page")
            << "rotate" << false << false << false << QList<int>{1} << 1 << rotated;
        // Three quarter turns right equal one left, which takes the label from top-left to
        // bottom-left.
        QTest::newRow("rotate left every page")
            << "rotate" << true << false << false << QList<int>{} << 3
            << QStringList{"Page1 400x300 BL", "Page2 400x300 BL", "Page3 400x300 BL", "Page4 400x300 BL",
                           "Page5 400x300 BL"};
        // Odd refers to page numbers, so pages 1, 3 and 5 turn, at indexes 0, 2 and 4.
        QStringList oddRotated = order({1, 2, 3, 4, 5});
        for (int i : {0, 2, 4})
            oddRotated[i] = QStringLiteral("Page%1 400x300 TR").arg(i + 1);
        QTest::newRow("rotate odd pages of the document")
            << "rotate" << false << true << false << QList<int>{} << 1 << oddRotated;
        // Parity goes by page number, not by place in the list. Of indexes 1 and 2, the first is
        // page 2 and turns; judging by list position would turn Page3 instead.
        QTest::newRow("rotate the even pages of a list")
            << "rotate" << false << false << true << QList<int>{1, 2} << 1 << rotated;
        // 150x200 keeps the 3:4 shape of the page, so the label stays in the top-left corner.
        QStringList half = order({1, 2, 3, 4, 5});
        for (QString& page : half)
            page.replace("300x400", "150x200");
        QTest::newRow("resize every page to half")
            << "resize" << true << false << false << QList<int>{} << 0 << half;
        // Indexes refer to the order before the edit. Removing index 1 and then index 3 of the
        // shortened document would wrongly drop Page5 instead of Page4.
        QTest::newRow("delete two pages")
            << "delete" << false << false << false << QList<int>{1, 3} << 0 << order({1, 3, 5});
        // The remaining page has the old size but no text, so its description is the size alone.
        QTest::newRow("delete every page leaves one blank page")
            << "delete" << true << false << false << QList<int>{} << 0 << QStringList{"300x400"};
        QTest::newRow("delete every page listed leaves one blank page")
            << "delete" << false << false << false << QList<int>{4, 3, 2, 1, 0} << 0
            << QStringList{"300x400"};
        // The destination is also an index in the old order: 3 is Page4, and Page1 lands in front
        // of it although its own removal shifts Page4 down.
        QTest::newRow("move first page before the fourth")
            << "move" << false << false << false << QList<int>{0} << 3 << order({2, 3, 1, 4, 5});
        QTest::newRow("move last two pages to the front")
            << "move" << false << false << false << QList<int>{3, 4} << 0 << order({4, 5, 1, 2, 3});
        // A destination of -1 stands for the end of the document.
        QTest::newRow("move a page to the end")
            << "move" << false << false << false << QList<int>{1} << -1 << order({1, 3, 4, 5, 2});
        // Page5 is listed before Page1, so they arrive in that order in front of Page3, old index
        // 2.
        QTest::newRow("move keeps the list order")
            << "move" << false << false << false << QList<int>{4, 0} << 2 << order({2, 5, 1, 3, 4});
        // A destination equal to the page count, here 5, is accepted and appends the copies.
        QTest::newRow("clone two pages to the end")
            << "clone" << false << false << false << QList<int>{0, 1} << 5 << order({1, 2, 3, 4, 5, 1, 2});
        QTest::newRow("clone a page to the front")
            << "clone" << false << false << false << QList<int>{2} << 0 << order({3, 1, 2, 3, 4, 5});
        QTest::newRow("reverse every page")
            << "reverse" << true << false << false << QList<int>{} << 0 << order({5, 4, 3, 2, 1});
        // The listed slots 0, 2 and 4 exchange their pages among themselves; Page2 and Page4 stay
        // where they are.
        QTest::newRow("reverse listed pages in place")
            << "reverse" << false << false << false << QList<int>{0, 2, 4} << 0 << order({5, 2, 3, 4, 1});
        QTest::newRow("reverse the even pages")
            << "reverse" << false << false << true << QList<int>{} << 0 << order({1, 4, 3, 2, 5});
        // Both blank pages go in at index 1, between Page1 and Page2.
        QStringList added = order({1, 2, 3, 4, 5});
        added.insert(1, "200x100");
        added.insert(1, "200x100");
        QTest::newRow("add two blank pages")
            << "add" << false << false << false << QList<int>{} << 1 << added;
    }

    void rangeEdits()
    {
        QFETCH(QString, op);
        QFETCH(bool, all);
        QFETCH(bool, odd);
        QFETCH(bool, even);
        QFETCH(QList<int>, list);
        QFETCH(int, arg);
        QFETCH(QStringList, expected);

        auto document = Open(PagesTestPdf::NumberedPages(5));
        QVERIFY(document);
        const Range range(all, odd, even, list);
        // Starts false so that an operation name matching no branch fails the test.
        bool ok = false;
        if (op == "rotate")
            ok = document->IncreasePageRotateInRange(range.record, arg);
        else if (op == "resize")
            ok = document->SetPageSizeInRange(range.record, {150, 200});
        else if (op == "delete")
            ok = document->DeletePages(range.record);
        else if (op == "move")
            ok = document->MovePages(range.record, arg);
        else if (op == "clone")
            ok = document->ClonePages(range.record, arg);
        else if (op == "reverse")
            ok = document->ReversePages(range.record);
        else if (op == "add")
            ok = document->AddPages({200, 100}, 2, arg);
        QVERIFY(ok);
        QVERIFY(document->IsDocDirty());
        QCOMPARE(Describe(PagesTestDoc::ReadPages(*document)), expected);
        QCOMPARE(Describe(PagesTestDoc::SaveAndReload(*document, NewPath())), expected);
    }

    // Refused edits answer false and leave the document exactly as it was.
    void refusedEdits_data()
    {
        // Rows for refusedEdits, run on five pages. Operations with a suffix, such as add-zero,
        // carry their bad value in the test body and leave arg unused.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<int>("arg");
        // Index 1 is valid and 5 is not. The whole call must be refused, so Page2 has to survive
        // too.
        QTest::newRow("index past the last page") << "delete" << QList<int>{1, 5} << 0;
        QTest::newRow("negative index") << "rotate" << QList<int>{-1} << 1;
        // With the list empty and the all, odd and even flags false, the range selects nothing.
        QTest::newRow("a range naming no page") << "reverse" << QList<int>{} << 0;
        QTest::newRow("move before a page that does not exist") << "move" << QList<int>{0} << 6;
        QTest::newRow("move destination below -1") << "move" << QList<int>{0} << -2;
        QTest::newRow("clone destination past the end") << "clone" << QList<int>{0} << 9;
        QTest::newRow("add past the end") << "add" << QList<int>{} << 7;
        QTest::newRow("add an empty page size") << "add-zero" << QList<int>{} << 0;
        QTest::newRow("resize to a size that is not a number") << "resize-nan" << QList<int>{0} << 0;
        QTest::newRow("resize beyond the largest page") << "resize-huge" << QList<int>{0} << 0;
        QTest::newRow("split with a negative line count") << "split-bad" << QList<int>{0} << 0;
    }

    void refusedEdits()
    {
        QFETCH(QString, op);
        QFETCH(QList<int>, list);
        QFETCH(int, arg);
        auto document = Open(PagesTestPdf::NumberedPages(5));
        QVERIFY(document);
        const QStringList before = Describe(PagesTestDoc::ReadPages(*document));
        const Range range(false, false, false, list);
        // Comparisons with NaN are false, so a plain "not above zero" test such as size <= 0 would
        // let it through.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const PDFCORE_POINT line{0, 100};
        // Starts true, the reverse of rangeEdits, so an unmatched operation name fails here as
        // well.
        bool ok = true;
        if (op == "delete")
            ok = document->DeletePages(range.record);
        else if (op == "rotate")
            ok = document->IncreasePageRotateInRange(range.record, arg);
        else if (op == "reverse")
            ok = document->ReversePages(range.record);
        else if (op == "move")
            ok = document->MovePages(range.record, arg);
        else if (op == "clone")
            ok = document->ClonePages(range.record, arg);
        else if (op == "add")
            ok = document->AddPages({100, 100}, 1, arg);
        else if (op == "add-zero")
            ok = document->AddPages({0, 100}, 1, 0);
        else if (op == "resize-nan")
            ok = document->SetPageSizeInRange(range.record, {nan, 100});
        else if (op == "resize-huge")
            ok = document->SetPageSizeInRange(range.record, {20000, 100});
        else if (op == "split-bad")
            ok = document->SplitPages(range.record, false, &line, -1, nullptr, 0);
        QVERIFY(!ok);
        // The dirty flag must stay clear, which also requires that opening and reading the
        // document do not set it.
        QVERIFY(!document->IsDocDirty());
        QCOMPARE(Describe(PagesTestDoc::ReadPages(*document)), before);
    }

    void rotationStartsFromInheritedValue()
    {
        PagesTestPdf::Options options;
        options.inheritedRotate = 90;
        auto document = Open(PagesTestPdf::NumberedPages(3), options);
        QVERIFY(document);
        QCOMPARE(Describe(PagesTestDoc::ReadPages(*document)).first(), QStringLiteral("Page1 400x300 TR"));
        // One turn on top of the inherited 90 gives 180, hence 300x400 with the label
        // bottom-right. Counting from 0 would leave Page1 looking like its neighbours, which must
        // keep their 90.
        QVERIFY(document->IncreasePageRotateInRange(Pages({0})->record, 1));
        const QStringList expected{"Page1 300x400 BR", "Page2 400x300 TR", "Page3 400x300 TR"};
        QCOMPARE(Describe(PagesTestDoc::ReadPages(*document)), expected);
        QCOMPARE(Describe(PagesTestDoc::SaveAndReload(*document, NewPath())), expected);
    }

    // Pages that move to another node of the page tree keep what they inherited.
    void movedPagesKeepInheritedAttributes()
    {
        PagesTestPdf::Options options;
        options.inheritedRotate = 90;
        auto document = Open(PagesTestPdf::NumberedPages(3), options);
        QVERIFY(document);
        QVERIFY(document->AddPages({100, 100}, 1, 3)); // a page outside the rotated node
        // Page1 ends up behind the added page. Losing the inherited rotation on the way would show
        // it as 300x400 TL.
        QVERIFY(document->MovePages(Pages({0})->record, -1));
        const QStringList expected{"Page2 400x300 TR", "Page3 400x300 TR", "100x100", "Page1 400x300 TR"};
        QCOMPARE(Describe(PagesTestDoc::SaveAndReload(*document, NewPath())), expected);
    }

    // A document whose pages all hang from one wide node: the first edit regroups the page tree,
    // which must change nothing a reader sees and keep every page's id.
    void editsOnAWidePageTree()
    {
        PagesTestPdf::Options options;
        options.inheritedRotate = 90;
        const int count = 150;
        auto document = Open(PagesTestPdf::NumberedPages(count), options);
        QVERIFY(document);
        PDFCORE_OBJECT_ID last{};
        QVERIFY(document->GetPageId(count - 1, &last));
        QVERIFY(document->MovePages(Pages({count - 1})->record, 0));
        // The id was read at index 149 before the move, so finding it at 0 shows that the same
        // page object moved and was not replaced by a copy.
        QCOMPARE(document->GetPageIndex(last), 0);
        QStringList expected;
        for (int n : {150, 1, 2}) // the moved page, then the first two
            expected << QStringLiteral("Page%1 400x300 TR").arg(n);
        const QList<PageView> pages = PagesTestDoc::SaveAndReload(*document, NewPath());
        QCOMPARE(pages.size(), count);
        QCOMPARE(Describe(pages.mid(0, 3)), expected);
        QCOMPARE(Describe(pages.last()), QStringLiteral("Page149 400x300 TR"));
        // Page150 is now in front, so index 10 holds Page10. Once it is deleted, Page11 takes that
        // index.
        QVERIFY(document->DeletePages(Pages({10, 100})->record));
        QCOMPARE(document->GetPageCount(), count - 2);
        QCOMPARE(PagesTestDoc::ReadPages(*document)[10].text, QStringLiteral("Page11"));
    }

    void movedPagesKeepTheirIds()
    {
        auto document = Open(PagesTestPdf::NumberedPages(5));
        QVERIFY(document);
        PDFCORE_OBJECT_ID first{}, last{};
        QVERIFY(document->GetPageId(0, &first));
        QVERIFY(document->GetPageId(4, &last));
        QVERIFY(document->MovePages(Pages({0})->record, -1));
        // The order is now 2, 3, 4, 5, 1: Page1 has index 4 and Page5 index 3. Reversing it brings
        // Page1 back to index 0.
        QCOMPARE(document->GetPageIndex(first), 4);
        QCOMPARE(document->GetPageIndex(last), 3);
        QVERIFY(document->ReversePages(AllPages()->record));
        QCOMPARE(document->GetPageIndex(first), 0);
    }

    void splitTwoByTwoGivesTheQuarters()
    {
        auto document = Open({PagesTestPdf::QuarterPage(400, 600)});
        QVERIFY(document);
        const PDFCORE_POINT horizontal[] = {{0, 300}};
        const PDFCORE_POINT vertical[] = {{200, 0}};
        QVERIFY(document->SplitPages(Pages({0})->record, false, horizontal, 1, vertical, 1));
        // Cuts at y 300 and x 200 give four 200x300 pieces, row by row from the top. Each label
        // sits top-left within its own piece.
        const QStringList expected{"TL 200x300 TL", "TR 200x300 TL", "BL 200x300 TL", "BR 200x300 TL"};
        QCOMPARE(Describe(PagesTestDoc::ReadPages(*document)), expected);
        QCOMPARE(Describe(PagesTestDoc::SaveAndReload(*document, NewPath())), expected);
    }

    void splitKeepsTheOriginalBeforeItsPieces()
    {
        auto document = Open({PagesTestPdf::QuarterPage(400, 600)});
        QVERIFY(document);
        // Lines arrive in the order the user added them, with a duplicate and lines off the page.
        const PDFCORE_POINT horizontal[] = {{0, 300}, {0, 700}, {0, 300}, {0, -4}};
        // On a 600 pt high page, 700 and -4 fall outside and the two 300s count as one cut,
        // leaving two pieces. Passing true keeps the whole page in front of them, three pages in
        // all.
        QVERIFY(document->SplitPages(Pages({0})->record, true, horizontal, 4, nullptr, 0));
        const QList<PageView> pages = PagesTestDoc::SaveAndReload(*document, NewPath());
        QCOMPARE(pages.size(), 3);
        QCOMPARE(Words(pages[0]), (QStringList{"BL", "BR", "TL", "TR"}));
        QCOMPARE(Words(pages[1]), (QStringList{"TL", "TR"}));
        QCOMPARE(Words(pages[2]), (QStringList{"BL", "BR"}));
        QCOMPARE(pages[1].size, QSizeF(400, 300));
    }

    // Lines are measured on the page as shown, so a turned page is cut where the user saw it.
    void splitFollowsThePageAsShown()
    {
        PagesTestPdf::Page page = PagesTestPdf::QuarterPage(400, 600);
        page.rotate = 90;
        auto document = Open({page});
        QVERIFY(document);
        // Turned by 90, the 400x600 page shows as 600x400, so x 300 halves it. Its left half then
        // holds what were the bottom quarters, BL and BR.
        const PDFCORE_POINT vertical[] = {{300, 0}};
        QVERIFY(document->SplitPages(Pages({0})->record, false, nullptr, 0, vertical, 1));
        const QList<PageView> pages = PagesTestDoc::SaveAndReload(*document, NewPath());
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].size, QSizeF(300, 400));
        QCOMPARE(Words(pages[0]), (QStringList{"BL", "BR"}));
        QCOMPARE(Words(pages[1]), (QStringList{"TL", "TR"}));
    }

    void splitWithoutLinesInsideChangesNothing()
    {
        auto document = Open({PagesTestPdf::QuarterPage(400, 600)});
        QVERIFY(document);
        // Lines on the page edges, at 0 and 600, cut nothing off, and 400.5 lies beyond the 400 pt
        // width. With no cut left, the split answers false.
        const PDFCORE_POINT horizontal[] = {{0, 0}, {0, 600}};
        const PDFCORE_POINT vertical[] = {{400.5f, 0}};
        QVERIFY(!document->SplitPages(Pages({0})->record, false, horizontal, 2, vertical, 1));
        QVERIFY(!document->IsDocDirty());
        QCOMPARE(document->GetPageCount(), 1);
        QCOMPARE(Words(PagesTestDoc::ReadPages(*document).first()), (QStringList{"BL", "BR", "TL", "TR"}));
    }

    // Content outside the old page must not appear on a larger page.
    void resizeKeepsContentOutsideThePageHidden()
    {
        QList<PagesTestPdf::Page> pages = PagesTestPdf::NumberedPages(1);
        // The page is 300 pt wide, so a label starting at x 500 is in the file but not visible.
        pages[0].labels.append({QStringLiteral("Hidden"), QPointF(500, 100), 20});
        auto document = Open(pages);
        QVERIFY(document);
        // Width would allow a factor of 4 but height only 1, so the content keeps its size and is
        // centred: (1200 - 300) / 2 = 450.
        QVERIFY(document->SetPageSizeInRange(AllPages()->record, {1200, 400}));
        // Scale 1, shifted right by 450: "Page1" now starts at x 470, "Hidden" would start at 950.
        QVERIFY(DarkPixels(*document, 0, {460, 20, 560, 50}) > 0);
        // The check above proves that text does get drawn, so an empty area here means the label
        // is hidden and not that the render is blank.
        QCOMPARE(DarkPixels(*document, 0, {940, 270, 1060, 310}), 0);
    }
};

// The .moc include that follows supplies the meta-object code for the class above, needed because
// Q_OBJECT is used in a .cpp file.
KVTEST_MAIN(PagesEditsTest)
#include "module_pages_edits.moc"
