#include "celidedlabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CElidedLabel::CElidedLabel(QWidget* parent, Qt::WindowFlags f) : QLabel(parent, f)
{
    InitSizing();
}

CElidedLabel::CElidedLabel(const QString& text, QWidget* parent, Qt::WindowFlags f) : QLabel(text, parent, f)
{
    InitSizing();
}

// A layout may squeeze the label below its text width; the text is elided instead.
void CElidedLabel::InitSizing()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumWidth(1);
    // It paints its text as plain text; it measures it so too (names and titles from documents).
    setTextFormat(Qt::PlainText);
}

void CElidedLabel::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QLabel::mousePressEvent(event);
}

void CElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    const QRect textRect = contentsRect().adjusted(m, m, -m, -m);
    const QString current = text();
    if (current != m_cachedText || !m_cachedWidth || *m_cachedWidth != textRect.width()) {
        m_elidedText = fontMetrics().elidedText(current, Qt::ElideRight, textRect.width(), 0);
        m_elided = m_elidedText != current;
        emit showHideButton(m_elided && !m_elidedText.isEmpty());
        m_cachedText = current;
        m_cachedWidth = textRect.width();
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, textRect, int(alignment()), option.palette, isEnabled(), m_elidedText,
                          foregroundRole());
}
