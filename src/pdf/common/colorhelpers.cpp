/*
 * Keeps one constant table of preset colours and searches it in both directions, from index to
 * colour and from colour to index, next to two helpers that change how a widget looks. Black is
 * also the fallback for a bad index, so a caller cannot tell such an index from 0.
 */
#include "colorhelpers.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QWidget>

const std::array<QColor, 7>& PresetColorTable()
{
    static const std::array<QColor, 7> table = {
        QColor(0, 0, 0),      QColor(255, 240, 102), QColor(81, 168, 255), QColor(255, 159, 10),
        QColor(255, 104, 95), QColor(104, 222, 100), QColor(175, 96, 255),
    };
    return table;
}

QColor GetPresetColor(int index)
{
    const auto& table = PresetColorTable();
    if (index < 0 || index >= int(table.size()))
        return table[0];
    return table[size_t(index)];
}

int IndexOfPresetColor(const QColor& color)
{
    const auto& table = PresetColorTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == color)
            return int(i);
    }
    return -1;
}

void SetColorLabelStyle(QWidget* label, const QString& selector, const QString& colorName)
{
    label->setStyleSheet(
        QStringLiteral("QLabel%1{border-radius: 2px;border: 1px solid #808080;background: %2;}")
            .arg(selector, colorName));
}

void ClearHoverState(QWidget* widget)
{
    if (!widget)
        return;
    // Cleared before the event is sent, so a repaint that the event causes already sees the widget
    // as not under the mouse.
    widget->setAttribute(Qt::WA_UnderMouse, false);
    QHoverEvent leave(QEvent::HoverLeave, QPointF(40, 40), QPointF(0, 0), Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &leave);
}
