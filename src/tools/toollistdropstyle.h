#pragma once
// Draws the drop indicator of a tool page's file list: a frame on a row, a line between rows.

#include "kvtools_global.h"

#include <QProxyStyle>

class KVTOOLS_EXPORT ToolListDropStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit ToolListDropStyle(QStyle* style = nullptr);
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
