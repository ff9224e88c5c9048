#include "kvtest.h"

#include <QStandardPaths>

// The shared test main itself: suites run offscreen, in a home of their own.
class AppTestMain : public QObject
{
    Q_OBJECT
private slots:
    void runsOffscreen() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen")); }
    void homeIsPrivateToTheSuite()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY2(data.contains(QStringLiteral("test-home/app_testmain")), qPrintable(data));
    }
};

KVTEST_MAIN(AppTestMain)
#include "app_testmain.moc"
