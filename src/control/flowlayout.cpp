/*
 * Arranges items in rows that wrap at the right edge. One pass, doLayout, serves both to measure
 * the height for a width and to place the items, so the two cannot disagree. Spacings come from
 * the explicit values or, when these are negative, from the parent's style or the parent layout.
 * The layout owns its items until takeAt hands them out.
 */
#include "flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing) : m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt answers null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_itemList.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

void FlowLayout::SetHorizontalSpacing(int spacing)
{
    m_hSpace = spacing;
}

void FlowLayout::SetVorizontalSpacing(int spacing)
{
    m_vSpace = spacing;
}

int FlowLayout::count() const
{
    return m_itemList.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // value() gives null for an index out of range, which Qt relies on when it walks a layout's
    // items.
    return m_itemList.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index >= 0 && index < m_itemList.size())
        return m_itemList.takeAt(index);
    return nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // A dry run at the origin: nothing is moved, only the height is worked out.
    return doLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0);
    // The widest and the tallest minimum may come from different items; the wrapped height is
    // reported by heightForWidth instead.
    for (const QLayoutItem* item : m_itemList)
        size = size.expandedTo(item->minimumSize());
    const int uniform = UniformMargin();
    size += QSize(2 * uniform, 2 * uniform);
    return size;
}

int FlowLayout::UniformMargin() const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    return (left == top && top == right && right == bottom) ? left : -1;
}

int FlowLayout::itemSpacing(QLayoutItem* item, int spacing, Qt::Orientation orientation) const
{
    // -1 is left over when neither the layout nor its parent sets a spacing; then the widget's
    // style is asked.
    if (spacing != -1)
        return spacing;
    // An item without a widget (a spacer) has no style to ask; it takes no gap.
    QWidget* widget = item->widget();
    if (!widget)
        return 0;
    return widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(+left, +top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_itemList) {
        const int spaceX = itemSpacing(item, horizontalSpacing(), Qt::Horizontal);
        const int spaceY = itemSpacing(item, verticalSpacing(), Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // The trailing gap does not count towards the fit. In a width of 200 without margins, with
        // items 90 by 30 and gaps of 10 and 6, the third would end at 290, so it moves to x 0, y
        // 36. The lineHeight test keeps an item wider than the row from wrapping off a still empty
        // row.
        if (nextX - spaceX > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The top margin is already in y, so only the bottom one is added; the example above gives 36
    // + 30 = 66.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject* parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto* parentWidget = static_cast<QWidget*>(parentObject);
        return parentWidget->style()->pixelMetric(pm, nullptr, parentWidget);
    }
    // A layout's parent is either a widget or another layout, so the cast holds here.
    return static_cast<QLayout*>(parentObject)->spacing();
}
