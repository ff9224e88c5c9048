#pragma once

#include "oxpdf_global.h"

#include <QStyledItemDelegate>

// Edits a bookmark's title in place, in a line edit the skin styles by its name "line_edit".
class OXPDF_EXPORT COutlineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit COutlineDelegate(QObject* parent = nullptr);
    ~COutlineDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
