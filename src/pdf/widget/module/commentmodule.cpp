#include "commentmodule.h"

#include "cpdfcore.h"
#include "pdfdocument.h"
#include "undomodule.h"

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
    if (!m_pOwner->GetDocument()->KillCommentFocus(nPageNo - 1, id))
        m_pOwner->RefreshPage(nPageNo);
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
