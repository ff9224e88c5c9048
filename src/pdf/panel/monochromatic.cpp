#include "monochromatic.h"

namespace colorcombo {

Monochromatic::Monochromatic(QObject* parent) : ICombination(0.0, 1.0, 0.5, 4, 1, parent) {}

Monochromatic::~Monochromatic() = default;

QString Monochromatic::name()
{
    return QStringLiteral("Monochromatic");
}

QVector<QColor> Monochromatic::genColors(const QColor& base)
{
    // The value is scaled by factor / (max - min) and kept within 0 to 1, so a factor above the
    // range still gives a valid colour; an empty range scales by the factor alone.
    const double range = max() - min();
    const double scale = qFuzzyIsNull(range) ? factor() : factor() / range;
    const double value = qBound(0.0, base.valueF() * scale, 1.0);
    return {QColor::fromHsvF(base.hsvHueF(), base.hsvSaturationF(), value, 1.0)};
}

} // namespace colorcombo
