#pragma once
#include "oxcontrol_global.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QMouseEvent;

// Moving and resizing of frameless top-level windows. A hit test tells, for a point in native
// (physical) screen pixels, whether it lies on a resize band, on the caption or on client area;
// a press on a band or the caption hands the gesture to the window manager
// (QWindow::startSystemResize / startSystemMove), or, where the window manager refuses, follows
// the mouse itself until the button is released.
class OXCONTROL_EXPORT CWindowGrip : public QObject
{
    Q_OBJECT

public:
    // The window-part codes the hit test answers with.
    enum HitCode
    {
        HitNowhere = 0,
        HitClient = 1,
        HitCaption = 2,
        HitLeft = 10,
        HitRight = 11,
        HitTop = 12,
        HitTopLeft = 13,
        HitTopRight = 14,
        HitBottom = 15,
        HitBottomLeft = 16,
        HitBottomRight = 17,
    };

    using HitTest = std::function<int(const QPoint& nativePos)>;

    // Watches the mouse input of window's native window and acts on what hitTest answers.
    CWindowGrip(QWidget* window, HitTest hitTest);

    // The resize code of a point: bands of width border inside the window rectangle, for the
    // directions in which the window may be resized; corners win over edges.
    static int ResizeHitCode(const QRect& windowRect, const QPoint& point, int border, bool horizontal,
                             bool vertical);
    static Qt::Edges EdgesOf(int hitCode);
    static Qt::CursorShape CursorOf(int hitCode);
    // The native rectangle of a top-level widget (its frame in physical pixels).
    static QRect NativeRect(const QWidget* window);

    // pressPos: the global position of the press that starts the gesture.
    static bool StartMove(QWidget* window, const QPoint& pressPos);
    static bool StartResize(QWidget* window, Qt::Edges edges, const QPoint& pressPos);

    // Maximises a normal window and restores a maximised one (the title bars' maximise button).
    static void ToggleMaximized(QWidget* window);

    // Re-attaches the watcher after the native window was created again.
    void Attach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandlePress(QMouseEvent* event);
    void HandleHover(QMouseEvent* event);
    void RestoreCursor(const QPoint& globalPos);
    QPoint NativePos(const QPoint& globalPos) const;

    QWidget* m_window;
    HitTest m_hitTest;
    bool m_cursorOverridden = false;
};
