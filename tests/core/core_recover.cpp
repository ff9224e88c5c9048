// Recovery copies of documents with unsaved changes: what the engine writes (the edits, the
// protection, a private file) and how a copy is read back as the original's document; when the
// document core writes and removes its copy (after changes, after a save, at a normal close) and
// keeps it when the program ends without questions.

#include "cpdfcore.h"
#include "documentrecovery.h"
#include "kvtest.h"
#include "pagemanagemodule.h"
#include "pdfcoretestutil.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "undomodule.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

using namespace CoreTest;

namespace {

const QString kOwner = QStringLiteral("owner-pw");
const QString kUser = QStringLiteral("user-pw");
const PDFCORE_RECT kSquare{100, 120, 220, 180};

PDFCORE_COMMENT_INFO Square(float shift)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_RECTANGLE;
    info.rect = PDFCORE_RECT{kSquare.left, kSquare.top + shift, kSquare.right, kSquare.bottom + shift};
    info.borderWidth = 2;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.opacity = 1;
    return info;
}

// The two edits a copy must carry: a square comment on the first page and that page turned a
// quarter to the right.
bool EditDocument(CPdfCore& core)
{
    PDFCORE_COMMENT_INFO info = Square(0);
    if (!core.GetDocument()->AddComment(0, &info))
        return false;
    return core.GetPageManageModule()->RotatePages({{QStringLiteral("page_index_list"), QVariantList{0}}},
                                                   false);
}

// Empty when the document shows both edits on a 612 x 792 first page.
QString MissingEdits(PdfDocument& document)
{
    const std::vector<PDFCORE_COMMENT_INFO> comments = document.GetCommentInfoList(0);
    if (comments.size() != 1 || comments.front().type != PDFCORE_COMMENT_RECTANGLE)
        return QStringLiteral("%1 comments").arg(comments.size());
    const PDFCORE_PAGE_SIZE size = document.GetPageSize(0);
    if (size.width != 792.0f || size.height != 612.0f)
        return QStringLiteral("page 1 is %1 x %2, not turned").arg(size.width).arg(size.height);
    return QString();
}

// Empty when the recovery copy reads back as the document of path, with both edits as unsaved
// changes, protected as the original (no copy of a protected document opens without its password);
// else what went wrong.
QString RestoreProblem(const QString& copy, const QString& path, const QString& password)
{
    const QByteArray copyName = QFile::encodeName(copy);
    const QByteArray pathName = QFile::encodeName(path);
    PdfDocument restored(true);
    if (!password.isEmpty() &&
        restored.LoadRecoveryCopy(copyName.constData(), pathName.constData(), "") != 100)
        return QStringLiteral("the copy opens without the password");
    if (restored.LoadRecoveryCopy(copyName.constData(), pathName.constData(),
                                  password.toUtf8().constData()) != 0)
        return QStringLiteral("the copy does not load");
    if (!restored.IsDocDirty())
        return QStringLiteral("the restored document shows no unsaved changes");
    if (QString::fromStdString(restored.GetFilePath()) != path ||
        restored.GetFileState() != PDFCORE_FILE_UNCHANGED)
        return QStringLiteral("the restored document does not stand for the original");
    return MissingEdits(restored);
}

// The comments the recovery copy at path holds on its first page; -1 when it does not load.
int CommentsInCopy(const QString& path)
{
    PdfDocument copy(true);
    if (copy.LoadFile(QFile::encodeName(path).constData(), "") != 0)
        return -1;
    return int(copy.GetCommentInfoList(0).size());
}

bool WriteInPlace(const QString& path, const QByteArray& bytes,
                  QIODevice::OpenMode mode = QIODevice::Truncate)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | mode) && file.write(bytes) == bytes.size();
}

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

bool QpdfAccepts(const QString& path, const QString& password)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        return true;
    QProcess check;
    check.start(qpdf, {QStringLiteral("--password=") + password, QStringLiteral("--check"), path});
    return check.waitForFinished(60000) && check.exitCode() == 0;
}

} // namespace

class CoreRecoverTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyCarriesTheEditsAndTheProtection_data();
    void copyCarriesTheEditsAndTheProtection();
    void copyLeavesTheDocumentAndItsHistoryAlone();
    void copyWrittenWhileEditsGoOn();
    void copyBuiltOnWhatTheDocumentReads_data();
    void copyBuiltOnWhatTheDocumentReads();
    void blankDocumentComesBackAsNewDocument();
    void protectedBlankDocumentComesBackWithItsPassword();
    void copyFollowsChangesAndGoesWithSaveAndClose();
    void copyKeptWhenTheProgramEndsWithoutQuestions();
    void restoredDocumentSavesToTheOriginal();
    void copyFollowsEveryLaterEdit();
    void restoreTellsAFileChangedMeanwhile_data();
    void restoreTellsAFileChangedMeanwhile();
    void copyNeverBuiltOnAFileWrittenOver();
    void failedCopiesAreToldOnce();
    void copiesOfARunningProgramAreNotOffered();
    void leftoversOfEndedProgramsGo();

private:
    QString PathOf(const QString& name) const { return m_dir->filePath(name); }
    QString RecoveryFolder() const { return PathOf(QStringLiteral("recovery")); }
    QList<DocumentRecovery::Entry> EditAndEndWithoutQuestions(std::unique_ptr<CPdfCore> core) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Edits the document, waits for its copy and ends as the program does when it ends without
// questions; answers the entries the next start finds (none when no copy was left).
QList<DocumentRecovery::Entry>
CoreRecoverTest::EditAndEndWithoutQuestions(std::unique_ptr<CPdfCore> core) const
{
    if (!core || !EditDocument(*core) ||
        !QTest::qWaitFor([] { return DocumentRecovery::LeftEntries().size() == 1; }, 20000))
        return {};
    DocumentRecovery::FlushAllAndKeep();
    core.reset();
    DocumentRecovery::SetFolder(RecoveryFolder()); // the next start
    return DocumentRecovery::LeftEntries();
}

void CoreRecoverTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    DocumentRecovery::SetFolder(RecoveryFolder());
    DocumentRecovery::SetTimingForTest(10, 50, 400);
}

void CoreRecoverTest::cleanup()
{
    DocumentRecovery::SetFolder(QString());
    m_dir.reset();
}

void CoreRecoverTest::copyCarriesTheEditsAndTheProtection_data()
{
    QTest::addColumn<QString>("password");
    // A file whose cross-reference table is rebuilt at load takes no update: its copy is the whole
    // document.
    QTest::addColumn<bool>("damaged");
    QTest::newRow("unprotected") << QString() << false;
    QTest::newRow("open password") << kUser << false;
    QTest::newRow("repaired at load") << QString() << true;
    QTest::newRow("repaired at load, open password") << kUser << true;
}

void CoreRecoverTest::copyCarriesTheEditsAndTheProtection()
{
    QFETCH(QString, password);
    QFETCH(bool, damaged);
    DocumentRecovery::SetFolder(QString()); // this case writes its copy itself
    const QString path = PathOf(QStringLiteral("original.pdf"));
    QVERIFY(password.isEmpty() ? MakePdf(path, 2) : MakeEncryptedPdf(path, -4, kOwner, password, 2));
    if (damaged) {
        QByteArray bytes = ReadAll(path);
        const int tail = bytes.lastIndexOf("startxref");
        QVERIFY(tail > 0);
        bytes = bytes.left(tail) + "startxref\n9\n%%EOF\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
    const QByteArray original = ReadAll(path);
    auto core = OpenCore(path, password);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));

    const QString copy = PathOf(QStringLiteral("copy.pdf"));
    QCOMPARE(core->GetDocument()->SaveRecoveryCopy(QFile::encodeName(copy).constData()), 0);
    QCOMPARE(ModeOf(copy), mode_t(0600));
    QVERIFY(QpdfAccepts(copy, password));
    // Nothing was written over or beside the user's file.
    QCOMPARE(ReadAll(path), original);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
    QVERIFY(core->IsDirty());

    const QString wrong = RestoreProblem(copy, path, password);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The document goes on as it was: undo takes the turn back, and a save writes what is shown.
    core->GetUndoModule()->Undo();
    QCOMPARE(core->GetDocument()->GetPageSize(0).width, 612.0f);
    core->GetUndoModule()->Redo();
    QCOMPARE(core->Save(), 0);
    QVERIFY(QpdfAccepts(path, password));
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(path).constData(), password.toUtf8().constData()), 0);
    const QString missing = MissingEdits(saved);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void CoreRecoverTest::copyLeavesTheDocumentAndItsHistoryAlone()
{
    // A copy written in the middle of the work changes nothing of the document: undo takes the
    // edits back, and a save then writes the file as it was.
    DocumentRecovery::SetFolder(QString());
    const QString path = PathOf(QStringLiteral("history.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));
    QCOMPARE(
        core->GetDocument()->SaveRecoveryCopy(QFile::encodeName(PathOf(QStringLiteral("c.pdf"))).constData()),
        0);
    core->GetUndoModule()->Undo();
    QCOMPARE(core->GetDocument()->GetPageSize(0).width, 612.0f);
    QVERIFY(core->IsDirty());
    core->GetUndoModule()->Undo();
    QVERIFY(!core->IsDirty());
    core->GetUndoModule()->Redo();
    QCOMPARE(core->Save(), 0);
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(path).constData(), ""), 0);
    QCOMPARE(saved.GetCommentInfoList(0).size(), size_t(1));
    QCOMPARE(saved.GetPageSize(0).width, 612.0f);
}

void CoreRecoverTest::copyWrittenWhileEditsGoOn()
{
    // Copies written back to back on another thread while comments are added on this one: the
    // document is locked only while a copy's changes are taken, so every copy is a sound file
    // holding the comments of one moment, never those of two.
    DocumentRecovery::SetFolder(QString());
    const QString path = PathOf(QStringLiteral("busy.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    PdfDocument* document = core->GetDocument();
    std::atomic<bool> done{false};
    std::atomic<int> written{0};
    std::atomic<int> failed{0};
    std::thread writer([&] {
        for (int i = 0; !done; ++i) {
            const QByteArray copy = QFile::encodeName(PathOf(QStringLiteral("copy-%1.pdf").arg(i)));
            if (document->SaveRecoveryCopy(copy.constData()) == 0)
                ++written;
            else
                ++failed;
        }
    });
    int added = 0;
    bool addFailed = false;
    while (!addFailed && (written < 6 || added < 20)) {
        PDFCORE_COMMENT_INFO info = Square(float(added % 50));
        addFailed = !document->AddComment(0, &info);
        added += addFailed ? 0 : 1;
    }
    done = true;
    writer.join();
    QVERIFY(!addFailed);
    QCOMPARE(failed.load(), 0);

    int before = 0;
    for (int i = 0; i < written; ++i) {
        const QString copy = PathOf(QStringLiteral("copy-%1.pdf").arg(i));
        QVERIFY2(QpdfAccepts(copy, QString()), qPrintable(copy));
        PdfDocument read(true);
        QCOMPARE(read.LoadFile(QFile::encodeName(copy).constData(), ""), 0);
        const int comments = int(read.GetCommentInfoList(0).size());
        QVERIFY2(comments >= before && comments <= added, qPrintable(QString::number(comments)));
        before = comments;
    }
    // Once the edits stop, a copy holds them all.
    const QString last = PathOf(QStringLiteral("last.pdf"));
    QCOMPARE(document->SaveRecoveryCopy(QFile::encodeName(last).constData()), 0);
    PdfDocument read(true);
    QCOMPARE(read.LoadFile(QFile::encodeName(last).constData(), ""), 0);
    QCOMPARE(int(read.GetCommentInfoList(0).size()), added);
}

void CoreRecoverTest::copyBuiltOnWhatTheDocumentReads_data()
{
    QTest::addColumn<bool>("saveFirst");
    // The save put a new file at the path; the document reads on in the one it replaced.
    QTest::newRow("edited again after a save") << true;
    // Another program wrote over the user's file; the document reads its private copy.
    QTest::newRow("file written over by another program") << false;
}

void CoreRecoverTest::copyBuiltOnWhatTheDocumentReads()
{
    // A copy is the file the document reads with the changes appended; that is no longer what lies
    // at the document's path once a save or another program has put other bytes there.
    QFETCH(bool, saveFirst);
    DocumentRecovery::SetFolder(QString());
    const QString path = PathOf(QStringLiteral("moved.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));
    int comments = 1;
    if (saveFirst) {
        QCOMPARE(core->Save(), 0);
        PDFCORE_COMMENT_INFO info = Square(200);
        QVERIFY(core->GetDocument()->AddComment(0, &info));
        ++comments;
    } else {
        const QString other = PathOf(QStringLiteral("other.pdf"));
        QVERIFY(MakePdf(other, 7));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(ReadAll(other)) > 0);
        file.close();
    }

    const QString copy = PathOf(QStringLiteral("copy.pdf"));
    QCOMPARE(core->GetDocument()->SaveRecoveryCopy(QFile::encodeName(copy).constData()), 0);
    QVERIFY(QpdfAccepts(copy, QString()));
    PdfDocument restored(true);
    QCOMPARE(restored.LoadRecoveryCopy(QFile::encodeName(copy).constData(),
                                       QFile::encodeName(path).constData(), ""),
             0);
    QCOMPARE(restored.GetPageCount(), 2);
    QCOMPARE(int(restored.GetCommentInfoList(0).size()), comments);
    QCOMPARE(restored.GetPageSize(0).width, 792.0f);
}

void CoreRecoverTest::blankDocumentComesBackAsNewDocument()
{
    // A blank document has a file of its own that goes when the program ends: the copy alone
    // brings it back, as a new document (saving asks for a name) with its edits unsaved.
    const QString blank = PathOf(QStringLiteral("Untitled_1.pdf"));
    auto made = std::make_unique<CPdfCore>();
    QCOMPARE(made->CreateBlank(blank, 2, QSizeF(612, 792)), 0);
    const QList<DocumentRecovery::Entry> left = EditAndEndWithoutQuestions(std::move(made));
    QVERIFY(!QFileInfo::exists(blank));
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().untitled);

    const QString again = PathOf(QStringLiteral("Untitled_2.pdf"));
    auto core = std::make_unique<CPdfCore>();
    core->SetRecoverySource(left.first().copyPath, left.first().id);
    QCOMPARE(core->CreateBlank(again, 0, QSizeF()), 0);
    QVERIFY(core->HasTempFile());
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetFilePath(), again);
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    QString missing = MissingEdits(*core->GetDocument());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QCOMPARE(core->GetRecovery()->CopyPath(), left.first().copyPath);

    // Given a name, it is a document like any other: the copy goes, and so does its own file.
    const QString named = PathOf(QStringLiteral("named.pdf"));
    QCOMPARE(core->SaveAs(named, false), 0);
    QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
    QVERIFY(!QFileInfo::exists(again));
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(named).constData(), ""), 0);
    missing = MissingEdits(saved);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void CoreRecoverTest::protectedBlankDocumentComesBackWithItsPassword()
{
    // A blank document the user protected: its copy is protected too, and comes back only with the
    // password; a try without it (or a wrong one) leaves neither a file nor a changed copy behind.
    const QString blank = PathOf(QStringLiteral("Untitled_1.pdf"));
    auto made = std::make_unique<CPdfCore>();
    QCOMPARE(made->CreateBlank(blank, 2, QSizeF(612, 792)), 0);
    QCOMPARE(made->Encrypt(-4, kOwner, kUser), 0);
    QVERIFY(made->HasTempFile());
    const QList<DocumentRecovery::Entry> left = EditAndEndWithoutQuestions(std::move(made));
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().untitled);
    const QByteArray copy = ReadAll(left.first().copyPath);

    const QString again = PathOf(QStringLiteral("Untitled_2.pdf"));
    for (const QString& wrong : {QString(), QStringLiteral("wrong")}) {
        auto refused = std::make_unique<CPdfCore>();
        refused->SetRecoverySource(left.first().copyPath, left.first().id);
        QCOMPARE(refused->CreateBlank(again, 0, QSizeF(), wrong), 100);
        QVERIFY(!QFileInfo::exists(again));
    }
    QCOMPARE(ReadAll(left.first().copyPath), copy);
    QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);

    auto core = std::make_unique<CPdfCore>();
    core->SetRecoverySource(left.first().copyPath, left.first().id);
    QCOMPARE(core->CreateBlank(again, 0, QSizeF(), kUser), 0);
    QVERIFY(core->HasTempFile());
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetOpenPassword(), kUser);
    const QString missing = MissingEdits(*core->GetDocument());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QCOMPARE(core->GetRecovery()->CopyPath(), left.first().copyPath);

    // Saved under a name, it stays protected by the same password.
    const QString named = PathOf(QStringLiteral("named.pdf"));
    QCOMPARE(core->SaveAs(named, false), 0);
    QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
    QVERIFY(QpdfAccepts(named, kUser));
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(named).constData(), ""), 100);
}

void CoreRecoverTest::copyFollowsChangesAndGoesWithSaveAndClose()
{
    const QString path = PathOf(QStringLiteral("watched.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QSignalSpy written(core->GetRecovery(), &DocumentRecovery::SignalCopyWritten);
    QVERIFY(EditDocument(*core));
    QTRY_COMPARE(DocumentRecovery::LeftEntries().size(), 1);
    // The index is in place before the worker's report reaches this thread.
    QTRY_VERIFY(written.count() >= 1);
    QVERIFY(written.last().at(0).toBool());
    const DocumentRecovery::Entry entry = DocumentRecovery::LeftEntries().first();
    QCOMPARE(entry.originalPath, path);
    QCOMPARE(ModeOf(entry.copyPath), mode_t(0600));
    QCOMPARE(ModeOf(RecoveryFolder()), mode_t(0700));
    PdfDocument copy(true);
    QCOMPARE(copy.LoadFile(QFile::encodeName(entry.copyPath).constData(), ""), 0);
    QString missing = MissingEdits(copy);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // Saved: the file holds everything, the copy goes.
    QCOMPARE(core->Save(), 0);
    QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
    QVERIFY(QDir(RecoveryFolder())
                .entryList({QStringLiteral("*.pdf"), QStringLiteral("*.json")}, QDir::Files)
                .isEmpty());

    // Changed again, then undone back to the saved state: the copy comes and goes.
    core->GetUndoModule()->Undo();
    QTRY_COMPARE(DocumentRecovery::LeftEntries().size(), 1);
    core->GetUndoModule()->Redo();
    QVERIFY(!core->IsDirty());
    QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());

    // A normal close with unsaved changes ("Don't Save") leaves nothing either.
    core->GetUndoModule()->Undo();
    QTRY_COMPARE(DocumentRecovery::LeftEntries().size(), 1);
    core.reset();
    QVERIFY(QDir(RecoveryFolder())
                .entryList({QStringLiteral("*.pdf"), QStringLiteral("*.json")}, QDir::Files)
                .isEmpty());
}

void CoreRecoverTest::copyKeptWhenTheProgramEndsWithoutQuestions()
{
    // No copy is due yet when the program is told to end: it is written then, and kept.
    DocumentRecovery::SetTimingForTest(10, 600000, 600000);
    const QString path = PathOf(QStringLiteral("ending.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));
    QVERIFY(DocumentRecovery::LeftEntries().isEmpty());

    DocumentRecovery::FlushAllAndKeep();
    core.reset();
    const QList<DocumentRecovery::Entry> left = DocumentRecovery::LeftEntries();
    QCOMPARE(left.size(), 1);
    PdfDocument copy(true);
    QCOMPARE(copy.LoadFile(QFile::encodeName(left.first().copyPath).constData(), ""), 0);
    const QString missing = MissingEdits(copy);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void CoreRecoverTest::restoredDocumentSavesToTheOriginal()
{
    const QString path = PathOf(QStringLiteral("restored.pdf"));
    QVERIFY(MakePdf(path, 2));
    const QByteArray original = ReadAll(path);
    const QList<DocumentRecovery::Entry> left = EditAndEndWithoutQuestions(OpenCore(path));
    QCOMPARE(left.size(), 1);
    QCOMPARE(ReadAll(path), original);

    auto core = std::make_unique<CPdfCore>();
    core->SetRecoverySource(left.first().copyPath, left.first().id);
    QCOMPARE(core->Open(path, QString()), 0);
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetFilePath(), path);
    QString missing = MissingEdits(*core->GetDocument());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The restored document goes on in the entry it came from until it is saved.
    QCOMPARE(core->GetRecovery()->CopyPath(), left.first().copyPath);
    QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);

    QCOMPARE(core->Save(), 0);
    QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
    // Later copies bear this program's name, not that of the ended one the entry came from: another
    // start never takes one on its way to its index for a leftover of an ended program.
    const QString ended = left.first().id.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_');
    QVERIFY(!QFileInfo(core->GetRecovery()->CopyPath()).fileName().startsWith(ended));
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(path).constData(), ""), 0);
    missing = MissingEdits(saved);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void CoreRecoverTest::copyFollowsEveryLaterEdit()
{
    // Each edit after the first copy is in the next one: the copy is written again, not once.
    const QString path = PathOf(QStringLiteral("followed.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    const QString copy = core->GetRecovery()->CopyPath();
    for (int edits = 1; edits <= 3; ++edits) {
        PDFCORE_COMMENT_INFO info = Square(100.0f * float(edits));
        QVERIFY(core->GetDocument()->AddComment(0, &info));
        QTRY_COMPARE_WITH_TIMEOUT(CommentsInCopy(copy), edits, 20000);
    }
    // The copy written when the program ends holds the edit made just before.
    DocumentRecovery::SetTimingForTest(10, 600000, 600000);
    PDFCORE_COMMENT_INFO info = Square(400);
    QVERIFY(core->GetDocument()->AddComment(0, &info));
    DocumentRecovery::FlushAllAndKeep();
    QCOMPARE(CommentsInCopy(copy), 4);
}

void CoreRecoverTest::restoreTellsAFileChangedMeanwhile_data()
{
    // What another program did to the file between the crash and the restore, and what the
    // restored document then says of its file (the window asks before a save replaces it).
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("state");
    QTest::newRow("nothing") << "none" << int(PDFCORE_FILE_UNCHANGED);
    QTest::newRow("only its time set") << "touch" << int(PDFCORE_FILE_UNCHANGED);
    QTest::newRow("written over in place") << "write" << int(PDFCORE_FILE_REWRITTEN);
    // Only the content tells this one: size and place are the same.
    QTest::newRow("written over in place, same length") << "same length" << int(PDFCORE_FILE_REWRITTEN);
    QTest::newRow("an update appended") << "append" << int(PDFCORE_FILE_REWRITTEN);
    QTest::newRow("replaced by a new file") << "replace" << int(PDFCORE_FILE_REPLACED);
}

void CoreRecoverTest::restoreTellsAFileChangedMeanwhile()
{
    QFETCH(QString, change);
    QFETCH(int, state);
    const QString path = PathOf(QStringLiteral("changed.pdf"));
    QVERIFY(MakePdf(path, 2));
    QList<DocumentRecovery::Entry> left = EditAndEndWithoutQuestions(OpenCore(path));
    QCOMPARE(left.size(), 1);
    QVERIFY(!left.first().origin.isEmpty());

    const QString other = PathOf(QStringLiteral("other.pdf"));
    QVERIFY(MakePdf(other, 7));
    if (change == QLatin1String("write")) {
        QVERIFY(WriteInPlace(path, ReadAll(other)));
    } else if (change == QLatin1String("same length")) {
        QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("%PDF-1."));
        bytes[7] = bytes[7] == '4' ? '5' : '4';
        QVERIFY(WriteInPlace(path, bytes));
    } else if (change == QLatin1String("append")) {
        QVERIFY(WriteInPlace(path, "\n% another program's update\n", QIODevice::Append));
    } else if (change == QLatin1String("replace")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
    }
    if (change != QLatin1String("none")) {
        const struct timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 60, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
    }
    const QByteArray theirs = ReadAll(path);

    // Restored twice, the second time after the restored document itself was left by a crash: its
    // own copies carry on what its file was when the first copy was made.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(left.size(), 1);
        auto core = std::make_unique<CPdfCore>();
        core->SetRecoverySource(left.first().copyPath, left.first().id, left.first().origin);
        QCOMPARE(core->Open(path, QString()), 0);
        QVERIFY(core->IsDirty());
        QCOMPARE(core->GetFileState(), state);
        QString missing = MissingEdits(*core->GetDocument());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(ReadAll(path), theirs);
        if (round == 1) {
            // Saved (the user answered the question): the file is the document's from then on.
            QCOMPARE(core->Save(), 0);
            QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_UNCHANGED));
            QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
            break;
        }
        // A restored document writes its copy anew (it has changes no copy of it holds yet).
        QSignalSpy written(core->GetRecovery(), &DocumentRecovery::SignalCopyWritten);
        QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty() && written.last().at(0).toBool(), 20000);
        DocumentRecovery::FlushAllAndKeep();
        core.reset();
        DocumentRecovery::SetFolder(RecoveryFolder());
        left = DocumentRecovery::OrphanedEntries();
    }
}

void CoreRecoverTest::copyNeverBuiltOnAFileWrittenOver()
{
    // Without a private copy (its folder cannot be made) the document reads its file itself. Once
    // another program has written over it, no copy can be built right: the last one stays, also
    // through a normal close, and the user is told once.
    QVERIFY(WriteInPlace(PathOf(QStringLiteral("blocker")), "x"));
    CPdfCore::SetPrivateCopyFolder(PathOf(QStringLiteral("blocker/copies")));
    const QString path = PathOf(QStringLiteral("shared.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    CPdfCore::SetPrivateCopyFolder(QString());
    QVERIFY(core);
    DocumentRecovery* recovery = core->GetRecovery();
    QSignalSpy written(recovery, &DocumentRecovery::SignalCopyWritten);
    QSignalSpy told(recovery, &DocumentRecovery::SignalUnprotected);
    QVERIFY(EditDocument(*core));
    QTRY_VERIFY_WITH_TIMEOUT(recovery->HasCopy(), 20000);
    const QByteArray good = ReadAll(recovery->CopyPath());

    const QString other = PathOf(QStringLiteral("other.pdf"));
    QVERIFY(MakePdf(other, 7));
    QVERIFY(WriteInPlace(path, ReadAll(other)));
    written.clear();
    PDFCORE_COMMENT_INFO info = Square(200);
    QVERIFY(core->GetDocument()->AddComment(0, &info));
    // Tried again after the longest wait: refused each time, told once.
    QTRY_VERIFY_WITH_TIMEOUT(written.count() >= 2, 20000);
    for (const QList<QVariant>& report : written)
        QVERIFY(!report.at(0).toBool());
    QCOMPARE(recovery->LastError(), int(PDFCORE_ERROR_SOURCE_CHANGED));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().at(0).toBool(), true);
    QCOMPARE(ReadAll(recovery->CopyPath()), good);
    QCOMPARE(QDir(RecoveryFolder()).entryList({QStringLiteral("*.tmp-*")}, QDir::Files), QStringList());

    core.reset();
    DocumentRecovery::SetFolder(RecoveryFolder()); // the next start
    const QList<DocumentRecovery::Entry> left = DocumentRecovery::OrphanedEntries();
    QCOMPARE(left.size(), 1);
    PdfDocument copy(true);
    QCOMPARE(copy.LoadFile(QFile::encodeName(left.first().copyPath).constData(), ""), 0);
    QCOMPARE(copy.GetPageCount(), 2);
    const QString missing = MissingEdits(copy);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void CoreRecoverTest::failedCopiesAreToldOnce()
{
    // A folder that cannot be made (a file stands in its way): every copy of every document fails,
    // and the user hears of it once, from the first document whose copy failed.
    QVERIFY(WriteInPlace(PathOf(QStringLiteral("blocker")), "x"));
    DocumentRecovery::SetFolder(PathOf(QStringLiteral("blocker/recovery")));
    std::vector<std::unique_ptr<CPdfCore>> cores;
    std::vector<std::unique_ptr<QSignalSpy>> written;
    std::vector<std::unique_ptr<QSignalSpy>> told;
    for (int i = 0; i < 2; ++i) {
        const QString path = PathOf(QStringLiteral("unprotected%1.pdf").arg(i));
        QVERIFY(MakePdf(path, 2));
        cores.push_back(OpenCore(path));
        QVERIFY(cores.back());
        written.push_back(
            std::make_unique<QSignalSpy>(cores.back()->GetRecovery(), &DocumentRecovery::SignalCopyWritten));
        told.push_back(
            std::make_unique<QSignalSpy>(cores.back()->GetRecovery(), &DocumentRecovery::SignalUnprotected));
        QVERIFY(EditDocument(*cores.back()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(written[0]->count() >= 2 && written[1]->count() >= 2, 20000);
    QCOMPARE(told[0]->count() + told[1]->count(), 1);
    QCOMPARE((told[0]->isEmpty() ? told[1] : told[0])->first().at(0).toBool(), false);
}

void CoreRecoverTest::copiesOfARunningProgramAreNotOffered()
{
    // A copy left under the name of a program that still holds its lock (another instance sharing
    // the folder: here a process holding that lock) is that program's: not offered, and nothing of
    // it is removed as a leftover. Once that program has ended, it is offered.
    const QString path = PathOf(QStringLiteral("live.pdf"));
    QVERIFY(MakePdf(path, 2));
    const QList<DocumentRecovery::Entry> left = EditAndEndWithoutQuestions(OpenCore(path));
    QCOMPARE(left.size(), 1);
    const QString owner = left.first().id.section(QLatin1Char('_'), 0, 0);
    QVERIFY(!owner.isEmpty());
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("no flock program to hold another program's lock");
    QProcess holder;
    holder.start(flock,
                 {QDir(RecoveryFolder()).filePath(owner + QStringLiteral(".lock")), QStringLiteral("cat")});
    QVERIFY(holder.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(DocumentRecovery::OrphanedEntries().isEmpty(), 20000);
    QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);
    QVERIFY(DocumentRecovery::LeftEntries().first().ownerRunning);
    DocumentRecovery::RemoveLeftovers();
    QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);
    QVERIFY(QFileInfo::exists(QDir(RecoveryFolder()).filePath(owner + QStringLiteral(".lock"))));

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(20000));
    const QList<DocumentRecovery::Entry> offered = DocumentRecovery::OrphanedEntries();
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.first().originalPath, path);
}

void CoreRecoverTest::leftoversOfEndedProgramsGo()
{
    // What a kill in the middle of a write leaves: the temporary file of a copy or an index, a whole
    // copy renamed into place before its index was written, and the lock of the program that wrote
    // it. Those of ended programs go at the next start (a whole copy with a line in the log); this
    // program's own, and every copy still offered, stay.
    const QString path = PathOf(QStringLiteral("left.pdf"));
    QVERIFY(MakePdf(path, 2));
    const QList<DocumentRecovery::Entry> left = EditAndEndWithoutQuestions(OpenCore(path));
    QCOMPARE(left.size(), 1);
    const QString ended = left.first().id.section(QLatin1Char('_'), 0, 0);
    const QDir folder(RecoveryFolder());
    const QString unindexed = ended + QStringLiteral("_7e.pdf");
    const QStringList leftovers{ended + QStringLiteral("_9f.pdf.tmp-Ab12Cd"),
                                left.first().id + QStringLiteral(".json.x1Y2z3"), unindexed,
                                ended + QStringLiteral(".lock"), ended + QStringLiteral(".lock.tmp-q1w2e3")};
    for (const QString& name : leftovers)
        QVERIFY(WriteInPlace(folder.filePath(name), QByteArray(4096, 'x')));
    // This program's own copy on its way: its temporary file, and a whole copy before its index.
    auto core = OpenCore(path);
    QVERIFY(core);
    const QString mine = QFileInfo(core->GetRecovery()->CopyPath()).fileName();
    const QStringList ours{mine + QStringLiteral(".tmp-Zz9Yy8"), mine};
    for (const QString& name : ours)
        QVERIFY(WriteInPlace(folder.filePath(name), "x"));

    QTest::ignoreMessage(
        QtInfoMsg,
        QRegularExpression(
            QStringLiteral("recovery copy %1 removed: ").arg(QRegularExpression::escape(unindexed))));
    DocumentRecovery::RemoveLeftovers();
    for (const QString& name : leftovers)
        QVERIFY2(!folder.exists(name), qPrintable(name));
    for (const QString& name : ours)
        QVERIFY2(folder.exists(name), qPrintable(name));
    QCOMPARE(DocumentRecovery::OrphanedEntries().size(), 1);
    QVERIFY(QFileInfo::exists(left.first().copyPath));
}

KVTEST_MAIN(CoreRecoverTest)
#include "core_recover.moc"
