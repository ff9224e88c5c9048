#pragma once
// The Message Center dialog: the server's messages page by page (newest first), the picture of
// the selected one, unread marks and "Mark All As Read". Every answer of the process's message
// requests reaches it while it is open.

#include "oxcore_global.h"

#include <QString>
#include <qwkdialog.h>

class CGifLabel;
class MessageItem;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
struct MessageRecord;

class OXCORE_EXPORT MessageCenter : public QWKDialog
{
    Q_OBJECT
public:
    enum Page
    {
        kPageLoading = 0,
        kPageFailed = 1,
        kPageEmpty = 2,
        kPageList = 3
    };

    explicit MessageCenter(QWidget* parent);
    ~MessageCenter() override;

    void ShowLoading();

    // The rows in list order (shown or hidden).
    QList<MessageItem*> MessageItems() const;
    int CurrentPage() const;

signals:
    void SignalContainUnReadMessage(bool bContain);

public slots:
    void SlotGroupButtonClicked(QAbstractButton* button);
    void SlotClickLink(QString strLink);
    void SlotRequestMessageResult(int nResult, QString strLang, QString strVip);
    void SlotSliderChanged(int value);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void SetLoadingVisible(bool visible);
    void AddMessageList(const QString& strLang, const QString& strVip);
    void AddMessageItem(const MessageRecord& record, const QString& strLang, const QString& strVip);
    int RefreshMessageItems(const QString& strLang, const QString& strVip);
    void SelectFirstMessage(const QString& strLang, const QString& strVip);
    void UpdateUnReadState();

    QStackedWidget* m_pages = nullptr;
    QStackedWidget* m_details = nullptr;
    CGifLabel* m_loading = nullptr;
    QLabel* m_loadingText = nullptr;
    QLabel* m_failedText = nullptr;
    QLabel* m_emptyText = nullptr;
    QLabel* m_link = nullptr;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QButtonGroup* m_group = nullptr;
    QString m_lang;
    QString m_vip;
};
