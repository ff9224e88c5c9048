#pragma once
// The print rasteriser: opens a PDF file a second time, apart from the document core, and draws
// its pages into pixel buffers for printing and for the print preview.
//
// A page is drawn scaled into a rectangle of device pixels; only the part of that rectangle that
// falls on the target buffer is rasterised, so a caller can draw a page of any size in bands of
// bounded memory by moving the buffer's origin over the rectangle.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PDFPRINT_DOC_S* PDFPRINT_DOCUMENT;
typedef struct PDFPRINT_PAGE_S* PDFPRINT_PAGE;

// The drawing target: 32-bit pixels, bytes in the order R, G, B, A (alpha kept at 255), rows of
// stride bytes. (originX, originY) is the device position of the buffer's first pixel.
typedef struct PDFPRINT_BITMAP
{
    unsigned char* data;
    int width;
    int height;
    int stride;
    int originX;
    int originY;
} PDFPRINT_BITMAP;

// Render flags.
#define PDFPRINT_ANNOT 0x01     // draw the annotations (comments)
#define PDFPRINT_GRAYSCALE 0x08 // draw in shades of gray (r = g = b)
#define PDFPRINT_PRINTING 0x800 // the drawing is printed: only annotations meant for print appear

// Error codes of the load functions.
#define PDFPRINT_ERR_SUCCESS 0
#define PDFPRINT_ERR_FILE 1     // the file cannot be read
#define PDFPRINT_ERR_FORMAT 2   // no PDF, or damaged beyond repair
#define PDFPRINT_ERR_PASSWORD 3 // a password is needed, or the one given is wrong
#define PDFPRINT_ERR_MEMORY 4

// Once per user of the library, before any other call; 1 on success. Every Init is paired with
// one Destroy; the library's shared state lives until the last Destroy.
int PDFPRINT_Init(void);
void PDFPRINT_Destroy(void);

// A document from a file (path in the system's local encoding) or from bytes that stay valid
// until PDFPRINT_CloseDoc; password in UTF-8. Null on failure, with *error set when error is given.
PDFPRINT_DOCUMENT PDFPRINT_LoadFile(const char* path, const char* password, int* error);
PDFPRINT_DOCUMENT PDFPRINT_LoadMem(const void* data, int size, const char* password, int* error);
void PDFPRINT_CloseDoc(PDFPRINT_DOCUMENT doc);

// Number of pages; 0 on failure.
int PDFPRINT_GetPageCount(PDFPRINT_DOCUMENT doc);

// Width and height in points of the page as it is shown (its /Rotate applied); 1 on success.
int PDFPRINT_GetPageSize(PDFPRINT_DOCUMENT doc, int index, double* width, double* height);

// A page handle for drawing, null on failure. A page holds its drawing list, so drawing it again
// (band after band) does not interpret the page again.
PDFPRINT_PAGE PDFPRINT_LoadPage(PDFPRINT_DOCUMENT doc, int index);
void PDFPRINT_ClosePage(PDFPRINT_PAGE page);

// Draws the page scaled to the device rectangle (x, y, width, height), turned clockwise by
// rotate quarter turns (3 turns it a quarter to the left), on a white paper of that rectangle;
// pixels outside the bitmap are not touched. 1 on success, 0 when nothing could be drawn.
int PDFPRINT_RenderPage(PDFPRINT_BITMAP* bitmap, PDFPRINT_PAGE page, int x, int y, int width, int height,
                        int rotate, int flags);

// One line of a page's text: its UTF-8 text and its box in points on the page as it is shown.
typedef struct PDFPRINT_TEXTLINE
{
    char* text;
    float x0;
    float y0;
    float x1;
    float y1;
} PDFPRINT_TEXTLINE;

// The text lines of a page, in reading order, so a print can carry the page's words beside its
// pixels; *lines is freed with PDFPRINT_FreeTextLines. Answers the number of lines (0 when none).
int PDFPRINT_GetTextLines(PDFPRINT_PAGE page, PDFPRINT_TEXTLINE** lines);
void PDFPRINT_FreeTextLines(PDFPRINT_TEXTLINE* lines, int count);

// A print job made of vectors: a new PDF whose sheets carry the document's own pages (their
// content, fonts and pictures as the document has them, each page written once however often it
// is placed) drawn into rectangles, as PDFPRINT_RenderPage would draw them. Sheets are added one
// after the other; the job is written out at the end. The document must stay open meanwhile and
// is used under its own lock, one call at a time. Null when the document is not a PDF.
typedef struct PDFPRINT_JOB_S* PDFPRINT_JOB;
PDFPRINT_JOB PDFPRINT_NewJob(PDFPRINT_DOCUMENT doc);
void PDFPRINT_CloseJob(PDFPRINT_JOB job);

// Starts the next sheet side, width x height points; 1 on success.
int PDFPRINT_JobBeginSheet(PDFPRINT_JOB job, double width, double height);
// Places page index on the current sheet in the rectangle (x, y, width, height), in points from
// the sheet's top-left corner, turned clockwise by rotate quarter turns. With PDFPRINT_ANNOT the
// comments flagged for print come along; form fields flagged for print always do. 1 on success;
// 0 also when the page cannot be drawn (PDFPRINT_RenderPage would fail on it).
int PDFPRINT_JobPlacePage(PDFPRINT_JOB job, int index, double x, double y, double width, double height,
                          int rotate, int flags);
// The index of the first page PDFPRINT_JobPlacePage refused because it cannot be drawn, -1 when
// none: a job in pictures would fail at that page too.
int PDFPRINT_JobUndrawnPage(PDFPRINT_JOB job);
// A thin black frame just inside the rectangle (points from the sheet's top-left corner).
int PDFPRINT_JobDrawFrame(PDFPRINT_JOB job, double x, double y, double width, double height);
// Ends the current sheet side; 1 on success.
int PDFPRINT_JobEndSheet(PDFPRINT_JOB job);
// Writes the job (path in the system's local encoding), compressed; 1 on success.
int PDFPRINT_JobSave(PDFPRINT_JOB job, const char* path);

#ifdef __cplusplus
}
#endif
