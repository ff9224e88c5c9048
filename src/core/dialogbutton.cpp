/*
 * Creates the button and overrides Qt's sizing and focus defaults only where the options ask for
 * it; a size of zero or less leaves that dimension to the style and the layout.
 */
#include "dialogbutton.h"

#include <QPushButton>

QPushButton* MakeDialogButton(const char* objectName, const QString& text, QWidget* parent,
                              const DialogButtonOptions& options)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    if (options.minimumWidth > 0)
        button->setMinimumWidth(options.minimumWidth);
    if (options.height > 0)
        button->setFixedHeight(options.height);
    if (!options.takesFocus)
        button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}
