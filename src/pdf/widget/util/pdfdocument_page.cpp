// PdfDocument: pages, rendering, page text, destinations and comment visibility.

#include "pdfdocument.h"

#include <algorithm>

// Answers from the page table where it can and takes no document lock itself. With 10 pages of
// which 4 are read, page 2 comes from the table, page 7 is asked of the engine and page 10 is
// refused as out of range.
bool PdfDocument::GetPageId(int page, PDFCORE_OBJECT_ID* id)
{
    const auto pages = Pages();
    if (!m_handle || !pages || !id || page < 0 || page >= int(pages->ids.size()))
        return false;
    if (size_t(page) >= pages->read)
        return IsYes(PDFCORE_GetPageId(m_handle, page, id));
    // A page that was read but has no positive object number gives false, and the caller's id
    // stays untouched.
    if (pages->ids[size_t(page)].num <= 0)
        return false;
    *id = pages->ids[size_t(page)];
    return true;
}

// Both lists are copied whole, including entries not read yet; the return value says how many
// leading entries are filled in. A result of 4 with 10 entries means that only indexes 0 to 3 may
// be relied on. Both pointers must be non-null.
int PdfDocument::GetPageTable(std::vector<PDFCORE_PAGE_SIZE>* sizes,
                              std::vector<PDFCORE_OBJECT_ID>* ids) const
{
    const auto pages = Pages();
    if (!m_handle || !pages) {
        sizes->clear();
        ids->clear();
        return 0;
    }
    *sizes = pages->sizes;
    *ids = pages->ids;
    return int(pages->read);
}

std::vector<PDFCORE_OBJECT_ID> PdfDocument::GetPageIds()
{
    const auto pages = Pages();
    if (!m_handle || !pages)
        return std::vector<PDFCORE_OBJECT_ID>();
    // The table's ids are complete only once every page has been read; until then the engine is
    // asked for all of them.
    if (pages->read == pages->sizes.size())
        return pages->ids;
    std::vector<PDFCORE_OBJECT_ID> ids(pages->sizes.size(), PDFCORE_OBJECT_ID{});
    // The engine's answer becomes the list's length: 7 out of 10 keeps the first seven. A negative
    // answer is raised to 0 first, since converted to size_t it would ask for an enormous list.
    ids.resize(size_t(std::max(0, PDFCORE_GetPageIds(m_handle, ids.data(), int(ids.size())))));
    return ids;
}

// Returns a zero-based index, or -1 when there is no document, the object number is not positive
// or the page is not found. The engine is asked only if the table has no match and some pages are
// still unread.
int PdfDocument::GetPageIndex(const PDFCORE_OBJECT_ID& id)
{
    const auto pages = Pages();
    // Object numbers are unique within a file: the engine, too, finds a page by its number alone.
    if (!m_handle || !pages || id.num <= 0)
        return -1;
    const auto found = std::find_if(pages->ids.begin(), pages->ids.end(),
                                    [&id](const PDFCORE_OBJECT_ID& page) { return page.num == id.num; });
    if (found != pages->ids.end())
        return int(found - pages->ids.begin());
    // A page not read yet is found by the engine, from every page of the tree.
    return pages->read < pages->sizes.size() ? PDFCORE_GetPageIndex(m_handle, id) : -1;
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

// Never waits for the document lock: if another thread holds it, the answer is false at once. The
// busy flag tells that case from a real miss, so a caller can try again later or use
// GetPageElementAtPosBlocking.
bool PdfDocument::GetPageElementAtPos(int page, const PDFCORE_POINT& point, PDFCORE_PAGE_ELEMENT* element,
                                      bool* busy)
{
    // Built without locking, because a document that is not in thread-safe mode must skip the
    // mutex altogether. The destructor unlocks only if try_lock succeeded.
    std::unique_lock<std::mutex> lock(m_mutex, std::defer_lock);
    const bool free = !m_threadSafe || lock.try_lock();
    if (busy)
        *busy = !free;
    if (!free)
        return false;
    return m_handle && IsYes(PDFCORE_GetPageElementAtPos(m_handle, page, &point, element));
}

bool PdfDocument::GetPageElementAtPosBlocking(int page, const PDFCORE_POINT& point,
                                              PDFCORE_PAGE_ELEMENT* element)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetPageElementAtPos(m_handle, page, &point, element));
}

// The lock is held for the whole render, so other methods that take it wait until the bitmap is
// done. The caller owns the bitmap, which is null without a document or when the engine returns
// none.
PdfBitmapPtr PdfDocument::RenderPageBitmap(int page, int format, float scale, int rotation,
                                           const PDFCORE_RECT* area, int flags, PDFCORE_RENDER_STOP* stop)
{
    ScopedLock lock(this);
    if (!m_handle)
        return PdfBitmapPtr();
    return PdfBitmapPtr(PDFCORE_RenderPageBitmap(m_handle, page, format, scale,
                                                 RotationToQuarterTurns(rotation), area, flags, stop));
}

// The caller owns the page text and must check it for null.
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

// The counterpart of GetPageDestRect: here the rectangle is the input and dest is the writable
// argument.
bool PdfDocument::SetPageDestRect(const PDFCORE_RECT& rect, PDFCORE_PAGE_DEST* dest)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetPageDestRect(m_handle, &rect, dest));
}

// Like the two queries below, this takes no document lock, so it does not wait for a render that
// holds it.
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
