/*
 * Turns the first answer of the message service into an unread state and at most one popup, and
 * opens the windows that show messages. InitConnect has to run before RequestMessage, or the
 * answer finds no listener. The answer arrives in SlotRequestMessageResult, which consults the
 * records held by CMessageHandler and emits the two signals. ShowBanner is the step that writes
 * those records to disk.
 */
#include "cmessagemanager.h"

#include "cmessagehandler.h"
#include "messagecenter.h"
#include "oxapplication.h"
#include "uibanner.h"

#include <QPointer>
#include <QVariantMap>

#include <loggerobject.h>

CMessageManager* CMessageManager::getInstance(QObject* parent)
{
    // Recreated when its parent took it down, so a late caller never reaches a deleted manager.
    static QPointer<CMessageManager> instance;
    // A recreated manager starts with fresh flags, so it needs InitConnect again and will handle
    // one more first answer.
    if (!instance)
        instance = new CMessageManager(parent);
    return instance;
}

CMessageManager::CMessageManager(QObject* parent) : QObject(parent) {}

bool CMessageManager::HasMessageService()
{
    OxApplication* app = OxApplication::getInstance();
    return app && !app->ServiceUrl(QStringLiteral("/app/message")).isEmpty();
}

void CMessageManager::InitConnect()
{
    // A second connection would run the slot twice for each answer, and loading again would
    // discard marks not yet saved.
    if (m_connected)
        return;
    m_connected = true;
    CMessageHandler* handler = CMessageHandler::getInstance();
    handler->LoadMessageRecord();
    connect(handler, &CMessageHandler::SignalRequestMessageResult, this,
            &CMessageManager::SlotRequestMessageResult);
}

void CMessageManager::RequestMessage(const QString& strVip)
{
    // Counts the calls, including those for which the handler sends nothing.
    ++m_requestCount;
    CMessageHandler::getInstance()->SlotRequestMessage(strVip, 1);
}

void CMessageManager::SlotRequestMessageResult(int nResult, QString strLang, QString strVip)
{
    Q_UNUSED(strLang)
    Q_UNUSED(strVip)
    if (m_firstAnswerHandled)
        return;
    // Set before the result is looked at, so a failed or empty first answer also uses up the turn,
    // and no signal is emitted for it.
    m_firstAnswerHandled = true;
    if (nResult != 2000)
        return;
    CMessageHandler* handler = CMessageHandler::getInstance();
    const QVariantList messages = handler->GetMessageList();
    if (messages.isEmpty())
        return;

    int unread = 0;
    bool popupFound = false;
    int popupId = 0;
    QString imageUrl;
    QString linkUrl;
    QString endDate;
    // The loop goes on after a popup is found, because the unread count needs the whole list.
    for (const QVariant& item : messages) {
        const QVariantMap message = item.toMap();
        const int id = message.value(QStringLiteral("id")).toInt();
        if (!handler->IsMessageRead(id))
            ++unread;
        // These values are overwritten message by message until one needs a popup, so the first
        // such message in the answer's order wins.
        if (!popupFound) {
            popupId = id;
            imageUrl = message.value(QStringLiteral("pic")).toString();
            linkUrl = message.value(QStringLiteral("url")).toString();
            endDate = DateTextFromSecs(message.value(QStringLiteral("etime")).toInt());
            popupFound = handler->NeedPopupMessage(id, message.value(QStringLiteral("auto")).toInt());
        }
    }
    // Emitted before the popup message is marked read: a single unread message that pops up still
    // reports true.
    emit SignalContainUnReadMessage(unread >= 1);
    if (popupFound) {
        // Recorded before the signal, so a directly connected receiver that calls ShowBanner saves
        // this popup too.
        handler->SetMessagePopup(popupId, endDate);
        emit SignalNeedPopup(imageUrl, linkUrl);
    }
}

void CMessageManager::ShowMessageCenter(QWidget* parent)
{
    if (!HasMessageService()) {
        OX_LOG_INFO(QStringLiteral("Message Center not shown: no message service in this build"));
        return;
    }
    auto* dialog = new MessageCenter(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Passes the dialog's unread state on as the manager's own signal, so listeners need not know
    // the dialog.
    connect(dialog, &MessageCenter::SignalContainUnReadMessage, this,
            &CMessageManager::SignalContainUnReadMessage);
    dialog->setModal(true);
    dialog->ShowMask(parent, false);
    dialog->ShowLoading();
    dialog->show();
}

void CMessageManager::ShowBanner(QWidget* parent, const QString& strImageUrl, const QString& strLinkUrl)
{
    auto* banner = new UIBanner(parent);
    banner->setAttribute(Qt::WA_DeleteOnClose);
    banner->setModal(true);
    banner->ShowMask(parent, false);
    banner->SetImage(strImageUrl, strLinkUrl);
    banner->show();
    // Because show returns at once, the records are saved while the banner is on screen, not when
    // it closes.
    CMessageHandler::getInstance()->SaveMessageRecord();
}
