#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QDialog>
#include <QPointer>

class QLabel;
class QWKDialogBar;

// The frame of nearly every dialog: a frameless translucent window whose visible part is the
// "widget_content" frame with a soft shadow that follows the activation state, an optional title
// bar, and a mask that dims another widget while the dialog is open.
class OXCONTROL_EXPORT QWKDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor shadowActiveColor READ getShadowActiveColor WRITE setShadowActiveColor)
    Q_PROPERTY(QColor shadowDeactiveColor READ getShadowDeactiveColor WRITE setShadowDeactiveColor)

public:
    explicit QWKDialog(QWidget* parent = nullptr);
    QWKDialog(bool agentMode, QWidget* parent = nullptr);
    ~QWKDialog() override;

    QWKDialogBar* titleBar();
    QWidget* contentWidget();
    void ShowMask(QWidget* widget, bool rounded);

    QColor getShadowActiveColor() const { return m_shadowActiveColor; }
    QColor getShadowDeactiveColor() const { return m_shadowDeactiveColor; }
    void setShadowActiveColor(QColor color) { m_shadowActiveColor = color; }
    void setShadowDeactiveColor(QColor color) { m_shadowDeactiveColor = color; }

signals:
    void SignalWindowActive(bool active);

public slots:
    void SlotHideMask();

protected:
    bool event(QEvent* e) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    void installWindowAgent(bool agentMode);
    QWidget* CreateContent();

    QWKDialogBar* m_titleBar = nullptr;
    QWidget* m_content = nullptr;
    QPointer<QLabel> m_mask;
    QObject* m_windowAgent = nullptr;
    QColor m_shadowActiveColor;
    QColor m_shadowDeactiveColor;
};
