#pragma once
// The grey busy spinner of the converter window, in the sizes its rows, tabs and overlay use.

class QWidget;
class WaitingSpinnerWidget;

// center: centred on the parent and disabling it while it turns.
WaitingSpinnerWidget* MakeToolSpinner(QWidget* parent, bool center, int lineLength, int lineWidth,
                                      int innerRadius);
