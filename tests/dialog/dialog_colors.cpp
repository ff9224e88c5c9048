// The preset colour table, its lookups, the swatch style and the hover reset.
#include "common/colorhelpers.h"
#include "kvtest.h"

#include <QLabel>
#include <QPushButton>

class TestColorHelpers : public QObject
{
    Q_OBJECT

private slots:
    void presetLookup_data();
    void presetLookup();
    void indexOfColor_data();
    void indexOfColor();
    void swatchStyle();
    void hoverStateCleared();
};

// The rows just outside the table, -1 and 7, expect black. Index 0 holds black as well, so the
// colour alone does not tell a caller whether the index was valid.
void TestColorHelpers::presetLookup_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("color");
    QTest::newRow("below") << -1 << QColor(0, 0, 0);
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
    QTest::newRow("yellow") << 1 << QColor(255, 240, 102);
    QTest::newRow("red") << 4 << QColor(255, 104, 95);
    QTest::newRow("purple") << 6 << QColor(175, 96, 255);
    QTest::newRow("above") << 7 << QColor(0, 0, 0);
}

void TestColorHelpers::presetLookup()
{
    QFETCH(int, index);
    QFETCH(QColor, color);
    QCOMPARE(GetPresetColor(index), color);
    QCOMPARE(GetPresetColor(index).alpha(), 255);
}

void TestColorHelpers::indexOfColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("index");
    QTest::newRow("blue") << QColor(81, 168, 255) << 2;
    QTest::newRow("green") << QColor(104, 222, 100) << 5;
    // Differs from preset 1 only in green, 239 for 240: the match is exact, not nearest.
    QTest::newRow("one off") << QColor(255, 239, 102) << -1;
    // The components of preset 4 with alpha 128 find nothing, so alpha takes part in the match.
    QTest::newRow("translucent red") << QColor(255, 104, 95, 128) << -1;
    QTest::newRow("black") << QColor(Qt::black) << 0;
}

void TestColorHelpers::indexOfColor()
{
    QFETCH(QColor, color);
    QFETCH(int, index);
    QCOMPARE(IndexOfPresetColor(color), index);
}

void TestColorHelpers::swatchStyle()
{
    QLabel label;
    // name() turns 182, 203, 222 into "#b6cbde", the value expected at the end of the style. The
    // selector passed in appears behind "QLabel".
    SetColorLabelStyle(&label, QStringLiteral("#label_custom"), QColor(182, 203, 222).name());
    QCOMPARE(label.styleSheet(),
             QStringLiteral("QLabel#label_custom{border-radius: 2px;border: 1px solid #808080;background: "
                            "#b6cbde;}"));
}

void TestColorHelpers::hoverStateCleared()
{
    QPushButton button;
    button.setAttribute(Qt::WA_Hover);
    // Set by hand, since no pointer enters a button that is never shown.
    button.setAttribute(Qt::WA_UnderMouse, true);
    ClearHoverState(&button);
    QVERIFY(!button.testAttribute(Qt::WA_UnderMouse));
    // A null button must be accepted; a crash here would end the whole run.
    ClearHoverState(nullptr);
}

KVTEST_MAIN(TestColorHelpers)
#include "dialog_colors.moc"
