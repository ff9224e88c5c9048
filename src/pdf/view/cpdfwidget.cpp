/*
 * Puts a document core behind a scrollable widget: SetupPdf takes ownership of the core, gives its
 * modules the viewport and wires their signals, some straight through to the widget's own signals
 * and some to slots that show popups. After that the widget holds little document state itself;
 * its operations forward to the display, selection, comment and element modules, and do nothing or
 * return a default while there is no core. Operations that change the tool, mode or page first
 * close popups or drop selections that belong to the old state. Zooming also shuts a render gate,
 * which a timer opens again once the zoom has been quiet for a while.
 */
#include "cpdfwidget.h"

#include "attachmentmodule.h"
#include "commentmodule.h"
#include "commenttoolbar.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "fieldeditor.h"
#include "formmodule.h"
#include "imagetoolbar.h"
#include "linkmodule.h"
#include "loggerobject.h"
#include "notepanel.h"
#include "outlinemodule.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "searchmodule.h"
#include "selectionmodule.h"
#include "textpropertypanel.h"
#include "undomodule.h"

#include <QEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <functional>
#include <unordered_map>

namespace {

// How long, in milliseconds, the zoom must stay unchanged before m_renderEnabled turns true again.
const int kRenderGateMs = 500;

} // namespace

CPdfWidget::CPdfWidget(QWidget* parent) : QAbstractScrollArea(parent), m_lastSize(size())
{
    // With the attribute off, Qt does not assume that a paint event covers every pixel of the
    // viewport.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The popups go first, then the context menu's menus with the viewport, and the core last.
CPdfWidget::~CPdfWidget()
{
    // Stopped before anything is torn down, so that no tick can find a popup already gone.
    if (m_autoScrollTimer)
        m_autoScrollTimer->stop();
    // The destructor's body runs before any member is destroyed, so the core is still alive while
    // the popups go and they may still reach it.
    m_imageToolbar.reset();
    m_textPropertyPanel.reset();
    m_notePanel.reset();
    m_commentToolbar.reset();
}

void CPdfWidget::SetupShortcuts()
{
    auto* manage = new QShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_M), this);
    // Window context lets the keys work while the focus is elsewhere in the same window. Two
    // visible views in one window would make the sequence ambiguous, and Qt then does not emit
    // activated.
    manage->setContext(Qt::WindowShortcut);
    connect(manage, &QShortcut::activated, this, &CPdfWidget::SlotShortcutManage);
}

// Call this once per widget: the shortcut and the context menu's connections belong to the widget,
// not to the core, so a second call would add them again and a chosen menu entry would be handled
// twice. A null core returns before anything is changed, and the widget goes on answering with its
// defaults.
void CPdfWidget::SetupPdf(std::unique_ptr<CPdfCore> core, const QVariantMap& options)
{
    if (!core)
        return;
    SetupShortcuts();
    m_core = std::move(core);
    // A reading place held from before refers to pages of another state, so it must not be
    // restored into this core.
    m_heldPlace.reset();
    CThumbRender* thumbs = m_core->GetThumbRender();
    connect(thumbs, &CThumbRender::SignalIsScannedDoc, this, &CPdfWidget::SignalIsScannedDoc);
    connect(thumbs, &CThumbRender::SignalFirstThumbRendered, this, &CPdfWidget::SignalFirstThumbRendered);
    UndoModule* undo = m_core->GetUndoModule();
    connect(undo, &UndoModule::SignalTriggerUndo, this, &CPdfWidget::SignalTriggerUndo);
    connect(undo, &UndoModule::SignalTriggerRedo, this, &CPdfWidget::SignalTriggerRedo);

    // Until the window shows the view, its viewport has a stand-in size.
    m_core->GetDisplayModule()->WaitForViewportShown();
    // The display module gets the viewport and both scroll bars to work on directly. Its signals
    // are connected only afterwards, in ConnectCore, so what it emits during this call is not
    // passed on.
    m_core->GetDisplayModule()->SetupView(viewport(), horizontalScrollBar(), verticalScrollBar(), options);
    ConnectCore();
    // Comment signals are connected before the comment module's SetupView, so those emitted during
    // it arrive. For the element module the order is the other way round.
    ConnectComments();
    m_core->GetCommentModule()->SetupView(viewport());
    m_core->GetElementModule()->SetupView(viewport());
    ConnectElements();
    connect(&m_contextMenu, &ContextMenu::SignalMenuTrigger, this, &CPdfWidget::SlotMenuTriggered);
    // The menu asks for the mode and reads the answer from its own variables, which are filled
    // through the references. This needs a direct call, as the default connection gives within one
    // thread; a queued one would answer too late.
    connect(&m_contextMenu, &ContextMenu::SignalGetDisplayMode, this, [this](DisplayMode& mode, bool& cover) {
        mode = m_core->GetDisplayModule()->GetDisplayMode();
        cover = m_core->GetDisplayModule()->IsSeparateCover();
    });
    // Without a zoom the gate would stay shut and large pages would never get sharp tiles.
    RestartRenderTimer();
}

void CPdfWidget::ConnectCore()
{
    DisplayModule* display = m_core->GetDisplayModule();
    connect(display, &DisplayModule::SignalZoomPercentChanged, this, &CPdfWidget::SignalZoomPercentChanged);
    connect(display, &DisplayModule::SignalCurrentPageChanged, this, &CPdfWidget::SignalCurrentPageChanged);
    connect(display, &DisplayModule::SignalDisplayModeChanged, this, &CPdfWidget::SignalDisplayModeChanged);
    // m_fieldPage is 0 or less when there is no remembered field. The copy in m_field is replaced
    // by the page's entry with the same object number and generation; if no entry matches, the old
    // copy stays. While the field editor is visible the copy is left alone, so the field does not
    // change under the user's typing.
    connect(m_core->GetFormModule(), &FormModule::SignalFormChanged, this, [this] {
        // An undo may have changed the focused field: it is read again when next focused.
        if (m_fieldPage > 0 && !(m_fieldEditor && m_fieldEditor->isVisible()))
            for (const PDFCORE_FIELD_INFO& info : m_core->GetFormModule()->GetPageFields(m_fieldPage))
                if (info.id.num == m_field.id.num && info.id.gen == m_field.id.gen)
                    m_field = info;
        // update() only schedules a paint, so several form changes in a row are drawn together.
        viewport()->update();
        emit SignalFormChanged();
    });

    SelectionModule* selection = m_core->GetSelectionModule();
    connect(selection, &SelectionModule::SignalPopupCommentToolbar, this,
            &CPdfWidget::SlotPopupCommentToolbar);
    connect(selection, &SelectionModule::SignalPopupImageToolbar, this, &CPdfWidget::SlotPopupImageToolbar);
    connect(selection, &SelectionModule::SignalFinishSelectionDrag, this,
            &CPdfWidget::SlotFinishSelectionDrag);

    OutlineModule* outline = m_core->GetOutlineModule();
    // Adding, deleting and changing an outline entry all come out as the same signal, so a
    // listener has to read the outline again rather than patch its copy.
    connect(outline, &OutlineModule::SignalOutlineAdded, this, &CPdfWidget::SignalOutlineChanged);
    connect(outline, &OutlineModule::SignalOutlineDeleted, this, &CPdfWidget::SignalOutlineChanged);
    connect(outline, &OutlineModule::SignalOutlineChanged, this, &CPdfWidget::SignalOutlineChanged);

    PageManageModule* pages = m_core->GetPageManageModule();
    // Every page operation listed here ends in SignalPagesChanged. A new operation in the module
    // needs its own line, or views that list the pages will not hear of it.
    connect(pages, &PageManageModule::SignalPagesRotateChanged, this, &CPdfWidget::SignalPagesChanged);
    connect(pages, &PageManageModule::SignalPagesSizeChanged, this, &CPdfWidget::SignalPagesChanged);
    connect(pages, &PageManageModule::SignalPagesDeleted, this, &CPdfWidget::SignalPagesChanged);
    connect(pages, &PageManageModule::SignalPageAdded, this, &CPdfWidget::SignalPagesChanged);
    connect(pages, &PageManageModule::SignalPagesCloned, this, &CPdfWidget::SignalPagesChanged);
    connect(pages, &PageManageModule::SignalPagesSplitted, this, &CPdfWidget::SignalPagesChanged);
    connect(pages, &PageManageModule::SignalPagesMoved, this, &CPdfWidget::SignalPagesChanged);
    connect(pages, &PageManageModule::SignalPagesReversed, this, &CPdfWidget::SignalPagesChanged);
    // The core itself is the sender here, not one of its modules; listeners treat reread pages
    // like edited ones.
    connect(m_core.get(), &CPdfCore::SignalPagesReread, this, &CPdfWidget::SignalPagesChanged);

    AttachmentModule* attachments = m_core->GetAttachmentModule();
    connect(attachments, &AttachmentModule::SignalOpenAttachment, this, &CPdfWidget::SignalOpenAttachment);
    connect(attachments, &AttachmentModule::SignalAttachmentAdded, this,
            &CPdfWidget::SignalAttachmentChanged);
    connect(attachments, &AttachmentModule::SignalAttachmentDeleted, this,
            &CPdfWidget::SignalAttachmentChanged);
    connect(attachments, &AttachmentModule::SignalAttachmentChanged, this,
            &CPdfWidget::SignalAttachmentChanged);

    LinkModule* links = m_core->GetLinkModule();
    // Link targets are only passed on, and opening them is left to whoever listens. The link's
    // text, by contrast, is handled in the widget.
    connect(links, &LinkModule::SignalOpenLinkUrl, this, &CPdfWidget::SignalOpenLinkUrl);
    connect(links, &LinkModule::SignalOpenLinkFile, this, &CPdfWidget::SignalOpenLinkFile);
    connect(links, &LinkModule::SignalOpenLinkPdf, this, &CPdfWidget::SignalOpenLinkPdf);
    connect(links, &LinkModule::SignalShowLinkText, this, &CPdfWidget::SlotShowLinkText);
}

void CPdfWidget::ConnectComments()
{
    CommentModule* comments = m_core->GetCommentModule();
    connect(comments, &CommentModule::SignalPopupPswBox, this, &CPdfWidget::SignalPopupPswBox);
    connect(comments, &CommentModule::SignalPopupCommentToolbar, this, &CPdfWidget::SlotPopupCommentToolbar);
    connect(comments, &CommentModule::SignalHideTypewriterProperty, this,
            &CPdfWidget::SlotHideTypewriterProperty);
    connect(comments, &CommentModule::SignalEraserEndWiping, this, &CPdfWidget::SignalEraserEndWiping);
    connect(comments, &CommentModule::SignalResetCommentToolbar, this,
            &CPdfWidget::SignalResetCommentToolbar);
    // SlotPopupCommentNote has two overloads, so its plain address would be ambiguous. This one
    // takes the page and the comment's id; SignalOpenNote below uses the one without arguments.
    connect(comments, &CommentModule::SignalPopupCommentNote, this,
            qOverload<int, PDFCORE_OBJECT_ID>(&CPdfWidget::SlotPopupCommentNote));
    connect(comments, &CommentModule::SignalCommentAdded, this, &CPdfWidget::SlotCommentAdded);
    connect(comments, &CommentModule::SignalCommentDeleted, this, &CPdfWidget::SignalCommentChanged);
    connect(comments, &CommentModule::SignalCommentChanged, this, &CPdfWidget::SignalCommentChanged);
    connect(comments, &CommentModule::SignalPopupTypewriterProperty, this,
            &CPdfWidget::SlotPopupTypewriterProperty);
    connect(comments, &CommentModule::SignalShowCommentNote, this, &CPdfWidget::SlotShowCommentNote);
    connect(comments, &CommentModule::SignalOpenAttachment, this, &CPdfWidget::SignalOpenAttachment);
    connect(comments, &CommentModule::SignalOpenNote, this, qOverload<>(&CPdfWidget::SlotPopupCommentNote));
    connect(comments, &CommentModule::SignalGetUserName, this, &CPdfWidget::SignalGetUserName);
    connect(comments, &CommentModule::SignalGetColorProperty, this, &CPdfWidget::SignalGetColorProperty);
    connect(comments, &CommentModule::SignalGetPencilProperty, this, &CPdfWidget::SignalGetPencilProperty);
    connect(comments, &CommentModule::SignalGetShapeProperty, this, &CPdfWidget::SignalGetShapeProperty);
    connect(comments, &CommentModule::SignalGetStampProperty, this, &CPdfWidget::SignalGetStampProperty);
    // Answered here rather than passed on: a new typewriter comment takes the style now set in the
    // text panel, or the default style while no panel exists. The map is filled through the
    // reference before the emit returns.
    connect(comments, &CommentModule::SignalGetTypewriterProperty, this, [this](QVariantMap& style) {
        style = m_textPropertyPanel ? m_textPropertyPanel->GetTextStyle()
                                    : TextPropertyPanel::GetDefaultTextStyle();
    });
    connect(comments, &CommentModule::SignalGetAttachmentFilePath, this,
            &CPdfWidget::SlotGetAttachmentFilePath);
}

void CPdfWidget::ConnectElements()
{
    ElementModule* elements = m_core->GetElementModule();
    connect(elements, &ElementModule::SignalPopupPswBox, this, &CPdfWidget::SignalPopupPswBox);
    connect(elements, &ElementModule::SignalElementAdded, this, &CPdfWidget::SlotElementAdded);
    connect(elements, &ElementModule::SignalElementDeleted, this, &CPdfWidget::SlotElementDeleted);
    connect(elements, &ElementModule::SignalElementChanged, this, &CPdfWidget::SlotElementChanged);
    connect(elements, &ElementModule::SignalElementFocusOut, this, &CPdfWidget::SlotElementFocusOut);
    connect(elements, &ElementModule::SignalGetLinkProperty, this, &CPdfWidget::SignalGetLinkProperty);
    connect(elements, &ElementModule::SignalGetImagePath, this, &CPdfWidget::SignalGetImagePath);
    connect(elements, &ElementModule::SignalPopupImageToolbar, this, &CPdfWidget::SlotPopupImageToolbar);
    connect(elements, &ElementModule::SignalHideTypewriterProperty, this,
            &CPdfWidget::SlotHideTypewriterProperty);
    // The notice comes with a rectangle in page coordinates. It is converted when the signal
    // arrives, so the note stands under the right spot at the current zoom and scroll position.
    connect(elements, &ElementModule::SignalTextNotice, this,
            [this](int nPageNo, const QRectF& pageRect, const QString& text) {
                ShowNoteUnder(PageRectToViewport(nPageNo, pageRect), text, QStringLiteral("text_notice"));
            });
    connect(elements, &ElementModule::SignalElementSelected, this,
            [this] { emit SignalUpdateProperty(false); });
    connect(elements, &ElementModule::SignalPopupTypewriterProperty, this,
            &CPdfWidget::SlotPopupTypewriterProperty);
    // New text starts in the default style: the text toolbar shows (and changes) the style of the
    // text it was opened on, which must not carry over into the next Add Text.
    connect(elements, &ElementModule::SignalGetTypewriterProperty, this,
            [](QVariantMap& style) { style = TextPropertyPanel::GetDefaultTextStyle(); });
}

// ---------------------------------------------------------------------------------------------------
// Operations of the document window

bool CPdfWidget::CanUndo() const
{
    // Both the core and its document may be null, and either case counts as nothing to undo.
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    return document && document->CanUndo();
}

bool CPdfWidget::CanRedo() const
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    return document && document->CanRedo();
}

// This and the getters below can be called before SetupPdf: without a core they answer 100 for the
// zoom, 0 for rotation, page count and current page, and an empty size.
float CPdfWidget::GetZoom() const
{
    return m_core ? m_core->GetDisplayModule()->GetZoom() : 100.0f;
}

void CPdfWidget::SetZoom(float zoom)
{
    if (!m_core)
        return;
    m_core->GetDisplayModule()->SetZoomPercent(zoom, QPoint(0, 0));
    // Each zoom step shuts the gate again, so a run of quick steps does not start the costly
    // rendering for every size in between.
    RestartRenderTimer();
}

float CPdfWidget::GetZoomPercent() const
{
    return m_core ? m_core->GetDisplayModule()->GetZoomPercent() : 100.0f;
}

int CPdfWidget::GetRotation() const
{
    return m_core ? m_core->GetDisplayModule()->GetRotation() : 0;
}

void CPdfWidget::SetRotation(int degrees)
{
    // Unlike SetZoom, this leaves the render gate as it is.
    if (m_core)
        m_core->GetDisplayModule()->SetRotation(degrees);
}

int CPdfWidget::GetPageCount() const
{
    return m_core ? m_core->GetDisplayModule()->GetPageCount() : 0;
}

QSizeF CPdfWidget::GetPageSize(int pageNo) const
{
    return m_core ? m_core->GetDisplayModule()->GetPageSize(pageNo) : QSizeF();
}

int CPdfWidget::GetCurrentPage() const
{
    return m_core ? m_core->GetDisplayModule()->GetCurrentPage() : 0;
}

// The page number is not range-checked here; the callers below keep it within the document.
void CPdfWidget::GotoPage(int pageNo)
{
    // Going to the current page does nothing at all: popups stay open, and a page scrolled halfway
    // is not moved back to its top.
    if (!m_core || pageNo == GetCurrentPage())
        return;
    // The popups belong to a spot on the page being left, so they are closed before the view
    // moves.
    SlotPopupCommentToolbar(false);
    SlotHideTypewriterProperty();
    // Gone to while the viewport is squeezed: the page's top is what to show once it has room.
    if (m_heldPlace)
        m_heldPlace = ReadingPlace{pageNo, m_heldPlace->across, 0.0};
    m_core->GetDisplayModule()->GotoPage(pageNo, QRect());
}

void CPdfWidget::GotoPrevPage()
{
    if (!m_core)
        return;
    const int step = m_core->GetDisplayModule()->GetColumnCount();
    // Steps by a whole row of pages. With two columns, page 7 leads to 5, while page 2 gives 0 and
    // is raised to 1.
    const int target = GetCurrentPage() - step;
    GotoPage(target > 0 ? target : 1);
}

void CPdfWidget::GotoNextPage()
{
    if (!m_core)
        return;
    const int step = m_core->GetDisplayModule()->GetColumnCount();
    // With two columns in a document of 10 pages, page 9 gives 11 and is cut to 10. On the last
    // page the target equals the current page, so GotoPage returns at once.
    GotoPage(std::min(GetPageCount(), GetCurrentPage() + step));
}

void CPdfWidget::GotoDocumentEnd(bool end)
{
    if (!m_core)
        return;
    // Going to the page is not enough, as GotoPage does nothing when that page is already current;
    // the scroll bar is therefore set as well.
    GotoPage(end ? GetPageCount() : 1);
    QScrollBar* bar = verticalScrollBar();
    // The maximum is read after the jump, so it reflects any range the jump has set.
    bar->setValue(end ? bar->maximum() : 0);
}

void CPdfWidget::ScrollHorizontalStep(bool back)
{
    if (m_core)
        m_core->GetDisplayModule()->ScrollHorizontalStep(back);
}

void CPdfWidget::ScrollStep(bool up)
{
    if (m_core)
        m_core->GetDisplayModule()->ScrollVerticalStep(up);
}

bool CPdfWidget::IsSeparateCover() const
{
    return m_core && m_core->GetDisplayModule()->IsSeparateCover();
}

int CPdfWidget::GetDisplayMode() const
{
    // Without a core the answer is 1, single page scrolling.
    return m_core ? m_core->GetDisplayModule()->GetDisplayMode() : 1;
}

void CPdfWidget::SetDisplayMode(int mode, bool separateCover)
{
    if (m_core)
        m_core->GetDisplayModule()->SetDisplayMode(mode, separateCover);
}

int CPdfWidget::GetCursorMode() const
{
    return m_core ? m_core->GetSelectionModule()->GetCursorMode() : 0;
}

void CPdfWidget::SetCursorMode(int mode)
{
    if (m_core)
        m_core->GetSelectionModule()->SetCursorMode(mode);
}

int CPdfWidget::GetCommentTool() const
{
    return m_core ? m_core->GetCommentModule()->GetCommentTool() : 0;
}

// The order matters: popups and the selected comment of the old tool go first, then the tool
// changes, and only then is a text selection handled, so that it meets the new tool.
void CPdfWidget::SetCommentTool(int type)
{
    if (!m_core)
        return;
    // Comments are made visible before a tool is taken up, or what it adds might not be seen. Type
    // 0 puts the tool away and leaves their visibility alone.
    if (type != 0)
        emit SignalShowComments();
    SlotPopupCommentToolbar(false);
    SlotHideTypewriterProperty();
    CommentModule* comments = m_core->GetCommentModule();
    // Page 0 with an empty id stands for no comment, so this clears the selection.
    comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    comments->SetCommentTool(type);
    // Text selected before the tool was chosen is treated as if its drag had just ended, so the
    // user need not select it again.
    if (m_core->GetSelectionModule()->HasSelection())
        SlotFinishSelectionDrag();
}

void CPdfWidget::StartEraser()
{
    if (!m_core)
        return;
    emit SignalShowComments();
    SlotPopupCommentToolbar(false);
    SlotHideTypewriterProperty();
    // Unlike SetCommentTool, which acts on an existing text selection, the eraser drops it.
    m_core->GetSelectionModule()->ClearSelection();
    CommentModule* comments = m_core->GetCommentModule();
    comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    comments->SetEraserTool();
}

bool CPdfWidget::IsErasing() const
{
    return m_core && m_core->GetCommentModule()->IsEraser();
}

void CPdfWidget::ShowComments(bool visible)
{
    if (!m_core)
        return;
    m_core->ShowComments(visible);
    // Done when showing as well as when hiding; a comment that has just been hidden must not stay
    // selected, where later commands could still act on it.
    m_core->GetCommentModule()->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
}

int CPdfWidget::GetElementTool() const
{
    return m_core ? m_core->GetElementModule()->GetElementTool() : 0;
}

void CPdfWidget::SetElementTool(int tool)
{
    if (!m_core)
        return;
    ElementModule* elements = m_core->GetElementModule();
    // Page 0 with an empty element clears the selection. It is cleared while the old tool is still
    // set, so the new one starts with nothing selected.
    elements->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
    elements->SetElementTool(tool);
}

void CPdfWidget::SetEditMode(int mode)
{
    if (!m_core)
        return;
    // Selections of both kinds are dropped before the switch, since one made in the old mode may
    // have no meaning in the new.
    m_core->GetCommentModule()->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    ElementModule* elements = m_core->GetElementModule();
    elements->SelectElement(0, PDFCORE_PAGE_ELEMENT{});
    elements->SetEditMode(mode);
    m_core->GetDisplayModule()->Repaint();
}

void CPdfWidget::ShowDocProperty()
{
    // Takes the same path as the menu entry with this key, so both stay alike. The string must
    // match the key that SlotMenuTriggered handles.
    SlotMenuTriggered(QStringLiteral("doc_property"));
}

QString CPdfWidget::GetSelectedText() const
{
    return m_core ? m_core->GetSelectionModule()->GetSelectedText() : QString();
}

// Returns false when there is no core or the link module reports that it deleted nothing; the
// document is then neither refreshed nor marked as changed.
bool CPdfWidget::DeleteAllLinks()
{
    if (!m_core || !m_core->GetLinkModule()->DeleteAllLinks())
        return false;
    // The refresh comes before the repaint, so that the repaint works from the state without the
    // links.
    m_core->RefreshAll();
    m_core->GetDisplayModule()->Repaint();
    m_core->SetDirty();
    return true;
}

// The module fills the map through a reference; without a core the caller gets an empty map.
QVariantMap CPdfWidget::GetElementProperty() const
{
    QVariantMap property;
    if (m_core)
        m_core->GetElementModule()->GetSelectedElementProperty(property);
    return property;
}

// Shuts the gate and starts the wait anew. The timer is made on first use, as a child of the
// widget, and reused afterwards, so its timeout is connected only once.
void CPdfWidget::RestartRenderTimer()
{
    m_renderEnabled = false;
    if (!m_renderTimer) {
        m_renderTimer = new QTimer(this);
        m_renderTimer->setSingleShot(true);
        connect(m_renderTimer, &QTimer::timeout, this, [this] {
            // The gate is opened before the repaint is asked for; the other way round, painting
            // could still find it shut, and no second repaint would follow.
            m_renderEnabled = true;
            if (m_core)
                m_core->GetDisplayModule()->Repaint();
        });
    }
    // A running wait is dropped and begins again in full. Zooms at 0, 200 and 400 ms open the gate
    // once, at 900 ms, and not at 500.
    m_renderTimer->stop();
    m_renderTimer->start(kRenderGateMs);
}

void CPdfWidget::UpdateText()
{
    m_contextMenu.UpdateText();
}

void CPdfWidget::UpdateStyle()
{
    m_contextMenu.UpdateStyle();
}

// Qt sends these events to widgets when a translator is installed or removed and when the style
// changes. The context menu is a member that does not depend on the core, so no check for one is
// needed.
void CPdfWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    // The base class gets every event, including those handled above, because the frame adapts
    // itself to a new style there.
    QAbstractScrollArea::changeEvent(event);
}
