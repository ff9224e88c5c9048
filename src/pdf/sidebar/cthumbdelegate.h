#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QSize>
#include <QStyledItemDelegate>

// Paints one page tile of a thumbnail list: the page picture centred above its page number.
class OXPDF_EXPORT CThumbDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CThumbDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // 172 x 240 (172 x 124 for a landscape reference page), turned with the rotation, scaled, plus
    // room for the margins and the page number.
    QSize TileSize() const;
    // The pixels a page's picture fills on a screen of the pixel ratio, before it is turned.
    QSize PictureBox(qreal pixelRatio) const;
    void SetScale(float scale) { m_scale = scale; }
    void SetRotation(int degrees) { m_rotation = degrees; }
    void SetPageSize(const QSize& size) { m_pageSize = size; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    QColor TextColor() const { return m_textColor; }

private:
    QColor m_textColor;
    float m_scale = 0.8f;
    int m_rotation = 0;
    QSize m_pageSize{172, 240};
};
