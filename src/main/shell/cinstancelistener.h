#pragma once
// The first instance's end of the hand-over: listens on the socket of CSingleInstanceGuard and
// reports each argument list that a later start of the same user sends. Everything runs on the
// event loop of the thread that owns the listener; reads are asynchronous, so a peer that sends
// nothing never blocks the program.

#include <QObject>
#include <QString>
#include <QStringList>

namespace OxBase {
class LocalListener;
}

class CInstanceListener : public QObject
{
    Q_OBJECT
public:
    explicit CInstanceListener(QObject* parent = nullptr);
    ~CInstanceListener() override;

    // Starts listening for the key; a socket left by a crashed instance is replaced. False (and a
    // log line) when the socket cannot be made.
    bool Start(const QString& key);
    bool IsListening() const;

    // A peer that has not finished its record by then is dropped.
    static constexpr int kReadTimeoutMs = 5000;

signals:
    void SignalArgumentsReceived(const QStringList& arguments);

private:
    OxBase::LocalListener* m_socket = nullptr;
};
