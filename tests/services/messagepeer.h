#pragma once
// Test aids of the message centre suites: messages and answers in the message service's form, a
// scripted message service on the local HTTP peer, and dates as the service sends them.

#include "localhttpserver.h"

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>

namespace MessagePeer {

// An answer of the peer: body of the given type; a silent one never answers.
LocalHttpServer::Reply Reply(const QByteArray& body, const QByteArray& type = "application/json");
LocalHttpServer::Reply Silent();
// A PNG answer.
LocalHttpServer::Reply Png(const QByteArray& data);

// Seconds since 1970 of noon (UTC) on date.
int Secs(const QDate& date);

// One message of an answer: title "Message <id>", starting on start, ending on end.
QJsonObject Message(int id, const QDate& start, const QDate& end, int autoMode = 0,
                    const QString& pic = QString(), const QString& link = QString());

// The answer body with code and the messages as data.list.
QByteArray Answer(const QJsonArray& list, int code = 2000);

// Points the services at server and forgets the records and the file of earlier tests.
void UseServer(const LocalHttpServer& server);

// The page asked for by a message request.
int PageOf(const LocalHttpServer::Request& request);

// A PNG picture of width x height in three vertical bands: red, green (the middle 538 px of a
// 912 px wide picture), blue.
QByteArray BandedPicture(int width, int height);

// Records the links handed to the desktop for http, https and file addresses.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    LinkRecorder();
    ~LinkRecorder() override;
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

} // namespace MessagePeer
