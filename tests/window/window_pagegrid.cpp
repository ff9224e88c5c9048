// The page grid of the Page tab: its pages' pictures from the thumbnail renderer, selection by range
// text, odd or even pages and after a page change, the selection told back as range text, the tile
// zoom and the double click that goes to a page.
#include "kvtest.h"
#include "pdffixtures.h"
#include "scriptedboxes.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

// Whether the picture holds anything darker than the paper: the page's text was drawn.
bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class TestWindowPageGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void gridShowsThePagesPictures();
    void rangeTextSelectsPages_data();
    void rangeTextSelectsPages();
    void selectionAsRangeText_data();
    void selectionAsRangeText();
    void rangeBoxChoosesPages();
    void selectItemsOnlyWhileShown();
    void tileZoomStaysInItsSteps();
    void doubleClickGoesToThePage();
    void rangeHintFitsTheBox_data();
    void rangeHintFitsTheBox();

private:
    // Opens a fixture of pages pages at the page of pageIndex and shows its Page tab.
    CPageListView* OpenGrid(int pages, int pageIndex = 0);

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
    MainBox* m_window = nullptr;
};

void TestWindowPageGrid::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("one.pdf")), 1));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("six.pdf")), 6));
}

void TestWindowPageGrid::cleanup()
{
    m_window = nullptr;
    m_parent.reset();
}

CPageListView* TestWindowPageGrid::OpenGrid(int pages, int pageIndex)
{
    m_parent = MakeParent();
    int error = -1;
    m_window = Open(m_parent.get(),
                    m_dir.filePath(pages == 1 ? QStringLiteral("one.pdf") : QStringLiteral("six.pdf")), error,
                    {{QStringLiteral("pageIndex"), pageIndex}});
    if (!m_window)
        return nullptr;
    const MainBoxUi& ui = m_window->UiForTest();
    // The window goes to the opening page a moment after opening; later moves must not race it.
    if (!QTest::qWaitFor([&] { return ui.pdfWidget->GetCurrentPage() == pageIndex + 1; }))
        return nullptr;
    ui.flatTab->SetCurrentIndex(MainBox::Page);
    QMetaObject::invokeMethod(m_window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page));
    return ui.pageList->isVisible() && ui.pageList->model() ? ui.pageList.get() : nullptr;
}

void TestWindowPageGrid::gridShowsThePagesPictures()
{
    CPageListView* grid = OpenGrid(6);
    QVERIFY(grid);
    QCOMPARE(grid->model()->rowCount(), 6);
    // Drawn pages ask the renderer; its picture replaces the white sheet.
    grid->viewport()->repaint();
    QTRY_VERIFY_WITH_TIMEOUT(
        HasInk(grid->model()->index(0, 0).data(CThumbListModel::kImageRole).value<QImage>()), 10000);
}

void TestWindowPageGrid::rangeTextSelectsPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("warned");
    const QList<int> before = {5};
    QTest::newRow("range") << "2-4" << QList<int>{1, 2, 3} << false;
    QTest::newRow("pages and a range") << "1,3,5-6" << QList<int>{0, 2, 4, 5} << false;
    QTest::newRow("text before a valid list") << "x1-3" << before << true;
    QTest::newRow("range ends before it starts") << "4-2" << before << true;
    QTest::newRow("page 0") << "0" << before << true;
    QTest::newRow("past the last page") << "7" << before << true;
    QTest::newRow("not a range") << "two" << before << true;
    QTest::newRow("text after the list") << "1-3x" << before << true;
}

void TestWindowPageGrid::rangeTextSelectsPages()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rows);
    QFETCH(bool, warned);
    CPageListView* grid = OpenGrid(6);
    QVERIFY(grid);
    SelectRows(grid, {5});
    ScriptedBoxes boxes;
    QSignalSpy changes(grid, &CPageListView::SignalSelectionChanged);
    grid->SelectPageRange(text);
    QCOMPARE(SelectedRows(grid), rows);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(boxes.shown, warned
                              ? QStringList{QStringLiteral("Please enter a valid page number or page range.")}
                              : QStringList());
}

void TestWindowPageGrid::selectionAsRangeText_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 6 << QList<int>{} << "";
    QTest::newRow("one page") << 6 << QList<int>{3} << "4";
    QTest::newRow("runs joined") << 6 << QList<int>{4, 0, 1, 2} << "1-3,5";
    QTest::newRow("every page") << 6 << QList<int>{0, 1, 2, 3, 4, 5} << "all";
    QTest::newRow("the only page") << 1 << QList<int>{0} << "all";
}

void TestWindowPageGrid::selectionAsRangeText()
{
    QFETCH(int, pages);
    QFETCH(QList<int>, rows);
    QFETCH(QString, text);
    CPageListView* grid = OpenGrid(pages);
    QVERIFY(grid);
    SelectRows(grid, rows);
    QCOMPARE(grid->GetSelectionText(), text);
}

void TestWindowPageGrid::rangeBoxChoosesPages()
{
    CPageListView* grid = OpenGrid(6);
    QVERIFY(grid);
    QComboBox* box = m_window->UiForTest().pageRange;
    box->setCurrentIndex(0);
    QCOMPARE(SelectedRows(grid), (QList<int>{0, 2, 4}));
    box->setCurrentIndex(1);
    QCOMPARE(SelectedRows(grid), (QList<int>{1, 3, 5}));
    box->setCurrentIndex(2);
    QCOMPARE(SelectedRows(grid), (QList<int>{0, 1, 2, 3, 4, 5}));

    // Typed range text selects its pages and stays in the box.
    box->setEditText(QStringLiteral("2-3"));
    emit box->lineEdit()->editingFinished();
    QCOMPARE(SelectedRows(grid), (QList<int>{1, 2}));
    QCOMPARE(box->currentText(), QStringLiteral("2-3"));

    // A selection made in the grid is shown in the box as range text.
    SelectRows(grid, {0, 1, 4});
    QCOMPARE(box->currentText(), QStringLiteral("1-2,5"));
    grid->selectAll();
    QCOMPARE(box->currentIndex(), 2);
}

void TestWindowPageGrid::selectItemsOnlyWhileShown()
{
    CPageListView* grid = OpenGrid(6);
    QVERIFY(grid);
    const MainBoxUi& ui = m_window->UiForTest();
    SelectRows(grid, {0});
    // The model asks its views after a page change; the grid follows only while it is shown.
    emit ui.thumbnailPage->GetModel()->SignalSelectItems({4}, true);
    QTRY_COMPARE(SelectedRows(grid), (QList<int>{4}));

    ui.flatTab->SetCurrentIndex(MainBox::View);
    QMetaObject::invokeMethod(m_window, "SlotTabSelectChanged", Q_ARG(int, MainBox::View));
    QVERIFY(!grid->isVisible());
    grid->SlotSelectItems({2}, true);
    QCOMPARE(SelectedRows(grid), (QList<int>{4}));
}

void TestWindowPageGrid::tileZoomStaysInItsSteps()
{
    CPageListView* grid = OpenGrid(6);
    QVERIFY(grid);
    QCOMPARE(grid->GetZoomLevel(), 12);
    const QSize start = grid->GetItemSize();
    for (int click = 0; click < 4; ++click)
        m_window->UiForTest().pageZoomOut->click();
    QCOMPARE(grid->GetZoomLevel(), 8);
    const QSize smallest = grid->GetItemSize();
    QVERIFY(smallest.width() < start.width());
    m_window->UiForTest().pageZoomOut->click();
    QCOMPARE(grid->GetItemSize(), smallest);
    for (int click = 0; click < 9; ++click)
        m_window->UiForTest().pageZoomIn->click();
    QCOMPARE(grid->GetZoomLevel(), 16);
    QVERIFY(grid->GetItemSize().width() > start.width());
}

void TestWindowPageGrid::doubleClickGoesToThePage()
{
    CPageListView* grid = OpenGrid(6, 2);
    QVERIFY(grid);
    const MainBoxUi& ui = m_window->UiForTest();
    const QRect tile = grid->visualRect(grid->model()->index(0, 0));
    QVERIFY(grid->viewport()->rect().contains(tile.center()));
    // As the system delivers it: a click, then the double click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
    QTRY_COMPARE(ui.contentStack->currentIndex(), 0);
    QCOMPARE(m_window->GetModuleIndex(), MainBox::View);
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 1);
}

void TestWindowPageGrid::rangeHintFitsTheBox_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("light") << QStringLiteral("Light");
    QTest::newRow("dark") << QStringLiteral("Dark");
}

// The range box's hint is read whole in the skin's font, not cut short with an ellipsis.
void TestWindowPageGrid::rangeHintFitsTheBox()
{
    QFETCH(QString, skin);
    OxApplication::getInstance()->SetCurrentSkin(skin);
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QVERIFY(OpenGrid(6));
    QLineEdit* edit = m_window->UiForTest().pageRange->lineEdit();
    edit->clear();
    QVERIFY(!qApp->styleSheet().isEmpty());
    // The line edit keeps 2 px either side of its text, and room for glyphs reaching past their advance.
    const QFontMetrics metrics = edit->fontMetrics();
    const int needed = metrics.horizontalAdvance(edit->placeholderText()) + 4 +
                       qMax(0, -metrics.minLeftBearing()) + qMax(0, -metrics.minRightBearing());
    QVERIFY2(edit->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(edit->width()).arg(needed)));
}

KVTEST_MAIN_APP(TestWindowPageGrid, OxApplication)
#include "window_pagegrid.moc"
