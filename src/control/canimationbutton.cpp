/*
 * Connects a push button to the shared animation: the timer belongs to the button and each timeout
 * is passed to Tick. The timer is created first because Start and Stop use it unchecked. Setting
 * non-zero seconds selects the countdown.
 */
#include "canimationbutton.h"

#include <QTimer>

CAnimationButton::CAnimationButton(QWidget* parent) : QPushButton(parent)
{
    m_animation.timer = new QTimer(this);
    connect(m_animation.timer, &QTimer::timeout, this, &CAnimationButton::SlotTimeOut);
    InitView();
}

void CAnimationButton::SetAnimationWord(const QString& text, const QString& word)
{
    m_animation.idleText = text;
    m_animation.busyWord = word;
    setText(text);
}

void CAnimationButton::SetAnimationSecond(const QString& text, int seconds)
{
    m_animation.idleText = text;
    m_animation.seconds = seconds;
    setText(text);
}

void CAnimationButton::StartAnimation()
{
    m_animation.Start(this);
}

void CAnimationButton::StopAnimation()
{
    m_animation.Stop(this);
}

void CAnimationButton::SlotTimeOut()
{
    m_animation.Tick(this);
}
