// A real document in the built program on a real X server (see tests/e2e/plugin/case_reading.cpp).

#include "e2erunner.h"

#include <kvtest.h>

#include <QFile>

class E2EReading : public QObject
{
    Q_OBJECT
private slots:
    void readsARealDocument()
    {
        const QString file = QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
        if (!QFile::exists(file))
            QFAIL("c++-annotations-pdf is not installed (./test.sh installs it)");
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("reading"), {file}, {{QStringLiteral("FILE"), file}});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EReading)
#include "e2e_reading.moc"
