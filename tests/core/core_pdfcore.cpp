// The document core's life cycle: what it builds, how opening succeeds and fails, blank documents,
// the state queries, and how the comment and element modules follow the core's undo module.

#include "attachmentmodule.h"
#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "kvtest.h"
#include "linkmodule.h"
#include "outlinemodule.h"
#include "pagemanagemodule.h"
#include "pdfcoretestutil.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "searchmodule.h"
#include "selectionmodule.h"
#include "threadspy.h"
#include "undomodule.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace CoreTest;

namespace {

// How many files in folder (named or not: private copies have no name) this process holds open.
int FilesHeldOpenIn(const QString& folder)
{
    // The links under /proc show resolved paths, so the folder has to be resolved too. The closing
    // slash keeps a folder such as "copies-plain2" from matching "copies-plain". The folder must
    // exist: canonicalPath() is empty for a missing one, and the prefix would shrink to a bare
    // slash.
    const QByteArray prefix = QFile::encodeName(QDir(folder).canonicalPath()) + '/';
    // Device and inode together identify a file, so several descriptors on one file count as one.
    std::set<std::pair<dev_t, ino_t>> files;
    // QDir::System is needed for links whose target has no name any more; Qt treats those as
    // broken links and would otherwise leave them out.
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
        char target[4096];
        const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd);
        // readlink() adds no terminating zero and answers -1 on failure. The returned length
        // therefore bounds the text, and the test for a positive length skips descriptors that
        // have been closed since the listing.
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        struct stat st;
        // For a file without a name the kernel appends " (deleted)" to the path, which leaves the
        // beginning intact for the prefix test. fstat() works on the descriptor itself and so
        // needs no name.
        if (length > 0 && QByteArray(target, int(length)).startsWith(prefix) && ::fstat(fd.toInt(), &st) == 0)
            files.insert({st.st_dev, st.st_ino});
    }
    return int(files.size());
}

} // namespace

// Each test builds its own CPdfCore, so the tests share nothing but the folder m_dir. A new test
// should pick file names that no other test uses.
class CorePdfCoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buildsRenderersAndModulesWithTheirOwner();
    void openFailures_data();
    void openFailures();
    void failedOpenLeavesCoreReusable();
    void openWhileOpenAnswersOneAndKeepsDocument();
    void openFailingOnOneInstanceLeavesNoHalfOpenDocument_data();
    void openFailingOnOneInstanceLeavesNoHalfOpenDocument();
    void openWhileEveryPoolThreadIsBusy();
    void thumbnailsDrawTheOpenDocument_data();
    void thumbnailsDrawTheOpenDocument();
    void passwordRetryOpensDocument();
    void createBlankMakesTemporaryDocument();
    void stateQueriesFollowTheDocument();
    void refreshRendersPagesAgain();
    void undoStepsReachCommentAndElementModules();
    void resetAfterPageChangeClearsSelections();
    void commentModuleSelectsOnlyWhatMayBeEdited();
    void commentNoteShowsAndHides();
    void cursorFolderLiesInResources();

private:
    // Writes a PDF with the given number of pages and answers its full path, or an empty string if
    // writing failed; the Open() that follows then reports the failure.
    QString Fixture(const QString& name, int pages = 2);

    // Holds the fixtures and output of these tests and is deleted with its contents at the end.
    QTemporaryDir m_dir;
};

void CorePdfCoreTest::initTestCase()
{
    // Qt Test skips the remaining tests when this function fails, so they can rely on the folder
    // being there.
    QVERIFY(m_dir.isValid());
}

QString CorePdfCoreTest::Fixture(const QString& name, int pages)
{
    const QString path = m_dir.filePath(name);
    return MakePdf(path, pages) ? path : QString();
}

// Checks a core before any document is opened: the renderers and modules already exist, so callers
// can connect to them early, while all document state is empty.
void CorePdfCoreTest::buildsRenderersAndModulesWithTheirOwner()
{
    CPdfCore core;
    QVERIFY(core.GetPageRender());
    QVERIFY(core.GetTextRender());
    QVERIFY(core.GetThumbRender());
    const QList<PdfBaseModule*> modules{core.GetUndoModule(),       core.GetDisplayModule(),
                                        core.GetOutlineModule(),    core.GetCommentModule(),
                                        core.GetSelectionModule(),  core.GetLinkModule(),
                                        core.GetSearchModule(),     core.GetPageManageModule(),
                                        core.GetAttachmentModule(), core.GetElementModule()};
    for (PdfBaseModule* module : modules) {
        QVERIFY(module);
        QCOMPARE(module->GetOwner(), &core);
        // The modules know their core through GetOwner() and not as a QObject parent, so the usual
        // deletion of children by a parent does not apply to them.
        QVERIFY(!module->parent());
    }
    QVERIFY(!core.GetDocument());
    QVERIFY(core.GetFilePath().isEmpty());
    QVERIFY(!core.HasTempFile());
    QVERIFY(!core.IsDirty());
    // Without a document Save() has nothing to do and counts as success, whereas SaveAs() and
    // Encrypt() were asked for a result they cannot give and answer kFileError.
    QCOMPARE(core.Save(), 0);
    QCOMPARE(core.SaveAs(m_dir.filePath(QStringLiteral("none.pdf")), false), int(CPdfCore::kFileError));
    QCOMPARE(core.Encrypt(0, QStringLiteral("a"), QString()), int(CPdfCore::kFileError));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("none.pdf"))));
}

// Three stages of failure, each with its own answer: no file, a file without the PDF signature,
// and a file that has the signature but no usable body.
void CorePdfCoreTest::openFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("answer");
    QTest::newRow("missing file") << QByteArray() << int(PDFCORE_ERROR_FILE);
    QTest::newRow("not a PDF") << QByteArray("hello, this is text\n") << int(PDFCORE_ERROR_NOT_PDF);
    QTest::newRow("damaged PDF") << QByteArray("%PDF-1.7\nthis is no PDF body at all\n")
                                 << int(PDFCORE_ERROR_FORMAT);
}

void CorePdfCoreTest::openFailures()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.pdf").arg(QTest::currentDataTag()));
    // Empty content stands for the missing file, so nothing is written in that row.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    CPdfCore core;
    const int answer = core.Open(path, QString());
    QVERIFY(answer != 0);
    QTEST(answer, "answer");
    // A failed open must leave no trace: neither the core nor the thumbnail renderer holds a
    // document, and no path is remembered.
    QVERIFY(!core.GetDocument());
    QVERIFY(!core.GetThumbRender()->GetDocument());
    QVERIFY(core.GetFilePath().isEmpty());
}

void CorePdfCoreTest::failedOpenLeavesCoreReusable()
{
    const QString good = Fixture(QStringLiteral("good.pdf"), 3);
    const QString locked = m_dir.filePath(QStringLiteral("locked.pdf"));
    QVERIFY(MakeEncryptedPdf(locked, 0, QStringLiteral("o"), QStringLiteral("u")));
    CPdfCore core;
    // 100 is the answer for a file that needs a password when the one given does not fit, here an
    // empty one.
    QCOMPARE(core.Open(locked, QString()), 100);
    QCOMPARE(core.Open(m_dir.filePath(QStringLiteral("missing.pdf")), QString()), int(PDFCORE_ERROR_FILE));
    QVERIFY(!core.GetThumbRender()->GetDocument());

    // After two failures of different kinds the same core opens a good file, and the text and
    // thumbnail renderers receive the very document that the core holds.
    QCOMPARE(core.Open(good, QString()), 0);
    QCOMPARE(core.GetDocument()->GetPageCount(), 3);
    QCOMPARE(core.GetTextRender()->GetDocument(), core.GetDocument());
    QCOMPARE(core.GetThumbRender()->GetDocument(), core.GetDocument());
}

void CorePdfCoreTest::openWhileOpenAnswersOneAndKeepsDocument()
{
    const QString first = Fixture(QStringLiteral("first.pdf"), 1);
    const QString second = Fixture(QStringLiteral("second.pdf"), 4);
    CPdfCore core;
    QCOMPARE(core.Open(first, QString()), 0);
    PdfDocument* document = core.GetDocument();

    // A core holds one document at a time. A second open answers 1 and changes nothing: the
    // pointer, the path and the page count of 1 are still those of the first file, where the
    // second has 4 pages.
    QCOMPARE(core.Open(second, QString()), 1);
    QCOMPARE(core.GetDocument(), document);
    QCOMPARE(core.GetDocument()->GetPageCount(), 1);
    QCOMPARE(core.GetFilePath(), first);
}

void CorePdfCoreTest::openFailingOnOneInstanceLeavesNoHalfOpenDocument_data()
{
    QTest::addColumn<bool>("thumbnailsHold"); // which instance still holds another document
    QTest::newRow("thumbnail instance refuses") << true;
    QTest::newRow("page instance refuses") << false;
}

// Occupies one renderer directly, without the core knowing, so that opening through the core meets
// a refusal halfway. GetDocument() of the core reflects the page renderer, which is why the two
// cases swap the roles of the pointers below.
void CorePdfCoreTest::openFailingOnOneInstanceLeavesNoHalfOpenDocument()
{
    QFETCH(bool, thumbnailsHold);
    const QString held = Fixture(QStringLiteral("held.pdf"), 2);
    const QString wanted = Fixture(QStringLiteral("wanted.pdf"), 4);
    CPdfCore core;
    if (thumbnailsHold)
        QCOMPARE(core.GetThumbRender()->Open(held, QString()), 0);
    else
        QCOMPARE(core.GetPageRender()->Open(held, QString()), 0);

    QCOMPARE(core.Open(wanted, QString()), 1);
    // The instance that did open the file closed it again; the other keeps what it held.
    PdfDocument* opened = thumbnailsHold ? core.GetDocument() : core.GetThumbRender()->GetDocument();
    // Two pages identify the held file, since the wanted one has four.
    PdfDocument* holder = thumbnailsHold ? core.GetThumbRender()->GetDocument() : core.GetDocument();
    QVERIFY(!opened);
    QVERIFY(holder);
    QCOMPARE(holder->GetPageCount(), 2);
    QVERIFY(core.GetFilePath().isEmpty());
    // The text renderer gets a document only from a complete open, even in the row where the page
    // renderer still holds one.
    QVERIFY(!core.GetTextRender()->GetDocument());
}

void CorePdfCoreTest::openWhileEveryPoolThreadIsBusy()
{
    // The thumbnails' instance is parsed on the shared thread pool; a pool busy with long work must
    // neither block the open nor make it fail.
    const QString path = Fixture(QStringLiteral("pooled.pdf"), 3);
    // Keeps the global thread pool fully occupied for as long as it lives. The members are
    // initialized in the order of their declaration, so pool has to stand before threads, which
    // reads from it.
    struct BusyPool
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        QSemaphore started;
        QSemaphore release;
        BusyPool()
        {
            // With the limit at one thread, a single blocked task is enough to fill the pool.
            pool->setMaxThreadCount(1);
            pool->start([this] {
                started.release();
                release.acquire();
            });
            // Waits until the task really occupies the thread; before that, the pool could still
            // take up other work first.
            started.acquire();
        }
        // Lets the task go and waits for it to end before the semaphores it uses are destroyed.
        // The thread limit belongs to the whole process and is put back for the tests that follow.
        ~BusyPool()
        {
            release.release();
            pool->waitForDone();
            pool->setMaxThreadCount(threads);
        }
    } busy;
    // Declared after busy and therefore destroyed before it, so closing the document must also
    // manage without a free pool thread.
    CPdfCore core;
    QCOMPARE(core.Open(path, QString()), 0);
    QVERIFY(core.GetThumbRender()->GetDocument());
    QCOMPARE(core.GetThumbRender()->GetDocument(), core.GetDocument());
    QCOMPARE(core.GetDocument()->GetPageCount(), 3);
}

void CorePdfCoreTest::thumbnailsDrawTheOpenDocument_data()
{
    QTest::addColumn<QString>("openPassword");
    QTest::newRow("plain") << QString();
    QTest::newRow("open password") << QStringLiteral("u");
}

void CorePdfCoreTest::thumbnailsDrawTheOpenDocument()
{
    // Opening parses the file once: the thumbnails draw the view's own instance, as edited, and
    // the thumbnail and the recent-list picture come from it. One private copy of the file is all
    // the open makes.
    QFETCH(QString, openPassword);
    // The row's name is part of the file and folder names, so the second row does not find the
    // files of the first.
    const QString path = m_dir.filePath(QStringLiteral("lazy-%1.pdf").arg(QTest::currentDataTag()));
    if (openPassword.isEmpty())
        QVERIFY(MakePdf(path, 3));
    else
        QVERIFY(MakeEncryptedPdf(path, 0, QStringLiteral("o"), openPassword));
    const QString copies = m_dir.filePath(QStringLiteral("copies-%1").arg(QTest::currentDataTag()));
    CPdfCore::SetPrivateCopyFolder(copies);
    // The folder is a setting of the whole class, so it is reset on each way out, including a
    // failed check. The core is declared later and so is gone by the time the guard runs.
    const auto defaultCopies = qScopeGuard([] { CPdfCore::SetPrivateCopyFolder(QString()); });
    CPdfCore core;
    QCOMPARE(core.Open(path, openPassword), 0);
    CThumbRender* thumbs = core.GetThumbRender();
    QVERIFY(thumbs->IsShared());
    QCOMPARE(thumbs->GetDocument(), core.GetDocument());

    // Received queued on this thread, as the thumbnail list receives them.
    QObject receiver;
    int finished = 0;
    QList<QPair<QString, bool>> firstPage;
    // Naming a receiver that lives in this thread makes Qt queue signals that come from a worker.
    // The lambdas therefore run while QTRY_COMPARE processes events and need no lock for the
    // variables they change.
    connect(thumbs, &CThumbRender::SignalPageRenderFinished, &receiver, [&] { ++finished; });
    connect(thumbs, &CThumbRender::SignalFirstThumbRendered, &receiver,
            [&](const QString& pdfPath, bool hasPassword) {
                firstPage.append({pdfPath, hasPassword});
            });
    PDFCORE_OBJECT_ID id{};
    // Page ids are looked up by an index that starts at 0, while the render and selection calls
    // below count pages from 1.
    QVERIFY(core.GetDocument()->GetPageId(0, &id));
    thumbs->RequestThumb(id);
    QTRY_COMPARE(finished, 1);
    const QImage thumb = thumbs->GetThumb(id);
    // One pixel either way is allowed, so that rounding the page to whole pixels does not fail the
    // test.
    QVERIFY2(qAbs(thumb.width() - 373) <= 1, qPrintable(QString::number(thumb.width())));
    QTRY_COMPARE(firstPage.size(), 1);
    QCOMPARE(firstPage.first().first, path);
    // The flag tells whether the file was opened with a password, so it is false in the plain row
    // and true in the other.
    QCOMPARE(firstPage.first().second, !openPassword.isEmpty());
    QCOMPARE(FilesHeldOpenIn(copies), 1);
}

void CorePdfCoreTest::passwordRetryOpensDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("retry.pdf"));
    QVERIFY(MakeEncryptedPdf(path, CPdfCore::kPermitPrint, QStringLiteral("owner"), QStringLiteral("user")));
    CPdfCore core;
    // What the window's password loop does: ask again until the answer is no longer 100.
    QCOMPARE(core.Open(path, QString()), 100);
    // A wrong password gives the same answer as none, so the caller's loop needs to know only one
    // value.
    QCOMPARE(core.Open(path, QStringLiteral("nope")), 100);
    QCOMPARE(core.Open(path, QStringLiteral("user")), 0);
    QCOMPARE(core.GetOpenPassword(), QStringLiteral("user"));
    // The user password opened the file, and it is not taken for the permission password, which
    // stays empty.
    QVERIFY(core.GetPermissionPassword().isEmpty());
    // Opening alone does not show that the content was decrypted; drawing a page does.
    QVERIFY(RendersFirstPage(core.GetDocument()));
}

void CorePdfCoreTest::createBlankMakesTemporaryDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("untitled.pdf"));
    {
        CPdfCore core;
        QCOMPARE(core.CreateBlank(path, 3, QSizeF(612, 792)), 0);
        QVERIFY(core.HasTempFile());
        QCOMPARE(core.GetFilePath(), path);
        QCOMPARE(core.GetDocument()->GetPageCount(), 3);
        // Index 2 is the last of the three pages, which shows that the size is applied beyond the
        // first one.
        const PDFCORE_PAGE_SIZE size = core.GetDocument()->GetPageSize(2);
        QCOMPARE(size.width, 612.0f);
        QCOMPARE(size.height, 792.0f);
        QVERIFY(!PdfFixtures::HasTempFileBeside(path));
        // Saving keeps it the window's temporary file, removed with the window.
        core.SetDirty();
        QCOMPARE(core.Save(), 0);
        QVERIFY(core.HasTempFile());
    }
    QVERIFY(!QFileInfo::exists(path));

    // A document with no pages is refused, and the refused core must not claim a temporary file
    // that it would later remove.
    CPdfCore refused;
    QVERIFY(refused.CreateBlank(m_dir.filePath(QStringLiteral("no-pages.pdf")), 0, QSizeF(612, 792)) != 0);
    QVERIFY(!refused.GetDocument());
    QVERIFY(!refused.HasTempFile());
}

void CorePdfCoreTest::stateQueriesFollowTheDocument()
{
    const QString path = Fixture(QStringLiteral("state.pdf"));
    CPdfCore core;
    // Without a document comments count as hidden, and the three calls that follow must be
    // harmless. SetDirty() in particular leaves no mark: the document opened afterwards is clean.
    QVERIFY(!core.IsCommentsVisible());
    core.SetDirty();
    core.ShowComments(false);
    QCOMPARE(core.RefreshPage(1), 0);

    QCOMPARE(core.Open(path, QString()), 0);
    // With false the answer is the bare file name instead of the full path.
    QCOMPARE(core.GetFilePath(false), QFileInfo(path).fileName());
    QVERIFY(core.IsCommentsVisible());
    core.ShowComments(false);
    QVERIFY(!core.IsCommentsVisible());
    core.ShowComments(true);
    QVERIFY(core.IsCommentsVisible());
    // Hiding and showing the comments changes only the view, so the document still needs no
    // saving.
    QVERIFY(!core.IsDirty());
    core.SetDirty();
    QVERIFY(core.IsDirty());
}

// Separates two questions about a page image: whether there is one to paint from, and whether it
// is up to date. RefreshAll() makes every image outdated without dropping it, and RefreshPage()
// renders a single page anew.
void CorePdfCoreTest::refreshRendersPagesAgain()
{
    // Eight pages, so the last lies far below what the layout shows and asks texts for.
    const int pages = 8;
    const QString path = Fixture(QStringLiteral("refresh.pdf"), pages);
    CPdfCore core;
    QCOMPARE(core.Open(path, QString()), 0);
    // Once the first page is on screen the open's load checks run, and when they end the view asks
    // for its pages again: the refresh below is judged after that, not raced against it.
    ThreadSpy checksFinished(core.GetThumbRender(), &CThumbRender::SignalLoadChecksFinished);
    DisplayModule* display = core.GetDisplayModule();
    display->SetViewportMetrics(QSize(800, 600), 1.0f, 96.0f);
    display->SetupView(nullptr, nullptr, nullptr,
                       {{QStringLiteral("zoom"), 50}, {QStringLiteral("displayMode"), 1}});
    CPageRender* render = core.GetPageRender();
    for (int page = 1; page <= pages; ++page)
        render->RequestPage(page);
    // GetPageImage() answers null until a current image exists, so this waits for all eight pages
    // to be rendered once.
    for (int page = 1; page <= pages; ++page)
        QTRY_VERIFY_WITH_TIMEOUT(!render->GetPageImage(page).isNull(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(checksFinished.count() > 0, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(display->IsFirstPageShown(), 5000);
    // Delivers what is already queued, since handling it may start further rendering; only then
    // does waiting for the renderer to become idle mean something.
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), 5000);

    // Every cached image is kept to paint from, but none counts as current any more.
    core.RefreshAll();
    // The old image is still there, but GetPageImage() no longer hands it out as current.
    for (int page = 1; page <= pages; ++page) {
        QVERIFY(render->HasWholePageImage(page));
        QVERIFY(render->GetPageImage(page).isNull());
    }
    // A refreshed page is rendered again at once, with its text; the others wait to be asked for.
    QVERIFY(!core.GetTextRender()->IsPageCached(pages));
    QCOMPARE(core.RefreshPage(pages), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!render->GetPageImage(pages).isNull(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(core.GetTextRender()->IsPageCached(pages), 5000);
    // Page 1 is still outdated: refreshing page 8 did not render the others along with it.
    QVERIFY(render->GetPageImage(1).isNull());
}

// Emits the undo module's signals by hand, without any real edit, to check only how they are
// passed on. The undo module names a page by its object id and the other modules report its number
// counted from 1, so the id at index 1 arrives as 2.
void CorePdfCoreTest::undoStepsReachCommentAndElementModules()
{
    const QString path = Fixture(QStringLiteral("undo.pdf"), 2);
    CPdfCore core;
    QCOMPARE(core.Open(path, QString()), 0);
    PDFCORE_OBJECT_ID secondPage{};
    QVERIFY(core.GetDocument()->GetPageId(1, &secondPage));
    QSignalSpy comments(core.GetCommentModule(), &CommentModule::SignalUndoCommentChanged);
    QSignalSpy elements(core.GetElementModule(), &ElementModule::SignalUndoElementChanged);

    emit core.GetUndoModule()->SignalUndoOpComment(true, PDFCORE_UNDO_OP_ADDED, secondPage,
                                                   PDFCORE_OBJECT_ID{7, 0});
    emit core.GetUndoModule()->SignalUndoOpElement(false, PDFCORE_UNDO_OP_CHANGED, secondPage);
    // This operation type is not passed on, which is why the count of element signals below is 1
    // and not 2.
    emit core.GetUndoModule()->SignalUndoOpElement(false, PDFCORE_UNDO_OP_TYPE(3), secondPage);

    QCOMPARE(comments.count(), 1);
    QCOMPARE(comments.at(0).at(0).toInt(), 2);
    QCOMPARE(elements.count(), 1);
    QCOMPARE(elements.at(0).at(0).toInt(), 2);
}

void CorePdfCoreTest::resetAfterPageChangeClearsSelections()
{
    const QString path = Fixture(QStringLiteral("reset.pdf"), 2);
    CPdfCore core;
    QCOMPARE(core.Open(path, QString()), 0);
    PDFCORE_PAGE_ELEMENT block{};
    block.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
    core.GetElementModule()->SelectElement(1, block);
    // The spies are attached after the selection was made, so they count only what the reset
    // itself sends.
    QSignalSpy elementSelected(core.GetElementModule(), &ElementModule::SignalElementSelected);
    QSignalSpy commentToolbar(core.GetCommentModule(), &CommentModule::SignalPopupCommentToolbar);

    core.ResetAfterPageChange();
    QVERIFY(core.IsDirty());
    QCOMPARE(elementSelected.count(), 1);
    QCOMPARE(commentToolbar.count(), 1);
    // False asks for the toolbar to be hidden. The signal is sent even though no comment was
    // selected, so that a toolbar left open cannot outlive the page change.
    QCOMPARE(commentToolbar.at(0).at(0).toBool(), false);
    QVERIFY(!core.GetCommentModule()->HasSelectedComment());
}

namespace {

// A fixture whose first page carries one square comment; answers its id (zero when it is missing).
PDFCORE_OBJECT_ID OpenWithSquareComment(CPdfCore& core, const QString& path)
{
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    spec.redSquareComment = true;
    // The file is opened only if it could be written; either failure gives the zero id, which
    // callers detect by num being 0.
    if (!PdfFixtures::WriteDocument(path, spec) || core.Open(path, QString()) != 0)
        return PDFCORE_OBJECT_ID{};
    const std::vector<PDFCORE_COMMENT_INFO> comments = core.GetDocument()->GetCommentInfoList(0);
    // Any number of comments other than one also gives the zero id, because the tests could not
    // tell which one they were working with.
    return comments.size() == 1 ? comments.front().id : PDFCORE_OBJECT_ID{};
}

} // namespace

void CorePdfCoreTest::commentModuleSelectsOnlyWhatMayBeEdited()
{
    CPdfCore core;
    const PDFCORE_OBJECT_ID square =
        OpenWithSquareComment(core, m_dir.filePath(QStringLiteral("square.pdf")));
    QVERIFY(square.num > 0);
    CommentModule* comments = core.GetCommentModule();
    QSignalSpy toolbar(comments, &CommentModule::SignalPopupCommentToolbar);

    // The first selection answers the comment's type and sends one toolbar signal. Zero is the
    // answer when nothing gets selected.
    QCOMPARE(comments->SelectComment(1, square, true), int(PDFCORE_COMMENT_RECTANGLE));
    QVERIFY(comments->HasSelectedComment());
    QCOMPARE(toolbar.count(), 1);
    // The comment already selected answers its type at once.
    QCOMPARE(comments->SelectComment(1, square, false), int(PDFCORE_COMMENT_RECTANGLE));
    QCOMPARE(toolbar.count(), 1);

    // Page 0 with an empty id clears the selection, which sends the toolbar signal once more, this
    // time with false.
    QCOMPARE(comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false), 0);
    QVERIFY(!comments->HasSelectedComment());
    QCOMPARE(toolbar.count(), 2);
    QCOMPARE(toolbar.last().at(0).toBool(), false);

    // Hidden comments cannot be selected for editing.
    core.ShowComments(false);
    QCOMPARE(comments->SelectComment(1, square, false), 0);
    core.ShowComments(true);
    // The id is valid but belongs to page 1. With page 2 it is refused, so the page and the id
    // have to agree.
    QCOMPARE(comments->SelectComment(2, square, false), 0);
}

// Page 0 is ignored even with a valid id, while page -1 with an empty id and page 1 with the real
// one each send a signal. That makes two signals from three calls, both with empty texts, since
// the square comment carries no note.
void CorePdfCoreTest::commentNoteShowsAndHides()
{
    CPdfCore core;
    const PDFCORE_OBJECT_ID square = OpenWithSquareComment(core, m_dir.filePath(QStringLiteral("note.pdf")));
    QVERIFY(square.num > 0);
    QSignalSpy notes(core.GetCommentModule(), &CommentModule::SignalShowCommentNote);

    core.GetCommentModule()->ShowCommentNote(0, square);
    QCOMPARE(notes.count(), 0);
    core.GetCommentModule()->ShowCommentNote(-1, PDFCORE_OBJECT_ID{});
    core.GetCommentModule()->ShowCommentNote(1, square);
    QCOMPARE(notes.count(), 2);
    for (const QList<QVariant>& note : notes) {
        QVERIFY(note.at(0).toString().isEmpty());
        QVERIFY(note.at(1).toString().isEmpty());
    }
}

void CorePdfCoreTest::cursorFolderLiesInResources()
{
    const QString folder = PdfBaseModule::GetCursorDirPath();
    // The leading colon marks a path inside the compiled resources. The closing slash is part of
    // the result, so a file name can be appended directly.
    QCOMPARE(folder, QStringLiteral(":/res/conf/common/cur/"));
}

KVTEST_MAIN(CorePdfCoreTest)
#include "core_pdfcore.moc"
