/*
 * Draws and measures the rows of the annotation list and turns a left press on a section row into
 * a change of its checked state. Row contents come from the model through two roles:
 * kItemIsSection picks the layout, and kItemUserData delivers a map with the texts and numbers.
 * sizeHint reserves the height that PaintComment later fills, so the fixed offsets in the two
 * belong together. editorEvent keeps the pressed row for PaintSection and writes the new state
 * with setData; hiding the rows below is left to the model.
 */
#include "ccommentdelegate.h"

#include "ccommentlistmodel.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace {

// With CCommentListModel behind the view, asking for this map makes a comment row fetch its author
// and contents from the engine the first time, so even measuring a row in sizeHint can trigger
// that read.
QVariantMap RowMap(const QModelIndex& index)
{
    return index.data(CCommentListModel::kItemUserData).toMap();
}

bool IsSection(const QModelIndex& index)
{
    return index.data(CCommentListModel::kItemIsSection).toBool();
}

// The view's font metrics, or the option's when the delegate paints without a view.
QFontMetrics ViewMetrics(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->fontMetrics() : option.fontMetrics;
}

} // namespace

CCommentDelegate::CCommentDelegate(QObject* parent) : CSideListDelegate(parent) {}

CCommentDelegate::~CCommentDelegate() = default;

// Takes the type number the model stores under "type". Several numbers share a file, for example
// 13, 14 and 15 give icon_polygon.png, while 2 or 18 reach the default.
QString CCommentDelegate::GetCommentTypeIcon(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("icon_higharea.png");
    case 3:
        return QStringLiteral("icon_oval.png");
    case 4:
        return QStringLiteral("icon_attach.png");
    case 5:
    case 6:
    case 7:
        return QStringLiteral("icon_text.png");
    case 8:
        return QStringLiteral("icon_hightext.png");
    case 9:
        return QStringLiteral("icon_pencil.png");
    case 10:
    case 12:
        return QStringLiteral("icon_line.png");
    case 11:
        return QStringLiteral("icon_arrow.png");
    case 13:
    case 14:
    case 15:
        return QStringLiteral("icon_polygon.png");
    case 16:
    case 17:
        return QStringLiteral("icon_lines.png");
    case 20:
        return QStringLiteral("icon_rect.png");
    case 21:
        return QStringLiteral("icon_squiggly.png");
    case 22:
        return QStringLiteral("icon_stamp.png");
    case 23:
        return QStringLiteral("icon_strike.png");
    case 24:
        return QStringLiteral("icon_note.png");
    case 25:
        return QStringLiteral("icon_underline.png");
    default:
        return QString();
    }
}

QSize CCommentDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return QSize();
    if (IsSection(index))
        return QSize(28, 28);
    const QString content = RowMap(index).value(QStringLiteral("content")).toString();
    // Without contents the card is just the icon and author line; PaintComment then returns before
    // drawing the separator.
    if (content.isEmpty())
        return QSize(28, 42);
    const QFontMetrics metrics = ViewMetrics(option);
    // The 24 pixels are the margins of 12 on both sides of the text in PaintComment, so a change
    // there has to be made here too.
    const int width = (option.widget ? option.widget->width() : option.rect.width()) - 24;
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, width, metrics.height()), Qt::TextWordWrap, content);
    // The text starts 53 pixels below the top, which leaves 13 under it: contents 30 pixels high
    // give a row of 96, with the text from 53 to 83.
    return QSize(28, bounds.height() + 66);
}

void CCommentDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // The branches change pen, brush and font; without the restore these would carry over into the
    // next row painted.
    painter->save();
    if (IsSection(index)) {
        PaintSection(painter, option, index);
    } else {
        // The Qt base goes first so that background and selection lie under the card. The model
        // has no value for the display role, so the base adds no text of its own. Section rows
        // skip this step and draw their own hover shape.
        QStyledItemDelegate::paint(painter, option, index);
        PaintComment(painter, option, index);
    }
    painter->restore();
}

void CCommentDelegate::PaintSection(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QVariantMap map = RowMap(index);
    const QRect r = option.rect;
    QFont font = option.font;
    if (option.state & QStyle::State_MouseOver) {
        // One delegate serves all rows, so the sunken state counts only together with the row
        // number.
        const bool pressed = m_pressedState == QStyle::State_Sunken && m_pressedRow == index.row();
        painter->setPen(Qt::NoPen);
        painter->setBrush(pressed ? pressedColor() : hoverColor());
        painter->drawRoundedRect(r, 6, 6);
    }
    DrawIcon(painter, QRect(r.left() + 8, r.top() + 8, 12, 12),
             map.value(QStringLiteral("checked")).toBool() ? QStringLiteral("page_checked.png")
                                                           : QStringLiteral("page_unchecked.png"));
    font.setPixelSize(13);
    painter->setFont(font);
    painter->setPen(normalColor());
    // In a row 200 wide starting at 0, this box covers 28 to 109 and the count's box, which begins
    // at its right edge, 109 to 190.
    const QRect page(r.left() + 28, r.top() + 5, r.width() / 2 - 18, 18);
    painter->drawText(page, Qt::AlignLeft | Qt::AlignVCenter,
                      QObject::tr("Page %1").arg(map.value(QStringLiteral("page_no")).toInt()));
    painter->setPen(grayColor());
    painter->drawText(QRect(page.right(), r.top() + 5, r.width() / 2 - 18, 18),
                      Qt::AlignRight | Qt::AlignVCenter,
                      QString::number(map.value(QStringLiteral("comment_count")).toInt()));
}

void CCommentDelegate::PaintComment(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QVariantMap map = RowMap(index);
    const int type = map.value(QStringLiteral("type")).toInt();
    const QRect r = option.rect;
    QFont font = option.font;
    DrawIcon(painter, QRect(r.left() + 12, r.top() + 12, 16, 16), GetCommentTypeIcon(type));

    // Everything from the document is drawn as plain text.
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(normalColor());
    // The author's box ends 68 pixels before the right edge and the date's box 12 before it, which
    // keeps 56 pixels free for the date; longer names are elided instead of running into it.
    const QRect author(r.left() + 32, r.top() + 10, r.width() - 100, 18);
    const QString name = ViewMetrics(option).elidedText(map.value(QStringLiteral("user_name")).toString(),
                                                        Qt::ElideRight, author.width());
    painter->drawText(author, Qt::AlignLeft | Qt::AlignVCenter, name);
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(grayColor());
    painter->drawText(QRect(r.left() + 32, r.top() + 10, r.width() - 44, 18),
                      Qt::AlignRight | Qt::AlignVCenter, map.value(QStringLiteral("date")).toString());

    const QString content = map.value(QStringLiteral("content")).toString();
    if (content.isEmpty())
        return;
    font = option.font;
    font.setPixelSize(12);
    // The contents repeat the mark of the annotation: the types with the squiggly and underline
    // icons are underlined, the one with the strike icon is struck out.
    font.setUnderline(type == 21 || type == 25);
    font.setStrikeOut(type == 23);
    painter->setFont(font);
    painter->setPen(lineColor());
    painter->drawLine(r.left() + 12, r.top() + 40, r.right() - 12, r.top() + 40);
    painter->setPen(normalColor());
    painter->drawText(QRect(r.left() + 12, r.top() + 53, r.width() - 24, r.height() - 42), Qt::TextWordWrap,
                      content);
}

bool CCommentDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (index.isValid() && IsSection(index)) {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse && mouse->button() == Qt::LeftButton) {
            // State and row are stored before setData, so a repaint caused by its dataChanged
            // already finds them.
            m_pressedState = QStyle::State_Sunken;
            m_pressedRow = index.row();
            const bool checked = index.data(CCommentListModel::kItemChecked).toBool();
            model->setData(index, !checked, CCommentListModel::kItemChecked);
        } else if (m_pressedState != QStyle::State_Enabled) {
            m_pressedState = QStyle::State_Enabled;
            m_pressedRow = index.row();
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
