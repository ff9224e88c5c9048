#pragma once

#include "icombination.h"

namespace colorcombo {

// Colour rule: the two hues factor degrees to either side (120: the corners of a triangle).
class OXPDF_EXPORT Triadic : public ICombination
{
    Q_OBJECT

public:
    explicit Triadic(QObject* parent = nullptr);
    ~Triadic() override;

    QString name() override;
    QVector<QColor> genColors(const QColor& base) override;
};

} // namespace colorcombo
