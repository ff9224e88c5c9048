/*
 * Shows messages as a checkable row list beside a stack of pictures, with separate pages for
 * loading, failure and an empty list. Answers from the shared message handler arrive in
 * SlotRequestMessageResult, which merges them into the rows, hides those outside the answer's
 * language and vip value, and picks the page. Row i in m_listLayout belongs to picture i in
 * m_details, while m_group finds a row by message id. Clicking a row, by hand or through
 * SelectFirstMessage, marks it read, and scrolling to the end can ask for the next page.
 */
#include "messagecenter.h"

#include "cmessagehandler.h"
#include "cnetworkimage.h"
#include "messageitem.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cgareportmanager.h>
#include <cgiflabel.h>
#include <qwkdialogbar.h>

namespace {

// SlotSliderChanged takes a row count that is a multiple of this as a sign that another page may
// follow, so it has to match the number of messages in a full answer.
constexpr int kPageSize = 10;
constexpr int kDetailWidth = 538;

QLabel* PictureLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFixedSize(120, 120);
    return label;
}

QLabel* Separator(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("label_separator"));
    return line;
}

} // namespace

// InitView has to run first, because InitConnect and UpdateText use the widgets it creates. The
// button group has no parent, so the destructor deletes it.
MessageCenter::MessageCenter(QWidget* parent) : QWKDialog(parent), m_group(new QButtonGroup)
{
    setObjectName(QStringLiteral("MessageCenter"));
    m_group->setExclusive(true);
    InitView();
    InitConnect();
    UpdateText();
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QStringLiteral("Message_Center_Popup"),
                                                                 QString(), false);
}

MessageCenter::~MessageCenter()
{
    delete m_group;
}

void MessageCenter::InitView()
{
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    // The dialog cannot be resized by hand: its size follows the contents. With the 800 px title
    // bar, the 538 px picture pane and the 1 px line leave 261 px for the list.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titleBar()->setFixedWidth(800);
    layout->addWidget(titleBar());

    m_pages = new QStackedWidget(this);
    m_pages->setFixedHeight(CNetworkImage::kImageHeight);
    layout->addWidget(m_pages);

    m_loading = new CGifLabel;
    m_loading->setFixedSize(32, 32);
    // Pages are chosen by index, so they must be added in the order of the Page enum: loading 0,
    // failed 1, empty 2, list 3.
    m_loadingText = CNetworkImage::AddStatusPage(m_pages, m_loading);
    m_failedText = CNetworkImage::AddStatusPage(m_pages, PictureLabel(QStringLiteral("label_failed")));
    m_emptyText = CNetworkImage::AddStatusPage(m_pages, PictureLabel(QStringLiteral("label_empty")));

    auto* listPage = new QWidget(m_pages);
    listPage->setObjectName(QStringLiteral("widget_content"));
    auto* grid = new QGridLayout(listPage);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_scroll = new QScrollArea(listPage);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* listContent = new QWidget(m_scroll);
    listContent->setObjectName(QStringLiteral("widget_content"));
    m_listLayout = new QVBoxLayout(listContent);
    m_listLayout->setSpacing(0);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setAlignment(Qt::AlignTop);
    m_scroll->setWidget(listContent);
    grid->addWidget(m_scroll, 0, 0);

    QLabel* bottomLine = Separator(listPage);
    bottomLine->setFixedHeight(1);
    grid->addWidget(bottomLine, 1, 0);

    m_link = new QLabel(listPage);
    m_link->setObjectName(QStringLiteral("label_text"));
    m_link->setFixedHeight(36);
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setTextFormat(Qt::RichText);
    grid->addWidget(m_link, 2, 0);

    QLabel* sideLine = Separator(listPage);
    sideLine->setFixedWidth(1);
    grid->addWidget(sideLine, 0, 1, 3, 1);

    m_details = new QStackedWidget(listPage);
    m_details->setFixedWidth(kDetailWidth);
    grid->addWidget(m_details, 0, 2, 3, 1);
    m_pages->addWidget(listPage);

    m_pages->setCurrentIndex(kPageList);
}

void MessageCenter::InitConnect()
{
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MessageCenter::SlotGroupButtonClicked);
    connect(m_link, &QLabel::linkActivated, this, &MessageCenter::SlotClickLink);
    connect(CMessageHandler::getInstance(), &CMessageHandler::SignalRequestMessageResult, this,
            &MessageCenter::SlotRequestMessageResult);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MessageCenter::SlotSliderChanged);
}

void MessageCenter::UpdateText()
{
    titleBar()->SetTitle(QObject::tr("Message Center"));
    m_loadingText->setText(QObject::tr("Loading..."));
    m_failedText->setText(QObject::tr("Loading failed"));
    m_emptyText->setText(QObject::tr("No messages"));
    m_link->setText(QStringLiteral("<a style='color: #0A7CFE;' href = Tip>") +
                    QObject::tr("Mark All As Read") + QStringLiteral("</a>"));
}

void MessageCenter::SetLoadingVisible(bool visible)
{
    m_loading->setVisible(visible);
    if (visible)
        m_loading->start();
    else
        m_loading->stop();
}

void MessageCenter::ShowLoading()
{
    SetLoadingVisible(true);
    m_pages->setCurrentIndex(kPageLoading);
}

int MessageCenter::CurrentPage() const
{
    return m_pages->currentIndex();
}

QList<MessageItem*> MessageCenter::MessageItems() const
{
    QList<MessageItem*> items;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        if (auto* item = qobject_cast<MessageItem*>(m_listLayout->itemAt(i)->widget()))
            items.append(item);
    }
    return items;
}

// Messages are taken over only with result 2000, but the page depends on the rows in scope. If
// another result arrives while 5 earlier rows match, the list is shown; with none matching, 2000
// leads to the empty page and any other result to the failed page.
void MessageCenter::SlotRequestMessageResult(int nResult, QString strLang, QString strVip)
{
    m_lang = strLang;
    m_vip = strVip;
    SetLoadingVisible(false);
    if (nResult == 2000)
        AddMessageList(strLang, strVip);
    const int shown = RefreshMessageItems(strLang, strVip);
    if (shown > 0)
        m_pages->setCurrentIndex(kPageList);
    else
        m_pages->setCurrentIndex(nResult == 2000 ? kPageEmpty : kPageFailed);
}

void MessageCenter::AddMessageList(const QString& strLang, const QString& strVip)
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    const QVariantList messages = handler->GetMessageList();
    for (const QVariant& message : messages) {
        MessageRecord record = MessageRecord::FromMessage(message.toMap());
        record.bRead = handler->IsMessageRead(record.nId);
        AddMessageItem(record, strLang, strVip);
    }
}

void MessageCenter::AddMessageItem(const MessageRecord& record, const QString& strLang, const QString& strVip)
{
    // The button group's id is the message id, so a message that comes again updates its row and
    // widens its scope instead of adding a second one.
    if (auto* known = qobject_cast<MessageItem*>(m_group->button(record.nId))) {
        known->SetMessageData(record);
        known->AddScope(strLang, strVip);
        return;
    }
    auto* item = new MessageItem(this);
    item->SetMessageData(record);
    item->setCheckable(true);
    item->AddScope(strLang, strVip);
    m_group->addButton(item, record.nId);

    // Newest start date first; equal dates keep the order of arrival.
    const QDate start = DateFromText(record.strStartDate);
    // The scan runs from the bottom up and stops at the first row that is not older. With rows of
    // days 3 and 1, a new day 2 lands at position 1 and another day 1 at position 2; a date newer
    // than every row leaves position 0.
    const QList<MessageItem*> items = MessageItems();
    int position = 0;
    for (int i = items.size() - 1; i >= 0; --i) {
        if (start <= DateFromText(items.at(i)->MessageData().strStartDate)) {
            position = i + 1;
            break;
        }
    }
    m_listLayout->insertWidget(position, item);
    // The picture goes in at the row's position, which keeps both indexes equal for
    // SlotGroupButtonClicked.
    CNetworkImage* image = item->GetImageWidget(this);
    image->setFixedSize(kDetailWidth, CNetworkImage::kImageHeight);
    m_details->insertWidget(position, image);
}

// Rows outside the scope are hidden, not deleted, so a later answer for their language and vip
// value can show them again. A row is selected only while the dialog is visible, since selecting
// marks it read.
int MessageCenter::RefreshMessageItems(const QString& strLang, const QString& strVip)
{
    int shown = 0;
    for (MessageItem* item : MessageItems()) {
        const bool inScope = item->IsInScope(strLang, strVip);
        item->setVisible(inScope);
        if (inScope)
            ++shown;
    }
    UpdateUnReadState();
    if (isVisible())
        SelectFirstMessage(strLang, strVip);
    return shown;
}

// Takes the first unread row in scope, or the first row in scope if they are all read.
// animateClick goes through the button group like a user's click, so about 100 ms later
// SlotGroupButtonClicked shows the picture and sets the read mark.
void MessageCenter::SelectFirstMessage(const QString& strLang, const QString& strVip)
{
    MessageItem* first = nullptr;
    MessageItem* firstUnread = nullptr;
    for (MessageItem* item : MessageItems()) {
        if (!item->IsInScope(strLang, strVip))
            continue;
        if (!first)
            first = item;
        if (!item->IsRead()) {
            firstUnread = item;
            break;
        }
    }
    if (MessageItem* chosen = firstUnread ? firstUnread : first)
        chosen->animateClick(100);
}

void MessageCenter::UpdateUnReadState()
{
    int unread = 0;
    for (MessageItem* item : MessageItems()) {
        if (!item->IsRead() && item->IsInScope(m_lang, m_vip))
            ++unread;
    }
    emit SignalContainUnReadMessage(unread > 0);
}

void MessageCenter::SlotGroupButtonClicked(QAbstractButton* button)
{
    if (auto* item = qobject_cast<MessageItem*>(button)) {
        m_details->setCurrentIndex(m_listLayout->indexOf(item));
        item->LoadImage();
        item->SetRead(true);
        CMessageHandler::getInstance()->SetMessageRead(item->MessageData().nId,
                                                       item->MessageData().strEndDate);
    }
    UpdateUnReadState();
}

// Hidden rows of another language or vip value stay unread. No recount is needed, because each row
// in scope is read once the loop ends.
void MessageCenter::SlotClickLink(QString strLink)
{
    Q_UNUSED(strLink)
    CMessageHandler* handler = CMessageHandler::getInstance();
    for (MessageItem* item : MessageItems()) {
        if (item->IsRead() || !item->IsInScope(m_lang, m_vip))
            continue;
        handler->SetMessageRead(item->MessageData().nId, item->MessageData().strEndDate);
        item->SetRead(true);
    }
    emit SignalContainUnReadMessage(false);
}

// At the bottom, 20 rows lead to a request for page 20 / 10 + 1 = 3, whereas 23 rows mean that a
// page came short and there is nothing more to ask for.
void MessageCenter::SlotSliderChanged(int value)
{
    if (value != m_scroll->verticalScrollBar()->maximum())
        return;
    const int count = m_group->buttons().size();
    if (count % kPageSize != 0)
        return;
    CMessageHandler::getInstance()->SlotRequestMessage(m_vip, count / kPageSize + 1);
}

// Closing stops loads that are still running but removes no rows.
void MessageCenter::closeEvent(QCloseEvent* event)
{
    CMessageHandler::getInstance()->SaveMessageRecord();
    for (MessageItem* item : MessageItems())
        item->StopLoad();
    QWKDialog::closeEvent(event);
}

void MessageCenter::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWKDialog::changeEvent(event);
}
