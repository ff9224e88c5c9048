#include "cinstancelistener.h"

#include "csingleinstanceguard.h"

#include <QCoreApplication>

#include <loggerobject.h>
#include <networkmodule.h>

CInstanceListener::CInstanceListener(QObject* parent) : QObject(parent) {}

CInstanceListener::~CInstanceListener() = default;

bool CInstanceListener::Start(const QString& key)
{
    delete m_socket;
    m_socket = nullptr;
    const QString name = CSingleInstanceGuard::ServerName(key);
    OxBase::NetworkModule* network = OxBase::NetworkModule::Get();
    QString error = network ? QString() : OxBase::NetworkModule::LastError();
    // The caller holds the instance lock, so a socket that exists now was left by a process that
    // is gone and is replaced.
    if (network)
        m_socket =
            network->ListenLocal(name, CSingleInstanceGuard::kMaxRecordSize, kReadTimeoutMs, this, &error);
    if (!m_socket) {
        OX_LOG_ERROR(QStringLiteral("Hand-over socket %1 not available: %2").arg(name, error));
        return false;
    }
    // A clean exit leaves no socket behind (the application object outlives the listener's owner).
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, m_socket, [this] {
            delete m_socket;
            m_socket = nullptr;
        });
    connect(m_socket, &OxBase::LocalListener::RecordReceived, this, [this](const QByteArray& record) {
        emit SignalArgumentsReceived(CSingleInstanceGuard::ReadArgumentList(record));
    });
    return true;
}

bool CInstanceListener::IsListening() const
{
    return m_socket != nullptr;
}
