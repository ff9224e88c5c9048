#pragma once
// Shared aids of the update suites: the update server's answers on a local peer, the stored
// answer of the update handler, and a recorder of what the program asks the desktop to open.

#include "localhttpserver.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace UpdateFixture {

// Points the online services at the peer (the edition's formal server address).
void UseServer(const LocalHttpServer& server);
// A whole answer of the update server: {"code": code, "msg": "ok", "data": data}.
QByteArray Answer(const QJsonObject& data, int code = 0);
// Answers the check request with body and runs one check; true when its result arrived.
bool RunCheck(LocalHttpServer& server, const QByteArray& body, int* result = nullptr);
// Runs answer on the next dialog that runs modally (polling the application for it).
void OnNextModal(std::function<void(QDialog*)> answer);

// Records the addresses handed to the desktop for the given schemes while alive.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    explicit DesktopRecorder(const QStringList& schemes);
    ~DesktopRecorder() override;
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url);

private:
    QStringList m_schemes;
};

} // namespace UpdateFixture
