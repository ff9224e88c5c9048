// PdfDocument: pages, rendering, page text, destinations and comment visibility.

#include "pdfdocument.h"

#include <algorithm>

bool PdfDocument::GetPageId(int page, PDFCORE_OBJECT_ID* id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetPageId(m_handle, page, id));
}

std::vector<PDFCORE_OBJECT_ID> PdfDocument::GetPageIds()
{
    ScopedLock lock(this);
    std::vector<PDFCORE_OBJECT_ID> ids;
    const int count = m_handle ? PDFCORE_GetPageCount(m_handle) : 0;
    if (count > 0) {
        ids.assign(size_t(count), PDFCORE_OBJECT_ID{});
        ids.resize(size_t(std::max(0, PDFCORE_GetPageIds(m_handle, ids.data(), count))));
    }
    return ids;
}

int PdfDocument::GetPageIndex(const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle ? PDFCORE_GetPageIndex(m_handle, id) : -1;
}

void PdfDocument::ClosePage(int page, bool flag)
{
    ScopedLock lock(this);
    if (m_handle)
        PDFCORE_ClosePage(m_handle, page, flag ? 1 : 0);
}

bool PdfDocument::IsScannedPage(int page, float threshold)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_IsScannedPage(m_handle, page, threshold));
}

bool PdfDocument::GetPageElementAtPos(int page, const PDFCORE_POINT& point, PDFCORE_PAGE_ELEMENT* element)
{
    std::unique_lock<std::mutex> lock(m_mutex, std::defer_lock);
    if (m_threadSafe && !lock.try_lock())
        return false;
    return m_handle && IsYes(PDFCORE_GetPageElementAtPos(m_handle, page, &point, element));
}

bool PdfDocument::GetPageElementAtPosBlocking(int page, const PDFCORE_POINT& point,
                                              PDFCORE_PAGE_ELEMENT* element)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetPageElementAtPos(m_handle, page, &point, element));
}

PdfBitmapPtr PdfDocument::RenderPageBitmap(int page, int format, float scale, int rotation,
                                           const PDFCORE_RECT* area, int flags, PDFCORE_RENDER_STOP* stop)
{
    ScopedLock lock(this);
    if (!m_handle)
        return PdfBitmapPtr();
    return PdfBitmapPtr(PDFCORE_RenderPageBitmap(m_handle, page, format, scale,
                                                 RotationToQuarterTurns(rotation), area, flags, stop));
}

PdfPageTextPtr PdfDocument::CreatePageText(int page)
{
    ScopedLock lock(this);
    if (!m_handle)
        return PdfPageTextPtr();
    return PdfPageTextPtr(PDFCORE_CreatePageText(m_handle, page));
}

bool PdfDocument::GetPageDestRect(const PDFCORE_PAGE_DEST& dest, PDFCORE_RECT* rect)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetPageDestRect(m_handle, &dest, rect));
}

bool PdfDocument::SetPageDestRect(const PDFCORE_RECT& rect, PDFCORE_PAGE_DEST* dest)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetPageDestRect(m_handle, &rect, dest));
}

void PdfDocument::ShowComments(bool visible)
{
    if (m_handle)
        PDFCORE_ShowComments(m_handle, visible ? 1 : 0);
}

bool PdfDocument::IsCommentsVisible()
{
    return m_handle && IsYes(PDFCORE_IsCommentsVisible(m_handle));
}

bool PdfDocument::HasOutlines()
{
    return m_handle && IsYes(PDFCORE_HasOutlines(m_handle));
}
