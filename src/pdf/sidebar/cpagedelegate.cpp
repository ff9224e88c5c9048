/*
 * Paints the tiles of the page grid and turns mouse events on them into signals. The geometry
 * starts from TileSize, which multiplies a base size by the scale; PictureBox and the layout in
 * paint take off the same 24 and 44 pixels, so these numbers have to change together. PanelRect
 * and ButtonRect serve both drawing and hit testing, which keeps a button's picture and its
 * clickable area in one place. Mouse events enter through editorEvent and change m_buttons; the
 * model is then asked to refresh the row, and the next paint reads those states.
 */
#include "cpagedelegate.h"

#include "sidebar/cpagelistview.h"
#include "sidebar/cthumblistmodel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Null when the delegate serves a view of another class; callers then do without the selection
// count and the drop target.
const CPageListView* GridOf(const QStyleOptionViewItem& option)
{
    return qobject_cast<const CPageListView*>(option.widget);
}

} // namespace

CPageDelegate::CPageDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize CPageDelegate::TileSize() const
{
    float width = 172;
    float height = 240;
    // A square page counts as portrait, and so does an invalid size.
    if (m_pageSize.isValid() && m_pageSize.height() < m_pageSize.width())
        height = 124;
    // 24 covers the margins and 20 more the number band; fractions are cut off. At scale 1.2 a
    // portrait tile is 172 * 1.2 + 24 = 230.4, so 230 wide, and 240 * 1.2 + 44 = 332 high.
    return QSize(int(width * m_scale + 24.0f), int(height * m_scale + 24.0f + 20.0f));
}

QSize CPageDelegate::PictureBox(qreal pixelRatio) const
{
    const QSize tile = TileSize();
    // The 230 x 332 tile leaves 206 x 288, which at a pixel ratio of 2 becomes 412 x 576.
    return QSize(tile.width() - 24, tile.height() - 44) * pixelRatio;
}

QSize CPageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    return index.isValid() ? TileSize() : QSize();
}

// Does not repaint by itself; CPageListView::SetPageEditLevel updates the viewport after the call.
void CPageDelegate::SetButtonsEnabled(bool enabled)
{
    for (PageToolButton& button : m_buttons)
        button.enabled = enabled;
}

void CPageDelegate::SetIconPath(const QString& path)
{
    m_iconPath = path;
    m_picturesRead = false;
}

void CPageDelegate::ReadButtonPictures() const
{
    if (m_picturesRead)
        return;
    // Set before loading, so a missing picture is not looked for again at each paint; SetIconPath
    // clears the flag for another try.
    m_picturesRead = true;
    // In the order of the Button enum, whose values index m_buttons.
    static const char* const names[ButtonCount] = {"icon_rotate_right", "icon_rotate_left", "icon_insert",
                                                   "icon_delete"};
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i].image.load(m_iconPath + QLatin1String(names[i]) + QStringLiteral(".png"));
        m_buttons[i].disabledImage.load(m_iconPath + QLatin1String(names[i]) + QStringLiteral("_dis.png"));
    }
}

QRect CPageDelegate::PanelRect(const QRect& tile)
{
    const int right = tile.left() + tile.width();
    // Room for four buttons at steps of 28 with 4 pixels above and below: 4 + 3 * 28 + 24 + 4 =
    // 116.
    return QRect(right - 37, tile.top() + 5, 32, 116);
}

QRect CPageDelegate::ButtonRect(const QRect& panel, int i)
{
    return QRect(panel.left() + 4, panel.top() + i * 28 + 4, 24, 24);
}

void CPageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF tile(option.rect);
    const QSize size = sizeHint(option, index);
    const auto* thumbs = qobject_cast<const CThumbListModel*>(index.model());
    const QImage picture = thumbs
                               ? thumbs->Picture(index, PictureBox(painter->device()->devicePixelRatioF()))
                               : index.data(CThumbListModel::kImageRole).value<QImage>();
    if (!picture.isNull()) {
        const QSize fitted =
            picture.size().scaled(size.width() - 24, size.height() - 44, Qt::KeepAspectRatio);
        // Centred, then moved up by 10, half the number band: in a 332 high tile a 288 high
        // picture starts at 166 - 144 - 10 = 12.
        const QRect target(int(tile.center().x() - fitted.width() / 2),
                           int(tile.center().y() - fitted.height() / 2 - 10), fitted.width(),
                           fitted.height());
        painter->drawImage(target, picture);
        // A thin outline keeps a white page visible on a light tile.
        painter->setPen(QColor(0, 0, 0, 40));
        painter->setBrush(Qt::NoBrush);
        // Half a pixel outwards puts the one-pixel line just outside the picture instead of over
        // its edge.
        painter->drawRect(QRectF(target).adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    painter->setPen(m_textColor.isValid() ? m_textColor : option.palette.color(QPalette::Text));
    painter->drawText(QRect(option.rect.left() + 12, option.rect.bottom() - 32, size.width() - 24, 28),
                      Qt::AlignHCenter | Qt::AlignVCenter, QString::number(index.row() + 1));
    const CPageListView* grid = GridOf(option);
    if ((option.state & QStyle::State_MouseOver) && (!grid || grid->GetSelectedCount() <= 1))
        PaintToolButtons(painter, option.rect);
    if (grid && grid->IsDragging() && grid->GetDropRow() == index.row()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(83, 132, 126));
        // The bar lies beside the tile, starting 9 pixels left of it or ending 8 right of it;
        // CPageDrag::RepaintTile widens its update by 10 to cover both.
        const int left = grid->IsDropBefore() ? int(tile.left() - 9) : int(tile.left() + tile.width() + 6);
        painter->drawRect(QRect(left, int(tile.top() + 6), 2, int(tile.height() - 12)));
    }
    painter->restore();
}

void CPageDelegate::PaintToolButtons(QPainter* painter, const QRect& tile) const
{
    ReadButtonPictures();
    const QRect panel = PanelRect(tile);
    painter->setPen(m_borderColor);
    painter->setBrush(m_backColor);
    painter->drawRoundedRect(panel, 10, 10);
    for (int i = 0; i < ButtonCount; ++i) {
        const PageToolButton& button = m_buttons[i];
        const QRect rect = ButtonRect(panel, i);
        if (button.enabled) {
            // Stays invalid for an idle button, which then gets no highlight.
            QColor fill;
            if (button.state == QStyle::State_MouseOver || button.state == QStyle::State_Raised)
                fill = m_hoverColor;
            else if (button.state == QStyle::State_Sunken)
                fill = m_pressedColor;
            if (fill.isValid()) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(fill);
                painter->drawRoundedRect(rect, 6, 6);
            }
        }
        painter->drawPixmap(rect.adjusted(4, 4, -4, -4),
                            button.enabled ? button.image : button.disabledImage);
    }
}

bool CPageDelegate::UpdateButtonStates(QEvent* event, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const CPageListView* grid = GridOf(option);
    const int selected = grid ? grid->GetSelectedCount() : 0;
    const QRect panel = PanelRect(option.rect);
    bool changed = false;
    for (int i = 0; i < ButtonCount; ++i) {
        PageToolButton& button = m_buttons[i];
        if (ButtonRect(panel, i).contains(mouse->pos())) {
            if (event->type() == QEvent::MouseButtonPress)
                button.state = QStyle::State_Sunken;
            else if (event->type() == QEvent::MouseButtonRelease)
                button.state = QStyle::State_Raised;
            else
                button.state = QStyle::State_MouseOver;
            changed = true;
            // The same limit of one selected page as in paint, so a panel hidden for that reason
            // reports no clicks.
            if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
                button.enabled && selected <= 1)
                emit SignalClickedButton(index, i);
        } else if (button.state != QStyle::State_Enabled) {
            button.state = QStyle::State_Enabled;
            changed = true;
        }
    }
    return changed;
}

bool CPageDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    if (index.isValid()) {
        bool changed = false;
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            changed = UpdateButtonStates(event, option, index);
            break;
        case QEvent::MouseButtonDblClick:
            // The panel's area swallows double clicks, drawn or not.
            if (!PanelRect(option.rect).contains(static_cast<QMouseEvent*>(event)->pos()))
                emit SignalIndexDblClick(index);
            break;
        default:
            break;
        }
        if (changed)
            if (auto* thumbs = qobject_cast<CThumbListModel*>(model))
                thumbs->RefreshRow(index);
    }
    // The base class sees the event too and its answer is the one returned, so a button click is
    // not marked as handled here.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
