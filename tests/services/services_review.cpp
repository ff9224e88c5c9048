/*
 * Drives the rating dialog, the check whether to offer it, and the main window's prompt against a
 * local HTTP server that records what arrives. One server lives for the whole run; before each
 * case the program is pointed at it again and a plain answer is installed. The cases work the
 * dialog through the object names of its child widgets, wait for its finished signal and then read
 * the recorded request. Requests and usage events from earlier cases may still be on record, so
 * the cases compare with a count taken beforehand. Settings a case replaces are put back before
 * its checks, or by the next init.
 */
#include "kvtest.h"
#include "localhttpserver.h"
#include "modalguard.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageAuthenticationCode>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

#include <cfileutils.h>
#include <cgareportmanager.h>
#include <creviewhandler.h>
#include <oxapplication.h>
#include <oxmainwindow.h>
#include <reviewwidget.h>

namespace {

// Reaches the main-window base's rate prompt as the program's own main window does.
class ReviewingWindow : public OxMainWindow
{
public:
    using OxMainWindow::ShowReview;
};

// Object names of the star buttons in rating order, so star n is found at index n - 1.
const char* const kStars[] = {"radioBtnOneStar", "radioBtnTwoStar", "radioBtnThreeStar", "radioBtnFourStar",
                              "radioBtnFiveStar"};

// The review service's signing rule, written out independently: HMAC-SHA256 (hex) over the members
// other than "sign" as key=value pairs in key order joined by "&", strings as they are, numbers as
// compact JSON.
QString ExpectedSign(QJsonObject body, const QString& key)
{
    // The body is passed by value, so taking "sign" out does not touch the caller's object.
    body.remove(QStringLiteral("sign"));
    QStringList pairs;
    // QJsonObject iterates in key order, which already gives the sorting the rule asks for.
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        // Numbers are written as whole integers: a score of 2 becomes "score=2", not "score=2.0".
        // A fraction would be lost here, which is fine for the whole numbers in this body.
        const QString value = it.value().isString() ? it.value().toString()
                                                    : QString::number(it.value().toVariant().toLongLong());
        pairs << it.key() + QLatin1Char('=') + value;
    }
    return QString::fromLatin1(QMessageAuthenticationCode::hash(pairs.join(QLatin1Char('&')).toUtf8(),
                                                                key.toUtf8(), QCryptographicHash::Sha256)
                                   .toHex());
}

} // namespace

// The rate-the-app prompt: its once-per-version record, its inputs, and the signed rating it
// sends to a local review service.
class ServicesReview : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }
    // The file that remembers the version for which the prompt was last offered.
    QString Record() { return App()->AppCacheDirPath() + QStringLiteral("/review/version.data"); }

    // Created once in initTestCase and owned by the test object, which deletes it.
    LocalHttpServer* m_server = nullptr;

    QPushButton* Submit(ReviewWidget& dialog)
    {
        return dialog.findChild<QPushButton*>(QStringLiteral("button_ok"));
    }
    // n has to be from 1 to 5, since it indexes the name table directly.
    QRadioButton* Star(ReviewWidget& dialog, int n)
    {
        return dialog.findChild<QRadioButton*>(QString::fromLatin1(kStars[n - 1]));
    }
    // The option buttons share one object name, so their position in this list tells them apart:
    // at(0) is item 1 of the sent review.
    QList<QPushButton*> Items(ReviewWidget& dialog)
    {
        return dialog.findChildren<QPushButton*>(QStringLiteral("button_option"));
    }
    QString RateText(ReviewWidget& dialog)
    {
        return dialog.findChild<QLabel*>(QStringLiteral("label_normal"))->text();
    }
    QPlainTextEdit* Edit(ReviewWidget& dialog) { return dialog.findChild<QPlainTextEdit*>(); }
    // Emits the label's signal instead of clicking on a text position, which would depend on font
    // and layout. The check before it makes sure that the label really offers this link target.
    void ClickLink(ReviewWidget& dialog)
    {
        auto* link = dialog.findChild<QLabel*>(QStringLiteral("label_forgot"));
        QVERIFY(link->text().contains(QStringLiteral("href = ForgetPassword")));
        emit link->linkActivated(QStringLiteral("ForgetPassword"));
    }
    QList<LocalHttpServer::Request> Reviews()
    {
        return m_server->ReceivedFor(QStringLiteral("/customer/evaluation"));
    }
    // Each comparison adds 0 or 1, so the sum is the number of waiting reports with that event
    // name.
    int Events(const QString& name)
    {
        int count = 0;
        for (const QJsonObject& report : OxBase::CGaReportManager::getInstance(nullptr)->PendingReports())
            count += report.value(QStringLiteral("event_key")).toString() == name;
        return count;
    }

private slots:
    // Development data must be absent, because the signature case expects the production key.
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        App()->SetCurrentLanguage(QStringLiteral("English"));
        QVERIFY(!App()->HasDevData());
        m_server = new LocalHttpServer(this);
        QVERIFY(m_server->isListening());
    }

    // Some cases replace the service address, so it is set afresh before each one.
    void init()
    {
        App()->SetAppValue(QStringLiteral("FormalServer"), m_server->BaseUrl());
        m_server->SetRoute("POST", QStringLiteral("/customer/evaluation"), LocalHttpServer::Reply{});
    }

    void cleanup() { m_server->ClearRoutes(); }

    // Star 2, items 1 and 3 and one letter: one signed POST with every member, then the dialog
    // closes.
    void reviewPostCarriesItsMembersAndAValidSignature()
    {
        // The check afterwards is for one more request than this, whatever earlier cases have
        // sent.
        const int before = Reviews().size();
        ReviewWidget dialog;
        dialog.SetDevice(QStringLiteral("unknown"));
        dialog.SetUserToken(QString());
        QCOMPARE(Items(dialog).size(), 4);
        // Watches from the start, so a dialog that closes too early is counted too.
        QSignalSpy closed(&dialog, &QDialog::finished);
        Star(dialog, 2)->click();
        Items(dialog).at(0)->click();
        Items(dialog).at(2)->click();
        QTest::keyClick(Edit(dialog), Qt::Key_A);
        QVERIFY(Submit(dialog)->isEnabled());
        // Taken before the click. The time in the request must lie between this second and the one
        // at the check, both ends included.
        const qint64 start = QDateTime::currentSecsSinceEpoch();
        Submit(dialog)->click();
        // The dialog is locked while the request is under way, so the user can't submit the same
        // rating again.
        QVERIFY(!dialog.isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 30000);
        // The dialog ends as Rejected even after a successful send, so its result code says
        // nothing about whether a rating was delivered.
        QCOMPARE(closed.at(0).at(0).toInt(), int(QDialog::Rejected));
        QCOMPARE(Reviews().size(), before + 1);

        const LocalHttpServer::Request request = Reviews().last();
        QCOMPARE(request.method, QByteArray("POST"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The object's keys come out sorted, and the list must match exactly: a new member in the
        // request needs an entry here and takes part in the signature.
        QCOMPARE(body.keys(), (QStringList{"device", "ext", "faq", "lang", "message", "os", "product",
                                           "score", "sign", "sk", "time"}));
        QCOMPARE(body.value("product").toString(), QStringLiteral("kvwin"));
        QCOMPARE(body.value("os").toString(), QStringLiteral("linux"));
        QCOMPARE(body.value("device").toString(), QStringLiteral("unknown"));
        QCOMPARE(body.value("lang").toString(), QStringLiteral("en"));
        // The score has to travel as a JSON number. Read as text it would still look right, so the
        // type is checked separately.
        QVERIFY(body.value("score").isDouble());
        QCOMPARE(body.value("score").toInt(), 2);
        // Items are numbered from 1 and joined by commas: the buttons at 0 and 2 give "1,3".
        QCOMPARE(body.value("faq").toString(), QStringLiteral("1,3"));
        QCOMPARE(body.value("message").toString(), QStringLiteral("a"));
        QCOMPARE(body.value("ext").toString(), QString());
        QCOMPARE(body.value("sk").toString(), App()->GetAppValue(QStringLiteral("ReviewCode")));
        QCOMPARE(body.value("sk").toString().size(), 2);
        const qint64 time = body.value("time").toVariant().toLongLong();
        QVERIFY(time >= start && time <= QDateTime::currentSecsSinceEpoch());
        // Signed with the edition's production key (no development marker here).
        const QString key = App()->GetAppValue(QStringLiteral("ReviewSignKey"));
        // Makes sure that a key is configured at all; with an empty one the signature check below
        // would say little.
        QCOMPARE(key.size(), 32);
        QCOMPARE(body.value("sign").toString(), ExpectedSign(body, key));
        // A changed member no longer matches the signature.
        QJsonObject tampered = body;
        tampered.insert(QStringLiteral("score"), 5);
        QVERIFY(ExpectedSign(tampered, key) != body.value("sign").toString());
        // The key itself never travels.
        QVERIFY(!request.body.contains(key.toUtf8()));
    }

    // However the request ends, the dialog hears of it exactly once and closes.
    void failedRequestStillClosesTheDialog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::newRow("server error") << 500 << false;
        QTest::newRow("nobody listening") << 0 << true;
    }
    void failedRequestStillClosesTheDialog()
    {
        QFETCH(int, status);
        QFETCH(bool, refused);
        if (refused) {
            // Lets the system pick a free port and gives it back at once, so that a connection to
            // it is refused.
            QTcpServer closedPort;
            QVERIFY(closedPort.listen(QHostAddress::LocalHost));
            const quint16 port = closedPort.serverPort();
            closedPort.close();
            App()->SetAppValue(QStringLiteral("FormalServer"),
                               QStringLiteral("http://127.0.0.1:%1").arg(port));
        } else {
            LocalHttpServer::Reply reply;
            reply.status = status;
            reply.body = "oops";
            m_server->SetRoute("POST", QStringLiteral("/customer/evaluation"), reply);
        }
        ReviewWidget dialog;
        // Watches the handler apart from the dialog, since one end of the request must lead to one
        // finish signal and one close.
        QSignalSpy finished(dialog.Handler(), &CReviewHandler::SignalSubmitFinish);
        QSignalSpy closed(&dialog, &QDialog::finished);
        Star(dialog, 4)->click();
        Submit(dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 30000);
        QTest::qWait(200); // nothing further arrives
        QCOMPARE(finished.count(), 1);
        QCOMPARE(closed.count(), 1);
    }

    // A star, an item or some text is each enough to enable the button, and taking the last one
    // back disables it. A fresh dialog for each kind keeps one input from hiding a fault in
    // another.
    void submitNeedsSomethingGiven()
    {
        ReviewWidget dialog;
        QVERIFY(!Submit(dialog)->isEnabled());
        Star(dialog, 3)->click();
        QVERIFY(Submit(dialog)->isEnabled());

        ReviewWidget items;
        Items(items).at(1)->click();
        QVERIFY(Submit(items)->isEnabled());
        // A second click unchecks the item, leaving nothing given.
        Items(items).at(1)->click();
        QVERIFY(!Submit(items)->isEnabled());

        ReviewWidget text;
        // Real key events are used, so the editor's own change handling decides about the button.
        QTest::keyClick(Edit(text), Qt::Key_X);
        QVERIFY(Submit(text)->isEnabled());
        QTest::keyClick(Edit(text), Qt::Key_Backspace);
        QVERIFY(!Submit(text)->isEnabled());
    }

    // The limit has to hold for text inserted in one go, not just for typing. Of 1000 letters the
    // first 400 stay and the rest is dropped.
    void textIsCutAtFourHundred()
    {
        ReviewWidget dialog;
        auto* counter = dialog.findChild<QLabel*>(QStringLiteral("label_word"));
        QCOMPARE(counter->text(), QStringLiteral("0/400"));
        QCOMPARE(counter->property("over").toBool(), false);
        QString text;
        // Neighbouring letters differ, so the comparison also shows which part of the text was
        // kept.
        for (int i = 0; i < 1000; ++i)
            text += QChar(QLatin1Char('a' + i % 26));
        Edit(dialog)->insertPlainText(text);
        QCOMPARE(Edit(dialog)->toPlainText(), text.left(400));
        QCOMPARE(counter->text(), QStringLiteral("400/400"));
        // The mark is set on reaching the limit, not on passing it: 400/400 has it and 399/400
        // does not.
        QCOMPARE(counter->property("over").toBool(), true);
        QTest::keyClick(Edit(dialog), Qt::Key_Backspace);
        QCOMPARE(counter->text(), QStringLiteral("399/400"));
        QCOMPARE(counter->property("over").toBool(), false);
    }

    // With five stars there is nothing to complain about, so the items are disabled. Their checks
    // survive and come back into use when the rating drops.
    void fiveStarsSetTheItemsAside()
    {
        ReviewWidget dialog;
        // The items are disabled through the widget that holds them, so the case looks at that
        // one.
        QWidget* panel = Items(dialog).first()->parentWidget();
        Items(dialog).first()->click();
        Star(dialog, 5)->click();
        QVERIFY(!panel->isEnabled());
        QVERIFY(Items(dialog).first()->isChecked());
        QCOMPARE(RateText(dialog), QStringLiteral("Absolutely amazing"));
        Star(dialog, 4)->click();
        QVERIFY(panel->isEnabled());
        QCOMPARE(RateText(dialog), QStringLiteral("Great, I am satisfied"));
    }

    void hoverShowsTheHoveredStarsText()
    {
        ReviewWidget dialog;
        Star(dialog, 5)->click();
        // Enter and leave are sent by hand, which makes the case independent of where the mouse
        // pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Star(dialog, 3), &enter);
        QCOMPARE(RateText(dialog), QStringLiteral("Okay, but not great"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Star(dialog, 3), &leave);
        // On leaving, the text returns to the chosen star, here the fifth.
        QCOMPARE(RateText(dialog), QStringLiteral("Absolutely amazing"));

        ReviewWidget none;
        QApplication::sendEvent(Star(none, 1), &enter);
        QCOMPARE(RateText(none), QStringLiteral("Terribly disappointing"));
        QApplication::sendEvent(Star(none, 1), &leave);
        // With no star chosen there is nothing to return to, so the text becomes empty.
        QCOMPARE(RateText(none), QString());
    }

    // Declining without any input is recorded as a usage event, and no review is posted.
    void notInterestedWithNothingGivenSendsNothing()
    {
        const int before = Reviews().size();
        const int events = Events(QStringLiteral("Rate_Not_Interested"));
        ReviewWidget dialog;
        QSignalSpy closed(&dialog, &QDialog::finished);
        ClickLink(dialog);
        // The dialog is still open right after the click and closes a moment later, so code behind
        // the link must not count on it being gone.
        QCOMPARE(closed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 10000);
        QCOMPARE(Reviews().size(), before);
        QCOMPARE(Events(QStringLiteral("Rate_Not_Interested")), events + 1);
    }

    // The same link with a star set does send a review, so a rating already given is not lost.
    // Items and text travel as empty strings.
    void notInterestedWithAStarSendsIt()
    {
        const int before = Reviews().size();
        ReviewWidget dialog;
        QSignalSpy closed(&dialog, &QDialog::finished);
        Star(dialog, 1)->click();
        ClickLink(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 30000);
        QCOMPARE(Reviews().size(), before + 1);
        const QJsonObject body = QJsonDocument::fromJson(Reviews().last().body).object();
        QCOMPARE(body.value("score").toInt(), 1);
        QCOMPARE(body.value("faq").toString(), QString());
        QCOMPARE(body.value("message").toString(), QString());
    }

    // The prompt is due when the program's version is above the recorded one. A missing, empty or
    // unreadable record counts as lower, and a program without a version offers nothing.
    void onceForEachVersion_data()
    {
        QTest::addColumn<QString>("stored"); // "-" for no record
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no record") << "-"
                                   << "2.0.1.9" << true;
        QTest::newRow("same version") << "2.0.1.9"
                                      << "2.0.1.9" << false;
        QTest::newRow("ten is above nine") << "2.0.1.10"
                                           << "2.0.1.9" << false;
        QTest::newRow("update") << "2.0.1.9"
                                << "2.0.1.10" << true;
        QTest::newRow("shorter is lower") << "2.0.1"
                                          << "2.0.1.0" << true;
        QTest::newRow("not a version") << "beta"
                                       << "1.0" << true;
        QTest::newRow("empty record") << ""
                                      << "1.0" << true;
        QTest::newRow("no current version") << "-"
                                            << "" << false;
    }
    void onceForEachVersion()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        QFETCH(bool, offered);
        const QString saved = App()->GetAppValue(QStringLiteral("AppVersion"));
        App()->SetAppValue(QStringLiteral("AppVersion"), current);
        QFile::remove(Record());
        // "-" means that no file is written, which leaves the empty string free to stand for a
        // file without content.
        if (stored != QLatin1String("-")) {
            OxBase::CFileUtils::MakeDirPath(App()->AppCacheDirPath() + QStringLiteral("/review"));
            QVERIFY(OxBase::CFileUtils::WriteFileData(Record(), stored));
        }
        // The check records the version as it answers. Asking is therefore not free of effects:
        // the second call must say no even when the first said yes.
        const bool first = ReviewWidget::CheckShowReview();
        const bool second = ReviewWidget::CheckShowReview();
        const QString after = OxBase::CFileUtils::ReadFileData(Record());
        // Restored ahead of the comparisons, because a failing one leaves the function at once and
        // would hand a false version to later cases.
        App()->SetAppValue(QStringLiteral("AppVersion"), saved);
        QCOMPARE(first, offered);
        QCOMPARE(second, false);
        // An accepted offer leaves the current version in the file; otherwise the record stays as
        // it was, and a missing file reads as empty.
        QCOMPARE(after, offered ? current : (stored == QLatin1String("-") ? QString() : stored));
    }

    // The last window's prompt: shown once per version over the window; an edition without a
    // review service neither shows it nor records it.
    void windowOffersThePromptOnce()
    {
        QFile::remove(Record());
        ReviewingWindow window;
        window.show();
        QString title;
        bool masked = false;
        KvTest::ExpectModal();
        // ShowReview blocks until the dialog closes. The timer fires inside the dialog's own event
        // loop, so it has to be set up before the call.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ReviewWidget*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->findChild<QLabel*>(QStringLiteral("label_title"))->text();
            // The window is covered by a mask label while the dialog is open, so this can be seen
            // at this moment and not afterwards.
            masked = window.findChild<QLabel*>(QStringLiteral("label_mask_no")) != nullptr;
            // Closing without a rating still uses up the offer for this version, as the record
            // checked below shows.
            dialog->reject();
        });
        window.ShowReview(QStringLiteral("unknown"));
        QCOMPARE(title, QStringLiteral("How would you rate Korvan?"));
        QVERIFY(masked);
        QVERIFY(QFile::exists(Record()));
        // Same version: silent (the modal guard fails the test on any dialog).
        window.ShowReview(QStringLiteral("unknown"));
    }

    // Each row lacks one thing the service needs. The last has a proper web address, so the
    // missing key alone decides.
    void noReviewServiceNoPrompt_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("key");
        QTest::newRow("no server") << QString() << QStringLiteral("k");
        QTest::newRow("not http") << QStringLiteral("file:///tmp") << QStringLiteral("k");
        QTest::newRow("no signing key") << QStringLiteral("http://127.0.0.1:1") << QString();
    }
    void noReviewServiceNoPrompt()
    {
        QFETCH(QString, server);
        QFETCH(QString, key);
        const QString savedKey = App()->GetAppValue(QStringLiteral("ReviewSignKey"));
        App()->SetAppValue(QStringLiteral("FormalServer"), server);
        // The "k" in the other rows just says that a key is present; those rows keep the edition's
        // own.
        if (key.isEmpty())
            App()->SetAppValue(QStringLiteral("ReviewSignKey"), QString());
        QFile::remove(Record());
        ReviewingWindow window;
        window.ShowReview(QStringLiteral("unknown"));
        // Put back before the check, so a failure here does not leave later cases without a key.
        App()->SetAppValue(QStringLiteral("ReviewSignKey"), savedKey);
        // Leaving no record keeps the offer open for a build of the same version that does have a
        // service.
        QVERIFY(!QFile::exists(Record()));
    }
};

KVTEST_MAIN_APP(ServicesReview, OxApplication)
#include "services_review.moc"
