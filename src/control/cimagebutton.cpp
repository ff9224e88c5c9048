#include "cimagebutton.h"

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

void CImageButton::UpdateStyle()
{
    if (!m_iconLabel)
        return;
    m_iconLabel->setStyleSheet(
        QStringLiteral("QLabel{border-image: url(%1);}QLabel:disabled{border-image: url(%2);}")
            .arg(m_iconNormal, m_iconDisable));
}
