#pragma once
#include "cshadowwidget.h"

class QPushButton;

// A single push button floating on a shadowed, rounded plate that always takes the button's size.
//
// The button is made when the plate first shows, or when it is first asked for: a window holds
// plates that most readers never see, and would otherwise build and style their buttons before its
// first page. What is set on the button before then is kept and given to it when it is made.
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
    // The button, made now if it was not yet.
    QPushButton* Button();
    bool IsButtonMade() const { return m_button != nullptr; }

    void setVisible(bool visible) override;

signals:
    void SignalButtonClicked();

private:
    void InitView();

    QPushButton* m_button = nullptr;
    QString m_buttonName;
    QString m_buttonText;
    int m_buttonMinimumWidth = -1;
    int m_buttonHeight = -1;
};
