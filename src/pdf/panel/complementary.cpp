/*
 * Yields a single companion colour half a turn from the base: hue 200 gives (200 + 180) % 360 =
 * 20.
 */
#include "complementary.h"

namespace colorcombo {

Complementary::Complementary(QObject* parent) : ICombination(0.0, 1.0, 0.0, 0, 0, parent) {}

Complementary::~Complementary() = default;

QString Complementary::name()
{
    return QStringLiteral("Complementary");
}

QVector<QColor> Complementary::genColors(const QColor& base)
{
    // A grey has hue -1; WithHue ignores the 179 this makes and keeps the grey.
    return {WithHue(base, (base.hsvHue() + 180) % 360)};
}

} // namespace colorcombo
