/*
 * Draws a selection frame and turns mouse drags on it into new geometry. A left press stores the
 * direction under the pointer and the press point; each later move runs one step from the current
 * geometry, which moves the frame, resizes it freely or resizes it at a fixed ratio. Resize
 * results are clamped, checked for negative sizes and used to prepare the reference point for the
 * next step. Direction, reference point and overflow thus carry over between steps, and the order
 * of calls in DragStep matters.
 */
#include "selectframe.h"

#include "framedrag.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Width of the edge bands of the hit test; the corners take twice as much.
constexpr int kBand = 6;
// Smallest side a frame may get while it keeps its aspect ratio.
constexpr int kRatioMinimum = 120;

QLabel* NewPoint(QWidget* parent, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_point"));
    label->setFixedSize(width, height);
    return label;
}

// Names the edge that a drag continues with once the height has gone negative. Left, Right and
// Center have no vertical part and come back unchanged.
SelectFrame::HandleDirection FlipVertical(SelectFrame::HandleDirection d)
{
    switch (d) {
    case SelectFrame::TopLeft:
        return SelectFrame::BottomLeft;
    case SelectFrame::Top:
        return SelectFrame::Bottom;
    case SelectFrame::TopRight:
        return SelectFrame::BottomRight;
    case SelectFrame::BottomLeft:
        return SelectFrame::TopLeft;
    case SelectFrame::Bottom:
        return SelectFrame::Top;
    case SelectFrame::BottomRight:
        return SelectFrame::TopRight;
    default:
        return d;
    }
}

SelectFrame::HandleDirection FlipHorizontal(SelectFrame::HandleDirection d)
{
    switch (d) {
    case SelectFrame::TopLeft:
        return SelectFrame::TopRight;
    case SelectFrame::TopRight:
        return SelectFrame::TopLeft;
    case SelectFrame::Left:
        return SelectFrame::Right;
    case SelectFrame::Right:
        return SelectFrame::Left;
    case SelectFrame::BottomLeft:
        return SelectFrame::BottomRight;
    case SelectFrame::BottomRight:
        return SelectFrame::BottomLeft;
    default:
        return d;
    }
}

} // namespace

SelectFrame::SelectFrame(SelectFrame::FrameType type, QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_frameType(type)
{
    setMouseTracking(true);
    InitHandles();
}

SelectFrame::~SelectFrame() = default;

void SelectFrame::InitHandles()
{
    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_frameType == CornerFrame) {
        InitCornerHandles(layout);
        return;
    }
    layout->addWidget(NewPoint(this, 5, 5), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(NewPoint(this, 5, 5), 0, 1, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(NewPoint(this, 5, 5), 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(NewPoint(this, 5, 5), 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(NewPoint(this, 5, 5), 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(NewPoint(this, 5, 5), 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(NewPoint(this, 5, 5), 2, 1, Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(NewPoint(this, 5, 5), 2, 2, Qt::AlignRight | Qt::AlignBottom);
    if (m_frameType == ClosableFrame) {
        m_closeButton = new QPushButton(this);
        m_closeButton->setObjectName(QStringLiteral("button_close"));
        m_closeButton->setFixedSize(16, 16);
        m_closeButton->setCursor(Qt::PointingHandCursor);
        layout->addWidget(m_closeButton, 0, 2, Qt::AlignRight | Qt::AlignTop);
        connect(m_closeButton, &QPushButton::clicked, this, &SelectFrame::SignalClickedClose);
    }
}

// Each corner bracket is a 24 x 4 bar and a 4 x 21 bar in adjoining rows, so its vertical arm is 4
// + 21 = 25 px long.
void SelectFrame::InitCornerHandles(QGridLayout* layout)
{
    layout->addWidget(NewPoint(this, 24, 4), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(NewPoint(this, 24, 4), 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(NewPoint(this, 4, 21), 1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(NewPoint(this, 4, 21), 1, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(NewPoint(this, 4, 21), 3, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(NewPoint(this, 4, 21), 3, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->addWidget(NewPoint(this, 24, 4), 4, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(NewPoint(this, 24, 4), 4, 2, Qt::AlignRight | Qt::AlignBottom);
    m_moveHandle = new QLabel(this);
    m_moveHandle->setObjectName(QStringLiteral("label_move"));
    m_moveHandle->setFixedSize(48, 48);
    m_moveHandle->setCursor(Qt::SizeAllCursor);
    layout->addWidget(m_moveHandle, 2, 1, Qt::AlignCenter);
    // The middle row takes the spare height, which holds rows 0 and 1 at the top and rows 3 and 4
    // at the bottom.
    layout->setRowStretch(2, 1);
}

// Does not reshape the frame; the ratio applies from the next resize step on. A rejected ratio is
// still stored, but m_keepRatio stays false and resizing is free.
void SelectFrame::SetFrameScale(const QSize& ratio, bool keepRatio)
{
    m_ratio = ratio;
    // A ratio with a side of zero or less would divide by zero on the first drag step.
    m_keepRatio = keepRatio && ratio.width() > 0 && ratio.height() > 0;
    if (keepRatio && !m_keepRatio)
        qWarning("SelectFrame: ignoring keep-ratio with a non-positive ratio");
}

// Only CornerFrame creates the handle, so other types ignore this. Hiding it does not prevent
// moving, which depends on the hit test alone.
void SelectFrame::SetMoveHandleVisible(bool visible)
{
    if (m_moveHandle)
        m_moveHandle->setVisible(visible);
}

// Gates moving and the hover cursor as well, since all three mouse handlers test this flag.
void SelectFrame::SetResizeEnable(bool enable)
{
    m_resizeEnabled = enable;
}

void SelectFrame::SetFrameColor(const QColor& color)
{
    m_frameColor = color;
}

void SelectFrame::SetText(const QString& text)
{
    m_text = text;
}

void SelectFrame::SetUserData(const QVariant& data)
{
    m_userData = data;
}

QVariant SelectFrame::GetUserData()
{
    return m_userData;
}

// Sets the cursor besides returning the direction; hovering calls it for the cursor alone. Corners
// are tested before edges. For a 200 x 100 frame at global (100, 100), the pointer (110, 105) lies
// within 100..112 on both axes and gives TopLeft, (104, 150) lies in the edge band 100..106 and
// gives Left, and (110, 150) gives Center. Where bands overlap in a tiny frame, the earlier test
// wins.
SelectFrame::HandleDirection SelectFrame::GetCursorDirect(const QPoint& globalPos)
{
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());
    const int x = globalPos.x();
    const int y = globalPos.y();
    const bool nearLeft = x >= tl.x() && x <= tl.x() + 2 * kBand;
    const bool nearRight = x >= br.x() - 2 * kBand && x <= br.x();
    const bool nearTop = y >= tl.y() && y <= tl.y() + 2 * kBand;
    const bool nearBottom = y >= br.y() - 2 * kBand && y <= br.y();
    HandleDirection direction = Center;
    Qt::CursorShape shape = Qt::SizeAllCursor;
    if (nearLeft && nearTop) {
        direction = TopLeft, shape = Qt::SizeFDiagCursor;
    } else if (nearRight && nearBottom) {
        direction = BottomRight, shape = Qt::SizeFDiagCursor;
    } else if (nearLeft && nearBottom) {
        direction = BottomLeft, shape = Qt::SizeBDiagCursor;
    } else if (nearRight && nearTop) {
        direction = TopRight, shape = Qt::SizeBDiagCursor;
    } else if (x >= tl.x() && x <= tl.x() + kBand) {
        direction = Left, shape = Qt::SizeHorCursor;
    } else if (x >= br.x() - kBand && x <= br.x()) {
        direction = Right, shape = Qt::SizeHorCursor;
    } else if (y >= tl.y() && y <= tl.y() + kBand) {
        direction = Top, shape = Qt::SizeVerCursor;
    } else if (y >= br.y() - kBand && y <= br.y()) {
        direction = Bottom, shape = Qt::SizeVerCursor;
    }
    setCursor(shape);
    return direction;
}

// The far side is limited with the unclamped x and y first. In a parent 400 wide, x = -10 and
// width 500 give min(410, 500) = 410; moving x to 0 then takes off 10 and leaves exactly 400. A
// negative width or height stays negative, which FlipOnNegativeSize relies on.
QRect SelectFrame::GetRectVaild(QRect rect)
{
    const QSize limit = parentWidget() ? parentWidget()->size() : size();
    int x = rect.x();
    int y = rect.y();
    int w = qMin(limit.width() - x, rect.width());
    int h = qMin(limit.height() - y, rect.height());
    const int clampedX = qMax(0, x);
    const int clampedY = qMax(0, y);
    // A rectangle pushed past the left or top edge keeps its right or bottom edge.
    w += x - clampedX;
    h += y - clampedY;
    return QRect(clampedX, clampedY, w, h);
}

void SelectFrame::mousePressEvent(QMouseEvent* event)
{
    if (m_resizeEnabled) {
        // Cleared before the button is tested, so pressing another button during a drag ends it.
        // Resetting the overflow below keeps a flip from an earlier drag out of the new one.
        m_pressed = false;
        if (event->button() == Qt::LeftButton) {
            m_direction = GetCursorDirect(event->globalPos());
            m_pressed = true;
            m_overflowX = 0;
            m_overflowY = 0;
            m_referencePoint = event->pos();
        }
    }
    QFrame::mousePressEvent(event);
}

void SelectFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_resizeEnabled && event->button() == Qt::LeftButton) {
        m_pressed = false;
        m_overflowX = 0;
        m_overflowY = 0;
    }
    QFrame::mouseReleaseEvent(event);
}

void SelectFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_resizeEnabled) {
        if (!m_pressed)
            GetCursorDirect(event->globalPos());
        else
            DragStep(event->pos());
    }
    QFrame::mouseMoveEvent(event);
}

// Derives the next rectangle from the pointer's distance to the reference point. Dragging Right at
// x = 50, width 100, with reference 98 and pointer 108 gives dxFar = -10 and width 110. Dragging
// Left with reference 3 and pointer -7 gives dxNear = 10, so x = 40 and width 110, and the right
// edge stays put. The size may come out negative; the caller deals with that.
QRect SelectFrame::FreeResize(const QRect& g, const QPoint& p) const
{
    const QPoint l = m_referencePoint.toPoint();
    const int oX = m_overflowX;
    const int oY = m_overflowY;
    // Deltas towards the origin side subtract the overflow, deltas towards the far side add it.
    const int dxNear = l.x() - p.x() - oX;
    const int dxFar = l.x() - p.x() + oX;
    const int dyNear = l.y() - p.y() - oY;
    const int dyFar = l.y() - p.y() + oY;
    switch (m_direction) {
    case TopLeft:
        return QRect(g.x() - dxNear, g.y() - dyNear, g.width() + dxNear, g.height() + dyNear);
    case Top:
        return QRect(g.x(), g.y() - dyNear, g.width(), g.height() + dyNear);
    case TopRight:
        return QRect(g.x() + oX, g.y() - dyNear, g.width() - dxFar, g.height() + dyNear);
    case Left:
        return QRect(g.x() - dxNear, g.y(), g.width() + dxNear, g.height());
    // The overflow also shifts the origin after a flip. If Left crossed the right edge by 10 px
    // and ended at x = 80 with width 0, then oX = -10; with the pointer unmoved, x becomes 70 and
    // the width 10.
    case Right:
        return QRect(g.x() + oX, g.y(), g.width() - dxFar, g.height());
    case BottomLeft:
        return QRect(g.x() - dxNear, g.y() + oY, g.width() + dxNear, g.height() - dyFar);
    case Bottom:
        return QRect(g.x(), g.y() + oY, g.width(), g.height() - dyFar);
    case BottomRight:
        return QRect(g.x() + oX, g.y() + oY, g.width() - dxFar, g.height() - dyFar);
    default:
        return g;
    }
}

// Returns false when the step crosses a parent edge tested for its direction or makes a side
// shorter than kRatioMinimum. DragStep then drops the whole step and leaves geometry and reference
// point alone, so the drag resumes once the pointer comes back. The left side and left corners
// follow the width, as does Right; the other directions follow the height.
bool SelectFrame::RatioResize(const QRect& g, const QPoint& p, QRect* result) const
{
    const QPoint l = m_referencePoint.toPoint();
    const int dx = l.x() - p.x();
    const int dy = l.y() - p.y();
    const int rw = m_ratio.width();
    const int rh = m_ratio.height();
    const QSize limit = parentWidget() ? parentWidget()->size() : size();
    const int pw = limit.width();
    const int ph = limit.height();
    // Integer division rounds the derived side down: at 16:9 a width of 200 gives 9 * 200 / 16 =
    // 112.
    const auto fromWidth = [&](int w) { return QSize(w, rh * w / rw); };
    const auto fromHeight = [&](int h) { return QSize(rw * h / rh, h); };
    QRect r;
    bool refused = false;
    switch (m_direction) {
    case TopLeft: {
        // The bottom-right corner is the anchor. QRect::right() is x + width - 1, hence the + 1
        // below. At 16:9, a 320 x 180 frame at (100, 100) with dx = 16 becomes 336 x 189, with x =
        // 419 - 336 + 1 = 84 and y = 279 - 189 + 1 = 91.
        const QSize s = fromWidth(g.width() + dx);
        r = QRect(g.right() - s.width() + 1, g.bottom() - s.height() + 1, s.width(), s.height());
        refused = r.x() < 0 || r.y() < 0;
        break;
    }
    case Top:
        r = QRect(QPoint(g.x(), g.y() - dy), fromHeight(g.height() + dy));
        refused = r.y() < 0 || r.x() + r.width() > pw;
        break;
    case TopRight:
        r = QRect(QPoint(g.x(), g.y() - dy), fromHeight(g.height() + dy));
        refused = r.x() < 0 || r.y() < 0 || r.x() + r.width() > pw;
        break;
    case Left:
        r = QRect(QPoint(g.x() - dx, g.y()), fromWidth(g.width() + dx));
        refused = r.x() < 0 || r.y() < 0 || r.y() + r.height() > ph;
        break;
    case Right:
        r = QRect(g.topLeft(), fromWidth(g.width() - dx));
        refused = r.y() + r.height() > ph || r.x() + r.width() > pw;
        break;
    case BottomLeft:
        r = QRect(QPoint(g.x() - dx, g.y()), fromWidth(g.width() + dx));
        refused = r.x() < 0 || r.y() + r.height() > ph || r.x() + r.width() > pw;
        break;
    case Bottom:
    case BottomRight:
        r = QRect(g.topLeft(), fromHeight(g.height() - dy));
        refused = r.y() + r.height() > ph || r.x() + r.width() > pw;
        break;
    default:
        r = g;
        break;
    }
    refused = refused || r.width() < kRatioMinimum || r.height() < kRatioMinimum;
    *result = r;
    return !refused;
}

// An edge dragged across the opposite one leaves a negative size. That amount is kept as overflow
// for the next free step, the size becomes 0 and the drag goes on with the opposite edge: Right
// with width -10 turns into Left with m_overflowX = -10 and width 0.
void SelectFrame::FlipOnNegativeSize(QRect* rect)
{
    m_overflowX = 0;
    m_overflowY = 0;
    const HandleDirection before = m_direction;
    if (rect->height() < 0) {
        m_overflowY = rect->height();
        m_direction = FlipVertical(before);
        rect->setHeight(0);
    }
    if (rect->width() < 0) {
        m_overflowX = rect->width();
        m_direction = FlipHorizontal(before);
        rect->setWidth(0);
    }
}

// Takes the direction the step ran with, before any flip. When Right is dragged to pointer 108 and
// the origin stays, 108 becomes the reference. When Left moves the origin by -10, the reference 3
// stays, because the pointer's local position goes from -7 back to 3.
void SelectFrame::UpdateReferencePoint(HandleDirection stepDirection, const QPoint& p,
                                       const QPoint& originShift, const QPoint& consumedOverflow)
{
    // On an axis whose far edge (right, bottom) was dragged, the frame's origin stays put and the
    // reference is the pointer itself, in the frame's coordinates after the step. On an axis whose
    // near edge (left, top) was dragged, the reference is the grab offset from that edge; the
    // overflow this step used up is folded into it, so the first steps after a flip keep the edge
    // at the grab offset instead of making it jump.
    const bool farX = stepDirection == Right || stepDirection == TopRight || stepDirection == BottomRight;
    const bool nearX = stepDirection == Left || stepDirection == TopLeft || stepDirection == BottomLeft;
    const bool farY = stepDirection == Bottom || stepDirection == BottomLeft || stepDirection == BottomRight;
    const bool nearY = stepDirection == Top || stepDirection == TopLeft || stepDirection == TopRight;
    if (farX)
        m_referencePoint.setX(p.x() - originShift.x());
    else if (nearX)
        m_referencePoint.setX(m_referencePoint.x() - consumedOverflow.x());
    if (farY)
        m_referencePoint.setY(p.y() - originShift.y());
    else if (nearY)
        m_referencePoint.setY(m_referencePoint.y() - consumedOverflow.y());
}

void SelectFrame::DragStep(const QPoint& pos)
{
    const QRect g = geometry();
    QRect result;
    if (m_direction == Center) {
        const QSize limit = parentWidget() ? parentWidget()->size() : size();
        result = FrameDrag::MoveWithinParent(g, m_referencePoint.toPoint(), pos, limit);
    } else {
        if (m_keepRatio) {
            if (!RatioResize(g, pos, &result))
                return;
        } else {
            result = FreeResize(g, pos);
        }
        // FlipOnNegativeSize overwrites both direction and overflow, so the values this step
        // worked with are saved first. A ratio step does not read the overflow and therefore has
        // none to fold in.
        const HandleDirection stepDirection = m_direction;
        const QPoint consumed = m_keepRatio ? QPoint() : QPoint(m_overflowX, m_overflowY);
        result = GetRectVaild(result);
        FlipOnNegativeSize(&result);
        UpdateReferencePoint(stepDirection, pos, result.topLeft() - g.topLeft(), consumed);
    }
    setGeometry(result);
    // Emitted for each applied step, even if the rectangle came out the same as before.
    emit SignalWindowMoved(result, m_direction == Center);
}

void SelectFrame::paintEvent(QPaintEvent* event)
{
    int inset = 0;
    int penWidth = 1;
    if (m_frameType == HandleFrame)
        inset = 2;
    else if (m_frameType == CornerFrame)
        penWidth = 2;
    // drawRect covers one pixel more than the rectangle's size, hence the subtracted pen width.
    // For a frame 100 px wide, HandleFrame gets x = 2 and width 95, a line from pixel 2 to 97 that
    // runs through the middle of the 5 px points. CornerFrame gets x = 1 and width 98, so its 2 px
    // pen fills pixels 0..1 and 98..99.
    const QRect outline(inset + penWidth - 1, inset + penWidth - 1, width() - 2 * inset - penWidth,
                        height() - 2 * inset - penWidth);
    QPainter painter(this);
    painter.save();
    // A wide, practically invisible stroke keeps the edge bands hit-testable on translucent parents.
    painter.setPen(QPen(QColor(0, 0, 0, 1), 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(outline);
    if (m_frameType == ClosableFrame) {
        painter.fillRect(outline, QColor(0, 0, 0, 100));
        painter.setPen(QPen(m_frameColor, penWidth, Qt::DashLine));
    } else {
        painter.setPen(QPen(m_frameColor, penWidth, Qt::SolidLine));
    }
    painter.drawRect(outline);
    if (!m_text.isEmpty()) {
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(outline, Qt::AlignCenter, m_text);
    }
    painter.restore();
    // The base class opens its own painter on this widget, and Qt allows only one active painter
    // per device.
    painter.end();
    QFrame::paintEvent(event);
}
