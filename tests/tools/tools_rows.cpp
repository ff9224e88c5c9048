// The file rows of the list-based tool pages: the command line each tool sends to the plug-in,
// the end of a run (once, with its outcome), cancelling, removing a failed run's output, and the
// split row's runs that need no plug-in.
#include "kvtest.h"
#include "toolsfixture.h"

#include <basepdftool.h>
#include <commonpdfitem.h>
#include <pluginpage.h>
#include <pluginprocess.h>
#include <splitpdfitem.h>

#include <oxapplication.h>

#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Paths travel as Base64 of their UTF-8 bytes, so the command line stays ASCII whatever the file
// name: "a" becomes "YQ==".
QString B64(const QString& path)
{
    return QString::fromLatin1(path.toUtf8().toBase64());
}

// Works out the signature without PluginPage::SignValue, so a change there shows up as a
// difference. It takes text that is already Base64, which makes the Latin-1 conversion lossless.
QString Sign(const QString& base64)
{
    const QByteArray key = ToolsFixture::EditionSignKey().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(key + base64.toLatin1() + key, QCryptographicHash::Md5).toHex());
}

// Puts the fixed arguments around a tool's own part. The output is given as a plain path and
// encoded here, and the signature covers that encoded output only, not the source or the options.
QStringList Frame(const QStringList& body, const QString& output)
{
    return QStringList{QStringLiteral("-Dfile.encoding=UTF-8"), QStringLiteral("-jar"),
                       PluginPage::JarPath()} +
           body + QStringList{QStringLiteral("-o"), B64(output), QStringLiteral("-sign"), Sign(B64(output))};
}

// One byte is enough, because the tests pass the page count to SetFile themselves. The folder must
// exist already; an existing file is replaced.
void Touch(const QString& path, const QByteArray& data = "x")
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
}

// Turns the recorded argument array of one run into a list that can be compared with Frame. A
// record without "args" gives an empty list.
QStringList Args(const QJsonObject& run)
{
    QStringList out;
    for (const QJsonValue& value : run.value(QStringLiteral("args")).toArray())
        out << value.toString();
    return out;
}

} // namespace

// Drives CommonPDFItem and SplitPDFItem as a page would: SetFile with password and page count,
// Start with options, then a wait for SignalProcessFinished, whose two values are success and
// aborted. What reached the plug-in is read from the fake plug-in's record of runs, and the result
// from GetOutputPath and the disk. An empty record proves that a row finished without a process.
// The fake plug-in is installed again before each test and data row.
class ToolsRowsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class and deleted with it. Each test uses its own file names
    // here, because a leftover result would change the output name the next run picks.
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ToolsFixture::UseEditionValues();
    }
    void init() { ToolsFixture::InstallFakePlugin(); }
    void cleanup() { ToolsFixture::SetScenario(QString()); }

    // The command line of every tool, with a path that is not ASCII. The password, with the
    // characters that separate options, goes unchanged through the plug-in's standard input: it is
    // never on the command line, which every local user can read, and the plug-in inherits no
    // descriptor of the program but standard input, output and error.
    void commandLinePerTool_data()
    {
        // In the body, "@name" stands for the encoded path of that file, since the temporary
        // folder is known only once the test runs. The output is likewise relative to that folder.
        // The "pages=1-3" parts come from the page count of 3 that the test gives to SetFile.
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QString>("output");
        const QString pdf = QStringLiteral("Ünïcødé файл.pdf");
        const QString base = QStringLiteral("Ünïcødé файл");
        const QString psw = QStringLiteral("p;w=1");
        auto in = [](const QString& name) {
            return QStringList{QStringLiteral("-i"), QStringLiteral("@") + name};
        };
        QTest::newRow("to Word") << int(BasePDFTool::kTool_PDF2Word) << pdf << QVariantMap{{"format", "docx"}}
                                 << in(pdf) + QStringList{"-convert", "pdf2office", "-options",
                                                          "format=docx;pages=1-3"}
                                 << base + ".docx";
        // "fileName" replaces the base name of the source, and the suffix still follows the
        // format: "Ergebnis" with rtf gives "Ergebnis.rtf".
        QTest::newRow("to Word as RTF into a named file")
            << int(BasePDFTool::kTool_PDF2Word) << pdf
            << QVariantMap{{"format", "rtf"}, {"fileName", "Ergebnis"}}
            << in(pdf) + QStringList{"-convert", "pdf2office", "-options", "format=rtf;pages=1-3"}
            << QStringLiteral("Ergebnis.rtf");
        // No options are passed, so the row itself supplies both the format word "excel" and the
        // suffix "xlsx", which are not the same text.
        QTest::newRow("to Excel") << int(BasePDFTool::kTool_PDF2Excel) << pdf << QVariantMap()
                                  << in(pdf) + QStringList{"-convert", "pdf2office", "-options",
                                                           "format=excel;pages=1-3"}
                                  << base + ".xlsx";
        QTest::newRow("to PowerPoint")
            << int(BasePDFTool::kTool_PDF2PPT) << pdf << QVariantMap()
            << in(pdf) + QStringList{"-convert", "pdf2office", "-options", "format=pptx;pages=1-3"}
            << base + ".pptx";
        QTest::newRow("to one image") << int(BasePDFTool::kTool_PDF2Image) << pdf
                                      << QVariantMap{{"format", "png"}, {"method", 0}, {"dpi", 96}}
                                      << in(pdf) + QStringList{"-convert", "pdf2image", "-options",
                                                               "format=png;pages=1-3;method=0;dpi=96"}
                                      << base + ".png";
        // With method 1 the output is a name without a suffix, while method 0 above gives a single
        // "png" file.
        QTest::newRow("to an image per page")
            << int(BasePDFTool::kTool_PDF2Image) << pdf
            << QVariantMap{{"format", "jpg"}, {"method", 1}, {"dpi", 300}}
            << in(pdf) +
                   QStringList{"-convert", "pdf2image", "-options", "format=jpg;pages=1-3;method=1;dpi=300"}
            << base;
        // For office sources the suffix picks the conversion, and capitals do not matter: ".DOCX"
        // gives "word2pdf". These commands have no "-options" and no page range.
        QTest::newRow("Word to PDF") << int(BasePDFTool::kTool_Office2PDF) << QStringLiteral("Brief ö.DOCX")
                                     << QVariantMap()
                                     << in("Brief ö.DOCX") + QStringList{"-convert", "word2pdf"}
                                     << QStringLiteral("Brief ö.pdf");
        QTest::newRow("Excel to PDF")
            << int(BasePDFTool::kTool_Office2PDF) << QStringLiteral("Tabelle.csv") << QVariantMap()
            << in("Tabelle.csv") + QStringList{"-convert", "excel2pdf"} << QStringLiteral("Tabelle.pdf");
        QTest::newRow("PowerPoint to PDF")
            << int(BasePDFTool::kTool_Office2PDF) << QStringLiteral("Folien.odp") << QVariantMap()
            << in("Folien.odp") + QStringList{"-convert", "ppt2pdf"} << QStringLiteral("Folien.pdf");
        // Source and result are both PDF files in the same folder, so the added "_Compressed"
        // keeps them apart.
        QTest::newRow("compress") << int(BasePDFTool::kTool_CompressPDF) << pdf
                                  << QVariantMap{{"level", "high"}}
                                  << in(pdf) + QStringList{"-operate", "compress", "-options", "level=high"}
                                  << base + "_Compressed.pdf";
        // The options are empty, so "method=1;pages=2" comes from the row's own settings for a
        // file of 3 pages.
        QTest::newRow("split") << int(BasePDFTool::kTool_SplitPDF) << pdf << QVariantMap()
                               << in(pdf) + QStringList{"-operate", "split", "-options", "method=1;pages=2"}
                               << base + "_Splitted";
    }
    void commandLinePerTool()
    {
        QFETCH(int, tool);
        QFETCH(QString, source);
        QFETCH(QVariantMap, options);
        QFETCH(QStringList, body);
        QFETCH(QString, output);
        const QString password = QStringLiteral("p;w=1");
        // Each data row gets a fresh folder, so its output name is free and can be compared
        // exactly. It is declared before the holder, so the row is destroyed before its folder is
        // removed.
        QTemporaryDir dir;
        const QString sourcePath = dir.filePath(source);
        Touch(sourcePath);
        // Office files are taken without a password and with a page count of 0.
        const bool office = tool == BasePDFTool::kTool_Office2PDF;
        BasePDFItem* row = nullptr;
        std::unique_ptr<QWidget> holder;
        if (tool == BasePDFTool::kTool_SplitPDF) {
            auto* split = new SplitPDFItem(nullptr);
            QVERIFY(split->SetFile(sourcePath, password, 3));
            row = split;
        } else {
            auto* common = new CommonPDFItem(tool, nullptr);
            QVERIFY(common->SetFile(sourcePath, office ? QString() : password, office ? 0 : 3));
            row = common;
        }
        // The rows are created without a parent, so the holder is what deletes them.
        holder.reset(row);
        // Swaps each "@name" for the encoded full path. No other argument in the table starts with
        // "@".
        for (QString& arg : body) {
            if (arg.startsWith(QLatin1Char('@')))
                arg = B64(dir.filePath(arg.mid(1)));
        }
        // A descriptor the program holds open (as it holds the viewed document) without
        // close-on-exec: the plug-in must not get it.
        const int held = ::open(QFile::encodeName(sourcePath).constData(), O_RDONLY);
        // Number 0, 1 or 2 would make the later descriptor check meaningless, because the plug-in
        // has those anyway.
        QVERIFY(held > 2);
        QSignalSpy finished(row, &BasePDFItem::SignalProcessFinished);
        QVERIFY(row->Start(options));
        // The state has changed by the time Start returns, before any event is handled, so a page
        // can rely on it at once.
        QCOMPARE(row->State(), int(BasePDFItem::kState_Processing));
        QVERIFY(finished.wait(20000));
        ::close(held);
        QCOMPARE(finished.at(0), (QVariantList{true, false}));
        const QList<QJsonObject> runs = ToolsFixture::Runs();
        QCOMPARE(runs.size(), 1);
        // Compares the whole list, so an extra, missing or reordered argument fails.
        QCOMPARE(Args(runs[0]), Frame(body, dir.filePath(output)));
        // Exactly one entry is expected in each case. For office files it is an empty string, not
        // an empty list.
        QCOMPARE(runs[0].value("secrets").toArray().toVariantList(),
                 QVariantList{office ? QString() : password});
        QVERIFY(!runs[0].value("cmdline").toString().contains(QLatin1String("psw")));
        QVERIFY(!runs[0].value("cmdline").toString().contains(password));
        QCOMPARE(runs[0].value("fds").toArray().toVariantList(), (QVariantList{"0", "1", "2"}));
        // The fake plug-in reports here on the signature as it received it, in addition to the
        // comparison with Sign above.
        QVERIFY(runs[0].value(QStringLiteral("signOk")).toBool());
        QCOMPARE(row->GetOutputPath(), dir.filePath(output));
        QVERIFY(QFileInfo::exists(dir.filePath(output)));
    }

    // A second conversion into the same folder never overwrites the first result.
    void secondRunGetsAFreeName()
    {
        const QString source = Path(QStringLiteral("twice.pdf"));
        Touch(source);
        CommonPDFItem row(BasePDFTool::kTool_PDF2Excel, nullptr);
        QVERIFY(row.SetFile(source, QString(), 2));
        QSignalSpy finished(&row, &BasePDFItem::SignalProcessFinished);
        row.Start({});
        QVERIFY(finished.wait(20000));
        // Kept before the second Start, because GetOutputPath then names the new result.
        const QString first = row.GetOutputPath();
        row.Start({});
        QVERIFY(finished.wait(20000));
        QCOMPARE(first, Path(QStringLiteral("twice.xlsx")));
        // Only a different name is required; how the free name is formed is left open here.
        QVERIFY(row.GetOutputPath() != first);
        QVERIFY(QFileInfo::exists(first) && QFileInfo::exists(row.GetOutputPath()));
    }

    // A crashing plug-in ends its run once as a failure; marking the row failed removes the
    // partial output, and marking a row failed that did not run keeps its earlier result.
    void crashGivesOneFailureAndItsOutputIsRemoved()
    {
        // No scenario is set in this test. This run and the one of "good.pdf" below use the same
        // tool, options and page count and differ only in the file name, so the name "will crash"
        // must stay.
        const QString source = Path(QStringLiteral("will crash.pdf"));
        Touch(source);
        CommonPDFItem row(BasePDFTool::kTool_CompressPDF, nullptr);
        QVERIFY(row.SetFile(source, QString(), 1));
        QSignalSpy finished(&row, &BasePDFItem::SignalProcessFinished);
        row.Start({{"level", "low"}});
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.at(0), (QVariantList{false, false}));
        // The partial output must exist at this point, or its removal further down would prove
        // nothing.
        QVERIFY(QFileInfo::exists(row.GetOutputPath()));
        // The run object, and every timer bound to it, is gone: no second report can come.
        QTRY_VERIFY(row.findChildren<PluginProcess*>().isEmpty());
        // Gives events that are still queued a chance to deliver a second report before the count
        // is checked.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        // The row is still in the run's state here, so marking it failed deletes the output.
        row.SetState(BasePDFItem::kState_Faild);
        QVERIFY(!QFileInfo::exists(row.GetOutputPath()));

        const QString good = Path(QStringLiteral("good.pdf"));
        Touch(good);
        CommonPDFItem done(BasePDFTool::kTool_CompressPDF, nullptr);
        QVERIFY(done.SetFile(good, QString(), 1));
        QSignalSpy doneFinished(&done, &BasePDFItem::SignalProcessFinished);
        done.Start({{"level", "low"}});
        QVERIFY(doneFinished.wait(20000));
        // Success closes the run. The change to failed on the next line therefore finds no run to
        // clean up after, and the finished file stays.
        done.SetState(BasePDFItem::kState_Success);
        done.SetState(BasePDFItem::kState_Faild);
        QVERIFY(QFileInfo::exists(done.GetOutputPath()));
    }

    // A cancelled run ends with abort set; the kill timer of that run never reaches the next
    // run of the same row, which ends with its own outcome and no abort.
    void cancelThenNextRunIsUntouched()
    {
        const QString source = Path(QStringLiteral("slow one.pdf"));
        Touch(source);
        CommonPDFItem row(BasePDFTool::kTool_PDF2PPT, nullptr);
        QVERIFY(row.SetFile(source, QString(), 2));
        QSignalSpy finished(&row, &BasePDFItem::SignalProcessFinished);
        row.Start({});
        // The cancel must meet a plug-in that is really running, so this waits for its entry in
        // the record.
        QTRY_COMPARE_WITH_TIMEOUT(ToolsFixture::Runs().size(), 1, 20000);
        QVERIFY(row.Cancel());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.at(0), (QVariantList{false, true}));
        // The plug-in takes this from the environment it inherits, so it must be set before Start.
        // At 4500 ms the second run outlasts the 3000 ms kill delay of the first: a timer left
        // over from the cancelled run would fire in the middle of it.
        qputenv("KV_FAKE_PLUGIN_SLEEP_MS", "4500");
        QElapsedTimer clock;
        clock.start();
        row.Start({});
        QVERIFY(finished.wait(30000));
        qunsetenv("KV_FAKE_PLUGIN_SLEEP_MS");
        // Shows that the second run really lasted beyond that delay. If it had ended sooner, its
        // success would say nothing about the old timer.
        QVERIFY(clock.elapsed() >= 4000);
        // The spy has watched both runs, so index 1 is the second run's report.
        QCOMPARE(finished.at(1), (QVariantList{true, false}));
    }

    // Cancel returns true even when there is nothing to stop, for both kinds of row, and the
    // common row sends no finish signal. A caller that waits for that signal after such a cancel
    // would wait in vain.
    void cancelWithoutARunDoesNothing()
    {
        CommonPDFItem row(BasePDFTool::kTool_PDF2Word, nullptr);
        SplitPDFItem split(nullptr);
        QSignalSpy finished(&row, &BasePDFItem::SignalProcessFinished);
        QVERIFY(row.Cancel());
        QVERIFY(split.Cancel());
        QCOMPARE(finished.count(), 0);
    }

    void officeRowRefusesOtherFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("docx") << "a.docx" << true;
        QTest::newRow("capitals") << "B.XLSX" << true;
        QTest::newRow("pdf") << "c.pdf" << false;
        QTest::newRow("no suffix") << "d" << false;
    }
    void officeRowRefusesOtherFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        // The file is created for the refused names too, so a refusal comes from the suffix and
        // not from a missing file.
        Touch(Path(name));
        CommonPDFItem row(BasePDFTool::kTool_Office2PDF, nullptr);
        QCOMPARE(row.SetFile(Path(name), QString(), 0), taken);
        CommonPDFItem missing(BasePDFTool::kTool_PDF2Word, nullptr);
        // This file is never created: a row for another tool refuses a path that does not exist.
        QVERIFY(!missing.SetFile(Path(QStringLiteral("gone.pdf")), QString(), 1));
    }

    // A one-page file is its own single part: no plug-in run, success after its delay.
    void splitOfOnePageStartsNoProcess()
    {
        const QString source = Path(QStringLiteral("single.pdf"));
        Touch(source);
        SplitPDFItem row(nullptr);
        QVERIFY(row.SetFile(source, QString(), 1));
        // One page cannot give more than one file, so the page count caps this box.
        QCOMPARE(row.FileCountBox()->maximum(), 1);
        QSignalSpy finished(&row, &BasePDFItem::SignalProcessFinished);
        // Start reports true although no process is started, and the finish signal still arrives
        // later through the event loop, as it does for a real run.
        QVERIFY(row.Start({}));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0), (QVariantList{true, false}));
        // The output is the source file itself, not a copy, so code that handles a split result
        // must not treat it as a file it may delete.
        QCOMPARE(row.GetOutputPath(), QFileInfo(source).absoluteFilePath());
        QVERIFY(ToolsFixture::Runs().isEmpty());
    }

    void splitWithAnEmptyRangeFailsWithoutAProcess()
    {
        const QString source = Path(QStringLiteral("ranges.pdf"));
        Touch(source);
        SplitPDFItem row(nullptr);
        QVERIFY(row.SetFile(source, QString(), 2));
        // With 2 pages a real split leaves at most 2 - 1 = 1 page per file and needs at least 2
        // files, so both limits meet at the same result.
        QCOMPARE(row.PagesPerFileBox()->maximum(), 1);
        QCOMPARE(row.FileCountBox()->minimum(), 2);
        // Index 2 is the method that uses the range field, which is left empty here.
        row.MethodBox()->setCurrentIndex(2);
        // The row is never shown, so isVisible() would be false regardless; isVisibleTo asks
        // whether the field would appear once the row does.
        QVERIFY(row.RangeEdit()->isVisibleTo(&row));
        QCOMPARE(row.UnitLabel()->text(), QString());
        QSignalSpy finished(&row, &BasePDFItem::SignalProcessFinished);
        row.Start({});
        QVERIFY(finished.wait(5000));
        // A refused range is reported as a plain failure, not as a cancel, and through the same
        // signal as a run of the plug-in.
        QCOMPARE(finished.at(0), (QVariantList{false, false}));
        QCOMPARE(row.RangeEdit()->property("error").toBool(), true);
        QVERIFY(ToolsFixture::Runs().isEmpty());
        // Choosing another method clears the error mark, since the range no longer matters.
        row.MethodBox()->setCurrentIndex(0);
        QCOMPARE(row.RangeEdit()->property("error").toBool(), false);
    }
};

// Runs the class under OxApplication, which these widget rows need as the application object. The
// .moc include that follows supplies the meta-object code for the test class above.
KVTEST_MAIN_APP(ToolsRowsTest, OxApplication)
#include "tools_rows.moc"
