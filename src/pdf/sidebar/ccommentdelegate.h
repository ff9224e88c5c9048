#pragma once

#include "csidelistdelegate.h"

#include <QStyle>

// Paints the annotation list: page sections (expand mark, "Page %1", the count) and annotation
// cards (type icon, author, date, and the contents below a line). A left press on a section row
// collapses or expands it.
class OXPDF_EXPORT CCommentDelegate : public CSideListDelegate
{
    Q_OBJECT

public:
    explicit CCommentDelegate(QObject* parent = nullptr);
    ~CCommentDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The icon file of an annotation type (in the iconPath folder); empty for types without one.
    static QString GetCommentTypeIcon(int type);

private:
    void PaintSection(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintComment(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QStyle::State m_pressedState = QStyle::State_Enabled;
    int m_pressedRow = -1;
};
