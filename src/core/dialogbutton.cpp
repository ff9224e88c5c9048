#include "dialogbutton.h"

#include <QPushButton>

QPushButton* MakeDialogButton(const char* objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumWidth(88);
    button->setFixedHeight(28);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}
