// PdfDocument: links.

#include "pdfdocument.h"

// A page without links and a missing document both give an empty list.
std::vector<PDFCORE_LINK_INFO> PdfDocument::GetLinkInfoList(int page)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<PDFCORE_LINK_INFO>([&](PDFCORE_LINK_INFO* buffer, int count) {
        return PDFCORE_GetLinkInfoList(m_handle, page, buffer, count);
    });
}

bool PdfDocument::GetLinkInfo(int page, const PDFCORE_OBJECT_ID& id, PDFCORE_LINK_INFO* info)
{
    ScopedLock lock(this);
    return m_handle && info && IsYes(PDFCORE_GetLinkInfo(m_handle, page, id, info));
}

// The caller owns the returned action, which is destroyed when the pointer goes out of scope. The
// pointer is null without a document or when the engine returns no action, so test it before use.
PdfActionPtr PdfDocument::GetLinkAction(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return PdfActionPtr(m_handle ? PDFCORE_GetLinkAction(m_handle, page, id) : nullptr);
}

// A null action is passed on to the engine, whereas UpdateOutlineItemAction refuses one.
bool PdfDocument::UpdateLink(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_LINK_INFO& info,
                             PDFCORE_ACTION* action)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateLink(m_handle, page, id, &info, action));
}

PDFCORE_OBJECT_ID PdfDocument::AddLink(int page, const PDFCORE_LINK_INFO& info, PDFCORE_ACTION* action)
{
    ScopedLock lock(this);
    PDFCORE_OBJECT_ID id{0, 0};
    // On failure a fresh {0, 0} is returned instead of id, so a value the engine may have written
    // before failing never reaches the caller.
    if (!m_handle || !IsYes(PDFCORE_AddLink(m_handle, page, &info, action, &id)))
        return PDFCORE_OBJECT_ID{0, 0};
    return id;
}

bool PdfDocument::DeleteLink(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteLink(m_handle, page, id));
}
