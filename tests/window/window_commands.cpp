// The document window's file commands: save and save as (also when a close asked for them), what a
// document may open (links, attachments, linked files) and the mail to send a document.
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <cfilechooser.h>
#include <cpdfcore.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace WindowFixture;

namespace {

// Answers every message box with the given button and remembers the texts shown.
class ScriptedBoxes
{
public:
    // The preset is one static hook that refers to this object, so the object has to live as long
    // as boxes may appear, and the destructor takes the hook away. Two at once would replace each
    // other. The close question in these tests reads 3 as save, 2 as don't save, 1 as cancel and 0
    // as a box closed without a choice.
    explicit ScriptedBoxes(int answer)
    {
        OxMessageBox::SetPresetAnswer([this, answer](OxMessageBox* box) {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            // One entry per box, with its labels joined, so the size of the list is the number of
            // boxes and a test can look for words without knowing which label holds them.
            shown << texts.join(QLatin1Char('|'));
            return answer;
        });
    }
    ~ScriptedBoxes() { OxMessageBox::SetPresetAnswer(nullptr); }
    QStringList shown;
};

class ScriptedChooser
{
public:
    // Stands in for the file dialog: returns the given path as the user's choice and records the
    // path that was proposed. An empty answer acts as a cancelled dialog. As with the boxes, the
    // hook refers to this object and is cleared by the destructor.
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

// Receives the addresses that would go to the desktop, so no test starts a browser or mail
// program. It reports success for each one; linkOpenedOrTold() installs its own opener because it
// also needs a desktop that refuses.
class DesktopLog
{
public:
    DesktopLog()
    {
        MainBox::SetDesktopOpenerForTest([this](const QUrl& url) {
            urls << url;
            return true;
        });
    }
    ~DesktopLog() { MainBox::SetDesktopOpenerForTest(nullptr); }
    QList<QUrl> urls;
};

} // namespace

class TestWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkSchemes_data();
    void linkSchemes();
    void linkOpenedOrTold_data();
    void linkOpenedOrTold();
    void mailSubjectIsQuery();
    void documentTargets_data();
    void documentTargets();
    void closeWithSave();
    void closeAnswers_data();
    void closeAnswers();
    void cancelledSaveAsEndsTheClose();
    void saveAsOntoItselfSaves();
    void saveAsMovesTheDocument();
    void editsLostToARepairAreReported();
    void printFoldersOfEndedProgramsGo();

private:
    MainBox* OpenCopy(QWidget* parent, const QString& name);
    // Shared by the tests of this class and removed with it. Files stay from one test to the next,
    // so each test uses its own names or writes its file again.
    QTemporaryDir m_dir;
};

void TestWindowCommands::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
}

// Writes a new two-page document and opens it. The old file goes first, since data rows reuse the
// same name. Failure is returned as null and checked by the caller, because QVERIFY returns
// without a value and cannot be used in a function that has to return one.
MainBox* TestWindowCommands::OpenCopy(QWidget* parent, const QString& name)
{
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    if (!PdfFixtures::WriteDocument(path, 2))
        return nullptr;
    int error = -1;
    return Open(parent, path, error);
}

// An empty "opened" column means the link is refused: OpenLinkUrl() returns false and the desktop
// is not asked.
void TestWindowCommands::linkSchemes_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.org/a?b=1"
                           << "https://example.org/a?b=1";
    // QUrl lower-cases the scheme and the host, so the allowed schemes match however the document
    // spells them.
    QTest::newRow("http upper case") << "HTTP://EXAMPLE.ORG/"
                                     << "http://example.org/";
    QTest::newRow("mail") << "mailto:someone@example.org"
                          << "mailto:someone@example.org";
    // Blanks around the link are dropped and https is assumed, as documents often give bare host
    // names.
    QTest::newRow("no scheme") << "  www.example.org/page "
                               << "https://www.example.org/page";
    QTest::newRow("no scheme, host") << "//example.org/x"
                                     << "https://example.org/x";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("ftp") << "ftp://example.org/f"
                         << "";
    QTest::newRow("smb") << "smb://host/share"
                         << "";
    QTest::newRow("custom handler") << "x-launcher:run?cmd=rm"
                                    << "";
    QTest::newRow("blank") << "   "
                           << "";
}

void TestWindowCommands::linkSchemes()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    DesktopLog desktop;
    // The return value and the desktop log are checked separately: a refused link must neither
    // claim success nor reach the desktop.
    QCOMPARE(MainBox::OpenLinkUrl(link), !opened.isEmpty());
    if (opened.isEmpty()) {
        QVERIFY(desktop.urls.isEmpty());
    } else {
        QCOMPARE(desktop.urls.size(), 1);
        QCOMPARE(desktop.urls.first().toString(), opened);
    }
}

// The name holds the characters that have a meaning in an address. The subject ends at the first
// dot of the file name, so "Q&A =report#1 + ä.final.pdf" gives "Q&A =report#1 + ä".
void TestWindowCommands::mailSubjectIsQuery()
{
    const QString name = QString::fromUtf8("Q&A =report#1 + ä");
    const QUrl url = MainBox::MailUrl(QStringLiteral("/tmp/") + name + QStringLiteral(".final.pdf"));
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), name);
    // An unescaped & would split the subject into a second item, and an unescaped # would move the
    // rest of it into the fragment checked below.
    QCOMPARE(QUrlQuery(url).queryItems().size(), 1);
    QVERIFY(url.fragment().isEmpty());
}

void TestWindowCommands::documentTargets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("outcome");
    // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
    // the E would become part of it. The length is given so that the bytes are taken by count: one
    // for the escape, three letters and three more escapes make 7.
    const QByteArray elf = QByteArray("\x7f"
                                      "ELF\x02\x01\x01",
                                      7) +
                           QByteArray(64, '\0');
    QTest::newRow("pdf") << "linked.pdf" << PdfFixtures::DocumentBytes(PdfFixtures::Spec()) << false << "tab";
    QTest::newRow("PDF upper") << "LINKED.PDF" << PdfFixtures::DocumentBytes(PdfFixtures::Spec()) << false
                               << "tab";
    QTest::newRow("text") << "notes.txt" << QByteArray("plain words\n") << false << "desktop";
    QTest::newRow("shell script") << "setup.sh" << QByteArray("echo hi\n") << false << "refused";
    QTest::newRow("launcher") << "app.desktop" << QByteArray("[Desktop Entry]\nExec=rm -rf ~\n") << false
                              << "refused";
    QTest::newRow("windows program") << "setup.EXE" << QByteArray("MZ") << false << "refused";
    // Neither the name nor the content gives this one away; the permission bit alone must be
    // enough to refuse it.
    QTest::newRow("executable bit") << "tool" << QByteArray("data\n") << true << "refused";
    // The reverse case: a harmless name and no executable bit, so the refusal has to come from
    // reading the first bytes.
    QTest::newRow("program by content") << "picture.dat" << elf << false << "refused";
    QTest::newRow("script by content")
        << "readme" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << "refused";
    // With an empty name no file is written and the target stays gone.txt, which does not exist.
    QTest::newRow("missing") << "" << QByteArray() << false << "missing";
}

void TestWindowCommands::documentTargets()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(QString, outcome);
    auto parent = MakeParent();
    MainBox* window = OpenCopy(parent.get(), QStringLiteral("host.pdf"));
    QVERIFY(window);
    QString target = m_dir.filePath(QStringLiteral("gone.txt"));
    if (!name.isEmpty()) {
        QDir(m_dir.path()).mkpath(QStringLiteral("targets"));
        target = m_dir.filePath(QStringLiteral("targets/") + name);
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // Set explicitly in both cases, so the result does not depend on the permissions a new
        // file gets by default.
        QFile::setPermissions(target, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 : QFile::ReadOwner | QFile::WriteOwner);
    }
    // Both ways into a file from a document must reach the same decision. The slots are called by
    // name, and invokeMethod() returns false if the name or the argument type no longer matches,
    // so a renamed slot fails the test.
    for (const char* slot : {"SlotPdfWidgetOpenAttachment", "SlotPdfWidgetOpenLinkFile"}) {
        // Made anew for each slot, so the counts below start at zero for both. Answer 3 agrees to
        // the question.
        ScriptedBoxes boxes(3);
        DesktopLog desktop;
        QSignalSpy tabs(window, &MainBox::SignalDocumentOpenAttachment);
        // Linked files are given relative to the document's folder.
        const QString given =
            QByteArray(slot).endsWith("LinkFile") ? QDir(m_dir.path()).relativeFilePath(target) : target;
        QVERIFY(QMetaObject::invokeMethod(window, slot, Q_ARG(QString, given)));
        // One box in each outcome: for a file that may be opened it is the question, for a refused
        // or missing one it is the message, with no question before it.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(tabs.count(), outcome == QLatin1String("tab") ? 1 : 0);
        QCOMPARE(desktop.urls.size(), outcome == QLatin1String("desktop") ? 1 : 0);
        // The link slot was given "targets/linked.pdf", so the absolute path here shows that the
        // window resolved it against the document's folder and not the working directory.
        if (outcome == QLatin1String("tab"))
            QCOMPARE(tabs.at(0).at(0).toString(), QFileInfo(target).absoluteFilePath());
        if (outcome == QLatin1String("desktop")) {
            QCOMPARE(desktop.urls.first(), QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
            // The user confirmed the whole path, not only a name.
            QVERIFY(boxes.shown.first().contains(QStringLiteral("targets/notes.txt")));
        }
        if (outcome == QLatin1String("missing"))
            QVERIFY(boxes.shown.first().contains(QStringLiteral("doesn't exist")));
        if (outcome == QLatin1String("refused"))
            QVERIFY(boxes.shown.first().contains(QStringLiteral("cannot be opened")));
    }
}

// "told" lists the parts the last message must contain, separated by a bar. Empty means there is
// no message after the question.
void TestWindowCommands::linkOpenedOrTold_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("told");
    QTest::newRow("opened") << "https://example.org/a" << true << "";
    QTest::newRow("refused by the desktop")
        << "https://example.org/a" << false << "The link could not be opened|https://example.org/a";
    QTest::newRow("not a web or mail link")
        << "file:///etc/passwd" << true << "Only web and mail links can be opened from a document.";
}

// A document link the user allows is opened, or the user learns why not.
void TestWindowCommands::linkOpenedOrTold()
{
    QFETCH(QString, link);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, told);
    auto parent = MakeParent();
    MainBox* window = OpenCopy(parent.get(), QStringLiteral("host.pdf"));
    QVERIFY(window);
    QList<QUrl> asked;
    // Unlike DesktopLog this opener answers with the row's value, so a desktop that cannot open
    // the link can be played.
    MainBox::SetDesktopOpenerForTest([&](const QUrl& url) {
        asked << url;
        return desktopOpens;
    });
    ScriptedBoxes boxes(3);
    QVERIFY(QMetaObject::invokeMethod(window, "SlotPdfWidgetOpenLinkUrl", Q_ARG(QString, link)));
    MainBox::SetDesktopOpenerForTest(nullptr);
    // The message that starts with "Only" belongs to a link whose scheme is refused. Such a link
    // must not reach the desktop even though the user agreed; in the other rows it is asked once.
    QCOMPARE(asked.size(), told.startsWith(QLatin1String("Only")) ? 0 : 1);
    // The question comes first in each row. A failure adds a second box with the reason, which is
    // why the text is looked for in the last one.
    QCOMPARE(boxes.shown.size(), told.isEmpty() ? 1 : 2);
    if (!told.isEmpty()) {
        for (const QString& part : told.split(QLatin1Char('|')))
            QVERIFY2(boxes.shown.last().contains(part), qPrintable(boxes.shown.last()));
    }
}

void TestWindowCommands::closeWithSave()
{
    auto parent = MakeParent();
    MainBox* window = OpenCopy(parent.get(), QStringLiteral("close_save.pdf"));
    QVERIFY(window);
    CPdfCore* core = window->UiForTest().pdfWidget->GetPdfCore();
    // Reports a change the way the view does, which marks the document changed and enables the
    // save button. The test waits for the button before it closes the window.
    emit window->UiForTest().pdfWidget->SignalCommentChanged();
    QTRY_VERIFY(window->UiForTest().buttonSave->isEnabled());
    QSignalSpy closed(window, &MainBox::SignalDocumentClosed);
    ScriptedBoxes boxes(3);
    window->close();
    // Waits, since the report may come only after close() has returned, when the save is done. The
    // core is read after that, so the window has to outlive its own report.
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), true);
    QVERIFY(!core->IsDirty());
    QVERIFY(boxes.shown.first().contains(QStringLiteral("close_save.pdf")));
}

// Closing the box without a choice must count as cancel, so that no edit is lost by dismissing the
// question.
void TestWindowCommands::closeAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("don't save") << 2 << true;
    QTest::newRow("cancel") << 1 << false;
    QTest::newRow("box closed") << 0 << false;
}

void TestWindowCommands::closeAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    auto parent = MakeParent();
    MainBox* window = OpenCopy(parent.get(), QStringLiteral("close_answer.pdf"));
    QVERIFY(window);
    window->UiForTest().pdfWidget->GetPdfCore()->SetDirty();
    QSignalSpy closed(window, &MainBox::SignalDocumentClosed);
    {
        ScriptedBoxes boxes(answer);
        window->close();
    }
    // Compared at once and not waited for: with no save to run, the answer is reported before
    // close() returns. A refused close is reported too, with false, so the owner hears the outcome
    // either way.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), closes);
    // A refused close leaves no close pending: a later save does not close the window.
    if (!closes) {
        window->UiForTest().buttonSave->click();
        QCOMPARE(closed.count(), 1);
    }
}

// A new document lives at a temporary path, so saving it has to ask for a name. Cancelling that
// dialog must call off the whole close: it is reported as refused, and the document stays
// temporary with its file in place.
void TestWindowCommands::cancelledSaveAsEndsTheClose()
{
    auto parent = MakeParent();
    const QString blank = m_dir.filePath(QStringLiteral("NewDoc/blank.pdf"));
    QDir().mkpath(QFileInfo(blank).path());
    int error = -1;
    auto* window = qobject_cast<MainBox*>(MainBox::CreatePdfBox(
        parent.get(), {{"tempPath", blank}, {"pageCount", 1}, {"pageSize", QSizeF(595, 842)}}, error));
    QVERIFY(window);
    QSignalSpy closed(window, &MainBox::SignalDocumentClosed);
    // Braces, because with parentheses this line would declare a function. The empty answer is the
    // cancelled dialog.
    ScriptedChooser chooser{QString()};
    {
        ScriptedBoxes boxes(3);
        window->close();
    }
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), false);
    QCOMPARE(chooser.proposals.size(), 1);
    QVERIFY(window->isTempDoc());
    QVERIFY(QFile::exists(blank));
}

// Choosing the document's own path in the dialog must act as a plain save. Handled as a copy it
// would have the document write over the file it came from and announce a move that did not
// happen.
void TestWindowCommands::saveAsOntoItselfSaves()
{
    auto parent = MakeParent();
    MainBox* window = OpenCopy(parent.get(), QStringLiteral("self.pdf"));
    QVERIFY(window);
    CPdfCore* core = window->UiForTest().pdfWidget->GetPdfCore();
    core->SetDirty();
    QSignalSpy savedAs(window, &MainBox::SignalDocumentSaveAs);
    // A different spelling of the same file: without "/." and "sub/.." it is self.pdf in the test
    // folder. No test here makes a folder named sub, so the spellings agree only once the path is
    // cleaned as text.
    ScriptedChooser chooser(m_dir.path() + QStringLiteral("/./sub/../self.pdf"));
    QVERIFY(QMetaObject::invokeMethod(window, "SlotClickedSaveAs"));
    // No move is announced, yet the document is no longer marked as changed below, so the save did
    // take place.
    QCOMPARE(savedAs.count(), 0);
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("self.pdf"))));
    QVERIFY(!core->IsDirty());
    QCOMPARE(window->GetDocumentFilePath(), m_dir.filePath(QStringLiteral("self.pdf")));
    QCOMPARE(chooser.proposals.first(), m_dir.filePath(QStringLiteral("self_Copy.pdf")));
    // The dialog filters as a dialog does, in the user's language.
    QCOMPARE(CFileChooser::LastRequest().filter, QStringLiteral("PDF Files (*.pdf)"));
}

// After a save as, the window belongs to the new file while the old one stays on disk. The signal
// carries the old path first and the new one second, which lets the owner update what it keeps
// under the old path.
void TestWindowCommands::saveAsMovesTheDocument()
{
    auto parent = MakeParent();
    MainBox* window = OpenCopy(parent.get(), QStringLiteral("original.pdf"));
    QVERIFY(window);
    const QString copy = m_dir.filePath(QStringLiteral("copy.pdf"));
    QSignalSpy savedAs(window, &MainBox::SignalDocumentSaveAs);
    QSignalSpy changed(window, &MainBox::SignalDocumentChanged);
    ScriptedChooser chooser(copy);
    QVERIFY(QMetaObject::invokeMethod(window, "SlotClickedSaveAs"));
    QCOMPARE(savedAs.count(), 1);
    QCOMPARE(savedAs.at(0).at(0).toString(), m_dir.filePath(QStringLiteral("original.pdf")));
    QCOMPARE(savedAs.at(0).at(1).toString(), copy);
    QCOMPARE(window->GetDocumentFilePath(), copy);
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("original.pdf"))));
    // Announced even though the document had no unsaved changes.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
}

void TestWindowCommands::editsLostToARepairAreReported()
{
    // The file is overwritten in place by another program after the user added a page, keeping
    // its size and time, so nothing shows the change; the document reads the file itself (it has
    // no private copy, as a file above the copy limit has none). Reaching the overwritten object
    // makes the engine read the whole file again, without the new page. The save must say so,
    // write nothing and keep the document unsaved, never report success.
    auto parent = MakeParent();
    const QString path = m_dir.filePath(QStringLiteral("spoiled.pdf"));
    // Many pages, so that the last one is not read while the window shows the start of the
    // document. Damage to it stays unnoticed until it is rendered.
    QVERIFY(PdfFixtures::WriteDocument(path, 60));
    const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The folder would lie below a plain file and so cannot be created, which leaves the document
    // without a private copy. It must be set before the document is opened, and is changed again
    // right after so that later documents are not affected.
    CPdfCore::SetPrivateCopyFolder(blocker + QStringLiteral("/copies"));
    int error = -1;
    MainBox* window = Open(parent.get(), path, error);
    CPdfCore::SetPrivateCopyFolder(QString());
    QVERIFY(window);
    CPdfCore* core = window->UiForTest().pdfWidget->GetPdfCore();
    PdfDocument* doc = core->GetDocument();
    // The edit that will be lost: it exists only in memory, so reading the file again drops it.
    QVERIFY(doc->AddPages(PDFCORE_PAGE_SIZE{200, 100}, 1, -1));
    core->SetDirty();
    emit window->UiForTest().pdfWidget->SignalCommentChanged();
    QTRY_VERIFY(window->UiForTest().buttonSave->isEnabled());

    // Objects: catalog, page tree, font, then a page and its content per page: the last page's
    // content is object 5 + 2 * 59. Nothing has shown that page yet.
    struct stat kept = {};
    // Taken before the file is touched, so that the times can be put back afterwards.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &kept), 0);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        // 5 + 2 * 59 = 123. The line break in front keeps the search from matching the end of a
        // longer number such as 1123.
        const int at = bytes.indexOf("\n123 0 obj");
        QVERIFY(at > 0);
        // readAll() left the position at the end of the file. The match starts at the line break,
        // so at + 1 is the digit 1, and the line becomes "x23 0 obj" with the file's size
        // unchanged.
        QVERIFY(file.seek(at + 1));
        QCOMPARE(file.write("x"), qint64(1));
    }
    // utimensat() takes the access time first, then the modification time. It runs after the block
    // above has closed the file, since a write flushed later would set a new time again.
    const struct timespec times[2] = {kept.st_atim, kept.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    QFile spoiled(path);
    QVERIFY(spoiled.open(QIODevice::ReadOnly));
    // The content with the damage already in it. The same bytes after the save show that nothing
    // was written.
    const QByteArray before = spoiled.readAll();
    spoiled.close();
    // Pages count from 0, so 59 is the last page of the 60 in the file. Rendering it reaches
    // object 123, which makes the engine read the file again. This has to happen before the save,
    // which then finds the edit gone.
    doc->RenderPageBitmap(59, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr);

    ScriptedBoxes boxes(3);
    window->UiForTest().buttonSave->click();
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown.first().contains(QStringLiteral("Nothing was saved")),
             qPrintable(boxes.shown.first()));
    QVERIFY(core->IsDirty());
    // The button stays enabled along with the changed mark, so the user can still try again or
    // save elsewhere.
    QVERIFY(window->UiForTest().buttonSave->isEnabled());
    QVERIFY(spoiled.open(QIODevice::ReadOnly));
    QCOMPARE(spoiled.readAll(), before);
    // No partly written or temporary file with the document's name may be left beside it after the
    // refused save.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("spoiled*")}, QDir::Files),
             QStringList{QStringLiteral("spoiled.pdf")});
}

void TestWindowCommands::printFoldersOfEndedProgramsGo()
{
    // A print folder holds the document's copy while its dialog shows. The start removes those of
    // programs that ended meanwhile (marked as held, no longer locked); one a running program still
    // holds, and one still being made (not marked yet), stay.
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    // The lock must belong to another process, as it would with a second running program, so the
    // test needs this tool and is skipped on systems without it.
    if (flock.isEmpty())
        QSKIP("no flock program to hold a print folder");
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // Puts the variable back however the test ends, as a failed check returns early. It is
    // declared after the temporary folder and so destroyed before it, which means TMPDIR does not
    // point to a removed folder. A variable that was unset reads as empty and is unset again.
    struct RestoreTemp
    {
        QByteArray value;
        ~RestoreTemp() { value.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", value); }
    } restore{before};
    // Makes sure the redirection works before anything is removed, so the cleanup below cannot run
    // on the real temporary folder.
    QCOMPARE(QDir::tempPath(), temp.path());
    const QString ended = temp.filePath(QStringLiteral("korvan-print-Ended1"));
    const QString held = temp.filePath(QStringLiteral("korvan-print-Held22"));
    const QString unmarked = temp.filePath(QStringLiteral("korvan-print-New333"));
    const QString other = temp.filePath(QStringLiteral("someone-else"));
    for (const QString& folder : {ended, held, unmarked, other}) {
        QVERIFY(QDir().mkpath(folder));
        QFile copy(folder + QStringLiteral("/document.pdf"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        QVERIFY(copy.write(QByteArray(4096, 'x')) == 4096);
    }
    // The unmarked folder is left out on purpose. The one named someone-else is marked and
    // unlocked just like the ended one, so only its name can save it from removal.
    for (const QString& folder : {ended, held, other}) {
        QFile mark(folder + QStringLiteral("/.held"));
        QVERIFY(mark.open(QIODevice::WriteOnly));
    }
    QProcess holder;
    // flock locks the folder and runs cat, which waits for input from this process. The lock
    // therefore lasts until the write channel is closed.
    holder.start(flock, {held, QStringLiteral("cat")});
    QVERIFY(holder.waitForStarted());
    // Held once a try at its lock fails.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // LOCK_NB makes the attempt return at once instead of waiting. If it succeeds, the
            // close below gives the lock up again, so this check does not keep the holder from
            // taking it.
            const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0)
                ::close(fd);
            return locked;
        }(),
        20000);

    MainBox::RemoveLeftPrintFolders();
    QVERIFY(!QFileInfo::exists(ended));
    // The document inside is checked and not just the folder, since a cleanup that emptied a
    // folder in use would break printing as much as one that removed it.
    QVERIFY(QFileInfo::exists(held + QStringLiteral("/document.pdf")));
    QVERIFY(QFileInfo::exists(unmarked + QStringLiteral("/document.pdf")));
    QVERIFY(QFileInfo::exists(other + QStringLiteral("/document.pdf")));

    // End of input ends cat, flock ends with it and the lock is released. Waiting for the exit
    // makes sure of that before the second cleanup.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(20000));
    MainBox::RemoveLeftPrintFolders();
    // The same folder with the same mark goes now, so the lock alone had kept it. The unmarked
    // folder stays through both passes.
    QVERIFY(!QFileInfo::exists(held));
    QVERIFY(QFileInfo::exists(unmarked));
}

KVTEST_MAIN_APP(TestWindowCommands, OxApplication)
#include "window_commands.moc"
