/*
 * Wraps another style to draw the drop indicator of item views as a thin grey mark, passing other
 * elements and null rectangles on.
 */
#include "toollistdropstyle.h"

#include <QPainter>
#include <QStyleOption>

ToolListDropStyle::ToolListDropStyle(QStyle* style) : QProxyStyle(style) {}

void ToolListDropStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (element != PE_IndicatorItemViewItemDrop || option->rect.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setPen(QPen(QColor(QStringLiteral("#999999")), 1));
    const QRect& rect = option->rect;
    // A rectangle with height gets an outline inset at both sides; one with zero height becomes a
    // single line.
    if (rect.height() != 0)
        painter->drawRect(QRect(QPoint(1, rect.top()), QPoint(rect.right() - 1, rect.bottom())));
    else
        painter->drawLine(rect.topLeft(), rect.topRight());
    painter->restore();
}
