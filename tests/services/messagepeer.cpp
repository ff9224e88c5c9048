/*
 * Builds the JSON and picture answers that a scripted local server hands to the message code, and
 * reads back what that code asked for. A test makes messages, wraps them in an answer body and
 * then in a reply. The application value for the server address and the message handler are shared
 * by the whole process, so they are reset for each server. Opened links are caught through the
 * desktop service's handlers.
 */
#include "messagepeer.h"

#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>

#include <cmessagehandler.h>
#include <oxapplication.h>

namespace MessagePeer {

namespace {
const char* const kSchemes[] = {"http", "https", "file"};
}

LocalHttpServer::Reply Reply(const QByteArray& body, const QByteArray& type)
{
    LocalHttpServer::Reply reply;
    reply.body = body;
    reply.contentType = type;
    return reply;
}

LocalHttpServer::Reply Silent()
{
    LocalHttpServer::Reply reply;
    reply.silent = true;
    return reply;
}

LocalHttpServer::Reply Png(const QByteArray& data)
{
    return Reply(data, "image/png");
}

int Secs(const QDate& date)
{
    // Noon UTC falls on the same calendar day in zones from UTC-12 up to, but not including,
    // UTC+12. The int holds dates up to January 2038.
    return int(QDateTime(date, QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
}

QJsonObject Message(int id, const QDate& start, const QDate& end, int autoMode, const QString& pic,
                    const QString& link)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), QStringLiteral("Message %1").arg(id)},
                       {QStringLiteral("description"), QStringLiteral("About message %1").arg(id)},
                       {QStringLiteral("stime"), Secs(start)},
                       {QStringLiteral("etime"), Secs(end)},
                       {QStringLiteral("icon"), QString()},
                       {QStringLiteral("pic"), pic},
                       {QStringLiteral("url"), link},
                       {QStringLiteral("auto"), autoMode}};
}

QByteArray Answer(const QJsonArray& list, int code)
{
    const QJsonObject answer{{QStringLiteral("code"), code},
                             {QStringLiteral("data"), QJsonObject{{QStringLiteral("list"), list}}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

void UseServer(const LocalHttpServer& server)
{
    OxApplication::getInstance()->SetAppValue(QStringLiteral("FormalServer"), server.BaseUrl());
    // The file goes before the load, which would otherwise bring the records of an earlier test
    // back.
    QFile::remove(CMessageHandler::RecordFilePath());
    CMessageHandler::getInstance()->SetTodayFunction({});
    CMessageHandler::getInstance()->LoadMessageRecord();
}

int PageOf(const LocalHttpServer::Request& request)
{
    // A body that is not JSON, or has no numeric page, gives 0.
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("page")).toInt();
}

QByteArray BandedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A width of 912 gives side bands of (912 - 538) / 2 = 187. With an odd rest the blue band is
    // one pixel wider: 913 gives 187, 538 and 188. The width must be at least 538.
    const int side = (width - 538) / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, width, height, Qt::red);
    painter.fillRect(side, 0, 538, height, Qt::green);
    painter.fillRect(side + 538, 0, width - side - 538, height, Qt::blue);
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

LinkRecorder::LinkRecorder()
{
    // The handler is looked up by name when a link is opened, so Open must stay a slot with this
    // spelling.
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

LinkRecorder::~LinkRecorder()
{
    // The registrations are global; without this, later links would still be directed at a
    // destroyed recorder.
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

} // namespace MessagePeer
