/*
 * Keeps a list of tabs, each with a text, a dirty flag, a page pointer and a rectangle, and draws
 * them from those rectangles. UpdateLayout sets the rectangles when tabs are added or removed or
 * the bar is resized, and a drag shifts them; painting and hit testing both read them, so what is
 * seen and what is hit agree. The mouse handlers turn hover, press, drag and release into changes
 * of the hover, current and drag-target indexes. Closing a tab or dragging it out is just
 * signalled: the tab stays until RemoveTab is called. The popup list, once made, is told of added,
 * removed, renamed and moved tabs.
 */
#include "ctabbar.h"

#include "bubbletipwidget.h"
#include "ctablistwidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstring>

#include <cwidgetutils.h>

const char* const CTabBar::kTabDragFormat = "com_ostrel_tab_drag";
// Holds one bool written by QDataStream; a drop without it counts as not dirty.
const char* const CTabBar::kDirtyFormat = "application/x-qwidget-bool";
// Holds the raw bytes of a QWidget pointer, so it has a meaning only inside the process that wrote
// it.
const char* const CTabBar::kPointerFormat = "application/x-qwidget-pointer";

namespace {

constexpr int kTabTop = 6;
constexpr int kTabHeight = 34;
// Also the margin before the first tab and the limit a dragged tab keeps from both ends of the
// bar.
constexpr int kTabGap = 8;
constexpr int kMaxTabWidth = 200;
constexpr int kMinTabWidth = 40;
constexpr int kTipDelayMs = 1500;

// Shared by all bars of the process. While it is null, TakeDroppedTab refuses every drop.
CTabBar::PageCheck g_pageCheck = nullptr;

} // namespace

// One close button serves the whole bar: ShowCloseButton moves it to the hovered tab. Mouse
// tracking is needed because without it Qt sends move events only while a button is held, and the
// hover would not follow the pointer.
CTabBar::CTabBar(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    m_closeButton = CWidgetUtils::MakeChildButton<QPushButton>(this, QStringLiteral("tab_close"));
    m_closeButton->setFixedSize(16, 16);
    m_closeButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_closeButton->hide();
    connect(m_closeButton, &QPushButton::clicked, this, &CTabBar::SlotClickedClose);

    UpdateLayout();
}

CTabBar::~CTabBar() = default;

CTabListWidget* CTabBar::TabList()
{
    if (m_tabList)
        return m_tabList;
    m_tabList = new CTabListWidget(this);
    m_tabList->hide();
    for (const TabItem& tab : qAsConst(m_tabs))
        m_tabList->AddRow(tab.text);
    // Connected after the rows are in, so filling the list selects nothing. The connections are
    // queued so that a tab is switched or closed, and its row removed, after the popup has
    // finished the event that sent the signal.
    connect(m_tabList, &CTabListWidget::SignalCurrentChanged, this, &CTabBar::SlotCurrentChanged,
            Qt::QueuedConnection);
    connect(m_tabList, &CTabListWidget::SignalCurrentChanged, m_tabList, &QWidget::hide,
            Qt::QueuedConnection);
    connect(m_tabList, &CTabListWidget::SignalCloseCurrent, this, &CTabBar::SignalCloseTab,
            Qt::QueuedConnection);
    connect(m_tabList, &CTabListWidget::SignalCloseCurrent, m_tabList, &QWidget::hide, Qt::QueuedConnection);
    return m_tabList;
}

void CTabBar::SetPageCheck(PageCheck check)
{
    g_pageCheck = check;
}

void CTabBar::setCloseIcon(const QString& path)
{
    m_closeIcon = path;
    m_closePixmap = QPixmap();
    m_closePixmap.load(path);
}

// The rectangles are renewed before the selection, so a SignalSelectChanged handler already finds
// the new tab laid out. The bar stores the widget pointer without taking ownership.
void CTabBar::AddTab(const QString& text, bool dirty, QWidget* widget, bool select)
{
    TabItem item;
    item.dirty = dirty;
    item.text = text;
    item.widget = widget;
    m_tabs.append(item);
    UpdateLayout();
    if (select)
        SetCurrentIndex(m_tabs.size() - 1);
    emit SignalItemCountChanged();
    if (m_tabList)
        m_tabList->AddRow(text);
}

void CTabBar::RemoveTab(int index)
{
    if (!IsValid(index))
        return;
    m_tabs.removeAt(index);
    UpdateLayout();
    // A tab before the current one is gone, so the same page now sits one place lower: with tab 3
    // current, removing tab 1 makes it 2. SignalSelectChanged is sent although the page is the
    // same.
    if (index < m_currentIndex) {
        SetCurrentIndex(m_currentIndex - 1);
    } else if (index == m_currentIndex) {
        // Reset first, or SetCurrentIndex would see an unchanged index when tab 0 is removed and
        // tell nobody about the page that moved into its place. Otherwise the left neighbour is
        // taken: closing tab 3 selects 2. After the last tab the list is empty, index 0 is refused
        // and the current index stays -1.
        m_currentIndex = -1;
        SetCurrentIndex(index == 0 ? 0 : index - 1);
    }
    if (m_hoverIndex >= m_tabs.size())
        SetHoverIndex(-1);
    emit SignalItemCountChanged();
    if (m_tabList)
        m_tabList->RemoveRow(index);
    update();
}

// An invalid index keeps the present selection, which lets callers pass the -1 of TabAt straight
// on. The index is stored before the signal, so handlers that ask for the current tab get the new
// one.
void CTabBar::SetCurrentIndex(int index)
{
    if (!IsValid(index) || index == m_currentIndex)
        return;
    m_currentIndex = index;
    update();
    emit SignalSelectChanged(index);
}

void CTabBar::SetTabText(int index, const QString& text)
{
    if (!IsValid(index))
        return;
    m_tabs[index].text = text;
    update();
    if (m_tabList)
        m_tabList->SetRowText(index, text);
}

void CTabBar::SetTabDirty(int index, bool dirty)
{
    if (!IsValid(index))
        return;
    m_tabs[index].dirty = dirty;
    update();
}

// Sends no signal. Selecting the same tab again afterwards counts as a change and is signalled.
void CTabBar::ClearCurrent()
{
    m_currentIndex = -1;
    update();
}

// An invalid index gives a default item, whose widget is null.
TabItem CTabBar::GetTabItem(int index) const
{
    return IsValid(index) ? m_tabs.at(index) : TabItem();
}

QString CTabBar::GetTabText(int index) const
{
    return IsValid(index) ? m_tabs.at(index).text : QString();
}

QString CTabBar::GetTabTitle(int index) const
{
    if (!IsValid(index))
        return QString();
    const TabItem& item = m_tabs.at(index);
    return item.dirty ? item.text + QStringLiteral("[*]") : item.text;
}

bool CTabBar::IsTabDirty(int index) const
{
    return IsValid(index) && m_tabs.at(index).dirty;
}

int CTabBar::GetDirtyCount() const
{
    int count = 0;
    for (const TabItem& item : m_tabs)
        count += item.dirty ? 1 : 0;
    return count;
}

int CTabBar::IndexOfWidget(QWidget* widget) const
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).widget == widget)
            return i;
    }
    return -1;
}

QRect CTabBar::GetTabRect(int index) const
{
    return IsValid(index) ? m_tabs.at(index).rect : QRect();
}

// Goes by the centre of the window, so a window across two screens belongs to the one with its
// middle; -1 when that point is on no screen.
int CTabBar::GetScreenIndex() const
{
    QScreen* screen = QGuiApplication::screenAt(window()->geometry().center());
    return screen ? QGuiApplication::screens().indexOf(screen) : -1;
}

// With tabs 184 wide, slot 0 starts at x 8 and slot 1 at (184 + 8) * 1 + 8 = 200.
QRect CTabBar::SlotRect(int slot) const
{
    return QRect((m_tabWidth + kTabGap) * slot + kTabGap, kTabTop, m_tabWidth, kTabHeight);
}

void CTabBar::UpdateLayout()
{
    // An empty bar has to return here: the width is divided by the number of tabs and the signal
    // reads the last one.
    const int n = m_tabs.size();
    if (n == 0)
        return;
    // Shares out what is left after the gaps and 40 pixels kept free at the end. In a bar 1000
    // wide, 5 tabs get (1000 - 40 - 40) / 5 = 184 each; 3 tabs would get 312 and are held to 200.
    // Below 40 the tabs stop shrinking and run past the right edge.
    int w = (width() - kTabGap * n - 40) / n;
    w = qMax(qMin(w, kMaxTabWidth), kMinTabWidth);
    m_tabWidth = w;
    for (int i = 0; i < n; ++i)
        m_tabs[i].rect = SlotRect(i);
    emit SignalItemWidthChanged(QPoint(m_tabs.last().rect.right(), 0));
}

int CTabBar::TabAt(const QPoint& pos) const
{
    // The current tab is asked first because it is painted on top and, during a drag, can lie over
    // its neighbours.
    if (IsValid(m_currentIndex) && m_tabs.at(m_currentIndex).rect.contains(pos))
        return m_currentIndex;
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).rect.contains(pos))
            return i;
    }
    return -1;
}

// Measures against the fixed slots, not the tabs' rectangles, which shift during the drag. With
// tabs 184 wide slot 0 ends at 191 and half the gap is added, so x 195 still gives 0 and x 196
// gives 1.
int CTabBar::DropIndexAt(const QPoint& pos) const
{
    const int n = m_tabs.size();
    // The slot under the pointer's x; between slots and beyond either end the nearest one, so
    // the gap follows the pointer along the whole bar.
    for (int i = 0; i < n; ++i) {
        const QRect slot = SlotRect(i);
        if (pos.x() <= slot.right() + kTabGap / 2)
            return i;
    }
    return n - 1;
}

void CTabBar::SetHoverIndex(int index)
{
    // Moves within one tab must end here, or each would restart the tip's delay and the bubble
    // would not appear while the pointer moves.
    if (index == m_hoverIndex)
        return;
    m_hoverIndex = index;
    update();
    StartTipTimer(index);
    ShowCloseButton(index);
}

// Any change of hover hides the bubble and starts the wait anew; -1 just hides and stops. The
// bubble is a child of the window, not of the bar, so it can hang below the strip without being
// clipped.
void CTabBar::StartTipTimer(int index)
{
    if (!m_bubble) {
        m_bubble = new BubbleTipWidget(window());
        m_bubble->hide();
        m_bubbleTimer = new QTimer(this);
        m_bubbleTimer->setSingleShot(true);
        connect(m_bubbleTimer, &QTimer::timeout, this, &CTabBar::ShowTip);
    }
    m_bubbleTimer->stop();
    m_bubble->setVisible(false);
    if (IsValid(index))
        m_bubbleTimer->start(kTipDelayMs);
}

void CTabBar::ShowTip()
{
    if (!IsValid(m_hoverIndex) || !m_bubble)
        return;
    m_bubble->SetText(GetTabTitle(m_hoverIndex));
    m_bubble->setDerection(BubbleWidget::Top);
    // The tabs end at y 39, so 45 lies just below them; the point is mapped because the bubble is
    // placed in window coordinates.
    QPoint anchor(m_tabs.at(m_hoverIndex).rect.center().x(), 45);
    anchor = mapTo(window(), anchor);
    m_bubble->setStartPos(90);
    m_bubble->myMove(anchor.x(), anchor.y());
    m_bubble->setVisible(true);
    m_bubble->raise();
}

void CTabBar::ShowCloseButton(int index)
{
    if (IsValid(index)) {
        const QRect rect = m_tabs.at(index).rect;
        // The same place where PaintTab draws the close picture of tabs that are not hovered, so
        // the button takes over from the picture without a jump.
        m_closeButton->move(rect.right() - 20, rect.top() + 6);
        m_closeButton->show();
        m_closeButton->raise();
    } else {
        m_closeButton->hide();
    }
}

void CTabBar::SlotClickedClose()
{
    if (!IsValid(m_hoverIndex))
        return;
    m_closeButton->hide();
    emit SignalCloseTab(m_hoverIndex);
    // Reads the hover index again, since a receiver may have removed the tab during the signal; if
    // it is -1 by now, this only stops the timer.
    StartTipTimer(m_hoverIndex);
}

void CTabBar::SlotClickedNum()
{
    CTabListWidget* list = TabList();
    list->SetCurrentRow(m_currentIndex);
    // The size must be settled before width and height are read for the limits below.
    list->adjustSize();
    QPoint pos;
    // The popup opens 26 pixels below the top of the widget that sent the signal. Called without a
    // sender, it starts from the origin.
    if (auto* button = qobject_cast<QWidget*>(sender()))
        pos = button->parentWidget() ? button->parentWidget()->mapToGlobal(button->pos()) : button->pos();
    pos.ry() += 26;
    const QRect area = CWidgetUtils::GetAllScreenGeometry(false);
    const int w = list->width();
    const int h = list->height();
    // Pushes the popup back into the screen area. The right and bottom limits come last and so win
    // when the popup is larger than the area.
    if (pos.x() < area.left())
        pos.setX(area.left());
    if (pos.y() < area.top())
        pos.setY(area.top());
    if (pos.x() + w > area.right())
        pos.setX(area.right() - w);
    if (pos.y() + h > area.bottom())
        pos.setY(area.bottom() - h);
    list->move(pos);
    list->show();
}

void CTabBar::SlotCurrentChanged(int nIndex)
{
    SetCurrentIndex(nIndex);
}

void CTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        const int index = TabAt(event->pos());
        // The press selects the tab, so the rest of the drag can treat the current tab as the
        // dragged one.
        SetCurrentIndex(index);
        if (IsValid(index)) {
            m_pressed = true;
            m_pressPos = event->pos();
            m_hoverIndex = -1;
            StartTipTimer(-1);
            ShowCloseButton(-1);
            // Returns without the base class, which would ignore the press and pass it to the
            // parent. A press beside the tabs does go that way.
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void CTabBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (!(event->buttons() & Qt::LeftButton)) {
        if (!m_pressed)
            SetHoverIndex(TabAt(pos));
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!m_pressed || !IsValid(m_currentIndex)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // A small tremble of a click is no drag. Once dragging, the distance no longer counts, because
    // m_pressPos moves along with the pointer and the steps are short.
    if ((pos - m_pressPos).manhattanLength() < QApplication::startDragDistance() && !m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (contentsRect().contains(pos)) {
        QRect& dragged = m_tabs[m_currentIndex].rect;
        // Moves the tab by the step since the last event, sideways only: left 200, last x 250 and
        // new x 262 give 212. In a bar 1000 wide with tabs of 184 the result is held between 8 and
        // 999 - 8 - 184 = 807.
        int left = dragged.left() - m_pressPos.x() + pos.x();
        if (left < kTabGap)
            left = kTabGap;
        if (left + m_tabWidth > (width() - 1) - kTabGap)
            left = (width() - 1) - kTabGap - m_tabWidth;
        m_pressPos = pos;
        dragged.moveLeft(left);
        const int target = DropIndexAt(pos);
        // The other tabs are laid out anew just when the target slot changes; -1 at the start
        // makes the first step do it. They fill the slots in order and skip the target, which
        // leaves the gap: dragging tab 0 of 4 over slot 2 puts tabs 1, 2 and 3 in slots 0, 1 and
        // 3.
        if (target != m_dragTarget) {
            m_dragTarget = target;
            int slot = 0;
            for (int j = 0; j < m_tabs.size(); ++j) {
                if (j == m_currentIndex)
                    continue;
                if (slot == m_dragTarget)
                    ++slot;
                m_tabs[j].rect = SlotRect(slot);
                ++slot;
            }
        }
        update();
        m_dragging = true;
        m_closeButton->hide();
    } else {
        // The pointer left the bar. The drag state is cleared before the signal, because a
        // receiver may remove the tab or start a drag of its own, after which no release need
        // arrive here. The position sent is the last one inside the bar.
        m_pressed = false;
        m_dragTarget = -1;
        const QPoint last = m_pressPos;
        m_pressPos = QPoint();
        m_dragging = false;
        emit SignalItemDragOut(m_currentIndex, last);
    }
    QWidget::mouseMoveEvent(event);
}

void CTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The target is -1 after a plain click, so the order changes only after a real drag.
        if (m_pressed && m_dragTarget >= 0 && IsValid(m_currentIndex)) {
            const int target = m_dragTarget;
            // Needs the old index, so it comes before m_currentIndex changes.
            if (m_tabList)
                m_tabList->MoveRow(m_currentIndex, target);
            m_tabs[m_currentIndex].rect = SlotRect(target);
            // The target counts places in the list without the dragged tab: moving A in A B C D to
            // 2 takes it out and gives B C A D. The others already stand in their slots from the
            // drag. No selection signal is sent, as the same page stays current.
            m_tabs.insert(target, m_tabs.takeAt(m_currentIndex));
            m_currentIndex = target;
            m_dragTarget = -1;
            update();
            m_dragging = false;
        }
        m_pressed = false;
        m_pressPos = QPoint();
        m_dragTarget = -1;
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void CTabBar::leaveEvent(QEvent* event)
{
    SetHoverIndex(-1);
    QWidget::leaveEvent(event);
}

void CTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateLayout();
}

void CTabBar::contextMenuEvent(QContextMenuEvent* event)
{
    const int index = TabAt(event->pos());
    // Selects the tab first, so the receiver of the signal finds the clicked tab as the current
    // one.
    SetCurrentIndex(index);
    if (IsValid(index))
        emit SignalContextMenu(event->globalPos());
    QWidget::contextMenuEvent(event);
}

void CTabBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kTabDragFormat)))
        event->acceptProposedAction();
}

void CTabBar::dropEvent(QDropEvent* event)
{
    // A drag that another program started has no source here: its page address means nothing.
    if (event->source() && TakeDroppedTab(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool CTabBar::TakeDroppedTab(const QMimeData* data)
{
    if (!data || !data->hasFormat(QLatin1String(kTabDragFormat)))
        return false;
    // The page address is valid only while the page lives: take it only when it names a known
    // page. It is compared, never followed, before that.
    const QByteArray pointerBytes = data->data(QLatin1String(kPointerFormat));
    QWidget* page = nullptr;
    // Bytes of another length leave the pointer null and the drop is refused. They are copied
    // because a byte array promises no alignment for a pointer.
    if (pointerBytes.size() == int(sizeof(QWidget*)))
        memcpy(&page, pointerBytes.constData(), sizeof(QWidget*));
    if (!page || !g_pageCheck || !g_pageCheck(page))
        return false;
    bool dirty = false;
    const QByteArray dirtyBytes = data->data(QLatin1String(kDirtyFormat));
    if (!dirtyBytes.isEmpty()) {
        QDataStream stream(dirtyBytes);
        stream >> dirty;
    }
    const QString text = QString::fromUtf8(data->data(QStringLiteral("text/plain")));
    emit SignalItemDragIn(text, dirty, page);
    return true;
}

void CTabBar::PaintTab(QPainter& painter, int index, bool selected, bool hovered)
{
    const TabItem& item = m_tabs.at(index);
    const QRect r = item.rect;
    if (selected || hovered) {
        QRectF f(r.left(), r.top(), r.width(), r.height());
        QPainterPath path;
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The selected shape spreads into a foot 8 pixels beyond each side at the bottom, so it
        // joins what lies below. A tab at x 200, 184 wide, is widened to 199 to 385 and its foot
        // runs from 191 to 393, over the gaps beside it. The hovered shape is narrower, rounded at
        // all four corners and ends 6 pixels above the bottom.
        if (selected) {
            f.adjust(-1, 0, 1, 0);
            const qreal l = f.left(), t = f.top(), rt = f.right(), b = f.bottom();
            path.moveTo(l - 8, b);
            path.quadTo(l, b, l, b - 8);
            path.lineTo(l, t + 8);
            path.quadTo(l, t, l + 8, t);
            path.lineTo(rt - 8, t);
            path.quadTo(rt, t, rt, t + 8);
            path.lineTo(rt, b - 8);
            path.quadTo(rt, b, rt + 8, b);
            painter.setBrush(m_pressedColor);
        } else {
            f.adjust(1, 0, -1, 0);
            const qreal l = f.left(), t = f.top(), rt = f.right(), b = f.bottom();
            path.moveTo(l + 8, b - 6);
            path.quadTo(l, b - 6, l, b - 14);
            path.lineTo(l, t + 8);
            path.quadTo(l, t, l + 8, t);
            path.lineTo(rt - 8, t);
            path.quadTo(rt, t, rt, t + 8);
            path.lineTo(rt, b - 14);
            path.quadTo(rt, b - 6, rt - 8, b - 6);
            painter.setBrush(m_hoverColor);
        }
        painter.drawPath(path);
    }
    painter.setPen(selected || hovered ? m_hoverTextColor : m_normalTextColor);
    // Leaves 10 pixels before the text and 18 at the close picture's side, so a tab of 184 has 156
    // for text. The 6 taken from the bottom centre it in the part above the selected tab's foot.
    const QRect textRect = r.adjusted(10, 0, -18, -6);
    const QString text = item.dirty ? item.text + QStringLiteral(" *") : item.text;
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    // A hovered tab has the real button at this place.
    if (!hovered && !m_closePixmap.isNull())
        painter.drawPixmap(QRect(r.right() - 20, r.top() + 6, 16, 16), m_closePixmap);
}

void CTabBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.save();
    auto separator = [&painter, this](int x, int top, int bottom) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(m_separatorColor);
        painter.drawLine(x, top, x, bottom);
    };
    // The line before the first tab; it would touch the shape of tab 0 if that were current.
    if (m_currentIndex > 0)
        separator(4, 13, 27);
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (i == m_currentIndex)
            continue;
        const QRect r = m_tabs.at(i).rect;
        // No line on either side of the current tab: this test drops the one before it, and the
        // loop skips the current tab with the line after it.
        if (i + 1 != m_currentIndex)
            separator(r.right() + 4, r.top() + 7, r.bottom() - 13);
        PaintTab(painter, i, false, i == m_hoverIndex);
    }
    // Painted last so that its foot covers the gaps and, while dragged, the tab lies over the
    // others.
    if (IsValid(m_currentIndex))
        PaintTab(painter, m_currentIndex, true, m_currentIndex == m_hoverIndex);
    painter.restore();
    QWidget::paintEvent(event);
}
