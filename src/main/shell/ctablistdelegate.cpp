/*
 * Draws the rows of the open-tabs list and handles the close icon in them, which is painted and
 * not a widget. editorEvent follows the mouse over the icon and keeps one close state with the row
 * it belongs to; a change makes the model report the row as changed, and paint then picks the icon
 * and its circle from that state. A press on the icon is passed on as SignalClickedClose; removing
 * the row is left to the receiver.
 */
#include "ctablistdelegate.h"

#include "ctablistmodel.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>

CTabListDelegate::CTabListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

CTabListDelegate::~CTabListDelegate() = default;

void CTabListDelegate::setCloseNormalIcon(const QString& path)
{
    m_closeNormalIcon = path;
    m_closeNormalPixmap.load(path);
}

void CTabListDelegate::setCloseHoverIcon(const QString& path)
{
    m_closeHoverIcon = path;
    m_closeHoverPixmap.load(path);
}

void CTabListDelegate::setCheckedIcon(const QString& path)
{
    m_checkedIcon = path;
    m_checkedPixmap.load(path);
}

// Shared by paint and editorEvent, so the clickable area is the drawn one. In a row 200 wide and
// 28 high the icon starts at x 175 and has 6 pixels above and below.
QRect CTabListDelegate::CloseIconRect(const QRect& row)
{
    return QRect(row.right() - 24, row.top() + 6, 16, 16);
}

void CTabListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // The base class goes first and lays down the row's background and selection; the icons and
    // the title are drawn over it.
    QStyledItemDelegate::paint(painter, option, index);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->save();
    auto* view = qobject_cast<const QListView*>(option.widget);
    if (view && view->viewMode() == QListView::ListMode) {
        const QString title = index.data(CTabListModel::TitleRole).toString();
        const QRect row = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        const bool hovered = option.state & QStyle::State_MouseOver;
        if (selected)
            painter->drawPixmap(QRect(row.left() + 8, row.top() + 6, 16, 16), m_checkedPixmap);
        // Leaves 32 pixels for the check mark, selected or not, so titles stay aligned. In a row
        // 200 wide the text runs from 32 to 191, or to 167 when the close icon at 175 is shown.
        QRect text = row.adjusted(32, 0, -8, 0);
        if (hovered || selected) {
            const QRect icon = CloseIconRect(row);
            QColor circle;
            // The state is kept once for the whole list, so other rows must not use it; they get
            // no circle and the normal icon.
            if (m_stateRow == index.row()) {
                if (m_closeState == QStyle::State_MouseOver || m_closeState == QStyle::State_Raised)
                    circle = m_hoverColor;
                else if (m_closeState == QStyle::State_Sunken)
                    circle = m_pressedColor;
            }
            if (circle.isValid()) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(circle);
                painter->drawEllipse(icon);
                painter->drawPixmap(icon, m_closeHoverPixmap);
            } else {
                painter->drawPixmap(icon, m_closeNormalPixmap);
            }
            text.adjust(0, 0, -24, 0);
        }
        painter->setPen(m_textColor);
        const QString elided = view->fontMetrics().elidedText(title, Qt::ElideRight, text.width());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, elided);
    }
    painter->restore();
}

// The height of 28 fits the 16-pixel icons that are drawn 6 below the row's top.
QSize CTabListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return index.isValid() ? QSize(100, 28) : QSize();
}

bool CTabListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!index.isValid())
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const bool inside = CloseIconRect(option.rect).contains(static_cast<QMouseEvent*>(event)->pos());
        const QStyle::State before = m_closeState;
        bool changed = false;
        if (inside) {
            if (type == QEvent::MouseMove)
                m_closeState = QStyle::State_MouseOver;
            else if (type == QEvent::MouseButtonRelease)
                m_closeState = QStyle::State_Raised;
            else
                m_closeState = QStyle::State_Sunken;
            changed = true;
        } else {
            m_closeState = QStyle::State_Enabled;
            // Off the icon, a repaint is needed only when the icon was lit before; moving along
            // the titles causes none.
            changed = before != QStyle::State_Enabled;
        }
        // Closing happens on the press, not the release. It returns at once because the receiver
        // may have removed the row, and the index must not be used after that.
        if (inside && type == QEvent::MouseButtonPress) {
            emit SignalClickedClose(index);
            return true;
        }
        if (changed) {
            // Makes the view repaint the row; the row is stored so that paint can match the state
            // to it.
            emit model->dataChanged(index, index);
            m_stateRow = index.row();
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
