#pragma once
// Parts shared by the message box and the confirmation box.

class QLabel;
class QVBoxLayout;
class QWKDialog;
class QString;
class QWidget;

// The box's outer column on its content: the 32 px title bar (at least 332 wide), 20 px, then the
// "box_icon" label centred (stored in icon).
QVBoxLayout* BeginBoxColumn(QWKDialog* box, QLabel** icon);
// The 56 x 56 "box_icon" label.
QLabel* MakeBoxIcon(QWidget* parent);
// Sets the icon's "icon" property and re-polishes it so the skin picks the picture.
void ApplyBoxIconName(QLabel* icon, const QString& name);
