/*
 * Builds a title row and delegates nearly all of its behaviour to TitleBarParts, which finds the
 * bar's areas by object name. The constructor nests a left and a right layout in a main one and
 * then appends the system buttons to the main one, so they sit right of the tool buttons.
 */
#include "qwkwindowbar.h"

#include "titlebarparts.h"

#include <QHBoxLayout>
#include <QPushButton>

QWKWindowBar::QWKWindowBar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("main_layout"));
    mainLayout->setContentsMargins(0, 0, 10, 0);
    mainLayout->setSpacing(10);
    auto* leftLayout = new QHBoxLayout();
    leftLayout->setObjectName(QStringLiteral("left_layout"));
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addStretch();
    mainLayout->addLayout(leftLayout, 1);
    mainLayout->addStretch(0);
    auto* rightLayout = new QHBoxLayout();
    rightLayout->setObjectName(QStringLiteral("right_layout"));
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(10);
    rightLayout->addStretch();
    mainLayout->addLayout(rightLayout, 0);
    // Has to come last: InitSysButton looks up "main_layout" by name, and the buttons must follow
    // the right area.
    InitSysButton();
}

QWKWindowBar::~QWKWindowBar() = default;

void QWKWindowBar::InitSysButton()
{
    auto* mainLayout = findChild<QHBoxLayout*>(QStringLiteral("main_layout"));
    TitleBarParts::AddSystemButtons(this, mainLayout, [this] { toggleMaxState(); });
}

// The widget gets stretch 1 and so takes the area's width ahead of the leading stretch. A null
// widget is ignored.
void QWKWindowBar::AddWidgetToLeft(QWidget* widget)
{
    auto* leftLayout = findChild<QHBoxLayout*>(QStringLiteral("left_layout"));
    if (widget && leftLayout)
        leftLayout->addWidget(widget, 1);
}

void QWKWindowBar::AddToolButton(QPushButton* button)
{
    TitleBarParts::AddToRight(this, button);
}

void QWKWindowBar::AddSeparator()
{
    TitleBarParts::AddSeparator(this);
}

void QWKWindowBar::SetChildVisible(const QString& name, bool visible)
{
    TitleBarParts::SetChildVisible(this, name, visible);
}

bool QWKWindowBar::IsChildVisible(const QString& name)
{
    return TitleBarParts::IsChildVisible(this, name);
}

void QWKWindowBar::toggleMaxState()
{
    TitleBarParts::ToggleMaximized(this);
}
