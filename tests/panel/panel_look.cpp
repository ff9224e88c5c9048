// The tool panels' buttons share one look in every panel: transparent at rest, darker held down or
// checked, in both skins. The skin gives it by a mark on the panels; it must look exactly as the
// same look given by the panels' class names.
#include "colorpropertypanel.h"
#include "commenttoolbar.h"
#include "imagetoolbar.h"
#include "kvtest.h"
#include "pencilpropertypanel.h"
#include "shapepropertypanel.h"
#include "sidebar/textblockproperty.h"
#include "stamppanel.h"
#include "textpropertypanel.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>
#include <vector>

#include <oxapplication.h>

namespace {

const char* const kPanels[] = {"CommentToolbar",     "ImageToolbar",       "TextPropertyPanel",
                               "TextBlockProperty",  "ColorPropertyPanel", "PencilPropertyPanel",
                               "ShapePropertyPanel", "StampPanel"};

std::vector<std::unique_ptr<QWidget>> MakePanels(QWidget* host)
{
    std::vector<std::unique_ptr<QWidget>> panels;
    panels.emplace_back(new CommentToolbar(host));
    panels.emplace_back(new ImageToolbar(host));
    panels.emplace_back(new TextPropertyPanel(host));
    panels.emplace_back(new TextBlockProperty(host));
    panels.emplace_back(new ColorPropertyPanel(host));
    panels.emplace_back(new PencilPropertyPanel(host));
    panels.emplace_back(new ShapePropertyPanel(host));
    panels.emplace_back(new StampPanel(host));
    return panels;
}

// The panels' button rules of the sheet given by class names instead of the mark.
QString ByClassNames(QString sheet)
{
    const auto list = [](const char* state) {
        QStringList selectors;
        for (const char* panel : kPanels)
            selectors << QStringLiteral("%1 QPushButton%2").arg(QLatin1String(panel), QLatin1String(state));
        return selectors.join(QStringLiteral(",\n"));
    };
    const QString marked = QStringLiteral("[toolPanel=\"true\"] QPushButton");
    sheet.replace(marked + QStringLiteral(":pressed,\n") + marked + QStringLiteral(":checked {"),
                  list(":pressed") + QStringLiteral(",\n") + list(":checked") + QStringLiteral(" {"));
    sheet.replace(marked + QStringLiteral(":hover {"), list(":hover") + QStringLiteral(" {"));
    sheet.replace(marked + QStringLiteral(" {"), list("") + QStringLiteral(" {"));
    return sheet;
}

// Every button of the panels as a user sees it: at rest, held down, checked (if it can be) and
// disabled; each picture named by its panel, button and state.
QList<QPair<QString, QImage>> ButtonPictures(const std::vector<std::unique_ptr<QWidget>>& panels)
{
    QList<QPair<QString, QImage>> pictures;
    for (const auto& panel : panels) {
        for (QPushButton* button : panel->findChildren<QPushButton*>()) {
            const auto take = [&](const char* state) {
                pictures.append({QStringLiteral("%1 %2 %3")
                                     .arg(QLatin1String(panel->metaObject()->className()),
                                          button->objectName(), QLatin1String(state)),
                                 button->grab().toImage()});
            };
            const bool checked = button->isChecked();
            take("at rest");
            button->setDown(true);
            take("held down");
            button->setDown(false);
            if (button->isCheckable()) {
                button->setChecked(!checked);
                take("checked changed");
                button->setChecked(checked);
            }
            const bool enabled = button->isEnabled();
            button->setEnabled(!enabled);
            take("enabled changed");
            button->setEnabled(enabled);
        }
    }
    return pictures;
}

} // namespace

class TestPanelLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    }

    void buttonsLookAsGivenByClassNames_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("light") << "Light";
        QTest::newRow("dark") << "Dark";
    }

    void buttonsLookAsGivenByClassNames()
    {
        QFETCH(QString, skin);
        OxApplication* app = OxApplication::getInstance();
        const QString skinBefore = app->CurrentSkin();
        const auto restore = qScopeGuard([&] { app->SetCurrentSkin(skinBefore); });
        app->SetCurrentSkin(skin);
        QCOMPARE(app->CurrentStyle(), skin);
        const QString sheet = qApp->styleSheet();
        const QString byClassNames = ByClassNames(sheet);
        QVERIFY(byClassNames != sheet);

        // Fresh panels for each sheet: checking a button of an exclusive group unchecks another for
        // good, so both sheets see the same sequence of states.
        const auto pictures = [] {
            QWidget host;
            const auto panels = MakePanels(&host);
            for (const auto& panel : panels)
                if (!panel->property("toolPanel").toBool())
                    return QList<QPair<QString, QImage>>();
            return ButtonPictures(panels);
        };
        const auto marked = pictures();
        QVERIFY(!marked.isEmpty());
        qApp->setStyleSheet(byClassNames);
        const auto named = pictures();
        qApp->setStyleSheet(sheet);
        QCOMPARE(named.size(), marked.size());
        for (int i = 0; i < marked.size(); ++i)
            QVERIFY2(marked.at(i).second == named.at(i).second, qPrintable(marked.at(i).first));
    }
};

KVTEST_MAIN_APP(TestPanelLook, OxApplication)
#include "panel_look.moc"
