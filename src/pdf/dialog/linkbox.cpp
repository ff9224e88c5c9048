/*
 * Edits a link's look and target and converts both from and to a property map. SetDocument comes
 * first, because it sets the page editor and would overwrite a page taken from the link; then
 * SetLinkProperty fills the form and GetLinkProperty reads it after the dialog. The colour is
 * either a checked preset button or, when none is checked, the colour editor's current colour. The
 * chosen action enables its own row of fields, and that enabled state tells UpdateApplyState which
 * text Apply depends on.
 */
#include "linkbox.h"

#include "ccoloreditor.h"
#include "cfilechooser.h"
#include "common/colorhelpers.h"
#include "common/cpageeditor.h"
#include "dialogparts.h"
#include "pageselectbox.h"

#include <qwkdialogbar.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Button ids inside the action group only. The map's "action_type" uses other numbers: 1 for a
// page, 18 for a web address and 8 for a file.
enum ActionId
{
    kPageAction = 0,
    kWebAction = 1,
    kFileAction = 2
};

// Line styles by combo index: "Solid", "Dotted", "Underline".
constexpr int kStyleCodes[] = {0, 2, 4};

QLabel* MakeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label_normal"));
    return label;
}

QComboBox* MakeCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("combo_box"));
    combo->setFixedSize(172, 24);
    // The style sheet reaches the items only through a styled delegate.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    return combo;
}

// Starts disabled because the page action is the initial one; SlotActionChanged enables the field
// when its action is chosen.
QLineEdit* MakeField(const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("line_edit"));
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The field takes focus by a click, so the Tab key passes over it.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setFixedHeight(24);
    edit->setEnabled(false);
    edit->setPlaceholderText(placeholder);
    return edit;
}

QRadioButton* MakeRadio(const QString& text, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QStringLiteral("radio_button"));
    return radio;
}

QWidget* MakePanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("widget_panel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    return panel;
}

} // namespace

// InitConnect uses the widgets made by InitView, also to fill the two button groups, so the order
// matters.
LinkBox::LinkBox(QWidget* parent) : QWKDialog(parent)
{
    InitView();
    InitConnect();
}

LinkBox::~LinkBox() = default;

void LinkBox::InitView()
{
    QWidget* content = contentWidget();
    auto* outer = new QVBoxLayout(content);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    titleBar()->SetTitle(QObject::tr("Link"), false);
    titleBar()->setMinimumWidth(432);
    outer->addWidget(titleBar());
    auto* line = new QLabel(content);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedHeight(1);
    outer->addWidget(line);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->setContentsMargins(16, 14, 16, 16);
    outer->addLayout(grid);

    QWidget* appearance = MakePanel(content);
    auto* look = new QGridLayout(appearance);
    look->setContentsMargins(16, 16, 16, 16);
    look->setHorizontalSpacing(6);
    look->setVerticalSpacing(12);
    look->addWidget(MakeLabel(QObject::tr("Appearance"), appearance), 0, 0, 1, 7);
    look->addWidget(MakeLabel(QObject::tr("Border"), appearance), 1, 0);
    m_borderCombo = MakeCombo(appearance);
    m_borderCombo->addItems({QObject::tr("Visible"), QObject::tr("Invisible")});
    look->addWidget(m_borderCombo, 1, 1, 1, 6);
    look->addWidget(MakeLabel(QObject::tr("Line Style"), appearance), 2, 0);
    m_styleCombo = MakeCombo(appearance);
    m_styleCombo->addItems({QObject::tr("Solid"), QObject::tr("Dotted"), QObject::tr("Underline")});
    look->addWidget(m_styleCombo, 2, 1, 1, 6);
    look->addWidget(MakeLabel(QObject::tr("Line Thickness"), appearance), 3, 0);
    m_thicknessCombo = MakeCombo(appearance);
    // Item 0 stands for 1 pt, so thickness is always the index plus one; SetLinkProperty and
    // GetLinkProperty both rely on this.
    for (int points = 1; points <= 10; ++points)
        m_thicknessCombo->addItem(QStringLiteral("%1 pt").arg(points));
    look->addWidget(m_thicknessCombo, 3, 1, 1, 6);
    look->addWidget(MakeLabel(QObject::tr("Color"), appearance), 4, 0);
    constexpr const char* kColorNames[] = {"button_color1", "button_color2", "button_color3", "button_color4",
                                           "button_color5"};
    for (int i = 0; i < 5; ++i) {
        QPushButton* button = MakeIconButton(kColorNames[i], QString(), appearance);
        button->setCheckable(true);
        // The array position plus one becomes the button's id in the colour group, and that id is
        // the preset number.
        m_colorButtons[i] = button;
        look->addWidget(button, 4, i + 1);
    }
    // The fourth preset, id 4, is the colour of a link when nothing else is chosen.
    m_colorButtons[3]->setChecked(true);
    m_customButton = MakeIconButton("color_custom", QObject::tr("Custom Color"), appearance);
    look->addWidget(m_customButton, 4, 6);
    // A child of the custom button placed by fixed coordinates, outside any layout. It stays
    // hidden until a custom colour is in use.
    m_customSwatch = new QLabel(m_customButton);
    m_customSwatch->setObjectName(QStringLiteral("label_custom"));
    m_customSwatch->setGeometry(12, 12, 10, 10);
    m_customSwatch->hide();
    SetColorLabelStyle(m_customSwatch, QStringLiteral("#label_custom"), QColor(182, 203, 222).name());
    grid->addWidget(appearance, 0, 0, 1, 2);

    QWidget* options = MakePanel(content);
    auto* act = new QGridLayout(options);
    act->setContentsMargins(16, 16, 16, 16);
    act->setHorizontalSpacing(8);
    act->setVerticalSpacing(9);
    act->addWidget(MakeLabel(QObject::tr("Options"), options), 0, 0, 1, 2);
    m_pageRadio = MakeRadio(QObject::tr("Go to a Page View"), options);
    act->addWidget(m_pageRadio, 1, 0, 1, 2);
    auto* pageRow = new QHBoxLayout;
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->setSpacing(8);
    m_pageEditor = new CPageEditor(options);
    m_pageEditor->setFixedHeight(24);
    m_selectButton = MakeDialogButton("button_link", QObject::tr("Select Page"), options,
                                      DialogButtonOptions().MinimumWidth(0).Height(24));
    pageRow->addWidget(m_pageEditor);
    pageRow->addWidget(m_selectButton);
    pageRow->addStretch();
    act->addLayout(pageRow, 2, 0, 1, 2);
    m_webRadio = MakeRadio(QObject::tr("Open a Web Page"), options);
    act->addWidget(m_webRadio, 3, 0, 1, 2);
    m_urlEdit = MakeField(QObject::tr("Enter the URL"), options);
    act->addWidget(m_urlEdit, 4, 0, 1, 2);
    m_fileRadio = MakeRadio(QObject::tr("Open a File"), options);
    act->addWidget(m_fileRadio, 5, 0, 1, 2);
    m_fileEdit = MakeField(QObject::tr("File Path"), options);
    act->addWidget(m_fileEdit, 6, 0);
    m_browseButton = MakeIconButton("button_browse", QObject::tr("Browse"), options);
    m_browseButton->setEnabled(false);
    act->addWidget(m_browseButton, 6, 1);
    grid->addWidget(options, 1, 0, 1, 2);

    m_cancelButton =
        MakeDialogButton("button_cancel", QObject::tr("Cancel"), content, DialogButtonOptions().NoFocus());
    m_applyButton =
        MakeDialogButton("button_ok", QObject::tr("Apply"), content, DialogButtonOptions().NoFocus());
    grid->addWidget(m_cancelButton, 2, 0);
    grid->addWidget(m_applyButton, 2, 1);
}

void LinkBox::InitConnect()
{
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_selectButton, &QPushButton::clicked, this, &LinkBox::SlotClickedSelect);
    connect(m_browseButton, &QPushButton::clicked, this, &LinkBox::SlotClickedBrowse);
    connect(m_urlEdit, &QLineEdit::textChanged, this, &LinkBox::SlotEditTextChanged);
    connect(m_fileEdit, &QLineEdit::textChanged, this, &LinkBox::SlotEditTextChanged);
    connect(m_borderCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LinkBox::SlotBorderChanged);
    m_colorGroup.setExclusive(true);
    for (int i = 0; i < 5; ++i)
        m_colorGroup.addButton(m_colorButtons[i], i + 1);
    connect(&m_colorGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &LinkBox::SlotColorButtonToggled);
    connect(m_customButton, &QPushButton::clicked, this, &LinkBox::SlotClickedCustom);
    // Kept for the dialog's whole life, because GetLinkProperty asks it for the custom colour
    // after the editor has been closed.
    m_colorEditor = std::make_unique<CColorEditor>(this);
    connect(m_colorEditor.get(), &CColorEditor::currentColorChanged, this, &LinkBox::SlotEditColorChanged);
    m_actionGroup.setExclusive(true);
    m_actionGroup.addButton(m_pageRadio, kPageAction);
    m_actionGroup.addButton(m_webRadio, kWebAction);
    m_actionGroup.addButton(m_fileRadio, kFileAction);
    // No slot has to run for this: InitView left the web and file fields disabled, which already
    // fits the page action.
    m_pageRadio->setChecked(true);
    connect(&m_actionGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &LinkBox::SlotActionChanged);
}

void LinkBox::SetDocument(CPdfCore* core, int currentPage, int pageCount)
{
    // Kept only to be handed to the page picker in SlotClickedSelect.
    m_core = core;
    m_pageEditor->SetPageCount(pageCount);
    m_pageEditor->SetCurrentPage(currentPage);
}

// Changes the look and the checked state, but not the colour editor's colour; a caller whose
// colour comes from elsewhere must set that too.
void LinkBox::ShowCustomColor(const QColor& color)
{
    if (QAbstractButton* checked = m_colorGroup.checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for a moment. Afterwards checkedId() is -1, which makes GetLinkProperty use the colour
        // editor.
        m_colorGroup.setExclusive(false);
        checked->setChecked(false);
        m_colorGroup.setExclusive(true);
    }
    m_customSwatch->show();
    SetColorLabelStyle(m_customSwatch, QStringLiteral("#label_custom"), color.name());
}

// An empty map, as for a new link, leaves the defaults and the page from SetDocument in place.
void LinkBox::SetLinkProperty(const QVariantMap& link)
{
    if (link.isEmpty())
        return;
    const float width = link.value(QStringLiteral("border_width")).toFloat();
    const int style = link.value(QStringLiteral("border_style")).toInt();
    // The map holds colour parts from 0 to 1; the conversion to int drops the fraction, so 0.5
    // becomes 127.
    const QColor color(int(link.value(QStringLiteral("red")).toFloat() * 255),
                       int(link.value(QStringLiteral("green")).toFloat() * 255),
                       int(link.value(QStringLiteral("blue")).toFloat() * 255));
    m_borderCombo->setCurrentIndex(width > 0 ? 0 : 1);
    // The inverse of kStyleCodes: 2 is "Dotted", 4 is "Underline", and any other number is shown
    // as "Solid".
    m_styleCombo->setCurrentIndex(style == 2 ? 1 : style == 4 ? 2 : 0);
    // Cuts the fraction and limits the width to the list: 2.7 selects item 1 (2 pt), 15 selects
    // item 9 (10 pt), and 0 selects item 0.
    m_thicknessCombo->setCurrentIndex(qBound(1, int(width), 10) - 1);
    const int preset = IndexOfPresetColor(color);
    // The group returns null for an id it does not have, which sends a colour outside the presets
    // to the custom branch.
    if (QAbstractButton* button = m_colorGroup.button(preset)) {
        button->setChecked(true);
    } else {
        // The editor must hold the colour as well, since GetLinkProperty reads it from there when
        // no preset is checked.
        m_colorEditor->setCurrentColor(color, false, false);
        ShowCustomColor(color);
    }

    // Setting the texts can run UpdateApplyState while the fields of the previous action are still
    // enabled; the SlotActionChanged call after the switch settles the final state.
    switch (link.value(QStringLiteral("action_type")).toInt()) {
    case 1:
        m_pageRadio->setChecked(true);
        m_urlEdit->clear();
        m_fileEdit->clear();
        m_pageEditor->SetCurrentPage(link.value(QStringLiteral("page_no")).toInt());
        break;
    case 3:
    case 8:
        // Types 3 and 8 share the file row, and GetLinkProperty writes 8 for both.
        m_fileRadio->setChecked(true);
        m_urlEdit->clear();
        m_fileEdit->setText(link.value(QStringLiteral("link_file")).toString());
        break;
    case 18:
        m_webRadio->setChecked(true);
        m_urlEdit->setText(link.value(QStringLiteral("link_url")).toString());
        m_fileEdit->clear();
        break;
    default:
        // An unknown or absent type falls back to the page action and keeps the page already in
        // the editor.
        m_pageRadio->setChecked(true);
        m_urlEdit->clear();
        m_fileEdit->clear();
        break;
    }
    // Checking a radio by code sends no click.
    SlotActionChanged(m_actionGroup.checkedButton());
}

QVariantMap LinkBox::GetLinkProperty() const
{
    QVariantMap link;
    if (m_borderCombo->currentIndex() == 1) {
        // An invisible border is stored as width 0 alone; style and colour keys are then absent,
        // so a reader must not count on them.
        link.insert(QStringLiteral("border_width"), 0);
    } else {
        link.insert(QStringLiteral("border_width"), m_thicknessCombo->currentIndex() + 1);
        const int styleIndex = m_styleCombo->currentIndex();
        link.insert(QStringLiteral("border_style"),
                    styleIndex >= 0 && styleIndex < 3 ? kStyleCodes[styleIndex] : 0);
        const int checked = m_colorGroup.checkedId();
        const QColor color = checked > 0 ? GetPresetColor(checked) : m_colorEditor->currentColor();
        // Back to the 0 to 1 scale of the map: 51 becomes 0.2.
        link.insert(QStringLiteral("red"), float(color.red() * 1.0 / 255.0));
        link.insert(QStringLiteral("green"), float(color.green() * 1.0 / 255.0));
        link.insert(QStringLiteral("blue"), float(color.blue() * 1.0 / 255.0));
    }
    if (m_pageRadio->isChecked()) {
        link.insert(QStringLiteral("action_type"), 1);
        // A number still being typed has not been brought into the document's pages by the editor;
        // a link to a page the document lacks would lead nowhere.
        const int count = qMax(1, m_pageEditor->GetPageCount());
        // In a document of 10 pages, 12 becomes 10, and an editor without a number, which gives 0,
        // becomes 1. The minimum count of 1 keeps the range valid when no pages are set.
        link.insert(QStringLiteral("page_no"), qBound(1, m_pageEditor->GetCurrentPage(), count));
    } else if (m_webRadio->isChecked()) {
        link.insert(QStringLiteral("action_type"), 18);
        link.insert(QStringLiteral("link_url"), m_urlEdit->text().trimmed());
    } else {
        link.insert(QStringLiteral("action_type"), 8);
        link.insert(QStringLiteral("link_file"), m_fileEdit->text().trimmed());
    }
    return link;
}

// Switching presets sends one signal for the button going off and one for the button going on.
// Only the second hides the swatch, so ShowCustomColor can uncheck a preset without losing it.
void LinkBox::SlotColorButtonToggled(QAbstractButton* btn, bool bChecked)
{
    Q_UNUSED(btn)
    if (bChecked)
        m_customSwatch->hide();
}

void LinkBox::SlotClickedCustom()
{
    // sender() is null when the slot is called directly and not by a signal; the custom button
    // then serves as the anchor.
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        button = m_customButton;
    // geometry() is relative to the button's parent, so the parent does the mapping to the screen.
    // The editor opens 24 pixels below the button's top edge.
    const QPoint below = button->parentWidget()->mapToGlobal(button->geometry().topLeft()) + QPoint(0, 24);
    m_colorEditor->move(below);
    m_colorEditor->show();
    ClearHoverState(button);
}

void LinkBox::SlotEditColorChanged(const QColor& color)
{
    ShowCustomColor(color);
}

// Lays the picker over the whole dialog as a child widget. The chosen page comes back through
// SlotPageSelected, connected before the picker is shown.
void LinkBox::SlotClickedSelect()
{
    auto* picker = new PageSelectBox(this);
    picker->setObjectName(QStringLiteral("widget_margin"));
    connect(picker, &PageSelectBox::SignalPageSelected, this, &LinkBox::SlotPageSelected);
    picker->SetupPdf(m_core, m_pageEditor->GetCurrentPage(), m_pageEditor->GetPageCount());
    picker->resize(size());
    picker->move(0, 0);
    picker->Popup();
}

void LinkBox::SlotClickedBrowse()
{
    const QString path = CFileChooser::GetOpenFileName(this, QObject::tr("Open"), QString(), QString());
    // A cancelled chooser returns an empty path, and the earlier entry then stays.
    if (!path.isEmpty())
        m_fileEdit->setText(path);
}

// The controls keep their values while switched off, so choosing "Visible" again brings the
// earlier look back.
void LinkBox::SlotBorderChanged(int index)
{
    const bool visible = index == 0;
    m_styleCombo->setEnabled(visible);
    m_thicknessCombo->setEnabled(visible);
    for (QPushButton* button : m_colorButtons)
        button->setEnabled(visible);
    m_customButton->setEnabled(visible);
}

// The fields must be switched before UpdateApplyState runs, because it decides by which of them is
// enabled.
void LinkBox::SlotActionChanged(QAbstractButton* button)
{
    const int id = m_actionGroup.id(button);
    m_pageEditor->setEnabled(id == kPageAction);
    m_selectButton->setEnabled(id == kPageAction);
    m_urlEdit->setEnabled(id == kWebAction);
    m_fileEdit->setEnabled(id == kFileAction);
    m_browseButton->setEnabled(id == kFileAction);
    // A page target needs no text. UpdateApplyState leaves this as it is, since both text fields
    // are disabled by now.
    if (id == kPageAction)
        m_applyButton->setEnabled(true);
    UpdateApplyState();
}

void LinkBox::SlotPageSelected(int nPageNo)
{
    m_pageEditor->SetCurrentPage(nPageNo);
}

void LinkBox::SlotEditTextChanged(const QString& text)
{
    Q_UNUSED(text)
    UpdateApplyState();
}

// At most one of the two fields is enabled, so the tests cannot overrule each other. Text of
// spaces only counts as empty, in line with the trimming in GetLinkProperty.
void LinkBox::UpdateApplyState()
{
    if (m_urlEdit->isEnabled())
        m_applyButton->setEnabled(!m_urlEdit->text().trimmed().isEmpty());
    if (m_fileEdit->isEnabled())
        m_applyButton->setEnabled(!m_fileEdit->text().trimmed().isEmpty());
}
