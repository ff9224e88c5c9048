/*
 * Draws recent-file entries on top of the standard item background and handles their two small
 * buttons. Painting takes the row's map from the model and goes to the list or the grid layout,
 * depending on the view's mode. Mouse events arrive in editorEvent, which tests them against the
 * same static rectangles that painting uses, so what is drawn and what reacts stay aligned. One
 * state per kind of button and one hover row are shared by all rows.
 */
#include "cfilelistdelegate.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Button states borrow QStyle flag values but are compared as whole numbers, not as bit masks.
// kIdle is 1, the value the header gives both state fields at the start.
const int kIdle = QStyle::State_Enabled;
const int kHovered = QStyle::State_MouseOver;
const int kPressed = QStyle::State_Sunken;
const int kReleased = QStyle::State_Raised;
const QColor kHoverName(0x0C, 0x8C, 0xE9);

bool IsGrid(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QListView*>(option.widget);
    return view && view->viewMode() == QListView::IconMode;
}

bool IsHot(const QStyleOptionViewItem& option)
{
    return option.state & (QStyle::State_MouseOver | QStyle::State_Selected);
}

} // namespace

CFileListDelegate::CFileListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CFileListDelegate::SetIconPath(const QString& path)
{
    m_iconPath = path;
    m_unpinIcon = QPixmap(path + QStringLiteral("button_unpin.svg"));
    m_pinIcon = QPixmap(path + QStringLiteral("button_pin.svg"));
    m_moreIcon = QPixmap(path + QStringLiteral("button_more.svg"));
    m_pinMarker = QPixmap(path + QStringLiteral("button_triangle.svg"));
    m_gridPassword = QImage(path + QStringLiteral("icon_psw.svg"));
    m_listPassword = QImage(path + QStringLiteral("list_psw.svg"));
}

QRect CFileListDelegate::ThumbRect(const QRect& item, bool grid)
{
    return grid ? QRect(item.left() + 12, item.top() + 12, 124, 124)
                : QRect(item.left() + 12, item.top() + 8, 40, 40);
}

QRect CFileListDelegate::NameRect(const QRect& item, bool grid, bool narrowed)
{
    const QRect thumb = ThumbRect(item, grid);
    if (grid)
        return QRect(item.left() + 12, thumb.bottom() + 12, narrowed ? 100 : 124, 24);
    // In a row 600 wide at left 0, the thumbnail ends at 51 and the name gets 600 - 51 - 402 = 147
    // pixels, from 63 to 209. The time then starts at 221 and the size at 344, ending before the
    // pin button at 523. A row 400 wide has no such columns and reserves only 136, so its name is
    // 213 wide.
    const int reserve = item.width() > kWideRow ? 402 : 136;
    return QRect(thumb.right() + 12, item.top() + 8, item.left() + item.width() - thumb.right() - reserve,
                 40);
}

QRect CFileListDelegate::TimeRect(const QRect& item)
{
    return QRect(NameRect(item, false, false).right() + 12, item.top() + 8, 124, 40);
}

QRect CFileListDelegate::SizeRect(const QRect& item)
{
    return QRect(TimeRect(item).right(), item.top() + 8, 124, 40);
}

QRect CFileListDelegate::MoreRect(const QRect& item, bool grid)
{
    return grid ? QRect(item.right() - 36, item.top() + 148, 24, 24)
                : QRect(item.right() - 44, item.top() + 14, 28, 28);
}

QRect CFileListDelegate::PinRect(const QRect& item)
{
    return QRect(item.right() - 76, item.top() + 14, 28, 28);
}

QRect CFileListDelegate::FitRect(const QSize& image, const QRect& box)
{
    // QSize::scaled enlarges as well as shrinks: in a 40 by 40 box, both 200 by 100 and 20 by 10
    // become 40 by 20, placed 10 pixels below the top.
    const QSize fitted = image.scaled(box.size(), Qt::KeepAspectRatio);
    return QRect(box.left() + (box.width() - fitted.width()) / 2,
                 box.top() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

QSize CFileListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return IsGrid(option) ? QSize(148, 184) : QSize(100, 56);
}

void CFileListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The cursor is set as a side effect of painting. A row without the mouse restores the arrow
    // only once the mouse has left the view; otherwise a neighbouring row painted after the
    // hovered one would take the hand away.
    if (auto* view = const_cast<QWidget*>(option->widget)) {
        if (option->state & QStyle::State_MouseOver)
            view->setCursor(Qt::PointingHandCursor);
        else if (view->cursor().shape() == Qt::PointingHandCursor && !view->underMouse())
            view->setCursor(Qt::ArrowCursor);
    }
    QStyledItemDelegate::initStyleOption(option, index);
    // The delegate draws the name itself; the base only paints the item's background.
    option->text.clear();
    option->icon = QIcon();
}

void CFileListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyledItemDelegate::paint(painter, option, index);
    // The helpers below change pen, brush, font and render hints and leave them changed; this save
    // and the restore at the end keep that from reaching the next row.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QVariantMap item = index.data(RecentItemRole).toMap();
    if (!item.isEmpty()) {
        if (IsGrid(option))
            PaintGrid(painter, option, item);
        else
            PaintList(painter, option, item);
    }
    painter->restore();
}

// A missing file keeps the light colour even under the mouse; a map without the fileExists key
// counts as present.
QColor CFileListDelegate::NameColor(const QStyleOptionViewItem& option, const QVariantMap& item) const
{
    // A file that is gone stays listed until the user opens or removes it; it is shown faded.
    if (!item.value(QStringLiteral("fileExists"), true).toBool())
        return m_lightColor;
    return (option.state & QStyle::State_MouseOver) ? kHoverName : m_deepColor;
}

void CFileListDelegate::PaintList(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QVariantMap& item) const
{
    const QRect& r = option.rect;
    const QRect box = ThumbRect(r, false);
    const QImage image = item.value(QStringLiteral("hasPassword")).toBool()
                             ? m_listPassword
                             : item.value(QStringLiteral("thumbnail")).value<QImage>();
    if (!image.isNull()) {
        const QRect place = FitRect(image.size(), box);
        painter->drawImage(place, image);
        // Antialiasing is off so the one-pixel frame stays sharp, and the rectangle is one pixel
        // smaller because drawRect with such a pen covers an extra column and row.
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
        painter->setPen(m_borderColor);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(place.adjusted(0, 0, -1, -1));
    }
    const QRect name = NameRect(r, false, false);
    painter->setPen(NameColor(option, item));
    const QFontMetrics metrics = option.widget ? option.widget->fontMetrics() : option.fontMetrics;
    painter->drawText(
        name, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(item.value(QStringLiteral("fileName")).toString(), Qt::ElideMiddle, name.width()));
    // The same width test chooses the reserve in NameRect, so the two must change together or the
    // columns would run over the name. The small font stays set from here on, which is why the
    // name is drawn first.
    if (r.width() > kWideRow) {
        QFont small = option.font;
        small.setPixelSize(11);
        painter->setFont(small);
        painter->setPen(m_lightColor);
        painter->drawText(TimeRect(r), Qt::AlignLeft | Qt::AlignVCenter,
                          item.value(QStringLiteral("timeString")).toString());
        const QString size = item.value(QStringLiteral("fileExists"), true).toBool()
                                 ? item.value(QStringLiteral("fileSize")).toString()
                                 : tr("Missing");
        painter->drawText(SizeRect(r), Qt::AlignLeft | Qt::AlignVCenter, size);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool pinned = item.value(QStringLiteral("pin")).toBool();
    if (IsHot(option))
        PaintButton(painter, MoreRect(r, false), m_moreState, option.index.row(), m_moreIcon, 6);
    // A pinned row keeps its pin icon when it is neither hovered nor selected. The inset of 6
    // leaves a 16-pixel icon inside the 28-pixel button.
    if (IsHot(option) || pinned)
        PaintButton(painter, PinRect(r), m_pinState, option.index.row(), pinned ? m_pinIcon : m_unpinIcon, 6);
}

void CFileListDelegate::PaintGrid(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QVariantMap& item) const
{
    const QRect& r = option.rect;
    const QRect tile = ThumbRect(r, true);
    const QImage image = item.value(QStringLiteral("hasPassword")).toBool()
                             ? m_gridPassword
                             : item.value(QStringLiteral("thumbnail")).value<QImage>();
    if (!image.isNull()) {
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
        // The background fills the whole square first, because an image of another shape leaves
        // strips uncovered. The frame goes round the square, while the list frames the image
        // itself.
        painter->fillRect(tile, m_backColor);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, true);
        painter->drawImage(FitRect(image.size(), tile), image);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
        painter->setPen(m_borderColor);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(tile.adjusted(0, 0, -1, -1));
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (IsHot(option))
        PaintButton(painter, MoreRect(r, true), m_moreState, option.index.row(), m_moreIcon, 4);
    // Cards have no pin button; a marker over the tile's corner shows the state, drawn after the
    // tile so as to stay on top.
    if (item.value(QStringLiteral("pin")).toBool() && !m_pinMarker.isNull())
        painter->drawPixmap(QRect(r.left() + 6, r.top() + 6, 16, 16), m_pinMarker);
    const QRect name = NameRect(r, true, IsHot(option));
    painter->setPen(NameColor(option, item));
    const QFontMetrics metrics = option.widget ? option.widget->fontMetrics() : option.fontMetrics;
    painter->drawText(
        name, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(item.value(QStringLiteral("fileName")).toString(), Qt::ElideMiddle, name.width()));
}

void CFileListDelegate::PaintButton(QPainter* painter, const QRect& rect, int state, int row,
                                    const QPixmap& icon, int inset) const
{
    // The states are shared by all rows, so the row test keeps the highlight off a selected row
    // whose button is not the one under the mouse. kHovered and kReleased look the same.
    if (row == m_hoverRow && state != kIdle) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect), 6, 6);
        painter->fillPath(path, state == kPressed ? m_pressedColor : m_hoverColor);
    }
    if (!icon.isNull())
        painter->drawPixmap(rect.adjusted(inset, inset, -inset, -inset), icon);
}

// Returns true when the mouse is on the button, even if the state stays as it was, and also once
// when it has just left it; after that, events elsewhere return false.
bool CFileListDelegate::HitTestOne(QEvent::Type type, bool inside, int& state)
{
    if (!inside) {
        if (state == kIdle)
            return false;
        state = kIdle;
        return true;
    }
    state = type == QEvent::MouseButtonPress     ? kPressed
            : type == QEvent::MouseButtonRelease ? kReleased
                                                 : kHovered;
    return true;
}

bool CFileListDelegate::HitTestButtons(QEvent* event, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    // This cast holds because editorEvent passes nothing but press, move and release events here.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool grid = IsGrid(option);
    const bool onMore = MoreRect(option.rect, grid).contains(mouse->pos());
    bool changed = HitTestOne(event->type(), onMore, m_moreState);
    if (onMore && event->type() == QEvent::MouseButtonRelease)
        emit SignalClickedMore(index);
    if (grid)
        return changed;
    const bool onPin = PinRect(option.rect).contains(mouse->pos());
    // HitTestOne comes first in the expression: with changed already true, the other order would
    // skip the call and leave m_pinState out of date.
    changed = HitTestOne(event->type(), onPin, m_pinState) || changed;
    if (onPin && event->type() == QEvent::MouseButtonRelease)
        emit SignalClickedPin(index);
    return changed;
}

bool CFileListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QEvent::Type type = event->type();
    if (index.isValid() && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                            type == QEvent::MouseButtonRelease)) {
        const bool changed = HitTestButtons(event, option, index);
        // A row click is a left release that neither button took, so using more or pin does not
        // also count as a click on the row.
        if (type == QEvent::MouseButtonRelease && !changed &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit SignalLeftButtonClicked(index);
        if (changed) {
            // Nothing in the data has changed; the signal makes the view schedule a repaint of the
            // row. That repaint runs later and therefore already sees the new m_hoverRow.
            emit model->dataChanged(index, index);
            m_hoverRow = index.row();
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
