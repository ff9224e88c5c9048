/*
 * Holds a rule's parameters and the hue arithmetic that derived rules share; the base rule itself
 * yields no colours.
 */
#include "icombination.h"

namespace colorcombo {

ICombination::ICombination(QObject* parent) : QObject(parent) {}

ICombination::ICombination(double min, double max, double factor, int int1, int int2, QObject* parent)
    : QObject(parent), m_min(min), m_max(max), m_factor(factor), m_int1(int1), m_int2(int2)
{
}

ICombination::~ICombination() = default;

QString ICombination::name()
{
    return QStringLiteral("None");
}

QVector<QColor> ICombination::genColors(const QColor& base)
{
    Q_UNUSED(base)
    return {};
}

void ICombination::setRange(double min, double max)
{
    m_min = min;
    m_max = max;
}

QColor ICombination::WithHue(const QColor& base, int hue)
{
    int h = 0;
    int s = 0;
    int v = 0;
    base.getHsv(&h, &s, &v);
    // Hue -1 marks a grey in Qt; passing it on keeps the result grey.
    return QColor::fromHsv(h < 0 ? -1 : hue, s, v, 255);
}

QVector<QColor> ICombination::BothSides(const QColor& base) const
{
    const int h = base.hsvHue();
    const int f = int(m_factor);
    // Adding 360 keeps the left side of % from going negative: hue 20 with factor 30 gives 50 and
    // 350.
    return {WithHue(base, (h + f) % 360), WithHue(base, (h - f + 360) % 360)};
}

} // namespace colorcombo
