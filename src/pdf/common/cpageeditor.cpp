/*
 * Shows a page number in a line edit next to the page total and turns finished typing into a valid
 * page. Typed text passes the validator, is clamped against the stored total and written back, and
 * only then is the owner told, so it can read the final number from the edit. The signal carries
 * no page and is also sent when the number did not change.
 */
#include "cpageeditor.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CPageEditor::CPageEditor(QWidget* parent)
    : QWidget(parent), m_pageEdit(new QLineEdit(this)), m_totalLabel(new QLabel(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_pageEdit->setObjectName(QStringLiteral("edit_page"));
    m_totalLabel->setObjectName(QStringLiteral("label_gray"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignVCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pageEdit);
    layout->addWidget(m_totalLabel);

    m_pageEdit->setFixedHeight(20);
    m_pageEdit->setFixedWidth(24);
    m_pageEdit->setFocusPolicy(Qt::ClickFocus);
    m_pageEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pageEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pageEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pageEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // The validator's default range: digits only, and an empty edit never finishes editing.
    m_pageEdit->setValidator(new QIntValidator(m_pageEdit));
    m_pageEdit->setText(QStringLiteral("1"));

    connect(m_pageEdit, &QLineEdit::editingFinished, this, &CPageEditor::SlotIndexEditingFinished);
    SetPageCount(100);
}

void CPageEditor::SetPageCount(int count)
{
    m_pageCount = count;
    const QString digits = QString::number(count);
    m_totalLabel->setText(QStringLiteral("  /  ") + digits);
    // Ten pixels for each digit of the total: 100 pages give 30 px, 1000 pages give 40 px. The
    // number already in the edit is not clamped again here.
    m_pageEdit->setFixedWidth(10 * digits.size());
}

void CPageEditor::SetCurrentPage(int page)
{
    m_pageEdit->setText(QString::number(page));
}

int CPageEditor::GetCurrentPage() const
{
    return m_pageEdit->text().toInt();
}

void CPageEditor::SlotIndexEditingFinished()
{
    int page = m_pageEdit->text().toInt();
    // With 100 pages, 0 becomes 1 and 250 becomes 100.
    if (page <= 0)
        page = 1;
    else if (page > m_pageCount)
        page = m_pageCount;
    m_pageEdit->setText(QString::number(page));
    emit SignalCurrentPageChanged();
}
