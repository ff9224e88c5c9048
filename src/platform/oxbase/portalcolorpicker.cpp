/*
 * Runs one colour pick at a time through the desktop bus module. Start obtains a request object,
 * whose Answered or Failed signal leads to Answer or Fail. Both drop the request before they
 * report, so m_request is set only while a pick waits, and a receiver of the result may call Start
 * again straight away.
 */
#include "portalcolorpicker.h"

#include "desktopbus.h"
#include "loggerobject.h"

namespace OxBase {

PortalColorPicker::PortalColorPicker(QObject* parent) : QObject(parent) {}

// A request still waiting is withdrawn from the portal as it goes.
PortalColorPicker::~PortalColorPicker()
{
    delete m_request;
}

void PortalColorPicker::SetBusAddress(const QString& address)
{
    if (DesktopBusModule* module = DesktopBusModule::Get())
        module->SetPickBusAddress(address);
}

QString PortalColorPicker::RequestPath() const
{
    return m_request ? m_request->Path() : QString();
}

void PortalColorPicker::Start(const QString& parentWindow)
{
    if (m_request)
        return;
    DesktopBusModule* module = DesktopBusModule::Get();
    if (!module) {
        Fail(QStringLiteral("no desktop bus module (%1)").arg(DesktopBusModule::LastError()));
        return;
    }
    QString why;
    m_request = module->StartColorPick(parentWindow, this, &why);
    if (!m_request) {
        Fail(why);
        return;
    }
    connect(m_request, &PortalPickRequest::Answered, this, &PortalColorPicker::Answer);
    connect(m_request, &PortalPickRequest::Failed, this, &PortalColorPicker::Fail);
}

void PortalColorPicker::DropRequest()
{
    if (!m_request)
        return;
    // Disconnected first so that nothing more arrives from this request, and deleted later because
    // this can run inside one of its own signals, where a direct delete would destroy the sender
    // while it emits.
    m_request->disconnect(this);
    m_request->deleteLater();
    m_request = nullptr;
}

void PortalColorPicker::Answer(uint response, const QColor& color)
{
    DropRequest();
    // 0: answered, 1: cancelled by the user, 2: ended in another way.
    if (response == 1) {
        emit SignalCancelled();
        return;
    }
    // The colour decides here and the response only words the reason: 0 without a colour reads as
    // an empty answer, 2 gives "the portal ended the pick (response 2)".
    if (!color.isValid()) {
        const QString why = response == 0
                                ? QStringLiteral("the portal's answer holds no colour")
                                : QStringLiteral("the portal ended the pick (response %1)").arg(response);
        OX_LOG_ERROR(QStringLiteral("colour pick through the desktop portal failed: %1").arg(why));
        emit SignalUnavailable(why);
        return;
    }
    emit SignalPicked(color);
}

void PortalColorPicker::Fail(const QString& why)
{
    DropRequest();
    OX_LOG_ERROR(QStringLiteral("colour pick through the desktop portal failed: %1").arg(why));
    // Never from inside Start: its caller connects first and hears the end afterwards.
    QMetaObject::invokeMethod(
        this, [this, why] { emit SignalUnavailable(why); }, Qt::QueuedConnection);
}

} // namespace OxBase
