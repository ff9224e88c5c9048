#pragma once
#include "oxcontrol_global.h"

#include <QWidget>

// The common base of the overlay widgets (screen colour picker, drawing canvas); they add all
// behaviour themselves.
class OXCONTROL_EXPORT TransparentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TransparentWidget(QWidget* parent = nullptr);
    ~TransparentWidget() override;
};
