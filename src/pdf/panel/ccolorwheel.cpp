/*
 * Draws a hue and saturation disc into a cached image and sets round markers over it for the
 * current colour and for the companions a combination rule derives from it. RenderWheel sets
 * m_radius and paints the image; colorAt and markerPosition are opposite mappings over that
 * radius, so their angle and centre conventions must change together. A new hue or saturation only
 * repaints, while a new brightness, size or gamma renders the image again.
 */
#include "ccolorwheel.h"

#include "colorgamma.h"
#include "icombination.h"

#include <QConicalGradient>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int kMarkerRadius = 4;
constexpr int kCombinationMarkerRadius = 3;

qreal HueOf(const QColor& color)
{
    // Qt reports hue -1 for a grey; 0 gives it a usable angle, and its saturation of 0 puts the
    // marker on the centre.
    return qMax<qreal>(0.0, color.hsvHueF());
}

} // namespace

CColorWheel::CColorWheel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CColorWheel::~CColorWheel() = default;

void CColorWheel::setColor(const QColor& color)
{
    if (!isEnabled())
        return;
    const bool newBrightness = color.value() != m_color.value();
    m_color = color;
    if (newBrightness)
        RenderWheel();
    update();
}

void CColorWheel::setCombination(colorcombo::ICombination* combination)
{
    m_combination = combination;
    repaint();
}

void CColorWheel::setGamma(float* gamma)
{
    // The pointer is kept, not the number: it must stay valid while set, and a change of the float
    // behind it shows only after the next RenderWheel.
    m_gamma = gamma;
    RenderWheel();
    update();
}

QColor CColorWheel::colorAt(const QPointF& point) const
{
    if (m_radius <= 0)
        return QColor();
    // QLineF counts angles counter-clockwise as seen on screen, so a point straight above the
    // centre gives 90 degrees and hue 0.25.
    const QLineF line(QPointF(rect().center()), point);
    qreal angle = line.angle();
    if (angle >= 360.0)
        angle = 0.0;
    const qreal saturation = qMin<qreal>(1.0, line.length() / m_radius);
    return QColor::fromHsvF(angle / 360.0, saturation, m_color.valueF(), 1.0);
}

QPointF CColorWheel::markerPosition(const QColor& color) const
{
    const qreal angle = HueOf(color) * 2 * M_PI;
    const qreal distance = color.hsvSaturationF() * m_radius;
    const QPointF centre(rect().center());
    return QPointF(centre.x() + std::cos(angle) * distance, centre.y() - std::sin(angle) * distance);
}

void CColorWheel::RenderWheel()
{
    // A 200 x 100 widget gets 100 / 2 - 4 = 46; the 4 leaves room for a marker of kMarkerRadius on
    // the rim.
    m_radius = qMin(width(), height()) / 2 - 4;
    m_wheel = QImage(size(), QImage::Format_ARGB32);
    m_wheel.fill(Qt::transparent);
    ++m_renderCount;
    if (m_radius <= 0)
        return;
    const QPointF centre(rect().center());
    const qreal value = m_color.valueF();
    QConicalGradient hues(centre, 0);
    for (int k = 0; k < 360; k += 60)
        hues.setColorAt(k / 360.0, QColor::fromHsvF(k / 360.0, 1.0, value, 1.0));
    // Repeats the hue of the first stop, so the ring closes from 300 degrees back to red.
    hues.setColorAt(1.0, QColor::fromHsvF(0.0, 1.0, value, 1.0));
    QRadialGradient whiteness(centre, m_radius);
    whiteness.setColorAt(0.0, QColor::fromHsvF(0.0, 0.0, value, 1.0));
    whiteness.setColorAt(1.0, Qt::transparent);
    QPainter painter(&m_wheel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    painter.setBrush(hues);
    painter.drawEllipse(centre, m_radius, m_radius);
    painter.setBrush(whiteness);
    painter.drawEllipse(centre, m_radius, m_radius);
    painter.end();
    applyGamma(m_gamma, m_wheel);
}

void CColorWheel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_wheel.isNull())
        painter.drawImage(0, 0, m_wheel);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(markerPosition(m_color), kMarkerRadius, kMarkerRadius);
    if (!m_combination)
        return;
    QVector<QColor> colors = m_combination->genColors(m_color);
    for (const QColor& color : colors)
        painter.drawEllipse(markerPosition(color), kCombinationMarkerRadius, kCombinationMarkerRadius);
    colors.append(m_color);
    // Sent on each paint while a rule is set, with the companions first and the base colour last.
    emit combinationColorChanged(colors);
}

void CColorWheel::resizeEvent(QResizeEvent* event)
{
    RenderWheel();
    QWidget::resizeEvent(event);
}

void CColorWheel::PickAt(const QPointF& point)
{
    // A wheel too small to draw has no colours to give.
    const QColor picked = colorAt(point);
    if (!picked.isValid())
        return;
    // The picked colour keeps the brightness of m_color, so the cached disc still fits and a
    // repaint is enough.
    m_color = picked;
    emit colorSelected(m_color);
    update();
}

void CColorWheel::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        PickAt(event->localPos());
    else
        QWidget::mousePressEvent(event);
}

void CColorWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        PickAt(event->localPos());
    else
        QWidget::mouseMoveEvent(event);
}
