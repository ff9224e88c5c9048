#include "cwindowcompositing.h"

#include <QByteArray>
#include <QGuiApplication>

// Xlib's macros (None, Bool, Status) clash with Qt's names, so it comes last.
#include <X11/Xlib.h>

namespace {

CWindowCompositing::Check& CheckOverride()
{
    static CWindowCompositing::Check check;
    return check;
}

// On X11 a running compositing manager owns the selection _NET_WM_CM_S<screen>. Other platforms
// (Wayland, the off-screen one) always blend.
bool SystemHasCompositing()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    const bool owned = XGetSelectionOwner(display, selection) != 0;
    XCloseDisplay(display);
    return owned;
}

} // namespace

bool CWindowCompositing::IsAvailable()
{
    if (CheckOverride())
        return CheckOverride()();
    return SystemHasCompositing();
}

void CWindowCompositing::SetCheck(Check check)
{
    CheckOverride() = std::move(check);
}
