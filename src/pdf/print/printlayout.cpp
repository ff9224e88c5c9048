// Page list, imposition and placement of pages on a sheet side.
#include "printlayout.h"

#include <algorithm>

QList<int> BuildPrintPages(const PrintPageChoice& choice)
{
    QList<int> pages;
    switch (choice.range) {
    case 0:
        for (int i = 0; i < choice.pageCount; ++i)
            pages << i;
        break;
    case 1:
    case 2:
        pages << choice.currentPage;
        break;
    default:
        for (int page : choice.customPages)
            pages << page - 1;
        break;
    }
    if (choice.subset != 0) {
        // Odd and even go by the page number, not by the place in the list.
        const int keepRemainder = choice.subset == 1 ? 1 : 0;
        QList<int> kept;
        for (int page : pages) {
            if ((page + 1) % 2 == keepRemainder)
                kept << page;
        }
        pages = kept;
    }
    std::sort(pages.begin(), pages.end());
    if (choice.reverse)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

namespace {

void ReverseRows(QVector<int>& cells, int side)
{
    for (int row = 0; row < side; ++row)
        std::reverse(cells.begin() + row * side, cells.begin() + (row + 1) * side);
}

void Transpose(QVector<int>& cells, int side)
{
    for (int i = 0; i < side; ++i) {
        for (int j = i + 1; j < side; ++j)
            std::swap(cells[i * side + j], cells[j * side + i]);
    }
}

QList<QVector<int>> MultipleSheets(const QList<int>& pages, const SheetChoice& choice)
{
    QList<QVector<int>> sheets;
    const int columns = std::max(1, choice.columns);
    const int rows = std::max(1, choice.rows);
    const int side = std::max(columns, rows);
    const bool vertical = choice.order == 2 || choice.order == 3;
    int next = 0;
    while (next < pages.size()) {
        QVector<int> cells(side * side, -2);
        const int outer = vertical ? columns : rows;
        const int inner = vertical ? rows : columns;
        for (int a = 0; a < outer; ++a) {
            for (int b = 0; b < inner; ++b)
                cells[a * side + b] = next < pages.size() ? pages[next++] : -1;
        }
        if (vertical)
            Transpose(cells, side);
        if (choice.order == 1 || choice.order == 3)
            ReverseRows(cells, side);
        sheets << cells;
    }
    return sheets;
}

QList<QVector<int>> BookletSheets(const QList<int>& pages, const SheetChoice& choice)
{
    QList<QVector<int>> sheets;
    const int m = pages.size();
    const int folded = (m + 3) / 4;
    const auto side = [&](int first, int second) {
        QVector<int> cells(2, -2);
        if (first < m)
            cells[0] = pages[first];
        if (second < m)
            cells[1] = pages[second];
        if (choice.binding == 0)
            std::swap(cells[0], cells[1]);
        return cells;
    };
    for (int k = 0; k < folded; ++k) {
        if (choice.bookletSubset != 2)
            sheets << side(2 * k, 4 * folded - 1 - 2 * k);
        if (choice.bookletSubset != 1)
            sheets << side(4 * folded - 2 - 2 * k, 2 * k + 1);
    }
    return sheets;
}

} // namespace

QList<QVector<int>> BuildPrintSheets(const QList<int>& pages, const SheetChoice& choice)
{
    if (choice.mode == 1)
        return MultipleSheets(pages, choice);
    if (choice.mode == 2)
        return BookletSheets(pages, choice);
    QList<QVector<int>> sheets;
    for (int page : pages)
        sheets << QVector<int>{page};
    return sheets;
}

QMargins RotateMargins(const QMargins& margins)
{
    return QMargins(margins.top(), margins.right(), margins.bottom(), margins.left());
}

int SheetOrientation(const PrintSettings& settings)
{
    // Two pages side by side at full height, folded down the middle: only a landscape sheet holds them.
    return settings.mode == 2 ? 1 : settings.orientation;
}

QString SheetSides(const PrintSettings& settings)
{
    // A booklet's sheets are landscape and fold along the line through the middle of their long
    // sides, which runs parallel to the short edges. The reader turns a folded sheet over about
    // that line, so its back must be imaged for a turn about the short edge: "two-sided-short-edge"
    // ("sides" names the edge of the paper as the printer holds it, whatever the content's
    // orientation). A long-edge turn would print every back side upside down. A booklet of front
    // or back sides alone is printed one-sided and turned over by hand.
    if (settings.mode == 2)
        return settings.bookletSubset == 0 ? QStringLiteral("two-sided-short-edge")
                                           : QStringLiteral("one-sided");
    if (!settings.duplex)
        return QStringLiteral("one-sided");
    return settings.flipEdge == 0 ? QStringLiteral("two-sided-long-edge")
                                  : QStringLiteral("two-sided-short-edge");
}

QSize SheetPaperSize(const PrintSettings& settings)
{
    return SheetOrientation(settings) != 0 ? settings.paperSize.transposed() : settings.paperSize;
}

QMargins SheetMargins(const PrintSettings& settings)
{
    return SheetOrientation(settings) != 0 ? RotateMargins(settings.margins) : settings.margins;
}

namespace {

// Whether a page turns a quarter to fit its cell: the two differ in which of their sides is longer.
bool TurnsInCell(const QSizeF& cell, const QSizeF& page)
{
    return (cell.width() > cell.height() && page.width() < page.height()) ||
           (cell.width() < cell.height() && page.width() > page.height());
}

} // namespace

SheetGrid FitSheetGrid(const QSize& paper, const QMargins& margins, const SheetGrid& chosen, bool autoRotate,
                       const QSizeF& page)
{
    if (!(page.width() > 0) || !(page.height() > 0) || chosen.columns < 1 || chosen.rows < 1)
        return chosen;
    const int turned = chosen.orientation == 0 ? 1 : 0;
    // The chosen grid first, so that it stays where another does no better.
    const SheetGrid candidates[] = {chosen,
                                    {chosen.orientation, chosen.rows, chosen.columns},
                                    {turned, chosen.columns, chosen.rows},
                                    {turned, chosen.rows, chosen.columns}};
    SheetGrid best = chosen;
    double bestScale = -1;
    for (const SheetGrid& grid : candidates) {
        const QSize sheet = grid.orientation != 0 ? paper.transposed() : paper;
        const QMargins edges = grid.orientation != 0 ? RotateMargins(margins) : margins;
        const QSizeF cell(double(sheet.width() - edges.left() - edges.right()) / grid.columns,
                          double(sheet.height() - edges.top() - edges.bottom()) / grid.rows);
        if (!(cell.width() > 0) || !(cell.height() > 0))
            continue;
        const QSizeF drawn = autoRotate && TurnsInCell(cell, page) ? page.transposed() : page;
        const double scale = std::min(cell.width() / drawn.width(), cell.height() / drawn.height());
        // Sizes in points are whole numbers; a gain below a millionth is the same size.
        if (scale > bestScale * (1 + 1e-6)) {
            best = grid;
            bestScale = scale;
        }
    }
    return best;
}

namespace {

// Where one page goes in a cell whose top-left corner is (x, y).
bool PlacePage(const PrintSettings& settings, int page, const QSizeF& points, float scale, QPoint corner,
               QSize cell, PrintCell* placed)
{
    if (!(points.width() > 0) || !(points.height() > 0))
        return false;
    QSize pageSize(int(points.width() * double(scale)), int(points.height() * double(scale)));
    int rotation = 0;
    if (settings.autoRotate && cell.height() > 0 && pageSize.height() > 0) {
        const float cellRatio = float(cell.width()) / float(cell.height());
        const float pageRatio = float(pageSize.width()) / float(pageSize.height());
        if ((cellRatio > 1 && pageRatio < 1) || (cellRatio < 1 && pageRatio > 1)) {
            rotation = 3;
            pageSize.transpose();
        }
    }
    QSize drawn = pageSize.scaled(cell, Qt::KeepAspectRatio);
    if (settings.mode == 0) {
        if (settings.sizing == 1) {
            drawn = pageSize;
        } else if (settings.sizing == 2) {
            if (drawn.width() > pageSize.width() && drawn.height() > pageSize.height())
                drawn = pageSize;
        } else if (settings.sizing == 3) {
            drawn = QSize(qRound(pageSize.width() * settings.scalePercent / 100.0),
                          qRound(pageSize.height() * settings.scalePercent / 100.0));
        }
    }
    QPoint offset;
    if (settings.autoCenter)
        offset = QPoint((cell.width() - drawn.width()) / 2, (cell.height() - drawn.height()) / 2);
    placed->page = page;
    placed->rect = QRect(corner + offset, drawn);
    placed->rotation = rotation;
    placed->frame = settings.mode == 1 && settings.pageBorder;
    return true;
}

} // namespace

bool LayoutSheet(const PrintSettings& settings, int sheet, float scale, bool onPrinter, int pageCount,
                 const PageSizeSource& pageSize, QVector<PrintCell>* cells, int* unread)
{
    cells->clear();
    if (unread)
        *unread = 0;
    if (pageCount <= 0 || sheet < 0 || sheet >= settings.sheets.size())
        return false;
    int columns = 1;
    int rows = 1;
    if (settings.mode == 1) {
        columns = std::max(1, settings.columns);
        rows = std::max(1, settings.rows);
    } else if (settings.mode == 2) {
        columns = 2;
    }
    const int side = std::max(columns, rows);
    const QSize paper = SheetPaperSize(settings);
    const QMargins margins = SheetMargins(settings);
    const QSize cell(int(float(paper.width() - margins.left() - margins.right()) * scale / float(columns)),
                     int(float(paper.height() - margins.top() - margins.bottom()) * scale / float(rows)));
    const QVector<int>& entries = settings.sheets[sheet];
    int y = onPrinter ? 0 : int(float(margins.top()) * scale);
    const int firstX = onPrinter ? 0 : int(float(margins.left()) * scale);
    for (int i = 0; i < side; ++i) {
        int x = firstX;
        for (int j = 0; j < side; ++j) {
            const int index = i * side + j;
            if (index >= entries.size())
                continue;
            const int page = entries[index];
            if (page < -1 || page >= pageCount)
                continue;
            if (page == -1) {
                x += cell.width();
                continue;
            }
            // A booklet's half-sheets stay in their columns even where a page is missing.
            const int left = settings.mode == 2 ? firstX + j * cell.width() : x;
            PrintCell placed;
            if (PlacePage(settings, page, pageSize(page), scale, QPoint(left, y), cell, &placed))
                *cells << placed;
            else if (unread)
                ++*unread;
            if (settings.mode == 1)
                x += cell.width();
        }
        y += cell.height();
    }
    return true;
}
