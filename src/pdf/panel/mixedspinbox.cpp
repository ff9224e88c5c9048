/*
 * Formats a double with the shorter of two texts and turns Return and Enter into a loss of focus,
 * which makes the spin box commit what was typed.
 */
#include "mixedspinbox.h"

#include <QKeyEvent>
#include <QLocale>

MixedSpinBox::MixedSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setObjectName(QStringLiteral("MixedSpinBox"));
    setDecimals(4);
    setSingleStep(0.0001);
    setFocusPolicy(Qt::ClickFocus);
}

MixedSpinBox::~MixedSpinBox() = default;

QString MixedSpinBox::textFromValue(double value) const
{
    const QLocale locale;
    // For 0.5 this gives "0.5" against a fixed "0.5000" and wins; for 1/3 it is longer than
    // "0.3333", so the fixed text wins.
    const QString shortest = locale.toString(value, 'f', QLocale::FloatingPointShortest);
    const QString fixed = locale.toString(value, 'f', decimals());
    return fixed.size() < shortest.size() ? fixed : shortest;
}

void MixedSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clearFocus();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}
