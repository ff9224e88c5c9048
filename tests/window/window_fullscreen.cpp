// Full-screen read mode: bars, side panels, the page toolbar and the banners go and come back exactly
// as they were; switching to the state already in force changes nothing; the tip names the key that
// ends the mode; Escape brings the top-level window back maximized or normal as it was.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <cbannerwidget.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>
#include <oxapplication.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace WindowFixture;

class TestWindowFullScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    struct Shown
    {
        bool left;
        bool right;
        bool pageToolbar;
        bool scanBanner;
        bool passwordBanner;
    };

    static Shown Read(const MainBoxUi& ui)
    {
        return {ui.sidebarLeft->isVisible(), ui.sidebarRight->isVisible(), ui.bottomBar->isVisible(),
                ui.normalBanner->isVisible(), ui.widgetBanner->isVisible()};
    }

private slots:
    void initTestCase()
    {
        OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        m_path = m_dir.filePath(QStringLiteral("read.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_path, 2));
    }

    // Each panel's state before the mode is its state after it: open ones open, closed ones closed.
    void restoresWhatShowed_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("pageToolbar");
        QTest::addColumn<bool>("scanBanner");
        QTest::addColumn<bool>("passwordBanner");
        QTest::newRow("everything showing") << true << true << true << true << true;
        QTest::newRow("nothing showing") << false << false << false << false << false;
        QTest::newRow("left only, banner") << true << false << true << false << true;
        QTest::newRow("right only, toolbar collapsed") << false << true << false << true << false;
    }

    void restoresWhatShowed()
    {
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, pageToolbar);
        QFETCH(bool, scanBanner);
        QFETCH(bool, passwordBanner);
        auto parent = MakeParent();
        int error = -1;
        MainBox* window = Open(parent.get(), m_path, error);
        QVERIFY(window);
        const MainBoxUi& ui = window->UiForTest();
        if (ui.sideLeft->isChecked() != left)
            ui.sideLeft->click();
        if (ui.sideRight->isChecked() != right)
            ui.sideRight->click();
        if (!pageToolbar) {
            ui.toolClose->click();
            QTRY_VERIFY(ui.toolIndex->isVisible());
        }
        ui.normalBanner->setVisible(scanBanner);
        ui.widgetBanner->setVisible(passwordBanner);
        const Shown before = Read(ui);
        QCOMPARE(before.left, left);
        QCOMPARE(before.pageToolbar, pageToolbar);

        QSignalSpy titleBar(window, &MainBox::SignalSetTitleBarVisible);
        for (int i = 0; i < 2; ++i)
            window->EnableFullScreenReadMode(true);
        QVERIFY(window->IsFullScreenReadModeEnable());
        QCOMPARE(titleBar.count(), 1);
        QCOMPARE(titleBar.at(0).at(0).toBool(), false);
        QVERIFY(parent->isFullScreen());
        QVERIFY(!ui.toolbarTop->isVisible());
        QVERIFY(!ui.toolStack->isVisible());
        QTRY_VERIFY(!ui.bottomBar->isVisible());
        const Shown during = Read(ui);
        QVERIFY(!during.left && !during.right && !during.scanBanner && !during.passwordBanner);
        QVERIFY(ui.fullscreenTip->isVisible());
        QVERIFY(ui.fullscreenTip->text().contains(QStringLiteral("<b>esc</b>")));
        // A banner whose condition changes meanwhile still comes back as it was.
        ui.normalBanner->setVisible(false);

        for (int i = 0; i < 2; ++i)
            window->EnableFullScreenReadMode(false);
        QVERIFY(!window->IsFullScreenReadModeEnable());
        QVERIFY(ui.toolbarTop->isVisible());
        QVERIFY(ui.toolStack->isVisible());
        QTRY_COMPARE(ui.bottomBar->isVisible(), pageToolbar);
        const Shown after = Read(ui);
        QCOMPARE(after.left, before.left);
        QCOMPARE(after.right, before.right);
        QCOMPARE(after.scanBanner, before.scanBanner);
        QCOMPARE(after.passwordBanner, before.passwordBanner);
        QCOMPARE(ui.sideLeft->isChecked(), left);
        QCOMPARE(ui.sideRight->isChecked(), right);
        QCOMPARE(titleBar.count(), 1);
        // Leaving the mode leaves the window's state to the program and to Escape.
        QVERIFY(parent->isFullScreen());
        QTRY_VERIFY(!ui.fullscreenTip->isVisible());
    }

    // The collapsed page toolbar sits in the bottom-right corner, where the right side toggle also
    // is; in read mode, where the page fills the window, a long page count must stay readable.
    void pageIndexClearsTheSideToggle()
    {
        auto parent = MakeParent();
        parent->resize(1000, 700);
        int error = -1;
        MainBox* window = Open(parent.get(), m_path, error);
        QVERIFY(window);
        const MainBoxUi& ui = window->UiForTest();
        ui.toolClose->click();
        QTRY_VERIFY(ui.toolIndex->isVisible());
        ui.toolIndex->SetButtonText(QStringLiteral("1151 / 1151"));
        window->EnableFullScreenReadMode(true);
        QTRY_VERIFY(ui.toolIndex->isVisible());
        QVERIFY(ui.sideRight->isVisible());
        QTRY_VERIFY(ui.pdfWidget->width() >= window->width() - 2);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect index(ui.toolIndex->mapTo(window, QPoint(0, 0)), ui.toolIndex->size());
        const QRect toggle(ui.sideRight->mapTo(window, QPoint(0, 0)), ui.sideRight->size());
        QVERIFY(index.width() >= ui.toolIndex->sizeHint().width());
        QVERIFY(!index.intersects(toggle));
    }

    // Entering the mode leaves content editing; the button reaches the mode as the menu key does.
    void buttonLeavesEditing()
    {
        auto parent = MakeParent();
        int error = -1;
        MainBox* window = Open(parent.get(), m_path, error);
        QVERIFY(window);
        const MainBoxUi& ui = window->UiForTest();
        ui.buttonEditAll->click();
        QVERIFY(ui.buttonEditAll->isChecked());
        QVERIFY(ui.pdfWidget->GetPdfCore());
        window->OnMainMenuTrigger(QStringLiteral("full_screen"));
        QTRY_VERIFY(window->IsFullScreenReadModeEnable());
        QVERIFY(!ui.buttonEditAll->isChecked());
        window->OnMainMenuTrigger(QStringLiteral("exit_full_screen"));
        QVERIFY(!window->IsFullScreenReadModeEnable());
        QVERIFY(ui.toolbarTop->isVisible());
    }

    // Escape while the mode is on restores the top-level window to the state it had.
    void escapeRestoresTheWindowState_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("from maximized") << true;
        QTest::newRow("from normal") << false;
    }

    void escapeRestoresTheWindowState()
    {
        QFETCH(bool, maximized);
        auto parent = MakeParent();
        if (maximized)
            parent->showMaximized();
        int error = -1;
        MainBox* window = Open(parent.get(), m_path, error);
        QVERIFY(window);
        window->EnableFullScreenReadMode(true);
        QVERIFY(parent->isFullScreen());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!parent->isFullScreen());
        QCOMPARE(parent->isMaximized(), maximized);
    }
};

KVTEST_MAIN_APP(TestWindowFullScreen, OxApplication)
#include "window_fullscreen.moc"
