#pragma once
#include "oxcontrol_global.h"

#include <QWidget>

class QAbstractAnimation;
class QLabel;
class QTimer;

// The small coloured tip that reports an error inside a dialog or window: it fades in and hides
// itself after five seconds, or stays until its host hides it.
class OXCONTROL_EXPORT CErrorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CErrorWidget(QWidget* parent = nullptr);

    void SetWidgetFixedWidth(int width);
    void SetWidgetMaxWidth(int width);
    void SetErrLabelWrap(bool wrap);
    void SetErrText(const QString& text);
    void ShowAnimation(bool animate);

protected:
    void InitAnimation();
    void AdjustLabel();

private:
    QLabel* m_messageLabel = nullptr;
    QAbstractAnimation* m_showAnimation = nullptr;
    QTimer* m_hideTimer = nullptr;
    int m_maxTextWidth = 0;
};
