/*
 * Lays out and paints a page tile from three settings: scale, rotation and reference page size.
 * TileSize is the base of all the geometry; PictureBox and paint subtract the same 24 and 44
 * pixels from it, so these numbers have to change together. The picture comes from the model on
 * each paint, which may also make the model request a better one.
 */
#include "cthumbdelegate.h"

#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"

#include <QPainter>
#include <QTransform>

CThumbDelegate::CThumbDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize CThumbDelegate::TileSize() const
{
    QSizeF size(172, 240);
    if (m_pageSize.isValid() && m_pageSize.width() > m_pageSize.height())
        size = QSizeF(172, 124);
    if (m_rotation % 180 != 0)
        size.transpose();
    // At the default scale of 0.8 a portrait tile is 161 x 236: 172 * 0.8 + 24 and 240 * 0.8 + 44,
    // cut to whole pixels.
    return QSize(int(size.width() * m_scale + 24), int(size.height() * m_scale + 24 + 20));
}

QSize CThumbDelegate::PictureBox(qreal pixelRatio) const
{
    const QSize tile = TileSize();
    // The default tile leaves 137 x 192, which is 274 x 384 on a screen of ratio 2.
    QSize box = QSize(tile.width() - 24, tile.height() - 44) * pixelRatio;
    // The picture is turned as it is painted.
    if (m_rotation % 180 != 0)
        box.transpose();
    return box;
}

QSize CThumbDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    return index.isValid() ? TileSize() : QSize();
}

void CThumbDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QSize size = sizeHint(option, index);
    const auto* thumbs = qobject_cast<const CThumbListModel*>(index.model());
    QImage picture = thumbs ? thumbs->Picture(index, PictureBox(painter->device()->devicePixelRatioF()))
                            : index.data(CThumbListModel::kImageRole).value<QImage>();
    if (!picture.isNull()) {
        // Turned before it is fitted, so that the turned picture's proportions decide the target
        // size.
        if (m_rotation > 0)
            picture = picture.transformed(QTransform().rotate(m_rotation));
        const QSize fitted =
            picture.size().scaled(size.width() - 24, size.height() - 44, Qt::KeepAspectRatio);
        const QPointF centre = QRectF(option.rect).center();
        // Ten pixels above the centre, half of the 20 that TileSize adds for the page number.
        const QRect target(int(centre.x() - fitted.width() / 2.0),
                           int(centre.y() - fitted.height() / 2.0 - 10), fitted.width(), fitted.height());
        painter->drawImage(target, picture);
        // A thin outline keeps a white page visible on a light background.
        painter->setPen(QColor(0, 0, 0, 40));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(target).adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    painter->setPen(m_textColor.isValid() ? m_textColor : option.palette.color(QPalette::Text));
    painter->drawText(QRect(option.rect.left() + 12, option.rect.bottom() - 32, size.width() - 24, 28),
                      Qt::AlignCenter, QString::number(index.row() + 1));
    // The drop bar beside the tile that a page drag of this view would drop at.
    const auto* view = qobject_cast<const CThumbListView*>(option.widget);
    if (view && view->IsDragging() && view->GetDropRow() == index.row()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(83, 132, 126));
        // The bar lies 8 pixels outside the tile, to the left for a drop before it and to the
        // right for a drop after it.
        const int x = view->IsDropBefore() ? option.rect.left() - 8 : option.rect.right() + 8;
        painter->drawRect(QRect(x, option.rect.top() + 6, 2, option.rect.height() - 12));
    }
    painter->restore();
}
