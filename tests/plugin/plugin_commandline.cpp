// The converter plug-in's reading of its command line, page ranges and split plans, and its refusal
// of unsigned or wrongly signed runs (run as the real program).

#include "kvtest.h"
#include "pageranges.h"
#include "pdfsplitter.h"
#include "plugincommandline.h"
#include "pluginerror.h"
#include "pluginharness.h"

#include <QDir>
#include <QFile>

using Options = QMap<QString, QString>;
using Ranges = QList<QPair<int, int>>;
// Test columns keep their values in QVariant, which needs these declarations. The aliases also
// matter: the comma in QMap<QString, QString> would split the argument of a macro such as QFETCH.
Q_DECLARE_METATYPE(Options)
Q_DECLARE_METATYPE(Ranges)

class PluginCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void optionsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Options>("expected");
        QTest::newRow("image options")
            << QStringLiteral("format=png;pages=1-3;method=1;dpi=96;psw=")
            << Options{{"format", "png"}, {"pages", "1-3"}, {"method", "1"}, {"dpi", "96"}, {"psw", ""}};
        // psw takes the rest of the text, separators included, so a password may hold ";" and "=".
        // It therefore has to be the last option: anything after it would become part of the
        // password.
        QTest::newRow("password with separators")
            << QStringLiteral("level=high;psw=a;b=c;") << Options{{"level", "high"}, {"psw", "a;b=c;"}};
        // Only the first "=" separates name and value, so the second one belongs to the password.
        QTest::newRow("password only") << QStringLiteral("psw==x") << Options{{"psw", "=x"}};
        QTest::newRow("empty pages") << QStringLiteral("format=docx;pages=;psw=")
                                     << Options{{"format", "docx"}, {"pages", ""}, {"psw", ""}};
        QTest::newRow("page size") << QStringLiteral("width=210;height=297")
                                   << Options{{"width", "210"}, {"height", "297"}};
    }
    void optionsText()
    {
        QFETCH(QString, text);
        QFETCH(Options, expected);
        QCOMPARE(PluginCommandLine::parseOptions(text), expected);
    }

    // Options after an input and before the kind belong to that input (merge); after the kind, to the run.
    void perInputPasswords()
    {
        // The space and the non-ASCII letter check that a path comes through the base64 step
        // unchanged.
        const QString a = QStringLiteral("/tmp/ä one.pdf");
        const QString b = QStringLiteral("/tmp/b.pdf");
        const QString out = QStringLiteral("/tmp/out.pdf");
        const QString out64 = PluginHarness::base64(out);
        const QStringList args{"-Dfile.encoding=UTF-8",
                               "-jar",
                               "/tmp/x.conf",
                               "-i",
                               PluginHarness::base64(a),
                               "-options",
                               "psw=first;x",
                               "-i",
                               PluginHarness::base64(b),
                               "-options",
                               "psw=",
                               "-operate",
                               "merge",
                               "-o",
                               out64,
                               "-sign",
                               PluginHarness::sign(QStringLiteral("K3y"), out64)};
        PluginCommandLine command;
        QString error;
        QVERIFY2(command.parse(args, &error), qPrintable(error));
        QCOMPARE(command.inputs().size(), 2);
        QCOMPARE(command.inputs().at(0).path, a);
        // Passwords are looked up by the position of their input: the -options after the first -i
        // belongs to index 0, the one after the second to index 1.
        QCOMPARE(command.password(0), QStringLiteral("first;x"));
        // QCOMPARE treats a null and an empty string as equal, so "psw=" and no password at all
        // look the same here.
        QCOMPARE(command.password(1), QString());
        QCOMPARE(command.kind(), QStringLiteral("merge"));
        QCOMPARE(command.flag(), QStringLiteral("operate"));
        QCOMPARE(command.outputPath(), out);
        QCOMPARE(command.settingsPath(), QStringLiteral("/tmp/x.conf"));
        // parse succeeds without being given a key; the signature is compared separately, once the
        // caller has one. A key that differs in its last character and an empty key must both
        // fail.
        QVERIFY(command.signatureMatches(QStringLiteral("K3y")));
        QVERIFY(!command.signatureMatches(QStringLiteral("K3z")));
        QVERIFY(!command.signatureMatches(QString()));
    }

    // Each row lacks or spoils one piece of a command line. The signature "x" is only a filler, as
    // parse is given no key to compare it with.
    void refusedCommandLines_data()
    {
        const QString in = PluginHarness::base64(QStringLiteral("/tmp/a.pdf"));
        const QString out = PluginHarness::base64(QStringLiteral("/tmp/b.pdf"));
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no signature") << QStringList{"-i", in, "-operate", "compress", "-o", out};
        QTest::newRow("no output") << QStringList{"-i", in, "-operate", "compress", "-sign", "x"};
        QTest::newRow("no input") << QStringList{"-operate", "compress", "-o", out, "-sign", "x"};
        QTest::newRow("no kind") << QStringList{"-i", in, "-o", out, "-sign", "x"};
        // "%" is not in the base64 alphabet, so this input cannot be decoded to a path.
        QTest::newRow("bad base64") << QStringList{"-i", "%%%", "-operate", "compress",
                                                   "-o", out,   "-sign",    "x"};
        // The value decodes properly, but to a path that is not absolute.
        QTest::newRow("relative output") << QStringList{
            "-i", in, "-operate", "compress", "-o", PluginHarness::base64("b.pdf"), "-sign", "x"};
        QTest::newRow("unknown flag")
            << QStringList{"-i", in, "-operate", "compress", "-zap", "1", "-o", out, "-sign", "x"};
        // -sign is the last argument, so there is nothing after it to read as its value.
        QTest::newRow("value missing") << QStringList{"-i", in, "-operate", "compress", "-o", out, "-sign"};
    }
    void refusedCommandLines()
    {
        QFETCH(QStringList, args);
        PluginCommandLine command;
        QString error;
        QVERIFY(!command.parse(args, &error));
        // A refusal must also give a reason, not just return false.
        QVERIFY(!error.isEmpty());
    }

    void pageRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<Ranges>("expected");
        QTest::addColumn<bool>("valid");
        // Ranges count pages from 1 and include both ends, so an empty text for 5 pages gives {1,
        // 5} and a single "4" becomes {4, 4}.
        QTest::newRow("empty is all") << QString() << 5 << Ranges{{1, 5}} << true;
        QTest::newRow("list") << QStringLiteral("1-2,4") << 5 << Ranges{{1, 2}, {4, 4}} << true;
        QTest::newRow("spaces and empty items")
            << QStringLiteral(" 2 - 3 ,,5") << 5 << Ranges{{2, 3}, {5, 5}} << true;
        // A range that runs over the last page is refused as a whole; it is not cut down to 4-5.
        QTest::newRow("past the end") << QStringLiteral("4-6") << 5 << Ranges{} << false;
        QTest::newRow("reversed") << QStringLiteral("3-1") << 5 << Ranges{} << false;
        QTest::newRow("zero") << QStringLiteral("0") << 5 << Ranges{} << false;
        QTest::newRow("letters") << QStringLiteral("1-a") << 5 << Ranges{} << false;
        QTest::newRow("double dash") << QStringLiteral("1--2") << 5 << Ranges{} << false;
        // Empty items are skipped, as in the row with spaces above, but a list with nothing else
        // in it is an error and does not mean all pages.
        QTest::newRow("only commas") << QStringLiteral(",,") << 5 << Ranges{} << false;
    }
    void pageRanges()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(Ranges, expected);
        QFETCH(bool, valid);
        // parse reports bad text by throwing. A row marked valid fails if it throws, a row marked
        // invalid fails if it returns, and the expected ranges of an invalid row are never
        // compared.
        try {
            const Ranges ranges = PageRanges::parse(text, count);
            QVERIFY2(valid, "an invalid range was accepted");
            QCOMPARE(ranges, expected);
        } catch (const PluginError& e) {
            QVERIFY2(!valid, qPrintable(e.message()));
        }
    }

    void splitPlans_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<Ranges>("expected");
        // The method decides how the value is read: 0 takes it as pages per file, 1 as the number
        // of files, 2 as a list of page ranges. Five pages at two per file leave a last file of
        // one page.
        QTest::newRow("2 pages per file of 5") << 0 << "2" << 5 << Ranges{{1, 2}, {3, 4}, {5, 5}};
        QTest::newRow("every page") << 0 << "1" << 3 << Ranges{{1, 1}, {2, 2}, {3, 3}};
        // 7 / 3 is 2 with 1 left over, and the extra page goes to the first file: 3, 2 and 2
        // pages.
        QTest::newRow("3 files of 7") << 1 << "3" << 7 << Ranges{{1, 3}, {4, 5}, {6, 7}};
        QTest::newRow("2 files of 2") << 1 << "2" << 2 << Ranges{{1, 1}, {2, 2}};
        QTest::newRow("custom") << 2 << "1-2,3" << 3 << Ranges{{1, 2}, {3, 3}};
        QTest::newRow("more files than pages") << 1 << "4" << 3 << Ranges{};
        QTest::newRow("zero per file") << 0 << "0" << 3 << Ranges{};
        QTest::newRow("unknown method") << 7 << "1" << 3 << Ranges{};
    }
    void splitPlans()
    {
        QFETCH(int, method);
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(Ranges, expected);
        // An empty expected list marks a plan to be refused, so a PluginError is accepted there
        // and fails a row that expects ranges.
        try {
            QCOMPARE(PdfSplitter::parts(method, value, count), expected);
        } catch (const PluginError& e) {
            QVERIFY2(expected.isEmpty(), qPrintable(e.message()));
        }
    }

    // The real program refuses a run signed with another key, or signed over another output path,
    // or run without its settings: non-zero exit, one line saying why, nothing written.
    void wrongSignatureIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("other key") << "key";
        QTest::newRow("other output") << "output";
        QTest::newRow("no settings file") << "settings";
    }
    void wrongSignatureIsRefused()
    {
        QFETCH(QString, how);
        PluginHarness harness;
        const QString input = harness.path(QStringLiteral("in.png"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(input));
        const QString output = harness.path(QStringLiteral("out.pdf"));
        const QStringList body =
            PluginHarness::convert(input, QStringLiteral("image2pdf"), "width=0;height=0");
        QStringList args;
        if (how == QLatin1String("key")) {
            // The run is signed with a key other than the one harness.arguments uses when none is
            // given.
            args = harness.arguments(body, output, QStringLiteral("OtherKey000000000000"));
        } else if (how == QLatin1String("output")) {
            args = harness.arguments(body, output);
            const int o = int(args.indexOf(QStringLiteral("-o")));
            // The path is swapped after signing, so the signature still belongs to out.pdf while
            // -o names other.pdf.
            args[o + 1] = PluginHarness::base64(harness.path(QStringLiteral("other.pdf")));
        } else {
            args = harness.arguments(body, output);
            // Index 2 is the settings path, following the encoding argument and -jar as in
            // perInputPasswords.
            args[2] = harness.path(QStringLiteral("missing.conf"));
        }
        const PluginRun run = PluginHarness::runArguments(args);
        QVERIFY(run.started);
        // A crash would also leave no output, so the program must end by itself before the exit
        // code counts as a refusal.
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY(run.exitCode != 0);
        QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFile::exists(output));
        // Both names are checked, because in the "output" case the program is told to write
        // other.pdf.
        QVERIFY(!QFile::exists(harness.path(QStringLiteral("other.pdf"))));

        // The same run, rightly signed, writes its output.
        const PluginRun good = harness.run(body, output);
        // This is the counter-check: the same input and options succeed, so the refusal above came
        // from the spoiled argument and not from the picture or the conversion.
        QVERIFY2(good.ok(), qPrintable(good.output));
        QVERIFY(QFile::exists(output));
    }
};

KVTEST_MAIN(PluginCommandLineTest)
#include "plugin_commandline.moc"
