/*
 * Supplies a colour rule's name and constructor values; genColors leaves the work to BothSides.
 */
#include "triadic.h"

namespace colorcombo {

Triadic::Triadic(QObject* parent) : ICombination(0.0, 180.0, 120.0, 0, 1, parent) {}

Triadic::~Triadic() = default;

QString Triadic::name()
{
    return QStringLiteral("Triadic");
}

QVector<QColor> Triadic::genColors(const QColor& base)
{
    return BothSides(base);
}

} // namespace colorcombo
