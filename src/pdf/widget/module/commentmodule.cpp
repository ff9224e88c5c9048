#include "commentmodule.h"

#include "attachmentmodule.h"
#include "common/cunavailablenotice.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "selectionmodule.h"
#include "undomodule.h"

#include <QWidget>

CommentModule::CommentModule(QObject* parent) : PdfBaseModule(parent) {}

CommentModule::~CommentModule() = default;

void CommentModule::SetOwner(CPdfCore* core)
{
    PdfBaseModule::SetOwner(core);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpComment, this, &CommentModule::SlotUndoOpComment);
}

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

bool CommentModule::HasSelectedComment() const
{
    return m_nSelectedPage >= 0 && m_selectedId.num > 0;
}

int CommentModule::SelectComment(int nPageNo, PDFCORE_OBJECT_ID id, bool bHideToolbar)
{
    if (nPageNo < 1 || id.num < 1) {
        EndTypewriterEditing(m_nSelectedPage, m_selectedId);
        StoreSelection(nPageNo, id);
        emit SignalPopupCommentToolbar(false);
        emit SignalHideTypewriterProperty();
        return 0;
    }
    if (!m_pOwner->GetDocument())
        return 0;
    if (nPageNo == m_nSelectedPage && id.num == m_selectedId.num && id.gen == m_selectedId.gen)
        return ReadCommentType(nPageNo, id);
    EndTypewriterEditing(m_nSelectedPage, m_selectedId);
    StoreSelection(nPageNo, id);
    const int type = ReadCommentType(nPageNo, id);
    if (!IsSupportedCommentType(type) || !m_pOwner->IsCommentsVisible() || !m_pOwner->CanAnnotate())
        return 0;
    emit SignalHideTypewriterProperty();
    if (bHideToolbar)
        emit SignalPopupCommentToolbar(false);
    return type;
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
    const int type = ReadCommentType(nPageNo, id);
    if (!IsSupportedCommentType(type))
        return;
    const int page = nPageNo - 1;
    const std::string contents = type == PDFCORE_COMMENT_FILE_ATTACHMENT
                                     ? document->GetCommentFilePath(page, id)
                                     : document->GetCommentContents(page, id);
    if (contents.empty() || type == PDFCORE_COMMENT_TYPEWRITER) {
        emit SignalShowCommentNote(QString(), QString());
        return;
    }
    emit SignalShowCommentNote(QString::fromStdString(document->GetCommentUserName(page, id)),
                               QString::fromStdString(contents));
}

int CommentModule::ReadCommentType(int nPageNo, PDFCORE_OBJECT_ID id) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    PDFCORE_COMMENT_INFO info{};
    if (!document || !document->GetCommentInfo(nPageNo - 1, id, &info))
        return 0;
    return info.type;
}

void CommentModule::EndTypewriterEditing(int nPageNo, PDFCORE_OBJECT_ID id)
{
    if (nPageNo < 1 || id.num < 1 || ReadCommentType(nPageNo, id) != PDFCORE_COMMENT_TYPEWRITER)
        return;
    PdfDocument* document = m_pOwner->GetDocument();
    // Leaving a comment that was only selected, or focused without typing, changes nothing: the
    // window must not take it for an edit (it would mark the document as changed).
    const bool wasDirty = document->IsDocDirty();
    if (!document->KillCommentFocus(nPageNo - 1, id))
        m_pOwner->RefreshPage(nPageNo);
    if (wasDirty || document->IsDocDirty())
        emit SignalCommentChanged(nPageNo, id);
}

void CommentModule::StoreSelection(int nPageNo, PDFCORE_OBJECT_ID id)
{
    m_nSelectedPage = nPageNo;
    m_selectedId = id;
}

void CommentModule::SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                                      PDFCORE_OBJECT_ID id)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || type < PDFCORE_UNDO_OP_ADDED || type > PDFCORE_UNDO_OP_CHANGED)
        return;
    const int nPageNo = document->GetPageIndex(page_id) + 1;
    m_pOwner->RefreshPage(nPageNo);
    emit SignalUndoCommentChanged(nPageNo);
}

bool CommentModule::IsTextMarkupType(int type)
{
    return type == PDFCORE_COMMENT_HIGHLIGHT || type == PDFCORE_COMMENT_SQUIGGLY ||
           type == PDFCORE_COMMENT_STRIKEOUT || type == PDFCORE_COMMENT_UNDERLINE;
}

int CommentModule::GetSelectedCommentType() const
{
    return HasSelectedComment() ? ReadCommentType(m_nSelectedPage, m_selectedId) : 0;
}

void CommentModule::GetSelectedComment(int& nPageNo, PDFCORE_OBJECT_ID& id) const
{
    nPageNo = m_nSelectedPage;
    id = m_selectedId;
}

bool CommentModule::CommentAtPos(int x, int y, int* nPageNo, PDFCORE_OBJECT_ID* id) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    float px = 0, py = 0;
    if (!document || !m_pOwner->IsCommentsVisible() ||
        !m_pOwner->GetDisplayModule()->MapViewPosToPage(x, y, nPageNo, &px, &py))
        return false;
    PDFCORE_PAGE_ELEMENT element{};
    if (!document->GetPageElementAtPos(*nPageNo - 1, PDFCORE_POINT{px, py}, &element) ||
        element.kind != PDFCORE_ELEMENT_COMMENT)
        return false;
    *id = element.id;
    return true;
}

int CommentModule::SelectCommentAtPos(int x, int y, bool select)
{
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    if (!CommentAtPos(x, y, &nPageNo, &id))
        return 0;
    const int type = ReadCommentType(nPageNo, id);
    if (!IsSupportedCommentType(type))
        return 0;
    if (select)
        SelectComment(nPageNo, id, false);
    return type;
}

void CommentModule::SetCommentTool(int type)
{
    m_nCommentTool = type;
    m_eraser = false;
    // A markup tool keeps the selected text: choosing it marks that text.
    if (!IsTextMarkupType(type))
        m_pOwner->GetSelectionModule()->ClearSelection();
    if (type == 0) {
        if (m_overlay)
            m_overlay->hide();
        m_pOwner->GetDisplayModule()->UnsetCursor();
    }
}

void CommentModule::SetEraserTool()
{
    SetCommentTool(PDFCORE_COMMENT_PENCIL);
    m_eraser = true;
}

void CommentModule::SetupView(QWidget* viewport)
{
    if (m_overlay || !viewport)
        return;
    m_overlay = new QWidget(viewport);
    m_overlay->setObjectName(QStringLiteral("comment_overlay"));
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->setAttribute(Qt::WA_NoSystemBackground);
    m_overlay->hide();
}

QString CommentModule::ToolName(int type, bool eraser)
{
    if (eraser)
        return QObject::tr("Eraser");
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
        return QObject::tr("Area Highlight");
    case PDFCORE_COMMENT_ELLIPSE:
        return QObject::tr("Oval");
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        return QObject::tr("Attachment");
    case PDFCORE_COMMENT_TYPEWRITER:
        return QObject::tr("Typewriter");
    case PDFCORE_COMMENT_PENCIL:
        return QObject::tr("Pencil");
    case PDFCORE_COMMENT_LINE:
        return QObject::tr("Line");
    case PDFCORE_COMMENT_ARROW:
        return QObject::tr("Arrow");
    case PDFCORE_COMMENT_POLYGON:
        return QObject::tr("Polygon");
    case PDFCORE_COMMENT_POLYLINE:
        return QObject::tr("Connected Lines");
    case PDFCORE_COMMENT_RECTANGLE:
        return QObject::tr("Rectangle");
    case PDFCORE_COMMENT_STAMP:
        return QObject::tr("Stamp");
    case PDFCORE_COMMENT_STICKY_NOTE:
        return QObject::tr("Sticky Note");
    default:
        return QObject::tr("Shapes");
    }
}

// Drawing comments with the mouse is not built yet: the user is told so on every press.
void CommentModule::ReportToolUnavailable()
{
    CUnavailableNotice::Show(m_pOwner->GetDisplayModule()->GetViewport(), ToolName(m_nCommentTool, m_eraser));
}

void CommentModule::MousePress(int x, int y)
{
    if (m_nCommentTool != 0) {
        ReportToolUnavailable();
        return;
    }
    // A press with a comment selected selects the comment under the point, or clears the selection.
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    if (CommentAtPos(x, y, &nPageNo, &id) && SelectComment(nPageNo, id, false) != 0) {
        emit SignalPopupCommentToolbar(true);
        return;
    }
    SelectComment(0, PDFCORE_OBJECT_ID{}, false);
}

void CommentModule::MouseMove(int x, int y)
{
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    if (m_nCommentTool == 0 && CommentAtPos(x, y, &nPageNo, &id))
        ShowCommentNote(nPageNo, id);
    else
        ShowCommentNote(-1, PDFCORE_OBJECT_ID{});
}

void CommentModule::MouseRelease(int x, int y)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
}

void CommentModule::MouseDoubleClick(int x, int y)
{
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    if (m_nCommentTool != 0 || !CommentAtPos(x, y, &nPageNo, &id))
        return;
    const int type = SelectComment(nPageNo, id, true);
    if (type != 0 && type != PDFCORE_COMMENT_TYPEWRITER)
        emit SignalPopupCommentNote(nPageNo, id);
}

void CommentModule::GotoComment(int nPageNo, PDFCORE_OBJECT_ID id, bool open)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    PDFCORE_COMMENT_INFO info{};
    if (!document || nPageNo < 1 || id.num < 1 || !document->GetCommentInfo(nPageNo - 1, id, &info))
        return;
    const QRectF rect =
        QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom))
            .normalized();
    m_pOwner->GetDisplayModule()->ShowPageRect(nPageNo, rect);
    if (open && info.type == PDFCORE_COMMENT_FILE_ATTACHMENT)
        emit SignalOpenAttachment(AttachmentModule::SaveCopyForOpening(document, info.attachment));
}
