// The document window's wiring and the slots that follow the view, the tabs and the side bars.
#include "mainbox.h"

#include "dialog/colorhelpers.h"
#include "dialog/pswbox.h"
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
#include <cwidgetutils.h>
#include <oxapplication.h>

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Engine annotation types of the annotate tools, by their id in the tool group; 0 where the tool arms
// no plain type (eraser, shape and stamp have their own paths).
const int kAnnotateTypes[] = {8, 1, 23, 25, 21, 9, 0, 7, 0, 24, 4, 0};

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

} // namespace

void MainBox::InitConnect()
{
    CPdfWidget* view = m_ui.pdfWidget;
#if KORVAN_HAS_FLATTAB
    connect(m_ui.flatTab, &CFlatTabWidget::SignalSelectChanged, this, &MainBox::SlotTabSelectChanged);
#endif
    connect(m_ui.buttonFile, &QPushButton::clicked, this, &MainBox::SlotClickedFileButton);
    connect(m_ui.buttonSave, &QPushButton::clicked, this, &MainBox::SlotClickedSave);
    connect(m_ui.buttonPrint, &QPushButton::clicked, this, &MainBox::SlotClickedPrint);
    connect(m_ui.buttonSend, &QPushButton::clicked, this, &MainBox::SlotClickedSend);
    connect(m_ui.buttonShare, &QPushButton::clicked, this, &MainBox::SlotClickedShare);
    connect(m_ui.buttonUndo, &QPushButton::clicked, view, &CPdfWidget::SlotUndo);
    connect(m_ui.buttonRedo, &QPushButton::clicked, view, &CPdfWidget::SlotRedo);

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

    // Edit strip.
    connect(m_ui.buttonEditAll, &QPushButton::clicked, this, [this] {
        if (m_ui.buttonEditAll->isChecked()) {
            SlotEditTypeChanged();
        } else {
            m_ui.buttonExit->hide();
            m_ui.pdfWidget->SetEditMode(0);
            ResetElementToolbar(true);
        }
    });
    connect(m_ui.buttonShapeMenu, &QPushButton::clicked, this, &MainBox::SlotClickedEditAllMenu);
    connect(m_ui.editMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.buttonEditAll); });
    connect(m_ui.editMenu, &QMenu::triggered, this, &MainBox::SlotEditTypeChanged);
    connect(m_ui.buttonExit, &CShadowButton::SignalButtonClicked, this, &MainBox::SlotClickedEditExit);

    // Page strip and organiser.
    CPageListView* grid = m_ui.pageList;
    connect(m_ui.pageZoomOut, &QPushButton::clicked, grid, &CPageListView::SlotClickedZoomout);
    connect(m_ui.pageZoomIn, &QPushButton::clicked, grid, &CPageListView::SlotClickedZoomin);
    connect(m_ui.rotateLeft, &QPushButton::clicked, grid, &CPageListView::SlotClickedRotateLeft);
    connect(m_ui.rotateRight, &QPushButton::clicked, grid, &CPageListView::SlotClickedRotateRight);
    connect(m_ui.pageDelete, &QPushButton::clicked, grid, &CPageListView::SlotClickedDelete);
    connect(m_ui.buttonInsert, &QPushButton::clicked, grid, &CPageListView::SlotClickedInsert);
    connect(m_ui.buttonSize, &QPushButton::clicked, grid, &CPageListView::SlotClickedSize);
    connect(m_ui.buttonReverse, &QPushButton::clicked, grid, &CPageListView::SlotClickedReverse);
    connect(m_ui.buttonSplit, &QPushButton::clicked, this,
            [this] { PopMenuUnder(m_ui.splitMenu, m_ui.buttonSplit, m_ui.toolStack); });
    connect(m_ui.splitMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.buttonSplit); });
    connect(m_ui.splitMenu, &QMenu::triggered, this, [this](QAction* action) {
        if (action == m_ui.actionSplitPage)
            m_ui.pageList->SlotClickedSplit();
        else if (action == m_ui.actionSplitPdf && Core())
            emit SignalClickedToolButton(Core()->GetFilePath(true), Core()->GetReopenPassword(),
                                         QStringLiteral("split"));
    });
    connect(grid, &CPageListView::SignalPrint, m_ui.buttonPrint, &QPushButton::click);
    connect(grid, &CPageListView::SignalPopupPswBox, this, &MainBox::SlotEncryptBannerClickedButton,
            Qt::QueuedConnection);

    // Convert strip and the strips' converter buttons: the program runs the converter tool.
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_ui.buttonCvWord), static_cast<QPushButton*>(m_ui.buttonCvExcel),
          static_cast<QPushButton*>(m_ui.buttonCvPpt), static_cast<QPushButton*>(m_ui.buttonCvImage),
          static_cast<QPushButton*>(m_ui.buttonCompress), static_cast<QPushButton*>(m_ui.buttonMerge)})
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (Core())
                emit SignalClickedToolButton(Core()->GetFilePath(true), Core()->GetReopenPassword(),
                                             button->property("opt"));
        });
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_ui.buttonCvOffice), static_cast<QPushButton*>(m_ui.buttonCvImageTo),
          static_cast<QPushButton*>(m_ui.buttonCvBatch)})
        connect(button, &QPushButton::clicked, this, [this, button] {
            emit SignalClickedToolButton(QString(), QString(), button->property("opt"));
        });

    // Bottom bar.
    connect(m_ui.toolClose, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedClose);
    connect(m_ui.toolIndex, &CShadowButton::SignalButtonClicked, this, &MainBox::SlotToolbarClickedIndex);
    connect(m_ui.toolZoomOut, &QPushButton::clicked, view, &CPdfWidget::SlotZoomOut);
    connect(m_ui.toolZoomIn, &QPushButton::clicked, view, &CPdfWidget::SlotZoomIn);
    connect(m_ui.toolTop, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedTop);
    connect(m_ui.toolBottom, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedBottom);
    connect(m_ui.toolPre, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedPre);
    connect(m_ui.toolNext, &QPushButton::clicked, this, &MainBox::SlotToolbarClickedNext);
#if KORVAN_HAS_PAGEEDITOR
    connect(m_ui.pageEditor, &CPageEditor::SignalCurrentPageChanged, this,
            &MainBox::SlotToolbarPageEditingFinished);
#endif
    connect(m_ui.zoomMenu, &QMenu::aboutToShow, this, [this] { ClearHoverState(m_ui.toolScale); });
    connect(m_ui.zoomMenu, &QMenu::triggered, this, &MainBox::SlotMenuScaleTriggered);

    // Side bars and side pages.
    connect(m_ui.sideLeft, &QPushButton::clicked, this, &MainBox::SlotClickedSideLeft);
    connect(m_ui.sideRight, &QPushButton::clicked, this, &MainBox::SlotClickedSideRight);
    for (CSidePage* page :
         {static_cast<CSidePage*>(m_ui.thumbnailPage), static_cast<CSidePage*>(m_ui.bookmarkPage),
          static_cast<CSidePage*>(m_ui.commentPage), static_cast<CSidePage*>(m_ui.attachmentPage)})
        connect(page, &CSidePage::SignaleClickedClose, this, &MainBox::SlotSideLeftClickedClose);
    connect(m_ui.propertyPage, &CSidePage::SignaleClickedClose, this, &MainBox::SlotSideRightClickedClose);
    connect(m_ui.thumbnailPage, &ThumbnailPage::SignalCurrentChanged, this,
            [this](int row) { m_ui.pdfWidget->GotoPage(row + 1); });
    connect(m_ui.thumbnailPage, &ThumbnailPage::SignalPrintPage, m_ui.buttonPrint, &QPushButton::click);
    connect(m_ui.thumbnailPage, &ThumbnailPage::SignalPopupPswBox, this,
            &MainBox::SlotEncryptBannerClickedButton, Qt::QueuedConnection);
#if KORVAN_HAS_BANNER
    connect(m_ui.widgetBanner, &CBannerWidget::SignalClickedButton, this,
            &MainBox::SlotEncryptBannerClickedButton);
#endif

    // The view's state, and its changes one turn of the event loop later.
    connect(view, &CPdfWidget::SignalZoomPercentChanged, this, &MainBox::SlotPdfWidgetZoomChanged);
    connect(view, &CPdfWidget::SignalCurrentPageChanged, this, &MainBox::SlotPdfWidgetCurrentPageChanged);
    connect(view, &CPdfWidget::SignalDisplayModeChanged, this, &MainBox::SlotPdfWidgetDisplayModeChanged);
    connect(view, &CPdfWidget::SignalIsScannedDoc, this, &MainBox::SlotPdfWidgetIsScannedDo);
    connect(view, &CPdfWidget::SignalFirstThumbRendered, this, &MainBox::SignalFirstThumbRendered);
    connect(view, &CPdfWidget::SignalPopupPswBox, this, &MainBox::SlotEncryptBannerClickedButton,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalTriggerUndo, this, &MainBox::SlotPdfWidgetUndoRedo);
    connect(view, &CPdfWidget::SignalTriggerRedo, this, &MainBox::SlotPdfWidgetUndoRedo);
    for (auto signal : {&CPdfWidget::SignalEraserEndWiping, &CPdfWidget::SignalCommentChanged,
                        &CPdfWidget::SignalElementAdded, &CPdfWidget::SignalElementChanged,
                        &CPdfWidget::SignalElementDeleted, &CPdfWidget::SignalAttachmentChanged,
                        &CPdfWidget::SignalOutlineChanged, &CPdfWidget::SignalPagesChanged})
        connect(view, signal, this, &MainBox::SlotPdfWidgetChanged, Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalCommentAdded, this, &MainBox::SlotPdfWidgetCommentAdded,
            Qt::QueuedConnection);
    connect(view, &CPdfWidget::SignalClickedPrint, m_ui.buttonPrint, &QPushButton::click);
    connect(view, &CPdfWidget::SignalGetUserName, this, &MainBox::SignalGetUserName);
    connect(view, &CPdfWidget::SignalOpenAttachment, this, &MainBox::SlotPdfWidgetOpenAttachment);
    connect(view, &CPdfWidget::SignalOpenLinkUrl, this, &MainBox::SlotPdfWidgetOpenLinkUrl);
    connect(view, &CPdfWidget::SignalOpenLinkFile, this, &MainBox::SlotPdfWidgetOpenLinkFile);
    connect(view, &CPdfWidget::SignalOpenLinkPdf, this, &MainBox::SlotPdfWidgetOpenLinkPdf);

    // Property questions of the view answered in place: from a popup once it exists, else from the
    // stored tool settings.
    connect(
        view, &CPdfWidget::SignalGetColorProperty, this, [this](PDFCORE_COMMENT_TYPE type, QColor& color) {
            color = m_colorPanel ? m_colorPanel->GetColor(type) : ColorPropertyPanel::GetDefaultColor(type);
        });
    connect(view, &CPdfWidget::SignalGetPencilProperty, this,
            [this](float& width, float& opacity, QColor& color) {
                if (m_pencilPanel)
                    m_pencilPanel->GetProperty(width, opacity, color);
                else
                    PencilPropertyPanel::GetDefaultProperty(width, opacity, color);
            });
    connect(view, &CPdfWidget::SignalGetShapeProperty, this,
            [this](float& width, float& opacity, QColor& border, QColor& fill, bool& isFill) {
                if (m_shapePanel)
                    m_shapePanel->GetProperty(width, opacity, border, fill, isFill);
                else
                    ShapePropertyPanel::GetDefaultProperty(width, opacity, border, fill, isFill);
            });
    connect(view, &CPdfWidget::SignalGetStampProperty, this,
            [this](int& index, QString& image, QString& language, QSize& size) {
                if (m_stampPanel)
                    m_stampPanel->GetCurrentStamp(index, image, language, size);
                else
                    StampPanel::GetDefaultStamp(index, image, language, size);
            });
    ConnectDialogs(view);
}

void MainBox::UpdateText()
{
#if KORVAN_HAS_FLATTAB
    static const char* const kTabs[] = {"View", "Edit", "Convert", "Annotate", "Page", "Protect"};
    for (int i = 0; i < 6; ++i)
        m_ui.flatTab->SetTabText(i, QObject::tr(kTabs[i]));
    QTimer::singleShot(100, m_ui.flatTab, &CFlatTabWidget::SlotUpdateLayout);
#endif

    m_ui.buttonFile->setText(QObject::tr("File"));
    m_ui.buttonSave->setToolTip(
        QObject::tr("Save (%1)").arg(m_ui.buttonSave->shortcut().toString(QKeySequence::NativeText)));
    m_ui.buttonPrint->setToolTip(
        QObject::tr("Print (%1)").arg(m_ui.buttonPrint->shortcut().toString(QKeySequence::NativeText)));
    m_ui.buttonUndo->setToolTip(QObject::tr("Undo"));
    m_ui.buttonRedo->setToolTip(QObject::tr("Redo"));
    m_ui.buttonSearch->setToolTip(QObject::tr("Search"));
    m_ui.buttonSend->setToolTip(QObject::tr("Send"));
    m_ui.buttonShare->setToolTip(QObject::tr("Share"));

    m_ui.viewZoomOut->setToolTip(QObject::tr("Zoom Out"));
    m_ui.viewZoomIn->setToolTip(QObject::tr("Zoom In"));
    m_ui.buttonRotate->setText(QObject::tr("Rotate View"));
    m_ui.buttonFull->setToolTip(QObject::tr("Full-screen Read Mode"));
    m_ui.actionRotateRight->setText(QObject::tr("Rotate View Right"));
    m_ui.actionRotateLeft->setText(QObject::tr("Rotate View Left"));
    for (QAction* action : {m_ui.actionActualSize, m_ui.zoomActualSize})
        action->setText(QObject::tr("Actual Size"));
    for (QAction* action : {m_ui.actionFitPage, m_ui.zoomFitPage})
        action->setText(QObject::tr("Fit Page"));
    for (QAction* action : {m_ui.actionFitWidth, m_ui.zoomFitWidth})
        action->setText(QObject::tr("Fit Width"));
    for (QAction* action : {m_ui.actionFitHeight, m_ui.zoomFitHeight})
        action->setText(QObject::tr("Fit Height"));
    m_ui.actionSinglePage->setText(QObject::tr("Single Page View"));
    m_ui.actionSingleScroll->setText(QObject::tr("Single Page Scrolling"));
    m_ui.actionTwoPage->setText(QObject::tr("Two Page View"));
    m_ui.actionTwoScroll->setText(QObject::tr("Two Page Scrolling"));
    m_ui.actionSeparateCover->setText(QObject::tr("Separate Cover Page"));

    m_ui.highlightText->setToolTip(QObject::tr("Highlight"));
    m_ui.highlightArea->setToolTip(QObject::tr("Area Highlight"));
    m_ui.buttonStrikeout->setToolTip(QObject::tr("Strikethrough"));
    m_ui.buttonUnderline->setToolTip(QObject::tr("Underline"));
    m_ui.buttonSquiggly->setToolTip(QObject::tr("Squiggly"));
    m_ui.buttonPencil->setToolTip(QObject::tr("Pencil"));
    m_ui.buttonEraser->setToolTip(QObject::tr("Eraser"));
    m_ui.buttonText->setToolTip(QObject::tr("Typewriter"));
    m_ui.buttonNote->setToolTip(QObject::tr("Sticky Note"));
    m_ui.buttonAttach->setToolTip(QObject::tr("Attachment"));
    m_ui.buttonStamp->setToolTip(QObject::tr("Stamp"));
    m_ui.buttonEye->setToolTip(QObject::tr("Hide Annotations"));

    m_ui.actionEditAll->setText(QObject::tr("Edit All"));
    m_ui.actionEditText->setText(QObject::tr("Edit Text"));
    m_ui.actionEditImage->setText(QObject::tr("Edit Image"));
    m_ui.actionEditLink->setText(QObject::tr("Edit Links"));
    UpdateEditButton();
    m_ui.buttonEditText->setText(QObject::tr("Add Text"));
    m_ui.buttonEditImage->setText(QObject::tr("Add Image"));
    m_ui.buttonEditLink->setText(QObject::tr("Link"));
    m_ui.buttonCompress->setText(QObject::tr("Compress"));
    m_ui.actionAddLink->setText(QObject::tr("Add Link"));
    m_ui.actionDeleteLinks->setText(QObject::tr("Delete All Links"));
    m_ui.buttonExit->SetButtonText(QObject::tr("Exit Editing Mode") + QStringLiteral("   "));

    m_ui.buttonInsert->setText(QObject::tr("Insert"));
    m_ui.buttonSplit->setText(QObject::tr("Split"));
    m_ui.buttonMerge->setText(QObject::tr("Merge"));
    m_ui.buttonSize->setText(QObject::tr("Page Size"));
    m_ui.buttonReverse->setText(QObject::tr("Reverse Pages"));
    m_ui.actionSplitPdf->setText(QObject::tr("Split PDF"));
    m_ui.actionSplitPage->setText(QObject::tr("Split Page"));
    m_ui.buttonEncrypt->setText(QObject::tr("Encrypt"));
    m_ui.buttonDecrypt->setText(QObject::tr("Decrypt"));
    m_ui.buttonCvWord->setText(QObject::tr("To Word"));
    m_ui.buttonCvExcel->setText(QObject::tr("To Excel"));
    m_ui.buttonCvPpt->setText(QObject::tr("To PPT"));
    m_ui.buttonCvImage->setText(QObject::tr("To Image"));
    m_ui.buttonCvOffice->setText(QObject::tr("Office to PDF"));
    m_ui.buttonCvImageTo->setText(QObject::tr("Image to PDF"));
    m_ui.buttonCvBatch->setText(QObject::tr("Batch Process"));

    m_ui.buttonThumbnail->setToolTip(QObject::tr("Thumbnails"));
    m_ui.buttonBookmark->setToolTip(QObject::tr("Bookmarks"));
    m_ui.buttonComment->setToolTip(QObject::tr("Annotations"));
    m_ui.buttonAttachment->setToolTip(QObject::tr("Attachments"));
    m_ui.buttonProperty->setToolTip(QObject::tr("Properties"));
    m_ui.toolArrow->setToolTip(QObject::tr("Select Text"));
    m_ui.toolHand->setToolTip(QObject::tr("Hand Tool"));
    m_ui.toolZoomOut->setToolTip(QObject::tr("Zoom Out"));
    m_ui.toolZoomIn->setToolTip(QObject::tr("Zoom In"));
    m_ui.toolTop->setToolTip(QObject::tr("First Page"));
    m_ui.toolPre->setToolTip(QObject::tr("Previous Page"));
    m_ui.toolNext->setToolTip(QObject::tr("Next Page"));
    m_ui.toolBottom->setToolTip(QObject::tr("Last Page"));
    m_ui.toolClose->setToolTip(QObject::tr("Minimize"));
    SlotClickedSideLeft();
    SlotClickedSideRight();

#if KORVAN_HAS_BANNER
    m_ui.normalBanner->SetText(QObject::tr("This is a scanned PDF and cannot be searched or edited"),
                               QString());
    m_ui.widgetBanner->SetText(
        QObject::tr(
            "The document is protected by password, enter the permission password to enable editing."),
        QObject::tr("Enable Editing"));
#endif
}

void MainBox::UpdateStyle()
{
    const std::pair<QAction*, const char*> icons[] = {
        {m_ui.actionRotateRight, "icon_clockwise"}, {m_ui.actionRotateLeft, "icon_counter_clockwise"},
        {m_ui.actionActualSize, "icon_actual"},     {m_ui.actionFitPage, "icon_page"},
        {m_ui.actionFitWidth, "icon_width"},        {m_ui.actionFitHeight, "icon_height"},
        {m_ui.actionAddLink, "icon_link"},          {m_ui.actionDeleteLinks, "icon_delete"},
        {m_ui.actionSplitPdf, "icon_split_pdf"},    {m_ui.actionSplitPage, "icon_split_page"}};
    for (const auto& [action, name] : icons)
        action->setIcon(QIcon(MenuImage(QLatin1String(name), ".png")));
    UpdateShapeButton();
    if (Core()) {
        SlotPdfWidgetZoomChanged();
        SlotPdfWidgetDisplayModeChanged();
    }
}

void MainBox::SlotTabSelectChanged(int nID)
{
    if (m_ui.toolbarTop->isVisible()) {
        if (nID == m_ui.toolStack->currentIndex())
            m_ui.toolStack->setVisible(!m_ui.toolStack->isVisible());
        else
            m_ui.toolStack->setVisible(true);
    }
    m_ui.buttonSearch->setEnabled(nID != Page);
    m_ui.toolStack->setCurrentIndex(nID);
    if (nID != View)
        m_ui.toolArrow->animateClick(100);
    if (nID != Annotate)
        ResetCommentToolbar(true);
    if (nID != Edit)
        SlotClickedEditExit();
    if (nID != Page) {
        m_ui.contentStack->setCurrentIndex(0);
        m_ui.sideLeft->setVisible(true);
        m_ui.sideRight->setVisible(true);
    }
    if (nID == Edit && !m_ui.buttonEditAll->isChecked())
        m_ui.buttonEditAll->animateClick(100);
    if (nID == Page) {
        m_ui.contentStack->setCurrentIndex(1);
        m_ui.sideLeft->setVisible(false);
        m_ui.sideRight->setVisible(false);
        m_ui.pageList->SetPageSize(m_ui.thumbnailPage->GetItemSize());
        m_ui.pageList->SetCurrentRow(m_ui.pdfWidget->GetCurrentPage() - 1);
        m_ui.pageList->setFocus();
    }
}

void MainBox::SlotCursorClicked(QAbstractButton*)
{
    m_ui.pdfWidget->SetCursorMode(m_ui.toolArrow->isChecked() ? 0 : 1);
}

void MainBox::ToggleSidePage(QButtonGroup& group, int& index, QWidget* stack, QAbstractButton* button)
{
    const int id = group.id(button);
    if (id == index) {
        group.setExclusive(false);
        button->setChecked(false);
        group.setExclusive(true);
        index = -1;
        stack->hide();
        return;
    }
    index = id;
    static_cast<QStackedWidget*>(stack)->setCurrentIndex(id);
    stack->show();
}

void MainBox::SlotLeftSidebarClicked(QAbstractButton* button)
{
    if (!button)
        return;
    ToggleSidePage(m_leftSideGroup, m_leftSideIndex, m_ui.sideWidgetLeft, button);
    if (m_leftSideIndex == 1)
        m_ui.bookmarkPage->SetModel(Core());
    else if (m_leftSideIndex == 2)
        m_ui.commentPage->SetModel(Core());
    else if (m_leftSideIndex == 3)
        m_ui.attachmentPage->SetModel(Core());
}

void MainBox::SlotRightSidebarClicked(QAbstractButton* button)
{
    if (!button)
        return;
    ToggleSidePage(m_rightSideGroup, m_rightSideIndex, m_ui.sideWidgetRight, button);
}

void MainBox::SlotClickedSideLeft()
{
    const bool shown = m_ui.sideLeft->isChecked();
    m_ui.sidebarLeft->setVisible(shown);
    m_ui.sideWidgetLeft->setVisible(shown && m_leftSideIndex != -1);
    m_ui.sideLeft->setToolTip(
        shown ? CWidgetUtils::ToolTipWrap(
                    QObject::tr("Collaspe the left panel. To expand, move the mouse to the "
                                "left and click the expansion button."),
                    300)
              : QObject::tr("Display the left panel"));
}

void MainBox::SlotClickedSideRight()
{
    const bool shown = m_ui.sideRight->isChecked();
    m_ui.sidebarRight->setVisible(shown);
    m_ui.sideWidgetRight->setVisible(shown && m_rightSideIndex != -1);
    m_ui.sideRight->setToolTip(
        shown ? CWidgetUtils::ToolTipWrap(
                    QObject::tr("Collaspe the right panel. To expand, move the mouse to the "
                                "right and click the expansion button."),
                    300)
              : QObject::tr("Display the right panel"));
}

void MainBox::SlotSideLeftClickedClose()
{
    if (QAbstractButton* checked = m_leftSideGroup.checkedButton())
        checked->animateClick(100);
}

void MainBox::SlotSideRightClickedClose()
{
    if (QAbstractButton* checked = m_rightSideGroup.checkedButton())
        checked->animateClick(100);
}

void MainBox::SlotAnnotateButtonClicked(QAbstractButton* button)
{
    const int id = m_annotateGroup.id(button);
    if (id == m_annotateToolId) {
        ResetCommentToolbar(true);
        return;
    }
    if (id < 0 || id > 11)
        return;
    m_annotateToolId = id;
    if (id == 6)
        m_ui.pdfWidget->StartEraser();
    else if (id == 8)
        m_ui.pdfWidget->SetCommentTool(m_shapePanel ? m_shapePanel->GetShapeType()
                                                    : ShapePropertyPanel::GetDefaultShapeType());
    else if (kAnnotateTypes[id] != 0)
        m_ui.pdfWidget->SetCommentTool(kAnnotateTypes[id]);
}

void MainBox::SlotElementButtonClicked(QAbstractButton* button)
{
    const int id = m_elementGroup.id(button);
    if (id == m_elementToolId) {
        ResetElementToolbar(true);
        return;
    }
    if (!m_ui.buttonEditAll->isChecked() || !m_ui.actionEditAll->isChecked()) {
        m_ui.actionEditAll->setChecked(true);
        SlotEditTypeChanged();
    }
    m_elementToolId = id;
    m_ui.pdfWidget->SetElementTool(id == 1 ? 8 : 4);
}

void MainBox::SlotEditTypeChanged()
{
    int mode = 0;
    if (m_ui.actionEditAll->isChecked())
        mode = -1;
    else if (m_ui.actionEditText->isChecked())
        mode = 8;
    else if (m_ui.actionEditImage->isChecked())
        mode = 4;
    else if (m_ui.actionEditLink->isChecked())
        mode = 5;
    if (mode != 0)
        m_ui.pdfWidget->SetEditMode(mode);
    m_ui.buttonEditAll->setChecked(true);
    m_ui.buttonExit->show();
    UpdateEditButton();
}

void MainBox::SlotClickedEditAllMenu()
{
    PopMenuUnder(m_ui.editMenu, m_ui.buttonEditAll, m_ui.toolStack);
}

void MainBox::SlotClickedEditExit()
{
    if (!m_ui.buttonEditAll->isChecked())
        return;
    m_ui.buttonEditAll->setChecked(false);
    m_ui.pdfWidget->SetEditMode(0);
    ResetElementToolbar(true);
    m_ui.buttonExit->hide();
}

void MainBox::SlotClickedRotate()
{
    PopMenuUnder(m_ui.rotateMenu, m_ui.buttonRotate, m_ui.toolStack);
}

void MainBox::SlotClickedFileButton()
{
    emit SignalClickedFileButton(m_ui.buttonFile->mapToGlobal(QPoint(0, m_ui.buttonFile->height())));
}

void MainBox::SlotDisplayModeChanged(QAction*)
{
    int mode = -1;
    if (m_ui.actionSinglePage->isChecked())
        mode = 0;
    else if (m_ui.actionSingleScroll->isChecked())
        mode = 1;
    else if (m_ui.actionTwoPage->isChecked())
        mode = 2;
    else if (m_ui.actionTwoScroll->isChecked())
        mode = 3;
    if (mode >= 0)
        m_ui.pdfWidget->SetDisplayMode(mode, m_ui.actionSeparateCover->isChecked());
}

void MainBox::SlotFitModeChanged(QAction* action)
{
    float zoom = 100;
    if (action == m_ui.actionFitPage)
        zoom = -1;
    else if (action == m_ui.actionFitWidth)
        zoom = -2;
    else if (action == m_ui.actionFitHeight)
        zoom = -3;
    m_ui.pdfWidget->SetZoom(zoom);
}

void MainBox::SlotDisplayRotateChanged(QAction* action)
{
    int angle = m_ui.pdfWidget->GetRotation();
    if (action == m_ui.actionRotateLeft)
        angle -= 90;
    else if (action == m_ui.actionRotateRight)
        angle += 90;
    m_ui.pdfWidget->SetRotation(angle);
    m_ui.thumbnailPage->SetRotation(m_ui.pdfWidget->GetRotation());
}

void MainBox::SlotMenuScaleTriggered(QAction* action)
{
    if (action && !action->data().isNull())
        m_ui.pdfWidget->SetZoom(action->data().toFloat());
}

void MainBox::SlotPdfWidgetZoomChanged()
{
    const float percent = m_ui.pdfWidget->GetZoomPercent();
    m_ui.viewZoomOut->setEnabled(percent > 5);
    m_ui.toolZoomOut->setEnabled(percent > 5);
    m_ui.viewZoomIn->setEnabled(percent < 6400);
    m_ui.toolZoomIn->setEnabled(percent < 6400);
    m_ui.toolScale->setText(QString::number(int(percent)) + QLatin1Char('%'));

    const float setting = m_ui.pdfWidget->GetZoom();
    QString icon = QStringLiteral("default");
    QString tip = QObject::tr("Page View");
    if (setting == 100) {
        icon = QStringLiteral("actual");
        tip = QObject::tr("Actual Size");
    } else if (setting == -1) {
        icon = QStringLiteral("page");
        tip = QObject::tr("Fit Page");
    } else if (setting == -2) {
        icon = QStringLiteral("width");
        tip = QObject::tr("Fit Width");
    } else if (setting == -3) {
        icon = QStringLiteral("height");
        tip = QObject::tr("Fit Height");
    }
    m_ui.buttonFit->setToolTip(tip);
    SetButtonImage(m_ui.buttonFit, QString(), ToolImage(icon, "_normal.png"),
                   ToolImage(icon, "_disable.png"));
}

void MainBox::SlotPdfWidgetCurrentPageChanged()
{
    const int count = m_ui.pdfWidget->GetPageCount();
    const int page = m_ui.pdfWidget->GetCurrentPage();
#if KORVAN_HAS_PAGEEDITOR
    m_ui.pageEditor->SetPageCount(count);
    m_ui.pageEditor->SetCurrentPage(page);
#endif
    m_ui.toolIndex->SetButtonText(QStringLiteral("%1 / %2").arg(page).arg(count));
    m_ui.toolTop->setEnabled(page > 1);
    m_ui.toolPre->setEnabled(page > 1);
    m_ui.toolNext->setEnabled(page < count);
    m_ui.toolBottom->setEnabled(page < count);
    m_ui.thumbnailPage->SetCurrentPage(page);
}

void MainBox::SlotPdfWidgetDisplayModeChanged()
{
    static const char* const kIcons[] = {"single_view", "single_scroll", "two_view", "two_scroll"};
    static const char* const kTips[] = {"Single Page View", "Single Page Scrolling", "Two Page View",
                                        "Two Page Scrolling"};
    int mode = m_ui.pdfWidget->GetDisplayMode();
    if (mode < 0 || mode > 3)
        mode = 1;
    const QString icon = QLatin1String(kIcons[mode]);
    const QString tip = QObject::tr(kTips[mode]);
    m_ui.buttonPage->setToolTip(tip);
    m_ui.toolPage->setToolTip(tip);
    SetButtonImage(m_ui.buttonPage, QString(), ToolImage(icon, "_normal.png"),
                   ToolImage(icon, "_disable.png"));
    SetButtonImage(m_ui.toolPage, QString(), MenuImage(icon, ".png"), MenuImage(icon, "_disable.png"));
    m_ui.actionSeparateCover->setChecked(m_ui.pdfWidget->IsSeparateCover());
    const QList<QAction*> actions = {m_ui.actionSinglePage, m_ui.actionSingleScroll, m_ui.actionTwoPage,
                                     m_ui.actionTwoScroll};
    actions[mode]->setChecked(true);
}

void MainBox::SlotPdfWidgetIsScannedDo(bool)
{
#if KORVAN_HAS_BANNER
    m_ui.normalBanner->show();
#endif
}

void MainBox::SlotPdfWidgetChanged()
{
    if (!Core())
        return;
    Core()->SetDirty();
    UpdateDirtyState();
    UpdateUndoRedoState();
}

void MainBox::SlotPdfWidgetCommentAdded(bool reset)
{
    if (reset)
        ResetCommentToolbar(false);
    SlotPdfWidgetChanged();
}

void MainBox::SlotPdfWidgetUndoRedo()
{
    UpdateUndoRedoState();
    UpdateDirtyState();
}

void MainBox::SlotToolbarClickedTop()
{
    m_ui.pdfWidget->GotoPage(1);
}

void MainBox::SlotToolbarClickedBottom()
{
    m_ui.pdfWidget->GotoPage(m_ui.pdfWidget->GetPageCount());
}

void MainBox::SlotToolbarClickedPre()
{
    m_ui.pdfWidget->GotoPrevPage();
}

void MainBox::SlotToolbarClickedNext()
{
    m_ui.pdfWidget->GotoNextPage();
}

void MainBox::SlotToolbarPageEditingFinished()
{
#if KORVAN_HAS_PAGEEDITOR
    m_ui.pdfWidget->GotoPage(m_ui.pageEditor->GetCurrentPage());
#endif
}

void MainBox::SlideIn(QWidget* widget)
{
    auto* slide = new QPropertyAnimation(widget, "pos", widget);
    slide->setDuration(300);
    slide->setStartValue(widget->pos() + QPoint(0, 40));
    slide->setEndValue(widget->pos());
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainBox::SlotToolbarClickedClose()
{
    if (QLayout* layout = m_ui.pdfWidget->layout())
        layout->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_ui.bottomBar->hide();
    m_ui.toolIndex->show();
    SlideIn(m_ui.toolIndex);
}

void MainBox::SlotToolbarClickedIndex()
{
    m_ui.toolIndex->hide();
    m_ui.bottomBar->show();
    SlideIn(m_ui.bottomBar);
}

QString MainBox::WrapLongText(const QString& text)
{
    QStringList pieces;
    for (int i = 0; i < text.size(); i += 100)
        pieces << text.mid(i, 100);
    return pieces.join(QLatin1Char('\n'));
}

bool MainBox::AskPermissionPassword()
{
    if (!Core())
        return false;
    PswBox box(this);
    box.SetBoxTitle(QObject::tr("Please enter the permission password"));
    box.SetBoxText(
        QObject::tr("\"%1\" is protected by password").arg(WrapLongText(Core()->GetFilePath(false))));
    bool owner = false;
    connect(&box, &PswBox::SignalCheckPsw, this, [&](bool& ok) {
        owner = Core()->IsOwner(box.getPassword());
        if (!owner && box.getRawPassword() != box.getPassword())
            owner = Core()->IsOwner(box.getRawPassword());
        ok = owner;
    });
    box.ShowMask(window(), false);
    return box.exec() == 1 && owner;
}

void MainBox::SlotEncryptBannerClickedButton()
{
    if (AskPermissionPassword())
        UpdateEncryptState();
}

void MainBox::OpenLeftSidePage(QAbstractButton* button)
{
    m_leftSideIndex = -1;
    button->setChecked(true);
    SlotLeftSidebarClicked(button);
    if (!m_ui.sideLeft->isChecked())
        m_ui.sideLeft->click();
}

void MainBox::OnMainMenuTrigger(const QVariant& key)
{
    const QString command = key.toString();
    const std::pair<const char*, QAbstractButton*> clicks[] = {
        {"save", m_ui.buttonSave},    {"print", m_ui.buttonPrint},    {"share", m_ui.buttonShare},
        {"zoom_in", m_ui.viewZoomIn}, {"zoom_out", m_ui.viewZoomOut}, {"full_screen", m_ui.buttonFull},
        {"first_page", m_ui.toolTop}, {"last_page", m_ui.toolBottom}, {"pre_page", m_ui.toolPre},
        {"next_page", m_ui.toolNext}, {"undo", m_ui.buttonUndo},      {"redo", m_ui.buttonRedo}};
    for (const auto& [name, button] : clicks) {
        if (command == QLatin1String(name)) {
            button->animateClick(100);
            return;
        }
    }
    if (command == QLatin1String("save_as")) {
        SlotClickedSaveAs();
        return;
    }
    if (RunDialogCommand(command))
        return;
    const std::pair<const char*, QAction*> layouts[] = {{"single_view", m_ui.actionSinglePage},
                                                        {"single_scroll", m_ui.actionSingleScroll},
                                                        {"two_view", m_ui.actionTwoPage},
                                                        {"two_scroll", m_ui.actionTwoScroll}};
    for (const auto& [name, action] : layouts) {
        if (command == QLatin1String(name)) {
            action->setChecked(true);
            SlotDisplayModeChanged(action);
            return;
        }
    }
    const std::pair<const char*, QAbstractButton*> pages[] = {{"thumbnail", m_ui.buttonThumbnail},
                                                              {"bookmark", m_ui.buttonBookmark},
                                                              {"annotation", m_ui.buttonComment},
                                                              {"attachment", m_ui.buttonAttachment}};
    for (const auto& [name, button] : pages) {
        if (command == QLatin1String(name)) {
            OpenLeftSidePage(button);
            return;
        }
    }
    const std::pair<const char*, QAction*> fits[] = {{"fit_actual", m_ui.actionActualSize},
                                                     {"fit_page", m_ui.actionFitPage},
                                                     {"fit_width", m_ui.actionFitWidth},
                                                     {"fit_height", m_ui.actionFitHeight}};
    for (const auto& [name, action] : fits) {
        if (command == QLatin1String(name)) {
            SlotFitModeChanged(action);
            return;
        }
    }
}
