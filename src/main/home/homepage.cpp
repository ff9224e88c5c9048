/*
 * Lays out the start page on demand and routes its clicks. Build makes all the content once, so
 * the member pointers stay null until the constructor, a show, the end of a hold or a request for
 * recent files calls it. Clicks either leave as signals or change the private setting, whose
 * change signal leads back to SlotPrivateChanged to pick the notice or the recent list. Tool ids
 * index the tiles, icon names and texts alike, so these must keep one order.
 */
#include "homepage.h"

#include "ctoolitem.h"
#include "recentpage.h"

#include <csettingmanager.h>
#include <flowlayout.h>
#include <oxcheckbox.h>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Indexed by ToolId. The array takes its size from this list, not from ToolCount, so an id added
// without a name here would make Build read past the end.
const char* const kToolIcons[] = {"tool_edit",  "tool_batch",    "tool_comp",   "tool_create",
                                  "tool_print", "tool_organize", "tool_encrypt"};
// The tiles that show a "new" badge until first used, with the mark that remembers the use.
const QString kBatchMark = QStringLiteral("new_batch");
const QString kCompressMark = QStringLiteral("new_compress");

QPushButton* PanelButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(120, 32);
    // The layout then measures the whole widget rectangle and ignores the insets some native
    // styles, such as the macOS one, report for buttons.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

QLabel* NoticeLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumWidth(400);
    return label;
}

} // namespace

HomePage::HomePage(QWidget* parent, BuildTime buildTime) : QWidget(parent)
{
    // A QWidget subclass does not paint its style sheet background without this. Set before any
    // build, it also covers a page that is shown blank while held.
    setAttribute(Qt::WA_StyledBackground);
    if (buildTime == BuildTime::AtOnce)
        Build();
}

void HomePage::Build()
{
    if (m_built)
        return;
    // Set before the work because SlotPrivateChanged, called further down, returns while this is
    // false, and the stack would then stay on its first page, the notice.
    m_built = true;
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(1, 1, 20, 1);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("widget_panel"));
    left->setAttribute(Qt::WA_StyledBackground);
    left->setFixedWidth(216);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setAlignment(Qt::AlignTop);
    leftLayout->setSpacing(10);
    leftLayout->setContentsMargins(20, 20, 20, 20);
    m_openButton = PanelButton("button_ok", left);
    m_createButton = PanelButton("button_cancel", left);
    leftLayout->addWidget(m_openButton);
    leftLayout->addWidget(m_createButton);
    grid->addWidget(left, 0, 0, 3, 1);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("panel_title"));
    m_heading->setFixedHeight(48);
    m_heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_heading, 0, 1);

    auto* tiles = new QWidget(this);
    // Room for two tiles side by side: 2 x 232 is 464, which leaves 16 for the gap and margins.
    tiles->setMinimumWidth(480);
    auto* flow = new FlowLayout(tiles, 2, 10, 10);
    for (int id = 0; id < ToolCount; ++id) {
        m_tools[id] = new CToolItem(QLatin1String(kToolIcons[id]), tiles);
        m_tools[id]->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        m_tools[id]->SetToolId(id);
        flow->addWidget(m_tools[id]);
    }
    grid->addWidget(tiles, 1, 1);

    m_stack = new QStackedWidget(this);
    auto* notice = new QWidget(m_stack);
    auto* noticeLayout = new QVBoxLayout(notice);
    noticeLayout->setAlignment(Qt::AlignVCenter);
    noticeLayout->setSpacing(16);
    noticeLayout->setContentsMargins(6, 0, 6, 0);
    auto* noticeImage = new QLabel(notice);
    noticeImage->setObjectName(QStringLiteral("list_private"));
    noticeImage->setFixedSize(80, 80);
    m_noticeTitle = NoticeLabel("label_normal", notice);
    m_noticeText = NoticeLabel("label_text", notice);
    m_noticeButton = PanelButton("button_cancel", notice);
    noticeLayout->addWidget(noticeImage, 0, Qt::AlignHCenter);
    noticeLayout->addWidget(m_noticeTitle);
    noticeLayout->addWidget(m_noticeText);
    noticeLayout->addWidget(m_noticeButton, 0, Qt::AlignHCenter);
    m_recent = new RecentPage(m_stack);
    // SlotPrivateChanged relies on this order: the notice is index 0 and the recent list index 1.
    m_stack->addWidget(notice);
    m_stack->addWidget(m_recent);
    grid->addWidget(m_stack, 2, 1);
    grid->setRowStretch(2, 1);

    m_tools[ToolBatch]->SetNewVisible(!OxCheckBox::IsMarked(kBatchMark));
    m_tools[ToolCompress]->SetNewVisible(!OxCheckBox::IsMarked(kCompressMark));
    SlotPrivateChanged();

    for (CToolItem* tool : m_tools)
        connect(tool, &CToolItem::clicked, this, &HomePage::SlotToolClicked);
    connect(m_noticeButton, &QPushButton::clicked, this, &HomePage::SlotCloseClicked);
    connect(m_openButton, &QPushButton::clicked, this, &HomePage::SlotClickedOpen);
    connect(m_createButton, &QPushButton::clicked, this, &HomePage::SlotClickedCreate);
    connect(m_recent, &RecentPage::SignalClickedPrivate, this, &HomePage::SlotPrivateClicked);
    connect(m_recent, &RecentPage::SignalClickedOpen, this, &HomePage::SignalClickedOpen);
    // This signal and the next carry a reference the receiver fills in, so the whole chain must
    // stay directly connected for the answer to reach the list view.
    connect(m_recent, &RecentPage::SignalOpenFile, this, &HomePage::SignalOpenFile);
    connect(m_recent, &RecentPage::SignalQueryFileOpen, this, &HomePage::SignalQueryFileOpen);
    // Queued, so the stack does not switch pages while the click that changed the setting is still
    // being handled.
    connect(CSettingManager::getInstance(), &CSettingManager::SignalPrivateChanged, this,
            &HomePage::SlotPrivateChanged, Qt::QueuedConnection);
    UpdateText();
    if (isVisible()) {
        // Children added to a shown widget would only show on a later turn of the event loop, after
        // a first paint without them.
        for (QWidget* part : {left, static_cast<QWidget*>(m_heading), tiles, static_cast<QWidget*>(m_stack)})
            part->show();
        grid->activate();
    }
}

// Holding does not undo a finished build. Releasing while the page is hidden builds nothing; the
// next show event does it.
void HomePage::HoldBuild(bool hold)
{
    m_held = hold;
    if (!hold && isVisible())
        Build();
}

void HomePage::showEvent(QShowEvent* event)
{
    if (!m_held)
        Build();
    QWidget::showEvent(event);
}

RecentPage* HomePage::GetRecentPage()
{
    // Builds even when the page is hidden or held, so the result is never null.
    Build();
    return m_recent;
}

void HomePage::UpdateText()
{
    m_heading->setText(tr("Popular Tools"));
    m_noticeTitle->setText(tr("You've gone Incognito"));
    m_noticeText->setText(tr("The history of the files you have viewed will not be saved."));
    m_noticeButton->setText(tr("Close"));
    m_openButton->setText(tr("Open PDF"));
    m_createButton->setText(tr("Create PDF"));
    // Rows follow ToolId, as the loop below pairs them with the tiles by index.
    const QString texts[ToolCount][2] = {
        {tr("Edit PDF"), tr("Edit text, images and links in your PDF effortlessly")},
        {tr("Batch Process"), tr("Batch convert PDFs to Word, Excel, PowerPoint, images, etc.")},
        {tr("Compress PDF"), tr("Reduce your PDF file size without losing quality.")},
        {tr("Create PDF"), tr("Create a Blank Page PDF in a second")},
        {tr("Print PDF"), tr("Print your PDF document quickly and easily")},
        {tr("Organize PDFs"), tr("Simply sort, add, delete PDF pages and etc.")},
        {tr("Encrypt PDF"), tr("Password protect your PDF from unauthorized access")}};
    for (int id = 0; id < ToolCount; ++id)
        m_tools[id]->SetText(texts[id][0], texts[id][1]);
}

void HomePage::SlotToolClicked()
{
    auto* tool = qobject_cast<CToolItem*>(sender());
    if (!tool)
        return;
    const int id = tool->GetToolId();
    // Directly connected receivers run to their end here, before the badge goes. They must not
    // delete this page, since its members are used afterwards.
    emit SignalClickedTool(id);
    if (id == ToolBatch || id == ToolCompress) {
        OxCheckBox::SetMarked(id == ToolBatch ? kBatchMark : kCompressMark, true);
        m_tools[id]->SetNewVisible(false);
    }
}

void HomePage::SlotCloseClicked()
{
    // Only the setting changes here; SlotPrivateChanged does the page switch.
    CSettingManager::getInstance()->SetPrivateEnable(false);
}

void HomePage::SlotPrivateClicked()
{
    CSettingManager::getInstance()->SetPrivateEnable(true);
}

void HomePage::SlotPrivateChanged()
{
    if (!m_built)
        return;
    m_stack->setCurrentIndex(CSettingManager::getInstance()->IsPrivateEnable() ? 0 : 1);
}

void HomePage::SlotClickedOpen()
{
    emit SignalClickedOpen();
}

void HomePage::SlotClickedCreate()
{
    emit SignalCreateBlankPDF();
}

QStringList HomePage::GetRecentFileList()
{
    Build();
    return m_recent->GetRecentFileList();
}

void HomePage::RemoveRecentFile(const QString& path)
{
    Build();
    m_recent->RemoveRecentFile(path);
}

void HomePage::changeEvent(QEvent* event)
{
    // Before the build there are no labels to fill, and Build calls UpdateText itself, in the
    // language then current.
    if (event->type() == QEvent::LanguageChange && m_built)
        UpdateText();
    QWidget::changeEvent(event);
}
