#pragma once
#include "cshadowwidget.h"

class QPushButton;

// A single push button floating on a shadowed, rounded plate that always takes the button's size.
class OXCONTROL_EXPORT CShadowButton : public CShadowWidget
{
    Q_OBJECT

public:
    explicit CShadowButton(QWidget* parent = nullptr);
    ~CShadowButton() override;

    void SetButtonObjectName(const QString& name);
    void SetButtonMinimumWidth(int width);
    void SetButtonFixedHeight(int height);
    void SetButtonText(const QString& text);
    void ButtonAnimateClick(int msec);

signals:
    void SignalButtonClicked();

private:
    void InitView();
    void InitConnect();

    QPushButton* m_button = nullptr;
};
