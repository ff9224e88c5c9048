// Closing a document window: the three-way question and every way out of it, including a save that
// ends in a cancelled save-as or meets a file another program changed; the save-as proposal beside
// the file or in Documents, the default extension for a name typed without one, and the question's
// long file names broken into lines.
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <cfilechooser.h>
#include <cpdfcore.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

// Answers each message box with the next scripted result (0 when they run out) and keeps its texts.
class ScriptedBoxes
{
public:
    explicit ScriptedBoxes(QList<int> answers)
    {
        OxMessageBox::SetPresetAnswer([this, answers](OxMessageBox* box) mutable {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            shown << texts.join(QLatin1Char('|'));
            return answers.isEmpty() ? 0 : answers.takeFirst();
        });
    }
    ~ScriptedBoxes() { OxMessageBox::SetPresetAnswer(nullptr); }
    QStringList shown;
};

class ScriptedChooser
{
public:
    explicit ScriptedChooser(const QString& answer)
    {
        CFileChooser::SetPresetAnswer([this, answer](const QString&, const QString& proposed) {
            proposals << proposed;
            return answer;
        });
    }
    ~ScriptedChooser() { CFileChooser::SetPresetAnswer(nullptr); }
    QStringList proposals;
};

} // namespace

class TestWindowClose : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    MainBox* OpenFile(QWidget* parent, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        if (!PdfFixtures::WriteDocument(path, 1))
            return nullptr;
        int error = -1;
        return Open(parent, path, error);
    }

    MainBox* OpenBlank(QWidget* parent, const QString& name)
    {
        const QString path = m_dir.filePath(QStringLiteral("NewDoc/") + name);
        QDir().mkpath(QFileInfo(path).path());
        int error = -1;
        return qobject_cast<MainBox*>(MainBox::CreatePdfBox(
            parent, {{"tempPath", path}, {"pageCount", 1}, {"pageSize", QSizeF(595, 842)}}, error));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    }

    // Each row: the document, the answers of the question (and any later box), the save-as dialog's
    // answer, then what the window reports. After a refused close no close is pending: a later
    // save reports nothing.
    void closeStates_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("dirtyAfter");
        QTest::newRow("clean") << "clean" << QList<int>{} << QString() << 0 << true << false;
        QTest::newRow("cancel") << "dirty" << QList<int>{1} << QString() << 1 << false << true;
        QTest::newRow("box closed") << "dirty" << QList<int>{0} << QString() << 1 << false << true;
        QTest::newRow("don't save") << "dirty" << QList<int>{2} << QString() << 1 << true << true;
        QTest::newRow("save") << "dirty" << QList<int>{3} << QString() << 1 << true << false;
        QTest::newRow("save, the toolbar's save button disabled")
            << "dirty, button off" << QList<int>{3} << QString() << 1 << true << false;
        QTest::newRow("save fails, save-as refused")
            << "dirty, folder gone" << QList<int>{3, 1} << QString() << 2 << false << true;
        QTest::newRow("save blank, save-as cancelled")
            << "blank" << QList<int>{3} << QString() << 1 << false << true;
        QTest::newRow("save blank under a name")
            << "blank" << QList<int>{3} << QStringLiteral("named") << 1 << true << false;
    }

    void closeStates()
    {
        QFETCH(QString, document);
        QFETCH(QList<int>, answers);
        QFETCH(QString, saveAs);
        QFETCH(int, questions);
        QFETCH(bool, closes);
        QFETCH(bool, dirtyAfter);
        auto parent = MakeParent();
        const bool folderGone = document == QLatin1String("dirty, folder gone");
        MainBox* window = document == QLatin1String("blank")
                              ? OpenBlank(parent.get(), QStringLiteral("blank.pdf"))
                              : OpenFile(parent.get(), folderGone ? QStringLiteral("gone/state.pdf")
                                                                  : QStringLiteral("state.pdf"));
        QVERIFY(window);
        CPdfCore* core = window->UiForTest().pdfWidget->GetPdfCore();
        if (document == QLatin1String("dirty, button off")) {
            // The document changed, but the toolbar's button was never enabled for it.
            core->SetDirty();
            QVERIFY(!window->UiForTest().buttonSave->isEnabled());
        } else if (document.startsWith(QLatin1String("dirty"))) {
            // A change as the view reports it, which also enables the save button.
            emit window->UiForTest().pdfWidget->SignalCommentChanged();
            QTRY_VERIFY(core->IsDirty() && window->UiForTest().buttonSave->isEnabled());
        }
        if (folderGone) // the drive went away: the save cannot write beside the file
            QVERIFY(QDir(m_dir.filePath(QStringLiteral("gone"))).removeRecursively());
        const QString target = saveAs.isEmpty() ? QString() : m_dir.filePath(saveAs);
        QSignalSpy closed(window, &MainBox::SignalDocumentClosed);
        {
            ScriptedChooser chooser(target);
            ScriptedBoxes boxes(answers);
            window->close();
            QTRY_COMPARE(closed.count(), 1);
            QCOMPARE(boxes.shown.size(), questions);
            if (document == QLatin1String("blank")) {
                QCOMPARE(chooser.proposals.size(), 1);
                QCOMPARE(QFileInfo(chooser.proposals.first()).absolutePath(),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            }
        }
        QCOMPARE(closed.at(0).at(0).toBool(), closes);
        QCOMPARE(core->IsDirty(), dirtyAfter);
        if (!target.isEmpty()) {
            // Saved with the extension the name was typed without.
            QCOMPARE(window->GetDocumentFilePath(), target + QStringLiteral(".pdf"));
            QVERIFY(!window->isTempDoc());
        }
        if (!closes) {
            ScriptedChooser chooser{QString()};
            ScriptedBoxes boxes({1});
            window->UiForTest().buttonSave->click();
            QCOMPARE(closed.count(), 1);
        }
    }

    // Another program changed the file while the window showed it. Written over in place or
    // replaced, saving asks first, since the other program's file would be lost (the document
    // reads on from its own copy of the file as opened). Removed, the save writes the file again.
    void closeAfterFileChangedElsewhere_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("pagesOnDisk");
        QTest::newRow("written over, not replaced") << "written over" << QList<int>{3, 1} << 2 << false << 3;
        QTest::newRow("written over, replaced") << "written over" << QList<int>{3, 3} << 2 << true << 1;
        QTest::newRow("replaced, not replaced again") << "replaced" << QList<int>{3, 1} << 2 << false << 3;
        QTest::newRow("replaced, replaced again") << "replaced" << QList<int>{3, 3} << 2 << true << 1;
        QTest::newRow("removed") << "removed" << QList<int>{3} << 1 << true << 1;
    }

    void closeAfterFileChangedElsewhere()
    {
        QFETCH(QString, change);
        QFETCH(QList<int>, answers);
        QFETCH(int, questions);
        QFETCH(bool, closes);
        QFETCH(int, pagesOnDisk);
        auto parent = MakeParent();
        MainBox* window = OpenFile(parent.get(), QStringLiteral("changed.pdf"));
        QVERIFY(window);
        const QString path = window->GetDocumentFilePath();
        CPdfCore* core = window->UiForTest().pdfWidget->GetPdfCore();
        emit window->UiForTest().pdfWidget->SignalCommentChanged();
        QTRY_VERIFY(core->IsDirty());
        // The other program writes once the document is settled: its private copy is complete. (A
        // write before the copy is filled tears it, and writes are then refused, as without a copy.)
        QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_UNCHANGED));
        const QString other = m_dir.filePath(QStringLiteral("other.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(other, 3));
        QFile source(other);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray foreign = source.readAll();
        if (change == QLatin1String("written over")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(foreign), qint64(foreign.size()));
        } else {
            QVERIFY(QFile::remove(path));
            if (change == QLatin1String("replaced"))
                QVERIFY(QFile::rename(other, path));
        }
        QSignalSpy closed(window, &MainBox::SignalDocumentClosed);
        {
            ScriptedChooser chooser{QString()};
            ScriptedBoxes boxes(answers);
            window->close();
            QTRY_COMPARE(closed.count(), 1);
            QCOMPARE(boxes.shown.size(), questions);
            if (questions > 1)
                QVERIFY(boxes.shown.at(1).contains(QStringLiteral("changed.pdf")));
            QVERIFY(chooser.proposals.isEmpty());
        }
        QCOMPARE(closed.at(0).at(0).toBool(), closes);
        QCOMPARE(core->IsDirty(), !closes);
        PdfDocument onDisk(true);
        QCOMPARE(onDisk.LoadFile(QFile::encodeName(path).constData(), ""), 0);
        QCOMPARE(onDisk.GetPageCount(), pagesOnDisk);
    }

    // The question shows a long file name in lines of 100 characters.
    void longNameWrapped()
    {
        auto parent = MakeParent();
        const QString name = QString(150, QLatin1Char('n')) + QStringLiteral(".pdf");
        MainBox* window = OpenFile(parent.get(), name);
        QVERIFY(window);
        window->UiForTest().pdfWidget->GetPdfCore()->SetDirty();
        ScriptedBoxes boxes({1});
        window->close();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().contains(name.left(100) + QLatin1Char('\n') + name.mid(100)));
    }

    // The proposal and the name saved for what the user typed.
    void saveAsNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("proposal");
        QTest::addColumn<QString>("saved");
        QTest::newRow("beside the file") << "report.pdf"
                                         << "out.pdf"
                                         << "report_Copy.pdf"
                                         << "out.pdf";
        QTest::newRow("typed without extension") << "report.pdf"
                                                 << "plain"
                                                 << "report_Copy.pdf"
                                                 << "plain.pdf";
        QTest::newRow("typed with a trailing dot") << "report.pdf"
                                                   << "dot."
                                                   << "report_Copy.pdf"
                                                   << "dot.pdf";
        QTest::newRow("other extension kept") << "report.pdf"
                                              << "notes.v2"
                                              << "report_Copy.pdf"
                                              << "notes.v2";
        QTest::newRow("file without extension") << "README"
                                                << "other"
                                                << "README_Copy"
                                                << "other";
    }

    void saveAsNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(QString, proposal);
        QFETCH(QString, saved);
        auto parent = MakeParent();
        MainBox* window = OpenFile(parent.get(), file);
        QVERIFY(window);
        QSignalSpy savedAs(window, &MainBox::SignalDocumentSaveAs);
        ScriptedChooser chooser(m_dir.filePath(typed));
        window->OnMainMenuTrigger(QStringLiteral("save_as"));
        QCOMPARE(chooser.proposals, QStringList{m_dir.filePath(proposal)});
        QCOMPARE(savedAs.count(), 1);
        QCOMPARE(savedAs.at(0).at(1).toString(), m_dir.filePath(saved));
        QVERIFY(QFile::exists(m_dir.filePath(saved)));
    }
};

KVTEST_MAIN_APP(TestWindowClose, OxApplication)
#include "window_close.moc"
