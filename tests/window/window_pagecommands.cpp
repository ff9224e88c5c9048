// The page commands of the Page tab's grid on a real window: rotate, delete, insert, reverse, copy
// and paste, page size and split act on the selected pages as one undoable step each, the grid and
// the view follow, the saved file holds the result; empty selections warn, a whole-document delete
// is refused, and commands above the document's permissions ask for the permission password.
#include "cpdfcore.h"
#include "kvtest.h"
#include "modalguard.h"
#include "pagesizebox.h"
#include "pagesplitbox.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "scriptedboxes.h"
#include "sidebar/cpagelistview.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace WindowFixture;

namespace {

// The protected fixtures are written with this password, and permissionPasswordUnlocksTheCommands
// types the same one, so both uses have to share one value.
const QString kOwner = QStringLiteral("owner");

// Runs script on the next modal dialog of type Box once it is open; the script ends it.
template <typename Box> void WhenDialogOpens(const std::function<void(Box*)>& script)
{
    KvTest::ExpectModal();
    // Call this before the command that opens the dialog: the tests read the results right after
    // the command returns, so the timer has to fire from the event loop that runs while the dialog
    // is open.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, script] {
        // The cast gives null both when no modal widget is active and when it is of another type;
        // either way the next tick, 10 ms later, looks again.
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the script runs, because a script may spin the event loop itself, as the
        // split test does with qWaitFor; a live timer would then start the script a second time on
        // the same box.
        timer->stop();
        // The timer is the sender of the signal being handled, so its deletion is deferred rather
        // than done here.
        timer->deleteLater();
        script(box);
    });
    timer->start();
}

// The box must have a push button with the object name button_ok; the lookup result is used
// directly.
void ClickOk(QWidget* box)
{
    box->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
}

// A page as one comparable word: its fixture page number ("-" for a page without text), its shown
// size in whole points and the quarter holding its first glyph ("TL", "BR", ...).
QString DescribePage(PdfDocument& document, int index)
{
    // Rounding gives whole points: an A4 page of 595.28 by 841.89 becomes "595x842", the word
    // pageSizeDialogResizesItsPages expects.
    const PDFCORE_PAGE_SIZE size = document.GetPageSize(index);
    const QString shape = QStringLiteral("%1x%2").arg(std::lround(size.width)).arg(std::lround(size.height));
    PdfPageTextPtr text = document.CreatePageText(index);
    if (!text || PDFCORE_GetPageTextLineCount(text.get()) < 1)
        return QStringLiteral("- ") + shape;
    QString line;
    PDFCORE_TEXT_GLYPH first{};
    const int glyphs = PDFCORE_GetPageTextLineGlyphCount(text.get(), 0);
    for (int g = 0; g < glyphs; ++g) {
        PDFCORE_TEXT_GLYPH glyph{};
        if (PDFCORE_GetPageTextGlyph(text.get(), 0, g, &glyph) != 1)
            continue;
        // Glyph 0 is kept for its box, which gives the corner further down; the other glyphs add
        // just their characters.
        if (g == 0)
            first = glyph;
        // A glyph can carry several code points; slots that are zero or negative add no character.
        for (int32_t code : glyph.codes)
            if (code > 0)
                line += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    // Spaces are dropped here and from the prefix below, so the match does not depend on whether
    // text extraction reports them.
    line.remove(QLatin1Char(' '));
    // The fixture text of page 0 without its last character is what stands before the number. Were
    // that text "Page 0", the prefix would be "Page", and a line "Page3" would leave "3".
    const QString prefix = PdfFixtures::PageText(0).remove(QLatin1Char(' ')).chopped(1);
    // A line that does not start with the prefix is kept whole, so a failed comparison shows the
    // text that was really found.
    const QString number = line.startsWith(prefix) ? line.mid(prefix.size()) : line;
    // The centre of the glyph's box is tested, not an edge.
    const double x = (first.left + first.right) / 2, y = (first.top + first.bottom) / 2;
    // y grows downwards here, so a small y means the top half. A glyph at the top left of a
    // 612x792 page ends up at the top right of 792x612 after a right turn ("TR") and at the bottom
    // left after a left turn ("BL"); this tells the two directions apart, which the size alone
    // cannot.
    const QString corner = QString(y < size.height / 2 ? "T" : "B") + QString(x < size.width / 2 ? "L" : "R");
    return QStringLiteral("%1 %2 %3").arg(number, shape, corner);
}

// One word per page in document order, so comparing two lists checks page count, order, size and
// rotation at once.
QStringList DescribePages(PdfDocument& document)
{
    QStringList pages;
    for (int index = 0; index < document.GetPageCount(); ++index)
        pages << DescribePage(document, index);
    return pages;
}

// Five letter pages with their number at the top left, as the fixture writes them.
QStringList Pages(std::initializer_list<int> numbers)
{
    // The numbers say which fixture page stands at each place, not the place itself: {1, 4, 3, 2,
    // 5} is a document whose second page is fixture page 4. A 0 stands for a blank page and must
    // give the same word as DescribePage does for a page without text.
    QStringList pages;
    for (int n : numbers)
        pages << (n ? QStringLiteral("%1 612x792 TL").arg(n) : QStringLiteral("- 612x792"));
    return pages;
}

// The list is taken by value, so the caller's copy stays as it was and calls can be nested to
// replace several pages. The index must already exist in the list.
QStringList WithPage(QStringList pages, int index, const QString& page)
{
    pages[index] = page;
    return pages;
}

// Runs one grid command by the name the tests give it.
void Run(CPageListView* grid, const QString& command)
{
    // The grid's slots are called directly, without going through buttons or menus. A name not
    // handled here fails the test, so a typing error in a data row cannot pass as a command that
    // changed nothing.
    if (command == QLatin1String("rotate right"))
        grid->SlotClickedRotateRight();
    else if (command == QLatin1String("rotate left"))
        grid->SlotClickedRotateLeft();
    else if (command == QLatin1String("delete"))
        grid->SlotClickedDelete();
    else if (command == QLatin1String("insert"))
        grid->SlotClickedInsert();
    else if (command == QLatin1String("reverse"))
        grid->SlotClickedReverse();
    else if (command == QLatin1String("copy"))
        grid->CopyPages();
    else if (command == QLatin1String("paste"))
        grid->PastePages();
    else if (command == QLatin1String("size"))
        grid->SlotClickedSize();
    else if (command == QLatin1String("split"))
        grid->SlotClickedSplit();
    else
        QFAIL(qPrintable(QStringLiteral("unknown command %1").arg(command)));
}

} // namespace

// Each test writes its own fixture into m_dir, opens it with OpenGrid, selects rows, runs a
// command and compares page words of the live document, and often of a saved copy. Functions
// ending in _data supply the rows of the test with the same name. Scripted boxes, passwords and
// dialog scripts must be in place before the command runs, since it may open a modal box. cleanup
// drops the window between rows.
class TestWindowPageCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void commandChangesThePages_data();
    void commandChangesThePages();
    void copiedPagesArePastedAfterTheSelection();
    void pageSizeDialogResizesItsPages();
    void splitDialogSplitsTheSelectedPage();
    void cancelledCommandsChangeNothing_data();
    void cancelledCommandsChangeNothing();
    void emptySelectionWarns_data();
    void emptySelectionWarns();
    void deletingEveryPageLeavesOneBlankPage_data();
    void deletingEveryPageLeavesOneBlankPage();
    void commandsAboveThePermissionsAskForThePassword_data();
    void commandsAboveThePermissionsAskForThePassword();
    void permissionPasswordUnlocksTheCommands();
    void keysOfTheGrid();

private:
    // Opens path in a window and shows its Page tab; the grid, or null.
    CPageListView* OpenGrid(const QString& path);
    // Valid only while a window is open; it is fetched anew at each use instead of being kept
    // across commands.
    PdfDocument* Document() const { return m_window->UiForTest().pdfWidget->GetPdfCore()->GetDocument(); }
    // Pages of the file saved from the window and opened again.
    QStringList SavedPages(const QString& name);

    // Holds the fixtures and saved files, and removes them when the test object is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
    // Not owned through this pointer: cleanup just clears it and releases m_parent.
    MainBox* m_window = nullptr;
    // Raised once per data row and put into the file name, so rows of one test do not write over
    // each other's files.
    int m_file = 0;
};

// Runs once before the tests; if a check fails here, Qt Test runs none of them.
void TestWindowPageCommands::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(m_dir.isValid());
}

// Qt Test calls this after each test and each data row, also after a failed one. The pointer is
// cleared first, so it never outlives the parent.
void TestWindowPageCommands::cleanup()
{
    m_window = nullptr;
    m_parent.reset();
}

// Every null return ends the calling test at its QVERIFY(grid), before the grid is used.
CPageListView* TestWindowPageCommands::OpenGrid(const QString& path)
{
    m_parent = MakeParent();
    int error = -1;
    m_window = Open(m_parent.get(), path, error);
    if (!m_window)
        return nullptr;
    const MainBoxUi& ui = m_window->UiForTest();
    // The tests start once the view reports page 1; if it does not do so within qWaitFor's time
    // limit, opening counts as failed.
    if (!QTest::qWaitFor([&] { return ui.pdfWidget->GetCurrentPage() == 1; }))
        return nullptr;
    ui.flatTab->SetCurrentIndex(MainBox::Page);
    // The slot is called by name, so the string has to match a slot taking an int. On the same
    // thread the call is direct, and its effect can be checked on the next line.
    QMetaObject::invokeMethod(m_window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page));
    return ui.pageList->isVisible() && ui.pageList->model() ? ui.pageList.get() : nullptr;
}

QStringList TestWindowPageCommands::SavedPages(const QString& name)
{
    const QString path = m_dir.filePath(name);
    // Zero means success. A failure returns a list with one telling entry, which makes the
    // caller's comparison fail and print the reason.
    if (m_window->UiForTest().pdfWidget->GetPdfCore()->SaveAs(path, false) != 0)
        return {QStringLiteral("not saved")};
    // A separate document reads the file back from disk, so the result does not rest on the
    // window's own state.
    PdfDocument reopened(true);
    if (reopened.LoadFile(path.toUtf8().constData(), "") != 0)
        return {QStringLiteral("not reopened")};
    return DescribePages(reopened);
}

// Rows count from 0 while the page words carry numbers from 1, so row 1 is page 2. The last column
// holds the rows expected to be selected after the command.
void TestWindowPageCommands::commandChangesThePages_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QList<int>>("selectedAfter");
    const QStringList five = Pages({1, 2, 3, 4, 5});
    QTest::newRow("rotate right") << "rotate right" << QList<int>{1} << WithPage(five, 1, "2 792x612 TR")
                                  << QList<int>{1};
    QTest::newRow("rotate left") << "rotate left" << QList<int>{0, 2}
                                 << WithPage(WithPage(five, 0, "1 792x612 BL"), 2, "3 792x612 BL")
                                 << QList<int>{0, 2};
    QTest::newRow("rotate every page")
        << "rotate right" << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"1 792x612 TR", "2 792x612 TR", "3 792x612 TR", "4 792x612 TR", "5 792x612 TR"}
        << QList<int>{0, 1, 2, 3, 4};
    // Rows 1 and 3 are pages 2 and 4; pages 1, 3 and 5 remain, with nothing selected.
    QTest::newRow("delete") << "delete" << QList<int>{1, 3} << Pages({1, 3, 5}) << QList<int>{};
    // The blank page goes in behind row 1, at row 2, and becomes the selection.
    QTest::newRow("insert after the selection")
        << "insert" << QList<int>{1} << Pages({1, 2, 0, 3, 4, 5}) << QList<int>{2};
    // The last page picked, as the thumbnail list does it too.
    QTest::newRow("insert after the last page picked")
        << "insert" << QList<int>{3, 0} << Pages({1, 0, 2, 3, 4, 5}) << QList<int>{1};
    // Without a selection the blank page goes to the end, row 5 of now six pages.
    QTest::newRow("insert with nothing selected")
        << "insert" << QList<int>{} << Pages({1, 2, 3, 4, 5, 0}) << QList<int>{5};
    // A new order keeps the selection on the pages that were selected.
    QTest::newRow("reverse some pages")
        << "reverse" << QList<int>{1, 2, 3} << Pages({1, 4, 3, 2, 5}) << QList<int>{1, 2, 3};
    // Page 3 is the middle of five, so it sits on row 2 before and after the reversal.
    QTest::newRow("reverse of one page reverses all")
        << "reverse" << QList<int>{2} << Pages({5, 4, 3, 2, 1}) << QList<int>{2};
    QTest::newRow("reverse with nothing selected")
        << "reverse" << QList<int>{} << Pages({5, 4, 3, 2, 1}) << QList<int>{};
}

void TestWindowPageCommands::commandChangesThePages()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, pages);
    QFETCH(QList<int>, selectedAfter);
    // The same number names the saved copy at the end of the test.
    const QString path = m_dir.filePath(QStringLiteral("five%1.pdf").arg(++m_file));
    QVERIFY(PdfFixtures::WriteDocument(path, 5));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    const MainBoxUi& ui = m_window->UiForTest();
    const QStringList before = DescribePages(*Document());
    QCOMPARE(before, Pages({1, 2, 3, 4, 5}));
    SelectRows(grid, rows);

    // Must exist before the command, since delete and reverse ask a question first.
    ScriptedBoxes boxes;
    Run(grid, command);
    // The document is compared at once because the command changes it before returning; the
    // selection, the buttons and the page box may follow through the event loop, hence the QTRY
    // checks.
    QCOMPARE(DescribePages(*Document()), pages);
    // The grid and the view follow; the pages a command produced become the selection.
    QCOMPARE(grid->model()->rowCount(), pages.size());
    QCOMPARE(ui.pdfWidget->GetPageCount(), pages.size());
    QTRY_COMPARE(SelectedRows(grid), selectedAfter);
    QTRY_VERIFY(ui.buttonUndo->isEnabled());
    QTRY_COMPARE(ui.pageEditor->GetPageCount(), pages.size());

    // One step back restores the document, and the grid, the view and the page box with it; redo
    // makes it again.
    m_window->OnMainMenuTrigger(QStringLiteral("undo"));
    QTRY_COMPARE(DescribePages(*Document()), before);
    QTRY_COMPARE(grid->model()->rowCount(), before.size());
    QTRY_COMPARE(ui.pdfWidget->GetPageCount(), before.size());
    QTRY_COMPARE(ui.pageEditor->GetPageCount(), before.size());
    QTRY_VERIFY(ui.buttonRedo->isEnabled());
    m_window->OnMainMenuTrigger(QStringLiteral("redo"));
    QTRY_COMPARE(DescribePages(*Document()), pages);
    QTRY_COMPARE(grid->model()->rowCount(), pages.size());
    QTRY_COMPARE(ui.pdfWidget->GetPageCount(), pages.size());
    QTRY_COMPARE(ui.pageEditor->GetPageCount(), pages.size());
    // Saved after the redo, so this also checks that redone pages reach the file.
    QCOMPARE(SavedPages(QStringLiteral("saved%1.pdf").arg(m_file)), pages);
}

void TestWindowPageCommands::copiedPagesArePastedAfterTheSelection()
{
    const QString path = m_dir.filePath(QStringLiteral("copy.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 5));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    ScriptedBoxes boxes;
    SelectRows(grid, {0, 1});
    grid->CopyPages();
    // Copying alone leaves the document as it was.
    QCOMPARE(DescribePages(*Document()), Pages({1, 2, 3, 4, 5}));
    // Row 3 is page 4, so the two copies land on rows 4 and 5, ahead of page 5.
    SelectRows(grid, {3});
    grid->PastePages();
    const QStringList pasted = Pages({1, 2, 3, 4, 1, 2, 5});
    QCOMPARE(DescribePages(*Document()), pasted);
    QCOMPARE(grid->model()->rowCount(), 7);
    // The copies are the new selection.
    QTRY_COMPARE(grid->GetSelectionText(), QStringLiteral("5-6"));
    // Pasting again adds the same pages once more, after the copies.
    grid->PastePages();
    QCOMPARE(DescribePages(*Document()), Pages({1, 2, 3, 4, 1, 2, 1, 2, 5}));
    QTRY_VERIFY(m_window->UiForTest().buttonUndo->isEnabled());
    // One undo takes back the second paste alone: nine pages become seven, not five.
    m_window->OnMainMenuTrigger(QStringLiteral("undo"));
    QTRY_COMPARE(DescribePages(*Document()), pasted);
    QTRY_COMPARE(grid->model()->rowCount(), 7);
    QCOMPARE(SavedPages(QStringLiteral("pasted.pdf")), pasted);
    QVERIFY(boxes.shown.isEmpty());
}

void TestWindowPageCommands::pageSizeDialogResizesItsPages()
{
    const QString path = m_dir.filePath(QStringLiteral("size.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 5));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    SelectRows(grid, {1, 4});
    // Filled by the script while SlotClickedSize is running, so it can be read once that call
    // returns.
    QVariantMap offered;
    // The dialog starts on A4 portrait with the grid's pages chosen.
    WhenDialogOpens<PageSizeBox>([&](PageSizeBox* box) {
        offered = box->GetPageSet();
        ClickOk(box);
    });
    grid->SlotClickedSize();
    // The dialog receives row numbers counted from 0, not page numbers.
    QCOMPARE(offered.value(QStringLiteral("page_index_list")).toList(), (QVariantList{1, 4}));
    const QStringList resized = {"1 612x792 TL", "2 595x842 TL", "3 612x792 TL", "4 612x792 TL",
                                 "5 595x842 TL"};
    QCOMPARE(DescribePages(*Document()), resized);
    QCOMPARE(SavedPages(QStringLiteral("resized.pdf")), resized);
}

void TestWindowPageCommands::splitDialogSplitsTheSelectedPage()
{
    const QString path = m_dir.filePath(QStringLiteral("split.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 3));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    SelectRows(grid, {1});
    // One line across the middle, the original page kept.
    WhenDialogOpens<PageSplitBox>([](PageSplitBox* box) {
        // If the line does not appear in time, the dialog is rejected so that the command can
        // return; the page count check below then fails instead of the test hanging.
        if (!QTest::qWaitFor([box] { return box->GetVerticalLines().size() == 1; }))
            return box->reject();
        box->findChild<QPushButton*>(QStringLiteral("split_delete"))->click();
        ClickOk(box);
    });
    grid->SlotClickedSplit();
    const QStringList pages = DescribePages(*Document());
    // Three pages plus two halves make five: the halves stand on rows 2 and 3, right behind their
    // original, and page 3 moves to row 4.
    QCOMPARE(pages.size(), 5);
    QCOMPARE(pages.mid(0, 2), (QStringList{"1 612x792 TL", "2 612x792 TL"}));
    QCOMPARE(pages.at(4), QStringLiteral("3 612x792 TL"));
    // The top half holds the page's text, the bottom half none; together they are the page.
    QVERIFY2(pages.at(2).startsWith(QStringLiteral("2 612x")) &&
                 pages.at(3).startsWith(QStringLiteral("- 612x")),
             qPrintable(pages.join(QLatin1Char(','))));
    // Storing the heights as int cuts off fractions. For two halves adding up to 792 that loses at
    // most one point, as in 396.5 + 395.5 giving 396 + 395 = 791, which the tolerance allows.
    const int top = Document()->GetPageSize(2).height, bottom = Document()->GetPageSize(3).height;
    QVERIFY(qAbs(top + bottom - 792) <= 1);
    QCOMPARE(grid->model()->rowCount(), 5);
    QCOMPARE(SavedPages(QStringLiteral("splitted.pdf")), pages);
}

void TestWindowPageCommands::cancelledCommandsChangeNothing_data()
{
    // An empty question marks a command that opens its own dialog instead of asking, and the test
    // picks its way of cancelling from that.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("question");
    // Both can be undone, so the questions do not say otherwise.
    QTest::newRow("delete") << "delete"
                            << "Are you sure to delete the selected pages from this file?";
    QTest::newRow("reverse") << "reverse"
                             << "Are you sure to reverse the selected pages of this file?";
    QTest::newRow("size") << "size" << QString();
    QTest::newRow("split") << "split" << QString();
}

void TestWindowPageCommands::cancelledCommandsChangeNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, question);
    const QString path = m_dir.filePath(QStringLiteral("cancel%1.pdf").arg(++m_file));
    QVERIFY(PdfFixtures::WriteDocument(path, 5));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    SelectRows(grid, {1, 2});
    ScriptedBoxes boxes(1);
    // qobject_cast also accepts derived classes, so one script on the common base serves both the
    // size and the split dialog.
    if (question.isEmpty())
        WhenDialogOpens<QWKDialog>(
            [](QWKDialog* box) { box->findChild<QPushButton*>(QStringLiteral("button_cancel"))->click(); });
    Run(grid, command);
    QCOMPARE(boxes.shown, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(DescribePages(*Document()), Pages({1, 2, 3, 4, 5}));
    // Equal pages are not enough: a cancelled command must not leave the document marked as
    // changed either.
    QVERIFY(!m_window->UiForTest().pdfWidget->GetPdfCore()->IsDirty());
}

void TestWindowPageCommands::emptySelectionWarns_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("warning");
    const QString choose = QStringLiteral("Please select at least 1 page to continue.");
    QTest::newRow("delete") << "delete"
                            << "Please select at least 1 page to delete.";
    QTest::newRow("rotate") << "rotate left" << choose;
    QTest::newRow("size") << "size" << choose;
    QTest::newRow("split") << "split" << choose;
}

void TestWindowPageCommands::emptySelectionWarns()
{
    QFETCH(QString, command);
    QFETCH(QString, warning);
    const QString path = m_dir.filePath(QStringLiteral("empty%1.pdf").arg(++m_file));
    QVERIFY(PdfFixtures::WriteDocument(path, 5));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    SelectRows(grid, {});
    ScriptedBoxes boxes;
    Run(grid, command);
    // Exactly one box, with this text; a further question would make the list longer and fail the
    // comparison.
    QCOMPARE(boxes.shown, QStringList{warning});
    QCOMPARE(DescribePages(*Document()), Pages({1, 2, 3, 4, 5}));
    // Copying nothing leaves nothing to paste.
    grid->CopyPages();
    // A row is selected before pasting, so the unchanged page count comes from the empty copy and
    // not from a missing place to paste.
    SelectRows(grid, {0});
    grid->PastePages();
    QCOMPARE(Document()->GetPageCount(), 5);
}

void TestWindowPageCommands::deletingEveryPageLeavesOneBlankPage_data()
{
    QTest::addColumn<int>("count");
    // A single page is a case of its own, since the page count is 1 both before and after and just
    // the content shows the change.
    QTest::newRow("five pages") << 5;
    QTest::newRow("the only page") << 1;
}

void TestWindowPageCommands::deletingEveryPageLeavesOneBlankPage()
{
    QFETCH(int, count);
    const QString path = m_dir.filePath(QStringLiteral("all%1.pdf").arg(++m_file));
    QVERIFY(PdfFixtures::WriteDocument(path, count));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    grid->selectAll();
    const QStringList before = DescribePages(*Document());
    ScriptedBoxes boxes;
    grid->SlotClickedDelete();
    QCOMPARE(boxes.shown,
             QStringList{QStringLiteral("Are you sure to delete the selected pages from this file?")});
    // A document keeps a page: a blank one of the first page's size takes the place of them all.
    QCOMPARE(DescribePages(*Document()), Pages({0}));
    QCOMPARE(grid->model()->rowCount(), 1);
    QTRY_COMPARE(SelectedRows(grid), QList<int>{0});
    // The undo has to remove the blank page and bring back all the deleted ones in one step.
    m_window->OnMainMenuTrigger(QStringLiteral("undo"));
    QTRY_COMPARE(DescribePages(*Document()), before);
    QTRY_COMPARE(grid->model()->rowCount(), count);
}

void TestWindowPageCommands::commandsAboveThePermissionsAskForThePassword_data()
{
    // The permissions go into the file as written; refused says whether the command should ask for
    // the password instead of running.
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("refused");
    const int assemble = PDFCORE_PERM_ASSEMBLE;
    for (const char* command :
         {"rotate right", "rotate left", "delete", "insert", "reverse", "copy", "size", "split"})
        QTest::addRow("%s without rights", command) << 0 << command << true;
    QTest::newRow("rotate while assembling is allowed") << assemble << "rotate right" << false;
    QTest::newRow("insert while assembling is allowed") << assemble << "insert" << false;
    // The right to assemble covers rotating and inserting in these rows, but not copying,
    // reversing or resizing.
    QTest::newRow("copy while only assembling is allowed") << assemble << "copy" << true;
    QTest::newRow("reverse while only assembling is allowed") << assemble << "reverse" << true;
    QTest::newRow("size while only assembling is allowed") << assemble << "size" << true;
}

void TestWindowPageCommands::commandsAboveThePermissionsAskForThePassword()
{
    QFETCH(int, permissions);
    QFETCH(QString, command);
    QFETCH(bool, refused);
    const QString path = m_dir.filePath(QStringLiteral("locked%1.pdf").arg(++m_file));
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    QVERIFY(PdfFixtures::WriteProtectedDocument(path, spec, QString(), kOwner, permissions));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    SelectRows(grid, {0, 1});
    // The spy sees the grid's request itself, apart from the prompt that answers it.
    QSignalSpy asked(grid, &CPageListView::SignalPopupPswBox);
    // With no passwords to give, the prompt ends without unlocking the document.
    ScriptedPasswords cancelled({});
    ScriptedBoxes boxes;
    Run(grid, command);
    QCOMPARE(asked.count(), refused ? 1 : 0);
    if (refused) {
        // The request is counted right after the command, while the prompt is waited for, as it
        // may open later.
        QTRY_COMPARE(cancelled.Prompts(), 1);
        QCOMPARE(cancelled.LastTitle(), QStringLiteral("Please enter the permission password"));
        QCOMPARE(DescribePages(*Document()), Pages({1, 2, 3}));
        // The refusal comes before the command's own question: a delete without rights must not
        // ask for confirmation.
        QVERIFY(boxes.shown.isEmpty());
    } else {
        // It is enough here that something changed; commandChangesThePages checks the exact
        // results.
        QVERIFY(DescribePages(*Document()) != Pages({1, 2, 3}));
    }
}

void TestWindowPageCommands::permissionPasswordUnlocksTheCommands()
{
    const QString path = m_dir.filePath(QStringLiteral("unlock.pdf"));
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    QVERIFY(PdfFixtures::WriteProtectedDocument(path, spec, QString(), kOwner, 0));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    SelectRows(grid, {0});
    ScriptedPasswords script({kOwner});
    grid->SlotClickedRotateRight();
    QTRY_COMPARE(script.Prompts(), 1);
    // The refused command is not repeated; asked again, it runs.
    QCOMPARE(DescribePages(*Document()), Pages({1, 2, 3}));
    // Waits until the accepted password has raised the grid's edit level; a command sent earlier
    // could still be refused.
    QTRY_COMPARE(grid->GetPageEditLevel(), 3);
    SelectRows(grid, {0});
    grid->SlotClickedRotateRight();
    QCOMPARE(DescribePages(*Document()), WithPage(Pages({1, 2, 3}), 0, "1 792x612 TR"));
    // The count is still 1, so the second rotation ran without another prompt.
    QCOMPARE(script.Prompts(), 1);
}

void TestWindowPageCommands::keysOfTheGrid()
{
    const QString path = m_dir.filePath(QStringLiteral("keys.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 3));
    CPageListView* grid = OpenGrid(path);
    QVERIFY(grid);
    ScriptedBoxes boxes;
    SelectRows(grid, {0});
    // The standard key sequences are used, so the test follows the platform's own shortcuts for
    // copy and paste.
    QTest::keySequence(grid, QKeySequence::Copy);
    SelectRows(grid, {2});
    QTest::keySequence(grid, QKeySequence::Paste);
    // Page 1 was copied and pasted behind row 2, the last one, so it now stands at both ends.
    QCOMPARE(DescribePages(*Document()), Pages({1, 2, 3, 1}));
    SelectRows(grid, {1});
    // Row 1 is page 2. Backspace goes through the same confirmation as the delete command, hence
    // the one box.
    QTest::keyClick(grid, Qt::Key_Backspace);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(DescribePages(*Document()), Pages({1, 3, 1}));
    SelectRows(grid, {0});
    // Row 0 of {1, 3, 1} is the first copy of page 1, which leaves {3, 1}.
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(DescribePages(*Document()), Pages({3, 1}));
}

// The application type matters: initTestCase fetches the OxApplication instance. The test class is
// declared in a source file, so its moc output has to be included below.
KVTEST_MAIN_APP(TestWindowPageCommands, OxApplication)
#include "window_pagecommands.moc"
