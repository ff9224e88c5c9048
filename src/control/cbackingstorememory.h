#pragma once
#include "oxcontrol_global.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Makes the memory of a top-level window's backing store present in one call before the window
// paints into it. The picture of a whole window is megabytes of memory that the window system's
// library maps anew at each new window size, and painting it takes a page fault at the first
// write to every 4 KB of it, dear on this kind of machine (about a thousand faults at the first
// paint of a large window); asked at once, the system readies it for a fraction of that. When the
// window is exposed at a size its backing store does not have yet, the store is sized to the window
// as painting would size it, and its memory readied; what is painted does not change.
class OXCONTROL_EXPORT CBackingStoreMemory : public QObject
{
    Q_OBJECT

public:
    // Watches window (a top-level widget already shown, so that it has its native window) until
    // it is destroyed.
    static void Watch(QWidget* window);
    // Sizes the window's backing store to the window and readies its memory; answers the bytes
    // readied (0 when the store has that size already, or its memory cannot be reached).
    static qint64 Prepare(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CBackingStoreMemory(QWidget* window);
    QPointer<QWidget> m_window;
};
