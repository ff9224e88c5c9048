#pragma once
#include "oxcontrol_global.h"

#include <QPushButton>

class QLabel;

// A push button with a red-dot badge at its top-right corner.
class OXCONTROL_EXPORT CRedDotButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CRedDotButton(QWidget* parent = nullptr);
    void SetRedDotVisible(bool visible);

protected:
    void InitView();

private:
    QLabel* m_redDot = nullptr;
};
