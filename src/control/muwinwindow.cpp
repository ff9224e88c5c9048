/*
 * Answers the window grip's question of what lies under a point. NativeHitTest turns native pixels
 * into window coordinates, HitTest asks calculateBorder for a resize band first, and what remains
 * is caption or client area depending on whether a child is there. The maximized state is followed
 * through changeEvent.
 */
#include "muwinwindow.h"

#include "cwindowgrip.h"

#include <QEvent>
#include <QIcon>
#include <QRect>

namespace {

constexpr int kBorder = 4;

} // namespace

MuWinWindow::MuWinWindow(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMinimumSize(800, 600);
    // Asking for the id creates the native window now, before the grip is attached.
    winId();
    // Presses on the resize bands and the caption go to the window manager; the grip also keeps
    // the resize cursor current while hovering the bands.
    new CWindowGrip(this, [this](const QPoint& nativePos) { return NativeHitTest(nativePos); });
    // The rule has no selector, so child widgets take this background too unless they set their
    // own.
    setStyleSheet(QStringLiteral("background-color: #52baff"));
}

MuWinWindow::~MuWinWindow() = default;

QString MuWinWindow::iconFileName() const
{
    return m_iconFileName;
}

void MuWinWindow::setWindowIcon(const QString& fileName)
{
    m_iconFileName = fileName;
    // The QWidget setter is not virtual: a call through a QWidget pointer sets the icon but leaves
    // m_iconFileName as it was.
    QWidget::setWindowIcon(QIcon(fileName));
}

void MuWinWindow::setWindowTitle(const QString& title)
{
    m_windowTitle = title;
    QWidget::setWindowTitle(title);
}

bool MuWinWindow::isMaximized() const
{
    return m_maximized;
}

bool MuWinWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    // Only Windows delivers non-client messages; elsewhere the hit test runs on mouse events.
    if (eventType != "windows_generic_MSG")
        return false;
    return QWidget::nativeEvent(eventType, message, result);
}

void MuWinWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

void MuWinWindow::changeEvent(QEvent* event)
{
    // The window manager keeps no frame outside the screen here, so only the state is followed.
    if (event->type() == QEvent::WindowStateChange)
        m_maximized = windowState().testFlag(Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

long long MuWinWindow::calculateBorder(const QPoint& pos) const
{
    // A maximized window offers no resize bands; HitTest can still turn this answer into caption.
    if (windowState().testFlag(Qt::WindowMaximized))
        return CWindowGrip::HitClient;
    const int w = width();
    const int h = height();
    const int b = kBorder;
    // The corners and edges do not overlap, so their order does not matter. At 800 x 600 the right
    // band starts at x 796 and spans y 4 to 595, so (797, 300) gives HitRight and (797, 2) gives
    // HitTopRight.
    const struct
    {
        QRect area;
        long long code;
    } bands[] = {
        {QRect(0, 0, b, b), CWindowGrip::HitTopLeft},
        {QRect(0, b, b, h - 2 * b), CWindowGrip::HitLeft},
        {QRect(w - b, 0, b, b), CWindowGrip::HitTopRight},
        {QRect(w - b, b, b, h - 2 * b), CWindowGrip::HitRight},
        {QRect(b, 0, w - 2 * b, b), CWindowGrip::HitTop},
        {QRect(0, h - b, b, b), CWindowGrip::HitBottomLeft},
        {QRect(w - b, h - b, b, b), CWindowGrip::HitBottomRight},
        {QRect(b, h - b, w - 2 * b, b), CWindowGrip::HitBottom},
    };
    for (const auto& band : bands) {
        if (band.area.contains(pos))
            return band.code;
    }
    return CWindowGrip::HitClient;
}

long long MuWinWindow::HitTest(const QPoint& pos) const
{
    const long long code = calculateBorder(pos);
    // A band wins over a child lying under it, since only a client answer is looked at again.
    if (code == CWindowGrip::HitClient && !childAt(pos))
        return CWindowGrip::HitCaption;
    return code;
}

int MuWinWindow::NativeHitTest(const QPoint& nativePos) const
{
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 the native point (1200, 300) becomes (800, 200).
    const QPoint global(qRound(nativePos.x() / ratio), qRound(nativePos.y() / ratio));
    const QPoint local = mapFromGlobal(global);
    if (!rect().contains(local))
        return CWindowGrip::HitNowhere;
    return static_cast<int>(HitTest(local));
}
