// PdfDocument: comments (annotations), with the text editing and styles of free-text comments.
// Each method takes the document lock, asks the engine and converts its answer; the multi-call
// queries hold the lock across all their calls so that no renderer changes the page in between.

#include "pdfdocument.h"

// Reads and edits the comments of one page at a time, mostly picking the comment by its object id.
// Lists and strings are collected by giving QueryEngineList or QueryEngineText a callback that
// asks the engine to fill a buffer, while actions turn the engine's answer into a bool through
// IsYes. The cursor and selection getters take a page but no id, so what they report depends on
// state the engine holds, not on an argument. With no document open, the count is 0, lists and
// strings are empty and bools are false.
int PdfDocument::GetCommentCount(int page)
{
    ScopedLock lock(this);
    return m_handle ? PDFCORE_GetCommentCount(m_handle, page) : 0;
}

std::vector<PDFCORE_COMMENT_INFO> PdfDocument::GetCommentInfoList(int page)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    // The callback captures page by reference and runs inside this return expression. The result
    // is complete before the lock is released, because locals are destroyed only after the return
    // value has been built.
    return QueryEngineList<PDFCORE_COMMENT_INFO>([&](PDFCORE_COMMENT_INFO* buffer, int count) {
        return PDFCORE_GetCommentInfoList(m_handle, page, buffer, count);
    });
}

bool PdfDocument::GetCommentInfo(int page, const PDFCORE_OBJECT_ID& id, PDFCORE_COMMENT_INFO* info)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetCommentInfo(m_handle, page, id, info));
}

// The record is passed as a non-const pointer, so the engine is able to write into it. Callers
// should not assume it is unchanged afterwards.
bool PdfDocument::AddComment(int page, PDFCORE_COMMENT_INFO* info)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_AddComment(m_handle, page, info));
}

// Here the record is const, so unlike AddComment nothing is handed back through it.
bool PdfDocument::UpdateComment(int page, const PDFCORE_COMMENT_INFO& info)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateComment(m_handle, page, &info));
}

bool PdfDocument::DeleteComment(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteComment(m_handle, page, id));
}

// An empty string is also the answer when no document is open, so it does not by itself prove that
// the comment exists and has no text.
std::string PdfDocument::GetCommentContents(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetCommentContents(m_handle, page, id, buffer, size); });
}

std::string PdfDocument::GetCommentUserName(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetCommentUserName(m_handle, page, id, buffer, size); });
}

std::string PdfDocument::GetCommentFilePath(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetCommentFilePath(m_handle, page, id, buffer, size); });
}

// The points come back as one flat list in the order the engine wrote them. No grouping into quads
// happens here, whereas GetCommentInkList returns a separate vector for each stroke.
std::vector<PDFCORE_POINT> PdfDocument::GetCommentQuadPoints(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<PDFCORE_POINT>([&](PDFCORE_POINT* buffer, int count) {
        return PDFCORE_GetCommentQuadPoints(m_handle, page, id, buffer, count);
    });
}

std::vector<PDFCORE_POINT> PdfDocument::GetCommentVerticesPoints(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<PDFCORE_POINT>([&](PDFCORE_POINT* buffer, int count) {
        return PDFCORE_GetCommentVerticesPoints(m_handle, page, id, buffer, count);
    });
}

std::vector<std::vector<PDFCORE_POINT>> PdfDocument::GetCommentInkList(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    std::vector<std::vector<PDFCORE_POINT>> strokes;
    if (!m_handle)
        return strokes;
    // A count of zero or less skips the loop, and the caller gets an empty list.
    const int count = PDFCORE_GetCommentInkListCount(m_handle, page, id);
    for (int stroke = 0; stroke < count; ++stroke) {
        // Skipping an empty stroke shifts the later ones. If the engine counts 3 strokes and
        // stroke 1 has no points, the result holds 2 entries and entry 1 is engine stroke 2, so
        // positions in the result must not be used as engine stroke indexes.
        auto points = QueryEngineList<PDFCORE_POINT>([&](PDFCORE_POINT* buffer, int n) {
            return PDFCORE_GetCommentInkListPointsByIndex(m_handle, page, id, stroke, buffer, n);
        });
        // A stroke without points is left out, so the list may be shorter than the count.
        if (!points.empty())
            strokes.push_back(std::move(points));
    }
    return strokes;
}

// ---- Free-text editing ---------------------------------------------------------------------------

bool PdfDocument::GetCommentCursor(int page, TextCaretRecord* caret)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetCommentCursor(m_handle, page, caret));
}

bool PdfDocument::SetCommentFocus(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_POINT& point)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentFocus(m_handle, page, id, &point));
}

bool PdfDocument::KillCommentFocus(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_KillCommentFocus(m_handle, page, id));
}

bool PdfDocument::MoveCommentCursor(int page, const PDFCORE_OBJECT_ID& id, int direction)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_MoveCommentCursor(m_handle, page, id, direction));
}

// Text is entered as 32-bit integer codes, not as a char string. GetCommentSelectionLineUnicode
// returns selected text in the same element type.
bool PdfDocument::AddCharInComment(int page, const PDFCORE_OBJECT_ID& id, int32_t code)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_AddCharInComment(m_handle, page, id, code));
}

// The array travels as a pointer plus a count and neither is checked here, so the caller must keep
// the two in agreement.
bool PdfDocument::AddTextLinesInComment(int page, const PDFCORE_OBJECT_ID& id, const int32_t* codes,
                                        int count)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_AddTextLinesInComment(m_handle, page, id, codes, count));
}

// The flag becomes 1 for forward and 0 for backward, the integer form the engine call takes.
bool PdfDocument::DeleteCharInComment(int page, const PDFCORE_OBJECT_ID& id, bool forward)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteCharInComment(m_handle, page, id, forward ? 1 : 0));
}

bool PdfDocument::UpdateCommentSelection(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_POINT& start,
                                         const PDFCORE_POINT& end)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateCommentSelection(m_handle, page, id, &start, &end));
}

bool PdfDocument::DeleteCommentSelection(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteCommentSelection(m_handle, page, id));
}

// Makes one engine call for the number of selected lines and then one per line. Each line gets an
// entry, so entry i belongs to line i, the same number GetCommentSelectionLineUnicode takes.
std::vector<PDFCORE_RECT> PdfDocument::GetCommentSelectionLineRects(int page)
{
    ScopedLock lock(this);
    std::vector<PDFCORE_RECT> rects;
    if (!m_handle)
        return rects;
    const int lines = PDFCORE_GetCommentSelectionLineCount(m_handle, page);
    for (int line = 0; line < lines; ++line) {
        // Zeroed on each pass, so a line for which the engine writes nothing yields an empty
        // rectangle instead of leftover memory.
        PDFCORE_RECT rect{};
        PDFCORE_GetCommentSelectionLineRect(m_handle, page, line, &rect);
        rects.push_back(rect);
    }
    return rects;
}

// The line number is passed on without a range check. It is meaningful only for the current
// selection, so fetch rectangles and text again after the selection changes.
std::vector<int32_t> PdfDocument::GetCommentSelectionLineUnicode(int page, int line)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<int32_t>([&](int32_t* buffer, int count) {
        return PDFCORE_GetCommentSelectionLineUnicode(m_handle, page, line, buffer, count);
    });
}

// ---- Free-text styles ----------------------------------------------------------------------------

bool PdfDocument::SetCommentFontName(int page, const PDFCORE_OBJECT_ID& id, const char* name)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentFontName(m_handle, page, id, name));
}

bool PdfDocument::SetCommentFontSize(int page, const PDFCORE_OBJECT_ID& id, float size)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentFontSize(m_handle, page, id, size));
}

bool PdfDocument::SetCommentFontColor(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_COLOR& color)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentFontColor(m_handle, page, id, &color));
}

// The style switches for comments take a bool and send exactly 1 or 0. The similar setters for
// text blocks take an int and forward it unchanged.
bool PdfDocument::SetCommentBold(int page, const PDFCORE_OBJECT_ID& id, bool on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentBold(m_handle, page, id, on ? 1 : 0));
}

bool PdfDocument::SetCommentItalic(int page, const PDFCORE_OBJECT_ID& id, bool on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentItalic(m_handle, page, id, on ? 1 : 0));
}

bool PdfDocument::SetCommentUnderline(int page, const PDFCORE_OBJECT_ID& id, bool on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentUnderline(m_handle, page, id, on ? 1 : 0));
}

bool PdfDocument::SetCommentStrikethrough(int page, const PDFCORE_OBJECT_ID& id, bool on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentStrikethrough(m_handle, page, id, on ? 1 : 0));
}

// The alignment value is forwarded as it is, so judging whether it is valid is left to the engine.
bool PdfDocument::SetCommentAlignment(int page, const PDFCORE_OBJECT_ID& id, int alignment)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetCommentAlignment(m_handle, page, id, alignment));
}
