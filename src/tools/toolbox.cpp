#include "toolbox.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

#include <loggerobject.h>

ToolBox* ToolBox::CreateToolBox(QWidget* parent)
{
    return new ToolBox(parent);
}

ToolBox::ToolBox(QWidget* parent) : QWKMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(40, 40, 40, 40);
    m_notice = new QLabel(content);
    m_notice->setObjectName(QStringLiteral("label_normal"));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    layout->addWidget(m_notice);
    setCentralWidget(content);
    resize(720, 480);
    UpdateText();
}

ToolBox::~ToolBox() = default;

void ToolBox::AddOperateFile(const QString& path, const QString&, const QVariant& tool)
{
    m_tool = tool.toString();
    OX_LOG_INFO(QStringLiteral("Converter tool %1 requested for \"%2\"; converter tools are not available")
                    .arg(m_tool, path));
    UpdateText();
}

void ToolBox::BringToFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    if (QWindow* handle = windowHandle())
        handle->requestActivate();
}

void ToolBox::UpdateText()
{
    setWindowTitle(tr("PDF Converter"));
    m_notice->setText(
        tr("The converter tools are not available in this version. Your file was not changed."));
}

void ToolBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWKMainWindow::changeEvent(event);
}
