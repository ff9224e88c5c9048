// Page edits and what points into pages: annotations copied with page copies and split pieces,
// annotation geometry and link destinations moved with resized content.
#include "kvtest.h"
#include "pagestestdoc.h"
#include "pagestestpdf.h"
#include "pdfdocument.h"

#include <cmath>

using namespace PagesTestDoc;

// Checks that annotations and link destinations follow the page content through splits, copies and
// resizes. Each test builds a small PDF with known squares or links, opens it, makes one page edit
// and reads the comments or links back, in some tests from a saved and reloaded file. Qt Test runs
// initTestCase first, because the tests need the library initialised and the fixtures valid. The
// tests share only m_files, which gives them their documents and save paths.
class PagesAnnotsTest : public QObject
{
    Q_OBJECT

private:
    Fixtures m_files;

    QString NewPath() { return m_files.NewPath(); }
    std::unique_ptr<PdfDocument> Open(const QList<PagesTestPdf::Page>& pages) { return m_files.Open(pages); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.IsValid());
        QVERIFY(PDFCORE_Init(nullptr) == 1);
    }

    void splitPiecesTakeOnlyTheirAnnotations()
    {
        PagesTestPdf::Page page = PagesTestPdf::QuarterPage(400, 600);
        page.squares.append(QRectF(QPointF(20, 20), QPointF(80, 80))); // bottom-left quarter
        auto document = Open({page});
        QVERIFY(document);
        const PDFCORE_POINT horizontal[] = {{0, 300}};
        const PDFCORE_POINT vertical[] = {{200, 0}};
        QVERIFY(document->SplitPages(Pages({0})->record, false, horizontal, 1, vertical, 1));
        // Pieces come row by row: top-left, top-right, bottom-left, bottom-right. The square spans
        // 20 to 80 both ways, left of x 200 and in the lower half, so only index 2 may hold it.
        QCOMPARE(document->GetCommentCount(0), 0);
        QCOMPARE(document->GetCommentCount(1), 0);
        QCOMPARE(document->GetCommentCount(2), 1);
        QCOMPARE(document->GetCommentCount(3), 0);
    }

    void cloneCopiesAnnotations()
    {
        QList<PagesTestPdf::Page> pages = PagesTestPdf::NumberedPages(2);
        pages[0].squares.append(QRectF(QPointF(50, 50), QPointF(100, 100)));
        auto document = Open(pages);
        QVERIFY(document);
        // Destination 1 puts the copy directly after its original, so the order becomes Page1,
        // Page1, Page2.
        QVERIFY(document->ClonePages(Pages({0})->record, 1));
        const auto original = document->GetCommentInfoList(0);
        const auto copy = document->GetCommentInfoList(1);
        QCOMPARE(int(original.size()), 1);
        QCOMPARE(int(copy.size()), 1);
        // If both pages pointed at one annotation object, the numbers would match and the delete
        // below could empty both pages.
        QVERIFY(original[0].id.num != copy[0].id.num);
        QCOMPARE(copy[0].rect.top, original[0].rect.top);

        // Deleting the copy's comment leaves the original's, in memory and in the saved file.
        QVERIFY(document->DeleteComment(1, copy[0].id));
        QCOMPARE(document->GetCommentCount(0), 1);
        const QString path = NewPath();
        QCOMPARE(document->Save(path.toUtf8().constData()), 0);
        PdfDocument reloaded(true);
        QCOMPARE(reloaded.LoadFile(path.toUtf8().constData(), ""), 0);
        QCOMPARE(reloaded.GetCommentCount(0), 1);
        QCOMPARE(reloaded.GetCommentCount(1), 0);
        QCOMPARE(Describe(PagesTestDoc::ReadPages(reloaded)).mid(0, 2),
                 (QStringList{"Page1 300x400 TL", "Page1 300x400 TL"}));
    }

    void resizeScalesAnnotationsWithTheContent()
    {
        QList<PagesTestPdf::Page> pages = PagesTestPdf::NumberedPages(1);
        pages[0].squares.append(QRectF(QPointF(50, 50), QPointF(100, 100)));
        auto document = Open(pages);
        QVERIFY(document);
        QVERIFY(document->SetPageSizeInRange(AllPages()->record, {600, 800}));
        const auto comments = document->GetCommentInfoList(0);
        QCOMPARE(int(comments.size()), 1);
        // Twice the size, no offset: PDF (100,100)-(200,200) on an 800 pt high page.
        QCOMPARE(std::lround(comments[0].rect.left), 100L);
        // The rectangle is counted down from the top edge: the PDF top at 200 becomes 800 - 200 =
        // 600, and the bottom at 100 becomes 700.
        QCOMPARE(std::lround(comments[0].rect.top), 600L);
        QCOMPARE(std::lround(comments[0].rect.right), 200L);
        QCOMPARE(std::lround(comments[0].rect.bottom), 700L);
        QCOMPARE(Describe(PagesTestDoc::SaveAndReload(*document, NewPath())),
                 QStringList{"Page1 600x800 TL"});
    }

    // A link into a resized page still shows the same spot of the content.
    void resizeMovesDestinationsIntoThePage()
    {
        QList<PagesTestPdf::Page> pages = PagesTestPdf::NumberedPages(2);
        pages[0].links.append({1, QPointF(50, 300)});
        auto document = Open(pages);
        QVERIFY(document);
        // Resizes the target page alone. The link sits on page 0, so the edit has to reach a
        // destination held outside the page it changes.
        QVERIFY(document->SetPageSizeInRange(Pages({1})->record, {600, 800}));
        const QString path = NewPath();
        QCOMPARE(document->Save(path.toUtf8().constData()), 0);
        PdfDocument reloaded(true);
        QCOMPARE(reloaded.LoadFile(path.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_LINK_INFO> links = reloaded.GetLinkInfoList(0);
        QCOMPARE(int(links.size()), 1);
        PdfActionPtr action = reloaded.GetLinkAction(0, links[0].id);
        QVERIFY(action);
        PDFCORE_PAGE_DEST dest{};
        QCOMPARE(PDFCORE_GetActionDestination(action.get(), &dest), 1);
        QCOMPARE(dest.pageIndex, 1);
        // Twice the size: PDF point (100, 600) on an 800 pt high page.
        QCOMPARE(std::lround(dest.rect.left), 100L);
        // PDF y 300 doubles to 600 and is then measured from the top: 800 - 600 = 200. An unscaled
        // destination would give 500.
        QCOMPARE(std::lround(dest.rect.top), 200L);
    }
};

KVTEST_MAIN(PagesAnnotsTest)
#include "module_pages_annots.moc"
