#include "cimagebutton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

CImageButton::CImageButton(QWidget* parent) : QPushButton(parent)
{
    InitView();
}

CImageButton::CImageButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    InitView();
}

void CImageButton::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(m_leftMargin, 0, 4, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("label_icon"));
    m_iconLabel->setFixedSize(m_iconSize);
    layout->addWidget(m_iconLabel, 0, Qt::AlignLeft);
}

void CImageButton::setIconSize(QSize size)
{
    m_iconSize = size;
    if (m_iconLabel)
        m_iconLabel->setFixedSize(size);
}

void CImageButton::setIconNormal(QString path)
{
    m_iconNormal = path;
    UpdateStyle();
}

void CImageButton::setIconDisable(QString path)
{
    m_iconDisable = path;
    UpdateStyle();
}

void CImageButton::setLeftMargin(int margin)
{
    m_leftMargin = margin;
    if (layout())
        layout()->setContentsMargins(margin, 0, 4, 0);
}

void CImageButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // The label, a child, has taken the new state by now.
    if (event->type() == QEvent::EnabledChange)
        UpdateStyle();
}

void CImageButton::UpdateStyle()
{
    if (!m_iconLabel)
        return;
    // Only the picture of the present state is named: a sheet naming both has both read when the
    // label is polished, and most buttons are never shown disabled.
    const QString sheet = QStringLiteral("QLabel{border-image: url(%1);}")
                              .arg(m_iconLabel->isEnabled() ? m_iconNormal : m_iconDisable);
    if (m_iconLabel->styleSheet() != sheet)
        m_iconLabel->setStyleSheet(sheet);
}
