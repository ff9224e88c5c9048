// Several documents in the built program on a real X server (see
// tests/e2e/plugin/case_documents.cpp): hand-over from a second start, a protected document, a file
// that is no PDF.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class E2EDocuments : public QObject
{
    Q_OBJECT
private slots:
    void opensSeveralDocumentsInOneProgram()
    {
        // Lives until the slot returns, so the files exist for the whole run and are removed
        // afterwards.
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.pdf"));
        const QString other = dir.filePath(QStringLiteral("other.pdf"));
        const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
        const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
        const QString password = QStringLiteral("k0rvan pw");
        // mkpath creates both levels at once; WriteDocument below needs the outer folder for
        // relative.pdf.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("elsewhere/deeper")));
        const QString relative = dir.filePath(QStringLiteral("elsewhere/relative.pdf"));
        // The space in the name matters for a file passed as a URL, where it has to be encoded.
        const QString fromUrl = dir.filePath(QStringLiteral("from url.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(relative, 1));
        QVERIFY(PdfFixtures::WriteDocument(fromUrl, 1));
        QVERIFY(PdfFixtures::WriteDocument(first, 3));
        QVERIFY(PdfFixtures::WriteDocument(other, 2));
        PdfFixtures::Spec spec;
        QVERIFY(PdfFixtures::WriteProtectedDocument(locked, spec, password, QString(), -4));
        QFile bad(damaged);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Starts with a PDF header but has no objects after it, so looking at the first bytes
        // alone would not reveal the damage.
        bad.write("%PDF-1.7\nthis is no PDF body at all\n");
        // Flushes the text to disk before the program starts.
        bad.close();

        // Only first.pdf is in the list of documents; the others are passed as named values for
        // the case to use. "../relative.pdf" leads to the right file only from RELATIVE_DIR:
        // elsewhere/deeper/../relative.pdf is elsewhere/relative.pdf.
        const E2ERunner::Result result = E2ERunner::Run(
            QStringLiteral("documents"), {first},
            {{QStringLiteral("OTHER"), other},
             {QStringLiteral("LOCKED"), locked},
             {QStringLiteral("DAMAGED"), damaged},
             {QStringLiteral("PASSWORD"), password},
             {QStringLiteral("RELATIVE"), QStringLiteral("../relative.pdf")},
             {QStringLiteral("RELATIVE_DIR"), dir.filePath(QStringLiteral("elsewhere/deeper"))},
             {QStringLiteral("URL_FILE"), fromUrl}});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EDocuments)
#include "e2e_documents.moc"
