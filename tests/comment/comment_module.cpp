// The comment module's selection and input: presses, releases and moves by tool, the hover note,
// going to a comment from the lists (opening an attachment's file), the selected comment's place on
// screen, and the double click.
#include "kvtest.h"

#include "attachmentmodule.h"
#include "commentfixture.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "selectionmodule.h"

#include "basicgraphicsitem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalSpy>

#include <chrono>
#include <future>
#include <thread>

namespace {

// Maps a zero-size rectangle at the point through the display and keeps its corner, rounded to
// whole pixels because the mouse handlers take ints. The result can therefore lie a fraction of a
// pixel off the exact page point. pageNo counts from 1, as the comment module does, while the
// document's own calls count pages from 0.
QPoint ViewportPoint(CommentFixture& fixture, int pageNo, const QPointF& pagePoint)
{
    return fixture.Core()
        .GetDisplayModule()
        ->PageRectToViewport(pageNo, QRectF(pagePoint, QSizeF(0, 0)))
        .topLeft()
        .toPoint();
}

// True only when the file opened and took every byte. An existing file is truncated first, and the
// QFile's destructor flushes and closes it on return, so callers can use the path at once.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each test builds its own CommentFixture, so no selection, tool or document carries over from one
// slot to the next. Qt Test calls the slot ending in _data first to fill the rows for the slot it
// is named after.
class TestCommentModule : public QObject
{
    Q_OBJECT

private slots:
    void pressSelectsAndShowsTheToolbar();
    void pressWithCommentsHiddenClearsTheSelection();
    void pressWhileAPageRendersWaitsForIt_data();
    void pressWhileAPageRendersWaitsForIt();
    void selectCommentAtPos();
    void releaseWithTheNoteToolAddsANote();
    void hoverNotesWhileAnItemIsShown();
    void hoverNoteOfAnAttachmentNamesItsFile();
    void gotoCommentScrollsItIntoView();
    void gotoCommentOpensAttachmentsInsideTheirFolder();
    void gotoCommentOpensOnlyAttachments();
    void doubleClickOpensNoteOrAttachment();
    void typewriterRectIsGrown();
};

void TestCommentModule::pressSelectsAndShowsTheToolbar()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    // Page index 0 here is the page the module calls 1 below.
    const PDFCORE_OBJECT_ID id =
        CommentTest::AddComment(fixture.Document(), 0, 20, QRectF(100, 100, 100, 80));
    CommentModule& module = fixture.Module();
    QSignalSpy toolbar(&module, &CommentModule::SignalPopupCommentToolbar);
    // The rectangle spans x 100 to 200 and y 100 to 180, so (101, 140) lies one point inside its
    // left edge at mid height: the press lands on the outline, not in the open middle.
    const QPoint at = ViewportPoint(fixture, 1, QPointF(101, 140));
    module.MousePress(at.x(), at.y());
    QVERIFY(module.HasSelectedComment());
    int page = 0;
    PDFCORE_OBJECT_ID selected{};
    module.GetSelectedComment(page, selected);
    QCOMPARE(page, 1);
    QCOMPARE(selected.num, id.num);
    QCOMPARE(toolbar.count(), 1);
    QCOMPARE(toolbar.first().first().toBool(), true);
    // A press on empty page space clears it.
    const QPoint empty = ViewportPoint(fixture, 1, QPointF(400, 600));
    module.MousePress(empty.x(), empty.y());
    QVERIFY(!module.HasSelectedComment());
    // Clearing the selection must also take the item off, not just forget the id.
    QVERIFY(!module.GetItem());
    // While a tool is armed a press selects nothing.
    fixture.View().SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
    // The same point that selected the rectangle above, so the armed tool is the only thing that
    // can make the difference.
    module.MousePress(at.x(), at.y());
    QVERIFY(!module.HasSelectedComment());
}

void TestCommentModule::pressWhileAPageRendersWaitsForIt_data()
{
    // The number picks the call made while the document is held; it must match the if chain in the
    // test.
    QTest::addColumn<int>("path");
    QTest::newRow("press, no tool (selection module)") << 0;
    QTest::newRow("press, comment selected (comment module)") << 1;
    QTest::newRow("right-click menu") << 2;
}

// A render on another thread holds the document for a while; a click on a comment in that time
// must still select it, not read as a click on empty page.
void TestCommentModule::pressWhileAPageRendersWaitsForIt()
{
    QFETCH(int, path);
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    const PDFCORE_OBJECT_ID id =
        CommentTest::AddComment(fixture.Document(), 0, 20, QRectF(100, 100, 100, 80));
    // A second comment away from the click. In path 1 it is selected beforehand, so the final
    // check on id shows that the press moved the selection and did not merely leave one in place.
    const PDFCORE_OBJECT_ID other =
        CommentTest::AddComment(fixture.Document(), 0, 20, QRectF(300, 300, 100, 80));
    CommentModule& module = fixture.Module();
    if (path == 1)
        QVERIFY(module.SelectComment(1, other, false) != 0);
    const QPoint at = ViewportPoint(fixture, 1, QPointF(101, 140));

    // Signals that the renderer thread really has the document. Without it the click could run
    // before the lock was taken, and the test would pass without any waiting.
    std::promise<void> held;
    std::thread renderer([&fixture, &held] {
        // The lock lives until the lambda returns, so it covers the whole 100 ms sleep, and it is
        // taken before held is set.
        auto lock = fixture.Document().HoldForTest();
        held.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    // From here the click has to meet a held document, as the thread has only its sleep left
    // before letting go.
    held.get_future().wait();
    if (path == 0)
        fixture.Core().GetSelectionModule()->MousePress(at.x(), at.y());
    else if (path == 1)
        module.MousePress(at.x(), at.y());
    else
        QCOMPARE(module.SelectCommentAtPos(at.x(), at.y()), int(PDFCORE_COMMENT_RECTANGLE));
    renderer.join();

    // The same outcome is required of all three paths: page 1 and the clicked comment, though the
    // document was busy when the click came.
    int page = 0;
    PDFCORE_OBJECT_ID selected{};
    module.GetSelectedComment(page, selected);
    QCOMPARE(page, 1);
    QCOMPARE(selected.num, id.num);
}

// With comments hidden a press on a comment clears the selection and shows no toolbar.
void TestCommentModule::pressWithCommentsHiddenClearsTheSelection()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    const PDFCORE_OBJECT_ID id =
        CommentTest::AddComment(fixture.Document(), 0, 20, QRectF(100, 100, 100, 80));
    CommentModule& module = fixture.Module();
    // SelectComment returns the comment's type, so nonzero means it was selected. There has to be
    // a selection before the press, or finding none afterwards would prove nothing.
    QVERIFY(module.SelectComment(1, id, false) != 0);
    fixture.Core().ShowComments(false);
    // The spies start after the comments were hidden, so they record only what the press itself
    // causes.
    QSignalSpy toolbar(&module, &CommentModule::SignalPopupCommentToolbar);
    QSignalSpy note(&module, &CommentModule::SignalShowCommentNote);
    const QPoint at = ViewportPoint(fixture, 1, QPointF(101, 140));
    module.MousePress(at.x(), at.y());
    QVERIFY(!module.HasSelectedComment());
    QVERIFY(!module.GetItem());
    // The press may send the toolbar signal any number of times, even none, as long as each one
    // says hide.
    for (const QList<QVariant>& shown : toolbar)
        QCOMPARE(shown.first().toBool(), false);
    QCOMPARE(note.count(), 0);
    // The lookup by position must agree with the press: a hidden comment is not found, which is
    // reported as 0.
    QCOMPARE(module.SelectCommentAtPos(at.x(), at.y()), 0);
}

void TestCommentModule::selectCommentAtPos()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    CommentTest::AddComment(fixture.Document(), 0, 3, QRectF(100, 100, 100, 80));
    CommentModule& module = fixture.Module();
    // An ellipse in a box of x 100 to 200 and y 100 to 180 touches the top edge at (150, 100).
    // This point is one below that, on the curve; a point near a corner of the box would miss it.
    const QPoint at = ViewportPoint(fixture, 1, QPointF(150, 101));
    QCOMPARE(module.SelectCommentAtPos(at.x(), at.y()), int(PDFCORE_COMMENT_ELLIPSE));
    QVERIFY(module.HasSelectedComment());
    QCOMPARE(module.GetItem()->type(), 5);
    const QPoint empty = ViewportPoint(fixture, 1, QPointF(400, 600));
    // Nothing under the point gives 0, where a hit gives the comment's type.
    QCOMPARE(module.SelectCommentAtPos(empty.x(), empty.y()), 0);
}

// A release with the sticky-note tool adds a note whose icon hangs 8 points up and left of the
// point, then asks for the note editor and disarms the tool; with a comment selected it adds none.
void TestCommentModule::releaseWithTheNoteToolAddsANote()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    CommentModule& module = fixture.Module();
    const PDFCORE_OBJECT_ID rect = CommentTest::AddComment(doc, 0, 20, QRectF(300, 300, 50, 50));
    // The selected rectangle is what must keep the first release from adding a note, although the
    // note tool is armed.
    QVERIFY(module.SelectComment(1, rect, false) != 0);
    module.SetCommentTool(PDFCORE_COMMENT_STICKY_NOTE);
    const QPoint at = ViewportPoint(fixture, 1, QPointF(100, 200));
    module.MouseRelease(at.x(), at.y());
    QCOMPARE(CommentTest::Comments(doc, 0, 24).size(), 0);

    // Page 0 with an empty id clears the selection. The tool is not set again, so the second
    // release also relies on the first one having left it armed.
    module.SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    QSignalSpy added(&module, &CommentModule::SignalCommentAdded);
    QSignalSpy editor(&module, &CommentModule::SignalPopupCommentNote);
    module.MouseRelease(at.x(), at.y());
    const QList<PDFCORE_COMMENT_INFO> notes = CommentTest::Comments(doc, 0, 24);
    QCOMPARE(notes.size(), 1);
    // The release point was rounded to a whole pixel, and one pixel is 1 / scale points, so the
    // icon may be off by that much; 0.01 covers float rounding. At scale 2 the allowance is 0.51
    // points around the expected corner, (100 - 8, 200 - 8) = (92, 192).
    const double unit = 1.0 / fixture.Core().GetDisplayModule()->GetScale() + 0.01;
    QVERIFY2(qAbs(notes.first().rect.left - 92) <= unit && qAbs(notes.first().rect.top - 192) <= unit,
             qPrintable(QStringLiteral("%1, %2").arg(notes.first().rect.left).arg(notes.first().rect.top)));
    QCOMPARE(added.count(), 1);
    QCOMPARE(editor.count(), 1);
    // The editor must be asked for the note just added, not for the rectangle selected earlier.
    QCOMPARE(editor.first().at(1).value<PDFCORE_OBJECT_ID>().num, notes.first().id.num);
    QCOMPARE(module.GetCommentTool(), 0);
}

// Moves show the hover note only while an item is on the overlay and no click tool is armed: a
// note's text, nothing for a typewriter comment.
void TestCommentModule::hoverNotesWhileAnItemIsShown()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    CommentModule& module = fixture.Module();
    const PDFCORE_OBJECT_ID note = CommentTest::AddComment(doc, 0, 24, QRectF(100, 100, 20, 20));
    // The stored info is read in full first, so that the update changes the contents and hands
    // every other field back as it was.
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(doc.GetCommentInfo(0, note, &info));
    // info.contents points into this array, which therefore has to stay alive and unchanged until
    // UpdateComment returns.
    QByteArray text("Read me");
    info.contents = text.data();
    QVERIFY(doc.UpdateComment(0, info));
    QSignalSpy shown(&module, &CommentModule::SignalShowCommentNote);
    const QPoint onNote = ViewportPoint(fixture, 1, QPointF(108, 108));
    // With each of these tools armed, a move over the note must stay silent. The rectangle tool
    // below is not one of them, and the same move then shows the note.
    for (const int tool : {4, 7, 22, 24}) {
        module.SetCommentTool(tool);
        module.MouseMove(onNote.x(), onNote.y());
    }
    QCOMPARE(shown.count(), 0);
    module.SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
    module.MouseMove(onNote.x(), onNote.y());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("Fixture"));
    QCOMPARE(shown.last().at(1).toString(), QStringLiteral("Read me"));
    // Leaving the note sends the signal once more with both strings empty, which is how the
    // receiver learns that there is nothing to show.
    const QPoint empty = ViewportPoint(fixture, 1, QPointF(400, 300));
    module.MouseMove(empty.x(), empty.y());
    QCOMPARE(shown.count(), 2);
    QVERIFY(shown.last().at(0).toString().isEmpty() && shown.last().at(1).toString().isEmpty());
}

void TestCommentModule::hoverNoteOfAnAttachmentNamesItsFile()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    const QString path = fixture.Dir() + QStringLiteral("/minutes.txt");
    QVERIFY(WriteFile(path, "minutes"));
    const PDFCORE_OBJECT_ID id = CommentTest::AddAttachment(fixture.Document(), 0, QPointF(50, 50), path);
    QVERIFY(id.num > 0);
    CommentModule& module = fixture.Module();
    QSignalSpy shown(&module, &CommentModule::SignalShowCommentNote);
    // Called directly, so no pointer position, tool or item on the overlay plays a part. The text
    // is the bare file name, without the folder it was attached from.
    module.ShowCommentNote(1, id);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().at(0).toString(), QStringLiteral("Fixture"));
    QCOMPARE(shown.first().at(1).toString(), QStringLiteral("minutes.txt"));
    // A page of -1 with an empty id stands for no comment and sends empty text.
    module.ShowCommentNote(-1, PDFCORE_OBJECT_ID{});
    QCOMPARE(shown.count(), 2);
    QVERIFY(shown.last().at(1).toString().isEmpty());
}

// A comment out of sight is scrolled to; one in sight only repaints.
void TestCommentModule::gotoCommentScrollsItIntoView()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(3));
    const PDFCORE_OBJECT_ID id =
        CommentTest::AddComment(fixture.Document(), 2, 20, QRectF(100, 600, 100, 80));
    DisplayModule* display = fixture.Core().GetDisplayModule();
    // Page 3 must start out of view, or the scroll checked below would prove nothing.
    QVERIFY(!display->IsPageVisible(3));
    fixture.Module().GotoComment(3, id, false);
    // Keeps running the event loop until the page shows or the wait times out, so the scroll need
    // not be finished when GotoComment returns.
    QTRY_VERIFY(display->IsPageVisible(3));
    const QRectF shown = display->PageRectToViewport(3, QRectF(100, 600, 100, 80));
    // A visible page is not enough: some part of the comment itself must lie within the viewport.
    QVERIFY(QRectF(fixture.View().viewport()->rect()).intersects(shown));
    const int scroll = fixture.View().verticalScrollBar()->value();
    // The comment is in sight now, so going to it again must not move the scroll bar.
    fixture.Module().GotoComment(3, id, false);
    QCOMPARE(fixture.View().verticalScrollBar()->value(), scroll);
}

// The attachment's name comes from the document: "../../x.txt" is saved as x.txt inside the
// attachment folder, and the window is asked to open that file only once it was written.
void TestCommentModule::gotoCommentOpensAttachmentsInsideTheirFolder()
{
    // A file on disk cannot have slashes in its name, so the document is first saved with a plain
    // attachment name and the name is then replaced in the saved bytes.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("hostile.pdf"));
    {
        // The inner scope ends this fixture, and its hold on the document, before the saved file
        // is read and rewritten.
        CommentFixture fixture;
        QVERIFY(fixture.Open(1));
        const QString path = fixture.Dir() + QStringLiteral("/zzzzzz.txt");
        QVERIFY(WriteFile(path, "payload"));
        QVERIFY(CommentTest::AddAttachment(fixture.Document(), 0, QPointF(50, 50), path).num > 0);
        QCOMPARE(fixture.Document().Save(source.toUtf8().constData()), 0);
    }
    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // QByteArray::replace does nothing when there is no match. Checking first makes a name stored
    // in another form fail here, with its reason, and not further down as a wrong file name.
    QVERIFY2(bytes.contains("(zzzzzz.txt)"), "the file name is written plainly");
    bytes.replace("(zzzzzz.txt)", "(../../x.txt)");
    QVERIFY(WriteFile(source, bytes));

    CommentFixture fixture;
    QVERIFY(fixture.OpenFile(source));
    const QList<PDFCORE_COMMENT_INFO> attachments = CommentTest::Comments(fixture.Document(), 0, 4);
    QCOMPARE(attachments.size(), 1);
    CommentModule& module = fixture.Module();
    QSignalSpy open(&module, &CommentModule::SignalOpenAttachment);
    module.GotoComment(1, attachments.first().id, true);
    QCOMPARE(open.count(), 1);
    const QString saved = open.first().first().toString();
    // The name is appended without a separator, so OpenFolder() has to end in one.
    QCOMPARE(saved, AttachmentModule::OpenFolder() + QStringLiteral("x.txt"));
    QCOMPARE(QFileInfo(saved).absolutePath(), QDir(AttachmentModule::OpenFolder()).absolutePath());
    QFile copy(saved);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // Read back from the saved path, which shows that the attachment's own bytes were written
    // there and not just an empty file.
    QCOMPARE(copy.readAll(), QByteArray("payload"));
}

void TestCommentModule::gotoCommentOpensOnlyAttachments()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(fixture.Document(), 0, 20, QRectF(100, 100, 50, 50));
    QSignalSpy open(&fixture.Module(), &CommentModule::SignalOpenAttachment);
    // Both calls ask for opening with true. The first names a comment that is no attachment, the
    // second an empty id; neither may reach the window.
    fixture.Module().GotoComment(1, id, true);
    fixture.Module().GotoComment(1, PDFCORE_OBJECT_ID{}, true);
    QCOMPARE(open.count(), 0);
}

void TestCommentModule::doubleClickOpensNoteOrAttachment()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    CommentModule& module = fixture.Module();
    const PDFCORE_OBJECT_ID note = CommentTest::AddComment(doc, 0, 24, QRectF(100, 100, 20, 20));
    const QString path = fixture.Dir() + QStringLiteral("/sheet.txt");
    QVERIFY(WriteFile(path, "sheet"));
    const PDFCORE_OBJECT_ID attachment = CommentTest::AddAttachment(doc, 0, QPointF(200, 200), path);
    QSignalSpy noteEditor(&module, &CommentModule::SignalOpenNote);
    QSignalSpy open(&module, &CommentModule::SignalOpenAttachment);
    QVERIFY(module.SelectComment(1, note, false) != 0);
    // (0, 0) is nowhere near the note, so the double click has to act on the selected comment, not
    // on what lies under the pointer.
    module.MouseDoubleClick(0, 0);
    QCOMPARE(noteEditor.count(), 1);
    QVERIFY(module.SelectComment(1, attachment, false) != 0);
    // The second route: the overlay item reports the double click itself. The item must be fetched
    // after SelectComment, since it belongs to the current selection.
    emit module.GetItem()->mouseDoubleClicked();
    QCOMPARE(open.count(), 1);
    QVERIFY(open.first().first().toString().endsWith(QStringLiteral("/sheet.txt")));
    // Still the one from before: an attachment opens its file and no note editor.
    QCOMPARE(noteEditor.count(), 1);
}

void TestCommentModule::typewriterRectIsGrown()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(fixture.Document(), 0, 7, QRectF(100, 100, 150, 40));
    CommentModule& module = fixture.Module();
    QCOMPARE(module.SelectComment(1, id, false), int(PDFCORE_COMMENT_TYPEWRITER));
    PDFCORE_COMMENT_INFO info{};
    // The expected rectangle is built from what the document stored, not from the numbers passed
    // to AddComment.
    QVERIFY(fixture.Document().GetCommentInfo(0, id, &info));
    const QRectF mapped = fixture.Core().GetDisplayModule()->PageRectToViewport(1, CommentTest::RectOf(info));
    // The margin is added after mapping, so it is 4 viewport pixels on each side at any zoom, not
    // 4 page points: a mapped width of 150 would become 158.
    QCOMPARE(module.GetSelectedCommentRect(), mapped.adjusted(-4, -4, 4, 4));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end of that same file.
KVTEST_MAIN(TestCommentModule)
#include "comment_module.moc"
