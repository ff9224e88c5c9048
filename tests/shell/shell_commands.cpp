/*
 * Runs the window's commands as a user would trigger them: closing windows and tabs, moving a tab
 * to a new window, restoring the window's size, becoming the default viewer and creating a desktop
 * shortcut. OpenAll() fills a window with the PDFs written once for the suite, and CheckBoxAnswers
 * replies to questions that would otherwise wait for a user. Marks and settings are shared by the
 * process and outlive a window, so each test sets those it depends on, and init() clears the close
 * mark and the desktop's handler.
 */
#include "kvtest.h"
#include "shellfixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cassocutils.h>
#include <cfileutils.h>
#include <cmainviewmanager.h>
#include <csettingmanager.h>
#include <ctabbar.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>
#include <oxcheckbox.h>

namespace {

QString AppValue(const char* key)
{
    return OxApplication::getInstance()->GetAppValue(QLatin1String(key));
}

// Every OxCheckBox question answers with answer, its check box set to checked; the questions
// asked are collected.
class CheckBoxAnswers
{
public:
    // The stored callback points to this object, which therefore has to outlive the questions it
    // answers. Keep one alive at a time, because the destructor clears the preset whoever set it.
    CheckBoxAnswers(int answer, bool checked)
    {
        OxCheckBox::SetPresetAnswer([this, answer, checked](OxCheckBox* box) {
            m_asked << box->Text();
            // The check box is set before the answer is returned, so whoever asked finds both as a
            // user would have left them.
            box->SetChecked(checked);
            return answer;
        });
    }
    ~CheckBoxAnswers() { OxCheckBox::SetPresetAnswer({}); }
    QStringList Asked() const { return m_asked; }

private:
    QStringList m_asked;
};

// For tests that close the window: it lives on the heap and is deleted by the close, which a
// window on the stack must not be. The result is null if the manager's window is not a MainView.
MainView* NewWindow()
{
    return qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
}

} // namespace

class ShellCommands : public QObject
{
    Q_OBJECT

    QStringList m_files;

    // Opens the first count files one after the other; count must not exceed the three files that
    // initTestCase() writes.
    void OpenAll(MainView* window, int count)
    {
        for (int i = 0; i < count; ++i) {
            int error = -1;
            window->SlotOpenFile(error, {{QStringLiteral("path"), m_files.at(i)}}, true);
            QCOMPARE(error, 0);
        }
        // The tab opened last becomes the current one, so three files end at index 2.
        QTRY_COMPARE(window->TabBar()->GetCurrentIndex(), count - 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(ShellFixture::InstallDesktopStandIn(m_home.path()));
        ShellFixture::Prepare();
        // The names matter: a later test expects the first file's tab to read "a", without the
        // extension.
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
            m_files << m_home.filePath(QLatin1String(name));
            QVERIFY(ShellFixture::WritePdf(m_files.last()));
        }
    }

    // A mark left by the "always" row would make the next close go through without a question.
    // Removing the handler lets each row of the default-viewer check begin with a program that is
    // not associated.
    void init()
    {
        OxCheckBox::SetMarked(QStringLiteral("close_all"), false);
        QFile::remove(m_home.filePath(QStringLiteral("bin/calls")));
        QFile::remove(m_home.filePath(QStringLiteral("bin/default")));
    }

    void closePromptWithSeveralTabs_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("tabsLeft"); // -1: the window closed
        QTest::addColumn<bool>("marked");
        // Answer 1 closes the current tab, leaving 2 of 3, and answer 2 closes them all and the
        // window with them. Answer 0 is a box closed without a choice: all 3 tabs stay, and the
        // ticked check box is not remembered.
        QTest::newRow("close current tab, always") << 1 << true << 2 << true;
        QTest::newRow("close all tabs, once") << 2 << false << -1 << false;
        QTest::newRow("box closed with the check box set") << 0 << true << 3 << false;
    }

    void closePromptWithSeveralTabs()
    {
        QFETCH(int, answer);
        QFETCH(bool, checked);
        QFETCH(int, tabsLeft);
        QFETCH(bool, marked);
        // The close may delete the window, and a QPointer then turns null, which the test can
        // check without touching a deleted object.
        QPointer<MainView> window = NewWindow();
        window->show();
        OpenAll(window, 3);
        CheckBoxAnswers answers(answer, checked);
        window->close();
        QCOMPARE(answers.Asked(),
                 QStringList{QStringLiteral("Do you want to close all tabs or the current tab?")});
        if (tabsLeft < 0) {
            // The window is deleted some time after close() returns, so the pointer is polled.
            QTRY_VERIFY(!window);
        } else {
            QTRY_COMPARE(window->TabBar()->GetCount(), tabsLeft);
            QVERIFY(window->isVisible());
        }
        QCOMPARE(OxCheckBox::IsMarked(QStringLiteral("close_all")), marked);
        // Removes the window that stayed open; if it is already gone, the pointer is null and
        // delete does nothing.
        delete window;
    }

    void markedCloseAllClosesWithoutAsking()
    {
        OxCheckBox::SetMarked(QStringLiteral("close_all"), true);
        QPointer<MainView> window = NewWindow();
        window->show();
        OpenAll(window, 2);
        // Answer 0 would keep the window open, so if it closes, the mark alone decided.
        CheckBoxAnswers answers(0, false);
        window->close();
        QTRY_VERIFY(!window);
        QCOMPARE(answers.Asked(), QStringList());
    }

    void closeOtherTabsKeepsTheSelectedOne()
    {
        MainView window;
        OpenAll(&window, 3);
        // Opening leaves "c" selected. Choosing "a" makes sure that the surviving tab is the
        // selected one and not simply the one opened last.
        window.TabBar()->SetCurrentIndex(0);
        window.SlotMenuTriggered(QStringLiteral("close_other_tabs"));
        QCOMPARE(window.TabBar()->GetCount(), 2); // one at a time, each after the previous close
        QTRY_COMPARE(window.TabBar()->GetCount(), 1);
        QCOMPARE(window.TabBar()->GetTabText(0), QStringLiteral("a"));
    }

    // Unlike the answer "all tabs" to the close prompt, the menu command keeps the window and goes
    // back to its home page.
    void closeAllTabsShowsTheStartPage()
    {
        MainView window;
        window.show();
        OpenAll(&window, 3);
        window.SlotMenuTriggered(QStringLiteral("close_all_tabs"));
        QTRY_COMPARE(window.TabBar()->GetCount(), 0);
        QVERIFY(window.isVisible());
        QCOMPARE(window.CurrentPageWidget(), window.HomePageWidget());
    }

    void openInNewWindowMovesTheSelectedTab()
    {
        MainView window;
        OpenAll(&window, 2);
        // Page and changed mark are noted before the move, to show that the new window takes over
        // the same widget with its state and does not open the file afresh.
        QWidget* page = window.TabBar()->GetTabItem(1).widget;
        window.TabBar()->SetTabDirty(1, true);
        // Counted against the number before, so windows that already exist do not disturb the
        // result.
        const int before = CMainViewManager::getInstance()->WindowsCount();
        window.SlotMenuTriggered(QStringLiteral("open_in_new_window"));
        QCOMPARE(CMainViewManager::getInstance()->WindowsCount(), before + 1);
        auto* moved = qobject_cast<MainView*>(CMainViewManager::getInstance()->MainViews().last());
        QCOMPARE(moved->TabBar()->GetCount(), 1);
        QCOMPARE(moved->TabBar()->GetTabItem(0).widget, page);
        QVERIFY(moved->TabBar()->IsTabDirty(0));
        QCOMPARE(window.TabBar()->GetCount(), 1);
        // With one tab left nothing moves.
        window.SlotMenuTriggered(QStringLiteral("open_in_new_window"));
        QCOMPARE(window.TabBar()->GetCount(), 1);
        QCOMPARE(CMainViewManager::getInstance()->WindowsCount(), before + 1);
        // The new window is on the heap and is not closed by this test, so it is deleted here; the
        // first one goes with the scope.
        delete moved;
    }

    void firstStartIsCentredAndAMaximisedWindowComesBackMaximised()
    {
        // Empty records are what a first start finds; values saved by an earlier window would
        // decide the size and position instead.
        CSettingManager::SetRecordValue(QStringLiteral("Window_Geometry"), QByteArray());
        CSettingManager::SetRecordValue(QStringLiteral("Window_State"), QByteArray());
        CSettingManager::SetRecordValue(QStringLiteral("Window_Maximized"), false);
        {
            MainView first;
            QCOMPARE(first.size(), QSize(1280, 800));
            // The expected corner halves the space left over: on a 1920 x 1080 screen at 0,0 it is
            // (1920 - 1280) / 2 = 320 across and (1080 - 800) / 2 = 140 down.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            QCOMPARE(first.pos(), QPoint(screen.x() + (screen.width() - 1280) / 2,
                                         screen.y() + (screen.height() - 800) / 2));
            first.showMaximized();
            // The window system may apply the state later, so the geometry is saved only once the
            // window really is maximised.
            QTRY_VERIFY(first.isMaximized());
            first.SaveWindowGeometry();
        }
        QVERIFY(!CSettingManager::GetRecordValue(QStringLiteral("Window_Geometry")).toByteArray().isEmpty());
        QCOMPARE(CSettingManager::GetRecordValue(QStringLiteral("Window_Maximized")).toBool(), true);
        // Nothing maximises this window by hand: its state can come only from the records the
        // first one saved.
        MainView again;
        QTRY_VERIFY(again.isMaximized());
        auto* maxButton = again.findChild<QPushButton*>(QStringLiteral("max_button"));
        QVERIFY(maxButton && maxButton->isChecked());
    }

    // The first five columns set the scene and the last four give the outcome. With the setting
    // on, a lost association is taken back without asking. With it off, the question comes only if
    // the program is neither associated nor marked as answered.
    void defaultViewerCheck_data()
    {
        QTest::addColumn<bool>("setting");    // "Default_Viewer" before
        QTest::addColumn<bool>("associated"); // the desktop already names the program
        QTest::addColumn<bool>("marked");     // "Don't show again" answered before
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("associatedAfter");
        QTest::addColumn<bool>("markedAfter");
        QTest::addColumn<bool>("settingAfter");
        QTest::newRow("setting on, association lost: taken back silently")
            << true << false << false << 0 << false << false << true << false << true;
        QTest::newRow("setting on and associated: nothing")
            << true << true << false << 0 << false << false << true << false << true;
        // Answer 2 is "Yes": the program is registered and the setting goes on, while the question
        // stays unmarked.
        QTest::newRow("Yes") << false << false << false << 2 << false << true << true << false << true;
        QTest::newRow("Later, don't show again")
            << false << false << false << 1 << true << true << false << true << false;
        // Answer 0 changes nothing, and the ticked check box counts only together with a real
        // answer; compare the "Later" row, where it does set the mark.
        QTest::newRow("box closed with the check box set")
            << false << false << false << 0 << true << true << false << false << false;
        QTest::newRow("answered before: not asked")
            << false << false << true << 0 << false << false << false << true << false;
        QTest::newRow("associated by hand: not asked")
            << false << true << false << 0 << false << false << true << false << false;
    }

    void defaultViewerCheck()
    {
        QFETCH(bool, setting);
        QFETCH(bool, associated);
        QFETCH(bool, marked);
        QFETCH(int, answer);
        QFETCH(bool, checked);
        QFETCH(bool, asked);
        QFETCH(bool, associatedAfter);
        QFETCH(bool, markedAfter);
        QFETCH(bool, settingAfter);
        const QString bundleId = AppValue("BundleId");
        const QString entry = OxBase::CAssocUtils::DesktopFileName(bundleId);
        CSettingManager::getInstance()->SetDefaultViewer(setting);
        OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), marked);
        // init() has removed the handler, so the rows that start out associated register the
        // program here, before the window checks.
        if (associated)
            OxBase::CAssocUtils::SetPdfLauncher(bundleId, AppValue("Title"), true);
        MainView::ResetDefaultLauncherCheckForTest();
        MainView window;
        // The answer has to be in place before the check starts, or the question would wait for a
        // user.
        CheckBoxAnswers answers(answer, checked);
        QSignalSpy checkedSpy(&window, &MainView::SignalDefaultLauncherChecked);
        window.SlotCheckDefaultLauncher();
        QTRY_COMPARE(checkedSpy.count(), 1);
        // Compared without waiting on purpose: the signal must not come before the last call to
        // the desktop has ended.
        QCOMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        QCOMPARE(answers.Asked().size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(
                answers.Asked().first(),
                QStringLiteral("Do you want to set %1 as your default PDF viewer?").arg(AppValue("Title")));
        // Compares with the program's own entry, so no handler and a foreign handler both count as
        // not associated.
        QCOMPARE(ShellFixture::DefaultPdfHandler(m_home.path()) == entry, associatedAfter);
        QCOMPARE(OxCheckBox::IsMarked(QStringLiteral("pdf_Launcher")), markedAfter);
        QCOMPARE(CSettingManager::getInstance()->IsDefaultViewer(), settingAfter);
        // Left marked, so that a later check with the setting off has no question to ask.
        OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), true);
    }

    // Three requests from two windows lead to one check, one question and one signal, which goes
    // to the window that asked first. The answer "Later" without the check box leaves no mark, so
    // only the once-per-process rule can hold back the other requests.
    void defaultViewerIsAskedOncePerProcess()
    {
        CSettingManager::getInstance()->SetDefaultViewer(false);
        OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), false);
        MainView::ResetDefaultLauncherCheckForTest();
        MainView first;
        MainView second;
        CheckBoxAnswers answers(1, false);
        QSignalSpy firstChecked(&first, &MainView::SignalDefaultLauncherChecked);
        QSignalSpy secondChecked(&second, &MainView::SignalDefaultLauncherChecked);
        first.SlotCheckDefaultLauncher();
        first.SlotCheckDefaultLauncher();
        second.SlotCheckDefaultLauncher();
        QTRY_COMPARE(firstChecked.count(), 1);
        // Waits for the desktop to fall quiet, so that a wrongly started second check would have
        // had time to show up in the counts below.
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        QCOMPARE(secondChecked.count(), 0);
        QCOMPARE(answers.Asked().size(), 1);
        OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), true);
    }

    // The command is an explicit wish: it registers without a question and needs no reset of the
    // once-per-process check. The setting starts off, so finding it on shows that the command
    // remembered the choice.
    void setAsDefaultRegistersAndRemembers()
    {
        CSettingManager::getInstance()->SetDefaultViewer(false);
        MainView window;
        window.SlotClickedSetAsDefault();
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        QCOMPARE(ShellFixture::DefaultPdfHandler(m_home.path()),
                 OxBase::CAssocUtils::DesktopFileName(AppValue("BundleId")));
        QVERIFY(CSettingManager::getInstance()->IsDefaultViewer());
        const QString entry =
            OxBase::CFileUtils::ReadFileData(OxBase::CAssocUtils::DesktopFilePath(AppValue("BundleId")));
        QVERIFY(entry.contains(QStringLiteral("MimeType=application/pdf;")));
        QVERIFY(entry.contains(QStringLiteral("Exec=")));
    }

    // Goes through the three outcomes in an order that matters: failure, success, and a shortcut
    // that is already there, for which the second click has to leave its file behind.
    void desktopShortcut()
    {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // The folder is erased with all its contents below, so the test stops here if the path
        // does not begin with the home folder.
        QVERIFY(desktop.startsWith(QDir::homePath()));
        const QString link = desktop + QLatin1Char('/') + AppValue("Title") + QStringLiteral(".desktop");
        // Only the parent is created: the name of the desktop folder itself must be free for the
        // plain file that provokes the failure.
        QDir().mkpath(QFileInfo(desktop).path());
        QDir(desktop).removeRecursively();
        MainView window;
        // Drops messages left from before, so each later call returns just the text of the click
        // before it.
        ShellFixture::TakeMessageTexts();

        // A desktop folder that cannot hold files: the failure is reported.
        QVERIFY(OxBase::CFileUtils::WriteFileData(desktop, QStringLiteral("not a folder")));
        window.SlotClickedCreateLink();
        QCOMPARE(ShellFixture::TakeMessageTexts(),
                 QStringList{QStringLiteral("Failed to create shortcuts.")});
        // Now neither file nor folder is there, so the next click succeeds only if the command
        // creates the desktop folder itself.
        QVERIFY(QFile::remove(desktop));

        window.SlotClickedCreateLink();
        QCOMPARE(ShellFixture::TakeMessageTexts(),
                 QStringList{QStringLiteral("Shortcut successfully created!")});
        const QString entry = OxBase::CFileUtils::ReadFileData(link);
        QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]")));
        QVERIFY(entry.contains(QStringLiteral("Exec=")));
        // Besides its text, the shortcut needs the permission to be executed, which writing a file
        // does not give by default.
        QVERIFY(QFileInfo(link).isExecutable());

        window.SlotClickedCreateLink();
        QCOMPARE(ShellFixture::TakeMessageTexts(), QStringList{QStringLiteral("Shortcut already exists.")});
    }

private:
    QTemporaryDir m_home;
};

KVTEST_MAIN_APP(ShellCommands, OxApplication)

#include "shell_commands.moc"
