// The right-click menus: entries enabled and shown per permission and target, keys as action data,
// the labels of the markup entries naming the bound keys, the Page Display submenu read back, and
// menus built once and reused.

#include "contextmenu.h"
#include "kvtest.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>

namespace {

// The entries of a built menu with this key, submenus included, in menu order.
QList<QAction*> Entries(QMenu* menu, const QString& key)
{
    // Submenus are searched where their own action stands, so the result is in depth-first menu
    // order and a position in it can tell apart entries that share a key. The action that opens a
    // submenu is never matched itself, whatever data it carries. A key that no entry has gives an
    // empty list, so callers that go straight to first() rely on the entry being there.
    QList<QAction*> found;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            found += Entries(action->menu(), key);
        else if (action->data().toString() == key)
            found.append(action);
    }
    return found;
}

} // namespace

// QTest keeps column values in QVariant, which needs the enum registered as a metatype. The macro
// has to stand outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ContextMenu::MenuId)

class ViewContextMenu : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the arguments of PrepareForTest in their order, then the entry to look up,
    // then its expected state. The streamed values must follow the column order and have the exact
    // column types, so a 0 cannot stand in for false.
    void perShowState_data()
    {
        QTest::addColumn<ContextMenu::MenuId>("menu");
        QTest::addColumn<bool>("canCopy");
        QTest::addColumn<bool>("canAnnotate");
        QTest::addColumn<bool>("canModify");
        // The rows expect the bookmark entries to be enabled at 1, 2 and 3 and disabled only at 0,
        // even where canModify is false.
        QTest::addColumn<int>("editRights");
        // The comment menu rows use values that commentMask expects from CommentMenuMask. As bits,
        // 62 is 32+16+8+4+2, 29 is 16+8+4+1 and 24 is 16+8. The first copy_comment entry is hidden
        // for 62 and shown for 29, and 1 is the only bit that 29 has and 62 lacks.
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("isUrl");
        // Keys are compared literally, so a row must spell its key exactly as the menu does, or
        // the lookup finds nothing and the row fails.
        QTest::addColumn<QString>("key");
        // Counts from 0 among the entries with the same key. The comment menu has two under
        // copy_comment: 0 is Copy, which the mask shows or hides, and 1 is Copy Text, which
        // depends on the copy permission.
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");

        using M = ContextMenu;
        const QString bm = QStringLiteral("add_bookmark");
        const QString edit = QStringLiteral("edit_pdf");
        // Page menu by edit rights: owner, modify only, assemble only, neither.
        QTest::newRow("page owner bookmark")
            << M::kPageMenu << true << true << true << 3 << 0 << false << bm << 0 << true << true;
        QTest::newRow("page owner edit")
            << M::kPageMenu << true << true << true << 3 << 0 << false << edit << 0 << true << true;
        QTest::newRow("page assemble bookmark")
            << M::kPageMenu << false << false << false << 1 << 0 << false << bm << 0 << true << true;
        QTest::newRow("page assemble edit")
            << M::kPageMenu << false << false << false << 1 << 0 << false << edit << 0 << false << true;
        QTest::newRow("page none bookmark")
            << M::kPageMenu << false << false << false << 0 << 0 << false << bm << 0 << false << true;
        QTest::newRow("page none edit")
            << M::kPageMenu << false << false << false << 0 << 0 << false << edit << 0 << false << true;
        // Selection menu by copy and annotate permissions.
        QTest::newRow("selection copy allowed") << M::kSelectionMenu << true << false << false << 0 << 0
                                                << false << QStringLiteral("copy_text") << 0 << true << true;
        // Annotation is allowed here and copying is not, while the next row has it the other way
        // round, so neither permission can pass for the other.
        QTest::newRow("selection copy refused") << M::kSelectionMenu << false << true << false << 2 << 0
                                                << false << QStringLiteral("copy_text") << 0 << false << true;
        QTest::newRow("selection highlight refused")
            << M::kSelectionMenu << true << false << false << 2 << 0 << false << QStringLiteral("highlight")
            << 0 << false << true;
        QTest::newRow("selection strikeout allowed")
            << M::kSelectionMenu << true << true << false << 0 << 0 << false << QStringLiteral("strick") << 0
            << true << true;
        QTest::newRow("selection bookmark rights")
            << M::kSelectionMenu << true << true << false << 2 << 0 << false << bm << 0 << true << true;
        // Comment menu: Copy Text disabled (not hidden) without copy permission; Copy never disabled.
        QTest::newRow("comment copy text refused")
            << M::kCommentMenu << false << false << false << 0 << 62 << false
            << QStringLiteral("copy_comment") << 1 << false << true;
        // For a hidden entry the enabled value is only a filler, since perShowState skips that
        // comparison.
        QTest::newRow("comment copy hidden for markup")
            << M::kCommentMenu << false << false << false << 0 << 62 << false
            << QStringLiteral("copy_comment") << 0 << true << false;
        QTest::newRow("comment copy shown for note")
            << M::kCommentMenu << false << false << false << 0 << 29 << false
            << QStringLiteral("copy_comment") << 0 << true << true;
        QTest::newRow("comment property hidden for note")
            << M::kCommentMenu << true << false << false << 0 << 29 << false
            << QStringLiteral("comment_property") << 0 << true << false;
        QTest::newRow("typewriter delete") << M::kCommentMenu << true << false << false << 0 << 24 << false
                                           << QStringLiteral("delete") << 0 << true << true;
        QTest::newRow("typewriter no note") << M::kCommentMenu << true << false << false << 0 << 24 << false
                                            << QStringLiteral("sticky_note") << 0 << true << false;
        // Text block, links, images.
        QTest::newRow("text block cut refused") << M::kTextBlockMenu << false << false << false << 0 << 0
                                                << false << QStringLiteral("text_cut") << 0 << false << true;
        // Paste stays enabled with every permission refused, unlike Cut in the row before, which
        // has the same arguments.
        QTest::newRow("text block paste") << M::kTextBlockMenu << false << false << false << 0 << 0 << false
                                          << QStringLiteral("text_paste") << 0 << true << true;
        QTest::newRow("web link copy shown") << M::kLinkExMenu << false << false << true << 0 << 0 << true
                                             << QStringLiteral("link_ex_copy") << 0 << true << true;
        // Differs from the row before only in isUrl, so that flag alone decides whether the copy
        // entry is shown.
        QTest::newRow("page link copy hidden") << M::kLinkExMenu << false << false << true << 0 << 0 << false
                                               << QStringLiteral("link_ex_copy") << 0 << true << false;
        QTest::newRow("link edit refused") << M::kLinkExMenu << false << false << false << 0 << 0 << true
                                           << QStringLiteral("link_ex_edit") << 0 << false << true;
        QTest::newRow("image save refused") << M::kImageMenu << false << false << false << 0 << 0 << false
                                            << QStringLiteral("image_save_as") << 0 << false << true;
        QTest::newRow("image ex bookmark rights")
            << M::kImageExMenu << true << false << false << 1 << 0 << false
            << QStringLiteral("image_ex_add_bookmark") << 0 << true << true;
        // The same arguments as the row before: rights of 1 are enough for the bookmark entry but
        // not for editing.
        QTest::newRow("image ex edit refused") << M::kImageExMenu << true << false << false << 1 << 0 << false
                                               << QStringLiteral("image_ex_edit") << 0 << false << true;
    }
    void perShowState()
    {
        QFETCH(ContextMenu::MenuId, menu);
        QFETCH(bool, canCopy);
        QFETCH(bool, canAnnotate);
        QFETCH(bool, canModify);
        QFETCH(int, editRights);
        QFETCH(int, mask);
        QFETCH(bool, isUrl);
        QFETCH(QString, key);
        QFETCH(int, occurrence);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        // The built menus are children of this widget. Declared first, it is destroyed last and so
        // outlives the ContextMenu object.
        QWidget parent;
        ContextMenu menus;
        // Shown first with everything allowed, so the second show must turn states back.
        menus.PrepareForTest(menu, &parent, true, true, true, 3, 63, true);
        menus.PrepareForTest(menu, &parent, canCopy, canAnnotate, canModify, editRights, mask, isUrl);
        const QList<QAction*> entries = Entries(menus.GetMenu(menu), key);
        // Guards the indexing below: occurrence 1 needs at least two entries, and a failed check
        // leaves the function.
        QVERIFY(entries.size() > occurrence);
        // An action's visible flag can be read without opening the menu, so no popup is needed.
        QCOMPARE(entries[occurrence]->isVisible(), visible);
        // Qt disables a hidden action as well, so the enabled state only counts for shown entries.
        if (visible)
            QCOMPARE(entries[occurrence]->isEnabled(), enabled);
    }

    void commentMask_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask");
        // Every mask in this table contains 24 (16+8). The markup types are the only ones with bit
        // 2, and the shapes' 61 is the sticky note's 29 plus 32.
        for (int type : {1, 8, 21, 23, 25})
            QTest::addRow("markup %d", type) << type << 62;
        QTest::newRow("attachment") << 4 << 29;
        QTest::newRow("sticky note") << 24 << 29;
        QTest::newRow("typewriter") << 7 << 24;
        QTest::newRow("stamp") << 22 << 28;
        for (int type : {3, 9, 10, 11, 13, 16, 20})
            QTest::addRow("shape %d", type) << type << 61;
    }
    void commentMask()
    {
        QFETCH(int, type);
        QFETCH(int, mask);
        QCOMPARE(ContextMenu::CommentMenuMask(type), mask);
    }

    void builtOnceAndReused()
    {
        QWidget parent;
        ContextMenu menus;
        // Menus are built on first use, so GetMenu gives null until PrepareForTest has run for
        // that very id. The last check shows that preparing the page menu builds no other.
        QVERIFY(!menus.GetMenu(ContextMenu::kPageMenu));
        menus.PrepareForTest(ContextMenu::kPageMenu, &parent, false, false, true, 3, 0, false);
        QMenu* first = menus.GetMenu(ContextMenu::kPageMenu);
        QVERIFY(first);
        QCOMPARE(first->parent(), &parent);
        // Other permissions must change the states of the existing menu. A rebuilt menu would show
        // up as a different pointer.
        menus.PrepareForTest(ContextMenu::kPageMenu, &parent, false, false, false, 0, 0, false);
        QCOMPARE(menus.GetMenu(ContextMenu::kPageMenu), first);
        QVERIFY(!menus.GetMenu(ContextMenu::kImageMenu));
    }

    void chosenEntryEmitsItsKey()
    {
        QWidget parent;
        ContextMenu menus;
        menus.PrepareForTest(ContextMenu::kPageMenu, &parent, false, false, true, 3, 0, false);
        // The spy has to exist before the trigger, as it records only later emits. A count of 1
        // also rules out an entry connected twice.
        QSignalSpy trigger(&menus, &ContextMenu::SignalMenuTrigger);
        Entries(menus.GetMenu(ContextMenu::kPageMenu), QStringLiteral("zoom_in")).first()->trigger();
        QCOMPARE(trigger.count(), 1);
        QCOMPARE(trigger.first().first().toString(), QStringLiteral("zoom_in"));
    }

    // The markup entries name the keys the document window binds to those tools.
    void markupLabelsShowBoundKeys()
    {
        QWidget parent;
        ContextMenu menus;
        menus.PrepareForTest(ContextMenu::kSelectionMenu, &parent, true, true, true, 3, 0, false);
        QMenu* menu = menus.GetMenu(ContextMenu::kSelectionMenu);
        const QString highlight = Entries(menu, QStringLiteral("highlight")).first()->text();
        // Native key names differ between platforms, so the expected text is computed. QMenu shows
        // what follows a tab in a label in its shortcut column.
        const QString bound =
            QKeySequence(Qt::ALT + Qt::SHIFT + Qt::Key_H).toString(QKeySequence::NativeText);
        QVERIFY2(highlight.endsWith(QLatin1Char('\t') + bound), qPrintable(highlight));
        // Setting the texts again must neither drop the key nor append it a second time.
        menus.UpdateText();
        QCOMPARE(Entries(menu, QStringLiteral("highlight")).first()->text(), highlight);
        // Without an edition the look-up reads the domestic text.
        QCOMPARE(Entries(menu, QStringLiteral("lookup")).first()->text(),
                 QStringLiteral("Search with Baidu"));
    }

    void viewModeReadBack()
    {
        QWidget parent;
        ContextMenu menus;
        menus.PrepareForTest(ContextMenu::kPageMenu, &parent, false, false, true, 3, 0, false);
        // The slot answers through reference parameters, which works because the connection is
        // direct and the slot has run when the emit returns. It is connected after PrepareForTest,
        // so the values read below come from the aboutToShow emit.
        connect(&menus, &ContextMenu::SignalGetDisplayMode, this, [](DisplayMode& mode, bool& cover) {
            mode = 3;
            cover = true;
        });
        QMenu* display = nullptr;
        for (QAction* action : menus.GetMenu(ContextMenu::kPageMenu)->actions()) {
            if (action->menu())
                display = action->menu();
        }
        QVERIFY(display);
        // Emitting the signal by hand makes the submenu ask for the mode without opening a popup.
        emit display->aboutToShow();
        // The starting values differ from the answer of 3 and true, so a GetViewMode that wrote
        // nothing would be noticed.
        DisplayMode mode = 0;
        bool cover = false;
        menus.GetViewMode(mode, cover);
        QCOMPARE(mode, 3);
        QVERIFY(cover);
        const QList<QAction*> modes = Entries(display, QStringLiteral("view_mode"));
        // All five entries share one key and are told apart by position: index 0 selects mode 0
        // and leaves the cover setting alone, while index 4 switches the cover setting, here from
        // true to false.
        QCOMPARE(modes.size(), 5);
        modes[0]->trigger();
        menus.GetViewMode(mode, cover);
        QCOMPARE(mode, 0);
        QVERIFY(cover);
        modes[4]->trigger();
        menus.GetViewMode(mode, cover);
        QVERIFY(!cover);
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after the
// class.
KVTEST_MAIN(ViewContextMenu)
#include "view_contextmenu.moc"
