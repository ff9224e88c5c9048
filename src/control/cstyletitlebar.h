#pragma once
#include "oxcontrol_global.h"

#include <QWidget>

class QPushButton;

// A title bar with a logo, an elided title, a right area for tool buttons and small minimise,
// maximise and close buttons; a press anywhere on the bar drags its window.
class OXCONTROL_EXPORT CStyleTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit CStyleTitleBar(QWidget* parent = nullptr);
    ~CStyleTitleBar() override;

    void SetTitle(const QString& title, bool toolTip);
    void AddToolButton(QPushButton* button);
    void AddSeparator();
    void SetChildVisible(const QString& name, bool visible);

protected:
    void InitSysButton();
    bool IsChildVisible(const QString& name);
    void toggleMaxState();
    void mousePressEvent(QMouseEvent* event) override;
};
