/*
 * Makes a label as a child of the widget to dim and fits it to that widget; later resizes need
 * another CoverParent call.
 */
#include "masklabel.h"

#include <QLabel>

namespace MaskLabel {

QLabel* CreateOver(QWidget* widget)
{
    if (!widget)
        return nullptr;
    auto* mask = new QLabel(widget);
    mask->setObjectName(QStringLiteral("label_mask_no"));
    CoverParent(mask);
    return mask;
}

void CoverParent(QLabel* mask)
{
    if (!mask || !mask->parentWidget())
        return;
    mask->resize(mask->parentWidget()->size());
    mask->move(0, 0);
    mask->show();
}

} // namespace MaskLabel
