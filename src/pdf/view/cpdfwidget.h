#pragma once

#include "contextmenu.h"
#include "oxpdf_global.h"
#include "tilekey.h"

#include <pdfcore.h>

#include <QAbstractScrollArea>
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

class CommentToolbar;
class FieldEditor;
class QLabel;
class QListWidget;
class CPdfCore;
class ImageToolbar;
class NotePanel;
class QNativeGestureEvent;
class QPainter;
class QTimer;
class TextPropertyPanel;

// The scrolling view of one open document. It owns the document core from SetupPdf on and keeps no
// geometry of its own: layout, zoom, rotation and the page maps live in the core's display module.
// Painting reads cached page images only; rendering runs on the page renderer's thread, whose finished
// tiles come back as a queued repaint.
class OXPDF_EXPORT CPdfWidget : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)

public:
    explicit CPdfWidget(QWidget* parent = nullptr);
    ~CPdfWidget() override;

    void SetupPdf(std::unique_ptr<CPdfCore> core, const QVariantMap& options);
    CPdfCore* GetPdfCore() const { return m_core.get(); }

    bool CanUndo() const;
    bool CanRedo() const;

    float GetZoom() const;
    void SetZoom(float zoom);
    float GetZoomPercent() const;
    int GetRotation() const;
    void SetRotation(int degrees);

    int GetPageCount() const;
    QSizeF GetPageSize(int pageNo) const;
    int GetCurrentPage() const;
    void GotoPage(int pageNo);
    void GotoPrevPage();
    void GotoNextPage();
    // The bottom of the last page (end), or the top of the first.
    void GotoDocumentEnd(bool end);
    void ScrollHorizontalStep(bool back);
    void ScrollStep(bool up);

    bool IsSeparateCover() const;
    int GetDisplayMode() const;
    void SetDisplayMode(int mode, bool separateCover);

    int GetCursorMode() const;
    void SetCursorMode(int mode);
    int GetCommentTool() const;
    void SetCommentTool(int type);
    void StartEraser();
    bool IsErasing() const;
    void ShowComments(bool visible);
    int GetElementTool() const;
    void SetElementTool(int tool);
    void SetEditMode(int mode);

    // Form fields (cpdfwidget_forms.cpp).
    // Shades every field a user can fill in (the View tab's toggle).
    void SetHighlightFields(bool on);
    bool IsHighlightingFields() const { return m_highlightFields; }
    bool HasFormFields() const;
    // Gives every field its default value (one undo step); asks for the permission password first
    // when the document forbids filling it in.
    void ResetForm();
    // Ends the editing of the field being typed into (its typing is one undo step).
    void FinishFieldEdit();
    // The field with the keyboard focus: its page (0: none) and record.
    int GetFocusedFieldPage() const { return m_fieldPage; }
    PDFCORE_FIELD_INFO GetFocusedField() const { return m_field; }
    QString GetFocusedFieldText() const;

    void ShowDocProperty();
    QString GetSelectedText() const;
    bool DeleteAllLinks();
    QVariantMap GetElementProperty() const;

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }

    // Closes the render gate; it opens again 500 ms after the last call.
    void RestartRenderTimer();
    bool IsRenderEnabled() const { return m_renderEnabled; }
    // Whether a paint has shown every visible page from rendered tiles (see SignalPagesShown).
    bool ArePagesShown() const { return m_pagesShown; }

    // The zoom steps in percent and the step a zoom starts from (the first step at or above it).
    static const float kZoomSteps[15];
    static int ZoomStepIndex(float percent);
    // The step after a zoom (up) or before it: the next step of the table, also from a zoom between
    // two steps (108 % goes up to 125 % and down to 100 %).
    static float NextZoomStep(float percent, bool up);
    // The auto-scroll cursor for a set of direction bits (8 left, 4 up, 2 right, 1 down).
    static QPixmap MakeAutoScrollCursor(int directions);
    int GetAutoScrollDirections() const { return m_autoScrollDirections; }
    bool IsAutoScrollActive() const { return m_autoScrollActive; }

    ContextMenu& GetContextMenu() { return m_contextMenu; }

    // Which module gets a left-button mouse event for the tool state (a comment tool, an element add
    // tool, what is selected).
    enum class MouseRoute
    {
        Selection,
        Comment,
        Element
    };
    enum class MouseEventKind
    {
        PressOrRelease,
        Move,
        DoubleClick
    };
    static MouseRoute RouteMouse(MouseEventKind kind, int commentTool, bool commentSelected, int elementTool,
                                 bool elementSelected);

    // The comment-menu mask for a comment type (which entries the right-click menu shows).
    static int CommentMenuMask(int commentType) { return ContextMenu::CommentMenuMask(commentType); }

    // Where the editing popups go. The comment toolbar's buttons for a comment type (1 Copy, 2 Copy
    // Text, 4 Sticky Note, 8 Delete, 16 Properties); 0 for a typewriter comment, which gets none.
    static int CommentToolbarMask(int commentType);
    // Centred over the comment, 4 pixels above it, never left of or above the view's origin.
    static QPoint CommentToolbarPos(const QRect& comment, const QSize& toolbar);
    // The position moved so that a popup of that size lies inside the area.
    static QPoint ClampInto(const QPoint& pos, const QSize& size, const QRect& area);
    // 80 pixels above the text box, clamped into the view; below the box when it would cover it.
    static QPoint TextToolbarPos(const QRectF& box, const QRect& view);
    // The note editor beside its anchor, inside the screen that holds the anchor.
    static QPoint NoteEditorPos(const QPoint& anchor, const QRect& screen);
    static constexpr int kTextToolbarWidth = 317;
    static constexpr int kTextToolbarHeight = 72;
    static constexpr int kNoteEditorWidth = 348;
    static constexpr int kNoteEditorHeight = 257;

    // The file the image save dialog proposes: "<folder>/<base>_<page>_Image.png".
    static QString SaveImageProposal(const QString& documentPath, int pageNo);
    // Why a file cannot be attached (an ".app" bundle, or more than 500 MB); empty when it can.
    static QString AttachmentRefusal(const QString& path, qint64 size);
    static constexpr qint64 kMaxAttachmentSize = 524288000;

signals:
    void SignalPopupPswBox();
    void SignalZoomPercentChanged();
    void SignalCurrentPageChanged();
    void SignalDisplayModeChanged();
    void SignalIsScannedDoc(bool bIs);
    void SignalFirstThumbRendered(const QString& pdfPath, bool hasPassword);
    // Once, on the turn of the event loop after the first paint that showed every visible page
    // from rendered tiles: what the first page does not need can be made from then on.
    void SignalPagesShown();
    void SignalTriggerUndo();
    void SignalTriggerRedo();
    void SignalEraserEndWiping();
    void SignalCommentAdded(bool bReset);
    void SignalCommentChanged();
    void SignalShowComments();
    void SignalResetCommentToolbar(bool bReset);
    void SignalElementAdded();
    void SignalElementDeleted();
    void SignalElementChanged();
    void SignalElementEditAll(bool bEnable);
    void SignalAttachmentChanged();
    void SignalOutlineChanged();
    void SignalPagesChanged();
    // A form field value changed (an edit, an undo or a redo).
    void SignalFormChanged();
    void SignalGetUserName(QString& user_name);
    void SignalGetColorProperty(PDFCORE_COMMENT_TYPE enType, QColor& color);
    void SignalGetPencilProperty(float& pen_width, float& opacity, QColor& pen_color);
    void SignalGetShapeProperty(float& border_width, float& opacity, QColor& border_color, QColor& fill_color,
                                bool& bFill);
    void SignalGetStampProperty(int& stamp_index, QString& strStamp, QString& strLng, QSize& stamp_size);
    void SignalGetLinkProperty(const QVariantMap& oldInfo, QVariantMap& newInfo);
    void SignalGetImagePath(QString& imagePath);
    void SignalAddOutlineItem(const QString& text);
    void SignalClickedLookup(const QString& text);
    void SignalClickedPrint();
    void SignalDocProperty(const QVariantMap& mapProperty);
    void SignalManageComment();
    void SignalPopupColorProperty(int nType, const QColor& color, const QPoint& pos);
    void SignalPopupPencilProperty(float border_width, float opacity, const QColor& color, const QPoint& pos);
    void SignalPopupShapeProperty(int nType, float border_width, float opacity, const QColor& border_color,
                                  const QColor& fill_color, bool bFill, const QPoint& pos);
    void SignalOpenAttachment(const QString& strPath);
    void SignalOpenLinkUrl(const QString& strPath);
    void SignalOpenLinkFile(const QString& strPath);
    void SignalOpenLinkPdf(const QString& strPath);
    void SignalUpdateProperty(bool bShowPanel = false);

public slots:
    void SlotZoomIn();
    void SlotZoomOut();
    void SlotUndo();
    void SlotRedo();
    void SlotShortcutActivatedCopy();
    void SlotShortcutActivatedCut();
    void SlotShortcutActivatedPaste();
    void SlotShortcutActivatedDelete();
    void SlotShortcutActivatedSelectAll();
    void SlotStampClicked(const QString& strCur);
    void SlotImageSizeChanged(const QSizeF& sizeImage);
    void SlotImageOpacityChanged(float opacity);
    void SlotImageKeepScale(bool bKeep);
    void SlotTextCommentPropertyChanged(const QColor& color);
    void SlotPencilCommentPropertyChanged(float border_width, float opacity, const QColor& color);
    void SlotShapeCommentPropertyChanged(float border_width, float opacity, const QColor& border_color,
                                         const QColor& fill_color, bool bFill);
    void SlotTypewriterPropertyChanged(const QVariantMap& mapStyle);
    void SlotTypewriterFontNameChanged(const QString& strFontName);
    void SlotTypewriterFontSizeChanged(float font_size);
    void SlotTypewriterFontColorChanged(const QColor& clrFont);
    void SlotTypewriterBoldChanged(bool bold);
    void SlotTypewriterItalicChanged(bool italic);
    void SlotTypewriterUnderlineChanged(bool underline);
    void SlotTypewriterStrikeChanged(bool strike);
    void SlotTypewriterAlignmentChanged(int align);
    void SlotTypewriterSuperscriptChanged(bool superscript);
    void SlotTypewriterSubscriptChanged(bool subscript);
    void SlotTypewriterIndentChanged(float delta);
    void SlotTypewriterLineGapChanged(float line_gap);
    void SlotTypewriterParagraphGapChanged(float paragraph_gap);
    void SlotTypewriterCharScaleChanged(float char_scale);
    void SlotTypewriterCharSpacingChanged(float char_space);

private slots:
    void SlotAutoScroll();
    void SlotMenuTriggered(const QVariant& key);
    void SlotPopupCommentToolbar(bool bVisible);
    void SlotFinishSelectionDrag();
    void SlotCopySelectedComment();
    void SlotCutSelectedComment();
    void SlotDeleteSelectedComment();
    void SlotPopupCommentProperty();
    void SlotPopupTypewriterProperty(const QRectF& rect, const QVariantMap& mapStyle);
    void SlotHideTypewriterProperty();
    void SlotPopupCommentNote();
    void SlotCommentNoteChanged(const QString& str);
    void SlotPopupCommentNote(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SlotCommentAdded(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SlotGetAttachmentFilePath(QString& strPath);
    void SlotPopupImageToolbar(bool bVisible);
    void SlotTypewriterCopy();
    void SlotTypewriterCut();
    void SlotTypewriterProperty();
    void SlotImageCrop();
    void SlotImageFlipX();
    void SlotImageFlipY();
    void SlotImageRotateLeft();
    void SlotImageRotateRight();
    void SlotImageReplace();
    void SlotImageSaveAs();
    void SlotImageProperty();
    void SlotImageAddLink();
    void SlotImageEdit();
    void SlotLinkEdit();
    void SlotLinkDelete();
    void SlotElementPaste();
    void SlotElementAdded(int nPageNo, PDFCORE_PAGE_ELEMENT element_id);
    void SlotElementDeleted(int nPageNo, PDFCORE_PAGE_ELEMENT element_id);
    void SlotElementChanged(int nPageNo, PDFCORE_PAGE_ELEMENT element_id);
    void SlotElementFocusOut(int nPageNo, PDFCORE_PAGE_ELEMENT element_id);
    void SlotShortcutManage();
    void SlotShowCommentNote(const QString& strUserName, const QString& strContent);
    void SlotShowLinkText(const QString& strLink);
    void SlotPopupDocProperty();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SetupShortcuts();
    void ConnectCore();
    void ConnectComments();
    void ConnectElements();
    void UpdateText();
    void UpdateStyle();

    // Painting (cpdfwidget_paint.cpp).
    // Lays the pages out again when the viewport's device pixel ratio is not the one in use.
    void FollowDevicePixelRatio();
    void PaintPages(const QRect& dirty);
    void PaintPageTiles(QPainter& painter, const QRect& dirty, int pageNo);
    void PaintTile(QPainter& painter, const QRect& dirty, int pageNo, const TileKey& key,
                   const QRect& tileRect);
    void PaintPageBorder(QPainter& painter, int pageNo);
    void PaintTextSelection(QPainter& painter, int pageNo);
    void PaintSearchResults(QPainter& painter, int pageNo);
    void PaintHoveredElement(QPainter& painter, int pageNo);
    // A page rectangle (points) in the viewport's logical pixels.
    QRectF PageRectToViewport(int pageNo, const QRectF& pageRect) const;

    // The reading place across a squeezed viewport (cpdfwidget_paint.cpp): the page at the top of
    // the view and where in that page the view starts, as shares of the page's width and height;
    // and the view's size and the layout it had, to tell whether the pages were laid out since.
    struct ReadingPlace
    {
        int page = 0;
        double across = 0;
        double down = 0;
        QSize widgetSize;
        QSize documentSize;
        QSize visibleSize;
        float scale = 0;
        int rotation = 0;
        int displayMode = 0;
        bool separateCover = false;
    };
    static bool IsSqueezed(const QSize& logicalSize);
    ReadingPlace ReadLayout() const;
    void HoldReadingPlace(const QSize& widgetSize);
    void RestoreReadingPlace();

    // Input (cpdfwidget_input.cpp).
    MouseRoute Route(MouseEventKind kind) const;
    void Dispatch(MouseRoute route, MouseEventKind kind, const QPoint& pos, bool release);
    void SetAutoScroll(bool on);
    void UpdateAutoScrollCursor(const QPoint& pos);
    void HandleNativeGesture(QNativeGestureEvent* event);
    // False, with nothing shown, while a render holds the document.
    bool ShowContextMenu(const QPoint& pos, const QPoint& global);
    // A right-click on a page that is still drawing: its menu needs what lies under the pointer,
    // which only the document knows, so it is shown once the render lets go (a press drops it).
    void ShowPendingContextMenu();

    // Form fields (cpdfwidget_forms.cpp).
    bool FormsTakeInput() const;
    // A press on a field: focuses (and works) it; false when no field is there.
    bool HandleFieldPress(const QPoint& pos);
    // Keys for the focused field that is not being typed into (Space toggles, Enter opens).
    bool HandleFieldKey(QKeyEvent* event);
    void FocusField(int pageNo, const PDFCORE_FIELD_INFO& info, bool activate);
    void FocusNextField(bool forward);
    void OpenFieldEditor();
    // Whether the field is filled in by typing (a text field, a combo that takes a value of its own).
    static bool TakesTypedText(const PDFCORE_FIELD_INFO& info);
    void PlaceFieldEditor();
    void ToggleFocusedField();
    void OpenFieldList();
    void ChooseInField(const std::vector<int32_t>& indexes);
    void PaintFormFields(QPainter& painter, int pageNo);
    // A short note under the focused field (why it takes no input).
    void ShowFieldRefusal(const QString& text);
    // A short note under an area of the view (logical pixels); name: the label's object name.
    void ShowNoteUnder(const QRectF& area, const QString& text, const QString& name);
    QRectF FieldViewportRect(int pageNo, const PDFCORE_FIELD_INFO& info) const;
    // The view's logical pixels per point on the page.
    qreal ViewportScale(int pageNo) const;

    // Editing popups (cpdfwidget_popups.cpp).
    void PopupCommentToolbar();
    void PopupImageToolbar();
    // The selected comment's record; false without a document or a readable selection.
    bool ReadSelectedComment(int& nPageNo, PDFCORE_COMMENT_INFO& info) const;
    // The top-right corner of the selected comment on screen, kept inside the view's width.
    QPoint SelectedCommentAnchor() const;
    void RefreshImageToolbar();
    void ReportUsage(const char* event) const;

    std::unique_ptr<CPdfCore> m_core;
    QColor m_borderColor;
    ContextMenu m_contextMenu;
    std::unique_ptr<CommentToolbar> m_commentToolbar;
    std::unique_ptr<NotePanel> m_notePanel;
    // The comment the note editor shows (page 0: none).
    int m_notePage = 0;
    PDFCORE_OBJECT_ID m_noteId{};
    std::unique_ptr<TextPropertyPanel> m_textPropertyPanel;
    std::unique_ptr<ImageToolbar> m_imageToolbar;
    QTimer* m_renderTimer = nullptr;
    bool m_renderEnabled = false;
    // Until the pages are first shown whole: whether the paint under way lacked a rendered tile.
    bool m_pagesShown = false;
    bool m_tileMissing = false;
    QSize m_lastSize;
    // Set while the viewport is squeezed to a few pixels and the pages keep their last usable layout.
    std::optional<ReadingPlace> m_heldPlace;
    FieldEditor* m_fieldEditor = nullptr;
    QListWidget* m_fieldList = nullptr;
    QLabel* m_fieldRefusal = nullptr;
    QTimer* m_refusalTimer = nullptr;
    bool m_fillingList = false;
    int m_fieldPage = 0;
    PDFCORE_FIELD_INFO m_field{};
    bool m_highlightFields = false;
    bool m_fieldPressed = false;
    QTimer* m_pendingMenuTimer = nullptr;
    QPoint m_pendingMenuPos;
    QPoint m_pendingMenuGlobal;
    QTimer* m_autoScrollTimer = nullptr;
    bool m_autoScrollActive = false;
    QPoint m_autoScrollAnchor;
    int m_autoScrollDirections = 0;
};
