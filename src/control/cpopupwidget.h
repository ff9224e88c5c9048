#pragma once
#include "oxcontrol_global.h"

#include <QWidget>

class QTimer;

// Top-level popup with a transparent 12-pixel ring around a shadowed content frame. As a click popup
// it closes on any click outside; as a hover popup it closes itself a moment after the pointer left.
// Closing only hides it, so the owner creates it once and shows it again and again. Escape closes
// either kind, even while the keyboard stays with the window under it.
class OXCONTROL_EXPORT CPopupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CPopupWidget(QWidget* parent = nullptr);
    ~CPopupWidget() override;

    QWidget* contentWidget() const;
    void setPopup(bool popup);
    void StartTimer(int msec);
    void StopTimer();

signals:
    void SignalPopupClose();

protected:
    // Cleared while a child popup of this one (a colour editor) or a screen pick is under way: a
    // close request then leaves the popup open.
    bool closeEnabled = true;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitContent();

    QWidget* m_contentWidget = nullptr;
    bool m_hideOnClose = false;
    QTimer* m_closeTimer = nullptr;
    bool m_popup = false;
};
