/*
 * Paints and measures separator rows itself and hands other rows to QStyledItemDelegate;
 * isSeparator makes that choice for both paint and sizeHint, so a row's height and drawing agree.
 */
#include "cstyleditemdelegate.h"

#include <QAbstractItemView>
#include <QPainter>

CStyledItemDelegate::CStyledItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_lineColor(QStringLiteral("#464857"))
{
}

CStyledItemDelegate::~CStyledItemDelegate() = default;

void CStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (!isSeparator(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QRect r = option.rect;
    // Span the whole visible width, not just the column the separator sits in.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        r.setWidth(view->viewport()->width());
    // A row of height 1 gives 1 / 2 = 0, so the line falls on its only pixel; a row at 20 of
    // height 9 gives 24.
    const int y = r.top() + r.height() / 2;
    painter->save();
    painter->setPen(m_lineColor);
    painter->drawLine(r.left(), y, r.right(), y);
    painter->restore();
}

QSize CStyledItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (isSeparator(index))
        return QSize(1, 1);
    return QStyledItemDelegate::sizeHint(option, index);
}

bool CStyledItemDelegate::isSeparator(const QModelIndex& index) const
{
    // An index without this data yields an empty string and counts as an ordinary row.
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}
