#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QStyledItemDelegate>

// Draws the separator rows of combo boxes and item views as one thin line across the view.
class OXCONTROL_EXPORT CStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CStyledItemDelegate(QObject* parent = nullptr);
    ~CStyledItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool isSeparator(const QModelIndex& index) const;

private:
    QColor m_lineColor;
};
