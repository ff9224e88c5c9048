/*
 * Builds a title bar from one horizontal layout: a stretching left area, a right area for tools,
 * and the system buttons at the end. The areas are kept as named layouts, not as fields, and the
 * adding methods look them up by name on each call. Dragging and maximising are passed on to
 * CWindowGrip for whatever top-level window holds the bar.
 */
#include "cwindowtitlebar.h"

#include "cwidgetutils.h"
#include "cwindowgrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The name is the key by which Area finds the layout later; if the two differ, the adding methods
// silently do nothing.
QHBoxLayout* MakeArea(const QString& name)
{
    auto* area = new QHBoxLayout;
    area->setObjectName(name);
    area->setContentsMargins(0, 0, 0, 0);
    return area;
}

} // namespace

CWindowTitleBar::CWindowTitleBar(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("main_layout"));
    mainLayout->setContentsMargins(10, 0, 10, 0);
    mainLayout->setSpacing(10);

    QHBoxLayout* left = MakeArea(QStringLiteral("left_layout"));
    left->setSpacing(0);
    // Stretch 1 against 0 gives the left area all the spare width.
    mainLayout->addLayout(left, 1);

    QHBoxLayout* right = MakeArea(QStringLiteral("right_layout"));
    // This stretch is item 0 of the right area and pushes what follows it to the right.
    right->addStretch();
    mainLayout->addLayout(right, 0);
    right->setSpacing(10);

    // Must come after both areas are added, as the buttons are appended to the same main layout.
    InitSysButton();
}

CWindowTitleBar::~CWindowTitleBar() = default;

void CWindowTitleBar::InitSysButton()
{
    auto make = [this](const QString& name) {
        auto* button = CWidgetUtils::MakeChildButton<QPushButton>(this, name);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(28, 28);
        layout()->addWidget(button);
        return button;
    };
    // window() is evaluated here, once, so the parent passed to the constructor must already lead
    // to the top-level window. toggleMaxState asks for it anew on each click.
    connect(make(QStringLiteral("min_button")), &QPushButton::clicked, window(), &QWidget::showMinimized);
    QPushButton* maxButton = make(QStringLiteral("max_button"));
    maxButton->setCheckable(true);
    connect(maxButton, &QPushButton::clicked, this, &CWindowTitleBar::toggleMaxState);
    connect(make(QStringLiteral("close_button")), &QPushButton::clicked, window(), &QWidget::close);
}

QHBoxLayout* CWindowTitleBar::Area(const char* name) const
{
    return findChild<QHBoxLayout*>(QLatin1String(name));
}

void CWindowTitleBar::AddWidgetToLeft(QWidget* widget, int stretch)
{
    QHBoxLayout* left = Area("left_layout");
    if (widget && left)
        left->addWidget(widget, stretch);
}

void CWindowTitleBar::SetLeftLayoutMargin(int spacing)
{
    // Sets the gap between the left widgets, not an outer margin.
    if (QHBoxLayout* left = Area("left_layout"))
        left->setSpacing(spacing);
}

void CWindowTitleBar::SetLeftLayoutAlignment(Qt::Alignment alignment)
{
    QHBoxLayout* left = Area("left_layout");
    auto* mainLayout = findChild<QHBoxLayout*>(QStringLiteral("main_layout"));
    // Aligns the whole left area within its cell of the main layout, not the single widgets in it.
    if (left && mainLayout)
        mainLayout->setAlignment(left, alignment);
}

void CWindowTitleBar::AddWidgetToRight(QWidget* widget, int stretch)
{
    QHBoxLayout* right = Area("right_layout");
    if (widget && right)
        right->addWidget(widget, stretch);
}

void CWindowTitleBar::AddToolButton(QPushButton* button)
{
    AddWidgetToRight(button, 0);
}

void CWindowTitleBar::InsertToolButton(int index, QPushButton* button)
{
    QHBoxLayout* right = Area("right_layout");
    // The index counts the leading stretch: 1 puts the button before the other tools, 0 puts it
    // left of the stretch. A negative index appends.
    if (button && right)
        right->insertWidget(index, button, 0);
}

void CWindowTitleBar::AddSeparator()
{
    QHBoxLayout* right = Area("right_layout");
    if (!right)
        return;
    auto* separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("label_separator"));
    separator->setFixedSize(1, 20);
    right->addWidget(separator);
}

void CWindowTitleBar::SetChildVisible(const QString& name, bool visible)
{
    if (auto* child = findChild<QWidget*>(name))
        child->setVisible(visible);
}

bool CWindowTitleBar::IsChildVisible(const QString& name)
{
    auto* child = findChild<QWidget*>(name);
    // False for an unknown name, and also for a child whose own window or parent is hidden.
    return child && child->isVisible();
}

void CWindowTitleBar::EnterFullScreen(bool) {}

void CWindowTitleBar::toggleMaxState()
{
    CWindowGrip::ToggleMaximized(window());
}

void CWindowTitleBar::mousePressEvent(QMouseEvent* event)
{
    CWindowGrip::StartMove(window(), event->globalPos());
    // Ignoring the event lets the press travel on to the parent widget.
    event->ignore();
}

void CWindowTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
}

void CWindowTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Changing the maximised state would take the window out of full screen.
    if (!window()->isFullScreen())
        toggleMaxState();
    QFrame::mouseDoubleClickEvent(event);
}

void CWindowTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}
