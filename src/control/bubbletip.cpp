/*
 * Builds a shadowless bubble around one named label. The fixed-size constraint makes the bubble
 * follow the layout's size hint, so SetTipText needs no resizing of its own.
 */
#include "bubbletip.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

BubbleTip::BubbleTip(QWidget* parent) : BubbleWidget(false, parent)
{
    setAttribute(Qt::WA_StyledBackground);
    InitView();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

BubbleTip::~BubbleTip() = default;

void BubbleTip::InitView()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    auto* label = new QLabel(content);
    label->setObjectName(QStringLiteral("label_text"));
    label->setMinimumWidth(96);
    label->setWordWrap(true);
    layout->addWidget(label);
    SetContentWidget(content, QPoint(10, 10));
}

void BubbleTip::SetTipText(const QString& text)
{
    // The search descends through the content widget to the label, so this name must match the one
    // InitView sets.
    if (auto* label = findChild<QLabel*>(QStringLiteral("label_text")))
        label->setText(text);
}
