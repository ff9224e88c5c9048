// Shows the Message Center (with messages or empty) or the popup banner over a main window on a
// real display and saves a picture of the window:
//   message_preview <Light|Dark> <center|empty|banner> <out.png>
// The messages come from a local peer on 127.0.0.1. Built against a finished build of the project
// (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "localhttpserver.h"

#include <cmessagehandler.h>
#include <cmessagemanager.h>
#include <oxapplication.h>
#include <oxmainwindow.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {

// A promotion picture: a gradient with a headline, width x 456.
QByteArray Picture(int width, const QString& headline)
{
    // Format_RGB32 has no alpha channel, so the picture is opaque. The gradient fill covers the
    // whole rectangle, which leaves no uninitialised pixel.
    QImage image(width, 456, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, 456);
    gradient.setColorAt(0, QColor(0xE0, 0x38, 0x3E));
    gradient.setColorAt(1, QColor(0x6A, 0x2C, 0x91));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    // Cutting 60 pixels off the bottom centres the headline at y = 198 instead of 228. The second
    // text gets the area from y = 200 down, centred at 328, so a short headline stays clear of it.
    painter.drawText(image.rect().adjusted(40, 0, -40, -60), Qt::AlignCenter | Qt::TextWordWrap, headline);
    font.setPixelSize(20);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(image.rect().adjusted(40, 200, -40, 0), Qt::AlignCenter, QStringLiteral("Learn more"));
    // Painting ends before the image is encoded, so no painter is active on it while save reads
    // the pixels.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Builds one entry of the server's list. It starts at noon UTC, daysAgo days before today, and
// ends 90 days after that start: with daysAgo = 9 it began nine days ago and has 81 days left.
QJsonObject Message(int id, const QString& title, const QString& text, int daysAgo, const QString& pic)
{
    const QDate day = QDate::currentDate().addDays(-daysAgo);
    return QJsonObject{{"id", id},
                       {"title", title},
                       {"description", text},
                       {"stime", int(QDateTime(day, QTime(12, 0), Qt::UTC).toSecsSinceEpoch())},
                       {"etime", int(QDateTime(day.addDays(90), QTime(12, 0), Qt::UTC).toSecsSinceEpoch())},
                       {"pic", pic},
                       {"url", "https://korvan.example.com/news"},
                       {"auto", 0}};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));
    const QString which = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);

    // Must outlive the event loop, because the pictures and messages are fetched while exec runs.
    // Its address goes into the application value before anything is requested.
    LocalHttpServer server;
    app.SetAppValue(QStringLiteral("FormalServer"), server.BaseUrl());
    // Drops the record of an earlier run, so only the messages marked below count as read.
    QFile::remove(CMessageHandler::RecordFilePath());
    const QString pic = server.Url(QStringLiteral("/pic.png")).toString();
    QJsonArray list{
        Message(1, "Faster page loading", "Large documents now open up to twice as fast.", 0, pic),
        Message(2, "Two-page reading", "Read books side by side with the new two-page layout.", 3, pic),
        Message(3, "Stamps in every language", "The stamp chooser offers stamps in twelve languages.", 9,
                pic),
        Message(4, "Dark skin", "Switch to the dark skin in Preferences for reading at night.", 20, pic),
        Message(5, "Tips: page organiser", "Drag thumbnails to reorder pages of a document.", 41, pic)};
    // The reply keeps its code and shape and only the list becomes empty, so this state still goes
    // through a successful request.
    if (which == QLatin1String("empty"))
        list = QJsonArray();
    const QJsonObject answer{{"code", 2000}, {"data", QJsonObject{{"list", list}}}};
    server.SetRoute("POST", QStringLiteral("/app/message"),
                    LocalHttpServer::Reply{200, QJsonDocument(answer).toJson(QJsonDocument::Compact)});
    server.SetRoute(
        "GET", QStringLiteral("/pic.png"),
        LocalHttpServer::Reply{200, Picture(760, QStringLiteral("Korvan reads faster")), "image/png"});
    // The ids match messages 3 and 4 of the list above. They are marked before the list is
    // requested, so the read state is in place when the answer arrives.
    CMessageHandler::getInstance()->SetMessageRead(3,
                                                   QDate::currentDate().addDays(90).toString("MM-dd-yyyy"));
    CMessageHandler::getInstance()->SetMessageRead(4,
                                                   QDate::currentDate().addDays(90).toString("MM-dd-yyyy"));

    OxMainWindow window;
    window.resize(1000, 640);
    window.show();
    CMessageManager* manager = CMessageManager::getInstance(&app);
    if (which == QLatin1String("banner")) {
        // The banner gets its picture address directly, so this branch requests no message list.
        manager->ShowBanner(&window, pic, QStringLiteral("https://korvan.example.com/news"));
    } else {
        manager->ShowMessageCenter(&window);
        manager->RequestMessage(QString());
    }
    // Requests and painting need the running event loop, so the picture is taken 2.5 seconds into
    // it. Capturing by reference works because main stays in exec and its locals remain alive.
    QTimer::singleShot(2500, &app, [&] {
        // Looks for a visible dialog by class name, and the last match wins. Without one the main
        // window is grabbed, together with whatever is shown as its child.
        QWidget* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != &window && widget->inherits("QWKDialog"))
                dialog = widget;
        (dialog ? dialog : &window)->grab().save(out);
        app.quit();
    });
    return app.exec();
}
