// The keyboard in the built program on a real X server (see tests/e2e/plugin/case_keys.cpp): the
// view has the keys as soon as the document shows and again after a message box, End and Home reach
// the ends of the document, and the find bar's keys step through hits that stay clear of the
// floating page bar; after a find and a page jump the window keeps the activation, so its shortcuts
// work at once.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QTemporaryDir>

class E2EKeys : public QObject
{
    Q_OBJECT
private slots:
    void keysReachTheViewAndTheFindBar()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keys.pdf"));
        // Six pages, each with its title at the top and "needle" low on the page.
        PdfFixtures::Spec spec;
        spec.pageCount = 6;
        for (int page = 1; page <= spec.pageCount; ++page) {
            QStringList lines{QStringLiteral("Korvan page %1").arg(page)};
            for (int blank = 0; blank < 16; ++blank)
                lines << QString();
            lines << QStringLiteral("a needle on page %1").arg(page);
            spec.pageLines << lines;
        }
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("keys"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EKeys)
#include "e2e_keys.moc"
