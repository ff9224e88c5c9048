#pragma once

#include "oxpdf_global.h"

#include <QSlider>

// A slider over a real range (min to max in steps of step) that jumps straight to the point
// pressed with the left button and follows the pointer while the button is held.
class OXPDF_EXPORT JumpableSlider : public QSlider
{
    Q_OBJECT

public:
    explicit JumpableSlider(QWidget* parent = nullptr);
    JumpableSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~JumpableSlider() override;

    // The position nearest to v (halves away from zero), clamped to the range.
    void setValue(double v);
    double value() const;
    void setMinimum(double m);
    // Ignored below the minimum.
    void setMaximum(double m);
    void setRange(double a, double b);
    // 0 is ignored; the integer position stays.
    void setStep(double s);
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    double step() const { return m_step; }

    // The value a press at the widget point gives.
    double valueAt(const QPoint& point) const;

signals:
    void valueChanged(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double m_min = 0.0;
    double m_max = 1.0;
    double m_step = 0.0001;
};
