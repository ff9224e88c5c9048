// Page content edited in the built program on a real X server (see tests/e2e/plugin/case_content.cpp):
// an image added from a file and a link by drawing, the image moved with the mouse, the file saved;
// the saved page shows the image at its new place.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QImage>
#include <QTemporaryDir>

class E2EContent : public QObject
{
    Q_OBJECT
private slots:
    void addImageAndLinkMoveAndSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("content.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        const QString picture = dir.filePath(QStringLiteral("red.png"));
        QImage red(100, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(picture));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("content"), {path},
                           {{QStringLiteral("FILE"), path}, {QStringLiteral("PICTURE"), picture}});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EContent)
#include "e2e_content.moc"
