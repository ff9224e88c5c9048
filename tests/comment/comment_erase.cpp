// The eraser on ink comments: a wipe over a whole ink deletes it, a wipe over part of one keeps what
// is left, and an ink the wipe never touched is left exactly as stored, with one undo step for each
// ink that changed.
#include "kvtest.h"

#include "commentfixture.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "undomodule.h"
#include "viewdriver.h"

#include <QSignalSpy>

namespace {

using Strokes = std::vector<std::vector<PDFCORE_POINT>>;

// An ink of horizontal strokes, one per y, from x 100 to 300 in points 10 apart.
PDFCORE_OBJECT_ID AddInk(PdfDocument& doc, const QList<double>& rows)
{
    std::vector<std::vector<PDFCORE_POINT>> strokes;
    for (const double y : rows) {
        std::vector<PDFCORE_POINT> stroke;
        for (int x = 100; x <= 300; x += 10)
            stroke.push_back(PDFCORE_POINT{float(x), float(y)});
        strokes.push_back(stroke);
    }
    std::vector<PDFCORE_POINT_LIST> lists;
    for (auto& stroke : strokes)
        lists.push_back(PDFCORE_POINT_LIST{stroke.data(), int32_t(stroke.size()), 0});
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_PENCIL;
    info.borderWidth = 2;
    info.opacity = 1;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.pointLists = lists.data();
    info.pointListCount = int32_t(lists.size());
    if (!doc.AddComment(0, &info))
        return PDFCORE_OBJECT_ID{0, 0};
    return info.id;
}

bool Same(const Strokes& a, const Strokes& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t s = 0; s < a.size(); ++s) {
        if (a[s].size() != b[s].size())
            return false;
        for (size_t i = 0; i < a[s].size(); ++i) {
            if (a[s][i].x != b[s][i].x || a[s][i].y != b[s][i].y)
                return false;
        }
    }
    return true;
}

// Arms the eraser over page 1 and wipes along the page points.
void Wipe(CommentFixture& fixture, const QList<QPointF>& path)
{
    fixture.View().StartEraser();
    DisplayModule* display = fixture.Core().GetDisplayModule();
    const QPointF onPage = display->GetPageViewportRect(1).center();
    fixture.Module().MouseMove(int(onPage.x()), int(onPage.y()));
    ViewDriver driver(fixture.Module().GetOverlay());
    driver.press(display->PagePointToScene(1, path.first()));
    for (int i = 1; i < path.size(); ++i) {
        // In steps of about two points, as a pointer moves.
        const QPointF from = path.at(i - 1), to = path.at(i);
        const int steps = qMax(1, int(QLineF(from, to).length() / 2));
        for (int k = 1; k <= steps; ++k)
            driver.move(display->PagePointToScene(1, from + (to - from) * k / steps));
    }
    driver.release(display->PagePointToScene(1, path.last()));
}

} // namespace

class TestCommentErase : public QObject
{
    Q_OBJECT

private slots:
    void wipingEveryStrokeDeletesTheInk();
    void partialWipeKeepsTheRestAndLeavesOthersAlone();
    void wipeOverNothingChangesNothing();
};

void TestCommentErase::wipingEveryStrokeDeletesTheInk()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const PDFCORE_OBJECT_ID ink = AddInk(doc, {100});
    QVERIFY(ink.num > 0);
    CommentModule& module = fixture.Module();
    QSignalSpy deleted(&module, &CommentModule::SignalCommentDeleted);
    QSignalSpy changed(&module, &CommentModule::SignalCommentChanged);
    Wipe(fixture, {QPointF(95, 100), QPointF(305, 100)});
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().at(0).toInt(), 1);
    QCOMPARE(deleted.first().at(1).value<PDFCORE_OBJECT_ID>().num, ink.num);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(CommentTest::Comments(doc, 0, 9).size(), 0);
    // The eraser is armed again for the next wipe.
    QVERIFY(module.IsEraser());
    QCOMPARE(module.GetCommentTool(), int(PDFCORE_COMMENT_PENCIL));
}

void TestCommentErase::partialWipeKeepsTheRestAndLeavesOthersAlone()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const PDFCORE_OBJECT_ID wiped = AddInk(doc, {100, 160});
    const PDFCORE_OBJECT_ID untouched = AddInk(doc, {400});
    const Strokes before = doc.GetCommentInkList(0, untouched);
    PDFCORE_COMMENT_INFO untouchedInfo{};
    QVERIFY(doc.GetCommentInfo(0, untouched, &untouchedInfo));
    CommentModule& module = fixture.Module();
    QSignalSpy deleted(&module, &CommentModule::SignalCommentDeleted);
    QSignalSpy changed(&module, &CommentModule::SignalCommentChanged);
    // Across the first stroke of the first ink only, in its middle.
    Wipe(fixture, {QPointF(200, 85), QPointF(200, 115)});
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(1).value<PDFCORE_OBJECT_ID>().num, wiped.num);
    const Strokes left = doc.GetCommentInkList(0, wiped);
    // The crossed stroke splits in two; the other stroke stays whole.
    QCOMPARE(int(left.size()), 3);
    for (const auto& stroke : left) {
        for (const PDFCORE_POINT& p : stroke)
            QVERIFY2(qAbs(p.x - 200) > 5 || p.y > 150,
                     qPrintable(QStringLiteral("%1, %2").arg(p.x).arg(p.y)));
    }
    // The other ink: exactly as stored.
    QVERIFY(Same(doc.GetCommentInkList(0, untouched), before));
    PDFCORE_COMMENT_INFO after{};
    QVERIFY(doc.GetCommentInfo(0, untouched, &after));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&after.rect), sizeof after.rect),
             QByteArray(reinterpret_cast<const char*>(&untouchedInfo.rect), sizeof untouchedInfo.rect));
    // One undo step: the wiped ink whole again, and nothing left to undo of the wipe.
    QVERIFY(doc.CanUndo());
    fixture.Module().SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    fixture.Core().GetUndoModule()->Undo();
    QCOMPARE(int(doc.GetCommentInkList(0, wiped).size()), 2);
    QVERIFY(Same(doc.GetCommentInkList(0, untouched), before));
}

void TestCommentErase::wipeOverNothingChangesNothing()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    AddInk(doc, {100});
    const bool dirty = fixture.Core().IsDirty();
    QSignalSpy changed(&fixture.Module(), &CommentModule::SignalCommentChanged);
    QSignalSpy deleted(&fixture.Module(), &CommentModule::SignalCommentDeleted);
    Wipe(fixture, {QPointF(100, 500), QPointF(300, 500)});
    QCOMPARE(changed.count() + deleted.count(), 0);
    QCOMPARE(fixture.Core().IsDirty(), dirty);
}

KVTEST_MAIN(TestCommentErase)
#include "comment_erase.moc"
