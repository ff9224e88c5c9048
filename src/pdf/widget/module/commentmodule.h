#pragma once

#include "imageview.h"
#include "pdfbasemodule.h"

#include <pdfcore.h>

#include <QColor>
#include <QCursor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CommentPointLists;
class PdfDocument;
class QPolygonF;
namespace Graphics {
class GraphicsTextEditItem;
}

namespace Graphics {
class BasicGraphicsItem;
} // namespace Graphics

// The annotation module of a document window. It keeps the selected comment (a page number and the
// comment's id; page 0 and a zero id mean none) and ends the text editing of a typewriter comment when
// the selection moves away from it. New comments are drawn, and the selected one moved or resized,
// through one drawing item at a time on a transparent overlay laid over the item's page.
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

    // Selects the shown comment under a viewport point and answers its type; 0 when there is none or
    // comments are hidden.
    int SelectCommentAtPos(int x, int y);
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
    // "copy", "cut" or "select_all" inside the typewriter comment being edited, as if pressed in it.
    void SendTypewriterShortcut(const QVariant& command);

    // Typewriter comments (commentmodule_typewriter.cpp): the engine holds the text, caret and
    // selection of the comment being edited (the selected one); the text-edit item shows them.
    // Ends the typing in a comment losing the selection; one left without text is deleted.
    void EndTypewriterEditing(int nPageNo, PDFCORE_OBJECT_ID id);
    static const char* CommentMimeType() { return "application/comment_data"; }

    // The armed comment tool (a comment type, 0 none) and the eraser for pencil comments.
    int GetCommentTool() const { return m_nCommentTool; }
    void SetCommentTool(int type);
    void SetEraserTool();
    bool IsEraser() const;

    // The transparent overlay on the viewport that the drawing item lives on (commentmodule_overlay.cpp).
    // It is made when first asked for (a drawing item needs it): most documents are read without a
    // comment ever drawn or selected, and a window would otherwise build and style it before its
    // first page. Null without a view.
    void SetupView(QWidget* viewport);
    Graphics::ImageView* GetOverlay();
    bool IsOverlayMade() const { return m_overlayMade; }
    Graphics::BasicGraphicsItem* GetItem() const { return m_item; }
    // The page the overlay covers while no comment is selected; 0 none.
    int GetDrawingPage() const { return m_nDrawingPage; }
    void CreateOverlay(QWidget* viewport);
    // Places the overlay over its page, a quarter of the page's size beyond each edge.
    void UpdateOverlayGeometry();
    // Replaces the item by a new one of the kind (1 line, 2 arrow, 3 rectangle, 4 simple rectangle,
    // 5 ellipse, 7 polygon, 12 pencil, 13 eraser, 14 text edit); another kind leaves none.
    void CreateItem(int kind);
    // The item that draws or edits a comment of the type, connected to the type's slots.
    void CreateItemForType(int type);
    void RemoveItem();
    // Gives the item the geometry of the selected comment as stored.
    void SyncItemFromComment();
    // The item's tool tip: the selected comment's author and text as stored (none without a text).
    void UpdateItemToolTip();
    // The item kind that draws a new comment of the tool, 0 when the tool acts on a click (or a text
    // selection) instead; the eraser is kind 13.
    static int ItemKindForTool(int tool);
    // The item kind that shows a selected comment of the type for editing.
    static int ItemKindForSelected(int type);
    // A circle of white around black, centred on the pointer.
    static QCursor EraserCursor();
    // A stamp picture at half its size, hot spot in the middle.
    static QCursor StampCursor(const QString& imagePath);

    // Comments added at a click of the note, attachment, stamp and typewriter tools (page point);
    // true when one was added (commentmodule_create.cpp).
    bool AddNoteComment(int nPageNo, float x, float y);
    bool AddAttachmentComment(int nPageNo, float x, float y);
    bool AddStampComment(int nPageNo, float x, float y);
    // A typewriter comment is selected at once with the caret in it.
    bool AddTypewriterComment(int nPageNo, float x, float y);
    // Shows the engine's box, caret and selection of the selected typewriter comment on its item.
    void SyncTypewriterItem();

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
    // The same for any comment; nothing is written when the text is the comment's own.
    void SetCommentContents(int nPageNo, PDFCORE_OBJECT_ID id, const QString& text);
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
    // Arms the stamp tool with the stamp's picture as the cursor.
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

public slots:
    // The text-edit item's reports, in scene coordinates.
    void SlotTypewriterCommentUpdated(const QPolygonF& polygon, bool ctrl);
    void SlotTypewriterCommentAddText(const QString& text);
    void SlotTypewriterCommentAddReturnChar();
    void SlotTypewriterCommentDeleteText(bool hasSelection, bool backspace);
    void SlotTypewriterCommentCursorPress(const QPointF& pos);
    void SlotTypewriterCommentCursorDoubleClick(const QPointF& pos);
    void SlotTypewriterCommentSelectionChanged(const QPointF& posStart, const QPointF& posEnd);
    void SlotTypewriterCommentPressDirection(int key);
    void SlotTypewriterCommentPressShortcut(const QVariant& shortcut);
    void SlotTypewriterCommentFinishCursorMove(bool hasSelection, const QRectF& selRect);

    // The overlay follows its page through scrolls, zooms and turns.
    void SlotVisiblePartsChanged();
    void SlotCommentHoverLeave();
    // Escape on the item: a selected comment is let go; a tool being drawn with is dropped, as
    // Escape does in the document window.
    void SlotCommentEscape();
    void SlotCommentPrepareToChange();
    void SlotShapeCommentActived();
    // What the drawing item reports (commentmodule_create.cpp); shapes in scene coordinates.
    void SlotCommentDoubleClicked();
    void SlotCommentGetProperty(QVariantMap& mapStyle);
    void SlotAreaHighlightCommentAdded(const QPolygonF& polygon);
    void SlotShapeCommentAdded(const QPolygonF& polygon);
    void SlotShapeCommentUpdated(const QPolygonF& polygon, bool bControl);
    void SlotPencilCommentAdded(const QPolygonF& polygon);
    void SlotPencilCommentRectUpdated(const QPolygonF& polygon, bool bControl);
    void SlotEraserStartWiping();
    void SlotEraserEndWiping();
    void SlotNoteCommentUpdated(const QPolygonF& polygon, bool bControl);
    void SlotAttachmentCommentUpdated(const QPolygonF& polygon, bool bControl);
    void SlotStampCommentUpdated(const QPolygonF& polygon, bool bControl);
    void SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                           PDFCORE_OBJECT_ID id);

private:
    int ReadCommentType(int nPageNo, PDFCORE_OBJECT_ID id) const;
    // The selected comment's record; false without a document or when the engine cannot read it.
    bool ReadSelected(PDFCORE_COMMENT_INFO* info) const;
    // Connects the typewriter item's editing signals (commentmodule_typewriter.cpp).
    void ConnectTypewriterItem();
    // The item of the selected comment, selected and focused on a shown overlay.
    void ShowSelectedItem(int type);
    // Whether the pointer at a page point is over the item, so the overlay should take the mouse.
    bool IsOverItem(int nPageNo, const QPointF& pagePoint) const;
    // Saves an attachment comment's file into the attachment folder under its plain name; the path,
    // empty when it has no usable name or could not be written.
    QString SaveAttachment(const PDFCORE_COMMENT_INFO& info);
    // A creation or move: common steps of commentmodule_create.cpp.
    bool AddRecord(int nPageNo, PDFCORE_COMMENT_INFO& info);
    // Converts the item's shape to the selected comment's page, lets change rewrite the record (false
    // stops), then updates the comment, or adds a copy where it was dropped when Ctrl was held and
    // copies are allowed (the copy becomes the selected comment).
    void UpdateSelectedGeometry(
        const QPolygonF& polygon, bool bControl, bool allowCopy,
        const std::function<bool(PDFCORE_COMMENT_INFO&, const QPolygonF&, CommentPointLists&)>& change);
    bool CommentAtPos(int x, int y, int* nPageNo, PDFCORE_OBJECT_ID* id) const;
    void StoreSelection(int nPageNo, PDFCORE_OBJECT_ID id);
    bool CheckAnnotate();
    QString MarkupText(int nPageNo, PDFCORE_OBJECT_ID id) const;
    void CopyToBuffer(int nPageNo, PDFCORE_OBJECT_ID id);
    QString TypewriterSelectionText(int nPageNo) const;
    Graphics::GraphicsTextEditItem* TypewriterItem() const;
    // Runs an editing call of the engine on the selected typewriter comment (page index, id) with the
    // caret in it; false without a selection or when the engine refused.
    bool EditTypewriter(const std::function<bool(PdfDocument*, int, const PDFCORE_OBJECT_ID&)>& call);
    bool FocusTypewriter(PdfDocument* document);
    void TypewriterTextChanged();
    // Rewrites the selected comment's record when its type passes the test.
    void UpdateSelectedComment(const std::function<bool(int type)>& accepts,
                               const std::function<void(PDFCORE_COMMENT_INFO&)>& change);
    void EditSelectedTypewriter(const std::function<bool(PdfDocument*, int, const PDFCORE_OBJECT_ID&)>& edit);
    void AnnounceSelectedChanged();

    PDFCORE_OBJECT_ID m_selectedId{};
    int m_nSelectedPage = 0;
    int m_nDrawingPage = 0;
    int m_nCommentTool = 0;
    QPointer<QWidget> m_overlayViewport;
    QPointer<Graphics::ImageView> m_overlay;
    bool m_overlayMade = false;
    Graphics::BasicGraphicsItem* m_item = nullptr;
    // The ink strokes handed to the eraser when a wipe started (scene coordinates), by id, and
    // their page.
    QMap<QPair<int, int>, QList<QPolygonF>> m_eraserInks;
    int m_eraserPage = 0;
    // The comment last copied in this document window; the clipboard only marks that one was copied,
    // so a comment is pasted only into the document it was copied from, and only while the clipboard
    // still holds the mark of that copy (never a stale copy after a later one elsewhere).
    struct CopyBuffer
    {
        // Names this copy on the clipboard beside the mark.
        QByteArray token;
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
