// The program's menu commands for the document window. Most click the window's own button for the
// command, so a command from the menu behaves exactly like that button, including doing nothing
// while the button is disabled.
#include "mainbox.h"

#include "view/cpdfwidget.h"

#include <loggerobject.h>

#include <QAction>
#include <QPushButton>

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
    const auto unavailable = [](const char* what) {
        return
            [what] { OX_LOG_INFO(QStringLiteral("The menu command \"%1\" is not available yet").arg(what)); };
    };
    CPdfWidget* view = m_ui.pdfWidget;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"save", click(m_ui.buttonSave)},
        {"save_as", [this] { SlotClickedSaveAs(); }},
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
        {"cut", unavailable("cut")},
        {"copy", unavailable("copy")},
        {"paste", unavailable("paste")},
        {"delete", unavailable("delete")},
        {"select_all", unavailable("select_all")},
    };
    for (const auto& [name, command] : commands) {
        if (key == QVariant(QString::fromLatin1(name))) {
            command();
            return;
        }
    }
}
