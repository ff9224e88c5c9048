/*
 * Makes a spinner with one fixed look: eight grey lines, one turn a second. Callers choose the
 * line size, the inner radius and the centring. It is returned without being started here.
 */
#include "toolspinner.h"

#include <waitingspinnerwidget.h>

WaitingSpinnerWidget* MakeToolSpinner(QWidget* parent, bool center, int lineLength, int lineWidth,
                                      int innerRadius)
{
    auto* spinner = new WaitingSpinnerWidget(parent, center, center);
    spinner->setRoundness(70);
    spinner->setMinimumTrailOpacity(15);
    spinner->setTrailFadePercentage(70);
    spinner->setNumberOfLines(8);
    spinner->setLineLength(lineLength);
    spinner->setLineWidth(lineWidth);
    spinner->setInnerRadius(innerRadius);
    spinner->setRevolutionsPerSecond(1);
    spinner->setColor(QColor(QStringLiteral("#999999")));
    return spinner;
}
