/*
 * Gives a frameless main window its resizing, dragging and margin handling. The constructor hands
 * hitTest to a CWindowGrip as its callback, and the window filters its own events: a new native
 * window id makes the grip attach again, and a state change adjusts the margins. m_margins holds
 * what the caller asked for and m_frames the extra added while maximised. QWidget stores the sum
 * of the two, so the margin functions here hide QWidget's own and take the frame off again.
 */
#include "cframelesswindow.h"

#include "cwindowgrip.h"

#include <QEvent>

CFramelessWindow::CFramelessWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    installEventFilter(this);
    // The grip has to exist before setResizeable, which calls Attach on it.
    m_grip = new CWindowGrip(this, [this](const QPoint& p) { return hitTest(p); });
    setResizeable(true);
}

CFramelessWindow::~CFramelessWindow()
{
    // The title bar is usually a child: QWidget's destructor deletes it after this one has run, and
    // its destroyed signal must not reach a window that is no longer one.
    if (m_titleBar)
        disconnect(m_titleBar, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
    m_ignoreWidgets.clear();
}

void CFramelessWindow::setResizeable(bool resizeable)
{
    // Read before the flags change, since setWindowFlags hides the window; the last line of this
    // method puts the visibility back.
    const bool visible = isVisible();
    m_resizeable = resizeable;
    if (resizeable) {
        setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    } else {
        setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    }
    // Changing the flags may give the window a new native window, and hides it.
    m_grip->Attach();
    setVisible(visible);
}

void CFramelessWindow::setResizeableAreaWidth(int width)
{
    // At least one pixel, so that a width of 0 or less still leaves an edge to grab.
    m_borderWidth = qMax(1, width);
}

void CFramelessWindow::setTitleBar(QWidget* titleBar)
{
    // The bar is not owned here; its destroyed signal clears the pointer, so that hitTest never
    // maps a point into a deleted widget. With null the window has no caption area.
    m_titleBar = titleBar;
    if (titleBar)
        connect(titleBar, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
}

void CFramelessWindow::addIgnoreWidget(QWidget* widget)
{
    if (widget && !m_ignoreWidgets.contains(widget))
        m_ignoreWidgets.append(widget);
}

void CFramelessWindow::onTitleBarDestroyed()
{
    // A bar replaced by a later setTitleBar stays connected, so its end must not clear the pointer
    // to the present one.
    if (sender() == m_titleBar)
        m_titleBar = nullptr;
}

int CFramelessWindow::hitTest(const QPoint& nativePos) const
{
    if (m_resizeable) {
        // An axis whose minimum and maximum are equal cannot be resized: a width fixed at 800
        // makes horizontal false.
        const bool horizontal = minimumWidth() != maximumWidth();
        const bool vertical = minimumHeight() != maximumHeight();
        const int code = CWindowGrip::ResizeHitCode(CWindowGrip::NativeRect(this), nativePos, m_borderWidth,
                                                    horizontal, vertical);
        // The resize bands come first, so a point on the window's top edge resizes even where the
        // title bar lies under it.
        if (code != CWindowGrip::HitNowhere)
            return code;
    }
    if (!m_titleBar)
        return CWindowGrip::HitNowhere;
    const qreal ratio = devicePixelRatioF();
    // Qt's widget coordinates are device-independent: at a ratio of 1.5 the native point (300, 30)
    // becomes (200, 20).
    const QPoint global(int(nativePos.x() / ratio), int(nativePos.y() / ratio));
    const QPoint local = m_titleBar->mapFromGlobal(global);
    if (!m_titleBar->rect().contains(local))
        return CWindowGrip::HitNowhere;
    QWidget* child = m_titleBar->childAt(local);
    // Bare parts of the bar and ignored widgets drag the window, while other children, such as
    // buttons, keep their clicks. childAt returns the innermost visible child, so ignoring a
    // parent widget does not cover the widgets inside it.
    if (!child || m_ignoreWidgets.contains(child))
        return CWindowGrip::HitCaption;
    return CWindowGrip::HitNowhere;
}

// The hit test runs on Qt's mouse events (CWindowGrip), not on native messages.
bool CFramelessWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    return QMainWindow::nativeEvent(eventType, message, result);
}

bool CFramelessWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        if (event->type() == QEvent::WindowStateChange)
            FollowWindowState();
        else if (event->type() == QEvent::WinIdChange && m_grip)
            m_grip->Attach();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Window managers on X11 and Wayland place a maximised frameless window exactly on the work area,
// with no border outside the screen, so the frame to pad with is empty here.
void CFramelessWindow::FollowWindowState()
{
    if (isMaximized())
        applyMaximizedFrame(QMargins());
    else if (m_justMaximized)
        restoreNormalFrame();
}

void CFramelessWindow::applyMaximizedFrame(const QMargins& frame)
{
    m_frames = frame;
    // The call is qualified on purpose: this class's own setContentsMargins would store the sum in
    // m_margins, and the frame would be counted twice.
    QWidget::setContentsMargins(m_frames + m_margins);
    m_justMaximized = true;
}

void CFramelessWindow::restoreNormalFrame()
{
    QWidget::setContentsMargins(m_margins);
    m_frames = QMargins();
    m_justMaximized = false;
}

void CFramelessWindow::setContentsMargins(const QMargins& margins)
{
    // With margins of 4 and a frame of 8, QWidget gets 12, and contentsMargins answers 12 - 8 = 4.
    QWidget::setContentsMargins(margins + m_frames);
    m_margins = margins;
}

void CFramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

QMargins CFramelessWindow::contentsMargins() const
{
    return QWidget::contentsMargins() - m_frames;
}

QRect CFramelessWindow::contentsRect() const
{
    return QWidget::contentsRect().translated(-m_frames.left(), -m_frames.top());
}

void CFramelessWindow::getContentsMargins(int* left, int* top, int* right, int* bottom) const
{
    const QMargins inherited = QWidget::contentsMargins();
    if (left)
        *left = inherited.left();
    if (top)
        *top = inherited.top();
    if (right)
        *right = inherited.right();
    if (bottom)
        *bottom = inherited.bottom();
    if (left && top && right && bottom && isMaximized()) {
        *left -= m_frames.left();
        *top -= m_frames.top();
        *right -= m_frames.right();
        *bottom -= m_frames.bottom();
    }
}

void CFramelessWindow::showFullScreen()
{
    if (isMaximized()) {
        QWidget::setContentsMargins(m_margins);
        m_frames = QMargins();
    }
    QWidget::showFullScreen();
}
