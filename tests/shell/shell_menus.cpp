/*
 * Exercises DocumentMenu without a main window: a test builds one of its menus on a bare QWidget,
 * emits aboutToShow by hand where the states or entries depend on it, and then checks actions or
 * spied signals. In these tests the Answers object takes the window's part, filling in the tab
 * information or recent list while the menu's request signal is being emitted. Items are mostly
 * found through the key in their action data, and submenus by position. The application object is
 * shared by all tests, so initTestCase sets up its product first and the skin test leaves a fixed
 * skin behind.
 */
#include "kvtest.h"
#include "scriptedboxes.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QSignalSpy>

#include <documentmenu.h>
#include <oxapplication.h>

namespace {

OxApplication* App()
{
    return OxApplication::getInstance();
}

// Looks only at the menu's own actions, not inside its submenus. Callers use the result without a
// null check, so they must pass a key that the menu holds.
QAction* ItemOf(QMenu* menu, const QString& key)
{
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == key)
            return action;
    }
    return nullptr;
}

QMenu* SubMenu(QMenu* menu, int index)
{
    int seen = 0;
    for (QAction* action : menu->actions()) {
        // The counter moves only for actions that carry a submenu, because && stops before seen++
        // otherwise. With the actions item, submenu A, separator, submenu B, index 1 therefore
        // gives B.
        if (action->menu() && seen++ == index)
            return action->menu();
    }
    return nullptr;
}

// Answers the menus' questions the way a main window does.
class Answers : public QObject
{
public:
    QVariantMap info;
    QStringList recent;
    // Both signals pass their argument by reference, so the slot must run before the emit returns
    // for the menu to see the answer. The lambdas read info and recent at that moment, which lets
    // a test change them after connecting.
    void Connect(DocumentMenu& menus)
    {
        connect(&menus, &DocumentMenu::SignalGetCurrentTabInfo, this,
                [this](QVariantMap& map) { map = info; });
        connect(&menus, &DocumentMenu::SignalGetRecentFileList, this,
                [this](QStringList& list) { list = recent; });
    }
};

// The map always holds four entries, so even a clean single tab differs from the empty map that
// means no document.
QVariantMap TabInfo(bool dirty, int tabs, bool temp)
{
    return {{QStringLiteral("dirty"), dirty},
            {QStringLiteral("tabCount"), tabs},
            {QStringLiteral("is_temp"), temp},
            {QStringLiteral("module_index"), 0}};
}

} // namespace

class ShellMenus : public QObject
{
    Q_OBJECT
    QList<QUrl> m_opened;

public slots:
    // QDesktopServices calls its handler by name, so this has to be a slot. It stays out of the
    // private slots because Qt Test runs those as test functions.
    void OpenUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase() { App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas")); }

    void fileMenuFollowsTheCurrentTab_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        const QStringList always{"open", "new", "set"};
        QTest::newRow("no document") << QVariantMap() << always
                                     << QStringList{"save", "save_as", "show_in_finder", "doc_property",
                                                    "print"};
        // A blank document can be saved and printed but has no file of its own yet, so only
        // show_in_finder is off.
        QTest::newRow("new blank document")
            << TabInfo(true, 1, true) << (always + QStringList{"save", "save_as", "doc_property", "print"})
            << QStringList{"show_in_finder"};
        QTest::newRow("document with changes")
            << TabInfo(true, 2, false)
            << (always + QStringList{"save", "save_as", "show_in_finder", "doc_property", "print"})
            << QStringList();
    }

    void fileMenuFollowsTheCurrentTab()
    {
        QFETCH(QVariantMap, info);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        QWidget window;
        DocumentMenu menus;
        Answers answers;
        answers.Connect(menus);
        QMenu* file = menus.FileMenu(&window);
        // A document first, so that the answer under test must change the states.
        answers.info = TabInfo(false, 2, false);
        emit file->aboutToShow();
        answers.info = info;
        emit file->aboutToShow();
        for (const QString& key : enabled)
            QVERIFY2(ItemOf(file, key)->isEnabled(), qPrintable(key));
        for (const QString& key : disabled)
            QVERIFY2(!ItemOf(file, key)->isEnabled(), qPrintable(key));
        // The recent files submenu must stay enabled in every row, including the one without a
        // document.
        QVERIFY(SubMenu(file, 0)->menuAction()->isEnabled());
    }

    void tabMenuFollowsTheCurrentTab_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QStringList>("disabled");
        // With a tab count of 1 there are no others to close or to part from, so two items are
        // off; rename stays on because dirty is false.
        QTest::newRow("one saved tab")
            << TabInfo(false, 1, false) << QStringList{"open_in_new_window", "close_other_tabs"};
        QTest::newRow("two tabs, changes") << TabInfo(true, 2, false) << QStringList{"rename"};
        QTest::newRow("blank document") << TabInfo(true, 2, true) << QStringList{"rename", "show_in_finder"};
    }

    void tabMenuFollowsTheCurrentTab()
    {
        QFETCH(QVariantMap, info);
        QFETCH(QStringList, disabled);
        QWidget window;
        DocumentMenu menus;
        Answers answers;
        answers.Connect(menus);
        QMenu* tab = menus.TabMenu(&window);
        answers.info = info;
        emit tab->aboutToShow();
        // Checks both directions: an item missing from the disabled list must be enabled, so a new
        // menu item that can be disabled needs adding to the rows.
        for (QAction* item : tab->actions()) {
            if (item->isSeparator())
                continue;
            const QString key = item->data().toString();
            QVERIFY2(item->isEnabled() == !disabled.contains(key), qPrintable(key));
        }
        // An empty answer (the start page) keeps the states of the last showing.
        answers.info.clear();
        emit tab->aboutToShow();
        for (const QString& key : disabled)
            QVERIFY(!ItemOf(tab, key)->isEnabled());
    }

    void itemsHandTheirKeyOver()
    {
        QWidget window;
        DocumentMenu menus;
        QMenu* tab = menus.TabMenu(&window);
        QSignalSpy keys(&menus, &DocumentMenu::SignalMenuTrigger);
        ItemOf(tab, QStringLiteral("close_other_tabs"))->trigger();
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.first().first().toString(), QStringLiteral("close_other_tabs"));
        QCOMPARE(ItemOf(tab, QStringLiteral("save"))->shortcut(), QKeySequence(QKeySequence::Save));
    }

    void openRecentsIsRefilledNotDoubled()
    {
        QWidget window;
        DocumentMenu menus;
        Answers answers;
        answers.Connect(menus);
        QMenu* recent = SubMenu(menus.FileMenu(&window), 0);
        QVERIFY(recent);
        // Two paths share the name one.pdf; the count of 3 shows that entries are not merged by
        // file name.
        answers.recent = QStringList{"/a/one.pdf", "/b/two.pdf", "/c/one.pdf"};
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().size(), 3);
        // One path is kept and one is new. Appending to the earlier three would give 5 entries,
        // while a proper refill gives 2.
        answers.recent = QStringList{"/b/two.pdf", "/d/\u00fcber.pdf"};
        emit recent->aboutToShow();
        const QList<QAction*> items = recent->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->text(), QStringLiteral("two.pdf"));
        QCOMPARE(items.at(1)->text(), QStringLiteral("\u00fcber.pdf"));
        // The item shows just the file name, but the signal must carry the full path, here with a
        // non-ASCII letter.
        QSignalSpy open(&menus, &DocumentMenu::SignalRecentOpenFile);
        items.at(1)->trigger();
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.first().first().toString(), QStringLiteral("/d/\u00fcber.pdf"));
        answers.recent.clear();
        emit recent->aboutToShow();
        QVERIFY(recent->actions().isEmpty());
    }

    void appearanceFollowsAndSetsTheSkin()
    {
        QWidget window;
        DocumentMenu menus;
        QMenu* main = menus.MainMenu(&window);
        QMenu* skin = SubMenu(main, 0);
        QVERIFY(skin);
        const QList<QAction*> entries = skin->actions();
        QCOMPARE(entries.size(), 3);
        // The skin is changed behind the menu's back, so the check mark is read only after
        // aboutToShow has been emitted. The entries stand in the order Auto, Light, Dark.
        App()->SetCurrentSkin(QStringLiteral("Auto"));
        emit skin->aboutToShow();
        QVERIFY(entries.at(0)->isChecked());
        entries.at(2)->trigger();
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Dark"));
        emit skin->aboutToShow();
        QVERIFY(entries.at(2)->isChecked());
        entries.at(1)->trigger();
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Light"));
        // The skin belongs to the shared application object, so the test ends by setting Auto
        // rather than leaving Light to later tests.
        App()->SetCurrentSkin(QStringLiteral("Auto"));
    }

    void mainMenuItemsRaiseTheirSignals()
    {
        QWidget window;
        DocumentMenu menus;
        QMenu* main = menus.MainMenu(&window);
        QSignalSpy set(&menus, &DocumentMenu::SignalClickedSet);
        QSignalSpy about(&menus, &DocumentMenu::SignalClickedAbout);
        QSignalSpy link(&menus, &DocumentMenu::SignalClickedCreateLink);
        QList<QAction*> items;
        // Separators and submenus are left out, so the positions count only items that act
        // directly: 0 is settings, 1 is create link and the last is about.
        for (QAction* action : main->actions()) {
            if (!action->isSeparator() && !action->menu())
                items.append(action);
        }
        QCOMPARE(items.size(), 9);
        items.first()->trigger();
        items.at(1)->trigger();
        items.last()->trigger();
        QCOMPARE(set.count(), 1);
        QCOMPARE(link.count(), 1);
        QCOMPARE(about.count(), 1);
        for (QAction* item : items)
            QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));
    }

    void helpLinks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::newRow("guide") << "guid" << true;
        QTest::newRow("faq") << "faq" << true;
        QTest::newRow("support") << "support" << true;
        QTest::newRow("missing key") << "nothing" << false;
    }

    void helpLinks()
    {
        QFETCH(QString, key);
        QFETCH(bool, found);
        const QString link = DocumentMenu::HelpLink(key);
        // An unknown key must give an empty string, which is how a caller can tell that there is
        // no such page.
        QCOMPARE(!link.isEmpty(), found);
        if (found)
            QVERIFY(QUrl(link).scheme() == QLatin1String("https"));
    }

    // A help page the desktop cannot open is told with its address; an opened one is not.
    void helpLinkTheDesktopCannotOpenIsTold_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("not opened") << false;
    }
    void helpLinkTheDesktopCannotOpenIsTold()
    {
        QFETCH(bool, opens);
        QWidget window;
        DocumentMenu menus;
        QMenu* main = menus.MainMenu(&window);
        QAction* faq = nullptr;
        for (QAction* action : main->actions()) {
            // This item is found by its visible text, so the test depends on the English wording.
            if (action->text() == QStringLiteral("FAQ"))
                faq = action;
        }
        QVERIFY(faq);
        // The list is a member and outlives a data row; without clearing, the page from the
        // "opened" row would be counted in the next one.
        m_opened.clear();
        // Only the "opened" row registers a handler. The other row leaves the address to the
        // desktop and expects that to fail.
        if (opens)
            QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl");
        // Must exist before the trigger, because the message is expected to have been shown by the
        // time trigger returns.
        ScriptedBoxes boxes;
        faq->trigger();
        // The handler is global and points at this object. It is removed before the comparisons,
        // since a failing QCOMPARE returns from the function at once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        const QUrl page(DocumentMenu::HelpLink(QStringLiteral("faq")), QUrl::TolerantMode);
        QCOMPARE(m_opened, opens ? QList<QUrl>{page} : QList<QUrl>());
        QCOMPARE(boxes.shown, opens ? QStringList()
                                    : QStringList{"The link could not be opened|" + page.toDisplayString()});
    }

    void languageChangeRenamesEveryItem()
    {
        QWidget window;
        DocumentMenu menus;
        QMenu* file = menus.FileMenu(&window);
        // The text and title are spoiled first; otherwise the check would pass even if UpdateText
        // did nothing.
        ItemOf(file, QStringLiteral("open"))->setText(QStringLiteral("stale"));
        file->setTitle(QStringLiteral("stale"));
        menus.UpdateText();
        QCOMPARE(ItemOf(file, QStringLiteral("open"))->text(), QStringLiteral("Open"));
        QCOMPARE(file->title(), QStringLiteral("File"));
    }
};

KVTEST_MAIN_APP(ShellMenus, OxApplication)

#include "shell_menus.moc"
