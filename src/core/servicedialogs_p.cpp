/*
 * Fills a given dialog with a title bar, a centred, wrapping text and an OK button that accepts
 * it; showing the dialog is left to the caller.
 */
#include "servicedialogs_p.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <qwkdialog.h>
#include <qwkdialogbar.h>

// Call it once per dialog, while the content widget has no layout: Qt does not replace an existing
// one.
void BuildServiceDialog(QWKDialog* dialog, const QString& title, const QString& text)
{
    auto* layout = new QVBoxLayout(dialog->contentWidget());
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    dialog->titleBar()->SetTitle(title, false);
    dialog->titleBar()->setMinimumWidth(332);
    layout->addWidget(dialog->titleBar());
    auto* label = new QLabel(text, dialog);
    label->setObjectName(QStringLiteral("label_normal"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 20);
    row->addStretch();
    auto* close = new QPushButton(QObject::tr("OK"), dialog);
    close->setObjectName(QStringLiteral("button_ok"));
    close->setMinimumSize(88, 28);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);
    // Keeps the content at its size hint, so a longer text makes it taller.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
