#include "cstylewindow.h"

#include <QVBoxLayout>

CStyleWindow::CStyleWindow(QWidget* parent) : CFramelessWindow(parent) {}

CStyleWindow::~CStyleWindow() = default;

void CStyleWindow::InitCentralWidget()
{
    auto* container = new QWidget(this);
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = NewTitleBar(container);
    if (m_titleBar) {
        m_titleBar->setObjectName(QStringLiteral("title_bar"));
        layout->addWidget(m_titleBar, 0);
    }
    QWidget* mainWidget = NewMainWidget(container);
    if (mainWidget) {
        mainWidget->setObjectName(QStringLiteral("main_widget"));
        layout->addWidget(mainWidget, 0);
    }
    setCentralWidget(container);
}

QWidget* CStyleWindow::NewTitleBar(QWidget*)
{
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
