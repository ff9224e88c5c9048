#pragma once

#include "icombination.h"

namespace colorcombo {

// Colour rule: the two hues factor degrees to either side.
class OXPDF_EXPORT Analogous : public ICombination
{
    Q_OBJECT

public:
    explicit Analogous(QObject* parent = nullptr);
    ~Analogous() override;

    QString name() override;
    QVector<QColor> genColors(const QColor& base) override;
};

} // namespace colorcombo
