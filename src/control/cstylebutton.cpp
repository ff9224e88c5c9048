/*
 * Hands the busy display to m_animation, which receives this button on start, stop and every timer
 * tick. The texts or seconds are set beforehand.
 */
#include "cstylebutton.h"

#include <QTimer>

CStyleButton::CStyleButton(QWidget* parent) : QPushButton(parent)
{
    m_animation.timer = new QTimer(this);
    connect(m_animation.timer, &QTimer::timeout, this, &CStyleButton::SlotTimeOut);
    InitView();
}

void CStyleButton::SetAnimationWord(const QString& text, const QString& word)
{
    // The idle text also becomes the button's label at once, before any animation starts.
    m_animation.idleText = text;
    m_animation.busyWord = word;
    setText(text);
}

void CStyleButton::SetAnimationSecond(const QString& text, int seconds)
{
    m_animation.idleText = text;
    m_animation.seconds = seconds;
    setText(text);
}

void CStyleButton::StartAnimation()
{
    m_animation.Start(this);
}

void CStyleButton::StopAnimation()
{
    m_animation.Stop(this);
}

void CStyleButton::SlotTimeOut()
{
    m_animation.Tick(this);
}
