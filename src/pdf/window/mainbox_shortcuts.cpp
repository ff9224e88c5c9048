// The document window's own keys. They are window shortcuts of the window itself, so only the window
// of the current tab, in the active main window, reacts; the hidden windows of other tabs do not.
#include "mainbox.h"

#include "panel/textpropertypanel.h"
#include "sidebar/textblockproperty.h"
#include "view/cpdfwidget.h"

#include <cpdfcore.h>

#include <choverbutton.h>
#include <cimagebutton.h>

#include <QAction>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

// Every binding the platform gives a standard key (Redo is both Ctrl+Shift+Z and Ctrl+Y on most
// Linux desktops), so none of the keys a user knows is dead.
QList<QKeySequence> Standard(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key);
}

QList<QKeySequence> Keys(std::initializer_list<const char*> texts)
{
    QList<QKeySequence> keys;
    for (const char* text : texts)
        keys << QKeySequence(QLatin1String(text), QKeySequence::PortableText);
    return keys;
}

// The platform's Redo keys and both spellings users bring from elsewhere: a plain X session without
// a desktop's theme binds only Ctrl+Shift+Z.
QList<QKeySequence> RedoKeys()
{
    QList<QKeySequence> keys = Standard(QKeySequence::Redo);
    for (const QKeySequence& key : Keys({"Ctrl+Y", "Ctrl+Shift+Z"}))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// Delay before a shortcut clicks an Edit-strip tool: the tab switch starts editing with a 100 ms
// animated click that must come first.
const int kToolClickDelay = 150;

} // namespace

void MainBox::InitShortcut()
{
    const auto bind = [this](const QString& name, const QList<QKeySequence>& keys, auto target) {
        m_shortcutKeys.insert(name, keys);
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, target);
        }
    };
    const auto menu = [this](const char* key) {
        return [this, key] { OnMainMenuTrigger(QLatin1String(key)); };
    };
    CPdfWidget* view = m_ui.pdfWidget;

    bind(QStringLiteral("highlight"), Keys({"Alt+Shift+H"}), [this] { SlotShortcutHighlight(); });
    bind(QStringLiteral("underline"), Keys({"Alt+Shift+U"}), [this] { SlotShortcutUnderline(); });
    bind(QStringLiteral("strikeout"), Keys({"Alt+Shift+S"}), [this] { SlotShortcutStrikeout(); });
    bind(QStringLiteral("squiggly"), Keys({"Alt+Shift+V"}), [this] { SlotShortcutSquiggly(); });
    bind(QStringLiteral("pencil"), Keys({"Alt+Shift+P"}), [this] { SlotShortcutPencil(); });
    bind(QStringLiteral("eraser"), Keys({"Alt+Shift+E"}), [this] { SlotShortcutEraser(); });
    bind(QStringLiteral("text"), Keys({"Alt+Shift+T"}), [this] { SlotShortcutText(); });
    bind(QStringLiteral("note"), Keys({"Alt+Shift+N"}), [this] { SlotShortcutNote(); });
    bind(QStringLiteral("search"), Standard(QKeySequence::Find), [this] { SlotShortcutSearch(); });
    bind(QStringLiteral("find_next"), Standard(QKeySequence::FindNext), [this] { ShortcutFindStep(true); });
    bind(QStringLiteral("find_previous"), Standard(QKeySequence::FindPrevious),
         [this] { ShortcutFindStep(false); });
    bind(QStringLiteral("add_text"), Keys({"Ctrl+Shift+T"}), [this] { SlotShortcutAddText(); });
    bind(QStringLiteral("add_image"), Keys({"Ctrl+Shift+I"}), [this] { SlotShortcutAddImage(); });
    bind(QStringLiteral("add_link"), Keys({"Ctrl+Shift+L"}), [this] { SlotShortcutAddLink(); });
    // The text toolbar and the text panel of the Properties page show the same style buttons, often
    // both at once: the keys are the window's, so neither panel's copy makes the other's dead.
    bind(QStringLiteral("bold"), Standard(QKeySequence::Bold), [this] { ShortcutTextStyle("button_bold"); });
    bind(QStringLiteral("italic"), Standard(QKeySequence::Italic),
         [this] { ShortcutTextStyle("button_italicize"); });
    bind(QStringLiteral("underline_text"), Standard(QKeySequence::Underline),
         [this] { ShortcutTextStyle("button_underline"); });
    bind(QStringLiteral("undo"), Standard(QKeySequence::Undo), [view] { view->SlotUndo(); });
    bind(QStringLiteral("redo"), RedoKeys(), [view] { view->SlotRedo(); });
    bind(QStringLiteral("zoom_in"), Keys({"Ctrl++", "Ctrl+="}), [view] { view->SlotZoomIn(); });
    bind(QStringLiteral("zoom_out"), Standard(QKeySequence::ZoomOut), [view] { view->SlotZoomOut(); });
    bind(QStringLiteral("doc_property"), Keys({"Ctrl+D"}), menu("doc_property"));
    bind(QStringLiteral("thumbnail"), Keys({"Ctrl+Shift+1"}), menu("thumbnail"));
    bind(QStringLiteral("bookmark"), Keys({"Ctrl+Shift+2"}), menu("bookmark"));
    bind(QStringLiteral("annotation"), Keys({"Ctrl+Shift+3"}), menu("annotation"));
    bind(QStringLiteral("attachment"), Keys({"Ctrl+Shift+4"}), menu("attachment"));
}

QList<QKeySequence> MainBox::ShortcutKeysForTest(const QString& name) const
{
    return m_shortcutKeys.value(name);
}

QString MainBox::ShortcutTip(const QString& text, const QString& name) const
{
    const QList<QKeySequence> keys = m_shortcutKeys.value(name);
    if (keys.isEmpty() || keys.first().isEmpty())
        return text;
    return text + QStringLiteral("(%1)").arg(keys.first().toString(QKeySequence::NativeText));
}

void MainBox::ShortcutAnnotateTool(QAbstractButton* button, int id, int type)
{
    if (!Core() || !Core()->CanAnnotate())
        return;
    SelectFlatTab(Annotate);
    // A shortcut never switches a tool off, and it opens no popup: the button is checked, not clicked.
    if (button->isChecked())
        return;
    m_annotateToolId = id;
    button->setChecked(true);
    if (type == 0)
        m_ui.pdfWidget->StartEraser();
    else
        m_ui.pdfWidget->SetCommentTool(type);
}

void MainBox::SlotShortcutHighlight()
{
    ShortcutAnnotateTool(m_ui.highlightText, 0, 8);
}

void MainBox::SlotShortcutStrikeout()
{
    ShortcutAnnotateTool(m_ui.buttonStrikeout, 2, 23);
}

void MainBox::SlotShortcutUnderline()
{
    ShortcutAnnotateTool(m_ui.buttonUnderline, 3, 25);
}

void MainBox::SlotShortcutSquiggly()
{
    ShortcutAnnotateTool(m_ui.buttonSquiggly, 4, 21);
}

void MainBox::SlotShortcutPencil()
{
    ShortcutAnnotateTool(m_ui.buttonPencil, 5, 9);
}

void MainBox::SlotShortcutEraser()
{
    ShortcutAnnotateTool(m_ui.buttonEraser, 6, 0);
}

void MainBox::SlotShortcutText()
{
    ShortcutAnnotateTool(m_ui.buttonText, 7, 7);
}

void MainBox::SlotShortcutNote()
{
    ShortcutAnnotateTool(m_ui.buttonNote, 9, 24);
}

void MainBox::SlotShortcutSearch()
{
    if (!m_ui.buttonSearch->isEnabled())
        return;
    m_ui.searchPanel->ShowPanel(m_ui.pdfWidget->GetSelectedText());
}

void MainBox::ShortcutFindStep(bool forward)
{
    if (!m_ui.buttonSearch->isEnabled())
        return;
    // Without a search in the bar the key opens it, as the Find key does.
    SearchPanel* panel = m_ui.searchPanel;
    if (!panel->isVisible() || panel->GetSearchText().isEmpty()) {
        SlotShortcutSearch();
        return;
    }
    panel->StepSearch(forward);
}

void MainBox::ShortcutAddElement(QAbstractButton* button)
{
    if (!Core() || !Core()->CanModify())
        return;
    SelectFlatTab(Edit);
    if (button->isChecked())
        return;
    button->setChecked(true);
    QTimer::singleShot(kToolClickDelay, button, &QAbstractButton::click);
}

void MainBox::ShortcutTextStyle(const QString& buttonName)
{
    QAbstractButton* panelButton = nullptr;
    const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>(buttonName);
    for (QAbstractButton* button : buttons) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        QWidget* owner = button->parentWidget();
        while (owner && !qobject_cast<TextPropertyPanel*>(owner) && !qobject_cast<TextBlockProperty*>(owner))
            owner = owner->parentWidget();
        if (qobject_cast<TextPropertyPanel*>(owner)) {
            button->click();
            return;
        }
        if (owner && !panelButton)
            panelButton = button;
    }
    if (panelButton)
        panelButton->click();
}

void MainBox::SlotShortcutAddText()
{
    ShortcutAddElement(m_ui.buttonEditText);
}

void MainBox::SlotShortcutAddImage()
{
    ShortcutAddElement(m_ui.buttonEditImage);
}

void MainBox::SlotShortcutAddLink()
{
    if (!Core() || !Core()->CanModify())
        return;
    SelectFlatTab(Edit);
    QTimer::singleShot(kToolClickDelay, m_ui.actionAddLink, &QAction::trigger);
}
