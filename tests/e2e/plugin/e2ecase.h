#pragma once
// End-to-end cases run inside the real program (loaded through KORVAN_TEST_PLUGIN). Each case is
// a QtTest object registered under a name; the runner suite picks one with KORVAN_E2E_CASE.

#include <QObject>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

namespace E2E {

using CaseFactory = std::function<QObject*()>;

// Registers a case at static initialisation (see E2E_CASE).
bool RegisterCase(const char* name, CaseFactory factory);

// The program's visible top-level window whose class is className (or any visible top-level
// window when className is empty), or null.
QWidget* TopLevel(const char* className = nullptr);

// The path of a fixture or document handed over by the runner (KORVAN_E2E_<key>).
QString Argument(const char* key);

} // namespace E2E

#define E2E_CASE(Name, Class)                                                                                \
    static const bool e2eRegistered##Class = E2E::RegisterCase(Name, [] { return new Class; })

class CPdfWidget;
class MainBox;
class QWindow;

namespace E2E {

// The visible document window showing a file of that name (the file name alone) once its first
// page is painted, or null.
MainBox* DocumentWindow(const QString& fileName);
// Every document window of the program, visible or not.
QList<MainBox*> DocumentWindows();
// The view of a document window.
CPdfWidget* ViewOf(MainBox* box);
// Whether the screen shows page pageNo of the view as the engine renders it (compared on the real
// X screen, in grey levels at a quarter of the size, so anti-aliasing differences do not count).
bool ScreenShowsPage(CPdfWidget* view, int pageNo, QString* why);
// Types the word into the window's find bar and steps with Return until hit hitIndex (0 the first,
// counted from page 1) is the current one; answers its page and rectangle once the page box shows
// that page.
bool FindHit(MainBox* box, const QString& word, int hitIndex, int* page, QRectF* hit);
// A point of a page (points, y downwards) in viewport pixels of the view.
QPoint PagePointInViewport(CPdfWidget* view, int page, const QPointF& point);
// The mouse through the window system, so that a press lands on whatever widget lies under the
// pointer (an overlay over the page, or the view). Points are in the view's viewport.
class WindowMouse
{
public:
    explicit WindowMouse(CPdfWidget* view);

    QWindow* Window() const;
    void Move(const QPoint& at);
    void Drag(const QPoint& from, const QPoint& to);
    void Click(const QPoint& at);
    void DoubleClick(const QPoint& at);

private:
    QPoint ToWindow(const QPoint& at) const;

    QWidget* m_viewport;
};

// Drags the left mouse button over the viewport from one point to another, through a few moves.
void DragInViewport(CPdfWidget* view, const QPoint& from, const QPoint& to);
// The same from one page point to another; false when either end lies outside the viewport.
bool DragOnPage(CPdfWidget* view, int page, const QPointF& from, const QPointF& to);

// The X server's own pointer and keyboard (xdotool), as a user drives them: a left-button drag
// between two screen points through a few motion steps, a left click, and keys one after another in
// xdotool's names ("ctrl+s", "3", "Return") to whatever has the X focus. Each answers once xdotool
// ended; false with the reason when it failed.
bool XDrag(const QPoint& from, const QPoint& to, QString* why);
bool XClick(const QPoint& at, QString* why);
bool XKeys(const QStringList& keys, QString* why);

} // namespace E2E

namespace E2E {

// Answers the program's modal boxes while a case waits: every 50 ms each visible top-level widget
// is offered to the handler until it answers true (handled). Modal boxes run event loops of their
// own, so a case cannot answer them from its own code path.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(std::function<bool(QWidget*)> handler);
    ~BoxAnswerer() override;

    // Offers a box that has just started its modal loop to every answerer alive; true when one
    // handled it. A box nobody handles fails the running case at once (see the driver's start).
    static bool AnyHandles(QWidget* box);

private:
    std::function<bool(QWidget*)> m_handler;
};

// Starts the program a second time with args (without the test driver), in workingDir when one is
// given, and answers its exit code.
int StartSecondInstance(const QStringList& args, const QString& workingDir = QString());

} // namespace E2E
