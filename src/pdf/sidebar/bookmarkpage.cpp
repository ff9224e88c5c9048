/*
 * Lays out the bookmark side page and links its buttons to the outline tree. Clicks go to the tree
 * view, with a confirmation first for clearing and for changing a destination, while signals from
 * the model and the view return to update the stack and the buttons. Three conditions decide which
 * buttons are enabled: the edit level, the number of top-level rows and the selection. The edit
 * level is not stored; the enabled state of the add button stands for it, and the other slots read
 * it there. SetModel attaches the outline model once, and until then the page counts zero rows.
 */
#include "bookmarkpage.h"

#include "coutlinemodel.h"
#include "coutlineview.h"

#include <oxmessagebox.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The object name is what a style sheet can select the button by; side is both width and height in
// pixels.
QPushButton* MakeButton(QWidget* parent, const char* name, int side)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(side, side);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

} // namespace

// InitView has to come first, since the two later steps use the widgets it creates.
BookmarkPage::BookmarkPage(QWidget* parent) : QWidget(parent)
{
    InitView();
    InitConnect();
    UpdateText();
}

BookmarkPage::~BookmarkPage() = default;

void BookmarkPage::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(16, 10, 10, 10);

    // Title row.
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("page_title"));
    m_title->setMinimumWidth(180);
    m_title->setAlignment(Qt::AlignBottom);
    m_close = MakeButton(this, "page_close", 24);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->setContentsMargins(4, 0, 0, 0);
    titleRow->addWidget(m_title);
    titleRow->addWidget(m_close);
    layout->addLayout(titleRow);

    // Tool row.
    m_add = MakeButton(this, "mark_add", 24);
    m_rename = MakeButton(this, "mark_rename", 24);
    // Rename and delete start disabled because nothing is selected yet; SlotCurrentChanged enables
    // them once something is.
    m_rename->setEnabled(false);
    m_delete = MakeButton(this, "mark_delete", 24);
    m_delete->setEnabled(false);
    m_clear = MakeButton(this, "mark_clear", 24);
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedSize(1, 12);
    auto* toolRow = new QHBoxLayout;
    toolRow->setSpacing(8);
    toolRow->setContentsMargins(0, 0, 0, 0);
    toolRow->addWidget(m_add);
    toolRow->addWidget(m_rename);
    toolRow->addWidget(line);
    toolRow->addWidget(m_delete);
    toolRow->addWidget(m_clear);
    toolRow->addStretch();
    layout->addLayout(toolRow);

    // The empty state and the tree.
    m_stack = new QStackedWidget(this);
    auto* empty = new QWidget(m_stack);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->setAlignment(Qt::AlignVCenter);
    emptyLayout->setSpacing(16);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(empty);
    picture->setObjectName(QStringLiteral("mark_empty"));
    picture->setFixedSize(96, 96);
    m_deep = new QLabel(empty);
    m_deep->setObjectName(QStringLiteral("label_deep"));
    m_deep->setAlignment(Qt::AlignCenter);
    m_text = new QLabel(empty);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    emptyLayout->addWidget(picture, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(m_deep);
    emptyLayout->addWidget(m_text);
    m_treeView = new COutlineView(m_stack);
    m_treeView->setObjectName(QStringLiteral("tree_view"));
    // Index 0 is the empty state and index 1 the tree, as SlotBookMarkCountChanged expects.
    m_stack->addWidget(empty);
    m_stack->addWidget(m_treeView);
    layout->addWidget(m_stack, 1);
}

void BookmarkPage::InitConnect()
{
    connect(m_close, &QPushButton::clicked, this, &BookmarkPage::SignaleClickedClose);
    connect(m_add, &QPushButton::clicked, this, &BookmarkPage::SlotClickedAdd);
    connect(m_rename, &QPushButton::clicked, this, &BookmarkPage::SlotClickedRename);
    connect(m_delete, &QPushButton::clicked, this, &BookmarkPage::SlotClickedDelete);
    connect(m_clear, &QPushButton::clicked, this, &BookmarkPage::SlotClickedClear);
    // A clear request raised inside the tree takes the same path as the button, so it is confirmed
    // as well.
    connect(m_treeView, &COutlineView::SignalClearAllItem, this, &BookmarkPage::SlotClickedClear);
    connect(m_treeView, &COutlineView::SignalUpdateDest, this, &BookmarkPage::SlotUpdateDest);
    // Queued so that the selection is read after the view has finished changing it.
    connect(m_treeView, &COutlineView::SignalCurrentChanged, this, &BookmarkPage::SlotCurrentChanged,
            Qt::QueuedConnection);
}

void BookmarkPage::UpdateText()
{
    m_title->setText(QObject::tr("Bookmarks"));
    m_close->setToolTip(QObject::tr("Close"));
    m_add->setToolTip(QObject::tr("Add Bookmark"));
    m_rename->setToolTip(QObject::tr("Rename Bookmark"));
    m_delete->setToolTip(QObject::tr("Delete Bookmark"));
    m_clear->setToolTip(QObject::tr("Clear All Bookmarks"));
    m_deep->setText(QObject::tr("No bookmarks"));
    m_text->setText(QObject::tr("Bookmarks on the file will be listed here"));
}

void BookmarkPage::UpdateStyle() {}

void BookmarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

void BookmarkPage::SetModel(CPdfCore* core)
{
    // Only the first non-null core takes effect; a second call, even with another core, changes
    // nothing.
    if (m_treeView->model() || !core)
        return;
    auto* model = new COutlineModel(this);
    // Both count signals are queued, so rowCount is read from the event loop, after the model has
    // completed its insertion or removal. They are connected before SetPdfCore so that nothing it
    // emits is missed.
    connect(model, &COutlineModel::SignalOutlineAdded, this, &BookmarkPage::SlotBookMarkCountChanged,
            Qt::QueuedConnection);
    connect(model, &COutlineModel::SignalOutlineDeleted, this, &BookmarkPage::SlotBookMarkCountChanged,
            Qt::QueuedConnection);
    model->SetPdfCore(core);
    m_treeView->setModel(model);
    // Sets the right page and buttons at once, without waiting for a queued signal.
    SlotBookMarkCountChanged();
}

void BookmarkPage::AddBookmark(const QString& title)
{
    m_treeView->AddBookmark(title);
}

// Counts root bookmarks only: three roots with ten children give 3. That is enough to detect an
// empty outline, since a child cannot exist without a root. Without a model the result is 0.
int BookmarkPage::TopLevelRows() const
{
    return m_treeView->model() ? m_treeView->model()->rowCount() : 0;
}

void BookmarkPage::SlotBookMarkCountChanged()
{
    // An empty outline leaves nothing to rename, delete or clear. The add button is left alone,
    // because its state carries the edit level.
    if (TopLevelRows() <= 0) {
        m_stack->setCurrentIndex(0);
        for (QPushButton* button : {m_rename, m_delete, m_clear})
            button->setEnabled(false);
        return;
    }
    m_stack->setCurrentIndex(1);
    // Clear comes back only when editing is allowed, which the add button's state tells. Rename
    // and delete wait for a selection instead.
    if (m_add->isEnabled())
        m_clear->setEnabled(true);
}

void BookmarkPage::SlotCurrentChanged()
{
    // Without edit permission the buttons were already disabled by SetPageEditLevel, and a new
    // selection must not enable them again.
    if (!m_add->isEnabled())
        return;
    const bool selected = m_treeView->HasSelectedItem();
    m_rename->setEnabled(selected);
    m_delete->setEnabled(selected);
}

// Any level above 0 allows editing. With level 1, three root rows and no selection, add and clear
// are enabled while rename and delete are not; with level 0 all four are disabled. The level is
// also handed to the tree.
void BookmarkPage::SetPageEditLevel(int level)
{
    const bool selected = m_treeView->HasSelectedItem();
    m_add->setEnabled(level > 0);
    m_rename->setEnabled(selected && level > 0);
    m_delete->setEnabled(selected && level > 0);
    // Without a model the clear button keeps its state here; SetModel settles it later through
    // SlotBookMarkCountChanged.
    if (m_treeView->model())
        m_clear->setEnabled(TopLevelRows() > 0);
    // Must follow the row check above, which looks at the rows alone and could have enabled the
    // button.
    if (level <= 0)
        m_clear->setEnabled(false);
    m_treeView->SetPageEditLevel(level);
}

void BookmarkPage::SlotClickedAdd()
{
    // The default title is translated at the moment of the click, so it follows the current
    // language.
    m_treeView->AddBookmark(QObject::tr("Bookmark"));
}

void BookmarkPage::SlotClickedRename()
{
    m_treeView->RenameBookmark();
}

void BookmarkPage::SlotClickedDelete()
{
    m_treeView->DeleteBookmark();
}

// Shows a question with OK and Cancel and returns true only for the result 3. Any other result
// counts as a refusal, and the callers then leave the bookmarks unchanged.
bool BookmarkPage::Confirm(const QString& text)
{
    return OxMessageBox::information(true, this, window(), QString(), text, QString(),
                                     QMessageBox::Ok | QMessageBox::Cancel, 332) == 3;
}

void BookmarkPage::SlotClickedClear()
{
    if (Confirm(QObject::tr("Are you sure to clear all bookmarks?")))
        m_treeView->ClearBookmarks();
}

// Reached only through the tree's SignalUpdateDest, as the page has no button for it. The tree
// changes the destination only after the user agrees.
void BookmarkPage::SlotUpdateDest()
{
    if (Confirm(QObject::tr("Are you sure to set the current position as the bookmark destination?")))
        m_treeView->UpdateBookmarkDest();
}
