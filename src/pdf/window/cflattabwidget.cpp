/*
 * Keeps the tabs in an exclusive button group, whose checked button decides where the bar belongs.
 * A click slides the bar there and reports the tab; a choice made by code, or a resize, places it
 * at once and reports nothing.
 */
#include "cflattabwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

#include <cwidgetutils.h>

CFlatTabWidget::CFlatTabWidget(QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_indicator(new QLabel(this)),
      m_animation(new QPropertyAnimation(m_indicator, "geometry", this))
{
    m_layout->setSpacing(20);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignCenter);
    m_group.setExclusive(true);

    m_indicator->setObjectName(QStringLiteral("label_tab"));
    m_indicator->setFixedSize(20, 3);
    m_indicator->move(0, 0);

    m_animation->setDuration(300);
    m_animation->setEasingCurve(QEasingCurve::OutCirc);

    // buttonClicked does not fire for setChecked, which is what keeps SetCurrentIndex silent.
    connect(&m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CFlatTabWidget::SlotGroupButtonClicked);
}

void CFlatTabWidget::AddTab(const QString& text)
{
    auto* button = CWidgetUtils::MakeChildButton<QPushButton>(this, QString());
    button->setText(text);
    button->setCheckable(true);
    button->setFixedHeight(32);
    button->setMinimumWidth(40);
    // The id is the number of tabs added before, so ids run 0, 1, 2 and serve as the tab indexes
    // elsewhere.
    m_group.addButton(button, m_group.buttons().size());
    m_layout->addWidget(button);
}

void CFlatTabWidget::SetCurrentIndex(int index)
{
    QAbstractButton* button = m_group.button(index);
    if (!button)
        return;
    button->setChecked(true);
    SlotUpdateLayout();
}

int CFlatTabWidget::GetCurrentIndex() const
{
    // Gives -1 while no tab is checked.
    return m_group.checkedId();
}

void CFlatTabWidget::SetTabText(int index, const QString& text)
{
    if (QAbstractButton* button = m_group.button(index))
        button->setText(text);
}

QRect CFlatTabWidget::IndicatorPlace(const QAbstractButton* button) const
{
    const QRect geometry = button->geometry();
    // For a tab at 0,0 of 40 x 32 the centre is x 19, so the 20 x 3 bar starts at x 9, y 28, one
    // pixel clear of the tab's bottom edge.
    return QRect(geometry.center().x() - m_indicator->width() / 2, geometry.y() + geometry.height() - 4,
                 m_indicator->width(), m_indicator->height());
}

void CFlatTabWidget::SlotUpdateLayout()
{
    const QAbstractButton* checked = m_group.checkedButton();
    if (!m_indicator || !checked)
        return;
    // A slide still running would carry the bar back to where the old layout had the tab.
    m_animation->stop();
    m_indicator->setGeometry(IndicatorPlace(checked));
}

void CFlatTabWidget::SlotGroupButtonClicked(QAbstractButton* button)
{
    m_animation->stop();
    // Starts from where the bar is now, so a click during a slide carries on without a jump.
    m_animation->setStartValue(m_indicator->geometry());
    m_animation->setEndValue(IndicatorPlace(button));
    m_animation->start();
    emit SignalSelectChanged(m_group.id(button));
}

void CFlatTabWidget::resizeEvent(QResizeEvent* event)
{
    // The bar is not in the layout, so it has to be moved after the tabs by hand.
    SlotUpdateLayout();
    QWidget::resizeEvent(event);
}
