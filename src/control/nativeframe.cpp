/*
 * A widget at any depth may be passed, as both calls go to its top-level window; without a window
 * handle they answer false.
 */
#include "nativeframe.h"

#include <QWidget>
#include <QWindow>

namespace NativeFrame {

namespace {

QWindow* TopLevelHandle(QWidget* widget)
{
    if (!widget)
        return nullptr;
    return widget->window()->windowHandle();
}

} // namespace

bool StartSystemMove(QWidget* widget)
{
    QWindow* handle = TopLevelHandle(widget);
    return handle && handle->startSystemMove();
}

bool StartSystemResize(QWidget* widget, Qt::Edges edges)
{
    QWindow* handle = TopLevelHandle(widget);
    return handle && handle->startSystemResize(edges);
}

} // namespace NativeFrame
