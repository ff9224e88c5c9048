// ElementModule: the commands that change a selected image, link or text block without the mouse,
// the link commands and pasting page content.

#include "elementmodule.h"

#include "graphicstexteditem.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "linkpropertymap.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "textstylemap.h"
#include "texttocodes.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPolygonF>
#include <QSaveFile>
#include <QSizeF>
#include <QUrl>

namespace {

// A deep copy of an engine bitmap; format 4 carries alpha, everything else is opaque.
QImage BitmapToImage(PDFCORE_BITMAP* bitmap)
{
    if (!bitmap)
        return QImage();
    const int width = PDFCORE_GetBitmapWidth(bitmap);
    const int height = PDFCORE_GetBitmapHeight(bitmap);
    const unsigned char* data = PDFCORE_GetBitmapData(bitmap);
    // A missing bitmap, an empty size and missing pixels all end in a null image, so callers have
    // one test to make.
    if (width < 1 || height < 1 || !data)
        return QImage();
    const QImage::Format format = PDFCORE_GetBitmapFormat(bitmap) == PDFCORE_BITMAP_RGBA
                                      ? QImage::Format_RGBA8888
                                      : QImage::Format_RGBX8888;
    return QImage(data, width, height, PDFCORE_GetBitmapStride(bitmap), format).copy();
}

// The engine reads red, green, blue and a fourth byte per pixel; a picture in any other layout (a
// 32-bit ARGB picture is blue first in memory, a grey or palette picture has fewer bytes) is brought
// to that order first. Pictures with transparency keep it.
PdfBitmapPtr ImageToBitmap(const QImage& image)
{
    const bool alpha = image.format() == QImage::Format_RGBA8888 || image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    // The row length can be given as width times four because both formats use four bytes per
    // pixel and QImage pads rows to four bytes: 5 pixels are exactly 20 bytes, with no padding.
    return PdfBitmapPtr(PDFCORE_CreateBitmapFromData(pixels.width(), pixels.height(),
                                                     alpha ? PDFCORE_BITMAP_RGBA : PDFCORE_BITMAP_RGBX,
                                                     pixels.constBits(), pixels.width() * 4));
}

bool IsTiffPath(const QString& path)
{
    return QFileInfo(path).suffix().contains(QLatin1String("tif"), Qt::CaseInsensitive);
}

// Turns the document's answer into a page element. An id of 0 stands for a failed insertion and
// gives the empty element, which callers recognise with IsValidElement.
PDFCORE_PAGE_ELEMENT ImageElement(int32_t imageId)
{
    PDFCORE_PAGE_ELEMENT element{};
    if (imageId == 0)
        return element;
    element.kind = PDFCORE_ELEMENT_IMAGE;
    element.index = imageId;
    return element;
}

// One point per pixel; a picture larger than the page is scaled down to fit, keeping its
// proportions. Worked in fractions: a fitted picture may end between whole points.
QSizeF FittedToPage(const PDFCORE_PAGE_SIZE& page, const QSize& pixels)
{
    // On a page of 600 by 800, a picture of 1200 by 800 pixels becomes 600 by 400, while one of
    // 300 by 200 keeps its size: pictures are made smaller here, not larger.
    const QSizeF bounds(page.width, page.height);
    QSizeF size(pixels);
    if (size.width() > bounds.width() || size.height() > bounds.height())
        size = size.scaled(bounds, Qt::KeepAspectRatio);
    return size;
}

PDFCORE_RECT CentredOnPage(const PDFCORE_PAGE_SIZE& page, const QSize& pixels)
{
    const QSizeF size = FittedToPage(page, pixels);
    // Half of the free space goes on each side. A picture of 300 by 200 on a page of 600 by 800
    // gets left 150 and top 300, so its rectangle ends at 450 and 500.
    const qreal left = (page.width - size.width()) / 2;
    const qreal top = (page.height - size.height()) / 2;
    return PDFCORE_RECT{float(left), float(top), float(left + size.width()), float(top + size.height())};
}

// The picture's top-left corner at the page point, moved back as far as needed to keep the whole
// picture on the page.
PDFCORE_RECT PlacedAtPoint(const PDFCORE_PAGE_SIZE& page, const QSize& pixels, const QPointF& at)
{
    const QSizeF size = FittedToPage(page, pixels);
    // With a page width of 600 and a picture 200 wide, a point at 500 is moved back to 400, and
    // one at -20 to 0. Fitting the picture first keeps the upper bound from falling below 0, which
    // qBound requires.
    const qreal left = qBound<qreal>(0, at.x(), page.width - size.width());
    const qreal top = qBound<qreal>(0, at.y(), page.height - size.height());
    return PDFCORE_RECT{float(left), float(top), float(left + size.width()), float(top + size.height())};
}

// Decides by decoding the picture, not by the file's name, so a file that Qt cannot read counts as
// no image.
bool IsImageFile(const QString& path)
{
    return !QImage(path).isNull();
}

} // namespace

// To be called after the document has accepted a change. Directly connected listeners run before
// the page is refreshed.
void ElementModule::AnnounceChanged(int nPageNo, const PDFCORE_PAGE_ELEMENT& element)
{
    emit SignalElementChanged(nPageNo, element);
    m_pOwner->RefreshPage(nPageNo);
}

// Gives the selection's rectangle in viewport coordinates, or a null rectangle when nothing is
// selected or the element has no rectangle on its page.
QRectF ElementModule::GetSelectedElementRect() const
{
    if (!HasSelectedElement() || m_nSelectedPage < 1)
        return QRectF();
    const QRectF page = ElementRect(m_nSelectedPage, m_selected);
    if (page.isNull())
        return QRectF();
    return m_pOwner->GetDisplayModule()->PageRectToViewport(m_nSelectedPage, page);
}

// Common frame of the image commands: it checks the selection, runs the edit with the page counted
// from 0, and announces the change if the edit returns true. The id pointer leads into m_selected,
// so an edit must not replace the selection while it still uses the pointer.
void ElementModule::EditSelectedImage(const std::function<bool(PdfDocument*, int, const int32_t*)>& edit)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(m_selected))
        return;
    if (edit(document, m_nSelectedPage - 1, &m_selected.index))
        AnnounceChanged(m_nSelectedPage, m_selected);
}

void ElementModule::FlipSelectedImage(int x, int y)
{
    EditSelectedImage(
        [x, y](PdfDocument* doc, int page, const int32_t* id) { return doc->FlipImage(page, id, x, y); });
}

void ElementModule::RotateSelectedImage(float degrees)
{
    EditSelectedImage([this, degrees](PdfDocument* doc, int page, const int32_t* id) {
        if (!doc->RotateImage(page, id, degrees))
            return false;
        // Done inside the edit, so the frame on the overlay already fits the turned image when the
        // change is announced.
        UpdateItemGeometry();
        return true;
    });
}

void ElementModule::SetSelectedImageSize(const QSizeF& size)
{
    // A width or height of zero or less would give an empty or reversed rectangle, so the image is
    // left as it is.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    EditSelectedImage([this, size](PdfDocument* doc, int page, const int32_t* id) {
        // The top-left corner stays where it is and the other one moves. An image at left 100, top
        // 50 set to 200 by 80 ends at right 300, bottom 130. Proportions are not enforced here.
        PDFCORE_RECT rect = doc->GetImageRect(page, id);
        rect.right = rect.left + float(size.width());
        rect.bottom = rect.top + float(size.height());
        if (!doc->SetImageRect(page, id, rect))
            return false;
        UpdateItemGeometry();
        return true;
    });
}

void ElementModule::SetSelectedImageOpacity(float opacity)
{
    EditSelectedImage([opacity](PdfDocument* doc, int page, const int32_t* id) {
        // Values outside the range are pulled to its ends: 1.5 becomes 1 and -0.2 becomes 0.
        return doc->SetImageOpacity(page, id, qBound(0.0f, opacity, 1.0f));
    });
}

void ElementModule::ReplaceSelectedImage(const QString& path)
{
    if (path.isEmpty())
        return;
    // The bytes must live as long as the edit, which holds them by reference. That works because
    // EditSelectedImage runs the edit before it returns.
    const QByteArray utf8 = path.toUtf8();
    EditSelectedImage([&utf8](PdfDocument* doc, int page, const int32_t* id) {
        return doc->ReplaceImageFromFile(page, id, utf8.constData());
    });
}

// Writes the selected image, or the hovered one when nothing is selected, to a file. Returns true
// only once the finished file has taken its final place.
bool ElementModule::SaveSelectedImage(const QString& path, bool keepAlpha)
{
    PdfDocument* document = m_pOwner->GetDocument();
    int nPageNo = 0;
    const PDFCORE_PAGE_ELEMENT element = TargetElement(&nPageNo);
    if (path.isEmpty() || !document || nPageNo < 1 || element.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(element))
        return false;
    int32_t imageId = element.index;
    PdfBitmapPtr bitmap = document->GetImageBitmap(nPageNo - 1, &imageId);
    QImage image = BitmapToImage(bitmap.get());
    if (image.isNull())
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    // JPEG cannot store transparency, so the alpha channel is dropped for it whatever keepAlpha
    // says. For PNG the caller decides.
    if (jpeg || !keepAlpha)
        image = image.convertToFormat(QImage::Format_RGB888);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing file at this path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The suffix chooses between two encoders: jpg and jpeg give JPEG, every other suffix gives
    // PNG.
    QImageWriter writer(&file, jpeg ? "jpeg" : "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        OX_LOG_INFO(QStringLiteral("Saving an image failed: %1").arg(writer.errorString()));
        return false;
    }
    // The commit can still fail, for example when the data could not be written out, so its result
    // is the method's result.
    return file.commit();
}

// Creates a link over the rectangle between the first two points. It neither announces, redraws
// nor selects the link; its callers do that. An empty property map, a property map that gives no
// action and a refused insertion all return the empty element.
PDFCORE_PAGE_ELEMENT ElementModule::AddLinkFromProperties(int nPageNo, const QPolygonF& points,
                                                          const QVariantMap& props)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (props.isEmpty() || !document || nPageNo < 1 || points.size() < 2)
        return PDFCORE_PAGE_ELEMENT{};
    PDFCORE_LINK_INFO info{};
    document->GetPageId(nPageNo - 1, &info.pageId);
    // A rectangle drawn from right to left or bottom to top is the same rectangle.
    const QRectF rect = QRectF(points[0], points[1]).normalized();
    info.rect =
        PDFCORE_RECT{float(rect.left()), float(rect.top()), float(rect.right()), float(rect.bottom())};
    FillLinkBorder(info, props);
    // The smart pointer owns the action and AddLink gets just the raw pointer, so the action is
    // released on each way out, also when adding fails.
    PdfActionPtr action(MakeLinkAction(document, props));
    if (!action)
        return PDFCORE_PAGE_ELEMENT{};
    PDFCORE_PAGE_ELEMENT element{};
    element.id = document->AddLink(nPageNo - 1, info, action.get());
    // An object number of 0 or less means that no link was added. The kind is set after this test,
    // so a failure cannot pass for a link.
    if (element.id.num <= 0)
        return PDFCORE_PAGE_ELEMENT{};
    element.kind = PDFCORE_ELEMENT_LINK;
    return element;
}

// Here the hovered image comes first and the selected one second, the reverse of TargetElement.
// The link covers the image's whole rectangle.
void ElementModule::AddLinkToSelectedImage()
{
    PdfDocument* document = m_pOwner->GetDocument();
    int nPageNo = m_nHoveredPage;
    PDFCORE_PAGE_ELEMENT image = m_hovered;
    if (!IsValidElement(image) || image.kind != PDFCORE_ELEMENT_IMAGE) {
        nPageNo = m_nSelectedPage;
        image = m_selected;
    }
    if (!document || nPageNo < 1 || image.kind != PDFCORE_ELEMENT_IMAGE || !IsValidElement(image))
        return;
    const PDFCORE_RECT r = document->GetImageRect(nPageNo - 1, &image.index);
    QVariantMap newInfo;
    // The listener fills newInfo while the signal is being emitted, so it must be connected
    // directly. If nobody fills it, the map stays empty and no link is made.
    emit SignalGetLinkProperty(QVariantMap(), newInfo);
    const PDFCORE_PAGE_ELEMENT link = AddLinkFromProperties(
        nPageNo, QPolygonF(QVector<QPointF>{QPointF(r.left, r.top), QPointF(r.right, r.bottom)}), newInfo);
    // Without a new link the element tool is reset to 0, and nothing is announced or redrawn.
    if (!IsValidElement(link)) {
        SetElementTool(0);
        return;
    }
    emit SignalElementAdded(nPageNo, link);
    m_pOwner->RefreshPage(nPageNo);
}

void ElementModule::EditSelectedLink()
{
    PdfDocument* document = m_pOwner->GetDocument();
    int nPageNo = 0;
    const PDFCORE_PAGE_ELEMENT link = TargetElement(&nPageNo);
    if (!document || nPageNo < 1 || link.kind != PDFCORE_ELEMENT_LINK || !IsValidElement(link))
        return;
    // The present properties go out with the signal as the starting values, and the answer comes
    // back in newInfo before the emit returns.
    const QVariantMap oldInfo = MakeLinkPropertyMap(document, nPageNo, link.id);
    QVariantMap newInfo;
    emit SignalGetLinkProperty(oldInfo, newInfo);
    // The change is announced only when the link was really updated.
    if (UpdateLinkFromProperties(document, nPageNo, link.id, newInfo))
        AnnounceChanged(nPageNo, link);
}

PDFCORE_PAGE_ELEMENT ElementModule::AddImageInRect(int nPageNo, const QPolygonF& points, const QString& path)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (path.isEmpty() || !document || nPageNo < 1 || points.size() < 2)
        return PDFCORE_PAGE_ELEMENT{};
    const QImage image(path);
    if (image.isNull())
        return PDFCORE_PAGE_ELEMENT{};
    const QRectF rect(points[0], points[1]);
    if (rect.width() < 1 || rect.height() < 1)
        return PDFCORE_PAGE_ELEMENT{};
    // Fitted into the drawn rectangle and centred in it.
    const QSize size = image.size().scaled(rect.size().toSize(), Qt::KeepAspectRatio);
    // Scaling in whole pixels can round a side down to nothing: a picture of 1000 by 2 in a square
    // of 100 would be 100 by 0, and is refused.
    if (size.width() < 1 || size.height() < 1)
        return PDFCORE_PAGE_ELEMENT{};
    // A square picture in a rectangle of 200 by 100 becomes 100 by 100 and starts 50 from the left
    // edge, touching top and bottom. Unlike placing on the page, this also enlarges small
    // pictures.
    const qreal left = rect.left() + (rect.width() - size.width()) / 2;
    const qreal top = rect.top() + (rect.height() - size.height()) / 2;
    const PDFCORE_RECT placement{float(left), float(top), float(left + size.width()),
                                 float(top + size.height())};
    return AddImageAt(nPageNo, image, path, placement);
}

PDFCORE_PAGE_ELEMENT ElementModule::AddImageAtPoint(int nPageNo, const QPointF& at, const QString& path)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (path.isEmpty() || !document || nPageNo < 1)
        return PDFCORE_PAGE_ELEMENT{};
    // The picture is decoded even when the document later reads the file itself, because its size
    // is needed for the placement and an unreadable file must stop here.
    const QImage image(path);
    if (image.isNull())
        return PDFCORE_PAGE_ELEMENT{};
    return AddImageAt(nPageNo, image, path,
                      PlacedAtPoint(document->GetPageSize(nPageNo - 1), image.size(), at));
}

// The last step of all ways of adding an image. Callers have checked the document, the page and
// the picture already. An empty path means that the picture exists in memory only and has to go in
// as pixels.
PDFCORE_PAGE_ELEMENT ElementModule::AddImageAt(int nPageNo, const QImage& image, const QString& path,
                                               const PDFCORE_RECT& placement)
{
    PdfDocument* document = m_pOwner->GetDocument();
    // The engine reads TIFF files through their pixels; other files it takes as they are.
    if (path.isEmpty() || IsTiffPath(path)) {
        PdfBitmapPtr bitmap = ImageToBitmap(image);
        // A bitmap that could not be made counts as id 0 and so gives the same empty element as a
        // refused insertion.
        return ImageElement(bitmap ? document->AddImage(nPageNo - 1, bitmap.get(), placement) : 0);
    }
    return ImageElement(document->AddImageFromFile(nPageNo - 1, path.toUtf8().constData(), placement));
}

// For pictures without a file, such as those from the clipboard. The empty path sends AddImageAt
// down its pixel route.
PDFCORE_PAGE_ELEMENT ElementModule::AddImageFromQImage(int nPageNo, const QImage& image)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1 || image.isNull())
        return PDFCORE_PAGE_ELEMENT{};
    return AddImageAt(nPageNo, image, QString(),
                      CentredOnPage(document->GetPageSize(nPageNo - 1), image.size()));
}

PDFCORE_PAGE_ELEMENT ElementModule::AddImageFromFile(int nPageNo, const QString& path)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1 || path.isEmpty())
        return PDFCORE_PAGE_ELEMENT{};
    const QImage image(path);
    if (image.isNull())
        return PDFCORE_PAGE_ELEMENT{};
    return AddImageAt(nPageNo, image, path, CentredOnPage(document->GetPageSize(nPageNo - 1), image.size()));
}

// Adds a block at the left edge, halfway down the page, types the text into it and gives up the
// text focus again. On a page 800 high the block starts at x 8, y 400.
PDFCORE_PAGE_ELEMENT ElementModule::AddTextBlockWithText(int nPageNo, const QString& text)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return PDFCORE_PAGE_ELEMENT{};
    QVariantMap style;
    emit SignalGetTypewriterProperty(style);
    const PDFCORE_PAGE_SIZE page = document->GetPageSize(nPageNo - 1);
    PDFCORE_PAGE_ELEMENT element{};
    if (!document->AddTextBlockAtPos(nPageNo - 1, PDFCORE_POINT{8.0f, page.height / 2},
                                     TextStyleMapToRecord(style), &element))
        return PDFCORE_PAGE_ELEMENT{};
    // A line break of any convention (CR LF, CR, LF) is one break of the block.
    const QVector<int> codes = TextToCodes(text);
    // An empty text is no failure: the block is then simply left without characters. Typing must
    // come before the focus is given up, since the codes go in by page, without naming a block.
    const bool added = codes.isEmpty() || TypeCodes(nPageNo, codes);
    // The focus is released whether or not typing worked, so later typing does not land in this
    // block.
    document->KillTextBlockFocus(nPageNo - 1, element.index, 0);
    if (!added)
        return PDFCORE_PAGE_ELEMENT{};
    element.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
    return element;
}

// Adds an empty block at a page point and selects it for typing at once. The former selection is
// finished before m_selected is overwritten, as its page and element are needed for that.
PDFCORE_PAGE_ELEMENT ElementModule::AddTextBlockAtPoint(int nPageNo, float x, float y)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (nPageNo < 1 || !document)
        return PDFCORE_PAGE_ELEMENT{};
    QVariantMap style;
    emit SignalGetTypewriterProperty(style);
    PDFCORE_PAGE_ELEMENT element{};
    if (!document->AddTextBlockAtPos(nPageNo - 1, PDFCORE_POINT{x, y}, TextStyleMapToRecord(style), &element))
        return PDFCORE_PAGE_ELEMENT{};
    element.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
    // The new block has the engine's text focus already: it is selected without finishing anything.
    FinishElement(m_nSelectedPage, m_selected, false);
    // Page and element are stored before the signals go out, so a listener that asks for the
    // selection already finds the new block.
    m_nSelectedPage = nPageNo;
    m_selected = element;
    emit SignalElementAdded(nPageNo, element);
    SetupItemForElementType(PDFCORE_ELEMENT_TEXT_BLOCK);
    ShowItem();
    emit SignalElementSelected();
    // The tool is used up by one block; the next click does not add another.
    m_nAddTool = 0;
    m_pOwner->GetDisplayModule()->UnsetCursor();
    // Nothing to redraw: the block is empty.
    return element;
}

// Adds the copied link again, moved right and down so that it does not cover the earlier one. The
// shift is counted from the cached rectangle, which stays as copied.
PDFCORE_PAGE_ELEMENT ElementModule::PasteLink(int nPageNo, const QVariantMap& link)
{
    if (link.isEmpty())
        return PDFCORE_PAGE_ELEMENT{};
    ++m_linkPasteCount;
    // The count is raised first, so the first paste moves by 10 and the third by 30 in both
    // directions.
    const qreal shift = 10.0 * m_linkPasteCount;
    const QRectF rect = link.value(QStringLiteral("rect")).toRectF().translated(shift, shift);
    return AddLinkFromProperties(nPageNo, QPolygonF(QVector<QPointF>{rect.topLeft(), rect.bottomRight()}),
                                 link);
}

// Returns true only when a new element was added and selected. Text that goes into a block being
// edited returns false, as does a clipboard with nothing usable.
bool ElementModule::PasteElement(int nPageNo)
{
    // While a text block is being edited, the clipboard's text goes into it.
    if (m_item && m_item->type() == Graphics::GraphicsTextEditItem::Type && m_item->scene() &&
        m_item->scene()->focusItem() == m_item) {
        SendTypewriterShortcut(QStringLiteral("paste"));
        return false;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return false;
    PDFCORE_PAGE_ELEMENT element{};
    // The order of these tests matters. A copied link may also carry its address as text, so the
    // link format is looked for first; plain text comes last, as the most general form.
    if (data->hasFormat(QLatin1String(LinkMimeType()))) {
        // The payload only marks that a link was copied (the link itself is this window's cache);
        // one that names no page came from elsewhere and pastes nothing.
        if (LinkPayloadPage(data->data(QLatin1String(LinkMimeType()))) > 0)
            element = PasteLink(nPageNo, m_linkCache);
    } else if (data->hasImage()) {
        element = AddImageFromQImage(nPageNo, qvariant_cast<QImage>(data->imageData()));
    } else if (data->hasUrls()) {
        // Only the first address is considered, and it must be a local file that decodes as a
        // picture.
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile() && IsImageFile(urls.first().toLocalFile()))
            element = AddImageFromFile(nPageNo, urls.first().toLocalFile());
    } else if (data->hasText() && !data->text().isEmpty()) {
        element = AddTextBlockWithText(nPageNo, data->text());
    }
    // Each way of adding returns the empty element on failure, so this one test covers them all, a
    // page below 1 included.
    if (!IsValidElement(element))
        return false;
    emit SignalElementAdded(nPageNo, element);
    m_pOwner->RefreshPage(nPageNo);
    SelectElement(nPageNo, element);
    // The pasted element stays selected in its frame, to be dragged, resized or (a text block) clicked
    // into; the keyboard goes back to the page, so that the next Ctrl+V pastes once more.
    m_nAddTool = 0;
    if (m_overlay)
        m_overlay->unsetCursor();
    if (m_item)
        m_item->clearFocus();
    m_pOwner->GetDisplayModule()->SetFocus();
    return true;
}

void ElementModule::SelectHoveredElement()
{
    if (m_nHoveredPage < 1 || !IsValidElement(m_hovered))
        return;
    // Page and element are copied before selecting, so a change of hover during the selection
    // cannot alter what is being selected.
    const int nPageNo = m_nHoveredPage;
    const PDFCORE_PAGE_ELEMENT element = m_hovered;
    SelectElement(nPageNo, element);
    emit SignalPopupImageToolbar(true);
}

// Common frame of the text setters below. The edit gets the page counted from 0 but no block
// index, so the document itself must know which block is meant. When the edit returns false,
// neither the item nor the page is updated.
void ElementModule::EditSelectedTextBlock(const std::function<bool(PdfDocument*, int)>& edit)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_TEXT_BLOCK)
        return;
    if (!edit(document, m_nSelectedPage - 1))
        return;
    // The text item is brought in line first, so it already matches the document when listeners
    // hear of the change.
    SyncTextItem();
    AnnounceChanged(m_nSelectedPage, m_selected);
    // Typing goes on in the block after a change from the text toolbar, not in the toolbar.
    if (m_overlay && m_item) {
        // Both calls are needed: the item receives keys only while it has the scene's focus and
        // the overlay has the keyboard focus.
        m_overlay->setFocus(Qt::OtherFocusReason);
        m_item->setFocus(Qt::OtherFocusReason);
    }
}

void ElementModule::SetTextBlockFontName(const QString& name)
{
    // The name is held by reference in the edit, which has run before this method returns and the
    // bytes are freed.
    const QByteArray utf8 = name.toUtf8();
    EditSelectedTextBlock(
        [&utf8](PdfDocument* doc, int page) { return doc->SetTextBlockFontName(page, utf8); });
}

void ElementModule::SetTextBlockFontSize(float size)
{
    EditSelectedTextBlock(
        [size](PdfDocument* doc, int page) { return doc->SetTextBlockFontSize(page, size); });
}

void ElementModule::SetTextBlockFontColor(const QColor& color)
{
    // The colour is converted once here and copied into the edit, which does not depend on the
    // QColor any more.
    const PDFCORE_COLOR engine = ColorToFloatRgb(color);
    EditSelectedTextBlock(
        [engine](PdfDocument* doc, int page) { return doc->SetTextBlockFontColor(page, engine); });
}

void ElementModule::SetTextBlockBold(bool on)
{
    EditSelectedTextBlock([on](PdfDocument* doc, int page) { return doc->SetTextBlockBold(page, on); });
}

void ElementModule::SetTextBlockItalic(bool on)
{
    EditSelectedTextBlock([on](PdfDocument* doc, int page) { return doc->SetTextBlockItalic(page, on); });
}

void ElementModule::SetTextBlockUnderline(bool on)
{
    EditSelectedTextBlock([on](PdfDocument* doc, int page) { return doc->SetTextBlockUnderline(page, on); });
}

void ElementModule::SetTextBlockStrikethrough(bool on)
{
    EditSelectedTextBlock(
        [on](PdfDocument* doc, int page) { return doc->SetTextBlockStrikethrough(page, on); });
}

// The number goes to the document unchanged; no range is tested here, and a value the document
// refuses causes no redraw.
void ElementModule::SetTextBlockAlignment(int alignment)
{
    EditSelectedTextBlock(
        [alignment](PdfDocument* doc, int page) { return doc->SetTextBlockAlignment(page, alignment); });
}

void ElementModule::SetTextBlockSuperscript(bool on)
{
    EditSelectedTextBlock(
        [on](PdfDocument* doc, int page) { return doc->SetTextBlockSuperscript(page, on); });
}

void ElementModule::SetTextBlockSubscript(bool on)
{
    EditSelectedTextBlock([on](PdfDocument* doc, int page) { return doc->SetTextBlockSubscript(page, on); });
}

// Passes a change to UpdateTextBlockIndent, while the neighbouring setters pass on the value that
// is to hold. Repeating the call is therefore not the same as setting one indent twice.
void ElementModule::SetTextBlockIndent(float delta)
{
    EditSelectedTextBlock(
        [delta](PdfDocument* doc, int page) { return doc->UpdateTextBlockIndent(page, delta); });
}

void ElementModule::SetTextBlockLineGap(float gap)
{
    EditSelectedTextBlock([gap](PdfDocument* doc, int page) { return doc->SetTextBlockLineGap(page, gap); });
}

void ElementModule::SetTextBlockParagraphGap(float gap)
{
    EditSelectedTextBlock(
        [gap](PdfDocument* doc, int page) { return doc->SetTextBlockParagraphGap(page, gap); });
}

// The scale is handed on as given, without the clamping that the image opacity gets.
void ElementModule::SetTextBlockCharScale(float scale)
{
    EditSelectedTextBlock(
        [scale](PdfDocument* doc, int page) { return doc->SetTextBlockCharScale(page, scale); });
}

void ElementModule::SetTextBlockCharSpacing(float spacing)
{
    EditSelectedTextBlock(
        [spacing](PdfDocument* doc, int page) { return doc->SetTextBlockCharSpacing(page, spacing); });
}
