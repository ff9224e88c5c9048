/*
 * Shows a message above a sorted list of file names, with one button to close the dialog. The
 * constructor builds the whole layout, and callers may then replace the message and add names in
 * several batches. The names live only in the list widget, so reading them back gives the order
 * shown.
 */
#include "cfilelistbox.h"

#include <qwkdialogbar.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CFileListBox::CFileListBox(QWidget* parent) : QWKDialog(parent)
{
    auto* outer = new QVBoxLayout(contentWidget());
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    // The dialog follows its content's size and the user cannot resize it; the fixed width of the
    // title bar sets the minimum width.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    QWKDialogBar* bar = titleBar();
    bar->setFixedWidth(400);
    outer->addWidget(bar);
    auto* inner = new QVBoxLayout;
    inner->setSpacing(8);
    inner->setContentsMargins(20, 16, 20, 20);
    m_label = new QLabel(QObject::tr("Failed to open the following files"), contentWidget());
    m_label->setObjectName(QStringLiteral("label_normal"));
    m_label->setWordWrap(true);
    inner->addWidget(m_label);
    m_list = new QListWidget(contentWidget());
    m_list->setObjectName(QStringLiteral("list_widget"));
    m_list->setSortingEnabled(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    inner->addWidget(m_list);
    inner->addSpacing(20);
    auto* ok = new QPushButton(QObject::tr("OK"), contentWidget());
    ok->setObjectName(QStringLiteral("button_ok"));
    ok->setMinimumWidth(88);
    ok->setFixedHeight(28);
    // Aligns the button by its real rectangle, without the extra margins some styles add around
    // it.
    ok->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    inner->addWidget(ok, 0, Qt::AlignRight);
    outer->addLayout(inner);
    // OK closes through reject, so the dialog's result does not tell OK from a dismissal.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
}

void CFileListBox::AddItems(const QStringList& names)
{
    // Adds to the names already there; duplicates are kept.
    m_list->addItems(names);
    m_list->sortItems(Qt::AscendingOrder);
}

void CFileListBox::SetText(const QString& text)
{
    m_label->setText(text);
}

QString CFileListBox::Text() const
{
    return m_label->text();
}

// Adding "b.pdf" and then "a.pdf" returns "a.pdf" first.
QStringList CFileListBox::Items() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    return names;
}
