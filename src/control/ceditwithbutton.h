#pragma once
#include "oxcontrol_global.h"

#include <QLineEdit>
#include <QVariant>

// A line edit with a checkable action button whose clicks it re-emits.
class OXCONTROL_EXPORT CEditWithButton : public QLineEdit
{
    Q_OBJECT

public:
    explicit CEditWithButton(QWidget* parent = nullptr);

signals:
    void SignalClickedButton();

protected:
    void InitView();
    void RefreshStyle(QWidget* widget, const char* name, QVariant value);
};
