/*
 * Lays an icon, a dot and a spinner over a push button that still draws its own text. Both
 * constructors go through InitView, and the property setters store a value and then apply it to
 * the child widgets, so they work at any time after construction.
 */
#include "ctooltab.h"

#include "toolspinner.h"

#include <waitingspinnerwidget.h>

#include <QHBoxLayout>
#include <QLabel>

CToolTab::CToolTab(QWidget* parent) : QPushButton(parent)
{
    InitView();
}

CToolTab::CToolTab(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    InitView();
}

void CToolTab::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(m_leftMargin, 0, 8, 0);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setFixedSize(m_iconSize);
    layout->addWidget(m_icon, 0, Qt::AlignLeft);
    m_redDot = new QLabel(this);
    m_redDot->setObjectName(QStringLiteral("label_red_dot"));
    m_redDot->setFixedSize(8, 8);
    m_redDot->hide();
    layout->addWidget(m_redDot, 0, Qt::AlignRight);
    m_spinner = MakeToolSpinner(this, false, 5, 2, 3);
    layout->addWidget(m_spinner, 0, Qt::AlignRight);
}

void CToolTab::SetRedDotVisible(bool visible)
{
    if (m_redDot)
        m_redDot->setVisible(visible);
}

bool CToolTab::IsRedDotVisible() const
{
    // isHidden reads the label's own flag, so the answer stays right while the tab or its window
    // is not on screen; isVisible would give false then.
    return m_redDot && !m_redDot->isHidden();
}

void CToolTab::SetProcessing(bool processing)
{
    if (processing)
        m_spinner->start();
    else
        m_spinner->stop();
}

bool CToolTab::IsProcessing() const
{
    return m_spinner->isSpinning();
}

void CToolTab::SetIconSize(QSize size)
{
    m_iconSize = size;
    if (m_icon)
        m_icon->setFixedSize(size);
}

void CToolTab::SetIconNormal(const QString& path)
{
    m_iconNormal = path;
    UpdateIcon();
}

void CToolTab::SetIconDisable(const QString& path)
{
    m_iconDisable = path;
    UpdateIcon();
}

void CToolTab::SetLeftMargin(int margin)
{
    m_leftMargin = margin;
    if (layout())
        layout()->setContentsMargins(margin, 0, 8, 0);
}

void CToolTab::UpdateIcon()
{
    // Both paths go into one sheet, so either setter rewrites the whole rule. The two-argument arg
    // fills both places in one pass, which keeps a "%2" inside the first path from being replaced.
    if (m_icon)
        m_icon->setStyleSheet(
            QStringLiteral("QLabel{border-image: url(%1);}QLabel:disabled{border-image: url(%2);}")
                .arg(m_iconNormal, m_iconDisable));
}
