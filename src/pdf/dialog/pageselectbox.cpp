/*
 * Shows the thumbnail list in a sliding panel and emits the page the user settles on. The page
 * editor holds the current page: scrolling writes the page in the middle of the list into it, and
 * SlotRefreshBox moves the list the other way to match it. The m_refreshing flag keeps these two
 * directions from feeding each other. SetupPdf belongs before Popup, which places the list by the
 * editor's page. Both Cancel and Select end in Animate(false), whose finish closes and thereby
 * deletes the widget.
 */
#include "pageselectbox.h"

#include "common/cpageeditor.h"
#include "dialogparts.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QSequentialAnimationGroup>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int kPanelHeight = 420;
constexpr int kPanelMargin = 12;
constexpr int kSlideMs = 300;

} // namespace

PageSelectBox::PageSelectBox(QWidget* parent) : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("widget_back"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    auto* grid = new QGridLayout(m_panel);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);

    auto* caption = new QLabel(QObject::tr("Scroll to select the page view"), m_panel);
    caption->setObjectName(QStringLiteral("label_normal"));
    caption->setAlignment(Qt::AlignCenter);
    grid->addWidget(caption, 0, 0, 1, 2);

    m_list = new CThumbListView(m_panel);
    // The choice is the page in the editor, not a selected row, so clicking a thumbnail selects
    // nothing.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFixedHeight(272);
    grid->addWidget(m_list, 1, 0, 1, 2);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(2);
    navigation->setContentsMargins(0, 8, 0, 8);
    navigation->addStretch();
    m_topButton = MakeIconButton("box_top", QObject::tr("First Page"), m_panel);
    m_preButton = MakeIconButton("box_pre", QObject::tr("Previous Page"), m_panel);
    m_pageEditor = new CPageEditor(m_panel);
    m_pageEditor->setFixedHeight(24);
    m_nextButton = MakeIconButton("box_next", QObject::tr("Next Page"), m_panel);
    m_bottomButton = MakeIconButton("box_bottom", QObject::tr("Last Page"), m_panel);
    navigation->addWidget(m_topButton);
    navigation->addWidget(m_preButton);
    navigation->addWidget(m_pageEditor);
    navigation->addWidget(m_nextButton);
    navigation->addWidget(m_bottomButton);
    navigation->addStretch();
    grid->addLayout(navigation, 2, 0, 1, 2);

    // The picker's own buttons take no focus, so the arrow keys stay with the page list.
    m_cancelButton =
        MakeDialogButton("button_cancel", QObject::tr("Cancel"), m_panel, DialogButtonOptions().NoFocus());
    m_selectButton =
        MakeDialogButton("button_ok", QObject::tr("Select"), m_panel, DialogButtonOptions().NoFocus());
    grid->addWidget(m_cancelButton, 3, 0);
    grid->addWidget(m_selectButton, 3, 1);

    connect(m_cancelButton, &QPushButton::clicked, this, &PageSelectBox::SlotClickedClose);
    connect(m_selectButton, &QPushButton::clicked, this, &PageSelectBox::SlotClickedSelect);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PageSelectBox::SlotVisiblePartChanged);
    connect(m_topButton, &QPushButton::clicked, this, &PageSelectBox::SlotClickedTop);
    connect(m_bottomButton, &QPushButton::clicked, this, &PageSelectBox::SlotClickedBottom);
    connect(m_preButton, &QPushButton::clicked, this, &PageSelectBox::SlotClickedPre);
    connect(m_nextButton, &QPushButton::clicked, this, &PageSelectBox::SlotClickedNext);
    connect(m_pageEditor, &CPageEditor::SignalCurrentPageChanged, this, &PageSelectBox::SlotRefreshBox);
}

PageSelectBox::~PageSelectBox() = default;

void PageSelectBox::SetupPdf(CPdfCore* core, int currentPage, int pageCount)
{
    // A model on the list marks the picker as already filled.
    if (m_list->model())
        return;
    m_list->setContextMenuPolicy(Qt::NoContextMenu);
    m_list->setAcceptDrops(false);
    m_list->viewport()->setAcceptDrops(false);
    auto* model = new CThumbListModel(this);
    const QSize firstPage = model->SetupPdf(core);
    m_list->setModel(model);
    m_list->SetPageSize(firstPage);
    m_list->SetScale(1.9f);
    m_pageEditor->SetPageCount(pageCount);
    m_pageEditor->SetCurrentPage(currentPage);
    SlotRefreshBox();
}

// For a picker of 400 x 600 the open panel is at (12, 168) with 376 x 420, and the closed one is
// at (12, 588) with the same width and no height. The bottom edge stays at 588, so the panel
// appears to grow upwards from it.
QRect PageSelectBox::PanelRect(const QSize& size, bool open)
{
    const int width = size.width() - 2 * kPanelMargin;
    if (open)
        return QRect(kPanelMargin, size.height() - kPanelMargin - kPanelHeight, width, kPanelHeight);
    return QRect(kPanelMargin, size.height() - kPanelMargin, width, 0);
}

void PageSelectBox::Popup()
{
    setVisible(true);
    // The list has its final width only now; place the current page again for it.
    SlotRefreshBox();
    Animate(true);
}

// One slide from open to closed serves both directions; opening plays it backward. The InQuad
// curve then also runs in reverse, so the panel closes with increasing speed and opens with
// decreasing speed.
void PageSelectBox::Animate(bool show)
{
    auto* group = new QParallelAnimationGroup(m_panel);
    // Only the closing slide may close the widget; after the opening one the picker has to stay.
    if (!show)
        connect(group, &QAbstractAnimation::finished, this, &QWidget::close);
    connect(group, &QAbstractAnimation::finished, group, &QObject::deleteLater);
    auto* sequence = new QSequentialAnimationGroup(m_panel);
    auto* slide = new QPropertyAnimation(m_panel, "geometry");
    slide->setDuration(kSlideMs);
    // Both rectangles are taken from the size at this moment, so the picker needs its final size
    // before the slide starts.
    slide->setStartValue(PanelRect(size(), true));
    slide->setEndValue(PanelRect(size(), false));
    slide->setEasingCurve(QEasingCurve::InQuad);
    sequence->addAnimation(slide);
    group->addAnimation(sequence);
    group->setDirection(show ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
    group->setLoopCount(1);
    // The group is kept here because the finished connection above deletes it, together with the
    // sequence and the slide it owns.
    group->start(QAbstractAnimation::KeepWhenStopped);
}

void PageSelectBox::SlotClickedClose()
{
    // A second click during the slide would start a second close of a widget already going away.
    if (m_closing)
        return;
    // The flag is never reset, since the widget is deleted when the slide ends.
    m_closing = true;
    Animate(false);
}

void PageSelectBox::SlotClickedSelect()
{
    // One page per picker: a second click before it has gone would send another.
    if (m_closing || m_selected)
        return;
    m_selected = true;
    // Select takes no focus, so a number still being typed has not been clamped by the editor.
    const int count = m_pageEditor->GetPageCount();
    // With 12 pages a typed 40 is sent as 12. The inner qMax keeps the upper bound from falling
    // below the lower one when the count is 0, and page 1 is sent then.
    emit SignalPageSelected(qBound(1, m_pageEditor->GetCurrentPage(), qMax(1, count)));
    // The close goes through the same slot as Cancel. If Cancel is clicked within these 10 ms, its
    // slide is already running and the timer's call returns at m_closing. With this as the context
    // object, the call is dropped if the picker is destroyed first.
    QTimer::singleShot(10, this, &PageSelectBox::SlotClickedClose);
}

void PageSelectBox::SlotVisiblePartChanged(int value)
{
    Q_UNUSED(value)
    // Scrolling to the current page is no choice of the user: near the end of the list the page in
    // the middle is another one, and taking it would change the page the editor shows.
    if (m_refreshing)
        return;
    // Rows are 0-based, so row 4 in the middle is page 5. If the centre falls on no item, the
    // index is invalid and the editor keeps its page.
    const QModelIndex index = m_list->indexAt(m_list->viewport()->rect().center());
    if (index.isValid())
        m_pageEditor->SetCurrentPage(index.row() + 1);
}

void PageSelectBox::StepTo(int page)
{
    // The old page is read before it is overwritten. A step that stays on the same page, such as
    // Next on the last one, leaves the list where the user scrolled it.
    const int old = m_pageEditor->GetCurrentPage();
    m_pageEditor->SetCurrentPage(page);
    if (page != old)
        SlotRefreshBox();
}

void PageSelectBox::SlotClickedTop()
{
    StepTo(1);
}

void PageSelectBox::SlotClickedBottom()
{
    StepTo(m_pageEditor->GetPageCount());
}

void PageSelectBox::SlotClickedPre()
{
    StepTo(qMax(1, m_pageEditor->GetCurrentPage() - 1));
}

void PageSelectBox::SlotClickedNext()
{
    // On page 12 of 12 this asks for 12 again instead of 13, and StepTo then has nothing to move.
    StepTo(qMin(m_pageEditor->GetPageCount(), m_pageEditor->GetCurrentPage() + 1));
}

void PageSelectBox::SlotRefreshBox()
{
    // The blocker silences the list's own signals only. Its scroll bar is a separate object and
    // still emits valueChanged, which is why m_refreshing is set as well.
    const QSignalBlocker blocker(m_list);
    m_refreshing = true;
    m_list->SetCurrentRow(m_pageEditor->GetCurrentPage() - 1);
    m_refreshing = false;
}
