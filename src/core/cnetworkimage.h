#pragma once
// One picture fetched from a server address, with a loading page and a failed page; a press on
// the picture opens its link (web links only). The detail pane of a Message Center row and the
// body of the popup banner.

#include "oxcore_global.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class CGifLabel;
class QLabel;
class QStackedWidget;

namespace OxBase {
class CHttpPostRequest;
}

class OXCORE_EXPORT CNetworkImage : public QWidget
{
    Q_OBJECT
public:
    enum Page
    {
        kPageLoading = 0,
        kPageFailed = 1,
        kPageImage = 2
    };

    // Largest picture accepted from a server: bytes of the answer, and pixels on either side.
    static constexpr int kMaxPictureBytes = 8 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 8192;
    // The height every picture is scaled to.
    static constexpr int kImageHeight = 456;

    explicit CNetworkImage(QWidget* parent);

    void LoadImage(const QString& strImageUrl, const QString& strLinkUrl);
    void StopLoad();
    int CurrentPage() const;

    // Adds a status page to pages: a "widget_image" column with top centred above a gray text
    // label ("label_gray"), which it answers.
    static QLabel* AddStatusPage(QStackedWidget* pages, QWidget* top);

    // Whether url is a web address (http or https with a host): the only kind fetched or opened.
    static bool IsWebUrl(const QUrl& url);
    // The picture in data, or a null pixmap when data is no picture or goes over the limits above.
    static QPixmap DecodePicture(const QByteArray& data);

signals:
    void signalStopLoad();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void UpdateText();
    void SetLoadingVisible(bool visible);
    void ShowFailed();
    void OnResult(const QByteArray& body);

    QStackedWidget* m_pages = nullptr;
    CGifLabel* m_loading = nullptr;
    QLabel* m_loadingText = nullptr;
    QLabel* m_failedText = nullptr;
    QLabel* m_image = nullptr;
    OxBase::CHttpPostRequest* m_request = nullptr;
    QString m_imageUrl;
    QString m_linkUrl;
};
