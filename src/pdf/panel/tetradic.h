#pragma once

#include "icombination.h"

namespace colorcombo {

// Colour rule: the other three corners of a rectangle on the wheel.
class OXPDF_EXPORT Tetradic : public ICombination
{
    Q_OBJECT

public:
    explicit Tetradic(QObject* parent = nullptr);
    ~Tetradic() override;

    QString name() override;
    QVector<QColor> genColors(const QColor& base) override;
};

} // namespace colorcombo
