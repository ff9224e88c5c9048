#pragma once
// PdfDocument: the only doorway to one open document of the PDF engine. It owns the engine
// handle, serialises the calls made on it from several threads, keeps the page sizes and the
// document information read at load, and turns the engine's answers into the values the rest of
// the system uses. The methods of each engine family live in pdfdocument_<family>.cpp.

#include "oxpdf_global.h"
#include "pdfcore.h"
#include "pdfhandles.h"

#include <QMetaType>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The document-information record read at load. Dates are all zero when the document has none.
struct PdfDocumentInfo
{
    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
    std::string producer;
    PDFCORE_DATETIME creationDate{};
    PDFCORE_DATETIME modificationDate{};
    std::string trapped;
    std::string copyright;
};

class OXPDF_EXPORT PdfDocument
{
public:
    explicit PdfDocument(bool threadSafe);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // ---- Life cycle and document-wide queries (pdfdocument.cpp) -------------------------------
    // 0 success, 1 already open / no pages / failure without a code, else the engine's code
    // (100: a password is needed).
    int LoadFile(const char* path, const char* password);
    // The same, leaving the whole-file checks that only edits and saves need for FinishLoadChecks
    // (see PDFCORE_LoadFileLazily): the first page shows sooner.
    int LoadFileLazily(const char* path, const char* password);
    // Runs what LoadFileLazily left for later, unless it ran (an edit or a save runs it first). True
    // when that read the file again: the page sizes kept here are read anew, and whoever shows the
    // pages must take the new count, sizes and ids. Either way every page's size and id are read
    // by then (see HasEveryPageRead).
    bool FinishLoadChecks();
    // A lazy load reads the size and id of the first pages only (what a first screen can show),
    // the rest when FinishLoadChecks runs. Until then GetPageSize and GetPageId ask the engine for
    // a page not read yet (waiting for a render in progress), and GetPageTable gives page 1's size
    // and no id for it.
    bool HasEveryPageRead() const;
    // Loads a recovery copy as the document of originalPath, with its edits as unsaved changes;
    // the codes of LoadFile.
    int LoadRecoveryCopy(const char* copyPath, const char* originalPath, const char* password,
                         const PDFCORE_RECOVERY_ORIGIN* origin = nullptr);
    // Writes a recovery copy (see PDFCORE_SaveRecoveryCopy); safe on any thread. 0 on success.
    // origin, when given, receives what the document's file was (kept with the copy for the restore).
    int SaveRecoveryCopy(const char* path, PDFCORE_RECOVERY_ORIGIN* origin = nullptr);
    // Grows with every change; editing is set while an edit session is open.
    unsigned GetChangeCount(bool* editing) const;
    int NewDoc(int pageCount, const PDFCORE_PAGE_SIZE& size);
    int Save(const char* path);
    // Writes the document to path and leaves it unsaved as it was.
    int SaveCopy(const char* path);
    int SaveWithEncryption(const char* path, int mode, int permissions, const char* permissionPassword,
                           const char* openPassword);
    void Close();
    bool IsDocDirty();
    void SetDocDirty();
    // The page tree of the file was broken and rebuilt at load (the document opens dirty).
    bool IsRepaired() const;
    // What became of the loaded file on disk since the load or the last adopted save
    // (PDFCORE_FILE_STATE).
    int GetFileState() const;
    // After a save of this document was put in place at path: the document takes that file as its
    // own and goes on as it is, undo history and all. 0 on success.
    int AdoptSavedFile(const char* path);
    bool NeedPassword();
    int AuthenticatePassword(const char* password);
    void GetDocAuthInfo(PDFCORE_DOC_AUTH_INFO* info);
    int GetPermissions();
    int GetPageCount() const;
    PDFCORE_PAGE_SIZE GetPageSize(int index) const;
    PdfDocumentInfo GetDocumentInfo() const;
    // The UTF-8 path loaded; empty for a new document or while closed.
    std::string GetFilePath() const;
    // Another instance of the loaded file for reading on another thread, opened with the password
    // this one was opened with (which never leaves the engine). It shows the file as saved, so it
    // stands for this document only while IsDocDirty is false. Null for a new document, while
    // closed, or when the file no longer opens.
    std::unique_ptr<PdfDocument> OpenReader();

    // Degrees to the engine's quarter turns: 90 -> 1, 180 -> 2, 270 -> 3, anything else -> 0.
    static int RotationToQuarterTurns(int degrees);

    // ---- Pages, rendering, page text, destinations (pdfdocument_page.cpp) ---------------------
    // Page ids and indexes come from the table read when the pages last changed: they never wait
    // for a render.
    bool GetPageId(int page, PDFCORE_OBJECT_ID* id);
    // Every page's id in page order, read in one pass (one GetPageId per page walks the tree each time).
    std::vector<PDFCORE_OBJECT_ID> GetPageIds();
    // Every page's size and id as read so far, never waiting: after a lazy load, until
    // FinishLoadChecks, the pages not read yet have page 1's size and a zero id (see
    // HasEveryPageRead). Answers how many pages lead the table with their own facts.
    int GetPageTable(std::vector<PDFCORE_PAGE_SIZE>* sizes, std::vector<PDFCORE_OBJECT_ID>* ids) const;
    int GetPageIndex(const PDFCORE_OBJECT_ID& id);
    void ClosePage(int page, bool flag);
    bool IsScannedPage(int page, float threshold);
    // Only tries the lock: false ("nothing there") at once while another thread holds it, with
    // busy (when given) set. For the pointer's hover feedback, which must never wait behind a
    // render (the next move asks again), and for a right-click, which asks again once it is free.
    bool GetPageElementAtPos(int page, const PDFCORE_POINT& point, PDFCORE_PAGE_ELEMENT* element,
                             bool* busy = nullptr);
    // Waits for a render in progress: a click or a menu must be answered by what lies there.
    bool GetPageElementAtPosBlocking(int page, const PDFCORE_POINT& point, PDFCORE_PAGE_ELEMENT* element);
    // For tests only: holds the document as a render on another thread does, until released.
    std::unique_lock<std::mutex> HoldForTest() { return std::unique_lock<std::mutex>(m_mutex); }
    // stop: null, or a PDFCORE_RENDER_STOP that another thread may use to end the render early.
    PdfBitmapPtr RenderPageBitmap(int page, int format, float scale, int rotation, const PDFCORE_RECT* area,
                                  int flags, PDFCORE_RENDER_STOP* stop);
    PdfPageTextPtr CreatePageText(int page);
    bool GetPageDestRect(const PDFCORE_PAGE_DEST& dest, PDFCORE_RECT* rect);
    bool SetPageDestRect(const PDFCORE_RECT& rect, PDFCORE_PAGE_DEST* dest);

    // ---- Page-range edits: the page-size cache is rebuilt on success (pdfdocument_pages.cpp) --
    bool SetPageSizeInRange(const PdfPageRange& range, const PDFCORE_PAGE_SIZE& size);
    bool IncreasePageRotateInRange(const PdfPageRange& range, int quarterTurns);
    bool SplitPages(const PdfPageRange& range, bool keepPage, const PDFCORE_POINT* horizontal,
                    int horizontalCount, const PDFCORE_POINT* vertical, int verticalCount);
    bool AddPages(const PDFCORE_PAGE_SIZE& size, int count, int at);
    bool DeletePages(const PdfPageRange& range);
    bool MovePages(const PdfPageRange& range, int destination);
    bool ClonePages(const PdfPageRange& range, int destination);
    bool ReversePages(const PdfPageRange& range);

    // ---- Bookmarks (pdfdocument_outline.cpp) ---------------------------------------------------
    bool HasOutlines();
    bool GetFirstOutlineItemId(PDFCORE_OBJECT_ID* id);
    bool GetOutlineItemFamily(const PDFCORE_OBJECT_ID& id, PDFCORE_OUTLINE_FAMILY* family);
    bool IsOutlineItemOpen(const PDFCORE_OBJECT_ID& id);
    bool AddOutlineItem(PDFCORE_OUTLINE_POSITION* position, const char* title, PDFCORE_ACTION* action,
                        PDFCORE_OUTLINE_ADD_RESULT* result);
    bool DeleteOutlineItem(const PDFCORE_OBJECT_ID& id);
    bool DeleteAllOutlineItems();
    bool MoveOutlineItem(const PDFCORE_OBJECT_ID& id, const PDFCORE_OUTLINE_POSITION& position);
    std::string GetOutlineItemTitle(const PDFCORE_OBJECT_ID& id);
    bool UpdateOutlineItemTitle(const PDFCORE_OBJECT_ID& id, const char* title);
    PdfActionPtr GetOutlineItemAction(const PDFCORE_OBJECT_ID& id);
    bool UpdateOutlineItemAction(const PDFCORE_OBJECT_ID& id, PDFCORE_ACTION* action);

    // ---- Attachments (pdfdocument_attachment.cpp) ----------------------------------------------
    std::vector<PDFCORE_ATTACHMENT_INFO> GetAttachmentInfoList();
    bool GetAttachmentInfo(const PDFCORE_OBJECT_ID& id, PDFCORE_ATTACHMENT_INFO* info);
    std::string GetAttachmentName(const PDFCORE_OBJECT_ID& id);
    bool SaveAttachmentToFile(const PDFCORE_OBJECT_ID& id, const char* path);
    bool AddAttachment(const char* path, const char* second, const char* description, PDFCORE_OBJECT_ID* id);
    bool DeleteAttachment(const PDFCORE_OBJECT_ID& id);

    // ---- Links (pdfdocument_link.cpp) ------------------------------------------------------------
    std::vector<PDFCORE_LINK_INFO> GetLinkInfoList(int page);
    bool GetLinkInfo(int page, const PDFCORE_OBJECT_ID& id, PDFCORE_LINK_INFO* info);
    PdfActionPtr GetLinkAction(int page, const PDFCORE_OBJECT_ID& id);
    bool UpdateLink(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_LINK_INFO& info,
                    PDFCORE_ACTION* action);
    PDFCORE_OBJECT_ID AddLink(int page, const PDFCORE_LINK_INFO& info, PDFCORE_ACTION* action);
    bool DeleteLink(int page, const PDFCORE_OBJECT_ID& id);

    // ---- Images (pdfdocument_content.cpp) ------------------------------------------------------
    PDFCORE_RECT GetImageRect(int page, const int32_t* imageId);
    PDFCORE_MATRIX GetImageMatrix(int page, const int32_t* imageId);
    float GetImageOpacity(int page, const int32_t* imageId);
    PdfBitmapPtr GetImageBitmap(int page, const int32_t* imageId);
    int32_t AddImage(int page, PDFCORE_BITMAP* bitmap, const PDFCORE_RECT& rect);
    int32_t AddImageFromFile(int page, const char* path, const PDFCORE_RECT& rect);
    bool DeleteImage(int page, const int32_t* imageId);
    bool ReplaceImage(int page, const int32_t* imageId, PDFCORE_BITMAP* bitmap);
    bool ReplaceImageFromFile(int page, const int32_t* imageId, const char* path);
    bool RotateImage(int page, const int32_t* imageId, float degrees);
    bool FlipImage(int page, const int32_t* imageId, int horizontal, int vertical);
    bool SetImageRect(int page, const int32_t* imageId, const PDFCORE_RECT& rect);
    bool CropImage(int page, const int32_t* imageId, const PDFCORE_RECT& crop);
    bool CropImageToPart(int page, const int32_t* imageId, const PDFCORE_RECT& part);
    bool SetImageOpacity(int page, const int32_t* imageId, float opacity);
    bool SetImageTopBottom(int page, const int32_t* imageId, bool toTop);
    bool UpdateImageZOrder(int page, const int32_t* imageId, int step);

    // ---- Text blocks (pdfdocument_content.cpp) -------------------------------------------------
    std::vector<PDFCORE_RECT> GetTextBlockRectList(int page);
    bool GetTextBlockRectByIndex(int page, int index, PDFCORE_RECT* rect);
    bool IsTextBlockEmpty(int page, int index);
    bool AddTextBlockAtPos(int page, const PDFCORE_POINT& point, const TextStyleRecord& style,
                           PDFCORE_PAGE_ELEMENT* result);
    bool DeleteTextBlock(int page, int index);
    bool UpdateTextBlockRect(int page, const PDFCORE_RECT& rect);
    bool GetTextBlockCursor(int page, TextCaretRecord* caret);
    // Whether the focused block's text now lands on other content of the page (and where).
    bool GetTextBlockOverflow(int page, PDFCORE_RECT* covered);
    bool SetTextBlockFocus(int page, const PDFCORE_POINT& point);
    bool KillTextBlockFocus(int page, int index, int flag);
    bool MoveTextBlockCursor(int page, int direction);
    bool AddCharInTextBlock(int page, int32_t code);
    bool AddTextLinesInTextBlock(int page, const int32_t* codes, int count);
    bool DeleteCharInTextBlock(int page, bool forward);
    // Why the last edit of the focused text block was refused, wholly or in part (0: it was not;
    // PDFCORE_TEXT_REFUSED_...), with the characters left out.
    int GetTextBlockRefusal(std::vector<int32_t>* refused);
    bool SetTextBlockFontName(int page, const char* name);
    bool SetTextBlockFontSize(int page, float size);
    bool SetTextBlockCharScale(int page, float scale);
    bool SetTextBlockCharSpacing(int page, float spacing);
    bool SetTextBlockLineGap(int page, float gap);
    bool SetTextBlockParagraphGap(int page, float gap);
    bool UpdateTextBlockIndent(int page, float change);
    bool SetTextBlockFontColor(int page, const PDFCORE_COLOR& color);
    bool SetTextBlockBold(int page, int on);
    bool SetTextBlockItalic(int page, int on);
    bool SetTextBlockUnderline(int page, int on);
    bool SetTextBlockStrikethrough(int page, int on);
    bool SetTextBlockSuperscript(int page, int on);
    bool SetTextBlockSubscript(int page, int on);
    bool SetTextBlockAlignment(int page, int alignment);
    int GetTextBlockSelectionLineCount(int page);
    bool GetTextBlockSelectionLineRect(int page, int line, PDFCORE_RECT* rect);
    std::vector<int32_t> GetTextBlockSelectionLineUnicode(int page, int line);
    bool UpdateTextBlockSelectionAtPos(int page, const PDFCORE_POINT& point);
    bool UpdateTextBlockSelection(int page, const PDFCORE_POINT& start, const PDFCORE_POINT& end);
    bool DeleteTextBlockSelection(int page);

    // ---- Form fields (pdfdocument_form.cpp) ------------------------------------------------------
    // The page's fields in tab order.
    std::vector<PDFCORE_FIELD_INFO> GetFieldInfoList(int page);
    bool GetFieldAtPos(int page, const PDFCORE_POINT& point, PDFCORE_FIELD_INFO* info);
    std::string GetFieldName(int page, const PDFCORE_OBJECT_ID& id);
    std::string GetFieldValue(int page, const PDFCORE_OBJECT_ID& id);
    // The texts of the first count options of a combo or list, and the indexes of those chosen.
    std::vector<std::string> GetFieldOptions(int page, const PDFCORE_OBJECT_ID& id, int count);
    std::vector<int32_t> GetFieldSelection(int page, const PDFCORE_OBJECT_ID& id, int count);
    bool SetFieldText(int page, const PDFCORE_OBJECT_ID& id, const std::string& text);
    bool SetFieldFocus(int page, const PDFCORE_OBJECT_ID& id);
    bool KillFieldFocus();
    // The places field changes drew anew since the last call, by page (see
    // PDFCORE_TakeFieldRedrawAreas).
    std::vector<PDFCORE_FIELD_AREA> TakeFieldRedrawAreas();
    bool SetFieldChecked(int page, const PDFCORE_OBJECT_ID& id, bool on);
    bool SetFieldChoices(int page, const PDFCORE_OBJECT_ID& id, const std::vector<int32_t>& indexes);
    bool ResetForm();
    // Runs a push button's reset action; false for any other action, which is never run.
    bool PressFieldButton(int page, const PDFCORE_OBJECT_ID& id);
    // Read when the document loads (and again when the load checks read the file anew), so the
    // window asks it as it opens without waiting for a render of the first page.
    PDFCORE_FORM_INFO GetFormInfo();

    // ---- Undo (pdfdocument_undo.cpp) -------------------------------------------------------------
    bool CanUndo();
    bool CanRedo();
    PdfUndoInfoPtr Undo();
    PdfUndoInfoPtr Redo();
    void ClearUndo();

    // ---- Comments (visibility: pdfdocument_page.cpp; the rest: pdfdocument_comment.cpp) -------
    void ShowComments(bool visible);
    bool IsCommentsVisible();
    int GetCommentCount(int page);
    std::vector<PDFCORE_COMMENT_INFO> GetCommentInfoList(int page);
    bool GetCommentInfo(int page, const PDFCORE_OBJECT_ID& id, PDFCORE_COMMENT_INFO* info);
    bool AddComment(int page, PDFCORE_COMMENT_INFO* info);
    bool UpdateComment(int page, const PDFCORE_COMMENT_INFO& info);
    bool DeleteComment(int page, const PDFCORE_OBJECT_ID& id);
    std::string GetCommentContents(int page, const PDFCORE_OBJECT_ID& id);
    std::string GetCommentUserName(int page, const PDFCORE_OBJECT_ID& id);
    std::string GetCommentFilePath(int page, const PDFCORE_OBJECT_ID& id);
    std::vector<PDFCORE_POINT> GetCommentQuadPoints(int page, const PDFCORE_OBJECT_ID& id);
    std::vector<PDFCORE_POINT> GetCommentVerticesPoints(int page, const PDFCORE_OBJECT_ID& id);
    std::vector<std::vector<PDFCORE_POINT>> GetCommentInkList(int page, const PDFCORE_OBJECT_ID& id);
    bool GetCommentCursor(int page, TextCaretRecord* caret);
    bool SetCommentFocus(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_POINT& point);
    bool KillCommentFocus(int page, const PDFCORE_OBJECT_ID& id);
    bool MoveCommentCursor(int page, const PDFCORE_OBJECT_ID& id, int direction);
    bool AddCharInComment(int page, const PDFCORE_OBJECT_ID& id, int32_t code);
    bool AddTextLinesInComment(int page, const PDFCORE_OBJECT_ID& id, const int32_t* codes, int count);
    bool DeleteCharInComment(int page, const PDFCORE_OBJECT_ID& id, bool forward);
    bool UpdateCommentSelection(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_POINT& start,
                                const PDFCORE_POINT& end);
    bool DeleteCommentSelection(int page, const PDFCORE_OBJECT_ID& id);
    std::vector<PDFCORE_RECT> GetCommentSelectionLineRects(int page);
    std::vector<int32_t> GetCommentSelectionLineUnicode(int page, int line);
    bool SetCommentFontName(int page, const PDFCORE_OBJECT_ID& id, const char* name);
    bool SetCommentFontSize(int page, const PDFCORE_OBJECT_ID& id, float size);
    bool SetCommentFontColor(int page, const PDFCORE_OBJECT_ID& id, const PDFCORE_COLOR& color);
    bool SetCommentBold(int page, const PDFCORE_OBJECT_ID& id, bool on);
    bool SetCommentItalic(int page, const PDFCORE_OBJECT_ID& id, bool on);
    bool SetCommentUnderline(int page, const PDFCORE_OBJECT_ID& id, bool on);
    bool SetCommentStrikethrough(int page, const PDFCORE_OBJECT_ID& id, bool on);
    bool SetCommentAlignment(int page, const PDFCORE_OBJECT_ID& id, int alignment);

private:
    // Locks the mutex only for a thread-safe document; unlocks on every way out. Not recursive:
    // no locking method calls another locking method.
    class ScopedLock
    {
    public:
        explicit ScopedLock(PdfDocument* doc);
        ~ScopedLock();
        ScopedLock(const ScopedLock&) = delete;
        ScopedLock& operator=(const ScopedLock&) = delete;

    private:
        std::mutex* m_mutex;
    };

    // Common rule 1: a yes/no engine answer is true exactly when it is 1.
    static bool IsYes(int answer) { return answer == 1; }
    // The engine handle; null while closed. Methods test it before calling the engine, so a
    // closed document fails cleanly instead of handing a null handle down.
    PDFCORE_DOCUMENT* Handle() const { return m_handle; }
    // What the pages are, read under the lock whenever they change (load, page edits, undo, redo)
    // and published as a whole: the GUI thread asks for page ids, indexes and sizes while a render
    // on another thread holds the document for seconds, and must not wait for it.
    struct PageTable
    {
        std::vector<PDFCORE_PAGE_SIZE> sizes;
        std::vector<PDFCORE_OBJECT_ID> ids;
        // The pages 0 .. read-1 have the facts the engine read; the others stand in (page 1's size,
        // a zero id).
        size_t read = 0;
    };
    // Under the caller's lock: re-reads every page's size and id (only the first few when
    // firstPagesOnly) and publishes the new table, so readers without the lock see either the old
    // or the new table. False when no pages.
    bool RebuildPageTable(bool firstPagesOnly = false);
    std::shared_ptr<const PageTable> Pages() const { return std::atomic_load(&m_pages); }
    int LoadWith(PDFCORE_DOCUMENT* (*load)(const char*, const char*, int*), const char* path,
                 const char* password);
    // Page edits: rebuild the cache when the engine answered 1; answers whether it did.
    bool AfterPageEdit(int engineAnswer);
    void ReadDocumentInfo();
    // Under the caller's lock.
    void ReadFormInfo();
    // pages: the table when it is known already (a reader's, from its document), else read here
    // (only the first few pages' facts when firstPagesOnly).
    int FinishLoad(PDFCORE_DOCUMENT* handle, int error, const char* path,
                   std::shared_ptr<const PageTable> pages = nullptr, bool firstPagesOnly = false);

    const bool m_threadSafe;
    std::mutex m_mutex;
    std::string m_path;
    PDFCORE_DOCUMENT* m_handle = nullptr;
    std::shared_ptr<const PageTable> m_pages;
    PdfDocumentInfo m_info;
    // Written under the document's lock at load, read without it.
    mutable std::mutex m_formInfoMutex;
    PDFCORE_FORM_INFO m_formInfo{};
};

Q_DECLARE_METATYPE(PDFCORE_OBJECT_ID)
Q_DECLARE_METATYPE(PDFCORE_PAGE_ELEMENT)
Q_DECLARE_METATYPE(PDFCORE_COMMENT_TYPE)
Q_DECLARE_METATYPE(PDFCORE_UNDO_OP_TYPE)
Q_DECLARE_METATYPE(PDFCORE_UNDO_OUTLINE_INFO)
