// Marking text in the built program on a real X server (see tests/e2e/plugin/case_editing.cpp,
// case_markup.cpp and case_typewriter.cpp): a highlight undone leaves the file untouched; a highlight
// saved is there after reopening; a selection over several lines copies line by line and a highlight
// marks each line; two lines typed into a typewriter comment are in the saved file.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <cpdfcore.h>
#include <pdfdocument.h>

#include <QProcess>
#include <QTemporaryDir>

class E2EEditing : public QObject
{
    Q_OBJECT
private slots:
    void highlightUndoAndSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("marked.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 4));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("editing"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }

    // A rectangle and a pencil stroke drawn with the mouse and saved are in the file: the engine reads
    // both back, and MuPDF's own tool lists them among the page's annotations.
    void drawRectangleAndPencilStroke()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drawn.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("drawing"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);

        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        QList<int> types;
        for (const PDFCORE_COMMENT_INFO& info : core.GetDocument()->GetCommentInfoList(0))
            types << info.type;
        std::sort(types.begin(), types.end());
        QCOMPARE(types, (QList<int>{PDFCORE_COMMENT_PENCIL, PDFCORE_COMMENT_RECTANGLE}));

        QProcess mutool;
        mutool.start(QStringLiteral("mutool"),
                     {QStringLiteral("show"), path, QStringLiteral("pages/1/Annots/*/Subtype")});
        QVERIFY(mutool.waitForFinished(60000));
        const QString subtypes = QString::fromUtf8(mutool.readAllStandardOutput());
        QVERIFY2(subtypes.contains(QStringLiteral("/Square")) && subtypes.contains(QStringLiteral("/Ink")),
                 qPrintable(subtypes));
    }

    void markupOverSeveralLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lines.pdf"));
        const QStringList lines{QStringLiteral("Korvan marks every line"),
                                QStringLiteral("of a selection that"),
                                QStringLiteral("runs over three lines")};
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        spec.pageLines = {lines};
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        const E2ERunner::Result result = E2ERunner::Run(
            QStringLiteral("markup"), {path},
            {{QStringLiteral("FILE"), path}, {QStringLiteral("LINES"), lines.join(QLatin1Char('|'))}});
        E2E_RUN_CASE(result);
    }

    void typewriterTwoLinesSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("typed.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 1));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("typewriter"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EEditing)
#include "e2e_editing.moc"
