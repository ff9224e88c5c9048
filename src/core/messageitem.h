#pragma once
// One row of the Message Center: icon with unread dot, title, description and start date; owns
// the picture pane the dialog shows when the row is selected.

#include "oxcore_global.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class CElidedLabel;
class CNetworkImage;
class CRedDotLabel;
class QLabel;

// One message as the Message Center holds it.
struct OXCORE_EXPORT MessageRecord
{
    int nId = 0;
    QString strTitle;
    QString strDescription;
    QString strStartDate;
    QString strEndDate;
    QString strIconUrl;
    QString strImageUrl;
    QString strLinkUrl;
    int nAuto = 0;
    bool bRead = false;

    // The record of one message of an answer; bRead is left false.
    static MessageRecord FromMessage(const QVariantMap& message);
};

class OXCORE_EXPORT MessageItem : public QPushButton
{
    Q_OBJECT
public:
    explicit MessageItem(QWidget* parent);

    void SetMessageData(const MessageRecord& record);
    const MessageRecord& MessageData() const { return m_record; }
    void AddScope(const QString& strLang, const QString& strVip);
    bool IsInScope(const QString& strLang, const QString& strVip) const;
    void SetRead(bool bRead);
    bool IsRead() const { return m_record.bRead; }
    CNetworkImage* GetImageWidget(QWidget* parent);
    void LoadImage();
    void StopLoad();

signals:
    void SignalStopLoadResource();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void SetDefaultIcon();
    void LoadIcon(const QString& url);
    void SetHeadPicture(const QPixmap& picture);

    CRedDotLabel* m_head = nullptr;
    CElidedLabel* m_title = nullptr;
    CElidedLabel* m_text = nullptr;
    QLabel* m_date = nullptr;
    CNetworkImage* m_image = nullptr;
    MessageRecord m_record;
    QStringList m_langs;
    QStringList m_vips;
    // The head shows what the message's icon address gave, not the skin's default icon.
    bool m_ownIcon = false;
};
