/*
 * Turns clicks, list commands and undo steps into changes of one stored selection (page and id)
 * and of the one drawing item that shows it. View coordinates are mapped to a page point, the
 * engine is asked what lies there, and the outcome goes through SelectComment, which ends typing
 * in the old comment before it stores the new one. An armed tool splits the mouse work: presses
 * select only while no tool is armed, and releases add comments for the click tools. Page numbers
 * count from 1 here and from 0 in the engine, so engine calls take the page number less one.
 */
#include "commentmodule.h"

#include "attachmentmodule.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "graphicseraseritem.h"
#include "imageview.h"
#include "linkmodule.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "selectionmodule.h"
#include "undomodule.h"

#include <QPixmap>

namespace {

// Goes with page 0 to clear the selection and with page -1 to hide the hover note.
const PDFCORE_OBJECT_ID kNoId{0, 0};

} // namespace

CommentModule::CommentModule(QObject* parent) : PdfBaseModule(parent) {}

CommentModule::~CommentModule()
{
    // The item lives in the overlay's scene, which the viewport may already have destroyed. Without
    // an overlay ever made (a module with no view) it was never in a scene and is ours alone.
    if (m_overlay || !m_overlayMade)
        delete m_item;
    // m_overlay is a QPointer and reads null once the overlay is destroyed; m_overlayMade tells
    // that case, where the scene took the item with it, from an overlay that never existed.
    m_item = nullptr;
}

// The core must not be null, as it is used at once. Call this once per core: the connection is not
// a unique one, so a repeat would run the undo slot twice for each step.
void CommentModule::SetOwner(CPdfCore* core)
{
    PdfBaseModule::SetOwner(core);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpComment, this, &CommentModule::SlotUndoOpComment);
}

// Other types can be neither selected nor shown in a hover note: SelectComment answers 0 for them
// and ShowCommentNote returns without a signal.
bool CommentModule::IsSupportedCommentType(int type)
{
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
    case PDFCORE_COMMENT_ELLIPSE:
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
    case PDFCORE_COMMENT_TYPEWRITER:
    case PDFCORE_COMMENT_HIGHLIGHT:
    case PDFCORE_COMMENT_PENCIL:
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW:
    case PDFCORE_COMMENT_POLYGON:
    case PDFCORE_COMMENT_POLYLINE:
    case PDFCORE_COMMENT_RECTANGLE:
    case PDFCORE_COMMENT_SQUIGGLY:
    case PDFCORE_COMMENT_STAMP:
    case PDFCORE_COMMENT_STRIKEOUT:
    case PDFCORE_COMMENT_STICKY_NOTE:
    case PDFCORE_COMMENT_UNDERLINE:
        return true;
    default:
        return false;
    }
}

bool CommentModule::IsTextMarkupType(int type)
{
    return type == PDFCORE_COMMENT_HIGHLIGHT || type == PDFCORE_COMMENT_SQUIGGLY ||
           type == PDFCORE_COMMENT_STRIKEOUT || type == PDFCORE_COMMENT_UNDERLINE;
}

// Looks at the stored page and id alone, without asking the engine, so it can be true for a
// comment whose record cannot be read. GetSelectedCommentType does ask and answers 0 then.
bool CommentModule::HasSelectedComment() const
{
    return m_nSelectedPage >= 0 && m_selectedId.num > 0;
}

// ---------------------------------------------------------------------------------------------------
// Selection

int CommentModule::SelectComment(int nPageNo, PDFCORE_OBJECT_ID id, bool bHideToolbar)
{
    // Clearing comes before the document check, so it also works when no document is open. The
    // members still name the old comment when its typing is ended, which is why StoreSelection
    // follows.
    if (nPageNo < 1 || id.num < 1) {
        RemoveItem();
        EndTypewriterEditing(m_nSelectedPage, m_selectedId);
        StoreSelection(nPageNo, id);
        emit SignalPopupCommentToolbar(false);
        emit SignalHideTypewriterProperty();
        return 0;
    }
    if (!m_pOwner->GetDocument())
        return 0;
    // Selecting the same comment again must not end its typing or rebuild its item, so only the
    // type is read and no signal is sent. The generation is compared too, since number and
    // generation together make the id.
    if (nPageNo == m_nSelectedPage && id.num == m_selectedId.num && id.gen == m_selectedId.gen)
        return ReadCommentType(nPageNo, id);
    // From here the old selection is gone even if the answer turns out to be 0: the new page and
    // id stay stored without an item. MousePress therefore clears the selection after a 0.
    EndTypewriterEditing(m_nSelectedPage, m_selectedId);
    StoreSelection(nPageNo, id);
    const int type = ReadCommentType(nPageNo, id);
    if (!IsSupportedCommentType(type) || !m_pOwner->IsCommentsVisible() || !m_pOwner->CanAnnotate())
        return 0;
    ShowSelectedItem(type);
    emit SignalManageComment(nPageNo, id);
    emit SignalHideTypewriterProperty();
    if (bHideToolbar)
        emit SignalPopupCommentToolbar(false);
    return type;
}

// A miss leaves the present selection as it is, unlike MousePress, which clears it.
int CommentModule::SelectCommentAtPos(int x, int y)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_pOwner->GetDisplayModule()->GetPageCount() <= 0)
        return 0;
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    if (!CommentAtPos(x, y, &nPageNo, &id) || ReadCommentType(nPageNo, id) == 0)
        return 0;
    return SelectComment(nPageNo, id, false);
}

void CommentModule::ShowCommentNote(int nPageNo, PDFCORE_OBJECT_ID id)
{
    if (nPageNo < 0) {
        emit SignalShowCommentNote(QString(), QString());
        return;
    }
    PdfDocument* document = m_pOwner->GetDocument();
    if (nPageNo == 0 || !document)
        return;
    PDFCORE_COMMENT_INFO info{};
    if (!document->GetCommentInfo(nPageNo - 1, id, &info) || !IsSupportedCommentType(info.type))
        return;
    const int page = nPageNo - 1;
    // An attachment's note names its file.
    const std::string text = info.type == PDFCORE_COMMENT_FILE_ATTACHMENT
                                 ? document->GetAttachmentName(info.attachment)
                                 : document->GetCommentContents(page, id);
    // Two empty strings hide the note, so moving onto a comment without text does not leave the
    // previous comment's note standing.
    if (text.empty() || info.type == PDFCORE_COMMENT_TYPEWRITER) {
        emit SignalShowCommentNote(QString(), QString());
        return;
    }
    emit SignalShowCommentNote(QString::fromStdString(document->GetCommentUserName(page, id)),
                               QString::fromStdString(text));
}

// Answers 0 for a missing document or an unreadable record, the value callers treat as no comment.
int CommentModule::ReadCommentType(int nPageNo, PDFCORE_OBJECT_ID id) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    PDFCORE_COMMENT_INFO info{};
    if (!document || !document->GetCommentInfo(nPageNo - 1, id, &info))
        return 0;
    return info.type;
}

bool CommentModule::ReadSelected(PDFCORE_COMMENT_INFO* info) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    return document && m_nSelectedPage > 0 && m_selectedId.num > 0 &&
           document->GetCommentInfo(m_nSelectedPage - 1, m_selectedId, info);
}

void CommentModule::StoreSelection(int nPageNo, PDFCORE_OBJECT_ID id)
{
    m_nSelectedPage = nPageNo;
    m_selectedId = id;
}

int CommentModule::GetSelectedCommentType() const
{
    PDFCORE_COMMENT_INFO info{};
    return ReadSelected(&info) ? info.type : 0;
}

void CommentModule::GetSelectedComment(int& nPageNo, PDFCORE_OBJECT_ID& id) const
{
    nPageNo = m_nSelectedPage;
    id = m_selectedId;
}

// The page number may be written even when the answer is false, but the id is written only on
// success, so callers must test the answer before using either.
bool CommentModule::CommentAtPos(int x, int y, int* nPageNo, PDFCORE_OBJECT_ID* id) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    float px = 0, py = 0;
    if (!document || !m_pOwner->IsCommentsVisible() ||
        !m_pOwner->GetDisplayModule()->MapViewPosToPage(x, y, nPageNo, &px, &py))
        return false;
    PDFCORE_PAGE_ELEMENT element{};
    if (!document->GetPageElementAtPosBlocking(*nPageNo - 1, PDFCORE_POINT{px, py}, &element) ||
        element.kind != PDFCORE_ELEMENT_COMMENT)
        return false;
    *id = element.id;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Undo and redo

void CommentModule::SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                                      PDFCORE_OBJECT_ID id)
{
    Q_UNUSED(undo)
    Q_UNUSED(id)
    PdfDocument* document = m_pOwner->GetDocument();
    // The range test relies on the engine's order of these values: whatever lies from ADDED to
    // CHANGED is handled, the rest ignored. Undo and redo are treated alike, because the page is
    // read afresh in both directions.
    if (!document || type < PDFCORE_UNDO_OP_ADDED || type > PDFCORE_UNDO_OP_CHANGED)
        return;
    const int nPageNo = document->GetPageIndex(page_id) + 1;
    // A typewriter comment being edited stays selected through undo: its caret follows the engine.
    if (type == PDFCORE_UNDO_OP_CHANGED)
        SyncTypewriterItem();
    m_pOwner->RefreshPage(nPageNo);
    emit SignalUndoCommentChanged(nPageNo);
}

// ---------------------------------------------------------------------------------------------------
// Tools

void CommentModule::SetCommentTool(int type)
{
    m_nCommentTool = type;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    SelectionModule* selection = m_pOwner->GetSelectionModule();
    const int kind = ItemKindForTool(type);
    // Disarming drops the item and hides the overlay but keeps the overlay for the next tool. The
    // drawing page goes back to 0, which means none.
    if (type == 0) {
        RemoveItem();
        m_nDrawingPage = 0;
        if (m_overlay) {
            m_overlay->hide();
            m_overlay->unsetCursor();
        }
        display->UnsetCursor();
        return;
    }
    // Creating the item also makes the overlay on first use, so the overlay can be tested only
    // afterwards; without a view it stays null and just the text selection is cleared.
    if (kind != 0) {
        CreateItemForType(type);
        if (m_overlay && m_item) {
            m_overlay->show();
            UpdateOverlayGeometry();
            // The pencil's hot spot is at the picture's left edge, 16 pixels down; the note and
            // link pictures below use their middle.
            if (type == PDFCORE_COMMENT_PENCIL)
                m_item->setCursor(QCursor(QPixmap(GetCursorDirPath() + QStringLiteral("pencil.cur")), 0, 16));
            else
                m_item->setCursor(Qt::CrossCursor);
        }
        selection->ClearSelection();
        return;
    }
    // These tools draw nothing by dragging. They only change the view's cursor here, and
    // MouseRelease adds the comment.
    switch (type) {
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
    case PDFCORE_COMMENT_STICKY_NOTE: {
        const QPixmap picture(GetCursorDirPath() + (type == PDFCORE_COMMENT_STICKY_NOTE
                                                        ? QStringLiteral("note.cur")
                                                        : QStringLiteral("link.cur")));
        display->SetCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
        selection->ClearSelection();
        break;
    }
    case PDFCORE_COMMENT_TYPEWRITER:
        display->SetCursor(Qt::IBeamCursor);
        selection->ClearSelection();
        break;
    default:
        // The text-markup tools keep the text selection (choosing one marks it); the stamp tool gets
        // its cursor from SetStampTool.
        break;
    }
}

void CommentModule::SetStampTool(const QString& stampImage)
{
    // The tool number is set directly instead of through SetCommentTool, so the text selection and
    // an existing drawing item stay as they are.
    m_stampImage = stampImage;
    m_pOwner->GetDisplayModule()->SetCursor(StampCursor(stampImage));
    m_nCommentTool = PDFCORE_COMMENT_STAMP;
}

QCursor CommentModule::StampCursor(const QString& imagePath)
{
    const QPixmap picture(imagePath);
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    // A picture of 120 by 80 becomes 60 by 40 with the hot spot at 30, 20. Rounding keeps a side
    // of one pixel at 1 instead of letting it fall to 0.
    const QPixmap half = picture.scaled(qRound(picture.width() / 2.0), qRound(picture.height() / 2.0),
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QCursor(half, half.width() / 2, half.height() / 2);
}

void CommentModule::SetEraserTool()
{
    // The eraser works on pencil comments and shares their tool number, so GetCommentTool cannot
    // tell the two apart; IsEraser does so by the item's type. The tool value -1 asks for the
    // eraser's item kind.
    m_nCommentTool = PDFCORE_COMMENT_PENCIL;
    CreateItem(ItemKindForTool(-1));
    if (!m_item || !m_overlay)
        return;
    // The casts hold only because CreateItem has just made an eraser item. As that item is new,
    // connecting here on each call does not double the signals.
    connect(static_cast<Graphics::GraphicsEraserItem*>(m_item), &Graphics::GraphicsEraserItem::startWiping,
            this, &CommentModule::SlotEraserStartWiping);
    connect(static_cast<Graphics::GraphicsEraserItem*>(m_item), &Graphics::GraphicsEraserItem::endWiping,
            this, &CommentModule::SlotEraserEndWiping);
    m_overlay->show();
    UpdateOverlayGeometry();
    m_item->setCursor(EraserCursor());
}

bool CommentModule::IsEraser() const
{
    return m_item && m_item->type() == Graphics::GraphicsEraserItem::Type;
}

// ---------------------------------------------------------------------------------------------------
// Mouse input over the view

void CommentModule::MousePress(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    PdfDocument* document = m_pOwner->GetDocument();
    // With a tool armed, the press does nothing and leaves the selection alone; the click tools
    // act on the release.
    if (display->GetPageCount() <= 0 || !document || m_nCommentTool != 0)
        return;
    display->SetFocus();
    int nPageNo = 0;
    float px = 0, py = 0;
    if (!display->MapViewPosToPage(x, y, &nPageNo, &px, &py)) {
        SelectComment(0, kNoId, false);
        return;
    }
    PDFCORE_PAGE_ELEMENT element{};
    document->GetPageElementAtPosBlocking(nPageNo - 1, PDFCORE_POINT{px, py}, &element);
    // The selection is cleared before the link is followed, so typing in a comment is ended before
    // the view may move elsewhere.
    if (element.kind == PDFCORE_ELEMENT_LINK) {
        SelectComment(0, kNoId, false);
        m_pOwner->GetLinkModule()->ActivateLink(nPageNo, element.id);
        return;
    }
    // A hidden comment, or one that SelectComment refuses with 0, falls through to the last line
    // and counts as a click on empty page.
    if (element.kind == PDFCORE_ELEMENT_COMMENT && m_pOwner->IsCommentsVisible() &&
        SelectComment(nPageNo, element.id, false) != 0) {
        emit SignalPopupCommentToolbar(true);
        return;
    }
    SelectComment(0, kNoId, false);
}

void CommentModule::MouseRelease(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // A selected comment blocks adding. A new typewriter comment is selected at once, for example,
    // so the next click adds no second one while that selection lasts.
    if (display->GetPageCount() <= 0 || HasSelectedComment())
        return;
    int nPageNo = 0;
    float px = 0, py = 0;
    if (!display->MapViewPosToPage(x, y, &nPageNo, &px, &py))
        return;
    switch (m_nCommentTool) {
    case PDFCORE_COMMENT_STICKY_NOTE:
        AddNoteComment(nPageNo, px, py);
        break;
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        AddAttachmentComment(nPageNo, px, py);
        break;
    case PDFCORE_COMMENT_STAMP:
        AddStampComment(nPageNo, px, py);
        break;
    case PDFCORE_COMMENT_TYPEWRITER:
        AddTypewriterComment(nPageNo, px, py);
        break;
    default:
        break;
    }
}

void CommentModule::MouseMove(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // The click tools return early because the code below sets the view's cursor from what is
    // under the pointer and would replace the tool's own.
    switch (m_nCommentTool) {
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
    case PDFCORE_COMMENT_TYPEWRITER:
    case PDFCORE_COMMENT_STAMP:
    case PDFCORE_COMMENT_STICKY_NOTE:
        return;
    default:
        break;
    }
    int nPageNo = 0;
    float px = 0, py = 0;
    if (display->GetPageCount() <= 0 || !m_item || !display->MapViewPosToPage(x, y, &nPageNo, &px, &py))
        return;
    // A polygon being drawn keeps its page; otherwise the overlay follows the pointer's page.
    const bool drawingPolygon = m_item->type() == 7 && !m_item->polygon().isEmpty();
    // Type 7 is the polygon item. Once it has points, moving the overlay to another page would
    // carry the half-drawn shape away from the page it was begun on.
    if (!drawingPolygon) {
        m_nDrawingPage = nPageNo;
        UpdateOverlayGeometry();
    }
    // Over the item, the overlay must receive the mouse itself instead of letting it through to
    // the view. This place only switches that on, never off.
    if (m_overlay && IsOverItem(nPageNo, QPointF(px, py)))
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return;
    PDFCORE_PAGE_ELEMENT element{};
    document->GetPageElementAtPos(nPageNo - 1, PDFCORE_POINT{px, py}, &element);
    if (element.kind == PDFCORE_ELEMENT_LINK) {
        m_pOwner->GetLinkModule()->ShowLinkText(nPageNo, element.id);
        display->SetCursor(Qt::PointingHandCursor);
    } else if (element.kind == PDFCORE_ELEMENT_COMMENT && m_pOwner->IsCommentsVisible()) {
        display->SetCursor(Qt::ArrowCursor);
        ShowCommentNote(nPageNo, element.id);
    } else {
        // Reached over text, empty page or a hidden comment: the note is hidden, and the cursor
        // becomes a text beam only if a glyph is hit.
        ShowCommentNote(-1, kNoId);
        const float point[2] = {px, py};
        display->SetCursor(m_pOwner->GetTextRender()->HitTestGlyph(nPageNo, point, nullptr, nullptr)
                               ? Qt::IBeamCursor
                               : Qt::ArrowCursor);
    }
}

void CommentModule::MouseDoubleClick(int x, int y)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    SlotCommentDoubleClicked();
}

// ---------------------------------------------------------------------------------------------------
// Going to a comment from the lists

void CommentModule::GotoComment(int nPageNo, PDFCORE_OBJECT_ID id, bool open)
{
    PdfDocument* document = m_pOwner->GetDocument();
    PDFCORE_COMMENT_INFO info{};
    // The record read here serves both ways on: its rectangle for scrolling, its type and
    // attachment for opening.
    if (nPageNo < 1 || id.num < 1 || !document || !document->GetCommentInfo(nPageNo - 1, id, &info))
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    if (!open) {
        const QRectF rect(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom));
        // This rectangle is relative to the page's own corner and must be shifted by the page's
        // place in the layout before it is compared with the visible area. With a page at 0, 1000,
        // a comment at 50, 200 lies at 50, 1200.
        const QRectF local =
            display->PageRectToView(nPageNo, display->GetScale(), display->GetRotation(), rect);
        const QRect layout = display->GetPageLayoutRect(nPageNo);
        const QRect inLayout = local.translated(layout.topLeft()).toRect();
        // Even a partly visible comment is not scrolled to, only repainted. GotoPage gets the
        // unshifted rectangle with 4 pixels added on each side, so 100 by 20 becomes 108 by 28.
        if (!inLayout.intersects(display->GetVisibleRect()))
            display->GotoPage(nPageNo, local.toRect().adjusted(-4, -4, 4, 4));
        else
            display->Repaint();
        return;
    }
    // Opening means something only for attachments; for other types the call ends without a
    // signal.
    if (info.type != PDFCORE_COMMENT_FILE_ATTACHMENT)
        return;
    // Empty when the file has no usable name or could not be written: a stale file of the same name
    // is never offered in its place, and the window tells the user it cannot open it.
    emit SignalOpenAttachment(SaveAttachment(info));
}

QString CommentModule::SaveAttachment(const PDFCORE_COMMENT_INFO& info)
{
    // The id passed on is that of the embedded file, taken from the record, not the id of the
    // comment that holds it.
    return AttachmentModule::SaveCopyForOpening(m_pOwner->GetDocument(), info.attachment);
}
