/*
 * Checks the start page: its tool tiles and their badges, the switch to incognito, the recent list
 * and the change of language. The pages share state that outlives them, namely the private
 * setting, the marks of clicked badges, the seeded recent list and the application's language, so
 * tests reset what they depend on. Some effects come at once and others on a later turn of the
 * event loop; the first are compared directly, the second with the QTRY macros, which keep the
 * loop running while they wait.
 */
#include "hometestutil.h"
#include "kvtest.h"

#include <csettingmanager.h>
#include <ctoolitem.h>
#include <homepage.h>
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <recentpage.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace HomeTest;

namespace {

// Finds the tiles by object name. The tests use the position in this list as the tile, and the
// first test proves that it equals the tool id.
QList<CToolItem*> Tiles(const HomePage& page)
{
    return page.findChildren<CToolItem*>(QStringLiteral("button_tool"));
}

// Gives the index of the page's own stack: 1 for the usual recent list and 0 for incognito, as the
// tests below use it. Stacks deeper inside the page are passed over by looking at the parent, and
// -1 means that none was found.
int ShownPage(const HomePage& page)
{
    // The page's own stack is the one that holds the recent panel.
    for (QStackedWidget* stack : page.findChildren<QStackedWidget*>()) {
        if (stack->parentWidget() == &page)
            return stack->currentIndex();
    }
    return -1;
}

} // namespace

class HomePageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        InitEdition();
        // Several tests compare English texts, so the language is fixed here instead of taken from
        // the machine.
        OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("English"));
        SeedRecentList(m_dir.path(), {{"A.pdf", false, 0, 100}});
    }

    // Runs before each test. The setting is shared by the whole process, so a test that stopped
    // halfway in incognito would otherwise change the start of the next one.
    void init() { CSettingManager::getInstance()->SetPrivateEnable(false); }

    void tilesInOrderWithTheirSignals()
    {
        HomePage page;
        const QList<CToolItem*> tiles = Tiles(page);
        QCOMPARE(tiles.size(), 7);
        QSignalSpy tool(&page, &HomePage::SignalClickedTool);
        for (int id = 0; id < tiles.size(); ++id) {
            QCOMPARE(tiles[id]->GetToolId(), id);
            // click() emits before it returns, so the spy holds the ids in loop order and entry 4
            // below must be tool 4.
            tiles[id]->click();
        }
        QCOMPARE(tool.count(), 7);
        QCOMPARE(tool.at(4).first().toInt(), 4);
        QVERIFY(tiles[4]->findChild<QLabel*>(QStringLiteral("tool_print")));

        QSignalSpy open(&page, &HomePage::SignalClickedOpen);
        QSignalSpy create(&page, &HomePage::SignalCreateBlankPDF);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        page.findChildren<QPushButton*>(QStringLiteral("button_cancel")).first()->click();
        QCOMPARE(open.count(), 1);
        QCOMPARE(create.count(), 1);
    }

    void aBadgeOnceClickedStaysHidden()
    {
        // Clears the remembered clicks. Without this, marks kept from earlier would hide the
        // badges before the test begins.
        OxCheckBox::SetMarked(QStringLiteral("new_batch"), false);
        OxCheckBox::SetMarked(QStringLiteral("new_compress"), false);
        {
            // The inner block destroys this page before the next one is built, so the later page
            // can know of the click only from the stored mark.
            HomePage page;
            const QList<CToolItem*> tiles = Tiles(page);
            QVERIFY(tiles[1]->IsNewVisible());
            QVERIFY(tiles[2]->IsNewVisible());
            QVERIFY(!tiles[0]->IsNewVisible());
            QSignalSpy tool(&page, &HomePage::SignalClickedTool);
            tiles[2]->click();
            QCOMPARE(tool.takeFirst().first().toInt(), 2);
            QVERIFY(!tiles[2]->IsNewVisible());
            QVERIFY(tiles[1]->IsNewVisible());
        }
        HomePage later;
        QVERIFY(!Tiles(later)[2]->IsNewVisible());
        QVERIFY(Tiles(later)[1]->IsNewVisible());
    }

    void incognitoSwitchesEveryStartPage()
    {
        HomePage first;
        HomePage second;
        QCOMPARE(ShownPage(first), 1);
        first.GetRecentPage()->findChild<QPushButton*>(QStringLiteral("button_private"))->click();
        // The setting changes within the click itself, but the pages do not: the next check still
        // finds the second page on 1.
        QVERIFY(CSettingManager::getInstance()->IsPrivateEnable());
        // The pages follow on a later turn of the event loop.
        QCOMPARE(ShownPage(second), 1);
        // Waiting here runs the event loop. Once the second page has followed, the first has too,
        // so a plain comparison is enough for it.
        QTRY_COMPARE(ShownPage(second), 0);
        QCOMPARE(ShownPage(first), 0);

        // A page created during incognito reads the setting at the start and needs no signal to
        // show index 0.
        HomePage started;
        QCOMPARE(ShownPage(started), 0);

        // Leaving from a page other than the one that entered must bring all of them back,
        // including the one created in between.
        second.SlotCloseClicked();
        QTRY_COMPARE(ShownPage(first), 1);
        QTRY_COMPARE(ShownPage(started), 1);
        QVERIFY(!CSettingManager::getInstance()->IsPrivateEnable());
    }

    void recentPathsAndRemovalPassThrough()
    {
        const QStringList paths =
            SeedRecentList(m_dir.path(), {{"A.pdf", false, 0, 100}, {"B.pdf", false, 0, 200}});
        HomePage page;
        // B was seeded after A and comes out first.
        QCOMPARE(page.GetRecentFileList(), QStringList({paths[1], paths[0]}));
        // The path is spelled with an extra "/./" on purpose of the check: it names the same file,
        // so the entry must go although the strings differ.
        page.RemoveRecentFile(m_dir.path() + "/./B.pdf");
        QCOMPARE(page.GetRecentFileList(), QStringList{paths[0]});
    }

    // The badge is text in the user's language, and a title as long as a translation makes it never
    // runs under the badge.
    void badgesAreTranslatedAndKeepClearOfTitles()
    {
        // Brings the badge of tile 1 back in case an earlier click has hidden it.
        OxCheckBox::SetMarked(QStringLiteral("new_batch"), false);
        HomePage page;
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CToolItem* tile = Tiles(page)[1];
        QVERIFY(tile->IsNewVisible());
        auto* badge = tile->findChild<QLabel*>(QStringLiteral("label_new"));
        auto* title = tile->findChild<QLabel*>(QStringLiteral("label_title"));
        QCOMPARE(badge->text(), QStringLiteral("NEW"));

        OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("German"));
        // The new language arrives through the event loop, so the title is waited for; the badge
        // has to be translated by the same moment.
        QTRY_COMPARE(tile->GetTitle(), QStringLiteral("Stapelverarbeitung"));
        QCOMPARE(badge->text(), QStringLiteral("NEU"));
        // A word too long for the room left of the badge is elided, never cut off; the tile's tool
        // tip holds the whole title.
        QVERIFY(title->text() == tile->GetTitle() || title->text().endsWith(QChar(0x2026)));
        // Measures the text really shown, elided or not, against the room inside the label. A text
        // merely cut off by the edge would fail.
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width());
        if (title->text() != tile->GetTitle())
            QCOMPARE(tile->toolTip(), tile->GetTitle());
        // A badge wide enough for its word, inside the tile.
        QVERIFY(badge->width() >= badge->fontMetrics().horizontalAdvance(badge->text()));
        QVERIFY(tile->rect().contains(badge->geometry()));

        // Far longer than any room available, so the title is pressed against the badge whatever
        // the font.
        tile->SetText(QStringLiteral("A title much longer than any tile is wide"), QStringLiteral("text"));
        QTRY_VERIFY(title->isVisible());
        // contentsRect() is in the label's own coordinates. Moving it by pos() puts it into those
        // of the label's parent, where it can be compared with the badge's geometry.
        const QRect text = title->contentsRect().translated(title->pos());
        QVERIFY2(!text.intersects(badge->geometry()),
                 qPrintable(QStringLiteral("title ends at %1, badge starts at %2")
                                .arg(text.right())
                                .arg(badge->geometry().left())));
        OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("English"));
        // Waits until the switch back has arrived, so the next test starts with English texts.
        QTRY_COMPARE(badge->text(), QStringLiteral("NEW"));
    }

    void languageChangeSetsTheTextsAgain()
    {
        HomePage page;
        CToolItem* tile = Tiles(page)[0];
        const QString title = tile->findChild<QLabel*>(QStringLiteral("label_title"))->text();
        // Overwrites the text first; otherwise the title would already be right and the check
        // would pass without the event doing anything.
        tile->SetText(QStringLiteral("x"), QStringLiteral("y"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the title can be compared on the next line without
        // waiting.
        QApplication::sendEvent(&page, &change);
        QCOMPARE(tile->findChild<QLabel*>(QStringLiteral("label_title"))->text(), title);
        QCOMPARE(title, QStringLiteral("Edit PDF"));

        OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("German"));
        // The language change reaches the widgets as a posted event.
        QTRY_COMPARE(tile->findChild<QLabel*>(QStringLiteral("label_title"))->text(),
                     QStringLiteral("PDF bearbeiten"));
        QCOMPARE(page.GetRecentPage()->findChild<QLabel*>(QStringLiteral("panel_title"))->text(),
                 QStringLiteral("Zuletzt verwendet"));
        OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("English"));
        QTRY_COMPARE(tile->findChild<QLabel*>(QStringLiteral("label_title"))->text(),
                     QStringLiteral("Edit PDF"));
    }
};

KVTEST_MAIN_APP(HomePageTest, OxApplication)
#include "home_page.moc"
