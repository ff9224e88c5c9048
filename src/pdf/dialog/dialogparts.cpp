/*
 * Builds the labels, buttons and layouts that document dialogs are put together from, giving each
 * widget the object name by which the skin finds it. Widgets belong to the parent passed in, while
 * a returned row belongs to nobody until the caller adds it to a layout. The page grid comes
 * already attached to its dialog, with the divider and gap columns filled.
 */
#include "dialogparts.h"

#include <qwkdialog.h>
#include <qwkdialogbar.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel* MakeDialogLabel(const char* objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

QLabel* MakeDialogHeading(const QString& text, int height, QWidget* parent)
{
    QLabel* label = MakeDialogLabel("label_gray", text, parent);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

QGridLayout* MakePageDialogGrid(QWKDialog* dialog, const QString& title, int rows)
{
    QWidget* content = dialog->contentWidget();
    auto* outer = new QVBoxLayout(content);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    // The content follows the size its layout asks for and cannot be stretched by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    dialog->titleBar()->SetTitle(title);
    dialog->titleBar()->setFixedWidth(588);
    outer->addWidget(dialog->titleBar());
    QLabel* rule = MakeDialogLabel("label_line", QString(), content);
    rule->setFixedHeight(1);
    outer->addWidget(rule);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(0, 0, 16, 0);
    outer->addLayout(grid);
    QLabel* divider = MakeDialogLabel("label_line", QString(), content);
    divider->setFixedWidth(1);
    // The divider and the gap span the rows announced by the caller: with rows = 5 they cover rows
    // 0 to 4, and a row added beyond that gets no divider beside it.
    grid->addWidget(divider, 0, 1, rows, 1);
    grid->addItem(new QSpacerItem(16, 16), 0, 2, rows, 1);
    return grid;
}

QLabel* MakePagePreview(const QSize& size, QWidget* parent)
{
    QLabel* preview = MakeDialogLabel("page_show", QString(), parent);
    preview->setFixedSize(size);
    preview->setAlignment(Qt::AlignCenter);
    // A click on the preview takes the focus, so a line edit that had it finishes its editing.
    preview->setFocusPolicy(Qt::ClickFocus);
    return preview;
}

// Both out pointers must be valid, since they are written without a test; the caller connects the
// buttons through them.
QHBoxLayout* MakeApplyRow(QPushButton** cancel, QPushButton** apply, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->setContentsMargins(0, 0, 0, 16);
    *cancel = MakeDialogButton("button_cancel", QObject::tr("Cancel"), parent);
    *apply = MakeDialogButton("button_ok", QObject::tr("Apply"), parent);
    row->addWidget(*cancel);
    row->addWidget(*apply);
    return row;
}

QPushButton* MakeIconButton(const char* objectName, const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(24, 24);
    button->setToolTip(toolTip);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}
