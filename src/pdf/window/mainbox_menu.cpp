// The program's menu commands for the document window. Most click the window's own button for the
// command, so a command from the menu behaves exactly like that button, including doing nothing
// while the button is disabled.
#include "mainbox.h"

#include "sidebar/cpagelistview.h"
#include "view/cpdfwidget.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

void MainBox::OpenLeftSidePage(QAbstractButton* button)
{
    // Forgetting the open page first makes the click below open it even when it is already open.
    m_leftSideIndex = -1;
    button->setChecked(true);
    SlotLeftSidebarClicked(button);
    if (!m_ui.sideLeft->isChecked())
        m_ui.sideLeft->click();
}

void MainBox::OnMainMenuTrigger(const QVariant& key)
{
    const auto click = [](QAbstractButton* button) { return [button] { button->animateClick(100); }; };
    const auto layout = [this](QAction* action) {
        return [this, action] {
            action->setChecked(true);
            SlotDisplayModeChanged(action);
        };
    };
    const auto sidePage = [this](QAbstractButton* button) {
        return [this, button] { OpenLeftSidePage(button); };
    };
    const auto fit = [this](QAction* action) { return [this, action] { SlotFitModeChanged(action); }; };
    // The menu closes first, so the edit command reaches the view once focus is back in the window.
    const auto edit = [this](void (MainBox::*slot)()) {
        return [this, slot] { QTimer::singleShot(100, this, slot); };
    };
    CPdfWidget* view = m_ui.pdfWidget;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"save", click(m_ui.buttonSave)},
        {"save_as", [this] { SlotClickedSaveAs(); }},
        {"reset_form", [view] { view->ResetForm(); }},
        {"rename", [this] { SlotClickedRename(); }},
        {"show_in_finder", [this] { ShowDocInFinder(); }},
        {"share", click(m_ui.buttonShare)},
        {"doc_property", [view] { view->ShowDocProperty(); }},
        {"print", click(m_ui.buttonPrint)},
        {"single_view", layout(m_ui.actionSinglePage)},
        {"single_scroll", layout(m_ui.actionSingleScroll)},
        {"two_view", layout(m_ui.actionTwoPage)},
        {"two_scroll", layout(m_ui.actionTwoScroll)},
        {"thumbnail", sidePage(m_ui.buttonThumbnail)},
        {"bookmark", sidePage(m_ui.buttonBookmark)},
        {"annotation", sidePage(m_ui.buttonComment)},
        {"attachment", sidePage(m_ui.buttonAttachment)},
        {"zoom_in", click(m_ui.viewZoomIn)},
        {"zoom_out", click(m_ui.viewZoomOut)},
        {"fit_actual", fit(m_ui.actionActualSize)},
        {"fit_page", fit(m_ui.actionFitPage)},
        {"fit_width", fit(m_ui.actionFitWidth)},
        {"fit_height", fit(m_ui.actionFitHeight)},
        {"full_screen", click(m_ui.buttonFull)},
        {"exit_full_screen", [this] { EnableFullScreenReadMode(false); }},
        {"first_page", click(m_ui.toolTop)},
        {"last_page", click(m_ui.toolBottom)},
        {"pre_page", click(m_ui.toolPre)},
        {"next_page", click(m_ui.toolNext)},
        {"up", [view] { view->ScrollStep(true); }},
        {"down", [view] { view->ScrollStep(false); }},
        {"goto", [this] { SlotClickedGoTo(); }},
        {"undo", click(m_ui.buttonUndo)},
        {"redo", click(m_ui.buttonRedo)},
        {"cut", edit(&MainBox::SlotShortcutCut)},
        {"copy", edit(&MainBox::SlotShortcutCopy)},
        {"paste", edit(&MainBox::SlotShortcutPaste)},
        {"delete", edit(&MainBox::SlotShortcutDelete)},
        {"select_all", edit(&MainBox::SlotShortcutSeleteAll)},
    };
    for (const auto& [name, command] : commands) {
        if (key == QVariant(QString::fromLatin1(name))) {
            command();
            return;
        }
    }
}

void MainBox::PassEditCommand(void (CPdfWidget::*onView)(), const std::function<void()>& onOrganiser)
{
    CPdfWidget* view = m_ui.pdfWidget;
    if (view && view->isVisible()) {
        QTimer::singleShot(10, view, onView);
        return;
    }
    // A grid not made yet was never shown.
    if (onOrganiser && m_ui.pageList.IsMade() && m_ui.pageList->isVisible())
        QTimer::singleShot(10, m_ui.pageList.get(), onOrganiser);
}

void MainBox::SlotShortcutCut()
{
    // Pages are not cut in the organiser: only copied, pasted or deleted.
    PassEditCommand(&CPdfWidget::SlotShortcutActivatedCut, nullptr);
}

void MainBox::SlotShortcutCopy()
{
    PassEditCommand(&CPdfWidget::SlotShortcutActivatedCopy, [this] { m_ui.pageList->CopyPages(); });
}

void MainBox::SlotShortcutPaste()
{
    PassEditCommand(&CPdfWidget::SlotShortcutActivatedPaste, [this] { m_ui.pageList->PastePages(); });
}

void MainBox::SlotShortcutDelete()
{
    PassEditCommand(&CPdfWidget::SlotShortcutActivatedDelete, [this] { m_ui.pageList->SlotClickedDelete(); });
}

void MainBox::SlotShortcutSeleteAll()
{
    PassEditCommand(&CPdfWidget::SlotShortcutActivatedSelectAll, [this] { m_ui.pageList->selectAll(); });
}
