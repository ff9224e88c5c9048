// Caret editing of typewriter comments: typing, moving, selecting, deleting and styling a new
// comment, kept through save and reload and readable by other PDF tools.

#include "annotfixture.h"
#include "contentfixture.h"
#include "kvtest.h"
#include "pdffixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace ContentFixture;

namespace {

std::string Contents(PdfDocument& doc, PDFCORE_OBJECT_ID id)
{
    return doc.GetCommentContents(0, id);
}

// An unknown id gives an empty rectangle, so the size checks in the callers fail instead of
// reading stale numbers. Page coordinates grow downward: top is the smaller y, and top + 5 lies
// just inside the first line.
QRectF RectOf(PdfDocument& doc, PDFCORE_OBJECT_ID id)
{
    PDFCORE_COMMENT_INFO info{};
    if (!doc.GetCommentInfo(0, id, &info))
        return {};
    return QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom));
}

// Takes one of two entry points by length: a single UTF-16 unit goes in as a typed character,
// anything else as a run of text. A failing QVERIFY here returns from this helper only, so the
// calling test goes on to its next statement.
void Type(PdfDocument& doc, PDFCORE_OBJECT_ID id, const QString& text)
{
    std::vector<int32_t> codes;
    // The loop passes UTF-16 units, not code points. U+1F600 arrives as the two surrogates 0xD83D
    // and 0xDE00, and the engine has to join them for the contents to read back as one four-byte
    // UTF-8 character.
    for (QChar c : text)
        codes.push_back(c.unicode());
    if (codes.size() == 1)
        QVERIFY(doc.AddCharInComment(0, id, codes[0]));
    else
        QVERIFY(doc.AddTextLinesInComment(0, id, codes.data(), int(codes.size())));
}

// The box of the dark pixels of the image inside area.
QRect InkBox(const QImage& image, const QRectF& area)
{
    // Starts null, and uniting a null QRect with a pixel gives just that pixel. Without dark
    // pixels the result stays null.
    QRect ink;
    // toAlignedRect rounds outward so that partly covered edge pixels count, and the intersection
    // keeps pixel() inside the image. QRect's right and bottom are inclusive, hence the <= in both
    // loops.
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Uses the same area rounding and darkness limit as InkBox, but counts the pixels, which lets two
// renderings be compared by stroke weight.
int DarkPixels(const QImage& image, const QRectF& area)
{
    int dark = 0;
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace

// Each slot initialises the engine and builds its own document, so the slots can run alone or in
// any order. Rendering at scale 1 makes one page unit one pixel, which is why comment boxes serve
// directly as pixel areas.
class EngineTypewriterTest : public QObject
{
    Q_OBJECT

private slots:
    void typeMoveSelectDelete();
    void commentAndTextBlockSessionsStaySeparate();
    void stylesShowAndSurviveSaving();
    void emptyCommentIsRefusedAtFocusLoss();
    void styleComesFromTheRecordAndSurvivesMoving();
    void rotatedPageShowsTextUpright();

private:
    // Shared by the slots that save files, so each of them needs file names of its own. The
    // directory is removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Walks one comment through typing, caret movement, selection and deletion, then unwinds the undo
// history to the empty document. The later undo checks depend on exactly which steps the earlier
// sessions left behind.
void EngineTypewriterTest::typeMoveSelectDelete()
{
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    auto doc = AnnotFixture::NewDocument();
    QVERIFY(doc);
    const PDFCORE_OBJECT_ID id = AnnotFixture::AddTypewriter(*doc, PDFCORE_POINT{100, 100});
    QVERIFY(id.num > 0);
    QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{102, 102}));
    Type(*doc, id, QStringLiteral("H"));
    Type(*doc, id, QStringLiteral("ello"));
    Type(*doc, id, QStringLiteral("\nwörld ") + QString::fromUcs4(U"\U0001F600"));
    QCOMPARE(Contents(*doc, id), std::string("Hello\nwörld \xF0\x9F\x98\x80"));
    // The box grew to hold both lines.
    const QRectF box = RectOf(*doc, id);
    QVERIFY(box.width() > 40 && box.height() > 30);

    TextCaretRecord caret{};
    QVERIFY(doc->GetCommentCursor(0, &caret));
    QVERIFY(caret.caretEnd.y > box.top() + 20); // on the second line
    QVERIFY(doc->MoveCommentCursor(0, id, 1));  // up
    TextCaretRecord up{};
    QVERIFY(doc->GetCommentCursor(0, &up));
    // Compares the same end of both carets, so the difference is the line step and not the caret's
    // height. A smaller y is higher on the page.
    QVERIFY(up.caretStart.y < caret.caretStart.y - 10);

    // Select the first line by dragging over it and delete it.
    QVERIFY(doc->UpdateCommentSelection(0, id, PDFCORE_POINT{float(box.left()) + 1, float(box.top()) + 5},
                                        PDFCORE_POINT{float(box.right()) - 1, float(box.top()) + 5}));
    const std::vector<PDFCORE_RECT> lines = doc->GetCommentSelectionLineRects(0);
    QCOMPARE(int(lines.size()), 1);
    const std::vector<int32_t> selected = doc->GetCommentSelectionLineUnicode(0, 0);
    // The vector holds code points without a terminator, so the length must be passed. The
    // selected text ends before the line break, which is why the break needs a deletion of its own
    // below.
    QCOMPARE(QString::fromUcs4(reinterpret_cast<const char32_t*>(selected.data()), int(selected.size())),
             QStringLiteral("Hello"));
    QVERIFY(doc->DeleteCommentSelection(0, id));
    // True deletes the character after the caret and false the one before it. Removing the
    // selection leaves the caret at the very start, so only the forward direction has something to
    // delete.
    QVERIFY(doc->DeleteCharInComment(0, id, true)); // the line break after it
    QCOMPARE(Contents(*doc, id), std::string("wörld \xF0\x9F\x98\x80"));
    QVERIFY(doc->DeleteCharInComment(0, id, false) == false); // nothing before the caret
    QVERIFY(doc->KillCommentFocus(0, id));
    // The focus session is one step: undo takes all of its typing back and keeps the comment.
    QVERIFY(doc->Undo());
    QCOMPARE(Contents(*doc, id), std::string());
    QVERIFY(doc->CanUndo()); // adding the comment
    // Undo ends an open session before it acts.
    QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{102, 102}));
    // The session is deliberately left open here, so that Undo has to close it and take back "xy"
    // in one call.
    Type(*doc, id, QStringLiteral("xy"));
    QVERIFY(doc->Undo());
    QCOMPARE(Contents(*doc, id), std::string());
    // A focus without a change leaves no step: the next undo removes the comment itself.
    QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{102, 102}));
    QVERIFY(!doc->KillCommentFocus(0, id)); // refused as empty, but the session ends
    // The only step left is the adding of the comment. Had the empty session recorded a step, this
    // undo would have used that up, and the comment would still be found below.
    QVERIFY(doc->Undo());
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(!doc->GetCommentInfo(0, id, &info));
    QVERIFY(!doc->CanUndo());
}

// Builds four steps in order: add the comment, type "ab", type 'x' in the text block, type "c".
// The three undos take back "c", then 'x', then "ab", and the checks after each show that no step
// swallowed its neighbour.
void EngineTypewriterTest::commentAndTextBlockSessionsStaySeparate()
{
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.pdf"));
    QVERIFY(WriteTextDocument(path));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    // Taken before any edit, as the reference for the page text after the text block's step is
    // undone.
    const QString before = PageString(doc, kTextPage);
    const PDFCORE_OBJECT_ID id = AnnotFixture::AddTypewriter(doc, PDFCORE_POINT{300, 700});
    QVERIFY(id.num > 0);
    QVERIFY(doc.SetCommentFocus(0, id, PDFCORE_POINT{302, 702}));
    Type(doc, id, QStringLiteral("ab"));
    // Focusing a text block ends the comment's session: each is its own step.
    const QPointF inside = MiddleBlockArea().center();
    QVERIFY(doc.SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
    QVERIFY(doc.AddCharInTextBlock(kTextPage, 'x'));
    Type(doc, id, QStringLiteral("c")); // outside a session: a step of its own
    QVERIFY(doc.Undo());
    QCOMPARE(Contents(doc, id), std::string("ab"));
    QVERIFY(doc.Undo());
    // Spaces are dropped on both sides, so the comparison covers the characters and their order
    // but not the spacing of the extracted text.
    QCOMPARE(PageString(doc, kTextPage).remove(QLatin1Char(' ')), QString(before).remove(QLatin1Char(' ')));
    QCOMPARE(Contents(doc, id), std::string("ab"));
    QVERIFY(doc.Undo());
    QCOMPARE(Contents(doc, id), std::string());
}

void EngineTypewriterTest::stylesShowAndSurviveSaving()
{
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    auto doc = AnnotFixture::NewDocument();
    QVERIFY(doc);
    const PDFCORE_OBJECT_ID id = AnnotFixture::AddTypewriter(*doc, PDFCORE_POINT{100, 100});
    QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{102, 102}));
    Type(*doc, id, QStringLiteral("Styled words"));
    // Rendered with the focus session still open, so typed text must show before the session is
    // closed.
    const QImage plain = AnnotFixture::Render(*doc, 0, 1.f);
    const QRectF before = RectOf(*doc, id);
    const int plainInk = DarkPixels(plain, before);

    QVERIFY(doc->SetCommentBold(0, id, 1));
    // The box is read again because styling may resize it. With 400 plain dark pixels, bold needs
    // more than 460 to pass.
    const int boldInk = DarkPixels(AnnotFixture::Render(*doc, 0, 1.f), RectOf(*doc, id));
    QVERIFY2(boldInk > plainInk * 1.15,
             qPrintable(QStringLiteral("%1 against %2").arg(boldInk).arg(plainInk)));
    QVERIFY(doc->SetCommentItalic(0, id, 1));
    QVERIFY(doc->SetCommentUnderline(0, id, 1));
    const QImage styled = AnnotFixture::Render(*doc, 0, 1.f);
    // The underline is a dark bar across the whole line below the baseline.
    const QRectF box = RectOf(*doc, id);
    // Finds the longest unbroken horizontal run of dark pixels in the box; a single light pixel
    // resets the count. Gaps between letters keep rows of text short, so only a bar can pass 0.6
    // of the width: for a box 100 wide, at least 61 pixels in a row.
    int longest = 0;
    for (int y = int(box.top()); y < int(box.bottom()); ++y) {
        int run = 0;
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            // The limit is 200 here, not 128, so that a thin line blurred over two pixel rows
            // still counts as dark.
            run = qGray(styled.pixel(x, y)) < 200 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    QVERIFY2(longest > box.width() * 0.6, "no underline drawn");
    QVERIFY(doc->SetCommentFontColor(0, id, PDFCORE_COLOR{0, 0, 1}));
    TextCaretRecord caret{};
    QVERIFY(doc->GetCommentCursor(0, &caret));
    QCOMPARE(caret.style.bold, 1);
    QCOMPARE(caret.style.italic, 1);
    QCOMPARE(caret.style.underline, 1);
    QVERIFY(!doc->SetCommentFontSize(0, PDFCORE_OBJECT_ID{9999, 0}, 20)); // no such comment
    // Closes the session before the reference picture is taken, so the saved file is compared with
    // the finished comment.
    QVERIFY(doc->KillCommentFocus(0, id));
    const QImage shown = AnnotFixture::Render(*doc, 0, 1.f);

    // Reloaded, the comment looks the same and keeps its text and style.
    const QString path = m_dir.filePath("typewriter.pdf");
    auto reloaded = AnnotFixture::SaveAndReload(*doc, path);
    QVERIFY(reloaded);
    // Compares the images pixel for pixel. This also covers italic and underline, which are not
    // read back from the caret below.
    QCOMPARE(AnnotFixture::Render(*reloaded, 0, 1.f), shown);
    // The old id is used on the reloaded document, so saving has to keep the comment's object
    // number.
    QCOMPARE(Contents(*reloaded, id), std::string("Styled words"));
    QVERIFY(reloaded->SetCommentFocus(0, id, PDFCORE_POINT{float(box.left()) + 2, float(box.top()) + 5}));
    QVERIFY(reloaded->GetCommentCursor(0, &caret));
    QCOMPARE(caret.style.bold, 1);
    QCOMPARE(caret.style.blue, 1.f);

    // Another PDF tool reads the text.
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    // By now the engine's own checks have passed; without the tool only the outside reading of the
    // file is skipped.
    if (mutool.isEmpty())
        QSKIP("mutool is not installed");
    QProcess tool;
    tool.start(mutool, {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"), path});
    QVERIFY(tool.waitForFinished(30000));
    QVERIFY2(tool.readAllStandardOutput().contains("Styled words"), "mutool does not see the text");
}

// Refusal is a return value, not a lock: the first KillCommentFocus returns false for the empty
// comment, yet the comment can be focused again, and one typed character is enough for the next
// call to succeed.
void EngineTypewriterTest::emptyCommentIsRefusedAtFocusLoss()
{
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    auto doc = AnnotFixture::NewDocument();
    QVERIFY(doc);
    const PDFCORE_OBJECT_ID id = AnnotFixture::AddTypewriter(*doc, PDFCORE_POINT{100, 100});
    QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{102, 102}));
    QVERIFY(!doc->KillCommentFocus(0, id));
    QVERIFY(doc->SetCommentFocus(0, id, PDFCORE_POINT{102, 102}));
    Type(*doc, id, QStringLiteral("x"));
    QVERIFY(doc->KillCommentFocus(0, id));
    // Calls on a comment that is not a typewriter comment refuse.
    QVERIFY(!doc->SetCommentFocus(0, PDFCORE_OBJECT_ID{9999, 0}, PDFCORE_POINT{1, 1}));
    QVERIFY(!doc->AddCharInComment(0, PDFCORE_OBJECT_ID{9999, 0}, 'a'));
}

// Creates a comment with text and style directly from a record, without a focus session, then
// moves it by writing back a changed record.
void EngineTypewriterTest::styleComesFromTheRecordAndSurvivesMoving()
{
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    auto doc = AnnotFixture::NewDocument();
    QVERIFY(doc);
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_TYPEWRITER;
    info.opacity = 1;
    PDFCORE_POINT point{100, 100};
    // The record only points at the list, the point and the text array, so these locals have to
    // stay alive until AddComment has returned.
    PDFCORE_POINT_LIST list{&point, 1, 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    qstrncpy(info.textStyle.fontName, "Helvetica", sizeof info.textStyle.fontName);
    info.textStyle.fontSize = 16;
    info.textStyle.bold = 1;
    info.textStyle.underline = 1;
    char text[] = "Moving words";
    info.contents = text;
    QVERIFY(doc->AddComment(0, &info));
    PDFCORE_COMMENT_INFO read{};
    // AddComment writes the new comment's id into the record, and the lookups from here on rely on
    // it.
    QVERIFY(doc->GetCommentInfo(0, info.id, &read));
    QCOMPARE(read.textStyle.bold, 1);
    QCOMPARE(read.textStyle.underline, 1);
    // Moved by the comment editor's record: the style and the engine's own drawing stay.
    read.rect.left += 100;
    read.rect.right += 100;
    read.rect.top += 200;
    read.rect.bottom += 200;
    // The anchor point has to follow the rectangle, or the record would carry two different
    // positions.
    PDFCORE_POINT anchor{read.rect.left, read.rect.top};
    PDFCORE_POINT_LIST anchorList{&anchor, 1, 0};
    read.pointLists = &anchorList;
    read.pointListCount = 1;
    QVERIFY(doc->UpdateComment(0, read));
    PDFCORE_COMMENT_INFO moved{};
    QVERIFY(doc->GetCommentInfo(0, info.id, &moved));
    QCOMPARE(moved.textStyle.bold, 1);
    QCOMPARE(moved.textStyle.fontSize, 16.f);
    const QImage render = AnnotFixture::Render(*doc, 0, 1.f);
    const QRectF box(QPointF(moved.rect.left, moved.rect.top), QPointF(moved.rect.right, moved.rect.bottom));
    // The comment was anchored at 100, 100, so the shift puts its top left corner at 200, 300,
    // with half a unit allowed for rounding.
    QVERIFY(std::abs(box.left() - 200) < 0.5 && std::abs(box.top() - 300) < 0.5);
    int longest = 0;
    for (int y = int(box.top()); y < int(box.bottom()); ++y) {
        int run = 0;
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            run = qGray(render.pixel(x, y)) < 200 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    QVERIFY2(longest > box.width() * 0.6, "the moved comment lost its underline");
}

void EngineTypewriterTest::rotatedPageShowsTextUpright()
{
    // A page turned a quarter by /Rotate 90, without text of its own.
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    PdfFixtures::Spec spec;
    spec.rotate = 90;
    spec.pageLines = {QStringList{}};
    const QString source = m_dir.filePath("rotated.pdf");
    QVERIFY(PdfFixtures::WriteDocument(source, spec));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    // The reported size is that of the page as shown: the quarter turn makes the long side, 792,
    // the width.
    QCOMPARE(doc.GetPageSize(0).width, 792.f);
    const PDFCORE_OBJECT_ID id = AnnotFixture::AddTypewriter(doc, PDFCORE_POINT{200, 200});
    QVERIFY(id.num > 0);
    QVERIFY(doc.SetCommentFocus(0, id, PDFCORE_POINT{202, 202}));
    Type(doc, id, QStringLiteral("Upright words"));
    // The caret stands upright on the page as shown.
    TextCaretRecord caret{};
    QVERIFY(doc.GetCommentCursor(0, &caret));
    // Equal x at both ends means a vertical caret. Text laid out along the unrotated page would
    // give a horizontal one.
    QCOMPARE(caret.caretStart.x, caret.caretEnd.x);
    QVERIFY(caret.caretEnd.y > caret.caretStart.y + 5);
    QVERIFY(doc.KillCommentFocus(0, id));

    // The line runs across the page as shown, here and in MuPDF's own renderer of the saved file.
    const QRectF box = RectOf(doc, id);
    // Text running sideways would swap the two sides and fail: a box of 90 x 20 passes, one of 20
    // x 90 does not.
    QVERIFY2(box.width() > box.height() * 3,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    // The margin of 20 catches ink drawn outside the box, so that misplaced text shows up in the
    // measurements instead of being cut off.
    const QRect ours = InkBox(AnnotFixture::Render(doc, 0, 1.f), box.adjusted(-20, -20, 20, 20));
    QVERIFY2(ours.width() > ours.height() * 3,
             qPrintable(QStringLiteral("ink %1 x %2").arg(ours.width()).arg(ours.height())));
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mutool.isEmpty())
        QSKIP("mutool is not installed");
    const QString saved = m_dir.filePath("rotated-saved.pdf");
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QString picture = m_dir.filePath("rotated-mutool.png");
    QProcess tool;
    // At 72 dpi one pixel is one point, so the picture shares the coordinates of the engine's
    // rendering at scale 1. The last argument selects the first page.
    tool.start(mutool, {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-r"),
                        QStringLiteral("72"), QStringLiteral("-o"), picture, saved, QStringLiteral("1")});
    QVERIFY(tool.waitForFinished(30000));
    const QImage drawn(picture);
    // A picture that was not written loads as a null image and stops the test here, before any ink
    // is measured.
    QCOMPARE(drawn.size(), QSize(792, 612));
    const QRect theirs = InkBox(drawn, box.adjusted(-20, -20, 20, 20));
    // Two renderers smooth edges differently, so the centres may differ by 2 pixels and the sizes
    // by 3. A wrong rotation or offset goes far beyond that.
    QVERIFY2(qAbs(theirs.center().x() - ours.center().x()) <= 2 &&
                 qAbs(theirs.center().y() - ours.center().y()) <= 2 &&
                 qAbs(theirs.width() - ours.width()) <= 3 && qAbs(theirs.height() - ours.height()) <= 3,
             qPrintable(QStringLiteral("mutool draws the ink at %1,%2 %3 x %4")
                            .arg(theirs.x())
                            .arg(theirs.y())
                            .arg(theirs.width())
                            .arg(theirs.height())));
}

KVTEST_MAIN(EngineTypewriterTest)
#include "engine_typewriter.moc"
