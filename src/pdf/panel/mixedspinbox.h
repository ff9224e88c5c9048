#pragma once

#include "oxpdf_global.h"

#include <QDoubleSpinBox>

// A numeric field that shows a value with as few decimals as it needs (0.5, 1, 0.125), at most
// decimals() of them (1/3 shows 0.3333). Return and Enter end the edit by dropping the focus and go
// no further, so they never reach the dialog around the field.
class OXPDF_EXPORT MixedSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit MixedSpinBox(QWidget* parent = nullptr);
    ~MixedSpinBox() override;

    QString textFromValue(double value) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
