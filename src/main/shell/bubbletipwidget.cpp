/*
 * Fills a bubble with one word-wrapped label of fixed width, whose text SetText replaces, so a
 * longer title makes the bubble taller instead of wider.
 */
#include "bubbletipwidget.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

BubbleTipWidget::BubbleTipWidget(QWidget* parent) : BubbleWidget(true, parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* content = new QWidget(this);
    content->setFixedWidth(198);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(20);
    auto* label = new QLabel(content);
    // SetText finds the label by this name; if the two differ, it does nothing.
    label->setObjectName(QStringLiteral("label_text"));
    label->setWordWrap(true);
    label->setFixedWidth(178);
    layout->addWidget(label);
    SetContentWidget(content, QPoint(12, 24));
    // Makes the bubble follow the size its content asks for.
    if (QLayout* own = this->layout())
        own->setSizeConstraint(QLayout::SetFixedSize);
}

BubbleTipWidget::~BubbleTipWidget() = default;

void BubbleTipWidget::SetText(const QString& text)
{
    // A tab's title is a file name: shown as it is, never as markup.
    if (auto* label = findChild<QLabel*>(QStringLiteral("label_text"))) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
}
