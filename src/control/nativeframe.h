#pragma once

#include <Qt>

class QWidget;

// Hands a drag of a frameless top-level window to the window system, which moves or resizes it
// with its own snapping; answers false when the platform cannot (the offscreen platform, a window
// not yet created).
namespace NativeFrame {

bool StartSystemMove(QWidget* widget);
bool StartSystemResize(QWidget* widget, Qt::Edges edges);

} // namespace NativeFrame
