// CommentModule: typing into typewriter comments. The engine holds the comment's text, caret and
// selection; the text-edit item on the overlay reports keys, presses and drags to the slots here,
// and after every engine call the item is redrawn from what the engine reports.
#include "commentmodule.h"

#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "graphicstexteditem.h"
#include "keytocaretmove.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "textstylemap.h"
#include "texttocodes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPolygonF>

namespace {

// The text-edit item's frame lies this far outside the comment's rectangle, in scene units.
constexpr double kFrameMargin = 4;

PDFCORE_POINT ToEnginePoint(const QPointF& p)
{
    return PDFCORE_POINT{float(p.x()), float(p.y())};
}

// Engine rectangles may have their edges in either order; normalized() swaps them so that width
// and height are not negative.
QRectF FromEngineRect(const PDFCORE_RECT& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

} // namespace

// Creates a text comment at a page point and goes straight on to editing it. It answers false,
// with the present selection untouched, when there is no document or the engine refuses.
bool CommentModule::AddTypewriterComment(int nPageNo, float x, float y)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return false;
    QString author;
    // These two signals work as questions: a directly connected receiver fills the variable before
    // emit returns, and without a receiver it stays empty.
    emit SignalGetUserName(author);
    QVariantMap style;
    emit SignalGetTypewriterProperty(style);
    // Held in a local because the record's author field points into it until AddComment has
    // returned.
    const std::string authorText = author.toStdString();

    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_TYPEWRITER;
    info.opacity = 1;
    info.author = const_cast<char*>(authorText.c_str());
    // A single point places the comment; the record's rectangle stays zeroed. Both locals must
    // outlive AddComment, since the record only points to them.
    PDFCORE_POINT anchor{x, y};
    PDFCORE_POINT_LIST anchorList{&anchor, 1, 0};
    info.pointLists = &anchorList;
    info.pointListCount = 1;
    info.textStyle = TextStyleMapToRecord(style);
    if (!document->AddComment(nPageNo - 1, &info)) {
        OX_LOG_INFO(QStringLiteral("The engine refused a typewriter comment on page %1").arg(nPageNo));
        return false;
    }
    // The id is read from the same record that was passed to AddComment, which is where the engine
    // leaves it.
    emit SignalCommentAdded(nPageNo, info.id);
    // The new comment is the selected one at once, with the caret in it, so typing goes there.
    EndTypewriterEditing(m_nSelectedPage, m_selectedId);
    // Comes after the former comment's editing has ended, which still needed the old page and id,
    // and before FocusTypewriter, which reads the new ones.
    StoreSelection(nPageNo, info.id);
    FocusTypewriter(document);
    ShowSelectedItem(PDFCORE_COMMENT_TYPEWRITER);
    // The tool is put away without taking the new comment's item with it.
    m_nCommentTool = 0;
    m_pOwner->GetDisplayModule()->UnsetCursor();
    return true;
}

// Null when there is no item or when it is of another kind, so one test of the result covers both
// cases.
Graphics::GraphicsTextEditItem* CommentModule::TypewriterItem() const
{
    return qobject_cast<Graphics::GraphicsTextEditItem*>(m_item);
}

// Adds the signals that only the text-edit item has; CreateItem has already connected the shared
// ones. The item must be in m_item by then.
void CommentModule::ConnectTypewriterItem()
{
    auto* item = TypewriterItem();
    if (!item)
        return;
    using Item = Graphics::GraphicsTextEditItem;
    connect(item, &Item::shapeChanged, this, &CommentModule::SlotTypewriterCommentUpdated);
    connect(item, &Item::onAddText, this, &CommentModule::SlotTypewriterCommentAddText);
    connect(item, &Item::onAddReturnChar, this, &CommentModule::SlotTypewriterCommentAddReturnChar);
    connect(item, &Item::onPressBackspace, this, &CommentModule::SlotTypewriterCommentDeleteText);
    connect(item, &Item::cursorInnerPress, this, &CommentModule::SlotTypewriterCommentCursorPress);
    connect(item, &Item::cursorInnerDoubleClick, this,
            &CommentModule::SlotTypewriterCommentCursorDoubleClick);
    connect(item, &Item::cursorInnerMove, this, &CommentModule::SlotTypewriterCommentSelectionChanged);
    connect(item, &Item::onPressDirection, this, &CommentModule::SlotTypewriterCommentPressDirection);
    connect(item, &Item::onPressShortcut, this, &CommentModule::SlotTypewriterCommentPressShortcut);
    connect(item, &Item::finishCursorMove, this, &CommentModule::SlotTypewriterCommentFinishCursorMove);
}

// Redraws the item from the engine: first the box, then the caret, then the selection.
// FocusTypewriter opens an editing session if none is open, because the caret can only be read
// from one. If a step fails, the later parts stay as they were drawn.
void CommentModule::SyncTypewriterItem()
{
    Graphics::GraphicsTextEditItem* item = TypewriterItem();
    PdfDocument* document = m_pOwner->GetDocument();
    if (!item || !document || !FocusTypewriter(document))
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const int page = m_nSelectedPage - 1;
    PDFCORE_COMMENT_INFO info{};
    if (!document->GetCommentInfo(page, m_selectedId, &info))
        return;
    // The frame goes outside the text's box: a scene box from (50, 50) to (150, 70) gives a frame
    // from (46, 46) to (154, 74). SlotTypewriterCommentUpdated takes the same margin off again.
    item->setRect(display->PageRectToScene(m_nSelectedPage, FromEngineRect(info.rect))
                      .adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
    TextCaretRecord caret{};
    if (!document->GetCommentCursor(page, &caret))
        return;
    item->updateCursorPosition(
        display->PagePointToScene(m_nSelectedPage, QPointF(caret.caretStart.x, caret.caretStart.y)),
        display->PagePointToScene(m_nSelectedPage, QPointF(caret.caretEnd.x, caret.caretEnd.y)));
    // Without a selection the text toolbar has nothing to stand over, so it is hidden along with
    // the old marking.
    if (caret.hasSelection == 0) {
        item->clearCursorSelection();
        emit SignalHideTypewriterProperty();
        return;
    }
    // One rectangle per selected line, so a selection over several lines is shown as separate
    // bands and not as one block.
    std::vector<QRectF> lines;
    for (const PDFCORE_RECT& line : document->GetCommentSelectionLineRects(page))
        lines.push_back(display->PageRectToScene(m_nSelectedPage, FromEngineRect(line)));
    item->updateCursorSelection(lines);
}

// Closes the editing session of a text comment being left. Other types, a page below 1 and an id
// below 1 are passed over, so it can be called with whatever was selected before, even nothing.
void CommentModule::EndTypewriterEditing(int nPageNo, PDFCORE_OBJECT_ID id)
{
    if (nPageNo < 1 || id.num < 1 || ReadCommentType(nPageNo, id) != PDFCORE_COMMENT_TYPEWRITER)
        return;
    PdfDocument* document = m_pOwner->GetDocument();
    // Leaving a comment that was only selected, or focused without typing, changes nothing: the
    // window must not take it for an edit (it would mark the document as changed).
    const bool wasDirty = document->IsDocDirty();
    if (!document->KillCommentFocus(nPageNo - 1, id)) {
        // A comment left without text is no comment: it goes, and only its deletion is reported.
        DeleteComment(nPageNo, id);
        return;
    }
    // From clean to clean means this visit changed nothing, and no signal goes out. If the
    // document was already changed before, the flag cannot tell the two cases apart, so the change
    // is reported to be sure.
    if (wasDirty || document->IsDocDirty())
        emit SignalCommentChanged(nPageNo, id);
}

// Makes sure the selected text comment has an open session and answers false if it is no text
// comment or the engine refuses the focus.
bool CommentModule::FocusTypewriter(PdfDocument* document)
{
    // Editing goes through one engine session per visit of the comment (one undo step); a comment
    // selected without a press inside it gets its caret at the end of its text.
    TextCaretRecord caret{};
    // An answer here means a session is already open. Focusing again would throw the caret to the
    // end of the text on every key.
    if (document->GetCommentCursor(m_nSelectedPage - 1, &caret))
        return true;
    PDFCORE_COMMENT_INFO info{};
    return document->GetCommentInfo(m_nSelectedPage - 1, m_selectedId, &info) &&
           info.type == PDFCORE_COMMENT_TYPEWRITER &&
           document->SetCommentFocus(m_nSelectedPage - 1, m_selectedId,
                                     PDFCORE_POINT{info.rect.right, info.rect.bottom});
}

// Gate for the typing slots: the engine call runs only with a document, a selected comment and an
// open session, and receives the zero-based page. On true, the caller redraws with
// TypewriterTextChanged if the text changed, or with SyncTypewriterItem if only the caret or
// selection moved.
bool CommentModule::EditTypewriter(
    const std::function<bool(PdfDocument*, int, const PDFCORE_OBJECT_ID&)>& call)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selectedId.num < 1 || !FocusTypewriter(document))
        return false;
    return call(document, m_nSelectedPage - 1, m_selectedId);
}

// For changes of the text only. Caret and selection moves call SyncTypewriterItem alone, so that
// they are not reported as a change of the document.
void CommentModule::TypewriterTextChanged()
{
    SyncTypewriterItem();
    m_pOwner->RefreshPage(m_nSelectedPage);
    emit SignalHideTypewriterProperty();
    // The window marks the document as changed, and the lists show the new text, while typing.
    emit SignalCommentChanged(m_nSelectedPage, m_selectedId);
}

void CommentModule::SlotTypewriterCommentAddText(const QString& text)
{
    const QVector<int> codes = TextToCodes(text);
    if (codes.isEmpty())
        return;
    // Serves typed keys and pasted text alike. A single code goes in as a character; several go in
    // with one engine call, so a long paste redraws the item and the page once and not for each
    // character.
    const bool typed = EditTypewriter([&codes](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return codes.size() == 1 ? doc->AddCharInComment(page, id, codes.front())
                                 : doc->AddTextLinesInComment(page, id, codes.constData(), codes.size());
    });
    if (typed)
        TypewriterTextChanged();
}

void CommentModule::SlotTypewriterCommentAddReturnChar()
{
    // A line break is stored as a carriage return and follows the same path as a typed character.
    if (EditTypewriter([](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
            return doc->AddCharInComment(page, id, '\r');
        }))
        TypewriterTextChanged();
}

void CommentModule::SlotTypewriterCommentDeleteText(bool hasSelection, bool backspace)
{
    // A selection is deleted whichever key was pressed. Without one the engine's last argument
    // asks for forward deletion: Backspace passes false and Delete passes true.
    if (EditTypewriter([=](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
            return hasSelection ? doc->DeleteCommentSelection(page, id)
                                : doc->DeleteCharInComment(page, id, !backspace);
        }))
        TypewriterTextChanged();
}

// If no session is open, EditTypewriter first opens one with the caret at the end, and the call
// made here then moves the caret to the pressed point.
void CommentModule::SlotTypewriterCommentCursorPress(const QPointF& pos)
{
    const QPointF at = m_pOwner->GetDisplayModule()->ScenePointToPage(m_nSelectedPage, pos);
    if (!EditTypewriter([&at](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
            return doc->SetCommentFocus(page, id, ToEnginePoint(at));
        }))
        return;
    SyncTypewriterItem();
    emit SignalPopupCommentToolbar(false);
    emit SignalHideTypewriterProperty();
}

// Selects the whole text by stretching the selection from the box's top left corner to its bottom
// right one. The position of the click plays no part, which lets SendTypewriterShortcut use this
// slot for select_all with an empty point.
void CommentModule::SlotTypewriterCommentCursorDoubleClick(const QPointF&)
{
    if (EditTypewriter([](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
            PDFCORE_COMMENT_INFO info{};
            return doc->GetCommentInfo(page, id, &info) &&
                   doc->UpdateCommentSelection(page, id, PDFCORE_POINT{info.rect.left, info.rect.top},
                                               PDFCORE_POINT{info.rect.right, info.rect.bottom});
        }))
        SyncTypewriterItem();
}

// Both ends come in scene coordinates and are passed on in the order of the drag, so a backward
// drag hands over an end that lies before its start.
void CommentModule::SlotTypewriterCommentSelectionChanged(const QPointF& posStart, const QPointF& posEnd)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const QPointF start = display->ScenePointToPage(m_nSelectedPage, posStart);
    const QPointF end = display->ScenePointToPage(m_nSelectedPage, posEnd);
    if (EditTypewriter([&](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
            return doc->UpdateCommentSelection(page, id, ToEnginePoint(start), ToEnginePoint(end));
        }))
        SyncTypewriterItem();
}

void CommentModule::SlotTypewriterCommentPressDirection(int key)
{
    const int direction = KeyToCaretMove(key);
    // A negative answer means the key is not a caret move.
    if (direction < 0)
        return;
    if (!EditTypewriter([direction](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
            return doc->MoveCommentCursor(page, id, direction);
        }))
        return;
    SyncTypewriterItem();
    emit SignalHideTypewriterProperty();
}

// Joins the selected lines for the clipboard; with no selection there are no lines and the result
// is empty. The document is used without a test, so the caller must have made sure that one is
// open.
QString CommentModule::TypewriterSelectionText(int nPageNo) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    // The lines' own breaks: the copy is the selected text as it stands, with no break added after
    // its last line.
    QStringList lines;
    const int count = int(document->GetCommentSelectionLineRects(nPageNo - 1).size());
    for (int line = 0; line < count; ++line) {
        const std::vector<int32_t> codes = document->GetCommentSelectionLineUnicode(nPageNo - 1, line);
        // A line without codes is kept as an empty string so that blank lines survive: lines of
        // "ab", nothing and "c" give "ab", a blank line and "c".
        lines << (codes.empty() ? QString()
                                : CTextRender::CodePointsToString(codes.data(), int(codes.size())));
    }
    return lines.join(QLatin1Char('\n'));
}

void CommentModule::SlotTypewriterCommentPressShortcut(const QVariant& shortcut)
{
    if (!m_pOwner->GetDocument() || m_nSelectedPage < 1 || m_selectedId.num < 1)
        return;
    const QString name = shortcut.toString();
    if (name == QLatin1String("escape")) {
        SelectComment(0, PDFCORE_OBJECT_ID{}, false);
        return;
    }
    if (name == QLatin1String("paste")) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        if (!text.isEmpty())
            SlotTypewriterCommentAddText(text);
        return;
    }
    // Escape and paste have been dealt with above; from here a name other than "cut" is handled as
    // a copy.
    const bool cut = name == QLatin1String("cut");
    // Copying needs the right to copy, and cutting also the right to annotate, because it changes
    // the comment. Without them the password box is asked for and the clipboard stays as it is.
    if (!m_pOwner->CanCopy() || (cut && !m_pOwner->CanAnnotate())) {
        emit SignalPopupPswBox();
        return;
    }
    const QString text = TypewriterSelectionText(m_nSelectedPage);
    // With nothing selected the clipboard keeps its contents, and a cut does not get as far as the
    // deletion.
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    // The text is on the clipboard before it is deleted from the comment.
    if (cut)
        SlotTypewriterCommentDeleteText(true, false);
}

void CommentModule::SlotTypewriterCommentFinishCursorMove(bool hasSelection, const QRectF& selRect)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!hasSelection || !document || m_nSelectedPage < 1)
        return;
    // The caret record also carries the text style, which gives the toolbar the values it opens
    // with.
    TextCaretRecord caret{};
    if (!document->GetCommentCursor(m_nSelectedPage - 1, &caret))
        return;
    // The text toolbar goes over the selection, in the viewport's coordinates.
    const QRectF page = m_pOwner->GetDisplayModule()->GetPageViewportRect(m_nSelectedPage);
    // Scene (0, 0) is the page's corner and the scales are equal, so adding the page's position is
    // enough: a selection at (20, 30) on a page at (100, 50) goes to (120, 80).
    emit SignalPopupTypewriterProperty(selRect.translated(page.topLeft()), TextStyleRecordToMap(caret.style));
}

// Stores the new box after the item's frame was moved or resized. The text and its style go back
// as they were read, since only the rectangle and the anchor of the record are replaced.
void CommentModule::SlotTypewriterCommentUpdated(const QPolygonF& polygon, bool)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selectedId.num < 1)
        return;
    // Takes off the margin that SyncTypewriterItem added: a frame from (46, 46) to (154, 74) gives
    // the box from (50, 50) to (150, 70). Without this the comment would grow by 4 units on each
    // side with every drag.
    const QRectF frame =
        polygon.boundingRect().adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin);
    const QRectF box = m_pOwner->GetDisplayModule()->SceneRectToPage(m_nSelectedPage, frame);
    PDFCORE_COMMENT_INFO info{};
    if (!document->GetCommentInfo(m_nSelectedPage - 1, m_selectedId, &info))
        return;
    info.rect = PDFCORE_RECT{float(box.left()), float(box.top()), float(box.right()), float(box.bottom())};
    // The anchor has to move together with the rectangle, so it is taken from the new box's top
    // left corner.
    PDFCORE_POINT anchor = ToEnginePoint(box.topLeft());
    PDFCORE_POINT_LIST anchorList{&anchor, 1, 0};
    info.pointLists = &anchorList;
    info.pointListCount = 1;
    if (!document->UpdateComment(m_nSelectedPage - 1, info))
        return;
    // The frame is read back from the engine and does not simply stay where the drag left it.
    SyncTypewriterItem();
    emit SignalCommentChanged(m_nSelectedPage, m_selectedId);
    m_pOwner->RefreshPage(m_nSelectedPage);
}

// Entry for commands that come from outside the item. While the text-edit item exists the command
// goes through it; otherwise the slots are called directly, and only when the selected comment is
// a text comment.
void CommentModule::SendTypewriterShortcut(const QVariant& command)
{
    if (Graphics::GraphicsTextEditItem* item = TypewriterItem()) {
        item->animatePressShortcut(command);
        return;
    }
    // No text-edit item on screen: the same commands straight to the engine.
    if (GetSelectedCommentType() != PDFCORE_COMMENT_TYPEWRITER)
        return;
    // select_all has to be picked out here, because SlotTypewriterCommentPressShortcut does not
    // know the name and would treat it as a copy.
    if (command.toString() == QLatin1String("select_all"))
        SlotTypewriterCommentCursorDoubleClick(QPointF());
    else
        SlotTypewriterCommentPressShortcut(command);
}
