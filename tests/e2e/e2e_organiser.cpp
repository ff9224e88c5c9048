// Organising pages in the built program on a real X server (see tests/e2e/plugin/case_organiser.cpp):
// a page rotated on the Page tab, and every tile in sight keeps its picture.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QTemporaryDir>

class E2EOrganiser : public QObject
{
    Q_OBJECT
private slots:
    void rotateOnThePageTab()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("organise.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 6));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("organiser"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EOrganiser)
#include "e2e_organiser.moc"
