/*
 * On every resize the label text is rewritten with line breaks that fit the new width. The breaks
 * are stored in the text itself, so text() returns them too, and each pass first turns them back
 * into spaces. Line breaks a caller puts in are therefore not kept.
 */
#include "linewrappedcheckbox.h"

#include <QResizeEvent>
#include <QStyle>

LineWrappedCheckBox::LineWrappedCheckBox(QWidget* parent) : LineWrappedCheckBox(QString(), parent) {}

LineWrappedCheckBox::LineWrappedCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    QSizePolicy policy = sizePolicy();
    // A check box's default horizontal policy, Minimum, would stop a layout from going below the
    // size hint; Preferred lets it shrink the box to minimumSizeHint().
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
    updateGeometry();
}

LineWrappedCheckBox::~LineWrappedCheckBox() = default;

QSize LineWrappedCheckBox::minimumSizeHint() const
{
    // The bare indicator is as narrow as the box may get; the height stays that of the wrapped text.
    const QCheckBox bare;
    return QSize(bare.minimumSizeHint().width(), sizeHint().height());
}

void LineWrappedCheckBox::resizeEvent(QResizeEvent* event)
{
    const QRect textRect = style()->itemTextRect(fontMetrics(), QRect(), Qt::TextShowMnemonic, false, text());
    // What the indicator and its spacing take: with a hint of 120 and text 100 wide the overhead
    // is 20, so a box resized to 90 leaves 70 for each line.
    const int overhead = sizeHint().width() - textRect.width();
    wrapLines(event->size().width() - overhead);
    QCheckBox::resizeEvent(event);
}

void LineWrappedCheckBox::wrapLines(int width)
{
    // Always re-flow from the words, so widening the box joins lines again.
    QString source = text();
    source.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A word is only placed when a space ends it, so the added space flushes the last one.
    source.append(QLatin1Char(' '));
    const QFontMetrics metrics = fontMetrics();
    QString result;
    QString line;
    QString word;
    for (const QChar ch : qAsConst(source)) {
        word.append(ch);
        if (!ch.isSpace())
            continue;
        // A word wider than the whole width still goes on an empty line and is never split.
        const bool fits = line.isEmpty() || metrics.horizontalAdvance(line + word.trimmed()) <= width;
        if (fits) {
            line.append(word);
        } else {
            result.append(line.trimmed()).append(QLatin1Char('\n'));
            line = word;
        }
        word.clear();
    }
    result.append(line.trimmed());
    setText(result.trimmed());
}
