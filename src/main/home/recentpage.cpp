/*
 * Shows the recent files under a header of buttons, or a placeholder when there are none. Rows go
 * from the recent manager through CFileListModel and a sorting proxy to the list view, and what
 * this page counts or returns is read from the proxy, so it matches what the user sees. The view's
 * open and query signals are passed on unchanged, and changes in the item count lead to
 * SlotItemCountChanged, which picks the stack page and enables the buttons.
 */
#include "recentpage.h"

#include "cfilelistdelegate.h"
#include "cfilelistmodel.h"
#include "cfilelistview.h"
#include "rencentsortfilterproxymodel.h"

#include <crecentmanager.h>
#include <oxmessagebox.h>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QPushButton* HeaderButton(const char* name, bool checkable, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(28, 28);
    button->setCheckable(checkable);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

} // namespace

RecentPage::RecentPage(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(0, 0, 0, 20);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("panel_title"));
    m_privateButton = HeaderButton("button_private", false, this);
    m_listButton = HeaderButton("button_list", true, this);
    m_gridButton = HeaderButton("button_icon", true, this);
    m_clearButton = HeaderButton("clear_button", false, this);
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(m_privateButton, 0, 1);
    grid->addWidget(m_listButton, 0, 2);
    grid->addWidget(m_gridButton, 0, 3);
    grid->addWidget(m_clearButton, 0, 4);

    m_stack = new QStackedWidget(this);
    grid->addWidget(m_stack, 1, 0, 1, 5);
    auto* empty = new QWidget(m_stack);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->setAlignment(Qt::AlignVCenter);
    emptyLayout->setSpacing(16);
    emptyLayout->setContentsMargins(6, 0, 6, 0);
    m_emptyImage = new QLabel(empty);
    m_emptyImage->setObjectName(QStringLiteral("list_empty"));
    m_emptyImage->setFixedSize(96, 96);
    m_emptyText = new QLabel(empty);
    m_emptyText->setObjectName(QStringLiteral("label_text"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    m_emptyText->setMinimumWidth(400);
    m_openButton = new QPushButton(empty);
    m_openButton->setObjectName(QStringLiteral("button_ok"));
    m_openButton->setMinimumSize(120, 32);
    m_openButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    emptyLayout->addWidget(m_emptyImage, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(m_emptyText);
    emptyLayout->addWidget(m_openButton, 0, Qt::AlignHCenter);
    m_listView = new CFileListView(m_stack);
    m_listView->setObjectName(QStringLiteral("list_view"));
    // The order fixes the indexes SlotItemCountChanged uses: 0 for the placeholder, 1 for the
    // list.
    m_stack->addWidget(empty);
    m_stack->addWidget(m_listView);

    connect(m_clearButton, &QPushButton::clicked, this, &RecentPage::SlotClearClicked);
    connect(m_privateButton, &QPushButton::clicked, this, &RecentPage::SignalClickedPrivate);
    connect(m_openButton, &QPushButton::clicked, this, &RecentPage::SignalClickedOpen);
    connect(m_listView, &CFileListView::SignalOpenFile, this, &RecentPage::SignalOpenFile);
    connect(m_listView, &CFileListView::SignalQueryFileOpen, this, &RecentPage::SignalQueryFileOpen);
    m_modeGroup.setExclusive(true);
    m_modeGroup.addButton(m_listButton, 0);
    m_modeGroup.addButton(m_gridButton, 1);
    connect(&m_modeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &RecentPage::SlotModeButtonClicked);
    // Checking a button in code does not emit buttonClicked, so SlotModeButtonClicked does not run
    // here and the view keeps the mode it was constructed with.
    m_listButton->setChecked(true);

    if (!m_listView->model()) {
        m_model = new CFileListModel(this);
        // Connected before the manager is attached so that no count change is missed. Queued
        // delivery lets the proxy take in a change of the source model before the slot counts the
        // proxy's rows.
        connect(m_model, &CFileListModel::SignalItemCountChanged, this, &RecentPage::SlotItemCountChanged,
                Qt::QueuedConnection);
        m_model->SetRecentManager(CRecentManager::getInstance());
        // The view owns the proxy while this page owns the source model; both go with the page.
        auto* proxy = new RencentSortFilterProxyModel(m_listView);
        proxy->setSourceModel(m_model);
        proxy->sort(0, Qt::DescendingOrder);
        m_listView->setModel(proxy);
        // Queued signals arrive only once the event loop runs, so the right page and button states
        // are set directly for the first paint.
        SlotItemCountChanged();
    }
    UpdateText();
}

void RecentPage::UpdateText()
{
    m_title->setText(tr("Recents"));
    m_emptyText->setText(tr("Files you have recently viewed or worked with will be listed here"));
    m_openButton->setText(tr("Open PDF"));
    m_privateButton->setToolTip(tr("Incognito Mode"));
    m_listButton->setToolTip(tr("List View"));
    m_gridButton->setToolTip(tr("Grid View"));
    m_clearButton->setToolTip(tr("Clear"));
}

void RecentPage::SlotModeButtonClicked(QAbstractButton* button)
{
    if (button == m_listButton) {
        m_listView->setViewMode(QListView::ListMode);
        m_listView->setSpacing(2);
    } else {
        m_listView->setViewMode(QListView::IconMode);
        m_listView->setSpacing(16);
    }
    // Icon mode lets items be dragged about by default. Static movement keeps the cards in sorted
    // order, and it is set last because setViewMode can bring in the movement default of the new
    // mode.
    m_listView->setMovement(QListView::Static);
}

void RecentPage::SlotItemCountChanged()
{
    // Rows the proxy filters out do not count: if it hides them all, the placeholder shows. The
    // incognito button is left out below and stays usable with an empty list.
    const bool any = m_listView->model() && m_listView->model()->rowCount() > 0;
    m_stack->setCurrentIndex(any ? 1 : 0);
    for (QPushButton* button : {m_listButton, m_gridButton, m_clearButton})
        button->setEnabled(any);
}

void RecentPage::SlotClearClicked()
{
    const int answer = OxMessageBox::information(true, this, window(), QString(),
                                                 tr("Are you sure to clear all the records?"), QString(),
                                                 QObject::tr("Cancel"), QString(), QObject::tr("Clear"));
    // Any answer other than 3 leaves the records alone.
    if (answer == 3)
        m_listView->ClearAll();
}

QStringList RecentPage::GetRecentFileList() const
{
    QStringList paths;
    const QAbstractItemModel* model = m_listView ? m_listView->model() : nullptr;
    if (!model)
        return paths;
    // With 14 rows the first 10 are returned, with 3 rows all 3, in the order shown. An item
    // without a "path" entry still adds an empty string.
    const int count = qMin(model->rowCount(), 10);
    for (int row = 0; row < count; ++row)
        paths << model->index(row, 0).data(RecentItemRole).toMap().value(QStringLiteral("path")).toString();
    return paths;
}

void RecentPage::RemoveRecentFile(const QString& path)
{
    m_listView->RemoveFile(path);
}

void RecentPage::changeEvent(QEvent* event)
{
    // Needs no check for missing labels, since the constructor creates them all.
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
