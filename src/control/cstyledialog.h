#pragma once
#include "oxcontrol_global.h"

#include <QDialog>

class CStyleTitleBar;

// A frameless dialog showing a styled title bar above a test label, in fixed colours.
class OXCONTROL_EXPORT CStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CStyleDialog(QWidget* parent = nullptr);
    ~CStyleDialog() override;

    void InitCentralWidget();

private:
    CStyleTitleBar* m_titleBar = nullptr;
};
