#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

class QGraphicsDropShadowEffect;
class QHBoxLayout;

// A speech bubble: a rounded box around one content widget with a triangular pointer on one side.
// myMove places the bubble so that the pointer's tip lands on a given point.
class OXCONTROL_EXPORT BubbleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor bubbleColor READ getBubbleColor WRITE setBubbleColor DESIGNABLE true SCRIPTABLE true)
    Q_PROPERTY(QColor shadowColor READ getShadowColor WRITE setShadowColor DESIGNABLE true SCRIPTABLE true)

public:
    enum Derection
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };
    Q_ENUM(Derection)

    explicit BubbleWidget(bool shadow, QWidget* parent = nullptr);
    ~BubbleWidget() override;

    void setStartPos(int startPos);
    void setTriangleInfo(int width, int height);
    void setDerection(BubbleWidget::Derection derection);
    void SetContentWidget(QWidget* widget, const QPoint& offset);
    void myMove(int x, int y);

    void setBubbleColor(QColor color);
    void setShadowColor(QColor color);
    QColor getBubbleColor() const;
    QColor getShadowColor() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPolygon PointerPolygon(const QRect& box) const;

    int m_startPos = 48;
    int m_triangleWidth = 16;
    int m_triangleHeight = 8;
    // A new bubble has no side: no pointer is painted and myMove leaves it where it is.
    bool m_hasDerection = false;
    Derection m_derection = Left;
    QGraphicsDropShadowEffect* m_shadowEffect = nullptr;
    QWidget* m_contentWidget = nullptr;
    QPoint m_contentOffset;
    QColor m_bubbleColor;
    QColor m_shadowColor;
    QHBoxLayout* m_layout = nullptr;
};
