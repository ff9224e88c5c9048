/*
 * Builds the shadowed container that callers fill through GetContainerWidget, and owns at most one
 * mask, which lives as a child of the masked widget.
 */
#include "oxdialog.h"

#include "masklabel.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

OxDialog::OxDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    InitContainer();
}

OxDialog::~OxDialog()
{
    // The mask belongs to another widget, so it would outlast the dialog if not deleted here.
    SlotHideMask();
}

void OxDialog::InitContainer()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("widget_container"));
    layout->addWidget(m_container, 0);
    // Lets the margin around the container show what is behind the window, with the shadow drawn
    // over it.
    setAttribute(Qt::WA_TranslucentBackground);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(10, 10, 10, 100));
    shadow->setBlurRadius(24);
    m_container->setGraphicsEffect(shadow);
}

QWidget* OxDialog::GetContainerWidget()
{
    return m_container;
}

void OxDialog::ShowMask(QWidget* widget)
{
    if (!m_maskLabel) {
        m_maskLabel = MaskLabel::CreateOver(widget);
        return;
    }
    // An existing mask follows its widget's current size; it is never moved to another widget.
    MaskLabel::CoverParent(m_maskLabel);
}

void OxDialog::SlotHideMask()
{
    // The pointer is already null if the masked widget took the mask with it, and deleting null
    // does nothing. The next ShowMask may then choose another widget.
    delete m_maskLabel.data();
    m_maskLabel.clear();
}
