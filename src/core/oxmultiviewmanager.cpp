/*
 * Tracks the open main windows and passes service signals on to them. Messages and unread state go
 * to every main window in the list, while errors, update prompts and banners go to the current
 * one. While a manager has windows the application's exit is disabled; removing the last one
 * enables it.
 */
#include "oxmultiviewmanager.h"

#include "cmessagemanager.h"
#include "cupgrademanager.h"
#include "oxapplication.h"
#include "oxmainwindow.h"

#include <QTimer>

bool OxMultiViewManager::s_dataInitialized = false;
OxMultiViewManager* OxMultiViewManager::s_instance = nullptr;

namespace {

// Calls action on every registered window that is a main window, in list order.
template <typename Action> void ForEachMainWindow(const QList<QWidget*>& windows, Action action)
{
    for (QWidget* window : windows) {
        if (auto* main = qobject_cast<OxMainWindow*>(window))
            action(main);
    }
}

} // namespace

OxMultiViewManager::OxMultiViewManager(QObject* parent) : QObject(parent)
{
    s_instance = this;
    if (OxApplication* app = OxApplication::getInstance())
        app->setExitEnable(false);
}

OxMultiViewManager::~OxMultiViewManager()
{
    // Leaves the pointer alone if a newer manager has already replaced this one.
    if (s_instance == this)
        s_instance = nullptr;
}

OxMultiViewManager* OxMultiViewManager::Instance()
{
    return s_instance;
}

void OxMultiViewManager::RemoveMainView(QWidget* window)
{
    // Removed before the successor is picked, so the removed window cannot be chosen. With A, B, C
    // and B current, removing B makes A current, while removing C leaves B.
    m_mainViews.removeOne(window);
    if (window == m_currentView)
        m_currentView = m_mainViews.isEmpty() ? nullptr : m_mainViews.first();
    if (m_mainViews.isEmpty()) {
        if (OxApplication* app = OxApplication::getInstance())
            app->setExitEnable(true);
    }
}

void OxMultiViewManager::SetCurrentView(QWidget* window)
{
    // Held in a QPointer, so it reads as null once the window is destroyed.
    m_currentView = window;
}

void OxMultiViewManager::InitConnect() {}

// Called for each new window, but later calls return at once because the flag outlives any
// manager.
void OxMultiViewManager::InitData()
{
    if (s_dataInitialized)
        return;
    InitUpdateManager();
    InitMessageCenter();
    s_dataInitialized = true;
}

void OxMultiViewManager::InitUpdateManager()
{
    CUpgradeManager* upgrade = CUpgradeManager::getInstance(this);
    upgrade->StartAutoCheck();
    connect(upgrade, &CUpgradeManager::SignalNeedUpdate, this, &OxMultiViewManager::SlotAutoCheckUpdate);
}

void OxMultiViewManager::InitMessageCenter()
{
    CMessageManager* messages = CMessageManager::getInstance(this);
    messages->InitConnect();
    connect(messages, &CMessageManager::SignalNeedPopup, this,
            [this, messages](const QString& imageUrl, const QString& linkUrl) {
                // Tested when the signal comes, so the banner appears over the window current at
                // that moment, or not at all.
                if (m_currentView)
                    messages->ShowBanner(m_currentView, imageUrl, linkUrl);
            });
    connect(messages, &CMessageManager::SignalContainUnReadMessage, this,
            &OxMultiViewManager::SlotContainUnReadMessage);
    // Runs once after 3 seconds, for the windows then in the list.
    QTimer::singleShot(3000, this, &OxMultiViewManager::SlotRefreshMessages);
}

void OxMultiViewManager::SlotShowErrWidget(QString strErr)
{
    // The cast gives null for no current window or one of another type, and the error is then
    // dropped.
    if (auto* main = qobject_cast<OxMainWindow*>(m_currentView.data()))
        main->SlotShowErrWidget(strErr);
}

void OxMultiViewManager::SlotAutoCheckUpdate()
{
    if (auto* main = qobject_cast<OxMainWindow*>(m_currentView.data()))
        main->SlotAutoCheckUpdate();
}

void OxMultiViewManager::SlotContainUnReadMessage(bool bContain)
{
    ForEachMainWindow(m_mainViews,
                      [bContain](OxMainWindow* window) { window->SlotContainUnReadMessage(bContain); });
}

void OxMultiViewManager::SlotRefreshMessages()
{
    ForEachMainWindow(m_mainViews, [](OxMainWindow* window) { window->SlotRefreshMessages(); });
}
