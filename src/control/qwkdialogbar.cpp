/*
 * Lays out a title, a maximize button and a close button, and passes drags and maximizing to the
 * window grip for the window the bar sits in. The parts are found again by object name, so
 * renaming one breaks its lookup here and in the dialog that syncs the maximize button.
 */
#include "qwkdialogbar.h"
#include "cwidgetutils.h"

#include "celidedlabel.h"
#include "cwindowgrip.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace {

QPushButton* MakeBarButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(28, 28);
    return button;
}

} // namespace

QWKDialogBar::QWKDialogBar(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setProperty("active", true);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("main_layout"));
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(10);

    auto* title = new CElidedLabel(this);
    title->setObjectName(QStringLiteral("bar_title"));
    title->setProperty("active", true);
    layout->addWidget(title, 0);

    QPushButton* maxButton = MakeBarButton(QStringLiteral("max_button"), this);
    maxButton->setCheckable(true);
    connect(maxButton, &QPushButton::clicked, this, &QWKDialogBar::toggleMaxState);
    // Hidden by default; a dialog that can be maximized shows it through GetButton.
    maxButton->hide();
    layout->addWidget(maxButton);

    QPushButton* closeButton = MakeBarButton(QStringLiteral("close_button"), this);
    // The window is looked up once, here, so the bar must be created inside its final window.
    // Moving and maximizing look it up at each use.
    connect(closeButton, &QPushButton::clicked, window(), &QWidget::close);
    layout->addWidget(closeButton);
}

QWKDialogBar::~QWKDialogBar() = default;

void QWKDialogBar::SetTitle(const QString& title, bool toolTip)
{
    auto* label = findChild<CElidedLabel*>(QStringLiteral("bar_title"));
    if (!label)
        return;
    label->setText(title);
    // Without the flag an earlier tool tip stays, even though the title changed.
    if (toolTip)
        label->setToolTip(CWidgetUtils::PlainToolTip(title));
}

QWidget* QWKDialogBar::GetButton(const QString& name)
{
    return findChild<QPushButton*>(name);
}

void QWKDialogBar::SlotWindowActive(bool active)
{
    setProperty("active", active);
    // Changing a property does not restyle a widget by itself; polishing applies the style rules
    // that depend on "active".
    style()->polish(this);
    if (auto* label = findChild<CElidedLabel*>(QStringLiteral("bar_title"))) {
        label->setProperty("active", active);
        style()->polish(label);
    }
}

void QWKDialogBar::toggleMaxState()
{
    CWindowGrip::ToggleMaximized(window());
}

void QWKDialogBar::mousePressEvent(QMouseEvent* event)
{
    CWindowGrip::StartMove(window(), event->globalPos());
    // Ignoring the press lets it go on to the parent widget.
    event->ignore();
}
