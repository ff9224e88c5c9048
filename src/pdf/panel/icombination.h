#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QObject>
#include <QVector>

namespace colorcombo {

// A rule that derives companion colours from a base colour. The colour wheel marks the colours
// of the rule it is given; this base rule gives none.
class OXPDF_EXPORT ICombination : public QObject
{
    Q_OBJECT

public:
    explicit ICombination(QObject* parent = nullptr);
    ICombination(double min, double max, double factor, int int1, int int2, QObject* parent = nullptr);
    ~ICombination() override;

    virtual QString name();
    virtual QVector<QColor> genColors(const QColor& base);

    double min() const { return m_min; }
    double max() const { return m_max; }
    double factor() const { return m_factor; }
    int int1() const { return m_int1; }
    int int2() const { return m_int2; }
    void setRange(double min, double max);
    void setFactor(double factor) { m_factor = factor; }
    void setInt1(int value) { m_int1 = value; }

protected:
    // The base colour's integer saturation and value with another hue (0 to 359), opaque. A base
    // without hue (a grey) stays that grey.
    static QColor WithHue(const QColor& base, int hue);
    // The hues factor degrees to either side of the base's: (h + f) and (h - f), f truncated.
    QVector<QColor> BothSides(const QColor& base) const;

private:
    double m_min = 0.0;
    double m_max = 1.0;
    double m_factor = 0.0;
    int m_int1 = 0;
    int m_int2 = 0;
};

} // namespace colorcombo
