/*
 * Ties a number field to a gradient slider, with the slider as the holder of the value: value()
 * reads it and valueChanged is forwarded from it alone. A finished edit goes to the slider first,
 * and the slider's signal then updates the field and the listeners.
 */
#include "colorspinhslider.h"

#include "gradientslider.h"
#include "mixedspinbox.h"

#include <QHBoxLayout>
#include <QLabel>

ColorSpinHSlider::ColorSpinHSlider(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* label = new QLabel(title, this);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_spin = new MixedSpinBox(this);
    m_spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_slider = new GradientSlider(this);
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 1);
    layout->addWidget(m_spin, 2);
    layout->addWidget(m_slider, 7);

    // Connected before the field's own update, so listeners run first and should read value(), not
    // expect the field to have changed yet.
    connect(m_slider, qOverload<double>(&JumpableSlider::valueChanged), this, &ColorSpinHSlider::valueChanged);
    connect(m_slider, qOverload<double>(&JumpableSlider::valueChanged), m_spin, &MixedSpinBox::setValue);
    // Waits for the edit to finish: typing 128 moves the slider once, not by way of 1 and 12.
    connect(m_spin, &MixedSpinBox::editingFinished, this, [this] { m_slider->setValue(m_spin->value()); });
}

ColorSpinHSlider::~ColorSpinHSlider() = default;

void ColorSpinHSlider::setGradient(const QColor& first, const QColor& last)
{
    m_slider->setGradient(first, last);
}

void ColorSpinHSlider::setGradient(const QGradientStops& stops)
{
    m_slider->setGradient(stops);
}

void ColorSpinHSlider::setGamma(float* gamma)
{
    m_slider->setGamma(gamma);
}

void ColorSpinHSlider::setValue(double value)
{
    m_spin->setValue(value);
    m_slider->setValue(value);
}

void ColorSpinHSlider::setRange(double min, double max)
{
    // Both parts need the same limits, or they could show different values.
    m_slider->setRange(min, max);
    m_spin->setRange(min, max);
}

QGradientStops ColorSpinHSlider::gradient() const
{
    return m_slider->gradient();
}

double ColorSpinHSlider::value() const
{
    return m_slider->value();
}
