#pragma once
#include "oxcontrol_global.h"

#include <QFrame>

// The title bar of a dialog: an elided title, an optional maximise button and a close button.
// Pressing on it drags the dialog. Its parts are found by object name, so skins style them.
class OXCONTROL_EXPORT QWKDialogBar : public QFrame
{
    Q_OBJECT

public:
    explicit QWKDialogBar(QWidget* parent = nullptr);
    ~QWKDialogBar() override;

    void SetTitle(const QString& title, bool toolTip = false);
    QWidget* GetButton(const QString& name);

public slots:
    void SlotWindowActive(bool active);
    void toggleMaxState();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
