// The message centre on the screen: the first answer's unread dot and banner, the Message Center
// dialog with its pages of messages, and the message pictures with their links.
#include "kvtest.h"
#include "messagepeer.h"
#include "scriptedboxes.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>

#include <cgareportmanager.h>
#include <chttppostrequest.h>
#include <cmessagehandler.h>
#include <cmessagemanager.h>
#include <cnetworkimage.h>
#include <messagecenter.h>
#include <messageitem.h>
#include <oxapplication.h>
#include <oxmainwindow.h>
#include <uibanner.h>

#include <memory>

using namespace MessagePeer;

namespace {

CMessageHandler* Handler()
{
    return CMessageHandler::getInstance();
}

// A fresh manager (its first-answer flag unset) under an owner of the test's own.
struct FreshManager
{
    FreshManager()
    {
        delete CMessageManager::getInstance();
        manager = CMessageManager::getInstance(&owner);
        manager->InitConnect();
    }
    QObject owner;
    CMessageManager* manager = nullptr;
};

QStringList TitlesOf(MessageCenter* center)
{
    QStringList titles;
    for (MessageItem* item : center->MessageItems())
        titles << item->MessageData().strTitle;
    return titles;
}

QList<int> PagesAsked(const LocalHttpServer& server)
{
    QList<int> pages;
    for (const LocalHttpServer::Request& request : server.ReceivedFor(QStringLiteral("/app/message")))
        pages << PageOf(request);
    return pages;
}

// Messages first .. first + count - 1, each starting one day before the one before it when
// descending, else one day after.
QJsonArray Messages(int first, int count, const QDate& start, bool descending)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        const QDate day = start.addDays(descending ? -i : i);
        list.append(Message(first + i, day, day.addDays(60)));
    }
    return list;
}

MessageCenter* OpenCenter(QWidget* window)
{
    CMessageManager::getInstance()->ShowMessageCenter(window);
    CMessageManager::getInstance()->RequestMessage(QString());
    return window->findChild<MessageCenter*>();
}

} // namespace

class ServicesMessagesCenter : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }

private slots:
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentSkin(QStringLiteral("Light"));
    }

    void firstAnswerMarksUnreadThenPopsUpOneBanner()
    {
        LocalHttpServer server;
        UseServer(server);
        const QDate today = QDate::currentDate();
        QJsonArray list{Message(1, today, today.addDays(30)),
                        Message(2, today, today.addDays(30), 1, server.Url("/pic2.png").toString(),
                                QStringLiteral("https://korvan.example.com/offer")),
                        Message(3, today, today.addDays(30), 1, server.Url("/pic3.png").toString())};
        server.SetRoute("POST", QStringLiteral("/app/message"), Reply(Answer(list)));
        server.SetRoute("GET", QStringLiteral("/pic2.png"), Png(BandedPicture(912, 456)));

        auto fresh = std::make_unique<FreshManager>();
        QStringList events;
        connect(fresh->manager, &CMessageManager::SignalContainUnReadMessage, &fresh->owner,
                [&events](bool contain) { events << QStringLiteral("unread %1").arg(contain); });
        connect(fresh->manager, &CMessageManager::SignalNeedPopup, &fresh->owner,
                [&events](const QString& image, const QString& link) {
                    events << image + QLatin1Char(' ') + link;
                });
        fresh->manager->RequestMessage(QString());
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 10000);
        // The unread count is taken before the banner's message is marked read; only the first
        // message whose rule says yes pops up.
        QCOMPARE(events, (QStringList{"unread 1", server.Url("/pic2.png").toString() +
                                                      " https://korvan.example.com/offer"}));
        QVERIFY(Handler()->IsMessageRead(2));
        QVERIFY(!Handler()->IsMessageRead(1));
        QVERIFY(!Handler()->IsMessageRead(3));

        // The window manager's part: the banner over the current window writes the records.
        OxMainWindow window;
        window.show();
        fresh->manager->ShowBanner(&window, server.Url("/pic2.png").toString(),
                                   QStringLiteral("https://korvan.example.com/offer"));
        auto* banner = window.findChild<UIBanner*>();
        QVERIFY(banner && banner->isVisible() && banner->isModal());
        QVERIFY(banner->testAttribute(Qt::WA_DeleteOnClose));
        QTRY_COMPARE_WITH_TIMEOUT(banner->ImageWidget()->CurrentPage(), int(CNetworkImage::kPageImage),
                                  10000);
        QSettings file(CMessageHandler::RecordFilePath(), QSettings::IniFormat);
        const QString end = DateTextFromSecs(Secs(today.addDays(30)));
        QCOMPARE(file.childGroups(), (QStringList{"popup", "read"}));
        QCOMPARE(file.value("read/2").toString(), end);
        QCOMPARE(file.value("popup/2").toString(), today.toString("MM-dd-yyyy") + '#' + end);
        QPointer<UIBanner> watched(banner);
        banner->close();
        QTRY_VERIFY(!watched);

        // Later answers change nothing through the manager: one dot decision, one banner per run.
        QSignalSpy results(Handler(), &CMessageHandler::SignalRequestMessageResult);
        fresh->manager->RequestMessage(QString());
        QVERIFY(results.wait(10000));
        QCOMPARE(events.size(), 2);
        fresh.reset();

        // The next start: message 2 is read and popped, so message 3 is the banner now.
        FreshManager next;
        QStringList popups;
        connect(next.manager, &CMessageManager::SignalNeedPopup, &next.owner,
                [&popups](const QString& image) { popups << image; });
        QSignalSpy unread(next.manager, &CMessageManager::SignalContainUnReadMessage);
        next.manager->RequestMessage(QString());
        QTRY_COMPARE_WITH_TIMEOUT(popups.size(), 1, 10000);
        QCOMPARE(popups.at(0), server.Url("/pic3.png").toString());
        QCOMPARE(unread.count(), 1);
        QCOMPARE(unread.at(0).at(0).toBool(), true);
    }

    void failedOrEmptyFirstAnswerEmitsNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << QByteArray("oops");
        QTest::newRow("other code") << QByteArray("{\"code\":5000}");
        QTest::newRow("no messages") << Answer({});
    }
    void failedOrEmptyFirstAnswerEmitsNothing()
    {
        QFETCH(QByteArray, body);
        LocalHttpServer server;
        UseServer(server);
        server.SetRoute("POST", QStringLiteral("/app/message"), Reply(body));
        FreshManager fresh;
        QSignalSpy unread(fresh.manager, &CMessageManager::SignalContainUnReadMessage);
        QSignalSpy popup(fresh.manager, &CMessageManager::SignalNeedPopup);
        QSignalSpy results(Handler(), &CMessageHandler::SignalRequestMessageResult);
        fresh.manager->RequestMessage(QString());
        QVERIFY(results.wait(10000));
        // A good answer afterwards is no first answer any more.
        const QDate today = QDate::currentDate();
        server.SetRoute("POST", QStringLiteral("/app/message"),
                        Reply(Answer({Message(70, today, today.addDays(3), 1)})));
        fresh.manager->RequestMessage(QString());
        QVERIFY(results.wait(10000));
        QCOMPARE(unread.count(), 0);
        QCOMPARE(popup.count(), 0);
    }

    void twoPagesListedNewestFirstPageTwoAtTheEnd()
    {
        LocalHttpServer server;
        UseServer(server);
        const QDate newest(2026, 11, 30);
        // Page 1: ten messages, not in date order; page 2: five older ones, oldest first.
        QJsonArray first = Messages(1, 10, newest, true);
        const QJsonValue moved = first[0];
        first[0] = first[5];
        first[5] = moved;
        const QJsonArray second = Messages(11, 5, newest.addDays(-20), false);
        server.SetRoute(
            "POST", QStringLiteral("/app/message"), [first, second](const LocalHttpServer::Request& r) {
                LocalHttpServer::Reply reply;
                reply.body = PageOf(r) == 1 ? Answer(first) : PageOf(r) == 2 ? Answer(second) : Answer({});
                return reply;
            });
        OxMainWindow window;
        window.show();
        MessageCenter* center = OpenCenter(&window);
        QVERIFY(center && center->isVisible() && center->isModal());
        QCOMPARE(center->CurrentPage(), int(MessageCenter::kPageLoading));
        QTRY_COMPARE_WITH_TIMEOUT(center->CurrentPage(), int(MessageCenter::kPageList), 10000);
        QCOMPARE(center->MessageItems().size(), 10);
        QStringList expected;
        for (int id = 1; id <= 10; ++id)
            expected << QStringLiteral("Message %1").arg(id);
        QCOMPARE(TitlesOf(center), expected);
        QCOMPARE(PagesAsked(server), QList<int>{1});

        QScrollBar* bar = center->findChild<QScrollArea*>()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(center->MessageItems().size(), 15, 10000);
        QCOMPARE(PagesAsked(server), (QList<int>{1, 2}));
        for (int id : {15, 14, 13, 12, 11})
            expected << QStringLiteral("Message %1").arg(id);
        QCOMPARE(TitlesOf(center), expected);

        // Fifteen rows: the last page was short, so there is nothing more to ask for.
        QTRY_VERIFY(bar->maximum() > bar->value());
        bar->setValue(bar->maximum());
        QVERIFY(!QTest::qWaitFor([&] { return server.Received().size() > 2; }, 500));
        QCOMPARE(PagesAsked(server), (QList<int>{1, 2}));
        center->close();
    }

    void arrivalSelectsTheFirstUnreadAndMarkAllReads()
    {
        LocalHttpServer server;
        UseServer(server);
        FreshManager fresh;
        const QDate day(2026, 12, 1);
        Handler()->SetMessageRead(1, DateTextFromSecs(Secs(day.addDays(90))));
        QJsonArray list{Message(1, day, day.addDays(90), 0, server.Url("/a.png").toString()),
                        Message(2, day.addDays(-1), day.addDays(90), 0, server.Url("/b.png").toString()),
                        Message(3, day.addDays(-2), day.addDays(90))};
        server.SetRoute("POST", QStringLiteral("/app/message"), Reply(Answer(list)));
        server.SetRoute("GET", QStringLiteral("/b.png"), Png(BandedPicture(912, 456)));
        OxMainWindow window;
        window.show();
        QList<bool> dots;
        connect(fresh.manager, &CMessageManager::SignalContainUnReadMessage, &fresh.owner,
                [&dots](bool contain) { dots << contain; });
        MessageCenter* center = OpenCenter(&window);
        QTRY_COMPARE_WITH_TIMEOUT(center->CurrentPage(), int(MessageCenter::kPageList), 10000);
        const QList<MessageItem*> items = center->MessageItems();
        // Message 2 is the topmost unread one: it is selected, read, and its picture loads.
        QTRY_VERIFY(items.at(1)->isChecked());
        QVERIFY(items.at(1)->IsRead());
        QVERIFY(Handler()->IsMessageRead(2));
        QCOMPARE(center->findChild<QStackedWidget*>()->currentIndex(), int(MessageCenter::kPageList));
        CNetworkImage* picture = items.at(1)->GetImageWidget(center);
        QTRY_COMPARE_WITH_TIMEOUT(picture->CurrentPage(), int(CNetworkImage::kPageImage), 10000);
        QVERIFY(picture->isVisible());
        QCOMPARE(items.at(0)->GetImageWidget(center)->CurrentPage(), int(CNetworkImage::kPageFailed));
        QVERIFY(!items.at(2)->IsRead());
        QVERIFY(!dots.isEmpty());
        QCOMPARE(dots.last(), true);

        QLabel* link = nullptr;
        for (QLabel* label : center->findChildren<QLabel*>(QStringLiteral("label_text")))
            if (label->text().contains(QLatin1String("Mark All As Read")))
                link = label;
        QVERIFY(link);
        emit link->linkActivated(QStringLiteral("Tip"));
        QCOMPARE(dots.last(), false);
        QVERIFY(items.at(2)->IsRead());
        QVERIFY(Handler()->IsMessageRead(3));

        // Closing writes the records.
        QFile::remove(CMessageHandler::RecordFilePath());
        center->close();
        QSettings file(CMessageHandler::RecordFilePath(), QSettings::IniFormat);
        QCOMPARE(file.childKeys().size() + file.allKeys().size(), 3);
        QVERIFY(file.contains("read/3"));
    }

    void repeatedIdsUpdateInPlaceAndOtherScopesHide()
    {
        LocalHttpServer server;
        UseServer(server);
        const QDate day(2026, 12, 1);
        const QDate end = day.addDays(30);
        server.SetRoute("POST", QStringLiteral("/app/message"), [=](const LocalHttpServer::Request& r) {
            const bool german = QJsonDocument::fromJson(r.body).object().value("lang").toString() == "de";
            QJsonObject renamed = Message(2, day.addDays(-1), end);
            renamed.insert("title", "Nachricht 2");
            return Reply(german ? Answer({renamed, Message(3, day.addDays(-2), end)})
                                : Answer({Message(1, day, end), Message(2, day.addDays(-1), end),
                                          Message(4, day.addDays(-5), end)}));
        });
        OxMainWindow window;
        window.show();
        MessageCenter* center = OpenCenter(&window);
        QTRY_COMPARE_WITH_TIMEOUT(center->MessageItems().size(), 3, 10000);
        // The English answer selected (and read) its first unread row, message 1.
        QTRY_VERIFY(center->MessageItems().at(0)->IsRead());
        QSignalSpy unread(center, &MessageCenter::SignalContainUnReadMessage);
        App()->SetCurrentLanguage(QStringLiteral("German"));
        CMessageManager::getInstance()->RequestMessage(QString());
        QTRY_COMPARE_WITH_TIMEOUT(center->MessageItems().size(), 4, 10000);
        App()->SetCurrentLanguage(QStringLiteral("English"));
        // Message 2 keeps its place with the new title; messages 1 and 4 came only in English and hide.
        QCOMPARE(TitlesOf(center), (QStringList{"Message 1", "Nachricht 2", "Message 3", "Message 4"}));
        const QList<MessageItem*> items = center->MessageItems();
        QCOMPARE(QList<bool>({items.at(0)->isVisible(), items.at(1)->isVisible(), items.at(2)->isVisible(),
                              items.at(3)->isVisible()}),
                 QList<bool>({false, true, true, false}));
        // Arrival selects the first unread row of the German scope; the hidden unread message 4
        // does not count, so once message 3 is read too nothing is unread.
        QTRY_VERIFY(items.at(1)->isChecked());
        QVERIFY(items.at(1)->IsRead());
        items.at(2)->click();
        QVERIFY(items.at(2)->IsRead());
        QCOMPARE(unread.last().at(0).toBool(), false);
        QVERIFY(!items.at(3)->IsRead());
        center->close();
    }

    // A row without an icon of its own shows the skin's default icon, also after the skin changes
    // while the dialog is open; an icon the message brought stays.
    void defaultIconFollowsTheSkin()
    {
        LocalHttpServer server;
        UseServer(server);
        const QDate day(2026, 12, 1);
        QJsonObject withIcon = Message(1, day, day.addDays(30));
        withIcon.insert("icon", server.Url("/icon.png").toString());
        server.SetRoute("POST", QStringLiteral("/app/message"),
                        Reply(Answer({withIcon, Message(2, day.addDays(-1), day.addDays(30))})));
        QImage blue(48, 48, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        blue.save(&buffer, "PNG");
        server.SetRoute("GET", QStringLiteral("/icon.png"), Png(png));

        auto headOf = [](MessageItem* item) {
            return item->findChild<QLabel*>(QStringLiteral("label_head"))
                ->pixmap(Qt::ReturnByValue)
                .toImage();
        };
        auto defaultIcon = [](const QString& skin) {
            const QPixmap icon(
                QStringLiteral(":/res/skin/%1/resoures/messagecenter/default_icon.svg").arg(skin));
            return icon.scaled(36, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
        };
        QVERIFY(defaultIcon("light") != defaultIcon("dark"));

        OxMainWindow window;
        window.show();
        MessageCenter* center = OpenCenter(&window);
        QTRY_COMPARE_WITH_TIMEOUT(center->MessageItems().size(), 2, 10000);
        MessageItem* own = center->MessageItems().at(0);
        MessageItem* plain = center->MessageItems().at(1);
        QTRY_COMPARE_WITH_TIMEOUT(headOf(own).pixelColor(18, 18), QColor(Qt::blue), 10000);
        QCOMPARE(headOf(plain), defaultIcon("light"));

        App()->SetCurrentSkin(QStringLiteral("Dark"));
        QCOMPARE(headOf(plain), defaultIcon("dark"));
        QCOMPARE(headOf(own).pixelColor(18, 18), QColor(Qt::blue));
        App()->SetCurrentSkin(QStringLiteral("Light"));
        QCOMPARE(headOf(plain), defaultIcon("light"));
        center->close();
    }

    void failedAndEmptyAnswersShowTheirPages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("page");
        QTest::newRow("not JSON") << QByteArray("oops") << int(MessageCenter::kPageFailed);
        QTest::newRow("other code") << QByteArray("{\"code\":5000}") << int(MessageCenter::kPageFailed);
        QTest::newRow("no messages") << Answer({}) << int(MessageCenter::kPageEmpty);
    }
    void failedAndEmptyAnswersShowTheirPages()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, page);
        LocalHttpServer server;
        UseServer(server);
        server.SetRoute("POST", QStringLiteral("/app/message"), Reply(body));
        OxMainWindow window;
        window.show();
        auto popups = [] {
            int count = 0;
            for (const QJsonObject& report : OxBase::CGaReportManager::getInstance(nullptr)->PendingReports())
                count += report.value("event_key").toString() == QLatin1String("Message_Center_Popup");
            return count;
        };
        const int before = popups();
        MessageCenter* center = OpenCenter(&window);
        QCOMPARE(popups(), before + 1);
        QTRY_COMPARE_WITH_TIMEOUT(center->CurrentPage(), page, 10000);
        center->close();
    }

    void noServiceShowsNoCenter()
    {
        App()->SetAppValue(QStringLiteral("FormalServer"), QString());
        OxMainWindow window;
        window.show();
        auto* button = window.findChild<QAbstractButton*>(QStringLiteral("message_button"));
        QVERIFY(button && !button->isVisible());
        CMessageManager::getInstance()->ShowMessageCenter(&window);
        QVERIFY(!window.findChild<MessageCenter*>());
    }

    void pictureLinkOpensOnlyWebPages_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://korvan.example.com/offer?a=1" << true;
        QTest::newRow("http") << "http://korvan.example.com/news" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("file without slashes") << "file:/home/user/run.sh" << false;
        QTest::newRow("other scheme") << "javascript:alert(1)" << false;
        QTest::newRow("plain path") << "/usr/bin/xterm" << false;
        QTest::newRow("none") << QString() << false;
    }
    void pictureLinkOpensOnlyWebPages()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        LocalHttpServer server;
        UseServer(server);
        server.SetRoute("GET", QStringLiteral("/p.png"), Png(BandedPicture(912, 456)));
        LinkRecorder recorder;
        CNetworkImage image(nullptr);
        image.setFixedSize(538, 456);
        image.show();
        image.LoadImage(server.Url("/p.png").toString(), link);
        QTRY_COMPARE_WITH_TIMEOUT(image.CurrentPage(), int(CNetworkImage::kPageImage), 10000);
        auto* label = image.findChild<QLabel*>(QStringLiteral("label_image"));
        QTest::mousePress(label, Qt::RightButton);
        QCOMPARE(recorder.opened, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>());
    }

    // A web link the desktop cannot open is told with its address instead of nothing happening.
    void pictureLinkTheDesktopCannotOpenIsTold()
    {
        LocalHttpServer server;
        UseServer(server);
        server.SetRoute("GET", QStringLiteral("/p.png"), Png(BandedPicture(912, 456)));
        const QString link = QStringLiteral("https://korvan.example.com/offer?a=1");
        ScriptedBoxes boxes;
        CNetworkImage image(nullptr);
        image.setFixedSize(538, 456);
        image.show();
        image.LoadImage(server.Url("/p.png").toString(), link);
        QTRY_COMPARE_WITH_TIMEOUT(image.CurrentPage(), int(CNetworkImage::kPageImage), 10000);
        QTest::mousePress(image.findChild<QLabel*>(QStringLiteral("label_image")), Qt::LeftButton);
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("The link could not be opened|") + link});
    }

    void widePictureShowsItsMiddle()
    {
        LocalHttpServer server;
        UseServer(server);
        server.SetRoute("GET", QStringLiteral("/wide.png"), Png(BandedPicture(912, 228)));
        CNetworkImage image(nullptr);
        image.setFixedSize(538, 456);
        image.show();
        image.LoadImage(server.Url("/wide.png").toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(image.CurrentPage(), int(CNetworkImage::kPageImage), 10000);
        // Scaled to the pane's height (twice as large here), then cut equally at both sides.
        const QPixmap shown =
            image.findChild<QLabel*>(QStringLiteral("label_image"))->pixmap(Qt::ReturnByValue);
        QCOMPARE(shown.size(), QSize(1824, 456));
        const QImage grabbed = image.grab().toImage();
        QCOMPARE(grabbed.width(), 538);
        for (int x : {0, 269, 537})
            QCOMPARE(QColor(grabbed.pixel(x, 228)), QColor(Qt::green));
    }

    // A picture too large to decode, or a body that is no picture, shows "Loading failed" (never a
    // blank pane), and loading again retries.
    void oversizedPicturesAreRefused()
    {
        LocalHttpServer server;
        UseServer(server);
        QImage huge(CNetworkImage::kMaxPictureSide + 1, 8, QImage::Format_RGB32);
        huge.fill(Qt::white);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        huge.save(&buffer, "PNG");
        QVERIFY(data.size() < 100000);
        server.SetRoute("GET", QStringLiteral("/huge.png"), Png(data));
        server.SetRoute("GET", QStringLiteral("/text.png"), Png("<html>not a picture</html>"));
        server.SetRoute("GET", QStringLiteral("/good.png"), Png(BandedPicture(912, 456)));
        CNetworkImage image(nullptr);
        for (const char* path : {"/huge.png", "/text.png"}) {
            image.LoadImage(server.Url(QLatin1String(path)).toString(), QString());
            QTRY_COMPARE_WITH_TIMEOUT(image.CurrentPage(), int(CNetworkImage::kPageFailed), 10000);
            QVERIFY(
                image.findChild<QLabel*>(QStringLiteral("label_image"))->pixmap(Qt::ReturnByValue).isNull());
        }
        image.LoadImage(server.Url("/good.png").toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(image.CurrentPage(), int(CNetworkImage::kPageImage), 10000);

        const QByteArray fine = BandedPicture(912, 456);
        QVERIFY(!CNetworkImage::DecodePicture(fine).isNull());
        QVERIFY(
            CNetworkImage::DecodePicture(fine + QByteArray(CNetworkImage::kMaxPictureBytes, '\0')).isNull());
        QVERIFY(CNetworkImage::DecodePicture("not a picture").isNull());
    }

    void pictureFailuresAndStops()
    {
        LocalHttpServer server;
        UseServer(server);
        server.SetRoute("GET", QStringLiteral("/slow.png"), Silent());
        server.SetRoute("GET", QStringLiteral("/empty.png"), Png(QByteArray()));
        server.SetRoute("GET", QStringLiteral("/good.png"), Png(BandedPicture(912, 456)));
        UIBanner banner(nullptr);
        QCOMPARE(banner.ImageWidget()->CurrentPage(), int(CNetworkImage::kPageFailed));
        QCOMPARE(banner.ImageWidget()->size(), QSize(708, 456));
        banner.show();
        banner.SetImage(server.Url("/slow.png").toString(), QString());
        QCOMPARE(banner.ImageWidget()->CurrentPage(), int(CNetworkImage::kPageLoading));
        QTRY_COMPARE_WITH_TIMEOUT(server.ReceivedFor("/slow.png").size(), 1, 10000);
        // Closing the banner stops the fetch.
        banner.close();
        QTRY_COMPARE_WITH_TIMEOUT(banner.ImageWidget()->CurrentPage(), int(CNetworkImage::kPageFailed),
                                  10000);

        CNetworkImage image(nullptr);
        image.LoadImage(server.Url("/empty.png").toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(image.CurrentPage(), int(CNetworkImage::kPageFailed), 10000);
        image.LoadImage(server.Url("/good.png").toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(image.CurrentPage(), int(CNetworkImage::kPageImage), 10000);
        // Only web pictures are fetched.
        const int asked = server.Received().size();
        image.LoadImage(QStringLiteral("file:///etc/hostname"), QString());
        QCOMPARE(image.CurrentPage(), int(CNetworkImage::kPageFailed));
        QCOMPARE(server.Received().size(), asked);
    }
};

KVTEST_MAIN_APP(ServicesMessagesCenter, OxApplication)
#include "services_messages_center.moc"
