/*
 * Shows a message in a label and sizes itself to it through the layout's fixed-size constraint.
 * SetErrText stores the text and fits the label; ShowAnimation then shows the widget, with or
 * without a fade and a timed hide. A maximum width has to be set before the text, because the
 * fitting happens in SetErrText.
 */
#include "cerrorwidget.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

CErrorWidget::CErrorWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("main_layout"));
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_icon"));
    icon->setFixedSize(16, 16);
    layout->addWidget(icon);
    icon->hide();

    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("label_message"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_messageLabel->adjustSize();
    layout->addWidget(m_messageLabel);

    InitAnimation();
}

void CErrorWidget::InitAnimation()
{
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    // Qt does not paint a widget with an enabled effect inside a parent that has one (the
    // dialogs' shadowed content frame), so the effect is on only while the fade runs.
    effect->setEnabled(false);
    setGraphicsEffect(effect);

    auto* fade = new QPropertyAnimation(effect, "opacity");
    fade->setDuration(400);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::Linear);
    // The group takes ownership of the fade and is itself owned by the widget, so one animation
    // serves every showing.
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(fade);
    connect(group, &QAbstractAnimation::finished, effect, [effect] { effect->setEnabled(false); });
    m_showAnimation = group;
}

void CErrorWidget::SetWidgetFixedWidth(int width)
{
    m_messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_messageLabel->setFixedWidth(width);
}

void CErrorWidget::SetWidgetMaxWidth(int width)
{
    m_maxTextWidth = width;
    m_messageLabel->setMaximumWidth(width);
}

void CErrorWidget::SetErrLabelWrap(bool wrap)
{
    m_messageLabel->setWordWrap(wrap);
}

void CErrorWidget::SetErrText(const QString& text)
{
    m_messageLabel->setText(text);
    AdjustLabel();
}

// Chooses between one line and wrapping by measuring the text wrapped at the maximum width. With a
// line height of 16, a measured height of 16 gives 1 and stays on one line, while 48 gives 3 and
// wraps at the full width. Without a maximum width the label keeps its settings.
void CErrorWidget::AdjustLabel()
{
    if (m_maxTextWidth < 1)
        return;
    const QFontMetrics metrics = m_messageLabel->fontMetrics();
    const int lineHeight = metrics.height();
    const QRect measured = metrics.boundingRect(QRect(0, 0, m_maxTextWidth, lineHeight), Qt::TextWordWrap,
                                                m_messageLabel->text());
    if (measured.height() / lineHeight <= 1) {
        m_messageLabel->setWordWrap(false);
        m_messageLabel->setMaximumWidth(m_maxTextWidth);
        // Lifts the fixed width that an earlier, longer text may have left, so the label can
        // shrink again.
        m_messageLabel->setMinimumWidth(0);
    } else {
        m_messageLabel->setWordWrap(true);
        m_messageLabel->setFixedWidth(m_maxTextWidth);
    }
}

void CErrorWidget::ShowAnimation(bool animate)
{
    show();
    // A hide still pending from an earlier call would otherwise close a message that is now meant
    // to stay.
    if (m_hideTimer && m_hideTimer->isActive())
        m_hideTimer->stop();
    if (!animate)
        return;
    graphicsEffect()->setEnabled(true);
    m_showAnimation->setDirection(QAbstractAnimation::Forward);
    m_showAnimation->setLoopCount(1);
    // The group is kept when it stops because m_showAnimation is started again at the next
    // showing.
    m_showAnimation->start(QAbstractAnimation::KeepWhenStopped);
    if (!m_hideTimer) {
        m_hideTimer = new QTimer(this);
        m_hideTimer->setSingleShot(true);
        connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    }
    m_hideTimer->start(5000);
}
