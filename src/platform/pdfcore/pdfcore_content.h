#pragma once
/* Page content editing: images and text blocks. Images are named by an engine image id (an int
 * above 0, passed by pointer); text blocks by their 0-based index on the page. */

#include "pdfcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Images. Image files and bitmaps above these limits are refused (the replace calls answer
 * PDFCORE_ERROR_ARGUMENT; a file that cannot be read PDFCORE_ERROR_FILE, one that is not an image
 * PDFCORE_ERROR_FORMAT). Only images drawn by the page's own content are reached; images inside
 * forms are not editable. The image matrix maps the image's unit square (top row at y = 0) to
 * page coordinates; the rectangle is its bounding box. */
#define PDFCORE_MAX_IMAGE_FILE_BYTES (256 * 1024 * 1024)
#define PDFCORE_MAX_IMAGE_PIXELS (100 * 1000 * 1000)
PDFCORE_API int PDFCORE_GetImageRect(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                     PDFCORE_RECT* rect);
PDFCORE_API int PDFCORE_GetImageMatrix(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                       PDFCORE_MATRIX* matrix);
PDFCORE_API int PDFCORE_GetImageOpacity(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                        float* opacity);
/* The image's pixels at their own size; null for an image above PDFCORE_MAX_IMAGE_PIXELS, which is
 * refused before anything is decoded. */
PDFCORE_API PDFCORE_BITMAP* PDFCORE_GetImageBitmap(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId);
/* Write the new image's id into *imageId (0 when none). */
PDFCORE_API int PDFCORE_AddImage(PDFCORE_DOCUMENT* doc, int page, PDFCORE_BITMAP* bitmap,
                                 const PDFCORE_RECT* rect, int32_t* imageId);
PDFCORE_API int PDFCORE_AddImageFromFile(PDFCORE_DOCUMENT* doc, int page, const char* path,
                                         const PDFCORE_RECT* rect, int32_t* imageId);
PDFCORE_API int PDFCORE_DeleteImage(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId);
/* These two answer 0 on success. */
PDFCORE_API int PDFCORE_ReplaceImage(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                     PDFCORE_BITMAP* bitmap);
PDFCORE_API int PDFCORE_ReplaceImageFromFile(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                             const char* path);
PDFCORE_API int PDFCORE_RotateImage(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId, float degrees);
PDFCORE_API int PDFCORE_FlipImage(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId, int horizontal,
                                  int vertical);
PDFCORE_API int PDFCORE_SetImageRect(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                     const PDFCORE_RECT* rect);
/* Keeps the pixels of the image that lie inside crop (page coordinates, cut to the image's box) and
 * shows them where they were, turned and mirrored as before; the image's box becomes the kept
 * part. Only the kept pixels are decoded. Answers 1 when done, 0 when nothing or everything would
 * be kept, PDFCORE_ERROR_IMAGE_TOO_LARGE when the kept part holds more than
 * PDFCORE_MAX_IMAGE_PIXELS pixels. One undo step. */
PDFCORE_API int PDFCORE_CropImage(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                  const PDFCORE_RECT* crop);
/* The same with the part to keep given in the image's own axes, as fractions of its width and
 * height (0 to 1) from the corner where its first row of pixels begins: a crop frame drawn on an
 * image that was turned or mirrored. */
PDFCORE_API int PDFCORE_CropImageToPart(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                        const PDFCORE_RECT* part);
PDFCORE_API int PDFCORE_SetImageOpacity(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId,
                                        float opacity);
/* The z-order calls answer 0 when the image is already where it would go. step > 0 brings the image
 * that many draws forward, step < 0 sends it back. */
PDFCORE_API int PDFCORE_SetImageTopBottom(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId, int toTop);
PDFCORE_API int PDFCORE_UpdateImageZOrder(PDFCORE_DOCUMENT* doc, int page, const int32_t* imageId, int step);

/* Caret moves of the text editing calls (text blocks and typewriter comments): the four directions,
 * the start and end of the caret's line (Home, End), the word before and the next word's start
 * (Ctrl+Left, Ctrl+Right), the start and end of the text (Ctrl+Home, Ctrl+End). A move with
 * PDFCORE_CARET_EXTEND added keeps the selection's other end and selects up to the new place. */
#define PDFCORE_CARET_LEFT 0
#define PDFCORE_CARET_UP 1
#define PDFCORE_CARET_RIGHT 2
#define PDFCORE_CARET_DOWN 3
#define PDFCORE_CARET_LINE_START 4
#define PDFCORE_CARET_LINE_END 5
#define PDFCORE_CARET_WORD_LEFT 6
#define PDFCORE_CARET_WORD_RIGHT 7
#define PDFCORE_CARET_TEXT_START 8
#define PDFCORE_CARET_TEXT_END 9
#define PDFCORE_CARET_EXTEND 16

/* Text blocks. The block being edited is the one with the text focus on the page. Direction: a
 * caret move (PDFCORE_CARET_...). */
PDFCORE_API int PDFCORE_GetTextBlockRectList(PDFCORE_DOCUMENT* doc, int page, PDFCORE_RECT* buffer,
                                             int count);
PDFCORE_API int PDFCORE_GetTextBlockRectByIndex(PDFCORE_DOCUMENT* doc, int page, int index,
                                                PDFCORE_RECT* rect);
PDFCORE_API int PDFCORE_IsTextBlockEmpty(PDFCORE_DOCUMENT* doc, int page, int index);
/* The new block gets the focus; result: kind 8 and the block index at byte 4. */
PDFCORE_API int PDFCORE_AddTextBlockAtPos(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_POINT* point,
                                          const TextStyleRecord* style, PDFCORE_PAGE_ELEMENT* result);
PDFCORE_API int PDFCORE_DeleteTextBlock(PDFCORE_DOCUMENT* doc, int page, int index);
PDFCORE_API int PDFCORE_UpdateTextBlockRect(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_RECT* rect);
PDFCORE_API int PDFCORE_GetTextBlockCursor(PDFCORE_DOCUMENT* doc, int page, TextCaretRecord* caret);
/* 1 when the text of the focused block now lands on other content of the page (text, paths,
 * images it did not meet before the edit); covered: the union of what it lands on. */
PDFCORE_API int PDFCORE_GetTextBlockOverflow(PDFCORE_DOCUMENT* doc, int page, PDFCORE_RECT* covered);
PDFCORE_API int PDFCORE_SetTextBlockFocus(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_POINT* point);
PDFCORE_API int PDFCORE_KillTextBlockFocus(PDFCORE_DOCUMENT* doc, int page, int index, int flag);
PDFCORE_API int PDFCORE_MoveTextBlockCursor(PDFCORE_DOCUMENT* doc, int page, int direction);
PDFCORE_API int PDFCORE_AddCharInTextBlock(PDFCORE_DOCUMENT* doc, int page, int32_t code);
PDFCORE_API int PDFCORE_AddTextLinesInTextBlock(PDFCORE_DOCUMENT* doc, int page, const int32_t* codes,
                                                int count);
/* Deletes the selection, else the character before the caret (forward: after it). With nothing
   before the caret (after it), the block's paragraph and the one before it (after it) in its column
   become one paragraph, as one change of the session: 0 with a PDFCORE_TEXT_REFUSED_JOIN_... reason
   where they cannot be joined. */
PDFCORE_API int PDFCORE_DeleteCharInTextBlock(PDFCORE_DOCUMENT* doc, int page, int forward);
/* Why the last typing, deletion or style change of the focused text block was refused, wholly or in
   part: 0 it was not; PDFCORE_TEXT_REFUSED_CHARACTERS: characters no font can write were left out
   (codes gets up to capacity of them, *count their number); PDFCORE_TEXT_REFUSED_RIGHT_TO_LEFT: the
   block (or the typed text) holds text that runs right to left, which is not edited in place. */
enum
{
    PDFCORE_TEXT_REFUSED_CHARACTERS = 1,
    PDFCORE_TEXT_REFUSED_RIGHT_TO_LEFT = 2,
    /* Why Backspace at a block's start (Delete at its end) joined no paragraphs: none next to it in
       its column; space or other content (a rule, a cell's border, a picture) between the two; a
       code listing and prose; the other one drawn inside a form object; text that runs right to
       left; the joined paragraph would land on other content of the page. */
    PDFCORE_TEXT_REFUSED_JOIN_NONE = 10,
    PDFCORE_TEXT_REFUSED_JOIN_APART = 11,
    PDFCORE_TEXT_REFUSED_JOIN_KINDS = 12,
    PDFCORE_TEXT_REFUSED_JOIN_FORM = 13,
    PDFCORE_TEXT_REFUSED_JOIN_RIGHT_TO_LEFT = 14,
    PDFCORE_TEXT_REFUSED_JOIN_COVERS = 15
};
PDFCORE_API int PDFCORE_GetTextBlockRefusal(PDFCORE_DOCUMENT* doc, int32_t* codes, int capacity, int* count);
PDFCORE_API int PDFCORE_SetTextBlockFontName(PDFCORE_DOCUMENT* doc, int page, const char* name);
PDFCORE_API int PDFCORE_SetTextBlockFontSize(PDFCORE_DOCUMENT* doc, int page, float size);
PDFCORE_API int PDFCORE_SetTextBlockCharScale(PDFCORE_DOCUMENT* doc, int page, float scale);
PDFCORE_API int PDFCORE_SetTextBlockCharSpacing(PDFCORE_DOCUMENT* doc, int page, float spacing);
PDFCORE_API int PDFCORE_SetTextBlockLineGap(PDFCORE_DOCUMENT* doc, int page, float gap);
PDFCORE_API int PDFCORE_SetTextBlockParagraphGap(PDFCORE_DOCUMENT* doc, int page, float gap);
PDFCORE_API int PDFCORE_UpdateTextBlockIndent(PDFCORE_DOCUMENT* doc, int page, float change);
PDFCORE_API int PDFCORE_SetTextBlockFontColor(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_COLOR* color);
PDFCORE_API int PDFCORE_SetTextBlockBold(PDFCORE_DOCUMENT* doc, int page, int on);
PDFCORE_API int PDFCORE_SetTextBlockItalic(PDFCORE_DOCUMENT* doc, int page, int on);
PDFCORE_API int PDFCORE_SetTextBlockUnderline(PDFCORE_DOCUMENT* doc, int page, int on);
PDFCORE_API int PDFCORE_SetTextBlockStrikethrough(PDFCORE_DOCUMENT* doc, int page, int on);
PDFCORE_API int PDFCORE_SetTextBlockSuperscript(PDFCORE_DOCUMENT* doc, int page, int on);
PDFCORE_API int PDFCORE_SetTextBlockSubscript(PDFCORE_DOCUMENT* doc, int page, int on);
PDFCORE_API int PDFCORE_SetTextBlockAlignment(PDFCORE_DOCUMENT* doc, int page, int alignment);
PDFCORE_API int PDFCORE_GetTextBlockSelectionLineCount(PDFCORE_DOCUMENT* doc, int page);
PDFCORE_API int PDFCORE_GetTextBlockSelectionLineRect(PDFCORE_DOCUMENT* doc, int page, int line,
                                                      PDFCORE_RECT* rect);
PDFCORE_API int PDFCORE_GetTextBlockSelectionLineUnicode(PDFCORE_DOCUMENT* doc, int page, int line,
                                                         int32_t* buffer, int count);
PDFCORE_API int PDFCORE_UpdateTextBlockSelectionAtPos(PDFCORE_DOCUMENT* doc, int page,
                                                      const PDFCORE_POINT* point);
PDFCORE_API int PDFCORE_UpdateTextBlockSelection(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_POINT* start,
                                                 const PDFCORE_POINT* end);
PDFCORE_API int PDFCORE_DeleteTextBlockSelection(PDFCORE_DOCUMENT* doc, int page);
/* The family of a font name as a text's style gives it (a page font's name: subset prefix and style
 * dropped, "ABCDEF+CenturySchL-Bold" and "Arial,Italic" give "CenturySchL" and "Arial"): the family
 * the engine looks for a bold or italic sibling by. Copied as UTF-8; answers its full length. */
PDFCORE_API int PDFCORE_GetFontFamilyName(const char* fontName, char* buffer, int size);

#ifdef __cplusplus
}
#endif
