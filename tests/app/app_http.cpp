/*
 * Drives CHttpPostRequest against a loopback server and checks how a started request ends: with a
 * result, a timeout or a cancel, and without a repeat. The network tests attach their spies before
 * the start, then let Qt Test's waiting macros run the event loop until the expected signal
 * arrives. A further wait of 200 ms in several of them catches a late second ending. The last test
 * needs no network and compares signatures of JSON objects.
 */
#include "kvtest.h"
#include "localhttpserver.h"

#include <QJsonDocument>
#include <QTcpServer>

#include <chttppostrequest.h>

using OxBase::CHttpPostRequest;

namespace {

// Counts the three end signals of one request object.
struct EndSpies
{
    // Signals emitted before the spies are connected are lost, so this object has to be built
    // before the request is started.
    explicit EndSpies(CHttpPostRequest* request)
        : result(request, &CHttpPostRequest::SignalRequestResult),
          timeout(request, &CHttpPostRequest::SignalRequestTimeout),
          cancel(request, &CHttpPostRequest::SignalRequestCancel)
    {
    }
    // Comparing this sum with 1 rules out both a repeated signal and a second ending of another
    // kind.
    int Total() const { return result.count() + timeout.count() + cancel.count(); }
    QSignalSpy result;
    QSignalSpy timeout;
    QSignalSpy cancel;
};

// A port on 127.0.0.1 where nobody listens.
quint16 ClosedPort()
{
    QTcpServer probe;
    // Without a port argument the system picks a free one. It is read while the probe still
    // listens; the destructor then closes the listener, so connections to that port are refused.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class AppHttp : public QObject
{
    Q_OBJECT
private slots:
    void postDeliversTheAnswerOnceAfterStartReturns()
    {
        LocalHttpServer server;
        server.SetReply(R"({"code":0})");
        CHttpPostRequest request;
        EndSpies spies(&request);
        request.StartRequestAsync(server.Url(QStringLiteral("/app/message")), QJsonObject{{"page", 1}},
                                  QString());
        // No event loop has run since the start, so 0 here shows that the ending is not signalled
        // from inside StartRequestAsync.
        QCOMPARE(spies.Total(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(spies.result.count(), 1, 5000);
        QCOMPARE(spies.result.at(0).at(0).toByteArray(), QByteArray(R"({"code":0})"));
        QVERIFY(!spies.result.wait(200));
        QCOMPARE(spies.Total(), 1);
        // value(0) yields an empty array when nothing was recorded, so the checks below fail
        // instead of reading past the end.
        const QByteArray sent = server.Requests().value(0);
        QVERIFY(sent.startsWith("POST /app/message"));
        QVERIFY(sent.endsWith(R"({"page":1})"));
    }

    void getRequestUsesGet()
    {
        LocalHttpServer server;
        CHttpPostRequest request;
        EndSpies spies(&request);
        request.StartGetRequest(server.Url(QStringLiteral("/cloud/v2/upgrade?lang=en")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(spies.result.count(), 1, 5000);
        QVERIFY(server.Requests().value(0).startsWith("GET /cloud/v2/upgrade?lang=en"));
    }

    void silentPeerEndsWithOneTimeout()
    {
        LocalHttpServer server;
        server.SetSilent(true);
        CHttpPostRequest request;
        // Set before the start and far shorter than the 5000 ms wait, so the request's own timeout
        // ends the test, not the waiting macro.
        request.SetTimeout(150);
        EndSpies spies(&request);
        request.StartGetRequest(server.Url(QStringLiteral("/slow")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(spies.timeout.count(), 1, 5000);
        QVERIFY(!spies.timeout.wait(200));
        QCOMPARE(spies.Total(), 1);
        QVERIFY(!request.IsRunning());
    }

    void stopSignalCancelsOnce()
    {
        LocalHttpServer server;
        server.SetSilent(true);
        CHttpPostRequest request;
        EndSpies spies(&request);
        request.StartGetRequest(server.Url(QStringLiteral("/slow")), QString());
        // Once the server has recorded the request it is in flight, so the stop hits a running
        // request and not one still waiting to be sent.
        QTRY_COMPARE_WITH_TIMEOUT(server.Requests().size(), 1, 5000);
        emit request.SignalStopRequest();
        QTRY_COMPARE_WITH_TIMEOUT(spies.cancel.count(), 1, 5000);
        // A stop with nothing left to stop must not signal a second cancel.
        emit request.SignalStopRequest();
        QVERIFY(!spies.cancel.wait(200));
        QCOMPARE(spies.Total(), 1);
    }

    void secondStartCancelsTheFirst()
    {
        LocalHttpServer server;
        server.SetSilent(true);
        LocalHttpServer answering;
        answering.SetReply("ok");
        CHttpPostRequest request;
        EndSpies spies(&request);
        request.StartGetRequest(server.Url(QStringLiteral("/first")), QString());
        // The first server stays silent, so the first request cannot finish by itself. Its one
        // ending has to be the cancel caused by this second start on the same object.
        request.StartGetRequest(answering.Url(QStringLiteral("/second")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(spies.result.count(), 1, 5000);
        QCOMPARE(spies.cancel.count(), 1);
        QCOMPARE(spies.result.at(0).at(0).toByteArray(), QByteArray("ok"));
        // One ending per start: a cancel for the first, a result for the second.
        QCOMPARE(spies.Total(), 2);
    }

    void refusedConnectionStillEndsOnce()
    {
        CHttpPostRequest request;
        EndSpies spies(&request);
        request.StartGetRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(ClosedPort())), QString());
        // Waits for an ending of whatever kind; the next check then tells which it was. A refused
        // connection counts as a result with an empty body, not as a timeout.
        QTRY_COMPARE_WITH_TIMEOUT(spies.Total(), 1, 5000);
        QCOMPARE(spies.result.count(), 1);
        QVERIFY(spies.result.at(0).at(0).toByteArray().isEmpty());
        QVERIFY(!spies.result.wait(200));
        QCOMPARE(spies.Total(), 1);
    }

    void signatureDependsOnKeyAndContent_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("sameAsReference");
        // Must stay equal to the object signed as reference in the test function, or the "same"
        // row fails.
        const QJsonObject reference{{"a", "1"}, {"b", 2}};
        QTest::newRow("same") << reference << "k1" << true;
        QTest::newRow("other key") << reference << "k2" << false;
        QTest::newRow("other value") << QJsonObject{{"a", "1"}, {"b", 3}} << "k1" << false;
    }
    void signatureDependsOnKeyAndContent()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QString, key);
        QFETCH(bool, sameAsReference);
        const QString reference = CHttpPostRequest::SignObject(QJsonObject{{"a", "1"}, {"b", 2}}, "k1");
        QCOMPARE(reference.size(), 64);
        // Checks both directions in one line: for "k2" the signatures differ, so false is compared
        // with the expected false.
        QCOMPARE(CHttpPostRequest::SignObject(object, key) == reference, sameAsReference);
    }
};

KVTEST_MAIN(AppHttp)
#include "app_http.moc"
