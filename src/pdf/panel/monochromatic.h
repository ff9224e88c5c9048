#pragma once

#include "icombination.h"

namespace colorcombo {

// Colour rule: the same hue and saturation at a scaled value.
class OXPDF_EXPORT Monochromatic : public ICombination
{
    Q_OBJECT

public:
    explicit Monochromatic(QObject* parent = nullptr);
    ~Monochromatic() override;

    QString name() override;
    QVector<QColor> genColors(const QColor& base) override;
};

} // namespace colorcombo
