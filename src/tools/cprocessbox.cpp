/*
 * Builds a hidden child widget whose stretch pushes a 32-pixel bar to the bottom; Start and Stop
 * switch visibility and spinner together. The box does not follow its parent's size by itself, so
 * the owner calls FitToParent after Start and again on each resize.
 */
#include "cprocessbox.h"

#include "toolspinner.h"

#include <waitingspinnerwidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CProcessBox::CProcessBox(QWidget* parent) : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget_mask"));
    bar->setFixedHeight(32);
    layout->addWidget(bar);
    auto* row = new QHBoxLayout(bar);
    row->setAlignment(Qt::AlignCenter);
    row->setSpacing(8);
    row->setContentsMargins(0, 0, 0, 0);
    m_spinner = MakeToolSpinner(bar, false, 6, 3, 4);
    row->addWidget(m_spinner);
    m_text = new QLabel(bar);
    m_text->setObjectName(QStringLiteral("label_normal"));
    m_text->setAlignment(Qt::AlignCenter);
    row->addWidget(m_text);
    hide();
}

void CProcessBox::SetText(const QString& text)
{
    m_text->setText(text);
}

QString CProcessBox::Text() const
{
    return m_text->text();
}

void CProcessBox::Start()
{
    show();
    // Siblings created after the box would otherwise be stacked above it.
    raise();
    m_spinner->start();
}

void CProcessBox::Stop()
{
    hide();
    m_spinner->stop();
}

void CProcessBox::FitToParent()
{
    if (isVisible() && parentWidget())
        resize(parentWidget()->size());
}
