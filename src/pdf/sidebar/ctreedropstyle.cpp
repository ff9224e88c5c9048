/*
 * Replaces one style primitive, the mark an item view paints at a drop position, and hands the
 * others to the base style; the height of the given rectangle decides between outline and line.
 */
#include "ctreedropstyle.h"

#include <QPainter>
#include <QStyleOption>

CTreeDropStyle::CTreeDropStyle(QStyle* style) : QProxyStyle(style) {}

CTreeDropStyle::~CTreeDropStyle() = default;

void CTreeDropStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element != PE_IndicatorItemViewItemDrop || !option || option->rect.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setPen(QPen(QColor(QStringLiteral("#999999")), 1));
    painter->setBrush(Qt::NoBrush);
    QRect rect = option->rect;
    if (rect.height() > 0) {
        // A 1-pixel outline reaches one pixel past its rectangle: x 0 to 199 becomes 1 to 198 and
        // is painted up to 199.
        rect.setLeft(1);
        rect.setRight(rect.right() - 1);
        painter->drawRect(rect);
    } else {
        painter->drawLine(rect.topLeft(), rect.topRight());
    }
    painter->restore();
}
