// The annotate and edit tools of the document window: choosing a tool, the property popups with their
// hover timing, edit modes, links, the split menu and the buttons that hand a job to the program.
#include "mainbox.h"

#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include "sidebar/cpagelistview.h"
#include "view/cpdfwidget.h"

#include <cpdfcore.h>

#include <cgareportmanager.h>
#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <cwidgetutils.h>
#include <oxmessagebox.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace {

// One row per tool id of the annotate group, ids 0 to 11, so SlotAnnotateButtonClicked can index
// the table straight after its range check. Moving a row means changing the button ids and the id
// tests in the handlers too.
struct AnnotateTool
{
    int type;          // engine annotation type armed on the view; 0 where the tool has its own path
    const char* event; // usage event, null for none
};

// By id in the annotate tool group.
const AnnotateTool kAnnotateTools[] = {
    {8, "Highlight"}, {1, "Area_Highlight"}, {23, "Strikethrough"}, {25, "Underline"},
    {21, "Squiggly"}, {9, "Pencil"},         {0, nullptr},          {7, "Typewriter"},
    {0, "Shape"},     {24, "Sticky_Note"},   {4, "Attachment"},     {0, "Stamp"},
};

// The colour popup's annotation type of a text-markup tool id.
int MarkupType(int id)
{
    // Ids 0 to 4 are the markup rows, so id 2 gives 23. Another id gives 1 and never reads outside
    // the table.
    return id >= 0 && id <= 4 ? kAnnotateTools[id].type : 1;
}

void SendUsageEvent(const char* event)
{
    if (event)
        OxBase::CGaReportManager::getInstance()->SendGaReport(QLatin1String(event), QString(), false);
}

// Starts a shown popup's close timer; nothing for a popup that does not exist or is hidden.
void CloseSoon(CPopupWidget* popup, int msec)
{
    if (popup && popup->isVisible())
        popup->StartTimer(msec);
}

// In milliseconds, for both the wait before a hover shows a popup and the wait before leaving the
// button closes it.
const int kHoverDelay = 200;

} // namespace

// On a screen of 1920 by 1080 at (0, 0), QRect gives right() as 1919 and bottom() as 1079. A popup
// of 300 by 200 at (1800, 1000) would end at 2100 and 1200, so it moves to (1619, 879).
QPoint MainBox::ClampPopupPosition(const QPoint& anchor, const QSize& size, const QRect& screen)
{
    int x = anchor.x();
    int y = anchor.y();
    if (x < screen.left())
        x = screen.left();
    if (y < screen.top())
        y = screen.top();
    if (x + size.width() > screen.right())
        x = screen.right() - size.width();
    if (y + size.height() > screen.bottom())
        y = screen.bottom() - size.height();
    return {x, y};
}

QPoint MainBox::ClampPopupPosition(const QPoint& anchor, const QSize& size)
{
    // The screen under the anchor, not the union of all screens: the union has gaps where screens of
    // different sizes meet, and a popup clamped into a gap is not seen.
    QScreen* screen = CWidgetUtils::ScreenAt(anchor);
    if (!screen)
        return anchor;
    return ClampPopupPosition(anchor, size, screen->geometry());
}

QPoint MainBox::ToolPopupPosition(QWidget* button) const
{
    const QPoint global = mapToGlobal(button->pos());
    return {global.x() - 12, global.y() + 72};
}

// Order matters: the other popups go first, adjustSize() settles the size the clamp works with,
// and the move comes before show() so the popup does not appear in the old place.
void MainBox::PlacePopup(QWidget* popup, const QPoint& position)
{
    CloseToolPopups(popup);
    popup->adjustSize();
    popup->move(ClampPopupPosition(position, popup->size()));
    popup->show();
}

void MainBox::CloseToolPopups(QWidget* keep)
{
    // A new tool popup has to be added here, or it stays open when another is shown.
    const std::initializer_list<CPopupWidget*> popups = {m_colorPanel.get(), m_pencilPanel.get(),
                                                         m_shapePanel.get(), m_stampPanel.get()};
    for (CPopupWidget* popup : popups) {
        if (popup && popup != keep && popup->isVisible()) {
            // A close timer still running could otherwise hide the popup after it is shown again.
            popup->StopTimer();
            popup->close();
        }
    }
}

void MainBox::PopupColorProperty(bool popup, int type, const QPoint& position, const QColor& color,
                                 bool showCommentButtons)
{
    // Made on first use and kept. The connections belong inside this branch: made on each call,
    // they would pile up and run the slots several times per signal.
    if (!m_colorPanel) {
        m_colorPanel = std::make_unique<ColorPropertyPanel>();
        CPdfWidget* view = m_ui.pdfWidget;
        // The view keeps these slots to itself; its meta-object reaches them.
        connect(m_colorPanel.get(), SIGNAL(SignalClickedCopy()), view, SLOT(SlotCopySelectedComment()));
        connect(m_colorPanel.get(), SIGNAL(SignalClickedDelete()), view, SLOT(SlotDeleteSelectedComment()));
        connect(m_colorPanel.get(), SIGNAL(SignalClickedNote()), view, SLOT(SlotPopupCommentNote()));
        connect(m_colorPanel.get(), &ColorPropertyPanel::SignalColorChanged, view,
                &CPdfWidget::SlotTextCommentPropertyChanged);
        // Queued, so this signal leaves from the event loop, after the view's slot connected above
        // has dealt with the colour change.
        connect(m_colorPanel.get(), &ColorPropertyPanel::SignalColorChanged, this,
                &MainBox::SignalCommentOptionChanged, Qt::QueuedConnection);
    }
    m_colorPanel->setPopup(popup);
    m_colorPanel->SetColor(type, color);
    m_colorPanel->SetCommentButtonsVisible(showCommentButtons);
    // Kept on the screen like the other popups: a colour row cut off at a screen edge cannot be chosen.
    PlacePopup(m_colorPanel.get(), position);
}

void MainBox::PopupPencilProperty(bool popup, const QPoint& position, float width, float opacity,
                                  const QColor& color)
{
    if (!m_pencilPanel) {
        m_pencilPanel = std::make_unique<PencilPropertyPanel>();
        connect(m_pencilPanel.get(), &PencilPropertyPanel::SignalPropertyChanged, m_ui.pdfWidget,
                &CPdfWidget::SlotPencilCommentPropertyChanged);
        connect(m_pencilPanel.get(), &PencilPropertyPanel::SignalPropertyChanged, this,
                &MainBox::SignalCommentOptionChanged);
    }
    m_pencilPanel->setPopup(popup);
    // Width, opacity and colour are taken over only when popup is true. The tool button passes
    // false, and the panel keeps the settings it has.
    if (popup)
        m_pencilPanel->SetProperty(width, opacity, color);
    PlacePopup(m_pencilPanel.get(), position);
}

void MainBox::PopupShapeProperty(bool popup, int type, const QPoint& position, float width, float opacity,
                                 const QColor& border, const QColor& fill, bool isFilled, bool chooseShape)
{
    if (!m_shapePanel) {
        m_shapePanel = std::make_unique<ShapePropertyPanel>();
        connect(m_shapePanel.get(), &ShapePropertyPanel::SignalPropertyChanged, m_ui.pdfWidget,
                &CPdfWidget::SlotShapeCommentPropertyChanged);
        connect(m_shapePanel.get(), &ShapePropertyPanel::SignalShapeChanged, this,
                &MainBox::SlotShapeChanged);
        connect(m_shapePanel.get(), &ShapePropertyPanel::SignalPropertyChanged, this,
                &MainBox::SignalCommentOptionChanged);
        connect(m_shapePanel.get(), &ShapePropertyPanel::SignalShapeChanged, this,
                &MainBox::SignalCommentOptionChanged);
    }
    m_shapePanel->setPopup(popup);
    m_shapePanel->SetShapeSelectVisible(chooseShape);
    // When a shape is to be chosen, the type, width, opacity and colours passed in are ignored, so
    // the panel keeps its own settings.
    if (!chooseShape)
        m_shapePanel->SetProperty(type, width, opacity, border, fill, isFilled);
    PlacePopup(m_shapePanel.get(), position);
}

// m_annotateToolId remembers the active tool, -1 for none, so a second click on the same button
// can be told from a switch. A switch stores the id, then either arms the view at once or leaves
// that to the tool's popup.
void MainBox::SlotAnnotateButtonClicked(QAbstractButton* button)
{
    const int id = m_annotateGroup.id(button);
    if (id < 0 || id > 11)
        return;
    if (id == m_annotateToolId) {
        // A click on the active tool drops it.
        m_annotateGroup.setExclusive(false);
        // Qt does not let the checked button of an exclusive group be unchecked, so the group is
        // made non-exclusive for just this call. Otherwise the button would stay pressed with no
        // tool armed.
        button->setChecked(false);
        m_annotateGroup.setExclusive(true);
        m_annotateToolId = -1;
        m_ui.pdfWidget->SetCommentTool(0);
        // The popup of the dropped tool closes after 50 ms. Ids 6, 7, 9 and 10 open no popup, so
        // nothing is closed for them.
        if (id <= 4)
            CloseSoon(m_colorPanel.get(), 50);
        else if (id == 5)
            CloseSoon(m_pencilPanel.get(), 50);
        else if (id == 8)
            CloseSoon(m_shapePanel.get(), 50);
        else if (id == 11)
            CloseSoon(m_stampPanel.get(), 50);
        return;
    }
    m_annotateToolId = id;
    SendUsageEvent(kAnnotateTools[id].event);
    if (id <= 4) {
        m_ui.pdfWidget->SetCommentTool(kAnnotateTools[id].type);
        SlotPopupColorProperty(id);
    } else if (id == 5) {
        SlotPopupPencilProperty();
        m_ui.pdfWidget->SetCommentTool(9);
    } else if (id == 6) {
        m_ui.pdfWidget->StartEraser();
    } else if (id == 8) {
        // No SetCommentTool here: the popup slot arms the view with the panel's current shape
        // through SlotShapeChanged.
        SlotPopupShapeProperty();
    } else if (id == 11) {
        // A stamp chosen in the chooser arms the tool.
        SlotPopupStampPanel();
    } else {
        m_ui.pdfWidget->SetCommentTool(kAnnotateTools[id].type);
    }
}

void MainBox::SlotShapeChanged(int nShape)
{
    // Shape types double as tool numbers for the view. Another value leaves the armed tool alone,
    // and the button is refreshed either way.
    if (ShapePropertyPanel::IsShapeType(nShape))
        m_ui.pdfWidget->SetCommentTool(nShape);
    UpdateShapeButton();
}

void MainBox::SlotPopupColorProperty(int nButtonID)
{
    QAbstractButton* button = m_annotateGroup.button(nButtonID);
    if (!button)
        return;
    const int type = MarkupType(nButtonID);
    const QColor color =
        m_colorPanel ? m_colorPanel->GetColor(type) : ColorPropertyPanel::GetDefaultColor(type);
    PopupColorProperty(false, type, ToolPopupPosition(button), color, false);
}

void MainBox::SlotPopupPencilProperty()
{
    PopupPencilProperty(false, ToolPopupPosition(m_ui.buttonPencil), 1, 1, Qt::white);
    // The panel exists by now, made by the call above if need be. A close timer started by leaving
    // the button is stopped, or the popup could vanish right after it is shown.
    m_pencilPanel->StopTimer();
}

void MainBox::SlotPopupShapeProperty()
{
    PopupShapeProperty(false, 0, ToolPopupPosition(m_ui.buttonShape), 1, 1, Qt::white, Qt::white, true, true);
    // Arms the view with the shape the panel holds, so the user can draw without choosing again.
    SlotShapeChanged(m_shapePanel->GetShapeType());
    m_shapePanel->StopTimer();
}

void MainBox::SlotPopupStampPanel()
{
    if (!m_stampPanel) {
        m_stampPanel = std::make_unique<StampPanel>(nullptr);
        m_stampPanel->setPopup(false);
        connect(m_stampPanel.get(), &StampPanel::SignalStampClicked, m_ui.pdfWidget,
                &CPdfWidget::SlotStampClicked);
        connect(m_stampPanel.get(), &StampPanel::SignalStampClicked, this,
                &MainBox::SignalCommentOptionChanged);
    }
    CloseToolPopups(m_stampPanel.get());
    // The clamp works with a fixed 554 by 540 rather than the panel's own size, so a panel of
    // another size needs new numbers here.
    m_stampPanel->move(ClampPopupPosition(ToolPopupPosition(m_ui.buttonStamp), QSize(554, 540)));
    m_stampPanel->show();
    m_stampPanel->ApplyCurrentStamp();
    m_stampPanel->StopTimer();
}

// The hover handlers: the first hover in a window shows a popup at once; later ones wait a moment and
// show it only while the mouse is still on the button, so passing over the strip opens nothing.
void MainBox::SlotColorEnterEvent()
{
    auto* button = qobject_cast<CHoverButton*>(sender());
    // Only the checked button, that is the active tool, reacts. A sender that is no CHoverButton
    // ends here too.
    if (!button || !button->isChecked() || m_annotateGroup.id(button) < 0)
        return;
    const int id = m_annotateGroup.id(button);
    if (!m_colorPanel) {
        SlotPopupColorProperty(id);
        return;
    }
    m_colorPanel->StopTimer();
    // The button may be gone when the timer fires, hence the QPointer; the window as context drops
    // the call if the window goes first.
    QPointer<CHoverButton> guard(button);
    QTimer::singleShot(kHoverDelay, this, [this, guard, id] {
        if (guard && m_colorPanel->isHidden() && guard->IsMouseEnter())
            SlotPopupColorProperty(id);
    });
}

void MainBox::SlotColorLeaveEvent()
{
    auto* button = qobject_cast<CHoverButton*>(sender());
    if (button && button->isChecked() && m_annotateGroup.id(button) >= 0)
        CloseSoon(m_colorPanel.get(), kHoverDelay);
}

void MainBox::SlotPencilEnterEvent()
{
    if (!m_ui.buttonPencil->isChecked())
        return;
    if (!m_pencilPanel) {
        SlotPopupPencilProperty();
        return;
    }
    m_pencilPanel->StopTimer();
    QTimer::singleShot(kHoverDelay, this, [this] {
        if (m_pencilPanel->isHidden() && m_ui.buttonPencil->IsMouseEnter())
            SlotPopupPencilProperty();
    });
}

void MainBox::SlotPencilLeaveEvent()
{
    if (m_ui.buttonPencil->isChecked())
        CloseSoon(m_pencilPanel.get(), kHoverDelay);
}

void MainBox::SlotShapeEnterEvent()
{
    // Unlike the colour and pencil handlers this makes no panel: the click that picks the tool has
    // made it. The same holds for the stamp handler.
    if (!m_ui.buttonShape->isChecked() || !m_shapePanel)
        return;
    m_shapePanel->StopTimer();
    QTimer::singleShot(kHoverDelay, this, [this] {
        if (m_shapePanel->isHidden() && m_ui.buttonShape->IsMouseEnter())
            SlotPopupShapeProperty();
    });
}

void MainBox::SlotShapeLeaveEvent()
{
    if (m_ui.buttonShape->isChecked())
        CloseSoon(m_shapePanel.get(), kHoverDelay);
}

void MainBox::SlotStampEnterEvent()
{
    if (!m_ui.buttonStamp->isChecked() || !m_stampPanel)
        return;
    m_stampPanel->StopTimer();
    QTimer::singleShot(kHoverDelay, this, [this] {
        if (m_stampPanel->isHidden() && m_ui.buttonStamp->IsMouseEnter())
            SlotPopupStampPanel();
    });
}

void MainBox::SlotStampLeaveEvent()
{
    if (m_ui.buttonStamp->isChecked())
        CloseSoon(m_stampPanel.get(), kHoverDelay);
}

void MainBox::SlotClickedEye()
{
    // The property on the button serves as a flag, so the event is sent once per button and not on
    // each click.
    if (!m_ui.buttonEye->property("ga_report").isValid()) {
        m_ui.buttonEye->setProperty("ga_report", true);
        SendUsageEvent("Hide_Annotations");
    }
    const bool hidden = m_ui.buttonEye->isChecked();
    m_ui.pdfWidget->ShowComments(!hidden);
    if (hidden)
        ResetCommentToolbar(true);
}

void MainBox::SlotElementButtonClicked(QAbstractButton* button)
{
    const int id = m_elementGroup.id(button);
    if (id != 1 && id != 2)
        return;
    if (id == m_elementToolId) {
        ResetElementToolbar(true);
        return;
    }
    // The element tools are used in Edit All mode, so the mode is switched first. setChecked()
    // does not emit triggered(), so the slot is called by hand.
    if (!m_ui.buttonEditAll->isChecked() || !m_ui.actionEditAll->isChecked()) {
        m_ui.actionEditAll->setChecked(true);
        SlotEditTypeChanged();
    }
    m_elementToolId = id;
    m_ui.pdfWidget->SetElementTool(id == 1 ? 8 : 4);
}

void MainBox::SlotClickedEditAll()
{
    // Qt has toggled the button before the click reaches this slot, so checked means editing was
    // just switched on; the rest handles switching off.
    if (m_ui.buttonEditAll->isChecked()) {
        SlotEditTypeChanged();
        return;
    }
    m_ui.buttonExit->hide();
    m_ui.pdfWidget->SetEditMode(0);
    ResetElementToolbar(true);
}

void MainBox::SlotClickedEditLink()
{
    PopMenuUnder(m_ui.linkMenu, m_ui.buttonEditLink, m_ui.toolStack);
}

void MainBox::SlotLinkActionChanged(QAction* action)
{
    if (action == m_ui.actionAddLink) {
        if (!m_ui.buttonEditAll->isChecked() || !m_ui.actionEditAll->isChecked()) {
            m_ui.actionEditAll->setChecked(true);
            SlotEditTypeChanged();
        }
        // The reset comes before the link tool is set, so it cannot take that tool away again.
        ResetElementToolbar(false);
        m_ui.pdfWidget->SetElementTool(5);
    } else if (action == m_ui.actionDeleteLinks) {
        const int answer =
            OxMessageBox::information(true, this, window(), QString(),
                                      QObject::tr("Are you sure to delete all links in this PDF file?"),
                                      QString(), QObject::tr("Cancel"), QString(), QObject::tr("Delete"));
        // Only answer 3 goes on to delete; with another answer the links stay.
        if (answer != 3)
            return;
        m_ui.pdfWidget->DeleteAllLinks();
        UpdateUndoRedoState();
        UpdateDirtyState();
    }
}

void MainBox::SlotClickedSplit()
{
    PopMenuUnder(m_ui.splitMenu, m_ui.buttonSplit, m_ui.toolStack);
}

void MainBox::SlotSplitActionChanged(QAction* action)
{
    if (action == m_ui.actionSplitPdf) {
        // AskSaveBeforeTool() returning true stops the job. Core() is tested first, so nobody is
        // asked to save when no document is open.
        if (Core() && !AskSaveBeforeTool())
            emit SignalClickedToolButton(Core()->GetFilePath(true), Core()->GetReopenPassword(),
                                         QStringLiteral("split"));
    } else if (action == m_ui.actionSplitPage) {
        m_ui.pageList->SlotClickedSplit();
    }
}

// The converter reads the document's file: changes not yet saved would be missing from its result
// without a word, so the user saves first.
bool MainBox::AskSaveBeforeTool()
{
    return AskSaveFirst(QObject::tr("Please save your changes first: this tool works on the saved file."));
}

// The password travels only in this in-process signal, to the converter window of the same
// program: never on a command line, never in a log line.
void MainBox::SlotClickedToolButton()
{
    // One slot can serve several buttons: the opt property of the clicked one names the job, so a
    // button connected here must have it set.
    QObject* button = sender();
    if (!button || !Core() || AskSaveBeforeTool())
        return;
    emit SignalClickedToolButton(Core()->GetFilePath(true), Core()->GetReopenPassword(),
                                 button->property("opt"));
}

// For jobs that do not start from the open document: no path or password goes along, and nothing
// is asked about saving.
void MainBox::SlotClickedSimpleToolButton()
{
    QObject* button = sender();
    if (!button)
        return;
    emit SignalClickedToolButton(QString(), QString(), button->property("opt"));
}
