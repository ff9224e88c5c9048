#pragma once

#include "oxpdf_global.h"

#include <QGradient>
#include <QWidget>

class GradientSlider;
class MixedSpinBox;

// One labelled row of a title, a numeric field and a gradient slider that follow each other: moving
// the slider rewrites the field, finishing an edit in the field moves the slider.
class OXPDF_EXPORT ColorSpinHSlider : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSpinHSlider(const QString& title, QWidget* parent = nullptr);
    ~ColorSpinHSlider() override;

    void setGradient(const QColor& first, const QColor& last);
    void setGradient(const QGradientStops& stops);
    void setGamma(float* gamma);
    void setValue(double value);
    void setRange(double min, double max);
    QGradientStops gradient() const;
    double value() const;

signals:
    void valueChanged(double value);

private:
    MixedSpinBox* m_spin = nullptr;
    GradientSlider* m_slider = nullptr;
};
