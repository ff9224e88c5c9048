/*
 * Makes a flat label, owned by parent, that styling finds by its object name.
 */
#include "separatorline.h"

#include <QLabel>

QLabel* CreateSeparatorLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedHeight(1);
    return line;
}
