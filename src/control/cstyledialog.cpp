/*
 * Builds a frameless dialog in two steps: the constructor sets the window flags, and
 * InitCentralWidget, called separately and once, fills it with a title bar above a label.
 */
#include "cstyledialog.h"

#include "cstyletitlebar.h"

#include <QLabel>
#include <QVBoxLayout>

CStyleDialog::CStyleDialog(QWidget* parent) : QDialog(parent)
{
    // Replaces the dialog's default flags, so it becomes an ordinary window of type Qt::Window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
}

CStyleDialog::~CStyleDialog() = default;

void CStyleDialog::InitCentralWidget()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new CStyleTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleBar->setStyleSheet(QStringLiteral("background: rgb(47,70,146);"));
    layout->addWidget(m_titleBar);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("testLabel"));
    label->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240);"));
    layout->addWidget(label);
}
