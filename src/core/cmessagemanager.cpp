#include "cmessagemanager.h"

#include <QPointer>

#include "oxapplication.h"

#include <QLabel>
#include <QVBoxLayout>

#include <loggerobject.h>
#include <qwkdialog.h>
#include <qwkdialogbar.h>

CMessageManager* CMessageManager::getInstance(QObject* parent)
{
    // Recreated when its parent took it down, so a late caller never reaches a deleted manager.
    static QPointer<CMessageManager> instance;
    if (!instance)
        instance = new CMessageManager(parent);
    return instance;
}

CMessageManager::CMessageManager(QObject* parent) : QObject(parent) {}

void CMessageManager::InitConnect() {}

void CMessageManager::RequestMessage(const QString& state)
{
    Q_UNUSED(state)
    ++m_requestCount;
    OX_LOG_INFO(QStringLiteral("message request (%1) not sent: no message service in this build")
                    .arg(OxApplication::getInstance() ? OxApplication::getInstance()->CurrentAppleLanguage()
                                                      : QString()));
}

void CMessageManager::ShowMessageCenter(QWidget* window)
{
    auto* dialog = new QWKDialog(window);
    dialog->setObjectName(QStringLiteral("MessageCenter"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    auto* layout = new QVBoxLayout(dialog->contentWidget());
    layout->setContentsMargins(1, 1, 1, 1);
    dialog->titleBar()->SetTitle(QObject::tr("Message Center"));
    layout->addWidget(dialog->titleBar());
    auto* empty = new QLabel(QObject::tr("No messages"), dialog);
    empty->setObjectName(QStringLiteral("label_normal"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setMinimumSize(400, 240);
    layout->addWidget(empty);
    dialog->ShowMask(window, false);
    dialog->show();
}

void CMessageManager::ShowBanner(QWidget* window, const QString& imageUrl, const QString& linkUrl)
{
    Q_UNUSED(window)
    Q_UNUSED(imageUrl)
    Q_UNUSED(linkUrl)
}
