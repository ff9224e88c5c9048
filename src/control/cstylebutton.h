#pragma once
#include "oxcontrol_global.h"

#include "buttonanimation.h"

#include <QPushButton>

// A push button that, while busy, is disabled and shows a countdown of seconds or a busy word
// with running dots.
class OXCONTROL_EXPORT CStyleButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CStyleButton(QWidget* parent = nullptr);

    void SetAnimationWord(const QString& text, const QString& word);
    void SetAnimationSecond(const QString& text, int seconds);
    void StartAnimation();
    void StopAnimation();

protected:
    void InitView() {}

protected slots:
    void SlotTimeOut();

private:
    ButtonAnimation m_animation;
};
