#include "cpdfcore.h"

#include "attachmentmodule.h"
#include "commentmodule.h"
#include "cpagerender.h"
#include "ctextrender.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "documentprefetch.h"
#include "documentrecovery.h"
#include "elementmodule.h"
#include "formmodule.h"
#include "linkmodule.h"
#include "outlinemodule.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "searchmodule.h"
#include "selectionmodule.h"
#include "undomodule.h"

#include <cstring>
#include <pdfcore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>

#include <algorithm>
#include <functional>

namespace {

Q_LOGGING_CATEGORY(lcCore, "korvan.pdfcore")

// Written without encryption, every permission granted: how both passwords are removed.
const int kAllPermissions = -4;

// The file a write to path replaces: the file a symbolic link names, so the link survives.
QString ResolveLink(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? info.symLinkTarget() : real;
}

// Hands the core's writer to the engine's atomic file writer, which every file write shares.
struct WriteJob
{
    const std::function<int(const QString&)>* writer;
    int code;
};

int RunWriter(const char* tempPath, void* arg)
{
    auto* job = static_cast<WriteJob*>(arg);
    job->code = (*job->writer)(QFile::decodeName(tempPath));
    return job->code == 0 ? PDFCORE_OK : PDFCORE_ERROR_WRITE;
}

// Writes target atomically (see PDFCORE_WriteFileAtomically): the writer fills a temporary file
// beside it, which replaces the target only once it is complete and on disk. Answers 0, the
// writer's code, or kFileError; on any failure the target is untouched and no temporary file is left.
int WriteAtomically(const QString& path, const std::function<int(const QString&)>& writer)
{
    WriteJob job{&writer, 0};
    const int result = PDFCORE_WriteFileAtomically(QFile::encodeName(path).constData(), RunWriter, &job);
    if (result == PDFCORE_OK)
        return 0;
    const int code = job.code != 0 ? job.code : CPdfCore::kFileError;
    qCWarning(lcCore) << "Writing" << path << "failed with code" << code;
    return code;
}

// Writes the document itself atomically. The engine marks the document clean as soon as it has
// written the temporary file; when that file could not take the target's place, the changes are
// still unsaved, and the document says so again.
int WriteDocumentAtomically(PdfDocument* document, const QString& path,
                            const std::function<int(const QString&)>& writer)
{
    const bool wasDirty = document->IsDocDirty();
    const int code = WriteAtomically(path, writer);
    if (code != 0 && wasDirty)
        document->SetDocDirty();
    return code;
}

int CopyFileTo(const QString& source, const QString& tempPath)
{
    QFile::remove(tempPath);
    return QFile::copy(source, tempPath) ? 0 : CPdfCore::kFileError;
}

} // namespace

CPdfCore::CPdfCore(QObject* parent) : QObject(parent)
{
    PDFCORE_INIT_INFO info{};
    PDFCORE_Init(&info);

    m_pageRender = std::make_unique<CPageRender>();
    m_pageRender->SetCore(this);
    m_textRender = std::make_unique<CTextRender>();
    m_thumbRender = std::make_unique<CThumbRender>();
    m_thumbRender->SetPageImageSource(
        [this](const PDFCORE_OBJECT_ID& pageId) { return m_pageRender->GetPageImage(pageId); });
    m_thumbRender->SetPageImagePending(
        [this](const PDFCORE_OBJECT_ID& pageId) { return m_pageRender->IsDrawingWholePage(pageId); });
    connect(
        m_pageRender.get(), &CPageRender::SignalPageRendered, m_thumbRender.get(),
        [thumbs = m_thumbRender.get()] { thumbs->ViewPageDrawn(); }, Qt::DirectConnection);

    // The comment and element modules connect to the undo module and the search module to the text
    // renderer when they get their owner, so those exist first.
    m_undoModule = std::make_unique<UndoModule>();
    m_undoModule->SetOwner(this);
    m_displayModule = std::make_unique<DisplayModule>();
    m_displayModule->SetOwner(this);
    m_outlineModule = std::make_unique<OutlineModule>();
    m_outlineModule->SetOwner(this);
    m_commentModule = std::make_unique<CommentModule>();
    m_commentModule->SetOwner(this);
    m_selectionModule = std::make_unique<SelectionModule>();
    m_selectionModule->SetOwner(this);
    m_linkModule = std::make_unique<LinkModule>();
    m_linkModule->SetOwner(this);
    m_searchModule = std::make_unique<SearchModule>();
    m_searchModule->SetOwner(this);
    m_pageManageModule = std::make_unique<PageManageModule>();
    m_pageManageModule->SetOwner(this);
    m_attachmentModule = std::make_unique<AttachmentModule>();
    m_attachmentModule->SetOwner(this);
    m_elementModule = std::make_unique<ElementModule>();
    m_elementModule->SetOwner(this);
    m_formModule = std::make_unique<FormModule>();
    m_formModule->SetOwner(this);

    // The whole-file checks a document opens without run once its first page is on screen and the
    // thumbnails asked for by then are drawn and shown (they hold the document's lock, and the pages
    // beside the first wait for them). Edits and saves never run before them: the engine runs them
    // first if they are still waiting.
    connect(m_displayModule.get(), &DisplayModule::SignalFirstPageShown, this,
            [this] { m_thumbRender->FinishLoadChecksWhenIdle(); });
    // The first screen is drawn once the view's renderer and the thumbnails' worker have both worked
    // off what they were asked for (the view asks only for its visible pages until then).
    connect(
        m_pageRender.get(), &CPageRender::SignalPageRendered, this,
        [this] {
            m_viewPageRendered = true;
            NoteFirstScreen();
        },
        Qt::QueuedConnection);
    connect(m_thumbRender.get(), &CThumbRender::SignalThumbsDrawn, this, &CPdfCore::NoteFirstScreen,
            Qt::QueuedConnection);
    connect(m_thumbRender.get(), &CThumbRender::SignalLoadChecksFinished, this,
            &CPdfCore::SlotLoadChecksFinished, Qt::QueuedConnection);
    m_thumbRender->SetShowWait([display = m_displayModule.get()](std::function<void()> shown) {
        return display->CallWhenViewSettled(std::move(shown));
    });

    // A blank document stands for no file of the user's: its copy comes back as a new document.
    m_recovery =
        std::make_unique<DocumentRecovery>([this](DocumentRecovery::ViewState* state) -> PdfDocument* {
            PdfDocument* document = GetDocument();
            if (!document)
                return nullptr;
            state->path = m_filePath;
            state->untitled = HasTempFile();
            state->pageIndex = std::max(0, m_displayModule->GetCurrentPage() - 1);
            state->zoom = m_displayModule->GetZoom();
            return document;
        });
}

CPdfCore::~CPdfCore()
{
    // A normal close, saved or not: the copy goes (after any write in progress).
    m_recovery.reset();
    // The page renderer's worker reads the display module, which goes before the renderer does.
    m_pageRender->Stop();
    CloseRenderers();
    m_pageRender->ClearCache();
    if (!m_tempPath.isEmpty())
        QFile::remove(m_tempPath);
}

void CPdfCore::SetPrivateCopyFolder(const QString& folder)
{
    QDir().mkpath(folder);
    PDFCORE_SetPrivateCopyFolder(QFile::encodeName(folder).constData());
}

void CPdfCore::DestroyEngine()
{
    DocumentPrefetch::Discard();
    PDFCORE_Destroy();
}

void CPdfCore::SetRecoverySource(const QString& copyPath, const QString& id, const QByteArray& origin)
{
    m_recoveryCopy = copyPath;
    m_recoveryId = id;
    m_recoveryOrigin = origin;
}

int CPdfCore::Open(const QString& path, const QString& password)
{
    PDFCORE_RECOVERY_ORIGIN origin{};
    const bool hasOrigin = m_recoveryOrigin.size() == int(sizeof origin);
    if (hasOrigin)
        std::memcpy(&origin, m_recoveryOrigin.constData(), sizeof origin);
    const int pageCode =
        m_pageRender->Open(path, password, m_recoveryCopy, hasOrigin ? &origin : nullptr, m_stepRunner);
    if (pageCode != 0)
        return pageCode;
    if (!m_recoveryCopy.isEmpty()) {
        m_recovery->Adopt(m_recoveryId);
        m_recoveryCopy.clear();
        m_recoveryId.clear();
        m_recoveryOrigin.clear();
    }
    // The thumbnails draw the document as edited, from the view's own instance under the engine's
    // lock: a thumbnail holds the lock a few milliseconds, while a second instance would have to be
    // written out and parsed again after every edit.
    PdfDocument* document = m_pageRender->GetDocument();
    const int thumbCode = m_thumbRender->ShareDocument(document, path, document->NeedPassword());
    if (thumbCode != 0) {
        // Nothing of a failed open stays behind, so the core can open a file again.
        m_pageRender->CloseDocument();
        return thumbCode;
    }
    m_textRender->SetDocument(m_pageRender->GetDocument());
    // The page below the first one would take the document's lock from the thumbnails shown beside
    // the first page; it is drawn once they are (the load checks run then).
    m_displayModule->HoldNeighbours(true);
    m_filePath = path;
    m_writePath = ResolveLink(path);
    ClassifyPassword(password);
    m_tempPath.clear();
    // A document opened again under a view that shows pages already has no first page to wait for.
    if (m_displayModule->IsFirstPageShown())
        m_thumbRender->FinishLoadChecksWhenIdle();
    return 0;
}

void CPdfCore::SlotLoadChecksFinished(bool pagesChanged)
{
    m_displayModule->HoldNeighbours(false);
    if (!GetDocument())
        return;
    if (!pagesChanged) {
        // The pages the open did not read are read now: only pages of another size than page 1
        // move anything.
        if (m_displayModule->TakeEveryPageFacts())
            emit SignalPagesReread();
        return;
    }
    // The reader stays where they were: the page at the top of the view, as far down it as before.
    m_displayModule->KeepViewAcross([this] { ReloadPageStructure(); });
    RefreshAll();
    emit SignalPagesReread();
}

bool CPdfCore::IsFirstScreenDrawn() const
{
    return m_firstScreenDrawn || !GetDocument();
}

// Either worker may finish first.
void CPdfCore::NoteFirstScreen()
{
    if (m_firstScreenDrawn || !m_viewPageRendered || m_pageRender->IsBusy() ||
        m_thumbRender->HasThumbsToDraw())
        return;
    m_firstScreenDrawn = true;
    emit SignalFirstScreenDrawn();
}

void CPdfCore::ClassifyPassword(const QString& password)
{
    m_openPassword.clear();
    m_permissionPassword.clear();
    PdfDocument* document = GetDocument();
    if (!document)
        return;
    PDFCORE_DOC_AUTH_INFO auth{};
    document->GetDocAuthInfo(&auth);
    const int granted = document->AuthenticatePassword(password.toUtf8().constData());
    if (auth.hasOpenPassword && (granted & PDFCORE_AUTH_OPEN))
        m_openPassword = password;
    if (auth.hasPermissionPassword && (granted & PDFCORE_AUTH_PERMISSION))
        m_permissionPassword = password;
}

int CPdfCore::CreateBlank(const QString& path, int pageCount, const QSizeF& pageSize, const QString& password)
{
    int code = 0;
    if (!m_recoveryCopy.isEmpty()) {
        // A blank document restored: its own file is made from the recovery copy, which Open then
        // reads as that file's document, its edits unsaved.
        const QString copy = m_recoveryCopy;
        // Its own file is made here, from the copy: no file of the user's to compare with.
        m_recoveryOrigin.clear();
        code = WriteAtomically(path, [&](const QString& tempPath) { return CopyFileTo(copy, tempPath); });
    } else {
        auto document = std::make_unique<PdfDocument>(true);
        const PDFCORE_PAGE_SIZE size{float(pageSize.width()), float(pageSize.height())};
        code = document->NewDoc(pageCount, size);
        if (code != 0)
            return code;
        code = WriteAtomically(
            path, [&](const QString& tempPath) { return document->Save(tempPath.toUtf8().constData()); });
    }
    if (code != 0)
        return code;
    code = Open(path, password);
    if (code != 0) {
        QFile::remove(path);
        return code;
    }
    m_tempPath = path;
    return 0;
}

int CPdfCore::Save()
{
    PdfDocument* document = GetDocument();
    if (!document || !document->IsDocDirty())
        return 0;
    const int code = WriteDocumentTo(m_writePath);
    if (code != 0)
        return code;
    // The document goes on as it is, so its undo history reaches back past the save. Only a file
    // that cannot even be read back makes the window open it again (and learn that it failed).
    m_recovery->RemoveCopy();
    if (document->AdoptSavedFile(QFile::encodeName(m_filePath).constData()) != 0)
        return ReopenInPlace(GetReopenPassword());
    WriteFirstThumb();
    return 0;
}

int CPdfCore::SaveAs(const QString& path, bool removeOld)
{
    PdfDocument* document = GetDocument();
    if (!document)
        return kFileError;
    if (IsOwnFile(path)) {
        // Writing the file over itself is a plain save; the user chose to keep it where it is.
        const int code = Save();
        if (code == 0)
            m_tempPath.clear();
        return code;
    }
    const QString oldPath = m_filePath;
    // The file on disk is the document only while nobody else has changed it: otherwise the copy is
    // written from the document itself (which the engine refuses when the file was written over),
    // and the file standing under the old name now is another program's, never removed.
    const bool fileIsDocument = GetFileState() == PDFCORE_FILE_UNCHANGED;
    const int code =
        document->IsDocDirty() || !fileIsDocument
            ? WriteDocumentTo(path)
            : WriteAtomically(path, [&](const QString& tempPath) { return CopyFileTo(oldPath, tempPath); });
    if (code != 0)
        return code;
    m_recovery->RemoveCopy();
    const bool dropOld = (removeOld && fileIsDocument) || !m_tempPath.isEmpty();
    // The document goes on as the new file's, with its undo history, as after a save; only a file
    // that cannot even be read back is opened again.
    if (document->AdoptSavedFile(QFile::encodeName(path).constData()) == 0) {
        if (dropOld)
            QFile::remove(oldPath);
        m_filePath = path;
        m_writePath = ResolveLink(path);
        m_tempPath.clear();
        m_thumbRender->SetFilePath(path);
        if (!removeOld)
            WriteFirstThumb();
        return 0;
    }
    const QString password = GetReopenPassword();
    CloseRenderers();
    if (dropOld)
        QFile::remove(oldPath);
    return Reopen(path, password, !removeOld);
}

int CPdfCore::WritePrintCopy(const QString& path)
{
    PdfDocument* document = GetDocument();
    return document ? document->SaveCopy(path.toUtf8().constData()) : kFileError;
}

int CPdfCore::Rename(const QString& path)
{
    return SaveAs(path, true);
}

// Encryption reopens the file it wrote: the document in memory keeps the security handler, the
// passwords and the permissions of the file it was read from, and every later save or recovery copy
// appends to that file's objects, so it cannot go on as the document of a file protected otherwise.
int CPdfCore::Encrypt(int permissions, const QString& permissionPassword, const QString& openPassword)
{
    if (!GetDocument())
        return kFileError;
    const int code = WriteEncryptedTo(m_writePath, permissions, permissionPassword, openPassword);
    return code != 0 ? code : ReopenInPlace(openPassword);
}

int CPdfCore::EncryptTo(const QString& path, int permissions, const QString& permissionPassword,
                        const QString& openPassword)
{
    if (!GetDocument())
        return kFileError;
    if (IsOwnFile(path))
        return Encrypt(permissions, permissionPassword, openPassword);
    const int code = WriteEncryptedTo(path, permissions, permissionPassword, openPassword);
    if (code != 0)
        return code;
    const QString oldTemp = m_tempPath;
    CloseRenderers();
    // A blank document's own file is no longer shown by anyone once the copy is open.
    if (!oldTemp.isEmpty())
        QFile::remove(oldTemp);
    return Reopen(path, permissionPassword.isEmpty() ? openPassword : permissionPassword, true);
}

int CPdfCore::WriteDocumentTo(const QString& path)
{
    PdfDocument* document = GetDocument();
    return WriteDocumentAtomically(document, path, [document](const QString& tempPath) {
        return document->Save(tempPath.toUtf8().constData());
    });
}

int CPdfCore::WriteEncryptedTo(const QString& path, int permissions, const QString& permissionPassword,
                               const QString& openPassword)
{
    int mode = PDFCORE_ENCRYPT_AES_256;
    if (permissionPassword.isEmpty() && openPassword.isEmpty()) {
        mode = PDFCORE_ENCRYPT_NONE;
        permissions = kAllPermissions;
    }
    PdfDocument* document = GetDocument();
    return WriteDocumentAtomically(document, path, [&](const QString& tempPath) {
        return document->SaveWithEncryption(tempPath.toUtf8().constData(), mode, permissions,
                                            permissionPassword.toUtf8().constData(),
                                            openPassword.toUtf8().constData());
    });
}

bool CPdfCore::IsOwnFile(const QString& path) const
{
    const QFileInfo target(path);
    const QFileInfo own(m_filePath);
    if (target.exists() && own.exists())
        return target.canonicalFilePath() == own.canonicalFilePath();
    return QDir::cleanPath(target.absoluteFilePath()) == QDir::cleanPath(own.absoluteFilePath());
}

void CPdfCore::CloseRenderers()
{
    if (m_recovery)
        m_recovery->Stop();
    // The text renderer borrows the page renderer's document and its page texts come from it, so both
    // go before the document does.
    m_textRender->ReleaseDocument();
    m_textRender->Clear();
    // The thumbnails draw the page renderer's document: they let go of it first.
    m_thumbRender->CloseDocument();
    m_pageRender->CloseDocument();
}

int CPdfCore::Reopen(const QString& path, const QString& password, bool writeThumb)
{
    const int code = Open(path, password);
    if (code != 0) {
        qCWarning(lcCore) << "Reopening" << path << "after writing it failed with code" << code;
        return kReopenFailed;
    }
    if (writeThumb)
        WriteFirstThumb();
    return 0;
}

int CPdfCore::ReopenInPlace(const QString& password)
{
    // A blank document's file rewritten in place is still its own, removed with the core.
    const QString tempPath = m_tempPath;
    CloseRenderers();
    const int code = Reopen(m_filePath, password, true);
    m_tempPath = tempPath;
    return code;
}

void CPdfCore::WriteFirstThumb()
{
    m_thumbRender->SaveFirstThumb(m_pageRender->GetPageImage(1));
}

bool CPdfCore::IsDirty() const
{
    PdfDocument* document = GetDocument();
    return document && document->IsDocDirty();
}

int CPdfCore::GetFileState() const
{
    PdfDocument* document = GetDocument();
    return document ? document->GetFileState() : PDFCORE_FILE_UNCHANGED;
}

bool CPdfCore::IsRepaired() const
{
    PdfDocument* document = GetDocument();
    return document && document->IsRepaired();
}

void CPdfCore::SetDirty()
{
    if (PdfDocument* document = GetDocument())
        document->SetDocDirty();
}

void CPdfCore::ShowComments(bool visible)
{
    PdfDocument* document = GetDocument();
    if (!document)
        return;
    document->ShowComments(visible);
    RefreshAll();
}

bool CPdfCore::IsCommentsVisible() const
{
    PdfDocument* document = GetDocument();
    return document && document->IsCommentsVisible();
}

int CPdfCore::RefreshPage(int pageNo)
{
    m_pageRender->MarkPageStale(pageNo);
    m_thumbRender->DropThumb(m_displayModule->GetPageId(pageNo));
    if (m_pageRender->RequestPage(pageNo) > 0)
        m_pageRender->RerenderPage(pageNo);
    m_textRender->RequestPage(pageNo);
    m_displayModule->Repaint();
    return 0;
}

void CPdfCore::RefreshPageArea(int pageNo, const QRectF& area)
{
    m_pageRender->RefreshPageArea(pageNo, area);
}

void CPdfCore::RefreshPageAside(int pageNo)
{
    m_thumbRender->DropThumb(m_displayModule->GetPageId(pageNo));
    m_textRender->RequestPage(pageNo);
}

void CPdfCore::RefreshAll()
{
    m_pageRender->MarkAllStale();
    m_thumbRender->DropAllThumbs();
    m_displayModule->Repaint();
}

void CPdfCore::ResetAfterPageChange()
{
    SetDirty();
    ReloadPageStructure();
}

void CPdfCore::ReloadPageStructure()
{
    ClearTextCache();
    m_displayModule->ReloadPages();
    m_selectionModule->ClearSelection();
    m_searchModule->StopSearch();
    m_searchModule->ClearResults();
    m_commentModule->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    m_elementModule->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
    m_formModule->Invalidate();
}

void CPdfCore::ClearTextCache()
{
    m_textRender->Clear();
}

PdfDocument* CPdfCore::GetDocument() const
{
    return m_pageRender->GetDocument();
}

QString CPdfCore::GetFilePath(bool fullPath) const
{
    return fullPath ? m_filePath : QFileInfo(m_filePath).fileName();
}

QString CPdfCore::GetReopenPassword() const
{
    return m_permissionPassword.isEmpty() ? m_openPassword : m_permissionPassword;
}
