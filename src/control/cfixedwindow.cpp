/*
 * Builds a frameless window around one container widget and keeps its margin and shadow in step
 * with the window state. InitCentralWidget assembles the container from a title bar and a main
 * widget that two virtual factories supply; the constructor does not call it, because a subclass's
 * overrides take effect only once the subclass is being built. Later state changes go from
 * changeEvent to FollowWindowState. SetUseEffect has to come before InitCentralWidget, which picks
 * the container's name and adds the first shadow by that flag.
 */
#include "cfixedwindow.h"

#include "cstyletitlebar.h"
#include "cwidgetutils.h"
#include "titlebarparts.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kMargin = 12;

} // namespace

CFixedWindow::CFixedWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
}

CFixedWindow::~CFixedWindow() = default;

void CFixedWindow::SetUseEffect(bool use)
{
    m_useEffect = use;
}

void CFixedWindow::InitCentralWidget()
{
    auto* container = TitleBarParts::NewWindowContainer(this, kMargin);
    m_titleBar = NewTitleBar(container);
    TitleBarParts::StackInContainer(container, m_titleBar, NewMainWidget(container));
    setCentralWidget(container);
    container->setObjectName(m_useEffect ? QStringLiteral("widget_container_no")
                                         : QStringLiteral("widget_container_shadow"));
    RefreshStyle(container, "MaxState", false);
    // Without this the margin around the container would be filled with an opaque background
    // instead of letting the screen show through the shadow.
    setAttribute(Qt::WA_TranslucentBackground);
    AddShadow(container, true);
}

CStyleTitleBar* CFixedWindow::NewTitleBar(QWidget* parent)
{
    return new CStyleTitleBar(parent);
}

QWidget* CFixedWindow::NewMainWidget(QWidget* parent)
{
    return new QWidget(parent);
}

void CFixedWindow::RefreshStyle(QWidget* widget, const char* name, QVariant value)
{
    CWidgetUtils::RefreshStyle(widget, name, value);
}

void CFixedWindow::AddShadow(QWidget* widget, bool add)
{
    if (!m_useEffect || !widget)
        return;
    // The pointer doubles as the record of an installed effect, so asking twice for the same state
    // changes nothing.
    if (add && !m_shadowEffect) {
        m_shadowEffect = new QGraphicsDropShadowEffect(this);
        m_shadowEffect->setOffset(0, 0);
        m_shadowEffect->setColor(QColor(0, 0, 0, 100));
        m_shadowEffect->setBlurRadius(24);
        widget->setGraphicsEffect(m_shadowEffect);
    } else if (!add && m_shadowEffect) {
        // setGraphicsEffect(nullptr) deletes the installed effect.
        widget->setGraphicsEffect(nullptr);
        m_shadowEffect = nullptr;
    }
}

void CFixedWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        FollowWindowState();
    QMainWindow::changeEvent(event);
}

void CFixedWindow::FollowWindowState()
{
    const bool maximized = isMaximized();
    if (auto* bar = findChild<CStyleTitleBar*>(QStringLiteral("title_bar")))
        RefreshStyle(bar->findChild<QPushButton*>(QStringLiteral("max_button")), "MaxState", maximized);
    QWidget* container = centralWidget();
    if (!container)
        return;
    const int margin = maximized ? 0 : kMargin;
    if (container->layout())
        container->layout()->setContentsMargins(margin, margin, margin, margin);
    RefreshStyle(container, "MaxState", maximized);
    if (maximized) {
        AddShadow(container, false);
        return;
    }
    // The shadow comes back a moment later, once the restored geometry has settled; not when the
    // window was maximised again in the meantime.
    QPointer<QWidget> guard(container);
    // The guard turns null if the container is deleted within the 10 ms, and the comparison with
    // centralWidget() rejects one that was replaced.
    QTimer::singleShot(10, this, [this, guard] {
        if (guard && guard == centralWidget() && !isMaximized())
            AddShadow(guard, true);
    });
}

CStyleTitleBar* CFixedWindow::GetTitleBar()
{
    return m_titleBar;
}
