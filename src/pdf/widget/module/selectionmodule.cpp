/*
 * Turns mouse presses, moves, releases and double clicks into text selection, panning, link jumps
 * and picks of comments or page elements. A press decides what the gesture is and records it in
 * shared state, which the moves and the release then read, so the calls must come in that order.
 * While text is dragged, the selection is rebuilt from the press position as the pointer moves,
 * with one entry of line boxes and line texts per page. These entries are owned here and also
 * supply the text for copying. Without a gesture, moves set the cursor and the hovered element.
 */
#include "selectionmodule.h"

#include "commentmodule.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "ctextselection.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "linkmodule.h"
#include "pdfdocument.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineF>
#include <QPixmap>

#include <algorithm>
#include <cfloat>

namespace {

// Union of glyph boxes: left and top come from the first box, right and bottom grow from 0.
struct BoxUnion
{
    // These start values are placeholders: Add replaces left and top with the first box, so the -1
    // never takes part in a minimum. A union nothing was added to reads as empty only through any
    // or after clamping, since its raw rectangle runs from -1 to 0.
    float left = -1;
    float top = -1;
    float right = 0;
    float bottom = 0;
    bool any = false;

    void Add(const QRectF& box)
    {
        left = any ? std::min(left, float(box.left())) : float(box.left());
        top = any ? std::min(top, float(box.top())) : float(box.top());
        right = std::max(right, float(box.right()));
        bottom = std::max(bottom, float(box.bottom()));
        any = true;
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    QRectF Rect() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
};

// Passed together with page 0 or -1 to say that no comment or element is meant.
const PDFCORE_OBJECT_ID kNoId{};
const PDFCORE_PAGE_ELEMENT kNoElement{};

// Only a plain space or a glyph without text ends a word. Punctuation belongs to it, so a double
// click on "end," takes the comma too.
bool IsWordBreak(const QString& glyphText)
{
    return glyphText.isEmpty() || glyphText == QLatin1String(" ");
}

} // namespace

SelectionModule::SelectionModule(QObject* parent) : PdfBaseModule(parent) {}

SelectionModule::~SelectionModule()
{
    ClearSelection();
}

// Mode 1 is the hand that pans the pages; any other value behaves as the arrow.
void SelectionModule::SetCursorMode(int mode)
{
    m_cursorMode = mode;
    SetCursor(mode == 1 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void SelectionModule::MousePress(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    display->SetFocus();
    if (display->GetPageCount() <= 0)
        return;
    // Every trace of the previous gesture is dropped before the new one is judged, because moves
    // and the release act on whatever these fields hold.
    m_handDragging = false;
    m_selecting = false;
    m_pressedPage = 0;
    m_pressedComment = false;
    m_pressPoint = QPoint(x, y);
    m_anchor = TextPosition();
    ClearSelection();
    int pageNo = 0;
    float px = 0, py = 0;
    // A press beside the pages drops the selected comment and element and closes both toolbars. In
    // hand mode it can still start a pan, which needs no page under the pointer.
    if (!display->MapViewPosToPage(x, y, &pageNo, &px, &py)) {
        m_pOwner->GetCommentModule()->SelectComment(0, kNoId, false);
        emit SignalPopupCommentToolbar(false);
        m_pOwner->GetElementModule()->SelectElement(0, kNoElement);
        emit SignalPopupImageToolbar(false);
        if (m_cursorMode == 1)
            StartHandDrag();
        else
            SetCursor(Qt::ArrowCursor);
        return;
    }
    PressOnPage(pageNo, px, py);
}

// Tries the targets in order: edit mode, comment, link, text, and last the hand drag. With a text
// markup tool active, a comment or link is only remembered, because the press may be the start of
// a drag across its text; MouseRelease acts on it if the pointer hardly moved.
void SelectionModule::PressOnPage(int pageNo, float px, float py)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return;
    if (m_pOwner->GetElementModule()->IsEditing()) {
        PressInEditMode(document, pageNo, px, py);
        return;
    }
    const PDFCORE_PAGE_ELEMENT element = ElementAt(document, pageNo, px, py);
    CommentModule* comments = m_pOwner->GetCommentModule();
    const bool marking = CommentModule::IsTextMarkupType(comments->GetCommentTool());
    // Text under a comment (a highlight, say) can be marked again with a markup tool.
    if (element.kind == PDFCORE_ELEMENT_COMMENT && m_pOwner->IsCommentsVisible()) {
        if (marking) {
            m_pressedPage = pageNo;
            m_pressedId = element.id;
            m_pressedComment = true;
        } else if (comments->SelectComment(pageNo, element.id, false) != 0) {
            // A comment that was really selected ends the press here. If SelectComment answers 0,
            // the press goes on to the text below it.
            emit SignalPopupCommentToolbar(true);
            return;
        }
    }
    if (element.kind == PDFCORE_ELEMENT_LINK) {
        if (!marking) {
            m_pOwner->GetLinkModule()->ActivateLink(pageNo, element.id);
            return;
        }
        m_pressedPage = pageNo;
        m_pressedId = element.id;
        m_pressedComment = false;
    }
    comments->SelectComment(0, kNoId, false);
    // Starting on a glyph wins over panning, so text can be selected in hand mode as well; the
    // hand takes over where there is no text.
    m_selecting = StartSelection(pageNo, px, py);
    if (m_selecting)
        return;
    if (m_cursorMode == 1)
        StartHandDrag();
    else
        SetCursor(Qt::ArrowCursor);
}

// Picks the element to edit. Text blocks are asked for first, so they win over a link or an image
// at the same place, and each kind is taken only while its own edit mode is on. A press on
// anything else clears the element selection.
void SelectionModule::PressInEditMode(PdfDocument* document, int pageNo, float px, float py)
{
    ElementModule* elements = m_pOwner->GetElementModule();
    int block = -1;
    if (elements->GetTextBlockAtPos(pageNo, QPointF(px, py), &block) &&
        elements->IsEditMode(PDFCORE_ELEMENT_TEXT_BLOCK)) {
        // The hit test gives only the block's index, so the element record is put together by
        // hand.
        PDFCORE_PAGE_ELEMENT text{};
        text.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        text.index = block;
        elements->SelectElement(pageNo, text);
        elements->SetTextBlockFocus(QPointF(px, py));
        return;
    }
    const PDFCORE_PAGE_ELEMENT element = ElementAt(document, pageNo, px, py);
    if (element.kind == PDFCORE_ELEMENT_LINK && elements->IsEditMode(PDFCORE_ELEMENT_LINK)) {
        elements->SelectElement(pageNo, element);
        return;
    }
    if (element.kind == PDFCORE_ELEMENT_IMAGE && elements->IsEditMode(PDFCORE_ELEMENT_IMAGE)) {
        elements->SelectElement(pageNo, element);
        emit SignalPopupImageToolbar(true);
        return;
    }
    elements->SelectElement(0, kNoElement);
    if (m_cursorMode == 1)
        StartHandDrag();
}

void SelectionModule::StartHandDrag()
{
    m_handDragging = true;
    SetCursor(Qt::ClosedHandCursor);
}

void SelectionModule::MouseMove(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    if (display->GetPageCount() <= 0)
        return;
    // Panning is handled before the position is mapped to a page, so it goes on while the pointer
    // is over the gap between pages.
    if (!m_selecting && m_handDragging && m_cursorMode == 1) {
        Pan(x, y);
        return;
    }
    // The distance is the sum of both axes. With a drag distance of 10, a move by (6, 4) is a drag
    // and one by (5, 4) is still a click. The test stands before the page mapping, so leaving the
    // page counts as well.
    if (m_pressedPage > 0 &&
        (QPoint(x, y) - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        m_pressedPage = 0; // a drag: it marks text, the link or comment stays as it is
    int pageNo = 0;
    float px = 0, py = 0;
    // Off the pages a running text selection stays as it was last built and goes on when the
    // pointer returns to a page.
    if (!display->MapViewPosToPage(x, y, &pageNo, &px, &py)) {
        m_pOwner->GetElementModule()->SetHoveredElement(-1, kNoElement);
        SetRestCursor();
        return;
    }
    if (m_selecting) {
        ExtendSelection(pageNo, px, py);
        display->Repaint();
        return;
    }
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return;
    if (m_pOwner->GetElementModule()->IsEditing()) {
        HoverInEditMode(document, pageNo, px, py);
        return;
    }
    HoverOnPage(document, pageNo, px, py);
}

// Scrolls against the pointer's movement, so the page follows the hand. With the bar at 100, the
// last point at x 300 and the pointer now at 280, the new value is 100 + 300 - 280 = 120.
void SelectionModule::Pan(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const int newX = std::max(0, display->GetHorizontalScrollBar()->value() + m_pressPoint.x() - x);
    const int newY = std::max(0, display->GetVerticalScrollBar()->value() + m_pressPoint.y() - y);
    if (display->ScrollTo(newX, newY))
        display->Repaint();
    // The next move is measured from here. Keeping the first press point would add the distance
    // already scrolled again at each move.
    m_pressPoint = QPoint(x, y);
}

// Marks the element under the pointer and answers whether there was one. A link or image is marked
// even when its kind is not being edited, but only an editable kind gets its own cursor picture.
bool SelectionModule::HoverInEditMode(PdfDocument* document, int pageNo, float px, float py)
{
    ElementModule* elements = m_pOwner->GetElementModule();
    m_pOwner->GetCommentModule()->ShowCommentNote(-1, kNoId);
    int block = -1;
    if (elements->GetTextBlockAtPos(pageNo, QPointF(px, py), &block) &&
        elements->IsEditMode(PDFCORE_ELEMENT_TEXT_BLOCK)) {
        PDFCORE_PAGE_ELEMENT text{};
        text.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        text.index = block;
        elements->SetHoveredElement(pageNo, text);
        SetImageCursor(QStringLiteral("hover_text.cur"));
        return true;
    }
    const PDFCORE_PAGE_ELEMENT element = ElementAt(document, pageNo, px, py, true);
    if (element.kind == PDFCORE_ELEMENT_LINK || element.kind == PDFCORE_ELEMENT_IMAGE) {
        const bool link = element.kind == PDFCORE_ELEMENT_LINK;
        if (link)
            m_pOwner->GetLinkModule()->ShowLinkText(pageNo, element.id);
        elements->SetHoveredElement(pageNo, element);
        if (elements->IsEditMode(element.kind))
            SetImageCursor(link ? QStringLiteral("hover_link.cur") : QStringLiteral("hover_image.cur"));
        else
            SetRestCursor();
        return true;
    }
    elements->SetHoveredElement(-1, kNoElement);
    SetRestCursor();
    return false;
}

// Goes through link, visible comment, text and image, and the first match sets the cursor. Text is
// asked before the image, so words lying on a picture still show the text cursor.
void SelectionModule::HoverOnPage(PdfDocument* document, int pageNo, float px, float py)
{
    ElementModule* elements = m_pOwner->GetElementModule();
    CommentModule* comments = m_pOwner->GetCommentModule();
    const PDFCORE_PAGE_ELEMENT element = ElementAt(document, pageNo, px, py, true);
    if (element.kind == PDFCORE_ELEMENT_LINK) {
        m_pOwner->GetLinkModule()->ShowLinkText(pageNo, element.id);
        SetCursor(Qt::PointingHandCursor);
        elements->SetHoveredElement(pageNo, element);
        return;
    }
    if (element.kind == PDFCORE_ELEMENT_COMMENT && m_pOwner->IsCommentsVisible()) {
        SetCursor(Qt::ArrowCursor);
        comments->ShowCommentNote(pageNo, element.id);
        return;
    }
    comments->ShowCommentNote(-1, kNoId);
    const float point[2] = {px, py};
    if (m_pOwner->GetTextRender()->HitTestGlyph(pageNo, point, nullptr, nullptr)) {
        SetCursor(Qt::IBeamCursor);
        return;
    }
    if (element.kind == PDFCORE_ELEMENT_IMAGE)
        elements->SetHoveredElement(pageNo, element);
    else
        elements->SetHoveredElement(-1, kNoElement);
    SetModeCursor();
}

void SelectionModule::MouseRelease(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    m_handDragging = false;
    if (m_pOwner->GetDisplayModule()->GetPageCount() <= 0)
        return;
    if (m_pressedPage > 0) {
        // A click on the link or the comment: the link is followed and the comment selected as
        // without the markup tool, and nothing is marked.
        const int pageNo = m_pressedPage;
        m_pressedPage = 0;
        // With a markup tool the press may also have begun a selection, and small moves may have
        // built one. Both are dropped, and no finish signal is sent, so a click marks nothing.
        m_selecting = false;
        ClearSelection();
        if (!m_pressedComment)
            m_pOwner->GetLinkModule()->ActivateLink(pageNo, m_pressedId);
        else if (m_pOwner->GetCommentModule()->SelectComment(pageNo, m_pressedId, false) != 0)
            emit SignalPopupCommentToolbar(true);
        return;
    }
    if (m_selecting) {
        m_selecting = false;
        PublishPrimarySelection();
        // Sent after a plain click on text too, when nothing is selected, so receivers must expect
        // an empty selection.
        emit SignalFinishSelectionDrag();
        return;
    }
    SetModeCursor();
}

void SelectionModule::MouseDoubleClick(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    display->SetFocus();
    if (display->GetPageCount() <= 0)
        return;
    m_handDragging = false;
    // With this flag off, a release after the double click leaves the chosen word alone.
    m_selecting = false;
    m_anchor = TextPosition();
    ClearSelection();
    int pageNo = 0;
    float px = 0, py = 0;
    if (!display->MapViewPosToPage(x, y, &pageNo, &px, &py) || m_pOwner->GetElementModule()->IsEditing() ||
        !m_pOwner->GetDocument())
        return;
    SelectWord(pageNo, px, py);
}

// Walks left from the hit glyph to find the start, then right to collect boxes and text. In "ab
// cd" a hit on glyph 4 steps back to 3 and takes "cd".
void SelectionModule::SelectWord(int pageNo, float x, float y)
{
    const CTextRender* text = m_pOwner->GetTextRender();
    const float point[2] = {x, y};
    int line = 0, hit = 0;
    if (!text->HitTestGlyph(pageNo, point, &line, &hit))
        return;
    const int glyphCount = text->GetLineGlyphCount(pageNo, line);
    if (glyphCount <= 0)
        return;
    // The word runs from the nearest break before the hit glyph to the nearest break after it.
    int first = hit + 1;
    QString glyphText;
    for (int g = hit; g >= 0; --g) {
        text->GetGlyph(pageNo, line, g, &glyphText);
        if (IsWordBreak(glyphText))
            break;
        first = g;
    }
    BoxUnion word;
    QString wordText;
    for (int g = first; g < glyphCount; ++g) {
        const QRectF box = text->GetGlyph(pageNo, line, g, &glyphText);
        if (g > hit && IsWordBreak(glyphText))
            break;
        word.Add(box);
        wordText += glyphText;
    }
    const QRectF clamped = ClampToPage(pageNo, word.Rect());
    if (!word.any || clamped.isEmpty())
        return;
    auto* selection = new CTextSelection();
    selection->SetPageNo(pageNo);
    // The box is widened by 1 on each side after clamping, so it may reach slightly past the page
    // edge.
    selection->AddRect(float(clamped.left() - 1), float(clamped.top() - 1), float(clamped.right() + 1),
                       float(clamped.bottom() + 1));
    selection->AddText(wordText);
    m_selections.append(selection);
    m_pOwner->GetDisplayModule()->Repaint();
    // Published here, because a release publishes only after a text drag.
    PublishPrimarySelection();
}

// Sets the anchor that all later moves measure from. It answers false when no glyph is hit, and
// the anchor then stays reset.
bool SelectionModule::StartSelection(int pageNo, float x, float y)
{
    m_anchor = TextPosition();
    ClearSelection();
    m_pOwner->GetDisplayModule()->Repaint();
    const float point[2] = {x, y};
    int line = 0, glyph = 0;
    if (!m_pOwner->GetTextRender()->HitTestGlyph(pageNo, point, &line, &glyph))
        return false;
    m_anchor = TextPosition{pageNo, line, glyph, x, y};
    return true;
}

void SelectionModule::ExtendSelection(int pageNo, float x, float y)
{
    // While the page's text is not cached there are no lines to choose from, so the last selection
    // is kept.
    if (!m_pOwner->GetTextRender()->IsPageCached(pageNo))
        return;
    // The glyph index stays 0: the band is cut by coordinates, and only page, line, x and y of the
    // end are used.
    const TextPosition end{pageNo, ChooseEndLine(pageNo, y), 0, x, y};
    BuildSelection(m_anchor, end);
}

int SelectionModule::ChooseEndLine(int pageNo, float y) const
{
    const CTextRender* text = m_pOwner->GetTextRender();
    const bool forward = m_anchor.page < pageNo || (m_anchor.page == pageNo && y >= m_anchor.y);
    float best = forward ? 0 : FLT_MAX;
    int chosen = 0;
    const int lineCount = text->GetLineCount(pageNo);
    for (int line = 0; line < lineCount; ++line) {
        const int glyphCount = text->GetLineGlyphCount(pageNo, line);
        BoxUnion box;
        for (int g = 0; g < glyphCount; ++g)
            box.Add(text->GetGlyph(pageNo, line, g, nullptr));
        if (glyphCount <= 0 || box.IsEmpty())
            continue;
        if (forward && box.top < y && box.top > best) {
            best = box.top;
            chosen = line;
        } else if (!forward && box.bottom > y && box.bottom < best) {
            best = box.bottom;
            chosen = line;
        }
    }
    return chosen;
}

void SelectionModule::BuildSelection(const TextPosition& start, const TextPosition& end)
{
    ClearSelection();
    // Less than one unit between the two positions selects nothing: from (10, 10) to (10.5, 10.5)
    // is about 0.71.
    if (QLineF(start.x, start.y, end.x, end.y).length() < 1.0)
        return;
    // Puts the two ends in reading order by page, then y, then x, so a backward drag gives the
    // same result as a forward one. A drag from page 3 at y 200 back to page 2 at y 700 covers
    // page 2 from 700 down and page 3 down to 200.
    const bool endFirst =
        end.page < start.page ||
        (end.page == start.page && (start.y > end.y || (start.y == end.y && start.x > end.x)));
    const TextPosition& first = endFirst ? end : start;
    const TextPosition& last = endFirst ? start : end;
    // Only the outer pages are cut at a drag position. A page in between gets neither end and is
    // taken whole, and a drag within one page gets both.
    for (int pageNo = first.page; pageNo <= last.page; ++pageNo)
        SelectPageBand(pageNo, pageNo == first.page ? &first : nullptr,
                       pageNo == last.page ? &last : nullptr);
}

// Selects the lines of one page inside the band between a and b: the page's corners, or the drag's
// positions on its first and last page.
void SelectionModule::SelectPageBand(int pageNo, const TextPosition* first, const TextPosition* last)
{
    const CTextRender* text = m_pOwner->GetTextRender();
    const QSizeF size = m_pOwner->GetDisplayModule()->GetPageSize(pageNo);
    const int lineCount = text->GetLineCount(pageNo);
    QPointF a(0, 0), b(size.width(), size.height());
    int firstLine = 0, lastLine = lineCount - 1;
    if (first) {
        a = QPointF(first->x, first->y);
        firstLine = first->line;
    }
    if (last) {
        b = QPointF(last->x, last->y);
        lastLine = last->line;
    }
    // The ends are ordered by y first, so b may lie left of a. The band is normalized for its
    // edges, while a and b keep their own x for cutting the first and last line.
    const QRectF band = QRectF(a, b).normalized();
    auto* selection = new CTextSelection();
    selection->SetPageNo(pageNo);
    for (int line = 0; line < lineCount; ++line) {
        const int glyphCount = text->GetLineGlyphCount(pageNo, line);
        BoxUnion kept;
        QString lineText;
        for (int g = 0; g < glyphCount; ++g) {
            QString glyphText;
            const QRectF box = text->GetGlyph(pageNo, line, g, &glyphText);
            // Drops glyphs wholly above or below the band, those left of a in a line cut by its
            // top edge, and those right of b in a line cut by its bottom edge. For a drag from
            // (50, 100) to (200, 160), a line from 95 to 107 loses glyphs ending before x 50, one
            // from 112 to 124 stays whole, and one from 153 to 165 loses glyphs starting after x
            // 200.
            if (band.top() > box.bottom() || (band.top() > box.top() && a.x() > box.right()) ||
                (box.bottom() > band.bottom() && box.left() > b.x()) || box.top() > band.bottom())
                continue;
            kept.Add(box);
            lineText += glyphText;
        }
        const QRectF united = ClampToPage(pageNo, kept.Rect());
        if (!kept.any || united.isEmpty())
            continue;
        // A line wholly to the left or right of the band, such as one in another column, is kept
        // only if its number lies between the two end lines.
        const bool beside = band.right() < united.left() || band.left() > united.right();
        if (beside && (line < firstLine || line > lastLine))
            continue;
        selection->AddRect(float(united.left() - 1), float(united.top() - 1), float(united.right() + 1),
                           float(united.bottom() + 1));
        selection->AddText(lineText);
    }
    // Added even when no line was kept, so a page can have an entry without boxes or text.
    m_selections.append(selection);
}

// Cuts a box to the page. One that lies wholly outside comes back with a negative width or height,
// which isEmpty reports as empty.
QRectF SelectionModule::ClampToPage(int pageNo, const QRectF& box) const
{
    const QSizeF size = m_pOwner->GetDisplayModule()->GetPageSize(pageNo);
    const QPointF topLeft(std::max(0.0, box.left()), std::max(0.0, box.top()));
    const QPointF bottomRight(std::min(size.width(), box.right()), std::min(size.height(), box.bottom()));
    return QRectF(topLeft, bottomRight);
}

// Deletes the entries this module owns. Pointers handed out by GetPageSelection are dead
// afterwards, and each rebuild during a drag comes through here.
void SelectionModule::ClearSelection()
{
    qDeleteAll(m_selections);
    m_selections.clear();
}

CTextSelection* SelectionModule::GetPageSelection(int pageNo) const
{
    for (CTextSelection* selection : m_selections) {
        if (selection->GetPageNo() == pageNo)
            return selection;
    }
    return nullptr;
}

// Runs all lines together without a separator, unlike GetCopyText, which puts a line break between
// them.
QString SelectionModule::GetSelectedText() const
{
    QString result;
    for (const CTextSelection* selection : m_selections)
        result += selection->GetTexts().join(QString());
    return result;
}

QString SelectionModule::GetCopyText() const
{
    // Every line ends in a line break, the last line of a page as well, so pages do not run together.
    QStringList lines;
    for (const CTextSelection* selection : m_selections)
        lines << selection->GetTexts();
    return lines.join(QLatin1Char('\n'));
}

void SelectionModule::CopySelectedText() const
{
    const QString text = GetCopyText();
    // With nothing selected, the clipboard keeps what it held.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void SelectionModule::PublishPrimarySelection() const
{
    // The X11 primary selection follows what the user selected, for middle-click pasting elsewhere;
    // a document that forbids copying gives nothing away this way either.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection() || !m_pOwner->CanCopy())
        return;
    const QString text = GetCopyText();
    if (!text.isEmpty())
        clipboard->setText(text, QClipboard::Selection);
}

PDFCORE_PAGE_ELEMENT SelectionModule::ElementAt(PdfDocument* document, int pageNo, float px, float py,
                                                bool hover) const
{
    // Zeroed first, so a failed or (for a hover) busy query reads as no element.
    PDFCORE_PAGE_ELEMENT element{};
    const PDFCORE_POINT point{px, py};
    // Module pages count from 1, the document's from 0. The record is zeroed again on failure, so
    // values a failed call may have left in it are not used.
    if (!(hover ? document->GetPageElementAtPos(pageNo - 1, point, &element)
                : document->GetPageElementAtPosBlocking(pageNo - 1, point, &element)))
        element = PDFCORE_PAGE_ELEMENT{};
    return element;
}

void SelectionModule::SetCursor(const QCursor& cursor)
{
    m_pOwner->GetDisplayModule()->SetCursor(cursor);
}

// Used off the pages and where edit mode has no picture to show. Outside hand mode it removes the
// display's own cursor, whereas SetModeCursor sets the arrow explicitly.
void SelectionModule::SetRestCursor()
{
    if (m_cursorMode == 1)
        SetCursor(Qt::OpenHandCursor);
    else
        m_pOwner->GetDisplayModule()->UnsetCursor();
}

void SelectionModule::SetModeCursor()
{
    SetCursor(m_cursorMode == 1 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

// Loads a cursor picture on its first use and keeps it by file name, so moving over an element
// does not read the image each time. The fallback arrow is kept the same way, which limits the
// warning to one per missing file.
void SelectionModule::SetImageCursor(const QString& fileName)
{
    auto it = m_imageCursors.find(fileName);
    if (it == m_imageCursors.end()) {
        const QPixmap pixmap(GetCursorDirPath() + fileName);
        if (pixmap.isNull()) {
            // A missing picture must not leave an invisible cursor behind.
            qWarning("SelectionModule: cursor picture %s not found", qPrintable(fileName));
            it = m_imageCursors.insert(fileName, QCursor(Qt::ArrowCursor));
        } else {
            // The picture is fitted into 32 by 32 with its proportions kept, and its top left
            // corner is the point that clicks.
            it = m_imageCursors.insert(
                fileName,
                QCursor(pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation), 0, 0));
        }
    }
    SetCursor(*it);
}
