/*
 * Puts a title row, a tool row and a stack of empty state and attachment list into one side page,
 * and keeps the buttons in step with the list. Clicks are passed straight to the list view, which
 * does the actual work. In return, the model's row count and the view's selection come back as
 * signals that choose the visible stack page and enable the buttons. The page works without a
 * model until SetModel supplies one, and the editable flag may be set before or after that.
 */
#include "attachmentpage.h"

#include "cattachmentlistmodel.h"
#include "cattachmentlistview.h"
#include "sidepageframe.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// The order is fixed: InitConnect and UpdateText dereference the widgets that InitView creates.
AttachmentPage::AttachmentPage(QWidget* parent) : QWidget(parent)
{
    InitView();
    InitConnect();
    UpdateText();
}

AttachmentPage::~AttachmentPage() = default;

void AttachmentPage::InitView()
{
    SidePageFrame::TitleRow title;
    QVBoxLayout* layout = SidePageFrame::MakePageLayout(this, &title);
    m_title = title.title;
    m_close = title.close;

    m_add = SidePageFrame::MakeButton(this, "attach_add");
    m_open = SidePageFrame::MakeButton(this, "attach_open");
    m_save = SidePageFrame::MakeButton(this, "attach_save");
    m_delete = SidePageFrame::MakeButton(this, "mark_delete");
    m_clear = SidePageFrame::MakeButton(this, "mark_clear");
    // Hidden, yet still connected, translated and enabled by row count like the other buttons, so
    // showing it needs no further wiring.
    m_clear->setVisible(false);
    auto* toolRow = new QHBoxLayout;
    toolRow->setSpacing(8);
    toolRow->setContentsMargins(6, 0, 0, 0);
    toolRow->addWidget(m_add);
    toolRow->addWidget(m_open);
    toolRow->addWidget(m_save);
    toolRow->addWidget(SidePageFrame::MakeSeparator(this));
    toolRow->addWidget(m_delete);
    toolRow->addWidget(m_clear);
    toolRow->addStretch();
    layout->addLayout(toolRow);

    m_stack = new QStackedWidget(this);
    m_listView = new CAttachmentListView(m_stack);
    const SidePageFrame::EmptyState empty = SidePageFrame::MakeEmptyState(m_stack, "attch_empty", true);
    m_deep = empty.headline;
    m_text = empty.text;
    // The empty state must go in first: SlotAttachCountChanged selects index 0 for no rows and
    // index 1 for the list.
    m_stack->addWidget(empty.widget);
    m_stack->addWidget(m_listView);
    layout->addWidget(m_stack, 1);
}

void AttachmentPage::InitConnect()
{
    connect(m_close, &QPushButton::clicked, this, &AttachmentPage::SignaleClickedClose);
    connect(m_open, &QPushButton::clicked, this, &AttachmentPage::SlotClickedOpen);
    connect(m_save, &QPushButton::clicked, this, &AttachmentPage::SlotClickedSave);
    connect(m_add, &QPushButton::clicked, this, &AttachmentPage::SlotClickedAdd);
    connect(m_delete, &QPushButton::clicked, this, &AttachmentPage::SlotClickedDelete);
    connect(m_clear, &QPushButton::clicked, this, &AttachmentPage::SlotClickedClear);
    // Queued, so the slot runs from the event loop after the view has finished its change, and
    // HasSelectedItem then reads the settled selection.
    connect(m_listView, &CAttachmentListView::SignalCurrentChanged, this, &AttachmentPage::SlotCurrentChanged,
            Qt::QueuedConnection);
}

void AttachmentPage::UpdateText()
{
    m_title->setText(QObject::tr("Attachments"));
    m_close->setToolTip(QObject::tr("Close"));
    m_add->setToolTip(QObject::tr("Add Attachment"));
    m_open->setToolTip(QObject::tr("Open Attachment"));
    m_save->setToolTip(QObject::tr("Save Attachment"));
    m_delete->setToolTip(QObject::tr("Delete Attachment"));
    m_clear->setToolTip(QObject::tr("Clear All Attachments"));
    m_deep->setText(QObject::tr("No attachments"));
    m_text->setText(QObject::tr("The attachments on the file will be listed here"));
}

void AttachmentPage::UpdateStyle() {}

void AttachmentPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

void AttachmentPage::SetModel(CPdfCore* core)
{
    // The first non-null core wins. Later calls return here, even with a different core, so the
    // model and its connections are made only once.
    if (m_listView->model() || !core)
        return;
    auto* model = new CAttachmentListModel(this);
    connect(model, &CAttachmentListModel::SignalSelectItem, m_listView, &CAttachmentListView::SlotSelectItem);
    connect(model, &CAttachmentListModel::SignalRowCountChanged, this,
            &AttachmentPage::SlotAttachCountChanged);
    connect(model, &CAttachmentListModel::SignalBlockViewSignals, this, &AttachmentPage::BlockViewSignals);
    // The signals are connected before the core is set, so none sent while it loads is lost. A
    // count change arriving this early is ignored, as the view has no model yet; the explicit call
    // at the end makes up for it.
    model->SetPdfCore(core);
    m_listView->setModel(model);
    // Repeats the flag because SetEditable may have run before the model was attached.
    m_listView->SetEditEnabled(m_editable);
    SlotAttachCountChanged();
}

void AttachmentPage::SetEditable(bool editable)
{
    m_editable = editable;
    m_add->setEnabled(editable);
    m_listView->SetEditEnabled(editable);
    // Refreshes the delete button, which depends on the editable flag as well as on the selection.
    SlotAttachCountChanged();
}

void AttachmentPage::BlockViewSignals(bool block)
{
    // Silences every signal of the view, SignalCurrentChanged included, until called again with
    // false.
    m_listView->blockSignals(block);
}

void AttachmentPage::SlotAttachCountChanged()
{
    if (!m_listView->model())
        return;
    const int rows = m_listView->model()->rowCount();
    m_stack->setCurrentIndex(rows > 0 ? 1 : 0);
    m_clear->setEnabled(rows > 0);
    // Called directly so the buttons are right even when the view reports no selection change, for
    // instance while its signals are blocked.
    SlotCurrentChanged();
}

void AttachmentPage::SlotCurrentChanged()
{
    const bool selected = m_listView->HasSelectedItem();
    m_open->setEnabled(selected);
    m_save->setEnabled(selected);
    // Opening and saving leave the document unchanged, so they need only a selection; deleting
    // also needs editing to be allowed.
    m_delete->setEnabled(selected && m_editable);
}

void AttachmentPage::SlotClickedAdd()
{
    m_listView->AddAttachment();
}

void AttachmentPage::SlotClickedOpen()
{
    m_listView->OpenAttachment();
}

void AttachmentPage::SlotClickedSave()
{
    m_listView->SaveAttachment();
}

void AttachmentPage::SlotClickedDelete()
{
    m_listView->DeleteAttachment();
}

void AttachmentPage::SlotClickedClear()
{
    m_listView->ClearAttachments();
}
