/*
 * Builds MainView windows and checks what a user would see of them: tabs, title, button places,
 * menu texts and colours. A case makes its own window, puts pages into it through SlotOpenFile or
 * AddTab, and reads the result back from the tab bar, the title or child widgets found by object
 * name. Skin, language and file chooser are set outside the window and outlast it, so a case that
 * runs through sets them back. Effects that arrive through the event loop are awaited with the
 * QTRY macros, while plain comparisons state what must hold at once.
 */
#include "kvtest.h"
#include "shellfixture.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmainviewmanager.h>
#include <ctabbar.h>
#include <homepage.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>

namespace {

// Takes the page from the last tab, so it suits a file that is not yet open in the window. The
// error code is dropped; callers check the pointer instead, which is null when that page is not a
// MainBox.
MainBox* OpenBox(MainView& window, const QString& path)
{
    int error = -1;
    window.SlotOpenFile(error, {{QStringLiteral("path"), path}}, true);
    return qobject_cast<MainBox*>(window.TabBar()->GetTabItem(window.TabBar()->GetCount() - 1).widget);
}

// Searches the whole child tree by object name and gives null when there is no match. The cases
// use the result unchecked, so renaming a button in the window crashes them instead of failing a
// check.
QPushButton* Button(MainView& window, const char* name)
{
    return window.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// Remembers where it stood when it first painted after painted was cleared.
class PaintProbe : public QWidget
{
public:
    bool painted = false;
    QPoint paintedAt;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Keeps the place of the first paint alone. A later paint at the right place would
        // otherwise overwrite the evidence of an early one at the old place.
        if (!painted)
            paintedAt = pos();
        painted = true;
    }
};

class ShellMainView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the cases and skips them when it fails, so they can rely on
    // both files being there.
    void initTestCase()
    {
        ShellFixture::Prepare();
        QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QStringLiteral("one.pdf"))));
        QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QStringLiteral("two.pdf"))));
    }

    void newWindowShowsTheStartPage()
    {
        MainView window;
        QVERIFY(qobject_cast<HomePage*>(window.CurrentPageWidget()));
        QCOMPARE(window.windowTitle(), OxApplication::getInstance()->GetAppValue(QStringLiteral("Title")));
        QPushButton* home = window.findChild<QPushButton*>(QStringLiteral("button_home_kv"));
        // While the start page is shown its button is checked and disabled, so it cannot be
        // clicked again.
        QVERIFY(home && home->isChecked() && !home->isEnabled());
        // isHidden() is asked because the window was never shown: isVisible() would be false for
        // each child and prove nothing.
        QVERIFY(Button(window, "tab_num")->isHidden());
        QCOMPARE(Button(window, "tab_add")->pos(), QPoint(10, 6));
    }

    void tabsFollowOpenAndClose()
    {
        MainView window;
        window.resize(1280, 800);
        MainBox* box = OpenBox(window, m_dir.filePath(QStringLiteral("one.pdf")));
        QVERIFY(box);
        QTRY_COMPARE(window.CurrentPageWidget(), box);
        QPushButton* num = Button(window, "tab_num");
        QTRY_VERIFY(!num->isHidden());
        QCOMPARE(num->text(), QStringLiteral("1"));
        // QRect::right() is left + width - 1. For a tab at x 0 that is 200 wide it gives 199, so
        // the add button must stand at x 209.
        QTRY_COMPARE(Button(window, "tab_add")->pos().x(), window.TabBar()->GetTabRect(0).right() + 10);
        QCOMPARE(window.windowTitle(), QStringLiteral("one"));

        box->close(); // no unsaved changes: the document closes at once
        QTRY_COMPARE(window.TabBar()->GetCount(), 0);
        QTRY_VERIFY(num->isHidden());
        QCOMPARE(Button(window, "tab_add")->pos(), QPoint(10, 6));
        QVERIFY(qobject_cast<HomePage*>(window.CurrentPageWidget()));
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("button_home_kv"))->isChecked());
    }

    // A paint the window was asked for before a layout was asked for must not paint the widgets
    // where the layout is about to move them from: they would show there for a moment and then jump
    // (one more change of the screen). A document window's page bar did so at every start.
    void paintsWidgetsWhereTheirLayoutPutsThem()
    {
        MainView window;
        window.resize(800, 600);
        auto* page = new QWidget;
        auto* row = new QHBoxLayout(page);
        auto* probe = new PaintProbe;
        probe->setFixedSize(40, 20);
        auto* grower = new QWidget;
        grower->setFixedSize(10, 20);
        // The two stretches share the free width equally. Widening the last widget from 10 to 110
        // takes 100 px from them, 50 each, and the probe behind the first stretch moves by that
        // half.
        row->addStretch();
        row->addWidget(probe);
        row->addStretch();
        row->addWidget(grower);
        window.AddTab(QStringLiteral("probe"), false, page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(probe->painted);
        // Lets paints still due from showing the window run out. One arriving after the flag is
        // cleared would record the old place and fail the case wrongly.
        QTest::qWait(50);

        probe->painted = false;
        const QPoint before = probe->pos();
        // The order of these three steps is the point of the case: the paint request must stand in
        // the event queue before the layout request that the new width causes.
        QCoreApplication::postEvent(&window, new QEvent(QEvent::UpdateRequest));
        probe->update();
        grower->setFixedWidth(110); // the row is laid out again: the probe moves 50 px left
        QTRY_VERIFY(probe->painted);
        // Without a real move the next comparison would hold even for a paint that came too early.
        QVERIFY(probe->pos() != before);
        QCOMPARE(probe->paintedAt, probe->pos());
    }

    void unsavedChangesMarkTheTitle()
    {
        MainView window;
        MainBox* box = OpenBox(window, m_dir.filePath(QStringLiteral("one.pdf")));
        QVERIFY(box);
        // The signal is emitted by hand, so no document has to be edited, and the window must
        // react before emit returns.
        emit box->SignalDocumentChanged(true);
        QCOMPARE(window.TabBar()->GetTabTitle(0), QStringLiteral("one[*]"));
        // windowTitle() returns the raw text. Qt replaces the [*] placeholder with its modified
        // mark only on display, and only while isWindowModified() is true.
        QCOMPARE(window.windowTitle(), QStringLiteral("one[*]"));
        QVERIFY(window.isWindowModified());
        emit box->SignalDocumentChanged(false);
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("one"));
    }

    void movedPageReportsOnlyToItsNewWindow()
    {
        MainView from;
        MainView to;
        MainBox* box = OpenBox(from, m_dir.filePath(QStringLiteral("two.pdf")));
        QVERIFY(box);
        // The tab's data is copied before RemoveTab, because index 0 no longer names this tab
        // afterwards. The page itself must outlive the removal, as it is handed to the second
        // window.
        const TabItem item = from.TabBar()->GetTabItem(0);
        from.TabBar()->RemoveTab(0);
        to.AddTab(item.text, item.dirty, item.widget);
        // If the first window were still connected to the page, it would be marked as modified
        // here too.
        emit box->SignalDocumentChanged(true);
        QVERIFY(to.TabBar()->IsTabDirty(0));
        QVERIFY(!from.isWindowModified());
        QVERIFY(to.isWindowModified());
        QCOMPARE(box->parentWidget() == &to || to.isAncestorOf(box), true);
    }

    void menuTabInformation()
    {
        MainView window;
        QVariantMap info;
        window.SlotGetCurrentTabInfo(info);
        // With no document open the caller's map must stay untouched.
        QVERIFY(info.isEmpty());
        OpenBox(window, m_dir.filePath(QStringLiteral("one.pdf")));
        OpenBox(window, m_dir.filePath(QStringLiteral("two.pdf")));
        // The file opened last becomes the current tab, so the map filled next describes the
        // second one.
        QTRY_COMPARE(window.TabBar()->GetCurrentIndex(), 1);
        window.SlotGetCurrentTabInfo(info);
        QCOMPARE(info.value(QStringLiteral("tabCount")).toInt(), 2);
        QCOMPARE(info.value(QStringLiteral("is_temp")).toBool(), false);
        QCOMPARE(info.value(QStringLiteral("dirty")).toBool(), false);
    }

    void openShortcutRunsTheOpenDialog()
    {
        int asked = 0;
        // Stands in for the file dialog, which would block the test. The empty list it returns
        // means that no file was chosen, so nothing is opened.
        MainView::SetFileChooser([&asked](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QStringList();
        });
        MainView window;
        window.show();
        // Qt matches a window's shortcuts only while that window is active; without the wait the
        // key press could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        // The chooser holds a reference to a local variable, so it is removed before the
        // comparison, which leaves the function on failure.
        MainView::SetFileChooser({});
        QCOMPARE(asked, 1);
    }

    void skinsSetTheTabBarColours_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QColor>("hover");
        QTest::addColumn<QColor>("pressed");
        QTest::addColumn<QColor>("separator");
        QTest::addColumn<QColor>("menu");
        // The fourth number is the opacity out of 255: black with 30 is a grey veil of about 12
        // percent.
        QTest::newRow("light") << "Light" << QColor("#D9DBE0") << QColor("#FFFFFF") << QColor(0, 0, 0, 30)
                               << QColor("#FFFFFF");
        QTest::newRow("dark") << "Dark" << QColor(255, 255, 255, 25) << QColor("#28292E")
                              << QColor(255, 255, 255, 25) << QColor("#202126");
    }

    void skinsSetTheTabBarColours()
    {
        QFETCH(QString, skin);
        QFETCH(QColor, hover);
        QFETCH(QColor, pressed);
        QFETCH(QColor, separator);
        OxApplication::getInstance()->SetCurrentSkin(skin);
        MainView window;
        // Qt polishes a widget when it is first shown. This window stays hidden, so the style is
        // applied here, before the colours are read.
        window.TabBar()->ensurePolished();
        QCOMPARE(window.TabBar()->hoverColor(), hover);
        QCOMPARE(window.TabBar()->pressedColor(), pressed);
        QCOMPARE(window.TabBar()->separatorColor(), separator);
        QVERIFY(window.TabBar()->closeIcon().endsWith(QLatin1String("tab_close.svg")));
        // The menus take the skin's colours too (the dark skin's icons are light).
        QFETCH(QColor, menu);
        QMenu* main = window.Menus().MainMenu(&window);
        // The menu is never popped up, so it needs its size before it can be drawn into a picture.
        main->adjustSize();
        const QImage picture = main->grab().toImage();
        // Samples the background near the right edge at half height; for a picture of 200 by 100
        // that is the point (194, 50). Text or a border at this spot would make the comparison
        // fail.
        QCOMPARE(picture.pixelColor(picture.width() - 6, picture.height() / 2), menu);
        OxApplication::getInstance()->SetCurrentSkin(QStringLiteral("Auto"));
    }

    void languageSwitchRetranslatesTabBarAndMenus_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // home, tabs, add, File, its Open, Preferences, close all
        // The seven texts stand in the order in which shown() collects them; a change to one needs
        // the same change in the other.
        QTest::newRow("German") << "German"
                                << QStringList{"Startseite", "Geöffnete Tabs", "PDF öffnen",         "Datei",
                                               "Öffnen",     "Einstellungen",  "Alle Tabs schließen"};
        QTest::newRow("Chinese") << "Chinese"
                                 << QStringList{"起始页", "已打开的标签页", "打开 PDF",      "文件",
                                                "打开",   "首选项",         "关闭所有标签页"};
    }

    void languageSwitchRetranslatesTabBarAndMenus()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        OxApplication* app = OxApplication::getInstance();
        // The choice is remembered on disk: a failed run must not leave the next one in German.
        app->SetCurrentLanguage(QStringLiteral("English"));
        // A failing comparison returns from the function at once, so the reset hangs on the scope
        // and not on the last line.
        const auto restore = qScopeGuard([app] { app->SetCurrentLanguage(QStringLiteral("English")); });
        MainView window;
        // The menus are made before the switch and kept, so the same objects must change their
        // texts.
        QMenu* file = window.Menus().FileMenu(&window);
        QMenu* main = window.Menus().MainMenu(&window);
        QMenu* tab = window.Menus().TabMenu(&window);
        // Reads the widgets anew at each call, which lets QTRY_COMPARE poll it. The add button's
        // tip is cut at the first bracket: "Open PDF(Ctrl+O)" would give "Open PDF".
        auto shown = [&] {
            return QStringList{Button(window, "button_home_kv")->toolTip(),
                               Button(window, "tab_num")->toolTip(),
                               Button(window, "tab_add")->toolTip().section(QLatin1Char('('), 0, 0),
                               file->title(),
                               file->actions().first()->text(),
                               main->actions().first()->text(),
                               tab->actions().last()->text()};
        };
        const QStringList english{"Startup Page", "Open Tabs",   "Open PDF",      "File",
                                  "Open",         "Preferences", "Close All Tabs"};
        QCOMPARE(shown(), english);
        app->SetCurrentLanguage(language);
        // The language change reaches the widgets as a posted event.
        QTRY_COMPARE(shown(), texts);
        app->SetCurrentLanguage(QStringLiteral("English"));
        // The way back is checked as well, since texts replaced once must still be translatable
        // afterwards.
        QTRY_COMPARE(shown(), english);
    }

private:
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellMainView, OxApplication)

#include "shell_mainview.moc"
