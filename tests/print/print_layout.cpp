// The sheet layout shared by preview and printing: the page list, the imposition of the three
// modes, and where the pages of a sheet side land.
#include "kvtest.h"

#include "cprintspooler.h"
#include "printlayout.h"

using Sheets = QList<QVector<int>>;

// Checks the arithmetic between the print dialog's choices and the sheet, mostly from tables of
// inputs and expected values. A page choice becomes a list of page indices, the list becomes
// sheets of cell entries, and LayoutSheet turns one sheet into rectangles for the preview or for
// paper. Beside this path the tests cover paper orientation, the two-sided option and the grid
// that prints the pages largest. Entries below zero in a sheet stand for places without a page: -1
// is an empty cell and -2 is padding, or a missing page in a booklet. The metatypes let test
// tables carry these types as columns.
Q_DECLARE_METATYPE(SheetGrid)
Q_DECLARE_METATYPE(QMargins)

class PrintLayout : public QObject
{
    Q_OBJECT

private:
    // Sets only the mode, the sheets and a portrait paper of 595 x 842; the other fields keep the
    // defaults of PrintSettings, and a test that depends on one of them sets it afterwards.
    static PrintSettings SettingsFor(int mode, const Sheets& sheets)
    {
        PrintSettings settings;
        settings.mode = mode;
        settings.sheets = sheets;
        settings.paperSize = QSize(595, 842);
        return settings;
    }

private slots:
    // The current page and the expected list count from 0, while the custom pages count from 1.
    // Odd and even go by the number counted from 1, so index 0 is an odd page.
    void pages_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("custom");
        QTest::addColumn<int>("subset");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("all") << 3 << 0 << 0 << QList<int>{} << 0 << false << QList<int>{0, 1, 2};
        // Of the pages numbered 1 to 5 the even ones are 2 and 4, indices 1 and 3, and the
        // reversal is applied to what is left: 3, 1.
        QTest::newRow("even and reversed") << 5 << 0 << 0 << QList<int>{} << 2 << true << QList<int>{3, 1};
        QTest::newRow("odd") << 5 << 0 << 0 << QList<int>{} << 1 << false << QList<int>{0, 2, 4};
        // The subset also filters a single page. Index 1 is page 2, which is even, so asking for
        // odd pages leaves an empty list.
        QTest::newRow("current page, odd, page 2 current")
            << 5 << 1 << 1 << QList<int>{} << 1 << false << QList<int>{};
        QTest::newRow("current view") << 5 << 2 << 3 << QList<int>{} << 0 << false << QList<int>{3};
        // The custom pages 5 and 2 come out in ascending order and shifted to indices: 1, 4.
        QTest::newRow("custom sorted") << 10 << 3 << 0 << QList<int>{5, 2} << 0 << false << QList<int>{1, 4};
        // Pages 4 and 6 are the even ones among 3 to 6, which gives indices 3 and 5.
        QTest::newRow("custom even keeps page numbers")
            << 10 << 3 << 0 << QList<int>{3, 4, 5, 6} << 2 << false << QList<int>{3, 5};
    }

    void pages()
    {
        QFETCH(int, pageCount);
        QFETCH(int, range);
        QFETCH(int, current);
        QFETCH(QList<int>, custom);
        QFETCH(int, subset);
        QFETCH(bool, reverse);
        QFETCH(QList<int>, expected);
        PrintPageChoice choice;
        choice.pageCount = pageCount;
        choice.range = range;
        choice.currentPage = current;
        choice.customPages = custom;
        choice.subset = subset;
        choice.reverse = reverse;
        QCOMPARE(BuildPrintPages(choice), expected);
    }

    void sheets_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("binding");
        QTest::addColumn<int>("subset");
        QTest::addColumn<Sheets>("expected");
        QTest::newRow("size") << 3 << 0 << 1 << 1 << 0 << 0 << 0 << Sheets{{0}, {1}, {2}};
        // The two indices on a side add up to 7, the last index. The first side pairs the last
        // page with the first, the next side pairs 1 with 6, and the higher index changes sides
        // from one to the next, so that the folded sheets read in order.
        QTest::newRow("booklet 8 left")
            << 8 << 2 << 2 << 1 << 0 << 0 << 0 << Sheets{{7, 0}, {1, 6}, {5, 2}, {3, 4}};
        // Binding on the right swaps the two halves of every side and keeps the order of the
        // sides.
        QTest::newRow("booklet 8 right")
            << 8 << 2 << 2 << 1 << 0 << 1 << 0 << Sheets{{0, 7}, {6, 1}, {2, 5}, {4, 3}};
        // Sides alternate between front and back, so the front subset takes the first and third
        // entries of the full booklet and the back subset the second and fourth.
        QTest::newRow("booklet 8 front only") << 8 << 2 << 2 << 1 << 0 << 0 << 1 << Sheets{{7, 0}, {5, 2}};
        QTest::newRow("booklet 8 back only") << 8 << 2 << 2 << 1 << 0 << 0 << 2 << Sheets{{1, 6}, {3, 4}};
        // Five pages are padded to eight, the next multiple of four. The places of indices 5, 6
        // and 7 hold -2: {7, 0} becomes {-2, 0}, {1, 6} becomes {1, -2} and {5, 2} becomes {-2,
        // 2}.
        QTest::newRow("booklet 5 left")
            << 5 << 2 << 2 << 1 << 0 << 0 << 0 << Sheets{{-2, 0}, {1, -2}, {-2, 2}, {3, 4}};
        // A grid of 2 columns and 3 rows is stored as 3 x 3 entries, so each row has one -2 after
        // its two cells. The seventh page opens a second sheet, whose five unused cells hold -1;
        // the two kinds must stay apart, because only -1 takes up a cell's width.
        QTest::newRow("6 per sheet horizontal, 7 pages")
            << 7 << 1 << 2 << 3 << 0 << 0 << 0
            << Sheets{{0, 1, -2, 2, 3, -2, 4, 5, -2}, {6, -1, -2, -1, -1, -2, -1, -1, -2}};
        // Vertical order runs down the columns: 0, 1, 2 fill the first and 3, 4, 5 the second. The
        // list is still written row by row, hence 0, 3, then 1, 4, then 2, 5.
        QTest::newRow("6 per sheet vertical")
            << 6 << 1 << 2 << 3 << 2 << 0 << 0 << Sheets{{0, 3, -2, 1, 4, -2, 2, 5, -2}};
        // Reversing mirrors each stored row, padding included, so -2 comes first. The layout has
        // to skip it without moving right, or the row would start one cell too far in.
        QTest::newRow("6 per sheet horizontal reversed")
            << 6 << 1 << 2 << 3 << 1 << 0 << 0 << Sheets{{-2, 1, 0, -2, 3, 2, -2, 5, 4}};
        QTest::newRow("6 per sheet vertical reversed")
            << 6 << 1 << 2 << 3 << 3 << 0 << 0 << Sheets{{-2, 3, 0, -2, 4, 1, -2, 5, 2}};
        // One column and two rows are stored as 2 x 2 entries, each row being a cell and a -2. The
        // third page leaves a -1 in the second row of its sheet.
        QTest::newRow("2 per sheet, 3 pages")
            << 3 << 1 << 1 << 2 << 0 << 0 << 0 << Sheets{{0, -2, 1, -2}, {2, -2, -1, -2}};
        // A square grid needs no padding, so four pages give exactly four entries.
        QTest::newRow("2 x 2") << 4 << 1 << 2 << 2 << 0 << 0 << 0 << Sheets{{0, 1, 2, 3}};
        // An empty page list gives no sheets at all, not one blank sheet.
        QTest::newRow("no pages") << 0 << 1 << 2 << 2 << 0 << 0 << 0 << Sheets{};
    }

    // The page list is simply 0 to pageCount - 1, so a number in an expected sheet is both a page
    // index and a position in the list.
    void sheets()
    {
        QFETCH(int, pageCount);
        QFETCH(int, mode);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, order);
        QFETCH(int, binding);
        QFETCH(int, subset);
        QFETCH(Sheets, expected);
        QList<int> pages;
        for (int i = 0; i < pageCount; ++i)
            pages << i;
        SheetChoice choice;
        choice.mode = mode;
        choice.columns = columns;
        choice.rows = rows;
        choice.order = order;
        choice.binding = binding;
        choice.bookletSubset = subset;
        QCOMPARE(BuildPrintSheets(pages, choice), expected);
    }

    void landscapeTurnsPaperAndMargins()
    {
        PrintSettings settings = SettingsFor(0, {{0}});
        settings.margins = QMargins(10, 20, 30, 40);
        settings.orientation = 1;
        QCOMPARE(SheetPaperSize(settings), QSize(842, 595));
        // The margins belong to the edges of the paper and turn with it, a quarter to the left:
        // the top 20 becomes the left margin, the right 30 the top, the bottom 40 the right and
        // the left 10 the bottom.
        QCOMPARE(SheetMargins(settings), QMargins(20, 30, 40, 10));
        settings.orientation = 0;
        QCOMPARE(SheetPaperSize(settings), QSize(595, 842));
    }

    // How the sheets lie and which edge a two-sided job turns on, for each two-sided choice of the
    // dialog: a booklet lies landscape and turns on the short edge whatever orientation is chosen.
    void sheetOrientationAndSides_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("duplex");
        QTest::addColumn<int>("flipEdge");
        QTest::addColumn<int>("bookletSubset");
        QTest::addColumn<QSize>("sheet");
        QTest::addColumn<QString>("sides");
        const QSize portrait(595, 842);
        const QSize landscape(842, 595);
        QTest::newRow("one-sided") << 0 << 0 << false << 0 << 0 << portrait << "one-sided";
        // The flip edge counts only once two-sided printing is on; here it is set and the job
        // stays one-sided.
        QTest::newRow("one-sided, short edge left chosen")
            << 0 << 0 << false << 1 << 0 << portrait << "one-sided";
        QTest::newRow("long edge") << 0 << 0 << true << 0 << 0 << portrait << "two-sided-long-edge";
        QTest::newRow("short edge") << 0 << 0 << true << 1 << 0 << portrait << "two-sided-short-edge";
        QTest::newRow("landscape, long edge")
            << 0 << 1 << true << 0 << 0 << landscape << "two-sided-long-edge";
        QTest::newRow("multiple, short edge")
            << 1 << 0 << true << 1 << 0 << portrait << "two-sided-short-edge";
        // A complete booklet is two-sided even though duplex is off, since its fronts and backs
        // have to share sheets.
        QTest::newRow("booklet, default portrait")
            << 2 << 0 << false << 0 << 0 << landscape << "two-sided-short-edge";
        QTest::newRow("booklet, long edge left chosen")
            << 2 << 0 << true << 0 << 0 << landscape << "two-sided-short-edge";
        QTest::newRow("booklet, landscape")
            << 2 << 1 << false << 0 << 0 << landscape << "two-sided-short-edge";
        // With one face chosen there is no back to print, so the job is one-sided even when duplex
        // is on. The sheet remains landscape.
        QTest::newRow("booklet, front sides only") << 2 << 0 << true << 1 << 1 << landscape << "one-sided";
        QTest::newRow("booklet, back sides only") << 2 << 0 << false << 0 << 2 << landscape << "one-sided";
    }
    void sheetOrientationAndSides()
    {
        QFETCH(int, mode);
        QFETCH(int, orientation);
        QFETCH(bool, duplex);
        QFETCH(int, flipEdge);
        QFETCH(int, bookletSubset);
        QFETCH(QSize, sheet);
        QFETCH(QString, sides);
        PrintSettings settings = SettingsFor(mode, {{0}});
        settings.orientation = orientation;
        settings.duplex = duplex;
        settings.flipEdge = flipEdge;
        settings.bookletSubset = bookletSubset;
        QCOMPARE(SheetPaperSize(settings), sheet);
        // The orientation reported has to agree with the paper size, as both describe the same
        // sheet: 842 x 595 is wider than high and must give 1.
        QCOMPARE(SheetOrientation(settings), sheet.width() > sheet.height() ? 1 : 0);
        QCOMPARE(SheetSides(settings), sides);
        // The spooler's options must carry the same value as SheetSides, otherwise the printer
        // would turn the sheets on another edge than the layout expects.
        QVERIFY(CPrintSpooler::JobOptions(settings).contains(QStringLiteral("sides=") + sides));
    }

    // One sheet makes 0 the only valid index; 1 and -1 fall just outside on either side. The last
    // call has a valid index but a page count of 0, and it fails too.
    void sheetIndexOutOfRange()
    {
        const PrintSettings settings = SettingsFor(0, {{0}});
        const auto size = [](int) { return QSizeF(595, 842); };
        QVector<PrintCell> cells;
        QVERIFY(LayoutSheet(settings, 0, 1.0f, false, 1, size, &cells));
        QVERIFY(!LayoutSheet(settings, 1, 1.0f, false, 1, size, &cells));
        QVERIFY(!LayoutSheet(settings, -1, 1.0f, false, 1, size, &cells));
        QVERIFY(!LayoutSheet(settings, 0, 1.0f, false, 0, size, &cells));
    }

    // Placement of one page in Size mode on a 600 x 800 paper without margins.
    void sizing_data()
    {
        QTest::addColumn<int>("sizing");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("rotation");
        // Fit takes the smaller of 600 / 300 and 800 / 400. Both are 2, so the page fills the
        // paper, enlarged.
        QTest::newRow("fit") << 0 << 100 << QSizeF(300, 400) << false << QRect(0, 0, 600, 800) << 0;
        // Actual size leaves the page at 300 x 400 and centres it: (600 - 300) / 2 = 150 and (800
        // - 400) / 2 = 200.
        QTest::newRow("actual") << 1 << 100 << QSizeF(300, 400) << false << QRect(150, 200, 300, 400) << 0;
        QTest::newRow("shrink keeps a small page")
            << 2 << 100 << QSizeF(300, 400) << false << QRect(150, 200, 300, 400) << 0;
        // The factor is the smaller of 600 / 1200 and 800 / 1000, so 0.5. The page becomes 600 x
        // 500 and its top lies at (800 - 500) / 2 = 150.
        QTest::newRow("shrink fits a large page")
            << 2 << 100 << QSizeF(1200, 1000) << false << QRect(0, 150, 600, 500) << 0;
        // At 200 percent the page measures 1200 x 1600. The rectangle is neither clipped nor moved
        // to the corner, so centring gives a negative origin: (600 - 1200) / 2 = -300 and (800 -
        // 1600) / 2 = -400.
        QTest::newRow("custom 200 centres outside the cell")
            << 3 << 200 << QSizeF(600, 800) << false << QRect(-300, -400, 1200, 1600) << 0;
        // Turned, the 800 x 600 page is 600 x 800 and fits at full size. The rectangle is that of
        // the turned page, and rotation 3 tells the drawing code how to turn it.
        QTest::newRow("auto rotate a landscape page")
            << 0 << 100 << QSizeF(800, 600) << true << QRect(0, 0, 600, 800) << 3;
        // Unturned, the same page is limited by its width: 600 / 800 = 0.75 gives 600 x 450, with
        // (800 - 450) / 2 = 175 above it.
        QTest::newRow("no auto rotate")
            << 0 << 100 << QSizeF(800, 600) << false << QRect(0, 175, 600, 450) << 0;
    }

    void sizing()
    {
        QFETCH(int, sizing);
        QFETCH(int, percent);
        QFETCH(QSizeF, page);
        QFETCH(bool, rotate);
        QFETCH(QRect, expected);
        QFETCH(int, rotation);
        PrintSettings settings = SettingsFor(0, {{0}});
        settings.paperSize = QSize(600, 800);
        settings.sizing = sizing;
        settings.scalePercent = percent;
        settings.autoRotate = rotate;
        QVector<PrintCell> cells;
        QVERIFY(LayoutSheet(
            settings, 0, 1.0f, false, 1, [&](int) { return page; }, &cells));
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells[0].rect, expected);
        QCOMPARE(cells[0].rotation, rotation);
    }

    void multipleCellsAndFiller()
    {
        // 2 x 2 on 400 x 400 with margins 10: cells of 190 x 190 inside the margins on the preview,
        // from the printable corner on paper; -2 at a row start does not move x.
        PrintSettings settings = SettingsFor(1, {{-2, 1, 2, -1}});
        settings.paperSize = QSize(400, 400);
        settings.margins = QMargins(10, 10, 10, 10);
        settings.columns = 2;
        settings.rows = 2;
        settings.pageBorder = true;
        const auto size = [](int) { return QSizeF(100, 100); };
        QVector<PrintCell> cells;
        QVERIFY(LayoutSheet(settings, 0, 1.0f, false, 3, size, &cells));
        // Four entries give two cells: neither -2 nor -1 produces a PrintCell, so positions in the
        // result do not match positions in the sheet.
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[0].page, 1);
        QCOMPARE(cells[0].rect, QRect(10, 10, 190, 190));
        QVERIFY(cells[0].frame);
        QCOMPARE(cells[1].page, 2);
        // Page 2 is the third entry and so opens the second row, at y = 10 + 190 = 200.
        QCOMPARE(cells[1].rect, QRect(10, 200, 190, 190));
        QVERIFY(LayoutSheet(settings, 0, 2.0f, true, 3, size, &cells));
        // On paper the origin is the printable corner, so the margin of 10 is left out of the
        // position, though it still reduces the cell: 190 at scale 2 is 380.
        QCOMPARE(cells[0].rect, QRect(0, 0, 380, 380));
        // A page that cannot be read leaves its cell blank and the others in place.
        settings.sheets = {{0, 1, 2, -1}};
        // Starting from -1 shows that LayoutSheet stores the count itself.
        int unread = -1;
        QVERIFY(LayoutSheet(
            settings, 0, 1.0f, false, 3, [](int page) { return page == 0 ? QSizeF() : QSizeF(100, 100); },
            &cells, &unread));
        QCOMPARE(cells.size(), 2);
        QCOMPARE(unread, 1);
        // The blank cell of page 0 still takes its width, so page 1 starts at 10 + 190 = 200.
        QCOMPARE(cells[0].rect, QRect(200, 10, 190, 190));
    }

    // The booklet's halves on the preview lie where the job puts them: inside the left margin, the
    // job's cells from the printable corner plus the margin; a missing page leaves its half empty.
    void bookletHalvesOnPreviewAndPaper()
    {
        // A portrait paper of 300 x 400: the booklet's sheet is 400 x 300 with margins of 20 left and
        // right.
        PrintSettings settings = SettingsFor(2, {{7, 0}, {-2, 1}});
        settings.paperSize = QSize(300, 400);
        settings.margins = QMargins(0, 20, 0, 20);
        // The margins are given for the portrait paper. Turning them for the booklet moves the top
        // and bottom 20 to the left and right.
        const QMargins margins = SheetMargins(settings);
        QCOMPARE(margins.left(), 20);
        // Between the margins the sheet is 360 wide and 300 high, so each half is 180 x 300 and
        // this page fills it without scaling. The cell edges checked below are therefore the edges
        // of the halves.
        const auto size = [](int) { return QSizeF(180, 300); };
        for (int sheet = 0; sheet < settings.sheets.size(); ++sheet) {
            QVector<PrintCell> preview;
            QVector<PrintCell> paper;
            QVERIFY(LayoutSheet(settings, sheet, 1.0f, false, 8, size, &preview));
            QVERIFY(LayoutSheet(settings, sheet, 1.0f, true, 8, size, &paper));
            QCOMPARE(preview.size(), paper.size());
            for (int i = 0; i < preview.size(); ++i)
                QCOMPARE(preview[i].rect, paper[i].rect.translated(margins.left(), margins.top()));
        }
        QVector<PrintCell> cells;
        QVERIFY(LayoutSheet(settings, 0, 1.0f, false, 8, size, &cells));
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[0].page, 7);
        QCOMPARE(cells[0].rect.left(), 20);
        QCOMPARE(cells[1].page, 0);
        // The right half begins after the left margin and one half: 20 + 180 = 200.
        QCOMPARE(cells[1].rect.left(), 200);
        QVERIFY(LayoutSheet(settings, 1, 1.0f, false, 8, size, &cells));
        // In a booklet -2 keeps its half, unlike the padding of a grid: page 1 stays on the right
        // at 200 and does not move to the left.
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells[0].page, 1);
        QCOMPARE(cells[0].rect.left(), 200);
    }

    // Each preset number of pages per sheet (its grid as the dialog offers it) on A4 without margins,
    // chosen portrait or landscape, for portrait and landscape pages: the sheet turns and the grid
    // takes the way round that prints the pages largest, and the pages it places fill the sheet
    // without overlapping.
    void presetGridsFitThePages_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("fitColumns");
        QTest::addColumn<int>("fitRows");
        QTest::addColumn<int>("percent");
        const QSizeF tall(595, 842);
        const QSizeF wide(842, 595);
        struct Preset
        {
            int columns;
            int rows;
        };
        // n-up: the fitted sheet and grid for portrait pages, then for landscape pages.
        struct Expected
        {
            int count;
            Preset preset;
            int tallOrientation;
            Preset tallGrid;
            int wideOrientation;
            Preset wideGrid;
            int percent;
        };
        // For 2-up, portrait pages stacked on portrait paper get cells 421 high, and 421 / 842 is
        // only 50 percent. On the turned sheet two columns of 421 x 595 allow the smaller of 421 /
        // 595 and 595 / 842, about 71 percent. For 6-up the turned 3 x 2 grid wins by less, 35
        // percent against 33.
        const Expected table[] = {
            {2, {1, 2}, 1, {2, 1}, 0, {1, 2}, 71},  {4, {2, 2}, 0, {2, 2}, 1, {2, 2}, 50},
            {6, {2, 3}, 1, {3, 2}, 0, {2, 3}, 35},  {9, {3, 3}, 0, {3, 3}, 1, {3, 3}, 33},
            {16, {4, 4}, 0, {4, 4}, 1, {4, 4}, 25},
        };
        for (const Expected& row : table) {
            // The expected grid and orientation are the same for both chosen orientations, because
            // the page size decides whenever one way prints larger.
            for (int chosen : {0, 1}) {
                const char* paper = chosen == 0 ? "portrait" : "landscape";
                QTest::addRow("%d-up, %s paper, portrait pages", row.count, paper)
                    << row.preset.columns << row.preset.rows << chosen << tall << row.tallOrientation
                    << row.tallGrid.columns << row.tallGrid.rows << row.percent;
                QTest::addRow("%d-up, %s paper, landscape pages", row.count, paper)
                    << row.preset.columns << row.preset.rows << chosen << wide << row.wideOrientation
                    << row.wideGrid.columns << row.wideGrid.rows << row.percent;
            }
        }
    }

    void presetGridsFitThePages()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, chosen);
        QFETCH(QSizeF, page);
        QFETCH(int, orientation);
        QFETCH(int, fitColumns);
        QFETCH(int, fitRows);
        QFETCH(int, percent);
        const QSize a4(595, 842);
        // The margins are empty and auto rotation is off, so only turning the sheet or the grid
        // can make the pages larger.
        const SheetGrid grid = FitSheetGrid(a4, QMargins(), SheetGrid{chosen, columns, rows}, false, page);
        QCOMPARE(grid.orientation, orientation);
        QCOMPARE(grid.columns, fitColumns);
        QCOMPARE(grid.rows, fitRows);

        // The job's own layout of a full sheet with that grid.
        const int count = columns * rows;
        QList<int> pages;
        for (int i = 0; i < count; ++i)
            pages << i;
        PrintSettings settings =
            SettingsFor(1, BuildPrintSheets(pages, SheetChoice{1, grid.columns, grid.rows}));
        settings.paperSize = a4;
        settings.orientation = grid.orientation;
        settings.columns = grid.columns;
        settings.rows = grid.rows;
        // The fitted grid has as many cells as the chosen one, even with columns and rows
        // exchanged, so the pages fill exactly one sheet.
        QCOMPARE(settings.sheets.size(), 1);
        QVector<PrintCell> cells;
        QVERIFY(LayoutSheet(
            settings, 0, 1.0f, false, count, [&](int) { return page; }, &cells));
        QCOMPARE(cells.size(), count);
        const QRect sheet(QPoint(0, 0), SheetPaperSize(settings));
        for (int i = 0; i < count; ++i) {
            QCOMPARE(cells[i].page, i);
            QCOMPARE(cells[i].rotation, 0);
            QVERIFY2(sheet.contains(cells[i].rect),
                     qPrintable(QStringLiteral("page %1 off the sheet").arg(i)));
            // The pages are not rotated, so height over page height is the print scale. It is
            // rounded to whole percent because the rectangles have whole coordinates.
            QCOMPARE(qRound(100.0 * cells[i].rect.height() / page.height()), percent);
            // Each pair is compared once. Cells that merely touch do not count as overlapping,
            // since a QRect covers only its own pixels.
            for (int j = 0; j < i; ++j)
                QVERIFY(!cells[i].rect.intersects(cells[j].rect));
        }
    }

    // The fit on paper with margins and with pages turned in their cells, and what it leaves alone.
    void fitSheetGridEdges_data()
    {
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<bool>("autoRotate");
        QTest::addColumn<SheetGrid>("chosen");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<SheetGrid>("expected");
        const QSizeF tall(595, 842);
        // A default QSizeF is invalid, so there is no page to measure and the choice comes back
        // unchanged.
        QTest::newRow("unreadable page keeps the choice")
            << QMargins() << false << SheetGrid{0, 1, 2} << QSizeF() << SheetGrid{0, 1, 2};
        // Either way round, the scale is limited by 297.5 / 500, so nothing is gained by turning.
        // A tie keeps the chosen orientation, here landscape.
        QTest::newRow("square page and square grid keep the chosen landscape")
            << QMargins() << false << SheetGrid{1, 2, 2} << QSizeF(500, 500) << SheetGrid{1, 2, 2};
        // Landscape pages turned into the portrait cells of a turned sheet are as large as upright
        // in the chosen grid: the chosen grid stays.
        QTest::newRow("auto rotate, landscape pages, 2-up")
            << QMargins() << true << SheetGrid{0, 1, 2} << QSizeF(842, 595) << SheetGrid{0, 1, 2};
        // Wide side margins leave the turned sheet's columns too narrow: the pages stay stacked.
        QTest::newRow("wide side margins keep the pages stacked")
            << QMargins(200, 10, 200, 10) << false << SheetGrid{0, 1, 2} << tall << SheetGrid{0, 1, 2};
        // Side margins of 800 in total exceed the paper's width of 595, and turning the sheet
        // moves them to its height, also 595. Neither way leaves room for a page, so the choice
        // stands.
        QTest::newRow("margins wider than the paper keep the choice")
            << QMargins(400, 0, 400, 0) << false << SheetGrid{0, 1, 2} << tall << SheetGrid{0, 1, 2};
    }

    void fitSheetGridEdges()
    {
        QFETCH(QMargins, margins);
        QFETCH(bool, autoRotate);
        QFETCH(SheetGrid, chosen);
        QFETCH(QSizeF, page);
        QFETCH(SheetGrid, expected);
        const SheetGrid grid = FitSheetGrid(QSize(595, 842), margins, chosen, autoRotate, page);
        QCOMPARE(grid.orientation, expected.orientation);
        QCOMPARE(grid.columns, expected.columns);
        QCOMPARE(grid.rows, expected.rows);
    }
};

KVTEST_MAIN(PrintLayout)
#include "print_layout.moc"
