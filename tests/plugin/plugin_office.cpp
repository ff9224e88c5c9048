// The converter plug-in's Word conversions through LibreOffice, run as the real program: a DOCX
// made here into PDF, a PDF page into DOCX and back; a missing or incomplete suite named by its
// package; a suite that hangs stopped at the time limit together with what it started.

#include "kvtest.h"
#include "officefixtures.h"
#include "pdffixtures.h"
#include "pluginharness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

// The first two tests need a working LibreOffice and pdftotext. The other two point the
// office_program setting at a path that does not exist or at a small shell script, so their
// results do not depend on an installed suite.
class PluginOfficeTest : public QObject
{
    Q_OBJECT

private slots:
    void docxToPdf()
    {
        PluginHarness harness;
        const QString docx = harness.path(QStringLiteral("Hafen Bericht.docx"));
        QVERIFY(OfficeFixtures::WriteDocx(docx, {QStringLiteral("Quarterly harbour report"),
                                                 QStringLiteral("Tides rose seven centimetres")}));
        const QString output = harness.path(QStringLiteral("Hafen Bericht.pdf"));
        const PluginRun run = harness.run(PluginHarness::convert(docx, "word2pdf", QString()), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        // PdfWords joins lines and paragraphs with single spaces, so the two paragraphs can be
        // compared as one exact string, wherever the suite breaks the lines.
        QCOMPARE(OfficeFixtures::PdfWords(output),
                 QStringLiteral("Quarterly harbour report Tides rose seven centimetres"));
    }

    // A text page into DOCX; the DOCX read back into PDF by the same program holds the words in order.
    void pdfToDocxKeepsTheWords()
    {
        PluginHarness harness;
        const QString pdf = harness.path(QStringLiteral("lights.pdf"));
        PdfFixtures::Spec spec;
        // The second page is there to be left out: the run asks for pages=1, and the last check
        // looks for a word found only on page 2.
        spec.pageCount = 2;
        spec.pageLines = {{QStringLiteral("Northern lights dance"), QStringLiteral("over frozen lakes")},
                          {QStringLiteral("Second page words")}};
        QVERIFY(PdfFixtures::WriteDocument(pdf, spec));
        const QString docx = harness.path(QStringLiteral("lights.docx"));
        const PluginRun run =
            harness.run(PluginHarness::convert(pdf, "pdf2office", "format=docx;pages=1;psw="), docx);
        QVERIFY2(run.ok(), qPrintable(run.output));
        // Finding the main document part shows that the output is a Word package and not just some
        // file with that name.
        QVERIFY(OfficeFixtures::ZipEntries(docx).contains(QStringLiteral("word/document.xml")));

        const QString back = harness.path(QStringLiteral("lights_back.pdf"));
        const PluginRun readBack = harness.run(PluginHarness::convert(docx, "word2pdf", QString()), back);
        QVERIFY2(readBack.ok(), qPrintable(readBack.output));
        const QString words = OfficeFixtures::PdfWords(back);
        // After two conversions exact text is too much to ask, so only the words and their order
        // are checked. The full text is printed on failure.
        QVERIFY2(
            OfficeFixtures::HasWordsInOrder(words, QStringLiteral("Northern lights dance over frozen lakes")),
            qPrintable(words));
        QVERIFY2(!words.contains(QStringLiteral("Second")), qPrintable(words));
    }

    // Without the suite, or without the part a conversion needs, the run names the package to install.
    void missingSuiteNamesThePackage_data()
    {
        // The package follows from the kind of conversion; for pdf2office it follows from the
        // format option instead, where docx needs Writer, excel needs Calc and pptx needs Impress.
        QTest::addColumn<QString>("suite");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("package");
        QTest::newRow("no suite, Word") << "none"
                                        << "word2pdf" << QString() << "libreoffice-writer-nogui";
        QTest::newRow("no suite, Excel") << "none"
                                         << "excel2pdf" << QString() << "libreoffice-calc-nogui";
        QTest::newRow("no suite, PowerPoint") << "none"
                                              << "ppt2pdf" << QString() << "libreoffice-impress-nogui";
        QTest::newRow("no suite, PDF to Word") << "none"
                                               << "pdf2office"
                                               << "format=docx;pages=;psw="
                                               << "libreoffice-writer-nogui";
        QTest::newRow("no suite, PDF to Excel") << "none"
                                                << "pdf2office"
                                                << "format=excel;pages=;psw="
                                                << "libreoffice-calc-nogui";
        QTest::newRow("no Writer") << "partial"
                                   << "word2pdf" << QString() << "libreoffice-writer-nogui";
        QTest::newRow("no Impress") << "partial"
                                    << "pdf2office"
                                    << "format=pptx;pages=;psw="
                                    << "libreoffice-impress-nogui";
    }
    void missingSuiteNamesThePackage()
    {
        QFETCH(QString, suite);
        QFETCH(QString, kind);
        QFETCH(QString, options);
        QFETCH(QString, package);
        QTemporaryDir fake;
        // The folder "nowhere" is never created, so this path stays missing even on a machine with
        // LibreOffice installed.
        QString program = fake.filePath(QStringLiteral("nowhere/soffice"));
        if (suite == QLatin1String("partial")) {
            // A suite folder with its program but only Calc's library.
            program = fake.filePath(QStringLiteral("soffice"));
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script fails if it is run, so no conversion can succeed by way of it.
            script.write("#!/bin/sh\nexit 1\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // Opening for writing creates the files, and they stay empty: their presence is all
            // this folder offers. With Calc's library there, the partial rows ask only for Writer
            // and Impress.
            for (const char* name : {"soffice.bin", "libsclo.so"}) {
                QFile f(fake.filePath(QLatin1String(name)));
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
        PluginHarness harness({QStringLiteral("office_program=") + program});
        const QString input = harness.path(kind == QLatin1String("pdf2office") ? QStringLiteral("in.pdf")
                                                                               : QStringLiteral("in.docx"));
        if (kind == QLatin1String("pdf2office"))
            QVERIFY(PdfFixtures::WriteDocument(input, 1));
        else
            QVERIFY(OfficeFixtures::WriteDocx(input, {QStringLiteral("x")}));
        const QString output = harness.path(QStringLiteral("out.result"));
        const PluginRun run = harness.run(PluginHarness::convert(input, kind, options), output);
        QVERIFY(run.started && run.exitCode != 0);
        // The message has to stay on one line even though it names a package.
        QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.output.contains(package), qPrintable(run.output));
        QVERIFY(!QFileInfo::exists(output));
    }

    // A suite that does not finish is stopped at the time limit, with the helpers it started; so is
    // one running when the caller asks the plug-in to stop (its cancel).
    void hangingSuiteIsStopped_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("time limit") << false;
        QTest::newRow("cancelled") << true;
    }
    void hangingSuiteIsStopped()
    {
        QFETCH(bool, cancel);
        QTemporaryDir fake;
        const QString program = fake.filePath(QStringLiteral("soffice"));
        const QString pids = fake.filePath(QStringLiteral("pids"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script starts a helper, records its own process number and the helper's, then sleeps
        // so that it never finishes in time. The numbers go to a .part file that is renamed, so
        // once the file named pids exists its content is complete.
        script.write(
            QStringLiteral("#!/bin/sh\nsleep 600 &\necho $$ $! > '%1.part'\nmv '%1.part' '%1'\nsleep 600\n")
                .arg(pids)
                .toUtf8());
        // The script must be closed before it is run: this flushes the text, and Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // The cancelled row gets a limit of 600 seconds, longer than the 120 second wait below, so
        // that only the cancel can end it in time. The other row runs into its limit after 3
        // seconds.
        PluginHarness harness({QStringLiteral("office_program=") + program,
                               QStringLiteral("office_timeout=%1").arg(cancel ? 600 : 3)});
        const QString input = harness.path(QStringLiteral("in.docx"));
        QVERIFY(OfficeFixtures::WriteDocx(input, {QStringLiteral("x")}));
        const QString output = harness.path(QStringLiteral("in.pdf"));
        QTemporaryDir temp;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A temporary folder of its own lets the test see at the end whether the plug-in left
        // anything there.
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        QProcess plugin;
        plugin.setProcessEnvironment(environment);
        // The process is run by hand here because the test needs its own environment and has to
        // act while the program is still running.
        plugin.start(PluginHarness::program(),
                     harness.arguments(PluginHarness::convert(input, "word2pdf", QString()), output));
        QVERIFY(plugin.waitForStarted(60000));
        // Waiting for the file makes sure the suite and its helper are running; a cancel sent
        // earlier could end the plug-in before there was anything to stop.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pids), 60000);
        if (cancel)
            plugin.terminate();
        QVERIFY(plugin.waitForFinished(120000));
        // Ending by a signal and ending with an error code both count as stopped; only a reported
        // success is wrong.
        QVERIFY(plugin.exitStatus() != QProcess::NormalExit || plugin.exitCode() != 0);
        if (!cancel) {
            const QString said = QString::fromUtf8(plugin.readAllStandardOutput());
            // The text comes from office_timeout=3, so changing that number means changing this
            // one too.
            QVERIFY2(said.contains(QStringLiteral("3 seconds")), qPrintable(said));
        }
        QVERIFY(!QFileInfo::exists(output));
        QFile list(pids);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QList<QByteArray> started = list.readAll().simplified().split(' ');
        QCOMPARE(started.size(), 2);
        // Signal 0 sends nothing and only asks whether the process exists. A killed process still
        // counts as existing until its parent has collected it, so the question is repeated for up
        // to ten seconds.
        for (const QByteArray& pid : started)
            QTRY_VERIFY_WITH_TIMEOUT(::kill(pid.toInt(), 0) != 0, 10000);
        // No work folder is left behind.
        QTRY_VERIFY_WITH_TIMEOUT(
            QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), 10000);
    }
};

KVTEST_MAIN(PluginOfficeTest)
#include "plugin_office.moc"
