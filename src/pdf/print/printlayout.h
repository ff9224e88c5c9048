#pragma once
// The sheet layout shared by the print preview and the print job: which pages go onto each printed
// side of paper (the page list and the sheet list), and where each page lands on a sheet side.
// Pure functions of their arguments, with no document and no drawing.

#include "oxpdf_global.h"
#include "printsettings.h"

#include <QRect>
#include <QSizeF>

#include <functional>

// The pages chosen in the print dialog, before they are placed on sheets.
struct PrintPageChoice
{
    int pageCount = 0;
    int range = 0;          // 0 All Pages, 1 Current Page, 2 Current View, 3 Custom
    int currentPage = 0;    // 0-based page current in the document window
    QList<int> customPages; // 1-based pages of the custom range
    int subset = 0;         // 0 all, 1 odd page numbers, 2 even page numbers
    bool reverse = false;
};

// How pages are imposed on the sheets.
struct SheetChoice
{
    int mode = 0; // 0 Size, 1 Multiple, 2 Booklet
    int columns = 2;
    int rows = 2;
    int order = 0;         // Multiple: 0 horizontal, 1 horizontal reversed, 2 vertical, 3 vertical reversed
    int binding = 0;       // Booklet: 0 left, 1 right
    int bookletSubset = 0; // 0 both sides, 1 front sides only, 2 back sides only
};

// One page placed on a sheet side, in device pixels.
struct PrintCell
{
    int page = -1;      // 0-based page index
    QRect rect;         // where the page is drawn (may reach past its cell)
    int rotation = 0;   // 0 upright, 3 a quarter turn
    bool frame = false; // framed with a 1-pixel border
};

// The 0-based pages to print, in printing order.
OXPDF_EXPORT QList<int> BuildPrintPages(const PrintPageChoice& choice);

// The sheet sides for the pages, in printing order.
OXPDF_EXPORT QList<QVector<int>> BuildPrintSheets(const QList<int>& pages, const SheetChoice& choice);

// Margins of a landscape sheet from those of the portrait paper.
OXPDF_EXPORT QMargins RotateMargins(const QMargins& margins);

// How the sheets lie: 0 portrait, 1 landscape. A booklet always lies on landscape sheets, whatever
// the orientation chosen.
OXPDF_EXPORT int SheetOrientation(const PrintSettings& settings);

// The IPP "sides" value of the job: "one-sided", "two-sided-long-edge" or "two-sided-short-edge".
OXPDF_EXPORT QString SheetSides(const PrintSettings& settings);

// The paper in points and its margins as the sheet is printed (landscape turns both).
OXPDF_EXPORT QSize SheetPaperSize(const PrintSettings& settings);
OXPDF_EXPORT QMargins SheetMargins(const PrintSettings& settings);

// How a sheet of several pages lies and the grid of cells on it.
struct SheetGrid
{
    int orientation = 0; // 0 portrait, 1 landscape
    int columns = 1;
    int rows = 1;
};

// A number of pages per sheet names a count of cells, not a way round: of the sheet lying either
// way, with the grid's columns and rows either way, the one that draws a page of this size largest
// (two portrait pages side by side on a turned sheet, two landscape pages one above the other).
// paper and margins are those of the portrait paper; autoRotate as the pages are placed. On a tie
// the chosen grid keeps its way round, and an unreadable page size keeps it as well.
OXPDF_EXPORT SheetGrid FitSheetGrid(const QSize& paper, const QMargins& margins, const SheetGrid& chosen,
                                    bool autoRotate, const QSizeF& page);

// The size of a page in points, or an empty size when the page cannot be read.
using PageSizeSource = std::function<QSizeF(int page)>;

// The pages of one sheet side placed at scale device pixels per point. On the preview the cells
// start inside the margins; on the printer at the printable area's origin. False when the sheet
// index does not name a sheet side or the document has no pages. A page that cannot be read gets
// no cell; unread (when given) counts those pages.
OXPDF_EXPORT bool LayoutSheet(const PrintSettings& settings, int sheet, float scale, bool onPrinter,
                              int pageCount, const PageSizeSource& pageSize, QVector<PrintCell>* cells,
                              int* unread = nullptr);
