// The shape popup: its new state, the shape buttons and caption, the fill rows by shape, the border
// and fill rows with presets, no fill and custom colours, and the stored configuration.
#include "ccoloreditor.h"
#include "kvtest.h"
#include "shapepropertypanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

namespace {

// The border row is grid row 3, the fill row grid row 5.
QPushButton* RowButton(ShapePropertyPanel& panel, int row, int column)
{
    // The cast gives null if the content is not laid out by a QGridLayout, and the lookup below
    // would then go through a null pointer. The tests address widgets by grid position, so moving
    // a row in the panel means changing the row numbers here and in the tests.
    auto* grid = qobject_cast<QGridLayout*>(panel.contentWidget()->layout());
    QLayoutItem* item = grid->itemAtPosition(row, column);
    // An empty cell, or one holding something other than a push button, gives null. The callers
    // use the result directly, so they must ask for cells that hold a button.
    return item ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
}

// Scans columns 0 to 5 from the left and returns the first checked one. -1 means that none of the
// six is checked, which the tests read as a custom colour in use. Column 6 is left out because its
// button carries the custom colour's swatch. In the fill row column 0 is "no fill" and the colours
// start at column 1.
int Checked(ShapePropertyPanel& panel, int row)
{
    for (int column = 0; column < 6; ++column)
        if (RowButton(panel, row, column)->isChecked())
            return column;
    return -1;
}

// The swatch is a label inside the button of column 6, so hiding that button hides the swatch with
// it.
QLabel* RowSwatch(ShapePropertyPanel& panel, int row)
{
    return RowButton(panel, row, 6)->findChild<QLabel*>(QStringLiteral("label_custom"));
}

// Takes the label in column 0 of a caption row. The tests use rows 0, 2 and 4; the last two lie
// directly above the border row and the fill row.
QLabel* Caption(ShapePropertyPanel& panel, int row)
{
    auto* grid = qobject_cast<QGridLayout*>(panel.contentWidget()->layout());
    return qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
}

// Looks at direct children alone, so an editor nested deeper is not counted. The order is that of
// the panel's child list, and noFillAfterCustomAndBack relies on the second entry being the fill
// editor.
QList<CColorEditor*> Editors(ShapePropertyPanel& panel)
{
    return panel.findChildren<CColorEditor*>(QString(), Qt::FindDirectChildrenOnly);
}

// Receives the five output arguments of GetProperty. Width and opacity start at 0, so a call that
// failed to write them would not pass for the expected 1.
struct Values
{
    float width = 0;
    float opacity = 0;
    QColor border;
    QColor fill;
    bool isFill = false;
};

// Returns what the panel currently holds as one value, so a test can compare the parts separately.
Values Read(ShapePropertyPanel& panel)
{
    Values v;
    panel.GetProperty(v.width, v.opacity, v.border, v.fill, v.isFill);
    return v;
}

} // namespace

// Each test builds its own panel. What outlives a panel is the static default configuration, which
// new panels start from.
class TestShapePanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The default configuration is
    // static, so without the reset the oval stored by storedConfiguration would show up in any
    // panel built after it.
    void init() { ShapePropertyPanel::SetDefaultConfig({}); }

    void newPanel()
    {
        ShapePropertyPanel panel;
        QCOMPARE(panel.GetShapeType(), 20);
        QCOMPARE(Caption(panel, 0)->text(), QStringLiteral("Shapes (Rectangle)"));
        QCOMPARE(Checked(panel, 3), 4);
        QCOMPARE(RowButton(panel, 5, 0)->objectName(), QStringLiteral("color_none"));
        QCOMPARE(Checked(panel, 5), 0);
        // The panel is not shown in these tests, so isVisible() would be false for all its
        // children. isVisibleTo() asks whether the widget would appear if the panel were shown.
        QVERIFY(RowButton(panel, 5, 1)->isVisibleTo(&panel));
        QCOMPARE(panel.findChild<QSlider*>(QStringLiteral("slider_thickness"))->value(), 1);
        QCOMPARE(panel.findChild<QSlider*>(QStringLiteral("slider_opacity"))->value(), 100);
        const Values v = Read(panel);
        QCOMPARE(v.width, 1.0f);
        QCOMPARE(v.opacity, 1.0f);
        QCOMPARE(v.border, QColor(255, 104, 95));
        // A fill colour is reported even while the fill is off, so a caller has to look at isFill
        // before using it. This colour also differs from the FillColor of GetDefaultConfig, which
        // storedConfiguration checks.
        QCOMPARE(v.fill, QColor(QStringLiteral("#000090")));
        QCOMPARE(v.isFill, false);
        QCOMPARE(Editors(panel).size(), 2);
    }

    void fillRowsFollowTheShape_data()
    {
        // The type is the number SetProperty takes and SignalShapeChanged reports. The three
        // shapes made of lines cannot be filled; the closed ones can.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("canFill");
        QTest::addColumn<QString>("caption");
        QTest::newRow("line") << 10 << false << "Shapes (Line)";
        QTest::newRow("arrow") << 11 << false << "Shapes (Arrow)";
        QTest::newRow("connected lines") << 16 << false << "Shapes (Connected Lines)";
        QTest::newRow("rectangle") << 20 << true << "Shapes (Rectangle)";
        QTest::newRow("oval") << 3 << true << "Shapes (Oval)";
        QTest::newRow("polygon") << 13 << true << "Shapes (Polygon)";
    }
    void fillRowsFollowTheShape()
    {
        QFETCH(int, type);
        QFETCH(bool, canFill);
        QFETCH(QString, caption);
        ShapePropertyPanel panel;
        QSignalSpy shapes(&panel, &ShapePropertyPanel::SignalShapeChanged);
        // Both spies exist before the first SetProperty, so the zero counts at the end cover all
        // three calls: loading properties must not look like a user's change.
        QSignalSpy changed(&panel, &ShapePropertyPanel::SignalPropertyChanged);
        // A custom fill colour in use, then the shape.
        panel.SetProperty(20, 1, 1, Qt::red, QColor(1, 2, 3), true);
        // The colour 1, 2, 3 matches no preset, so it is shown in the swatch.
        QVERIFY(RowSwatch(panel, 5)->isVisibleTo(&panel));
        panel.SetProperty(type, 1, 1, Qt::red, QColor(1, 2, 3), true);
        QCOMPARE(panel.GetShapeType(), type);
        QCOMPARE(Caption(panel, 0)->text(), caption);
        QCOMPARE(Caption(panel, 4)->isVisibleTo(&panel), canFill);
        // The upper bound is inclusive: column 0 is "no fill", 1 to 5 are the presets and 6 is the
        // custom colour button.
        for (int column = 0; column <= 6; ++column)
            QCOMPARE(RowButton(panel, 5, column)->isVisibleTo(&panel), canFill);
        QCOMPARE(RowSwatch(panel, 5)->isVisibleTo(&panel), canFill);
        // Back to a rectangle: the rows and the swatch of the custom fill come back.
        panel.SetProperty(20, 1, 1, Qt::red, QColor(1, 2, 3), true);
        QVERIFY(RowButton(panel, 5, 3)->isVisibleTo(&panel));
        QVERIFY(RowSwatch(panel, 5)->isVisibleTo(&panel));
        QCOMPARE(shapes.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void shapeClickReportsOnlyTheShape()
    {
        ShapePropertyPanel panel;
        QSignalSpy shapes(&panel, &ShapePropertyPanel::SignalShapeChanged);
        QSignalSpy changed(&panel, &ShapePropertyPanel::SignalPropertyChanged);
        panel.findChild<QPushButton*>(QStringLiteral("shape_polygon"))->click();
        QCOMPARE(shapes.count(), 1);
        QCOMPARE(shapes.first().first().toInt(), 13);
        // A shape click has its own signal. A listener for property changes hears nothing, so it
        // does not rewrite colours or width because of a new shape.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Caption(panel, 0)->text(), QStringLiteral("Shapes (Polygon)"));
        // The line has no fill rows.
        panel.findChild<QPushButton*>(QStringLiteral("shape_line"))->click();
        QCOMPARE(shapes.count(), 2);
        QVERIFY(!RowButton(panel, 5, 0)->isVisibleTo(&panel));
    }

    void unknownTypeKeepsTheShape()
    {
        ShapePropertyPanel panel;
        panel.SetProperty(10, 1, 1, Qt::red, Qt::red, false);
        panel.SetProperty(99, 1, 1, Qt::red, Qt::red, false);
        QCOMPARE(panel.GetShapeType(), 10);
        // The shape stays a line, yet the fill row is back: its visibility follows the type passed
        // in, here 99, and not the shape that was kept.
        QVERIFY(RowButton(panel, 5, 0)->isVisibleTo(&panel));
    }

    void fillColours_data()
    {
        QTest::addColumn<bool>("isFill");
        QTest::addColumn<QColor>("fill");
        // The column expected to be checked in the fill row, or -1 for a colour that is not a
        // preset. In the first row the colour is the yellow preset, but isFill is false and wins,
        // so column 0 is expected instead of 1.
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("readFill");
        QTest::newRow("no fill") << false << QColor(255, 240, 102) << 0 << false;
        QTest::newRow("yellow preset") << true << QColor(255, 240, 102) << 1 << true;
        QTest::newRow("green preset") << true << QColor(104, 222, 100) << 5 << true;
        QTest::newRow("black is custom") << true << QColor(0, 0, 0) << -1 << true;
        QTest::newRow("purple is custom") << true << QColor(175, 96, 255) << -1 << true;
    }
    void fillColours()
    {
        QFETCH(bool, isFill);
        QFETCH(QColor, fill);
        QFETCH(int, checked);
        QFETCH(bool, readFill);
        ShapePropertyPanel panel;
        QSignalSpy changed(&panel, &ShapePropertyPanel::SignalPropertyChanged);
        panel.SetProperty(20, 2, 0.5f, QColor(0, 0, 0), fill, isFill);
        QCOMPARE(Checked(panel, 5), checked);
        QCOMPARE(RowSwatch(panel, 5)->isVisibleTo(&panel), checked < 0);
        const Values v = Read(panel);
        QCOMPARE(v.isFill, readFill);
        // With the fill off the reported colour is not part of the contract tested here, so it is
        // compared for filled shapes alone.
        if (readFill)
            QCOMPARE(v.fill, fill);
        QCOMPARE(v.border, QColor(0, 0, 0));
        // Black is a preset of the border row, in column 0, while the fill row treats it as
        // custom: the two rows have different presets.
        QCOMPARE(Checked(panel, 3), 0);
        QCOMPARE(changed.count(), 0);
    }

    void noFillAfterCustomAndBack()
    {
        ShapePropertyPanel panel;
        panel.SetProperty(20, 1, 1, Qt::red, QColor(1, 2, 3), true);
        QSignalSpy changed(&panel, &ShapePropertyPanel::SignalPropertyChanged);
        RowButton(panel, 5, 0)->click();
        QCOMPARE(changed.count(), 1);
        // The signal carries its arguments in the order of GetProperty: width, opacity, border,
        // fill, isFill. Index 4 is therefore the fill switch, 3 the fill colour and 2 the border
        // colour.
        QCOMPARE(changed.last().at(4).toBool(), false);
        QVERIFY(!RowSwatch(panel, 5)->isVisibleTo(&panel));
        // A colour from the fill editor: filled again, with that colour.
        CColorEditor* fillEditor = Editors(panel).value(1);
        fillEditor->setCurrentColor(QColor(9, 8, 7), false, true);
        // QTRY_COMPARE keeps the event loop running until the count matches, so the editor's
        // report may arrive after setCurrentColor has returned.
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(4).toBool(), true);
        QCOMPARE(changed.last().at(3).value<QColor>(), QColor(9, 8, 7));
        QCOMPARE(Checked(panel, 5), -1);
        QVERIFY(RowSwatch(panel, 5)->isVisibleTo(&panel));
        // A border preset reports the border and leaves the fill as it is.
        RowButton(panel, 3, 2)->click();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().at(2).value<QColor>(), QColor(81, 168, 255));
        QCOMPARE(changed.last().at(3).value<QColor>(), QColor(9, 8, 7));
    }

    void selectVisibility()
    {
        ShapePropertyPanel panel;
        panel.SetShapeSelectVisible(false);
        QVERIFY(!Caption(panel, 0)->isVisibleTo(&panel));
        QVERIFY(!panel.findChild<QWidget*>(QStringLiteral("widget_panel"))->isVisibleTo(&panel));
        // Hiding the shape choice takes away row 0 and the shape buttons; the border caption and
        // its row must remain usable.
        QVERIFY(Caption(panel, 2)->isVisibleTo(&panel));
        QVERIFY(RowButton(panel, 3, 0)->isVisibleTo(&panel));
        panel.SetShapeSelectVisible(true);
        QVERIFY(Caption(panel, 0)->isVisibleTo(&panel));
        QCOMPARE(Caption(panel, 0)->text(), QStringLiteral("Shapes (Rectangle)"));
    }

    void storedConfiguration()
    {
        QCOMPARE(ShapePropertyPanel::GetDefaultShapeType(), 20);
        const QVariantMap filled = ShapePropertyPanel::GetDefaultConfig();
        QCOMPARE(filled.size(), 6);
        QCOMPARE(filled.value(QStringLiteral("FillColor")).value<QColor>(), QColor(255, 240, 102));
        ShapePropertyPanel::SetDefaultConfig({{QStringLiteral("BorderWidth"), 3.0}});
        // A configuration without ShapeType falls back to the rectangle, so a partial map is valid
        // input.
        QCOMPARE(ShapePropertyPanel::GetDefaultShapeType(), 20);

        ShapePropertyPanel::SetDefaultConfig({{QStringLiteral("ShapeType"), 3},
                                              {QStringLiteral("BorderWidth"), 5.0},
                                              {QStringLiteral("Opacity"), 0.5},
                                              {QStringLiteral("BorderColor"), QColor(0, 0, 0)},
                                              {QStringLiteral("FillColor"), QColor(81, 168, 255)},
                                              {QStringLiteral("IsFill"), true}});
        ShapePropertyPanel panel;
        const QVariantMap config = panel.GetConfig();
        QCOMPARE(config.value(QStringLiteral("ShapeType")), QVariant(3));
        // The map held doubles and the comparison uses floats. 5.0 and 0.5 are exact in both
        // types, so the conversion cannot make them differ.
        QCOMPARE(config.value(QStringLiteral("BorderWidth")), QVariant(5.0f));
        QCOMPARE(config.value(QStringLiteral("Opacity")), QVariant(0.5f));
        QCOMPARE(config.value(QStringLiteral("FillColor")).value<QColor>(), QColor(81, 168, 255));
        QCOMPARE(config.value(QStringLiteral("IsFill")), QVariant(true));
        // 81, 168, 255 is the preset in column 2 of the fill row, so a stored colour is matched to
        // its button just as one given to SetProperty.
        QCOMPARE(Checked(panel, 5), 2);
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file and not in a header.
KVTEST_MAIN(TestShapePanel)
#include "panel_shape.moc"
