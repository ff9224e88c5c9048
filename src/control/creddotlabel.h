#pragma once
#include "oxcontrol_global.h"

#include <QLabel>

// A label with a red-dot badge at its top-right corner (unread marks).
class OXCONTROL_EXPORT CRedDotLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CRedDotLabel(QWidget* parent = nullptr);
    void SetRedDotVisible(bool visible);

protected:
    void InitView();

private:
    QLabel* m_redDot = nullptr;
};
