#pragma once
// The bubble the tab bar shows over a tab with the tab's full title.

#include <bubblewidget.h>

class BubbleTipWidget : public BubbleWidget
{
    Q_OBJECT
public:
    explicit BubbleTipWidget(QWidget* parent = nullptr);
    ~BubbleTipWidget() override;

    void SetText(const QString& text);
};
