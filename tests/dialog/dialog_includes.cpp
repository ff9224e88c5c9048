// The document dialogs stand below the document window: no dialog source includes a header of the
// window's folder, so a dialog builds and runs without the window (the page-number box both use lies
// in the shared folder).
#include "kvtest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

class TestDialogIncludes : public QObject
{
    Q_OBJECT

private slots:
    void dialogsIncludeNothingOfTheWindow()
    {
        // The source folder is reached from the test data folder, so the test needs the source
        // tree and its layout at run time.
        const QString pdf = QDir::cleanPath(KvTest::DataDir() + QStringLiteral("/../../src/pdf"));
        QStringList windowHeaders;
        QDirIterator headers(pdf + QStringLiteral("/window"), {QStringLiteral("*.h")}, QDir::Files);
        while (headers.hasNext())
            windowHeaders << QFileInfo(headers.next()).fileName();
        // Guards against a wrong path. An empty header list would let the test pass without having
        // compared anything.
        QVERIFY(windowHeaders.contains(QStringLiteral("mainbox.h")));
        QVERIFY(QFile::exists(pdf + QStringLiteral("/common/cpageeditor.h")));

        // Accepts quotes and angle brackets and blanks around the hash sign. MultilineOption makes
        // the caret match at each line start; without it only an include at the very start of the
        // text would be found.
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                         QRegularExpression::MultilineOption);
        QStringList offending;
        QDirIterator sources(pdf + QStringLiteral("/dialog"), QDir::Files);
        while (sources.hasNext()) {
            QFile file(sources.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = include.globalMatch(text);
            while (matches.hasNext()) {
                const QString name = matches.next().captured(1);
                const QString base = QFileInfo(name).fileName();
                // A name counts as the window's in two cases: it starts with "window/", or it is a
                // bare name found among the window headers with no file of that name beside the
                // source. So "mainbox.h" is reported, while "common/cpageeditor.h" is not.
                const bool fromWindow =
                    name.startsWith(QLatin1String("window/")) ||
                    (!name.contains(QLatin1Char('/')) && windowHeaders.contains(base) &&
                     !QFile::exists(QFileInfo(file.fileName()).path() + QLatin1Char('/') + base));
                if (fromWindow)
                    offending << QFileInfo(file.fileName()).fileName() + QStringLiteral(": ") + name;
            }
        }
        // Offences are collected first so that one run lists them all.
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(QLatin1Char('\n'))));
    }
};

KVTEST_MAIN(TestDialogIncludes)
#include "dialog_includes.moc"
