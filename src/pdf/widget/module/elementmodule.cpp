/*
 * Tracks which text block, image or link of a PDF page is hovered and which is selected, and turns
 * mouse input over the view into changes of that state. A press is mapped from viewport to page
 * coordinates, hit-tested against the document, filtered by the edit mode and passed to
 * SelectElement, which finishes work on the old element before a drawing item is set up for the
 * new one. Moves update the hover and the cursor, and a release places a new text block. Undo and
 * redo re-check the selection, because replayed steps can remove or shift what it refers to. Page
 * numbers here start at 1, while the document's calls take them from 0.
 */
#include "elementmodule.h"

#include "basicgraphicsitem.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "elementpropertymap.h"
#include "imageview.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "selectionmodule.h"
#include "undomodule.h"

#include <QCursor>
#include <QSizeF>
#include <QWidget>

namespace {

// Both parts must match: in a PDF, an object number can be reused under another generation and
// then names a different object.
bool IsSameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

} // namespace

ElementModule::ElementModule(QObject* parent) : PdfBaseModule(parent) {}

ElementModule::~ElementModule() = default;

void ElementModule::SetOwner(CPdfCore* core)
{
    PdfBaseModule::SetOwner(core);
    // The owner's undo module is used at once, so it must exist before this call. Each further
    // call for the same core would add another connection, and every replayed step would then be
    // handled twice.
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpElement, this, &ElementModule::SlotUndoOpElement);
}

bool ElementModule::IsEditing() const
{
    return m_nEditMode != 0;
}

// With mode 8, type 8 gives true and type 4 gives false; with mode -1 both give true. Mode 0 gives
// false even for type 0, which is why it is tested apart from the equality.
bool ElementModule::IsEditMode(int type) const
{
    return m_nEditMode != 0 && (m_nEditMode == -1 || m_nEditMode == type);
}

bool ElementModule::GetTextBlockAtPos(int nPageNo, const QPointF& point, int* index) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (nPageNo < 1 || !document)
        return false;
    const std::vector<PDFCORE_RECT> rects = document->GetTextBlockRectList(nPageNo - 1);
    for (size_t i = 0; i < rects.size(); ++i) {
        const PDFCORE_RECT& r = rects[i];
        // Expects top to be the smaller y value. With a block from (10, 20) to (110, 50), the
        // point (110, 50) is a hit and (111, 50) is not. Where blocks overlap, the lowest index
        // wins.
        if (point.x() >= r.left && point.x() <= r.right && point.y() >= r.top && point.y() <= r.bottom) {
            // Written on a hit and left alone otherwise, so callers preset their variable, here to
            // -1.
            if (index)
                *index = int(i);
            return true;
        }
    }
    return false;
}

// What counts as set depends on the kind: an image needs a nonzero index and a link a positive
// object number. A text block falls to the default, since index 0 is its page's first block and
// therefore valid.
bool ElementModule::IsValidElement(const PDFCORE_PAGE_ELEMENT& element)
{
    switch (element.kind) {
    case PDFCORE_ELEMENT_NONE:
        return false;
    case PDFCORE_ELEMENT_IMAGE:
        return element.index != 0;
    case PDFCORE_ELEMENT_LINK:
        return element.id.num > 0;
    default:
        return true;
    }
}

bool ElementModule::IsSameElement(int pageA, const PDFCORE_PAGE_ELEMENT& a, int pageB,
                                  const PDFCORE_PAGE_ELEMENT& b)
{
    if (pageA != pageB || a.kind != b.kind)
        return false;
    // Links are told apart by object id and the other kinds by index, so the index of a link plays
    // no part in the comparison.
    if (a.kind == PDFCORE_ELEMENT_LINK)
        return IsSameId(a.id, b.id);
    return a.index == b.index;
}

void ElementModule::SelectElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element)
{
    if (!IsValidElement(element)) {
        // FinishElement takes its element by reference, so local copies keep the arguments steady
        // should the members change while it runs.
        const int page = m_nSelectedPage;
        const PDFCORE_PAGE_ELEMENT previous = m_selected;
        FinishElement(page, previous, false);
        RemoveItem();
        m_nSelectedPage = 0;
        m_selected = PDFCORE_PAGE_ELEMENT{};
        emit SignalPopupImageToolbar(false);
        emit SignalHideTypewriterProperty();
        // Also sent when the selection becomes empty. The members are reset by now, so a listener
        // that asks gets page 0 and no valid element.
        emit SignalElementSelected();
        return;
    }
    // Selecting the same element again stops here: its drawing item stays, a crop in progress is
    // not finished, and no signal is sent.
    if (!m_pOwner->GetDocument() || IsSameElement(nPageNo, element, m_nSelectedPage, m_selected))
        return;
    // Must come before the members are overwritten, because ending the text focus or applying a
    // pending crop concerns the old element and its page.
    FinishElement(m_nSelectedPage, m_selected, false);
    m_nSelectedPage = nPageNo;
    m_selected = element;
    // Emptied first, so the id of the previously selected page cannot linger if the lookup writes
    // nothing. RefindSelectionAfterUndo compares this id with the page number.
    m_selectedPageId = PDFCORE_OBJECT_ID{};
    m_pOwner->GetDocument()->GetPageId(nPageNo - 1, &m_selectedPageId);
    SetupItemForElementType(element.kind);
    ShowItem();
    emit SignalElementSelected();
    SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
}

void ElementModule::SetTextBlockFocus(const QPointF& point)
{
    PdfDocument* document = m_pOwner->GetDocument();
    // SelectElement has to run first: the page and block used here come from the selection, and
    // the point is taken as lying on that page.
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_TEXT_BLOCK)
        return;
    if (!document->SetTextBlockFocus(m_nSelectedPage - 1,
                                     PDFCORE_POINT{float(point.x()), float(point.y())})) {
        // The engine edits the page's own content: text a form object of the page draws is out of
        // its reach, and a frame without a caret would say nothing of why.
        PDFCORE_RECT r{};
        if (document->GetTextBlockRectByIndex(m_nSelectedPage - 1, m_selected.index, &r))
            emit SignalTextNotice(
                m_nSelectedPage, QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)),
                QObject::tr("This text is drawn inside a form object of the page and cannot "
                            "be edited in place"));
        return;
    }
    // The engine's text focus and the item's keyboard focus are separate; the item receives its
    // own once the engine has accepted the point.
    if (m_item)
        m_item->setFocus(Qt::OtherFocusReason);
    SyncTextItem();
}

void ElementModule::SetHoveredElement(int nPageNo, PDFCORE_PAGE_ELEMENT element)
{
    // Compared with the stored values before they are replaced below, so moving within one element
    // asks for no repaint.
    if (!IsSameElement(nPageNo, element, m_nHoveredPage, m_hovered))
        Repaint();
    // A negative page means no hover. The selected element is not recorded as hovered either,
    // since it already has its own frame.
    if (nPageNo < 0 || IsSameElement(nPageNo, element, m_nSelectedPage, m_selected)) {
        m_nHoveredPage = 0;
        m_hovered = PDFCORE_PAGE_ELEMENT{};
        return;
    }
    m_nHoveredPage = nPageNo;
    m_hovered = element;
}

void ElementModule::Repaint()
{
    m_pOwner->GetDisplayModule()->Repaint();
}

void ElementModule::SlotUndoOpElement(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id)
{
    Q_UNUSED(undo)
    PdfDocument* document = m_pOwner->GetDocument();
    // The range test relies on the added to changed operation types being consecutive enumerators;
    // steps of other types are ignored.
    if (!document || type < PDFCORE_UNDO_OP_ADDED || type > PDFCORE_UNDO_OP_CHANGED)
        return;
    RefindSelectionAfterUndo();
    const int nPageNo = document->GetPageIndex(page_id) + 1;
    // RefindSelectionAfterUndo leaves text blocks alone, so a selected block's frame is brought up
    // to date here.
    if (type == PDFCORE_UNDO_OP_CHANGED)
        SyncTextItem();
    m_pOwner->RefreshPage(nPageNo);
    emit SignalUndoElementChanged(nPageNo);
}

// The stored page id reveals a shifted page. If an image is selected on page 3 and undo restores a
// page in front of it, the id is found at index 3, which is page 4, and the selection is dropped.
// A link that is gone shows up as the null rectangle that ElementRect returns when its lookup
// fails.
void ElementModule::RefindSelectionAfterUndo()
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 ||
        (m_selected.kind != PDFCORE_ELEMENT_IMAGE && m_selected.kind != PDFCORE_ELEMENT_LINK))
        return;
    // An element that is gone, or whose page moved, is no longer selected; it is dropped as Escape
    // drops it, so a crop frame is discarded, never applied to what undo brought back.
    if (document->GetPageIndex(m_selectedPageId) + 1 != m_nSelectedPage || IsCropping() ||
        ElementRect(m_nSelectedPage, m_selected).isEmpty()) {
        SlotElementPressEscape();
        return;
    }
    UpdateItemGeometry();
}

PDFCORE_PAGE_ELEMENT ElementModule::GetHoveredElement(int* nPageNo) const
{
    if (nPageNo)
        *nPageNo = m_nHoveredPage;
    return m_hovered;
}

QCursor ElementModule::ElementCursor(const QString& fileName, int hotSpot)
{
    // Shared by all instances and keyed by file name alone, so the first hot spot used for a name
    // stays in force: keep to one hot spot per file. A picture that failed to load is cached as
    // the arrow and not tried again.
    static QHash<QString, QCursor> cursors;
    auto it = cursors.find(fileName);
    if (it == cursors.end()) {
        // Scaling keeps the proportions, so a 64 x 48 picture becomes 32 x 24. The hot spot counts
        // in pixels of the scaled picture.
        const QPixmap pixmap(GetCursorDirPath() + fileName);
        // A missing picture must not leave an invisible cursor behind.
        it = cursors.insert(fileName, pixmap.isNull() ? QCursor(Qt::ArrowCursor)
                                                      : QCursor(pixmap.scaled(32, 32, Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation),
                                                                hotSpot, hotSpot));
    }
    return *it;
}

void ElementModule::SetElementTool(int tool)
{
    m_nAddTool = tool;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // Tool 0 disarms: it takes away whatever drawing item exists, then both the overlay and the
    // view lose the tool's cursor.
    if (tool == 0) {
        RemoveItem();
        m_nOverlayPage = 0;
        if (m_overlay) {
            m_overlay->hide();
            m_overlay->unsetCursor();
        }
        display->UnsetCursor();
        return;
    }
    SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
    m_pOwner->GetSelectionModule()->ClearSelection();
    // Text needs no rectangle to be drawn, so neither overlay nor item is set up; MouseRelease
    // places the block at the point where the button is let go.
    if (tool == PDFCORE_ELEMENT_TEXT_BLOCK) {
        display->SetCursor(ElementCursor(QStringLiteral("add_text.cur"), 6));
        return;
    }
    display->UnsetCursor();
    SetupItemForElementType(tool);
    // Without an overlay or an item there is nothing to show, yet the tool stays armed in
    // m_nAddTool.
    if (!m_overlay || !m_item)
        return;
    m_overlay->show();
    UpdateOverlayGeometry();
    // The cursor goes on the item because drawing happens on the overlay, which lies over the
    // view.
    m_item->setCursor(ElementCursor(
        tool == PDFCORE_ELEMENT_LINK ? QStringLiteral("add_link.cur") : QStringLiteral("add_image.cur"), 6));
}

// Switching from one kind to another keeps the hover, as GetHoveredElementRect filters by mode.
// Mode 0 clears the hover and disarms the tool but leaves the selection as it is.
void ElementModule::SetEditMode(int mode)
{
    m_nEditMode = mode;
    if (mode == 0) {
        SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
        if (m_nAddTool != 0)
            SetElementTool(0);
    }
}

PDFCORE_PAGE_ELEMENT ElementModule::GetElementAtPos(int x, int y, int* nPageNo, bool* busy) const
{
    if (busy)
        *busy = false;
    PDFCORE_PAGE_ELEMENT element{};
    PdfDocument* document = m_pOwner->GetDocument();
    DisplayModule* display = m_pOwner->GetDisplayModule();
    if (!document || display->GetPageCount() <= 0)
        return element;
    int page = 0;
    float px = 0, py = 0;
    // Set to 0 before the mapping, so a point off every page reports page 0 and not the caller's
    // old value.
    if (nPageNo)
        *nPageNo = 0;
    if (!display->MapViewPosToPage(x, y, &page, &px, &py))
        return element;
    if (nPageNo)
        *nPageNo = page;
    const bool found = busy
                           ? document->GetPageElementAtPos(page - 1, PDFCORE_POINT{px, py}, &element, busy)
                           : document->GetPageElementAtPosBlocking(page - 1, PDFCORE_POINT{px, py}, &element);
    // The page number is already stored here, so a busy answer still tells which page the point is
    // on.
    if (busy && *busy)
        return PDFCORE_PAGE_ELEMENT{};
    // Something of another kind on top ends the search with no kind at all; the text block lookup
    // below is skipped, so a block beneath it is not reported.
    if (found && element.kind != PDFCORE_ELEMENT_NONE) {
        // A comment over a text block hides it; this engine names text blocks itself too.
        if (element.kind != PDFCORE_ELEMENT_IMAGE && element.kind != PDFCORE_ELEMENT_LINK &&
            element.kind != PDFCORE_ELEMENT_TEXT_BLOCK)
            element.kind = PDFCORE_ELEMENT_NONE;
        return element;
    }
    // Clears whatever the unsuccessful lookup may have written before the page's text blocks are
    // tried.
    element = PDFCORE_PAGE_ELEMENT{};
    int block = -1;
    if (GetTextBlockAtPos(page, QPointF(px, py), &block)) {
        element.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        element.index = block;
    }
    return element;
}

QRectF ElementModule::ElementRect(int nPageNo, const PDFCORE_PAGE_ELEMENT& element) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return QRectF();
    PDFCORE_RECT r{};
    switch (element.kind) {
    case PDFCORE_ELEMENT_TEXT_BLOCK:
        if (!document->GetTextBlockRectByIndex(nPageNo - 1, element.index, &r))
            return QRectF();
        break;
    case PDFCORE_ELEMENT_IMAGE:
        // This call reports no failure, so a missing image can be noticed only by its rectangle;
        // RefindSelectionAfterUndo tests for an empty one.
        r = document->GetImageRect(nPageNo - 1, &element.index);
        break;
    case PDFCORE_ELEMENT_LINK: {
        PDFCORE_LINK_INFO info{};
        if (!document->GetLinkInfo(nPageNo - 1, element.id, &info))
            return QRectF();
        r = info.rect;
        break;
    }
    default:
        return QRectF();
    }
    // Corners in the opposite order would give a negative size. From (10, 50) to (110, 20) the
    // height is -30; normalized, the rectangle starts at y 20 with height 30.
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

QRectF ElementModule::GetHoveredElementRect(int nPageNo) const
{
    // MouseMove records hovered links and images whatever the edit mode is, so the mode has to be
    // checked here.
    if (nPageNo != m_nHoveredPage || !IsEditMode(m_hovered.kind))
        return QRectF();
    return ElementRect(nPageNo, m_hovered);
}

void ElementModule::GetSelectedElementProperty(QVariantMap& out) const
{
    out.clear();
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || !HasSelectedElement())
        return;
    // A text block's properties are looked up by page alone, without the selected index. A link,
    // or an image being cropped, leaves the map empty.
    if (m_selected.kind == PDFCORE_ELEMENT_TEXT_BLOCK)
        out = MakeTextBlockPropertyMap(document, m_nSelectedPage);
    else if (m_selected.kind == PDFCORE_ELEMENT_IMAGE && !IsCropping())
        out = MakeImagePropertyMap(document, m_nSelectedPage, m_selected);
}

void ElementModule::SetupView(QWidget* viewport)
{
    // While the first viewport lives, later calls end here, which also keeps the signal from being
    // connected twice.
    if (m_overlayViewport || !viewport)
        return;
    m_overlayViewport = viewport;
    connect(m_pOwner->GetDisplayModule(), &DisplayModule::SignalVisiblePartsChanged, this,
            &ElementModule::SlotVisiblePartsChanged);
}

void ElementModule::MousePress(int x, int y)
{
    PdfDocument* document = m_pOwner->GetDocument();
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // An add tool's press belongs to the drawing item on the overlay.
    if (display->GetPageCount() <= 0 || !document || m_nAddTool != 0)
        return;
    display->SetFocus();
    int nPageNo = 0;
    float px = 0, py = 0;
    // A press beside the pages clears the selection, which also finishes work on the element that
    // was selected.
    if (!display->MapViewPosToPage(x, y, &nPageNo, &px, &py)) {
        SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        return;
    }
    int block = -1;
    // Text blocks are tried first, so where text lies over an image, mode -1 selects the text. In
    // mode 4 the same press goes on to the image lookup below.
    if (GetTextBlockAtPos(nPageNo, QPointF(px, py), &block) && IsEditMode(PDFCORE_ELEMENT_TEXT_BLOCK)) {
        emit SignalPopupImageToolbar(false);
        PDFCORE_PAGE_ELEMENT text{};
        text.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        text.index = block;
        SelectElement(nPageNo, text);
        // Runs even when SelectElement returned early for the same block, so a second press inside
        // an edited block moves the focus to the new point.
        SetTextBlockFocus(QPointF(px, py));
        return;
    }
    PDFCORE_PAGE_ELEMENT element{};
    if (!document->GetPageElementAtPosBlocking(nPageNo - 1, PDFCORE_POINT{px, py}, &element))
        element = PDFCORE_PAGE_ELEMENT{};
    if (element.kind == PDFCORE_ELEMENT_LINK && IsEditMode(PDFCORE_ELEMENT_LINK)) {
        emit SignalPopupImageToolbar(false);
        SelectElement(nPageNo, element);
        return;
    }
    if (element.kind == PDFCORE_ELEMENT_IMAGE && IsEditMode(PDFCORE_ELEMENT_IMAGE)) {
        SelectElement(nPageNo, element);
        emit SignalPopupImageToolbar(true);
        return;
    }
    // Reached when nothing is hit or the mode excludes what was hit: pressing an image in link
    // mode 5 clears the selection.
    emit SignalPopupImageToolbar(false);
    SelectElement(0, PDFCORE_PAGE_ELEMENT{});
}

void ElementModule::MouseMove(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // Needs a drawing item, from a selection or an add tool. The text tool is left out so that the
    // cursor set by SetElementTool stays.
    if (display->GetPageCount() <= 0 || m_nAddTool == PDFCORE_ELEMENT_TEXT_BLOCK || !m_item)
        return;
    int nPageNo = 0;
    float px = 0, py = 0;
    if (!display->MapViewPosToPage(x, y, &nPageNo, &px, &py)) {
        display->UnsetCursor();
        return;
    }
    m_nOverlayPage = nPageNo;
    UpdateOverlayGeometry();
    if (m_item->isVisible() && m_overlay && m_overlay->isVisible()) {
        // In the scene: a crop frame lies turned with its image.
        const QRectF bounds = display->SceneRectToPage(nPageNo, m_item->sceneBoundingRect());
        if (bounds.contains(QPointF(px, py))) {
            // Over the item the overlay must receive the mouse itself, so the item can be dragged
            // or drawn; the hover is cleared and the page beneath is not searched.
            m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
            return;
        }
    }
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return;
    int block = -1;
    if (GetTextBlockAtPos(nPageNo, QPointF(px, py), &block) && IsEditMode(PDFCORE_ELEMENT_TEXT_BLOCK)) {
        PDFCORE_PAGE_ELEMENT text{};
        text.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        text.index = block;
        SetHoveredElement(nPageNo, text);
        display->SetCursor(ElementCursor(QStringLiteral("hover_text.cur"), 0));
        return;
    }
    PDFCORE_PAGE_ELEMENT element{};
    if (!document->GetPageElementAtPos(nPageNo - 1, PDFCORE_POINT{px, py}, &element))
        element = PDFCORE_PAGE_ELEMENT{};
    if (element.kind == PDFCORE_ELEMENT_LINK || element.kind == PDFCORE_ELEMENT_IMAGE) {
        // The hover is recorded for every edit mode, while the special cursor appears only when
        // the mode covers the kind.
        SetHoveredElement(nPageNo, element);
        if (IsEditMode(element.kind))
            display->SetCursor(ElementCursor(element.kind == PDFCORE_ELEMENT_LINK
                                                 ? QStringLiteral("hover_link.cur")
                                                 : QStringLiteral("hover_image.cur"),
                                             0));
        else
            display->UnsetCursor();
        return;
    }
    SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
    display->UnsetCursor();
}

void ElementModule::MouseRelease(int x, int y)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // With an element still selected, a release adds nothing, even if the text tool is armed.
    if (display->GetPageCount() <= 0 || HasSelectedElement())
        return;
    int nPageNo = 0;
    float px = 0, py = 0;
    if (!display->MapViewPosToPage(x, y, &nPageNo, &px, &py))
        return;
    // MousePress ignores presses while a tool is armed, so the release does the work: let go at
    // (100, 200) on page 2, the text tool adds its block at that point of page 2.
    if (m_nAddTool == PDFCORE_ELEMENT_TEXT_BLOCK)
        AddTextBlockAtPoint(nPageNo, px, py);
}
