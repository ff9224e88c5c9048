#include "kvtest.h"
#include "shellfixture.h"

#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

#include <cmainviewmanager.h>
#include <csettingmanager.h>
#include <ctabbar.h>
#include <ctoolitem.h>
#include <homepage.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>

namespace {

HomePage* StartPage(MainView& window)
{
    return qobject_cast<HomePage*>(window.HomePageWidget());
}

int TileCount(HomePage* page)
{
    return page->findChildren<CToolItem*>(QStringLiteral("button_tool")).size();
}

void SetQuitClose(bool on)
{
    QVariantMap general = CSettingManager::getInstance()->GetGeneralOption();
    general.insert(QStringLiteral("Quit_Close"), on);
    CSettingManager::getInstance()->SetGeneralOption(general);
}

} // namespace

// The start page of a main window is built when it is first shown, and a window that starts with a
// document never builds it.
class ShellStartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellFixture::Prepare();
        QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QStringLiteral("doc.pdf"))));
    }

    void builtWhenFirstShown()
    {
        MainView window;
        HomePage* page = StartPage(window);
        QVERIFY(page);
        QCOMPARE(window.CurrentPageWidget(), page);
        QVERIFY(!page->IsBuilt());
        QCOMPARE(TileCount(page), 0);
        window.show();
        QVERIFY(page->IsBuilt());
        QCOMPARE(TileCount(page), int(HomePage::ToolCount));
        // Built into a shown page, its parts show with it, not a turn of the event loop later.
        for (CToolItem* tile : page->findChildren<CToolItem*>(QStringLiteral("button_tool")))
            QVERIFY(tile->isVisible());
    }

    void recentListAskedBeforeShowBuildsIt()
    {
        MainView window;
        HomePage* page = StartPage(window);
        QVERIFY(!page->IsBuilt());
        page->GetRecentFileList();
        QVERIFY(page->IsBuilt());
        QCOMPARE(TileCount(page), int(HomePage::ToolCount));
    }

    void heldPageStaysBlankUntilReleased()
    {
        MainView window;
        HomePage* page = StartPage(window);
        window.HoldStartPage(true);
        window.show();
        QVERIFY(!page->IsBuilt());
        window.HoldStartPage(false);
        QVERIFY(page->IsBuilt());
        for (CToolItem* tile : page->findChildren<CToolItem*>(QStringLiteral("button_tool")))
            QVERIFY(tile->isVisible());
    }

    void startupFileLeavesTheStartPageUnbuilt_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opens");
        QTest::newRow("document") << "doc.pdf" << true;
        QTest::newRow("missing file") << "gone.pdf" << false;
    }

    void startupFileLeavesTheStartPageUnbuilt()
    {
        QFETCH(QString, file);
        QFETCH(bool, opens);
        auto* window = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
        CMainViewManager::getInstance()->SetCurrentView(window);
        ShellFixture::TakeMessageTips();
        // The order of the program's start: the open is asked for before the window shows.
        CMainViewManager::getInstance()->OpenStartupArguments(
            {QStringLiteral("/usr/bin/Korvan"), m_dir.filePath(file)});
        window->show();
        HomePage* page = StartPage(*window);
        QVERIFY(!page->IsBuilt());
        if (opens) {
            QTRY_COMPARE(window->TabBar()->GetCount(), 1);
            QTRY_VERIFY(!window->findChild<QPushButton*>(QStringLiteral("button_home_kv"))->isChecked());
            QTRY_COMPARE(window->CurrentPageWidget(), window->TabBar()->GetTabItem(0).widget);
            // The hold ends a turn after the selection; the start page stays unbuilt after it, until
            // the home button shows it.
            QTRY_VERIFY(!page->IsBuildHeld());
            QVERIFY(!page->IsBuilt());
            window->findChild<QPushButton*>(QStringLiteral("button_home_kv"))->click();
            QCOMPARE(window->CurrentPageWidget(), page);
            QVERIFY(page->IsBuilt());
        } else {
            // The failure is told over the start page, built by then.
            QTRY_VERIFY(page->IsBuilt());
            QCOMPARE(ShellFixture::TakeMessageTips().size(), 1);
            QVERIFY(page->IsBuilt());
            QCOMPARE(window->CurrentPageWidget(), page);
            QCOMPARE(window->TabBar()->GetCount(), 0);
        }
        delete window;
    }

    // When a window's last document goes, its start page is built if the window stays, and never
    // for a window that goes with it.
    void startPageAfterTheLastDocument_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("quitClose");
        QTest::addColumn<bool>("windowStays");
        QTest::newRow("tab closed") << "close tab" << false << true;
        QTest::newRow("tab closed, window set to close with it") << "close tab" << true << false;
        QTest::newRow("window closed") << "close window" << false << false;
        QTest::newRow("program ends") << "release" << false << true;
    }

    void startPageAfterTheLastDocument()
    {
        QFETCH(QString, end);
        QFETCH(bool, quitClose);
        QFETCH(bool, windowStays);
        SetQuitClose(quitClose);
        const auto restore = qScopeGuard([] { SetQuitClose(false); });
        MainView window;
        HomePage* page = StartPage(window);
        // As at the program's start: the start page is held while the document comes.
        window.HoldStartPage(true);
        window.resize(1000, 700);
        window.show();
        int error = -1;
        window.SlotOpenFile(error, {{QStringLiteral("path"), m_dir.filePath(QStringLiteral("doc.pdf"))}},
                            true);
        QCOMPARE(error, 0);
        QPointer<QWidget> document = window.TabBar()->GetTabItem(0).widget;
        QTRY_COMPARE(window.CurrentPageWidget(), document.data());
        window.HoldStartPage(false);
        QVERIFY(!page->IsBuilt());

        if (end == QLatin1String("close tab"))
            window.SlotCloseTab(0);
        else if (end == QLatin1String("close window"))
            window.close();
        else
            window.ReleaseDocuments();
        QTRY_VERIFY(document.isNull());
        QCOMPARE(window.TabBar()->GetCount(), 0);
        QCOMPARE(window.CurrentPageWidget(), page);
        if (end == QLatin1String("release")) {
            QVERIFY(!page->IsBuilt());
            return;
        }
        if (windowStays) {
            QVERIFY(page->IsBuilt());
            for (CToolItem* tile : page->findChildren<CToolItem*>(QStringLiteral("button_tool")))
                QVERIFY(tile->isVisible());
            QVERIFY(window.isVisible());
        } else {
            QTRY_VERIFY(!window.isVisible());
            QVERIFY(!page->IsBuilt());
        }
    }

private:
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellStartPage, OxApplication)
#include "shell_startpage.moc"
