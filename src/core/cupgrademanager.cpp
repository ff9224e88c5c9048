/*
 * Schedules the start-up check, judges its answer and runs the one dialog. The answer comes
 * through CUpgradeHandler's signal to SlotCheckResult, which reads the stored data and may emit
 * SignalNeedUpdate; opening the dialog is left to whoever calls ShowCheckUpdate.
 */
#include "cupgrademanager.h"

#include "checkupdate.h"
#include "cupgradehandler.h"
#include "oxapplication.h"

#include <QPointer>
#include <QTimer>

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
    CUpgradeHandler* handler = CUpgradeHandler::getInstance();
    // Connected before the early return below, so answers to checks started elsewhere are still
    // judged in that edition. The unique connection keeps a second call from doubling
    // SignalNeedUpdate.
    connect(handler, &CUpgradeHandler::SignalCheckResult, this, &CUpgradeManager::SlotCheckResult,
            Qt::UniqueConnection);
    OxApplication* app = OxApplication::getInstance();
    if (app && app->IsPellamProduct())
        return;
    ++m_autoChecks;
    QTimer::singleShot(3000, handler, &CUpgradeHandler::SlotCheckUpdate);
}

void CUpgradeManager::SlotCheckResult(int result)
{
    if (result != 0)
        return;
    const QVariantMap data = CUpgradeHandler::getInstance()->GetUpdateData();
    const int type = data.value(QStringLiteral("update_type")).toInt();
    if (data.value(QStringLiteral("need_update")).toBool() && (type == 2 || type == 5))
        emit SignalNeedUpdate();
}

void CUpgradeManager::ShowCheckUpdate(QWidget* window, bool automatic)
{
    if (s_dialogRunning)
        return;
    // exec runs a nested event loop in which this method can be called again, so the flag is set
    // first.
    s_dialogRunning = true;
    // Held by a guard: the window may close (and take its children) while the dialog runs.
    QPointer<CheckUpdate> dialog = new CheckUpdate(window);
    dialog->SetProductName();
    dialog->Start(automatic);
    if (window)
        dialog->ShowMask(window, false);
    dialog->exec();
    // The guard is null if the window took the dialog with it, and deleting null does nothing.
    delete dialog;
    s_dialogRunning = false;
}
