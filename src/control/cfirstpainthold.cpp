#include "cfirstpainthold.h"

#include <QApplication>
#include <QExposeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace {

int g_boundForTest = 0;

// Tells when a top-level window other than the held one shows.
class OtherWindowWatch : public QObject
{
public:
    OtherWindowWatch(QObject* parent, const QWidget* held, std::function<void()> shown)
        : QObject(parent), m_held(held), m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched != m_held && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            m_shown();
        return false;
    }

private:
    const QWidget* m_held;
    std::function<void()> m_shown;
};

} // namespace

CFirstPaintHold::CFirstPaintHold(QWidget* window) : QObject(window), m_window(window)
{
    m_bound = new QTimer(this);
    m_bound->setSingleShot(true);
    m_bound->setInterval(g_boundForTest > 0 ? g_boundForTest : kBoundMs);
    connect(m_bound, &QTimer::timeout, this, [this] { End(true); });
    // Ended on the next turn: the other window is in the middle of showing.
    m_otherWindows = new OtherWindowWatch(this, window, [this] {
        QMetaObject::invokeMethod(
            this, [this] { End(true); }, Qt::QueuedConnection);
    });
}

bool CFirstPaintHold::Hold(QWidget* window)
{
    if (!window || !window->isWindow() || window->isVisible() || Find(window))
        return false;
    auto* hold = new CFirstPaintHold(window);
    window->installEventFilter(hold);
    hold->WatchNativeWindow();
    return true;
}

void CFirstPaintHold::Release(QWidget* window)
{
    if (CFirstPaintHold* hold = Find(window))
        hold->End(true);
}

bool CFirstPaintHold::IsHeld(const QWidget* window)
{
    return Find(window) != nullptr;
}

void CFirstPaintHold::SetBoundForTest(int ms)
{
    g_boundForTest = ms;
}

CFirstPaintHold* CFirstPaintHold::Find(const QWidget* window)
{
    if (!window)
        return nullptr;
    for (QObject* child : window->children()) {
        auto* hold = qobject_cast<CFirstPaintHold*>(child);
        if (hold && !hold->m_ended)
            return hold;
    }
    return nullptr;
}

// The native window exists from the show on (the widget's show event comes before it is mapped).
// Filters installed on it after this one (those of the program's start) see its exposes first.
void CFirstPaintHold::WatchNativeWindow()
{
    QWindow* native = m_window ? m_window->windowHandle() : nullptr;
    if (!native || native == m_native)
        return;
    m_native = native;
    native->installEventFilter(this);
}

bool CFirstPaintHold::eventFilter(QObject* watched, QEvent* event)
{
    if (m_ended)
        return false;
    if (watched == m_native && event->type() == QEvent::Expose) {
        return HoldExpose(event);
    }
    if (watched == m_window && event->type() == QEvent::Show)
        WatchNativeWindow();
    else if (watched == m_window && event->type() == QEvent::Hide)
        End(false);
    return false;
}

// Keeps the exposed part for the paint at the end; an expose that takes the window off the screen
// goes through (nothing is painted for it) and forgets what was kept.
bool CFirstPaintHold::HoldExpose(QEvent* event)
{
    if (!m_native->isExposed()) {
        m_held = QRegion();
        return false;
    }
    m_held += static_cast<QExposeEvent*>(event)->region();
    if (!m_bound->isActive())
        m_bound->start();
    return true;
}

void CFirstPaintHold::End(bool paint)
{
    if (m_ended)
        return;
    m_ended = true;
    m_bound->stop();
    delete m_otherWindows;
    m_otherWindows = nullptr;
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_native)
        m_native->removeEventFilter(this);
    // The expose the window was owed, as the window system gave it: the window is painted whole.
    if (paint && m_native && m_native->isExposed() && !m_held.isEmpty()) {
        QExposeEvent expose(m_held);
        QCoreApplication::sendEvent(m_native, &expose);
    }
    // It may end from inside its own event filter.
    deleteLater();
}
