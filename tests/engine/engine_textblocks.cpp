// Text blocks of page content: replacing a block's text leaves every other glyph where it was,
// the new text extracts as typed, a typing session is one undo step, and the caret, selection
// and styles behave as an editor expects.

#include "annotfixture.h"
#include "contentfixture.h"
#include "kvtest.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

using namespace ContentFixture;

namespace {

// Tests editing text blocks in a page's own content by driving the engine as an editor would:
// hit-test a point, focus the block there, type, select or style, then end the focus. The page is
// captured as glyph lists, extracted strings or rendered images before and after the edit, and the
// differences are confined to the area that was meant to change. Edits need an open focus, and the
// block index is taken before typing because ending the focus asks for it. Engine rectangles have
// y growing downward, as the images do, so both compare directly.
QRectF FromEngine(const PDFCORE_RECT& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// Splits by UTF-16 unit, not by character: a character outside the basic plane gives two entries,
// so U+1F600 becomes 0xD83D followed by 0xDE00. The size of the result is therefore the number of
// units, which is the count the typing calls are given.
std::vector<int32_t> Utf16Codes(const QString& text)
{
    std::vector<int32_t> codes;
    for (QChar c : text)
        codes.push_back(c.unicode());
    return codes;
}

// The block under the point, -1 when none.
int BlockAt(PdfDocument& doc, int page, QPointF p)
{
    PDFCORE_PAGE_ELEMENT element{};
    // The hit test answers for other kinds of page element too, so a hit on something that is not
    // text has to count as no block. Callers rely on -1 for both cases.
    if (!doc.GetPageElementAtPos(page, PDFCORE_POINT{float(p.x()), float(p.y())}, &element) ||
        element.kind != PDFCORE_ELEMENT_TEXT_BLOCK)
        return -1;
    return element.index;
}

// Focuses the block at the point, selects all of it and types the text in its place.
bool ReplaceBlockText(PdfDocument& doc, int page, QPointF inside, const QString& text)
{
    // The index is looked up before the focus is taken, because the rectangle query here and the
    // call that ends the focus both need it.
    const int index = BlockAt(doc, page, inside);
    PDFCORE_RECT rect{};
    if (index < 0 || !doc.GetTextBlockRectByIndex(page, index, &rect))
        return false;
    if (!doc.SetTextBlockFocus(page, PDFCORE_POINT{float(inside.x()), float(inside.y())}))
        return false;
    // The selection runs from the top left corner to the bottom right one. Both points are moved
    // 0.1 inward so that they lie inside the block and not on its border, where rounding to float
    // could put them outside.
    const PDFCORE_POINT start{rect.left + 0.1f, rect.top + 0.1f}, end{rect.right - 0.1f, rect.bottom - 0.1f};
    if (!doc.UpdateTextBlockSelection(page, start, end))
        return false;
    const std::vector<int32_t> codes = Utf16Codes(text);
    if (!doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size())))
        return false;
    return doc.KillTextBlockFocus(page, index, 0);
}

// Both areas are widened by one point on each side, so a glyph of the edited text that sits right
// on the border is still left out of the comparison. A box from 100 to 200 covers 99 to 201.
QVector<QRectF> Around(const QRectF& a, const QRectF& b)
{
    return {a.adjusted(-1, -1, 1, 1), b.adjusted(-1, -1, 1, 1)};
}

} // namespace

class EngineTextBlocksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blocksAreListedAndHit();
    void replacedBlockLeavesTheRestAlone_data();
    void replacedBlockLeavesTheRestAlone();
    void typingSessionIsOneUndoStep();
    void enteringAndLeavingChangesNothing_data();
    void enteringAndLeavingChangesNothing();
    void turnedPageKeepsTheDirection();
    void textInsideFormIsNotEditable();
    void caretAndSelection();
    void stylesChangeTheWrittenText();
    void stylesApplyToTheSelection();
    void justifiedLinesFillTheWidth();
    void newBlockAtPoint();
    void deleteBlock();
    void realPageKeepsOtherText();

private:
    std::unique_ptr<PdfDocument> Open();
    // Holds the fixture and the files the tests save. Qt removes the directory when the test
    // object goes, so nothing may rely on those files afterwards.
    QTemporaryDir m_dir;
    // Written once in initTestCase and then read by Open. Tests save under other names, so one
    // test's edits do not reach the next.
    QString m_fixture;
};

// Qt Test runs this before the test functions and skips them if it fails, so they can take the
// initialised library and the written fixture for granted.
void EngineTextBlocksTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    m_fixture = m_dir.filePath("text.pdf");
    QVERIFY(WriteTextDocument(m_fixture));
}

// Loads a fresh copy from disk on each call, so undo history and edits start empty. The answer is
// null when loading fails, and callers must check it before use.
std::unique_ptr<PdfDocument> EngineTextBlocksTest::Open()
{
    auto doc = std::make_unique<PdfDocument>(true);
    if (doc->LoadFile(m_fixture.toUtf8().constData(), "") != 0)
        return nullptr;
    return doc;
}

void EngineTextBlocksTest::blocksAreListedAndHit()
{
    auto doc = Open();
    QVERIFY(doc);
    const std::vector<PDFCORE_RECT> rects = doc->GetTextBlockRectList(kTextPage);
    // The number of blocks on this page is a fixed property of the fixture. newBlockAtPoint builds
    // on it too, expecting 4 after an insertion and 3 after its undo.
    QCOMPARE(int(rects.size()), 3);
    const int middle = BlockAt(*doc, kTextPage, MiddleBlockArea().center());
    QVERIFY(middle >= 0);
    // Ties the two ways of finding a block together: the index from the hit test must address the
    // same block in the rectangle list.
    QVERIFY(MiddleBlockArea().contains(FromEngine(rects[size_t(middle)]).center()));
    QVERIFY(!doc->IsTextBlockEmpty(kTextPage, middle));
    QCOMPARE(BlockAt(*doc, kTextPage, QPointF(500, 50)), -1);
}

void EngineTextBlocksTest::replacedBlockLeavesTheRestAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("latin") << QStringLiteral("Quite new words");
    QTest::newRow("umlauts") << QStringLiteral("Grüße äöü");
    QTest::newRow("greek and euro") << QStringLiteral("αβγ costs €5");
    // This character reaches the engine as a surrogate pair, so the row sends 11 codes for 10
    // characters. It fails if the two halves are written or read back as separate characters.
    QTest::newRow("outside the basic plane")
        << QStringLiteral("smile ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" ok");
    QTest::newRow("two lines") << QStringLiteral("first\nsecond");
}

void EngineTextBlocksTest::replacedBlockLeavesTheRestAlone()
{
    QFETCH(QString, text);
    auto doc = Open();
    QVERIFY(doc);
    const QVector<Glyph> before = Glyphs(*doc, kTextPage);
    // Kept for the last check, where undo has to give back the same pixels as well as the same
    // glyphs.
    const QImage render = Render(*doc, kTextPage);
    const QRectF old = MiddleBlockArea();
    QVERIFY(ReplaceBlockText(*doc, kTextPage, old.center(), text));

    // Every glyph outside the block keeps its code and place; the block reads as typed.
    const QVector<Glyph> after = Glyphs(*doc, kTextPage);
    // Collects the boxes of new glyphs that landed outside the old block area, as text that is
    // wider or has more lines can. It stays null when the new text fits the old area.
    QRectF written;
    QString found;
    for (const Glyph& g : after)
        if (!g.text.trimmed().isEmpty() && !old.contains(g.box.center())) {
            bool elsewhere = false;
            // A glyph counts as already there when one with the same text stood within 0.05 on
            // both axes. A shift of 0.03 is read as the same glyph, one of 0.06 as a newly written
            // one.
            for (const Glyph& b : before)
                elsewhere = elsewhere || (b.text == g.text && std::abs(b.box.left() - g.box.left()) < 0.05 &&
                                          std::abs(b.box.top() - g.box.top()) < 0.05);
            if (!elsewhere)
                written |= g.box;
        }
    // The old area stands in for a null one: widening a null rectangle would give a small box at
    // the page's origin, and glyphs there would wrongly be left out of the comparison.
    const QString diff = DiffGlyphs(before, after, 0.05, Around(old, written.isNull() ? old : written));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QString flat = PageString(*doc, kTextPage);
    QString expected = text;
    // Breaks and spaces are taken out of both sides because extraction may show them differently
    // from what was typed. "first" and "second" on two lines must then read "firstsecond", which
    // still checks their order.
    expected.remove(QLatin1Char('\n'));
    expected.remove(QLatin1Char(' '));
    flat.remove(QLatin1Char(' '));
    QVERIFY2(flat.contains(expected), qPrintable(flat));
    QVERIFY(!flat.contains(QStringLiteral("Middleblock")));

    // Save and reload keep it; undo restores the page's text exactly.
    auto reloaded = AnnotFixture::SaveAndReload(
        *doc, m_dir.filePath(QStringLiteral("replaced-%1.pdf").arg(QTest::currentDataTag())));
    QVERIFY(reloaded);
    QString again = PageString(*reloaded, kTextPage);
    again.remove(QLatin1Char(' '));
    QVERIFY(again.contains(expected));
    // The save above must not use up the history: a single undo afterwards still has to take back
    // the whole replacement.
    QVERIFY(doc->Undo());
    QVERIFY2(DiffGlyphs(before, Glyphs(*doc, kTextPage), 0.0).isEmpty(), "undo did not restore the text");
    QCOMPARE(Render(*doc, kTextPage), render);
}

void EngineTextBlocksTest::typingSessionIsOneUndoStep()
{
    auto doc = Open();
    QVERIFY(doc);
    const QVector<Glyph> before = Glyphs(*doc, kTextPage);
    const QPointF inside = MiddleBlockArea().center();
    const int index = BlockAt(*doc, kTextPage, inside);
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
    for (QChar c : QStringLiteral("typed"))
        QVERIFY(doc->AddCharInTextBlock(kTextPage, c.unicode()));
    // False deletes before the caret, as Backspace does, and true deletes after it. Five letters
    // and this deletion leave "type".
    QVERIFY(doc->DeleteCharInTextBlock(kTextPage, false));
    QVERIFY(doc->KillTextBlockFocus(kTextPage, index, 0));
    QVERIFY(PageString(*doc, kTextPage).contains(QStringLiteral("type")));
    QVERIFY(doc->CanUndo());
    const QVector<Glyph> typed = Glyphs(*doc, kTextPage);
    QVERIFY(doc->Undo());
    // Six keystrokes went in and one undo came out. A step left over here would mean that the
    // session had been recorded in pieces.
    QVERIFY(!doc->CanUndo());
    QVERIFY(DiffGlyphs(before, Glyphs(*doc, kTextPage), 0.0).isEmpty());
    // Redo brings back the text of the last keystroke, not of the first.
    QVERIFY(doc->CanRedo());
    QVERIFY(doc->Redo());
    QVERIFY(DiffGlyphs(typed, Glyphs(*doc, kTextPage), 0.0).isEmpty());
    // Puts the page back before the next part, which needs an empty undo history to show that
    // focusing alone adds nothing to it.
    QVERIFY(doc->Undo());
    // Undo is offered while the session is open, and ends it before it acts.
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
    QVERIFY(!doc->CanUndo());
    QVERIFY(doc->AddCharInTextBlock(kTextPage, 'x'));
    QVERIFY(doc->CanUndo());
    QVERIFY(doc->IsDocDirty());
    QVERIFY(doc->Undo());
    QVERIFY(!doc->CanUndo());
    // Undoing the sole change must also clear the dirty state, not just restore the glyphs.
    QVERIFY(!doc->IsDocDirty());
    QVERIFY(DiffGlyphs(before, Glyphs(*doc, kTextPage), 0.0).isEmpty());
    // A focus without a change leaves no step.
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
    QVERIFY(doc->KillTextBlockFocus(kTextPage, index, 0));
    QVERIFY(!doc->CanUndo());
}

void EngineTextBlocksTest::enteringAndLeavingChangesNothing_data()
{
    // The pause also goes into the names of the saved files, so rows need different values or they
    // would write over each other's output.
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<bool>("greekAfter");
    QTest::newRow("leave at once") << 0 << false;
    // The substitute fonts are ready by then; a later session types with them.
    QTest::newRow("leave after a pause") << 300 << true;
}

// Entering a block prepares its editing (the page without the block, the substitute fonts), but
// only a change writes: leaving without one keeps the document clean, adds no undo step, and a
// save writes the same file as before.
void EngineTextBlocksTest::enteringAndLeavingChangesNothing()
{
    QFETCH(int, pauseMs);
    QFETCH(bool, greekAfter);
    auto doc = Open();
    QVERIFY(doc);
    const QString first = m_dir.filePath(QStringLiteral("before-%1.pdf").arg(pauseMs));
    const QString second = m_dir.filePath(QStringLiteral("after-%1.pdf").arg(pauseMs));
    // The baseline is a save made before the focus, not the fixture itself, since the engine need
    // not write a file byte for byte as the fixture's writer did. Comparing two saves leaves the
    // focus as the one difference.
    QCOMPARE(doc->Save(first.toUtf8().constData()), 0);
    const QPointF inside = MiddleBlockArea().center();
    const int index = BlockAt(*doc, kTextPage, inside);
    QVERIFY(index >= 0);
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
    TextCaretRecord caret{};
    QVERIFY(doc->GetTextBlockCursor(kTextPage, &caret));
    if (pauseMs > 0)
        QTest::qSleep(pauseMs);
    QVERIFY(doc->KillTextBlockFocus(kTextPage, index, 0));
    QVERIFY(!doc->IsDocDirty());
    QVERIFY(!doc->CanUndo());
    QVERIFY(!doc->CanRedo());
    QCOMPARE(doc->Save(second.toUtf8().constData()), 0);
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY(a.readAll() == b.readAll());
    if (!greekAfter)
        return;
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
    for (QChar c : QStringLiteral("αβγ"))
        QVERIFY(doc->AddCharInTextBlock(kTextPage, c.unicode()));
    QVERIFY(doc->KillTextBlockFocus(kTextPage, index, 0));
    QVERIFY(PageString(*doc, kTextPage).contains(QStringLiteral("αβγ")));
    QVERIFY(doc->Undo());
    QVERIFY(!PageString(*doc, kTextPage).contains(QStringLiteral("αβγ")));
}

void EngineTextBlocksTest::turnedPageKeepsTheDirection()
{
    auto doc = Open();
    QVERIFY(doc);
    const std::vector<PDFCORE_RECT> rects = doc->GetTextBlockRectList(kTurnedTextPage);
    QCOMPARE(int(rects.size()), 1);
    const QRectF block = FromEngine(rects[0]);
    QVERIFY(block.height() > block.width()); // the text runs down the turned page
    QVERIFY(ReplaceBlockText(*doc, kTurnedTextPage, block.center(), QStringLiteral("Still turned")));
    const QVector<Glyph> glyphs = Glyphs(*doc, kTurnedTextPage);
    // "Still turned" has eleven letters, so at least ten glyphs guards the shape check below
    // against passing on a nearly empty page.
    QVERIFY(glyphs.size() >= 10);
    QRectF all;
    for (const Glyph& g : glyphs)
        all |= g.box;
    QVERIFY2(all.height() > 3 * all.width(), "the new text does not run down the page");
    QVERIFY(
        PageString(*doc, kTurnedTextPage).remove(QLatin1Char(' ')).contains(QStringLiteral("Stillturned")));
}

// Text drawn by a form is listed as a block like other text, but focusing, typing and deleting
// must all refuse it and leave no undo step behind.
void EngineTextBlocksTest::textInsideFormIsNotEditable()
{
    auto doc = Open();
    QVERIFY(doc);
    const std::vector<PDFCORE_RECT> rects = doc->GetTextBlockRectList(kFormTextPage);
    QCOMPARE(int(rects.size()), 1);
    const QPointF centre = FromEngine(rects[0]).center();
    QVERIFY(!doc->SetTextBlockFocus(kFormTextPage, PDFCORE_POINT{float(centre.x()), float(centre.y())}));
    QVERIFY(!doc->AddCharInTextBlock(kFormTextPage, 'x'));
    QVERIFY(!doc->DeleteTextBlock(kFormTextPage, 0));
    QVERIFY(!doc->CanUndo());
}

void EngineTextBlocksTest::caretAndSelection()
{
    auto doc = Open();
    QVERIFY(doc);
    const QRectF area = MiddleBlockArea();
    PDFCORE_RECT rect{};
    const int index = BlockAt(*doc, kTextPage, area.center());
    QVERIFY(doc->GetTextBlockRectByIndex(kTextPage, index, &rect));
    // A press at the left edge puts the caret before the first character.
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{rect.left + 0.5f, (rect.top + rect.bottom) / 2}));
    TextCaretRecord caret{};
    QVERIFY(doc->GetTextBlockCursor(kTextPage, &caret));
    QCOMPARE(caret.blockIndex, index);
    QVERIFY(std::abs(caret.caretStart.x - rect.left) < 1);
    // The caret is a segment from top to bottom, so its end has the larger y.
    QVERIFY(caret.caretEnd.y > caret.caretStart.y);
    QCOMPARE(caret.style.fontSize, 14.f);
    QCOMPARE(caret.hasSelection, 0);
    // Right moves one character on.
    QVERIFY(doc->MoveTextBlockCursor(kTextPage, 2));
    TextCaretRecord moved{};
    QVERIFY(doc->GetTextBlockCursor(kTextPage, &moved));
    // The step passes the "M" of "Middle", which at 14 points is clearly wider than 5, so a caret
    // that barely moved does not pass.
    QVERIFY(moved.caretStart.x > caret.caretStart.x + 5);
    // A double click selects the word; the selection reads back as one line.
    QVERIFY(doc->UpdateTextBlockSelectionAtPos(kTextPage,
                                               PDFCORE_POINT{rect.left + 10, (rect.top + rect.bottom) / 2}));
    QCOMPARE(doc->GetTextBlockSelectionLineCount(kTextPage), 1);
    const std::vector<int32_t> word = doc->GetTextBlockSelectionLineUnicode(kTextPage, 0);
    // The selection comes back as one entry per code point, unlike the UTF-16 units used for
    // typing. The cast works because both element types are 32 bits wide.
    QCOMPARE(QString::fromUcs4(reinterpret_cast<const char32_t*>(word.data()), int(word.size())),
             QStringLiteral("Middle"));
    PDFCORE_RECT line{};
    QVERIFY(doc->GetTextBlockSelectionLineRect(kTextPage, 0, &line));
    QVERIFY(line.right > line.left && line.left >= rect.left - 1 && line.right < rect.right);
    // Deleting the selection, then one character back and one forward.
    QVERIFY(doc->DeleteTextBlockSelection(kTextPage));
    QVERIFY(!doc->DeleteCharInTextBlock(kTextPage, false)); // nothing before the caret
    // With "Middle" gone the caret stands before the space that followed it, so the forward
    // deletion takes that space and "block here" remains whole.
    QVERIFY(doc->DeleteCharInTextBlock(kTextPage, true));
    QVERIFY(doc->KillTextBlockFocus(kTextPage, index, 0));
    QVERIFY(PageString(*doc, kTextPage).remove(QLatin1Char(' ')).contains(QStringLiteral("blockhere")));
    QVERIFY(!PageString(*doc, kTextPage).contains(QStringLiteral("Middle")));
    // Without the focus the editing calls refuse.
    QVERIFY(!doc->AddCharInTextBlock(kTextPage, 'a'));
    QVERIFY(!doc->GetTextBlockCursor(kTextPage, &caret));
}

void EngineTextBlocksTest::stylesChangeTheWrittenText()
{
    auto doc = Open();
    QVERIFY(doc);
    const QPointF inside = MiddleBlockArea().center();
    const int index = BlockAt(*doc, kTextPage, inside);
    const QImage plain = Render(*doc, kTextPage);
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(inside.x()), float(inside.y())}));
    QVERIFY(doc->SetTextBlockBold(kTextPage, 1));
    QVERIFY(doc->SetTextBlockFontColor(kTextPage, PDFCORE_COLOR{1, 0, 0}));
    QVERIFY(doc->SetTextBlockUnderline(kTextPage, 1));
    QVERIFY(doc->SetTextBlockFontSize(kTextPage, 20));
    TextCaretRecord caret{};
    QVERIFY(doc->GetTextBlockCursor(kTextPage, &caret));
    QCOMPARE(caret.style.bold, 1);
    QCOMPARE(caret.style.underline, 1);
    QCOMPARE(caret.style.fontSize, 20.f);
    QCOMPARE(caret.style.red, 1.f);
    QVERIFY(doc->KillTextBlockFocus(kTextPage, index, 0));
    const QImage styled = Render(*doc, kTextPage);
    int red = 0;
    // The scanned area lies inside the rectangle left out of the comparison below. That one is
    // larger because text raised from 14 to 20 points needs more room.
    for (int y = 250; y < 330; ++y)
        for (int x = 60; x < 330; ++x)
            red += Near(styled.pixel(x, y), qRgb(255, 0, 0), 60) ? 1 : 0;
    QVERIFY2(red > 200, "the block is not drawn red and bold");
    QVERIFY(DiffOutside(plain, styled, {QRectF(50, 250, 320, 90)}).isEmpty());
}

void EngineTextBlocksTest::stylesApplyToTheSelection()
{
    auto doc = Open();
    QVERIFY(doc);
    const QImage plain = Render(*doc, kTextPage);
    const int index = BlockAt(*doc, kTextPage, MiddleBlockArea().center());
    PDFCORE_RECT rect{};
    QVERIFY(doc->GetTextBlockRectByIndex(kTextPage, index, &rect));
    const float middleY = (rect.top + rect.bottom) / 2;
    QVERIFY(doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{rect.left + 10, middleY}));
    QVERIFY(
        doc->UpdateTextBlockSelectionAtPos(kTextPage, PDFCORE_POINT{rect.left + 10, middleY})); // "Middle"
    QVERIFY(doc->SetTextBlockBold(kTextPage, 1));
    QVERIFY(doc->SetTextBlockFontColor(kTextPage, PDFCORE_COLOR{1, 0, 0}));
    TextCaretRecord caret{};
    QVERIFY(doc->GetTextBlockCursor(kTextPage, &caret));
    QCOMPARE(caret.hasSelection, 1);
    QCOMPARE(caret.style.bold, 1);
    QCOMPARE(caret.style.red, 1.f);
    // The caret after the styled word takes its style; one character on it does not.
    QVERIFY(doc->MoveTextBlockCursor(kTextPage, 2));
    QVERIFY(doc->GetTextBlockCursor(kTextPage, &caret));
    QCOMPARE(caret.style.bold, 0);
    // Code 0 steps one character back, the reverse of code 2, and returns the caret to the end of
    // the styled word.
    QVERIFY(doc->MoveTextBlockCursor(kTextPage, 0));
    QVERIFY(doc->GetTextBlockCursor(kTextPage, &caret));
    QCOMPARE(caret.style.bold, 1);
    QVERIFY(doc->GetTextBlockRectByIndex(kTextPage, index, &rect)); // as the styled text needs it
    QVERIFY(doc->KillTextBlockFocus(kTextPage, index, 0));

    // Only the selected word is red; the block still reads as before.
    const QImage styled = Render(*doc, kTextPage);
    // Counts red pixels in a vertical slice of the block, given as fractions of its width. For a
    // block from 100 to 300, the call with 0 and 0.3 scans x from 100 to 159. The slice from 0.3
    // to 0.6 is left unchecked, since the styled word may end near its start.
    auto redIn = [&](float from, float to) {
        int red = 0;
        for (int y = int(rect.top); y < int(rect.bottom); ++y)
            for (int x = int(rect.left + (rect.right - rect.left) * from);
                 x < int(rect.left + (rect.right - rect.left) * to); ++x)
                red += Near(styled.pixel(x, y), qRgb(255, 0, 0), 60) ? 1 : 0;
        return red;
    };
    QVERIFY2(redIn(0, 0.3f) > 30, "the selected word is not red");
    QCOMPARE(redIn(0.6f, 1), 0);
    QVERIFY(PageString(*doc, kTextPage).remove(QLatin1Char(' ')).contains(QStringLiteral("Middleblockhere")));
    auto reloaded = AnnotFixture::SaveAndReload(*doc, m_dir.filePath(QStringLiteral("selection-styled.pdf")));
    QVERIFY(reloaded);
    QCOMPARE(Render(*reloaded, kTextPage), styled);
    // The whole session is one step.
    QVERIFY(doc->Undo());
    QCOMPARE(Render(*doc, kTextPage), plain);
}

void EngineTextBlocksTest::justifiedLinesFillTheWidth()
{
    const QString words = QStringLiteral("Justified text spreads the words of every wrapped line over the "
                                         "whole width of its block while the last line keeps its own length");
    // The glyphs of a new block in that alignment, by line (top to bottom).
    auto linesOf = [&](int alignment, float* right, QString* firstLastWord) {
        // A document of its own for each alignment, so both layouts start from the same page and
        // differ in nothing but the alignment.
        auto doc = Open();
        TextStyleRecord style{};
        qstrncpy(style.fontName, "Helvetica", sizeof style.fontName);
        style.fontSize = 12;
        PDFCORE_PAGE_ELEMENT element{};
        if (!doc || !doc->AddTextBlockAtPos(kTextPage, PDFCORE_POINT{100, 600}, style, &element))
            return QVector<QVector<Glyph>>();
        const std::vector<int32_t> codes = Utf16Codes(words);
        doc->AddTextLinesInTextBlock(kTextPage, codes.data(), int(codes.size()));
        doc->SetTextBlockAlignment(kTextPage, alignment);
        PDFCORE_RECT rect{};
        doc->GetTextBlockRectByIndex(kTextPage, element.index, &rect);
        *right = rect.right;
        // Groups glyphs by the whole part of their bottom edge, so 612.3 and 612.8 fall into one
        // line. The map sorts its keys, which puts the lines in order from top to bottom. The
        // limit on the top edge keeps the fixture's own text out.
        QMap<int, QVector<Glyph>> byLine;
        for (const Glyph& g : Glyphs(*doc, kTextPage))
            if (g.box.top() > 590 && !g.text.trimmed().isEmpty())
                byLine[int(g.box.bottom())].push_back(g);
        // A double click on the first line's last glyph selects the word drawn there.
        const QVector<Glyph> first = byLine.isEmpty() ? QVector<Glyph>() : byLine.first();
        if (!first.isEmpty()) {
            const QPointF at = first.last().box.center();
            doc->UpdateTextBlockSelectionAtPos(kTextPage, PDFCORE_POINT{float(at.x()), float(at.y())});
            // Has to be read before the focus ends below, as the selection belongs to the editing
            // session.
            const std::vector<int32_t> word = doc->GetTextBlockSelectionLineUnicode(kTextPage, 0);
            *firstLastWord =
                QString::fromUcs4(reinterpret_cast<const char32_t*>(word.data()), int(word.size()));
        }
        doc->KillTextBlockFocus(kTextPage, element.index, 0);
        return QVector<QVector<Glyph>>::fromList(byLine.values());
    };
    float right = 0, leftRight = 0;
    QString word, leftWord;
    const QVector<QVector<Glyph>> justified = linesOf(3, &right, &word);
    const QVector<QVector<Glyph>> left = linesOf(0, &leftRight, &leftWord);
    QVERIFY(justified.size() >= 2);
    QCOMPARE(justified.size(), left.size());
    // Stops before the last line, which justification leaves at its natural length and which is
    // checked separately.
    for (int i = 0; i + 1 < justified.size(); ++i) {
        const double end = justified[i].last().box.right();
        QVERIFY2(
            std::abs(end - right) < 1.5,
            qPrintable(QStringLiteral("line %1 ends at %2, the block at %3").arg(i).arg(end).arg(right)));
        // Equal counts show that justifying changes the gaps and not where the lines break.
        QCOMPARE(justified[i].size(), left[i].size());
    }
    // Makes sure the left-aligned line really ends short of the edge. Otherwise the justified line
    // could reach it without having been stretched.
    QVERIFY(left.first().last().box.right() < right - 1.5);
    QVERIFY(justified.last().last().box.right() < right - 20); // the last line is not stretched
    // The double click hit the last glyph where it is drawn. Getting the same word in both
    // alignments shows that hit testing follows the stretched positions, not the unstretched ones.
    QCOMPARE(word, leftWord);
    QVERIFY(!word.isEmpty());
}

void EngineTextBlocksTest::newBlockAtPoint()
{
    auto doc = Open();
    QVERIFY(doc);
    TextStyleRecord style{};
    qstrncpy(style.fontName, "Times", sizeof style.fontName);
    style.fontSize = 16;
    style.italic = 1;
    PDFCORE_PAGE_ELEMENT element{};
    // Adding a block also opens its editing, so the text below can be typed without a separate
    // focus call.
    QVERIFY(doc->AddTextBlockAtPos(kTextPage, PDFCORE_POINT{100, 600}, style, &element));
    QCOMPARE(element.kind, int(PDFCORE_ELEMENT_TEXT_BLOCK));
    QVERIFY(doc->IsTextBlockEmpty(kTextPage, element.index));
    const std::vector<int32_t> codes = Utf16Codes(QStringLiteral("A fresh note"));
    QVERIFY(doc->AddTextLinesInTextBlock(kTextPage, codes.data(), int(codes.size())));
    QVERIFY(!doc->IsTextBlockEmpty(kTextPage, element.index));
    QVERIFY(doc->KillTextBlockFocus(kTextPage, element.index, 0));
    QVERIFY(PageString(*doc, kTextPage).remove(QLatin1Char(' ')).contains(QStringLiteral("Afreshnote")));
    QCOMPARE(int(doc->GetTextBlockRectList(kTextPage).size()), 4);
    const int found = BlockAt(*doc, kTextPage, QPointF(110, 610));
    QVERIFY(found >= 0);
    // One undo covers both the new block and the text typed into it; otherwise an empty fourth
    // block would remain.
    QVERIFY(doc->Undo());
    QCOMPARE(int(doc->GetTextBlockRectList(kTextPage).size()), 3);
}

void EngineTextBlocksTest::deleteBlock()
{
    auto doc = Open();
    QVERIFY(doc);
    const QVector<Glyph> before = Glyphs(*doc, kTextPage);
    const int index = BlockAt(*doc, kTextPage, MiddleBlockArea().center());
    // Deletion works by index and needs no focus.
    QVERIFY(doc->DeleteTextBlock(kTextPage, index));
    QVERIFY(!PageString(*doc, kTextPage).contains(QStringLiteral("Middle")));
    QVERIFY(DiffGlyphs(before, Glyphs(*doc, kTextPage), 0.05, {MiddleBlockArea()}).isEmpty());
    QVERIFY(doc->Undo());
    QVERIFY(DiffGlyphs(before, Glyphs(*doc, kTextPage), 0.0).isEmpty());
}

void EngineTextBlocksTest::realPageKeepsOtherText()
{
    const QString real = QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
    if (!QFile::exists(real))
        QSKIP("c++-annotations-pdf is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(real.toUtf8().constData(), ""), 0);
    // Page indexes count from zero, and the failure message adds one, so these are reported as
    // pages 10 and 41.
    for (int page : {9, 40}) {
        const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
        QVERIFY(rects.size() > 5);
        const QVector<Glyph> before = Glyphs(doc, page);
        // Takes a block from the middle of the list, which has neighbours on both sides in the
        // list. The size check above keeps the index valid: six blocks give index 3.
        const QRectF block = FromEngine(rects[rects.size() / 2]);
        QVERIFY(ReplaceBlockText(doc, page, block.center(), QStringLiteral("Replaced text")));
        const QVector<Glyph> after = Glyphs(doc, page);
        // The new text may be wider or taller than the old, so its glyphs are looked for in a
        // larger area: 2 points more to the left and top, 200 to the right and 40 below. A block
        // from 100 to 300 across is searched from 98 to 500.
        QRectF written;
        for (const Glyph& g : after)
            if (block.adjusted(-2, -2, 200, 40).contains(g.box.center()))
                written |= g.box;
        const QString diff = DiffGlyphs(before, after, 0.05, Around(block, written));
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(diff)));
        QVERIFY(PageString(doc, page).remove(QLatin1Char(' ')).contains(QStringLiteral("Replacedtext")));
        // Also leaves the document unedited for the next page in the loop.
        QVERIFY(doc.Undo());
        QVERIFY(DiffGlyphs(before, Glyphs(doc, page), 0.0).isEmpty());
    }
}

KVTEST_MAIN(EngineTextBlocksTest)
#include "engine_textblocks.moc"
