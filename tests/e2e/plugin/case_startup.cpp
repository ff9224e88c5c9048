// The program comes up on a real X server: its main window is shown with the edition's title.

#include "e2ecase.h"

#include <QtTest>

namespace {

class StartupCase : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowIsShown()
    {
        QTRY_VERIFY_WITH_TIMEOUT(E2E::TopLevel() != nullptr, 20000);
        QWidget* window = E2E::TopLevel();
        QVERIFY(window->windowTitle().contains(QLatin1String("Korvan")));
        QVERIFY(window->width() > 200 && window->height() > 200);
    }
};

E2E_CASE("startup", StartupCase);

} // namespace

#include "case_startup.moc"
