#pragma once
// Runs the automatic update check shortly after start and opens the Check for Updates dialog,
// automatically when an answer asks for it or when the user checks by hand.

#include "oxcore_global.h"

#include <QObject>

class QWidget;

class OXCORE_EXPORT CUpgradeManager : public QObject
{
    Q_OBJECT
public:
    // The first call creates the manager with parent; later calls ignore the argument.
    static CUpgradeManager* getInstance(QObject* parent = nullptr);

    // Connects to the update handler and, except in the partner edition, checks once 3000 ms later.
    void StartAutoCheck();
    // Runs the Check for Updates dialog modally over window: automatic shows the stored answer,
    // otherwise the dialog checks first. While one runs, further calls return at once.
    void ShowCheckUpdate(QWidget* window, bool automatic);
    static bool IsDialogRunning() { return s_dialogRunning; }

    // Automatic checks scheduled so far (none in the partner edition).
    int AutoCheckCount() const { return m_autoChecks; }

signals:
    // An answer asks for the update prompt (update type 2 or 5).
    void SignalNeedUpdate();

public slots:
    void SlotCheckResult(int result);

private:
    explicit CUpgradeManager(QObject* parent);

    int m_autoChecks = 0;
    static bool s_dialogRunning;
};
