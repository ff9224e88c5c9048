#pragma once

#include "oxpdf_global.h"

#include <QProxyStyle>

// Draws the drop indicator of the bookmark tree: a grey outline across the row for a drop onto an
// item, a grey line for a drop between items. Everything else is the wrapped style's.
class OXPDF_EXPORT CTreeDropStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit CTreeDropStyle(QStyle* style = nullptr);
    ~CTreeDropStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
