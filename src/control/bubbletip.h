#pragma once
#include "bubblewidget.h"

// The library's own bubble: one word-wrapped text label, the bubble always as big as its text.
class BubbleTip : public BubbleWidget
{
    Q_OBJECT

public:
    explicit BubbleTip(QWidget* parent = nullptr);
    ~BubbleTip() override;

    void SetTipText(const QString& text);

private:
    void InitView();
};
