#include "cwindowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <optional>

namespace {

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Corrects the window's place once, after the paint of its first expose, then goes.
class FirstExposeWatch : public QObject
{
public:
    explicit FirstExposeWatch(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_window && watched == m_window->windowHandle() &&
            m_window->windowHandle()->isExposed()) {
            // After the paint this expose starts: the first picture is not held up by the check.
            QTimer::singleShot(0, m_window, [window = m_window] { CWindowPlace::Correct(window); });
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void CWindowPlace::Watch(QWidget* window)
{
    if (!window || !window->isWindow() || !OnX11())
        return;
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(new FirstExposeWatch(window));
}

// Xlib's macros (None, Bool, Status, Expose) clash with Qt's names: it comes after every use of them.
#include <X11/Xlib.h>

namespace {

// A connection of its own: the toolkit's is not reachable through its public interface. Opened
// once the window is on screen, never before the first paint.
struct ServerConnection
{
    ServerConnection() : display(XOpenDisplay(nullptr)) {}
    ~ServerConnection()
    {
        if (display)
            XCloseDisplay(display);
    }
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;
    ::Display* display;
};

struct NativePlace
{
    int x = 0;
    int y = 0;
    XWindowAttributes attributes{};
};

std::optional<NativePlace> ReadPlace(::Display* display, ::Window window)
{
    NativePlace place;
    ::Window child = 0;
    if (!XGetWindowAttributes(display, window, &place.attributes))
        return std::nullopt;
    if (!XTranslateCoordinates(display, window, place.attributes.root, 0, 0, &place.x, &place.y, &child))
        return std::nullopt;
    return place;
}

QPoint ToolkitPlace(QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->position() : window->pos();
}

QPoint FromNative(QWidget* window, int x, int y)
{
    const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
    return QPoint(int(std::lround(x / ratio)), int(std::lround(y / ratio)));
}

} // namespace

bool CWindowPlace::Correct(QWidget* window)
{
    if (!window || !OnX11() || !window->windowHandle() || !window->internalWinId())
        return false;
    ServerConnection server;
    if (!server.display)
        return false;
    const ::Window native = ::Window(window->internalWinId());
    const std::optional<NativePlace> place = ReadPlace(server.display, native);
    if (!place || FromNative(window, place->x, place->y) == ToolkitPlace(window))
        return false;
    // The notice a window manager sends a window it moved without resizing it: the place on the
    // root window, the size as it is.
    XEvent notice{};
    notice.xconfigure.type = ConfigureNotify;
    notice.xconfigure.display = server.display;
    notice.xconfigure.event = native;
    notice.xconfigure.window = native;
    notice.xconfigure.x = place->x;
    notice.xconfigure.y = place->y;
    notice.xconfigure.width = place->attributes.width;
    notice.xconfigure.height = place->attributes.height;
    notice.xconfigure.border_width = place->attributes.border_width;
    notice.xconfigure.above = 0;
    notice.xconfigure.override_redirect = False;
    const bool sent = XSendEvent(server.display, native, False, StructureNotifyMask, &notice) != 0;
    XSync(server.display, False);
    return sent;
}
