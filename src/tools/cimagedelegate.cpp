/*
 * Draws one image card and follows the mouse over its two buttons. paint() picks the layout by the
 * row's state: a waiting card shows its thumbnail and, under the mouse, its buttons, while the
 * other states go through PaintResult(). editorEvent() hands mouse events to UpdateButtonStates(),
 * which tests them against the same ButtonRect() that PaintButtons() draws with, so the drawn
 * square and the click area agree. The button looks are kept once per kind of button, not per row,
 * and m_hoverRow tells which row they belong to at the moment.
 */
#include "cimagedelegate.h"

#include "cimagelistmodel.h"
#include "cimagelistview.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

CImageDelegate::CImageDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CImageDelegate::SetIconPath(const QString& path)
{
    // The file names below are appended to path as it stands, so it has to end with a separator.
    m_iconPath = path;
    // The order of the names fixes the button numbers: 0 and 1 belong to a waiting card, 2 and 3
    // to a completed one. SlotClickedToolButton() of the view switches on the same numbers.
    const char* const buttons[] = {"btn_delete.svg", "btn_view.svg", "icon_folder.svg", "icon_file.svg"};
    for (int i = 0; i < 4; ++i)
        m_buttons[i].icon.load(path + QLatin1String(buttons[i]));
    m_pdfIcon.load(path + QStringLiteral("icon_pdf.svg"));
    m_imageIcon.load(path + QStringLiteral("icon_img.svg"));
    m_failedIcon.load(path + QStringLiteral("icon_failed.svg"));
    m_successIcon.load(path + QStringLiteral("icon_success.svg"));
}

QSize CImageDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // 142 x 138 for the picture plus 16 and 36 makes a card of 158 x 174; an invalid index gets an
    // invalid size.
    return index.isValid() ? m_baseSize + QSize(16, 36) : QSize();
}

QRect CImageDelegate::ButtonRect(const QRect& rect, int position)
{
    // Positions count from the right edge: position 0 starts 28 pixels left of rect.right() and
    // position 1 starts 56 left of it, which leaves 4 pixels between the two squares.
    return QRect(rect.right() - (4 + 4 * position) - 24 * (position + 1), rect.top() + 4, 24, 24);
}

void CImageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect& r = option.rect;
    const int state = index.data(CImageListModel::kStateRole).toInt();
    const QFontMetrics metrics = option.widget ? option.widget->fontMetrics() : option.fontMetrics;
    if (state == CImageListModel::kImageState_Waiting) {
        const QImage image = index.data(CImageListModel::kImageRole).value<QImage>();
        if (!image.isNull()) {
            const QSize size = image.size().scaled(m_baseSize, Qt::KeepAspectRatio);
            // The picture is centred, then lifted by 10 to leave room for the name. On a card 174
            // high, a picture 138 high starts 87 - 69 - 10 = 8 pixels below the top.
            const QPointF c = QRectF(r).center();
            painter->drawImage(QRect(int(c.x() - size.width() / 2), int(c.y() - size.height() / 2 - 10),
                                     size.width(), size.height()),
                               image);
        }
        painter->setPen(textColor);
        painter->drawText(
            QRect(r.left() + 8, r.bottom() - 28, 142, 28), Qt::AlignCenter,
            metrics.elidedText(index.data(CImageListModel::kNameRole).toString(), Qt::ElideMiddle, 142));
        if (option.state & QStyle::State_MouseOver)
            PaintButtons(painter, r, state, index.row());
    } else {
        PaintResult(painter, option, index, state == CImageListModel::kImageState_Completed);
    }
    if (auto* view = qobject_cast<const CImageListView*>(option.widget)) {
        if (view->IsDragging() && view->GetDropRow() == index.row()) {
            const QRectF f(r);
            // The mark is 2 pixels wide and lies outside the card, between 3 and 5 pixels from its
            // edge, so repainting the card's own rectangle does not cover it.
            const int x = view->IsDropBefore() ? int(f.left() - 5) : int(f.right() + 3);
            painter->setPen(Qt::NoPen);
            painter->fillRect(QRectF(x, int(f.top() + 6), 2, f.height() - 12), QColor(83, 132, 126));
        }
    }
    painter->restore();
}

// Paints both finished states. A completed card names the PDF and has buttons; a failed one names
// the source image and has none.
void CImageDelegate::PaintResult(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index, bool completed) const
{
    const QRect& r = option.rect;
    const QPointF c = QRectF(r).center();
    const QRect icon(int(c.x() - 20), r.top() + 56, 40, 40);
    painter->drawPixmap(icon, completed ? m_pdfIcon : m_imageIcon);
    const QFontMetrics metrics = option.widget ? option.widget->fontMetrics() : option.fontMetrics;
    const QString name =
        index.data(completed ? CImageListModel::kOutputNameRole : CImageListModel::kNameRole).toString();
    painter->setPen(textColor);
    painter->drawText(QRect(r.left() + 8, icon.bottom() + (completed ? 8 : 4), 142, 28), Qt::AlignCenter,
                      metrics.elidedText(name, Qt::ElideMiddle, 142));
    const QRect mark(r.left() + 8, r.bottom() - 24, 16, 16);
    painter->drawPixmap(mark, completed ? m_successIcon : m_failedIcon);
    painter->setPen(completed ? QColor(63, 192, 0) : QColor(240, 77, 80));
    painter->drawText(QRect(mark.right() + 8, r.bottom() - 32, 118, 32), Qt::AlignLeft | Qt::AlignVCenter,
                      completed ? QObject::tr("Completed") : QObject::tr("Failed"));
    if (completed)
        PaintButtons(painter, r, CImageListModel::kImageState_Completed, index.row());
}

void CImageDelegate::PaintButtons(QPainter* painter, const QRect& rect, int state, int row) const
{
    for (int i = 0; i < 2; ++i) {
        // Relies on the values of the State enum: Waiting is 0 and gives buttons 0 and 1,
        // Completed is 2 and gives 2 and 3. Failed is 1 and would mix the two pairs, so it must
        // not get here.
        const int k = state + i;
        const QRect square = ButtonRect(rect, i);
        QColor fill;
        if (m_buttons[k].state == QStyle::State_MouseOver && row == m_hoverRow)
            fill = QColor(0, 0, 0, 60);
        else if ((m_buttons[k].state == QStyle::State_Sunken || m_buttons[k].state == QStyle::State_Raised) &&
                 row == m_hoverRow)
            fill = QColor(0, 0, 0, 40);
        else if (state == CImageListModel::kImageState_Waiting)
            fill = QColor(0, 0, 0, 40);
        // A completed card's button at rest has no fill, so just its icon is drawn; on a waiting
        // card the button lies over the thumbnail and keeps a dim square.
        if (fill.isValid()) {
            QPainterPath path;
            path.addRoundedRect(square, 6, 6);
            painter->fillPath(path, fill);
        }
        painter->drawPixmap(square.adjusted(4, 4, -4, -4), m_buttons[k].icon);
    }
}

bool CImageDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    const QEvent::Type type = event->type();
    if (index.isValid() && (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
                            type == QEvent::MouseButtonRelease)) {
        if (UpdateButtonStates(event, option, index)) {
            // The row has to be noted before dataChanged goes out, because the repaint that
            // follows compares its row with m_hoverRow.
            m_hoverRow = index.row();
            emit model->dataChanged(index, index);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool CImageDelegate::UpdateButtonStates(QEvent* event, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    const int state = index.data(CImageListModel::kStateRole).toInt();
    // A failed card has no buttons, and its state value would select the wrong pair below.
    if (state == CImageListModel::kImageState_Failed)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        const int k = state + i;
        Button& button = m_buttons[k];
        if (ButtonRect(option.rect, i).contains(mouse->pos())) {
            if (event->type() == QEvent::MouseButtonPress)
                button.state = QStyle::State_Sunken;
            else if (event->type() == QEvent::MouseButtonRelease)
                button.state = QStyle::State_Raised;
            else
                button.state = QStyle::State_MouseOver;
            changed = true;
            // Any mouse button changes the look, but a click is reported just for the release of
            // the left one. The number sent is k, the kind of button, not its position on the
            // card.
            if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
                emit SignalClickedButton(index, k);
        } else if (button.state != QStyle::State_Enabled) {
            // The pointer is off this square, so a look left from an earlier event, perhaps on
            // another row, is taken back.
            button.state = QStyle::State_Enabled;
            changed = true;
        }
    }
    return changed;
}
