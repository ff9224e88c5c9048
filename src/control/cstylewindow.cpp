/*
 * Assembles the central widget from two virtual factories; InitCentralWidget must run no earlier
 * than the derived class's constructor for its overrides to apply.
 */
#include "cstylewindow.h"

#include "titlebarparts.h"

CStyleWindow::CStyleWindow(QWidget* parent) : CFramelessWindow(parent) {}

CStyleWindow::~CStyleWindow() = default;

void CStyleWindow::InitCentralWidget()
{
    auto* container = TitleBarParts::NewWindowContainer(this, 0);
    m_titleBar = NewTitleBar(container);
    TitleBarParts::StackInContainer(container, m_titleBar, NewMainWidget(container));
    setCentralWidget(container);
}

QWidget* CStyleWindow::NewTitleBar(QWidget*)
{
    // Without an override the window has no title bar, and GetTitleBar returns null.
    return nullptr;
}

QWidget* CStyleWindow::NewMainWidget(QWidget* parent)
{
    return new QWidget(parent);
}

QWidget* CStyleWindow::GetTitleBar()
{
    return m_titleBar;
}
