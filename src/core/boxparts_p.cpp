/*
 * Builds the top of a message-style box: BeginBoxColumn lays the title bar and a fresh icon label
 * into the content widget, and ApplyBoxIconName later gives that label its picture.
 */
#include "boxparts_p.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>

#include <qwkdialog.h>
#include <qwkdialogbar.h>

QLabel* MakeBoxIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("box_icon"));
    icon->setFixedSize(56, 56);
    return icon;
}

void ApplyBoxIconName(QLabel* icon, const QString& name)
{
    icon->setProperty("icon", name);
    // A style sheet rule on a property is not evaluated again when the property changes, so
    // without this the old picture would stay.
    icon->style()->unpolish(icon);
    icon->style()->polish(icon);
    icon->update();
}

QVBoxLayout* BeginBoxColumn(QWKDialog* box, QLabel** icon)
{
    auto* layout = new QVBoxLayout(box->contentWidget());
    layout->setAlignment(Qt::AlignVCenter);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    box->titleBar()->setFixedHeight(32);
    box->titleBar()->setMinimumWidth(332);
    layout->addWidget(box->titleBar());
    *icon = MakeBoxIcon(box);
    layout->addSpacing(20);
    layout->addWidget(*icon, 0, Qt::AlignHCenter);
    return layout;
}
