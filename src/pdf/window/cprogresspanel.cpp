/*
 * Nests two grids: the panel's pins the card to the bottom right, 20 pixels from the edges, and
 * the card's holds the bar.
 */
#include "cprogresspanel.h"

#include <cshadowwidget.h>

#include <QGridLayout>
#include <QProgressBar>

CProgressPanel::CProgressPanel(QWidget* parent) : QWidget(parent), m_progressBar(new QProgressBar(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    auto* card = new CShadowWidget(this);
    layout->addWidget(card);

    auto* cardLayout = new QGridLayout(card);
    cardLayout->setContentsMargins(17, 17, 17, 17);
    // Holds the card to its layout's size, 208 + 2 x 17 = 242 by 6 + 2 x 17 = 40.
    cardLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_progressBar->setParent(card);
    m_progressBar->setFixedSize(208, 6);
    m_progressBar->setOrientation(Qt::Horizontal);
    m_progressBar->setTextVisible(false);
    m_progressBar->setValue(50);
    cardLayout->addWidget(m_progressBar);
}

void CProgressPanel::SetValue(int value)
{
    // QProgressBar ignores a value outside its range, by default 0 to 100.
    m_progressBar->setValue(value);
}
