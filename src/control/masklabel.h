#pragma once

class QLabel;
class QWidget;

// The dimming label a dialog lays over another widget while it is open ("label_mask_no").
namespace MaskLabel {

// A new mask label, child of the masked widget (null for a null widget), laid over it and shown.
QLabel* CreateOver(QWidget* widget);
// Lays an existing mask over its parent's current area and shows it.
void CoverParent(QLabel* mask);

} // namespace MaskLabel
