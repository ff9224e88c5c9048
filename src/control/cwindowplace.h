#pragma once
#include "oxcontrol_global.h"

class QWidget;

// Keeps a top-level window's idea of where it stands on the screen true to the X server's.
//
// A reparenting window manager puts a new window into a frame of its own, which it may create at
// the screen's corner and move to its place only afterwards. The toolkit reads the window's place
// from the server when it takes the window's configure notice; taken while the frame still stands
// at the corner, the place it keeps is the corner, and a manager that then moves the frame to the
// very place the program asked for sends no notice of it (from its side nothing moved). The window
// then paints where it should but believes it stands elsewhere: menus, popups and tips open beside
// their buttons by that offset, and everything that maps the window's points to the screen is off.
// A program that is quick to take its first events after the show (a document opened before the
// window shows) meets this more often.
//
// Once the window is first exposed (the manager maps the frame after placing it), its place is
// read from the server; when it differs from the toolkit's, the window is sent the notice the
// manager would have sent, so the toolkit takes the place as any moved window's.
class OXCONTROL_EXPORT CWindowPlace
{
public:
    // Watches window (a top-level widget already shown, so that it has its native window) until its
    // first expose, then corrects its place once. Only on X11.
    static void Watch(QWidget* window);
    // Sends the window the notice of its place when the toolkit's differs from the server's;
    // answers whether one was sent.
    static bool Correct(QWidget* window);
};
