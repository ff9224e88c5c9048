#include "cupgrademanager.h"

#include <QPointer>

#include "oxapplication.h"

#include <loggerobject.h>

bool CUpgradeManager::s_dialogRunning = false;

CUpgradeManager* CUpgradeManager::getInstance(QObject* parent)
{
    // Recreated when its parent took it down, so a late caller never reaches a deleted manager.
    static QPointer<CUpgradeManager> instance;
    if (!instance)
        instance = new CUpgradeManager(parent);
    return instance;
}

CUpgradeManager::CUpgradeManager(QObject* parent) : QObject(parent) {}

void CUpgradeManager::StartAutoCheck()
{
    OxApplication* app = OxApplication::getInstance();
    if (app && app->IsPellamProduct())
        return;
    ++m_autoChecks;
    OX_LOG_INFO(QStringLiteral("automatic update check not sent: no update service in this build"));
}

void CUpgradeManager::ShowCheckUpdate(QWidget* window, int mode)
{
    Q_UNUSED(window)
    if (s_dialogRunning)
        return;
    s_dialogRunning = true;
    ++m_shows;
    m_lastMode = mode;
    s_dialogRunning = false;
}
