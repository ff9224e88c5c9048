// Saving through the document core: nothing is written for a clean document, a failed write or
// replace leaves the file on disk byte for byte as it was and no temporary file behind, and every
// successful write ends with the core showing the file it wrote.

#include "cpagerender.h"
#include "cpdfcore.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "kvtest.h"
#include "pagemanagemodule.h"
#include "pdfcoretestutil.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "undomodule.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace CoreTest;

namespace {

// What the next rename onto the armed path meets: a read-only folder (the replace fails), a file
// damaged right after the replace (the reopen fails), or a plain refusal (an I/O error, which even
// root meets).
enum class RenameTrap
{
    None,
    LockFolder,
    DamageTarget,
    Refuse
};
RenameTrap g_trap = RenameTrap::None;
QString g_trapPath;
bool g_trapSprung = false;

int RealRename(const char* from, const char* to)
{
    using RenameFunction = int (*)(const char*, const char*);
    static const auto realRename = reinterpret_cast<RenameFunction>(::dlsym(RTLD_NEXT, "rename"));
    return realRename(from, to);
}

int RenameIntoLockedFolder(const char* from, const char* to)
{
    int result = 0;
    int error = 0;
    {
        ReadOnlyFolder locked(QFileInfo(g_trapPath).absolutePath());
        g_trapSprung = locked.IsEffective();
        result = RealRename(from, to);
        error = errno;
    }
    // Lifting the protection must not hide why the rename failed.
    errno = error;
    return result;
}

int RenameThenDamage(const char* from, const char* to)
{
    const int result = RealRename(from, to);
    QFile target(g_trapPath);
    g_trapSprung = result == 0 && target.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   target.write("no longer a PDF\n") > 0;
    return result;
}

void ArmRenameTrap(RenameTrap trap, const QString& path)
{
    g_trap = trap;
    g_trapPath = path;
    g_trapSprung = false;
}

} // namespace

// Stands in for the C library's rename in this test program (the libraries' calls resolve to it), so
// a test can make the final replace of a save fail for real after the temporary file was written and
// synced, or make the written file unreadable before the core opens it again.
extern "C" int rename(const char* from, const char* to) noexcept
{
    const RenameTrap trap = g_trap;
    if (trap == RenameTrap::None || QFile::decodeName(to) != g_trapPath)
        return RealRename(from, to);
    g_trap = RenameTrap::None;
    if (trap == RenameTrap::Refuse) {
        g_trapSprung = true;
        errno = EIO;
        return -1;
    }
    const int result =
        trap == RenameTrap::LockFolder ? RenameIntoLockedFolder(from, to) : RenameThenDamage(from, to);
    return result;
}

class CoreSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveCleanDocumentWritesNothing();
    void repairedDocumentOpensCleanAndSavesTheRepair();
    void saveDirtyDocumentRewritesAndReopens();
    void saveThroughLinkWritesTheLinkedFile_data();
    void saveThroughLinkWritesTheLinkedFile();
    void saveWritesFirstPageThumbnail();
    void saveIntoReadOnlyFolderKeepsOriginal();
    void saveWhoseReplaceFailsKeepsOriginal();
    void saveOverReadOnlyFileIsRefused_data();
    void saveOverReadOnlyFileIsRefused();
    void writtenFileCarriesTheEdits_data();
    void writtenFileCarriesTheEdits();
    void failedReplaceKeepsTheEditsUnsaved_data();
    void failedReplaceKeepsTheEditsUnsaved();
    void provenPermissionPasswordAcrossWrites_data();
    void provenPermissionPasswordAcrossWrites();
    void reopenFailureAnswersDistinctCode_data();
    void reopenFailureAnswersDistinctCode();
    void saveAsOntoOwnPathKeepsFile_data();
    void saveAsOntoOwnPathKeepsFile();
    void saveAsWritesCopyAndFollowsIt_data();
    void saveAsWritesCopyAndFollowsIt();
    void saveAsIntoReadOnlyFolderChangesNothing();
    void renameMovesFileAndCoreFollows();
    void saveAsOfBlankDocumentDropsTempFile();
    void encryptWithBothPasswords();
    void decryptWritesUnencryptedFile();
    void encryptToOwnPathActsAsEncrypt();
    void encryptToOtherPathKeepsSource();
    void encryptWithOverlongPasswordWritesNothing();
    void writesSucceedOnceFileWrittenOver_data();
    void writesSucceedOnceFileWrittenOver();
    void writesRefusedWithoutPrivateCopy_data();
    void writesRefusedWithoutPrivateCopy();
    void touchedFileIsToldFromRewrittenOne_data();
    void touchedFileIsToldFromRewrittenOne();
    void undoReachesPastSave_data();
    void undoReachesPastSave();
    void undoReachesPastSaveAs_data();
    void undoReachesPastSaveAs();
    void copyOfReplacedFileIsTheDocument_data();
    void copyOfReplacedFileIsTheDocument();
    void longAndNonAsciiNamesSave_data();
    void longAndNonAsciiNamesSave();
    void fullDiskKeepsFileAndEdits_data();
    void fullDiskKeepsFileAndEdits();

private:
    QString PathOf(const QString& name) const { return m_dir->filePath(name); }
    static bool HasTempFile(const QString& path) { return PdfFixtures::HasTempFileBeside(path); }
    static struct stat StatOf(const QString& path)
    {
        struct stat info = {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info;
    }
    static ino_t InodeOf(const QString& path) { return StatOf(path).st_ino; }
    static mode_t ModeOf(const QString& path) { return StatOf(path).st_mode & 0777; }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void CoreSaveTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CoreSaveTest::cleanup()
{
    m_dir.reset();
}

void CoreSaveTest::saveCleanDocumentWritesNothing()
{
    const QString path = PathOf(QStringLiteral("clean.pdf"));
    QVERIFY(MakePdf(path));
    const QByteArray before = ReadAll(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    auto core = OpenCore(path);
    QVERIFY(core);

    QCOMPARE(core->Save(), 0);
    QCOMPARE(ReadAll(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QVERIFY(!HasTempFile(path));
    QVERIFY(core->GetDocument());
}

void CoreSaveTest::repairedDocumentOpensCleanAndSavesTheRepair()
{
    // The page tree claims a million pages over the two it holds.
    const QString path = PathOf(QStringLiteral("repaired.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>";
    file.write(
        PdfFixtures::AssemblePdf({"<< /Type /Catalog /Pages 2 0 R >>",
                                  "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 1000000 >>", page, page}));
    file.close();
    auto core = OpenCore(path);
    QVERIFY(core);
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    QVERIFY(core->IsRepaired());
    // The repair alone is no change of the user's: a save the user did not ask for leaves the file.
    QVERIFY(!core->IsDirty());
    const QByteArray before = ReadAll(path);
    QCOMPARE(core->Save(), 0);
    QCOMPARE(ReadAll(path), before);

    // The next save writes it.
    core->SetDirty();
    QCOMPARE(core->Save(), 0);
    QVERIFY(!core->IsRepaired());
    QVERIFY(!core->IsDirty());
    QVERIFY(!ReadAll(path).contains("/Count 1000000"));
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
}

void CoreSaveTest::saveDirtyDocumentRewritesAndReopens()
{
    const QString path = PathOf(QStringLiteral("dirty.pdf"));
    QVERIFY(MakePdf(path, 3));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    auto core = OpenCore(path);
    QVERIFY(core);
    const ino_t inodeBefore = InodeOf(path);
    core->SetDirty();
    QVERIFY(core->IsDirty());

    QCOMPARE(core->Save(), 0);
    QVERIFY(!HasTempFile(path));
    // A new file was renamed into place rather than the old one overwritten.
    QVERIFY(InodeOf(path) != inodeBefore);
    QVERIFY(core->GetDocument());
    QVERIFY(!core->IsDirty());
    QCOMPARE(core->GetDocument()->GetPageCount(), 3);
    QCOMPARE(core->GetFilePath(), path);
    QVERIFY(RendersFirstPage(core->GetDocument()));
    // The replaced file keeps the access rights the user gave the original.
    QCOMPARE(ModeOf(path), mode_t(0640));
}

void CoreSaveTest::saveThroughLinkWritesTheLinkedFile_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::newRow("save") << false;
    QTest::newRow("protect") << true;
}

void CoreSaveTest::saveThroughLinkWritesTheLinkedFile()
{
    QFETCH(bool, encrypt);
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("real")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("links")));
    const QString real = PathOf(QStringLiteral("real/doc.pdf"));
    const QString link = PathOf(QStringLiteral("links/doc.pdf"));
    QVERIFY(MakePdf(real, 2));
    QVERIFY(QFile::link(QStringLiteral("../real/doc.pdf"), link));
    const ino_t inodeBefore = InodeOf(real);
    auto core = OpenCore(link);
    QVERIFY(core);
    core->SetDirty();

    QCOMPARE(encrypt ? core->Encrypt(-4, QStringLiteral("owner"), QString()) : core->Save(), 0);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
    QVERIFY(InodeOf(real) != inodeBefore);
    QVERIFY(!HasTempFile(real));
    QVERIFY(!HasTempFile(link));
    QCOMPARE(core->GetFilePath(), link);
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    PdfDocument reread(true);
    QCOMPARE(reread.LoadFile(QFile::encodeName(real).constData(), ""), 0);
    PDFCORE_DOC_AUTH_INFO auth{};
    reread.GetDocAuthInfo(&auth);
    QCOMPARE(auth.hasPermissionPassword != 0, encrypt);
}

void CoreSaveTest::saveWritesFirstPageThumbnail()
{
    const QString path = PathOf(QStringLiteral("thumb.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    DisplayModule* display = core->GetDisplayModule();
    display->SetViewportMetrics(QSize(800, 600), 1.0f, 96.0f);
    display->SetupView(nullptr, nullptr, nullptr,
                       {{QStringLiteral("zoom"), 50}, {QStringLiteral("displayMode"), 1}});
    core->GetPageRender()->RequestPage(1);
    QTRY_VERIFY_WITH_TIMEOUT(!core->GetPageRender()->GetPageImage(1).isNull(), 5000);
    QVERIFY(QDir().mkpath(CThumbRender::ThumbDirPath()));
    const QString thumb = CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path);
    QSignalSpy written(core->GetThumbRender(), &CThumbRender::SignalFirstThumbRendered);

    core->SetDirty();
    QCOMPARE(core->Save(), 0);
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.at(0).at(0).toString(), path);
    QCOMPARE(written.at(0).at(1).toBool(), false);
    QVERIFY(!QImage(thumb).isNull());
    // A rename moves the document without writing a thumbnail.
    QCOMPARE(core->Rename(PathOf(QStringLiteral("renamed.pdf"))), 0);
    QCOMPARE(written.count(), 1);
}

void CoreSaveTest::saveIntoReadOnlyFolderKeepsOriginal()
{
    const QString folder = PathOf(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/doc.pdf");
    QVERIFY(MakePdf(path));
    const QByteArray before = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);
    core->SetDirty();
    {
        ReadOnlyFolder locked(folder);
        if (!locked.IsEffective())
            QSKIP("this process can make no folder read-only");
        QCOMPARE(core->Save(), int(CPdfCore::kFileError));
    }
    QCOMPARE(ReadAll(path), before);
    QVERIFY(!HasTempFile(path));
    // The document stays open with its changes, so the user can still save it elsewhere.
    QVERIFY(core->GetDocument());
    QVERIFY(core->IsDirty());
    QVERIFY(RendersFirstPage(core->GetDocument()));
}

void CoreSaveTest::saveWhoseReplaceFailsKeepsOriginal()
{
    // The temporary file is written and synced; then, right before the rename over the document, its
    // folder becomes read-only, so the replace itself fails.
    const QString folder = PathOf(QStringLiteral("replace"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/pinned.pdf");
    QVERIFY(MakePdf(path, 2));
    const QByteArray before = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);
    core->SetDirty();

    ArmRenameTrap(RenameTrap::LockFolder, path);
    const int code = core->Save();
    if (!g_trapSprung)
        QSKIP("this process can make no folder read-only");
    QCOMPARE(code, int(CPdfCore::kFileError));
    QCOMPARE(ReadAll(path), before);
    QVERIFY(!HasTempFile(path));
    QVERIFY(core->GetDocument());
    QVERIFY(core->IsDirty());
    QVERIFY(RendersFirstPage(core->GetDocument()));
    // Once the obstacle is gone the same document saves normally.
    QCOMPARE(core->Save(), 0);
    QVERIFY(!core->IsDirty());
    QVERIFY(!HasTempFile(path));
}

void CoreSaveTest::reopenFailureAnswersDistinctCode_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("save") << 0;
    QTest::newRow("save as") << 1;
    QTest::newRow("encrypt") << 2;
}

void CoreSaveTest::reopenFailureAnswersDistinctCode()
{
    QFETCH(int, operation);
    const QString path = PathOf(QStringLiteral("reopen.pdf"));
    const QString target = operation == 1 ? PathOf(QStringLiteral("reopen-copy.pdf")) : path;
    QVERIFY(MakePdf(path));
    auto core = OpenCore(path);
    QVERIFY(core);
    core->SetDirty();

    ArmRenameTrap(RenameTrap::DamageTarget, target);
    int code = 0;
    if (operation == 0)
        code = core->Save();
    else if (operation == 1)
        code = core->SaveAs(target, false);
    else
        code = core->Encrypt(0, QStringLiteral("owner"), QString());
    QVERIFY(g_trapSprung);
    QVERIFY(!HasTempFile(target));
    if (operation != 2) {
        // A save or a save as does not open the file again: the document goes on from what it read,
        // as the document of the file written.
        QCOMPARE(code, 0);
        QVERIFY(RendersFirstPage(core->GetDocument()));
        QCOMPARE(core->GetFilePath(), target);
        return;
    }
    // The write itself succeeded; the window learns that it has no document to show any more.
    QCOMPARE(code, int(CPdfCore::kReopenFailed));
    QVERIFY(!core->GetDocument());
}

void CoreSaveTest::saveOverReadOnlyFileIsRefused_data()
{
    QTest::addColumn<bool>("immutable");
    QTest::addColumn<bool>("saveAs");
    // Root ignores permission bits, so the mode alone must make the core refuse; the immutable flag
    // is what even root cannot write through.
    QTest::newRow("save, no write permission") << false << false;
    QTest::newRow("save, immutable file") << true << false;
    QTest::newRow("save as onto a file without write permission") << false << true;
}

void CoreSaveTest::saveOverReadOnlyFileIsRefused()
{
    QFETCH(bool, immutable);
    QFETCH(bool, saveAs);
    const QString path = PathOf(QStringLiteral("readonly.pdf"));
    const QString source = saveAs ? PathOf(QStringLiteral("source.pdf")) : path;
    QVERIFY(MakePdf(path));
    if (saveAs)
        QVERIFY(MakePdf(source, 3));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), immutable ? 0644 : 0444), 0);
    const mode_t mode = ModeOf(path);
    const QByteArray before = ReadAll(path);
    auto core = OpenCore(source);
    QVERIFY(core);
    core->SetDirty();

    ImmutableFile pinned(immutable ? path : QString());
    if (immutable && !pinned.IsSet())
        QSKIP("this process can set no immutable flag");
    QCOMPARE(saveAs ? core->SaveAs(path, false) : core->Save(), int(CPdfCore::kFileError));
    QCOMPARE(ReadAll(path), before);
    QCOMPARE(ModeOf(path), mode);
    QVERIFY(!HasTempFile(path));
    QVERIFY(core->GetDocument());
    QCOMPARE(core->GetFilePath(), source);
}

namespace {

const QString kOwner = QStringLiteral("owner-pw");
const QString kUser = QStringLiteral("user-pw");

// The edits every write must carry: a blank 200 x 100 page appended and a square comment on the
// first page.
const PDFCORE_RECT kSquare{100, 120, 220, 180};

bool EditDocument(CPdfCore& core)
{
    if (!core.GetPageManageModule()->AddPage(core.GetDocument()->GetPageCount(), QSizeF(200, 100)))
        return false;
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_RECTANGLE;
    info.rect = kSquare;
    info.borderWidth = 2;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.opacity = 1;
    return core.GetDocument()->AddComment(0, &info);
}

// Empty when the document holds the page and the comment EditDocument added to a 2-page fixture.
QString MissingEdits(PdfDocument& document)
{
    if (document.GetPageCount() != 3)
        return QStringLiteral("%1 pages").arg(document.GetPageCount());
    if (document.GetPageSize(2).width != 200.0f || document.GetPageSize(2).height != 100.0f)
        return QStringLiteral("the added page is missing");
    const std::vector<PDFCORE_COMMENT_INFO> comments = document.GetCommentInfoList(0);
    if (comments.size() != 1)
        return QStringLiteral("%1 comments").arg(comments.size());
    const PDFCORE_RECT& rect = comments.front().rect;
    if (comments.front().type != PDFCORE_COMMENT_RECTANGLE || rect.left != kSquare.left ||
        rect.bottom != kSquare.bottom)
        return QStringLiteral("another comment");
    return QString();
}

// Runs one of the writes by name ("save", "save as", "rename", "encrypt", "encrypt to"); target is
// where the copies go.
int RunWrite(CPdfCore& core, const QString& operation, const QString& target)
{
    if (operation == QLatin1String("save"))
        return core.Save();
    if (operation == QLatin1String("save as"))
        return core.SaveAs(target, false);
    if (operation == QLatin1String("rename"))
        return core.Rename(target);
    if (operation == QLatin1String("encrypt"))
        return core.Encrypt(CPdfCore::kPermitPrint, kOwner, kUser);
    return core.EncryptTo(target, CPdfCore::kPermitPrint, kOwner, kUser);
}

} // namespace

void CoreSaveTest::writtenFileCarriesTheEdits_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("password");
    QTest::newRow("save") << "save" << false << QString();
    QTest::newRow("save as") << "save as" << true << QString();
    QTest::newRow("encrypt") << "encrypt" << false << kUser;
    QTest::newRow("encrypt to") << "encrypt to" << true << kUser;
}

void CoreSaveTest::writtenFileCarriesTheEdits()
{
    QFETCH(QString, operation);
    QFETCH(bool, copy);
    QFETCH(QString, password);
    const QString path = PathOf(QStringLiteral("edited.pdf"));
    const QString target = copy ? PathOf(QStringLiteral("written.pdf")) : path;
    QVERIFY(MakePdf(path, 2));
    const QByteArray source = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));
    QVERIFY(core->IsDirty());

    QCOMPARE(RunWrite(*core, operation, target), 0);
    QVERIFY(!HasTempFile(target));

    // A document of its own on the written file finds both edits.
    PdfDocument written(true);
    QCOMPARE(written.LoadFile(QFile::encodeName(target).constData(), password.toUtf8().constData()), 0);
    QString missing = MissingEdits(written);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // So does the window, which now shows that file.
    QCOMPARE(core->GetFilePath(), target);
    QVERIFY(!core->IsDirty());
    missing = MissingEdits(*core->GetDocument());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    if (copy)
        QCOMPARE(ReadAll(path), source);
}

void CoreSaveTest::failedReplaceKeepsTheEditsUnsaved_data()
{
    writtenFileCarriesTheEdits_data();
}

void CoreSaveTest::failedReplaceKeepsTheEditsUnsaved()
{
    // The new file is complete, but it cannot take the target's place: the edits are on no disk,
    // so the document must go on showing them as unsaved (the save button, the question at close).
    QFETCH(QString, operation);
    QFETCH(bool, copy);
    QFETCH(QString, password);
    const QString path = PathOf(QStringLiteral("kept.pdf"));
    const QString target = copy ? PathOf(QStringLiteral("refused.pdf")) : path;
    QVERIFY(MakePdf(path, 2));
    const QByteArray source = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));

    ArmRenameTrap(RenameTrap::Refuse, target);
    QCOMPARE(RunWrite(*core, operation, target), int(CPdfCore::kFileError));
    QVERIFY(g_trapSprung);
    QCOMPARE(ReadAll(path), source);
    if (copy)
        QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!HasTempFile(target));
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetFilePath(), path);
    QString missing = MissingEdits(*core->GetDocument());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // The next try writes them.
    QCOMPARE(RunWrite(*core, operation, target), 0);
    QVERIFY(!core->IsDirty());
    PdfDocument written(true);
    QCOMPARE(written.LoadFile(QFile::encodeName(target).constData(), password.toUtf8().constData()), 0);
    missing = MissingEdits(written);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void CoreSaveTest::provenPermissionPasswordAcrossWrites_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("staysOwner");
    QTest::newRow("save") << "save" << true;
    QTest::newRow("save as") << "save as" << true;
    QTest::newRow("encrypt to") << "encrypt to" << true;
    // Encrypt reopens with the open password alone: the user proves ownership again.
    QTest::newRow("encrypt") << "encrypt" << false;
}

void CoreSaveTest::provenPermissionPasswordAcrossWrites()
{
    QFETCH(QString, operation);
    QFETCH(bool, staysOwner);
    const QString path = PathOf(QStringLiteral("owned.pdf"));
    const QString copy = PathOf(QStringLiteral("owned-copy.pdf"));
    QVERIFY(MakeEncryptedPdf(path, CPdfCore::kPermitPrint, kOwner, kUser, 2));
    auto core = OpenCore(path, kUser);
    QVERIFY(core);
    QVERIFY(!core->CanModify());
    QVERIFY(core->IsOwner(kOwner));
    core->SetDirty();

    int code = -100;
    if (operation == QLatin1String("save"))
        code = core->Save();
    else if (operation == QLatin1String("save as"))
        code = core->SaveAs(copy, false);
    else if (operation == QLatin1String("encrypt to"))
        code = core->EncryptTo(copy, CPdfCore::kPermitPrint, kOwner, kUser);
    else
        code = core->Encrypt(CPdfCore::kPermitPrint, kOwner, kUser);
    QCOMPARE(code, 0);
    QVERIFY(core->GetDocument());
    QVERIFY(core->IsEncrypted());
    QCOMPARE(core->GetPermissionPassword(), staysOwner ? kOwner : QString());
    QCOMPARE(core->IsOwner(), staysOwner);
    QCOMPARE(core->CanModify(), staysOwner);
    QCOMPARE(core->GetEditRights(), staysOwner ? 3 : 0);
    QVERIFY(core->CanPrint());
    if (!staysOwner)
        QCOMPARE(core->GetOpenPassword(), kUser);
}

void CoreSaveTest::saveAsOntoOwnPathKeepsFile_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<bool>("removeOld");
    QTest::newRow("clean, save as") << false << false;
    QTest::newRow("dirty, save as") << true << false;
    QTest::newRow("clean, rename") << false << true;
    QTest::newRow("dirty, rename") << true << true;
}

void CoreSaveTest::saveAsOntoOwnPathKeepsFile()
{
    QFETCH(bool, dirty);
    QFETCH(bool, removeOld);
    const QString path = PathOf(QStringLiteral("same.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    if (dirty)
        core->SetDirty();

    // The same file named another way must still be recognised as the document itself.
    const QString sameFile = m_dir->path() + QStringLiteral("/./same.pdf");
    QCOMPARE(core->SaveAs(sameFile, removeOld), 0);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!HasTempFile(path));
    QVERIFY(core->GetDocument());
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    QVERIFY(!core->IsDirty());
    auto other = OpenCore(path);
    QVERIFY(other);
}

void CoreSaveTest::saveAsWritesCopyAndFollowsIt_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::newRow("clean: copied") << false;
    QTest::newRow("dirty: written") << true;
}

void CoreSaveTest::saveAsWritesCopyAndFollowsIt()
{
    QFETCH(bool, dirty);
    const QString path = PathOf(QStringLiteral("source.pdf"));
    const QString target = PathOf(QStringLiteral("copy.pdf"));
    QVERIFY(MakePdf(path, 3));
    QVERIFY(MakePdf(target, 1)); // an older file at the target is replaced
    const QByteArray source = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);
    if (dirty)
        core->SetDirty();

    QCOMPARE(core->SaveAs(target, false), 0);
    QCOMPARE(ReadAll(path), source);
    QCOMPARE(core->GetFilePath(), target);
    QCOMPARE(core->GetFilePath(false), QStringLiteral("copy.pdf"));
    QCOMPARE(core->GetDocument()->GetPageCount(), 3);
    QVERIFY(!HasTempFile(target));
    if (!dirty)
        QCOMPARE(ReadAll(target), source);
}

void CoreSaveTest::saveAsIntoReadOnlyFolderChangesNothing()
{
    const QString path = PathOf(QStringLiteral("doc.pdf"));
    const QString folder = PathOf(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/target.pdf");
    QVERIFY(MakePdf(path, 2));
    QVERIFY(MakePdf(target, 1));
    const QByteArray oldTarget = ReadAll(target);
    auto core = OpenCore(path);
    QVERIFY(core);
    core->SetDirty();
    {
        ReadOnlyFolder locked(folder);
        if (!locked.IsEffective())
            QSKIP("this process can make no folder read-only");
        QCOMPARE(core->SaveAs(target, true), int(CPdfCore::kFileError));
    }
    QCOMPARE(ReadAll(target), oldTarget);
    QVERIFY(!HasTempFile(target));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(core->GetFilePath(), path);
    QVERIFY(core->GetDocument());
}

void CoreSaveTest::renameMovesFileAndCoreFollows()
{
    const QString path = PathOf(QStringLiteral("old name.pdf"));
    const QString renamed = PathOf(QStringLiteral("new name.pdf"));
    QVERIFY(MakePdf(path, 2));
    const QByteArray content = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);

    QCOMPARE(core->Rename(renamed), 0);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(ReadAll(renamed), content);
    QCOMPARE(core->GetFilePath(), renamed);
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    QVERIFY(RendersFirstPage(core->GetDocument()));
}

void CoreSaveTest::saveAsOfBlankDocumentDropsTempFile()
{
    const QString blank = PathOf(QStringLiteral("blank.pdf"));
    const QString target = PathOf(QStringLiteral("kept.pdf"));
    auto core = std::make_unique<CPdfCore>();
    QCOMPARE(core->CreateBlank(blank, 2, QSizeF(595, 842)), 0);
    QVERIFY(core->HasTempFile());

    QCOMPARE(core->SaveAs(target, false), 0);
    QVERIFY(!QFileInfo::exists(blank));
    QVERIFY(!core->HasTempFile());
    core.reset();
    QVERIFY(QFileInfo::exists(target));
}

void CoreSaveTest::encryptWithBothPasswords()
{
    const QString path = PathOf(QStringLiteral("secret.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    const int permissions = CPdfCore::kPermitPrint;

    QCOMPARE(core->Encrypt(permissions, QStringLiteral("owner-pw"), QStringLiteral("open-pw")), 0);
    QVERIFY(!HasTempFile(path));
    // The core reopened with the open password alone: it knows that one, and not the other.
    QCOMPARE(core->GetOpenPassword(), QStringLiteral("open-pw"));
    QVERIFY(core->GetPermissionPassword().isEmpty());
    QVERIFY(core->IsEncrypted());
    QVERIFY(!core->CanCopy());

    CPdfCore fresh;
    QCOMPARE(fresh.Open(path, QString()), 100);
    QCOMPARE(fresh.Open(path, QStringLiteral("wrong")), 100);
    QCOMPARE(fresh.Open(path, QStringLiteral("open-pw")), 0);
    QVERIFY(!fresh.IsOwner());
    QVERIFY(fresh.CanPrint());
    QVERIFY(!fresh.CanModify());
    QVERIFY(fresh.IsOwner(QStringLiteral("owner-pw")));
    QVERIFY(fresh.CanModify());
    QCOMPARE(fresh.GetEditRights(), 3);
}

void CoreSaveTest::decryptWritesUnencryptedFile()
{
    const QString path = PathOf(QStringLiteral("locked.pdf"));
    QVERIFY(
        MakeEncryptedPdf(path, CPdfCore::kPermitPrint, QStringLiteral("owner"), QStringLiteral("user"), 2));
    auto core = OpenCore(path, QStringLiteral("owner"));
    QVERIFY(core);
    QVERIFY(core->IsEncrypted());

    QCOMPARE(core->Encrypt(0, QString(), QString()), 0);
    QVERIFY(!core->IsEncrypted());
    QVERIFY(core->GetOpenPassword().isEmpty());
    CPdfCore fresh;
    QCOMPARE(fresh.Open(path, QString()), 0);
    QVERIFY(!fresh.IsEncrypted());
    QVERIFY(fresh.IsOwner());
    QVERIFY(fresh.CanCopy());
    QCOMPARE(fresh.GetDocument()->GetPageCount(), 2);
}

void CoreSaveTest::encryptToOwnPathActsAsEncrypt()
{
    const QString path = PathOf(QStringLiteral("self.pdf"));
    QVERIFY(MakePdf(path));
    auto core = OpenCore(path);
    QVERIFY(core);

    QCOMPARE(core->EncryptTo(path, 0, QStringLiteral("owner"), QStringLiteral("user")), 0);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(core->GetDocument());
    QVERIFY(core->IsEncrypted());
    CPdfCore fresh;
    QCOMPARE(fresh.Open(path, QString()), 100);
    QCOMPARE(fresh.Open(path, QStringLiteral("user")), 0);
}

void CoreSaveTest::encryptToOtherPathKeepsSource()
{
    const QString path = PathOf(QStringLiteral("plain.pdf"));
    const QString target = PathOf(QStringLiteral("protected.pdf"));
    QVERIFY(MakePdf(path));
    const QByteArray source = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);

    QCOMPARE(core->EncryptTo(target, CPdfCore::kPermitCopy, QStringLiteral("owner"), QString()), 0);
    QCOMPARE(ReadAll(path), source);
    QCOMPARE(core->GetFilePath(), target);
    // Reopened with the permission password: the user stays the owner of the copy.
    QCOMPARE(core->GetPermissionPassword(), QStringLiteral("owner"));
    QVERIFY(core->CanModify());
    CPdfCore fresh;
    QCOMPARE(fresh.Open(target, QString()), 0);
    QVERIFY(!fresh.CanModify());
    QVERIFY(fresh.CanCopy());
}

void CoreSaveTest::encryptWithOverlongPasswordWritesNothing()
{
    const QString path = PathOf(QStringLiteral("long.pdf"));
    QVERIFY(MakePdf(path));
    const QByteArray before = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);

    const int code = core->Encrypt(0, QString(200, QLatin1Char('x')), QString());
    QCOMPARE(code, int(PDFCORE_ERROR_PASSWORD_TOO_LONG));
    QCOMPARE(ReadAll(path), before);
    QVERIFY(!HasTempFile(path));
    QVERIFY(core->GetDocument());
}

void CoreSaveTest::undoReachesPastSave_data()
{
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("pages");
    QTest::newRow("the comment added after the last save") << 1 << 3;
    QTest::newRow("both edits, past an earlier save") << 2 << 2;
}

void CoreSaveTest::undoReachesPastSave()
{
    // A page is added and saved, then a comment added and saved. Undo goes back past the saves,
    // and a save then writes the document as it was before the undone edits.
    QFETCH(int, undos);
    QFETCH(int, pages);
    const QString path = PathOf(QStringLiteral("history.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(core->GetPageManageModule()->AddPage(2, QSizeF(200, 100)));
    QCOMPARE(core->Save(), 0);
    const QByteArray afterPage = ReadAll(path);
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_RECTANGLE;
    info.rect = kSquare;
    info.borderWidth = 2;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.opacity = 1;
    QVERIFY(core->GetDocument()->AddComment(0, &info));
    QCOMPARE(core->Save(), 0);
    QVERIFY(!core->IsDirty());
    QVERIFY(core->GetDocument()->CanUndo());

    for (int i = 0; i < undos; ++i)
        core->GetUndoModule()->Undo();
    QVERIFY(core->IsDirty());
    QCOMPARE(core->Save(), 0);
    QVERIFY(!core->IsDirty());

    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(path).constData(), ""), 0);
    QCOMPARE(saved.GetPageCount(), pages);
    QCOMPARE(saved.GetCommentInfoList(0).size(), size_t(0));
    if (undos == 1) {
        // What the first save wrote, read the same way.
        QFile first(PathOf(QStringLiteral("first.pdf")));
        QVERIFY(first.open(QIODevice::WriteOnly) && first.write(afterPage) == afterPage.size());
        first.close();
        PdfDocument earlier(true);
        QCOMPARE(earlier.LoadFile(QFile::encodeName(first.fileName()).constData(), ""), 0);
        QCOMPARE(earlier.GetPageCount(), saved.GetPageCount());
        QCOMPARE(earlier.GetPageSize(2).width, saved.GetPageSize(2).width);
    }
    // Redo gives the comment back: the document differs from the file again.
    core->GetUndoModule()->Redo();
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetDocument()->GetCommentInfoList(0).size(), size_t(undos == 1 ? 1 : 0));
}

KVTEST_MAIN(CoreSaveTest)
#include "core_save.moc"

namespace {

// Writes bytes into the file at path in place (same inode), as a compiler or `cp` does.
bool WriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What another program writes over the open file: a PDF of its own, with text of its own.
QByteArray OtherProgramsPdf(const QString& scratch)
{
    PdfFixtures::Spec spec;
    spec.pageCount = 7;
    for (int i = 0; i < spec.pageCount; ++i)
        spec.pageLines.append(QStringList{QStringLiteral("Other program %1").arg(i + 1)});
    return PdfFixtures::WriteDocument(scratch, spec) ? ReadAll(scratch) : QByteArray();
}

// Empty when qpdf finds the file sound and pdftotext reads the fixture's own text in it and none of
// the other program's; else what went wrong.
QString ToolsReadTheDocument(const QString& path, const QString& password)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (qpdf.isEmpty() || pdftotext.isEmpty())
        return QStringLiteral("qpdf or pdftotext is missing");
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(qpdf, {QStringLiteral("--password=") + password, QStringLiteral("--check"), path});
    if (!check.waitForFinished(60000) || check.exitCode() != 0)
        return QStringLiteral("qpdf --check: ") + QString::fromLocal8Bit(check.readAll());
    QProcess text;
    QStringList arguments{path, QStringLiteral("-")};
    if (!password.isEmpty())
        arguments = QStringList{QStringLiteral("-upw"), password} + arguments;
    text.start(pdftotext, arguments);
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return QStringLiteral("pdftotext failed");
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    if (!read.contains(QLatin1String("Korvan page 1")) || !read.contains(QLatin1String("Korvan page 2")) ||
        read.contains(QLatin1String("Other program")))
        return QStringLiteral("pdftotext read: ") + read.simplified();
    return QString();
}

} // namespace

void CoreSaveTest::writesSucceedOnceFileWrittenOver_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("save") << "save" << true;
    QTest::newRow("save as, edited") << "save as" << true;
    QTest::newRow("save as, unedited") << "save as" << false;
    QTest::newRow("rename") << "rename" << false;
    QTest::newRow("encrypt") << "encrypt" << false;
    QTest::newRow("encrypt to") << "encrypt to" << true;
}

void CoreSaveTest::writesSucceedOnceFileWrittenOver()
{
    // Another program writes a new file into the same inode while the document is open. The
    // engine reads lazily, but from its private copy of the file as opened, so every write still
    // carries the document the user opened, with the user's edits.
    QFETCH(QString, operation);
    QFETCH(bool, dirty);
    const QString path = PathOf(QStringLiteral("shared.pdf"));
    const QString target = operation.endsWith(QLatin1String(" to")) ||
                                   operation == QLatin1String("save as") ||
                                   operation == QLatin1String("rename")
                               ? PathOf(QStringLiteral("elsewhere.pdf"))
                               : path;
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    if (dirty)
        QVERIFY(EditDocument(*core));
    // The other program writes once the document is settled: its private copy is complete. (A
    // write while the copy is still filled tears it, and writes are then refused, as without a copy.)
    QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_UNCHANGED));
    const QByteArray written = OtherProgramsPdf(PathOf(QStringLiteral("other.pdf")));
    QVERIFY(!written.isEmpty());
    const ino_t inode = InodeOf(path);
    QVERIFY(WriteInPlace(path, written));
    QCOMPARE(InodeOf(path), inode);
    QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_REWRITTEN));

    QCOMPARE(RunWrite(*core, operation, target), 0);
    QVERIFY(!HasTempFile(path));
    QVERIFY(!HasTempFile(target));
    const QString password = operation.startsWith(QLatin1String("encrypt")) ? kUser : QString();
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(target).constData(), password.toUtf8().constData()), 0);
    if (dirty) {
        const QString missing = MissingEdits(saved);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    } else {
        QCOMPARE(saved.GetPageCount(), 2);
    }
    const QString tools = ToolsReadTheDocument(target, password);
    QVERIFY2(tools.isEmpty(), qPrintable(tools));
    // A copy elsewhere leaves the other program's file as that program wrote it.
    if (target != path)
        QCOMPARE(ReadAll(path), written);
    QCOMPARE(core->GetFilePath(), target);
    QVERIFY(!core->IsDirty());
    QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_UNCHANGED));
}

void CoreSaveTest::writesRefusedWithoutPrivateCopy_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("copyFolderBlocked");
    QTest::newRow("save, no copy can be made") << "save" << true;
    QTest::newRow("save as, no copy can be made") << "save as" << true;
    // The copy of a document opened for the view is filled once first needed: a write that comes
    // before tears it, and it is dropped.
    QTest::newRow("save, written over before the copy was filled") << "save" << false;
    QTest::newRow("save as, written over before the copy was filled") << "save as" << false;
}

void CoreSaveTest::writesRefusedWithoutPrivateCopy()
{
    // Where no private copy can be made (a file above the size limit; here a copy folder that
    // cannot exist), or the file was written over before its copy was filled, the document reads
    // the file itself: once that is written over, what the document had not read yet is the
    // other program's, and nothing may be written from it.
    QFETCH(QString, operation);
    QFETCH(bool, copyFolderBlocked);
    const QString blocker = PathOf(QStringLiteral("not-a-folder"));
    QVERIFY(WriteInPlace(blocker, "x"));
    if (copyFolderBlocked)
        CPdfCore::SetPrivateCopyFolder(blocker + QStringLiteral("/copies"));
    const QString path = PathOf(QStringLiteral("shared.pdf"));
    const QString target = PathOf(QStringLiteral("elsewhere.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    CPdfCore::SetPrivateCopyFolder(QString());
    QVERIFY(core);
    const QByteArray written = OtherProgramsPdf(PathOf(QStringLiteral("other.pdf")));
    if (copyFolderBlocked)
        QVERIFY(EditDocument(*core));
    QVERIFY(WriteInPlace(path, written));
    QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_REWRITTEN));
    if (!copyFolderBlocked)
        QVERIFY(EditDocument(*core));

    QCOMPARE(RunWrite(*core, operation, target), int(PDFCORE_ERROR_SOURCE_CHANGED));
    QCOMPARE(ReadAll(path), written);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!HasTempFile(path));
    QVERIFY(!HasTempFile(target));
    QCOMPARE(core->GetFilePath(), path);
    QVERIFY(core->IsDirty());
}

void CoreSaveTest::touchedFileIsToldFromRewrittenOne_data()
{
    // Changes that keep the file's size and set its time: none (as `touch` does), a byte near its
    // end (a writer's new trailer), or a byte in the middle of a file whose first and last 64 KB
    // stay as they were; and an update another program appended, which leaves every byte the
    // file had as it was. Without a private copy only the time can be seen, which counts as a
    // rewrite: a save must never mix two files.
    QTest::addColumn<int>("offsetFromMiddle"); // -1: nothing written; -2: near the end; -3: appended
    QTest::addColumn<bool>("privateCopy");
    QTest::addColumn<int>("state");
    QTest::newRow("touched") << -1 << true << int(PDFCORE_FILE_UNCHANGED);
    QTest::newRow("same size, end written over") << -2 << true << int(PDFCORE_FILE_REWRITTEN);
    QTest::newRow("same size, middle written over") << 0 << true << int(PDFCORE_FILE_REWRITTEN);
    QTest::newRow("update appended") << -3 << true << int(PDFCORE_FILE_REWRITTEN);
    QTest::newRow("touched, no private copy") << -1 << false << int(PDFCORE_FILE_REWRITTEN);
    QTest::newRow("middle written over, no private copy") << 0 << false << int(PDFCORE_FILE_REWRITTEN);
}

void CoreSaveTest::touchedFileIsToldFromRewrittenOne()
{
    QFETCH(int, offsetFromMiddle);
    QFETCH(bool, privateCopy);
    QFETCH(int, state);
    // A page with 300 KB of text in its content stream, so that its middle lies outside both ends.
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    QStringList lines;
    for (int i = 0; i < 4000; ++i)
        lines.append(QStringLiteral("Line %1 of a long page, written to make the file large").arg(i));
    spec.pageLines = {lines, {QStringLiteral("Korvan page 2")}};
    const QString path = PathOf(QStringLiteral("touched.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, spec));
    if (!privateCopy) {
        QVERIFY(WriteInPlace(PathOf(QStringLiteral("blocker")), "x"));
        CPdfCore::SetPrivateCopyFolder(PathOf(QStringLiteral("blocker/copies")));
    }
    auto core = OpenCore(path);
    CPdfCore::SetPrivateCopyFolder(QString());
    QVERIFY(core);
    QVERIFY(EditDocument(*core));
    QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.size() > 3 * 64 * 1024);
    if (offsetFromMiddle == -3) {
        const QByteArray update = "\n% an update another program appended\n";
        bytes += update;
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(update), qint64(update.size()));
    } else if (offsetFromMiddle != -1) {
        const int at = offsetFromMiddle == -2 ? bytes.size() - 8 : bytes.size() / 2 + offsetFromMiddle;
        bytes[at] = bytes.at(at) == '0' ? '1' : '0';
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(at));
        QCOMPARE(file.write(bytes.mid(at, 1)), qint64(1));
    }
    const struct timespec later[2] = {{0, UTIME_OMIT}, {StatOf(path).st_mtim.tv_sec + 60, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);

    QCOMPARE(core->GetFileState(), state);
    // With a private copy the save goes through whatever was written; without one only an
    // unchanged file can be saved, and a mere touch is taken for a rewrite.
    const int expected = privateCopy ? 0 : int(PDFCORE_ERROR_SOURCE_CHANGED);
    QCOMPARE(core->Save(), expected);
    QCOMPARE(core->IsDirty(), expected != 0);
    if (expected != 0) {
        QCOMPARE(ReadAll(path), bytes);
        return;
    }
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(path).constData(), ""), 0);
    const QString missing = MissingEdits(saved);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void CoreSaveTest::undoReachesPastSaveAs_data()
{
    QTest::addColumn<int>("kind"); // 0 save as, 1 rename, 2 a new blank document saved as a file
    QTest::newRow("save as") << 0;
    QTest::newRow("rename") << 1;
    QTest::newRow("blank document saved as") << 2;
}

void CoreSaveTest::undoReachesPastSaveAs()
{
    // A page is added and the document written under another name: it goes on as that file's
    // document with its history, so undo takes the page back and a save writes the new file (never
    // the old one) as it was before.
    QFETCH(int, kind);
    const QString oldPath = PathOf(QStringLiteral("old.pdf"));
    const QString newPath = PathOf(QStringLiteral("new.pdf"));
    std::unique_ptr<CPdfCore> core;
    if (kind == 2) {
        core = std::make_unique<CPdfCore>();
        QCOMPARE(core->CreateBlank(oldPath, 2, QSizeF(612, 792)), 0);
        QVERIFY(core->HasTempFile());
    } else {
        QVERIFY(MakePdf(oldPath, 2));
        core = OpenCore(oldPath);
    }
    QVERIFY(core);
    const QByteArray oldBytes = ReadAll(oldPath);
    QVERIFY(core->GetPageManageModule()->AddPage(2, QSizeF(200, 100)));
    QCOMPARE(core->SaveAs(newPath, kind == 1), 0);
    QCOMPARE(core->GetFilePath(), newPath);
    QVERIFY(!core->HasTempFile());
    QVERIFY(!core->IsDirty());
    QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_UNCHANGED));
    QVERIFY(core->GetDocument()->CanUndo());
    // Save as leaves the old file as it was; rename and a blank document's own file take it away.
    QCOMPARE(QFileInfo::exists(oldPath), kind == 0);
    if (kind == 0)
        QCOMPARE(ReadAll(oldPath), oldBytes);

    core->GetUndoModule()->Undo();
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    QCOMPARE(core->Save(), 0);
    QVERIFY(!core->IsDirty());
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(QFile::encodeName(newPath).constData(), ""), 0);
    QCOMPARE(saved.GetPageCount(), 2);
    if (kind != 2)
        QCOMPARE(ToolsReadTheDocument(newPath, QString()), QString());
    if (kind == 0)
        QCOMPARE(ReadAll(oldPath), oldBytes);
    core->GetUndoModule()->Redo();
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetDocument()->GetPageCount(), 3);
}

void CoreSaveTest::copyOfReplacedFileIsTheDocument_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("removed");
    QTest::newRow("save as, file replaced") << "save as" << false;
    QTest::newRow("rename, file replaced") << "rename" << false;
    QTest::newRow("save as, file removed") << "save as" << true;
    QTest::newRow("rename, file removed") << "rename" << true;
}

void CoreSaveTest::copyOfReplacedFileIsTheDocument()
{
    // The file was replaced (renamed over) or removed by another program: the open document still
    // reads its own file, so an unedited copy is the document shown, and the file standing under
    // the old name now belongs to the other program and is never removed.
    QFETCH(QString, operation);
    QFETCH(bool, removed);
    const QString path = PathOf(QStringLiteral("shown.pdf"));
    const QString target = PathOf(QStringLiteral("copy.pdf"));
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QByteArray foreign;
    if (removed) {
        QVERIFY(QFile::remove(path));
    } else {
        const QString other = PathOf(QStringLiteral("other.pdf"));
        QVERIFY(MakePdf(other, 7));
        foreign = ReadAll(other);
        QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    }
    QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_REPLACED));
    QVERIFY(!core->IsDirty());

    QCOMPARE(RunWrite(*core, operation, target), 0);
    PdfDocument copy(true);
    QCOMPARE(copy.LoadFile(QFile::encodeName(target).constData(), ""), 0);
    QCOMPARE(copy.GetPageCount(), 2);
    QCOMPARE(core->GetFilePath(), target);
    QCOMPARE(core->GetFileState(), int(PDFCORE_FILE_UNCHANGED));
    if (removed)
        QVERIFY(!QFileInfo::exists(path));
    else
        QCOMPARE(ReadAll(path), foreign);
}

void CoreSaveTest::longAndNonAsciiNamesSave_data()
{
    // File names up to the longest a folder holds (255 bytes), which leave no room to add to them.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    const QString pdf = QStringLiteral(".pdf");
    QTest::newRow("255 bytes of ASCII") << QString() << QString(251, QLatin1Char('a')) + pdf;
    QTest::newRow("255 bytes of two-byte letters")
        << QString() << QLatin1Char('x') + QString(125, QChar(0xE4)) + pdf;
    QTest::newRow("253 bytes of three-byte letters") << QString() << QString(83, QChar(0x6587)) + pdf;
    QTest::newRow("254 bytes ending in four-byte letters")
        << QString()
        << QString(2, QLatin1Char('b')) + QString::fromUtf8("\xF0\x9F\x93\x84").repeated(62) + pdf;
    QTest::newRow("non-ASCII folder and name")
        << QString::fromUtf8("Dokumente für Ärzte/文件") << QString::fromUtf8("Übersicht – 報告 ✓.pdf");
}

void CoreSaveTest::longAndNonAsciiNamesSave()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const QString base = folder.isEmpty() ? m_dir->path() : PathOf(folder);
    QVERIFY(QDir().mkpath(base));
    const QString path = base + QLatin1Char('/') + name;
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QVERIFY(MakePdf(path, 2));
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));

    QCOMPARE(core->Save(), 0);
    QVERIFY(!core->IsDirty());
    QString missing = MissingEdits(*core->GetDocument());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // A copy under another name as long, and a protected one over it.
    QString other = name;
    other[0] = QLatin1Char('z');
    const QString target = base + QLatin1Char('/') + other;
    QVERIFY(EditDocument(*core));
    QCOMPARE(core->SaveAs(target, false), 0);
    QCOMPARE(core->GetFilePath(), target);
    QCOMPARE(core->Encrypt(CPdfCore::kPermitPrint, kOwner, kUser), 0);
    PdfDocument written(true);
    QCOMPARE(written.LoadFile(QFile::encodeName(target).constData(), kUser.toUtf8().constData()), 0);
    QCOMPARE(written.GetPageCount(), 4);
    QCOMPARE(QDir(base).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void CoreSaveTest::fullDiskKeepsFileAndEdits_data()
{
    writtenFileCarriesTheEdits_data();
}

void CoreSaveTest::fullDiskKeepsFileAndEdits()
{
    // A small file system of the test's own, filled to the last byte once the document is open: a
    // real full disk under every kind of write.
    QFETCH(QString, operation);
    QFETCH(bool, copy);
    QFETCH(QString, password);
    const QString disk = PathOf(QStringLiteral("small disk"));
    QVERIFY(QDir().mkpath(disk));
    const QByteArray mountPoint = QFile::encodeName(disk);
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=2m") != 0)
        QSKIP("this process may not mount a file system");
    struct Unmount
    {
        QByteArray point;
        ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    const QString path = disk + QStringLiteral("/doc.pdf");
    const QString target = copy ? disk + QStringLiteral("/copy.pdf") : path;
    QVERIFY(MakePdf(path, 2));
    const QByteArray source = ReadAll(path);
    auto core = OpenCore(path);
    QVERIFY(core);
    QVERIFY(EditDocument(*core));
    const QString filler = disk + QStringLiteral("/filler");
    {
        QFile file(filler);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        while (file.write(block) > 0 && file.flush()) {
        }
    }

    QCOMPARE(RunWrite(*core, operation, target), int(PDFCORE_ERROR_DISK_FULL));
    QCOMPARE(ReadAll(path), source);
    if (copy)
        QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!HasTempFile(target));
    QVERIFY(core->IsDirty());
    QCOMPARE(core->GetFilePath(), path);
    QString missing = MissingEdits(*core->GetDocument());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // With room again, the same write keeps them.
    QVERIFY(QFile::remove(filler));
    QCOMPARE(RunWrite(*core, operation, target), 0);
    PdfDocument written(true);
    QCOMPARE(written.LoadFile(QFile::encodeName(target).constData(), password.toUtf8().constData()), 0);
    missing = MissingEdits(written);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}
