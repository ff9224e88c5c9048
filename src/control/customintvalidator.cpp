/*
 * Checks the range before QIntValidator does, so a number still too small is refused instead of
 * being left Intermediate.
 */
#include "customintvalidator.h"

CustomIntValidator::CustomIntValidator(QObject* parent) : QIntValidator(parent) {}

CustomIntValidator::CustomIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

CustomIntValidator::~CustomIntValidator() = default;

QValidator::State CustomIntValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    const int value = input.toInt();
    // With a range of 10 to 99, "5" is Invalid at once.
    if (value > top() || value < bottom())
        return QValidator::Invalid;
    return QIntValidator::validate(input, pos);
}

void CustomIntValidator::fixup(QString& input) const
{
    // Empty text reads as 0: with a bottom of 10 it becomes "10", with 0 it stays empty.
    if (input.toInt() < bottom())
        input = QString::number(bottom());
}
