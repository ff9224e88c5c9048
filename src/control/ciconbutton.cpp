/*
 * Lays out an icon label and a text label inside a push button and gives both the same "icon"
 * property, so that one name selects the look of the pair. SetButtonText writes to the text label,
 * not to the button's own text.
 */
#include "ciconbutton.h"

#include "cwidgetutils.h"

#include <QHBoxLayout>
#include <QLabel>

CIconButton::CIconButton(QWidget* parent, const QString& icon, Qt::Alignment alignment)
    : QPushButton(parent), m_alignment(alignment)
{
    InitView(icon);
}

void CIconButton::InitView(const QString& icon)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("icon_button_icon"));
    m_iconLabel->setFixedSize(16, 16);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("icon_button_text"));
    m_textLabel->setFixedHeight(20);
    m_textLabel->setAlignment(m_alignment);
    // Only a plain horizontal centring centres the group; any other alignment keeps it left.
    if (m_alignment == Qt::AlignHCenter)
        layout->addStretch();
    layout->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignVCenter);
    // Together with the leading stretch this centres the pair; alone it pushes the pair to the
    // left. Qt::AlignCenter also carries the vertical flag, so it does not equal Qt::AlignHCenter
    // and stays left.
    layout->addStretch();
    RefreshStyle(m_iconLabel, "icon", icon);
    RefreshStyle(m_textLabel, "icon", icon);
}

void CIconButton::SetButtonText(const QString& text)
{
    m_textLabel->setText(text);
}

void CIconButton::RefreshStyle(QWidget* widget, const char* name, QVariant value)
{
    CWidgetUtils::RefreshStyle(widget, name, value);
}
