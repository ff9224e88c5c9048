// Input of the view: which module gets the mouse for the current tool, middle-button auto-scroll, the
// wheel, gestures, the keys the view handles itself and the choice of right-click menu.

#include "cpdfwidget.h"

#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "linkmodule.h"
#include "selectionmodule.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

// Turns the mouse, wheel, gesture, key and right-click events of the view into calls on the
// document's modules. A mouse event passes through Route, which reads the current tools and
// selections, and then Dispatch, which hands the position to one module; a form field gets a left
// press before either. Middle-button scrolling and a menu that has to wait each run on a timer
// made at first use, and later input can end them. The zoom slots and the wheel walk the table
// below, while a pinch sets values between its steps. Handlers test m_core before they route,
// because Route, Dispatch and ShowContextMenu use it unchecked.
const float CPdfWidget::kZoomSteps[15] = {5,   10,  25,  50,   75,   100,  125, 150,
                                          200, 400, 800, 1600, 2400, 3200, 6400};

namespace {

// Index of the last entry of kZoomSteps, so it has to change together with the table. The searches
// below also need the table in ascending order, because they stop at the first step that fits.
const int kLastZoomStep = 14;
// Distance from the anchor, taken separately on each axis, that the pointer must pass before
// auto-scroll moves that axis. At exactly 50 the page still stands.
const int kAutoScrollDeadZone = 50;
const int kAutoScrollTickMs = 100;

// Tools that suppress the right-click menu, both when it is asked for and while it waits on the
// timer. A number not listed, 0 included, lets the menu open.
bool IsDrawingTool(int tool)
{
    switch (tool) {
    case 1:
    case 3:
    case 7:
    case 9:
    case 10:
    case 11:
    case 13:
    case 16:
    case 20:
        return true;
    default:
        return false;
    }
}

// Turns an arrow about (14, 14), the centre of the 28 by 28 cursor. QTransform applies the last
// call first: the centre moves to the origin, the shape turns, then it moves back. Positive angles
// turn clockwise on screen, so at 45 the left arrow's tip goes from (0, 14) to about (4.1, 4.1),
// the upper left.
QPolygonF RotatePolygon(const QPolygonF& polygon, qreal angle)
{
    QTransform transform;
    transform.translate(14, 14);
    transform.rotate(angle);
    transform.translate(-14, -14);
    return transform.map(polygon);
}

} // namespace

// Index of the first step at or above the zoom: 110 gives 6, the step of 125, and 100 gives 5, its
// own step.
int CPdfWidget::ZoomStepIndex(float percent)
{
    // Every comparison with NaN is false, so without this test the loop would run out and answer
    // with the largest step, 6400.
    if (std::isnan(percent))
        return 6;
    for (int i = 0; i <= kLastZoomStep; ++i) {
        if (kZoomSteps[i] >= percent)
            return i;
    }
    // A fit zoom beyond the last step (a tiny page) is at the last step, so zooming in stays there and
    // zooming out goes one step down.
    return kLastZoomStep;
}

// Finds the neighbouring step strictly above or below the zoom, which need not be on a step
// itself: from 110, up gives 125 and down gives 100. At the ends of the table the end step is
// returned again, so 6400 stays 6400 going up and 5 stays 5 going down.
float CPdfWidget::NextZoomStep(float percent, bool up)
{
    if (std::isnan(percent))
        return kZoomSteps[ZoomStepIndex(percent)];
    // A zoom within a hair of a step counts as on it, so rounding never skips a step or stays put.
    const float tolerance = percent * 0.001f;
    // With the tolerance of a thousandth, 99.95 counts as 100 and goes up to 125; a plain
    // comparison would answer 100 and the zoom would hardly move.
    if (up) {
        for (float step : kZoomSteps) {
            if (step > percent + tolerance)
                return step;
        }
        return kZoomSteps[kLastZoomStep];
    }
    // The search runs from the top so that the first match is the nearest lower step. From 100.05
    // the limit is about 99.95, so 100 is passed over and 75 is returned.
    for (int i = kLastZoomStep; i >= 0; --i) {
        if (kZoomSteps[i] < percent - tolerance)
            return kZoomSteps[i];
    }
    return kZoomSteps[0];
}

void CPdfWidget::SlotZoomIn()
{
    SetZoom(NextZoomStep(GetZoomPercent(), true));
}

void CPdfWidget::SlotZoomOut()
{
    SetZoom(NextZoomStep(GetZoomPercent(), false));
}

// ---------------------------------------------------------------------------------------------------
// Mouse routing

CPdfWidget::MouseRoute CPdfWidget::RouteMouse(MouseEventKind kind, int commentTool, bool commentSelected,
                                              int elementTool, bool elementSelected)
{
    // The choice depends on the arguments alone, and the order of the tests is the priority. A
    // double click never goes to the element module, and Dispatch relies on that, having no
    // double-click case there.
    const bool markup = CommentModule::IsTextMarkupType(commentTool);
    if (kind == MouseEventKind::DoubleClick)
        return commentTool != 0 || commentSelected ? MouseRoute::Comment : MouseRoute::Selection;
    // A markup tool selects text; only a move over a selected comment goes on to the editing modules.
    if (markup && (kind == MouseEventKind::PressOrRelease || !commentSelected))
        return MouseRoute::Selection;
    // Elements come before comments: with a comment tool active and an element still selected, a
    // press goes to the element module unless the tool is a markup one.
    if (elementTool != 0 || elementSelected)
        return MouseRoute::Element;
    if (commentTool != 0 || commentSelected)
        return MouseRoute::Comment;
    return MouseRoute::Selection;
}

// The tools and selections are read afresh for each event. If handling a press changes them, the
// matching release can go to a different module than the press did.
CPdfWidget::MouseRoute CPdfWidget::Route(MouseEventKind kind) const
{
    CommentModule* comments = m_core->GetCommentModule();
    ElementModule* elements = m_core->GetElementModule();
    return RouteMouse(kind, comments->GetCommentTool(), comments->HasSelectedComment(),
                      elements->GetElementTool(), elements->HasSelectedElement());
}

// The release flag counts only for PressOrRelease; moves and double clicks ignore it. Positions
// are passed on in the viewport's logical pixels, as the event gave them.
void CPdfWidget::Dispatch(MouseRoute route, MouseEventKind kind, const QPoint& pos, bool release)
{
    const int x = pos.x();
    const int y = pos.y();
    switch (route) {
    case MouseRoute::Selection: {
        SelectionModule* selection = m_core->GetSelectionModule();
        if (kind == MouseEventKind::Move)
            selection->MouseMove(x, y);
        else if (kind == MouseEventKind::DoubleClick)
            selection->MouseDoubleClick(x, y);
        else if (release)
            selection->MouseRelease(x, y);
        else
            selection->MousePress(x, y);
        break;
    }
    case MouseRoute::Comment: {
        CommentModule* comments = m_core->GetCommentModule();
        if (kind == MouseEventKind::Move)
            comments->MouseMove(x, y);
        else if (kind == MouseEventKind::DoubleClick)
            comments->MouseDoubleClick(x, y);
        else if (release)
            comments->MouseRelease(x, y);
        else
            comments->MousePress(x, y);
        break;
    }
    case MouseRoute::Element: {
        ElementModule* elements = m_core->GetElementModule();
        if (kind == MouseEventKind::Move)
            elements->MouseMove(x, y);
        else if (release)
            elements->MouseRelease(x, y);
        else
            elements->MousePress(x, y);
        break;
    }
    }
}

void CPdfWidget::mousePressEvent(QMouseEvent* event)
{
    // Cleared on every press, whatever the button, so a mark left by an earlier field press cannot
    // swallow the release of this one.
    m_fieldPressed = false;
    if (m_pendingMenuTimer)
        m_pendingMenuTimer->stop();
    if (m_core && event->button() == Qt::LeftButton) {
        if (HandleFieldPress(event->pos())) {
            // The field has used up this press. The mark makes mouseReleaseEvent keep the matching
            // release from the modules, which never saw the press.
            m_fieldPressed = true;
            event->accept();
            return;
        }
        // A press anywhere else ends the editing of a field.
        if (m_fieldPage > 0) {
            // Ending the edit does not use up the press: it goes on below to the module for the
            // current tool, so one click both leaves the field and starts the next action.
            FinishFieldEdit();
            m_fieldPage = 0;
            viewport()->update();
        }
    }
    if (m_core && event->button() == Qt::LeftButton)
        Dispatch(Route(MouseEventKind::PressOrRelease), MouseEventKind::PressOrRelease, event->pos(), false);
    QAbstractScrollArea::mousePressEvent(event);
}

void CPdfWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_core) {
        if (event->button() == Qt::MiddleButton) {
            // The anchor must be set before the cursor is updated, since the arrows are worked out
            // from the distance to it. At the start that distance is zero, so with both scroll
            // bars visible all four arrows show.
            m_autoScrollAnchor = event->pos();
            m_autoScrollActive = !m_autoScrollActive;
            if (m_autoScrollActive)
                UpdateAutoScrollCursor(event->pos());
            SetAutoScroll(m_autoScrollActive);
        } else {
            // The release of any other button ends auto-scroll. SetAutoScroll also resets the
            // viewport's cursor, so it runs before the dispatch and leaves alone a cursor the
            // module sets while handling the release.
            m_autoScrollActive = false;
            SetAutoScroll(false);
        }
        if (event->button() == Qt::LeftButton && !m_fieldPressed)
            Dispatch(Route(MouseEventKind::PressOrRelease), MouseEventKind::PressOrRelease, event->pos(),
                     true);
        m_fieldPressed = false;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void CPdfWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_core) {
        // During auto-scroll a move changes only the cursor and the modules get none; the
        // scrolling itself comes from the timer.
        if (m_autoScrollActive)
            UpdateAutoScrollCursor(event->pos());
        else
            Dispatch(Route(MouseEventKind::Move), MouseEventKind::Move, event->pos(), false);
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CPdfWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click as press, release, double click, release. The modules therefore
    // handle an ordinary click first and get one more release afterwards.
    if (m_core && event->button() == Qt::LeftButton)
        Dispatch(Route(MouseEventKind::DoubleClick), MouseEventKind::DoubleClick, event->pos(), false);
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------------------------------
// Auto-scroll

void CPdfWidget::SetAutoScroll(bool on)
{
    // Made and connected only once; a second connection would scroll twice on each tick. The view
    // owns the timer as its parent.
    if (!m_autoScrollTimer) {
        m_autoScrollTimer = new QTimer(this);
        connect(m_autoScrollTimer, &QTimer::timeout, this, &CPdfWidget::SlotAutoScroll);
    }
    m_autoScrollTimer->stop();
    if (on) {
        m_autoScrollTimer->start(kAutoScrollTickMs);
        return;
    }
    // Forgetting the last arrows matters for the next start: UpdateAutoScrollCursor returns early
    // when they are unchanged and would leave the ordinary cursor in place.
    m_autoScrollDirections = 0;
    viewport()->unsetCursor();
}

void CPdfWidget::SlotAutoScroll()
{
    if (!m_core)
        return;
    // The pointer is asked for directly because ticks come without move events, also when it rests
    // or has left the viewport. Its distance from the anchor is the step per tick: 120 pixels
    // below moves 120 every 100 ms, about 1200 a second, while 30 pixels below moves nothing.
    const QPoint d = viewport()->mapFromGlobal(QCursor::pos()) - m_autoScrollAnchor;
    int h = horizontalScrollBar()->value();
    int v = verticalScrollBar()->value();
    if (std::abs(d.x()) > kAutoScrollDeadZone)
        h = std::max(0, h + d.x());
    if (std::abs(d.y()) > kAutoScrollDeadZone)
        v = std::max(0, v + d.y());
    DisplayModule* display = m_core->GetDisplayModule();
    if (display->ScrollTo(h, v))
        display->Repaint();
}

void CPdfWidget::UpdateAutoScrollCursor(const QPoint& pos)
{
    // Bits are 8 for left, 4 for up, 2 for right and 1 for down. Within the dead zone both bits of
    // an axis are set; beyond it only the one on the pointer's side remains. An axis without a
    // visible scroll bar adds none. With both bars, 80 right and 80 down gives 2 + 1 = 3, the
    // arrow to the lower right.
    const QPoint d = pos - m_autoScrollAnchor;
    int bits = 0;
    if (horizontalScrollBar()->isVisible()) {
        if (d.x() < kAutoScrollDeadZone)
            bits |= 8;
        if (d.x() > -kAutoScrollDeadZone)
            bits |= 2;
    }
    if (verticalScrollBar()->isVisible()) {
        if (d.y() < kAutoScrollDeadZone)
            bits |= 4;
        if (d.y() > -kAutoScrollDeadZone)
            bits |= 1;
    }
    // Moves come in quick succession, so the pixmap is drawn again only when the set of arrows
    // changes.
    if (bits == m_autoScrollDirections)
        return;
    m_autoScrollDirections = bits;
    const QPixmap pixmap = MakeAutoScrollCursor(bits);
    viewport()->setCursor(QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2));
}

QPixmap CPdfWidget::MakeAutoScrollCursor(int directions)
{
    // The dot and the arrows are laid out around (14, 14), which the caller also uses as the hot
    // spot. With no bits set, only the dot is drawn.
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawEllipse(11, 11, 6, 6);

    const QPolygonF left({QPointF(0, 14), QPointF(6, 8), QPointF(6, 20)});
    const QPolygonF up({QPointF(14, 0), QPointF(8, 6), QPointF(20, 6)});
    const QPolygonF right({QPointF(28, 14), QPointF(22, 8), QPointF(22, 20)});
    const QPolygonF down({QPointF(14, 28), QPointF(8, 22), QPointF(20, 22)});
    QList<QPolygonF> arrows;
    switch (directions) {
    case 8:
        arrows = {left};
        break;
    case 4:
        arrows = {up};
        break;
    case 2:
        arrows = {right};
        break;
    case 1:
        arrows = {down};
        break;
    case 10:
        arrows = {left, right};
        break;
    case 5:
        arrows = {up, down};
        break;
    case 15:
        arrows = {left, up, right, down};
        break;
    case 12:
    case 13:
    case 14:
        arrows = {RotatePolygon(left, 45)};
        break;
    case 9:
    case 11:
        arrows = {RotatePolygon(left, -45)};
        break;
    case 6:
    case 7:
        arrows = {RotatePolygon(up, 45)};
        break;
    case 3:
        arrows = {RotatePolygon(right, 45)};
        break;
    default:
        break;
    }
    for (const QPolygonF& arrow : arrows)
        painter.drawPolygon(arrow);
    return pixmap;
}

// ---------------------------------------------------------------------------------------------------
// Wheel, gestures, keys

void CPdfWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_core) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int dy = event->angleDelta().y();
    // With Ctrl one event is one step, however large its delta, and the pointer's position is
    // passed as the anchor. A delta of 0, as from a sideways wheel, gives the step at or above the
    // current zoom.
    if (event->modifiers() & Qt::ControlModifier) {
        RestartRenderTimer();
        const float percent = GetZoomPercent();
        const float zoom = dy == 0 ? kZoomSteps[ZoomStepIndex(percent)] : NextZoomStep(percent, dy > 0);
        m_core->GetDisplayModule()->SetZoomPercent(zoom, event->position().toPoint());
        event->accept();
        return;
    }
    DisplayModule* display = m_core->GetDisplayModule();
    // Outside continuous mode the wheel turns pages once the bar is at its end. Between the ends
    // the event falls through and scrolls; the notch that reaches the bottom only scrolls, and the
    // next one turns the page.
    if (event->modifiers() == Qt::NoModifier && !display->IsContinuousMode()) {
        QScrollBar* bar = verticalScrollBar();
        if (bar->isVisible()) {
            if (bar->value() == 0 && dy > 0) {
                GotoPrevPage();
                // Returning here keeps the same notch from also scrolling the page just opened.
                return;
            }
            if (bar->value() == bar->maximum() && dy < 0) {
                GotoNextPage();
                return;
            }
        } else if (dy > 0) {
            GotoPrevPage();
        } else if (dy < 0) {
            GotoNextPage();
        }
    }
    QAbstractScrollArea::wheelEvent(event);
}

bool CPdfWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && m_core) {
        // With the view in focus Home and End scroll to the ends of the document; the window's First
        // and Last Page keys stop at the top of a page, and do nothing while that page is current.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_End || key->key() == Qt::Key_Home) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Accepting the override makes Qt deliver the key as an ordinary press instead of
            // firing the shortcut, and keyPressEvent then acts on it. The keypad flag is masked
            // out so that Home and End on the keypad work too.
            event->accept();
            return true;
        }
    }
    // Tab and Shift+Tab walk the form's fields, when the document has any.
    if (event->type() == QEvent::KeyPress && m_core) {
        // Tab has to be caught here, because QWidget::event uses it to move the focus before
        // keyPressEvent would see it. Shift+Tab can arrive as Backtab or as Tab with Shift, and
        // both go backwards.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && FormsTakeInput() &&
            HasFormFields()) {
            FocusNextField(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture)
        HandleNativeGesture(static_cast<QNativeGestureEvent*>(event));
    else if (event->type() == QEvent::ScreenChangeInternal)
        FollowDevicePixelRatio(); // the window moved to another screen
    return QAbstractScrollArea::event(event);
}

void CPdfWidget::HandleNativeGesture(QNativeGestureEvent* event)
{
    if (!m_core)
        return;
    DisplayModule* display = m_core->GetDisplayModule();
    const QPoint anchor = viewport()->mapFromGlobal(event->globalPos());
    if (event->gestureType() == Qt::ZoomNativeGesture) {
        RestartRenderTimer();
        // The gesture's value is a relative change, so 0.05 at a zoom of 100 gives 105, with no
        // rounding to a step.
        display->SetZoomPercent(float(GetZoomPercent() * (1.0 + event->value())), anchor);
    } else if (event->gestureType() == Qt::SmartZoomNativeGesture) {
        RestartRenderTimer();
        const float z = GetZoomPercent();
        // Zooms from 100 up to but not including 200 go to 200, all others to 100. Repeated
        // gestures thus switch between the two, and 50 goes to 100 first.
        display->SetZoomPercent(z >= 100 && z < 200 ? 200.0f : 100.0f, anchor);
    }
}

void CPdfWidget::keyPressEvent(QKeyEvent* event)
{
    // A key (Escape above all) drops a menu still waiting for its page, as a press does.
    if (m_pendingMenuTimer)
        m_pendingMenuTimer->stop();
    // A field being edited has first claim on a key, so that Backspace or Ctrl+C there does not
    // reach the page's own commands below.
    if (HandleFieldKey(event)) {
        event->accept();
        return;
    }
    if (m_core) {
        if (event->matches(QKeySequence::Copy))
            SlotShortcutActivatedCopy();
        else if (event->matches(QKeySequence::Cut))
            SlotShortcutActivatedCut();
        else if (event->matches(QKeySequence::Paste))
            SlotShortcutActivatedPaste();
        else if (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete))
            SlotShortcutActivatedDelete();
        else if (event->key() == Qt::Key_End || event->key() == Qt::Key_Home) {
            // The return keeps the scroll area from handling the key as well. Keys not taken here,
            // such as Up, Down and the page keys, go to the scroll area, which moves the bars and
            // so leads to scrollContentsBy.
            GotoDocumentEnd(event->key() == Qt::Key_End);
            event->accept();
            return;
        } else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            // The scroll area would step the bar a second time for the same key.
            ScrollHorizontalStep(event->key() == Qt::Key_Left);
            event->accept();
            return;
        } else if (event->key() == Qt::Key_Space && hasFocus())
            GotoNextPage();
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------------
// Right-click menus

void CPdfWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_core && IsDrawingTool(GetCommentTool()))
        return;
    // A new request replaces one still waiting, so at most one menu is pending, at the latest
    // position.
    if (m_pendingMenuTimer)
        m_pendingMenuTimer->stop();
    // False means the element lookup was busy. The position is kept and tried again every 50 ms
    // until a menu opens or the wait is called off by a press, a key, a drawing tool or the view
    // being hidden.
    if (m_core && !ShowContextMenu(event->pos(), event->globalPos())) {
        m_pendingMenuPos = event->pos();
        m_pendingMenuGlobal = event->globalPos();
        if (!m_pendingMenuTimer) {
            m_pendingMenuTimer = new QTimer(this);
            m_pendingMenuTimer->setInterval(50);
            connect(m_pendingMenuTimer, &QTimer::timeout, this, &CPdfWidget::ShowPendingContextMenu);
        }
        m_pendingMenuTimer->start();
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

void CPdfWidget::ShowPendingContextMenu()
{
    // A view the user has left (another tab) shows no menu of its own over what they see now.
    if (!m_core || !isVisible() || IsDrawingTool(GetCommentTool()) ||
        ShowContextMenu(m_pendingMenuPos, m_pendingMenuGlobal))
        m_pendingMenuTimer->stop();
}

// Opens exactly one menu and returns true, or returns false with nothing opened. The caller must
// have checked m_core.
bool CPdfWidget::ShowContextMenu(const QPoint& p, const QPoint& global)
{
    ElementModule* elements = m_core->GetElementModule();
    int page = 0;
    bool busy = false;
    const PDFCORE_PAGE_ELEMENT element = elements->GetElementAtPos(p.x(), p.y(), &page, &busy);
    // This comes before any visible change, so repeated tries do not hide toolbars or reset the
    // cursor while the answer is outstanding.
    if (busy)
        return false;
    SlotPopupImageToolbar(false);
    SlotPopupCommentToolbar(false);
    SlotHideTypewriterProperty();
    m_core->GetDisplayModule()->UnsetCursor();
    const bool canCopy = m_core->CanCopy();
    // In edit mode for its kind the element is selected, and its menu works on that selection.
    // Other kinds leave the switch and are treated like a click on the page.
    if (elements->IsEditMode(element.kind)) {
        switch (element.kind) {
        case PDFCORE_ELEMENT_LINK:
            elements->SelectElement(page, element);
            m_contextMenu.PopupLinkMenu(this, global);
            return true;
        case PDFCORE_ELEMENT_IMAGE:
            elements->SelectElement(page, element);
            m_contextMenu.PopupImageMenu(this, global, canCopy);
            return true;
        case PDFCORE_ELEMENT_TEXT_BLOCK:
            elements->SelectElement(page, element);
            m_contextMenu.PopupTextBlockMenu(this, global, canCopy);
            return true;
        default:
            break;
        }
    } else if (element.kind == PDFCORE_ELEMENT_LINK) {
        // Outside edit mode the element is only marked as hovered, not selected.
        // PaintHoveredElement draws a frame for it only while the element module is editing.
        elements->SetHoveredElement(page, element);
        const bool isUrl = m_core->GetLinkModule()->GetLinkActionType(page, element.id) == 18;
        m_contextMenu.PopupLinkExMenu(this, global, m_core->CanModify(), isUrl);
        return true;
    } else if (element.kind == PDFCORE_ELEMENT_IMAGE) {
        elements->SetHoveredElement(page, element);
        m_contextMenu.PopupImageExMenu(this, global, canCopy, m_core->CanModify(), m_core->GetEditRights());
        return true;
    }
    // Reached only when no link or image menu has opened, so those win over a comment at the same
    // place. After that a comment comes before selected text, then the edit menu, and the page
    // menu is the last resort.
    const int type = m_core->GetCommentModule()->SelectCommentAtPos(p.x(), p.y());
    if (type != 0)
        m_contextMenu.PopupCommentMenu(this, global, canCopy, CommentMenuMask(type));
    else if (m_core->GetSelectionModule()->HasSelection())
        m_contextMenu.PopupSelectionMenu(this, global, canCopy, m_core->CanAnnotate(),
                                         m_core->GetEditRights());
    else if (elements->IsEditing())
        m_contextMenu.PopupEditMenu(this, global);
    else
        m_contextMenu.PopupPageMenu(this, global, m_core->CanModify(), m_core->GetEditRights());
    return true;
}
