// The pencil popup: values loaded without a report, committed edits clamped and reported once, the
// colour row with presets and a custom colour, the stored configuration, and the popup staying open
// while its colour editor is.
#include "ccoloreditor.h"
#include "kvtest.h"
#include "pencilpropertypanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

namespace {

QSlider* Slider(PencilPropertyPanel& panel, const char* name)
{
    return panel.findChild<QSlider*>(QString::fromLatin1(name));
}

// The opacity edit comes first, the thickness edit second (both carry one name).
QLineEdit* Edit(PencilPropertyPanel& panel, int index)
{
    // QList::value returns null for an index past the end, where operator[] would be out of
    // bounds. The index depends on the order of the panel's children, so moving the two edits in
    // the panel would swap them here.
    return panel.findChildren<QLineEdit*>(QStringLiteral("edit_opacity")).value(index);
}

QPushButton* Button(PencilPropertyPanel& panel, const QString& name)
{
    return panel.findChild<QPushButton*>(name);
}

QLabel* Swatch(PencilPropertyPanel& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("label_custom"));
}

// Asks the six preset buttons in order for their checked state and returns the index of the first
// that is checked, or -1 when the colour is a custom one. A missing button would be a null
// dereference, so the names button_color0 to button_color5 must exist.
int CheckedPreset(PencilPropertyPanel& panel)
{
    for (int i = 0; i < 6; ++i)
        if (Button(panel, QStringLiteral("button_color%1").arg(i))->isChecked())
            return i;
    return -1;
}

// setText does not emit editingFinished, so the signal is sent by hand, as if the user had pressed
// Return or left the field. setText also bypasses input validation, which is how values such as -7
// get as far as the panel's own clamping.
void Commit(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

class TestPencilPanel : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function and each data row. The default configuration is
    // static, so without this reset the values stored by one test would show up in the next panel.
    void init() { PencilPropertyPanel::SetDefaultConfig({}); }

    // Thickness runs from 1 to 12 and opacity from 1 to 100 percent. Width drops its fraction, 3.9
    // giving 3, but opacity must be rounded: 0.29f is slightly less than 0.29, so multiplying by
    // 100 in double and truncating would show 28. The rows for 0.53 and 0.59 have the same trap.
    void loadedValuesAreShownNotReported_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("percent");
        QTest::addColumn<float>("readWidth");
        QTest::addColumn<float>("readOpacity");
        QTest::newRow("below the ranges") << 0.5f << 0.0f << 1 << 1 << 1.0f << 0.01f;
        QTest::newRow("above the ranges") << 20.0f << 1.5f << 12 << 100 << 12.0f << 1.0f;
        QTest::newRow("width truncated") << 3.9f << 0.29f << 3 << 29 << 3.0f << 0.29f;
        QTest::newRow("0.53 shows 53") << 2.0f << 0.53f << 2 << 53 << 2.0f << 0.53f;
        QTest::newRow("0.59 shows 59") << 2.0f << 0.59f << 2 << 59 << 2.0f << 0.59f;
    }
    void loadedValuesAreShownNotReported()
    {
        QFETCH(float, width);
        QFETCH(float, opacity);
        QFETCH(int, thickness);
        QFETCH(int, percent);
        QFETCH(float, readWidth);
        QFETCH(float, readOpacity);
        PencilPropertyPanel panel;
        QSignalSpy changed(&panel, &PencilPropertyPanel::SignalPropertyChanged);
        panel.SetProperty(width, opacity, QColor(255, 104, 95));
        QCOMPARE(Slider(panel, "slider_thickness")->value(), thickness);
        QCOMPARE(Edit(panel, 1)->text(), QString::number(thickness));
        QCOMPARE(Slider(panel, "slider_opacity")->value(), percent);
        QCOMPARE(Edit(panel, 0)->text(), QString::number(percent));
        float w = 0;
        float o = 0;
        QColor c;
        // GetProperty hands back the clamped values and not the ones passed in, so a width of 20
        // reads as 12.
        panel.GetProperty(w, o, c);
        QCOMPARE(w, readWidth);
        QCOMPARE(o, readOpacity);
        QCOMPARE(changed.count(), 0);
        // Committing the shown opacity reports the same fraction that was loaded.
        Commit(Edit(panel, 0), Edit(panel, 0)->text());
        // The commit is reported although the number did not change. The panel turns 29 percent
        // back into a fraction, which must equal the loaded 0.29f, or merely confirming a field
        // would alter the opacity.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(1).toFloat(), readOpacity);
    }

    void committedEditsAreClampedAndReportedOnce_data()
    {
        QTest::addColumn<int>("edit"); // 0 opacity, 1 thickness
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::newRow("thickness 0") << 1 << "0" << 1;
        QTest::newRow("thickness negative") << 1 << "-7" << 1;
        QTest::newRow("thickness 99") << 1 << "99" << 12;
        QTest::newRow("thickness 5") << 1 << "5" << 5;
        QTest::newRow("opacity 150") << 0 << "150" << 100;
        QTest::newRow("opacity 0") << 0 << "0" << 1;
        QTest::newRow("opacity 40") << 0 << "40" << 40;
    }
    // Some rows clamp to the value a fresh panel already shows, such as thickness 0 becoming 1 and
    // opacity 150 becoming 100. One report is still expected, so a commit counts even when the
    // result is the same. It also must not be doubled when the slider is moved along with the
    // edit.
    void committedEditsAreClampedAndReportedOnce()
    {
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(int, shown);
        PencilPropertyPanel panel;
        QSignalSpy changed(&panel, &PencilPropertyPanel::SignalPropertyChanged);
        Commit(Edit(panel, edit), typed);
        QCOMPARE(Edit(panel, edit)->text(), QString::number(shown));
        QCOMPARE(Slider(panel, edit ? "slider_thickness" : "slider_opacity")->value(), shown);
        QCOMPARE(changed.count(), 1);
        // The signal carries width, opacity and colour in that order. The division is done in
        // double and then narrowed, so 40 percent is compared with 0.4f.
        if (edit)
            QCOMPARE(changed.first().at(0).toFloat(), float(shown));
        else
            QCOMPARE(changed.first().at(1).toFloat(), float(shown / 100.0));
    }

    void slidersReportOnReleaseOnly()
    {
        PencilPropertyPanel panel;
        QSignalSpy changed(&panel, &PencilPropertyPanel::SignalPropertyChanged);
        QSlider* thickness = Slider(panel, "slider_thickness");
        // Keyboard and page steps move the value and the edit, and report nothing.
        thickness->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // A new panel starts at thickness 1 here, and the page step and single step together bring
        // it to 3.
        thickness->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(thickness->value(), 3);
        QCOMPARE(Edit(panel, 1)->text(), QStringLiteral("3"));
        QCOMPARE(changed.count(), 0);
        // A drag reports once, when the handle is let go.
        thickness->setSliderDown(true);
        thickness->setValue(7);
        thickness->setValue(8);
        QCOMPARE(changed.count(), 0);
        thickness->setSliderDown(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toFloat(), 8.0f);
    }

    // The preset column is the index of the button that must be checked, with -1 for a colour that
    // belongs in the custom swatch. An invalid QColor has the same rgb() as black, so only the -1
    // tells that row from the black preset, index 0.
    void colourRow_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("preset");
        QTest::newRow("preset red") << QColor(255, 104, 95) << 4;
        QTest::newRow("preset black") << QColor(0, 0, 0) << 0;
        QTest::newRow("purple has no button") << QColor(175, 96, 255) << -1;
        QTest::newRow("any other colour") << QColor(10, 20, 30) << -1;
        QTest::newRow("invalid colour") << QColor() << -1;
    }
    void colourRow()
    {
        QFETCH(QColor, color);
        QFETCH(int, preset);
        PencilPropertyPanel panel;
        QSignalSpy changed(&panel, &PencilPropertyPanel::SignalPropertyChanged);
        // Loading a custom colour first makes the second load start with the swatch visible and no
        // preset checked, so a preset row also proves that the swatch is hidden again.
        panel.SetProperty(1, 1, QColor(10, 20, 30));
        panel.SetProperty(1, 1, color);
        QCOMPARE(CheckedPreset(panel), preset);
        // The panel is never shown in this test, so isVisible() would be false in either case.
        // isVisibleTo() tells whether the label would appear once the panel does.
        QCOMPARE(Swatch(panel)->isVisibleTo(&panel), preset < 0);
        float w = 0;
        float o = 0;
        QColor shown;
        panel.GetProperty(w, o, shown);
        QCOMPARE(shown.rgb(), color.rgb());
        QCOMPARE(changed.count(), 0);
    }

    void presetAfterCustomAndCustomAfterPreset()
    {
        PencilPropertyPanel panel;
        panel.SetProperty(1, 1, QColor(10, 20, 30));
        QSignalSpy changed(&panel, &PencilPropertyPanel::SignalPropertyChanged);
        // A click on a preset must report at once and replace the custom colour; the count is read
        // without waiting.
        Button(panel, QStringLiteral("button_color2"))->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(2).value<QColor>(), QColor(81, 168, 255));
        QVERIFY(!Swatch(panel)->isVisibleTo(&panel));

        // A colour settled on in the editor unchecks the preset and is reported.
        auto* editor = panel.findChild<CColorEditor*>();
        QVERIFY(editor);
        editor->setCurrentColor(QColor(1, 2, 3), false, true);
        // Polled, which allows the editor's colour to reach the panel after a delay. The expected
        // total is 2 because the spy already holds the preset click.
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(2).value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(CheckedPreset(panel), -1);
        QVERIFY(Swatch(panel)->isVisibleTo(&panel));
        QVERIFY(Swatch(panel)->styleSheet().contains(QStringLiteral("#010203")));
    }

    void storedConfiguration()
    {
        // The arguments start with values that the defaults do not contain, so the checks show
        // which of them the call really wrote.
        float width = -1;
        float opacity = -1;
        QColor color;
        PencilPropertyPanel::GetDefaultProperty(width, opacity, color);
        QCOMPARE(width, 1.0f);
        QCOMPARE(opacity, 1.0f);
        QCOMPARE(color, QColor(255, 104, 95));
        const QVariantMap filled = PencilPropertyPanel::GetDefaultConfig();
        QCOMPARE(filled.size(), 3);
        // The values must be stored as float and not double. The casts are needed because type()
        // returns QVariant::Type, an enum different from the one that names Float.
        QCOMPARE(int(filled.value(QStringLiteral("PenWidth")).type()), int(QMetaType::Float));

        // A configuration holding just one key writes just that argument. Opacity and colour keep
        // what the caller passed in, so callers must set them beforehand.
        PencilPropertyPanel::SetDefaultConfig({{QStringLiteral("PenWidth"), 4.0}});
        width = -1;
        opacity = -1;
        color = Qt::green;
        PencilPropertyPanel::GetDefaultProperty(width, opacity, color);
        QCOMPARE(width, 4.0f);
        QCOMPARE(opacity, -1.0f);
        QCOMPARE(color, QColor(Qt::green));

        // A new panel shows the stored values; its configuration has the three keys as floats.
        PencilPropertyPanel::SetDefaultConfig({{QStringLiteral("PenWidth"), 6.0},
                                               {QStringLiteral("Opacity"), 0.4},
                                               {QStringLiteral("PenColor"), QColor(0, 0, 0)}});
        // The stored numbers were doubles, 6.0 and 0.4, and come out of the panel as 6.0f and
        // 0.4f. The stored black matches a preset, so button 0 is checked and not the custom
        // swatch.
        PencilPropertyPanel panel;
        const QVariantMap config = panel.GetConfig();
        QCOMPARE(config.value(QStringLiteral("PenWidth")), QVariant(6.0f));
        QCOMPARE(config.value(QStringLiteral("Opacity")), QVariant(0.4f));
        QCOMPARE(config.value(QStringLiteral("PenColor")).value<QColor>(), QColor(0, 0, 0));
        QCOMPARE(CheckedPreset(panel), 0);
    }

    void staysOpenWhileItsEditorIs()
    {
        PencilPropertyPanel panel;
        panel.setPopup(false);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* editor = panel.findChild<CColorEditor*>();
        Button(panel, QStringLiteral("color_custom"))->click();
        QVERIFY(editor->isVisible());
        // The editor is a window of its own, so its position is in screen coordinates. The
        // button's position is mapped through the panel, and the editor opens 32 pixels below the
        // button's top left corner.
        QCOMPARE(editor->pos(), panel.mapToGlobal(Button(panel, QStringLiteral("color_custom"))->pos()) +
                                    QPoint(0, 32));
        // The panel refuses this close while the editor is visible. The same call succeeds below
        // once the editor has been closed, so the editor has to go first.
        panel.close();
        QVERIFY(panel.isVisible());
        editor->close();
        QVERIFY(!editor->isVisible());
        panel.close();
        QVERIFY(!panel.isVisible());
    }
};

KVTEST_MAIN(TestPencilPanel)
#include "panel_pencil.moc"
