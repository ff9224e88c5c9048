/*
 * Switches between an empty state and the comment list, and builds the list's model on demand.
 * SetModel chains a CCommentListModel, a filter proxy and the view, and links the model's signals
 * back: row counts reach SlotCommentCountChanged, which picks the page of the stack, and
 * BlockViewSignals lets the model mute the view. Until SetModel has run with a core, the list has
 * no model and counts as empty.
 */
#include "commentpage.h"

#include "ccommentlistmodel.h"
#include "ccommentlistview.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "sidepageframe.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QVBoxLayout>

CommentPage::CommentPage(QWidget* parent) : QWidget(parent)
{
    InitView();
    InitConnect();
    UpdateText();
}

CommentPage::~CommentPage() = default;

void CommentPage::InitView()
{
    SidePageFrame::TitleRow title;
    QVBoxLayout* layout = SidePageFrame::MakePageLayout(this, &title);
    m_title = title.title;
    m_close = title.close;

    m_stack = new QStackedWidget(this);
    m_listView = new CCommentListView(m_stack);
    const SidePageFrame::EmptyState empty =
        SidePageFrame::MakeEmptyState(m_stack, "annotate_empty", true, QMargins(6, 0, 6, 0));
    m_deep = empty.headline;
    m_text = empty.text;
    // The order fixes the stack's indexes, 0 for the empty state and 1 for the list, which
    // SlotCommentCountChanged relies on.
    m_stack->addWidget(empty.widget);
    m_stack->addWidget(m_listView);
    layout->addWidget(m_stack, 1);
}

void CommentPage::InitConnect()
{
    connect(m_close, &QPushButton::clicked, this, &CommentPage::SignaleClickedClose);
}

void CommentPage::UpdateText()
{
    m_title->setText(QObject::tr("Annotations"));
    m_close->setToolTip(QObject::tr("Close"));
    m_deep->setText(QObject::tr("No annotations"));
    m_text->setText(QObject::tr("Annotations on the file will be listed here"));
}

void CommentPage::UpdateStyle() {}

void CommentPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

void CommentPage::SetModel(CPdfCore* core)
{
    // The chain is built once: a later call finds a model and leaves it, with its core, as it is.
    if (m_listView->model() || !core)
        return;
    auto* model = new CCommentListModel(this);
    connect(model, &CCommentListModel::SignalSelectItem, m_listView, &CCommentListView::SlotSelectItem);
    connect(model, &CCommentListModel::SignalRowCountChanged, this, &CommentPage::SlotCommentCountChanged);
    connect(model, &CCommentListModel::SignalBlockViewSignals, this, &CommentPage::BlockViewSignals);
    // Connected first, so signals sent during the setup arrive. The list has no model at that time
    // and a count reported then reads as 0 rows, hence the explicit SlotCommentCountChanged below.
    model->SetupPdf(core);
    auto* proxy = new QSortFilterProxyModel(m_listView);
    proxy->setSourceModel(model);
    proxy->setFilterRole(CCommentListModel::kItemVisible);
    // The filter matches the role's value as text, and a bool true turns into "true".
    proxy->setFilterRegExp(QRegExp(QStringLiteral("true")));
    m_listView->setModel(proxy);
    SlotCommentCountChanged();
    // An annotation selected before the list had its model is its current row from the start, as
    // each one selected from now on will be.
    int nPageNo = 0;
    PDFCORE_OBJECT_ID id{};
    core->GetCommentModule()->GetSelectedComment(nPageNo, id);
    if (nPageNo > 0 && id.num > 0)
        model->SlotManageComment(nPageNo, id);
}

void CommentPage::SetEditable(bool editable)
{
    m_listView->SetEditable(editable);
}

// This also holds back GotoComment, because CCommentListView::currentChanged tests signalsBlocked.
void CommentPage::BlockViewSignals(bool block)
{
    m_listView->blockSignals(block);
}

void CommentPage::SlotCommentCountChanged()
{
    // Rows are counted behind the filter, so a model whose rows are all hidden shows the empty
    // state.
    const int rows = m_listView->model() ? m_listView->model()->rowCount() : 0;
    m_stack->setCurrentIndex(rows >= 1 ? 1 : 0);
}
