// PdfDocument: images and text blocks in page content.

#include "pdfdocument.h"

// Reads, places and alters the images and text blocks in a page's content, forwarding each request
// to the engine under the document lock. Image calls name their target through imageId, while the
// two add calls return a new id. For text blocks, a few calls take an index, but typing, styling
// and selection calls pass only the page, so the block they act on is determined by state the
// engine holds. Without an open document, actions return false and getters return a neutral value
// such as an empty list, a zero rectangle or an identity matrix.
PDFCORE_RECT PdfDocument::GetImageRect(int page, const int32_t* imageId)
{
    ScopedLock lock(this);
    PDFCORE_RECT rect{0, 0, 0, 0};
    // The rectangle is cleared again on failure, so nothing the engine may have written before
    // giving up reaches the caller.
    if (m_handle && !IsYes(PDFCORE_GetImageRect(m_handle, page, imageId, &rect)))
        rect = PDFCORE_RECT{0, 0, 0, 0};
    return rect;
}

PDFCORE_MATRIX PdfDocument::GetImageMatrix(int page, const int32_t* imageId)
{
    ScopedLock lock(this);
    // The identity matrix is the answer when no document is open, so multiplying by it changes
    // nothing.
    PDFCORE_MATRIX matrix{1, 0, 0, 1, 0, 0};
    if (m_handle)
        PDFCORE_GetImageMatrix(m_handle, page, imageId, &matrix);
    return matrix;
}

float PdfDocument::GetImageOpacity(int page, const int32_t* imageId)
{
    ScopedLock lock(this);
    // Fully opaque is the default, so a missing document does not make an image look invisible.
    float opacity = 1.0f;
    if (m_handle)
        PDFCORE_GetImageOpacity(m_handle, page, imageId, &opacity);
    return opacity;
}

// The engine's raw pointer goes straight into a PdfBitmapPtr. With no document open it holds null,
// so test it before use.
PdfBitmapPtr PdfDocument::GetImageBitmap(int page, const int32_t* imageId)
{
    ScopedLock lock(this);
    return PdfBitmapPtr(m_handle ? PDFCORE_GetImageBitmap(m_handle, page, imageId) : nullptr);
}

int32_t PdfDocument::AddImage(int page, PDFCORE_BITMAP* bitmap, const PDFCORE_RECT& rect)
{
    ScopedLock lock(this);
    // Zero means that no image was added. It is the starting value for a closed document and is
    // restored when the engine refuses, so a half-finished call cannot leak an id.
    int32_t id = 0;
    if (m_handle && !IsYes(PDFCORE_AddImage(m_handle, page, bitmap, &rect, &id)))
        id = 0;
    return id;
}

int32_t PdfDocument::AddImageFromFile(int page, const char* path, const PDFCORE_RECT& rect)
{
    ScopedLock lock(this);
    int32_t id = 0;
    // Failure is reported in the same way as in AddImage: the id goes back to 0 whatever the
    // engine stored in it.
    if (m_handle && !IsYes(PDFCORE_AddImageFromFile(m_handle, page, path, &rect, &id)))
        id = 0;
    return id;
}

bool PdfDocument::DeleteImage(int page, const int32_t* imageId)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteImage(m_handle, page, imageId));
}

bool PdfDocument::ReplaceImage(int page, const int32_t* imageId, PDFCORE_BITMAP* bitmap)
{
    ScopedLock lock(this);
    // This engine result is compared with 0 instead of going through IsYes, so true means the
    // engine returned 0. Do not swap in IsYes to match the neighbouring methods.
    return m_handle && PDFCORE_ReplaceImage(m_handle, page, imageId, bitmap) == 0;
}

bool PdfDocument::ReplaceImageFromFile(int page, const int32_t* imageId, const char* path)
{
    ScopedLock lock(this);
    // Zero counts as success here too, as in ReplaceImage.
    return m_handle && PDFCORE_ReplaceImageFromFile(m_handle, page, imageId, path) == 0;
}

bool PdfDocument::RotateImage(int page, const int32_t* imageId, float degrees)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_RotateImage(m_handle, page, imageId, degrees));
}

// Both directions are independent integers passed on unchanged, so one call can ask for either or
// both.
bool PdfDocument::FlipImage(int page, const int32_t* imageId, int horizontal, int vertical)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_FlipImage(m_handle, page, imageId, horizontal, vertical));
}

bool PdfDocument::SetImageRect(int page, const int32_t* imageId, const PDFCORE_RECT& rect)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetImageRect(m_handle, page, imageId, &rect));
}

bool PdfDocument::CropImage(int page, const int32_t* imageId, const PDFCORE_RECT& crop)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_CropImage(m_handle, page, imageId, &crop));
}

bool PdfDocument::CropImageToPart(int page, const int32_t* imageId, const PDFCORE_RECT& part)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_CropImageToPart(m_handle, page, imageId, &part));
}

bool PdfDocument::SetImageOpacity(int page, const int32_t* imageId, float opacity)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetImageOpacity(m_handle, page, imageId, opacity));
}

bool PdfDocument::SetImageTopBottom(int page, const int32_t* imageId, bool toTop)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetImageTopBottom(m_handle, page, imageId, toTop ? 1 : 0));
}

// Takes a signed step, whereas SetImageTopBottom takes a bool that picks one of two ends.
bool PdfDocument::UpdateImageZOrder(int page, const int32_t* imageId, int step)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateImageZOrder(m_handle, page, imageId, step));
}

std::vector<PDFCORE_RECT> PdfDocument::GetTextBlockRectList(int page)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<PDFCORE_RECT>([&](PDFCORE_RECT* buffer, int count) {
        return PDFCORE_GetTextBlockRectList(m_handle, page, buffer, count);
    });
}

bool PdfDocument::GetTextBlockRectByIndex(int page, int index, PDFCORE_RECT* rect)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetTextBlockRectByIndex(m_handle, page, index, rect));
}

// False has two meanings: the engine did not say yes, or no document is open. It therefore does
// not prove that the block contains text.
bool PdfDocument::IsTextBlockEmpty(int page, int index)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_IsTextBlockEmpty(m_handle, page, index));
}

// Point and style are const inputs passed by address for the length of the call; result is the
// only argument the engine can write to.
bool PdfDocument::AddTextBlockAtPos(int page, const PDFCORE_POINT& point, const TextStyleRecord& style,
                                    PDFCORE_PAGE_ELEMENT* result)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_AddTextBlockAtPos(m_handle, page, &point, &style, result));
}

bool PdfDocument::DeleteTextBlock(int page, int index)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteTextBlock(m_handle, page, index));
}

// No index is passed, only the page and the new rectangle, so the target is whichever block the
// engine currently works on.
bool PdfDocument::UpdateTextBlockRect(int page, const PDFCORE_RECT& rect)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateTextBlockRect(m_handle, page, &rect));
}

bool PdfDocument::GetTextBlockCursor(int page, TextCaretRecord* caret)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetTextBlockCursor(m_handle, page, caret));
}

bool PdfDocument::GetTextBlockOverflow(int page, PDFCORE_RECT* covered)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetTextBlockOverflow(m_handle, page, covered));
}

bool PdfDocument::SetTextBlockFocus(int page, const PDFCORE_POINT& point)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockFocus(m_handle, page, &point));
}

// Unlike SetTextBlockFocus, which finds its block by a point, this call names the block by index.
bool PdfDocument::KillTextBlockFocus(int page, int index, int flag)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_KillTextBlockFocus(m_handle, page, index, flag));
}

bool PdfDocument::MoveTextBlockCursor(int page, int direction)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_MoveTextBlockCursor(m_handle, page, direction));
}

bool PdfDocument::AddCharInTextBlock(int page, int32_t code)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_AddCharInTextBlock(m_handle, page, code));
}

bool PdfDocument::AddTextLinesInTextBlock(int page, const int32_t* codes, int count)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_AddTextLinesInTextBlock(m_handle, page, codes, count));
}

// Returns the engine's reason code and fills refused with the codes that go with it. The caller
// must pass a real vector, since it is dereferenced without a test. No page is given, so the
// answer concerns the document handle as a whole.
int PdfDocument::GetTextBlockRefusal(std::vector<int32_t>* refused)
{
    ScopedLock lock(this);
    // Cleared before the handle test, so codes from an earlier call never survive, even when no
    // document is open.
    refused->clear();
    if (!m_handle)
        return 0;
    int count = 0;
    // The first call passes no buffer and a capacity of 0, only to learn the reason and the count.
    // If it reports 3, the vector is resized to 3 and a second call fills it. Both calls run under
    // one lock, so other lock holders cannot change the count in between.
    const int why = PDFCORE_GetTextBlockRefusal(m_handle, nullptr, 0, &count);
    if (count > 0) {
        refused->resize(size_t(count));
        // The return value is dropped because the reason was already taken from the first call.
        PDFCORE_GetTextBlockRefusal(m_handle, refused->data(), count, &count);
    }
    return why;
}

bool PdfDocument::DeleteCharInTextBlock(int page, bool forward)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteCharInTextBlock(m_handle, page, forward ? 1 : 0));
}

bool PdfDocument::SetTextBlockFontName(int page, const char* name)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockFontName(m_handle, page, name));
}

bool PdfDocument::SetTextBlockFontSize(int page, float size)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockFontSize(m_handle, page, size));
}

bool PdfDocument::SetTextBlockCharScale(int page, float scale)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockCharScale(m_handle, page, scale));
}

bool PdfDocument::SetTextBlockCharSpacing(int page, float spacing)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockCharSpacing(m_handle, page, spacing));
}

bool PdfDocument::SetTextBlockLineGap(int page, float gap)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockLineGap(m_handle, page, gap));
}

bool PdfDocument::SetTextBlockParagraphGap(int page, float gap)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockParagraphGap(m_handle, page, gap));
}

// Takes a change, not a final value, so repeating the call is not the same as making it once,
// unlike the setters around it.
bool PdfDocument::UpdateTextBlockIndent(int page, float change)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateTextBlockIndent(m_handle, page, change));
}

bool PdfDocument::SetTextBlockFontColor(int page, const PDFCORE_COLOR& color)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockFontColor(m_handle, page, &color));
}

// The int is forwarded untouched, so values other than 0 and 1 reach the engine as well. The other
// on/off styles for text blocks work the same way.
bool PdfDocument::SetTextBlockBold(int page, int on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockBold(m_handle, page, on));
}

bool PdfDocument::SetTextBlockItalic(int page, int on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockItalic(m_handle, page, on));
}

bool PdfDocument::SetTextBlockUnderline(int page, int on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockUnderline(m_handle, page, on));
}

bool PdfDocument::SetTextBlockStrikethrough(int page, int on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockStrikethrough(m_handle, page, on));
}

// Superscript and subscript are separate engine calls, and nothing here turns one off when the
// other is set.
bool PdfDocument::SetTextBlockSuperscript(int page, int on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockSuperscript(m_handle, page, on));
}

bool PdfDocument::SetTextBlockSubscript(int page, int on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockSubscript(m_handle, page, on));
}

bool PdfDocument::SetTextBlockAlignment(int page, int alignment)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetTextBlockAlignment(m_handle, page, alignment));
}

// Gives the upper bound for the line argument of the two methods that follow. Each call locks
// separately, so a caller looping over lines must allow for the selection changing between calls.
int PdfDocument::GetTextBlockSelectionLineCount(int page)
{
    ScopedLock lock(this);
    return m_handle ? PDFCORE_GetTextBlockSelectionLineCount(m_handle, page) : 0;
}

bool PdfDocument::GetTextBlockSelectionLineRect(int page, int line, PDFCORE_RECT* rect)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetTextBlockSelectionLineRect(m_handle, page, line, rect));
}

std::vector<int32_t> PdfDocument::GetTextBlockSelectionLineUnicode(int page, int line)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    // The buffer holds int32_t codes and count is measured in those elements, as the callback's
    // types show.
    return QueryEngineList<int32_t>([&](int32_t* buffer, int count) {
        return PDFCORE_GetTextBlockSelectionLineUnicode(m_handle, page, line, buffer, count);
    });
}

bool PdfDocument::UpdateTextBlockSelectionAtPos(int page, const PDFCORE_POINT& point)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateTextBlockSelectionAtPos(m_handle, page, &point));
}

// Sets both ends at once, whereas UpdateTextBlockSelectionAtPos passes a single point and leaves
// the rest to the engine.
bool PdfDocument::UpdateTextBlockSelection(int page, const PDFCORE_POINT& start, const PDFCORE_POINT& end)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_UpdateTextBlockSelection(m_handle, page, &start, &end));
}

bool PdfDocument::DeleteTextBlockSelection(int page)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteTextBlockSelection(m_handle, page));
}
