#pragma once
#include "oxcontrol_global.h"

#include <QLineEdit>

// A password edit with an eye switch that toggles between hidden and plain text.
class OXCONTROL_EXPORT CStyleEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CStyleEdit(QWidget* parent = nullptr);

protected:
    void InitView();
};
