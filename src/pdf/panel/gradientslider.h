#pragma once

#include "jumpableslider.h"

#include <QGradient>
#include <QImage>

// A jumpable slider drawn as a colour gradient with a plain handle: the colour editor's brightness
// slider. The gradient runs from the slider's minimum to its maximum.
class OXPDF_EXPORT GradientSlider : public JumpableSlider
{
    Q_OBJECT

public:
    explicit GradientSlider(QWidget* parent = nullptr);
    ~GradientSlider() override;

    void setGradient(const QColor& first, const QColor& last);
    // Fewer than two stops are refused with a warning.
    void setGradient(const QGradientStops& stops);
    void setGamma(float* gamma);
    QGradientStops gradient() const { return m_stops; }

    // The handle's rectangle for the current value.
    QRect handleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RenderGradient();

    float* m_gamma = nullptr;
    QGradientStops m_stops;
    QImage m_image;
};
