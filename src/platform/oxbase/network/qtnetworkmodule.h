#pragma once
// The network module on Qt Network: HTTP through QNetworkAccessManager, the local sockets through
// QLocalServer and QLocalSocket. Loaded by NetworkModule::Get on first use, never linked.

#include "networkmodule.h"

namespace OxBase {

class QtNetworkModule : public NetworkModule
{
public:
    NetworkReply* Send(const HttpRequest& request, QObject* owner) override;
    bool IsOnline() override;
    LocalListener* ListenLocal(const QString& path, int maxRecord, int timeoutMs, QObject* parent,
                               QString* error) override;
    bool SendLocal(const QString& path, const QByteArray& record, int timeoutMs) override;
};

} // namespace OxBase

extern "C" Q_DECL_EXPORT OxBase::NetworkModule* KorvanNetworkModule();
