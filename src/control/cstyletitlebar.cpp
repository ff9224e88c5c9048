/*
 * Lays out a logo, a title and a right-hand area, then leaves the buttons to TitleBarParts. No
 * field keeps the children: the object names set in the constructor are the keys by which later
 * calls find them, so a name must change at its lookups too. The system buttons get a callback to
 * toggleMaxState, and a mouse press is handed to CWindowGrip.
 */
#include "cstyletitlebar.h"
#include "cwidgetutils.h"

#include "celidedlabel.h"
#include "cwindowgrip.h"
#include "titlebarparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

CStyleTitleBar::CStyleTitleBar(QWidget* parent) : QWidget(parent)
{
    // A QWidget subclass paints no style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("main_layout"));
    mainLayout->setContentsMargins(10, 0, 10, 0);
    mainLayout->setSpacing(10);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("label_logo"));
    logo->setFixedSize(24, 24);
    mainLayout->addWidget(logo, 0);
    auto* title = new CElidedLabel(this);
    title->setObjectName(QStringLiteral("label_title_"));
    mainLayout->addWidget(title, 0);
    auto* rightLayout = new QHBoxLayout();
    rightLayout->setObjectName(QStringLiteral("right_layout"));
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(10);
    // The stretch comes first, so widgets appended later gather at the right edge.
    rightLayout->addStretch();
    mainLayout->addLayout(rightLayout, 1);
    // Must follow the naming of main_layout, which InitSysButton looks up.
    InitSysButton();
}

CStyleTitleBar::~CStyleTitleBar() = default;

void CStyleTitleBar::InitSysButton()
{
    auto* mainLayout = findChild<QHBoxLayout*>(QStringLiteral("main_layout"));
    TitleBarParts::AddSystemButtons(this, mainLayout, [this] { toggleMaxState(); });
}

void CStyleTitleBar::SetTitle(const QString& title, bool toolTip)
{
    auto* label = findChild<CElidedLabel*>(QStringLiteral("label_title_"));
    if (!label)
        return;
    label->setText(title);
    // When toolTip is false, an earlier tool tip stays.
    if (toolTip)
        label->setToolTip(CWidgetUtils::PlainToolTip(title));
}

void CStyleTitleBar::AddToolButton(QPushButton* button)
{
    TitleBarParts::AddToRight(this, button);
}

void CStyleTitleBar::AddSeparator()
{
    TitleBarParts::AddSeparator(this);
}

void CStyleTitleBar::SetChildVisible(const QString& name, bool visible)
{
    TitleBarParts::SetChildVisible(this, name, visible);
}

bool CStyleTitleBar::IsChildVisible(const QString& name)
{
    return TitleBarParts::IsChildVisible(this, name);
}

void CStyleTitleBar::toggleMaxState()
{
    TitleBarParts::ToggleMaximized(this);
}

void CStyleTitleBar::mousePressEvent(QMouseEvent* event)
{
    // The window manager moves the window from here, with its own snapping.
    CWindowGrip::StartMove(window(), event->globalPos());
    // An ignored press goes on to the parent widget.
    event->ignore();
}
