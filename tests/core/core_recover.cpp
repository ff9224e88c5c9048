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
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace CoreTest;

namespace {

const QString kOwner = QStringLiteral("owner-pw");
const QString kUser = QStringLiteral("user-pw");
const PDFCORE_RECT kSquare{100, 120, 220, 180};

// The two edits a copy must carry: a square comment on the first page and that page turned a
// quarter to the right.
bool EditDocument(CPdfCore& core)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_RECTANGLE;
    info.rect = kSquare;
    info.borderWidth = 2;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.opacity = 1;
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
    void copyFollowsChangesAndGoesWithSaveAndClose();
    void copyKeptWhenTheProgramEndsWithoutQuestions();
    void restoredDocumentSavesToTheOriginal();

private:
    QString PathOf(const QString& name) const { return m_dir->filePath(name); }
    QString RecoveryFolder() const { return PathOf(QStringLiteral("recovery")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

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
    QTest::newRow("unprotected") << QString();
    QTest::newRow("open password") << kUser;
}

void CoreRecoverTest::copyCarriesTheEditsAndTheProtection()
{
    QFETCH(QString, password);
    DocumentRecovery::SetFolder(QString()); // this case writes its copy itself
    const QString path = PathOf(QStringLiteral("original.pdf"));
    QVERIFY(password.isEmpty() ? MakePdf(path, 2) : MakeEncryptedPdf(path, -4, kOwner, password, 2));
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

    PdfDocument restored(true);
    if (!password.isEmpty()) {
        // Protected as the document is: the copy does not open without the password.
        QCOMPARE(restored.LoadRecoveryCopy(QFile::encodeName(copy).constData(),
                                           QFile::encodeName(path).constData(), ""),
                 100);
    }
    QCOMPARE(restored.LoadRecoveryCopy(QFile::encodeName(copy).constData(),
                                       QFile::encodeName(path).constData(), password.toUtf8().constData()),
             0);
    QVERIFY(restored.IsDocDirty());
    QCOMPARE(QString::fromStdString(restored.GetFilePath()), path);
    QCOMPARE(restored.GetFileState(), int(PDFCORE_FILE_UNCHANGED));
    const QString missing = MissingEdits(restored);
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

void CoreRecoverTest::copyFollowsChangesAndGoesWithSaveAndClose()
{
    const QString path = PathOf(QStringLiteral("watched.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QSignalSpy written(core->GetRecovery(), &DocumentRecovery::SignalCopyWritten);
    QVERIFY(EditDocument(*core));
    QTRY_COMPARE(DocumentRecovery::LeftEntries().size(), 1);
    QVERIFY(written.count() >= 1);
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
    QVERIFY(QDir(RecoveryFolder()).entryList(QDir::Files).isEmpty());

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
    QVERIFY(QDir(RecoveryFolder()).entryList(QDir::Files).isEmpty());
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
    {
        auto core = OpenCore(path);
        QVERIFY(core);
        QVERIFY(EditDocument(*core));
        QTRY_COMPARE(DocumentRecovery::LeftEntries().size(), 1);
        DocumentRecovery::FlushAllAndKeep();
    }
    DocumentRecovery::SetFolder(RecoveryFolder()); // the next start
    const QList<DocumentRecovery::Entry> left = DocumentRecovery::LeftEntries();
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
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(path).constData(), ""), 0);
    missing = MissingEdits(saved);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

KVTEST_MAIN(CoreRecoverTest)
#include "core_recover.moc"
