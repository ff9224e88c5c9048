#pragma once
// The automatic update check, as far as the window bases use it. The online services fill in the
// check and its dialog; until then nothing is asked of any server.

#include "oxcore_global.h"

#include <QObject>

class QWidget;

class OXCORE_EXPORT CUpgradeManager : public QObject
{
    Q_OBJECT
public:
    // The first call creates the manager with parent; later calls ignore the argument.
    static CUpgradeManager* getInstance(QObject* parent = nullptr);

    // Prepares the automatic check (none in the partner edition). Sends nothing yet.
    void StartAutoCheck();
    // The Check for Updates dialog over window; mode 1 automatic, 0 manual. While one runs,
    // further calls return at once.
    void ShowCheckUpdate(QWidget* window, int mode);

    // Read by the tests of the window bases.
    int AutoCheckCount() const { return m_autoChecks; }
    int ShowCount() const { return m_shows; }
    int LastMode() const { return m_lastMode; }

signals:
    void SignalNeedUpdate();

private:
    explicit CUpgradeManager(QObject* parent);

    int m_autoChecks = 0;
    int m_shows = 0;
    int m_lastMode = -1;
    static bool s_dialogRunning;
};
