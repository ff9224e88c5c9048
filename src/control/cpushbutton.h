#pragma once
#include "oxcontrol_global.h"

#include <QPushButton>

class QStyleOptionButton;

// A push button whose icon is drawn in the mode of its state (pressed, hovered, disabled,
// normal), whatever the style would ask for.
class OXCONTROL_EXPORT CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionButton* option) const;
    void paintEvent(QPaintEvent* event) override;
};
