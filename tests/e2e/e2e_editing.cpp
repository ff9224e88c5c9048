// Marking text in the built program on a real X server (see tests/e2e/plugin/case_editing.cpp,
// case_markup.cpp and case_typewriter.cpp): a highlight undone leaves the file untouched; a highlight
// saved is there after reopening; a selection over several lines copies line by line and a highlight
// marks each line; two lines typed into a typewriter comment are in the saved file.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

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
