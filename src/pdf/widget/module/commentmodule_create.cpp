// CommentModule: comments made from what the drawing item reports (a finished shape, a stroke, a
// move or resize of the selected comment, a wipe of the eraser) and from a click of the note,
// attachment and stamp tools. Every change is one engine call and one undo step.

#include "commentmodule.h"

#include "attachmentmodule.h"
#include "commentpointlists.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicseraseritem.h"
#include "imageview.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "textstylemap.h"

#include <QHash>
#include <QImage>

#include <cmath>

namespace {

// Turns finished drawings, tool clicks, drags and eraser wipes into engine comment records. Scene
// polygons are converted to page points, gathered in a CommentPointLists and attached to a
// PDFCORE_COMMENT_INFO. New comments pass through AddRecord; drags of the selected comment pass
// through UpdateSelectedGeometry, which takes a callback for the geometry of that kind. The eraser
// works in two steps: the start of a wipe stores the strokes in m_eraserInks, and the end compares
// them with what is left. Page numbers count from 1 here and from 0 in the document calls, hence
// nPageNo - 1.
const PDFCORE_OBJECT_ID kNoId{0, 0};

// Text handed to the engine inside a record: owns the UTF-8 bytes while the call runs.
struct RecordText
{
    // A plain move fills only contents; author and filePath are filled when a drag makes a copy.
    // The record holds bare pointers into these arrays, so the struct must outlive the engine
    // call.
    QByteArray author;
    QByteArray contents;
    QByteArray filePath;
};

// These tools share one style signal and one creation slot. The tool number is also the comment
// type written to the record. Pencil and area highlight stay out because they have their own
// branches and slots.
bool IsShapeTool(int tool)
{
    switch (tool) {
    case PDFCORE_COMMENT_ELLIPSE:
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW:
    case PDFCORE_COMMENT_POLYGON:
    case PDFCORE_COMMENT_POLYLINE:
    case PDFCORE_COMMENT_RECTANGLE:
        return true;
    default:
        return false;
    }
}

// Keeps the corners as stored, so a record with left 30 and right 10 gives a width of -20. Callers
// that need a size normalise the result first.
QRectF RecordRect(const PDFCORE_COMMENT_INFO& info)
{
    return QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom));
}

// The inverse of RecordRect. The casts are written out because brace initialisation does not
// accept a silent narrowing from double to float.
PDFCORE_RECT EngineRect(const QRectF& rect)
{
    return PDFCORE_RECT{float(rect.left()), float(rect.top()), float(rect.right()), float(rect.bottom())};
}

// The colour a stamp picture is drawn in: the most common strong colour of its opaque pixels (its
// frame and lettering), black when it has none.
QColor StampPictureColor(const QString& path)
{
    QImage picture(path);
    if (picture.isNull())
        return Qt::black;
    // Gives one unpremultiplied 32-bit value per pixel, which the cast of the scan line to QRgb
    // below depends on.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = QColor::fromRgba(line[x]);
            // Saturation and value run from 0 to 255, so white, greys and near-black are skipped,
            // as are pale edge tones: (255, 200, 200) has a saturation of 55 and fails, pure red
            // has 255 and counts. The key from rgb() ignores alpha, so pixels with alpha 251 and
            // 255 share one count.
            if (pixel.alpha() > 250 && pixel.hsvSaturation() > 128 && pixel.value() > 48)
                ++counts[pixel.rgb()];
        }
    }
    QRgb best = qRgb(0, 0, 0);
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // QHash has no fixed order, so a tie goes to the smaller colour value to give the same
        // picture the same colour each time. With 40 blue and 40 red pixels, 0xff0000ff wins over
        // 0xffff0000.
        if (it.value() > most || (it.value() == most && it.key() < best)) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor(best);
}

// One NaN or infinite edge would spread to the points computed from it. right() and bottom() are
// sums of position and size, so a bad width or height is caught too.
bool IsFiniteRect(const QRectF& rect)
{
    return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.right()) &&
           std::isfinite(rect.bottom());
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The drawing style the item asks for

void CommentModule::SlotCommentGetProperty(QVariantMap& mapStyle)
{
    // Answers for the current tool only; with a tool that has no branch here the map is left as it
    // came.
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // A ratio of zero or less falls back to 1, which avoids a division by zero. With scale 3 and
    // ratio 2 the factor is 1.5, so a width of 2 points is drawn 3 logical pixels wide.
    const float ratio = display->GetDevicePixelRatio() > 0 ? display->GetDevicePixelRatio() : 1.0f;
    // Widths are page points; the item draws in logical pixels.
    const float toScene = display->GetScale() / ratio;
    if (m_nCommentTool == PDFCORE_COMMENT_PENCIL) {
        // The signal passes these locals by reference and they are read right after it, so the
        // receiver must be connected directly. If nothing answers, width and opacity stay 1.
        float width = 1, opacity = 1;
        QColor color;
        emit SignalGetPencilProperty(width, opacity, color);
        mapStyle[QStringLiteral("pen_width")] = width * toScene;
        mapStyle[QStringLiteral("opacity")] = opacity;
        mapStyle[QStringLiteral("pen_color")] = color;
    } else if (IsShapeTool(m_nCommentTool)) {
        float width = 1, opacity = 1;
        QColor border, fill;
        bool isFill = false;
        emit SignalGetShapeProperty(width, opacity, border, fill, isFill);
        mapStyle[QStringLiteral("border_width")] = width * toScene;
        mapStyle[QStringLiteral("opacity")] = opacity;
        mapStyle[QStringLiteral("border_color")] = border;
        mapStyle[QStringLiteral("fill_color")] = fill;
        mapStyle[QStringLiteral("is_fill")] = isFill;
    } else if (m_nCommentTool == PDFCORE_COMMENT_AREA_HIGHLIGHT) {
        QColor color;
        emit SignalGetColorProperty(PDFCORE_COMMENT_AREA_HIGHLIGHT, color);
        // These are fixed values for drawing on screen: the border is not scaled with the page,
        // and the half opacity is not stored, since SlotAreaHighlightCommentAdded writes 1.
        mapStyle[QStringLiteral("border_width")] = 1;
        mapStyle[QStringLiteral("opacity")] = 0.5;
        mapStyle[QStringLiteral("border_color")] = color;
        mapStyle[QStringLiteral("fill_color")] = color;
        mapStyle[QStringLiteral("is_fill")] = true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Creation

bool CommentModule::AddRecord(int nPageNo, PDFCORE_COMMENT_INFO& info)
{
    // The common last step of creation. On false nothing was added, and the callers return before
    // touching the selection or the tool, so the tool stays as it was.
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return false;
    // Asked before the engine is called; CheckAnnotate itself raises the password box when
    // commenting is not allowed.
    if (!CheckAnnotate())
        return false;
    QString author;
    emit SignalGetUserName(author);
    // The record points into this local array, which ends with the method, so callers must not
    // read info.author after the call.
    const QByteArray authorText = author.toUtf8();
    info.author = const_cast<char*>(authorText.constData());
    if (!document->AddComment(nPageNo - 1, &info)) {
        OX_LOG_INFO(QStringLiteral("The engine refused a new comment of type %1 on page %2")
                        .arg(info.type)
                        .arg(nPageNo));
        return false;
    }
    // After a successful call info.id names the new comment; callers use it to select the comment
    // or open its note.
    emit SignalCommentAdded(nPageNo, info.id);
    m_pOwner->RefreshPage(nPageNo);
    return true;
}

void CommentModule::SlotAreaHighlightCommentAdded(const QPolygonF& polygon)
{
    const int nPageNo = m_nDrawingPage;
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return;
    QColor color;
    emit SignalGetColorProperty(PDFCORE_COMMENT_AREA_HIGHLIGHT, color);
    // Fields not set below stay zero, the rectangle among them: a new comment states its place
    // through its point list alone.
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_AREA_HIGHLIGHT;
    document->GetPageId(nPageNo - 1, &info.pageId);
    info.borderWidth = 1;
    info.color = ColorToFloatRgb(color);
    info.hasFill = 1;
    info.fillColor = info.color;
    info.opacity = 1;
    CommentPointLists lists;
    lists.Add(m_pOwner->GetDisplayModule()->ScenePolygonToPage(nPageNo, polygon));
    lists.Attach(info);
    if (!AddRecord(nPageNo, info))
        return;
    // Page 0 with kNoId clears the selection. The tool is then set again, so highlights can be
    // drawn one after another.
    SelectComment(0, kNoId, false);
    if (m_overlay)
        m_overlay->unsetCursor();
    SetCommentTool(PDFCORE_COMMENT_AREA_HIGHLIGHT);
    m_pOwner->GetDisplayModule()->SetFocus();
}

void CommentModule::SlotShapeCommentAdded(const QPolygonF& polygon)
{
    const int nPageNo = m_nDrawingPage;
    // Kept in a local because it serves as both the check and the record's type, and the member is
    // reset to 0 once the shape is stored.
    const int type = m_nCommentTool;
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1 || !IsShapeTool(type))
        return;
    float width = 1, opacity = 1;
    QColor border, fill;
    bool isFill = false;
    emit SignalGetShapeProperty(width, opacity, border, fill, isFill);
    PDFCORE_COMMENT_INFO info{};
    info.type = type;
    document->GetPageId(nPageNo - 1, &info.pageId);
    info.borderWidth = width;
    info.color = ColorToFloatRgb(border);
    // The fill colour is written either way; this flag tells whether it applies.
    info.hasFill = isFill ? 1 : 0;
    info.fillColor = ColorToFloatRgb(fill);
    info.opacity = opacity;
    // Only an arrow gets a line ending; the other shapes, plain lines included, keep 0.
    if (type == PDFCORE_COMMENT_ARROW)
        info.lineEnding = 5;
    CommentPointLists lists;
    lists.Add(m_pOwner->GetDisplayModule()->ScenePolygonToPage(nPageNo, polygon));
    lists.Attach(info);
    if (!AddRecord(nPageNo, info))
        return;
    // Unlike pencil and highlight, a shape ends its tool: the new comment is selected, ready to be
    // moved or resized, and another shape needs the tool picked again.
    SelectComment(nPageNo, info.id, false);
    m_nCommentTool = 0;
    if (m_overlay)
        m_overlay->unsetCursor();
}

void CommentModule::SlotPencilCommentAdded(const QPolygonF& polygon)
{
    // Each finished stroke becomes a comment of its own with a single point list.
    const int nPageNo = m_nDrawingPage;
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return;
    float width = 1, opacity = 1;
    QColor color;
    emit SignalGetPencilProperty(width, opacity, color);
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_PENCIL;
    document->GetPageId(nPageNo - 1, &info.pageId);
    info.borderWidth = width;
    info.color = ColorToFloatRgb(color);
    info.hasFill = 1;
    info.fillColor = info.color;
    info.opacity = opacity;
    CommentPointLists lists;
    lists.Add(m_pOwner->GetDisplayModule()->ScenePolygonToPage(nPageNo, polygon));
    lists.Attach(info);
    if (!AddRecord(nPageNo, info))
        return;
    SelectComment(0, kNoId, false);
    if (m_overlay)
        m_overlay->unsetCursor();
    // The pencil is set again after each stroke, so writing can go on without picking the tool
    // anew.
    SetCommentTool(PDFCORE_COMMENT_PENCIL);
    m_pOwner->GetDisplayModule()->SetFocus();
}

// Notes and attachments hang from their icon's top-left corner, 8 points up and left of the click.
bool CommentModule::AddNoteComment(int nPageNo, float x, float y)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_STICKY_NOTE;
    info.color = PDFCORE_COLOR{1.0f, 0.9f, 0.1f};
    info.hasFill = 1;
    info.fillColor = info.color;
    info.opacity = 1;
    CommentPointLists lists;
    // x and y are already page points, so no conversion is needed. A click at (100, 200) puts the
    // corner at (92, 192).
    lists.Add(QPolygonF(QVector<QPointF>{QPointF(x - 8, y - 8)}));
    lists.Attach(info);
    if (!AddRecord(nPageNo, info))
        return false;
    m_nCommentTool = 0;
    m_pOwner->GetDisplayModule()->UnsetCursor();
    // A new note is not selected here; its popup is requested instead, so that text can be typed
    // at once.
    emit SignalPopupCommentNote(nPageNo, info.id);
    return true;
}

bool CommentModule::AddAttachmentComment(int nPageNo, float x, float y)
{
    // Checked before the signal, so no file is asked for when there is no document to attach it
    // to.
    if (!m_pOwner->GetDocument())
        return false;
    QString path;
    emit SignalGetAttachmentFilePath(path);
    // No file chosen means no comment; the tool stays active for another click.
    if (path.isEmpty())
        return false;
    // Must stay in scope until AddRecord returns, since info.filePath points into it.
    const QByteArray pathText = path.toUtf8();
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_FILE_ATTACHMENT;
    info.color = PDFCORE_COLOR{1.0f, 0.6f, 0.3f};
    info.hasFill = 1;
    info.fillColor = PDFCORE_COLOR{0.96f, 0.89f, 0.82f};
    info.opacity = 1;
    info.icon = 1;
    info.filePath = const_cast<char*>(pathText.constData());
    CommentPointLists lists;
    lists.Add(QPolygonF(QVector<QPointF>{QPointF(x - 8, y - 8)}));
    lists.Attach(info);
    if (!AddRecord(nPageNo, info))
        return false;
    m_nCommentTool = 0;
    m_pOwner->GetDisplayModule()->UnsetCursor();
    SelectComment(nPageNo, info.id, false);
    return true;
}

bool CommentModule::AddStampComment(int nPageNo, float x, float y)
{
    if (!m_pOwner->GetDocument())
        return false;
    int index = -1;
    QString picture, language;
    QSize size;
    emit SignalGetStampProperty(index, picture, language, size);
    // A default QSize is -1 by -1, so this also stops the method when nothing answered the signal.
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    // The stamp is drawn from the picture of the chooser's tile, in the tile's colour and language;
    // a standard stamp also keeps its standard name, which other editors know.
    const QByteArray pictureText = picture.toUtf8();
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_STAMP;
    info.opacity = 1;
    info.stampWidth = size.width();
    info.stampHeight = size.height();
    if (!pictureText.isEmpty()) {
        info.filePath = const_cast<char*>(pictureText.constData());
        info.color = ColorToFloatRgb(StampPictureColor(picture));
    }
    // An index of -1 means the stamp is not a standard one: it keeps icon -1 and gets no language
    // or font.
    if (index == -1) {
        info.icon = -1;
    } else {
        info.icon = GetStampTypeCode(index);
        info.stampLanguage = GetLanguageIndex(language);
        CopyFontName(info.textStyle.fontName, GetLanguageFontName(language));
    }
    // The stamp is centred on the click.
    CommentPointLists lists;
    // With a size of 120 x 40, a click at (300, 200) gives the corner (240, 180).
    lists.Add(QPolygonF(QVector<QPointF>{QPointF(x - size.width() * 0.5, y - size.height() * 0.5)}));
    lists.Attach(info);
    if (!AddRecord(nPageNo, info))
        return false;
    m_nCommentTool = 0;
    m_pOwner->GetDisplayModule()->UnsetCursor();
    SelectComment(nPageNo, info.id, false);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Moving and resizing the selected comment

void CommentModule::UpdateSelectedGeometry(
    const QPolygonF& polygon, bool bControl, bool allowCopy,
    const std::function<bool(PDFCORE_COMMENT_INFO&, const QPolygonF&, CommentPointLists&)>& change)
{
    // Shared by the drags of all comment kinds: read the stored record, let the callback rewrite
    // its rectangle and points, then either add the result as a copy or update the comment in
    // place.
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || !HasSelectedComment() || m_nSelectedPage < 1 || polygon.isEmpty())
        return;
    const int nPageNo = m_nSelectedPage;
    const PDFCORE_OBJECT_ID id = m_selectedId;
    const QPolygonF pagePolygon = m_pOwner->GetDisplayModule()->ScenePolygonToPage(nPageNo, polygon);
    // Starting from the stored record keeps what a drag does not change, such as colour, width and
    // opacity.
    PDFCORE_COMMENT_INFO info{};
    if (!document->GetCommentInfo(nPageNo - 1, id, &info))
        return;
    CommentPointLists lists;
    // The callback returns false when it cannot produce usable geometry; the comment then stays as
    // stored.
    if (!change(info, pagePolygon, lists))
        return;
    lists.Attach(info);
    // Declared outside the branches so that its bytes live through whichever engine call follows.
    RecordText text;
    text.contents = QByteArray::fromStdString(document->GetCommentContents(nPageNo - 1, id));
    info.contents = text.contents.data();
    // With the control flag the drag leaves the original where it was and adds a copy at the new
    // place. Stamps pass allowCopy as false and can only be moved.
    if (bControl && allowCopy) {
        if (!CheckAnnotate())
            return;
        QString author;
        emit SignalGetUserName(author);
        text.author = author.toUtf8();
        info.author = text.author.data();
        // The record was read from the original, so its ids are cleared to make it a new comment,
        // as PasteComment does.
        info.id = kNoId;
        info.pageId = kNoId;
        if (info.type == PDFCORE_COMMENT_FILE_ATTACHMENT) {
            // The copy embeds the same file; without a usable copy on disk it shares the embedded one.
            text.filePath = SaveAttachment(info).toUtf8();
            info.filePath = text.filePath.isEmpty() ? nullptr : text.filePath.data();
        }
        if (!document->AddComment(nPageNo - 1, &info)) {
            OX_LOG_INFO(QStringLiteral("The engine refused a copy of a comment on page %1").arg(nPageNo));
            return;
        }
        emit SignalCommentAdded(nPageNo, info.id);
        m_pOwner->RefreshPage(nPageNo);
        // Only the id changes, since the copy is on the same page. The next drag then acts on the
        // copy, not on the original.
        m_selectedId = info.id;
        return;
    }
    if (!CheckAnnotate())
        return;
    if (!document->UpdateComment(nPageNo - 1, info)) {
        OX_LOG_INFO(QStringLiteral("The engine refused to move a comment on page %1").arg(nPageNo));
        return;
    }
    emit SignalCommentChanged(nPageNo, id);
    m_pOwner->RefreshPage(nPageNo);
}

void CommentModule::SlotShapeCommentUpdated(const QPolygonF& polygon, bool bControl)
{
    UpdateSelectedGeometry(polygon, bControl, true,
                           [](PDFCORE_COMMENT_INFO& info, const QPolygonF& page, CommentPointLists& lists) {
                               // The rectangle is derived from the same points that are stored, so
                               // the two cannot drift apart.
                               info.rect = EngineRect(page.boundingRect());
                               lists.Add(page);
                               return true;
                           });
}

// Every point of every stroke keeps its place relative to the ink's rectangle. A rectangle without
// width or height cannot be scaled: the ink is moved as it is.
void CommentModule::SlotPencilCommentRectUpdated(const QPolygonF& polygon, bool bControl)
{
    // May be null here: the callback uses it only after UpdateSelectedGeometry has checked it.
    // Page and id are captured by value, so the strokes read belong to the comment selected when
    // the drag was reported.
    PdfDocument* document = m_pOwner->GetDocument();
    const int nPageNo = m_nSelectedPage;
    const PDFCORE_OBJECT_ID id = m_selectedId;
    UpdateSelectedGeometry(
        polygon, bControl, true,
        [document, nPageNo, id](PDFCORE_COMMENT_INFO& info, const QPolygonF& page, CommentPointLists& lists) {
            const QRectF old = RecordRect(info).normalized();
            QRectF now = page.boundingRect();
            double sx = 1, sy = 1;
            // An ink of 200 x 50 at (100, 100) dragged to 100 x 100 at (120, 140) gives sx 0.5 and
            // sy 2, so its point (150, 110) lands at (145, 160).
            if (old.width() > 0 && old.height() > 0) {
                sx = now.width() / old.width();
                sy = now.height() / old.height();
            } else {
                // A perfectly level or upright stroke has no height or width, and dividing by it
                // would fail. The old size is kept, both factors stay 1 and only the offset
                // applies.
                now = old.translated(now.topLeft() - old.topLeft());
            }
            if (!IsFiniteRect(now) || !std::isfinite(sx) || !std::isfinite(sy))
                return false;
            // The drag reports just the new frame, so the strokes themselves are read back from
            // the document.
            for (const std::vector<PDFCORE_POINT>& stroke : document->GetCommentInkList(nPageNo - 1, id)) {
                QPolygonF moved;
                for (const PDFCORE_POINT& p : stroke)
                    moved << QPointF(now.left() + (p.x - old.left()) * sx,
                                     now.top() + (p.y - old.top()) * sy);
                lists.Add(moved);
            }
            info.rect = EngineRect(now);
            // An ink without strokes is not written back, as it would have no points to store.
            return lists.Count() > 0;
        });
}

namespace {

// A note or an attachment keeps its icon's size; only its top-left corner follows the drag.
bool MoveIcon(PDFCORE_COMMENT_INFO& info, const QPolygonF& page, CommentPointLists& lists)
{
    // An icon stored from (10, 10) to (30, 30) and dragged to a frame starting at (50, 60) ends up
    // from (50, 60) to (70, 80), whatever size the frame has.
    const QRectF old = RecordRect(info).normalized();
    const QPointF corner = page.boundingRect().topLeft();
    info.rect = EngineRect(QRectF(corner, old.size()));
    lists.Add(QPolygonF(QVector<QPointF>{corner}));
    return true;
}

} // namespace

void CommentModule::SlotNoteCommentUpdated(const QPolygonF& polygon, bool bControl)
{
    UpdateSelectedGeometry(polygon, bControl, true, MoveIcon);
}

void CommentModule::SlotAttachmentCommentUpdated(const QPolygonF& polygon, bool bControl)
{
    UpdateSelectedGeometry(polygon, bControl, true, MoveIcon);
}

// A stamp keeps its proportions: its width follows the drag, its height the stamp's aspect.
void CommentModule::SlotStampCommentUpdated(const QPolygonF& polygon, bool bControl)
{
    // The control key has no effect on stamps. The sync at the end runs even when the update was
    // given up or refused, so the item returns to the stored geometry in those cases as well.
    Q_UNUSED(bControl)
    UpdateSelectedGeometry(polygon, false, false,
                           [](PDFCORE_COMMENT_INFO& info, const QPolygonF& page, CommentPointLists& lists) {
                               // Guards the division below.
                               if (info.stampWidth <= 0)
                                   return false;
                               const QRectF bounds = page.boundingRect();
                               // A stamp of 200 x 80 dragged to 100 x 90 gets a height of 100 * 80
                               // / 200 = 40; the dragged height is ignored.
                               const double height = bounds.width() * info.stampHeight / info.stampWidth;
                               info.rect =
                                   EngineRect(QRectF(bounds.topLeft(), QSizeF(bounds.width(), height)));
                               lists.Add(QPolygonF(QVector<QPointF>{bounds.topLeft()}));
                               return true;
                           });
    // The item snaps to the stored proportions.
    SyncItemFromComment();
}

// ---------------------------------------------------------------------------------------------------
// The eraser

void CommentModule::SlotEraserStartWiping()
{
    auto* eraser = qobject_cast<Graphics::GraphicsEraserItem*>(m_item);
    PdfDocument* document = m_pOwner->GetDocument();
    const int nPageNo = m_nDrawingPage;
    // Emptied before the checks, so a start that returns early leaves no strokes of an earlier
    // wipe to compare.
    m_eraserInks.clear();
    if (!eraser || nPageNo < 1 || !document || document->GetCommentCount(nPageNo - 1) <= 0)
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const float ratio = display->GetDevicePixelRatio() > 0 ? display->GetDevicePixelRatio() : 1.0f;
    // Remembered separately, so the end of the wipe writes to the page whose strokes were loaded,
    // whatever m_nDrawingPage holds by then.
    m_eraserPage = nPageNo;
    for (const PDFCORE_COMMENT_INFO& info : document->GetCommentInfoList(nPageNo - 1)) {
        if (info.type != PDFCORE_COMMENT_PENCIL)
            continue;
        QList<QPolygonF> strokes;
        for (const std::vector<PDFCORE_POINT>& stroke : document->GetCommentInkList(nPageNo - 1, info.id))
            strokes << display->PagePolygonToScene(nPageNo, CommentPointLists::ToPolygon(stroke));
        // The eraser works in scene coordinates, so the width is converted as in
        // SlotCommentGetProperty: 4 points at scale 1.5 and ratio 2 become 3 logical pixels.
        eraser->appendInk(info.id.num, info.id.gen, info.borderWidth * display->GetScale() / ratio, strokes);
        // Stores the very polygons given to the eraser. Comparing in scene coordinates avoids
        // rounding differences from a second conversion.
        m_eraserInks.insert(qMakePair(info.id.num, info.id.gen), strokes);
    }
}

void CommentModule::SlotEraserEndWiping()
{
    auto* eraser = qobject_cast<Graphics::GraphicsEraserItem*>(m_item);
    PdfDocument* document = m_pOwner->GetDocument();
    const int nPageNo = m_eraserPage;
    if (!eraser || nPageNo < 1 || !document)
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    bool changed = false;
    // Only the inks the wipe touched change: an untouched ink keeps its stored points exactly.
    for (auto it = m_eraserInks.cbegin(); it != m_eraserInks.cend(); ++it) {
        const QList<QPolygonF> left = eraser->getPointstArray(it.key().first, it.key().second);
        if (left == it.value())
            continue;
        const PDFCORE_OBJECT_ID id{it.key().first, it.key().second};
        // Nothing is left of this ink, so the comment itself goes. If the engine refuses, no
        // signal is sent and the ink stays in the document.
        if (left.isEmpty()) {
            if (document->DeleteComment(nPageNo - 1, id)) {
                emit SignalCommentDeleted(nPageNo, id);
                changed = true;
            }
            continue;
        }
        // Reads the current record so that colour, width and opacity survive; only the strokes are
        // replaced. When a wipe cuts a stroke in two, both pieces become lists of the same
        // comment.
        PDFCORE_COMMENT_INFO info{};
        if (!document->GetCommentInfo(nPageNo - 1, id, &info))
            continue;
        CommentPointLists lists;
        for (const QPolygonF& stroke : left)
            lists.Add(display->ScenePolygonToPage(nPageNo, stroke));
        lists.Attach(info);
        // Read separately and kept in a local, because the record only points to the text during
        // the update.
        const QByteArray contents = QByteArray::fromStdString(document->GetCommentContents(nPageNo - 1, id));
        info.contents = const_cast<char*>(contents.constData());
        if (document->UpdateComment(nPageNo - 1, info)) {
            emit SignalCommentChanged(nPageNo, id);
            changed = true;
        }
    }
    m_eraserInks.clear();
    m_eraserPage = 0;
    // One refresh serves all inks changed by the wipe, and none is made when the wipe changed
    // nothing.
    if (changed)
        m_pOwner->RefreshPage(nPageNo);
    // Must come after the loop, which still reads the remaining strokes from the eraser.
    eraser->clearAllInk();
    // The tool and selection are reset before SetEraserTool arms the eraser again, ready for the
    // next wipe.
    m_nCommentTool = 0;
    if (m_overlay)
        m_overlay->unsetCursor();
    SelectComment(0, kNoId, false);
    SetEraserTool();
}

// ---------------------------------------------------------------------------------------------------
// Double click on the selected comment

void CommentModule::SlotCommentDoubleClicked()
{
    // Without a readable selected comment the double click does nothing, and the same goes for
    // kinds other than notes and attachments.
    PDFCORE_COMMENT_INFO info{};
    if (!ReadSelected(&info))
        return;
    if (info.type == PDFCORE_COMMENT_STICKY_NOTE)
        emit SignalOpenNote();
    else if (info.type == PDFCORE_COMMENT_FILE_ATTACHMENT)
        GotoComment(m_nSelectedPage, m_selectedId, true);
}
