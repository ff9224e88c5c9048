/*
 * Puts a fixed square button into a line edit through a layout installed on the edit itself, which
 * must not have a layout yet.
 */
#include "editbutton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

QPushButton* AddEditButton(QLineEdit* edit, const QString& name, int size, const QMargins& margins)
{
    auto* layout = new QHBoxLayout(edit);
    layout->setContentsMargins(margins);
    auto* button = new QPushButton(edit);
    button->setObjectName(name);
    button->setFixedSize(size, size);
    button->setCursor(Qt::PointingHandCursor);
    // The stretch comes first and holds the button at the right end.
    layout->addStretch();
    layout->addWidget(button);
    return button;
}
