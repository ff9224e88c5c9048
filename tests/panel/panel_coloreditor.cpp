// The colour kit: the wheel's colour maths, the real-valued slider and its gradient, the swatch, the
// hexadecimal field, the editor's round trips between its parts, and the screen picker on an
// injected screen picture.
#include "ccolorbutton.h"
#include "ccoloreditor.h"
#include "ccolorpicker.h"
#include "ccolorwheel.h"
#include "colorlineedit.h"
#include "gradientslider.h"
#include "kvtest.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {

// Hue runs in a circle from 0 to 1, so the distance is the shorter way round: 0.99 and 0.01 lie
// 0.98 apart directly but 0.02 apart across the wrap.
bool NearHue(qreal a, qreal b, qreal tolerance)
{
    const qreal d = qAbs(a - b);
    return qMin(d, 1.0 - d) <= tolerance;
}

// A screen picture of four coloured bands, each width / 4 wide.
QPixmap Bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, QColor(10, 20, 30)};
    // Column x gets band x * 4 / width: at width 200, x = 60 gives 240 / 200 = 1, green, and x =
    // 190 gives 760 / 200 = 3, the last colour.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, colors[qMin(3, x * 4 / width)]);
    return QPixmap::fromImage(image);
}

// Every screen read during the test comes from this picture of a 200 x 100 desktop at (300, 200).
class InjectedScreen
{
public:
    explicit InjectedScreen(QPixmap picture)
    {
        // The lambda keeps its own copy of the pixmap because it is called after the constructor's
        // parameter is gone. The area stays 200 x 100 even when the picture has more pixels, which
        // is how a test imitates a screen with a scale of 2.
        CColorPicker::SetGrabFunction([picture](QRect* area) {
            *area = QRect(300, 200, 200, 100);
            return picture;
        });
    }
    // Runs even when a failed check leaves the test early, so the picture does not carry over into
    // later tests.
    ~InjectedScreen() { CColorPicker::SetGrabFunction(nullptr); }
};

// For tests where the editor creates the picker and the test holds no pointer to it. The result is
// null while no picker is visible, so callers wait for it first.
CColorPicker* OpenPicker()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picker = qobject_cast<CColorPicker*>(widget); picker && picker->isVisible())
            return picker;
    return nullptr;
}

// The events are delivered synchronously, the move first, so the widget has seen the pointer at
// the spot before the press. The release names the button that went up and reports no button as
// still held.
void Click(QWidget* widget, Qt::MouseButton button, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The fields share one object name, so the index relies on the order in which findChildren lists
// them. An index past the end gives null.
QLineEdit* Edit(CColorEditor& editor, int index)
{
    // Red, green, blue, then the hexadecimal field.
    return editor.findChildren<QLineEdit*>(QStringLiteral("line_edit")).value(index);
}

// Joins the texts as they stand in the fields, so an emptied field shows up as two blanks in a
// row.
QString RgbText(CColorEditor& editor)
{
    return QStringLiteral("%1 %2 %3")
        .arg(Edit(editor, 0)->text(), Edit(editor, 1)->text(), Edit(editor, 2)->text());
}

} // namespace

// The tests drive the widgets with synthetic events and find the editor's parts by type or object
// name, so renaming line_edit, button_color or button_picker breaks them.
class TestColorEditor : public QObject
{
    Q_OBJECT

private slots:
    void wheelColourUnderAPoint_data()
    {
        QTest::addColumn<QPoint>("offset"); // from the centre
        QTest::addColumn<qreal>("hue");
        QTest::addColumn<qreal>("saturation");
        // Hue is the anticlockwise angle from the right as a fraction of a turn; y grows
        // downwards, so (0, -96) is a quarter turn, 0.25. Saturation is the distance over the
        // radius: 48 / 96 = 0.5.
        QTest::newRow("centre") << QPoint(0, 0) << 0.0 << 0.0;
        QTest::newRow("right, half way") << QPoint(48, 0) << 0.0 << 0.5;
        QTest::newRow("above") << QPoint(0, -96) << 0.25 << 1.0;
        QTest::newRow("left") << QPoint(-96, 0) << 0.5 << 1.0;
        QTest::newRow("below") << QPoint(0, 96) << 0.75 << 1.0;
        // The angle is 45 / 360 = 0.125, and the distance is sqrt(48 * 48 + 48 * 48) = 67.9, which
        // over 96 gives 0.7071.
        QTest::newRow("upper right") << QPoint(48, -48) << 0.125 << 0.7071;
        // 200 / 96 would be about 2.08; a point beyond the rim keeps its angle and is held at full
        // saturation.
        QTest::newRow("outside the disc") << QPoint(200, 0) << 0.0 << 1.0;
    }

    void wheelColourUnderAPoint()
    {
        QFETCH(QPoint, offset);
        QFETCH(qreal, hue);
        QFETCH(qreal, saturation);
        CColorWheel wheel;
        wheel.resize(200, 200);
        wheel.show();
        QCOMPARE(wheel.radius(), 96);
        // Hue and saturation of 0.3 match no row, so a right answer must come from the point. The
        // brightness of 0.6 is the part that has to carry over.
        wheel.setColor(QColor::fromHsvF(0.3, 0.3, 0.6));
        // For a side of 200, QRect::center gives (0 + 199) / 2 = 99 in whole numbers, so the
        // offsets count from 99 and not from 100.
        const QColor picked = wheel.colorAt(QPointF(QPoint(99, 99) + offset));
        QVERIFY(picked.isValid());
        // hsvHueF returns -1 for a colour without hue, which the centre may yield; qMax turns that
        // into the 0 the row expects.
        QVERIFY2(NearHue(qMax<qreal>(0, picked.hsvHueF()), hue, 0.003),
                 qPrintable(QString::number(picked.hsvHueF())));
        QVERIFY(qAbs(picked.hsvSaturationF() - saturation) < 0.01);
        // The brightness is the wheel's.
        QVERIFY(qAbs(picked.valueF() - 0.6) < 0.01);
    }

    void wheelMarkerAndPointAgree_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << QColor(255, 0, 0);
        QTest::newRow("pale blue") << QColor(150, 170, 255);
        QTest::newRow("dark green") << QColor(10, 90, 20);
        QTest::newRow("grey") << QColor(128, 128, 128);
        QTest::newRow("editor's first colour") << QColor("#000090");
    }

    void wheelMarkerAndPointAgree()
    {
        QFETCH(QColor, color);
        CColorWheel wheel;
        // Width and height differ, so swapping the two centre coordinates in one of the two
        // conversions would show.
        wheel.resize(240, 200);
        wheel.show();
        wheel.setColor(color);
        const QColor back = wheel.colorAt(wheel.markerPosition(color));
        // One pixel of the 96-pixel radius.
        QVERIFY(qAbs(back.hsvSaturationF() - color.hsvSaturationF()) < 0.011);
        // Close to the centre a shift of a fraction of a pixel turns the hue a long way, and grey
        // has no hue at all, so weakly saturated colours are checked by saturation and brightness
        // alone.
        if (color.hsvSaturationF() > 0.1)
            QVERIFY(NearHue(back.hsvHueF(), color.hsvHueF(), 0.01));
        QCOMPARE(back.value(), color.value());
    }

    void wheelDrawsAgainOnlyForANewBrightness()
    {
        CColorWheel wheel;
        wheel.resize(200, 200);
        wheel.show();
        wheel.setColor(QColor::fromHsv(0, 255, 200));
        // Counting starts after the first colour, so earlier drawing does not matter. A new hue
        // and saturation at value 200 must leave the count alone; the drop to 90 must add exactly
        // one.
        const int drawn = wheel.renderCount();
        wheel.setColor(QColor::fromHsv(120, 100, 200));
        QCOMPARE(wheel.renderCount(), drawn);
        wheel.setColor(QColor::fromHsv(120, 100, 90));
        QCOMPARE(wheel.renderCount(), drawn + 1);
        // A disabled wheel keeps its colour.
        wheel.setEnabled(false);
        wheel.setColor(Qt::yellow);
        QCOMPARE(wheel.color(), QColor::fromHsv(120, 100, 90));
    }

    void wheelClickPicksAndTooSmallAWheelGivesNothing()
    {
        CColorWheel wheel;
        wheel.resize(200, 200);
        wheel.show();
        wheel.setColor(QColor::fromHsvF(0, 0, 1.0));
        QSignalSpy selected(&wheel, &CColorWheel::colorSelected);
        // The point (3, 99) lies 96 pixels left of the centre, on the rim, where the hue is 0.5.
        QTest::mouseClick(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(99 - 96, 99));
        QCOMPARE(selected.count(), 1);
        QVERIFY(NearHue(selected.at(0).at(0).value<QColor>().hsvHueF(), 0.5, 0.003));
        CColorWheel tiny;
        tiny.resize(8, 8);
        tiny.show();
        QSignalSpy none(&tiny, &CColorWheel::colorSelected);
        // An invalid QColor is the answer for no colour, so callers have to check isValid; the
        // click below must not pass such a colour on through the signal.
        QVERIFY(!tiny.colorAt(QPointF(1, 1)).isValid());
        QTest::mouseClick(&tiny, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(none.count(), 0);
    }

    void sliderRealRange()
    {
        JumpableSlider slider;
        slider.setRange(0.0, 1.0);
        // The real range lies on top of QSlider's whole-number positions: 1.0 in steps of 0.0001
        // makes 10000 of them, so 0.5 sits at 5000.
        QCOMPARE(slider.QSlider::maximum(), 10000);
        slider.setValue(0.5);
        QCOMPARE(slider.QSlider::value(), 5000);
        QCOMPARE(slider.value(), 0.5);
        // Halves round away from zero.
        slider.setValue(0.00005);
        // 0.00005 is half a step of 0.0001, and position 0.5 becomes 1.
        QCOMPARE(slider.QSlider::value(), 1);
        slider.setValue(7.0);
        QCOMPARE(slider.value(), 1.0);
        // A maximum below the minimum of 0 is ignored, and both the real and the whole-number
        // maximum stay as they were.
        slider.setMaximum(-1.0);
        QCOMPARE(slider.maximum(), 1.0);
        QCOMPARE(slider.QSlider::maximum(), 10000);
        slider.setStep(0.01);
        // A new step divides the same range afresh: 1.0 / 0.01 = 100 positions.
        QCOMPARE(slider.QSlider::maximum(), 100);
    }

    void sliderJumpsToThePress_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<double>("value");
        QTest::newRow("left end") << int(Qt::Horizontal) << false << QPoint(0, 5) << 0.0;
        // x = 200 is one past the last pixel, 199, of a slider 200 wide, which makes the fraction
        // 200 / 200 exactly 1.
        QTest::newRow("right end") << int(Qt::Horizontal) << false << QPoint(200, 5) << 1.0;
        QTest::newRow("a quarter") << int(Qt::Horizontal) << false << QPoint(50, 5) << 0.25;
        QTest::newRow("inverted quarter") << int(Qt::Horizontal) << true << QPoint(50, 5) << 0.75;
        QTest::newRow("vertical bottom") << int(Qt::Vertical) << false << QPoint(5, 200) << 0.0;
        // A vertical slider grows upwards, so a press at 50 of 200 from the top means 1 - 0.25 =
        // 0.75.
        QTest::newRow("vertical quarter from the top") << int(Qt::Vertical) << false << QPoint(5, 50) << 0.75;
    }

    void sliderJumpsToThePress()
    {
        QFETCH(int, orientation);
        QFETCH(bool, inverted);
        QFETCH(QPoint, at);
        QFETCH(double, value);
        JumpableSlider slider(Qt::Orientation(orientation), nullptr);
        slider.setRange(0.0, 1.0);
        slider.setInvertedAppearance(inverted);
        // A square gives both orientations a length of 200, so the rows can share their numbers.
        slider.resize(200, 200);
        QSignalSpy changed(&slider, qOverload<double>(&JumpableSlider::valueChanged));
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(qAbs(slider.value() - value) < 1e-9);
        // The press that jumps must also take hold of the handle until the release.
        QVERIFY(slider.isSliderDown());
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!slider.isSliderDown());
        // A press at 0 leaves the slider at its starting value, so there may be no signal, and
        // last() needs at least one.
        if (value != 0.0)
            QVERIFY(qAbs(changed.last().at(0).toDouble() - value) < 1e-9);
    }

    void gradientHandleAndStops()
    {
        GradientSlider slider;
        slider.setRange(0.0, 1.0);
        slider.resize(180, 24);
        slider.setValue(0.0);
        QCOMPARE(slider.handleRect(), QRect(0, 0, 10, 24));
        slider.setValue(1.0);
        // The handle is 10 wide and travels 180 - 10 = 170 pixels, so at the maximum its right
        // edge meets the slider's.
        QCOMPARE(slider.handleRect(), QRect(170, 0, 10, 24));
        slider.setValue(0.5);
        // The left edge is at 0.5 * 170 = 85 and the last column at 94; QRect::center gives (85 +
        // 94) / 2 = 89 in whole numbers.
        QCOMPARE(slider.handleRect().center().x(), 89);
        slider.setGradient(Qt::red, Qt::blue);
        const QGradientStops two = slider.gradient();
        // Has to come before the call that warns. The text must match exactly, and the test also
        // fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "ColorSlider::setGradient: colors size should >= 2");
        slider.setGradient(QGradientStops{{0.0, Qt::green}});
        QCOMPARE(slider.gradient(), two);
    }

    void swatchStyle()
    {
        CColorButton swatch;
        swatch.setColor(QColor(255, 14, 0));
        // The sheet is compared as plain text, so even a change of spacing or order in the swatch
        // must be repeated here.
        QCOMPARE(swatch.styleSheet(),
                 QStringLiteral(
                     "QPushButton{background-color:#ff0e00;border:1px solid #808080;border-radius:6px;}"));
        float gamma = 2.0f;
        swatch.setColor(QColor(64, 64, 64));
        // Set after the colour on purpose: the new gamma alone must rebuild the style sheet.
        swatch.setGamma(&gamma);
        // 64 / 255 raised to 1 / 2 is 0.501: 128.
        QVERIFY(swatch.styleSheet().contains(QStringLiteral("background-color:#808080;")));
    }

    void hexFieldKeys()
    {
        ColorLineEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("#"));
        // With the cursor right behind the '#', a backspace would delete it, and G is not a
        // hexadecimal digit; both keys must leave the text alone.
        edit.setCursorPosition(1);
        QTest::keyClick(&edit, Qt::Key_G);
        QCOMPARE(edit.text(), QStringLiteral("#"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("#"));
        QTest::keyClicks(&edit, QStringLiteral("a1F"));
        QCOMPARE(edit.text(), QStringLiteral("#a1F"));
        // A selection that includes the '#' is the other way to delete it; the digits go and the
        // mark stays.
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("#"));
        // Text set by the program takes another path than typed keys, and a missing '#' is put in
        // front.
        edit.setText(QStringLiteral("ff0000"));
        QCOMPARE(edit.text(), QStringLiteral("#ff0000"));
    }

    void editorStartsDarkBlue()
    {
        CColorEditor editor;
        QCOMPARE(editor.currentColor(), QColor("#000090"));
        QCOMPARE(Edit(editor, 3)->text(), QStringLiteral("#000090"));
        QCOMPARE(RgbText(editor), QStringLiteral("0 0 144"));
        // The brightness slider's position is 1 - value.
        auto* slider = editor.findChild<GradientSlider*>();
        // 1 - 144 / 255 is about 0.4353; the slider holds whole positions, hence the small
        // tolerance.
        QVERIFY(qAbs(slider->value() - (1.0 - 144 / 255.0)) < 0.0001);
        QCOMPARE(editor.findChild<CColorWheel*>()->color(), QColor("#000090"));
    }

    // The six presets share the width of the brightness slider above them, edge to edge, with even
    // gaps.
    void presetsSpanTheRow()
    {
        CColorEditor editor;
        editor.show();
        // The layout has to place the children before their geometry can be measured.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QList<CColorButton*> buttons =
            editor.findChildren<CColorButton*>(QStringLiteral("button_color"));
        QCOMPARE(buttons.size(), 7); // the current colour's swatch, then the presets
        const QList<CColorButton*> presets = buttons.mid(1);
        const QRect slider = editor.findChild<GradientSlider*>()->geometry();
        QCOMPARE(presets.first()->geometry().left(), slider.left());
        QCOMPARE(presets.last()->geometry().right(), slider.right());
        QList<int> gaps;
        for (int i = 1; i < presets.size(); ++i) {
            QCOMPARE(presets.at(i)->geometry().top(), presets.first()->geometry().top());
            // QRect::right is the last column inside the button, so each figure is one more than
            // the empty pixels between two presets. That does not disturb the comparison, which
            // looks at differences alone.
            gaps << presets.at(i)->geometry().left() - presets.at(i - 1)->geometry().right();
        }
        const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
        // Spare pixels need not divide evenly among the five gaps: 52 of them can be shared out as
        // 10, 10, 10, 11, 11.
        QVERIFY2(*most - *least <= 1, qPrintable(QStringLiteral("uneven gaps")));
    }

    // Every part of the editor takes the colour made in any other part.
    void editorRoundTrips_data()
    {
        // Written as kind:value; the test picks the part of the editor by the kind and reads the
        // value in that part's own terms.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<QString>("hex"); // the hex field afterwards
        // Three digits are doubled, so a becomes AA. The field the user types in keeps its text,
        // while a colour coming from the slider or a preset is written there as six capital
        // digits.
        QTest::newRow("short hex keeps the typed text") << "hex:#abc" << QColor(0xAA, 0xBB, 0xCC) << "#abc";
        QTest::newRow("six digits") << "hex:#12ab34" << QColor(0x12, 0xAB, 0x34) << "#12ab34";
        // QColor has no five-digit form, so the colour stays while the unfinished text remains for
        // further typing.
        QTest::newRow("five digits leave the colour") << "hex:#abc12" << QColor("#000090") << "#abc12";
        QTest::newRow("red field") << "red:7" << QColor(7, 0, 144) << "#070090";
        // Green was 0 already, so the colour is the same with the field emptied.
        QTest::newRow("emptied green field") << "green:" << QColor("#000090") << "#000090";
        // The slider shows 1 - value, so its left end is full brightness: blue rises from 144 to
        // 255 while hue and saturation stay.
        QTest::newRow("brightness to the left end")
            << "slider:0" << QColor::fromHsv(240, 255, 255) << "#0000FF";
        QTest::newRow("brightness to the right end") << "slider:1" << QColor(0, 0, 0) << "#000000";
        // The left rim is hue 180 at full saturation, and the brightness of 144, hexadecimal 90,
        // is kept: no red, green and blue at 144.
        QTest::newRow("wheel to the left") << "wheel:-96,0" << QColor::fromHsv(180, 255, 144) << "#009090";
        QTest::newRow("preset") << "preset:3" << QColor(255, 14, 0) << "#FF0E00";
    }

    void editorRoundTrips()
    {
        QFETCH(QString, input);
        QFETCH(QColor, expected);
        QFETCH(QString, hex);
        CColorEditor editor;
        editor.show();
        QSignalSpy announced(&editor, &CColorEditor::currentColorChanged);
        const QString kind = input.section(QLatin1Char(':'), 0, 0);
        const QString value = input.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("hex")) {
            Edit(editor, 3)->setText(value);
        } else if (kind == QLatin1String("red") || kind == QLatin1String("green")) {
            Edit(editor, kind == QLatin1String("red") ? 0 : 1)->setText(value);
        } else if (kind == QLatin1String("slider")) {
            auto* slider = editor.findChild<GradientSlider*>();
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier,
                              QPoint(value.toInt() * slider->width(), slider->height() / 2));
        } else if (kind == QLatin1String("wheel")) {
            auto* wheel = editor.findChild<CColorWheel*>();
            const QStringList xy = value.split(QLatin1Char(','));
            const QPoint centre = wheel->rect().center();
            // The rows assume a radius of 96, so their offsets are scaled to the editor's wheel:
            // -96 * r / 96 = -r, again the rim.
            const int r = wheel->radius();
            QTest::mouseClick(wheel, Qt::LeftButton, Qt::NoModifier,
                              centre + QPoint(xy[0].toInt() * r / 96, xy[1].toInt() * r / 96));
        } else {
            // Position 0 in the list is the swatch of the current colour, so preset 3 is entry 4.
            auto* preset =
                editor.findChildren<CColorButton*>(QStringLiteral("button_color")).value(value.toInt() + 1);
            QVERIFY(preset);
            preset->click();
        }
        const QColor now = editor.currentColor();
        // One step per channel allows for rounding on the way through slider positions and HSV.
        // The number fields and the wheel are then compared with the colour the editor really
        // holds, so they must agree without tolerance.
        QVERIFY2(qAbs(now.red() - expected.red()) <= 1 && qAbs(now.green() - expected.green()) <= 1 &&
                     qAbs(now.blue() - expected.blue()) <= 1,
                 qPrintable(now.name()));
        QCOMPARE(Edit(editor, 3)->text(), hex);
        if (input == QLatin1String("green:"))
            QCOMPARE(RgbText(editor), QStringLiteral("0  144")); // the emptied field stays empty
        else
            QCOMPARE(RgbText(editor),
                     QStringLiteral("%1 %2 %3").arg(now.red()).arg(now.green()).arg(now.blue()));
        QCOMPARE(editor.findChild<CColorWheel*>()->color().rgb(), now.rgb());
        if (now != QColor("#000090")) {
            // A change made by the user is announced once, after the quiet period.
            QTRY_COMPARE(announced.count(), 1);
            QCOMPARE(announced.at(0).at(0).value<QColor>(), now);
        }
    }

    void pickerGeometry_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QRect>("magnifier");
        QTest::addColumn<QRect>("source");
        // The magnifier is 100 x 100 around the cursor, 500 - 50 = 450 and 300 - 50 = 250, and
        // shows a source of 50 x 50, which makes the enlargement twofold.
        QTest::newRow("dpr 1") << QPoint(500, 300) << 1.0 << QRect(450, 250, 100, 100)
                               << QRect(475, 275, 50, 50);
        // The source is in device pixels: the cursor is at 500 * 1.5 = 750 and the side is 50 *
        // 1.5 = 75, so the left edge is 750 - 37.5 = 712.5, cut to 712.
        QTest::newRow("dpr 1.5") << QPoint(500, 300) << 1.5 << QRect(450, 250, 100, 100)
                                 << QRect(712, 412, 75, 75);
        // Near the corner both rectangles run into negative coordinates and are not clipped or
        // moved, which keeps the pointer in their middle.
        QTest::newRow("dpr 2") << QPoint(10, 4) << 2.0 << QRect(-40, -46, 100, 100)
                               << QRect(-30, -42, 100, 100);
    }

    void pickerGeometry()
    {
        QFETCH(QPoint, cursor);
        QFETCH(qreal, dpr);
        QFETCH(QRect, magnifier);
        QFETCH(QRect, source);
        QCOMPARE(CColorPicker::MagnifierRect(cursor), magnifier);
        QCOMPARE(CColorPicker::SourceRect(cursor, dpr), source);
    }

    void pickerReportsThePixelUnderThePointer_data()
    {
        QTest::addColumn<int>("scale"); // device pixels per desktop pixel
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("color");
        QTest::newRow("first band") << 1 << QPoint(10, 50) << QColor(Qt::red);
        QTest::newRow("third band") << 1 << QPoint(120, 10) << QColor(Qt::blue);
        // The point is in desktop pixels. At scale 2 it reads x = 380 of 400, and 380 * 4 / 400 =
        // 3, the last band; without the scaling 190 would land in the second band, green.
        QTest::newRow("last band at 2x") << 2 << QPoint(190, 90) << QColor(10, 20, 30);
        QTest::newRow("second band at 2x") << 2 << QPoint(60, 5) << QColor(Qt::green);
    }

    void pickerReportsThePixelUnderThePointer()
    {
        QFETCH(int, scale);
        QFETCH(QPoint, at);
        QFETCH(QColor, color);
        InjectedScreen screen(Bands(200 * scale, 100 * scale));
        // The picker deletes itself when it is done. QPointer turns null at that moment, which
        // gives the test something to wait for.
        QPointer<CColorPicker> picker = new CColorPicker;
        QVERIFY(picker->startPick());
        // The window takes the area the grab function reported, not the size of the picture, which
        // is twice as large at scale 2.
        QCOMPARE(picker->geometry(), QRect(300, 200, 200, 100));
        QSignalSpy selected(picker.data(), &CColorPicker::colorSelected);
        Click(picker, Qt::LeftButton, at);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<QColor>(), color);
        QCOMPARE(selected.at(0).at(0).value<QColor>().alpha(), 255);
        QTRY_VERIFY(picker.isNull());
    }

    void pickerEndsWithoutAColour_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("right click") << "right";
        QTest::newRow("Escape") << "escape";
        // Return ends the pick like Escape and does not accept the colour under the pointer.
        QTest::newRow("Return") << "return";
    }

    void pickerEndsWithoutAColour()
    {
        QFETCH(QString, how);
        InjectedScreen screen(Bands(200, 100));
        QPointer<CColorPicker> picker = new CColorPicker;
        QVERIFY(picker->startPick());
        QSignalSpy selected(picker.data(), &CColorPicker::colorSelected);
        if (how == QLatin1String("right"))
            Click(picker, Qt::RightButton, QPoint(10, 10));
        else
            QTest::keyClick(picker, how == QLatin1String("escape") ? Qt::Key_Escape : Qt::Key_Return);
        QTRY_VERIFY(picker.isNull());
        // The spy keeps its record after the picker is gone, so the zero covers the picker's whole
        // life.
        QCOMPARE(selected.count(), 0);
    }

    // The editor and its owner step aside while the user picks and come back afterwards, with the
    // picked colour or without one.
    void editorPicksFromTheScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("picked") << "pick" << QColor(Qt::green);
        QTest::newRow("cancelled") << "escape" << QColor("#000090");
    }

    void editorPicksFromTheScreen()
    {
        QFETCH(QString, how);
        QFETCH(QColor, expected);
        InjectedScreen screen(Bands(200, 100));
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        // The owner's destructor deletes the editor. The injected screen is declared before the
        // owner and therefore outlives both.
        auto* editor = new CColorEditor(&owner);
        editor->show();
        auto* button = editor->findChild<QPushButton*>(QStringLiteral("button_picker"));
        QVERIFY(button);
        QVERIFY(button->isVisibleTo(editor));
        QVERIFY(button->isEnabled());
        QSignalSpy announced(editor, &CColorEditor::currentColorChanged);
        button->click();
        // Both windows must be hidden by the time click returns, while the picker may appear
        // later, which is why the code below waits for it.
        QVERIFY(!editor->isVisible());
        QVERIFY(!owner.isVisible());
        if (how == QLatin1String("pick")) {
            QTRY_VERIFY(OpenPicker());
            // 70 * 4 / 200 = 1 in whole numbers, the green band.
            Click(OpenPicker(), Qt::LeftButton, QPoint(70, 40));
        } else if (how == QLatin1String("escape")) {
            QTRY_VERIFY(OpenPicker());
            QTest::keyClick(OpenPicker(), Qt::Key_Escape);
        }
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(owner.isVisible());
        QCOMPARE(editor->currentColor(), expected);
        if (how == QLatin1String("pick"))
            QTRY_COMPARE(announced.count(), 1);
        else
            QCOMPARE(announced.count(), 0);
        // Once the guard time is over the editor closes again on request.
        QTRY_VERIFY_WITH_TIMEOUT((editor->close(), !editor->isVisible()), 2000);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included in the same file,
// after the class.
KVTEST_MAIN(TestColorEditor)
#include "panel_coloreditor.moc"
