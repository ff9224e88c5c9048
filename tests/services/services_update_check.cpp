// The update check: the request and its answers, the automatic prompt after start, and the Check
// for Updates dialog's pages, against a local update server.
#include "kvtest.h"
#include "localhttpserver.h"
#include "modalguard.h"
#include "updatefixture.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTextEdit>

#include <cerrorwidget.h>
#include <checkupdate.h>
#include <cupgradehandler.h>
#include <cupgrademanager.h>
#include <oxapplication.h>
#include <oxmainwindow.h>
#include <oxmultiviewmanager.h>

using namespace UpdateFixture;

namespace {

OxApplication* App()
{
    return OxApplication::getInstance();
}

// A window manager reduced to what the update check needs: it makes real main windows, but closing
// them all is just counted. The windows survive such a call, and later cases go on using them.
class TestManager : public OxMultiViewManager
{
public:
    // InitData runs for each window made. The first case makes two and still expects a single
    // request.
    QWidget* CreateMainView(QWidget*) override
    {
        auto* window = new OxMainWindow;
        m_mainViews.append(window);
        SetCurrentView(window);
        InitData();
        return window;
    }
    void CloseAllMainViews() override { ++closeAllCalls; }
    void ActivateAllMainViews() override {}
    int closeAllCalls = 0;
};

// A label counts as visible when its dialog is shown too, so a case has to show the dialog before
// asking. Until a result page is up, this returns an empty string.
QString ShownResult(CheckUpdate& dialog)
{
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("label_normal"));
    return label && label->isVisible() ? label->text() : QString();
}

QTextEdit* Notes(QWidget* dialog)
{
    return dialog->findChild<QTextEdit*>(QStringLiteral("edit_update"));
}

QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// An optional update that asks for the prompt. Cases that need another kind copy it and change
// single members.
const QJsonObject kOffer{{"need_update", true},
                         {"update_type", 2},
                         {"version", "2.0"},
                         {"release_note", "Faster opening\nSharper print"}};

} // namespace

// The cases share the server, the window manager and its windows, and Qt Test runs them in the
// order they are declared. The first case creates the manager and windows that later ones rely on,
// so it has to stay first. A case that changes the server address sets it back itself.
class ServicesUpdateCheck : public QObject
{
    Q_OBJECT
    LocalHttpServer m_server;
    TestManager* m_manager = nullptr;
    QList<QWidget*> m_windows;

private slots:
    // Fixed values for what the update request reports about the program and the machine, so that
    // the query can be compared in full.
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentSkin(QStringLiteral("Light"));
        App()->SetAppValue(QStringLiteral("AppVersion"), QStringLiteral("1.2.0.5"));
        // The space, "&" and "=" are deliberate: put into the address unescaped, they would cut
        // the id short or add a parameter.
        App()->SetAppValue(QStringLiteral("PCID"), QStringLiteral("pc 1&x=2"));
        App()->SetAppValue(QStringLiteral("KernelVersion"), QStringLiteral("6.1"));
        App()->SetAppValue(QStringLiteral("qd"), QStringLiteral("web"));
        App()->SetAppValue(QStringLiteral("Platform"), QStringLiteral("linux"));
        App()->SetAppValue(QStringLiteral("Arch"), QStringLiteral("x64"));
        UseServer(m_server);
    }

    // The windows were made without a parent, so they are deleted here, and before the manager
    // that lists them.
    void cleanupTestCase()
    {
        qDeleteAll(m_windows);
        delete m_manager;
    }

    // First, so that its 3000 ms timer starts with the suite: the window manager's start asks
    // once and a type 2 answer opens the dialog over the current main window.
    void automaticCheckOpensTheDialogOverTheCurrentWindow()
    {
        LocalHttpServer::Reply reply;
        reply.body = Answer(kOffer);
        // The answer must be in place before the manager exists, since creating windows starts the
        // automatic check.
        m_server.SetRoute("GET", QStringLiteral("/cloud/v2/upgrade"), reply);
        m_manager = new TestManager;
        m_windows << m_manager->CreateMainView(nullptr) << m_manager->CreateMainView(nullptr);
        // The window made last would be current otherwise. Choosing the first shows that the
        // dialog follows the current window, not the newest.
        m_manager->SetCurrentView(m_windows.at(0));
        // The check waits for its timer, so starting up sends nothing right away.
        QVERIFY(m_server.ReceivedFor(QStringLiteral("/cloud/v2/upgrade")).isEmpty());

        // Doubles as the signal that the dialog has appeared: it is null until the function below
        // has run.
        QPointer<QWidget> shownOver;
        QString notes;
        bool maskShown = false;
        KvTest::ExpectModal();
        // Runs while the dialog is open and blocking, so all that is wanted from it is copied
        // before reject ends it.
        OnNextModal([&](QDialog* dialog) {
            shownOver = dialog->parentWidget();
            notes = Notes(dialog)->toPlainText();
            maskShown = m_windows.at(0)->findChild<QLabel*>(QStringLiteral("label_mask_no")) != nullptr;
            dialog->reject();
        });
        QTRY_VERIFY_WITH_TIMEOUT(shownOver, 20000);
        QCOMPARE(shownOver.data(), m_windows.at(0));
        QVERIFY(maskShown);
        QVERIFY(notes.contains(QStringLiteral("Version:2.0")));
        QVERIFY(notes.contains(QStringLiteral("Faster opening")));
        QCOMPARE(m_server.ReceivedFor(QStringLiteral("/cloud/v2/upgrade")).size(), 1);
        // The mask may go a little after the dialog itself, hence the wait.
        QTRY_VERIFY(!m_windows.at(0)->findChild<QLabel*>(QStringLiteral("label_mask_no")));
        QVERIFY(!CUpgradeManager::IsDialogRunning());
        // The other cases look at one piece at a time: answers no longer reach the windows.
        disconnect(CUpgradeManager::getInstance(), &CUpgradeManager::SignalNeedUpdate, m_manager, nullptr);
    }

    void requestCarriesTheProgramsValues()
    {
        // 99 is none of the results expected in these cases, so a check that reports nothing can't
        // pass as success.
        int result = 99;
        QVERIFY(RunCheck(m_server, Answer(QJsonObject{{"need_update", false}}), &result));
        QCOMPARE(result, 0);
        const LocalHttpServer::Request request =
            m_server.ReceivedFor(QStringLiteral("/cloud/v2/upgrade")).last();
        QCOMPARE(request.method, QByteArray("GET"));
        const QList<QPair<QString, QString>> expected{
            {"product", "kvwin"}, {"version", "1.2.0.5"}, {"device_id", "pc 1&x=2"},
            {"os", "6.1"},        {"qd", "web"},          {"platform", "linux"},
            {"arch", "x64"}};
        // The list comparison fixes the order of the parameters as well as their values. Decoding
        // them brings the device id back with its special characters.
        QCOMPARE(request.query.queryItems(QUrl::FullyDecoded), expected);
    }

    // Each row starts with version 1.5 stored. An answer with a numeric code of 0 replaces the
    // stored data; a failed one leaves it untouched.
    void answersAndTheStoredData_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("storedVersion");
        QTest::newRow("offer") << Answer(kOffer) << 0 << "2.0";
        QTest::newRow("not json") << QByteArray("<html>busy</html>") << -1 << "1.5";
        QTest::newRow("empty object") << QByteArray("{}") << -1 << "1.5";
        QTest::newRow("server code") << Answer(QJsonObject{{"version", "9.9"}}, 40001) << 40001 << "1.5";
        // Code 0 without data is still a success, and it empties the store, so the old version is
        // gone too.
        QTest::newRow("no data") << QByteArray(R"({"code":0,"msg":"ok"})") << 0 << "";
        // A missing code is a failure even though the rest looks like a real offer.
        QTest::newRow("no code") << QByteArray(R"({"data":{"need_update":true,"version":"9.9"}})") << -1
                                 << "1.5";
        // The code must be a number: "0" as text is refused with -1.
        QTest::newRow("code as text")
            << QByteArray(R"({"code":"0","data":{"version":"9.9"}})") << -1 << "1.5";
    }
    void answersAndTheStoredData()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(QString, storedVersion);
        // Stores a known answer first, so the row can tell "kept" from "replaced" and from
        // "emptied".
        QVERIFY(RunCheck(m_server, Answer(QJsonObject{{"version", "1.5"}})));
        int got = 99;
        QVERIFY(RunCheck(m_server, body, &got));
        QCOMPARE(got, result);
        QCOMPARE(CUpgradeHandler::getInstance()->GetUpdateData().value(QStringLiteral("version")).toString(),
                 storedVersion);
    }

    void unreachableServerIsAFailedCheck()
    {
        quint16 port = 0;
        {
            // The probe finds a free port and releases it at the end of the block. Nothing listens
            // there when the check runs, so the connection is refused.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort();
        }
        App()->SetAppValue(QStringLiteral("FormalServer"), QStringLiteral("http://127.0.0.1:%1").arg(port));
        QSignalSpy spy(CUpgradeHandler::getInstance(), &CUpgradeHandler::SignalCheckResult);
        CUpgradeHandler::getInstance()->SlotCheckUpdate();
        QVERIFY(spy.wait(10000));
        QCOMPARE(spy.at(0).at(0).toInt(), -1);
        // Later cases need the working server again.
        UseServer(m_server);
    }

    void withoutAServiceNothingIsSentAndTheDialogSaysSo_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("none") << "";
        QTest::newRow("not web") << "ftp://updates.example.com";
    }
    // Takes both ways in, the handler's slot and the dialog started by hand. The dialog has to
    // explain itself at once, because no result will come to wait for.
    void withoutAServiceNothingIsSentAndTheDialogSaysSo()
    {
        QFETCH(QString, server);
        App()->SetAppValue(QStringLiteral("FormalServer"), server);
        const int before = m_server.Received().size();
        QSignalSpy spy(CUpgradeHandler::getInstance(), &CUpgradeHandler::SignalCheckResult);
        CUpgradeHandler::getInstance()->SlotCheckUpdate();
        CheckUpdate dialog;
        dialog.show();
        dialog.Start(false);
        QCOMPARE(ShownResult(dialog),
                 QStringLiteral("No update service is configured in this build, so updates cannot be "
                                "checked here."));
        QVERIFY(!Button(&dialog, "button_ok")->isEnabled());
        // Nor a link to a download page that only a service would make real.
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("label_download"));
        // isHidden looks at the label's own state, so it holds whether or not the dialog is on
        // screen.
        QVERIFY(note && note->isHidden());
        QVERIFY(!note->text().contains(QStringLiteral("example.com")));
        // Gives a late request or result 300 ms to turn up before the counts are compared.
        QVERIFY(!spy.wait(300));
        QCOMPARE(m_server.Received().size(), before);
        UseServer(m_server);
    }

    // Goes through types 1 to 5, of which 2 and 5 prompt. The last row shows that the type means
    // nothing when no update is needed.
    void promptOnlyForTypes2And5_data()
    {
        QTest::addColumn<bool>("need");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("prompts");
        for (int type = 1; type <= 5; ++type)
            QTest::addRow("type %d", type) << true << type << (type == 2 || type == 5);
        QTest::newRow("type 2, none needed") << false << 2 << false;
    }
    void promptOnlyForTypes2And5()
    {
        QFETCH(bool, need);
        QFETCH(int, type);
        QFETCH(bool, prompts);
        CUpgradeManager* manager = CUpgradeManager::getInstance();
        QSignalSpy spy(manager, &CUpgradeManager::SignalNeedUpdate);
        // kOffer is constant and shared, so the changes go into a copy.
        QJsonObject data = kOffer;
        data["need_update"] = need;
        data["update_type"] = type;
        QVERIFY(RunCheck(m_server, Answer(data)));
        // The prompt signal has been sent by the time RunCheck returns, so no further wait is
        // needed.
        QCOMPARE(spy.count(), prompts ? 1 : 0);
    }

    // A check by hand already has its dialog open when the answer asks for the prompt. The
    // automatic path must notice that and not open a second one.
    void manualCheckWithAPromptingAnswerOpensOneDialog()
    {
        LocalHttpServer::Reply reply;
        reply.body = Answer(kOffer);
        // The delay leaves time to see the "checking" page before the answer replaces it.
        reply.delayMs = 300;
        m_server.SetRoute("GET", QStringLiteral("/cloud/v2/upgrade"), reply);
        // The cast is sound because TestManager creates nothing but OxMainWindow.
        auto* window = static_cast<OxMainWindow*>(m_windows.at(0));
        // The window manager's road of an answer that asks for the prompt, as after start.
        QVERIFY(connect(CUpgradeManager::getInstance(), SIGNAL(SignalNeedUpdate()), m_manager,
                        SLOT(SlotAutoCheckUpdate())));
        QSignalSpy prompts(CUpgradeManager::getInstance(), &CUpgradeManager::SignalNeedUpdate);
        bool checkingShown = false;
        bool offerShown = false;
        int dialogs = 0;
        KvTest::ExpectModal();
        OnNextModal([&](QDialog* dialog) {
            checkingShown = dialog->findChild<QLabel*>(QStringLiteral("label_checking"))->isVisible();
            // This wait runs the event loop inside the open dialog, which lets the delayed answer
            // arrive there.
            QTRY_VERIFY_WITH_TIMEOUT(Notes(dialog)->isVisible(), 10000);
            offerShown = true;
            // The answer asked for the prompt too; the manual dialog stays the only one.
            dialogs = window->findChildren<CheckUpdate*>().size();
            dialog->reject();
        });
        // Returns when the function above has rejected the dialog, so the flags are final from
        // here on.
        window->SlotClickedUpdate();
        disconnect(CUpgradeManager::getInstance(), &CUpgradeManager::SignalNeedUpdate, m_manager, nullptr);
        QCOMPARE(prompts.count(), 1);
        QVERIFY(checkingShown);
        QVERIFY(offerShown);
        QCOMPARE(dialogs, 1);
        // The dialog is gone from the window after closing, so repeated checks don't pile up
        // hidden ones.
        QVERIFY(window->findChildren<CheckUpdate*>().isEmpty());
    }

    // Start(true) presents what the last check stored, and Start(false) asks the server. The
    // automatic prompt follows an answer just received, so asking again would be a wasted request.
    void automaticDialogShowsTheStoredAnswerWithoutAsking()
    {
        QVERIFY(RunCheck(m_server, Answer(kOffer)));
        const int before = m_server.Received().size();
        CheckUpdate dialog;
        dialog.show();
        dialog.Start(true);
        // No wait is needed, since the offer comes from memory.
        QVERIFY(Notes(&dialog)->isVisible());
        const QString notes = Notes(&dialog)->toPlainText();
        QVERIFY(notes.contains(QStringLiteral("Version:2.0")));
        QVERIFY(notes.contains(QStringLiteral("What's new:")));
        QVERIFY(notes.contains(QStringLiteral("Sharper print")));
        QVERIFY(Button(&dialog, "button_ok")->isEnabled());
        QCOMPARE(Button(&dialog, "button_cancel")->text(), QStringLiteral("Close"));
        // Lets queued events run, so a request that Start had merely put off would be noticed
        // below.
        QTest::qWait(0);
        QCOMPARE(m_server.Received().size(), before);
    }

    // In the first row need_update decides and the type is ignored. In the second the answer holds
    // a complete offer, but its code of 5 makes the check a failure.
    void checkResultPages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("up to date") << Answer(QJsonObject{{"need_update", false}, {"update_type", 2}})
                                    << "You're now running the latest version";
        QTest::newRow("server code") << Answer(kOffer, 5) << "Failed to detect, please check your network";
        QTest::newRow("not json") << QByteArray("oops") << "Failed to detect, please check your network";
        // Someone else's JSON (a portal, a proxy's error page) is no word that the program is current.
        QTest::newRow("no code") << QByteArray(R"({"error":"login required"})")
                                 << "Failed to detect, please check your network";
    }
    void checkResultPages()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        LocalHttpServer::Reply reply;
        reply.body = body;
        m_server.SetRoute("GET", QStringLiteral("/cloud/v2/upgrade"), reply);
        CheckUpdate dialog;
        dialog.show();
        dialog.Start(false);
        // The "checking" page is up as soon as Start returns, before an answer can have come in.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label_checking"))->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(ShownResult(dialog), text, 10000);
        // Neither page has anything to install, so the button stays disabled.
        QVERIFY(!Button(&dialog, "button_ok")->isEnabled());
    }

    // With a type 5 update the dialog can't be put away. Its button, the Escape key and closing
    // the window all ask to leave the program, and the dialog stays open until that happens.
    void mandatoryUpdateCannotBeDismissed()
    {
        QJsonObject data = kOffer;
        data["update_type"] = 5;
        QVERIFY(RunCheck(m_server, Answer(data)));
        int quits = 0;
        // Replaces leaving the program by a counter, as the real thing would end the test run.
        CheckUpdate::SetQuitFunctionForTests([&quits] { ++quits; });
        {
            CheckUpdate dialog;
            dialog.show();
            dialog.Start(true);
            QCOMPARE(Button(&dialog, "button_cancel")->text(), QStringLiteral("Exit Program"));
            Button(&dialog, "button_cancel")->click();
            // The count grows by one for each way out, which shows that none of them asks twice.
            QCOMPARE(quits, 1);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(quits, 2);
            dialog.close();
            QCOMPARE(quits, 3);
            QVERIFY(dialog.isVisible());
        }
        {
            // An optional update closes as usual.
            QVERIFY(RunCheck(m_server, Answer(kOffer)));
            CheckUpdate dialog;
            dialog.show();
            dialog.Start(true);
            Button(&dialog, "button_cancel")->click();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            // Closing an optional update does not touch the quit function.
            QCOMPARE(quits, 3);
        }
        // The counter refers to a local variable, so it is removed before the function ends. The
        // next part also needs the normal way out.
        CheckUpdate::SetQuitFunctionForTests({});
        {
            // Leaving the program goes through the window manager, whose windows ask about their
            // unsaved documents and may refuse; it never ends the program under them.
            QVERIFY(RunCheck(m_server, Answer(data)));
            // The windows come from the first case; without them the normal way out would not be
            // the one to test.
            QVERIFY(m_manager && m_manager->WindowsCount() > 0);
            const int before = m_manager->closeAllCalls;
            CheckUpdate dialog;
            dialog.show();
            dialog.Start(true);
            Button(&dialog, "button_cancel")->click();
            QCOMPARE(m_manager->closeAllCalls, before + 1);
            // This manager closes nothing, which stands for windows that refuse. The program goes
            // on, so the mandatory dialog must still be there.
            QVERIFY(dialog.isVisible());
        }
    }

    void downloadNoteOpensTheDownloadPageWithTheVersion()
    {
        QVERIFY(RunCheck(m_server, Answer(kOffer)));
        CheckUpdate dialog;
        dialog.Start(true);
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("label_download"));
        QVERIFY(!note->isHidden());
        // The package is chosen by the processor the program was built for: arm64 gets its own,
        // and the rest, such as x86_64, get the amd64 one.
        const QString page =
            QStringLiteral("https://korvan.example.com/download/korvan_%1.deb")
                .arg(QSysInfo::buildCpuArchitecture().startsWith("arm64") ? "arm64" : "amd64");
        QVERIFY(note->text().contains(QStringLiteral("href = ") + page + QStringLiteral(">here</a>")));
        {
            // Catches web addresses within this block, so no browser opens. After the block such
            // an address finds no opener, which the second click relies on.
            DesktopRecorder desktop({QStringLiteral("https"), QStringLiteral("http")});
            emit note->linkActivated(page);
            // The version is added when the link is clicked: the label's address has none, the
            // opened one ends in ?ver=2.0.
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl(page + QStringLiteral("?ver=2.0"))});
            QVERIFY(!dialog.findChild<CErrorWidget*>());
        }
        // A desktop that opens no web page: the dialog says so instead of nothing happening.
        emit note->linkActivated(page);
        auto* tip = dialog.findChild<CErrorWidget*>();
        QVERIFY(tip && !tip->isHidden());
        QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("label_message"))->text(),
                 QStringLiteral("The download page could not be opened."));
    }

    // A size that is unknown, given as 0 or -1, shows 0% and is not divided by. Fractions are cut
    // off: 2 of 3 is 66.67 and shows as 66%, so 100% appears once all bytes have arrived.
    void progressIsAWholePercentOfAKnownSize_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("size unknown") << qint64(500) << qint64(0) << "0%";
        QTest::newRow("size unknown (-1)") << qint64(500) << qint64(-1) << "0%";
        QTest::newRow("two thirds") << qint64(2) << qint64(3) << "66%";
        QTest::newRow("all") << qint64(3) << qint64(3) << "100%";
    }
    void progressIsAWholePercentOfAKnownSize()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        CheckUpdate dialog;
        // The slot is called directly, with no download behind it; the label's text can be read
        // without showing the dialog.
        dialog.SlotUpdateProgress(received, total, QStringLiteral("1 KB/s"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_progress"))->text(), text);
    }
};

KVTEST_MAIN_APP(ServicesUpdateCheck, OxApplication)
#include "services_update_check.moc"
