// The built program on a real X server, driven from inside (see tests/e2e/plugin).

#include "e2erunner.h"

#include <kvtest.h>

class E2EStartup : public QObject
{
    Q_OBJECT
private slots:
    void startsWithItsMainWindow()
    {
        const E2ERunner::Result result = E2ERunner::Run(QStringLiteral("startup"), {});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EStartup)
#include "e2e_startup.moc"
