/*
 * Animates a ring of lines in which one has the full colour and those behind it fade. A timer
 * advances m_currentCounter, the index of that line, and requests a repaint; painting derives each
 * line's opacity from its distance to the index. Changing line count or speed recomputes the timer
 * interval, changing line length or inner radius the fixed widget size, while colour and fade
 * settings are simply read at the next paint.
 */
#include "waitingspinnerwidget.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

WaitingSpinnerWidget::WaitingSpinnerWidget(QWidget* parent, bool centerOnParent,
                                           bool disableParentWhenSpinning)
    : QWidget(parent), m_centerOnParent(centerOnParent),
      m_disableParentWhenSpinning(disableParentWhenSpinning)
{
    initialize();
}

WaitingSpinnerWidget::WaitingSpinnerWidget(Qt::WindowModality modality, QWidget* parent, bool centerOnParent,
                                           bool disableParentWhenSpinning)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), m_centerOnParent(centerOnParent),
      m_disableParentWhenSpinning(disableParentWhenSpinning)
{
    initialize();
    setWindowModality(modality);
    setAttribute(Qt::WA_TranslucentBackground);
}

WaitingSpinnerWidget::~WaitingSpinnerWidget() = default;

// The timer must exist before updateTimer sets its interval. The explicit hide() keeps the spinner
// hidden when its parent is shown, until start() is called.
void WaitingSpinnerWidget::initialize()
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &WaitingSpinnerWidget::rotate);
    updateSize();
    updateTimer();
    hide();
}

// Positions the widget before showing it. A second call while the timer runs neither restarts it
// nor resets the counter, so the animation does not jump.
void WaitingSpinnerWidget::start()
{
    updatePosition();
    m_isSpinning = true;
    show();
    if (m_disableParentWhenSpinning)
        setParentEnabled(false);
    if (!m_timer->isActive()) {
        m_timer->start();
        m_currentCounter = 0;
    }
}

// Re-enables the parent whenever the option is set, even if the parent was disabled before
// start().
void WaitingSpinnerWidget::stop()
{
    m_isSpinning = false;
    hide();
    if (m_disableParentWhenSpinning)
        setParentEnabled(true);
    if (m_timer->isActive()) {
        m_timer->stop();
        m_currentCounter = 0;
    }
}

void WaitingSpinnerWidget::setParentEnabled(bool enabled)
{
    if (parentWidget())
        parentWidget()->setEnabled(enabled);
}

void WaitingSpinnerWidget::rotate()
{
    ++m_currentCounter;
    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    update();
}

void WaitingSpinnerWidget::setColor(QColor color)
{
    m_color = color;
}

// Clamped to 0..100 because paintEvent passes it as a percentage with Qt::RelativeSize.
void WaitingSpinnerWidget::setRoundness(double roundness)
{
    m_roundness = std::max(0.0, std::min(100.0, roundness));
}

void WaitingSpinnerWidget::setMinimumTrailOpacity(double minimumTrailOpacity)
{
    m_minimumTrailOpacity = minimumTrailOpacity;
}

void WaitingSpinnerWidget::setTrailFadePercentage(double trail)
{
    m_trailFadePercentage = trail;
}

void WaitingSpinnerWidget::setRevolutionsPerSecond(double revolutionsPerSecond)
{
    m_revolutionsPerSecond = revolutionsPerSecond;
    updateTimer();
}

// The counter restarts at 0 because the old index may lie beyond the new number of lines.
void WaitingSpinnerWidget::setNumberOfLines(int lines)
{
    m_numberOfLines = lines;
    m_currentCounter = 0;
    updateTimer();
}

void WaitingSpinnerWidget::setLineLength(int length)
{
    m_lineLength = length;
    updateSize();
}

void WaitingSpinnerWidget::setLineWidth(int width)
{
    m_lineWidth = width;
    updateSize();
}

void WaitingSpinnerWidget::setInnerRadius(int radius)
{
    m_innerRadius = radius;
    updateSize();
}

QColor WaitingSpinnerWidget::color()
{
    return m_color;
}

double WaitingSpinnerWidget::roundness()
{
    return m_roundness;
}

double WaitingSpinnerWidget::minimumTrailOpacity()
{
    return m_minimumTrailOpacity;
}

double WaitingSpinnerWidget::trailFadePercentage()
{
    return m_trailFadePercentage;
}

double WaitingSpinnerWidget::revolutionsPersSecond()
{
    return m_revolutionsPerSecond;
}

int WaitingSpinnerWidget::numberOfLines()
{
    return m_numberOfLines;
}

int WaitingSpinnerWidget::lineLength()
{
    return m_lineLength;
}

int WaitingSpinnerWidget::lineWidth()
{
    return m_lineWidth;
}

int WaitingSpinnerWidget::innerRadius()
{
    return m_innerRadius;
}

bool WaitingSpinnerWidget::isSpinning() const
{
    return m_isSpinning;
}

// The ring's outer radius is inner radius plus line length: 10 and 10 give a 40 x 40 widget. The
// line width does not enter into it.
void WaitingSpinnerWidget::updateSize()
{
    const int size = (m_innerRadius + m_lineLength) * 2;
    setFixedSize(size, size);
}

void WaitingSpinnerWidget::updateTimer()
{
    // Zero lines or a speed of zero (or below) has no step period: the timer then idles at one
    // second per tick instead of dividing by zero; paint draws nothing without lines.
    const double steps = m_numberOfLines * m_revolutionsPerSecond;
    // 12 lines at 1.5 revolutions per second make 18 steps, so 1000 / 18 is cut to 55 ms. Above
    // 1000 steps per second the result is 0, and the timer fires as often as the event loop
    // allows.
    const int interval = steps > 0.0 ? static_cast<int>(1000.0 / steps) : 1000;
    m_timer->setInterval(interval);
}

void WaitingSpinnerWidget::updatePosition()
{
    QWidget* parent = parentWidget();
    if (parent && m_centerOnParent)
        move(parent->width() / 2 - width() / 2, parent->height() / 2 - height() / 2);
}

// Counts how many steps ago the full-colour line was at this one, wrapping around the ring. With
// 12 lines, primary 2 and current 11 give 2 - 11 = -9, then 3.
int WaitingSpinnerWidget::lineCountDistanceFromPrimary(int current, int primary, int totalNrOfLines)
{
    int distance = primary - current;
    if (distance < 0)
        distance += totalNrOfLines;
    return distance;
}

// Fades linearly up to a threshold and uses the minimum opacity beyond it. With 12 lines, 50
// percent fade and 10 percent minimum, the threshold is ceil(5.5) = 6. An opaque colour then loses
// 0.9 / 7 per step: distance 6 gives about 0.23, distance 7 gives 0.1. Dividing by the threshold
// plus one keeps the last fading line above the minimum.
QColor WaitingSpinnerWidget::currentLineColor(int countDistance, int totalNrOfLines, double trailFadePerc,
                                              double minOpacity, QColor color)
{
    if (countDistance == 0)
        return color;
    const double minAlphaF = minOpacity / 100.0;
    const int distanceThreshold = static_cast<int>(std::ceil((totalNrOfLines - 1) * trailFadePerc / 100.0));
    if (countDistance > distanceThreshold) {
        color.setAlphaF(minAlphaF);
        return color;
    }
    const double alphaDiff = color.alphaF() - minAlphaF;
    const double gradient = alphaDiff / static_cast<double>(distanceThreshold + 1);
    const double resultAlpha = color.alphaF() - gradient * countDistance;
    color.setAlphaF(std::min(1.0, std::max(0.0, resultAlpha)));
    return color;
}

void WaitingSpinnerWidget::paintEvent(QPaintEvent*)
{
    // Repeated at each paint, so a centred spinner follows a parent that is resized while it runs.
    updatePosition();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    const double centre = m_innerRadius + m_lineLength;
    for (int i = 0; i < m_numberOfLines; ++i) {
        painter.save();
        painter.translate(centre, centre);
        painter.rotate(static_cast<double>(i * 360) / m_numberOfLines);
        painter.translate(m_innerRadius, 0);
        const int distance = lineCountDistanceFromPrimary(i, m_currentCounter, m_numberOfLines);
        painter.setBrush(currentLineColor(distance, m_numberOfLines, m_trailFadePercentage,
                                          m_minimumTrailOpacity, m_color));
        painter.drawRoundedRect(QRect(0, -m_lineWidth / 2, m_lineLength, m_lineWidth), m_roundness,
                                m_roundness, Qt::RelativeSize);
        painter.restore();
    }
}
