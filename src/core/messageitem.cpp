/*
 * Turns a message's map into a record and shows it as a button row, with the icon fetched from the
 * web in the background. SetMessageData fills the labels and can run again for the same row;
 * AddScope and IsInScope decide for which language and vip value it counts. The larger picture
 * sits in a separate pane, created by GetImageWidget and loaded only when LoadImage is called.
 * StopLoad ends both kinds of download.
 */
#include "messageitem.h"

#include "cmessagehandler.h"
#include "cnetworkimage.h"
#include "oxapplication.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>

#include <celidedlabel.h>
#include <chttppostrequest.h>
#include <creddotlabel.h>

// A missing key reads as 0 or an empty string instead of failing.
MessageRecord MessageRecord::FromMessage(const QVariantMap& message)
{
    MessageRecord record;
    record.nId = message.value(QStringLiteral("id")).toInt();
    record.strTitle = message.value(QStringLiteral("title")).toString();
    record.strDescription = message.value(QStringLiteral("description")).toString();
    record.strStartDate = DateTextFromSecs(message.value(QStringLiteral("stime")).toInt());
    record.strEndDate = DateTextFromSecs(message.value(QStringLiteral("etime")).toInt());
    record.strIconUrl = message.value(QStringLiteral("icon")).toString();
    record.strImageUrl = message.value(QStringLiteral("pic")).toString();
    record.strLinkUrl = message.value(QStringLiteral("url")).toString();
    record.nAuto = message.value(QStringLiteral("auto")).toInt();
    return record;
}

MessageItem::MessageItem(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    InitView();
    SetDefaultIcon();
}

void MessageItem::InitView()
{
    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(2);
    layout->setHorizontalSpacing(8);
    layout->setContentsMargins(8, 10, 8, 10);
    m_head = new CRedDotLabel(this);
    m_head->setObjectName(QStringLiteral("label_head"));
    m_head->setFixedSize(48, 48);
    m_head->setAlignment(Qt::AlignCenter);
    m_title = new CElidedLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_text = new CElidedLabel(this);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_date = new QLabel(this);
    m_date->setObjectName(QStringLiteral("label_date"));
    layout->addWidget(m_head, 0, 0, 3, 1, Qt::AlignVCenter);
    layout->addWidget(m_title, 0, 1, Qt::AlignVCenter);
    layout->addWidget(m_text, 1, 1, Qt::AlignVCenter);
    layout->addWidget(m_date, 2, 1, Qt::AlignVCenter);
}

// Leaves 6 px on each side: the 48 px head gives a 36 x 36 picture, stretched if it is not square.
// A null picture clears the head.
void MessageItem::SetHeadPicture(const QPixmap& picture)
{
    const QSize room(m_head->width() - 12, m_head->height() - 12);
    m_head->setPixmap(
        picture.isNull() ? QPixmap() : picture.scaled(room, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void MessageItem::SetDefaultIcon()
{
    const QPixmap icon(OxApplication::getInstance()->SkinResouresPath() +
                       QStringLiteral("/messagecenter/default_icon.svg"));
    if (!icon.isNull())
        SetHeadPicture(icon);
}

// bRead has to be set in the record beforehand, since the dot is drawn from it. The tooltips carry
// the full text, which the elided labels may cut.
void MessageItem::SetMessageData(const MessageRecord& record)
{
    m_record = record;
    LoadIcon(m_record.strIconUrl);
    m_head->SetRedDotVisible(!m_record.bRead);
    m_title->setText(m_record.strTitle);
    m_title->setToolTip(m_record.strTitle);
    m_text->setText(m_record.strDescription);
    m_text->setToolTip(m_record.strDescription);
    m_date->setText(m_record.strStartDate);
}

void MessageItem::LoadIcon(const QString& url)
{
    const QUrl address(url);
    // Icons come from the web only; anything else keeps the picture the head shows.
    if (!CNetworkImage::IsWebUrl(address))
        return;
    // The request is deleted through deleteLater on result, timeout or cancel; as a child of the
    // row it also goes if the row is destroyed first.
    auto* request = new OxBase::CHttpPostRequest(this);
    connect(this, &MessageItem::SignalStopLoadResource, request,
            &OxBase::CHttpPostRequest::SignalStopRequest);
    connect(request, &OxBase::CHttpPostRequest::SignalRequestTimeout, request, &QObject::deleteLater);
    connect(request, &OxBase::CHttpPostRequest::SignalRequestCancel, request, &QObject::deleteLater);
    connect(request, &OxBase::CHttpPostRequest::SignalRequestResult, this,
            [this, request](const QByteArray& body) {
                request->deleteLater();
                // An empty body leaves the present icon and m_ownIcon alone, so a skin change can
                // still refresh the default icon.
                if (body.isEmpty())
                    return;
                m_ownIcon = true;
                SetHeadPicture(CNetworkImage::DecodePicture(body));
            });
    request->StartGetRequest(address, QString());
}

void MessageItem::changeEvent(QEvent* event)
{
    // Each skin has its own default icon; an icon from the message stays.
    if (event->type() == QEvent::StyleChange && !m_ownIcon)
        SetDefaultIcon();
    QPushButton::changeEvent(event);
}

void MessageItem::SetRead(bool bRead)
{
    m_record.bRead = bRead;
    m_head->SetRedDotVisible(!bRead);
}

// Both lists hold a value once. IsInScope needs the language and the vip value to be known, even
// if they came with different calls.
void MessageItem::AddScope(const QString& strLang, const QString& strVip)
{
    if (!m_langs.contains(strLang))
        m_langs.append(strLang);
    if (!m_vips.contains(strVip))
        m_vips.append(strVip);
}

bool MessageItem::IsInScope(const QString& strLang, const QString& strVip) const
{
    return m_langs.contains(strLang) && m_vips.contains(strVip);
}

// The parent counts only on the call that creates the pane; later calls return the same one.
CNetworkImage* MessageItem::GetImageWidget(QWidget* parent)
{
    if (!m_image)
        m_image = new CNetworkImage(parent);
    return m_image;
}

void MessageItem::LoadImage()
{
    // Does nothing before the pane exists, while it is loading or once it shows the picture, so
    // repeated clicks start no second download; a click in any other state tries again.
    if (m_image && m_image->CurrentPage() != CNetworkImage::kPageLoading &&
        m_image->CurrentPage() != CNetworkImage::kPageImage)
        m_image->LoadImage(m_record.strImageUrl, m_record.strLinkUrl);
}

void MessageItem::StopLoad()
{
    if (!m_image)
        return;
    // The signal reaches the icon requests connected in LoadIcon; the pane has its own stop and
    // needs it only while loading.
    emit SignalStopLoadResource();
    if (m_image->CurrentPage() == CNetworkImage::kPageLoading)
        m_image->StopLoad();
}
