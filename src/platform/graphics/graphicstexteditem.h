#pragma once
#include "graphicsrectitem.h"

#include <QBasicTimer>
#include <QVariant>

#include <vector>

namespace Graphics {

// The frame of a text being edited in place (kind 14). The text, its caret and its selection are
// held elsewhere (the engine); the item shows the caret and the selection it is given and reports
// keys and presses as signals in scene coordinates:
// - typed text and input-method text: onAddText; Enter: onAddReturnChar; Backspace and Delete:
//   onPressBackspace(has selection, whether it was Backspace); arrows, Home and End:
//   onPressDirection(key with its Shift and Ctrl modifiers, as a Qt key combination);
// - while it has the focus, the keys it takes are its own: the window's shortcuts on the same keys
//   (Home and End scroll the document) do not fire;
// - Escape, copy, cut, paste: onPressShortcut("escape", "copy", "cut", "paste");
// - select all (key or animatePressShortcut("select_all")): cursorInnerMove over the whole frame,
//   then finishCursorMove; animatePressShortcut("delete"): onPressBackspace(has selection, false);
// - a press inside the frame: cursorInnerPress, a drag on: cursorInnerMove(press, pointer), its
//   release: finishCursorMove(has selection, bounds of the selection); a double click inside:
//   cursorInnerDoubleClick, then finishCursorMove.
// The frame's edge moves the item; its handles resize it while it is editable.
class GraphicsTextEditItem : public GraphicsRectItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 14
    };
    explicit GraphicsTextEditItem(QGraphicsItem* parent = nullptr);
    ~GraphicsTextEditItem() override;
    int type() const override { return Type; }

    // The caret: the two ends of its line.
    void updateCursorPosition(const QPointF& first, const QPointF& second);
    // The selected lines' rectangles; empty means no selection.
    void updateCursorSelection(const std::vector<QRectF>& rects);
    void clearCursorSelection();
    // Where the text now lands on other content of the page (empty: nowhere): marked on the frame.
    void setOverflowArea(const QRectF& area);
    QRectF overflowArea() const { return m_overflow; }
    bool hasCursorSelection() const { return !m_selection.empty(); }
    QLineF cursorLine() const { return m_caret; }
    // Acts as if the shortcut had been pressed: "copy", "cut", "paste", "select_all", "delete".
    void animatePressShortcut(const QVariant& shortcut);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void onAddText(const QString& text);
    void onAddReturnChar();
    void onPressBackspace(bool hasSelection, bool backspace);
    void cursorInnerPress(const QPointF& pos);
    void cursorInnerDoubleClick(const QPointF& pos);
    void cursorInnerMove(const QPointF& start, const QPointF& end);
    void onPressDirection(int key);
    void onPressShortcut(const QVariant& shortcut);
    void finishCursorMove(bool hasSelection, const QRectF& selectionRect);

protected:
    bool isMoveArea(const QPointF& at) const override;
    bool customPress(QGraphicsSceneMouseEvent* event) override;
    void customMove(QGraphicsSceneMouseEvent* event) override;
    void customRelease(QGraphicsSceneMouseEvent* event) override;
    bool customDoubleClick(QGraphicsSceneMouseEvent* event) override;
    Qt::CursorShape cursorAt(const QPointF& at) const override;
    void paintDecoration(ItemDecorator& decorator) const override;
    bool sceneEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool IsInner(const QPointF& at) const;
    QRectF SelectionBounds() const;
    void SelectAll();
    void FinishSelecting();
    void Shortcut(const QString& name);

    QLineF m_caret;
    bool m_hasCaret = false;
    std::vector<QRectF> m_selection;
    QRectF m_overflow;
    bool m_selecting = false;
    QPointF m_selectFrom;
    QBasicTimer m_blink;
    bool m_caretShown = true;
};

} // namespace Graphics
