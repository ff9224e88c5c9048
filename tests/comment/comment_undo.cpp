// Undo and redo of comments drawn with the mouse: each undone or redone comment repaints its page and
// tells the window once which page's comments changed; the comment goes and comes back exactly.
#include "kvtest.h"

#include "commentfixture.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "undomodule.h"
#include "viewdriver.h"

#include <QSignalSpy>

// Two page numberings meet here. The view, the module and its signal count pages from 1, while
// PdfDocument takes an index from 0, so page 2 on screen is index 1 in the document calls.
class TestCommentUndo : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoOfADrawnRectangle();
    void undoOfAMoveRestoresThePlace();
};

void TestCommentUndo::undoAndRedoOfADrawnRectangle()
{
    CommentFixture fixture;
    // Small pages keep page 2 inside the 900 by 700 view without scrolling. The visibility check
    // below guards this, since the pointer is about to be placed on that page.
    QVERIFY(fixture.Open(2, QSizeF(300, 200)));
    DisplayModule* display = fixture.Core().GetDisplayModule();
    QVERIFY(display->IsPageVisible(2));
    fixture.View().SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
    const QPointF onPage = display->GetPageViewportRect(2).center();
    CommentModule& module = fixture.Module();
    // The pointer has to be over page 2 before the drag begins, because the move is what makes it
    // the drawing page.
    module.MouseMove(int(onPage.x()), int(onPage.y()));
    QCOMPARE(module.GetDrawingPage(), 2);
    ViewDriver driver(module.GetOverlay());
    driver.drag(display->PagePointToScene(2, QPointF(40, 40)),
                display->PagePointToScene(2, QPointF(160, 120)));
    PdfDocument& doc = fixture.Document();
    const QList<PDFCORE_COMMENT_INFO> drawn = CommentTest::Comments(doc, 1, 20);
    QCOMPARE(drawn.size(), 1);
    // This copy is shallow, so after the undo the test reads just the members held by value: id,
    // rectangle, border width and colour.
    const PDFCORE_COMMENT_INFO original = drawn.first();

    // The view drops the selection before it undoes.
    module.SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    // The spy is created after the drawing and the deselection, so its count starts at zero and
    // covers the undo and redo alone.
    QSignalSpy pages(&module, &CommentModule::SignalUndoCommentChanged);
    fixture.Core().GetUndoModule()->Undo();
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.first().first().toInt(), 2);
    QCOMPARE(CommentTest::Comments(doc, 1, 20).size(), 0);

    fixture.Core().GetUndoModule()->Redo();
    QCOMPARE(pages.count(), 2);
    QCOMPARE(pages.last().first().toInt(), 2);
    const QList<PDFCORE_COMMENT_INFO> back = CommentTest::Comments(doc, 1, 20);
    QCOMPARE(back.size(), 1);
    // Redo must bring back the same object number, not an equal comment under a new one.
    QCOMPARE(back.first().id.num, original.id.num);
    QCOMPARE(CommentTest::RectOf(back.first()), CommentTest::RectOf(original));
    QCOMPARE(back.first().borderWidth, original.borderWidth);
    // Comparing the raw bytes makes the colour check exact, with no rounding tolerance.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&back.first().color), sizeof original.color),
             QByteArray(reinterpret_cast<const char*>(&original.color), sizeof original.color));
}

void TestCommentUndo::undoOfAMoveRestoresThePlace()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(doc, 0, 3, QRectF(100, 100, 120, 80));
    PDFCORE_COMMENT_INFO before{};
    QVERIFY(doc.GetCommentInfo(0, id, &before));
    CommentModule& module = fixture.Module();
    QVERIFY(module.SelectComment(1, id, false) != 0);
    DisplayModule* display = fixture.Core().GetDisplayModule();
    ViewDriver driver(module.GetOverlay());
    // The grab point is the centre of the comment: 100 + 120 / 2 = 160 and 100 + 80 / 2 = 140.
    const QPointF grab = display->PagePointToScene(1, QPointF(160, 140));
    // The offset is in scene units, not page points, so the test compares rectangles read from the
    // document instead of computing the new place.
    driver.drag(grab, grab + QPointF(50, 70));
    PDFCORE_COMMENT_INFO moved{};
    QVERIFY(doc.GetCommentInfo(0, id, &moved));
    QVERIFY(CommentTest::RectOf(moved) != CommentTest::RectOf(before));

    module.SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    QSignalSpy pages(&module, &CommentModule::SignalUndoCommentChanged);
    fixture.Core().GetUndoModule()->Undo();
    QCOMPARE(pages.count(), 1);
    PDFCORE_COMMENT_INFO undone{};
    QVERIFY(doc.GetCommentInfo(0, id, &undone));
    QCOMPARE(CommentTest::RectOf(undone), CommentTest::RectOf(before));
    fixture.Core().GetUndoModule()->Redo();
    QVERIFY(doc.GetCommentInfo(0, id, &undone));
    QCOMPARE(CommentTest::RectOf(undone), CommentTest::RectOf(moved));
}

KVTEST_MAIN(TestCommentUndo)
#include "comment_undo.moc"
