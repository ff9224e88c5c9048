/*
 * Builds one modal box with three fixed buttons and shows the ones a caller asks for, by flags or
 * by texts. The static information() functions create the box on the stack, adjust it and pass it
 * to Run(), which shows the mask and returns the code of the clicked button. The code belongs to
 * the button's place and not to its text, so callers must know which button their text went to.
 * ShowFileInFolder() uses the same path to report a failure.
 */
#include "oxmessagebox.h"

#include "boxparts_p.h"
#include "dialogbutton.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cfileutils.h>
#include <loggerobject.h>
#include <qwkdialogbar.h>

namespace {

// Shared by the whole process, so a function set once answers every later information() call until
// it is cleared.
OxMessageBox::PresetAnswer& Preset()
{
    static OxMessageBox::PresetAnswer answer;
    return answer;
}

// A hidden button takes no room in the column, so one or two texts leave no gap.
void ShowWithText(QPushButton* button, const QString& text)
{
    button->setText(text);
    button->setVisible(!text.isEmpty());
}

} // namespace

OxMessageBox::OxMessageBox(bool, QWidget* parent) : QWKDialog(parent)
{
    InitVariable();
    // Creates the buttons and labels that InitConnect(), SetIconName() and the other constructors
    // use, so it must come before them.
    InitView();
    InitConnect();
    SetIconName(QStringLiteral("warn"));
}

OxMessageBox::OxMessageBox(bool, QWidget* parent, const QString& title, const QString& text,
                           const QString& tip, int buttons)
    : OxMessageBox(true, parent)
{
    SetTitle(title);
    SetText(text);
    SetTip(tip);
    SetButton(buttons);
}

OxMessageBox::OxMessageBox(bool, QWidget* parent, const QString& title, const QString& text,
                           const QString& tip, const QString& button1, const QString& button2,
                           const QString& button3)
    : OxMessageBox(true, parent)
{
    SetTitle(title);
    SetText(text);
    SetTip(tip);
    ShowWithText(m_button1, button1);
    ShowWithText(m_button2, button2);
    ShowWithText(m_button3, button3);
}

OxMessageBox::~OxMessageBox()
{
    // Takes the mask away on every way out. With a preset answer the box is never run, so this is
    // where its mask goes.
    SlotHideMask();
}

void OxMessageBox::InitVariable()
{
    m_result = 0;
}

void OxMessageBox::InitView()
{
    QVBoxLayout* layout = BeginBoxColumn(this, &m_icon);
    layout->addSpacing(20);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(12);
    textColumn->setContentsMargins(20, 0, 20, 0);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("box_text"));
    // Messages carry file names and document text: shown as they are, never as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    // A wrapping label can shrink to a narrow, tall column; the minimum keeps short messages
    // readable.
    m_text->setMinimumWidth(280);
    m_text->setWordWrap(true);
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("label_tip"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setAlignment(Qt::AlignCenter);
    m_tip->setWordWrap(true);
    textColumn->addWidget(m_text);
    textColumn->addWidget(m_tip);
    layout->addLayout(textColumn);

    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(12);
    buttonColumn->setContentsMargins(20, 20, 20, 20);
    // These texts are placeholders that SetButton() or the text constructor replaces. The order of
    // adding sets the places: button3 on top, button1 lowest.
    m_button3 = MakeDialogButton("button_ok", QStringLiteral("Yes"), this);
    m_button2 = MakeDialogButton("button_cancel", QStringLiteral("Cancel"), this);
    m_button1 = MakeDialogButton("button_cancel", QStringLiteral("Cancel"), this);
    buttonColumn->addWidget(m_button3);
    buttonColumn->addWidget(m_button2);
    buttonColumn->addWidget(m_button1);
    layout->addLayout(buttonColumn);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void OxMessageBox::InitConnect()
{
    const std::pair<QPushButton*, int> buttons[] = {{m_button1, 1}, {m_button2, 2}, {m_button3, 3}};
    for (const auto& [button, code] : buttons) {
        // The code is copied into the lambda because the loop variable is gone by the time of the
        // click; the renaming capture is needed as structured bindings could not be captured
        // directly before C++20.
        connect(button, &QPushButton::clicked, this, [this, code = code] {
            m_result = code;
            done(code);
        });
    }
}

void OxMessageBox::SetBoxWidth(int width)
{
    // Only a minimum: the layout fixes the box's size from its contents, so wider contents still
    // widen it.
    titleBar()->setMinimumWidth(width);
}

void OxMessageBox::SetIconName(const QString& name)
{
    ApplyBoxIconName(m_icon, name);
}

void OxMessageBox::SetTitle(const QString& title)
{
    titleBar()->SetTitle(title, false);
}

// Starts from no visible button, so a second call replaces the first choice. Yes | No shows "Yes"
// on button3 and "NO" on button1, giving 3 or 1. Flags that share a button are taken in table
// order and the last wins: Yes | Ok shows "OK". The middle button is never used here, and other
// flags are ignored.
void OxMessageBox::SetButton(int buttons)
{
    m_button1->hide();
    m_button2->hide();
    m_button3->hide();
    const struct
    {
        int flag;
        QPushButton* button;
        // Only marked for translation here; tr() below looks the text up at each call, in the
        // language then active.
        const char* text;
    } table[] = {{QMessageBox::No, m_button1, QT_TRANSLATE_NOOP("QObject", "NO")},
                 {QMessageBox::Cancel, m_button1, QT_TRANSLATE_NOOP("QObject", "Cancel")},
                 {QMessageBox::Yes, m_button3, QT_TRANSLATE_NOOP("QObject", "Yes")},
                 {QMessageBox::Ok, m_button3, QT_TRANSLATE_NOOP("QObject", "OK")}};
    for (const auto& entry : table) {
        if (buttons & entry.flag) {
            entry.button->setText(QObject::tr(entry.text));
            entry.button->show();
        }
    }
}

void OxMessageBox::SetText(const QString& text)
{
    m_text->setText(text);
}

void OxMessageBox::SetTip(const QString& tip)
{
    m_tip->setText(tip);
    // An empty tip is hidden so that the column does not keep its spacing.
    m_tip->setVisible(!tip.isEmpty());
}

// Writes all three buttons, so an earlier default is dropped; 0 or any other unknown code clears
// them all.
void OxMessageBox::SetDefaultButton(int code)
{
    const std::pair<QPushButton*, int> buttons[] = {{m_button1, 1}, {m_button2, 2}, {m_button3, 3}};
    // Only the default changes: the buttons stay auto-default, so Return still answers the button
    // that has the focus, and the box's default when none has.
    for (const auto& [button, number] : buttons)
        button->setDefault(number == code);
}

// Asks the buttons themselves instead of a stored number, and gives 0 when none is the default.
int OxMessageBox::DefaultButton() const
{
    const std::pair<QPushButton*, int> buttons[] = {{m_button1, 1}, {m_button2, 2}, {m_button3, 3}};
    for (const auto& [button, number] : buttons) {
        if (button->isDefault())
            return number;
    }
    return 0;
}

void OxMessageBox::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}

// The preset answer is consulted here and not in exec(), so calling exec() directly on a box still
// waits for a user. The mask comes first in both cases.
int OxMessageBox::Run(OxMessageBox& box, QWidget* maskWidget)
{
    if (maskWidget)
        box.ShowMask(maskWidget, false);
    if (Preset())
        return Preset()(&box);
    return box.exec();
}

int OxMessageBox::information(bool, QWidget* parent, QWidget* maskWidget, const QString& title,
                              const QString& text, const QString& tip, int buttons, int width)
{
    OxMessageBox box(true, parent, title, text, tip, buttons);
    box.SetBoxWidth(width);
    return Run(box, maskWidget);
}

int OxMessageBox::information(bool, QWidget* parent, QWidget* maskWidget, const QString& title,
                              const QString& text, const QString& tip, const QString& button1,
                              const QString& button2, const QString& button3, int defaultButton)
{
    OxMessageBox box(true, parent, title, text, tip, button1, button2, button3);
    box.SetDefaultButton(defaultButton);
    return Run(box, maskWidget);
}

void OxMessageBox::ShowFileInFolder(QWidget* parent, QWidget* maskWidget, const QString& path)
{
    // The order matters: an empty path returns without trying the desktop or showing a message.
    if (path.isEmpty() || OxBase::CFileUtils::OpenFolderAndSelectFile(path))
        return;
    OX_LOG_ERROR(QStringLiteral("the desktop did not show the folder of a file"));
    // Names the folder and not the file: for /home/docs/a.pdf the tip shows /home/docs. The result
    // is ignored, as OK is the only button.
    information(
        true, parent, maskWidget, QString(), QObject::tr("Failed to open the folder"),
        QObject::tr("The file is in %1").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
        QMessageBox::Ok, 332);
}
