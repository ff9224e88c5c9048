// The markup colour popup: presets and custom colours per markup type, the comment buttons, the
// stored defaults and the configuration it reports.
#include "ccoloreditor.h"
#include "colorpropertypanel.h"
#include "kvtest.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Returns null when no button has that name. The callers use the result without a check, so a
// renamed button crashes the test instead of failing it.
QPushButton* Button(ColorPropertyPanel& panel, const QString& name)
{
    return panel.findChild<QPushButton*>(name);
}

// Gives the number of the first checked preset, counted from 1 as in the object names, or -1 when
// none is checked, which is how a custom colour shows.
int CheckedPreset(ColorPropertyPanel& panel)
{
    for (int i = 1; i <= 5; ++i)
        if (Button(panel, QStringLiteral("button_color%1").arg(i))->isChecked())
            return i;
    return -1;
}

// The label that stands for a custom colour; it is visible just when no preset is checked.
QLabel* Swatch(ColorPropertyPanel& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("label_custom"));
}

// One key per markup type. GetConfig() has to report all five, including types whose colour was
// not touched.
const QStringList kKeys{"HighlightAnnotConfig", "AreaHighlightAnnotConfig", "StrikeoutAnnotConfig",
                        "UnderlineAnnotConfig", "SquigglyLineAnnotConfig"};

} // namespace

class TestMarkupPanel : public QObject
{
    Q_OBJECT

private slots:
    // The default configuration is static and shared by all panels. Qt Test calls init() before
    // every test function and every data row, so what partialStoreFallsBackToYellow() stores does
    // not leak into the others. An empty map brings back the built-in colours.
    void init() { ColorPropertyPanel::SetDefaultConfig({}); }

    void defaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("color");
        QTest::newRow("highlight") << 8 << QColor(QStringLiteral("#FFF066"));
        QTest::newRow("area highlight") << 1 << QColor(QStringLiteral("#FFF066"));
        QTest::newRow("strikeout") << 23 << QColor(QStringLiteral("#FF685F"));
        QTest::newRow("underline") << 25 << QColor(QStringLiteral("#FF685F"));
        QTest::newRow("squiggly") << 21 << QColor(QStringLiteral("#FF685F"));
        // A type with no configuration of its own gets yellow instead of an invalid colour.
        QTest::newRow("not a markup type") << 9 << QColor(QStringLiteral("#FFF066"));
    }
    void defaults()
    {
        QFETCH(int, type);
        QFETCH(QColor, color);
        QCOMPARE(ColorPropertyPanel::GetDefaultColor(type), color);
        // With nothing stored, the built-in configuration still lists all five types.
        QCOMPARE(ColorPropertyPanel::GetDefaultConfig().keys().size(), 5);
        // A new panel starts from the defaults without any SetColor() call.
        ColorPropertyPanel panel;
        QCOMPARE(panel.GetColor(type), color);
    }

    void partialStoreFallsBackToYellow()
    {
        ColorPropertyPanel::SetDefaultConfig(
            {{QStringLiteral("HighlightAnnotConfig"),
              QVariantMap{{QStringLiteral("StrokeColor"), QColor(81, 168, 255)}}}});
        // The stored map is taken as it is and not filled up with the built-in entries.
        QCOMPARE(ColorPropertyPanel::GetDefaultConfig().size(), 1);
        QCOMPARE(ColorPropertyPanel::GetDefaultColor(8), QColor(81, 168, 255));
        // Strikeout is built in as red, #FF685F, but once any configuration is stored a missing
        // type falls back to yellow.
        QCOMPARE(ColorPropertyPanel::GetDefaultColor(23), QColor(QStringLiteral("#FFF066")));
    }

    void setColorShowsWithoutReporting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("preset");
        QTest::newRow("yellow highlight") << 8 << QColor(QStringLiteral("#FFF066")) << 1;
        QTest::newRow("green underline") << 25 << QColor(QStringLiteral("#68DE64")) << 5;
        QTest::newRow("black has no button") << 23 << QColor(0, 0, 0) << -1;
        QTest::newRow("purple has no button") << 23 << QColor(QStringLiteral("#AF60FF")) << -1;
        QTest::newRow("custom") << 21 << QColor(12, 34, 56) << -1;
    }
    void setColorShowsWithoutReporting()
    {
        QFETCH(int, type);
        QFETCH(QColor, color);
        QFETCH(int, preset);
        ColorPropertyPanel panel;
        // A fresh panel has preset 2 checked. No row expects 2, so each of them proves that
        // SetColor() moved or cleared the check.
        QCOMPARE(CheckedPreset(panel), 2);
        QSignalSpy changed(&panel, &ColorPropertyPanel::SignalColorChanged);
        panel.SetColor(type, color);
        QCOMPARE(CheckedPreset(panel), preset);
        QCOMPARE(Swatch(panel)->isVisibleTo(&panel), preset < 0);
        QCOMPARE(panel.GetColor(type), color);
        // Setting a colour from code must stay silent; only a choice made in the panel is
        // reported.
        QCOMPARE(changed.count(), 0);
        // A colour without a preset is handed to the editor too, so that editing goes on from the
        // colour in use.
        if (preset < 0)
            QCOMPARE(panel.findChild<CColorEditor*>()->currentColor(), color);
    }

    void colourPerType()
    {
        ColorPropertyPanel panel;
        panel.SetColor(8, QColor(QStringLiteral("#51A8FF")));
        // The last SetColor() call also decides the current type, so strikeout has to come second.
        // Its colour matches no preset, which makes the click on button 5 a real change.
        panel.SetColor(23, QColor(1, 2, 3));
        QSignalSpy changed(&panel, &ColorPropertyPanel::SignalColorChanged);
        // A preset click stores the colour for the current type (strikeout) only.
        Button(panel, QStringLiteral("button_color5"))->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<QColor>(), QColor(QStringLiteral("#68DE64")));
        QCOMPARE(panel.GetColor(23), QColor(QStringLiteral("#68DE64")));
        // The highlight keeps its own colour although the click came after it was set.
        QCOMPARE(panel.GetColor(8), QColor(QStringLiteral("#51A8FF")));
        // The checked preset clicked again changes nothing.
        Button(panel, QStringLiteral("button_color5"))->click();
        QCOMPARE(changed.count(), 1);
        const QVariantMap config = panel.GetConfig();
        QCOMPARE(config.keys().size(), 5);
        for (const QString& key : kKeys)
            QVERIFY2(config.value(key).toMap().contains(QStringLiteral("StrokeColor")), qPrintable(key));
        QCOMPARE(config.value(QStringLiteral("StrikeoutAnnotConfig")).toMap().value(QStringLiteral("StrokeColor")),
                 QVariant(QColor(QStringLiteral("#68DE64"))));
        // Underline was never set here, so the configuration carries its built-in red.
        QCOMPARE(config.value(QStringLiteral("UnderlineAnnotConfig")).toMap().value(QStringLiteral("StrokeColor")),
                 QVariant(QColor(QStringLiteral("#FF685F"))));
    }

    // How a colour was chosen matters, not just its value. #51A8FF is the colour of preset 2, yet
    // picked in the editor it counts as custom and leaves every preset unchecked.
    void editorColourEqualToAPresetStaysCustom()
    {
        ColorPropertyPanel panel;
        panel.SetColor(8, QColor(QStringLiteral("#FFF066")));
        QSignalSpy changed(&panel, &ColorPropertyPanel::SignalColorChanged);
        panel.findChild<CColorEditor*>()->setCurrentColor(QColor(QStringLiteral("#51A8FF")), false, true);
        // Waits, because the editor need not report the new colour within the call.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(CheckedPreset(panel), -1);
        QVERIFY(Swatch(panel)->isVisibleTo(&panel));
        QCOMPARE(panel.GetColor(8), QColor(QStringLiteral("#51A8FF")));
        // The same colour set from code is matched against the presets again, and now checks
        // number 2.
        panel.SetColor(8, panel.GetColor(8));
        QCOMPARE(CheckedPreset(panel), 2);
    }

    void commentButtons_data()
    {
        QTest::addColumn<QString>("name");
        // The place of the one signal that may fire: 0 for copy, 1 for note, 2 for delete.
        QTest::addColumn<int>("which");
        QTest::newRow("copy") << "button_copy" << 0;
        QTest::newRow("note") << "button_note" << 1;
        QTest::newRow("delete") << "button_delete" << 2;
    }
    void commentButtons()
    {
        QFETCH(QString, name);
        QFETCH(int, which);
        ColorPropertyPanel panel;
        // The comment buttons are hidden until they are asked for, so a plain colour popup does
        // not offer them.
        QVERIFY(!Button(panel, name)->isVisibleTo(&panel));
        panel.SetCommentButtonsVisible(true);
        QVERIFY(Button(panel, name)->isVisibleTo(&panel));
        QVERIFY(panel.findChild<QLabel*>(QStringLiteral("label_line"))->isVisibleTo(&panel));
        panel.show();
        // The popup must really be on screen before the click; otherwise the last check, that the
        // click closed it, would hold from the start.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy copy(&panel, &ColorPropertyPanel::SignalClickedCopy);
        QSignalSpy note(&panel, &ColorPropertyPanel::SignalClickedNote);
        QSignalSpy remove(&panel, &ColorPropertyPanel::SignalClickedDelete);
        Button(panel, name)->click();
        QCOMPARE(copy.count(), which == 0 ? 1 : 0);
        QCOMPARE(note.count(), which == 1 ? 1 : 0);
        QCOMPARE(remove.count(), which == 2 ? 1 : 0);
        QVERIFY(!panel.isVisible());
    }
};

KVTEST_MAIN(TestMarkupPanel)
#include "panel_markup.moc"
