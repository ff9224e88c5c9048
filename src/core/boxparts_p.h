#pragma once
// Parts shared by the message box and the confirmation box.

class QLabel;
class QPushButton;
class QString;
class QWidget;

// A stacked box button: minimum width 88, height 28.
QPushButton* MakeBoxButton(const char* objectName, const QString& text, QWidget* parent);
// The 56 x 56 "box_icon" label.
QLabel* MakeBoxIcon(QWidget* parent);
// Sets the icon's "icon" property and re-polishes it so the skin picks the picture.
void ApplyBoxIconName(QLabel* icon, const QString& name);
