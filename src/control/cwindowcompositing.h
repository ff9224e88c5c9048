#pragma once
#include "oxcontrol_global.h"

#include <functional>

// Whether the desktop blends translucent windows with what lies below them. Without a compositing
// manager the translucent parts of a window show black, so a window that would draw a soft shadow
// around itself asks here first and draws a plain frame instead.
class OXCONTROL_EXPORT CWindowCompositing
{
public:
    using Check = std::function<bool()>;

    static bool IsAvailable();
    // Replaces the system's answer (tests); an empty function brings it back.
    static void SetCheck(Check check);
};
