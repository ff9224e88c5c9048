#pragma once
// The message centre's process-wide manager, as far as the window bases use it. The online
// services fill in the requests and dialogs; until then nothing is sent and no message arrives.

#include "oxcore_global.h"

#include <QObject>
#include <QString>

class QWidget;

class OXCORE_EXPORT CMessageManager : public QObject
{
    Q_OBJECT
public:
    // The first call creates the manager with parent; later calls ignore the argument.
    static CMessageManager* getInstance(QObject* parent = nullptr);

    void InitConnect();
    // Asks for the first page of messages in the current language. Sends nothing yet.
    void RequestMessage(const QString& state);
    // The Message Center over window (modeless, deletes itself on close, mask over window).
    void ShowMessageCenter(QWidget* window);
    // The popup banner over window; window must not be null.
    void ShowBanner(QWidget* window, const QString& imageUrl, const QString& linkUrl);

    // How many message requests were asked for; read by the tests of the window bases.
    int RequestCount() const { return m_requestCount; }

signals:
    void SignalNeedPopup(QString strImageUrl, QString strLinkUrl);
    void SignalContainUnReadMessage(bool bContain);

private:
    explicit CMessageManager(QObject* parent);

    int m_requestCount = 0;
};
