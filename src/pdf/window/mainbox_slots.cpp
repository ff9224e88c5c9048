// The document window's wiring and the slots that follow the view, the tabs and the side bars.
#include "mainbox.h"

#include "common/colorhelpers.h"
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

#include <utility>

void MainBox::SlotTabSelectChanged(int nID)
{
    // A click on the tab already shown folds or unfolds its strip and nothing else: the reader's
    // tool, editing and hand stay as they are.
    if (nID == m_ui.toolStack->currentIndex()) {
        if (m_ui.toolbarTop->isVisible())
            m_ui.toolStack->setVisible(!m_ui.toolStack->isVisible());
        return;
    }
    if (nID != View)
        m_ui.MakeToolStrips();
    if (m_ui.toolbarTop->isVisible())
        m_ui.toolStack->setVisible(true);
    m_ui.buttonSearch->setEnabled(nID != Page);
    m_ui.toolStack->setCurrentIndex(nID);
    if (nID != View) {
        m_tabArrowClick = true;
        m_ui.toolArrow->animateClick(100);
    }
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
        // The grid shows with the organiser.
        m_ui.MakePageList();
        m_ui.contentStack->setCurrentIndex(1);
        m_ui.sideLeft->setVisible(false);
        m_ui.sideRight->setVisible(false);
        BindPageGrid();
        m_ui.pageList->SetCurrentRow(m_ui.pdfWidget->GetCurrentPage() - 1);
        m_ui.pageList->setFocus();
    }
}

void MainBox::SlotCursorClicked(QAbstractButton*)
{
    // The reader's choice of the arrow means select: an eraser left armed would go on wiping ink
    // under it. (A tab change clicks the arrow too, after a tool its key chose may be armed.)
    const bool byTab = std::exchange(m_tabArrowClick, false);
    if (!byTab && m_ui.toolArrow->isChecked() && m_ui.pdfWidget->IsErasing())
        ResetCommentToolbar(true);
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
    // The page is made before its place in the stack is shown.
    m_ui.SideLeftPage(m_leftSideGroup.id(button));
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
    MakePropertyPageIfShown();
}

namespace {

// A side bar button's tip: how to collapse the shown side bar (a long text, wrapped), or how to
// show it again.
void SetSideButtonTip(QWidget* button, bool shown, const QString& collapse, const QString& display)
{
    if (shown)
        CWidgetUtils::SetWrappedToolTip(button, collapse, 300);
    else
        button->setToolTip(display);
}

} // namespace

void MainBox::SlotClickedSideLeft()
{
    const bool shown = m_ui.sideLeft->isChecked();
    m_ui.sidebarLeft->setVisible(shown);
    m_ui.sideWidgetLeft->setVisible(shown && m_leftSideIndex != -1);
    SetSideButtonTip(m_ui.sideLeft, shown,
                     QObject::tr("Collaspe the left panel. To expand, move the mouse to the left and "
                                 "click the expansion button."),
                     QObject::tr("Display the left panel"));
}

void MainBox::SlotClickedSideRight()
{
    const bool shown = m_ui.sideRight->isChecked();
    m_ui.sidebarRight->setVisible(shown);
    m_ui.sideWidgetRight->setVisible(shown && m_rightSideIndex != -1);
    MakePropertyPageIfShown();
    SetSideButtonTip(m_ui.sideRight, shown,
                     QObject::tr("Collaspe the right panel. To expand, move the mouse to the right and "
                                 "click the expansion button."),
                     QObject::tr("Display the right panel"));
}

void MainBox::SlotSideLeftClickedClose()
{
    if (QAbstractButton* checked = m_leftSideGroup.checkedButton())
        checked->animateClick(100);
}

// The properties page is made when its pane first shows on screen. The window being built opens
// the pane and closes it again unless the reader left it open, before it is ever shown.
void MainBox::MakePropertyPageIfShown()
{
    if (!m_ui.propertyPage && isVisible() && m_ui.sideWidgetRight->isVisibleTo(this))
        m_ui.GetPropertyPage();
}

void MainBox::SlotSideRightClickedClose()
{
    if (QAbstractButton* checked = m_rightSideGroup.checkedButton())
        checked->animateClick(100);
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
    // Editing starts from the Edit strip: without the strips there is none to end.
    if (!m_ui.ToolStripsMade() || !m_ui.buttonEditAll->isChecked())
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
    static const char* const kTips[] = {QT_TRANSLATE_NOOP("QObject", "Single Page View"),
                                        QT_TRANSLATE_NOOP("QObject", "Single Page Scrolling"),
                                        QT_TRANSLATE_NOOP("QObject", "Two Page View"),
                                        QT_TRANSLATE_NOOP("QObject", "Two Page Scrolling")};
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
    // A number entered with Return is done with: the keys go back to the document, where Ctrl+Z
    // undoes the last change instead of the typing in the box.
    QWidget* focus = window()->focusWidget();
    if (focus && m_ui.pageEditor->isAncestorOf(focus))
        m_ui.pdfWidget->setFocus(Qt::OtherFocusReason);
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
        owner = ProveOwner(box.getPassword(), box.getRawPassword());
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
