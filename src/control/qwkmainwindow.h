#pragma once
#include "oxcontrol_global.h"

#include "cframelesswindow.h"

// The main-window base: a frameless window whose menu-widget slot holds a 40 px CWindowTitleBar.
class OXCONTROL_EXPORT QWKMainWindow : public CFramelessWindow
{
    Q_OBJECT

public:
    explicit QWKMainWindow(QWidget* parent = nullptr);
    ~QWKMainWindow() override;

    QWidget* titleBar() { return m_titleBar; }

private:
    void installWindowAgent();

    QWidget* m_titleBar = nullptr;
};
