#pragma once
#include "oxcontrol_global.h"

#include <QObject>
#include <QPointer>
#include <QRegion>

class QTimer;
class QWidget;
class QWindow;

// Holds back a top-level window's first paint, for a bounded time, until what it opens is drawn.
//
// A window that opens a document as it comes up is first exposed before the document's first page
// is drawn: painted then, it shows an empty page, and a moment later it is painted again whole with
// the page. On X11 each whole-window paint is a picture of megabytes that the GUI thread waits for
// the server to take. Held, the window is mapped, laid out and sized as usual and takes its input,
// but its exposes are kept back, so nothing of it is drawn yet (the X11 window has no background of
// its own: the screen under it stays as it was); when the hold ends the window is painted whole, once,
// with what it has by then.
//
// The hold ends when its owner releases it (what it waited for is drawn, or will not come), at the
// latest kBoundMs after the window was first exposed (a slow or damaged document never keeps the
// user looking at nothing for longer), as soon as any other top-level window shows (a password box
// or a message must not stand over a window that is not drawn), and when the window hides. It holds
// a window only from its first show: one that shows already is painted as it always is.
class OXCONTROL_EXPORT CFirstPaintHold : public QObject
{
    Q_OBJECT

public:
    // The longest the window stays undrawn after it is exposed: about what a start that draws its
    // page at once takes to draw it on a loaded machine, and well under the moment a user reads
    // the window's absence as a failed start.
    static constexpr int kBoundMs = 150;

    // Holds the first paint of window, a top-level widget not shown yet; answers whether it is held.
    static bool Hold(QWidget* window);
    // Ends the hold: the window is painted now, with what it has. Nothing when it is not held.
    static void Release(QWidget* window);
    static bool IsHeld(const QWidget* window);
    // For tests only: the bound in milliseconds for holds made from now on; 0 restores kBoundMs.
    static void SetBoundForTest(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CFirstPaintHold(QWidget* window);
    static CFirstPaintHold* Find(const QWidget* window);
    void WatchNativeWindow();
    bool HoldExpose(QEvent* event);
    void End(bool paint);

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_native;
    QRegion m_held;
    QTimer* m_bound = nullptr;
    QObject* m_otherWindows = nullptr;
    bool m_ended = false;
};
