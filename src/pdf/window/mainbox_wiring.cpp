// How the document window ties its strips, side pages and view together, and how it follows the
// view's state and changes. The view's change notifications arrive queued: the window reacts after
// the module that changed the document has finished with it.
#include "mainbox.h"

#include "common/colorhelpers.h"
#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include "sidebar/attachmentpage.h"
#include "sidebar/bookmarkpage.h"
#include "sidebar/commentpage.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/propertypage.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"

#include <cpdfcore.h>

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>
#include <oxapplication.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

QString ToolImage(const QString& name, const char* suffix)
{
    return SkinImageFolder("/mainbox/tool/") + name + QLatin1String(suffix);
}

QString MenuImage(const QString& name, const char* suffix)
{
    return SkinImageFolder("/mainbox/menu/") + name + QLatin1String(suffix);
}

void PopMenuUnder(QMenu* menu, QWidget* button, QWidget* through)
{
    menu->exec(through->mapToGlobal(QPoint(button->x(), button->y() + 32)));
}

void MainBox::InitConnect()
{
    CPdfWidget* view = m_ui.pdfWidget;

    // Top bar and tab strip.
    connect(m_ui.flatTab, &CFlatTabWidget::SignalSelectChanged, this, &MainBox::SlotTabSelectChanged);
    connect(m_ui.buttonFile, &QPushButton::clicked, this, &MainBox::SlotClickedFileButton);
    connect(m_ui.buttonSave, &QPushButton::clicked, this, &MainBox::SlotClickedSave);
    connect(m_ui.buttonPrint, &QPushButton::clicked, this, &MainBox::SlotClickedPrint);
    connect(m_ui.buttonUndo, &QPushButton::clicked, view, &CPdfWidget::SlotUndo);
    connect(m_ui.buttonRedo, &QPushButton::clicked, view, &CPdfWidget::SlotRedo);
    connect(m_ui.buttonSend, &QPushButton::clicked, this, &MainBox::SlotClickedSend);
    connect(m_ui.buttonShare, &QPushButton::clicked, this, &MainBox::SlotClickedShare);
    connect(m_ui.searchPanel, &SearchPanel::SignalPanelClosed, view,
            [view] { view->setFocus(Qt::OtherFocusReason); });
    connect(m_ui.buttonSearch, &QPushButton::clicked, this, &MainBox::SlotClickedSearch);

    // View strip.
    connect(m_ui.viewZoomOut, &QPushButton::clicked, view, &CPdfWidget::SlotZoomOut);
    connect(m_ui.viewZoomIn, &QPushButton::clicked, view, &CPdfWidget::SlotZoomIn);
    connect(m_ui.fitMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.buttonFit); });
    connect(m_ui.fitMenu, &QMenu::triggered, this, &MainBox::SlotFitModeChanged);
    connect(m_ui.displayMenu, &QMenu::aboutToShow, this, [this] {
        ClearHoverState(m_ui.buttonPage);
        ClearHoverState(m_ui.toolPage);
    });
    connect(m_ui.displayMenu, &QMenu::triggered, this, &MainBox::SlotDisplayModeChanged);
    connect(m_ui.rotateMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.buttonRotate); });
    connect(m_ui.rotateMenu, &QMenu::triggered, this, &MainBox::SlotDisplayRotateChanged);
    connect(m_ui.buttonRotate, &QPushButton::clicked, this, &MainBox::SlotClickedRotate);
    connect(m_ui.buttonFull, &QPushButton::clicked, this, &MainBox::SlotClickedFullScreen);

    connect(view, &CPdfWidget::SignalPagesChanged, this, &MainBox::SlotPdfWidgetPagesChanged,
            Qt::QueuedConnection);

    // The menus of the Edit and Page strips: their actions also work before the strips are made.
    connect(m_ui.editMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.buttonEditAll); });
    connect(m_ui.editMenu, &QMenu::triggered, this, &MainBox::SlotEditTypeChanged);
    connect(m_ui.linkMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.buttonEditLink); });
    connect(m_ui.linkMenu, &QMenu::triggered, this, &MainBox::SlotLinkActionChanged);
    connect(m_ui.splitMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.buttonSplit); });
    connect(m_ui.splitMenu, &QMenu::triggered, this, &MainBox::SlotSplitActionChanged);

    // The permission banner.
    connect(m_ui.widgetBanner, &CBannerWidget::SignalClickedButton, this,
            &MainBox::SlotEncryptBannerClickedButton);
    connect(m_ui.formBanner, &CBannerWidget::SignalClickedButton, this,
            [this] { SlotHighlightFields(true); });
    connect(m_ui.buttonHighlightFields, &QPushButton::toggled, this, &MainBox::SlotHighlightFields);
    connect(m_ui.buttonExit, &CShadowButton::SignalButtonClicked, this, &MainBox::SlotClickedEditExit);

    // Bottom bar.
    connect(m_ui.toolClose, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedClose);
    connect(m_ui.toolIndex, &CShadowButton::SignalButtonClicked, this, &MainBox::SlotToolbarClickedIndex);
    connect(m_ui.toolZoomOut, &QPushButton::clicked, view, &CPdfWidget::SlotZoomOut);
    connect(m_ui.toolZoomIn, &QPushButton::clicked, view, &CPdfWidget::SlotZoomIn);
    connect(m_ui.toolTop, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedTop);
    connect(m_ui.toolBottom, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedBottom);
    connect(m_ui.toolPre, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedPre);
    connect(m_ui.toolNext, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedNext);
    connect(m_ui.pageEditor, &CPageEditor::SignalCurrentPageChanged, this,
            &MainBox::SlotToolbarPageEditingFinished);
    connect(m_ui.zoomMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.toolScale); });
    connect(m_ui.zoomMenu, &QMenu::triggered, this, &MainBox::SlotMenuScaleTriggered);

    // Side bars and side pages: a page's close button clicks the checked button of its side bar.
    connect(m_ui.sideLeft, &QPushButton::clicked, this, &MainBox::SlotClickedSideLeft);
    connect(m_ui.sideRight, &QPushButton::clicked, this, &MainBox::SlotClickedSideRight);
    connect(m_ui.thumbnailPage, &ThumbnailPage::SignaleClickedClose, this,
            &MainBox::SlotSideLeftClickedClose);
    connect(m_ui.thumbnailPage, &ThumbnailPage::SignalCurrentChanged, this,
            &MainBox::SlotCurrentThumbChanged);
    connect(m_ui.thumbnailPage, &ThumbnailPage::SignalPrintPage, this, &MainBox::SlotClickedPrint);
    connect(m_ui.thumbnailPage, &ThumbnailPage::SignalPopupPswBox, this,
            &MainBox::SlotEncryptBannerClickedButton, Qt::QueuedConnection);
    m_ui.sidePageMade = [this](QWidget* page) { WireSidePage(page); };

    // The view's state.
    connect(view, &CPdfWidget::SignalZoomPercentChanged, this, &MainBox::SlotPdfWidgetZoomChanged);
    connect(view, &CPdfWidget::SignalCurrentPageChanged, this, &MainBox::SlotPdfWidgetCurrentPageChanged);
    connect(view, &CPdfWidget::SignalDisplayModeChanged, this, &MainBox::SlotPdfWidgetDisplayModeChanged);
    connect(view, &CPdfWidget::SignalIsScannedDoc, this, &MainBox::SlotPdfWidgetIsScannedDo);
    connect(view, &CPdfWidget::SignalFirstThumbRendered, this, &MainBox::SignalFirstThumbRendered);
    connect(view, &CPdfWidget::SignalPopupPswBox, this, &MainBox::SlotEncryptBannerClickedButton,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalTriggerUndo, this, &MainBox::SlotPdfWidgetTriggerUndo);
    connect(view, &CPdfWidget::SignalTriggerRedo, this, &MainBox::SlotPdfWidgetTriggerRedo);

    // The view's changes, one turn of the event loop later.
    connect(view, &CPdfWidget::SignalEraserEndWiping, this, &MainBox::SlotPdfWidgetEraserEndWiping,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalCommentAdded, this, &MainBox::SlotPdfWidgetCommentAdded,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalCommentChanged, this, &MainBox::SlotPdfWidgetCommentChanged,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalShowComments, this, &MainBox::SlotPdfWidgetShowComments);
    connect(view, &CPdfWidget::SignalResetCommentToolbar, this, &MainBox::SlotPdfWidgetResetCommentToolbar);
    connect(view, &CPdfWidget::SignalElementAdded, this, &MainBox::SlotPdfWidgetElementAdded,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalElementChanged, this, &MainBox::SlotPdfWidgetElementChanged,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalElementDeleted, this, &MainBox::SlotPdfWidgetElementChanged,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalUpdateProperty, this, &MainBox::SlotPdfWidgetUpdateProperty,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalElementEditAll, this, &MainBox::SlotPdfWidgetElementEditAll);
    connect(view, &CPdfWidget::SignalAttachmentChanged, this, &MainBox::SlotPdfWidgetAttachmentChanged,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalOutlineChanged, this, &MainBox::SlotPdfWidgetOutlineChanged,
            Qt::QueuedConnection);
    // Form changes, their undo and redo are engine steps that mark the document themselves; the
    // window only follows (marking it here would leave a change mark after undo to the saved state).
    connect(
        view, &CPdfWidget::SignalFormChanged, this,
        [this] {
            UpdateDirtyState();
            UpdateUndoRedoState();
        },
        Qt::QueuedConnection);

    // The view's requests.
    connect(view, &CPdfWidget::SignalClickedPrint, m_ui.buttonPrint, &QPushButton::click);
    connect(view, &CPdfWidget::SignalManageComment, this, &MainBox::SlotPdfWidgetManageComment);
    connect(view, &CPdfWidget::SignalAddOutlineItem, this, &MainBox::SlotPdfWidgetAddOutlineItem);
    connect(view, &CPdfWidget::SignalClickedLookup, this, &MainBox::SlotPdfWidgetLookup);
    connect(view, &CPdfWidget::SignalPopupColorProperty, this, &MainBox::SlotPdfWidgetPopupColorProperty);
    connect(view, &CPdfWidget::SignalPopupPencilProperty, this, &MainBox::SlotPdfWidgetPopupPencilProperty);
    connect(view, &CPdfWidget::SignalPopupShapeProperty, this, &MainBox::SlotPdfWidgetPopupShapeProperty);
    connect(view, &CPdfWidget::SignalOpenAttachment, this, &MainBox::SlotPdfWidgetOpenAttachment);
    connect(view, &CPdfWidget::SignalOpenLinkUrl, this, &MainBox::SlotPdfWidgetOpenLinkUrl);
    connect(view, &CPdfWidget::SignalOpenLinkFile, this, &MainBox::SlotPdfWidgetOpenLinkFile);
    connect(view, &CPdfWidget::SignalOpenLinkPdf, this, &MainBox::SlotPdfWidgetOpenLinkPdf);

    // Questions that fill out-parameters: answered directly, so the answer is in place when the emit
    // returns; from a popup once it exists, else from the stored tool settings.
    connect(view, &CPdfWidget::SignalGetUserName, this, &MainBox::SignalGetUserName, Qt::DirectConnection);
    connect(
        view, &CPdfWidget::SignalGetColorProperty, this,
        [this](PDFCORE_COMMENT_TYPE type, QColor& color) {
            color = m_colorPanel ? m_colorPanel->GetColor(type) : ColorPropertyPanel::GetDefaultColor(type);
        },
        Qt::DirectConnection);
    connect(
        view, &CPdfWidget::SignalGetPencilProperty, this,
        [this](float& width, float& opacity, QColor& color) {
            if (m_pencilPanel)
                m_pencilPanel->GetProperty(width, opacity, color);
            else
                PencilPropertyPanel::GetDefaultProperty(width, opacity, color);
        },
        Qt::DirectConnection);
    connect(
        view, &CPdfWidget::SignalGetShapeProperty, this,
        [this](float& width, float& opacity, QColor& border, QColor& fill, bool& isFill) {
            if (m_shapePanel)
                m_shapePanel->GetProperty(width, opacity, border, fill, isFill);
            else
                ShapePropertyPanel::GetDefaultProperty(width, opacity, border, fill, isFill);
        },
        Qt::DirectConnection);
    connect(
        view, &CPdfWidget::SignalGetStampProperty, this,
        [this](int& index, QString& image, QString& language, QSize& size) {
            if (m_stampPanel)
                m_stampPanel->GetCurrentStamp(index, image, language, size);
            else
                StampPanel::GetDefaultStamp(index, image, language, size);
        },
        Qt::DirectConnection);
    // The document dialogs: properties, link properties and the image file, also answered directly.
    ConnectDialogs(view);
}

void MainBox::ConnectToolStrips()
{
    // Annotate strip: the popups of the markup, pencil, shape and stamp tools follow the mouse.
    for (CHoverButton* button : {m_ui.highlightText, m_ui.highlightArea, m_ui.buttonUnderline,
                                 m_ui.buttonStrikeout, m_ui.buttonSquiggly}) {
        connect(button, &CHoverButton::SignalEnterEvent, this, &MainBox::SlotColorEnterEvent);
        connect(button, &CHoverButton::SignalLeaveEvent, this, &MainBox::SlotColorLeaveEvent);
    }
    connect(m_ui.buttonPencil, &CHoverButton::SignalEnterEvent, this, &MainBox::SlotPencilEnterEvent);
    connect(m_ui.buttonPencil, &CHoverButton::SignalLeaveEvent, this, &MainBox::SlotPencilLeaveEvent);
    connect(m_ui.buttonShape, &CHoverButton::SignalEnterEvent, this, &MainBox::SlotShapeEnterEvent);
    connect(m_ui.buttonShape, &CHoverButton::SignalLeaveEvent, this, &MainBox::SlotShapeLeaveEvent);
    connect(m_ui.buttonStamp, &CHoverButton::SignalEnterEvent, this, &MainBox::SlotStampEnterEvent);
    connect(m_ui.buttonStamp, &CHoverButton::SignalLeaveEvent, this, &MainBox::SlotStampLeaveEvent);
    connect(m_ui.buttonEye, &QPushButton::clicked, this, &MainBox::SlotClickedEye);

    // Edit strip.
    connect(m_ui.buttonEditAll, &QPushButton::clicked, this, &MainBox::SlotClickedEditAll);
    connect(m_ui.buttonShapeMenu, &QPushButton::clicked, this, &MainBox::SlotClickedEditAllMenu);
    connect(m_ui.buttonEditLink, &QPushButton::clicked, this, &MainBox::SlotClickedEditLink);
    connect(m_ui.buttonCompress, &QPushButton::clicked, this, &MainBox::SlotClickedToolButton);

    // Page strip. Its buttons reach the organiser's grid when clicked: making the strips leaves the
    // grid to be made when it is first needed.
    const auto onGrid = [this](void (CPageListView::*command)()) {
        return [this, command] { (m_ui.pageList->*command)(); };
    };
    connect(m_ui.pageZoomOut, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedZoomout));
    connect(m_ui.pageZoomIn, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedZoomin));
    connect(m_ui.rotateLeft, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedRotateLeft));
    connect(m_ui.rotateRight, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedRotateRight));
    connect(m_ui.pageDelete, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedDelete));
    connect(m_ui.buttonInsert, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedInsert));
    connect(m_ui.buttonSplit, &QPushButton::clicked, this, &MainBox::SlotClickedSplit);
    connect(m_ui.buttonSize, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedSize));
    connect(m_ui.buttonReverse, &QPushButton::clicked, this, onGrid(&CPageListView::SlotClickedReverse));
    if (QLineEdit* edit = m_ui.pageRange->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, &MainBox::SlotPageRangeEditChanged);
    connect(m_ui.pageRange, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainBox::SlotPageRangeCmbChanged);
    connect(m_ui.buttonMerge, &QPushButton::clicked, this, &MainBox::SlotClickedToolButton);

    // Protect and Convert strips.
    connect(m_ui.buttonEncrypt, &QPushButton::clicked, this, &MainBox::SlotClickedEncrypt);
    connect(m_ui.buttonDecrypt, &QPushButton::clicked, this, &MainBox::SlotClickedDecrypt);
    for (QPushButton* button : {m_ui.buttonCvWord, m_ui.buttonCvExcel, m_ui.buttonCvPpt, m_ui.buttonCvImage})
        connect(button, &QPushButton::clicked, this, &MainBox::SlotClickedToolButton);
    for (QPushButton* button : {m_ui.buttonCvOffice, m_ui.buttonCvImageTo, m_ui.buttonCvBatch})
        connect(button, &QPushButton::clicked, this, &MainBox::SlotClickedSimpleToolButton);
}

void MainBox::MarkChanged()
{
    if (!Core())
        return;
    Core()->SetDirty();
    UpdateDirtyState();
    UpdateUndoRedoState();
}

void MainBox::SlotPdfWidgetTriggerUndo()
{
    UpdateDirtyState();
    UpdateUndoRedoState();
    // An undone page operation changes the page count while the current page may stay the same.
    SlotPdfWidgetCurrentPageChanged();
    UpdateFormBanner();
}

void MainBox::SlotPdfWidgetTriggerRedo()
{
    UpdateDirtyState();
    UpdateUndoRedoState();
    SlotPdfWidgetCurrentPageChanged();
    UpdateFormBanner();
}

void MainBox::SlotPdfWidgetEraserEndWiping()
{
    // As the pencil after a stroke, the eraser stays chosen after a wipe (the view arms it again for
    // the next one), and so does its button. Only a view that no longer erases drops the button, so
    // that the strip never shows a tool other than the one a drag on the page uses.
    if (!m_ui.pdfWidget->IsErasing())
        ResetCommentToolbar(false);
}

void MainBox::SlotPdfWidgetCommentAdded(bool reset)
{
    if (reset)
        ResetCommentToolbar(false);
    MarkChanged();
}

void MainBox::SlotPdfWidgetCommentChanged()
{
    MarkChanged();
}

void MainBox::SlotPdfWidgetShowComments()
{
    if (!m_ui.buttonEye->isChecked())
        return;
    m_ui.buttonEye->setChecked(false);
    m_ui.pdfWidget->ShowComments(true);
}

void MainBox::SlotPdfWidgetManageComment()
{
    OnMainMenuTrigger(QStringLiteral("annotation"));
}

void MainBox::SlotPdfWidgetResetCommentToolbar(bool bReset)
{
    ResetCommentToolbar(bReset);
}

void MainBox::SlotPdfWidgetElementAdded()
{
    ResetElementToolbar(false);
    MarkChanged();
}

void MainBox::SlotPdfWidgetElementChanged()
{
    MarkChanged();
    // A properties page not made yet reads the element when it is.
    if (m_ui.propertyPage)
        m_ui.propertyPage->UpdateProperty();
}

void MainBox::SlotPdfWidgetUpdateProperty(bool bShowPanel)
{
    if (bShowPanel) {
        // The reader asked to change the selected element where it is: the pane takes its room
        // from the view, and a fit rule would shrink the page under the element. The page keeps
        // the size the rule gave it.
        CPdfWidget* view = m_ui.pdfWidget;
        if (!m_ui.sideWidgetRight->isVisible() && view->GetZoom() < 0)
            view->SetZoom(view->GetZoomPercent());
        m_rightSideIndex = -1;
        m_ui.buttonProperty->setChecked(true);
        SlotRightSidebarClicked(m_ui.buttonProperty);
        if (!m_ui.sideRight->isChecked())
            m_ui.sideRight->animateClick(100);
    }
    if (m_ui.propertyPage)
        m_ui.propertyPage->UpdateProperty();
}

void MainBox::SlotPdfWidgetElementEditAll(bool bEnable)
{
    if (!Core() || !Core()->CanModify())
        return;
    if (!bEnable) {
        m_ui.buttonExit->ButtonAnimateClick(100);
        return;
    }
    if (GetModuleIndex() != Edit) {
        m_ui.flatTab->SetCurrentIndex(Edit);
        SlotTabSelectChanged(Edit);
    } else if (!m_ui.buttonEditAll->isChecked()) {
        m_ui.actionEditAll->setChecked(true);
        SlotEditTypeChanged();
    }
}

void MainBox::SlotPdfWidgetAttachmentChanged()
{
    MarkChanged();
}

void MainBox::SlotPdfWidgetOutlineChanged()
{
    MarkChanged();
}

void MainBox::SlotPdfWidgetPagesChanged()
{
    // Page operations mark the document themselves; the window only follows.
    UpdateDirtyState();
    UpdateUndoRedoState();
    ResetCommentToolbar(true);
    SlotPdfWidgetCurrentPageChanged();
    UpdateFormBanner();
}

void MainBox::WireSidePage(QWidget* page)
{
    // A page made after the document opened takes the document's rights as the made ones did.
    CPdfCore* core = Core();
    if (auto* bookmarks = qobject_cast<BookmarkPage*>(page)) {
        connect(bookmarks, &BookmarkPage::SignaleClickedClose, this, &MainBox::SlotSideLeftClickedClose);
        if (core)
            bookmarks->SetPageEditLevel(core->GetEditRights());
    } else if (auto* comments = qobject_cast<CommentPage*>(page)) {
        connect(comments, &CommentPage::SignaleClickedClose, this, &MainBox::SlotSideLeftClickedClose);
        if (core)
            comments->SetEditable(core->CanAnnotate());
    } else if (auto* attachments = qobject_cast<AttachmentPage*>(page)) {
        connect(attachments, &AttachmentPage::SignaleClickedClose, this, &MainBox::SlotSideLeftClickedClose);
        if (core)
            attachments->SetEditable(core->CanAnnotate());
    } else if (auto* properties = qobject_cast<PropertyPage*>(page)) {
        connect(properties, &PropertyPage::SignaleClickedClose, this, &MainBox::SlotSideRightClickedClose);
        // It shows the element selected before it was made, as a page made with the window would.
        if (core) {
            properties->SetupPdf(m_ui.pdfWidget);
            properties->UpdateProperty();
        }
    }
}

void MainBox::WirePageGrid(CPageListView* grid)
{
    connect(grid, &CPageListView::SignalPrint, this, &MainBox::SlotClickedPrint);
    connect(grid, &CPageListView::SignalCurrentChanged, this, &MainBox::SlotCurrentPageChanged);
    connect(grid, &CPageListView::SignalSelectionChanged, this, &MainBox::SlotPageSelectionChanged);
    connect(grid, &CPageListView::SignalPopupPswBox, this, &MainBox::SlotEncryptBannerClickedButton,
            Qt::QueuedConnection);
    if (CPdfCore* core = Core())
        grid->SetPageEditLevel(core->GetEditRights());
}

void MainBox::SlotPdfWidgetAddOutlineItem(const QString& text)
{
    BookmarkPage* bookmarks = m_ui.GetBookmarkPage();
    bookmarks->SetModel(Core());
    bookmarks->AddBookmark(text);
    OnMainMenuTrigger(QStringLiteral("bookmark"));
}

void MainBox::SlotPdfWidgetLookup(const QString& text)
{
    if (text.isEmpty())
        return;
    const bool overseas = OxApplication::getInstance()->GetAppValue(QStringLiteral("ProductDomain")) ==
                          QLatin1String("overseas");
    // The text is a query value, never part of the address: QUrlQuery encodes what it must, so a
    // selection with "&", "#" or "?" searches for exactly that text.
    QUrl url(overseas ? QStringLiteral("https://www.google.com/search")
                      : QStringLiteral("https://www.baidu.com/s"));
    QUrlQuery query;
    // A "+" would reach the server as a blank; QUrlQuery leaves it alone, so it is encoded here.
    query.addQueryItem(overseas ? QStringLiteral("q") : QStringLiteral("wd"),
                       QString(text).replace(QLatin1Char('+'), QLatin1String("%2B")));
    url.setQuery(query);
    OpenLinkUrl(url.toString(QUrl::FullyEncoded));
}

void MainBox::SlotPdfWidgetPopupColorProperty(int nType, const QColor& color, const QPoint& pos)
{
    PopupColorProperty(true, nType, pos, color, false);
}

void MainBox::SlotPdfWidgetPopupPencilProperty(float border_width, float opacity, const QColor& color,
                                               const QPoint& pos)
{
    PopupPencilProperty(true, pos, border_width, opacity, color);
}

void MainBox::SlotPdfWidgetPopupShapeProperty(int nType, float border_width, float opacity,
                                              const QColor& border_color, const QColor& fill_color,
                                              bool bFill, const QPoint& pos)
{
    PopupShapeProperty(true, nType, pos, border_width, opacity, border_color, fill_color, bFill, false);
}

namespace {

// Set while an edit of a page-range box is handled and for half a second after: the second of two
// quick edits (Return, then the focus leaving the box) is ignored, in whichever window it comes.
bool g_pageRangeGuard = false;

} // namespace

void MainBox::SlotPageRangeEditChanged()
{
    if (g_pageRangeGuard)
        return;
    g_pageRangeGuard = true;
    // Cleared by the application, not this window: a window closed within the half second must not
    // leave every other window's box deaf.
    QTimer::singleShot(500, QCoreApplication::instance(), [] { g_pageRangeGuard = false; });
    CPageListView* grid = m_ui.pageList;
    grid->setFocus();
    const QString text = m_ui.pageRange->currentText().trimmed();
    if (text.isEmpty()) {
        const QSignalBlocker blocker(grid);
        grid->clearSelection();
        return;
    }
    if (m_ui.pageRange->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return; // the index change handles an item's own text
    {
        const QSignalBlocker blocker(m_ui.pageRange);
        m_ui.pageRange->setCurrentIndex(-1);
        m_ui.pageRange->setEditText(text);
    }
    grid->SelectPageRange(text);
}

void MainBox::SlotPageRangeCmbChanged(int index)
{
    CPageListView* grid = m_ui.pageList;
    const QSignalBlocker blocker(grid);
    if (index == 0)
        grid->SelectOddPages();
    else if (index == 1)
        grid->SelectEvenPages();
    else if (index == 2)
        grid->selectAll();
}

void MainBox::SlotPageSelectionChanged()
{
    const QString text = m_ui.pageList->GetSelectionText();
    const QSignalBlocker blocker(m_ui.pageRange);
    if (text.isEmpty()) {
        m_ui.pageRange->setCurrentIndex(-1);
        m_ui.pageRange->setEditText(QString());
    } else if (text == QLatin1String("all")) {
        m_ui.pageRange->setCurrentIndex(2);
    } else {
        m_ui.pageRange->setCurrentIndex(-1);
        m_ui.pageRange->setEditText(text);
    }
}

void MainBox::SlotCurrentPageChanged(int row)
{
    SelectFlatTab(View);
    m_ui.pdfWidget->GotoPage(row + 1);
}

void MainBox::SlotCurrentThumbChanged(int row)
{
    m_ui.pdfWidget->GotoPage(row + 1);
}

void MainBox::SlotClickedSearch()
{
    m_ui.searchPanel->ShowPanel(QString());
}

void MainBox::SlotCopyShortcutActivated()
{
    QLabel* tip = m_ui.fullscreenTip;
    if (tip->isVisible())
        return;
    tip->setText(QObject::tr("Permission denied for text copy"));
    tip->adjustSize();
    tip->show();
    tip->raise();
    QTimer::singleShot(2000, tip, &QWidget::hide);
}
