/*
 * Drives the recent-files page through its own slots and buttons, then checks three places against
 * each other: the rows the view shows, the records the CRecentManager singleton holds, and the
 * files on disk. A test first seeds the store with SeedRecentList and only then builds a page or
 * model, because seeding replaces the singleton. Message and rename boxes are answered by preset
 * handlers, so nothing waits for a user, and the texts they would have shown are kept for the
 * checks. Where a result must survive a restart, the singleton is deleted and built again from its
 * file.
 */
#include "hometestutil.h"
#include "kvtest.h"
#include "scriptedrename.h"

#include <cfilelistdelegate.h>
#include <cfilelistmodel.h>
#include <cfilelistview.h>
#include <crecentmanager.h>
#include <ctabbar.h>
#include <dialog/crenamebox.h>
#include <homepage.h>
#include <mainview.h>
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <oxmessagebox.h>
#include <pdffixtures.h>
#include <recentpage.h>

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace HomeTest;

namespace {

// Reads through the view's own model, which is the sorting proxy, so the paths come in the order
// the user sees and not in the order of the store.
QStringList ShownPaths(const CFileListView* view)
{
    QStringList paths;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        paths << view->model()->index(row, 0).data(RecentItemRole).toMap().value("path").toString();
    return paths;
}

// The index is looked up anew for each use because a pin, rename or removal can move or drop rows.
// An unknown path gives an invalid index, whose data is empty, so checks built on it read an empty
// map and fail instead of crashing.
QModelIndex ShownRow(const CFileListView* view, const QString& path)
{
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.data(RecentItemRole).toMap().value("path").toString() == path)
            return index;
    }
    return {};
}

// Unwraps the proxy to reach the rows in store order, where row 0 is the first seeded record
// whatever the view shows on top. The view's model must be a proxy over a CFileListModel.
CFileListModel* Source(const CFileListView* view)
{
    return qobject_cast<CFileListModel*>(qobject_cast<QAbstractProxyModel*>(view->model())->sourceModel());
}

// Gives the path a first-page picture of that width (its height is the same).
bool WriteThumb(const QString& path, int width)
{
    const QString thumb = CRecentManager::ThumbFilePath(path);
    // QImage::save makes no folders, so the picture's folder has to exist first. The tests use the
    // width as a mark: after a rename, 8 or 4 tells whose picture is shown.
    QDir().mkpath(QFileInfo(thumb).path());
    QImage image(width, width, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image.save(thumb, "PNG");
}

// Gives 0 when the path has no row or the row has no picture, since a null QImage has width 0.
int ShownThumbWidth(const CFileListView* view, const QString& path)
{
    return ShownRow(view, path).data(RecentItemRole).toMap().value("thumbnail").value<QImage>().width();
}

} // namespace

// Slots run as tests in the order they are declared and share m_dir, so a test that compares the
// whole content of its folder makes a temporary folder of its own.
class HomeRecent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Texts of the boxes answered by the handler from init(), in the order they came up. An empty
    // list therefore proves that the user was told nothing.
    QStringList m_messages;
    QStringList m_tips;
    // Folders handed to OpenUrl. Unlike the two lists above it is not emptied by init(), so the
    // test that reads it clears it itself.
    QList<QUrl> m_opened;

    // Store order is A, B, C, D, which makes C record 2 in the checks that call GetRecordAt(2).
    // The fields are name, pin, pin time and open time, and the pinned files have the oldest open
    // times so that pinning and recency pull in opposite directions.
    QList<SeedRecord> ABCD()
    {
        return {{"A.pdf", false, 0, 100},
                {"B.pdf", false, 0, 300},
                {"C.pdf", true, 50, 10},
                {"D.pdf", true, 80, 5}};
    }

public slots:
    // QDesktopServices calls this by its name in a string, so it must stay a slot with exactly
    // this name and a single QUrl parameter.
    void OpenUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase() { InitEdition(); }

    void init()
    {
        m_messages.clear();
        m_tips.clear();
        // Every box is answered with 3, the result on which clearNeedsConfirmation sees the list
        // emptied. A tip is noted only when its label exists and has text, so m_tips stays empty
        // for boxes without one.
        OxMessageBox::SetPresetAnswer([this](OxMessageBox* box) {
            m_messages << box->findChild<QLabel*>(QStringLiteral("box_text"))->text();
            if (auto* tip = box->findChild<QLabel*>(QStringLiteral("label_tip"));
                tip && !tip->text().isEmpty())
                m_tips << tip->text();
            return 3;
        });
    }

    void cleanup()
    {
        // The handlers capture this object and, for the rename box, local variables of a test by
        // reference. They must be gone before the next test, or a later box would call into a
        // finished function.
        OxMessageBox::SetPresetAnswer({});
        CRenameBox::SetPresetAnswer(nullptr);
    }

    // Pinned files come before all others, the latest pin first: D (80) before C (50). The rest
    // follow by open time: B (300) before A (100). C and D stay on top although their open times
    // are only 10 and 5.
    void pinnedFirstThenMostRecent()
    {
        const QStringList paths = SeedRecentList(m_dir.path(), ABCD());
        RecentPage page;
        const QStringList expected{paths[3], paths[2], paths[1], paths[0]};
        QCOMPARE(page.GetRecentFileList(), expected);
        QCOMPARE(ShownPaths(page.ListView()), expected);
        // Page 1 of the stack holds the list; page 0 is the invitation that an empty list shows.
        QCOMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 1);

        // Pinning A brings it to the top at once.
        Source(page.ListView())->TogglePin(Source(page.ListView())->index(0));
        // A now carries the newest pin time, so it goes ahead of D and C and not just ahead of B.
        QCOMPARE(page.GetRecentFileList().first(), paths[0]);
        QVERIFY(CRecentManager::getInstance()->GetRecordAt(0).value("pin").toBool());
    }

    void atMostTenPathsForTheMenu()
    {
        QList<SeedRecord> seeds;
        // Open times run from 1000 for f0 to 1014 for f14. The newest ten are f14 down to f5,
        // which is why the last path expected below is paths[5] and the five oldest are cut off.
        for (int i = 0; i < 15; ++i)
            seeds << SeedRecord{QStringLiteral("f%1.pdf").arg(i), false, 0, 1000 + i};
        const QStringList paths = SeedRecentList(m_dir.path(), seeds);
        RecentPage page;
        const QStringList shown = page.GetRecentFileList();
        QCOMPARE(shown.size(), 10);
        QCOMPARE(shown.first(), paths[14]);
        QCOMPARE(shown.last(), paths[5]);
    }

    void emptyListInvitesToOpen()
    {
        SeedRecentList(m_dir.path(), {});
        RecentPage page;
        QCOMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 0);
        QVERIFY(page.GetRecentFileList().isEmpty());
        // With no rows there is nothing to lay out or clear, so these three are disabled, while
        // the private button does not depend on the list and stays usable.
        for (const char* name : {"button_list", "button_icon", "clear_button"})
            QVERIFY(!page.findChild<QPushButton*>(QLatin1String(name))->isEnabled());
        QVERIFY(page.findChild<QPushButton*>(QStringLiteral("button_private"))->isEnabled());

        QSignalSpy open(&page, &RecentPage::SignalClickedOpen);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QCOMPARE(open.count(), 1);

        // The record is added to the store and not through the page, so the page has to notice the
        // change by itself and leave its empty state.
        CRecentManager::getInstance()->AddRecentFile(m_dir.filePath("A.pdf"), {});
        // Retried while events are processed, because the switch of pages need not have happened
        // when AddRecentFile returns.
        QTRY_COMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 1);
        QVERIFY(page.findChild<QPushButton*>(QStringLiteral("clear_button"))->isEnabled());
    }

    void listAndGridModes()
    {
        SeedRecentList(m_dir.path(), ABCD());
        RecentPage page;
        CFileListView* view = page.ListView();
        QCOMPARE(view->viewMode(), QListView::ListMode);
        page.findChild<QPushButton*>(QStringLiteral("button_icon"))->click();
        QCOMPARE(view->viewMode(), QListView::IconMode);
        QCOMPARE(view->spacing(), 16);
        // The same option is measured in both modes, so the change from 148 by 184 to 100 by 56
        // comes from the view's mode alone and not from the option.
        QStyleOptionViewItem option;
        option.widget = view;
        QCOMPARE(view->itemDelegate()->sizeHint(option, view->model()->index(0, 0)), QSize(148, 184));
        page.findChild<QPushButton*>(QStringLiteral("button_list"))->click();
        QCOMPARE(view->viewMode(), QListView::ListMode);
        QCOMPARE(view->spacing(), 2);
        QCOMPARE(view->itemDelegate()->sizeHint(option, view->model()->index(0, 0)), QSize(100, 56));
        QVERIFY(page.findChild<QPushButton*>(QStringLiteral("button_list"))->isChecked());
    }

    // Uses the model without page or proxy, so rows are in store order. Adding E at the front
    // gives E, A, B, C, D; removing record 3 takes out C and leaves E, A, B, D. That puts D in row
    // 3 and A in row 1, whose tooltip is the name without its suffix.
    void modelFollowsTheStore()
    {
        SeedRecentList(m_dir.path(), ABCD());
        CFileListModel model;
        model.SetRecentManager(CRecentManager::getInstance());
        QSignalSpy count(&model, &CFileListModel::SignalItemCountChanged);
        QCOMPARE(model.rowCount(), 4);
        CRecentManager::getInstance()->AddRecentFile(m_dir.filePath("E.pdf"), {});
        QCOMPARE(model.rowCount(), 5);
        // One added file must be announced exactly once, though the row count has already changed
        // by then.
        QCOMPARE(count.count(), 1);
        QVERIFY(model.index(0).data(RecentItemRole).toMap().value("path").toString().endsWith("E.pdf"));
        CRecentManager::getInstance()->RemoveRecentFileAt(3);
        QCOMPARE(model.rowCount(), 4);
        QVERIFY(model.index(3).data(RecentItemRole).toMap().value("path").toString().endsWith("D.pdf"));
        QCOMPARE(model.index(1).data(Qt::ToolTipRole).toString(), QStringLiteral("A"));
    }

    void openResultDecidesWhetherTheRowStays_data()
    {
        // The result is what the receiver of SignalOpenFile writes back. 0 and 100 keep the row,
        // since a cancelled password says nothing against the file, while 3 drops it.
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("kept");
        QTest::newRow("opened") << 0 << true;
        QTest::newRow("password cancelled") << 100 << true;
        QTest::newRow("failed") << 3 << false;
    }

    void openResultDecidesWhetherTheRowStays()
    {
        QFETCH(int, result);
        QFETCH(bool, kept);
        const QStringList paths = SeedRecentList(m_dir.path(), ABCD());
        RecentPage page;
        QVariantMap asked;
        // The answer travels back through the int reference, and the page reads it as soon as the
        // signal returns. The receiver must therefore run inside the emit; a queued call would
        // come too late.
        connect(
            &page, &RecentPage::SignalOpenFile, this,
            [&](int& nRet, const QVariantMap& map, bool) {
                asked = map;
                nRet = result;
            },
            Qt::DirectConnection);
        page.ListView()->SlotItemDoubleClicked(ShownRow(page.ListView(), paths[1]));
        QCOMPARE(asked.value("path").toString(), paths[1]);
        QCOMPARE(page.GetRecentFileList().contains(paths[1]), kept);
        // The page itself stays silent even for a failed open, because the receiver got the
        // request and reporting is left to it.
        QVERIFY(m_messages.isEmpty());
    }

    // A file opened again from the start page of a main window: its record takes the time of this
    // open, and the list shows it first, also after the program starts again.
    void reopeningStampsTheRecordAndMovesItFirst()
    {
        OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), true);
        const QStringList paths = SeedRecentList(
            m_dir.path(), {{"earlier.pdf", false, 0, 1000, false}, {"later.pdf", false, 0, 2000, false}});
        // The records are seeded as not on disk because a seeded file holds only a header line.
        // The window really opens these files, so complete one-page documents are written in their
        // place.
        for (const QString& path : paths)
            QVERIFY(PdfFixtures::WriteDocument(path, 1));
        {
            // The window lives in its own block so that it is destroyed before the store it works
            // with is deleted further down.
            MainView window;
            auto* home = qobject_cast<HomePage*>(window.HomePageWidget());
            QVERIFY(home);
            QCOMPARE(home->GetRecentFileList(), (QStringList{paths[1], paths[0]}));
            CFileListView* list = home->GetRecentPage()->ListView();
            // Open times are whole seconds since the epoch. Taking the clock on both sides of the
            // open accepts a stamp that falls into the next second while the document loads.
            const qint64 before = QDateTime::currentSecsSinceEpoch();
            list->SlotItemDoubleClicked(ShownRow(list, paths[0]));
            const qint64 after = QDateTime::currentSecsSinceEpoch();
            QCOMPARE(window.TabBar()->GetCount(), 1);
            const qint64 stamped =
                CRecentManager::getInstance()->GetRecentFileInfo(paths[0]).value("openTime").toLongLong();
            QVERIFY2(stamped >= before && stamped <= after,
                     qPrintable(QStringLiteral("open time %1, opened between %2 and %3")
                                    .arg(stamped)
                                    .arg(before)
                                    .arg(after)));
            QCOMPARE(CRecentManager::getInstance()->GetRecentFileInfo(paths[1]).value("openTime").toInt(),
                     2000);
            // Opening again must update the record that is there; a second record for the same
            // path would make this 3.
            QCOMPARE(CRecentManager::getInstance()->GetCount(), 2);
            QCOMPARE(home->GetRecentFileList(), (QStringList{paths[0], paths[1]}));
            QCOMPARE(ShownPaths(list), (QStringList{paths[0], paths[1]}));
        }
        QVERIFY(m_messages.isEmpty());
        // Deleting the singleton stands for the end of the program. The next page gets a new store
        // that knows only what was written to the file, so the order below proves that the stamp
        // was saved.
        delete CRecentManager::getInstance();
        RecentPage restarted;
        QCOMPARE(ShownPaths(restarted.ListView()), (QStringList{paths[0], paths[1]}));
    }

    void aMissingFileIsShownAndForgottenOnlyWhenUsed()
    {
        QList<SeedRecord> seeds = ABCD();
        // The record is seeded without a file, so the store meets the missing file while loading.
        // It has to keep the record and only mark it with fileExists false.
        seeds[1].onDisk = false;
        seeds[1].name = "gone.pdf";
        const QStringList paths = SeedRecentList(m_dir.path(), seeds);
        RecentPage page;
        QVERIFY(page.GetRecentFileList().contains(paths[1]));
        QCOMPARE(
            ShownRow(page.ListView(), paths[1]).data(RecentItemRole).toMap().value("fileExists").toBool(),
            false);

        int opens = 0;
        connect(&page, &RecentPage::SignalOpenFile, this, [&](int& nRet, const QVariantMap&, bool) {
            ++opens;
            nRet = 0;
        });
        page.ListView()->SlotItemDoubleClicked(ShownRow(page.ListView(), paths[1]));
        // The missing file is caught before the signal, so the receiver never gets a path it
        // cannot open.
        QCOMPARE(opens, 0);
        QCOMPARE(m_messages, QStringList{"Failed to Open"});
        QVERIFY(!page.GetRecentFileList().contains(paths[1]));

        // Removing a missing file asks nothing.
        QFile::remove(paths[0]);
        page.ListView()->SlotClickedRemove(ShownRow(page.ListView(), paths[0]));
        QCOMPARE(m_messages.size(), 1);
        // Four seeded records less gone.pdf, dropped by the open, and A.pdf, dropped by the
        // removal.
        QCOMPARE(page.GetRecentFileList().size(), 2);
    }

    void renameOfAnOpenFileIsRefused()
    {
        const QStringList paths = SeedRecentList(m_dir.path(), ABCD());
        RecentPage page;
        QString askedPath;
        // The page asks whoever holds the tabs, and the answer comes back through the bool
        // reference. Answering true must stop the rename before its box is shown, hence the count
        // of 0 below.
        connect(&page, &RecentPage::SignalQueryFileOpen, this, [&](const QString& path, bool& isOpen) {
            askedPath = path;
            isOpen = true;
        });
        ScriptedRename rename(QStringLiteral("Summary"));
        page.ListView()->SlotClickedRename(ShownRow(page.ListView(), paths[2]));
        QCOMPARE(askedPath, paths[2]);
        QCOMPARE(rename.shown, 0);
        QCOMPARE(m_messages, QStringList{"The file is open"});
        QVERIFY(QFile::exists(paths[2]));
        QCOMPARE(CRecentManager::getInstance()->GetRecordAt(2).value("path").toString(), paths[2]);
    }

    // A second start opens the file in a tab while the box is up; the rename must not go ahead, or a
    // later save of that tab would write the file again under the old name.
    void fileOpenedWhileTheBoxIsUpIsNotRenamed()
    {
        const QStringList paths = SeedRecentList(m_dir.path(), ABCD());
        RecentPage page;
        // False for the first question, so that the box comes up at all, and set to true by the
        // handler below while the box is still open.
        bool open = false;
        int asked = 0;
        connect(&page, &RecentPage::SignalQueryFileOpen, this, [&](const QString& path, bool& isOpen) {
            ++asked;
            isOpen = open && path == paths[2];
        });
        int shown = 0;
        CRenameBox::SetPresetAnswer([&](CRenameBox* box) {
            ++shown;
            open = true;
            // Confirms with a valid, free name after the file became open, so only a second look
            // at the open state can stop the rename.
            box->ConfirmForTest(QStringLiteral("Summary"));
            return box->result();
        });
        page.ListView()->SlotClickedRename(ShownRow(page.ListView(), paths[2]));
        QCOMPARE(shown, 1);
        // Asked once before the box is shown and once more after the name was entered. With the
        // first question alone the rename would go through.
        QCOMPARE(asked, 2);
        QCOMPARE(m_messages, QStringList{"The file is open"});
        QVERIFY(QFile::exists(paths[2]));
        QVERIFY(!QFile::exists(QDir(m_dir.path()).filePath(QStringLiteral("Summary.pdf"))));
        QCOMPARE(CRecentManager::getInstance()->GetRecordAt(2).value("path").toString(), paths[2]);
    }

    void renameMovesTheFileAndItsRecord_data()
    {
        // What is typed carries no suffix. An empty "renamed" means the file keeps its name, and
        // an empty "error" means the box accepts the text without complaint.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<QString>("error");
        QTest::newRow("new name") << "Summary"
                                  << "Summary.pdf"
                                  << "";
        // On a file system that ignores case, c.pdf already "exists" as C.pdf itself. The check
        // for a taken name must not refuse the file its own name.
        QTest::newRow("letter case only") << "c"
                                          << "c.pdf"
                                          << "";
        QTest::newRow("name taken") << "A"
                                    << ""
                                    << "The file name already exists";
        // Joined to the folder, this name would lead out of it, so it is refused as a name and not
        // tried as a path.
        QTest::newRow("path separator") << "../C"
                                        << ""
                                        << "Invalid file name";
        QTest::newRow("control character") << QStringLiteral("C") + QChar(0x7) << ""
                                           << "Invalid file name";
        // Confirming the old name is no error, although a file of that name exists, and it changes
        // nothing.
        QTest::newRow("unchanged") << "C"
                                   << ""
                                   << "";
    }

    void renameMovesTheFileAndItsRecord()
    {
        QFETCH(QString, typed);
        QFETCH(QString, renamed);
        QFETCH(QString, error);
        // The complete file listing is compared below, so the folder may not contain what other
        // tests left in m_dir.
        QTemporaryDir dir;
        const QStringList paths = SeedRecentList(dir.path(), ABCD());
        QVERIFY(WriteThumb(paths[2], 8));
        const QString thumb = CRecentManager::ThumbFilePath(paths[2]);
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        RecentPage page;
        CFileListView* view = page.ListView();
        // C is in row 1 of the view, after D. Neither its pin time nor its open time changes with
        // the name, so it must still be there after the rename.
        const int row = ShownRow(view, paths[2]).row();

        ScriptedRename rename(typed);
        view->SlotClickedRename(ShownRow(view, paths[2]));
        QCOMPARE(rename.shown, 1);
        // The box offers the bare name, so a user cannot lose the suffix by editing it.
        QCOMPARE(rename.shownName, QStringLiteral("C"));
        QCOMPARE(rename.error, error);
        QVERIFY(m_messages.isEmpty());

        const QString newPath = renamed.isEmpty() ? paths[2] : dir.filePath(renamed);
        // The record keeps its place in the store and its pin; the file and its picture moved.
        const QVariantMap record = CRecentManager::getInstance()->GetRecordAt(2);
        QCOMPARE(record.value("path").toString(), newPath);
        QCOMPARE(record.value("pin").toBool(), true);
        QCOMPARE(ShownRow(view, newPath).row(), row);
        QCOMPARE(ShownPaths(view).size(), 4);
        QCOMPARE(ShownThumbWidth(view, newPath), 8);
        // The picture's file is derived from the document's path, so a rename has to move it too.
        // The old picture remains only if nothing was renamed.
        QCOMPARE(QFile::exists(thumb), renamed.isEmpty());
        QVERIFY(page.GetRecentFileList().contains(newPath));
        QStringList after = before;
        if (!renamed.isEmpty())
            after.replace(after.indexOf(QStringLiteral("C.pdf")), renamed);
        // Both sides are sorted with case counting, so c.pdf stands after D.pdf in each. Leaving
        // out QDir::Name would use the folder's default order, which ignores case.
        after.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), after);
        // The list is written through at once: a restart shows the same.
        delete CRecentManager::getInstance();
        QCOMPARE(CRecentManager::getInstance()->GetRecordAt(2).value("path").toString(), newPath);
    }

    void renameOntoTheNameOfAMissingFileKeepsOneRecord()
    {
        QTemporaryDir dir;
        QList<SeedRecord> seeds = ABCD();
        seeds[1].name = "gone.pdf";
        seeds[1].onDisk = false;
        const QStringList paths = SeedRecentList(dir.path(), seeds);
        // Both paths get a picture, 4 wide for the missing file and 8 for C. After the rename they
        // compete for the same picture file, and the width tells which one won.
        QVERIFY(WriteThumb(paths[1], 4));
        QVERIFY(WriteThumb(paths[2], 8));
        RecentPage page;
        CFileListView* view = page.ListView();

        ScriptedRename rename(QStringLiteral("gone"));
        view->SlotClickedRename(ShownRow(view, paths[2]));
        // The name is free because no file has it; a record in the list alone does not make it
        // taken.
        QCOMPARE(rename.error, QString());
        QVERIFY(m_messages.isEmpty());
        // Two records would now point to the same path. The one of the missing file gives way,
        // leaving A, D and the renamed C.
        QCOMPARE(ShownPaths(view).count(paths[1]), 1);
        QCOMPARE(ShownPaths(view).size(), 3);
        const QVariantMap shown = ShownRow(view, paths[1]).data(RecentItemRole).toMap();
        QVERIFY(shown.value("fileExists").toBool());
        // The seeded record of gone.pdf was not pinned, so the pin shows that C's record is the
        // one that survived.
        QVERIFY(shown.value("pin").toBool());
        // The picture is the renamed file's, not the one of the file that was gone.
        QCOMPARE(ShownThumbWidth(view, paths[1]), 8);
        QCOMPARE(CRecentManager::getInstance()->GetCount(), 3);
    }

    void commandsOnAMissingFileForgetIt_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("open") << "Open";
        QTest::newRow("unpin") << "Unpin";
        QTest::newRow("rename") << "Rename";
        QTest::newRow("open file location") << "Open File Location";
    }

    // The file went away after the list was shown: the command says so once and forgets the row.
    void commandsOnAMissingFileForgetIt()
    {
        QFETCH(QString, action);
        QTemporaryDir dir;
        const QStringList paths = SeedRecentList(dir.path(), ABCD());
        RecentPage page;
        CFileListView* view = page.ListView();
        int opens = 0;
        connect(&page, &RecentPage::SignalOpenFile, this, [&](int&, const QVariantMap&, bool) { ++opens; });
        QAction* chosen = nullptr;
        // The actions are found by their text, so these names have to match the menu's wording. C
        // is pinned, which is why the command tried is "Unpin".
        for (QAction* a : view->findChild<QMenu*>()->actions()) {
            if (a->text() == action)
                chosen = a;
        }
        QVERIFY(chosen);
        // The menu's commands act on the current row, so it is chosen first. The file is deleted
        // only afterwards, when the page has already listed it as present.
        view->setCurrentIndex(ShownRow(view, paths[2]));
        QVERIFY(QFile::remove(paths[2]));
        ScriptedRename rename(QStringLiteral("Summary"));
        view->SlotContextMenuTriggered(chosen);
        QCOMPARE(rename.shown, 0);
        QCOMPARE(opens, 0);
        // One message in total also shows that the command did not go on to fail a second time in
        // its own way.
        QCOMPARE(m_messages, QStringList{"Failed to Open"});
        QVERIFY(!page.GetRecentFileList().contains(paths[2]));
        QCOMPARE(CRecentManager::getInstance()->GetCount(), 3);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Summary.pdf"))));
    }

    // "Open File Location" that the desktop cannot carry out says so and names the folder; one
    // that it carries out says nothing.
    void fileLocationTheDesktopCannotShowIsTold_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("not shown") << false;
    }
    void fileLocationTheDesktopCannotShowIsTold()
    {
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QStringList paths = SeedRecentList(dir.path(), ABCD());
        RecentPage page;
        CFileListView* view = page.ListView();
        m_opened.clear();
        // With the handler, a request for a local folder ends in OpenUrl and counts as carried
        // out. Without it the request goes to the desktop, and this row needs a test environment
        // that has none to answer.
        if (shown)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
        view->SlotClickedFinder(ShownRow(view, paths[2]));
        // Taken off before the checks, because a failing QCOMPARE leaves the function at once and
        // the handler would stay in force for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(m_opened, shown ? QList<QUrl>{QUrl::fromLocalFile(dir.path())} : QList<QUrl>());
        QCOMPARE(m_messages, shown ? QStringList() : QStringList{"Failed to open the folder"});
        QCOMPARE(m_tips, shown ? QStringList()
                               : QStringList{"The file is in " + QDir::toNativeSeparators(dir.path())});
        // Failing to show the folder says nothing about the file, so its row stays in both cases.
        QVERIFY(page.GetRecentFileList().contains(paths[2]));
    }

    void clearNeedsConfirmation()
    {
        const QStringList paths = SeedRecentList(m_dir.path(), ABCD());
        RecentPage page;
        // Replaces the handler from init() for this test. The answer 1 must leave all four rows,
        // and only 3 clears them.
        OxMessageBox::SetPresetAnswer([](OxMessageBox*) { return 1; });
        page.findChild<QPushButton*>(QStringLiteral("clear_button"))->click();
        QCOMPARE(page.GetRecentFileList().size(), 4);
        OxMessageBox::SetPresetAnswer([](OxMessageBox*) { return 3; });
        page.findChild<QPushButton*>(QStringLiteral("clear_button"))->click();
        QCOMPARE(CRecentManager::getInstance()->GetCount(), 0);
        QTRY_COMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 0);
        // Clearing forgets the records but leaves the documents on disk.
        QVERIFY(QFile::exists(paths[0]));
    }

    void contextMenuActsOnTheSelectedRow()
    {
        const QStringList paths = SeedRecentList(m_dir.path(), ABCD());
        RecentPage page;
        CFileListView* view = page.ListView();
        QAction* remove = nullptr;
        for (QAction* action : view->findChild<QMenu*>()->actions()) {
            if (action->text() == QStringLiteral("Remove from List"))
                remove = action;
        }
        QVERIFY(remove);
        // No row is current yet, so the command has nothing to act on and must not fall back to
        // some row.
        view->SlotContextMenuTriggered(remove);
        QCOMPARE(CRecentManager::getInstance()->GetCount(), 4);
        view->setCurrentIndex(ShownRow(view, paths[0]));
        view->SlotContextMenuTriggered(remove);
        QVERIFY(!page.GetRecentFileList().contains(paths[0]));
    }
};

// The suite runs on an OxApplication because InitEdition sets up the product through that class's
// instance.
KVTEST_MAIN_APP(HomeRecent, OxApplication)
#include "home_recent.moc"
