// The colour palette's grid positions, removal and clicks; the labelled value row and its numeric
// field.
#include "ccolorbutton.h"
#include "ccolorpalette.h"
#include "colorspinhslider.h"
#include "gradientslider.h"
#include "kvtest.h"
#include "mixedspinbox.h"

#include <QDialog>
#include <QGridLayout>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// Counts the buttons that are still children of the palette's widget. The size checks that
// directly follow a removal therefore need the removed button to be gone at once, not at some
// later turn of the event loop.
QList<CColorButton*> Swatches(CColorPalette& palette)
{
    return palette.widget()->findChildren<CColorButton*>();
}

QGridLayout* Grid(CColorPalette& palette)
{
    return qobject_cast<QGridLayout*>(palette.widget()->layout());
}

// Null means that the cell is empty or holds something other than a colour button. Tests use that
// to show that a vacated cell was really cleared.
CColorButton* SwatchAt(CColorPalette& palette, int row, int column)
{
    QLayoutItem* item = Grid(palette)->itemAtPosition(row, column);
    return item ? qobject_cast<CColorButton*>(item->widget()) : nullptr;
}

// Hues step by 30 degrees, so indexes 0 to 11 give different colours and 12 repeats 0. Nth(7), for
// example, has hue 210. The tests stay below 12, which lets a colour identify its index.
QColor Nth(int i)
{
    return QColor::fromHsv(i * 30 % 360, 200, 200);
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. The number texts expected later use a decimal point, and a
    // default locale with a comma would turn "0.5" into "0,5".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Colours fill the grid row by row, so a cell's list index is row * columns + column. With 6
    // columns, cell (1, 1) is index 7 and (0, 5) is index 5. The list and the button in the grid
    // are checked separately, as they could drift apart.
    void positionsFollowTheColumns()
    {
        CColorPalette palette(6);
        for (int i = 0; i < 8; ++i)
            palette.addColor(Nth(i));
        QCOMPARE(palette.colors().size(), 8);
        QCOMPARE(palette.colorAt(1, 1), Nth(7));
        QCOMPARE(palette.colorAt(0, 5), Nth(5));
        CColorButton* eighth = SwatchAt(palette, 1, 1);
        QVERIFY(eighth);
        QCOMPARE(eighth->color(), Nth(7));
        QCOMPARE(eighth->toolTip(), QStringLiteral("Ctrl + click to remove color"));
    }

    // Eight colours in 6 columns fill row 0 and the first two cells of row 1. Cell (0, 6) is the
    // telling case: the index formula gives 6, which exists in the list but belongs to cell (1,
    // 0), so the column needs its own bounds check. Cell (1, 2) gives 8, the first index past the
    // end.
    void positionsOutsideTheListAreIgnored_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("column past the columns") << 0 << 6;
        QTest::newRow("row past the colours") << 2 << 0;
        QTest::newRow("after the last colour") << 1 << 2;
        QTest::newRow("negative row") << -1 << 0;
        QTest::newRow("negative column") << 0 << -1;
    }
    void positionsOutsideTheListAreIgnored()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        CColorPalette palette(6);
        for (int i = 0; i < 8; ++i)
            palette.addColor(Nth(i));
        const QVector<QColor> before = palette.colors();
        // An invalid QColor is how colorAt says that there is nothing at a position. The two
        // changing calls must then leave both the list and the number of buttons alone.
        QVERIFY(!palette.colorAt(row, column).isValid());
        palette.setColor(Qt::red, row, column);
        palette.removeColor(row, column);
        QCOMPARE(palette.colors(), before);
        QCOMPARE(Swatches(palette).size(), 8);
    }

    void removalShiftsTheFollowingColours()
    {
        CColorPalette palette(6);
        for (int i = 0; i < 3; ++i)
            palette.addColor(Nth(i));
        palette.removeColor(0, 0);
        QCOMPARE(palette.colors(), (QVector<QColor>{Nth(1), Nth(2)}));
        QCOMPARE(Swatches(palette).size(), 2);
        QCOMPARE(SwatchAt(palette, 0, 0)->color(), Nth(1));
        QCOMPARE(SwatchAt(palette, 0, 1)->color(), Nth(2));
        // The last cell must be emptied after the shift, or a stale button would remain behind the
        // two colours.
        QVERIFY(!SwatchAt(palette, 0, 2));
    }

    // In 2 columns the five colours lie as 0 1 / 2 3 / 4. Removing (0, 1) takes out index 1, so
    // colour 4 moves from (2, 0) up to (1, 1) and row 2 becomes empty. The next colour added has
    // index 4 and lands on (2, 0) again.
    void removalAcrossRows()
    {
        CColorPalette palette(2);
        for (int i = 0; i < 5; ++i)
            palette.addColor(Nth(i));
        palette.removeColor(0, 1);
        QCOMPARE(palette.colors(), (QVector<QColor>{Nth(0), Nth(2), Nth(3), Nth(4)}));
        QCOMPARE(SwatchAt(palette, 1, 1)->color(), Nth(4));
        QVERIFY(!SwatchAt(palette, 2, 0));
        palette.addColor(Qt::red);
        QCOMPARE(SwatchAt(palette, 2, 0)->color(), QColor(Qt::red));
    }

    void setColorRecoloursItsSwatch()
    {
        CColorPalette palette(3);
        for (int i = 0; i < 4; ++i)
            palette.addColor(Nth(i));
        // With 3 columns this is index 3, the first cell of the second row. The neighbour at index
        // 2, cell (0, 2), is checked afterwards to catch a change that is off by one.
        palette.setColor(QColor(1, 2, 3), 1, 0);
        QCOMPARE(palette.colorAt(1, 0), QColor(1, 2, 3));
        QCOMPARE(SwatchAt(palette, 1, 0)->color(), QColor(1, 2, 3));
        QCOMPARE(SwatchAt(palette, 0, 2)->color(), Nth(2));
    }

    void clickReportsTheSwatchColour()
    {
        CColorPalette palette(4);
        for (int i = 0; i < 6; ++i)
            palette.addColor(Nth(i));
        // After this, cell (0, 1) holds the colour that was at index 2, so a button that reported
        // the colour or index it was created with would fail the check.
        palette.removeColor(0, 1);
        QSignalSpy clicked(&palette, &CColorPalette::colorClicked);
        SwatchAt(palette, 0, 1)->click();
        QCOMPARE(clicked.count(), 1);
        // The swatch that took the next colour reports that colour.
        QCOMPARE(clicked.first().first().value<QColor>(), Nth(2));
    }

    void gammaReachesEverySwatch()
    {
        CColorPalette palette(2);
        palette.addColor(QColor(64, 64, 64));
        float gamma = 2.0f;
        // One grey is added before this call and one after it, so the gamma must reach existing
        // buttons as well as later ones. #404040 is the unadjusted 64, 64, 64 and may appear in
        // neither style sheet.
        palette.setGamma(&gamma);
        palette.addColor(QColor(64, 64, 64));
        for (CColorButton* swatch : Swatches(palette))
            QVERIFY2(!swatch->styleSheet().contains(QStringLiteral("#404040")), qPrintable(swatch->styleSheet()));
    }

    // At most four decimals are shown and trailing zeros are dropped: a third becomes 0.3333,
    // while 0.125 does not become 0.1250 and 1.0 loses its point too.
    void spinTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("eighth") << 0.125 << "0.125";
        QTest::newRow("third") << 1.0 / 3 << "0.3333";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void spinTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        MixedSpinBox spin;
        QCOMPARE(spin.objectName(), QStringLiteral("MixedSpinBox"));
        QCOMPARE(spin.decimals(), 4);
        QCOMPARE(spin.textFromValue(value), text);
    }

    // Qt gives the main key and the keypad key different codes, so both are tried. Either must end
    // the edit by giving up the focus while the surrounding dialog stays open and is not accepted.
    void returnDropsFocusAndStaysInTheField_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void returnDropsFocusAndStaysInTheField()
    {
        QFETCH(int, key);
        QDialog dialog;
        // The dialog is the parent of the field and of the layout and deletes them both, so
        // nothing is freed by hand.
        auto* spin = new MixedSpinBox(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(spin);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        QTest::keyClick(spin, Qt::Key(key));
        QVERIFY(!spin->hasFocus());
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    void rowFieldAndSliderFollowEachOther()
    {
        ColorSpinHSlider row(QStringLiteral("Value"));
        row.setRange(0.0, 1.0);
        row.setValue(0.25);
        QCOMPARE(row.value(), 0.25);
        auto* spin = row.findChild<MixedSpinBox*>();
        auto* slider = row.findChild<GradientSlider*>();
        QVERIFY(spin && slider);
        QCOMPARE(spin->value(), 0.25);

        // The spy starts after the initial range and value are set, so its count covers just the
        // slider move. One report is expected: bringing the field to 0.75 must not echo back as a
        // second change.
        QSignalSpy changed(&row, &ColorSpinHSlider::valueChanged);
        slider->setValue(0.75);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toDouble(), 0.75);
        QCOMPARE(spin->value(), 0.75);

        // A finished edit in the field moves the slider.
        spin->setValue(0.5);
        // Setting the value from code does not emit editingFinished, so the test emits it in place
        // of a user who leaves the field or presses Return.
        emit spin->editingFinished();
        QCOMPARE(slider->value(), 0.5);
        QCOMPARE(row.value(), 0.5);

        row.setGradient(Qt::black, Qt::white);
        // The gradient comes back as a list of stops whose second member is the colour; two end
        // colours give two stops, with white last.
        QCOMPARE(row.gradient().size(), 2);
        QCOMPARE(row.gradient().last().second, QColor(Qt::white));
    }
};

KVTEST_MAIN(TestPalette)
#include "panel_palette.moc"
