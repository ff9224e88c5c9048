#pragma once
#include "oxcontrol_global.h"

#include <QCheckBox>

class QLabel;

// A check box with a red-dot badge near its top-right corner.
class OXCONTROL_EXPORT CRedDotCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CRedDotCheckBox(QWidget* parent = nullptr);
    void SetRedDotVisible(bool visible);
    bool IsRedDotVisible();

protected:
    void InitView();

private:
    QLabel* m_redDot = nullptr;
};
