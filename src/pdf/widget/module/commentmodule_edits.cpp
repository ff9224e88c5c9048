// CommentModule: changes of the selected comment made from the property popups, the note editor and
// the text toolbar.

#include "commentmodule.h"

#include "commentpointlists.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicstexteditem.h"
#include "pdfdocument.h"
#include "textstylemap.h"

namespace {

// Adds the comment's point lists as the engine stores them: its ink strokes, else its vertices.
void AddStoredPointLists(PdfDocument* document, int nPageNo, PDFCORE_OBJECT_ID id, int type,
                         CommentPointLists& lists)
{
    // A change that keeps the comment where it is gives its points again as stored: a record without
    // them would be placed by its rectangle, which for text markup is the larger box its appearance
    // needs, so the marked area would grow with every change.
    if (!document || nPageNo < 1)
        return;
    // Ink gives one list per stroke, so a pencil comment of three strokes adds three lists, while
    // the other types add a single list of vertices. The engine counts pages from zero and this
    // module from one, hence nPageNo - 1 in the calls.
    if (type == PDFCORE_COMMENT_PENCIL) {
        for (const std::vector<PDFCORE_POINT>& stroke : document->GetCommentInkList(nPageNo - 1, id))
            lists.Add(CommentPointLists::ToPolygon(stroke));
        return;
    }
    lists.Add(CommentPointLists::ToPolygon(document->GetCommentVerticesPoints(nPageNo - 1, id)));
}

// Filter for SetShapeCommentProperty. The area highlight is not among these types, although it is
// drawn with the same rectangle item, so a shape change leaves it alone; its colour goes through
// SetTextCommentProperty.
bool IsShapeType(int type)
{
    switch (type) {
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

} // namespace

// Answers in viewport coordinates. The rectangle is null when there is no document, no page is
// selected or the engine gives no record for the id, so callers have to allow for an empty answer.
QRectF CommentModule::GetSelectedCommentRect() const
{
    PdfDocument* document = m_pOwner->GetDocument();
    PDFCORE_COMMENT_INFO info{};
    if (!document || m_nSelectedPage < 1 ||
        !document->GetCommentInfo(m_nSelectedPage - 1, m_selectedId, &info))
        return QRectF();
    // The stored corners may come in either order; normalized() swaps them where needed so that
    // width and height are not negative.
    const QRectF page =
        QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom))
            .normalized();
    QRectF view = m_pOwner->GetDisplayModule()->PageRectToViewport(m_nSelectedPage, page);
    // The text-edit item draws its frame 4 units outside the comment's rectangle, so the answer
    // grows to match: a box of 100 by 20 becomes 108 by 28. Keep this in step with kFrameMargin,
    // which SyncTypewriterItem uses for the same frame.
    if (info.type == PDFCORE_COMMENT_TYPEWRITER)
        view.adjust(-4, -4, 4, 4);
    return view;
}

// To be called after the engine has taken a change, since receivers and the page redraw are meant
// to find the new state there.
void CommentModule::AnnounceSelectedChanged()
{
    emit SignalCommentChanged(m_nSelectedPage, m_selectedId);
    m_pOwner->RefreshPage(m_nSelectedPage);
}

// Reads the whole record, lets change alter some of its fields and writes the whole record back,
// so fields that change does not touch return as they were read. A missing comment or a type that
// accepts turns down ends the call without a write or a signal.
void CommentModule::UpdateSelectedComment(const std::function<bool(int type)>& accepts,
                                          const std::function<void(PDFCORE_COMMENT_INFO&)>& change)
{
    PdfDocument* document = m_pOwner->GetDocument();
    PDFCORE_COMMENT_INFO info{};
    if (!document || m_nSelectedPage < 1 ||
        !document->GetCommentInfo(m_nSelectedPage - 1, m_selectedId, &info) || !accepts(info.type))
        return;
    change(info);
    // The record refers to its point lists through a plain pointer, so lists has to stay in scope
    // until UpdateComment has returned.
    CommentPointLists lists;
    AddStoredPointLists(document, m_nSelectedPage, m_selectedId, info.type, lists);
    lists.Attach(info);
    // A refused update is not announced: the page is not redrawn and receivers hear nothing.
    if (document->UpdateComment(m_nSelectedPage - 1, info))
        AnnounceSelectedChanged();
}

void CommentModule::SetSelectedCommentContents(const QString& text)
{
    SetCommentContents(m_nSelectedPage, m_selectedId, text);
}

// Works by page and id, so it serves comments that are not selected as well. The steps run in a
// fixed order: an emptied sticky note is deleted, an unchanged text ends the call, and what is
// left is written through the record with the stored points attached.
void CommentModule::SetCommentContents(int nPageNo, PDFCORE_OBJECT_ID id, const QString& text)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return;
    // A comment is the same one only if page, object number and generation all agree.
    const bool selected =
        nPageNo == m_nSelectedPage && id.num == m_selectedId.num && id.gen == m_selectedId.gen;
    // This test comes before the comparison with the stored text, so a sticky note that never had
    // any text is deleted too when an empty text is set. Other types stay and simply get empty
    // contents.
    if (text.isEmpty() && ReadCommentType(nPageNo, id) == PDFCORE_COMMENT_STICKY_NOTE) {
        if (selected)
            DeleteSelectedComment();
        else
            DeleteComment(nPageNo, id);
        return;
    }
    // An unchanged text writes nothing, so reading a note leaves the document as it was.
    if (QString::fromStdString(document->GetCommentContents(nPageNo - 1, id)) == text)
        return;
    PDFCORE_COMMENT_INFO info{};
    if (!document->GetCommentInfo(nPageNo - 1, id, &info))
        return;
    // The record's contents field points into this buffer, so utf8 must live until UpdateComment
    // has returned.
    const QByteArray utf8 = text.toUtf8();
    info.contents = const_cast<char*>(utf8.constData());
    CommentPointLists lists;
    AddStoredPointLists(document, nPageNo, id, info.type, lists);
    lists.Attach(info);
    if (document->UpdateComment(nPageNo - 1, info)) {
        emit SignalCommentChanged(nPageNo, id);
        m_pOwner->RefreshPage(nPageNo);
        // The tooltip belongs to the item of the selected comment; a change to another comment
        // must not touch it.
        if (selected)
            UpdateItemToolTip();
    }
}

void CommentModule::SetTextCommentProperty(const QColor& color)
{
    // The markup colour popup serves the area highlight as well as the text markups.
    UpdateSelectedComment(
        [](int type) { return IsTextMarkupType(type) || type == PDFCORE_COMMENT_AREA_HIGHLIGHT; },
        [&color](PDFCORE_COMMENT_INFO& info) { info.color = ColorToFloatRgb(color); });
}

// Acts only on selected ink. UpdateSelectedComment reads the strokes back from the engine, so a
// new width, opacity or colour leaves their course as it was.
void CommentModule::SetPencilCommentProperty(float width, float opacity, const QColor& color)
{
    UpdateSelectedComment([](int type) { return type == PDFCORE_COMMENT_PENCIL; },
                          [&](PDFCORE_COMMENT_INFO& info) {
                              info.borderWidth = width;
                              info.opacity = opacity;
                              info.color = ColorToFloatRgb(color);
                          });
}

void CommentModule::SetShapeCommentProperty(float width, float opacity, const QColor& border,
                                            const QColor& fill, bool isFill)
{
    UpdateSelectedComment(IsShapeType, [&](PDFCORE_COMMENT_INFO& info) {
        info.borderWidth = width;
        info.opacity = opacity;
        info.color = ColorToFloatRgb(border);
        // The fill colour is written whether or not isFill is set; hasFill carries the choice
        // separately.
        info.fillColor = ColorToFloatRgb(fill);
        info.hasFill = isFill ? 1 : 0;
    });
}

// Common path for the setters that change one text property by a direct engine call. The callback
// gets the zero-based page, and when it answers false nothing is redrawn or announced.
void CommentModule::EditSelectedTypewriter(
    const std::function<bool(PdfDocument*, int, const PDFCORE_OBJECT_ID&)>& edit)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 ||
        ReadCommentType(m_nSelectedPage, m_selectedId) != PDFCORE_COMMENT_TYPEWRITER)
        return;
    if (!edit(document, m_nSelectedPage - 1, m_selectedId))
        return;
    // A new font, size or weight can change the box and move the caret, so the item is read again
    // from the engine before receivers are told.
    SyncTypewriterItem();
    AnnounceSelectedChanged();
    // The typing goes on in the comment after a style change from the text toolbar.
    if (Graphics::GraphicsTextEditItem* item = TypewriterItem())
        item->setFocus(Qt::OtherFocusReason);
}

void CommentModule::SetTypewriterProperty(const QVariantMap& style)
{
    // The whole style at once, through the comment's record; the text stays as the engine holds it.
    const TextStyleRecord record = TextStyleMapToRecord(style);
    UpdateSelectedComment([](int type) { return type == PDFCORE_COMMENT_TYPEWRITER; },
                          [&record](PDFCORE_COMMENT_INFO& info) { info.textStyle = record; });
    // Runs even if the update was refused, because it redraws from what the engine holds. With
    // another type selected there is no text-edit item and the call returns at once.
    SyncTypewriterItem();
}

void CommentModule::SetTypewriterFontName(const QString& name)
{
    // The bytes are kept in a local because the callback hands out a pointer into them; it runs
    // before EditSelectedTypewriter returns, so capturing them by reference is enough.
    const QByteArray utf8 = name.toUtf8();
    EditSelectedTypewriter([&utf8](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentFontName(page, id, utf8.constData());
    });
}

void CommentModule::SetTypewriterFontSize(float size)
{
    EditSelectedTypewriter([size](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentFontSize(page, id, size);
    });
}

void CommentModule::SetTypewriterFontColor(const QColor& color)
{
    const PDFCORE_COLOR engine = ColorToFloatRgb(color);
    EditSelectedTypewriter([engine](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentFontColor(page, id, engine);
    });
}

// The flag is the wanted state and not a toggle, as in the italic, underline and strikethrough
// setters below.
void CommentModule::SetTypewriterBold(bool on)
{
    EditSelectedTypewriter([on](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentBold(page, id, on);
    });
}

void CommentModule::SetTypewriterItalic(bool on)
{
    EditSelectedTypewriter([on](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentItalic(page, id, on);
    });
}

void CommentModule::SetTypewriterUnderline(bool on)
{
    EditSelectedTypewriter([on](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentUnderline(page, id, on);
    });
}

void CommentModule::SetTypewriterStrikethrough(bool on)
{
    EditSelectedTypewriter([on](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentStrikethrough(page, id, on);
    });
}

// The number goes to the engine as given, with no range check here; an answer of false leaves the
// item as it is.
void CommentModule::SetTypewriterAlignment(int alignment)
{
    EditSelectedTypewriter([alignment](PdfDocument* doc, int page, const PDFCORE_OBJECT_ID& id) {
        return doc->SetCommentAlignment(page, id, alignment);
    });
}
