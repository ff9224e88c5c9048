#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace colorcombo {
class ICombination;
}

// An HSV disc: hue is the angle counter-clockwise from 3 o'clock, saturation the distance from the
// centre; the disc is drawn at the brightness of the wheel's colour. A press or a drag with the
// left button picks the colour under the pointer.
class OXPDF_EXPORT CColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit CColorWheel(QWidget* parent = nullptr);
    ~CColorWheel() override;

    // Ignored while the wheel is disabled. The disc is drawn again only for a new brightness.
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setCombination(colorcombo::ICombination* combination);
    void setGamma(float* gamma);

    // min(width, height) / 2 - 4 of the last layout; 0 or less before it.
    int radius() const { return m_radius; }
    // The colour under a widget point at the wheel's brightness (a point outside the disc has full
    // saturation); invalid while the wheel has no radius.
    QColor colorAt(const QPointF& point) const;
    // Where the marker of a colour sits in the widget.
    QPointF markerPosition(const QColor& color) const;
    // How often the disc was drawn: a new hue or saturation only moves the marker.
    int renderCount() const { return m_renderCount; }

signals:
    void colorSelected(const QColor& color);
    void combinationColorChanged(const QVector<QColor>& colors);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RenderWheel();
    void PickAt(const QPointF& point);

    int m_radius = 0;
    QColor m_color = Qt::white;
    QImage m_wheel;
    QPointer<colorcombo::ICombination> m_combination;
    float* m_gamma = nullptr;
    int m_renderCount = 0;
};
