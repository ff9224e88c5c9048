#include "loadbox.h"

#include "cgiflabel.h"

#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kSafetyMs = 180000;

} // namespace

LoadBox::LoadBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    InitView();
}

LoadBox::~LoadBox() = default;

void LoadBox::InitView()
{
    auto* layout = new QVBoxLayout(this);
    m_gifLabel = new CGifLabel(this);
    m_gifLabel->setFixedSize(32, 32);
    layout->addWidget(m_gifLabel, 0, Qt::AlignHCenter);
}

void LoadBox::StartLoad(bool margin)
{
    if (margin) {
        // The rounded, inset look of a box over a shadowed dialog; it stays for the box's life.
        setObjectName(QStringLiteral("mask_margin"));
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
    m_gifLabel->start();
    if (!m_safetyTimer) {
        m_safetyTimer = new QTimer(this);
        m_safetyTimer->setSingleShot(true);
        connect(m_safetyTimer, &QTimer::timeout, this, &LoadBox::OnSafetyTimeout);
    }
    m_safetyTimer->stop();
    m_safetyTimer->start(kSafetyMs);
}

void LoadBox::OnSafetyTimeout()
{
    hide();
    StopLoad();
}

void LoadBox::StopLoad()
{
    m_gifLabel->stop();
    if (m_safetyTimer && m_safetyTimer->isActive())
        m_safetyTimer->stop();
}

void LoadBox::AdjustParentSize()
{
    // A box without a parent has nothing to cover.
    if (isVisible() && parentWidget())
        resize(parentWidget()->size());
}
