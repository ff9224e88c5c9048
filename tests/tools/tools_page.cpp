// The common tool page: adding files (passwords, refused files, duplicates), options per tool,
// runs row by row in list order, cancelling, merging with each input's password and a refused
// merge name.
#include "kvtest.h"
#include "modalguard.h"
#include "pdffixtures.h"
#include "scriptedboxes.h"
#include "toolsfixture.h"

#include <basepdfitem.h>
#include <cfilelistbox.h>
#include <commonpdfitem.h>
#include <commonpdftool.h>
#include <toollistwidget.h>

#include <cclearedit.h>
#include <cerrorwidget.h>
#include <cfilechooser.h>
#include <oxapplication.h>
#include <oxmessagebox.h>
#include <pswbox.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

using ToolsFixture::AnswerFileListBoxWhile;

// Each test builds its own page over files in one shared folder, clicks the page's buttons as a
// user would, and compares the row states with the runs the fake plug-in recorded. Boxes that
// would wait for a user are answered by preset answers. Since the folder is shared, a file written
// by one test is still there for the next, while the plug-in is installed anew before each test
// and row.
class ToolsPageTest : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls the handler by name through the meta-object, so this has to stay a
    // slot with a single QUrl argument. It only records the address, and nothing is opened.
    void OpenUrl(const QUrl& url) { m_opened << url; }

private:
    QTemporaryDir m_dir;
    QList<QUrl> m_opened;
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The file is written only on the first call for a name, so a different page count in a later
    // call with the same name has no effect.
    QString Pdf(const QString& name, int pages = 2)
    {
        const QString path = Path(name);
        if (!QFile::exists(path))
            PdfFixtures::WriteDocument(path, pages);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ToolsFixture::UseEditionValues();
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        // Three pages, unlike the two that Pdf() writes by default, so a page count of 3 in a row
        // shows that this very document was opened.
        QVERIFY(PdfFixtures::WriteProtectedDocument(Path(QStringLiteral("encrypted.pdf")), spec,
                                                    QStringLiteral("secret"), QString(), -1));
        QFile notes(Path(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a pdf");
    }
    void init() { ToolsFixture::InstallFakePlugin(); }
    void cleanup()
    {
        ToolsFixture::SetScenario(QString());
        // The preset answer is static and may hold references to locals of the test that set it,
        // so it must not outlive that test.
        PswBox::SetPresetAnswer(nullptr);
    }

    void addingFilesAsksPasswordsAndListsFailures()
    {
        int prompts = 0;
        // Tries a wrong password and then the right one in the same box, so the counter counts
        // boxes and not attempts. If the wrong one were accepted, the row would hold it and the
        // password check below would fail.
        PswBox::SetPresetAnswer([&prompts](PswBox* box) {
            ++prompts;
            if (box->ConfirmForTest(QStringLiteral("wrong")))
                return 1;
            return box->ConfirmForTest(QStringLiteral("secret")) ? 1 : 0;
        });
        CommonPDFTool page(BasePDFTool::kTool_PDF2Word, nullptr);
        // The box listing the refused files opens inside AddFiles(), so the call has to run under
        // the helper that answers the box and returns the names it listed.
        const QStringList listed = AnswerFileListBoxWhile([&] {
            page.AddFiles({Pdf(QStringLiteral("a.pdf")), Pdf(QStringLiteral("b.pdf")),
                           Path(QStringLiteral("notes.txt")), Path(QStringLiteral("encrypted.pdf"))});
        });
        QCOMPARE(prompts, 1);
        // Of the four files, a.pdf, b.pdf and encrypted.pdf become rows; notes.txt appears only in
        // the box.
        QCOMPARE(page.ListWidget()->count(), 3);
        QCOMPARE(listed, QStringList{QStringLiteral("notes.txt")});
        bool found = false;
        for (int i = 0; i < 3; ++i) {
            auto* row = qobject_cast<CommonPDFItem*>(page.ItemAt(i));
            // The row is looked up by name, so the test does not depend on the order in which the
            // files were added.
            if (row->GetFileName() == QLatin1String("encrypted.pdf")) {
                found = true;
                QCOMPARE(row->GetPassword(), QStringLiteral("secret"));
                QCOMPARE(row->GetPageCount(), 3);
            }
        }
        QVERIFY(found);
        // A file already listed is not added again and is no failure.
        QVERIFY(page.AddFile(Path(QStringLiteral("a.pdf")), QString(), true));
        QCOMPARE(page.ListWidget()->count(), 3);
        // A cancelled password makes the file a failure.
        PswBox::SetPresetAnswer([](PswBox*) { return 0; });
        // Needs a second page: the first one already lists encrypted.pdf and would accept it as a
        // duplicate without asking for the password.
        CommonPDFTool other(BasePDFTool::kTool_CompressPDF, nullptr);
        QVERIFY(!other.AddFile(Path(QStringLiteral("encrypted.pdf")), QString(), true));
        QCOMPARE(other.ListWidget()->count(), 0);
    }

    // What the desktop is asked to show or open and cannot is told, with the folder or the file
    // named; what it carries out goes without a word.
    void desktopThatCannotOpenIsTold_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("location");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("told");
        // Only the start of the expected message, with '|' between the box's title and its text.
        // The path that follows depends on the temporary folder and is checked on its own.
        const QString folder = QStringLiteral("Failed to open the folder|The file is in ");
        const QString file = QStringLiteral("Failed to Open|No program on this system opened ");
        QTest::newRow("location shown") << int(BasePDFTool::kTool_PDF2Word) << "a.pdf" << true << true << "";
        QTest::newRow("location not shown")
            << int(BasePDFTool::kTool_PDF2Word) << "a.pdf" << true << false << folder;
        QTest::newRow("office file opened")
            << int(BasePDFTool::kTool_Office2PDF) << "report.docx" << false << true << "";
        QTest::newRow("office file not opened")
            << int(BasePDFTool::kTool_Office2PDF) << "report.docx" << false << false << file;
    }
    void desktopThatCannotOpenIsTold()
    {
        QFETCH(int, tool);
        QFETCH(QString, file);
        QFETCH(bool, location);
        QFETCH(bool, opens);
        QFETCH(QString, told);
        const QString path = file.endsWith(QLatin1String(".pdf")) ? Pdf(file) : Path(file);
        // An empty file is enough for the office rows, since the page lists it without needing
        // valid content.
        if (!QFile::exists(path)) {
            QFile office(path);
            QVERIFY(office.open(QIODevice::WriteOnly));
        }
        CommonPDFTool page(tool, nullptr);
        QVERIFY(page.AddFile(path, QString(), true));
        m_opened.clear();
        // With the handler set, file addresses come to OpenUrl(). Without it the request goes to
        // the system's own opener, which the other rows expect to fail.
        if (opens)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
        ScriptedBoxes boxes;
        if (location)
            page.OpenFileLocation(page.ListWidget()->item(0));
        else
            page.OpenSourceFile(page.ListWidget()->item(0));
        // Done before the first comparison, because a failed QCOMPARE returns at once and would
        // leave the handler set for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Showing the location names the folder, opening names the file itself; the message uses
        // the platform's separators, while the address handed to the desktop is built from the
        // plain path.
        const QString named = QDir::toNativeSeparators(location ? m_dir.path() : path);
        QCOMPARE(m_opened,
                 opens ? QList<QUrl>{QUrl::fromLocalFile(location ? m_dir.path() : path)} : QList<QUrl>());
        QCOMPARE(boxes.shown.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            QVERIFY2(boxes.shown.at(0).startsWith(told), qPrintable(boxes.shown.at(0)));
            QVERIFY2(boxes.shown.at(0).contains(named), qPrintable(boxes.shown.at(0)));
        }
    }

    void optionsPerTool_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap common{{"fileName", QString()}, {"outputPath", QString()}};
        QVariantMap word = common;
        word.insert("format", "docx");
        QVariantMap image = common;
        image.insert("format", "png");
        image.insert("method", 1);
        image.insert("dpi", 96);
        QVariantMap compress = common;
        compress.insert("level", "medium");
        QTest::newRow("to Word") << int(BasePDFTool::kTool_PDF2Word) << word;
        QTest::newRow("to image") << int(BasePDFTool::kTool_PDF2Image) << image;
        QTest::newRow("compress") << int(BasePDFTool::kTool_CompressPDF) << compress;
        // Splitting adds no option of its own, so its map holds just the two common keys.
        QTest::newRow("split") << int(BasePDFTool::kTool_SplitPDF) << common;
    }
    void optionsPerTool()
    {
        QFETCH(int, tool);
        QFETCH(QVariantMap, expected);
        CommonPDFTool page(tool, nullptr);
        // A name typed into the merge field of a page that does not merge must not reach the
        // options: fileName is expected to stay empty.
        page.MergeNameEdit()->setText(QStringLiteral("hidden name"));
        // The whole maps are compared, so an additional key fails the test just as a wrong value
        // does.
        QCOMPARE(page.GetOptions(), expected);
    }

    // The suggested name comes from the first file, report.pdf giving report_Merged, and adding a
    // second file leaves it alone. Unlike the other tools' options, both the name and the folder
    // are filled in.
    void mergePageAlwaysWritesToTheFolder()
    {
        CommonPDFTool page(BasePDFTool::kTool_MergePDF, nullptr);
        QVERIFY(page.FolderEdit()->isEnabled());
        page.AddFile(Pdf(QStringLiteral("report.pdf")), QString(), true);
        QCOMPARE(page.MergeNameEdit()->text(), QStringLiteral("report_Merged"));
        page.AddFile(Pdf(QStringLiteral("second.pdf")), QString(), true);
        QCOMPARE(page.MergeNameEdit()->text(), QStringLiteral("report_Merged"));
        const QVariantMap options = page.GetOptions();
        QCOMPARE(options.value("outputPath").toString(), page.FolderEdit()->text());
        QCOMPARE(options.value("fileName").toString(), QStringLiteral("report_Merged"));
    }

    // Three checked rows run one after another in list order; the unchecked row is skipped; the
    // page reports one start and one end.
    void checkedRowsRunInListOrder()
    {
        CommonPDFTool page(BasePDFTool::kTool_PDF2Excel, nullptr);
        for (const char* name : {"r1.pdf", "r2.pdf", "r3.pdf", "r4.pdf"})
            QVERIFY(page.AddFile(Pdf(QLatin1String(name)), QString(), true));
        page.ItemAt(1)->SetChecked(false);
        // Both spies have to exist before the click, because the start is reported while the click
        // is still being handled, as the count right after it shows.
        QSignalSpy started(&page, &BasePDFTool::SignalProcessStarted);
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QCOMPARE(started.count(), 1);
        QVERIFY(page.IsProcessing());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!page.IsProcessing());
        QStringList order;
        // The order is read from the runs the plug-in recorded, one input per run, and not from
        // the row states, which could not tell in which order the rows ran.
        for (const QJsonObject& run : ToolsFixture::Runs())
            order << QFileInfo(run.value("inputs").toArray().at(0).toString()).fileName();
        QStringList expected;
        // Row 1 was unchecked, so r1, r3 and r4 are expected, and r2 keeps the state it had before
        // the run.
        for (int i : {0, 2, 3})
            expected << page.ItemAt(i)->GetFileName();
        QCOMPARE(order, expected);
        QCOMPARE(page.ItemAt(0)->State(), int(BasePDFItem::kState_Success));
        QCOMPARE(page.ItemAt(1)->State(), int(BasePDFItem::kState_Unknown));
    }

    // A failed row does not stop the run; a cancelled one fails itself and every queued row.
    void failureGoesOnCancelStops()
    {
        CommonPDFTool page(BasePDFTool::kTool_CompressPDF, nullptr);
        for (const char* name : {"c1.pdf", "c2 fail.pdf", "c3.pdf"})
            QVERIFY(page.AddFile(Pdf(QLatin1String(name)), QString(), true));
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        // The box with the failures opens when the run ends, which happens during the wait, so the
        // wait has to be inside the helper together with the click.
        const QStringList listed = AnswerFileListBoxWhile([&] {
            page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
            QVERIFY(finished.wait(60000));
        });
        int failed = 0;
        for (int i = 0; i < 3; ++i) {
            BasePDFItem* row = page.ItemAt(i);
            if (row->State() != BasePDFItem::kState_Faild)
                continue;
            ++failed;
            // The plug-in's own reason, in the row's tip and in the box that lists the failures.
            QCOMPARE(row->GetFailureReason(), QStringLiteral("failed on purpose"));
            QCOMPARE(row->findChild<QStackedWidget*>()->toolTip(), QStringLiteral("failed on purpose"));
        }
        QCOMPARE(failed, 1);
        QCOMPARE(listed, QStringList{QStringLiteral("c2 fail.pdf: failed on purpose")});
        // Three runs for three files: c3.pdf was still started after c2 had failed.
        QCOMPARE(ToolsFixture::Runs().size(), 3);

        CommonPDFTool slow(BasePDFTool::kTool_PDF2PPT, nullptr);
        for (const char* name : {"s1 hang.pdf", "s2.pdf", "s3.pdf"})
            QVERIFY(slow.AddFile(Pdf(QLatin1String(name)), QString(), true));
        // The first half left three runs behind; with them still counted, the wait for exactly one
        // run below could not succeed.
        ToolsFixture::ClearRuns();
        QSignalSpy slowFinished(&slow, &BasePDFTool::SignalProcessFinished);
        slow.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        // Waits until the plug-in has recorded its first run, so that the cancel meets a file in
        // progress and not one still being started.
        QTRY_COMPARE_WITH_TIMEOUT(ToolsFixture::Runs().size(), 1, 60000);
        {
            // Answer 1 confirms the cancel, and 3 would let the run go on;
            // cancelQuestionHoldsTheQueue() tests both.
            ScriptedBoxes answer(1);
            slow.findChild<QPushButton*>(QStringLiteral("button_cancel"))->click();
            QCOMPARE(answer.shown.size(), 1);
        }
        // QSignalSpy::wait() takes only a signal that arrives after it was called, so the end of a
        // cancelled run has to come through the event loop and not within the click.
        QVERIFY(slowFinished.wait(60000));
        // Cancelled is no failure: no red cross, no failed-files box.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(slow.ItemAt(i)->State(), int(BasePDFItem::kState_Cancelled));
        // Still the one run of the first file: s2.pdf and s3.pdf were cancelled without being
        // started.
        QCOMPARE(ToolsFixture::Runs().size(), 1);
        QVERIFY(!slow.IsProcessing());
    }

    // While the user is asked whether to cancel, the queue holds: the running file may finish,
    // but the next one starts only after the answer. "Continue" is the default answer.
    void cancelQuestionHoldsTheQueue_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("continue") << 3 << 3
                                  << QList<int>{BasePDFItem::kState_Success, BasePDFItem::kState_Success,
                                                BasePDFItem::kState_Success};
        // The first file finishes while the question is open, so it keeps its success even when
        // the answer is to cancel; only the two queued rows become cancelled.
        QTest::newRow("cancel") << 1 << 1
                                << QList<int>{BasePDFItem::kState_Success, BasePDFItem::kState_Cancelled,
                                              BasePDFItem::kState_Cancelled};
    }
    void cancelQuestionHoldsTheQueue()
    {
        QFETCH(int, answer);
        QFETCH(int, runs);
        QFETCH(QList<int>, states);
        // The first file's run lasts until the question is up: it ends when the file appears.
        const QString release = Path(QStringLiteral("release"));
        // The folder is shared by both rows, so the file left by the first would otherwise release
        // the second row's run at once.
        QFile::remove(release);
        // Has to be set before the click, as a child process takes its environment when it starts.
        // encodeName() gives the path in the form the file system uses.
        qputenv("KV_FAKE_PLUGIN_RELEASE", QFile::encodeName(release));
        CommonPDFTool page(BasePDFTool::kTool_CompressPDF, nullptr);
        for (const char* name : {"q1 held.pdf", "q2.pdf", "q3.pdf"})
            QVERIFY(page.AddFile(Pdf(QLatin1String(name)), QString(), true));
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(ToolsFixture::Runs().size(), 1, 60000);
        int defaultButton = -1;
        bool finishedWhileAsked = false;
        bool startedWhileAsked = false;
        // Runs inside the click on the cancel button, in place of the open box, so all it does
        // happens while the question is unanswered. It only notes what it sees; the checks follow
        // after the click has returned.
        OxMessageBox::SetPresetAnswer([&](OxMessageBox* box) -> int {
            defaultButton = box->DefaultButton();
            // The running file finishes while the question is open.
            QFile(release).open(QIODevice::WriteOnly);
            // qWaitFor() keeps the event loop going, which lets the end of the first run reach the
            // page although the click has not returned yet.
            finishedWhileAsked = QTest::qWaitFor(
                [&] { return page.ItemAt(0)->State() == BasePDFItem::kState_Success; }, 60000);
            // Whatever its end set going has run.
            QCoreApplication::processEvents();
            // Two signs are needed: a process just started may not have recorded its run yet,
            // while its row would already be in the processing state.
            startedWhileAsked =
                ToolsFixture::Runs().size() > 1 || page.ItemAt(1)->State() == BasePDFItem::kState_Processing;
            return answer;
        });
        page.findChild<QPushButton*>(QStringLiteral("button_cancel"))->click();
        // The lambda refers to locals of this function, so it is removed before a failed check can
        // leave the function. The same goes for the environment variable below.
        OxMessageBox::SetPresetAnswer(nullptr);
        qunsetenv("KV_FAKE_PLUGIN_RELEASE");
        QVERIFY(finishedWhileAsked);
        QCOMPARE(defaultButton, 3);
        QVERIFY(!startedWhileAsked);
        // Compares the count instead of calling wait(), because the end may already have been
        // reported while the click was being handled, and wait() would then miss it.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);
        QCOMPARE(ToolsFixture::Runs().size(), runs);
        QList<int> got;
        for (int i = 0; i < 3; ++i)
            got << page.ItemAt(i)->State();
        QCOMPARE(got, states);
        QVERIFY(!page.IsProcessing());
    }

    // A new user's page: the default output folder exists (no desktop folder in this home), so a
    // merge runs at once; a chosen folder that is missing is made when its parent exists, and one
    // that cannot be made stops the run before it starts, with the reason in the page's tip.
    void outputFolderIsReadyBeforeTheRun()
    {
        // A precondition of the test: with a desktop folder in this home, the default folder
        // checked next would not be the case meant here.
        QVERIFY(!QFileInfo::exists(QDir::home().filePath(QStringLiteral("Desktop"))));
        CommonPDFTool page(BasePDFTool::kTool_MergePDF, nullptr);
        QVERIFY(QFileInfo(page.FolderEdit()->text()).isDir());
        QVERIFY(page.AddFile(Pdf(QStringLiteral("f1.pdf")), QString(), true));
        QVERIFY(page.AddFile(Pdf(QStringLiteral("f2.pdf")), QString(), true));
        // Until one is chosen, the output goes beside the first file.
        QCOMPARE(page.FolderEdit()->text(), m_dir.path());
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QVERIFY(finished.wait(60000));
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("f1_Merged.pdf"))));

        // The parent, the shared folder, exists, so one level has to be created. The merge name is
        // unchanged, so the file is f1_Merged.pdf again.
        const QString made = m_dir.filePath(QStringLiteral("new folder"));
        page.FolderEdit()->setText(made);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QVERIFY(finished.wait(60000));
        QVERIFY(QFile::exists(made + QStringLiteral("/f1_Merged.pdf")));

        // Both merges above were recorded, and the check that nothing ran needs an empty list.
        ToolsFixture::ClearRuns();
        // Two levels are missing here: "no such" does not exist either, so "deeper" has no parent
        // to be created in.
        const QString missing = m_dir.filePath(QStringLiteral("no such/deeper"));
        page.FolderEdit()->setText(missing);
        QSignalSpy started(&page, &BasePDFTool::SignalProcessStarted);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        // Can be checked without waiting, since a run that does start reports it during the click.
        QCOMPARE(started.count(), 0);
        QVERIFY(!page.IsProcessing());
        QVERIFY(ToolsFixture::Runs().isEmpty());
        auto* tip = page.findChild<CErrorWidget*>();
        QVERIFY(tip);
        QStringList texts;
        for (QLabel* label : tip->findChildren<QLabel*>())
            texts << label->text();
        // The path may stand in any of the tip's labels, so their texts are joined first; it is
        // shown with the platform's separators.
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QDir::toNativeSeparators(missing)),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }

    // One plug-in run over the checked rows, each input with its own password.
    void mergePassesEachInputsPassword()
    {
        PswBox::SetPresetAnswer(
            [](PswBox* box) { return box->ConfirmForTest(QStringLiteral("secret")) ? 1 : 0; });
        CommonPDFTool page(BasePDFTool::kTool_MergePDF, nullptr);
        QTemporaryDir out;
        // A folder other than that of the inputs, so the output path checked below must come from
        // this field and not from the first file's place.
        page.FolderEdit()->setText(out.path());
        QVERIFY(page.AddFile(Pdf(QStringLiteral("m1.pdf")), QString(), true));
        QVERIFY(page.AddFile(Path(QStringLiteral("encrypted.pdf")), QString(), true));
        page.MergeNameEdit()->setText(QStringLiteral("Zusammen"));
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QVERIFY(page.IsProcessing());
        QVERIFY(finished.wait(60000));
        const QList<QJsonObject> runs = ToolsFixture::Runs();
        // Unlike the other tools, which run once per row, a merge hands both inputs to a single
        // run.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].value("kind").toString(), QStringLiteral("merge"));
        QStringList passwords;
        for (const QJsonValue& secret : runs[0].value("secrets").toArray())
            passwords << secret.toString();
        QStringList expected;
        // Built in row order, as each password has to stand at the same position as its input; a
        // swapped pair would fail here although both values were present.
        for (int i = 0; i < 2; ++i)
            expected << qobject_cast<CommonPDFItem*>(page.ItemAt(i))->GetPassword();
        QCOMPARE(passwords, expected);
        QVERIFY(passwords.contains(QStringLiteral("secret")));
        QVERIFY(runs[0].value("options").toArray().isEmpty());
        // Command lines can be read by other processes on many systems, so the password has to
        // reach the plug-in another way; the run records it under "secrets".
        QVERIFY(!runs[0].value("cmdline").toString().contains(QLatin1String("secret")));
        // The name was typed without an extension, and the page adds .pdf.
        QCOMPARE(runs[0].value("output").toString(), out.filePath(QStringLiteral("Zusammen.pdf")));
        QCOMPARE(page.ItemAt(0)->State(), int(BasePDFItem::kState_Success));
        QCOMPARE(page.ItemAt(0)->GetOutputPath(), out.filePath(QStringLiteral("Zusammen.pdf")));
        QVERIFY(!page.IsProcessing());
    }

    // While the merge runs the list cannot change: no adding, clearing, sorting or deleting;
    // a row unchecked meanwhile still gets the merge's outcome.
    void mergeKeepsItsListWhileItRuns()
    {
        CommonPDFTool page(BasePDFTool::kTool_MergePDF, nullptr);
        QTemporaryDir out;
        page.FolderEdit()->setText(out.path());
        for (const char* name : {"k1 slow.pdf", "k2.pdf", "k3.pdf"})
            QVERIFY(page.AddFile(Pdf(QLatin1String(name)), QString(), true));
        page.MergeNameEdit()->setText(QStringLiteral("Kept"));
        QSignalSpy finished(&page, &BasePDFTool::SignalProcessFinished);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QVERIFY(page.IsProcessing());
        QCOMPARE(ToolsFixture::EnabledListControls(&page), QStringList());
        auto* list = page.findChild<ToolListWidget*>(QStringLiteral("list_widget"));
        // Has to have no effect while the merge runs: the count below is still 3.
        page.ItemAt(0)->findChild<QPushButton*>(QStringLiteral("button_delete"))->click();
        // Set from code, so it goes through even though the list is locked. The row still ends as
        // a success because the merge took its inputs when it started.
        page.ItemAt(2)->SetChecked(false);
        QCOMPARE(list->count(), 3);
        QVERIFY(finished.wait(60000));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.ItemAt(i)->State(), int(BasePDFItem::kState_Success));
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("Kept.pdf"))));
        QCOMPARE(ToolsFixture::EnabledListControls(&page).size(), 4);
        // The same click as during the run now removes the row, which shows that it was the
        // running merge that held it back before.
        page.ItemAt(0)->findChild<QPushButton*>(QStringLiteral("button_delete"))->click();
        QCOMPARE(list->count(), 2);
    }

    void mergeNameThatLeavesItsFolderIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../escaped";
        QTest::newRow("separator") << "sub/name";
        // Refused on every platform, also where a back slash is an ordinary character in a file
        // name.
        QTest::newRow("back slash") << "sub\\name";
        QTest::newRow("dots") << "..";
        QTest::newRow("blank") << "   ";
    }
    void mergeNameThatLeavesItsFolderIsRefused()
    {
        QFETCH(QString, name);
        CommonPDFTool page(BasePDFTool::kTool_MergePDF, nullptr);
        QTemporaryDir out;
        page.FolderEdit()->setText(out.path());
        QVERIFY(page.AddFile(Pdf(QStringLiteral("n1.pdf")), QString(), true));
        QVERIFY(page.AddFile(Pdf(QStringLiteral("n2.pdf")), QString(), true));
        page.MergeNameEdit()->setText(name);
        QSignalSpy started(&page, &BasePDFTool::SignalProcessStarted);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QCOMPARE(started.count(), 0);
        QVERIFY(!page.IsProcessing());
        // The refusal is shown on the field itself, through a dynamic property set to true; the
        // run has not started and the plug-in was not called.
        QCOMPARE(page.MergeNameEdit()->property("error").toBool(), true);
        QVERIFY(ToolsFixture::Runs().isEmpty());
    }

    // The minimum depends on the tool: a merge needs two checked rows, the conversion to Word one.
    // It is the checked rows that count, so a page whose only row is unchecked is refused as well.
    void startWithoutEnoughCheckedRowsSaysSo()
    {
        CommonPDFTool page(BasePDFTool::kTool_MergePDF, nullptr);
        QVERIFY(page.AddFile(Pdf(QStringLiteral("only.pdf")), QString(), true));
        // Stays in force for both pages, so its list goes on from one box to two.
        ScriptedBoxes boxes(3);
        page.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].contains(QStringLiteral("Please select at least 2 files to continue.")));
        CommonPDFTool word(BasePDFTool::kTool_PDF2Word, nullptr);
        QVERIFY(word.AddFile(Pdf(QStringLiteral("only.pdf")), QString(), true));
        word.ItemAt(0)->SetChecked(false);
        word.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(boxes.shown[1].contains(QStringLiteral("Please select at least a file.")));
        QVERIFY(ToolsFixture::Runs().isEmpty());
    }

    void sortingByNameAndMoving()
    {
        CommonPDFTool page(BasePDFTool::kTool_PDF2Word, nullptr);
        for (const char* name : {"b.pdf", "a.pdf", "B2.pdf"})
            QVERIFY(page.AddFile(Pdf(QLatin1String(name)), QString(), true));
        page.ListWidget()->SetSortType(ToolListWidget::kType_Name);
        page.ListWidget()->sortItems(Qt::AscendingOrder);
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names << page.ItemAt(i)->GetFileName();
        // The order follows character codes, not the alphabet: 'B' is 66, 'a' 97 and 'b' 98, so
        // B2.pdf comes before a.pdf.
        QCOMPARE(names, (QStringList{"B2.pdf", "a.pdf", "b.pdf"}));
        // Sorting has to be off before rows are moved by hand, or the list could sort them back
        // into place.
        page.ListWidget()->setSortingEnabled(false);
        // Turns B2, a, b into a, B2, b. The two calls after it ask for moves past the end and past
        // the start, and have to leave the order as it is.
        page.MoveDown(page.ListWidget()->item(0));
        QCOMPARE(page.ItemAt(1)->GetFileName(), QStringLiteral("B2.pdf"));
        page.MoveDown(page.ListWidget()->item(2));
        QCOMPARE(page.ItemAt(2)->GetFileName(), QStringLiteral("b.pdf"));
        page.MoveUp(page.ListWidget()->item(0));
        QCOMPARE(page.ItemAt(0)->GetFileName(), QStringLiteral("a.pdf"));
    }
};

KVTEST_MAIN_APP(ToolsPageTest, OxApplication)
#include "tools_page.moc"
