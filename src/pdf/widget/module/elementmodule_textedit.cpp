// ElementModule: editing a text block of the page where it stands. The engine holds the text, the
// caret and the selection; the text item on the overlay only shows them and reports keys and presses,
// which become engine calls on the selected page, each followed by the item brought in line again.

#include "elementmodule.h"

#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "graphicstexteditem.h"
#include "keytocaretmove.h"
#include "pdfdocument.h"
#include "textstylemap.h"
#include "texttocodes.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The room a text block's frame keeps around its text, in logical pixels.
constexpr qreal kFrameMargin = 4;

// The engine takes page points in float; positions from the item must go through ScenePointToPage
// before they come here.
PDFCORE_POINT ToEnginePoint(const QPointF& point)
{
    return PDFCORE_POINT{float(point.x()), float(point.y())};
}

// Why Backspace or Delete joined no paragraphs (empty for another refusal).
QString JoinRefusalText(int why)
{
    switch (why) {
    case PDFCORE_TEXT_REFUSED_JOIN_NONE:
        return QObject::tr("Not joined: no other paragraph stands next to this one in its column");
    case PDFCORE_TEXT_REFUSED_JOIN_APART:
        return QObject::tr("Not joined: wide space, a rule or other content lies between this paragraph "
                           "and its neighbour in the column");
    case PDFCORE_TEXT_REFUSED_JOIN_KINDS:
        return QObject::tr("Not joined: a code listing and a paragraph of prose stay apart");
    case PDFCORE_TEXT_REFUSED_JOIN_FORM:
        return QObject::tr("Not joined: the other paragraph is drawn inside a form object of the page and "
                           "cannot be edited in place");
    case PDFCORE_TEXT_REFUSED_JOIN_RIGHT_TO_LEFT:
        return QObject::tr(
            "Not joined: the other paragraph runs right to left and cannot be edited in place");
    case PDFCORE_TEXT_REFUSED_JOIN_COVERS:
        return QObject::tr("Not joined: the joined paragraph would run onto other content of the page");
    // The empty string makes ShowTextRefusal stay silent for reasons that have no message.
    default:
        return QString();
    }
}

} // namespace

// Connects what only the text item sends; SetupItemForElementType calls it right after CreateItem.
// The connections end with the item, when RemoveItem disconnects it.
void ElementModule::ConnectTextItem()
{
    auto* text = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_item);
    if (!text)
        return;
    // A newly opened block starts as covering nothing, so that ShowTextOverflow gives its notice
    // again for this block.
    m_textCovers = false;
    connect(text, &Graphics::BasicGraphicsItem::shapeChanged, this,
            &ElementModule::SlotTypewriterElementUpdated);
    connect(text, &Graphics::GraphicsTextEditItem::onAddText, this,
            &ElementModule::SlotTypewriterElementAddText);
    connect(text, &Graphics::GraphicsTextEditItem::onAddReturnChar, this,
            &ElementModule::SlotTypewriterElementAddReturnChar);
    connect(text, &Graphics::GraphicsTextEditItem::onPressBackspace, this,
            &ElementModule::SlotTypewriterElementDeleteText);
    connect(text, &Graphics::GraphicsTextEditItem::cursorInnerPress, this,
            &ElementModule::SlotTypewriterElementCursorPress, Qt::UniqueConnection);
    connect(text, &Graphics::GraphicsTextEditItem::cursorInnerDoubleClick, this,
            &ElementModule::SlotTypewriterElementCursorDoubleClick);
    connect(text, &Graphics::GraphicsTextEditItem::cursorInnerMove, this,
            &ElementModule::SlotTypewriterElementSelectionChanged);
    connect(text, &Graphics::GraphicsTextEditItem::onPressDirection, this,
            &ElementModule::SlotTypewriterElementPressDirection);
    connect(text, &Graphics::GraphicsTextEditItem::onPressShortcut, this,
            &ElementModule::SlotTypewriterElementPressShortcut);
    connect(text, &Graphics::GraphicsTextEditItem::finishCursorMove, this,
            &ElementModule::SlotTypewriterElementFinishCursorMove);
}

// Converts on the selected page, so it must be called before the selection moves to another page.
QPointF ElementModule::ScenePointToPage(const QPointF& point) const
{
    return m_pOwner->GetDisplayModule()->ScenePointToPage(m_nSelectedPage, point);
}

// Draws the caret as a line between two page points, its two ends. The view's points are in device
// pixels and the item works in logical ones, so at ratio 2 a point (300, 120) becomes (150, 60).
void ElementModule::SetTextItemCaret(int nPageNo, const QPointF& first, const QPointF& second)
{
    auto* text = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_item);
    if (!text || nPageNo < 1)
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const qreal dpr = display->GetDevicePixelRatio() > 0 ? display->GetDevicePixelRatio() : 1.0;
    const QPointF a =
        display->PagePointToView(nPageNo, display->GetScale(), display->GetRotation(), first) / dpr;
    const QPointF b =
        display->PagePointToView(nPageNo, display->GetScale(), display->GetRotation(), second) / dpr;
    text->updateCursorPosition(a, b);
}

// Shows the engine's caret and selection on the item. If the engine gives no caret, the item keeps
// what it shows.
void ElementModule::SyncTextItemCaret()
{
    PdfDocument* document = m_pOwner->GetDocument();
    auto* text = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_item);
    if (!text || !document || m_nSelectedPage < 1)
        return;
    TextCaretRecord caret{};
    if (!document->GetTextBlockCursor(m_nSelectedPage - 1, &caret))
        return;
    SetTextItemCaret(m_nSelectedPage, QPointF(caret.caretStart.x, caret.caretStart.y),
                     QPointF(caret.caretEnd.x, caret.caretEnd.y));
    // Without this the highlight of an earlier selection would stay on the item after the engine
    // has dropped it.
    if (!caret.hasSelection) {
        text->clearCursorSelection();
        return;
    }
    // The highlight is built from one rectangle per selected line, converted to the scene. A line
    // whose rectangle the engine does not give is left out and the others are still shown.
    std::vector<QRectF> lines;
    const int count = document->GetTextBlockSelectionLineCount(m_nSelectedPage - 1);
    for (int line = 0; line < count; ++line) {
        PDFCORE_RECT r{};
        if (document->GetTextBlockSelectionLineRect(m_nSelectedPage - 1, line, &r))
            lines.push_back(m_pOwner->GetDisplayModule()->PageRectToScene(
                m_nSelectedPage, QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom))));
    }
    text->updateCursorSelection(lines);
}

// Enters the codes at the engine's caret and tells whether it took them. A single code goes in as
// a character, several as one call for the whole run. No codes means no call, and so no message
// about some earlier refusal.
bool ElementModule::TypeCodes(int nPageNo, const QVector<int>& codes)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1 || codes.isEmpty())
        return false;
    bool typed = false;
    if (codes.size() == 1) {
        typed = document->AddCharInTextBlock(nPageNo - 1, codes.first());
    } else {
        // The engine wants a plain array of 32-bit codes with its length; the vector keeps it
        // alive for the call.
        const std::vector<int32_t> all(codes.cbegin(), codes.cend());
        typed = document->AddTextLinesInTextBlock(nPageNo - 1, all.data(), int(all.size()));
    }
    // Shown whether or not the typing succeeded, since text can go in with some of its characters
    // left out.
    ShowTextRefusal();
    return typed;
}

// Reports what the engine refused in the last edit, so it has to be called right after that edit.
// With no message for the reason it does nothing.
void ElementModule::ShowTextRefusal()
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return;
    std::vector<int32_t> refused;
    const int why = document->GetTextBlockRefusal(&refused);
    QString message;
    if (why == PDFCORE_TEXT_REFUSED_CHARACTERS) {
        // The refused values are whole code points, so each is converted by itself: one above
        // U+FFFF, such as U+1F600, becomes two QChars but still appears as one character in the
        // list.
        QStringList chars;
        for (int32_t c : refused)
            chars << QString::fromUcs4(reinterpret_cast<const uint*>(&c), 1);
        message = QObject::tr("No font on this computer can write %1, so it was left out. Install a font "
                              "that has these characters, then type them again.")
                      .arg(chars.join(QLatin1Char(' ')));
    } else if (why == PDFCORE_TEXT_REFUSED_RIGHT_TO_LEFT) {
        message = QObject::tr("This text runs right to left: it cannot be edited in place.");
    } else {
        message = JoinRefusalText(why);
    }
    if (message.isEmpty())
        return;
    emit SignalTextEditRefused(message);
    // Shown under the block, as the view shows every notice about the edited text.
    PDFCORE_RECT r{};
    // The notice needs a place, so it is sent only if the block's rectangle can be found; the
    // plain message above has already gone out either way.
    if (m_nSelectedPage >= 1 && document->GetTextBlockRectByIndex(m_nSelectedPage - 1, m_selected.index, &r))
        emit SignalTextNotice(m_nSelectedPage, QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)),
                              message);
}

// The common end of a successful edit: the item is brought in line, overflow is checked, the
// change is announced and the page redrawn. A caller whose edit may have moved to another block
// must set m_selected.index first.
void ElementModule::AfterTextEdit(bool hideToolbar)
{
    // Copied because listeners of the signals below may change the selection, while the
    // announcement and the redraw belong to the page that was edited.
    const int nPageNo = m_nSelectedPage;
    const PDFCORE_PAGE_ELEMENT element = m_selected;
    SyncTextItem();
    ShowTextOverflow();
    emit SignalElementChanged(nPageNo, element);
    m_pOwner->RefreshPage(nPageNo);
    if (hideToolbar)
        emit SignalHideTypewriterProperty();
}

// Marks the area where the block runs over other content, and clears the mark when it no longer
// does.
void ElementModule::ShowTextOverflow()
{
    PdfDocument* document = m_pOwner->GetDocument();
    auto* text = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_item);
    if (!document || !text || m_nSelectedPage < 1)
        return;
    PDFCORE_RECT covered{};
    const bool covers = document->GetTextBlockOverflow(m_nSelectedPage - 1, &covered);
    const QRectF area(QPointF(covered.left, covered.top), QPointF(covered.right, covered.bottom));
    text->setOverflowArea(covers ? m_pOwner->GetDisplayModule()->PageRectToScene(m_nSelectedPage, area)
                                 : QRectF());
    // The notice comes only when the state turns from not covering to covering: three letters
    // typed over other content give one notice. Once the text has been shortened enough, the next
    // overflow gives another.
    if (covers && !m_textCovers)
        emit SignalTextNotice(
            m_nSelectedPage, area,
            QObject::tr("The text now covers other content of the page: shorten it or undo"));
    m_textCovers = covers;
}

// Each slot needs the edited block: a selected page, a valid element and a document.
#define KV_NEED_TEXT_BLOCK()                                                                                 \
    PdfDocument* document = m_pOwner->GetDocument();                                                         \
    if (!document || m_nSelectedPage < 1 || !IsValidElement(m_selected))                                     \
        return;                                                                                              \
    const int page = m_nSelectedPage - 1;                                                                    \
    Q_UNUSED(page)

// The frame was moved or resized. The copy modifier is ignored, so a text block is only ever moved
// or resized here.
void ElementModule::SlotTypewriterElementUpdated(const QPolygonF& ply, bool)
{
    KV_NEED_TEXT_BLOCK();
    // Takes off the margin SyncTextItem added: a frame at (96, 46) of 208 x 38 gives back the
    // block at (100, 50) of 200 x 30. Otherwise the block would grow by 8 pixels each way with
    // every drag.
    const QRectF scene =
        ply.boundingRect().adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin);
    const QRectF rect = m_pOwner->GetDisplayModule()->SceneRectToPage(m_nSelectedPage, scene);
    if (!document->UpdateTextBlockRect(page, PDFCORE_RECT{float(rect.left()), float(rect.top()),
                                                          float(rect.right()), float(rect.bottom())}))
        return;
    AfterTextEdit(false);
}

// Serves typed text and, through SlotTypewriterElementPressShortcut, pasted text. The item is
// refreshed only when the engine has taken something.
void ElementModule::SlotTypewriterElementAddText(const QString& text)
{
    KV_NEED_TEXT_BLOCK();
    if (TypeCodes(m_nSelectedPage, TextToCodes(text)))
        AfterTextEdit(true);
}

void ElementModule::SlotTypewriterElementAddReturnChar()
{
    KV_NEED_TEXT_BLOCK();
    // 13 is the carriage return. It goes straight to the engine and not through TypeCodes, so no
    // refusal is reported for it.
    if (document->AddCharInTextBlock(page, 13))
        AfterTextEdit(true);
}

// Handles Backspace, Delete and the second half of a cut. A selection is removed as a whole, and
// the direction then plays no part.
void ElementModule::SlotTypewriterElementDeleteText(bool hasSelection, bool backspace)
{
    KV_NEED_TEXT_BLOCK();
    // The last argument asks for the character after the caret: false for Backspace, true for
    // Delete.
    const bool done = hasSelection ? document->DeleteTextBlockSelection(page)
                                   : document->DeleteCharInTextBlock(page, !backspace);
    ShowTextRefusal();
    if (done) {
        // A paragraph joined to the one before it is edited on as that one's block.
        TextCaretRecord caret{};
        // Must come before AfterTextEdit, which finds the frame by m_selected.index and would
        // otherwise look up the block as it was before the join.
        if (document->GetTextBlockCursor(page, &caret))
            m_selected.index = caret.blockIndex;
        AfterTextEdit(true);
        return;
    }
    // Nothing before the caret (or after it): the text next to the block is a block of its own,
    // which the key does not join to this one. Say so rather than do nothing.
    std::vector<int32_t> refused;
    PDFCORE_RECT r{};
    // A result of 0 means the engine gave no reason. For any other, ShowTextRefusal has had its
    // turn above, and a second notice would only cover the first.
    if (!hasSelection && document->GetTextBlockRefusal(&refused) == 0 &&
        document->GetTextBlockRectByIndex(page, m_selected.index, &r))
        emit SignalTextNotice(m_nSelectedPage, QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)),
                              backspace
                                  ? QObject::tr("Backspace at the start of a text block does not join it "
                                                "to the text before it")
                                  : QObject::tr("Delete at the end of a text block does not join it to "
                                                "the text after it"));
}

// Puts the caret where the press landed. The engine decides which block that is, and the answer is
// read back from its caret.
void ElementModule::SlotTypewriterElementCursorPress(const QPointF& pos)
{
    KV_NEED_TEXT_BLOCK();
    // Converted up front, since the page point stays good when SelectElement replaces the item
    // that reported the press.
    const QPointF point = ScenePointToPage(pos);
    TextCaretRecord before{};
    document->GetTextBlockCursor(page, &before);
    if (!document->SetTextBlockFocus(page, ToEnginePoint(point)))
        return;
    TextCaretRecord after{};
    document->GetTextBlockCursor(page, &after);
    if (after.blockIndex == m_selected.index) {
        SyncTextItem();
        emit SignalHideTypewriterProperty();
        return;
    }
    // The press landed in another block of the page: that block is edited from here on.
    PDFCORE_PAGE_ELEMENT other{};
    other.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
    other.index = after.blockIndex;
    // The other block is selected first and the caret is set afterwards, at the same page point,
    // so that it ends up where the user pressed.
    SelectElement(m_nSelectedPage, other);
    SetTextBlockFocus(point);
}

// The engine chooses what to select around the point; the item only shows the result.
void ElementModule::SlotTypewriterElementCursorDoubleClick(const QPointF& pos)
{
    KV_NEED_TEXT_BLOCK();
    if (document->UpdateTextBlockSelectionAtPos(page, ToEnginePoint(ScenePointToPage(pos))))
        SyncTextItem();
}

// Both ends are sent anew each time, so the selection does not depend on the moves before, and
// dragging back makes it smaller again.
void ElementModule::SlotTypewriterElementSelectionChanged(const QPointF& posStart, const QPointF& posEnd)
{
    KV_NEED_TEXT_BLOCK();
    if (document->UpdateTextBlockSelection(page, ToEnginePoint(ScenePointToPage(posStart)),
                                           ToEnginePoint(ScenePointToPage(posEnd))))
        SyncTextItem();
}

void ElementModule::SlotTypewriterElementPressDirection(int key)
{
    KV_NEED_TEXT_BLOCK();
    const int move = KeyToCaretMove(key);
    // A negative move stands for a key that does not move the caret. The toolbar is hidden only
    // when the engine has really moved it.
    if (move >= 0 && document->MoveTextBlockCursor(page, move)) {
        SyncTextItem();
        emit SignalHideTypewriterProperty();
    }
}

// When the mouse is let go after selecting, offers the style toolbar beside the selection, filled
// with the style at the caret. A press that selected nothing brings up no toolbar.
void ElementModule::SlotTypewriterElementFinishCursorMove(bool hasSelection, const QRectF& selRect)
{
    KV_NEED_TEXT_BLOCK();
    TextCaretRecord caret{};
    if (!hasSelection || !document->GetTextBlockCursor(page, &caret))
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const qreal dpr = display->GetDevicePixelRatio() > 0 ? display->GetDevicePixelRatio() : 1.0;
    // The selection is measured from the page's corner, the toolbar is placed in the view: with
    // the page at device (100, 50) and ratio 2 the origin is (50, 25), so a selection at (10, 20)
    // is reported at (60, 45).
    const QPointF origin = QPointF(display->GetPageVisibleRect(m_nSelectedPage).topLeft()) / dpr;
    emit SignalPopupTypewriterProperty(selRect.translated(origin), TextStyleRecordToMap(caret.style));
}

// Handles escape, paste and cut by name; any other name is taken as copy.
void ElementModule::SlotTypewriterElementPressShortcut(const QVariant& command)
{
    KV_NEED_TEXT_BLOCK();
    const QString name = command.toString();
    if (name == QLatin1String("escape")) {
        SlotElementPressEscape();
        return;
    }
    // Comes before the permission check because pasting takes nothing out of the document.
    if (name == QLatin1String("paste")) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        if (!text.isEmpty())
            SlotTypewriterElementAddText(text);
        return;
    }
    // Cut stops here as well, so text that may not be copied is not deleted by it either.
    if (!m_pOwner->CanCopy()) {
        emit SignalPopupPswBox();
        return;
    }
    const QString text = TextBlockSelectionText(m_nSelectedPage);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    // The deletion follows the copying, because the selected text can no longer be read once it is
    // gone.
    if (name == QLatin1String("cut"))
        SlotTypewriterElementDeleteText(true, true);
}

#undef KV_NEED_TEXT_BLOCK

// Removes an element from the document and, only if that worked, announces it and redraws the
// page. It does not itself touch m_selected or the item, so a caller deleting the selected element
// has to end the selection as well.
bool ElementModule::DeleteElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return false;
    bool deleted = false;
    // Text blocks and images are found by their index on the page, links by object id, so the
    // matching field must be filled in for the kind.
    switch (element.kind) {
    case PDFCORE_ELEMENT_TEXT_BLOCK:
        deleted = document->DeleteTextBlock(nPageNo - 1, element.index);
        break;
    case PDFCORE_ELEMENT_IMAGE:
        deleted = document->DeleteImage(nPageNo - 1, &element.index);
        break;
    case PDFCORE_ELEMENT_LINK:
        deleted = document->DeleteLink(nPageNo - 1, element.id);
        break;
    default:
        return false;
    }
    if (!deleted)
        return false;
    emit SignalElementDeleted(nPageNo, element);
    m_pOwner->RefreshPage(nPageNo);
    return true;
}
