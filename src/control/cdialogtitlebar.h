#pragma once
#include "cstyletitlebar.h"

// The styled title bar for dialogs: 32 pixels high, title, tool area and close button only.
class OXCONTROL_EXPORT CDialogTitleBar : public CStyleTitleBar
{
    Q_OBJECT

public:
    explicit CDialogTitleBar(QWidget* parent = nullptr);
    ~CDialogTitleBar() override;

    void SetCloseButtonVisible(bool visible);
};
