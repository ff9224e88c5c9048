// A word typed into a line of a real book page in the built program (see
// tests/e2e/plugin/case_textedit.cpp); the saved page, read by pdftotext, shows the word in that line
// and every other line as it was; pdftoppm draws the page as before, to the pixel, outside the
// lines the edit re-sets.

#include "e2erunner.h"

#include <kvtest.h>

#include <QFile>
#include <QImage>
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

// The page as pdftoppm draws it at 72 dpi (null when that fails).
QImage PageRender(const QString& path, int page, const QString& out)
{
    QProcess draw;
    draw.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), path, out});
    if (!draw.waitForFinished(60000) || draw.exitCode() != 0)
        return {};
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Empty when the renders agree on every pixel row outside [top, bottom] (page points); else the
// first row that differs.
QString DiffOutsideRows(const QImage& a, const QImage& b, int top, int bottom)
{
    if (a.size() != b.size())
        return QStringLiteral("the renders differ in size");
    QRect differing;
    for (int y = 0; y < a.height(); ++y) {
        if (y >= top && y <= bottom)
            continue;
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    }
    return differing.isEmpty() ? QString()
                               : QStringLiteral("pixels in (%1, %2) - (%3, %4) differ")
                                     .arg(differing.left())
                                     .arg(differing.top())
                                     .arg(differing.right())
                                     .arg(differing.bottom());
}

} // namespace

class E2ETextEdit : public QObject
{
    Q_OBJECT
private slots:
    void typeAWordIntoABookLine_data()
    {
        QTest::addColumn<QString>("x"); // page point of the word (page 36)
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("changes"); // pairs: a part of a line before, and what it becomes
        QTest::addColumn<int>("top");             // the rows (points) of the lines the edit re-sets
        QTest::addColumn<int>("bottom");
        // "often compiles under C, albeit with a warning that printf() ..."
        QTest::newRow("a word of the same line")
            << QStringLiteral("222") << QStringLiteral("197") << QStringLiteral("yet")
            << QStringList{QStringLiteral("albeit with a warning"), QStringLiteral("yet with a warning")}
            << 191 << 202;
        // A longer word in a justified line: the line's spaces narrow for it, every other line
        // stays.
        QTest::newRow("a longer word in a justified line")
            << QStringLiteral("222") << QStringLiteral("197") << QStringLiteral("albeit still")
            << QStringList{QStringLiteral("albeit with a warning"),
                           QStringLiteral("albeit still with a warning")}
            << 191 << 202;
        // "... The error is of course caused by the miss- / ing #include <stdio.h> ...": the second
        // half of the broken word moves up and the word is whole again.
        QTest::newRow("a word broken at the line end joins")
            << QStringLiteral("438") << QStringLiteral("209") << QStringLiteral("c")
            << QStringList{QStringLiteral("of course caused by the miss-"),
                           QStringLiteral("of c caused by the missing"),
                           QStringLiteral("ing #include <stdio.h>"), QStringLiteral("#include <stdio.h>")}
            << 203 << 226;
    }

    void typeAWordIntoABookLine()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, typed);
        QFETCH(QStringList, changes);
        QFETCH(int, top);
        QFETCH(int, bottom);
        if (!QFile::exists(QLatin1String(kBook)))
            QSKIP("c++-annotations-pdf is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.pdf"));
        QVERIFY(QFile::copy(QLatin1String(kBook), path));
        const int page = 36;
        const QStringList before = PageLines(path, page);
        QVERIFY(before.size() > 20);
        const QImage drawnBefore = PageRender(path, page, dir.filePath(QStringLiteral("before")));
        QVERIFY(!drawnBefore.isNull());
        const E2ERunner::Result result = E2ERunner::Run(QStringLiteral("textedit"), {path},
                                                        {{QStringLiteral("FILE"), path},
                                                         {QStringLiteral("PAGE"), QString::number(page)},
                                                         {QStringLiteral("X"), x},
                                                         {QStringLiteral("Y"), y},
                                                         {QStringLiteral("WORD"), typed}});
        E2E_RUN_CASE(result);
        const QStringList after = PageLines(path, page);
        QCOMPARE(after.size(), before.size());
        // Every line as it was, but for the changes, each made in exactly one line.
        QStringList expected = before;
        for (int c = 0; c + 1 < changes.size(); c += 2) {
            int found = 0;
            for (QString& line : expected)
                if (line.contains(changes[c])) {
                    line.replace(changes[c], changes[c + 1]);
                    ++found;
                }
            QCOMPARE(found, 1);
        }
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after[i], expected[i]);
        const QImage drawnAfter = PageRender(path, page, dir.filePath(QStringLiteral("after")));
        QVERIFY(!drawnAfter.isNull());
        const QString outside = DiffOutsideRows(drawnBefore, drawnAfter, top, bottom);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }
};

KVTEST_MAIN(E2ETextEdit)
#include "e2e_textedit.moc"
