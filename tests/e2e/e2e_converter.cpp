// The converter window in the built program with the real plug-in (see
// tests/e2e/plugin/case_converter.cpp): installed from the archive shipped with the program, it
// writes a PNG of each page at the page's size and a compressed copy that qpdf finds sound.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Dark pixels of a picture: the page's text made it to the file.
int Ink(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

QString Qpdf(const QStringList& args, int* exitCode)
{
    QProcess qpdf;
    qpdf.setProcessChannelMode(QProcess::MergedChannels);
    qpdf.start(QStringLiteral("qpdf"), args);
    if (!qpdf.waitForFinished(60000)) {
        *exitCode = -1;
        return QString();
    }
    *exitCode = qpdf.exitStatus() == QProcess::NormalExit ? qpdf.exitCode() : -1;
    return QString::fromLocal8Bit(qpdf.readAll()).trimmed();
}

} // namespace

class E2EConverter : public QObject
{
    Q_OBJECT
private slots:
    void convertsAndCompressesWithThePluginInstalledFromItsArchive()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty(),
                 "qpdf is missing (the set-up script installs it)");
        const QString archive = E2ERunner::BinDir() + QStringLiteral("/tools/pdf-linux-x64_v1.0.0.zip");
        QVERIFY2(QFile::exists(archive) && QFile::exists(archive + QStringLiteral(".sha256")),
                 "the plug-in archive is not built (target pdf_tool_archive)");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("travel plan.pdf"));
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        spec.pageSize = QSizeF(450, 300);
        QVERIFY(PdfFixtures::WriteDocument(path, spec));

        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("converter"), {path}, {{QStringLiteral("FILE"), path}}, 300000);
        E2E_RUN_CASE(result);

        // One picture per page in a folder named after the document, 96 dpi: 450 x 300 points
        // make 600 x 400 pixels.
        QDir pictures(dir.filePath(QStringLiteral("travel plan")));
        QCOMPARE(pictures.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("travel plan_1.png"), QStringLiteral("travel plan_2.png")}));
        for (const QString& name : pictures.entryList(QDir::Files)) {
            QImage picture;
            QVERIFY2(picture.load(pictures.filePath(name), "PNG"), qPrintable(name));
            QCOMPARE(picture.size(), QSize(600, 400));
            QVERIFY2(Ink(picture) > 100, qPrintable(name + QStringLiteral(" shows no text")));
        }

        QStringList written = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        written.removeOne(QStringLiteral("travel plan.pdf"));
        QCOMPARE(written.size(), 1);
        QVERIFY2(written[0].startsWith(QStringLiteral("travel plan_")), qPrintable(written[0]));
        const QString compressed = dir.filePath(written[0]);
        int exitCode = -1;
        const QString check = Qpdf({QStringLiteral("--check"), compressed}, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(check));
        QCOMPARE(Qpdf({QStringLiteral("--show-npages"), compressed}, &exitCode), QStringLiteral("2"));
        QCOMPARE(exitCode, 0);
    }
};

KVTEST_MAIN(E2EConverter)
#include "e2e_converter.moc"
