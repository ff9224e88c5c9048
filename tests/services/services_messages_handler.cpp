// The message service client: page requests and their answers, the read and popup records in
// message.ini, the popup rule on an injected clock, and the date texts.
#include "kvtest.h"
#include "messagepeer.h"

#include <QFile>
#include <QJsonDocument>
#include <QSettings>

#include <chttppostrequest.h>
#include <cmessagehandler.h>
#include <oxapplication.h>

using namespace MessagePeer;

namespace {

// One handler serves the whole run, so whatever a case leaves in it is still there for the next
// one.
CMessageHandler* Handler()
{
    return CMessageHandler::getInstance();
}

// The ids keep the order of the list, so a comparison with them checks order as well as content.
// An entry without a numeric id shows up as 0.
QList<int> IdsOf(const QVariantList& messages)
{
    QList<int> ids;
    for (const QVariant& message : messages)
        ids << message.toMap().value(QStringLiteral("id")).toInt();
    return ids;
}

// The day the record and popup cases take as today. Their dates are written around it as
// month-day-year: 12-13-2026 is yesterday, 12-14-2026 is today.
const QDate kToday(2026, 12, 14);

} // namespace

class ServicesMessagesHandler : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }

private slots:
    // The product has to be set before a request goes out, because the request body carries the
    // product id. English is what makes the later cases expect "en".
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        App()->SetCurrentLanguage(QStringLiteral("English"));
    }

    // Runs after each case, also after one that failed halfway. One case switches to German, and
    // another installs a clock that reads a local variable by reference; that clock must not
    // outlive its case.
    void cleanup()
    {
        App()->SetCurrentLanguage(QStringLiteral("English"));
        Handler()->SetTodayFunction({});
    }

    // The answer lists id 7 before id 3, which shows that the handler keeps the server's order and
    // does not sort.
    void pageRequestPostsItsBodyAndKeepsTheList()
    {
        LocalHttpServer server;
        UseServer(server);
        const QDate day(2026, 12, 1);
        server.SetRoute("POST", QStringLiteral("/app/message"),
                        Reply(Answer({Message(7, day, day), Message(3, day, day)})));
        // The spy has to exist before the request starts, or the result signal could be missed.
        QSignalSpy results(Handler(), &CMessageHandler::SignalRequestMessageResult);
        Handler()->SlotRequestMessage(QString(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
        // The signal carries the answer's code, then the language and the vip text the request was
        // made with.
        QCOMPARE(results.at(0), (QList<QVariant>{2000, QStringLiteral("en"), QString()}));
        QCOMPARE(IdsOf(Handler()->GetMessageList()), (QList<int>{7, 3}));

        const QList<LocalHttpServer::Request> sent = server.ReceivedFor(QStringLiteral("/app/message"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).method, QByteArray("POST"));
        const QJsonObject body = QJsonDocument::fromJson(sent.at(0).body).object();
        // Comparing whole objects means that an additional member fails the case just as a missing
        // one does. The page is the slot's second argument, while the size of 10 comes from the
        // handler.
        QCOMPARE(
            body,
            (QJsonObject{
                {"product", App()->GetProductID()}, {"lang", "en"}, {"vip", ""}, {"page", 2}, {"size", 10}}));
        // Without this, an empty product id on both sides would let the comparison above pass.
        QVERIFY(!App()->GetProductID().isEmpty());
    }

    // Code 2000 replaces the list, even by an empty one; each other answer here leaves the
    // previous list alone. An answer without a code counts as -1.
    void answersThatAreNoList_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("listAfter");
        // These are the ids of the good answer that the test function fetches first.
        const QList<int> kept{1, 2};
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << -1 << kept;
        QTest::newRow("JSON array") << 200 << QByteArray("[{\"code\":2000}]") << -1 << kept;
        QTest::newRow("empty object") << 200 << QByteArray("{}") << -1 << kept;
        QTest::newRow("server error, no body") << 500 << QByteArray() << -1 << kept;
        // This refused answer brings a list of its own, so id 9 would show up if the code were not
        // looked at first.
        QTest::newRow("other code") << 200 << QByteArray("{\"code\":4001,\"data\":{\"list\":[{\"id\":9}]}}")
                                    << 4001 << kept;
        // A code sent as text is neither success nor the -1 of a missing code: it is reported as
        // 0.
        QTest::newRow("code as text") << 200 << QByteArray("{\"code\":\"2000\"}") << 0 << kept;
        // Success with no data, or with data but no list, means that there are no messages, so the
        // old ones go.
        QTest::newRow("success without data") << 200 << QByteArray("{\"code\":2000}") << 2000 << QList<int>();
        QTest::newRow("success without list")
            << 200 << QByteArray("{\"code\":2000,\"data\":{}}") << 2000 << QList<int>();
    }
    // Makes two requests: a good one to fill the list, then the row's answer, whose effect on that
    // list is the point.
    void answersThatAreNoList()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(QList<int>, listAfter);
        LocalHttpServer server;
        UseServer(server);
        const QDate day(2026, 12, 1);
        server.SetRoute("POST", QStringLiteral("/app/message"),
                        Reply(Answer({Message(1, day, day), Message(2, day, day)})));
        QSignalSpy results(Handler(), &CMessageHandler::SignalRequestMessageResult);
        Handler()->SlotRequestMessage();
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
        // Confirms the starting list; otherwise "kept" would prove nothing.
        QCOMPARE(IdsOf(Handler()->GetMessageList()), (QList<int>{1, 2}));

        LocalHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        server.SetRoute("POST", QStringLiteral("/app/message"), reply);
        Handler()->SlotRequestMessage();
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 2, 10000);
        // Index 1 is the second result, as the spy still holds the one of the good request.
        QCOMPARE(results.at(1).at(0).toInt(), result);
        QCOMPARE(IdsOf(Handler()->GetMessageList()), listAfter);
    }

    // Stopping a request must still produce a result, with -1 and the request's own language and
    // vip text, so that whoever waits for it is released.
    void cancelledRequestAnswersMinusOne()
    {
        LocalHttpServer server;
        UseServer(server);
        // The route must not answer, or the request could finish before it is stopped.
        server.SetRoute("POST", QStringLiteral("/app/message"), Silent());
        QSignalSpy results(Handler(), &CMessageHandler::SignalRequestMessageResult);
        Handler()->SlotRequestMessage(QStringLiteral("v"));
        // The slot creates the request as a child of the handler before it returns, so it can be
        // found here without waiting.
        auto* request = Handler()->findChild<OxBase::CHttpPostRequest*>();
        QVERIFY(request);
        // The stop comes after the server has seen the request, so it hits one that is really
        // under way.
        QTRY_COMPARE_WITH_TIMEOUT(server.ReceivedFor(QStringLiteral("/app/message")).size(), 1, 10000);
        emit request->SignalStopRequest();
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
        QCOMPARE(results.at(0), (QList<QVariant>{-1, QStringLiteral("en"), QStringLiteral("v")}));
        // The finished request object goes away.
        QTRY_VERIFY(!Handler()->findChild<OxBase::CHttpPostRequest*>());
    }

    // Two requests overlap and are answered in reverse order. Each result has to name the language
    // and vip text of its own request, not the program's current language.
    void requestsInFlightAnswerEachWithTheirOwnScope()
    {
        LocalHttpServer server;
        UseServer(server);
        const QDate day(2026, 12, 1);
        server.SetRoute(
            "POST", QStringLiteral("/app/message"), [day](const LocalHttpServer::Request& request) {
                const QString lang = QJsonDocument::fromJson(request.body).object().value("lang").toString();
                LocalHttpServer::Reply reply;
                // The English answer is held back, so the later German one arrives first.
                if (lang == QLatin1String("en")) {
                    reply.body = Answer({Message(1, day, day)});
                    reply.delayMs = 1500;
                } else {
                    reply.body = Answer({Message(2, day, day), Message(3, day, day)});
                }
                return reply;
            });
        // The list is copied at the moment of each signal, because the next answer replaces it in
        // the handler.
        QList<QPair<QString, QList<int>>> seen;
        // The lambda writes to a local list, while the test object it is connected through lives
        // on. The connection is therefore cut by hand once both answers are in.
        QMetaObject::Connection watch =
            connect(Handler(), &CMessageHandler::SignalRequestMessageResult, this,
                    [&seen](int result, const QString& lang, const QString& vip) {
                        QCOMPARE(result, 2000);
                        seen.append({lang + QLatin1Char('/') + vip, IdsOf(Handler()->GetMessageList())});
                    });
        Handler()->SlotRequestMessage(QStringLiteral("a"));
        // The switch happens while the English request is still open. That request must go on
        // reporting "en".
        App()->SetCurrentLanguage(QStringLiteral("German"));
        QCOMPARE(App()->CurrentAppleLanguage(), QStringLiteral("de"));
        Handler()->SlotRequestMessage(QStringLiteral("b"));
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 15000);
        disconnect(watch);
        // German comes first although it was asked for second, since the English answer is held
        // back by 1500 ms.
        QCOMPARE(seen.at(0).first, QStringLiteral("de/b"));
        QCOMPARE(seen.at(0).second, (QList<int>{2, 3}));
        QCOMPARE(seen.at(1).first, QStringLiteral("en/a"));
        QCOMPARE(seen.at(1).second, (QList<int>{1}));
    }

    // Addresses with which no request can be made: empty, not a web address, and a web scheme
    // without a host.
    void noServiceSendsNothing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("none") << QString();
        QTest::newRow("local file") << QStringLiteral("file:///tmp");
        QTest::newRow("no host") << QStringLiteral("https://");
    }
    void noServiceSendsNothing()
    {
        QFETCH(QString, address);
        LocalHttpServer server;
        UseServer(server);
        // Set after UseServer, so the local server is still listening and would record a request
        // sent to it by mistake.
        App()->SetAppValue(QStringLiteral("FormalServer"), address);
        QSignalSpy results(Handler(), &CMessageHandler::SignalRequestMessageResult);
        Handler()->SlotRequestMessage();
        QVERIFY(!Handler()->findChild<OxBase::CHttpPostRequest*>());
        // No result is announced either: wait returns false once 300 ms have passed without a
        // signal.
        QVERIFY(!results.wait(300));
        QVERIFY(server.Received().isEmpty());
    }

    void recordsAreSavedInTheirTwoGroups()
    {
        LocalHttpServer server;
        UseServer(server);
        Handler()->SetTodayFunction([] { return kToday; });
        // The same message is read twice with different end dates, to see which of the two is
        // kept.
        Handler()->SetMessageRead(5, QStringLiteral("12-31-2026"));
        Handler()->SetMessageRead(5, QStringLiteral("01-31-2027"));
        // Showing a popup also marks the message as read, which is why message 8 appears in both
        // groups below.
        Handler()->SetMessagePopup(8, QStringLiteral("12-20-2026"));
        QVERIFY(Handler()->IsMessageRead(5));
        QVERIFY(Handler()->IsMessageRead(8));
        QVERIFY(!Handler()->IsMessageRead(6));
        // The setters change memory alone; the file comes into being with the save.
        QVERIFY(!QFile::exists(CMessageHandler::RecordFilePath()));
        Handler()->SaveMessageRecord();

        QVERIFY(CMessageHandler::RecordFilePath().endsWith(QLatin1String("/message/message.ini")));
        QVERIFY(CMessageHandler::RecordFilePath().startsWith(App()->AppCacheDirPath()));
        QSettings file(CMessageHandler::RecordFilePath(), QSettings::IniFormat);
        QCOMPARE(file.childGroups(), (QStringList{"popup", "read"}));
        // The first end date stays: a record is never overwritten by a later read.
        QCOMPARE(file.value("read/5").toString(), QStringLiteral("12-31-2026"));
        QCOMPARE(file.value("read/8").toString(), QStringLiteral("12-20-2026"));
        // A popup record holds the day it was shown, a "#" and the end date. The day comes from
        // the injected clock.
        QCOMPARE(file.value("popup/8").toString(), QStringLiteral("12-14-2026#12-20-2026"));

        // A save writes the tables again: a record gone from memory is gone from the file.
        file.setValue("read/99", "12-31-2026");
        // Writes the extra key to disk before the handler saves. The second sync makes this object
        // take in what the handler wrote.
        file.sync();
        Handler()->SaveMessageRecord();
        file.sync();
        QVERIFY(!file.contains("read/99"));
        // What remains is read/5, read/8 and popup/8.
        QCOMPARE(file.allKeys().size(), 3);
    }

    // A record lasts through its end date and is dropped on the day after. Loading prunes the
    // tables in memory, and the next save carries that over to the file.
    void loadingDropsRecordsPastTheirEnd()
    {
        LocalHttpServer server;
        UseServer(server);
        {
            // The inner block matters: QSettings writes its values out at the latest when it is
            // destroyed, which has to happen before the handler loads the file.
            QSettings file(CMessageHandler::RecordFilePath(), QSettings::IniFormat);
            file.setValue("read/1", "12-14-2026"); // ends today: kept
            file.setValue("read/2", "12-13-2026"); // ended yesterday
            file.setValue("read/3", "garbage");    // unreadable end
            file.setValue("read/4", "01-01-1970"); // a message without an end
            file.setValue("popup/1", "12-01-2026#12-14-2026");
            file.setValue("popup/2", "12-01-2026#12-13-2026");
            file.setValue("popup/3", "12-01-2026"); // no end part
            file.setValue("popup/4", "bad#12-30-2026");
        }
        Handler()->SetTodayFunction([] { return kToday; });
        Handler()->LoadMessageRecord();
        QCOMPARE(Handler()->ReadRecords(), (QMap<QString, QString>{{"1", "12-14-2026"}}));
        // Record 4 stays although its first part is unreadable, because loading judges the end
        // part alone.
        QCOMPARE(Handler()->PopupRecords(),
                 (QMap<QString, QString>{{"1", "12-01-2026#12-14-2026"}, {"4", "bad#12-30-2026"}}));
        Handler()->SaveMessageRecord();
        QSettings file(CMessageHandler::RecordFilePath(), QSettings::IniFormat);
        QCOMPARE(file.allKeys(), (QStringList{"popup/1", "popup/4", "read/1"}));

        // The same file a day later: the records that ended today are gone as well.
        Handler()->SetTodayFunction([] { return kToday.addDays(1); });
        Handler()->LoadMessageRecord();
        QVERIFY(Handler()->ReadRecords().isEmpty());
        QCOMPARE(Handler()->PopupRecords().keys(), QStringList{"4"});
    }

    // A mode of 0 or less gives no popup, 1 gives one popup in all, and a larger mode n allows one
    // again after n - 1 days. With mode 3 a popup shown on 12-13 is one day old, too recent; one
    // shown on 12-12 is two days old and may come back.
    void popupRule_data()
    {
        QTest::addColumn<int>("autoMode");
        QTest::addColumn<QString>("record"); // popup record value; empty: none
        QTest::addColumn<bool>("popup");
        QTest::newRow("never, no record") << 0 << QString() << false;
        QTest::newRow("negative") << -3 << QString() << false;
        QTest::newRow("once, no record") << 1 << QString() << true;
        QTest::newRow("once, popped a month ago") << 1 << "11-14-2026#12-31-2026" << false;
        QTest::newRow("daily, no record") << 2 << QString() << true;
        QTest::newRow("daily, popped today") << 2 << "12-14-2026#12-31-2026" << false;
        QTest::newRow("daily, popped yesterday") << 2 << "12-13-2026#12-31-2026" << true;
        QTest::newRow("every 2nd day, popped yesterday") << 3 << "12-13-2026#12-31-2026" << false;
        QTest::newRow("every 2nd day, popped 2 days ago") << 3 << "12-12-2026#12-31-2026" << true;
        // If the day of the last popup can't be read, the message stays quiet instead of popping
        // up at each check.
        QTest::newRow("daily, unreadable popup date") << 2 << "garbage#12-31-2026" << false;
        QTest::newRow("weekly, unreadable popup date") << 8 << "#12-31-2026" << false;
    }
    void popupRule()
    {
        QFETCH(int, autoMode);
        QFETCH(QString, record);
        QFETCH(bool, popup);
        LocalHttpServer server;
        UseServer(server);
        // The record goes through the file and the loader, so the rule is tested on the same data
        // as after a program start.
        if (!record.isEmpty()) {
            QSettings file(CMessageHandler::RecordFilePath(), QSettings::IniFormat);
            file.setValue("popup/42", record);
        }
        Handler()->SetTodayFunction([] { return kToday; });
        Handler()->LoadMessageRecord();
        QCOMPARE(Handler()->NeedPopupMessage(42, autoMode), popup);
    }

    void dailyPopupComesBackTheNextDay()
    {
        LocalHttpServer server;
        UseServer(server);
        QDate today = kToday;
        // The clock reads the local variable by reference, so changing it below moves the
        // handler's day forward.
        Handler()->SetTodayFunction([&today] { return today; });
        QVERIFY(Handler()->NeedPopupMessage(11, 2));
        Handler()->SetMessagePopup(11, QStringLiteral("12-31-2026"));
        QVERIFY(!Handler()->NeedPopupMessage(11, 2));
        QVERIFY(!Handler()->NeedPopupMessage(11, 1));
        today = kToday.addDays(1);
        QVERIFY(Handler()->NeedPopupMessage(11, 2));
        // One day has passed, but mode 3 asks for two.
        QVERIFY(!Handler()->NeedPopupMessage(11, 3));
        // Unlike a read record, a popup record is replaced: the shown day moves from 12-14 to
        // 12-15.
        Handler()->SetMessagePopup(11, QStringLiteral("12-31-2026"));
        QCOMPARE(Handler()->PopupRecords().value("11"), QStringLiteral("12-15-2026#12-31-2026"));
    }

    // Covers both sides of the epoch and the largest value an int can hold, which falls in January
    // 2038.
    void dateTextIsTheUtcDate_data()
    {
        QTest::addColumn<int>("secs");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch") << 0 << "01-01-1970";
        QTest::newRow("second before") << -1 << "12-31-1969";
        // One second before midnight UTC it is already March 2 in zones to the east, so a
        // conversion by local time would give the wrong day.
        QTest::newRow("late evening UTC")
            << int(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch())
            << "03-01-2026";
        QTest::newRow("largest") << std::numeric_limits<int>::max() << "01-19-2038";
    }
    void dateTextIsTheUtcDate()
    {
        QFETCH(int, secs);
        QFETCH(QString, text);
        // A zone far from UTC must not move the date.
        qputenv("TZ", "Pacific/Kiritimati");
        tzset();
        QCOMPARE(DateTextFromSecs(secs), text);
        // The zone belongs to the whole process, so it is reset before the next row. The C library
        // takes up the change when tzset is called.
        qunsetenv("TZ");
        tzset();
        QCOMPARE(DateFromText(text), QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).date());
        // Year-first text is refused, so the two notations can't be mixed up.
        QVERIFY(!DateFromText(QStringLiteral("2026-03-01")).isValid());
        // An invalid QDate sorts before real dates. That ordering makes an unreadable end date
        // count as long past.
        QVERIFY(DateFromText(QStringLiteral("nonsense")) < DateFromText(QStringLiteral("01-01-1900")));
    }
};

KVTEST_MAIN_APP(ServicesMessagesHandler, OxApplication)
#include "services_messages_handler.moc"
