#pragma once
#include "cframelesswindow.h"

// A frameless main window whose central widget stacks an optional title bar, supplied by a
// derived class, over a main widget.
class OXCONTROL_EXPORT CStyleWindow : public CFramelessWindow
{
    Q_OBJECT

public:
    explicit CStyleWindow(QWidget* parent = nullptr);
    ~CStyleWindow() override;

protected:
    void InitCentralWidget();
    virtual QWidget* NewTitleBar(QWidget* parent);
    virtual QWidget* NewMainWidget(QWidget* parent);
    QWidget* GetTitleBar();

private:
    QWidget* m_titleBar = nullptr;
};
