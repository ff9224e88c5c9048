#include "kvtest.h"
#include "shellfixture.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

#include <cmainviewmanager.h>
#include <cpagerender.h>
#include <cpdfcore.h>
#include <cpdfwidget.h>
#include <ctabbar.h>
#include <ctoolitem.h>
#include <documentprefetch.h>
#include <homepage.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>
#include <pdffixtures.h>
#include <pswbox.h>

namespace {

HomePage* StartPage(MainView& window)
{
    return qobject_cast<HomePage*>(window.HomePageWidget());
}

int TileCount(HomePage* page)
{
    return page->findChildren<CToolItem*>(QStringLiteral("button_tool")).size();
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

    // The one document named at start and parsed while the window was built is in the window when
    // it first shows, its first page asked for as it shows; one the parse could not open without a
    // password opens once the window shows, its password box over the shown window.
    void startupFileParsedMeanwhileIsInTheWindowWhenItShows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<bool>("openedBeforeShown");
        QTest::newRow("parsed meanwhile") << "doc.pdf" << true << true;
        QTest::newRow("not parsed") << "doc.pdf" << false << false;
        QTest::newRow("needs a password") << "locked.pdf" << true << false;
    }
    void startupFileParsedMeanwhileIsInTheWindowWhenItShows()
    {
        QFETCH(QString, file);
        QFETCH(bool, parsed);
        QFETCH(bool, openedBeforeShown);
        const QString path = m_dir.filePath(file);
        QVERIFY(QFileInfo::exists(path) ||
                PdfFixtures::WriteProtectedDocument(path, PdfFixtures::Spec(), QStringLiteral("secret"),
                                                    QString(), -1));
        if (parsed)
            DocumentPrefetch::Start(path);
        // Gone at the end of the case, whatever it found: the next one opens the same file.
        std::unique_ptr<MainView> owner(
            qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr)));
        MainView* window = owner.get();
        CMainViewManager::getInstance()->SetCurrentView(window);
        bool askedWhileShown = false;
        PswBox::SetPresetAnswer([&askedWhileShown, window](PswBox*) {
            askedWhileShown = window->isVisible();
            return 0;
        });
        const auto cleanup = qScopeGuard([] {
            PswBox::SetPresetAnswer({});
            DocumentPrefetch::Discard();
        });
        CMainViewManager::getInstance()->OpenStartupArguments({QStringLiteral("/usr/bin/Korvan"), path});
        QCOMPARE(window->TabBar()->GetCount(), openedBeforeShown ? 1 : 0);
        window->show();
        if (openedBeforeShown) {
            auto* box = qobject_cast<MainBox*>(window->TabBar()->GetTabItem(0).widget);
            QVERIFY(box);
            QCOMPARE(window->CurrentPageWidget(), box);
            // Asked during the show itself, before the event loop turned once.
            CPageRender* render = box->findChild<CPdfWidget*>()->GetPdfCore()->GetPageRender();
            QVERIFY(render->IsBusy() || render->HasWholePageImage(1));
            QVERIFY(!StartPage(*window)->IsBuildHeld());
            QVERIFY(!StartPage(*window)->IsBuilt());
        } else if (file == QLatin1String("locked.pdf")) {
            QTRY_VERIFY(askedWhileShown);
            // Nothing opened: the window stays on its start page, built once shown.
            QTRY_VERIFY(StartPage(*window)->IsBuilt());
        } else {
            QTRY_COMPARE(window->TabBar()->GetCount(), 1);
        }
        QCOMPARE(window->TabBar()->GetCount(), file == QLatin1String("locked.pdf") ? 0 : 1);
    }

private:
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellStartPage, OxApplication)
#include "shell_startpage.moc"
