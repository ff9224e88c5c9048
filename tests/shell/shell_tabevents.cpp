/*
 * Checks what a MainView does when its tabs close, save, rename, open attachments or change
 * options. Tests open windows with OpenWindow and then act through the window's slots, the menu,
 * or signals emitted on a MainBox as if the document had sent them. Results are read from the tab
 * bar, the recent list, the settings and the files on disk. The settings and the recent list are
 * singletons shared by all tests, so options are put back in cleanup and some tests depend on file
 * names that no other row uses.
 */
#include "kvtest.h"
#include "shellfixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <cfilechooser.h>
#include <cfileutils.h>
#include <cmainviewmanager.h>
#include <cpdfcore.h>
#include <crecentmanager.h>
#include <csettingmanager.h>
#include <ctabbar.h>
#include <mainbox.h>
#include <mainboxui.h>
#include <mainview.h>
#include <oxapplication.h>
#include <view/cpdfwidget.h>

namespace {

// Returns null when the tab holds no MainBox, for example when the index is past the end.
MainBox* Box(MainView* window, int index)
{
    return qobject_cast<MainBox*>(window->TabBar()->GetTabItem(index).widget);
}

// Replaces one key and keeps the rest, since the options are read and written as a whole map. An
// invalid QVariant removes the key, so a missing option can be tested apart from one set to false.
void SetGeneral(const QString& key, const QVariant& value)
{
    QVariantMap general = CSettingManager::getInstance()->GetGeneralOption();
    if (value.isValid())
        general.insert(key, value);
    else
        general.remove(key);
    CSettingManager::getInstance()->SetGeneralOption(general);
}

// Marks the document itself as changed, so that closing it asks about saving. Emitting
// SignalDocumentChanged, as other tests do, reports a change without making one.
void MakeDirty(MainBox* box)
{
    box->UiForTest().pdfWidget->GetPdfCore()->SetDirty();
}

} // namespace

class ShellTabEvents : public QObject
{
    Q_OBJECT

    QStringList m_files;

    // Opens the first count files of m_files as tabs, each with the extra options; count 0 gives a
    // window without documents. It stops at the first file that fails and returns the window with
    // the tabs opened so far.
    MainView* OpenWindow(int count, const QVariantMap& extra = {})
    {
        auto* window = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
        window->show();
        for (int i = 0; i < count; ++i) {
            QVariantMap options = extra;
            options.insert(QStringLiteral("path"), m_files.at(i));
            int error = -1;
            window->SlotOpenFile(error, options, true);
            if (error != 0)
                return window;
        }
        return window;
    }

private slots:
    void initTestCase()
    {
        ShellFixture::Prepare();
        // The recent list is checked by several tests, and a save made in private mode does not
        // enter it, so private mode is off from the start.
        CSettingManager::getInstance()->SetPrivateEnable(false);
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
            m_files << m_dir.filePath(QLatin1String(name));
            QVERIFY(ShellFixture::WritePdf(m_files.last(), 5));
        }
    }

    void cleanup()
    {
        // Undoes what a test may have set: the answer to message boxes, both general options and
        // the desktop opener. The opener refers to a local of its test, so it must not stay
        // installed.
        ShellFixture::AnswerMessages(3);
        SetGeneral(QStringLiteral("Restore_View"), QVariant());
        SetGeneral(QStringLiteral("Quit_Close"), QVariant());
        MainBox::SetDesktopOpenerForTest({});
        for (QWidget* window : CMainViewManager::getInstance()->MainViews())
            delete window;
    }

    void closedDocumentLeavesItsViewInTheRecentList_data()
    {
        QTest::addColumn<QVariant>("restore");
        QTest::addColumn<bool>("kept");
        // A missing Restore_View has to behave like one that is on, so just an explicit false
        // drops the view.
        QTest::newRow("Restore_View on") << QVariant(true) << true;
        QTest::newRow("Restore_View missing") << QVariant() << true;
        QTest::newRow("Restore_View off") << QVariant(false) << false;
    }

    void closedDocumentLeavesItsViewInTheRecentList()
    {
        QFETCH(QVariant, restore);
        QFETCH(bool, kept);
        SetGeneral(QStringLiteral("Restore_View"), restore);
        MainView* window = OpenWindow(1, {{QStringLiteral("pageIndex"), 3}, {QStringLiteral("zoom"), 150.0}});
        MainBox* box = Box(window, 0);
        QVERIFY(box);
        // The view is applied some time after opening, so the test waits for page 3. The options
        // are then copied before close(), because the box may be gone afterwards.
        QTRY_COMPARE(box->GetDisplayOption().value(QStringLiteral("pageIndex")).toInt(), 3);
        const QVariantMap shown = box->GetDisplayOption();
        box->close();
        QTRY_COMPARE(window->TabBar()->GetCount(), 0);
        const QVariantMap stored = CRecentManager::getInstance()->GetRecentFileInfo(m_files.at(0));
        if (kept) {
            // The zoom is compared with what the box reported, not with the 150 asked for, so the
            // test holds whatever value the view settled on.
            QCOMPARE(stored.value(QStringLiteral("pageIndex")).toInt(), 3);
            QCOMPARE(stored.value(QStringLiteral("zoom")).toDouble(),
                     shown.value(QStringLiteral("zoom")).toDouble());
        } else {
            // With the option off, the record holds page 0 and zoom -2 in place of the page and
            // zoom that were shown.
            QCOMPARE(stored.value(QStringLiteral("pageIndex")).toInt(), 0);
            QCOMPARE(stored.value(QStringLiteral("zoom")).toDouble(), -2.0);
        }
        QCOMPARE(window->CurrentPageWidget(), window->HomePageWidget());
    }

    // Tabs 0 and 1 are changed and tab 2 is not. The cancelled prompt keeps the changed ones, so
    // the one tab that goes is tab 2, and 3 - 1 = 2 remain. The window reports once, with false,
    // that it did not close.
    void cancelledSavePromptStopsClosingAllTabs()
    {
        MainView* window = OpenWindow(3);
        QTRY_COMPARE(window->TabBar()->GetCurrentIndex(), 2);
        MakeDirty(Box(window, 0));
        MakeDirty(Box(window, 1));
        ShellFixture::AnswerMessages(1); // "Cancel"
        QSignalSpy closed(window, &MainView::SignalMainViewClosed);
        window->SlotMenuTriggered(QStringLiteral("close_all_tabs"));
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().toBool(), false);
        QCOMPARE(window->TabBar()->GetCount(), 2);
        QVERIFY(window->isVisible());
    }

    void cancelledSavePromptKeepsTheWindow()
    {
        // A QPointer turns null if the window is deleted, so the check below fails cleanly instead
        // of reading freed memory.
        QPointer<MainView> window = OpenWindow(1);
        MakeDirty(Box(window, 0));
        ShellFixture::AnswerMessages(1);
        QSignalSpy closed(window.data(), &MainView::SignalMainViewClosed);
        window->close();
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().toBool(), false);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->TabBar()->GetCount(), 1);
    }

    void lastTabClosedWithQuitClose_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("Quit_Close on") << true;
        QTest::newRow("Quit_Close off") << false;
    }

    void lastTabClosedWithQuitClose()
    {
        QFETCH(bool, quit);
        SetGeneral(QStringLiteral("Quit_Close"), quit);
        QPointer<MainView> window = OpenWindow(1);
        window->SlotCloseTab(0);
        QTRY_COMPARE(window->TabBar()->GetCount(), 0);
        QVERIFY(window->isVisible()); // 200 ms later, not at once
        QCOMPARE(window->CurrentPageWidget(), window->HomePageWidget());
        if (quit) {
            // The home page is shown first, and the window deletes itself afterwards, which the
            // QPointer reveals.
            QTRY_VERIFY(!window);
        } else {
            // Closing another window's tab afterwards shows the same window still there.
            QPointer<MainView> other = OpenWindow(1);
            other->SlotCloseTab(0);
            QTRY_COMPARE(other->TabBar()->GetCount(), 0);
            QVERIFY(window);
        }
    }

    // Tab 1 is in front while tab 0 reports. The mark and the new name must go to the tab of the
    // sender, not to the current one, and the window's title and modified state keep following tab
    // 1.
    void backgroundTabReportsMarkOnlyThatTab()
    {
        MainView* window = OpenWindow(2);
        QTRY_COMPARE(window->TabBar()->GetCurrentIndex(), 1);
        MainBox* background = Box(window, 0);
        emit background->SignalDocumentChanged(true);
        QVERIFY(window->TabBar()->IsTabDirty(0));
        QVERIFY(!window->TabBar()->IsTabDirty(1));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->windowTitle(), QStringLiteral("b"));
        const QString saved = m_dir.filePath(QStringLiteral("a saved.pdf"));
        // The signal alone is sent and no file is written. The tab text becomes the file name
        // without its suffix.
        emit background->SignalDocumentSaveAs(m_files.at(0), saved);
        emit background->SignalDocumentChanged(false);
        QCOMPARE(window->TabBar()->GetTabText(0), QStringLiteral("a saved"));
        QCOMPARE(window->TabBar()->GetTabText(1), QStringLiteral("b"));
        QVERIFY(!window->TabBar()->IsTabDirty(0));
    }

    void saveAsEntersTheRecentListUnlessIncognito_data()
    {
        QTest::addColumn<bool>("incognito");
        QTest::newRow("normal") << false;
        QTest::newRow("incognito") << true;
    }

    void saveAsEntersTheRecentListUnlessIncognito()
    {
        QFETCH(bool, incognito);
        MainView* window = OpenWindow(1);
        // The rows share one recent list, so each uses its own file name. With a common name, the
        // record from the normal row would still be there when the incognito row expects none.
        const QString target =
            m_dir.filePath(incognito ? QStringLiteral("private copy.pdf") : QStringLiteral("copy.pdf"));
        // Private mode is on just while the signal is handled. The document was opened before
        // that, so its own path is in the recent list, as the last check expects.
        CSettingManager::getInstance()->SetPrivateEnable(incognito);
        emit Box(window, 0)->SignalDocumentSaveAs(m_files.at(0), target);
        CSettingManager::getInstance()->SetPrivateEnable(false);
        const QVariantMap record = CRecentManager::getInstance()->GetRecentFileInfo(target);
        QCOMPARE(record.isEmpty(), incognito);
        if (!incognito)
            QCOMPARE(record.value(QStringLiteral("pageIndex")).toInt(), 0);
        QVERIFY(!CRecentManager::getInstance()->GetRecentFileInfo(m_files.at(0)).isEmpty());
    }

    // A copy may not take the place of a file another tab shows, in this window or another: that tab
    // would go on showing the old file, and its next save would undo the copy.
    void saveAsOntoFileOpenElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("open in this window") << "this window";
        QTest::newRow("open in another window") << "another window";
        QTest::newRow("open nowhere") << "nowhere";
    }

    void saveAsOntoFileOpenElsewhereIsRefused()
    {
        QFETCH(QString, where);
        const bool refused = where != QLatin1String("nowhere");
        MainView* window = OpenWindow(where == QLatin1String("this window") ? 2 : 1);
        if (where == QLatin1String("another window")) {
            // OpenWindow(1) would open the first file again, so the second one is opened by hand
            // to have it shown in the other window alone.
            auto* other = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
            int error = -1;
            other->SlotOpenFile(error, {{QStringLiteral("path"), m_files.at(1)}}, true);
            QCOMPARE(error, 0);
        }
        const QString target = refused ? m_files.at(1) : m_dir.filePath(QStringLiteral("fresh copy.pdf"));
        // Ensures that the name is free for the row that is allowed to save.
        QFile::remove(m_dir.filePath(QStringLiteral("fresh copy.pdf")));
        QFile file(m_files.at(1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        MainBox* box = Box(window, 0);
        MakeDirty(box);
        // Empties the list of recorded messages, so that texts from earlier steps are not taken
        // for the refusal.
        ShellFixture::TakeMessageTexts();
        // Answers the file dialog with the target, and is removed right after the save so that it
        // cannot answer a later dialog.
        CFileChooser::SetPresetAnswer([target](const QString&, const QString&) { return target; });
        box->OnMainMenuTrigger(QStringLiteral("save_as"));
        CFileChooser::SetPresetAnswer(nullptr);

        const QStringList texts = ShellFixture::TakeMessageTexts();
        CPdfCore* core = box->UiForTest().pdfWidget->GetPdfCore();
        if (refused) {
            QCOMPARE(texts.size(), 1);
            QVERIFY(texts.first().contains(QStringLiteral("open in another tab")));
            // A refusal must leave everything as it was: the other file byte for byte, the path of
            // the document and its unsaved state. A successful copy instead moves the document to
            // the new path and clears the mark.
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            QCOMPARE(core->GetFilePath(), m_files.at(0));
            QVERIFY(core->IsDirty());
        } else {
            QVERIFY(texts.isEmpty());
            QCOMPARE(core->GetFilePath(), target);
            QVERIFY(!core->IsDirty());
        }
    }

    void renameMovesTabTextAndRecentRecord()
    {
        MainView* window = OpenWindow(3);
        const QString renamed = m_dir.filePath(QStringLiteral("renamed.pdf"));
        QVERIFY(!CRecentManager::getInstance()->GetRecentFileInfo(m_files.at(2)).isEmpty());
        // No file is renamed on disk; the window acts on the two paths in the signal. The recent
        // record has to move, so the old path must have none afterwards.
        emit Box(window, 2)->SignalDocumentRename(m_files.at(2), renamed);
        QCOMPARE(window->TabBar()->GetTabText(2), QStringLiteral("renamed"));
        QVERIFY(CRecentManager::getInstance()->GetRecentFileInfo(m_files.at(2)).isEmpty());
        QVERIFY(!CRecentManager::getInstance()->GetRecentFileInfo(renamed).isEmpty());
        // The first thumbnail tells whether the document needs a password.
        emit Box(window, 1)->SignalFirstThumbRendered(m_files.at(1), true);
        // The password flag may reach the record later than the signal, so it is waited for.
        QTRY_VERIFY(CRecentManager::getInstance()
                        ->GetRecentFileInfo(m_files.at(1))
                        .value(QStringLiteral("hasPassword"))
                        .toBool());
    }

    void attachmentsOpenInATabOrThroughTheDesktop()
    {
        QStringList handed;
        // Records the files meant for the desktop and returns true, so no outside program is
        // started by the test.
        MainBox::SetDesktopOpenerForTest([&handed](const QUrl& url) {
            handed << url.toLocalFile();
            return true;
        });
        const QString picture = m_dir.filePath(QStringLiteral("picture.png"));
        const QString script = m_dir.filePath(QStringLiteral("notes.txt"));
        const QString launcher = m_dir.filePath(QStringLiteral("open me.desktop"));
        const QString program = m_dir.filePath(QStringLiteral("tool"));
        QVERIFY(OxBase::CFileUtils::WriteFileData(picture, QStringLiteral("\x89PNG")));
        // The three refused files could each run something, and each shows it differently:
        // notes.txt by its first line despite a harmless name, the launcher by its suffix, and
        // tool by the execute permission set below.
        QVERIFY(OxBase::CFileUtils::WriteFileData(script, QStringLiteral("#!/bin/sh\necho hi\n")));
        QVERIFY(OxBase::CFileUtils::WriteFileData(launcher, QStringLiteral("[Desktop Entry]\nExec=sh\n")));
        QVERIFY(OxBase::CFileUtils::WriteFileData(program, QStringLiteral("data")));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));

        MainView* window = OpenWindow(1);
        MainBox* box = Box(window, 0);
        for (const QString& refused : {script, launcher, program})
            emit box->SignalDocumentOpenAttachment(refused);
        emit box->SignalDocumentOpenAttachment(picture);
        emit box->SignalDocumentOpenAttachment(m_files.at(1));
        QTRY_COMPARE(window->TabBar()->GetCount(), 2);
        QCOMPARE(window->TabBar()->GetTabText(1), QStringLiteral("b"));
        // Compared after all five attachments, so the list proves two things: none of the refused
        // files reached the desktop, and the PDF went to a tab instead.
        QCOMPARE(handed, QStringList{picture});
    }

    void userNameIsTheHomeFolderAndStaysForTheProcess()
    {
        MainView* first = OpenWindow(0);
        MainView* second = OpenWindow(0);
        QString name;
        first->SlotGetUserName(name);
        QCOMPARE(name, QDir::home().dirName());
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        QString again;
        second->SlotGetUserName(again);
        // HOME is put back before the comparison, because a failing QCOMPARE returns at once and
        // would leave later tests with the wrong folder. The second window must still give the
        // name found first, although HOME had changed by then.
        qputenv("HOME", home);
        QCOMPARE(again, name);
    }

    void commentOptionsGoToCommentsIni()
    {
        const QString file = CSettingManager::SettingDirPath() + QStringLiteral("/comments.ini");
        // Removed first, so that its existence afterwards proves that the signal wrote it.
        QFile::remove(file);
        MainView* window = OpenWindow(1);
        MainBox* box = Box(window, 0);
        emit box->SignalCommentOptionChanged();
        QVERIFY(QFile::exists(file));
        QCOMPARE(CSettingManager::getInstance()->GetCommentOption(), box->GetCommentOption());
        QSettings stored(file, QSettings::IniFormat);
        QVERIFY(stored.childGroups().contains(QStringLiteral("PencilAnnotConfig")));
    }

private:
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellTabEvents, OxApplication)

#include "shell_tabevents.moc"
