/*
 * Derives three further hues from a base colour, one opposite it and two forming a second opposite
 * pair.
 */
#include "tetradic.h"

namespace colorcombo {

Tetradic::Tetradic(QObject* parent) : ICombination(-90.0, 90.0, 90.0, 0, 1, parent) {}

Tetradic::~Tetradic() = default;

QString Tetradic::name()
{
    return QStringLiteral("Tetradic");
}

QVector<QColor> Tetradic::genColors(const QColor& base)
{
    const int h = base.hsvHue();
    const int f = int(factor());
    // Hue 30 with factor 60 gives 90, 210 and 270. The added full turn keeps sums with a negative
    // factor from going below zero.
    return {WithHue(base, (h + f + 360) % 360), WithHue(base, (h + 180) % 360),
            WithHue(base, (h + f + 540) % 360)};
}

} // namespace colorcombo
