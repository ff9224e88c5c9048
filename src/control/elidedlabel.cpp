/*
 * Draws one line of text shortened to the space at hand, with the full text kept for the tool tip
 * and the size hint. The dots animation goes through setText as well, so it replaces the stored
 * text, and stopping it leaves the last dots until a new text is set.
 */
#include "elidedlabel.h"

#include "cwidgetutils.h"

#include <QPainter>
#include <QTimer>

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent), m_dotsTimer(new QTimer(this))
{
    connect(m_dotsTimer, &QTimer::timeout, this, &ElidedLabel::SlotTimeOut);
}

void ElidedLabel::setText(const QString& text)
{
    m_text = text;
    setToolTip(CWidgetUtils::PlainToolTip(text));
    updateGeometry();
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    updateGeometry();
    update();
}

void ElidedLabel::SetTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void ElidedLabel::StartAnimation()
{
    if (m_dotsTimer->isActive())
        return;
    m_dotCount = 0;
    m_dotsTimer->start(500);
}

void ElidedLabel::StopAnimation()
{
    if (m_dotsTimer->isActive())
        m_dotsTimer->stop();
}

QSize ElidedLabel::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(m_text), fontMetrics().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A text that may not be elided needs its full width; otherwise room for the dots is enough.
    if (m_elideMode == Qt::ElideNone)
        return sizeHint();
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("...")), fontMetrics().height());
}

void ElidedLabel::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QFrame::mousePressEvent(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(m_textColor);
    const QRect rect = contentsRect();
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_text, m_elideMode, rect.width(), 0));
}

void ElidedLabel::SlotTimeOut()
{
    // Successive ticks show one, two, three dots and then one again, as the count runs 0, 1, 2, 0.
    setText(QString(m_dotCount + 1, QLatin1Char('.')));
    m_dotCount = (m_dotCount + 1) % 3;
}
