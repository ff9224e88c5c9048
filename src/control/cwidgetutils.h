#pragma once
#include "oxcontrol_global.h"

#include <QEvent>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

class QScreen;

// Static helpers shared by every window of the system: style refresh after a dynamic property
// changed, tool-tip wrapping, hot keys, and the mapping between Qt's high-DPI screens and one
// virtual desktop rectangle.
class OXCONTROL_EXPORT CWidgetUtils
{
public:
    // Key codes of a parsed hot-key text, in the values the system's key tables use
    // (modifier bits 1 Alt, 2 Ctrl, 4 Shift; virtual-key codes).
    enum HotKeyValue
    {
        ModAlt = 0x1,
        ModControl = 0x2,
        ModShift = 0x4,
        NoKey = 0x1FFFFFF,
    };
    struct HotKey
    {
        int modifiers = 0;
        int key = NoKey;
    };

    // Delivered (posted) to the window whose hot key was pressed; id is the number given to
    // RegisterShortcuts.
    class HotKeyEvent : public QEvent
    {
    public:
        explicit HotKeyEvent(int id);
        int id() const { return m_id; }
        static QEvent::Type EventType();

    private:
        int m_id;
    };

    static void RefreshStyle(QWidget* widget, const char* name, QVariant value);
    static QString ToolTipWrap(QString text, int maxWidth);
    // Gives the widget the tool tip text, wrapped as ToolTipWrap wraps it when the tip is first
    // asked to show: the wrapping measures the text many times, which a window being built need not
    // pay for a tip that may never show. A tool tip set later by other means is left as it is.
    static void SetWrappedToolTip(QWidget* widget, const QString& text, int maxWidth);
    // For widgets made inside anchor after its window was built, which Qt puts at the end of the
    // window's focus chain: Tab reaches them, in the order given, right after the last widget that
    // takes the focus before anchor, where they stood had they been made with anchor.
    static void PlaceInFocusChain(QWidget* anchor, const QList<QWidget*>& widgets);
    // For the menus made inside root that were never shown: they lay out their items when first
    // popped up, not before. A widget not yet shown keeps a move and a resize to be sent to it;
    // each picture Qt takes of a part of a window (a shadow's) first sends them to every widget of
    // the window, and a menu lays out all its items, and asks the style for its mask, on a resize.
    // Its first popup gives it its size, and so the resize, again before it shows.
    static void LeaveMenusUnsized(QWidget* root);

    static HotKey ParseHotKey(const QString& keys);
    static bool RegisterShortcuts(quintptr window, int id, const QString& keys);

    static double GetDpiScale();
    static QRect ScaledRect(const QRect& rect, double factor);
    static QRect GetScreenGeometry(int index, bool available);
    static QRect GetAllScreenGeometry(bool available);
    static QPixmap GrabScreenPixMap(int index);
    static QPixmap GrabAllScreenPixMap();
    // The screen under a global point, else the nearest one (the point lies in a gap between
    // screens of different sizes, or off every screen); null without screens.
    static QScreen* ScreenAt(const QPoint& point);
    // rect moved, and shrunk where it is larger, so that it lies wholly inside area.
    static QRect FitRectInto(const QRect& rect, const QRect& area);
    // Text from outside the program (a document, a file name) as a tool tip that shows it as it is:
    // Qt takes a tool tip that looks like markup for rich text.
    static QString PlainToolTip(const QString& text);
    static QPoint MapToGlobal(const QPoint& point, bool& found);
    static QPoint MapToParent(const QPoint& point);
    // A PNG file read by Qt's own PNG reader; null when the file is missing or no PNG. Qt's
    // general image reading loads every image-format plug-in on the machine to ask whether it
    // knows the file, tens of milliseconds that a picture shown while the program starts (the
    // window icon) would add before the first window.
    static QPixmap ReadPng(const QString& fileName);

    // A button named and placed in parent, made without a parent first. A push button's
    // constructor asks the style for its icon size; under the application's style sheet that
    // matches the sheet's rules against the button and every ancestor it has, an answer Qt drops
    // when the button is polished. Asked of a button without ancestors, the question costs about a
    // third (some 100,000 instructions less per button of the document window). The button is
    // placed before anything polishes or shows it, so its style is computed once, in its place.
    template <typename Button> static Button* MakeChildButton(QWidget* parent, const QString& name)
    {
        auto* button = new Button;
        button->setObjectName(name);
        button->setParent(parent);
        return button;
    }
};
