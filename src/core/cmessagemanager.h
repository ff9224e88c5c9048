#pragma once
// The message centre as the window bases reach it: the first answer of the process decides the
// unread dot and the one popup banner of the run; the message button opens the Message Center.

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

    // Loads the read and popup records and starts listening to the answers.
    void InitConnect();
    // Asks for the first page of messages in the current language.
    void RequestMessage(const QString& strVip);
    // The Message Center over parent (modal, masked, deletes itself on close); returns at once.
    void ShowMessageCenter(QWidget* parent);
    // The popup banner over parent, loading strImageUrl; a click opens strLinkUrl.
    void ShowBanner(QWidget* parent, const QString& strImageUrl, const QString& strLinkUrl);

    // Whether this build names a message service; without one nothing is sent or shown.
    static bool HasMessageService();

    // How many message requests were asked for; read by the tests of the window bases.
    int RequestCount() const { return m_requestCount; }

signals:
    void SignalNeedPopup(QString strImageUrl, QString strLinkUrl);
    void SignalContainUnReadMessage(bool bContain);

public slots:
    void SlotRequestMessageResult(int nResult, QString strLang, QString strVip);

private:
    explicit CMessageManager(QObject* parent);

    bool m_firstAnswerHandled = false;
    bool m_connected = false;
    int m_requestCount = 0;
};
