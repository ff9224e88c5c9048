/*
 * Drives the main window and the window list as a user and the services would, against a local
 * HTTP server instead of the real one. TestWindow swaps the settings dialog for a prepared answer,
 * and TestManager makes such windows and lists them. The application, the message manager and the
 * upgrade manager are singletons that outlive each test, so tests compare request counts before
 * and after, and those that change the language or skin set a known state first. Tests that open a
 * modal dialog queue a zero timer beforehand, because the call that opens it returns only once the
 * dialog is closed.
 */
#include "kvtest.h"
#include "localhttpserver.h"
#include "modalguard.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <cerrorwidget.h>
#include <cmessagemanager.h>
#include <csystemutils.h>
#include <cupgrademanager.h>
#include <oxapplication.h>
#include <oxmainwindow.h>
#include <oxmultiviewmanager.h>

#include <functional>

namespace {

// A main window whose settings dialog answers a preset map, or runs the base dialog.
class TestWindow : public OxMainWindow
{
public:
    using OxMainWindow::OxMainWindow;
    using OxMainWindow::PopupSettingsBox;
    using OxMainWindow::SlotSettings;

    // False answers from the map below without any dialog; true runs the real dialog, which a test
    // must then close from a timer.
    bool useBaseDialog = false;
    // What the user is taken to have chosen. An empty map stands for leaving the dialog without a
    // choice, and a key that is left out leaves that setting alone.
    QMap<QString, QVariant> answer;
    // The settings the window handed to the dialog, kept so that a test can check what was
    // proposed as well as what was applied.
    QMap<QString, QVariant> offered;

protected:
    // Records the offered settings before branching, so they can be read in both modes. The preset
    // answer leaves languages and index unused; the base dialog receives both.
    QMap<QString, QVariant> PopupSettingsBox(const QMap<QString, QVariant>& settings,
                                             QMap<QString, QVariant>& languages, int index) override
    {
        offered = settings;
        if (useBaseDialog)
            return OxMainWindow::PopupSettingsBox(settings, languages, index);
        return answer;
    }
};

// Makes the list of windows and the service start reachable from tests, and supplies the views
// that the base class leaves to its subclasses.
class TestManager : public OxMultiViewManager
{
public:
    using OxMultiViewManager::InitData;
    using OxMultiViewManager::m_mainViews;

    // The window must be in m_mainViews before SetCurrentView(), which ignores a widget that is
    // not in the list. InitData() runs for each new window, so starting the services has to
    // withstand repeated calls. The parent argument is not used, and the tests delete the windows
    // they get.
    QWidget* CreateMainView(QWidget*) override
    {
        auto* window = new TestWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_mainViews.append(window);
        SetCurrentView(window);
        InitData();
        return window;
    }
    // Closing and activating all windows do nothing here, so a window's lifetime stays in the
    // hands of the test that made it.
    void CloseAllMainViews() override {}
    void ActivateAllMainViews() override {}
};

// Asks isVisibleTo(button) rather than isVisible(), because a window that was never shown has no
// visible children, yet its dot may be switched on. A missing button or label also answers false,
// so a check for a hidden dot proves something only beside one for a shown dot.
bool RedDotShown(OxMainWindow* window)
{
    auto* button = window->findChild<QPushButton*>(QStringLiteral("message_button"));
    auto* dot = button ? button->findChild<QLabel*>(QStringLiteral("label_red_dot_mini")) : nullptr;
    return dot && dot->isVisibleTo(button);
}

// A running total of the whole process. Take it before the action and compare the difference; the
// absolute value depends on the tests that ran earlier.
int MessageRequests()
{
    return CMessageManager::getInstance()->RequestCount();
}

} // namespace

class CoreMainWindow : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }
    // The message and update services of the windows talk to this peer.
    LocalHttpServer m_server;

private slots:
    // InitProduct() goes first, then the server address, so that the requests of the tests below
    // go to m_server. English and Light are the starting state that later tests return to.
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        App()->SetAppValue(QStringLiteral("FormalServer"), m_server.BaseUrl());
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentSkin(QStringLiteral("Light"));
    }

    // Looks the parts up by object name, so renaming one in the window breaks this test even if
    // nothing changes on screen. The window is never shown, which is enough for sizes, tool tips
    // and the red dot.
    void frameParts()
    {
        TestWindow window;
        QWidget* bar = window.findChild<QWidget*>(QStringLiteral("title_bar"));
        QVERIFY(bar);
        QCOMPARE(bar->height(), 40);
        auto* message = bar->findChild<QPushButton*>(QStringLiteral("message_button"));
        auto* menu = bar->findChild<QPushButton*>(QStringLiteral("menu_button"));
        QVERIFY(message && menu);
        QCOMPARE(message->size(), QSize(28, 28));
        QCOMPARE(message->toolTip(), QStringLiteral("Message Center"));
        QVERIFY(qobject_cast<QStackedWidget*>(window.centralWidget()));
        // The edition's logo, drawn at the size the window list and the task bar ask for.
        QCOMPARE(window.windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
        QVERIFY(!window.windowIcon().pixmap(QSize(32, 32)).isNull());
        // Off, on and off again: the middle check proves that the dot exists, which gives the two
        // negative checks their meaning.
        QVERIFY(!RedDotShown(&window));
        window.SlotContainUnReadMessage(true);
        QVERIFY(RedDotShown(&window));
        window.SlotContainUnReadMessage(false);
        QVERIFY(!RedDotShown(&window));
    }

    // With no pages the current index is -1 and page lookups answer null. Removing by an index out
    // of range or by a null pointer must change nothing.
    void emptyPageStack()
    {
        TestWindow window;
        QCOMPARE(window.CurrentPageIndex(), -1);
        QVERIFY(!window.CurrentPageWidget());
        QVERIFY(!window.PageWidgetOfIndex(0));
        window.RemovePage(0);
        // The cast names the overload that takes a widget; the plain 0 above picks the one that
        // takes an index.
        window.RemovePage(static_cast<QWidget*>(nullptr));
        QCOMPARE(window.CurrentPageIndex(), -1);
    }

    // The first page added becomes current and adding a second does not change that. Removing
    // home, at index 0, moves doc from index 1 to 0, and so RemovePage(0) then takes out doc and
    // leaves the stack empty.
    void pagesAreShownAndRemovedButNotDeleted()
    {
        TestWindow window;
        auto* home = new QWidget;
        auto* doc = new QWidget;
        window.AddPage(home);
        window.AddPage(doc);
        QCOMPARE(window.CurrentPageWidget(), home);
        window.SetCurrentPage(1);
        QCOMPARE(window.CurrentPageWidget(), doc);
        window.SetCurrentPage(home);
        QCOMPARE(window.CurrentPageIndex(), 0);
        // A QPointer turns null when its widget is deleted, so it shows that RemovePage() only
        // took the page out.
        QPointer<QWidget> watched(home);
        window.RemovePage(home);
        QVERIFY(watched);
        QCOMPARE(window.PageWidgetOfIndex(0), doc);
        window.RemovePage(0);
        QCOMPARE(window.CurrentPageIndex(), -1);
        QVERIFY(doc);
        // Removed pages belong to the caller again, so the window will not free them.
        delete home;
        delete doc;
    }

    void errorToastIsReusedAndCentred_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("wide window") << 900;
        // Meant to be narrower than the toast, so that centring has to give a negative x instead
        // of stopping at the left edge.
        QTest::newRow("narrow window") << 60;
    }
    void errorToastIsReusedAndCentred()
    {
        QFETCH(int, windowWidth);
        TestWindow window;
        // Without lifting the minimum size the window could not shrink to the 60 pixels of the
        // narrow row.
        window.setMinimumSize(0, 0);
        window.resize(windowWidth, 500);
        window.show();
        window.resize(windowWidth, 500);
        window.SlotShowErrWidget(QStringLiteral("The file cannot be opened"));
        window.SlotShowErrWidget(QStringLiteral("A second, somewhat longer message that replaces the first"));
        const QList<CErrorWidget*> toasts = window.findChildren<CErrorWidget*>();
        // Two messages in a row must leave one toast: the second call reuses the widget and
        // changes its text instead of stacking another on top.
        QCOMPARE(toasts.size(), 1);
        CErrorWidget* toast = toasts.first();
        // Compares with the window's real width, not the requested one. In a window 900 wide, a
        // toast 300 wide would sit at x = 300; in one 60 wide, the same toast would sit at x =
        // -120. The distance from the top is fixed at 100.
        QCOMPARE(toast->pos(), QPoint((window.width() - toast->width()) / 2, 100));
        const QList<QLabel*> labels = toast->findChildren<QLabel*>();
        const bool replaced = std::any_of(labels.begin(), labels.end(),
                                          [](QLabel* l) { return l->text().startsWith("A second"); });
        QVERIFY(replaced);
        if (toast->width() > window.width())
            QVERIFY(toast->x() < 0);
    }

    // The events are sent directly, so the window handles them before sendEvent() returns and the
    // result does not depend on which window the desktop has activated. The signal reports
    // activation only: its count is still 1 after the deactivation.
    void activationFeedback()
    {
        TestWindow window;
        QWidget* bar = window.findChild<QWidget*>(QStringLiteral("title_bar"));
        QSignalSpy activated(&window, &OxMainWindow::SignalWindowActivate);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        QCOMPARE(bar->property("active").toBool(), true);
        QCOMPARE(activated.count(), 1);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivate);
        QCOMPARE(bar->property("active").toBool(), false);
        QCOMPARE(activated.count(), 1);
    }

    void maxButtonFollowsTheWindowState()
    {
        TestWindow window;
        window.show();
        auto* maxButton = window.findChild<QWidget*>(QStringLiteral("title_bar"))
                              ->findChild<QPushButton*>(QStringLiteral("max_button"));
        QVERIFY(maxButton);
        window.setWindowState(Qt::WindowMaximized);
        // A window system may apply a state change later, so the button is polled rather than
        // checked once.
        QTRY_VERIFY(maxButton->isChecked());
        window.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!maxButton->isChecked());
    }

    // Each row gives the dialog's answer, the language and skin expected afterwards, and how many
    // message requests the change causes. Only a language that differs from the current one costs
    // a request; a new skin costs none.
    void settingsExchange_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("requests");
        QTest::newRow("nothing chosen") << QVariantMap{} << "English"
                                        << "Light" << 0;
        QTest::newRow("same values") << QVariantMap{{"language", "English"}, {"skin", "Light"}} << "English"
                                     << "Light" << 0;
        QTest::newRow("language") << QVariantMap{{"language", "German"}} << "German"
                                  << "Light" << 1;
        QTest::newRow("skin") << QVariantMap{{"skin", "Dark"}} << "English"
                              << "Dark" << 0;
        // The language stays English, but a request is still sent: it follows from the answer
        // differing from the current language, not from the switch succeeding.
        QTest::newRow("unknown language") << QVariantMap{{"language", "Klingon"}} << "English"
                                          << "Light" << 1;
    }
    void settingsExchange()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(QString, language);
        QFETCH(QString, skin);
        QFETCH(int, requests);
        // The previous row may have left German or Dark behind, so each row sets its own starting
        // point.
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentSkin(QStringLiteral("Light"));
        TestWindow window;
        window.answer = answer;
        const int before = MessageRequests();
        window.SlotSettings(3);
        QCOMPARE(window.offered.value("language").toString(), QStringLiteral("English"));
        QCOMPARE(window.offered.value("skin").toString(), QStringLiteral("Light"));
        QCOMPARE(App()->CurrentLanguage(), language);
        QCOMPARE(App()->CurrentSkin(), skin);
        QCOMPARE(MessageRequests() - before, requests);
    }

    // The probe is the measuring point: applying the skin "Auto" asks whether the system theme is
    // dark, and at that moment the new language and its message request must already be in place.
    void languageChangesBeforeSkin()
    {
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentSkin(QStringLiteral("Light"));
        QString languageWhenSkinApplied;
        // Stays -1 if the probe is never called, which makes the comparison with before + 1 fail
        // instead of passing by chance.
        int requestsWhenSkinApplied = -1;
        OxBase::CSystemUtils::SetDarkThemeProbe([&] {
            languageWhenSkinApplied = App()->CurrentLanguage();
            requestsWhenSkinApplied = MessageRequests();
            return false;
        });
        TestWindow window;
        window.answer = {{"language", "French"}, {"skin", "Auto"}};
        const int before = MessageRequests();
        window.SlotSettings();
        // The probe holds references to local variables, so it is taken out before the checks, any
        // of which can leave the function early.
        OxBase::CSystemUtils::SetDarkThemeProbe({});
        QCOMPARE(languageWhenSkinApplied, QStringLiteral("French"));
        QCOMPARE(requestsWhenSkinApplied, before + 1);
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Auto"));
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentSkin(QStringLiteral("Light"));
    }

    // Both rows pick Italian in the dialog; only the OK button may apply it, while Cancel must
    // leave English.
    void baseSettingsDialogPicksALanguage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("language");
        QTest::newRow("ok") << "button_ok"
                            << "Italian";
        QTest::newRow("cancel") << "button_cancel"
                                << "English";
    }
    void baseSettingsDialogPicksALanguage()
    {
        QFETCH(QString, button);
        QFETCH(QString, language);
        App()->SetCurrentLanguage(QStringLiteral("English"));
        TestWindow window;
        window.useBaseDialog = true;
        window.show();
        bool masked = false;
        KvTest::ExpectModal();
        // SlotSettings() blocks in the dialog's own event loop, and that loop runs this timer. The
        // locals captured by reference are therefore still alive when it fires.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The mask over the window exists only while the dialog is open, so its presence has
            // to be noted from in here.
            masked = window.findChild<QLabel*>(QStringLiteral("label_mask_no")) != nullptr;
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cmb_langauge"));
            QCOMPARE(combo->currentText(), QStringLiteral("English"));
            // The list shows languages by their own names, while the application stores the
            // English ones: choosing "Italiano" has to come out as "Italian".
            combo->setCurrentText(QStringLiteral("Italiano"));
            dialog->findChild<QPushButton*>(button)->click();
        });
        window.SlotSettings();
        QVERIFY(masked);
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label_mask_no")));
        QCOMPARE(App()->CurrentLanguage(), language);
        App()->SetCurrentLanguage(QStringLiteral("English"));
    }

    void aboutRunsModallyOverTheWindow()
    {
        TestWindow window;
        window.show();
        QString shownTitle;
        KvTest::ExpectModal();
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The text is copied while the dialog is open, because the dialog need not exist once
            // SlotClickedAbout() has returned.
            shownTitle = dialog->findChild<QLabel*>(QStringLiteral("label_name"))->text();
            dialog->close();
        });
        window.SlotClickedAbout();
        QCOMPARE(shownTitle, QStringLiteral("Korvan"));
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label_mask_no")));
    }

    // The message center does not block: click() returns with it open, so no timer is needed here.
    // One click sends exactly one request and lays no mask over the window.
    void messageButtonOpensTheMessageCenterAndAsks()
    {
        TestWindow window;
        window.show();
        const int before = MessageRequests();
        window.findChild<QPushButton*>(QStringLiteral("message_button"))->click();
        QCOMPARE(MessageRequests(), before + 1);
        QDialog* center = window.findChild<QDialog*>(QStringLiteral("MessageCenter"));
        QVERIFY(center && center->isVisible());
        QVERIFY(center->testAttribute(Qt::WA_DeleteOnClose));
        QPointer<QDialog> watched(center);
        center->close();
        // Delete-on-close takes effect through a deferred delete, so the pointer turns null only
        // after the event loop has run.
        QTRY_VERIFY(!watched);
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label_mask_no")));
    }

    void servicesStartOnceAndReachTheWindows()
    {
        // The automatic update check runs 3000 ms after the start: with no server it sends nothing.
        App()->SetAppValue(QStringLiteral("FormalServer"), QString());
        // The server address stays empty after this test, so a test added below that needs the
        // local server has to set it again.
        TestManager first;
        TestManager second;
        QList<QWidget*> windows{first.CreateMainView(nullptr), first.CreateMainView(nullptr),
                                second.CreateMainView(nullptr)};
        first.InitData();
        // InitData() has run four times by now, once for each of the three windows and once
        // directly, across two managers. The automatic check must still have been started just
        // once.
        QCOMPARE(CUpgradeManager::getInstance()->AutoCheckCount(), 1);

        emit CMessageManager::getInstance()->SignalContainUnReadMessage(true);
        QVERIFY(RedDotShown(static_cast<OxMainWindow*>(windows.at(0))));
        QVERIFY(RedDotShown(static_cast<OxMainWindow*>(windows.at(1))));

        const int before = MessageRequests();
        QVERIFY(QMetaObject::invokeMethod(&first, "SlotRefreshMessages"));
        // The first manager has two windows and the count rises by two; the window of the second
        // manager adds nothing.
        QCOMPARE(MessageRequests(), before + 2);

        // An answer that asks for the prompt opens the Check for Updates dialog over the current
        // window, showing the stored answer.
        QWidget* shownOver = nullptr;
        KvTest::ExpectModal();
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shownOver = dialog->parentWidget();
            QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("label_checking"))->isVisible());
            dialog->reject();
        });
        // The dialog runs inside this emit, so shownOver is filled in by the time the next line
        // compares it.
        emit CUpgradeManager::getInstance()->SignalNeedUpdate();
        QCOMPARE(shownOver, first.CurrentView());

        // Makes the older window current, to show that an error goes to the current window alone
        // and not to the newest or to all of them.
        first.SetCurrentView(windows.at(0));
        QVERIFY(
            QMetaObject::invokeMethod(&first, "SlotShowErrWidget", Q_ARG(QString, QStringLiteral("Oops"))));
        QVERIFY(windows.at(0)->findChild<CErrorWidget*>());
        QVERIFY(!windows.at(1)->findChild<CErrorWidget*>());
        qDeleteAll(windows);
    }

    // Starts with a, b and c, where the newest window is current. Removing b, which is not
    // current, leaves c current; removing c passes the role to a; removing a leaves no current
    // window. The application may exit only while the list is empty.
    void windowListCurrentWindowRules()
    {
        TestManager manager;
        auto* a = manager.CreateMainView(nullptr);
        auto* b = manager.CreateMainView(nullptr);
        auto* c = manager.CreateMainView(nullptr);
        QCOMPARE(manager.WindowsCount(), 3);
        QCOMPARE(manager.CurrentView(), c);
        QVERIFY(!App()->IsExitEnable());

        manager.RemoveMainView(b);
        QCOMPARE(manager.CurrentView(), c);
        manager.RemoveMainView(c);
        QCOMPARE(manager.CurrentView(), a);

        // A widget that was never listed can neither become current nor disturb the list when it
        // is removed.
        QWidget stranger;
        manager.SetCurrentView(&stranger);
        manager.RemoveMainView(&stranger);
        QCOMPARE(manager.WindowsCount(), 1);
        QCOMPARE(manager.CurrentView(), a);

        manager.RemoveMainView(a);
        QCOMPARE(manager.WindowsCount(), 0);
        QVERIFY(!manager.CurrentView());
        QVERIFY(App()->IsExitEnable());
        // RemoveMainView() only takes a window off the list, so the test still has to free all
        // three.
        delete a;
        delete b;
        delete c;
    }
};

// The tests reach the application through OxApplication::getInstance(), so the generated main is
// given that class by name.
KVTEST_MAIN_APP(CoreMainWindow, OxApplication)
#include "core_mainwindow.moc"
