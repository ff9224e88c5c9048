#pragma once
#include "oxcontrol_global.h"

#include <QPushButton>

class BubbleTip;

// A push button that shows a text bubble beside itself while the pointer is over it.
class OXCONTROL_EXPORT CBubbleButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CBubbleButton(QWidget* parent = nullptr);
    ~CBubbleButton() override;

    void SetBubbleTip(const QString& text);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_tipText;
    BubbleTip* m_bubbleTip = nullptr;
};
