/*
 * Freezes the desktop into a picture, covers the screens with it and reads the colour under the
 * pointer from that picture, not from the live screen. startPick sets up the picture, its image
 * copy for pixel reads and the ratio between them and the window; SetCursorPos then keeps the
 * pointer and the picked colour in step for painting and for the release that reports it. Without
 * a picture the portal supplies the colour. Either way the pick ends in close(), which deletes the
 * picker.
 */
#include "ccolorpicker.h"

#include <cwidgetutils.h>
#include <portalcolorpicker.h>

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace {

// 50 units of the screen shown on 100 give the magnifier its factor of two.
constexpr int kSourceSide = 50;
constexpr int kMagnifierSide = 100;

CColorPicker::GrabFunction& InjectedGrab()
{
    static CColorPicker::GrabFunction grab;
    return grab;
}

// Every screen at once: the colour may be on another screen than the pointer when the pick starts.
QPixmap GrabDesktop(QRect* area)
{
    *area = CWidgetUtils::GetAllScreenGeometry(false);
    if (area->isEmpty())
        return QPixmap();
    return CWidgetUtils::GrabAllScreenPixMap();
}

} // namespace

CColorPicker::CColorPicker(QWidget* parent) : TransparentWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, move events would come only while a button is held, and the magnifier
    // would not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

CColorPicker::~CColorPicker() = default;

void CColorPicker::SetGrabFunction(GrabFunction grab)
{
    InjectedGrab() = std::move(grab);
}

bool CColorPicker::startPick()
{
    QRect area;
    m_screenshot = InjectedGrab() ? InjectedGrab()(&area) : GrabDesktop(&area);
    if (m_screenshot.isNull() || area.isEmpty()) {
        PickThroughPortal();
        return false;
    }
    m_pixels = m_screenshot.toImage();
    // Picture pixels for each window unit: a picture 3840 wide over an area 1920 wide gives 2.
    m_dpr = qreal(m_screenshot.width()) / area.width();
    move(area.topLeft());
    setFixedSize(area.size());
    // The pointer's place is global and the window starts at the area's corner, which need not be
    // (0, 0) with several screens. Set before show() so that the first paint has the magnifier.
    SetCursorPos(QCursor::pos() - area.topLeft());
    show();
    update();
    activateWindow();
    raise();
    return true;
}

// Wayland gives programs no picture of the screen: the desktop's own picker asks the user.
void CColorPicker::PickThroughPortal()
{
    m_screenshot = QPixmap();
    // One request for each picker: a second startPick does not ask the user again.
    if (m_portal)
        return;
    m_portal = new OxBase::PortalColorPicker(this);
    connect(m_portal, &OxBase::PortalColorPicker::SignalPicked, this, [this](const QColor& color) {
        m_picked = color;
        emit colorSelected(color);
        close();
    });
    connect(m_portal, &OxBase::PortalColorPicker::SignalCancelled, this, &QWidget::close);
    connect(m_portal, &OxBase::PortalColorPicker::SignalUnavailable, this, [this] {
        emit pickUnavailable();
        close();
    });
    m_portal->Start();
}

void CColorPicker::placeOnFirstScreen()
{
    const QRect screen = CWidgetUtils::GetScreenGeometry(0, false);
    move(screen.topLeft());
    setFixedSize(screen.size());
}

QRect CColorPicker::MagnifierRect(const QPoint& cursor)
{
    const float half = kMagnifierSide / 2.0f;
    // A pointer at x = 100 gives a left edge of 50, so the pointer is in the middle.
    return QRect(int(std::ceil(float(cursor.x()) - half)), int(std::ceil(float(cursor.y()) - half)),
                 kMagnifierSide, kMagnifierSide);
}

QRect CColorPicker::SourceRect(const QPoint& cursor, qreal dpr)
{
    // Works in window units first and scales last: x = 100 with a ratio of 2 starts at 75 * 2 =
    // 150 and spans 100 picture pixels.
    const float half = kSourceSide / 2.0f;
    const float sx = std::ceil(float(cursor.x()) - half);
    const float sy = std::ceil(float(cursor.y()) - half);
    return QRect(int(sx * dpr), int(sy * dpr), int(kSourceSide * dpr), int(kSourceSide * dpr));
}

// The picture's pixel under the pointer, opaque.
void CColorPicker::SetCursorPos(const QPoint& pos)
{
    m_cursor = pos;
    if (m_pixels.isNull())
        return;
    // Kept inside the image, since the pointer may lie outside the picture.
    const int x = qBound(0, int(pos.x() * m_dpr), m_pixels.width() - 1);
    const int y = qBound(0, int(pos.y() * m_dpr), m_pixels.height() - 1);
    m_picked = m_pixels.pixelColor(x, y);
    m_picked.setAlpha(255);
}

QPixmap CColorPicker::Magnifier() const
{
    const QRect source = SourceRect(m_cursor, m_dpr).intersected(m_screenshot.rect());
    // Needed before copy(), which takes an empty rectangle to mean the whole picture.
    if (source.isEmpty())
        return QPixmap();
    const QPixmap piece = m_screenshot.copy(source);
    // Fast scaling repeats pixels without blending, so neighbouring colours stay distinct.
    const QPixmap scaled = piece.scaled(piece.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int side = qMin(scaled.width(), scaled.height());
    QPixmap round(side, side);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(0, 0, side, side);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, scaled);
    return round;
}

void CColorPicker::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // The frozen picture is the backdrop: without a compositing window manager a translucent
    // window would show black, and the picture is what the magnifier reads anyway.
    if (!m_screenshot.isNull())
        painter.drawPixmap(rect(), m_screenshot);
    if (m_cursor.isNull())
        return;
    const QPixmap magnifier = Magnifier();
    if (magnifier.isNull())
        return;
    const QRect target = MagnifierRect(m_cursor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, magnifier);
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(target);
}

void CColorPicker::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void CColorPicker::mouseMoveEvent(QMouseEvent* event)
{
    SetCursorPos(event->pos());
    update();
}

void CColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Takes the colour where the button is released, even if no move event came for that
        // place.
        SetCursorPos(event->pos());
        emit colorSelected(m_picked);
        close();
    } else if (event->button() == Qt::RightButton) {
        close();
    }
    // The picker still exists here: closing only schedules its deletion for the event loop.
    QWidget::mouseReleaseEvent(event);
}

void CColorPicker::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
