#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QFrame>

class QTimer;

// A one-line text in one colour, elided by a chosen mode, whose full text is its tool tip; it can
// stand in for a busy text with a dots animation.
class OXCONTROL_EXPORT ElidedLabel : public QFrame
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setElideMode(Qt::TextElideMode mode);
    void SetTextColor(const QColor& color);
    void StartAnimation();
    void StopAnimation();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

protected slots:
    void SlotTimeOut();
    void slotClicked() {}

private:
    QString m_text;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    QColor m_textColor = QColor(QStringLiteral("#13161B"));
    QTimer* m_dotsTimer = nullptr;
    int m_dotCount = 0;
};
