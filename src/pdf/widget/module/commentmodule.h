#pragma once

#include "pdfbasemodule.h"

#include <pdfcore.h>

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class PdfDocument;

// The annotation module of a document window. It keeps the selected comment (a page number and the
// comment's id; page 0 and a zero id mean none) and ends the text editing of a typewriter comment when
// the selection moves away from it.
class OXPDF_EXPORT CommentModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit CommentModule(QObject* parent = nullptr);
    ~CommentModule() override;

    // Needs the owner's undo module: the module follows the comment steps that undo and redo replay.
    void SetOwner(CPdfCore* core) override;

    // Answers the selected comment's type, or 0 when nothing is selected. A page below 1 or an invalid
    // id clears the selection.
    int SelectComment(int nPageNo, PDFCORE_OBJECT_ID id, bool bHideToolbar);
    // Shows the hover note of a comment; a page below 0 hides it, page 0 does nothing.
    void ShowCommentNote(int nPageNo, PDFCORE_OBJECT_ID id);

    bool HasSelectedComment() const;
    int GetSelectedCommentPage() const { return m_nSelectedPage; }
    int GetSelectedCommentType() const;
    void GetSelectedComment(int& nPageNo, PDFCORE_OBJECT_ID& id) const;
    static bool IsSupportedCommentType(int type);
    // The text-markup tools work on a text selection instead of drawing.
    static bool IsTextMarkupType(int type);

    // The shown comment under a viewport point, selected when select is true; 0 when there is none or
    // comments are hidden.
    int SelectCommentAtPos(int x, int y, bool select);
    // Shows a comment of the lists: scrolls it into view, or (open) saves an attachment's file into
    // the attachment folder and asks the window to open it.
    void GotoComment(int nPageNo, PDFCORE_OBJECT_ID id, bool open);

    // The clipboard and deletion of the selected comment. A text markup copies the document text it
    // marks (which needs the copy permission); typewriter and stamp comments copy nothing; others go
    // into this module's copy buffer, and the clipboard gets a mark under "application/comment_data"
    // (page and id of the copied comment). A paste adds the buffer's comment, each paste after a copy
    // 10 units further right and down. Every change needs the annotate permission: without it the
    // module emits SignalPopupPswBox and changes nothing, whichever command asked.
    void CopySelectedComment();
    void CutSelectedComment();
    void DeleteSelectedComment();
    // Deletes a comment by id (the annotation list, a typewriter comment left empty); the selection
    // stays as it is.
    void DeleteComment(int nPageNo, PDFCORE_OBJECT_ID id);
    void PasteComment(int nPageNo);
    void ManageSelectedComment();
    // Turns the current text selection into a markup comment of that type and clears the selection.
    void AddTextMarkupComment(PDFCORE_COMMENT_TYPE type);
    // "copy", "cut" or "select_all" inside the typewriter comment being edited.
    void SendTypewriterShortcut(const QVariant& command);
    static const char* CommentMimeType() { return "application/comment_data"; }

    // The armed comment tool (a comment type, 0 none) and the eraser for pencil comments.
    int GetCommentTool() const { return m_nCommentTool; }
    void SetCommentTool(int type);
    void SetEraserTool();
    bool IsEraser() const { return m_eraser; }

    // The transparent overlay on the viewport that drawing tools paint their shapes on.
    void SetupView(QWidget* viewport);
    QWidget* GetOverlay() const { return m_overlay; }

    // Mouse input over the view, in viewport coordinates, while a tool is armed or a comment selected.
    void MousePress(int x, int y);
    void MouseMove(int x, int y);
    void MouseRelease(int x, int y);
    void MouseDoubleClick(int x, int y);

    // Changes of the selected comment (commentmodule_edits.cpp); nothing without a selection of the
    // fitting type. Each announces the change and refreshes the page.
    // The selected comment's rectangle in the viewport's logical pixels (a typewriter comment grown
    // by 4 on every side); empty when none.
    QRectF GetSelectedCommentRect() const;
    // An empty text on a sticky note deletes the note.
    void SetSelectedCommentContents(const QString& text);
    void SetTextCommentProperty(const QColor& color);
    void SetPencilCommentProperty(float width, float opacity, const QColor& color);
    void SetShapeCommentProperty(float width, float opacity, const QColor& border, const QColor& fill,
                                 bool isFill);
    void SetTypewriterProperty(const QVariantMap& style);
    void SetTypewriterFontName(const QString& name);
    void SetTypewriterFontSize(float size);
    void SetTypewriterFontColor(const QColor& color);
    void SetTypewriterBold(bool on);
    void SetTypewriterItalic(bool on);
    void SetTypewriterUnderline(bool on);
    void SetTypewriterStrikethrough(bool on);
    void SetTypewriterAlignment(int alignment);
    // Typewriter comments have no such styles.
    void SetTypewriterSuperscript(bool) {}
    void SetTypewriterSubscript(bool) {}
    void SetTypewriterIndent(float) {}
    void SetTypewriterLineGap(float) {}
    void SetTypewriterParagraphGap(float) {}
    void SetTypewriterCharScale(float) {}
    void SetTypewriterCharSpacing(float) {}
    // Arms the stamp tool with the stamp's picture.
    void SetStampTool(const QString& stampImage);
    QString GetStampImage() const { return m_stampImage; }

signals:
    void SignalCommentChanged(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SignalPopupCommentToolbar(bool visible);
    void SignalHideTypewriterProperty();
    void SignalShowCommentNote(const QString& strUserName, const QString& strContent);
    void SignalUndoCommentChanged(int nPageNo);
    void SignalPopupPswBox();
    void SignalEraserEndWiping();
    void SignalResetCommentToolbar(bool bReset);
    void SignalPopupCommentNote(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SignalCommentAdded(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SignalCommentDeleted(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SignalManageComment(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SignalPopupTypewriterProperty(const QRectF& rect, const QVariantMap& mapStyle);
    void SignalOpenAttachment(const QString& strPath);
    void SignalOpenNote();
    // Questions answered by the document window before the emit returns.
    void SignalGetUserName(QString& user_name);
    void SignalGetColorProperty(PDFCORE_COMMENT_TYPE enType, QColor& color);
    void SignalGetPencilProperty(float& pen_width, float& opacity, QColor& pen_color);
    void SignalGetShapeProperty(float& border_width, float& opacity, QColor& border_color, QColor& fill_color,
                                bool& bFill);
    void SignalGetStampProperty(int& stamp_index, QString& strStamp, QString& strLng, QSize& stamp_size);
    void SignalGetTypewriterProperty(QVariantMap& mapStyle);
    void SignalGetAttachmentFilePath(QString& strPath);

private slots:
    void SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                           PDFCORE_OBJECT_ID id);

private:
    int ReadCommentType(int nPageNo, PDFCORE_OBJECT_ID id) const;
    bool CommentAtPos(int x, int y, int* nPageNo, PDFCORE_OBJECT_ID* id) const;
    void ReportToolUnavailable();
    // The translated name of a drawing tool, as its button names it.
    static QString ToolName(int type, bool eraser);
    void EndTypewriterEditing(int nPageNo, PDFCORE_OBJECT_ID id);
    void StoreSelection(int nPageNo, PDFCORE_OBJECT_ID id);
    bool CheckAnnotate();
    QString MarkupText(int nPageNo, PDFCORE_OBJECT_ID id) const;
    void CopyToBuffer(int nPageNo, PDFCORE_OBJECT_ID id);
    QString TypewriterSelectionText(int nPageNo) const;
    // Rewrites the selected comment's record when its type passes the test.
    void UpdateSelectedComment(const std::function<bool(int type)>& accepts,
                               const std::function<void(PDFCORE_COMMENT_INFO&)>& change);
    void EditSelectedTypewriter(const std::function<bool(PdfDocument*, int, const PDFCORE_OBJECT_ID&)>& edit);
    void AnnounceSelectedChanged();

    PDFCORE_OBJECT_ID m_selectedId{};
    int m_nSelectedPage = 0;
    int m_nCommentTool = 0;
    bool m_eraser = false;
    QPointer<QWidget> m_overlay;
    // The comment last copied in this document window; the clipboard only marks that one was copied,
    // so a comment is pasted only into the document it was copied from.
    struct CopyBuffer
    {
        PDFCORE_COMMENT_INFO record{};
        std::vector<std::vector<PDFCORE_POINT>> pointLists;
        std::string contents;
        // Where a copied file attachment's file was saved; empty when it was not.
        std::string attachmentPath;
        int pasteCount = 0;
    };
    CopyBuffer m_copyBuffer;
    QString m_stampImage;
};
