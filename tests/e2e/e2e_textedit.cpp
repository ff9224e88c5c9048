// A word typed into a line of a real book page in the built program (see
// tests/e2e/plugin/case_textedit.cpp); the saved page, read by pdftotext, shows the word in that line
// and every other line as it was.

#include "e2erunner.h"

#include <kvtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const char* const kBook = "/usr/share/doc/c++-annotations/cplusplus.pdf";

// The page's lines as pdftotext reads them, runs of spaces made one.
QStringList PageLines(const QString& path, int page)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return {};
    QStringList lines;
    for (QString line : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace

class E2ETextEdit : public QObject
{
    Q_OBJECT
private slots:
    void typeAWordIntoABookLine()
    {
        if (!QFile::exists(QLatin1String(kBook)))
            QSKIP("c++-annotations-pdf is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.pdf"));
        QVERIFY(QFile::copy(QLatin1String(kBook), path));
        const int page = 36;
        const QStringList before = PageLines(path, page);
        QVERIFY(before.size() > 20);
        // "albeit" in "often compiles under C, albeit with a warning that printf() ..."
        const E2ERunner::Result result = E2ERunner::Run(QStringLiteral("textedit"), {path},
                                                        {{QStringLiteral("FILE"), path},
                                                         {QStringLiteral("PAGE"), QString::number(page)},
                                                         {QStringLiteral("X"), QStringLiteral("222")},
                                                         {QStringLiteral("Y"), QStringLiteral("197")},
                                                         {QStringLiteral("WORD"), QStringLiteral("yet")}});
        E2E_RUN_CASE(result);
        const QStringList after = PageLines(path, page);
        QCOMPARE(after.size(), before.size());
        int edited = -1;
        for (int i = 0; i < before.size(); ++i)
            if (before[i].contains(QStringLiteral("albeit with a warning")))
                edited = i;
        QVERIFY(edited >= 0);
        for (int i = 0; i < before.size(); ++i) {
            if (i != edited) {
                QCOMPARE(after[i], before[i]);
                continue;
            }
            QString expected = before[i];
            expected.replace(QStringLiteral("albeit"), QStringLiteral("yet"));
            QCOMPARE(after[i], expected);
        }
    }
};

KVTEST_MAIN(E2ETextEdit)
#include "e2e_textedit.moc"
