/*
 * Shows a form with two password panels and translates between its controls and a PDF's permission
 * bits. SetEncryptInfo fills the form, exec() runs it, and GetEncryptInfo reads the result. The
 * two choice tables serve both directions: a row's position is the combo index and its bits are
 * the value, so reordering rows also reorders the list on screen. Ticking a panel's check box
 * switches its fields on, and Apply closes the dialog only when each ticked panel has passed its
 * checks. The preset answer is shared by all boxes and replaces the wait for a user.
 */
#include "encryptbox.h"

#include <cstyleedit.h>
#include <cwidgetutils.h>
#include <dialogbutton.h>
#include <qwkdialogbar.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <array>

namespace {

// The format keeps at most this many bytes of a password; a longer one would be cut, not refused.
const int kMaxPasswordBytes = 127;

// Copying has its own check box, so its bit stands apart from the two tables.
const int kCopyBit = 0x10;
// The union of the bits used in kChangesChoices, 0x528. SetEncryptInfo masks with it so that print
// and copy bits cannot spoil the comparison with a row; a new bit in the table has to be added
// here too.
const int kChangeBits = 0x8 | 0x20 | 0x100 | 0x400;

// One combo row: what the user reads and the permission bits it grants.
struct Choice
{
    // Untranslated source text, only marked for the translation tools; MakeChoice translates it
    // when the combo is filled.
    const char* text;
    int bits;
};

// SetEncryptInfo addresses these rows by the fixed numbers 0, 1 and 2, so their order must stay.
// High resolution carries both bits, 0x804.
const std::array<Choice, 3> kPrintChoices = {
    {{QT_TRANSLATE_NOOP("QObject", "Printing is not allowed"), 0},
     {QT_TRANSLATE_NOOP("QObject", "Allowed: Low-resolution printing"), 0x4},
     {QT_TRANSLATE_NOOP("QObject", "Allowed: High-resolution printing"), 0x4 | 0x800}}};

// Rows are found by equality, so no two may have the same bits. Masked permissions of 0x120 select
// row 3, and 0x128 selects row 4.
const std::array<Choice, 6> kChangesChoices = {
    {{QT_TRANSLATE_NOOP("QObject", "No changes allowed"), 0},
     {QT_TRANSLATE_NOOP("QObject", "Allowed: Insert, delete and rotate pages"), 0x400},
     {QT_TRANSLATE_NOOP("QObject", "Allowed: Fill forms and sign signatures"), 0x100},
     {QT_TRANSLATE_NOOP("QObject", "Allowed: Annotate, fill forms, and sign signatures"), 0x20 | 0x100},
     {QT_TRANSLATE_NOOP("QObject", "Not Allowed: Extract pages"), 0x8 | 0x20 | 0x100},
     {QT_TRANSLATE_NOOP("QObject", "Changes are allowed"), 0x8 | 0x20 | 0x100 | 0x400}}};

// A function-local static is built on first use, so it does not depend on the start-up order of
// other globals. The reference lets SetPresetAnswer replace the stored function.
EncryptBox::PresetAnswer& Preset()
{
    static EncryptBox::PresetAnswer answer;
    return answer;
}

// Adds the items in table order, which is what makes the combo index usable as a table index in
// BitsOf. The texts are translated once, in the language active when the box is built.
template <std::size_t N> QComboBox* MakeChoice(const std::array<Choice, N>& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("combo_box"));
    combo->setFixedHeight(28);
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    combo->setEnabled(true);
    for (const Choice& item : items)
        combo->addItem(QObject::tr(item.text));
    combo->setCurrentIndex(0);
    return combo;
}

QCheckBox* MakeCheck(const QString& text, QWidget* parent)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QStringLiteral("chk_box"));
    // The layout places the box by its whole widget rectangle instead of the one the platform
    // style reports, which keeps the margins the same across styles.
    check->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return check;
}

// Both panels use the same object name, so one style rule reaches both password fields; the
// confirmation field has a name of its own.
CStyleEdit* MakeEdit(QWidget* parent)
{
    auto* edit = new CStyleEdit(parent);
    edit->setObjectName(QStringLiteral("line_edit"));
    edit->setPlaceholderText(QObject::tr("Enter the password"));
    edit->setFixedHeight(28);
    return edit;
}

// The second field of a password: a mistyped password would lock the user out of the document.
CStyleEdit* MakeConfirm(QWidget* parent)
{
    auto* edit = new CStyleEdit(parent);
    edit->setObjectName(QStringLiteral("line_confirm"));
    edit->setPlaceholderText(QObject::tr("Enter the password again"));
    edit->setFixedHeight(28);
    return edit;
}

QLabel* MakeError(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_err"));
    // The longer messages wrap onto further lines instead of asking for a wider panel.
    label->setWordWrap(true);
    return label;
}

// A panel's grid: its check box across the top, then the indented column that holds the rest.
QGridLayout* MakePanelGrid(QWidget* panel, QCheckBox* check, CStyleEdit* edit, CStyleEdit* confirm,
                           QLabel* error)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(12);
    grid->addWidget(check, 0, 0, 1, 2);
    // This spacer gives column 0 its 20 pixels; everything put in column 1 is therefore indented
    // under the check box.
    grid->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Minimum), 1, 0);
    auto* field = new QVBoxLayout;
    field->setSpacing(4);
    field->setContentsMargins(0, 0, 0, 0);
    field->addWidget(edit);
    field->addWidget(confirm);
    field->addWidget(error);
    grid->addLayout(field, 1, 1);
    // Rows 0 and 1 are taken; CreatePermissionPanel goes on from row 2.
    return grid;
}

// A combo without a selection reports index -1, which yields 0 and so grants nothing.
template <std::size_t N> int BitsOf(const std::array<Choice, N>& items, int index)
{
    return index >= 0 && index < int(N) ? items[std::size_t(index)].bits : 0;
}

} // namespace

// The widgets must exist before InitConnect, which passes their pointers to connect().
EncryptBox::EncryptBox(QWidget* parent) : QWKDialog(parent)
{
    InitView(contentWidget());
    InitConnect();
}

EncryptBox::~EncryptBox() = default;

QWidget* EncryptBox::CreateOpenPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("widget_panel"));
    m_openCheck = MakeCheck(QObject::tr("Open Password"), panel);
    m_openEdit = MakeEdit(panel);
    m_openConfirm = MakeConfirm(panel);
    m_openError = MakeError(panel);
    MakePanelGrid(panel, m_openCheck, m_openEdit, m_openConfirm, m_openError);
    return panel;
}

// Builds the same password block as the open panel, then adds the rights that belong to the
// permission password below it.
QWidget* EncryptBox::CreatePermissionPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("widget_panel"));
    m_permissionCheck = MakeCheck(QObject::tr("Permission Password"), panel);
    m_permissionEdit = MakeEdit(panel);
    m_permissionConfirm = MakeConfirm(panel);
    m_permissionError = MakeError(panel);
    QGridLayout* grid =
        MakePanelGrid(panel, m_permissionCheck, m_permissionEdit, m_permissionConfirm, m_permissionError);

    auto* printLabel = new QLabel(QObject::tr("Print Permissions"), panel);
    printLabel->setObjectName(QStringLiteral("label_gray"));
    m_printChoice = MakeChoice(kPrintChoices, panel);
    auto* changesLabel = new QLabel(QObject::tr("Changes Permission"), panel);
    changesLabel->setObjectName(QStringLiteral("label_gray"));
    m_changesChoice = MakeChoice(kChangesChoices, panel);
    // The popup list has its own minimum width, so it can be wider than the combo itself and leave
    // room for the longer entries.
    m_changesChoice->view()->setMinimumWidth(404);
    m_copyCheck = MakeCheck(QObject::tr("Allow copying text, images, and others"), panel);
    grid->addWidget(printLabel, 2, 1);
    grid->addWidget(m_printChoice, 3, 1);
    grid->addWidget(changesLabel, 4, 1);
    grid->addWidget(m_changesChoice, 5, 1);
    grid->addWidget(m_copyCheck, 6, 1);
    return panel;
}

void EncryptBox::InitView(QWidget* content)
{
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    QWKDialogBar* bar = titleBar();
    bar->SetTitle(QObject::tr("Encrypt PDF"), false);
    bar->setMinimumWidth(496);
    layout->addWidget(bar);
    auto* line = new QLabel(content);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedHeight(1);
    layout->addWidget(line);

    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->addWidget(CreateOpenPanel(content), 0, 0, 1, 2);
    grid->addWidget(CreatePermissionPanel(content), 1, 0, 1, 2);
    m_cancel =
        MakeDialogButton("button_cancel", QObject::tr("Cancel"), content, DialogButtonOptions().NoFocus());
    m_apply = MakeDialogButton("button_ok", QObject::tr("Apply"), content, DialogButtonOptions().NoFocus());
    grid->addWidget(m_cancel, 2, 0);
    grid->addWidget(m_apply, 2, 1);
    layout->addLayout(grid);
    // The content is held at the layout's size hint, so the user cannot resize it and the layout
    // sets its size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // New check boxes start unticked and send no signal for it, so the slots are called by hand to
    // switch the fields off. They touch the widgets of both panels and must come after the panels
    // are built.
    SlotUserStateChanged(Qt::Unchecked);
    SlotOwnerStateChanged(Qt::Unchecked);
}

void EncryptBox::InitConnect()
{
    // Apply goes to the checking slot and not straight to accept(), while Cancel closes without
    // any check.
    connect(m_apply, &QPushButton::clicked, this, &EncryptBox::SlotApplyClicked);
    connect(m_cancel, &QPushButton::clicked, this, &EncryptBox::reject);
    // stateChanged also fires when code changes the tick, so SetEncryptInfo runs these slots too.
    connect(m_openCheck, &QCheckBox::stateChanged, this, &EncryptBox::SlotUserStateChanged);
    connect(m_permissionCheck, &QCheckBox::stateChanged, this, &EncryptBox::SlotOwnerStateChanged);
}

// Each test masks the permissions, so unrelated high bits do no harm: -4 has all bits set but the
// lowest two and gives high-resolution printing, "Changes are allowed" and a ticked copy box.
void EncryptBox::SetEncryptInfo(int permissions, const QString& permissionPassword,
                                const QString& openPassword)
{
    // A password the document has is confirmed already; a changed one needs its confirmation.
    m_openCheck->setChecked(!openPassword.isEmpty());
    // setChecked() signals only a change of state; setting the fields here makes them right when
    // the tick stays as it was.
    m_openEdit->setEnabled(!openPassword.isEmpty());
    m_openConfirm->setEnabled(!openPassword.isEmpty());
    m_openEdit->setText(openPassword);
    m_openConfirm->setText(openPassword);

    const bool owner = !permissionPassword.isEmpty();
    m_permissionCheck->setChecked(owner);
    m_permissionEdit->setEnabled(owner);
    m_permissionConfirm->setEnabled(owner);
    m_permissionEdit->setText(permissionPassword);
    m_permissionConfirm->setText(permissionPassword);
    m_printChoice->setEnabled(owner);
    m_changesChoice->setEnabled(owner);
    m_copyCheck->setEnabled(owner);
    // Without a permission password the passed bits are ignored and the rights return to their
    // most restrictive rows, so nothing from an earlier fill remains.
    if (!owner) {
        m_printChoice->setCurrentIndex(0);
        m_changesChoice->setCurrentIndex(0);
        m_copyCheck->setChecked(false);
        return;
    }
    // Bit 0x4 decides whether printing is allowed at all, and 0x800 only refines it: 0x804 gives
    // row 2, 0x4 gives row 1, and 0x800 alone gives row 0.
    if (!(permissions & 0x4))
        m_printChoice->setCurrentIndex(0);
    else
        m_printChoice->setCurrentIndex((permissions & 0x800) ? 2 : 1);
    // Only a combination the choice offers selects an item; any other keeps the one shown.
    for (std::size_t i = 0; i < kChangesChoices.size(); ++i) {
        if ((permissions & kChangeBits) == kChangesChoices[i].bits)
            m_changesChoice->setCurrentIndex(int(i));
    }
    m_copyCheck->setChecked(permissions & kCopyBit);
}

// Passwords are trimmed just as CheckPassword trims them, so the caller gets the text that was
// checked. High-resolution printing, row 3 of the changes and a ticked copy box give 0x804 | 0x120
// | 0x10 = 0x934.
void EncryptBox::GetEncryptInfo(int& permissions, QString& permissionPassword, QString& openPassword) const
{
    openPassword = m_openCheck->isChecked() ? m_openEdit->text().trimmed() : QString();
    // Cleared before the early return, so the caller's variables never keep old values when the
    // permission panel is unticked.
    permissions = 0;
    permissionPassword.clear();
    if (!m_permissionCheck->isChecked())
        return;
    permissionPassword = m_permissionEdit->text().trimmed();
    permissions = BitsOf(kPrintChoices, m_printChoice->currentIndex()) |
                  BitsOf(kChangesChoices, m_changesChoice->currentIndex()) |
                  (m_copyCheck->isChecked() ? kCopyBit : 0);
}

// The edit may be the password or its confirmation; the one passed is marked and gets the focus,
// so the user can correct it at once.
void EncryptBox::ShowError(CStyleEdit* edit, QLabel* error, const QString& text)
{
    error->setText(text);
    CWidgetUtils::RefreshStyle(edit, "error", true);
    edit->setFocus();
}

// Expects a panel's password field, not its confirmation: the partner is chosen by comparing with
// m_openEdit, and every other pointer is taken for the permission panel.
void EncryptBox::ClearError(CStyleEdit* edit, QLabel* error)
{
    error->clear();
    CWidgetUtils::RefreshStyle(edit, "error", false);
    // Both fields of the panel: either may have been the one refused.
    CStyleEdit* confirm = edit == m_openEdit ? m_openConfirm : m_permissionConfirm;
    CWidgetUtils::RefreshStyle(confirm, "error", false);
}

// Tests for empty, too long and mismatched in that order and shows only the first failure. Success
// does not remove an earlier message; SlotApplyClicked does that through ClearError.
bool EncryptBox::CheckPassword(CStyleEdit* edit, CStyleEdit* confirm, QLabel* error)
{
    const QString password = edit->text().trimmed();
    if (password.isEmpty()) {
        ShowError(edit, error, QObject::tr("Please enter your password"));
        return false;
    }
    // The limit is the format's, in bytes: a password of letters outside ASCII reaches it sooner.
    if (password.toUtf8().size() > kMaxPasswordBytes) {
        // The letter é takes two bytes in UTF-8, so 64 of them make 128 bytes and are refused,
        // while 127 ASCII letters still pass.
        ShowError(edit, error, QObject::tr("The password must be 1-127 characters long"));
        return false;
    }
    if (confirm->text().trimmed() != password) {
        ShowError(confirm, error,
                  QObject::tr("The two passwords do not match. Type the same password twice."));
        return false;
    }
    return true;
}

// Checks the open panel first, and each early return leaves the dialog open. With neither box
// ticked it accepts at once, and GetEncryptInfo then returns two empty passwords.
void EncryptBox::SlotApplyClicked()
{
    if (m_openCheck->isChecked()) {
        if (!CheckPassword(m_openEdit, m_openConfirm, m_openError))
            return;
        // Done before the permission panel is looked at, so a corrected open password loses its
        // message even if the second panel is refused.
        ClearError(m_openEdit, m_openError);
    }
    if (m_permissionCheck->isChecked()) {
        if (!CheckPassword(m_permissionEdit, m_permissionConfirm, m_permissionError))
            return;
        // Compared with whatever the open field holds, also while it is switched off: a password
        // typed there once is never the permission password.
        if (m_permissionEdit->text().trimmed() == m_openEdit->text().trimmed()) {
            ShowError(m_permissionEdit, m_permissionError,
                      QObject::tr("The permission password must differ from the open password"));
            return;
        }
        ClearError(m_permissionEdit, m_permissionError);
    }
    accept();
}

// The typed text stays in the switched-off fields and is back in use when the box is ticked again.
// The error goes, because Apply does not check an unticked panel.
void EncryptBox::SlotUserStateChanged(int state)
{
    m_openEdit->setEnabled(state == Qt::Checked);
    m_openConfirm->setEnabled(state == Qt::Checked);
    ClearError(m_openEdit, m_openError);
}

// The rights follow the same tick as the password, since GetEncryptInfo reports them only together
// with it.
void EncryptBox::SlotOwnerStateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    m_permissionEdit->setEnabled(enabled);
    m_permissionConfirm->setEnabled(enabled);
    m_printChoice->setEnabled(enabled);
    m_changesChoice->setEnabled(enabled);
    m_copyCheck->setEnabled(enabled);
    ClearError(m_permissionEdit, m_permissionError);
}

// With a preset answer no event loop runs; the function's number is returned as the dialog result,
// so it should be a value callers know from exec().
int EncryptBox::exec()
{
    if (Preset())
        return Preset()(this);
    return QWKDialog::exec();
}

// The setting lasts for all later boxes of the process until it is replaced; an empty function
// brings the normal dialog back.
void EncryptBox::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}
