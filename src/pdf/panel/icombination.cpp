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

} // namespace colorcombo
