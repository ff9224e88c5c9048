/*
 * Maps a real range onto the integer positions of QSlider: a value is the position times m_step.
 * Left presses and drags turn the pointer into a value with valueAt and store it with setValue,
 * and each change of position is emitted again as a double. The real limits are kept in m_min and
 * m_max beside the integer ones, since valueAt and setStep work from them.
 */
#include "jumpableslider.h"

#include <QMouseEvent>

#include <cmath>

JumpableSlider::JumpableSlider(QWidget* parent) : JumpableSlider(Qt::Horizontal, parent) {}

JumpableSlider::JumpableSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    connect(this, qOverload<int>(&QSlider::valueChanged), this,
            [this](int position) { emit valueChanged(position * m_step); });
}

JumpableSlider::~JumpableSlider() = default;

void JumpableSlider::setValue(double v)
{
    QSlider::setValue(int(std::lround(v / m_step)));
}

double JumpableSlider::value() const
{
    return QSlider::value() * m_step;
}

void JumpableSlider::setMinimum(double m)
{
    QSlider::setMinimum(int(m / m_step));
    m_min = m;
}

void JumpableSlider::setMaximum(double m)
{
    if (m < m_min)
        return;
    QSlider::setMaximum(int(m / m_step));
    m_max = m;
}

void JumpableSlider::setRange(double a, double b)
{
    // The minimum goes first because setMaximum compares its argument with m_min.
    setMinimum(a);
    setMaximum(b);
}

void JumpableSlider::setStep(double s)
{
    if (s == 0.0)
        return;
    const int position = QSlider::value();
    // Set before the limits, which are divided by the new step. As the position is kept, the value
    // scales: position 50 reads 0.5 at step 0.01 and 0.25 at step 0.005.
    m_step = s;
    setMinimum(m_min);
    setMaximum(m_max);
    QSlider::setValue(position);
}

double JumpableSlider::valueAt(const QPoint& point) const
{
    // On a 200 pixel wide slider from 0 to 1, x = 50 gives 0.25; vertical sliders count from the
    // bottom. qMax avoids a division by zero. A drag outside the widget gives a value beyond the
    // range, which QSlider clamps in setValue.
    double v = orientation() == Qt::Horizontal
                   ? m_min + (m_max - m_min) * point.x() / qMax(1, width())
                   : m_min + (m_max - m_min) * (height() - point.y()) / qMax(1, height());
    if (invertedAppearance())
        v = m_min + m_max - v;
    return v;
}

void JumpableSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    event->accept();
    // Set before the jump, so sliderPressed comes ahead of the value change and the release
    // handler can recognise the drag.
    setSliderDown(true);
    setValue(valueAt(event->pos()));
}

void JumpableSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The press was taken here, not by the slider's own handling, so the drag ends here too.
    if (event->button() == Qt::LeftButton && isSliderDown())
        setSliderDown(false);
    QSlider::mouseReleaseEvent(event);
}

void JumpableSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    event->accept();
    setValue(valueAt(event->pos()));
}
