// The sheet layout shared by preview and printing: the page list, the imposition of the three
// modes, and where the pages of a sheet side land.
#include "kvtest.h"

#include "cprintspooler.h"
#include "printlayout.h"

using Sheets = QList<QVector<int>>;

class PrintLayout : public QObject
{
    Q_OBJECT

private:
    static PrintSettings SettingsFor(int mode, const Sheets& sheets)
    {
        PrintSettings settings;
        settings.mode = mode;
        settings.sheets = sheets;
        settings.paperSize = QSize(595, 842);
        return settings;
    }

private slots:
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
        QTest::newRow("even and reversed") << 5 << 0 << 0 << QList<int>{} << 2 << true << QList<int>{3, 1};
        QTest::newRow("odd") << 5 << 0 << 0 << QList<int>{} << 1 << false << QList<int>{0, 2, 4};
        QTest::newRow("current page, odd, page 2 current")
            << 5 << 1 << 1 << QList<int>{} << 1 << false << QList<int>{};
        QTest::newRow("current view") << 5 << 2 << 3 << QList<int>{} << 0 << false << QList<int>{3};
        QTest::newRow("custom sorted") << 10 << 3 << 0 << QList<int>{5, 2} << 0 << false << QList<int>{1, 4};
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
        QTest::newRow("booklet 8 left")
            << 8 << 2 << 2 << 1 << 0 << 0 << 0 << Sheets{{7, 0}, {1, 6}, {5, 2}, {3, 4}};
        QTest::newRow("booklet 8 right")
            << 8 << 2 << 2 << 1 << 0 << 1 << 0 << Sheets{{0, 7}, {6, 1}, {2, 5}, {4, 3}};
        QTest::newRow("booklet 8 front only") << 8 << 2 << 2 << 1 << 0 << 0 << 1 << Sheets{{7, 0}, {5, 2}};
        QTest::newRow("booklet 8 back only") << 8 << 2 << 2 << 1 << 0 << 0 << 2 << Sheets{{1, 6}, {3, 4}};
        QTest::newRow("booklet 5 left")
            << 5 << 2 << 2 << 1 << 0 << 0 << 0 << Sheets{{-2, 0}, {1, -2}, {-2, 2}, {3, 4}};
        QTest::newRow("6 per sheet horizontal, 7 pages")
            << 7 << 1 << 2 << 3 << 0 << 0 << 0
            << Sheets{{0, 1, -2, 2, 3, -2, 4, 5, -2}, {6, -1, -2, -1, -1, -2, -1, -1, -2}};
        QTest::newRow("6 per sheet vertical")
            << 6 << 1 << 2 << 3 << 2 << 0 << 0 << Sheets{{0, 3, -2, 1, 4, -2, 2, 5, -2}};
        QTest::newRow("6 per sheet horizontal reversed")
            << 6 << 1 << 2 << 3 << 1 << 0 << 0 << Sheets{{-2, 1, 0, -2, 3, 2, -2, 5, 4}};
        QTest::newRow("6 per sheet vertical reversed")
            << 6 << 1 << 2 << 3 << 3 << 0 << 0 << Sheets{{-2, 3, 0, -2, 4, 1, -2, 5, 2}};
        QTest::newRow("2 per sheet, 3 pages")
            << 3 << 1 << 1 << 2 << 0 << 0 << 0 << Sheets{{0, -2, 1, -2}, {2, -2, -1, -2}};
        QTest::newRow("2 x 2") << 4 << 1 << 2 << 2 << 0 << 0 << 0 << Sheets{{0, 1, 2, 3}};
        QTest::newRow("no pages") << 0 << 1 << 2 << 2 << 0 << 0 << 0 << Sheets{};
    }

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
        QTest::newRow("one-sided, short edge left chosen")
            << 0 << 0 << false << 1 << 0 << portrait << "one-sided";
        QTest::newRow("long edge") << 0 << 0 << true << 0 << 0 << portrait << "two-sided-long-edge";
        QTest::newRow("short edge") << 0 << 0 << true << 1 << 0 << portrait << "two-sided-short-edge";
        QTest::newRow("landscape, long edge")
            << 0 << 1 << true << 0 << 0 << landscape << "two-sided-long-edge";
        QTest::newRow("multiple, short edge")
            << 1 << 0 << true << 1 << 0 << portrait << "two-sided-short-edge";
        QTest::newRow("booklet, default portrait")
            << 2 << 0 << false << 0 << 0 << landscape << "two-sided-short-edge";
        QTest::newRow("booklet, long edge left chosen")
            << 2 << 0 << true << 0 << 0 << landscape << "two-sided-short-edge";
        QTest::newRow("booklet, landscape")
            << 2 << 1 << false << 0 << 0 << landscape << "two-sided-short-edge";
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
        QCOMPARE(SheetOrientation(settings), sheet.width() > sheet.height() ? 1 : 0);
        QCOMPARE(SheetSides(settings), sides);
        QVERIFY(CPrintSpooler::JobOptions(settings).contains(QStringLiteral("sides=") + sides));
    }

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
        QTest::newRow("fit") << 0 << 100 << QSizeF(300, 400) << false << QRect(0, 0, 600, 800) << 0;
        QTest::newRow("actual") << 1 << 100 << QSizeF(300, 400) << false << QRect(150, 200, 300, 400) << 0;
        QTest::newRow("shrink keeps a small page")
            << 2 << 100 << QSizeF(300, 400) << false << QRect(150, 200, 300, 400) << 0;
        QTest::newRow("shrink fits a large page")
            << 2 << 100 << QSizeF(1200, 1000) << false << QRect(0, 150, 600, 500) << 0;
        QTest::newRow("custom 200 centres outside the cell")
            << 3 << 200 << QSizeF(600, 800) << false << QRect(-300, -400, 1200, 1600) << 0;
        QTest::newRow("auto rotate a landscape page")
            << 0 << 100 << QSizeF(800, 600) << true << QRect(0, 0, 600, 800) << 3;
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
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[0].page, 1);
        QCOMPARE(cells[0].rect, QRect(10, 10, 190, 190));
        QVERIFY(cells[0].frame);
        QCOMPARE(cells[1].page, 2);
        QCOMPARE(cells[1].rect, QRect(10, 200, 190, 190));
        QVERIFY(LayoutSheet(settings, 0, 2.0f, true, 3, size, &cells));
        QCOMPARE(cells[0].rect, QRect(0, 0, 380, 380));
        // A page that cannot be read leaves its cell blank and the others in place.
        settings.sheets = {{0, 1, 2, -1}};
        QVERIFY(LayoutSheet(
            settings, 0, 1.0f, false, 3, [](int page) { return page == 0 ? QSizeF() : QSizeF(100, 100); },
            &cells));
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[0].rect, QRect(200, 10, 190, 190));
    }

    void bookletHalvesIgnoreTheLeftMargin()
    {
        // A portrait paper of 300 x 400: the booklet's sheet is 400 x 300 with margins of 20 left and
        // right.
        PrintSettings settings = SettingsFor(2, {{7, 0}});
        settings.paperSize = QSize(300, 400);
        settings.margins = QMargins(0, 20, 0, 20);
        QVector<PrintCell> cells;
        QVERIFY(LayoutSheet(
            settings, 0, 1.0f, false, 8, [](int) { return QSizeF(180, 300); }, &cells));
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[0].page, 7);
        QCOMPARE(cells[0].rect.left(), 0);
        QCOMPARE(cells[1].page, 0);
        QCOMPARE(cells[1].rect.left(), 180);
    }
};

KVTEST_MAIN(PrintLayout)
#include "print_layout.moc"
