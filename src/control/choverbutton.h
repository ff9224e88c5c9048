#pragma once
#include "oxcontrol_global.h"

#include <QPushButton>

// A push button that reports the pointer entering and leaving it, and keeps a flag to poll.
class OXCONTROL_EXPORT CHoverButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CHoverButton(QWidget* parent = nullptr);
    bool IsMouseEnter() { return m_mouseOver; }

signals:
    void SignalEnterEvent();
    void SignalLeaveEvent();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_mouseOver = false;
};
