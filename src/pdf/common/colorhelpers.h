#pragma once
// The preset colours shared by the link dialog, the annotation tool defaults and the tool panels,
// the style of a small colour swatch, and the reset of a button's hover look.

#include "oxpdf_global.h"

#include <QColor>

#include <array>

class QString;
class QWidget;

// Black, yellow, blue, orange, red, green, purple; all opaque.
OXPDF_EXPORT const std::array<QColor, 7>& PresetColorTable();
// The entry at index; any index outside the table gives black.
OXPDF_EXPORT QColor GetPresetColor(int index);
// The first entry equal to color (spec, alpha and components), -1 when none is.
OXPDF_EXPORT int IndexOfPresetColor(const QColor& color);
// A rounded swatch with a grey border filled with the named colour.
OXPDF_EXPORT void SetColorLabelStyle(QWidget* label, const QString& selector, const QString& colorName);
// Drops a widget's hover look after a popup it opened took the mouse away from it.
OXPDF_EXPORT void ClearHoverState(QWidget* widget);
