// The annotation property popups: where they go on screen (kept on the screen under the anchor), how
// they are filled for a selected annotation, how the tool strips are cleared, and how they close:
// one open at a time, Escape while the keys stay with the document, and none left over another tab.
#include "kvtest.h"
#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <oxapplication.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

using namespace WindowFixture;

// Each test that needs a window opens its own on the shared two-page document; the two clamp tests
// work on plain rectangles and the primary screen. Popups are asked for in two ways: by emitting
// the view's signals, as for a selected annotation, or by clicking the tool buttons.
class TestWindowPopups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void clampTable_data();
    void clampTable();
    void anchorOffEveryScreenUsesTheNearest();
    void popupsForASelectedAnnotation_data();
    void popupsForASelectedAnnotation();
    void shapePopupForAToolKeepsItsSettings();
    void resetCommentToolbar_data();
    void resetCommentToolbar();
    void toolPopupsOneAtATime();
    void escapeClosesAPopupWithoutTheKeys_data();
    void escapeClosesAPopupWithoutTheKeys();
    void popupsCloseWithTheirWindow();

private:
    // Returns null when the window cannot be opened, so callers verify the pointer before use. It
    // is good until cleanup() drops m_parent.
    MainBox* OpenWindow();

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

void TestWindowPopups::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 2));
}

void TestWindowPopups::cleanup()
{
    // Dropping the parent after each test keeps one test's window and popups from being seen by
    // the next.
    m_parent.reset();
}

MainBox* TestWindowPopups::OpenWindow()
{
    m_parent = MakeParent();
    int error = -1;
    return Open(m_parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error);
}

void TestWindowPopups::clampTable_data()
{
    // screen is the rectangle to stay in, anchor the wanted top-left corner, size the popup's
    // size, and expected the corner after clamping.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 200, 1280, 800);
    QTest::newRow("inside stays") << left << QPoint(100, 100) << QSize(300, 200) << QPoint(100, 100);
    QTest::newRow("left of the screen") << left << QPoint(-50, 100) << QSize(300, 200) << QPoint(0, 100);
    QTest::newRow("above the screen") << left << QPoint(100, -40) << QSize(300, 200) << QPoint(100, 0);
    // right() and bottom() are the last pixel column and row.
    QTest::newRow("past the right edge") << left << QPoint(1800, 100) << QSize(300, 200) << QPoint(1619, 100);
    // bottom() is 1079 for a height of 1080, so the popup goes to 1079 - 200 = 879 and not 880.
    // The row above follows the same sum across: 1919 - 300 = 1619.
    QTest::newRow("past the bottom edge") << left << QPoint(100, 1000) << QSize(300, 200) << QPoint(100, 879);
    // Both axes move on their own: 1919 - 554 = 1365 and 1079 - 540 = 539.
    QTest::newRow("corner") << left << QPoint(1900, 1070) << QSize(554, 540) << QPoint(1365, 539);
    // The screen's own origin counts. Its right() is 1920 + 1280 - 1 = 3199, so x becomes 3199 -
    // 300 = 2899, and y 150 is lowered to the screen's top at 200.
    QTest::newRow("second screen, offset")
        << right << QPoint(3100, 150) << QSize(300, 200) << QPoint(2899, 200);
    // With 399 - 500 = -101 across and 299 - 400 = -101 down, the right and bottom limits have to
    // be applied after the left and top ones. The other order would end at 0, 0.
    QTest::newRow("larger than the screen: right and bottom win")
        << QRect(0, 0, 400, 300) << QPoint(10, 10) << QSize(500, 400) << QPoint(-101, -101);
}

void TestWindowPopups::clampTable()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, anchor);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(MainBox::ClampPopupPosition(anchor, size, screen), expected);
}

void TestWindowPopups::anchorOffEveryScreenUsesTheNearest()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect area = screen->geometry();
    const QSize size(200, 100);
    // A point 5000 px past the primary screen stands for an anchor on no screen. The test relies
    // on no other screen reaching that far.
    const QPoint farRight(area.right() + 5000, area.top() + 10);
    // Without a screen argument the function picks the screen itself, then clamps as in the table:
    // x becomes right() - 200, while y already fits and stays.
    QCOMPARE(MainBox::ClampPopupPosition(farRight, size), QPoint(area.right() - 200, area.top() + 10));
    const QPoint inside(area.left() + 10, area.top() + 10);
    QCOMPARE(MainBox::ClampPopupPosition(inside, size), inside);
}

void TestWindowPopups::popupsForASelectedAnnotation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("colour") << "colour";
    QTest::newRow("pencil") << "pencil";
    QTest::newRow("shape") << "shape";
}

void TestWindowPopups::popupsForASelectedAnnotation()
{
    QFETCH(QString, kind);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    CPdfWidget* view = window->UiForTest().pdfWidget;
    // The whole screen rectangle is used, not the part left free by docks or panels, so a popup
    // may cover those.
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    // Asked for at the bottom-right corner: the popup ends at the screen's edge, all of it shown.
    const QPoint corner = area.bottomRight() - QPoint(2, 2);
    CPopupWidget* popup = nullptr;
    if (kind == QLatin1String("colour")) {
        // The emit stands in for the view reporting a selected annotation. The checks below follow
        // at once, so the window has to handle the signal directly and not through the event
        // queue.
        emit view->SignalPopupColorProperty(23, QColor(1, 2, 3), corner);
        popup = window->ColorPanelForTest();
        QVERIFY(popup);
        QCOMPARE(window->ColorPanelForTest()->GetColor(23), QColor(1, 2, 3));
    } else if (kind == QLatin1String("pencil")) {
        emit view->SignalPopupPencilProperty(3, 0.25f, QColor(4, 5, 6), corner);
        // The panel is fetched after the request and checked before use, since ShownPopups() also
        // allows for a panel that does not exist.
        popup = window->PencilPanelForTest();
        QVERIFY(popup);
        float width = 0;
        float opacity = 0;
        QColor color;
        window->PencilPanelForTest()->GetProperty(width, opacity, color);
        QCOMPARE(width, 3.0f);
        QCOMPARE(color, QColor(4, 5, 6));
    } else {
        // The arguments are shape type, width, opacity, border colour, fill colour, whether it is
        // filled, and the place on screen.
        emit view->SignalPopupShapeProperty(3, 2, 0.5f, QColor(7, 8, 9), QColor(10, 11, 12), true, corner);
        popup = window->ShapePanelForTest();
        QVERIFY(popup);
        QCOMPARE(window->ShapePanelForTest()->GetShapeType(), 3);
    }
    QVERIFY(popup->isVisible());
    // frameGeometry() is in screen coordinates and includes a window frame if there is one, so it
    // can be compared with the screen's rectangle directly.
    const QRect placed = popup->frameGeometry();
    QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())));
    // A selected annotation's popup closes on an outside click.
    QCOMPARE(popup->windowType(), Qt::Popup);
    // A shown Qt::Popup holds mouse and keyboard input, so it is closed before the window goes
    // away.
    popup->hide();
}

void TestWindowPopups::shapePopupForAToolKeepsItsSettings()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Gives the panel values that can be recognised later: width 4, red border, no fill.
    emit ui.pdfWidget->SignalPopupShapeProperty(11, 4, 1, Qt::red, Qt::blue, false, QPoint(50, 50));
    // Hidden first, so the visibility check below can be met by the button click alone.
    window->ShapePanelForTest()->hide();
    // Choosing the shape tool shows the shape choice and keeps what the panel holds.
    ui.buttonShape->click();
    ShapePropertyPanel* panel = window->ShapePanelForTest();
    QVERIFY(panel->isVisible());
    // A stay-open popup: a tool window, which takes the keyboard once the user clicks into it.
    QCOMPARE(panel->windowType(), Qt::Tool);
    float width = 0;
    float opacity = 0;
    QColor border;
    QColor fill;
    // Starts as true, the opposite of the expected value, so the false compared below must come
    // from the panel.
    bool isFill = true;
    panel->GetProperty(width, opacity, border, fill, isFill);
    QCOMPARE(width, 4.0f);
    QCOMPARE(border, QColor(Qt::red));
    QCOMPARE(isFill, false);
    // The view's tool has to be the shape the panel holds, so the button does not choose one fixed
    // shape number of its own.
    QCOMPARE(ui.pdfWidget->GetCommentTool(), panel->GetShapeType());
    panel->hide();
}

void TestWindowPopups::resetCommentToolbar_data()
{
    // False clears the buttons and leaves the view's tool alone; true also sets the view back to
    // tool 0.
    QTest::addColumn<bool>("resetView");
    QTest::newRow("buttons only") << false;
    QTest::newRow("buttons and view") << true;
}

void TestWindowPopups::resetCommentToolbar()
{
    QFETCH(bool, resetView);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.buttonText->click();
    // The text button puts tool 7 in the view. That number must survive a reset of the buttons
    // only, which is the 7 expected further down.
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 7);
    emit ui.pdfWidget->SignalResetCommentToolbar(resetView);
    QVERIFY(!ui.buttonText->isChecked());
    QCOMPARE(window->AnnotateToolIdForTest(), -1);
    QCOMPARE(ui.pdfWidget->GetCommentTool(), resetView ? 0 : 7);
    // Resetting with nothing checked only clears the id.
    emit ui.pdfWidget->SignalResetCommentToolbar(resetView);
    // The second reset finds no checked button and must still leave the id at -1.
    QCOMPARE(window->AnnotateToolIdForTest(), -1);
}

namespace {

// The window's property popups that are shown.
QStringList ShownPopups(MainBox* window)
{
    QStringList shown;
    // A panel pointer may be null, which the loop below treats as not shown. The names are the
    // ones the data rows use, and their order here is the order in the returned list.
    const std::pair<QWidget*, const char*> popups[] = {{window->ColorPanelForTest(), "colour"},
                                                       {window->PencilPanelForTest(), "pencil"},
                                                       {window->ShapePanelForTest(), "shape"},
                                                       {window->StampPanelForTest(), "stamp"}};
    for (const auto& [popup, name] : popups)
        if (popup && popup->isVisible())
            shown << QLatin1String(name);
    return shown;
}

} // namespace

void TestWindowPopups::toolPopupsOneAtATime()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // After each click the whole list of shown popups is compared, so a popup left open from the
    // step before fails the test as surely as a missing one.
    ui.buttonPencil->click();
    QCOMPARE(ShownPopups(window), QStringList{"pencil"});
    ui.buttonShape->click();
    QCOMPARE(ShownPopups(window), QStringList{"shape"});
    ui.highlightText->click();
    QCOMPARE(ShownPopups(window), QStringList{"colour"});
    ui.buttonStamp->click();
    QCOMPARE(ShownPopups(window), QStringList{"stamp"});
    // A selected comment's popup takes the place of a tool's.
    emit ui.pdfWidget->SignalPopupPencilProperty(3, 0.25f, QColor(4, 5, 6), QPoint(50, 50));
    // The pencil popup had gone since the shape button was clicked, so the signal brings it back,
    // and the stamp popup has to give way to it.
    QCOMPARE(ShownPopups(window), QStringList{"pencil"});
    window->PencilPanelForTest()->hide();
}

void TestWindowPopups::escapeClosesAPopupWithoutTheKeys_data()
{
    // The values are also the names ShownPopups() returns, so one string both picks the button and
    // says which popup to expect.
    QTest::addColumn<QString>("tool");
    QTest::newRow("pencil") << "pencil";
    QTest::newRow("shape") << "shape";
    QTest::newRow("markup colour") << "colour";
    QTest::newRow("stamp") << "stamp";
}

void TestWindowPopups::escapeClosesAPopupWithoutTheKeys()
{
    QFETCH(QString, tool);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // The casts give the branches of the conditional one common type, as the buttons are of
    // different classes. "colour" is the case left over and means the highlight button.
    QAbstractButton* button = tool == QLatin1String("pencil") ? static_cast<QAbstractButton*>(ui.buttonPencil)
                              : tool == QLatin1String("shape") ? static_cast<QAbstractButton*>(ui.buttonShape)
                              : tool == QLatin1String("stamp")
                                  ? static_cast<QAbstractButton*>(ui.buttonStamp)
                                  : static_cast<QAbstractButton*>(ui.highlightText);
    button->click();
    QCOMPARE(ShownPopups(window), QStringList{tool});
    // The popup appears without taking the keys: Escape goes to the view and still closes it.
    QTest::keyClick(ui.pdfWidget->viewport(), Qt::Key_Escape);
    // Here the view closes nothing by itself that the test asked for: the key was sent to its
    // viewport, and the popup still has to disappear.
    QCOMPARE(ShownPopups(window), QStringList());
    // The first Escape only closed the popup: the tool stays chosen.
    QVERIFY(button->isChecked());
}

void TestWindowPopups::popupsCloseWithTheirWindow()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    window->UiForTest().buttonStamp->click();
    // Makes sure the popup is really up, so the empty list after hiding the window means that it
    // was closed.
    QCOMPARE(ShownPopups(window), QStringList{"stamp"});
    // Another tab takes the window's place.
    window->hide();
    // The test does not touch the popup itself; hiding the window has to be enough to take it
    // down.
    QCOMPARE(ShownPopups(window), QStringList());
}

KVTEST_MAIN_APP(TestWindowPopups, OxApplication)
#include "window_popups.moc"
