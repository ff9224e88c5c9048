#pragma once

#include <functional>

class QBoxLayout;
class QPushButton;
class QString;
class QWidget;

// Parts that the window bar and the styled title bars build and look up alike, by object name.
namespace TitleBarParts {

// Appends "min_button", "max_button" and "close_button" (24 x 24, no focus) to the layout; minimise
// and close act on the bar's window, maximise calls onMaximize.
void AddSystemButtons(QWidget* bar, QBoxLayout* layout, const std::function<void()>& onMaximize);
// Appends a button to the bar's "right_layout"; nothing for a null button or a bar without one.
void AddToRight(QWidget* bar, QPushButton* button);
// Appends a 1 x 20 "label_separator" to the bar's "right_layout".
void AddSeparator(QWidget* bar);
void SetChildVisible(QWidget* bar, const QString& name, bool visible);
bool IsChildVisible(QWidget* bar, const QString& name);
// The central container of a styled window: a vertical stack without spacing, the given margin
// on every side.
QWidget* NewWindowContainer(QWidget* window, int margin);
// Adds the title bar ("title_bar") and the main widget ("main_widget") to the container's stack;
// either may be null and is then left out.
void StackInContainer(QWidget* container, QWidget* titleBar, QWidget* mainWidget);
// Restores a maximised window, maximises any other.
void ToggleMaximized(QWidget* bar);

} // namespace TitleBarParts
