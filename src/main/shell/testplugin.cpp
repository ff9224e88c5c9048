#include "testplugin.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

#include <loggerobject.h>
#include <mainbox.h>

namespace TestPlugin {

void StartIfRequested()
{
    const QString path = qEnvironmentVariable("KORVAN_TEST_PLUGIN");
    if (path.isEmpty())
        return;
    // Stays loaded for the life of the process: the driver's objects live in it.
    auto* library = new QLibrary(path, qApp);
    using StartFunction = void (*)();
    auto start = reinterpret_cast<StartFunction>(library->resolve("korvan_test_plugin_start"));
    if (!start) {
        OX_LOG_ERROR(QStringLiteral("Test driver not loaded: %1").arg(library->errorString()));
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(3); });
        return;
    }
    OX_LOG_INFO(QStringLiteral("Test driver loaded: %1").arg(path));
    // Once the documents named at start are read: a driver started inside their read would hold
    // it until the driver ends, waiting for tabs that come only after it.
    QTimer::singleShot(0, qApp, [start] { MainBox::AfterReads(qApp, start); });
}

} // namespace TestPlugin
