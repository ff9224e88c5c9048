/*
 * Lets a frameless window be moved and resized with the mouse. A filter on the native window turns
 * a left press into a hit code through the caller's hit test, and the code decides between
 * resizing, moving and leaving the press to the widgets. A gesture is offered to the window
 * manager first; a ManualDrag follows the mouse if that is refused. Hovering with no button down
 * uses the same codes to set the cursor and give it back. Attach must run again after the native
 * window is recreated, because the filter sits on that window.
 */
#include "cwindowgrip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Follows the mouse for a move or resize the window manager would not take: active from the
// press until the button is released.
class ManualDrag : public QObject
{
public:
    // The window owns its follower as a child object, so m_window stays valid for as long as the
    // follower lives.
    ManualDrag(QWidget* window, Qt::Edges edges, const QPoint& start)
        : QObject(window), m_window(window), m_edges(edges), m_start(start), m_geometry(window->geometry())
    {
        // A press whose release never arrived leaves an old follower behind: replace it.
        for (QObject* old : window->children()) {
            if (old->objectName() == QLatin1String("manual_drag"))
                old->deleteLater();
        }
        // Named only after the loop: this object is already among the window's children and would
        // otherwise schedule its own deletion.
        setObjectName(QStringLiteral("manual_drag"));
        // Filtering the whole application catches the moves and the release whichever widget
        // receives them.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            // Deferred, since this object's own filter is still running.
            deleteLater();
            qApp->removeEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::MouseMove)
            return false;
        // Measured from the press, not from the last move, so seeing one move twice (native
        // window, then widget) does no harm.
        const QPoint delta = static_cast<QMouseEvent*>(event)->globalPos() - m_start;
        m_window->setGeometry(Follow(delta));
        return false;
    }

private:
    QRect Follow(const QPoint& delta) const
    {
        if (!m_edges)
            return m_geometry.translated(delta);
        QRect r = m_geometry;
        const QSize min = m_window->minimumSize();
        // The dragged edge stops before the minimum size is undercut while the opposite edge stays
        // put. With left 100, right 499 and a minimum width of 200, left goes no further than 299.
        if (m_edges & Qt::LeftEdge)
            r.setLeft(qMin(r.left() + delta.x(), r.right() - min.width()));
        if (m_edges & Qt::RightEdge)
            r.setRight(qMax(r.right() + delta.x(), r.left() + min.width()));
        if (m_edges & Qt::TopEdge)
            r.setTop(qMin(r.top() + delta.y(), r.bottom() - min.height()));
        if (m_edges & Qt::BottomEdge)
            r.setBottom(qMax(r.bottom() + delta.y(), r.top() + min.height()));
        return r;
    }

    QWidget* m_window;
    Qt::Edges m_edges;
    QPoint m_start;
    QRect m_geometry;
};

bool IsResizeCode(int code)
{
    // Relies on the resize codes being contiguous in HitCode, 10 to 17; a code added inside that
    // range counts as a resize band.
    return code >= CWindowGrip::HitLeft && code <= CWindowGrip::HitBottomRight;
}

} // namespace

CWindowGrip::CWindowGrip(QWidget* window, HitTest hitTest)
    : QObject(window), m_window(window), m_hitTest(std::move(hitTest))
{
    Attach();
}

void CWindowGrip::Attach()
{
    // Asking for the id forces the native window into being; before that windowHandle() may be
    // null.
    m_window->winId();
    // Qt keeps one entry per filter object, so calling this again on the same handle does not
    // double the events.
    if (QWindow* handle = m_window->windowHandle())
        handle->installEventFilter(this);
}

int CWindowGrip::ResizeHitCode(const QRect& r, const QPoint& p, int b, bool horizontal, bool vertical)
{
    // One past the last pixel, unlike QRect::right(). For x 100, width 400 and a band of 8, the
    // left band is 100 to 107 and the right band 492 to 499.
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    const bool left = p.x() >= r.x() && p.x() < r.x() + b;
    const bool rightBand = p.x() >= right - b && p.x() < right;
    const bool top = p.y() >= r.y() && p.y() < r.y() + b;
    const bool bottomBand = p.y() >= bottom - b && p.y() < bottom;
    int code = HitNowhere;
    if (horizontal) {
        if (left)
            code = HitLeft;
        if (rightBand)
            code = HitRight;
    }
    if (vertical) {
        if (bottomBand)
            code = HitBottom;
        if (top)
            code = HitTop;
    }
    // Later assignments win, so corners must be tested after the edges. Where bands overlap on a
    // tiny window, right beats left and top beats bottom.
    if (horizontal && vertical) {
        if (left && bottomBand)
            code = HitBottomLeft;
        if (rightBand && bottomBand)
            code = HitBottomRight;
        if (left && top)
            code = HitTopLeft;
        if (rightBand && top)
            code = HitTopRight;
    }
    return code;
}

Qt::Edges CWindowGrip::EdgesOf(int hitCode)
{
    switch (hitCode) {
    case HitLeft:
        return Qt::LeftEdge;
    case HitRight:
        return Qt::RightEdge;
    case HitTop:
        return Qt::TopEdge;
    case HitBottom:
        return Qt::BottomEdge;
    case HitTopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return Qt::Edges();
    }
}

Qt::CursorShape CWindowGrip::CursorOf(int hitCode)
{
    switch (hitCode) {
    case HitLeft:
    case HitRight:
        return Qt::SizeHorCursor;
    case HitTop:
    case HitBottom:
        return Qt::SizeVerCursor;
    case HitTopLeft:
    case HitBottomRight:
        return Qt::SizeFDiagCursor;
    case HitTopRight:
    case HitBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect CWindowGrip::NativeRect(const QWidget* window)
{
    // Scaled and rounded the same way as NativePos, so a hit test can compare the two. At ratio
    // 1.5 a frame at x 101 gives 152.
    const qreal ratio = window->devicePixelRatioF();
    const QRect frame = window->frameGeometry();
    return QRect(QPoint(qRound(frame.x() * ratio), qRound(frame.y() * ratio)),
                 QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
}

// True means the window manager took the gesture; false means a null window or that a ManualDrag
// has taken over.
bool CWindowGrip::StartMove(QWidget* window, const QPoint& pressPos)
{
    if (!window)
        return false;
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return true;
    new ManualDrag(window, Qt::Edges(), pressPos);
    return false;
}

bool CWindowGrip::StartResize(QWidget* window, Qt::Edges edges, const QPoint& pressPos)
{
    if (!window)
        return false;
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemResize(edges))
        return true;
    new ManualDrag(window, edges, pressPos);
    return false;
}

void CWindowGrip::ToggleMaximized(QWidget* window)
{
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

QPoint CWindowGrip::NativePos(const QPoint& globalPos) const
{
    const qreal ratio = m_window->devicePixelRatioF();
    return QPoint(qRound(globalPos.x() * ratio), qRound(globalPos.y() * ratio));
}

bool CWindowGrip::eventFilter(QObject* watched, QEvent* event)
{
    // Compared with the current handle, so events from a replaced native window are ignored.
    if (watched == m_window->windowHandle()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return HandlePress(static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            HandleHover(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Leave:
            RestoreCursor(QCursor::pos());
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool CWindowGrip::HandlePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_window->isFullScreen())
        return false;
    const int code = m_hitTest(NativePos(event->globalPos()));
    // A maximised window has no working resize bands: the press falls through to the widgets.
    if (IsResizeCode(code) && !m_window->isMaximized()) {
        StartResize(m_window, EdgesOf(code), event->globalPos());
        return true;
    }
    if (code == HitCaption) {
        StartMove(m_window, event->globalPos());
        // Consumed whichever way the move was started, so the widget below never sees this press.
        return true;
    }
    return false;
}

void CWindowGrip::HandleHover(QMouseEvent* event)
{
    // With a button down a drag or selection may be going on, and its cursor must not change.
    if (event->buttons() != Qt::NoButton || m_window->isMaximized() || m_window->isFullScreen())
        return;
    const int code = m_hitTest(NativePos(event->globalPos()));
    if (IsResizeCode(code)) {
        m_window->windowHandle()->setCursor(CursorOf(code));
        m_cursorOverridden = true;
    } else {
        RestoreCursor(event->globalPos());
    }
}

// Gives the cursor back to the widget under the mouse once the pointer leaves a resize band.
void CWindowGrip::RestoreCursor(const QPoint& globalPos)
{
    // Without an override the cursor belongs to the widgets and is left alone.
    if (!m_cursorOverridden)
        return;
    m_cursorOverridden = false;
    QWidget* under = m_window->childAt(m_window->mapFromGlobal(globalPos));
    m_window->windowHandle()->setCursor(under ? under->cursor() : m_window->cursor());
}
