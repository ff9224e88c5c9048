// Page picker: where it opens, the navigation buttons, the page in the middle of the scrolled list,
// what Select sends and that the picker is gone after sliding away; the thumbnail rows behind it.
#include "kvtest.h"

#include "common/cpageeditor.h"
#include "cpdfcore.h"
#include "pageselectbox.h"
#include "pdffixtures.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

class TestPageSelectBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnTheGivenPage();
    void panelSlidesUpFromTheBottom();
    void navigation_data();
    void navigation();
    void scrollingShowsTheMiddlePage();
    void selectSendsOnceAndGoes();
    void selectBringsATypedPageIntoTheDocument_data();
    void selectBringsATypedPageIntoTheDocument();
    void cancelSendsNothing();
    void modelRowsAndPictures();

private:
    // A shown picker over a 480 x 600 parent on the fixture of 40 pages.
    PageSelectBox* OpenPicker(int currentPage);

    // Members are destroyed from last to first: the parent widget with any picker still on it,
    // then the document that picker reads, then the directory holding the file. Keep this order
    // when adding members.
    QTemporaryDir m_dir;
    std::unique_ptr<CPdfCore> m_core;
    std::unique_ptr<QWidget> m_parent;
};

namespace {

// The helpers find the picker's parts by type or object name, so a renamed button or a second
// editor in the box breaks these tests and not the build.
CPageEditor* Editor(PageSelectBox* picker)
{
    return picker->findChild<CPageEditor*>();
}

CThumbListView* List(PageSelectBox* picker)
{
    return picker->findChild<CThumbListView*>();
}

QPushButton* Button(PageSelectBox* picker, const char* name)
{
    return picker->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

void TestPageSelectBox::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("forty.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 40));
    m_core = std::make_unique<CPdfCore>();
    // Open returns 0 on success. A failure in this function makes Qt Test skip the remaining
    // tests, so they may use m_core without checking it.
    QCOMPARE(m_core->Open(path, QString()), 0);
}

// Returns null when the window does not get exposed. QVERIFY leaves its function with a bare
// return and cannot stand in a function with a result, so the callers check the pointer.
PageSelectBox* TestPageSelectBox::OpenPicker(int currentPage)
{
    // Assigning the new parent deletes the previous one, and with it a picker that an earlier test
    // left open.
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(480, 600);
    m_parent->show();
    if (!QTest::qWaitForWindowExposed(m_parent.get()))
        return nullptr;
    auto* picker = new PageSelectBox(m_parent.get());
    picker->SetupPdf(m_core.get(), currentPage, 40);
    picker->resize(m_parent->size());
    picker->move(0, 0);
    picker->Popup();
    return picker;
}

void TestPageSelectBox::opensOnTheGivenPage()
{
    PageSelectBox* picker = OpenPicker(5);
    QVERIFY(picker);
    QCOMPARE(Editor(picker)->GetCurrentPage(), 5);
    QCOMPARE(Editor(picker)->GetPageCount(), 40);
    // Rows count from 0 and pages from 1, so page 5 is row 4.
    QCOMPARE(List(picker)->currentIndex().row(), 4);
    QCOMPARE(List(picker)->model()->rowCount(), 40);
    // Filled once: a second set-up changes nothing.
    picker->SetupPdf(m_core.get(), 9, 12);
    // The second call asked for page 9 of 12, and the editor still shows page 5.
    QCOMPARE(Editor(picker)->GetCurrentPage(), 5);
}

void TestPageSelectBox::panelSlidesUpFromTheBottom()
{
    // The open panel keeps 12 pixels free at the left, right and bottom: 480 - 24 = 456 wide, and
    // a top of 600 - 12 - 420 = 168. Closed, it has no height and lies at 588, the bottom edge of
    // the open panel.
    QCOMPARE(PageSelectBox::PanelRect(QSize(480, 600), true), QRect(12, 168, 456, 420));
    QCOMPARE(PageSelectBox::PanelRect(QSize(480, 600), false), QRect(12, 588, 456, 0));
    PageSelectBox* picker = OpenPicker(1);
    QVERIFY(picker);
    QWidget* panel = picker->findChild<QWidget*>(QStringLiteral("widget_back"));
    // Popup returns while the panel is still moving, so the geometry is polled until it reaches
    // the open rectangle.
    QTRY_COMPARE(panel->geometry(), QRect(12, 168, 456, 420));
}

void TestPageSelectBox::navigation_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::newRow("previous on the first page") << 1 << "box_pre" << 1;
    QTest::newRow("next on the last page") << 40 << "box_next" << 40;
    QTest::newRow("previous") << 10 << "box_pre" << 9;
    QTest::newRow("next") << 10 << "box_next" << 11;
    QTest::newRow("first") << 10 << "box_top" << 1;
    QTest::newRow("last") << 10 << "box_bottom" << 40;
}

void TestPageSelectBox::navigation()
{
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, page);
    PageSelectBox* picker = OpenPicker(start);
    QVERIFY(picker);
    // Taken before the click, because a button that cannot move any further must also leave the
    // list where the user scrolled it.
    const int scrolled = List(picker)->verticalScrollBar()->value();
    Button(picker, qPrintable(button))->click();
    QCOMPARE(Editor(picker)->GetCurrentPage(), page);
    QCOMPARE(List(picker)->currentIndex().row(), page - 1);
    if (page == start)
        QCOMPARE(List(picker)->verticalScrollBar()->value(), scrolled);
}

void TestPageSelectBox::scrollingShowsTheMiddlePage()
{
    PageSelectBox* picker = OpenPicker(1);
    QVERIFY(picker);
    CThumbListView* list = List(picker);
    QScrollBar* bar = list->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Bring the middle of page 21's tile to the middle of the list, as a wheel turn would.
    const QRect tile = list->visualRect(list->model()->index(20, 0));
    // visualRect counts from the top of the viewport, so the current scroll value is added to turn
    // the tile's centre into a scroll position. Row 20 is page 21.
    bar->setValue(bar->value() + tile.center().y() - list->viewport()->height() / 2);
    const QModelIndex middle = list->indexAt(list->viewport()->rect().center());
    QVERIFY(middle.isValid());
    // The first comparison ties the editor to the row the list really has in its middle, the
    // second ties both to the page that was aimed at.
    QCOMPARE(Editor(picker)->GetCurrentPage(), middle.row() + 1);
    QCOMPARE(Editor(picker)->GetCurrentPage(), 21);
}

void TestPageSelectBox::selectSendsOnceAndGoes()
{
    // The picker deletes itself after sliding away. QPointer turns null at that moment, which is
    // what the wait below looks for; a plain pointer would dangle.
    QPointer<PageSelectBox> picker = OpenPicker(7);
    QVERIFY(picker);
    QSignalSpy selected(picker.data(), &PageSelectBox::SignalPageSelected);
    Button(picker, "button_ok")->click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 7);
    // A second click while it slides away sends nothing more.
    Button(picker, "button_ok")->click();
    // This wait runs the event loop, so the slide and the deletion take place here. Both clicks
    // came before it, while the buttons still existed.
    QTRY_VERIFY(!picker);
    QCOMPARE(selected.count(), 1);
}

void TestPageSelectBox::selectBringsATypedPageIntoTheDocument_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("past the last page") << "999" << 40;
    QTest::newRow("zero") << "0" << 1;
    // Text that holds no number counts as the first page, the same result as a number below 1.
    QTest::newRow("no number") << "" << 1;
    QTest::newRow("a page of the document") << "23" << 23;
}

void TestPageSelectBox::selectBringsATypedPageIntoTheDocument()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    PageSelectBox* picker = OpenPicker(3);
    QVERIFY(picker);
    QSignalSpy selected(picker, &PageSelectBox::SignalPageSelected);
    // Typed but not confirmed: Select takes no focus, so the field never finished editing.
    picker->findChild<QLineEdit*>(QStringLiteral("edit_page"))->setText(typed);
    Button(picker, "button_ok")->click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), page);
}

void TestPageSelectBox::cancelSendsNothing()
{
    QPointer<PageSelectBox> picker = OpenPicker(3);
    QVERIFY(picker);
    QSignalSpy selected(picker.data(), &PageSelectBox::SignalPageSelected);
    Button(picker, "button_cancel")->click();
    QTRY_VERIFY(!picker);
    QCOMPARE(selected.count(), 0);
}

void TestPageSelectBox::modelRowsAndPictures()
{
    CThumbListModel model;
    QCOMPARE(model.SetupPdf(m_core.get()), QSize(612, 792));
    QCOMPARE(model.rowCount(), 40);
    // Until the renderer answered, a row shows a white page of the page's shape.
    const QImage blank = CThumbListModel::WhitePlaceholder(QSizeF(612, 792));
    // The longer side becomes 240 and the other follows, cut down to a whole pixel: 612 * 240 /
    // 792 = 185.45 gives 185, and 595 * 240 / 842 = 169.6 gives 169, not 170.
    QCOMPARE(blank.size(), QSize(185, 240));
    QCOMPARE(blank.pixelColor(10, 10), QColor(Qt::white));
    QCOMPARE(CThumbListModel::WhitePlaceholder(QSizeF(842, 595)).size(), QSize(240, 169));
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    // The renderer draws the page; the row then shows its text in black somewhere.
    model.LoadThumb(model.index(0));
    // The lambda is called on every poll and so fetches the picture afresh. It samples every
    // second pixel in both directions and stops at the first dark one; an empty picture has no
    // rows to sample and just means another try.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QImage picture = model.data(model.index(0), CThumbListModel::kImageRole).value<QImage>();
            for (int y = 0; y < picture.height(); y += 2)
                for (int x = 0; x < picture.width(); x += 2)
                    if (qGray(picture.pixel(x, y)) < 128)
                        return true;
            return false;
        }(),
        10000);
}

KVTEST_MAIN(TestPageSelectBox)
#include "dialog_pagepicker.moc"
