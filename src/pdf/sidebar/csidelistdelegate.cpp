/*
 * Paints the image files of the side lists' cards, joining the skin's folder with a file name and
 * scaling the picture to the given rectangle.
 */
#include "csidelistdelegate.h"

#include <QPainter>
#include <QPixmap>

CSideListDelegate::CSideListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

CSideListDelegate::~CSideListDelegate() = default;

void CSideListDelegate::DrawIcon(QPainter* painter, const QRect& rect, const QString& file) const
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!file.isEmpty())
        painter->drawPixmap(rect, QPixmap(m_iconPath + file));
    // Both hints end switched off, whatever the caller had set before.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}
