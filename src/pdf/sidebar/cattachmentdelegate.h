#pragma once

#include "csidelistdelegate.h"

// Paints the attachment cards: icon, file name (shortened in the middle), size, a line, the date and,
// for a comment's file, its page. Tool tips show the file name as plain text.
class OXPDF_EXPORT CAttachmentDelegate : public CSideListDelegate
{
    Q_OBJECT

public:
    explicit CAttachmentDelegate(QObject* parent = nullptr);
    ~CAttachmentDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
