/*
 * Keeps a background child at the dialog's size and manages at most one mask over another widget.
 * The background must exist from the constructor on, because resizeEvent uses it unchecked.
 */
#include "cdialognotitle.h"

#include "masklabel.h"

#include <QLabel>
#include <QResizeEvent>

CDialogNoTitle::CDialogNoTitle(bool shadow, QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    InitBackground(shadow);
}

CDialogNoTitle::~CDialogNoTitle()
{
    SlotHideMask();
}

void CDialogNoTitle::InitBackground(bool shadow)
{
    if (m_background)
        return;
    m_background = new QWidget(this);
    m_background->setObjectName(shadow ? QStringLiteral("widget_shadow") : QStringLiteral("widget_bk"));
}

void CDialogNoTitle::resizeEvent(QResizeEvent* event)
{
    m_background->resize(event->size());
    QDialog::resizeEvent(event);
}

void CDialogNoTitle::ShowMask(QWidget* widget)
{
    // Unlike the shadowed container dialog, a mask once shown is left exactly as it is.
    if (m_maskLabel)
        return;
    m_maskLabel = MaskLabel::CreateOver(widget);
}

void CDialogNoTitle::SlotHideMask()
{
    // The guarded pointer becomes null if the label is destroyed elsewhere, so this delete then
    // does nothing, and calling the slot again is harmless.
    delete m_maskLabel.data();
    m_maskLabel.clear();
}
