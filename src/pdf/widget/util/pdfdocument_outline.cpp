// PdfDocument: bookmarks (outline items).

#include "pdfdocument.h"

// A null id gives false before the engine is asked, and so does a missing document.
bool PdfDocument::GetFirstOutlineItemId(PDFCORE_OBJECT_ID* id)
{
    ScopedLock lock(this);
    return m_handle && id && IsYes(PDFCORE_GetFirstOutlineItemId(m_handle, id));
}

bool PdfDocument::GetOutlineItemFamily(const PDFCORE_OBJECT_ID& id, PDFCORE_OUTLINE_FAMILY* family)
{
    ScopedLock lock(this);
    return m_handle && family && IsYes(PDFCORE_GetOutlineItemFamily(m_handle, id, family));
}

// False covers a closed item, a failed query and a missing document. The engine's return value
// only says whether the query worked; the state itself comes back through open, which counts only
// when the query succeeded.
bool PdfDocument::IsOutlineItemOpen(const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    int open = 0;
    return m_handle && IsYes(PDFCORE_GetOutlineItemOpen(m_handle, id, &open)) && open;
}

// Only position is checked for null here; title, action and result reach the engine as given.
// Position is passed as a writable pointer, so do not assume it is unchanged afterwards, while
// MoveOutlineItem takes its position as const.
bool PdfDocument::AddOutlineItem(PDFCORE_OUTLINE_POSITION* position, const char* title,
                                 PDFCORE_ACTION* action, PDFCORE_OUTLINE_ADD_RESULT* result)
{
    ScopedLock lock(this);
    return m_handle && position && IsYes(PDFCORE_AddOutlineItem(m_handle, position, title, action, result));
}

bool PdfDocument::DeleteOutlineItem(const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteOutlineItem(m_handle, id));
}

bool PdfDocument::DeleteAllOutlineItems()
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteAllOutlineItems(m_handle));
}

bool PdfDocument::MoveOutlineItem(const PDFCORE_OBJECT_ID& id, const PDFCORE_OUTLINE_POSITION& position)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_MoveOutlineItem(m_handle, id, &position));
}

// One lock covers both the length query and the read. UpdateOutlineItemTitle takes the same lock,
// so it cannot lengthen the title after the buffer has been sized.
std::string PdfDocument::GetOutlineItemTitle(const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetOutlineItemTitle(m_handle, id, buffer, size); });
}

// A null title is refused, but an empty string is passed on to the engine as a title.
bool PdfDocument::UpdateOutlineItemTitle(const PDFCORE_OBJECT_ID& id, const char* title)
{
    ScopedLock lock(this);
    return m_handle && title && IsYes(PDFCORE_UpdateOutlineItemTitle(m_handle, id, title));
}

// As with GetLinkAction, the result belongs to the caller and may be null.
PdfActionPtr PdfDocument::GetOutlineItemAction(const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return PdfActionPtr(m_handle ? PDFCORE_GetOutlineItemAction(m_handle, id) : nullptr);
}

// A null action gives false without reaching the engine, so passing null cannot be used to take an
// action off an item.
bool PdfDocument::UpdateOutlineItemAction(const PDFCORE_OBJECT_ID& id, PDFCORE_ACTION* action)
{
    ScopedLock lock(this);
    return m_handle && action && IsYes(PDFCORE_UpdateOutlineItemAction(m_handle, id, action));
}
