/*
 * Lets update tests run against a local server and without a real desktop. UseServer redirects the
 * program and must come before RunCheck, which serves an answer, triggers a check and waits for
 * its signal. The other helpers stand in for the user, by answering a modal dialog, and for the
 * desktop, by catching opened addresses.
 */
#include "updatefixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>

#include <cupgradehandler.h>
#include <oxapplication.h>

namespace UpdateFixture {

void UseServer(const LocalHttpServer& server)
{
    OxApplication::getInstance()->SetAppValue(QStringLiteral("FormalServer"), server.BaseUrl());
}

QByteArray Answer(const QJsonObject& data, int code)
{
    return QJsonDocument(QJsonObject{{"code", code}, {"msg", "ok"}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

bool RunCheck(LocalHttpServer& server, const QByteArray& body, int* result)
{
    LocalHttpServer::Reply reply;
    reply.body = body;
    server.SetRoute("GET", QStringLiteral("/cloud/v2/upgrade"), reply);
    CUpgradeHandler* handler = CUpgradeHandler::getInstance();
    // Attached before the check starts, so a quick result is not lost. After ten seconds without
    // one, result is left untouched.
    QSignalSpy spy(handler, &CUpgradeHandler::SignalCheckResult);
    handler->SlotCheckUpdate();
    if (!spy.wait(10000))
        return false;
    if (result)
        *result = spy.at(0).at(0).toInt();
    return true;
}

void OnNextModal(std::function<void(QDialog*)> answer)
{
    // Returns at once; the timer fires later, inside the modal dialog's own event loop.
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before answering, so answer runs only once even if it spins the event loop.
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

DesktopRecorder::DesktopRecorder(const QStringList& schemes) : m_schemes(schemes)
{
    // Qt calls the handler by name, so Open must remain a slot taking a QUrl.
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "Open");
}

DesktopRecorder::~DesktopRecorder()
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void DesktopRecorder::Open(const QUrl& url)
{
    opened.append(url);
}

} // namespace UpdateFixture
