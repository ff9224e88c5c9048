/*
 * Wraps a page editor in a small dialog whose buttons only accept or reject; the caller sets the
 * page range before exec() and reads the number from the editor afterwards.
 */
#include "gotobox.h"

#include "common/cpageeditor.h"
#include "dialogparts.h"

#include <qwkdialogbar.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

GotoBox::GotoBox(QWidget* parent) : QWKDialog(parent)
{
    QWidget* content = contentWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(24);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    titleBar()->SetTitle(QObject::tr("Go to Page"), false);
    titleBar()->setFixedWidth(332);
    layout->addWidget(titleBar());

    m_pageEditor = new CPageEditor(content);
    m_pageEditor->setFixedHeight(24);
    layout->addWidget(m_pageEditor, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 12, 24, 20);
    m_cancelButton = MakeDialogButton("button_cancel", QObject::tr("Cancel"), content);
    m_goButton = MakeDialogButton("button_ok", QObject::tr("Go"), content);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_goButton);
    layout->addLayout(buttons);

    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_goButton, &QPushButton::clicked, this, &QDialog::accept);
    m_goButton->setFocus();
}

GotoBox::~GotoBox() = default;

void GotoBox::SetPageInfo(int currentPage, int pageCount)
{
    // The count goes first, so the editor already knows the new range when the page number
    // arrives.
    m_pageEditor->SetPageCount(pageCount);
    m_pageEditor->SetCurrentPage(currentPage);
}

int GotoBox::GetPageNumber() const
{
    return m_pageEditor->GetCurrentPage();
}

void GotoBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        // Shows the button pressed for 100 ms and then clicks it, so Return takes the same path to
        // accept() as the mouse.
        m_goButton->animateClick(100);
        return;
    }
    // Calls QWidget's handler directly, because QDialog's would reject the box on Escape.
    QWidget::keyPressEvent(event);
}
