#include "cbubblebutton.h"

#include "bubbletip.h"

CBubbleButton::CBubbleButton(QWidget* parent) : QPushButton(parent) {}

CBubbleButton::~CBubbleButton() = default;

void CBubbleButton::SetBubbleTip(const QString& text)
{
    m_tipText = text;
    if (!m_bubbleTip) {
        // The tip lives in the window, not in the button, so it is not clipped by the button's rect.
        m_bubbleTip = new BubbleTip(window());
        m_bubbleTip->hide();
    }
}

void CBubbleButton::enterEvent(QEvent* event)
{
    if (!m_tipText.isEmpty() && m_bubbleTip) {
        m_bubbleTip->SetTipText(m_tipText);
        m_bubbleTip->setDerection(BubbleWidget::Left);
        m_bubbleTip->setStartPos(10);
        m_bubbleTip->myMove(x() + 40, y() + 60);
        m_bubbleTip->show();
    }
    QPushButton::enterEvent(event);
}

void CBubbleButton::leaveEvent(QEvent* event)
{
    if (m_bubbleTip)
        m_bubbleTip->hide();
    QPushButton::leaveEvent(event);
}
