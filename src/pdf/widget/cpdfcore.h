#pragma once

#include "oxpdf_global.h"

#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class AttachmentModule;
class CommentModule;
class DocumentRecovery;
class CPageRender;
class CTextRender;
class CThumbRender;
class DisplayModule;
class ElementModule;
class FormModule;
class LinkModule;
class OutlineModule;
class PageManageModule;
class PdfDocument;
class SearchModule;
class SelectionModule;
class UndoModule;

// The heart of one document window: owns the three background renderers and the document modules,
// opens the document in them and performs the operations that replace the document on disk (save,
// save as, rename, encrypt, decrypt). After a save the document goes on as it is, with its undo
// history; after the others it reopens the result so the window goes on showing it. It keeps the passwords
// the document was opened with (in memory only, never logged) and answers the permission questions.
//
// Every write goes through a temporary file beside the target, is flushed to disk and renamed over
// the target, so a failed or interrupted save leaves the previous file byte for byte as it was.
class OXPDF_EXPORT CPdfCore : public QObject
{
    Q_OBJECT

public:
    // Answers of the document operations besides 0 (success) and the engine's own codes.
    enum ResultCode
    {
        // The file could not be written or put in place; the document on disk is unchanged.
        kFileError = -1,
        // The new file is in place, but opening it again failed: the window has no document now.
        kReopenFailed = -2,
    };

    // Permission bits of a PDF document that the questions below test.
    enum PermissionBit
    {
        kPermitPrint = 0x4,
        kPermitModify = 0x8,
        kPermitCopy = 0x10,
        kPermitAnnotate = 0x20,
        kPermitFillForms = 0x100,
        kPermitAssemble = 0x400,
    };

    explicit CPdfCore(QObject* parent = nullptr);
    ~CPdfCore() override;

    // The engine's global shutdown; once at program exit, after every core is gone.
    static void DestroyEngine();
    // Where the engine keeps its private copies of open files (the application's cache folder).
    static void SetPrivateCopyFolder(const QString& folder);

    int Open(const QString& path, const QString& password);
    // Open reads the file (and repairs a damaged one) through runner, which may do that on another
    // thread and keep the caller's events going; it returns once the step is done. Unset, the
    // step runs on the calling thread.
    void SetStepRunner(std::function<void(const std::function<void()>&)> runner)
    {
        m_stepRunner = std::move(runner);
    }
    // The next Open reads the document from a recovery copy (entry id of the recovery folder): it
    // stands for the file at its path, with the copy's edits as unsaved changes.
    // origin: what the original file was when the copy was written (see DocumentRecovery::Entry).
    void SetRecoverySource(const QString& copyPath, const QString& id,
                           const QByteArray& origin = QByteArray());
    DocumentRecovery* GetRecovery() const { return m_recovery.get(); }
    // A new document of its own file at path; restoring a blank document's recovery copy (see
    // SetRecoverySource), the password opens a copy the user protected (100 when it needs one).
    int CreateBlank(const QString& path, int pageCount, const QSizeF& pageSize,
                    const QString& password = QString());
    int Save();
    int SaveAs(const QString& path, bool removeOld);
    // Writes the document as the window shows it to path (a print job's copy); the document stays
    // as it was, unsaved changes and file alike. 0 on success.
    int WritePrintCopy(const QString& path);
    int Rename(const QString& path);
    int Encrypt(int permissions, const QString& permissionPassword, const QString& openPassword);
    int EncryptTo(const QString& path, int permissions, const QString& permissionPassword,
                  const QString& openPassword);

    bool IsDirty() const;
    // The file was damaged and the document repaired while opening; the repair counts as an
    // unsaved change until the document is saved.
    bool IsRepaired() const;
    void SetDirty();
    // What became of the document's file on disk since it was opened (PDFCORE_FILE_STATE): another
    // program may have removed or replaced it, or written over it, which makes saves impossible.
    int GetFileState() const;
    void ShowComments(bool visible);
    bool IsCommentsVisible() const;
    int RefreshPage(int pageNo);
    void RefreshAll();
    // Only the area of the page (page coordinates) changed: that part of each picture of the page
    // is drawn again over it, the rest stays. Its thumbnail and text wait for RefreshPageAside.
    void RefreshPageArea(int pageNo, const QRectF& area);
    // The thumbnail and text of a page whose pictures RefreshPageArea kept up to date.
    void RefreshPageAside(int pageNo);
    void ResetAfterPageChange();
    // What ResetAfterPageChange does except marking the document changed: for an undone or redone
    // page edit, whose change state the engine's history already knows.
    void ReloadPageStructure();
    void ClearTextCache();

    PdfDocument* GetDocument() const;
    CPageRender* GetPageRender() const { return m_pageRender.get(); }
    CTextRender* GetTextRender() const { return m_textRender.get(); }
    CThumbRender* GetThumbRender() const { return m_thumbRender.get(); }
    DisplayModule* GetDisplayModule() const { return m_displayModule.get(); }
    OutlineModule* GetOutlineModule() const { return m_outlineModule.get(); }
    CommentModule* GetCommentModule() const { return m_commentModule.get(); }
    SelectionModule* GetSelectionModule() const { return m_selectionModule.get(); }
    SearchModule* GetSearchModule() const { return m_searchModule.get(); }
    LinkModule* GetLinkModule() const { return m_linkModule.get(); }
    UndoModule* GetUndoModule() const { return m_undoModule.get(); }
    PageManageModule* GetPageManageModule() const { return m_pageManageModule.get(); }
    AttachmentModule* GetAttachmentModule() const { return m_attachmentModule.get(); }
    ElementModule* GetElementModule() const { return m_elementModule.get(); }
    FormModule* GetFormModule() const { return m_formModule.get(); }

    QString GetFilePath(bool fullPath = true) const;
    QString GetOpenPassword() const { return m_openPassword; }
    QString GetPermissionPassword() const { return m_permissionPassword; }
    QString GetReopenPassword() const;
    bool HasTempFile() const { return !m_tempPath.isEmpty(); }

    // Permissions: the owner may do everything, anyone else what the document's bits allow.
    bool IsOwner(const QString& password = QString());
    bool CanPrint();
    bool CanCopy();
    bool CanAnnotate();
    bool CanModify();
    // Filling in form fields: allowed by its own bit or by the bit that allows comments.
    bool CanFillForms();
    int GetEditRights();
    bool IsEncrypted() const;
    int GetPermissions() const;

    // Whether the window's first screen of the document is drawn: the view's first visible pages and
    // the thumbnails asked for with them are drawn, or found undrawable (true without a document:
    // nothing to wait for).
    bool IsFirstScreenDrawn() const;

signals:
    // Once, when the first screen is drawn (see IsFirstScreenDrawn).
    void SignalFirstScreenDrawn();
    // The checks the opening left for later found the file damaged and read it again: the page
    // count, sizes and ids may have changed, and the view has taken them already.
    void SignalPagesReread();

private:
    using FileWriter = std::function<int(const QString& tempPath)>;

    void SlotLoadChecksFinished(bool pagesChanged);
    void NoteFirstScreen();

    void ClassifyPassword(const QString& password);
    bool IsPermitted(int bit);
    void CloseRenderers();
    // Opens the file just written in the closed renderers; kReopenFailed when that fails.
    int Reopen(const QString& path, const QString& password, bool writeThumb);
    // Closes and reopens the document's own file after it was rewritten.
    int ReopenInPlace(const QString& password);
    void WriteFirstThumb();
    int WriteDocumentTo(const QString& path);
    int WriteEncryptedTo(const QString& path, int permissions, const QString& permissionPassword,
                         const QString& openPassword);
    bool IsOwnFile(const QString& path) const;

    QString m_tempPath;
    QString m_filePath;
    // Where saves in place go: the file m_filePath named when it was opened (a symbolic link is
    // followed once, so the link stays and the file it pointed to gets the data).
    QString m_writePath;
    QString m_openPassword;
    QString m_permissionPassword;
    QString m_recoveryCopy;
    QString m_recoveryId;
    QByteArray m_recoveryOrigin;
    std::function<void(const std::function<void()>&)> m_stepRunner;
    // The view's renderer has worked off a request; the first screen is drawn.
    bool m_viewPageRendered = false;
    bool m_firstScreenDrawn = false;

    // Members go in reverse order of declaration: the modules first (element first, display last),
    // then the thumbnail, text and page renderers.
    std::unique_ptr<CPageRender> m_pageRender;
    std::unique_ptr<CTextRender> m_textRender;
    std::unique_ptr<CThumbRender> m_thumbRender;
    std::unique_ptr<DisplayModule> m_displayModule;
    std::unique_ptr<OutlineModule> m_outlineModule;
    std::unique_ptr<CommentModule> m_commentModule;
    std::unique_ptr<SelectionModule> m_selectionModule;
    std::unique_ptr<SearchModule> m_searchModule;
    std::unique_ptr<LinkModule> m_linkModule;
    std::unique_ptr<UndoModule> m_undoModule;
    std::unique_ptr<PageManageModule> m_pageManageModule;
    std::unique_ptr<AttachmentModule> m_attachmentModule;
    std::unique_ptr<ElementModule> m_elementModule;
    std::unique_ptr<FormModule> m_formModule;
    // Last: it goes first, waiting for a copy being written from the document.
    std::unique_ptr<DocumentRecovery> m_recovery;
};
