/*
 * Declares a draggable guide line whose direction is fixed at construction; selection changes its
 * colour, and the drag state lives between a left press and its release.
 */
#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QFrame>

// A thin frame drawing a dashed guide line that the user drags inside its parent with the left button.
class OXCONTROL_EXPORT CMoveableFrame : public QFrame
{
    Q_OBJECT

public:
    // Names the way the line runs, not the way it is dragged.
    enum FrameDirection
    {
        Horizontal = 0,
        Vertical = 1,
    };
    Q_ENUM(FrameDirection)

    explicit CMoveableFrame(CMoveableFrame::FrameDirection direction, QWidget* parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMoveableFrame() override;

    CMoveableFrame::FrameDirection GetFrameDirection() const;
    void SetSelected(bool selected);

signals:
    // Emitted on the left press, before any movement, not on release.
    void SignalFrameClickeded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FrameDirection m_direction;
    bool m_dragging = false;
    // Grab point in frame coordinates, meaningful only while m_dragging is true.
    QPoint m_pressPoint;
    bool m_selected = false;
    QColor m_normalColor;
    QColor m_selectedColor;
};
