#pragma once
#include "oxcontrol_global.h"

#include <QLineEdit>

class QPushButton;

// A line edit with a clear button that shows only while it holds text.
class OXCONTROL_EXPORT CClearEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CClearEdit(QWidget* parent = nullptr);

protected:
    void InitView();
    void InitConnect();

private:
    QPushButton* m_clearButton = nullptr;
};
