/*
 * Turns keys, input-method text and mouse events into signals, and paints the caret and selection
 * handed back through the update methods. The item holds no text and works out no selection: what
 * it reports is what updateCursorSelection last stored. A listener must therefore update the
 * selection while handling the press, move or double-click signal if finishCursorMove is to carry
 * the new one. Keys pass through sceneEvent, which claims them from shortcuts, and then
 * keyPressEvent, which emits.
 */
#include "graphicstexteditem.h"

#include "itemdecorator.h"

#include <QFocusEvent>
#include <QGraphicsSceneMouseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimerEvent>

namespace Graphics {

namespace {

// Width of the band along the frame that moves the item, in logical pixels.
constexpr double kEdgeBand = 5.0;
// Time between toggles, so a full on and off cycle takes 1060 ms.
constexpr int kBlinkMs = 530;

bool IsTypedText(const QString& text)
{
    // One control character rejects the whole text, which keeps out keys such as Tab that carry a
    // control code as their text.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Ctrl and Meta chords are commands, not text; AltGr (Ctrl+Alt on some systems) types.
bool IsChord(Qt::KeyboardModifiers mods)
{
    return (mods & Qt::MetaModifier) || ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier));
}

bool IsCaretKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
           key == Qt::Key_Home || key == Qt::Key_End;
}

// The keys the item acts on itself: editing keys, caret moves (with Shift and Ctrl) and text.
bool TakesKey(const QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is dropped so that Enter or an arrow on the number pad compares like the
    // plain key.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Shift+Ctrl+Left is taken; Alt+Left is not and stays free for a shortcut.
    if (IsCaretKey(key))
        return !(mods & ~(Qt::ShiftModifier | Qt::ControlModifier));
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return !(mods & ~Qt::ShiftModifier);
    return !IsChord(mods) && IsTypedText(event->text());
}

} // namespace

GraphicsTextEditItem::GraphicsTextEditItem(QGraphicsItem* parent) : GraphicsRectItem(parent)
{
    // Without this flag the scene sends the item no input-method events.
    setFlag(ItemAcceptsInputMethod, true);
}

GraphicsTextEditItem::~GraphicsTextEditItem() = default;

void GraphicsTextEditItem::updateCursorPosition(const QPointF& first, const QPointF& second)
{
    m_caret = QLineF(first, second);
    m_hasCaret = true;
    // A moved caret shows at once, even if the blink had just hidden it.
    m_caretShown = true;
    update();
}

void GraphicsTextEditItem::updateCursorSelection(const std::vector<QRectF>& rects)
{
    m_selection = rects;
    update();
}

void GraphicsTextEditItem::setOverflowArea(const QRectF& area)
{
    if (area == m_overflow)
        return;
    m_overflow = area;
    update();
}

void GraphicsTextEditItem::clearCursorSelection()
{
    m_selection.clear();
    update();
}

QRectF GraphicsTextEditItem::SelectionBounds() const
{
    // Stays a null rectangle when nothing is selected.
    QRectF bounds;
    for (const QRectF& r : m_selection)
        bounds |= r.normalized();
    return bounds;
}

bool GraphicsTextEditItem::IsInner(const QPointF& at) const
{
    const double band = kEdgeBand * pixelSize();
    return rect().adjusted(band, band, -band, -band).contains(at);
}

bool GraphicsTextEditItem::isMoveArea(const QPointF& at) const
{
    const double band = kEdgeBand * pixelSize();
    // The band lies on both sides of the frame. With pixelSize() 1 and a left edge at 100, x from
    // 95 up to but not including 105 moves the item, and 105 onwards is text.
    return rect().adjusted(-band, -band, band, band).contains(at) && !IsInner(at);
}

bool GraphicsTextEditItem::customPress(QGraphicsSceneMouseEvent* event)
{
    if (!IsInner(event->pos()))
        return false;
    m_selecting = true;
    // Kept for the whole drag, so each move reports the full span from the press and not just the
    // last step.
    m_selectFrom = event->pos();
    emit cursorInnerPress(event->pos());
    return true;
}

void GraphicsTextEditItem::customMove(QGraphicsSceneMouseEvent* event)
{
    if (m_selecting)
        emit cursorInnerMove(m_selectFrom, event->pos());
}

void GraphicsTextEditItem::customRelease(QGraphicsSceneMouseEvent*)
{
    if (!m_selecting)
        return;
    // Cleared before the signal goes out, so a slot that calls back finds the drag already over.
    m_selecting = false;
    FinishSelecting();
}

void GraphicsTextEditItem::FinishSelecting()
{
    emit finishCursorMove(hasCursorSelection(), SelectionBounds());
}

bool GraphicsTextEditItem::customDoubleClick(QGraphicsSceneMouseEvent* event)
{
    if (!IsInner(event->pos()))
        return false;
    // The double-click slot may delete the item, and FinishSelecting reads members, so it runs
    // only if the item survived.
    QPointer<GraphicsTextEditItem> self(this);
    emit cursorInnerDoubleClick(event->pos());
    if (self)
        FinishSelecting();
    return true;
}

Qt::CursorShape GraphicsTextEditItem::cursorAt(const QPointF& at) const
{
    // A handle reaches into the frame, so it is checked first and wins over the text cursor.
    if (handleAt(at) < 0 && IsInner(at))
        return Qt::IBeamCursor;
    return GraphicsRectItem::cursorAt(at);
}

void GraphicsTextEditItem::SelectAll()
{
    QPointer<GraphicsTextEditItem> self(this);
    // Selecting all is reported as a drag across the frame, so listeners need no separate case for
    // it.
    emit cursorInnerMove(rect().topLeft(), rect().bottomRight());
    if (self)
        FinishSelecting();
}

// Shared by real keys and animatePressShortcut. Delete travels as onPressBackspace with false, and
// an unknown name does nothing.
void GraphicsTextEditItem::Shortcut(const QString& name)
{
    if (name == QLatin1String("select_all"))
        SelectAll();
    else if (name == QLatin1String("delete"))
        emit onPressBackspace(hasCursorSelection(), false);
    else if (name == QLatin1String("copy") || name == QLatin1String("cut") ||
             name == QLatin1String("paste") || name == QLatin1String("escape"))
        emit onPressShortcut(name);
}

void GraphicsTextEditItem::animatePressShortcut(const QVariant& shortcut)
{
    Shortcut(shortcut.toString());
}

bool GraphicsTextEditItem::sceneEvent(QEvent* event)
{
    // Qt asks with ShortcutOverride before it fires a shortcut; accepting makes the key arrive as
    // an ordinary key press. The type is tested first because the cast is valid only for key
    // events.
    if (event->type() == QEvent::ShortcutOverride && TakesKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return GraphicsRectItem::sceneEvent(event);
}

void GraphicsTextEditItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Shortcut(QStringLiteral("escape"));
        return;
    }
    // Matched through Qt's standard keys, so each platform's own bindings apply. This must come
    // before the switch below: where Shift+Delete means cut, it would otherwise be reported as a
    // plain delete.
    const std::pair<QKeySequence::StandardKey, const char*> commands[] = {
        {QKeySequence::Copy, "copy"},
        {QKeySequence::Cut, "cut"},
        {QKeySequence::Paste, "paste"},
        {QKeySequence::SelectAll, "select_all"},
    };
    for (const auto& [key, name] : commands) {
        if (event->matches(key)) {
            Shortcut(QLatin1String(name));
            return;
        }
    }
    // Modifiers are not looked at here: Ctrl+Backspace is not claimed in sceneEvent, but if it
    // does arrive it acts as Backspace.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit onAddReturnChar();
        return;
    case Qt::Key_Backspace:
        emit onPressBackspace(hasCursorSelection(), true);
        return;
    case Qt::Key_Delete:
        emit onPressBackspace(hasCursorSelection(), false);
        return;
    default:
        break;
    }
    if (IsCaretKey(event->key()) && TakesKey(event)) {
        // Key and modifiers are packed into one int, so Shift+Left is Key_Left with the Shift bit
        // set; other modifiers, such as the keypad flag, are left out.
        emit onPressDirection(event->key() |
                              int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)));
        return;
    }
    if (!IsChord(event->modifiers()) && IsTypedText(event->text())) {
        emit onAddText(event->text());
        return;
    }
    // Ignoring the event lets Qt offer it to others, for instance a parent item.
    event->ignore();
}

void GraphicsTextEditItem::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed and non-Latin input arrives committed; the preedit text is the input method's to show.
    if (!event->commitString().isEmpty())
        emit onAddText(event->commitString());
    event->accept();
}

QVariant GraphicsTextEditItem::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        // An upright caret line has no width, so one unit is added on each side: x 40 becomes 39
        // to 41. Until a caret is set, the whole frame stands in for it.
        return m_hasCaret ? QRectF(m_caret.p1(), m_caret.p2()).normalized().adjusted(-1, 0, 1, 0) : rect();
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    default:
        return GraphicsRectItem::inputMethodQuery(query);
    }
}

void GraphicsTextEditItem::focusInEvent(QFocusEvent* event)
{
    GraphicsRectItem::focusInEvent(event);
    m_caretShown = true;
    // Starting a running QBasicTimer restarts it, so the caret gets a full visible phase on focus.
    m_blink.start(kBlinkMs, this);
    update();
}

void GraphicsTextEditItem::focusOutEvent(QFocusEvent* event)
{
    GraphicsRectItem::focusOutEvent(event);
    m_blink.stop();
    update();
}

void GraphicsTextEditItem::timerEvent(QTimerEvent* event)
{
    // Timers other than the blink belong to the base class and must be passed on.
    if (event->timerId() != m_blink.timerId()) {
        GraphicsRectItem::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    update();
}

void GraphicsTextEditItem::paintDecoration(ItemDecorator& decorator) const
{
    // Painting order matters: the selection goes down first, under the frame and handles, and the
    // caret comes last so that nothing covers it.
    decorator.fillRects(QVector<QRectF>(m_selection.begin(), m_selection.end()));
    decorator.drawFrame(QPolygonF(rect()), true, !isItemEditable());
    if (!m_overflow.isEmpty()) {
        // What the text covers now, in red over the page, so that the user can shorten or undo.
        decorator.fillArea(QPolygonF(m_overflow), QColor(220, 30, 30, 90));
        decorator.drawFrame(QPolygonF(m_overflow), true, true);
    }
    if (isItemEditable())
        decorator.drawHandles(handlePoints());
    // The focus test hides the caret once focus is lost, whatever phase the stopped blink left in
    // m_caretShown.
    if (m_hasCaret && hasFocus() && m_caretShown)
        decorator.drawCaret(m_caret);
}

} // namespace Graphics
