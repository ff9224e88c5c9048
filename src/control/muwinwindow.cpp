#include "muwinwindow.h"

#include "nativeframe.h"

#include <QIcon>
#include <QMouseEvent>
#include <QRect>

namespace {

constexpr int kBorder = 4;

Qt::Edges EdgesOf(long long code)
{
    switch (code) {
    case MuWinWindow::HitLeft:
        return Qt::LeftEdge;
    case MuWinWindow::HitRight:
        return Qt::RightEdge;
    case MuWinWindow::HitTop:
        return Qt::TopEdge;
    case MuWinWindow::HitBottom:
        return Qt::BottomEdge;
    case MuWinWindow::HitTopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case MuWinWindow::HitTopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case MuWinWindow::HitBottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case MuWinWindow::HitBottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return Qt::Edges();
    }
}

Qt::CursorShape CursorOf(long long code)
{
    switch (code) {
    case MuWinWindow::HitLeft:
    case MuWinWindow::HitRight:
        return Qt::SizeHorCursor;
    case MuWinWindow::HitTop:
    case MuWinWindow::HitBottom:
        return Qt::SizeVerCursor;
    case MuWinWindow::HitTopLeft:
    case MuWinWindow::HitBottomRight:
        return Qt::SizeFDiagCursor;
    case MuWinWindow::HitTopRight:
    case MuWinWindow::HitBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

MuWinWindow::MuWinWindow(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMinimumSize(800, 600);
    // Moves over the bare window keep the resize cursor current, as the system frame would.
    setMouseTracking(true);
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
    if (event->type() == QEvent::WindowStateChange)
        m_maximized = windowState().testFlag(Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

long long MuWinWindow::calculateBorder(const QPoint& pos) const
{
    if (windowState().testFlag(Qt::WindowMaximized))
        return HitClient;
    const int w = width();
    const int h = height();
    const int b = kBorder;
    const struct
    {
        QRect area;
        long long code;
    } bands[] = {
        {QRect(0, 0, b, b), HitTopLeft},
        {QRect(0, b, b, h - 2 * b), HitLeft},
        {QRect(w - b, 0, b, b), HitTopRight},
        {QRect(w - b, b, b, h - 2 * b), HitRight},
        {QRect(b, 0, w - 2 * b, b), HitTop},
        {QRect(0, h - b, b, b), HitBottomLeft},
        {QRect(w - b, h - b, b, b), HitBottomRight},
        {QRect(b, h - b, w - 2 * b, b), HitBottom},
    };
    for (const auto& band : bands) {
        if (band.area.contains(pos))
            return band.code;
    }
    return HitClient;
}

long long MuWinWindow::HitTest(const QPoint& pos) const
{
    const long long code = calculateBorder(pos);
    if (code == HitClient && !childAt(pos))
        return HitCaption;
    return code;
}

void MuWinWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const long long code = HitTest(event->pos());
        if (code == HitCaption)
            NativeFrame::StartSystemMove(this);
        else if (code != HitClient)
            NativeFrame::StartSystemResize(this, EdgesOf(code));
    }
    QWidget::mousePressEvent(event);
}

void MuWinWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        setCursor(CursorOf(calculateBorder(event->pos())));
    QWidget::mouseMoveEvent(event);
}

void MuWinWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on the caption zooms or restores the window, as on a system title bar.
    if (event->button() == Qt::LeftButton && HitTest(event->pos()) == HitCaption)
        QWidget::isMaximized() ? showNormal() : showMaximized();
    QWidget::mouseDoubleClickEvent(event);
}
