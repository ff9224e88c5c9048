/*
 * Draws each attachment row as a fixed-height card and answers its tool tip. Painting takes a map
 * from the model at Qt::UserRole + 1 and reads the keys file_name, file_size, date and page_no, so
 * these key names must match on both sides. The tool tip takes its text from Qt::ToolTipRole
 * instead. Nothing is kept between calls.
 */
#include "cattachmentdelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

CAttachmentDelegate::CAttachmentDelegate(QObject* parent) : CSideListDelegate(parent) {}

CAttachmentDelegate::~CAttachmentDelegate() = default;

// The offsets in paint() rely on this height of 92: name from 10 to 28, size from 34 to 52, line
// at 57, date from 92 - 28 = 64 to 82. Change them together.
QSize CAttachmentDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    return index.isValid() ? QSize(92, 92) : QSize();
}

void CAttachmentDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // Lets the style draw the background and the selection first. The attachment model returns no
    // display text, so nothing is written under the card.
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    const QVariantMap map = index.data(Qt::UserRole + 1).toMap();
    const QRect r = option.rect;
    const int left = r.left();
    const int top = r.top();
    const int width = r.width();
    QFont font = option.font;
    DrawIcon(painter, QRect(left + 12, top + 12, 16, 16), QStringLiteral("icon_attach.png"));

    // Names come from the document: drawn as plain text only.
    const QRect nameRect(left + 32, top + 10, width - 44, 18);
    const QFontMetrics metrics = option.widget ? option.widget->fontMetrics() : option.fontMetrics;
    // Shortening in the middle keeps both the start of the name and its extension visible.
    const QString name = metrics.elidedText(map.value(QStringLiteral("file_name")).toString(),
                                            Qt::ElideMiddle, nameRect.width());
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(normalColor());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);

    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(grayColor());
    painter->drawText(QRect(left + 12, top + 34, width - 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
                      map.value(QStringLiteral("file_size")).toString());
    painter->setPen(lineColor());
    painter->drawLine(left + 12, top + 57, left + width - 12, top + 57);
    painter->setPen(grayColor());
    const QRect dateRect(left + 12, r.top() + r.height() - 28, width - 24, 18);
    painter->drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter,
                      map.value(QStringLiteral("date")).toString());
    const int pageNo = map.value(QStringLiteral("page_no")).toInt();
    // Page numbers start at 1 here; 0 or less means the file has no page to show.
    if (pageNo > 0)
        painter->drawText(dateRect, Qt::AlignRight | Qt::AlignVCenter, QObject::tr("Page %1").arg(pageNo));
    painter->restore();
}

bool CAttachmentDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event && view && index.isValid() && event->type() == QEvent::ToolTip) {
        const QString name = index.data(Qt::ToolTipRole).toString();
        if (name.isEmpty()) {
            QToolTip::hideText();
        } else {
            // A tool tip that looks like markup would be shown as rich text: escape it.
            QToolTip::showText(event->globalPos(),
                               QStringLiteral("<p style='white-space:pre'>%1</p>").arg(name.toHtmlEscaped()),
                               view);
        }
        // The event counts as handled even for an empty name, so the base class does not show a
        // tip of its own.
        return true;
    }
    return CSideListDelegate::helpEvent(event, view, option, index);
}
