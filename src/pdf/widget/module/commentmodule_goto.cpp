// The comment commands of the side lists: going to a comment and deleting one by its id.
#include "attachmentmodule.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "loggerobject.h"
#include "pdfdocument.h"

// Scrolls to the comment without selecting it. bOpen matters only for a file attachment, whose
// saved copy is announced for opening after its place has been shown; other types are just brought
// into view.
void CommentModule::GotoComment(int nPageNo, PDFCORE_OBJECT_ID id, bool bOpen)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    PDFCORE_COMMENT_INFO info{};
    if (!document || nPageNo < 1 || id.num < 1 || !document->GetCommentInfo(nPageNo - 1, id, &info))
        return;
    const QRectF rect =
        QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom))
            .normalized();
    m_pOwner->GetDisplayModule()->ShowPageRect(nPageNo, rect);
    if (bOpen && info.type == PDFCORE_COMMENT_FILE_ATTACHMENT)
        emit SignalOpenAttachment(AttachmentModule::SaveForOpening(document, info.attachment));
}

void CommentModule::DeleteComment(int nPageNo, PDFCORE_OBJECT_ID id)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!document || nPageNo < 1)
        return;
    // The selection is dropped while the comment still exists, so that it does not go on naming a
    // deleted id. If the engine then refuses, the comment stays but is no longer selected, and
    // SignalCommentDeleted is not sent.
    if (nPageNo == m_nSelectedPage && id.num == m_selectedId.num && id.gen == m_selectedId.gen)
        SelectComment(0, PDFCORE_OBJECT_ID{}, true);
    if (!document->DeleteComment(nPageNo - 1, id)) {
        OX_LOG_INFO(QStringLiteral("The engine refused to delete a comment on page %1").arg(nPageNo));
        return;
    }
    m_pOwner->RefreshPage(nPageNo);
    emit SignalCommentDeleted(nPageNo, id);
}
