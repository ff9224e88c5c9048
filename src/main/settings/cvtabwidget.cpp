/*
 * Stacks the tab buttons from the top and keeps a highlight of fixed size behind the checked one.
 * A click slides the highlight there and emits the tab's id, which follows the order of the AddTab
 * calls. A resize moves the highlight at once, without the slide.
 */
#include "cvtabwidget.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kTabSize(156, 30);
}

CVTabWidget::CVTabWidget(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(4);
    m_layout->setAlignment(Qt::AlignTop);

    // Made before any tab, so the tab buttons lie above it.
    m_highlight = new QLabel(this);
    m_highlight->setObjectName(QStringLiteral("label_rect"));
    m_highlight->setFixedSize(kTabSize);
    m_highlight->move(16, 16);
    m_animation = new QPropertyAnimation(m_highlight, "geometry", this);
    m_animation->setDuration(300);
    m_animation->setEasingCurve(QEasingCurve::OutCirc);

    m_group.setExclusive(true);
    connect(&m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CVTabWidget::SlotGroupButtonClicked);
}

void CVTabWidget::AddTab(const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setFixedHeight(kTabSize.height());
    button->setMinimumWidth(kTabSize.width());
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The id is the number of buttons already in the group, so tabs get 0, 1, 2 and so on.
    m_group.addButton(button, m_group.buttons().size());
    m_layout->addWidget(button);
}

QRect CVTabWidget::HighlightRect(const QAbstractButton* button) const
{
    return QRect(button->pos(), kTabSize);
}

void CVTabWidget::SlotGroupButtonClicked(QAbstractButton* button)
{
    m_animation->stop();
    // Starting from the present geometry lets a click during a slide carry on from where the
    // highlight is, without a jump.
    m_animation->setStartValue(m_highlight->geometry());
    m_animation->setEndValue(HighlightRect(button));
    m_animation->start();
    emit SignalSelectChanged(m_group.id(button));
}

void CVTabWidget::resizeEvent(QResizeEvent* event)
{
    // With no tab checked, the highlight stays where it is.
    if (QAbstractButton* checked = m_group.checkedButton())
        m_highlight->setGeometry(HighlightRect(checked));
    QFrame::resizeEvent(event);
}
