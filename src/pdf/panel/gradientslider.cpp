/*
 * Draws a slider as a gradient bar with a white handle. The bar is rendered into m_image, gamma
 * included, when the stops, the gamma or the size change; painting only copies that image and adds
 * the handle at the place handleRect derives from the value. The handle is drawn after the gamma
 * step and so keeps its plain colours.
 */
#include "gradientslider.h"

#include "colorgamma.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kHandle = 10;
const QColor kOutline(128, 128, 128);

} // namespace

GradientSlider::GradientSlider(QWidget* parent) : JumpableSlider(Qt::Horizontal, parent)
{
    m_stops = {{0.0, Qt::white}, {1.0, Qt::black}};
}

GradientSlider::~GradientSlider() = default;

void GradientSlider::setGradient(const QColor& first, const QColor& last)
{
    setGradient(QGradientStops{{0.0, first}, {1.0, last}});
}

void GradientSlider::setGradient(const QGradientStops& stops)
{
    if (stops.size() < 2) {
        qWarning("ColorSlider::setGradient: colors size should >= 2");
        return;
    }
    m_stops = stops;
    RenderGradient();
    update();
}

void GradientSlider::setGamma(float* gamma)
{
    // Only the pointer is kept, so the float must outlive its use here, and a change of it shows
    // at the next rendering.
    m_gamma = gamma;
    RenderGradient();
    update();
}

// The gradient follows the slider's own mapping: minimum at the left (or the bottom of a vertical
// slider), mirrored for an inverted appearance.
void GradientSlider::RenderGradient()
{
    // Without an area there is nothing to draw; the stops and gamma are kept, and resizeEvent
    // renders them later.
    if (width() < 1 || height() < 1)
        return;
    m_image = QImage(size(), QImage::Format_ARGB32);
    m_image.fill(Qt::transparent);
    const bool horizontal = orientation() == Qt::Horizontal;
    QPointF start = horizontal ? QPointF(0, 0) : QPointF(0, 1);
    QPointF end = horizontal ? QPointF(1, 0) : QPointF(0, 0);
    if (invertedAppearance())
        std::swap(start, end);
    QLinearGradient gradient(start, end);
    // The end points are fractions of the image, so (0, 1) above is the bottom left corner at
    // whatever size.
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    gradient.setStops(m_stops);
    QPainter painter(&m_image);
    painter.setPen(kOutline);
    painter.setBrush(gradient);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.end();
    applyGamma(m_gamma, m_image);
}

QRect GradientSlider::handleRect() const
{
    const double span = maximum() - minimum();
    // An empty range puts the handle at the minimum instead of dividing by zero.
    double frac = span > 0 ? (value() - minimum()) / span : 0.0;
    if (invertedAppearance())
        frac = 1.0 - frac;
    if (orientation() == Qt::Horizontal) {
        // The 5 is half of kHandle and keeps the handle inside the widget. At width 200, a
        // fraction of 0.2 gives x = 40 and a handle from 35; a fraction of 1 is held at 195.
        const double x = qBound(5.0, frac * width(), width() - 5.0);
        return QRect(int(x - 5), 0, kHandle, height());
    }
    // Widget y grows downwards, so the fraction is taken off the height to put the minimum at the
    // bottom.
    const double y = qBound(5.0, height() - frac * height(), height() - 5.0);
    return QRect(0, int(y - 5), width(), kHandle);
}

void GradientSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (!m_image.isNull())
        painter.drawImage(0, 0, m_image);
    painter.setPen(kOutline);
    painter.setBrush(Qt::white);
    // The outline lies inside the handle's rectangle.
    painter.drawRect(handleRect().adjusted(0, 0, -1, -1));
}

void GradientSlider::resizeEvent(QResizeEvent* event)
{
    JumpableSlider::resizeEvent(event);
    RenderGradient();
}
