/*
 * Supplies the rule's display name and its fixed constructor values, and leaves the colours
 * themselves to BothSides.
 */
#include "analogous.h"

namespace colorcombo {

Analogous::Analogous(QObject* parent) : ICombination(0.0, 180.0, 30.0, 0, 1, parent) {}

Analogous::~Analogous() = default;

QString Analogous::name()
{
    return QStringLiteral("Analogous");
}

QVector<QColor> Analogous::genColors(const QColor& base)
{
    return BothSides(base);
}

} // namespace colorcombo
