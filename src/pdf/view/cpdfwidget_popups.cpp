// The view's floating editing popups: the comment toolbar over a selected comment, the image toolbar
// beside a selected image, the text toolbar over a text being edited and the note editor beside a
// comment; the property requests for the window's comment popups, and the slots that apply what
// those popups change. Popups are made on first use and then kept, hidden and shown again.

#include "cpdfwidget.h"

#include "commentmodule.h"
#include "commenttoolbar.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "docproperty.h"
#include "elementmodule.h"
#include "imagetoolbar.h"
#include "notepanel.h"
#include "pdfdocument.h"
#include "textpropertypanel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

QColor ToColor(const PDFCORE_COLOR& color)
{
    return QColor(int(color.red * 255), int(color.green * 255), int(color.blue * 255), 255);
}

} // namespace

// Answers the bits PopupCommentToolbar hands to SetButtonsVisible, where 0 means that this type
// gets no toolbar at all. Text markups carry bit 2 in place of bit 1 (2 + 4 + 8 + 16 = 30), and a
// stamp keeps only 4 and 8 (12). A type not named here falls to the default, 29, so a new comment
// type gets a toolbar unless it is given a case of its own.
int CPdfWidget::CommentToolbarMask(int commentType)
{
    switch (commentType) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
    case PDFCORE_COMMENT_HIGHLIGHT:
    case PDFCORE_COMMENT_SQUIGGLY:
    case PDFCORE_COMMENT_STRIKEOUT:
    case PDFCORE_COMMENT_UNDERLINE:
        return 2 | 4 | 8 | 16;
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
    case PDFCORE_COMMENT_STICKY_NOTE:
        return 1 | 4 | 8;
    case PDFCORE_COMMENT_STAMP:
        return 4 | 8;
    case PDFCORE_COMMENT_TYPEWRITER:
        return 0;
    default:
        return 1 | 4 | 8 | 16;
    }
}

// Centres the toolbar over the comment with a gap of 4 pixels. A comment at x 100, y 50, 200 wide,
// with a toolbar of 120 by 32, gives x = 199 - 60 = 139 and y = 50 - 32 - 4 = 14. With the comment
// at y 20 the sum is -16, which becomes 0, and the toolbar then covers part of the comment.
QPoint CPdfWidget::CommentToolbarPos(const QRect& comment, const QSize& toolbar)
{
    const int x = comment.center().x() - toolbar.width() / 2;
    const int y = comment.top() - toolbar.height() - 4;
    return QPoint(qMax(0, x), qMax(0, y));
}

// Moves pos by the least that brings a popup of the given size into area; a position that already
// fits comes back unchanged. pos, size and area must share one coordinate system: the toolbars
// pass view coordinates, the note editor global ones.
QPoint CPdfWidget::ClampInto(const QPoint& pos, const QSize& size, const QRect& area)
{
    QPoint at = pos;
    if (at.x() < area.x())
        at.setX(area.x());
    // QRect::right() is x + width - 1. In an area 800 wide from x 0 it is 799, so a popup 200 wide
    // asked for at 700 moves to 599. This test follows the one for the left edge, so the right
    // edge decides when the popup is wider than the area; bottom and top behave alike.
    if (at.x() + size.width() > area.right())
        at.setX(area.right() - size.width());
    if (at.y() < area.y())
        at.setY(area.y());
    if (at.y() + size.height() > area.bottom())
        at.setY(area.bottom() - size.height());
    return at;
}

// Prefers a place 80 pixels above the text box, pulled into the view, and goes under the box when
// that place would cover it. A box at y 300 gives 220. A box at y 30 gives -50, pulled to 0 in a
// view that starts at 0; if the toolbar is taller than 30 it would hide the text, so it goes 8
// pixels below the box's lower edge instead.
QPoint CPdfWidget::TextToolbarPos(const QRectF& box, const QRect& view)
{
    const QPoint above = box.topLeft().toPoint() - QPoint(0, 80);
    QPoint at = ClampInto(above, QSize(kTextToolbarWidth, kTextToolbarHeight), view);
    if (at.y() + kTextToolbarHeight > box.top())
        at.setY(int(box.top() + box.height() + 8));
    return at;
}

QPoint CPdfWidget::NoteEditorPos(const QPoint& anchor, const QRect& screen)
{
    // The note editor is a window of its own: kept on the screen of its comment, it never
    // lands in a gap between screens of different sizes or on a screen the user is not looking at.
    return ClampInto(anchor, QSize(kNoteEditorWidth, kNoteEditorHeight), screen);
}

// ---------------------------------------------------------------------------------------------------
// Comment and image toolbars

void CPdfWidget::SlotPopupCommentToolbar(bool bVisible)
{
    // Hiding never creates the toolbar: before the first use there is nothing to hide.
    if (!bVisible) {
        if (m_commentToolbar)
            m_commentToolbar->setVisible(false);
        return;
    }
    PopupCommentToolbar();
}

// Reads the selection afresh from the comment module at each call, so calling it again also moves
// a toolbar that is already shown.
void CPdfWidget::PopupCommentToolbar()
{
    if (!m_core)
        return;
    CommentModule* comments = m_core->GetCommentModule();
    const int nPageNo = comments->GetSelectedCommentPage();
    // The modules count pages from 1, and a page below 1 means that no comment is selected. A
    // selected comment whose page is out of view has no place on screen to put a toolbar at.
    if (nPageNo < 1 || !m_core->GetDisplayModule()->IsPageVisible(nPageNo))
        return;
    // The connections belong inside this block: made at every popup, they would pile up and one
    // click would run its slot several times. The view is the Qt parent, but the member pointer
    // deletes the toolbar first, before the QWidget base deletes the children that remain.
    if (!m_commentToolbar) {
        m_commentToolbar = std::make_unique<CommentToolbar>(this);
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedCopy, this,
                &CPdfWidget::SlotCopySelectedComment);
        // SlotPopupCommentNote has two overloads; the empty qOverload picks the one that works on
        // the current selection.
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedNote, this,
                qOverload<>(&CPdfWidget::SlotPopupCommentNote));
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedDelete, this,
                &CPdfWidget::SlotDeleteSelectedComment);
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedProperty, this,
                &CPdfWidget::SlotPopupCommentProperty);
    }
    const int mask = CommentToolbarMask(comments->GetSelectedCommentType());
    // The toolbar is one widget shared by all comment types, so it may still be showing for the
    // comment selected before and has to be hidden here.
    if (mask == 0) {
        m_commentToolbar->setVisible(false);
        return;
    }
    // The order matters: the visible buttons decide the size, and the size decides the position
    // computed below.
    m_commentToolbar->SetButtonsVisible(mask);
    m_commentToolbar->adjustSize();
    // The modules answer in viewport pixels; the popups are children of the view around it.
    const QRect comment = comments->GetSelectedCommentRect().toRect().translated(viewport()->pos());
    m_commentToolbar->move(CommentToolbarPos(comment, m_commentToolbar->size()));
    m_commentToolbar->setVisible(true);
    m_commentToolbar->raise();
}

void CPdfWidget::SlotPopupImageToolbar(bool bVisible)
{
    if (!bVisible) {
        if (m_imageToolbar)
            m_imageToolbar->setVisible(false);
        return;
    }
    PopupImageToolbar();
}

// The image counterpart of PopupCommentToolbar, fed by the element module's selection. Its buttons
// do not depend on what is selected, so there is no mask to set.
void CPdfWidget::PopupImageToolbar()
{
    if (!m_core)
        return;
    ElementModule* elements = m_core->GetElementModule();
    const int nPageNo = elements->GetSelectedElementPage();
    if (nPageNo < 1 || !m_core->GetDisplayModule()->IsPageVisible(nPageNo))
        return;
    if (!m_imageToolbar) {
        m_imageToolbar = std::make_unique<ImageToolbar>(this);
        ImageToolbar* bar = m_imageToolbar.get();
        connect(bar, &ImageToolbar::SignalClickedCrop, this, &CPdfWidget::SlotImageCrop);
        connect(bar, &ImageToolbar::SignalClickedRotateLeft, this, &CPdfWidget::SlotImageRotateLeft);
        connect(bar, &ImageToolbar::SignalClickedRotateRight, this, &CPdfWidget::SlotImageRotateRight);
        connect(bar, &ImageToolbar::SignalClickedFlipX, this, &CPdfWidget::SlotImageFlipX);
        connect(bar, &ImageToolbar::SignalClickedFlipY, this, &CPdfWidget::SlotImageFlipY);
        connect(bar, &ImageToolbar::SignalClickedReplace, this, &CPdfWidget::SlotImageReplace);
        connect(bar, &ImageToolbar::SignalClickedSaveAs, this, &CPdfWidget::SlotImageSaveAs);
        connect(bar, &ImageToolbar::SignalClickedProperty, this, &CPdfWidget::SlotImageProperty);
    }
    m_imageToolbar->adjustSize();
    const QRect image = elements->GetSelectedElementRect().toRect().translated(viewport()->pos());
    // The toolbar stands 6 pixels to the right of the image's top right corner. Where the view has
    // no room left it slides back over the image: in a view 800 wide, an image ending at 790 asks
    // for 796, and a toolbar 40 wide lands at 759.
    const QPoint beside = image.topRight() + QPoint(6, 0);
    m_imageToolbar->move(ClampInto(beside, m_imageToolbar->size(), rect()));
    m_imageToolbar->setVisible(true);
    m_imageToolbar->raise();
}

// Places a visible toolbar again from the image's present rectangle. A hidden one stays hidden, so
// this can be called without knowing whether an image is being edited.
void CPdfWidget::RefreshImageToolbar()
{
    if (m_imageToolbar && m_imageToolbar->isVisible())
        SlotPopupImageToolbar(true);
}

// ---------------------------------------------------------------------------------------------------
// Text toolbar

void CPdfWidget::SlotPopupTypewriterProperty(const QRectF& rect, const QVariantMap& mapStyle)
{
    if (!m_textPropertyPanel) {
        m_textPropertyPanel = std::make_unique<TextPropertyPanel>(this);
        TextPropertyPanel* panel = m_textPropertyPanel.get();
        connect(panel, &TextPropertyPanel::SignalPropertyChanged, this,
                &CPdfWidget::SlotTypewriterPropertyChanged);
        connect(panel, &TextPropertyPanel::SignalFontNameChanged, this,
                &CPdfWidget::SlotTypewriterFontNameChanged);
        connect(panel, &TextPropertyPanel::SignalFontSizeChanged, this,
                &CPdfWidget::SlotTypewriterFontSizeChanged);
        connect(panel, &TextPropertyPanel::SignalFontColorChanged, this,
                &CPdfWidget::SlotTypewriterFontColorChanged);
        connect(panel, &TextPropertyPanel::SignalBoldChanged, this, &CPdfWidget::SlotTypewriterBoldChanged);
        connect(panel, &TextPropertyPanel::SignalItalicChanged, this,
                &CPdfWidget::SlotTypewriterItalicChanged);
        connect(panel, &TextPropertyPanel::SignalUnderlineChanged, this,
                &CPdfWidget::SlotTypewriterUnderlineChanged);
        connect(panel, &TextPropertyPanel::SignalStrikeChanged, this,
                &CPdfWidget::SlotTypewriterStrikeChanged);
        connect(panel, &TextPropertyPanel::SignalAlignmentChanged, this,
                &CPdfWidget::SlotTypewriterAlignmentChanged);
        connect(panel, &TextPropertyPanel::SignalClickedCopy, this, &CPdfWidget::SlotTypewriterCopy);
        connect(panel, &TextPropertyPanel::SignalClickedCut, this, &CPdfWidget::SlotTypewriterCut);
        connect(panel, &TextPropertyPanel::SignalClickedProperty, this, &CPdfWidget::SlotTypewriterProperty);
    }
    // The panel serves both typewriter comments and text blocks. A selected element means a text
    // block, and only then are the alignment controls offered; without a core they stay hidden.
    const bool textBlock = m_core && m_core->GetElementModule()->HasSelectedElement();
    m_textPropertyPanel->SetAlignPropertyVisible(textBlock);
    m_textPropertyPanel->SetTextStyle(mapStyle);
    // The parameter rect hides QWidget::rect(), so the view's own rectangle needs the explicit
    // this.
    m_textPropertyPanel->move(TextToolbarPos(rect.translated(viewport()->pos()), this->rect()));
    m_textPropertyPanel->setVisible(true);
    m_textPropertyPanel->raise();
    emit SignalUpdateProperty(false);
}

void CPdfWidget::SlotHideTypewriterProperty()
{
    if (m_textPropertyPanel)
        m_textPropertyPanel->setVisible(false);
}

// Asks for the properties with true, where showing the panel sends false, and then puts the
// floating panel away.
void CPdfWidget::SlotTypewriterProperty()
{
    emit SignalUpdateProperty(true);
    SlotHideTypewriterProperty();
}

// ---------------------------------------------------------------------------------------------------
// Note editor and comment properties

bool CPdfWidget::ReadSelectedComment(int& nPageNo, PDFCORE_COMMENT_INFO& info) const
{
    // On success the core and its document are known to exist, and callers use both without
    // testing again. On failure nPageNo and info must not be used: the page may already have been
    // written when the comment itself could not be read.
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return false;
    PDFCORE_OBJECT_ID id{};
    m_core->GetCommentModule()->GetSelectedComment(nPageNo, id);
    // The comment module counts pages from 1 and the document from 0, hence the subtraction. The
    // test for page 1 comes first, so the document is never asked for page -1.
    return nPageNo >= 1 && document->GetCommentInfo(nPageNo - 1, id, &info);
}

// Gives the comment's top right corner in global coordinates, for popups that are windows or are
// placed by others. m_core must be set; callers make sure of it through ReadSelectedComment.
QPoint CPdfWidget::SelectedCommentAnchor() const
{
    QPoint anchor = m_core->GetCommentModule()
                        ->GetSelectedCommentRect()
                        .toRect()
                        .translated(viewport()->pos())
                        .topRight();
    // A comment may reach past the view when zoomed or scrolled. In a view 800 wide, a corner at
    // (950, -40) becomes (800, 0). This has to happen before mapToGlobal, while the numbers are
    // still the view's own.
    anchor.setX(qMin(anchor.x(), width()));
    anchor.setY(qMax(anchor.y(), 0));
    return mapToGlobal(anchor);
}

void CPdfWidget::SlotPopupCommentNote()
{
    int nPageNo = 0;
    PDFCORE_COMMENT_INFO info{};
    if (!ReadSelectedComment(nPageNo, info))
        return;
    PdfDocument* document = m_core->GetDocument();
    const QString author = QString::fromStdString(document->GetCommentUserName(nPageNo - 1, info.id));
    const QString text = QString::fromStdString(document->GetCommentContents(nPageNo - 1, info.id));
    if (!m_notePanel) {
        // Without a parent the panel is a top-level window, so Qt will not delete it with the
        // view; the member pointer alone owns it.
        m_notePanel = std::make_unique<NotePanel>(nullptr);
        connect(m_notePanel.get(), &NotePanel::SignalNoteChanged, this, &CPdfWidget::SlotCommentNoteChanged);
    }
    // The text goes back to this comment, whichever is selected when the editor closes.
    m_notePage = nPageNo;
    // Page and id are one key and must be set together: SlotCommentNoteChanged uses the id only
    // while m_notePage is at least 1.
    m_noteId = info.id;
    m_notePanel->SetNote(author, DateTimeToString(info.date), text);
    const QPoint anchor = SelectedCommentAnchor();
    // screenAt answers null for a point that lies on no screen, such as a gap between two of them;
    // the screen the view is on then stands in.
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = this->screen();
    m_notePanel->move(NoteEditorPos(anchor, screen ? screen->availableGeometry() : QRect(anchor, QSize())));
    m_notePanel->show();
    m_notePanel->activateWindow();
}

// Selects the comment first, because the overload called by the timer takes no arguments and reads
// whatever is selected when it runs. With this as the timer's context, nothing fires if the view
// is destroyed within the 50 milliseconds.
void CPdfWidget::SlotPopupCommentNote(int nPageNo, PDFCORE_OBJECT_ID object_id)
{
    if (!m_core)
        return;
    m_core->GetCommentModule()->SelectComment(nPageNo, object_id, false);
    QTimer::singleShot(50, this, qOverload<>(&CPdfWidget::SlotPopupCommentNote));
}

void CPdfWidget::SlotCommentNoteChanged(const QString& str)
{
    if (!m_core)
        return;
    // The remembered comment comes before the current selection, so selecting another comment
    // while the editor is open does not redirect the text.
    if (m_notePage >= 1)
        m_core->GetCommentModule()->SetCommentContents(m_notePage, m_noteId, str);
    else
        m_core->GetCommentModule()->SetSelectedCommentContents(str);
    // The remembered comment serves for one change. A further change without the editor being
    // opened again goes to the selected comment.
    m_notePage = 0;
}

// Only emits a request with the comment's present values; the changes come back through the
// property slots below. Types without a case, such as stamps and sticky notes, emit nothing.
void CPdfWidget::SlotPopupCommentProperty()
{
    int nPageNo = 0;
    PDFCORE_COMMENT_INFO info{};
    if (!ReadSelectedComment(nPageNo, info))
        return;
    const QPoint anchor = SelectedCommentAnchor();
    const QColor color = ToColor(info.color);
    switch (info.type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
    case PDFCORE_COMMENT_HIGHLIGHT:
    case PDFCORE_COMMENT_SQUIGGLY:
    case PDFCORE_COMMENT_STRIKEOUT:
    case PDFCORE_COMMENT_UNDERLINE: {
        const QPoint cursor = QCursor::pos();
        // Markup can span many lines, so the popup takes its x from the cursor and the higher of
        // the cursor and the comment's top. A cursor at (500, 420) over a comment whose top is at
        // 400 gives (500, 400). Both points are global, which makes them comparable.
        emit SignalPopupColorProperty(info.type, color, QPoint(cursor.x(), qMin(cursor.y(), anchor.y())));
        break;
    }
    case PDFCORE_COMMENT_ELLIPSE:
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW:
    case PDFCORE_COMMENT_POLYGON:
    case PDFCORE_COMMENT_POLYLINE:
    case PDFCORE_COMMENT_RECTANGLE:
        // Whether there is a fill travels as its own flag, because ToColor gives an opaque colour
        // even for a shape without one.
        emit SignalPopupShapeProperty(info.type, info.borderWidth, info.opacity, color,
                                      ToColor(info.fillColor), info.hasFill != 0, anchor);
        break;
    case PDFCORE_COMMENT_PENCIL:
        emit SignalPopupPencilProperty(info.borderWidth, info.opacity, color, anchor);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// What the popups change: the comment module acts on a selected comment, the element module on a
// selected text block; each ignores a request without a selection of its own kind.

void CPdfWidget::SlotTextCommentPropertyChanged(const QColor& color)
{
    if (m_core)
        m_core->GetCommentModule()->SetTextCommentProperty(color);
}

void CPdfWidget::SlotPencilCommentPropertyChanged(float border_width, float opacity, const QColor& color)
{
    if (m_core)
        m_core->GetCommentModule()->SetPencilCommentProperty(border_width, opacity, color);
}

void CPdfWidget::SlotShapeCommentPropertyChanged(float border_width, float opacity,
                                                 const QColor& border_color, const QColor& fill_color,
                                                 bool bFill)
{
    if (m_core)
        m_core->GetCommentModule()->SetShapeCommentProperty(border_width, opacity, border_color, fill_color,
                                                            bFill);
}

// Defines one slot that passes its value to the comment module and then to the element module.
// SlotTypewriterBoldChanged(true), for example, calls SetTypewriterBold(true) and then
// SetTextBlockBold(true). The type must match the slot's declaration in the class exactly,
// reference included.
#define KV_VIEW_TEXT_STYLE(slot, type, commentCall, elementCall)                                             \
    void CPdfWidget::slot(type value)                                                                        \
    {                                                                                                        \
        if (!m_core)                                                                                         \
            return;                                                                                          \
        m_core->GetCommentModule()->commentCall(value);                                                      \
        m_core->GetElementModule()->elementCall(value);                                                      \
    }

// This slot carries a whole style map in one call; the ones after it carry a single property each.
KV_VIEW_TEXT_STYLE(SlotTypewriterPropertyChanged, const QVariantMap&, SetTypewriterProperty,
                   SetTypewriterProperty)
KV_VIEW_TEXT_STYLE(SlotTypewriterFontNameChanged, const QString&, SetTypewriterFontName, SetTextBlockFontName)
KV_VIEW_TEXT_STYLE(SlotTypewriterFontSizeChanged, float, SetTypewriterFontSize, SetTextBlockFontSize)
KV_VIEW_TEXT_STYLE(SlotTypewriterFontColorChanged, const QColor&, SetTypewriterFontColor,
                   SetTextBlockFontColor)
KV_VIEW_TEXT_STYLE(SlotTypewriterBoldChanged, bool, SetTypewriterBold, SetTextBlockBold)
KV_VIEW_TEXT_STYLE(SlotTypewriterItalicChanged, bool, SetTypewriterItalic, SetTextBlockItalic)
KV_VIEW_TEXT_STYLE(SlotTypewriterUnderlineChanged, bool, SetTypewriterUnderline, SetTextBlockUnderline)
KV_VIEW_TEXT_STYLE(SlotTypewriterStrikeChanged, bool, SetTypewriterStrikethrough, SetTextBlockStrikethrough)
KV_VIEW_TEXT_STYLE(SlotTypewriterAlignmentChanged, int, SetTypewriterAlignment, SetTextBlockAlignment)
KV_VIEW_TEXT_STYLE(SlotTypewriterSuperscriptChanged, bool, SetTypewriterSuperscript, SetTextBlockSuperscript)
KV_VIEW_TEXT_STYLE(SlotTypewriterSubscriptChanged, bool, SetTypewriterSubscript, SetTextBlockSubscript)
KV_VIEW_TEXT_STYLE(SlotTypewriterIndentChanged, float, SetTypewriterIndent, SetTextBlockIndent)
KV_VIEW_TEXT_STYLE(SlotTypewriterLineGapChanged, float, SetTypewriterLineGap, SetTextBlockLineGap)
KV_VIEW_TEXT_STYLE(SlotTypewriterParagraphGapChanged, float, SetTypewriterParagraphGap,
                   SetTextBlockParagraphGap)
KV_VIEW_TEXT_STYLE(SlotTypewriterCharScaleChanged, float, SetTypewriterCharScale, SetTextBlockCharScale)
KV_VIEW_TEXT_STYLE(SlotTypewriterCharSpacingChanged, float, SetTypewriterCharSpacing, SetTextBlockCharSpacing)

#undef KV_VIEW_TEXT_STYLE

// The module that holds a selection acts: a typewriter comment or a text block being edited.
void CPdfWidget::SlotTypewriterCopy()
{
    if (!m_core)
        return;
    // The command is plain text, so the compiler cannot catch a misspelling; the same word goes to
    // both modules.
    m_core->GetCommentModule()->SendTypewriterShortcut(QStringLiteral("copy"));
    m_core->GetElementModule()->SendTypewriterShortcut(QStringLiteral("copy"));
}

void CPdfWidget::SlotTypewriterCut()
{
    if (!m_core)
        return;
    m_core->GetCommentModule()->SendTypewriterShortcut(QStringLiteral("cut"));
    m_core->GetElementModule()->SendTypewriterShortcut(QStringLiteral("cut"));
}
