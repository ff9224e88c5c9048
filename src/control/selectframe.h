/*
 * Keeps the state of a mouse drag between events. The press handler fills in direction and
 * reference point, the move handler applies one step at a time through the private helpers, and
 * SignalWindowMoved reports the resulting rectangle. The frame type is fixed at construction
 * because it decides which child widgets are created.
 */
#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QFrame>
#include <QPointF>
#include <QVariant>

class QLabel;
class QPushButton;

// Marks a rectangle inside its parent that the user moves by its body and resizes by its edges and
// corners, always kept inside the parent; optionally with a fixed aspect ratio.
class OXCONTROL_EXPORT SelectFrame : public QFrame
{
    Q_OBJECT

public:
    enum FrameType
    {
        HandleFrame = 0,
        CornerFrame = 1,
        ClosableFrame = 2,
    };
    Q_ENUM(FrameType)

    enum HandleDirection
    {
        Center = 0,
        Top = 1,
        Bottom = 2,
        Left = 3,
        Right = 4,
        TopLeft = 5,
        BottomLeft = 6,
        BottomRight = 7,
        TopRight = 8,
    };
    Q_ENUM(HandleDirection)

    explicit SelectFrame(SelectFrame::FrameType type, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~SelectFrame() override;

    void SetFrameScale(const QSize& ratio, bool keepRatio);
    void SetMoveHandleVisible(bool visible);
    void SetResizeEnable(bool enable);
    void SetFrameColor(const QColor& color);
    void SetText(const QString& text);
    void SetUserData(const QVariant& data);
    QVariant GetUserData();

signals:
    // bCenter is true for a move and false for a resize step.
    void SignalWindowMoved(const QRect& rect, bool bCenter);
    void SignalClickedClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitHandles();
    void InitCornerHandles(class QGridLayout* layout);
    SelectFrame::HandleDirection GetCursorDirect(const QPoint& globalPos);
    QRect GetRectVaild(QRect rect);
    void DragStep(const QPoint& pos);
    QRect FreeResize(const QRect& g, const QPoint& p) const;
    bool RatioResize(const QRect& g, const QPoint& p, QRect* result) const;
    void FlipOnNegativeSize(QRect* rect);
    void UpdateReferencePoint(HandleDirection stepDirection, const QPoint& p, const QPoint& originShift,
                              const QPoint& consumedOverflow);

    FrameType m_frameType;
    QColor m_frameColor;
    HandleDirection m_direction = Center;
    bool m_resizeEnabled = true;
    bool m_pressed = false;
    // In the frame's own coordinates, so it has to be adjusted whenever a resize step changes what
    // a local position means.
    QPointF m_referencePoint;
    // Negative by the amount the last resize step went past the opposite edge, otherwise zero.
    int m_overflowY = 0;
    int m_overflowX = 0;
    // True only while both sides of m_ratio are positive, since RatioResize divides by them.
    bool m_keepRatio = false;
    QSize m_ratio;
    // Null unless the type is CornerFrame.
    QLabel* m_moveHandle = nullptr;
    // Null unless the type is ClosableFrame.
    QPushButton* m_closeButton = nullptr;
    QString m_text;
    QVariant m_userData;
};
