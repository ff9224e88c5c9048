/*
 * Creates and operates the shared pieces of title bars without keeping state of its own. Functions
 * that add or change parts find their target through findChild on the bar, so the object names set
 * by the bars and here form the contract between them. A name that is not found makes the call do
 * nothing.
 */
#include "titlebarparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace TitleBarParts {

namespace {

QPushButton* NewSystemButton(QWidget* bar, const char* name)
{
    auto* button = new QPushButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(24, 24);
    return button;
}

} // namespace

void AddSystemButtons(QWidget* bar, QBoxLayout* layout, const std::function<void()>& onMaximize)
{
    QPushButton* minButton = NewSystemButton(bar, "min_button");
    QPushButton* maxButton = NewSystemButton(bar, "max_button");
    QPushButton* closeButton = NewSystemButton(bar, "close_button");
    maxButton->setCheckable(false);
    maxButton->setProperty("MaxState", false);
    // Looked up once, so the bar must already be inside its final window: minimise and close stay
    // bound to the window found here.
    QWidget* window = bar->window();
    QObject::connect(minButton, &QPushButton::clicked, window, &QWidget::showMinimized);
    // With the bar as context, the connection ends when the bar is destroyed, before onMaximize
    // could use a dangling bar.
    QObject::connect(maxButton, &QPushButton::clicked, bar, onMaximize);
    QObject::connect(closeButton, &QPushButton::clicked, window, &QWidget::close);
    // Without a layout the buttons still exist as children of the bar but are not positioned.
    if (layout) {
        layout->addWidget(minButton);
        layout->addWidget(maxButton);
        layout->addWidget(closeButton);
    }
}

void AddToRight(QWidget* bar, QPushButton* button)
{
    auto* rightLayout = bar->findChild<QHBoxLayout*>(QStringLiteral("right_layout"));
    if (button && rightLayout)
        rightLayout->addWidget(button, 0);
}

void AddSeparator(QWidget* bar)
{
    auto* rightLayout = bar->findChild<QHBoxLayout*>(QStringLiteral("right_layout"));
    if (!rightLayout)
        return;
    auto* separator = new QLabel(bar);
    separator->setObjectName(QStringLiteral("label_separator"));
    separator->setFixedSize(1, 20);
    rightLayout->addWidget(separator);
}

void SetChildVisible(QWidget* bar, const QString& name, bool visible)
{
    if (auto* child = bar->findChild<QWidget*>(name))
        child->setVisible(visible);
}

// isVisible() also depends on the ancestors, so a child that was not hidden itself still gives
// false while its window is hidden.
bool IsChildVisible(QWidget* bar, const QString& name)
{
    auto* child = bar->findChild<QWidget*>(name);
    return child && child->isVisible();
}

QWidget* NewWindowContainer(QWidget* window, int margin)
{
    auto* container = new QWidget(window);
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(margin, margin, margin, margin);
    return container;
}

// Needs a container that has a layout, as NewWindowContainer returns. The title bar is added first
// and so ends up on top.
void StackInContainer(QWidget* container, QWidget* titleBar, QWidget* mainWidget)
{
    QLayout* layout = container->layout();
    if (titleBar) {
        titleBar->setObjectName(QStringLiteral("title_bar"));
        layout->addWidget(titleBar);
    }
    if (mainWidget) {
        mainWidget->setObjectName(QStringLiteral("main_widget"));
        layout->addWidget(mainWidget);
    }
}

void ToggleMaximized(QWidget* bar)
{
    QWidget* window = bar->window();
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

} // namespace TitleBarParts
