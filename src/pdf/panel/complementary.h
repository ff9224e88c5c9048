#pragma once

#include "icombination.h"

namespace colorcombo {

// Colour rule: the opposite hue.
class OXPDF_EXPORT Complementary : public ICombination
{
    Q_OBJECT

public:
    explicit Complementary(QObject* parent = nullptr);
    ~Complementary() override;

    QString name() override;
    QVector<QColor> genColors(const QColor& base) override;
};

} // namespace colorcombo
