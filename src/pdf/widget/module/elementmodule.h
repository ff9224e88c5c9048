#pragma once

#include "imageview.h"
#include "pdfbasemodule.h"

#include <pdfcore.h>

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>

#include <QWidget>

#include <functional>

class PdfDocument;
class QCursor;
class QImage;
class QPolygonF;
class QSizeF;

namespace Graphics {
class BasicGraphicsItem;
class GraphicsCropRectItem;
} // namespace Graphics

// The page-content editing module (text blocks, images, links). It keeps the selected and the hovered
// element and the edit mode: 0 not editing, -1 every kind, or one kind (8 text blocks, 5 links,
// 4 images). The selected element, and the rectangle an add tool draws, are one drawing item on a
// transparent overlay laid over the element's page: scene (0, 0) is the page's top-left corner and
// scene units are the viewport's logical pixels.
class OXPDF_EXPORT ElementModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit ElementModule(QObject* parent = nullptr);
    ~ElementModule() override;

    // Needs the owner's undo module: the module follows the content steps that undo and redo replay.
    void SetOwner(CPdfCore* core) override;

    bool IsEditing() const;
    bool IsEditMode(int type) const;
    // Index of the first text block of the page whose rectangle holds the page point (edges included).
    bool GetTextBlockAtPos(int nPageNo, const QPointF& point, int* index) const;
    // An invalid element clears the selection.
    void SelectElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element);
    // Gives the selected text block the engine's text focus at the page point.
    void SetTextBlockFocus(const QPointF& point);
    void SetHoveredElement(int nPageNo, PDFCORE_PAGE_ELEMENT element);

    bool HasSelectedElement() const { return IsValidElement(m_selected); }
    int GetSelectedElementPage() const { return m_nSelectedPage; }
    int GetSelectedElementKind() const { return m_selected.kind; }
    PDFCORE_PAGE_ELEMENT GetSelectedElement() const { return m_selected; }
    PDFCORE_PAGE_ELEMENT GetHoveredElement(int* nPageNo) const;

    // The add tool (0 none, 4 image, 5 link, 8 text) and the edit mode (0 off, -1 every kind, or a kind).
    int GetElementTool() const { return m_nAddTool; }
    void SetElementTool(int tool);
    void SetEditMode(int mode);
    int GetEditMode() const { return m_nEditMode; }

    // The image, link or text block under a viewport point (kind 0 when none) and its page. With
    // busy given, a render holding the document is not waited for: busy is set and kind is 0.
    PDFCORE_PAGE_ELEMENT GetElementAtPos(int x, int y, int* nPageNo, bool* busy = nullptr) const;
    // The hovered element's rectangle on that page (page coordinates) while the edit mode covers its
    // kind; a null rectangle otherwise.
    QRectF GetHoveredElementRect(int nPageNo) const;
    // Properties of the selected image ("element_type" 1, "image_size", "image_opacity"); empty for
    // anything else.
    void GetSelectedElementProperty(QVariantMap& out) const;
    void SetKeepImageScale(bool keep) { m_keepImageScale = keep; }
    bool IsKeepImageScale() const { return m_keepImageScale; }

    // Follows the view's scrolling and zooming, and keeps the viewport for the overlay, which is made
    // when first asked for (a drawing item needs it): most documents are read without an element
    // ever selected. Null without a view.
    void SetupView(QWidget* viewport);
    Graphics::ImageView* GetOverlay();
    bool IsOverlayMade() const { return m_overlayMade; }
    // The drawing item on the overlay (an add tool's rectangle, the selected element's frame, the
    // crop frame or the text frame); null when none.
    Graphics::BasicGraphicsItem* GetItem() const { return m_item; }
    // Takes the item off the overlay and hides the overlay.
    void RemoveItem();

    // Mouse input over the view, in viewport coordinates, while an add tool is armed or an element is
    // selected.
    void MousePress(int x, int y);
    void MouseMove(int x, int y);
    void MouseRelease(int x, int y);

    static bool IsValidElement(const PDFCORE_PAGE_ELEMENT& element);

    // Clipboard and deletion of the selected element, else the hovered one: an image copies as a
    // bitmap, a link as "application/link_data" (with a web link's address as text beside it), a text block
    // through its editor. Copying needs the copy permission, deleting the modify permission; without it the
    // module emits SignalPopupPswBox and changes nothing, whichever command asked.
    void CopySelectedElement();
    void CutSelectedElement();
    void DeleteSelectedElement();
    // "copy", "cut", "paste", "delete" or "select_all" for the text block being edited.
    void SendTypewriterShortcut(const QVariant& command);
    void ActivateHoveredLink();
    void CopyHoveredLinkUrl();
    // Stacking of the selected image in its page's content: to the top or bottom, or one step.
    void SetSelectedImageTopBottom(bool top);
    void UpdateSelectedImageZOrder(int step);
    static const char* LinkMimeType() { return "application/link_data"; }
    // The bytes a copied link puts under LinkMimeType(): the 1-based page it was copied on, one
    // big-endian qint32. LinkPayloadPage reads them back; 0 for bytes of any other form.
    static QByteArray LinkPayload(int nPageNo);
    static int LinkPayloadPage(const QByteArray& bytes);

    // Commands on the selected element (elementmodule_edits.cpp). Each needs a document and a valid
    // selection of the right kind; on success it announces the change and refreshes the page.
    // The selected element's rectangle in the viewport's logical pixels; empty when none.
    QRectF GetSelectedElementRect() const;
    // Crop mode of the selected image: a crop frame over the image that the mouse narrows. Leaving the
    // image (another selection, none) applies the crop as one step; Escape drops it.
    void CropSelectedImage();
    bool IsCropping() const;
    // Keeps the part of the selected image inside the crop rectangle; both rectangles in the crop
    // frame's own coordinates (the image's axes: the image's and the frame's). True when the image
    // changed.
    bool ApplyImageCrop(const QRectF& imageRect, const QRectF& cropRect);
    // 1 mirrors along that axis.
    void FlipSelectedImage(int x, int y);
    void RotateSelectedImage(float degrees);
    // Width and height in page units; the image keeps its top-left corner.
    void SetSelectedImageSize(const QSizeF& size);
    void SetSelectedImageOpacity(float opacity);
    void ReplaceSelectedImage(const QString& path);
    // Writes the selected (else hovered) image's pixels: JPEG for a ".jpg" or ".jpeg" name, PNG
    // otherwise, keeping transparency when keepAlpha is set. Written through a temporary file, so a
    // failure leaves an existing file as it was.
    bool SaveSelectedImage(const QString& path, bool keepAlpha);
    // Asks for link properties and adds a link over the hovered (else selected) image.
    void AddLinkToSelectedImage();
    // Asks for new properties of the selected (else hovered) link and rewrites it.
    void EditSelectedLink();
    // The copied link again, 10 page units further along both axes with every paste.
    PDFCORE_PAGE_ELEMENT PasteLink(int nPageNo, const QVariantMap& link);
    // Adds the clipboard's picture, local image file or text to the page; true when something was
    // added.
    bool PasteElement(int nPageNo);
    void SelectHoveredElement();
    // A link of kind 5 over the rectangle from the first to the second point; all zero when nothing
    // was added.
    PDFCORE_PAGE_ELEMENT AddLinkFromProperties(int nPageNo, const QPolygonF& points,
                                               const QVariantMap& props);
    // An image fitted into the rectangle from the first to the second page point, centred, keeping its
    // proportions; all zero when nothing was added.
    PDFCORE_PAGE_ELEMENT AddImageInRect(int nPageNo, const QPolygonF& points, const QString& path);
    // An image at one point per pixel (scaled down to fit a smaller page) with its top-left corner at
    // the page point, kept whole on the page; all zero when nothing was added.
    PDFCORE_PAGE_ELEMENT AddImageAtPoint(int nPageNo, const QPointF& at, const QString& path);
    // A picture centred on the page at one point per pixel, scaled down to fit when it is larger.
    PDFCORE_PAGE_ELEMENT AddImageFromQImage(int nPageNo, const QImage& image);
    PDFCORE_PAGE_ELEMENT AddImageFromFile(int nPageNo, const QString& path);
    PDFCORE_PAGE_ELEMENT AddTextBlockWithText(int nPageNo, const QString& text);
    // A new, empty text block at the page point in the text toolbar's style, selected with its frame
    // and the keyboard focus; the add tool ends.
    PDFCORE_PAGE_ELEMENT AddTextBlockAtPoint(int nPageNo, float x, float y);
    // Puts the text item's caret between two page points.
    void SetTextItemCaret(int nPageNo, const QPointF& first, const QPointF& second);
    // Deletes one element of a page (text block, image or link); announces and refreshes on success.
    bool DeleteElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element);
    // Style changes of the text block holding the engine's text focus on the selected block's page.
    // A whole style is not applied to text blocks, only single values.
    void SetTypewriterProperty(const QVariantMap& style) { Q_UNUSED(style) }
    void SetTextBlockFontName(const QString& name);
    void SetTextBlockFontSize(float size);
    void SetTextBlockFontColor(const QColor& color);
    void SetTextBlockBold(bool on);
    void SetTextBlockItalic(bool on);
    void SetTextBlockUnderline(bool on);
    void SetTextBlockStrikethrough(bool on);
    void SetTextBlockAlignment(int alignment);
    void SetTextBlockSuperscript(bool on);
    void SetTextBlockSubscript(bool on);
    void SetTextBlockIndent(float delta);
    void SetTextBlockLineGap(float gap);
    void SetTextBlockParagraphGap(float gap);
    void SetTextBlockCharScale(float scale);
    void SetTextBlockCharSpacing(float spacing);

signals:
    void SignalPopupImageToolbar(bool visible);
    void SignalHideTypewriterProperty();
    void SignalElementSelected();
    void SignalUndoElementChanged(int nPageNo);
    void SignalPopupPswBox();
    void SignalElementAdded(int nPageNo, PDFCORE_PAGE_ELEMENT element);
    void SignalElementDeleted(int nPageNo, PDFCORE_PAGE_ELEMENT element);
    void SignalElementChanged(int nPageNo, PDFCORE_PAGE_ELEMENT element);
    void SignalElementFocusOut(int nPageNo, PDFCORE_PAGE_ELEMENT element);
    void SignalPopupTypewriterProperty(const QRectF& rect, const QVariantMap& mapStyle);
    // The engine left typed characters out of the edited block, or refused its edit: why, as shown.
    void SignalTextEditRefused(const QString& message);
    // A short note for the user about the edited text (page 1-based, the page area it is about).
    void SignalTextNotice(int nPageNo, const QRectF& pageRect, const QString& text);
    // Questions answered by the document window before the emit returns.
    void SignalGetLinkProperty(const QVariantMap& oldInfo, QVariantMap& newInfo);
    void SignalGetImagePath(QString& imagePath);
    void SignalGetTypewriterProperty(QVariantMap& mapStyle);

private slots:
    void SlotUndoOpElement(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id);
    void SlotVisiblePartsChanged();
    void SlotElementDoubleClicked();
    void SlotElementHoverLeave();
    void SlotElementPrepareToChange();
    void SlotElementPressEscape();
    void SlotElementGetProperty(QVariantMap& mapStyle);
    void SlotShapeElementAdded(const QPolygonF& ply);
    void SlotShapeElementRotated(double angle);
    void SlotShapeElementActived();
    void SlotShapeElementUpdated(const QPolygonF& ply, bool bControlModifier);
    // The text item's signals while a text block is edited (elementmodule_textedit.cpp).
    void SlotTypewriterElementUpdated(const QPolygonF& ply, bool bControlModifier);
    void SlotTypewriterElementAddText(const QString& text);
    void SlotTypewriterElementAddReturnChar();
    void SlotTypewriterElementDeleteText(bool hasSelection, bool backspace);
    void SlotTypewriterElementCursorPress(const QPointF& pos);
    void SlotTypewriterElementCursorDoubleClick(const QPointF& pos);
    void SlotTypewriterElementSelectionChanged(const QPointF& posStart, const QPointF& posEnd);
    void SlotTypewriterElementPressDirection(int key);
    void SlotTypewriterElementPressShortcut(const QVariant& command);
    void SlotTypewriterElementFinishCursorMove(bool hasSelection, const QRectF& selRect);

private:
    static bool IsSameElement(int pageA, const PDFCORE_PAGE_ELEMENT& a, int pageB,
                              const PDFCORE_PAGE_ELEMENT& b);
    void Repaint();
    QRectF ElementRect(int nPageNo, const PDFCORE_PAGE_ELEMENT& element) const;
    // The selected element, else the hovered one; kind 0 when neither.
    PDFCORE_PAGE_ELEMENT TargetElement(int* nPageNo) const;
    bool CheckPermission(bool allowed);
    // The selected text of the edited block, its lines joined by line feeds.
    QString TextBlockSelectionText(int nPageNo) const;
    // Puts the crop frame on the selected image, in the image's own axes.
    void PlaceCropItem(Graphics::GraphicsCropRectItem* crop);
    // Runs an engine edit of the selected image; announces and refreshes on success.
    void EditSelectedImage(const std::function<bool(PdfDocument*, int, const int32_t*)>& edit);
    void EditSelectedTextBlock(const std::function<bool(PdfDocument*, int)>& edit);
    void AnnounceChanged(int nPageNo, const PDFCORE_PAGE_ELEMENT& element);

    // The overlay and its item (elementmodule_overlay.cpp).
    void CreateOverlay(QWidget* viewport);
    void UpdateOverlayGeometry();
    void SetSceneRect(const QRectF& rect);
    void UpdateItemGeometry();
    // After undo or redo: the frame of a selected image or link follows it, or the selection is
    // dropped when the element or its page is gone.
    void RefindSelectionAfterUndo();
    void CreateItem(int kind);
    void SetupItemForElementType(int elementType);
    // Ends work on the element that was selected: focus out, the text block's focus ended, a pending
    // crop applied (dropped when cancel is set).
    void FinishElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element, bool cancel);
    // Brings the text block's frame in line with the engine.
    void SyncTextItem();
    // The text item: its signals connected, its caret and selection from the engine
    // (elementmodule_textedit.cpp).
    void ConnectTextItem();
    void SyncTextItemCaret();
    // A scene point of the overlay as a page point of the selected page.
    QPointF ScenePointToPage(const QPointF& point) const;
    // Sends typed codes to the block of the page (1-based) that has the engine's text focus; true
    // when the engine took them.
    bool TypeCodes(int nPageNo, const QVector<int>& codes);
    // Tells the user why the engine left typed characters out or refused the edit of the block.
    void ShowTextRefusal();
    // After a text change of the edited block: the item follows, the change is announced and shown.
    void AfterTextEdit(bool hideToolbar);
    // Marks on the frame what the edited text now lands on, with a notice when it starts to.
    void ShowTextOverflow();
    void ShowItem();
    void UpdateImageFromItem(int nPageNo, PDFCORE_PAGE_ELEMENT element, const QPolygonF& pagePolygon,
                             bool copy);
    void UpdateLinkFromItem(int nPageNo, PDFCORE_PAGE_ELEMENT element, const QPolygonF& pagePolygon,
                            bool copy);
    // Adds a picture at a page rectangle: from the file itself, or through its pixels for a TIFF file
    // or a picture without a file (an empty path).
    PDFCORE_PAGE_ELEMENT AddImageAt(int nPageNo, const QImage& image, const QString& path,
                                    const PDFCORE_RECT& placement);
    // The cursor of a tool or hover picture, 32 x 32, with its hot spot.
    static QCursor ElementCursor(const QString& fileName, int hotSpot);

    int m_nSelectedPage = 0;
    PDFCORE_PAGE_ELEMENT m_selected{};
    PDFCORE_OBJECT_ID m_selectedPageId{}; // the page of a selected image or link
    int m_nHoveredPage = 0;
    PDFCORE_PAGE_ELEMENT m_hovered{};
    int m_nAddTool = 0;
    int m_nEditMode = 0;
    QVariantMap m_linkCache;
    int m_linkPasteCount = 0;
    bool m_keepImageScale = false;
    int m_nOverlayPage = 0;
    QPointer<QWidget> m_overlayViewport;
    QPointer<Graphics::ImageView> m_overlay;
    bool m_overlayMade = false;
    Graphics::BasicGraphicsItem* m_item = nullptr;
    bool m_textCovers = false; // the edited text lands on other content
};
