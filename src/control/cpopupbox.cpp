/*
 * Builds a frameless popup window whose layout holds one content frame, which callers fill through
 * contentWidget().
 */
#include "cpopupbox.h"

#include "cshadowwidget.h"

#include <QVBoxLayout>

CPopupBox::CPopupBox(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    // These 12 pixels stay see-through because of the translucent background, leaving space around
    // the content frame.
    layout->setContentsMargins(12, 12, 12, 12);
    m_contentWidget = new CShadowWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("widget_content"));
    layout->addWidget(m_contentWidget, 0);
}

CPopupBox::~CPopupBox() = default;

QWidget* CPopupBox::contentWidget() const
{
    return m_contentWidget;
}
