// The annotation tool settings a document window is opened with: stored per tool kind for the whole
// process, checked on the way in (they come from a file the user can edit), reported back complete.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <cpdfcore.h>
#include <displaymodule.h>
#include <oxapplication.h>

#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// Feeds settings into the property panels' process-wide stores and into newly opened document
// windows, then checks what comes back out. The panel tests call the static setters and getters
// directly. The window tests pass an option map to Open and read it back with GetDisplayOption or
// GetCommentOption. The stores outlive a test, so init() has to empty them each time. A window
// applies part of its map on timers after opening, so some checks read at once while others retry
// or wait.
class TestWindowOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once, init before every test and every
    // data row, and a slot ending in _data fills the table for the test it is named after.
    void initTestCase();
    void init();
    void emptyStoresGiveDefaults();
    void colorConfigKeepsOnlyGivenKeys();
    void pencilValuesChecked_data();
    void pencilValuesChecked();
    void shapeValuesChecked_data();
    void shapeValuesChecked();
    void panelsStartFromStoredConfig();
    void displayOptionsRoundTrip();
    void sideBarsTakeTheirStateAtOnce();
    void unknownValuesChangeNothing();
    void storedPageIsShown_data();
    void storedPageIsShown();
    void pageChosenBeforeTheJumpStays();
    void commentOptionsThroughWindow();

private:
    // Removes its folder when the test object goes, so doc.pdf is there for every test.
    QTemporaryDir m_dir;
};

void TestWindowOptions::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    // The page rows below rest on these five pages: indexes 0 to 4 exist, 99 does not.
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 5));
}

// Without this, a colour or width set by one test would be the starting value of the next.
void TestWindowOptions::init()
{
    ColorPropertyPanel::SetDefaultConfig({});
    PencilPropertyPanel::SetDefaultConfig({});
    ShapePropertyPanel::SetDefaultConfig({});
    StampPanel::SetDefaultConfig({});
}

void TestWindowOptions::emptyStoresGiveDefaults()
{
    const QVariantMap colors = ColorPropertyPanel::GetDefaultConfig();
    // An empty store reports an entry for all five tools; a store that was given something reports
    // just that, as the next test shows.
    QCOMPARE(colors.size(), 5);
    // The next test ties these numbers to keys: 8 reads HighlightAnnotConfig, 23
    // StrikeoutAnnotConfig and 25 UnderlineAnnotConfig.
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(8), QColor(255, 240, 102));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(1), QColor(255, 240, 102));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(23), QColor(255, 104, 95));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(25), QColor(255, 104, 95));
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(21), QColor(255, 104, 95));

    // Zeros and an invalid colour differ from every expected default, so a getter that wrote
    // nothing would fail.
    float width = 0, opacity = 0;
    QColor color;
    PencilPropertyPanel::GetDefaultProperty(width, opacity, color);
    QCOMPARE(width, 1.0f);
    QCOMPARE(opacity, 1.0f);
    QCOMPARE(color, QColor(255, 104, 95));
    // toFloat() would hide a stored int or double, so the stored type itself is checked.
    QCOMPARE(PencilPropertyPanel::GetDefaultConfig().value("PenWidth").userType(), int(QMetaType::Float));

    QCOMPARE(ShapePropertyPanel::GetDefaultShapeType(), 20);
    QCOMPARE(StampPanel::GetDefaultConfig(), (QVariantMap{{"StampIndex", 1}}));
}

void TestWindowOptions::colorConfigKeepsOnlyGivenKeys()
{
    const QColor green(0, 160, 0);
    ColorPropertyPanel::SetDefaultConfig({{"HighlightAnnotConfig", QVariantMap{{"StrokeColor", green}}}});
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(8), green);
    // Missing markup keys read as the first preset colour, not as the tool's own default.
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(23), QColor(255, 240, 102));
    // Reading the missing strikeout colour added no entry, and the other tools were not filled in.
    QCOMPARE(ColorPropertyPanel::GetDefaultConfig().size(), 1);

    // A colour of the wrong kind falls back to the tool's default colour.
    ColorPropertyPanel::SetDefaultConfig({{"StrikeoutAnnotConfig", QVariantMap{{"StrokeColor", 42}}}});
    // Absent and unusable differ: with no entry type 23 gave (255, 240, 102) above, with the entry
    // present but holding 42 it gives (255, 104, 95).
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(23), QColor(255, 104, 95));
    ColorPropertyPanel::SetDefaultConfig({{"UnderlineAnnotConfig", QVariantMap{{"StrokeColor", "#102030"}}}});
    // Colours may come as text: hex 10, 20 and 30 are 16, 32 and 48.
    QCOMPARE(ColorPropertyPanel::GetDefaultColor(25), QColor(16, 32, 48));
}

// Inputs are QVariant so that a row can hold any kind a settings file may yield; the expected
// columns have the exact types the getter returns.
void TestWindowOptions::pencilValuesChecked_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("opacity");
    QTest::addColumn<QVariant>("color");
    QTest::addColumn<float>("expectedWidth");
    QTest::addColumn<float>("expectedOpacity");
    QTest::addColumn<QColor>("expectedColor");
    const QColor red(255, 104, 95);
    QTest::newRow("in range") << QVariant(4.0f) << QVariant(0.5f) << QVariant(QColor(Qt::blue)) << 4.0f
                              << 0.5f << QColor(Qt::blue);
    // A readable number beyond the limit is clamped, not dropped: 500 becomes 12.
    QTest::newRow("too wide") << QVariant(500) << QVariant(1.0) << QVariant(QColor(Qt::blue)) << 12.0f << 1.0f
                              << QColor(Qt::blue);
    // Opacity shows the lower clamp: -1 becomes 0.01, while the default is 1. For the width, the
    // result 1 is also the default.
    QTest::newRow("negative") << QVariant(-3.0) << QVariant(-1.0) << QVariant(QColor(Qt::blue)) << 1.0f
                              << 0.01f << QColor(Qt::blue);
    QTest::newRow("text number") << QVariant("6") << QVariant("0.25") << QVariant("red") << 6.0f << 0.25f
                                 << QColor(Qt::red);
    // A value that cannot be read gives the default rather than a limit: the list yields opacity
    // 1, not 0.01.
    QTest::newRow("wrong kinds") << QVariant("wide") << QVariant(QStringList{"x"}) << QVariant(true) << 1.0f
                                 << 1.0f << red;
    // Infinity is not treated as a large number, which would give 12. NaN compares false with any
    // limit, so a range test alone could let it through.
    QTest::newRow("not finite") << QVariant(qInf()) << QVariant(qQNaN()) << QVariant("nocolor") << 1.0f
                                << 1.0f << red;
}

void TestWindowOptions::pencilValuesChecked()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, opacity);
    QFETCH(QVariant, color);
    // Every row carries the extra key, so dropping unknown keys is checked with good and bad
    // values alike.
    PencilPropertyPanel::SetDefaultConfig(
        {{"PenWidth", width}, {"Opacity", opacity}, {"PenColor", color}, {"Unknown", 3}});
    float w = 0, o = 0;
    QColor c;
    PencilPropertyPanel::GetDefaultProperty(w, o, c);
    // QTEST needs the column to have the same type as the value, so these columns must stay float,
    // not double.
    QTEST(w, "expectedWidth");
    QTEST(o, "expectedOpacity");
    QTEST(c, "expectedColor");
    QVERIFY(!PencilPropertyPanel::GetDefaultConfig().contains("Unknown"));
}

void TestWindowOptions::shapeValuesChecked_data()
{
    QTest::addColumn<QVariant>("shapeType");
    QTest::addColumn<QVariant>("isFill");
    QTest::addColumn<int>("expectedShape");
    QTest::addColumn<bool>("expectedFill");
    QTest::newRow("ellipse filled") << QVariant(3) << QVariant(true) << 3 << true;
    // Text is read by its meaning: "false" is not true merely for being a non-empty string.
    QTest::newRow("polyline text") << QVariant("16") << QVariant("false") << 16 << false;
    // 7 is no shape, so the default 20 is used. The integer 1 does not count as true here,
    // although QVariant::toBool() would say so.
    QTest::newRow("no such shape") << QVariant(7) << QVariant(1) << 20 << false;
    // 10.5 is not rounded to a neighbouring shape, and "yes" stays false where QVariant::toBool()
    // would give true.
    QTest::newRow("fraction") << QVariant(10.5) << QVariant("yes") << 20 << false;
}

void TestWindowOptions::shapeValuesChecked()
{
    QFETCH(QVariant, shapeType);
    QFETCH(QVariant, isFill);
    // Opacity and the colours are left out on purpose, for the checks on missing keys below; the
    // width of 40 is to come back as 12.
    ShapePropertyPanel::SetDefaultConfig({{"ShapeType", shapeType}, {"IsFill", isFill}, {"BorderWidth", 40}});
    QTEST(ShapePropertyPanel::GetDefaultShapeType(), "expectedShape");
    float width = 0, opacity = 0.5f;
    QColor border, fill;
    // Starts true, so the rows expecting false pass only if the getter writes it.
    bool filled = true;
    ShapePropertyPanel::GetDefaultProperty(width, opacity, border, fill, filled);
    QTEST(filled, "expectedFill");
    QCOMPARE(width, 12.0f);
    // Keys the stored map does not hold leave the caller's values.
    QCOMPARE(opacity, 0.5f);
    QVERIFY(!border.isValid());
}

// A panel takes its values from the store when it is constructed, so the store is set first.
void TestWindowOptions::panelsStartFromStoredConfig()
{
    PencilPropertyPanel::SetDefaultConfig(
        {{"PenWidth", 5}, {"Opacity", 0.4}, {"PenColor", QColor(Qt::green)}});
    PencilPropertyPanel pencil;
    QCOMPARE(pencil.GetConfig().value("PenWidth").toFloat(), 5.0f);
    QCOMPARE(pencil.GetConfig().value("PenColor").value<QColor>(), QColor(Qt::green));
    // Values set on a live panel meet the same limits as stored ones: 30 becomes 12 and 0 becomes
    // 0.01.
    pencil.SetProperty(30, 0, QColor(Qt::black));
    QCOMPARE(pencil.GetConfig().value("PenWidth").toFloat(), 12.0f);
    QCOMPARE(pencil.GetConfig().value("Opacity").toFloat(), 0.01f);

    ShapePropertyPanel::SetDefaultConfig({{"ShapeType", 11}});
    ShapePropertyPanel shape;
    QCOMPARE(shape.GetShapeType(), 11);
    // The store holds one key, yet the panel reports six: it completes what is missing.
    QCOMPARE(shape.GetConfig().size(), 6);
}

void TestWindowOptions::displayOptionsRoundTrip()
{
    using namespace WindowFixture;
    auto parent = MakeParent();
    int error = -1;
    const QVariantMap chosen{{"zoom", -2},        {"displayMode", 3},   {"pageIndex", 2},
                             {"cursor", 1},       {"leftSide", false},  {"leftSideIndex", 1},
                             {"rightSide", true}, {"rightSideIndex", 0}};
    MainBox* first = Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error, chosen);
    QVERIFY(first);
    // Maps are compared whole, so a surplus key would fail too. The cursor is not reported back,
    // which is why the hand tool is checked by its button; zoom returns as a float.
    const QVariantMap expected{{"pageIndex", 2},     {"zoom", -2.0f},      {"displayMode", 3},
                               {"leftSide", false},  {"leftSideIndex", 1}, {"rightSide", true},
                               {"rightSideIndex", 0}};
    // Retried because the stored page is reached only some time after opening.
    QTRY_COMPARE(first->GetDisplayOption(), expected);
    // The stored tool is clicked with the button's 100 ms press, on a timer of its own: it may come
    // after the page the map also holds.
    QTRY_VERIFY(first->UiForTest().toolHand->isChecked());
    QVERIFY(first->UiForTest().actionTwoScroll->isChecked());

    // The reported map must be enough to set up another window in the same state.
    MainBox* second =
        Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error, first->GetDisplayOption());
    QVERIFY(second);
    QTRY_COMPARE(second->GetDisplayOption(), expected);

    // An empty map: first page, thumbnails open, properties closed.
    MainBox* plain = Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error, {});
    // -1 stands for a closed side bar on the right.
    QTRY_COMPARE(plain->GetDisplayOption().value("rightSideIndex").toInt(), -1);
    QCOMPARE(plain->GetDisplayOption().value("leftSideIndex").toInt(), 0);
    QCOMPARE(plain->GetDisplayOption().value("pageIndex").toInt(), 0);
    QCOMPARE(plain->GetDisplayOption().value("leftSide").toBool(), true);
}

void TestWindowOptions::sideBarsTakeTheirStateAtOnce()
{
    using namespace WindowFixture;
    auto parent = MakeParent();
    int error = -1;
    // Fit width: a side bar closing after the window is up would change the zoom under the reader.
    MainBox* window = Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error,
                           {{"zoom", -2}, {"leftSide", false}});
    QVERIFY(window);
    // No event-loop turn yet: the stored state is already in place.
    QCOMPARE(window->GetDisplayOption().value("rightSideIndex").toInt(), -1);
    QCOMPARE(window->GetDisplayOption().value("leftSide").toBool(), false);
    // Fit width depends on the final size, so the scale is taken only once the window is exposed
    // and its pending events are handled.
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QCoreApplication::processEvents();
    const float scale = window->UiForTest().pdfWidget->GetPdfCore()->GetDisplayModule()->GetScale();
    // Long enough for the 100 ms timers to fire; a late side bar change would then show as another
    // scale.
    QTest::qWait(250);
    QCOMPARE(window->UiForTest().pdfWidget->GetPdfCore()->GetDisplayModule()->GetScale(), scale);
}

void TestWindowOptions::unknownValuesChangeNothing()
{
    using namespace WindowFixture;
    auto parent = MakeParent();
    int error = -1;
    MainBox* window = Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error,
                           {{"displayMode", 7},
                            {"cursor", 5},
                            {"leftSideIndex", 9},
                            {"rightSideIndex", 4},
                            {"pageIndex", 99},
                            {"zoom", "wide"}});
    QVERIFY(window);
    // The page jump and tool click come about 100 ms after opening, so a wrongly accepted value
    // would show only after this wait.
    QTest::qWait(250);
    QVERIFY(window->UiForTest().actionSingleScroll->isChecked());
    QVERIFY(window->UiForTest().toolArrow->isChecked());
    QCOMPARE(window->GetDisplayOption().value("leftSideIndex").toInt(), 0);
    // An index out of range is not the same as none: 4 ends at 0, whereas a map without the key
    // gives -1.
    QCOMPARE(window->GetDisplayOption().value("rightSideIndex").toInt(), 0);
    QCOMPARE(window->GetDisplayOption().value("pageIndex").toInt(), 0);
}

void TestWindowOptions::storedPageIsShown_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("shown");
    QTest::newRow("third page") << 2 << 2;
    QTest::newRow("last page") << 4 << 4;
    // A page the document does not have is no page to go to: the window stays on the first.
    QTest::newRow("past the end") << 99 << 0;
    QTest::newRow("negative") << -3 << 0;
}

void TestWindowOptions::storedPageIsShown()
{
    QFETCH(int, pageIndex);
    QFETCH(int, shown);
    using namespace WindowFixture;
    auto parent = MakeParent();
    int error = -1;
    // At actual size one page fills the view, so each page is a place of its own.
    MainBox* window = Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error,
                           {{"zoom", 100}, {"pageIndex", pageIndex}});
    QVERIFY(window);
    // The window goes to the page 100 ms after it opens: wait past that before reading it.
    bool passed = false;
    // Started after the window's own 100 ms timer, so it fires no earlier. The inner 10 ms count
    // from that moment, which keeps the margin when the event loop is slow.
    QTimer::singleShot(100, [&passed] { QTimer::singleShot(10, [&passed] { passed = true; }); });
    QVERIFY(QTest::qWaitFor([&passed] { return passed; }, 10000));
    // Read once, after the wait: a retrying check would pass at once in the rows expecting 0,
    // before a wrong jump could happen.
    QCOMPARE(window->GetDisplayOption().value("pageIndex").toInt(), shown);
}

// The reader goes to a page before the stored page is shown: the late jump must not take them away.
void TestWindowOptions::pageChosenBeforeTheJumpStays()
{
    using namespace WindowFixture;
    auto parent = MakeParent();
    int error = -1;
    MainBox* window = Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error,
                           {{"zoom", 100}, {"pageIndex", 2}});
    QVERIFY(window);
    auto* view = window->findChild<CPdfWidget*>();
    QVERIFY(view);
    // Pages count from 1 here but pageIndex counts from 0: this is the last page, while the stored
    // index 2 is page 3.
    view->GotoPage(5);
    // Confirms the move before the wait, so the last check compares against a page really reached.
    QCOMPARE(view->GetCurrentPage(), 5);
    bool passed = false;
    QTimer::singleShot(100, [&passed] { QTimer::singleShot(10, [&passed] { passed = true; }); });
    QVERIFY(QTest::qWaitFor([&passed] { return passed; }, 10000));
    QCOMPARE(view->GetCurrentPage(), 5);
}

// The "comment" entry holds one map per tool, and the limits of the panel stores apply to it: a
// pencil width of 99 comes back as 12.
void TestWindowOptions::commentOptionsThroughWindow()
{
    using namespace WindowFixture;
    auto parent = MakeParent();
    int error = -1;
    const QColor green(0, 160, 0);
    MainBox* window =
        Open(parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error,
             {{"comment", QVariantMap{{"HighlightAnnotConfig", QVariantMap{{"StrokeColor", green}}},
                                      {"PencilAnnotConfig", QVariantMap{{"PenWidth", 99}}}}}});
    QVERIFY(window);
    const QVariantMap options = window->GetCommentOption();
    QCOMPARE(options.value("HighlightAnnotConfig").toMap().value("StrokeColor").value<QColor>(), green);
    QCOMPARE(options.value("PencilAnnotConfig").toMap().value("PenWidth").toFloat(), 12.0f);
    // Shape and stamp were not given, yet they are reported with their defaults.
    QCOMPARE(options.value("ShapeAnnotConfig").toMap().value("ShapeType").toInt(), 20);
    QCOMPARE(options.value("StampAnnotConfig").toMap().value("StampIndex").toInt(), 1);
    // The view asks the window for a markup colour; a tool missing from the map gets the first preset.
    QColor asked;
    // The answer comes back through the reference argument, so the receiver has to run during the
    // emit; a queued connection could not fill it in time.
    emit window->UiForTest().pdfWidget->SignalGetColorProperty(PDFCORE_COMMENT_TYPE(8), asked);
    QCOMPARE(asked, green);
    // asked still holds green, so a request left unanswered would fail the next check.
    emit window->UiForTest().pdfWidget->SignalGetColorProperty(PDFCORE_COMMENT_TYPE(23), asked);
    QCOMPARE(asked, QColor(255, 240, 102));
}

// The class is declared in a .cpp file, so its moc output is included after it.
KVTEST_MAIN_APP(TestWindowOptions, OxApplication)
#include "window_options.moc"
