#include "cpopupwidget.h"

#include "cshadowwidget.h"
#include "cwindowcompositing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

CPopupWidget::CPopupWidget(QWidget* parent) : QWidget(parent)
{
    setPopup(true);
    // Where nothing blends translucent windows the shadow ring would show black: the popup is then
    // opaque and its content frame reaches the window's edge.
    if (CWindowCompositing::IsAvailable())
        setAttribute(Qt::WA_TranslucentBackground);
    InitContent();
    m_hideOnClose = true;
}

CPopupWidget::~CPopupWidget() = default;

void CPopupWidget::InitContent()
{
    auto* layout = new QVBoxLayout(this);
    // The transparent ring is where the content frame's shadow shows.
    const int ring = CWindowCompositing::IsAvailable() ? 12 : 0;
    layout->setContentsMargins(ring, ring, ring, ring);
    m_contentWidget = new CShadowWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("widget_content"));
    layout->addWidget(m_contentWidget, 0);
}

QWidget* CPopupWidget::contentWidget() const
{
    return m_contentWidget;
}

void CPopupWidget::setPopup(bool popup)
{
    m_popup = popup;
    if (popup) {
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    } else {
        // A tool window, not a tool tip: it appears without taking the keyboard from the window
        // under the pointer, and the window manager activates it when the user clicks into it, so its
        // line edits can be typed into.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    setAttribute(Qt::WA_ShowWithoutActivating, !popup);
}

void CPopupWidget::StartTimer(int msec)
{
    if (m_popup)
        return;
    if (!m_closeTimer) {
        m_closeTimer = new QTimer(this);
        m_closeTimer->setSingleShot(true);
        connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    }
    // A running countdown keeps its deadline: repeated leave notices must not postpone the close.
    if (!m_closeTimer->isActive())
        m_closeTimer->start(msec);
}

void CPopupWidget::StopTimer()
{
    if (m_closeTimer && m_closeTimer->isActive())
        m_closeTimer->stop();
}

bool CPopupWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        StopTimer();
        close();
    }
    return QWidget::event(event);
}

void CPopupWidget::showEvent(QShowEvent* event)
{
    // A popup shown without activation never has the keys itself: Escape is caught on its way to
    // the window that has them.
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void CPopupWidget::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool CPopupWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only Escape with nothing modal over the program: a dialog's Escape stays the dialog's. A child
    // popup of this one (closeEnabled cleared) closes first on its own.
    if (event->type() == QEvent::KeyPress && isVisible() && closeEnabled && watched->isWidgetType() &&
        !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CPopupWidget::enterEvent(QEvent* event)
{
    StopTimer();
    QWidget::enterEvent(event);
}

void CPopupWidget::leaveEvent(QEvent* event)
{
    StartTimer(200);
    QWidget::leaveEvent(event);
}

void CPopupWidget::closeEvent(QCloseEvent* event)
{
    // Never let Qt close or delete the popup: its owner reuses it.
    event->ignore();
    if (m_hideOnClose && closeEnabled) {
        hide();
        emit SignalPopupClose();
    }
}
