#pragma once
#include "oxcontrol_global.h"

#include <QIntValidator>

// Integer validator of the number fields: refuses any number outside the range at once (an empty
// field stays allowed while editing); fixup lifts a value below the range to the lower bound.
class OXCONTROL_EXPORT CustomIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit CustomIntValidator(QObject* parent = nullptr);
    CustomIntValidator(int bottom, int top, QObject* parent = nullptr);
    ~CustomIntValidator() override;

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
