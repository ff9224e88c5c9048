#include "qwkmainwindow.h"

#include "cwindowtitlebar.h"

QWKMainWindow::QWKMainWindow(QWidget* parent) : CFramelessWindow(parent)
{
    installWindowAgent();
}

QWKMainWindow::~QWKMainWindow() = default;

// The title bar drags the window with its own mouse handling; it is not registered as caption.
void QWKMainWindow::installWindowAgent()
{
    auto* bar = new CWindowTitleBar(this);
    bar->setObjectName(QStringLiteral("title_bar"));
    bar->setFixedHeight(40);
    setMenuWidget(bar);
    m_titleBar = bar;
}
