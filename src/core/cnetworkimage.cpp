/*
 * Shows a picture fetched from the web and opens a link when it is clicked. The widget is a stack
 * of three pages: loading, failed and the picture. LoadImage switches to the loading page and
 * starts the request; the request's signals lead either to OnResult, which decodes and shows the
 * picture, or to ShowFailed. One request object serves all loads of the widget.
 */
#include "cnetworkimage.h"
#include "oxmessagebox.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cgiflabel.h>
#include <chttppostrequest.h>
#include <loggerobject.h>

CNetworkImage::CNetworkImage(QWidget* parent) : QWidget(parent)
{
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The texts can be set only after InitView has created their labels.
    InitView();
    UpdateText();
}

// The order in which pages are added fixes their index, and the kPage constants must agree with
// it: loading first, failed second, picture third.
void CNetworkImage::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    m_loading = new CGifLabel;
    m_loading->setFixedSize(32, 32);
    m_loadingText = AddStatusPage(m_pages, m_loading);
    auto* failed = new QLabel;
    failed->setObjectName(QStringLiteral("label_failed"));
    failed->setFixedSize(120, 120);
    m_failedText = AddStatusPage(m_pages, failed);

    m_image = new QLabel(m_pages);
    m_image->setObjectName(QStringLiteral("label_image"));
    m_image->setAlignment(Qt::AlignCenter);
    // The picture never widens the widget: a wide one shows its middle part.
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_image->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so mouse presses on the picture are caught in eventFilter.
    m_image->installEventFilter(this);
    m_pages->addWidget(m_image);

    // Until the first LoadImage the widget shows the failed page.
    m_pages->setCurrentIndex(kPageFailed);
}

// Builds a page with top above a text line, centred by the stretches at both ends. The page
// becomes the parent of top and so owns it. The text label is returned empty, for UpdateText to
// fill.
QLabel* CNetworkImage::AddStatusPage(QStackedWidget* pages, QWidget* top)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QStringLiteral("widget_image"));
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    top->setParent(page);
    layout->addWidget(top, 0, Qt::AlignHCenter);
    auto* text = new QLabel(page);
    text->setObjectName(QStringLiteral("label_gray"));
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
    pages->addWidget(page);
    return text;
}

void CNetworkImage::UpdateText()
{
    m_loadingText->setText(QObject::tr("Loading..."));
    m_failedText->setText(QObject::tr("Loading failed"));
}

int CNetworkImage::CurrentPage() const
{
    return m_pages->currentIndex();
}

// Switching off only stops and hides the animation; the page stays as it is, so the caller must
// select the next one.
void CNetworkImage::SetLoadingVisible(bool visible)
{
    m_loading->setVisible(visible);
    if (visible) {
        m_loading->start();
        m_pages->setCurrentIndex(kPageLoading);
    } else {
        m_loading->stop();
    }
}

void CNetworkImage::ShowFailed()
{
    SetLoadingVisible(false);
    m_pages->setCurrentIndex(kPageFailed);
}

// The host test matters besides the scheme: "http:" alone is refused, and so is a bare file path,
// which has neither.
bool CNetworkImage::IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Returns a null pixmap for everything it refuses or cannot decode, which is the one failure
// OnResult has to test for. The byte limit is checked first, then the side lengths; a side of
// exactly kMaxPictureSide is still accepted.
QPixmap CNetworkImage::DecodePicture(const QByteArray& data)
{
    if (data.isEmpty() || data.size() > kMaxPictureBytes)
        return QPixmap();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size in the picture's header decides before anything is decoded.
    const QSize size = reader.size();
    // A picture whose format cannot tell its size in advance counts as invalid and is refused too.
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        OX_LOG_INFO(
            QStringLiteral("server picture refused: size %1 x %2").arg(size.width()).arg(size.height()));
        return QPixmap();
    }
    return QPixmap::fromImage(reader.read());
}

void CNetworkImage::LoadImage(const QString& strImageUrl, const QString& strLinkUrl)
{
    SetLoadingVisible(true);
    // Created on the first load and then reused, so the signals are connected once and a later
    // load does not deliver its result twice.
    if (!m_request) {
        m_request = new OxBase::CHttpPostRequest(this);
        connect(this, &CNetworkImage::signalStopLoad, m_request,
                &OxBase::CHttpPostRequest::SignalStopRequest);
        connect(m_request, &OxBase::CHttpPostRequest::SignalRequestTimeout, this, &CNetworkImage::ShowFailed);
        connect(m_request, &OxBase::CHttpPostRequest::SignalRequestCancel, this, &CNetworkImage::ShowFailed);
        connect(m_request, &OxBase::CHttpPostRequest::SignalRequestResult, this, &CNetworkImage::OnResult);
    }
    m_imageUrl = strImageUrl;
    m_linkUrl = strLinkUrl;
    const QUrl url(strImageUrl);
    // An earlier load may still be running at this point. It is stopped so that its picture does
    // not appear under the new message.
    if (!IsWebUrl(url)) {
        // Only web pictures are fetched; anything else fails as an unreachable picture would.
        emit signalStopLoad();
        ShowFailed();
        return;
    }
    m_request->StartGetRequest(url, QString());
}

void CNetworkImage::OnResult(const QByteArray& body)
{
    // Comes before the checks so that the animation stops on every path below.
    SetLoadingVisible(false);
    if (body.isEmpty()) {
        m_pages->setCurrentIndex(kPageFailed);
        return;
    }
    const QPixmap picture = DecodePicture(body);
    if (picture.isNull()) {
        // Not a picture we can show: say so rather than show a blank pane, and let a new
        // selection of the message try again.
        OX_LOG_INFO(QStringLiteral("server picture not shown: it could not be decoded"));
        // Drops the picture of an earlier load, so it is not kept behind the failed page.
        m_image->setPixmap(QPixmap());
        m_pages->setCurrentIndex(kPageFailed);
        return;
    }
    // Every picture gets the same height and keeps its proportions, and smaller ones are enlarged.
    // One twice as wide as it is high becomes 2 x kImageHeight wide, and the label crops what does
    // not fit.
    m_image->setPixmap(picture.scaledToHeight(kImageHeight, Qt::SmoothTransformation));
    m_pages->setCurrentIndex(kPageImage);
}

// Before the first load there is no request, so there is nothing to stop.
void CNetworkImage::StopLoad()
{
    if (m_request)
        emit signalStopLoad();
}

// Any mouse button on the picture opens the link stored by the last LoadImage. An empty link is
// ignored without a log entry, since a message may simply have none.
bool CNetworkImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_image && event->type() == QEvent::MouseButtonPress) {
        // Server-given links are opened only as web pages, never as local files or programs.
        const QUrl link(m_linkUrl);
        if (IsWebUrl(link)) {
            // A false answer means the desktop did not take the link, so the user is shown its
            // address instead.
            if (!QDesktopServices::openUrl(link)) {
                OX_LOG_ERROR(QStringLiteral("message link not opened: the desktop did not open it"));
                OxMessageBox::information(true, window(), window(), QString(),
                                          QObject::tr("The link could not be opened"), link.toDisplayString(),
                                          QMessageBox::Ok, 332);
            }
        } else if (!m_linkUrl.isEmpty())
            OX_LOG_INFO(QStringLiteral("message link not opened: not a web address"));
    }
    // The press is not consumed here, so the label still receives it.
    return QWidget::eventFilter(watched, event);
}

// Installing or removing a translator sends this event; the labels keep their old text unless it
// is set again.
void CNetworkImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
