#pragma once

#include "oxpdf_global.h"

#include <QPixmap>
#include <QPoint>

#include <functional>

class QDrag;
class QDragMoveEvent;
class QDropEvent;
class QListView;
class QMouseEvent;

// Moving pages by dragging their tiles inside one page view (the thumbnail list or the page grid):
// where a press may start a drag, which drags are accepted (only the view's own, in the page format),
// the drop target under the pointer (a tile's left or right half; below the last tile, or right of it
// and below its top, after the last page; a gap between tiles keeps the target it had), the drop bar's
// repaints, scrolling near the edges, and the picture under the pointer. The pages that move are the
// view's selection; without a drop target nothing moves.
class OXPDF_EXPORT CPageDrag
{
public:
    // The format of a page drag; its payload is empty.
    static const char* MimeType() { return "page/x-page-thumb"; }

    explicit CPageDrag(QListView* view);

    // Whether the view takes page drops (the right to reorder pages). The viewport must take them
    // too: a drag under the X server is delivered to the widget under the pointer that accepts
    // drops, and a scroll area ignores drag events that reach it past its viewport.
    void SetDropsEnabled(bool enabled);

    // A left press: remembers the tile under the pointer, if any.
    void Press(const QMouseEvent* event);
    // A move with the left button held far enough from a press on a tile, with pages selected.
    bool ShouldStart(const QMouseEvent* event) const;
    // Whether a move belongs to the view's own handling (no press on a tile, or a drag under way).
    bool LeavesMoveToView(const QMouseEvent* event) const;
    bool FarFromPress(const QMouseEvent* event) const;
    // The row of the tile pressed on; -1 when none.
    int PressedRow() const;
    // Runs the drag with the picture; answers whether it was dropped on a target. The target is
    // cleared afterwards, so the next drag starts without one.
    bool Exec(const QPixmap& pixmap, int* row, bool* before);
    void Release() { m_dragging = false; }

    bool Accepts(const QDropEvent* event) const;
    bool TargetAt(const QPoint& pos, int* row, bool* before) const;
    // Follows the pointer of an accepted drag; false when the drag is not the view's own.
    bool Enter(QDropEvent* event);
    bool Move(QDragMoveEvent* event);
    // What the pointer of the view's own drag at pos does to the drop target.
    void HoverAt(const QPoint& pos);
    void Leave();
    bool Drop(QDropEvent* event);

    bool IsDragging() const { return m_dragging; }
    int GetDropRow() const { return m_dropRow; }
    bool IsDropBefore() const { return m_dropBefore; }

    // The dragged pages' picture at the tile size: the pressed page's picture on one sheet (two
    // pages) or two sheets (more), with the page count in a badge; an empty panel without a picture.
    QPixmap Pixmap(const QSize& tile, int row, int count) const;

    // For tests only: runs in place of QDrag::exec (a platform without drags answers at once); the
    // function may move the pointer with HoverAt and answers the drop action. Null: the real drag.
    using ExecHook = std::function<Qt::DropAction(QDrag* drag, CPageDrag* pageDrag)>;
    static void SetExecHookForTest(ExecHook hook);

private:
    void SetTarget(int row, bool before);
    void RepaintTile(int row);

    QListView* m_view;
    QPoint m_pressPos;
    bool m_dragging = false;
    int m_dropRow = -1;
    bool m_dropBefore = true;
};
