/*
 * Asks for a password and leaves the verdict to whoever is connected to SignalCheckPsw. The OK
 * button and the Return key both end in SlotClickedOK, which emits the signal; the receiver reads
 * the typed text from the box and writes its answer into the bool reference. A yes closes the box,
 * a no shows the error and keeps it open. One preset function, shared by all boxes, can stand in
 * for the modal loop of exec.
 */
#include "pswbox.h"

#include "dialogparts.h"

#include <cstyleedit.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by every box in the process and created on first use. While it is empty, exec runs
// normally.
PswBox::PresetAnswer& Preset()
{
    static PswBox::PresetAnswer answer;
    return answer;
}

} // namespace

PswBox::PswBox(QWidget* parent) : QWKDialog(parent)
{
    InitView(contentWidget());
    InitConnect();
}

PswBox::~PswBox() = default;

void PswBox::InitView(QWidget* content)
{
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(25, 25, 25, 25);
    layout->setSpacing(12);

    auto* icon = new QLabel(content);
    icon->setObjectName(QStringLiteral("icon_lock"));
    icon->setFixedSize(48, 48);
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    m_title = new QLabel(QObject::tr("Please enter the password to open"), content);
    m_title->setObjectName(QStringLiteral("box_text"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setMinimumWidth(292);
    layout->addWidget(m_title);

    m_text = new QLabel(content);
    m_text->setObjectName(QStringLiteral("label_tip"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    layout->addWidget(m_text);
    layout->addSpacing(8);

    auto* field = new QVBoxLayout;
    field->setSpacing(0);
    field->setContentsMargins(0, 0, 0, 0);
    m_edit = new CStyleEdit(content);
    m_edit->setObjectName(QStringLiteral("line_edit"));
    m_edit->setMinimumWidth(292);
    m_edit->setFixedHeight(28);
    m_edit->setPlaceholderText(QObject::tr("Enter the password"));
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->addWidget(m_edit);
    m_error = new QLabel(content);
    m_error->setObjectName(QStringLiteral("label_err"));
    m_error->setWordWrap(true);
    m_error->setMinimumWidth(292);
    // Room for one line of error text is reserved from the start, so a short message does not push
    // the buttons down.
    m_error->setMinimumHeight(20);
    field->addWidget(m_error);
    layout->addLayout(field);

    m_ok = MakeDialogButton("button_ok", QObject::tr("OK"), content, DialogButtonOptions().NoFocus());
    m_cancel =
        MakeDialogButton("button_cancel", QObject::tr("Cancel"), content, DialogButtonOptions().NoFocus());
    layout->addWidget(m_ok);
    layout->addWidget(m_cancel);
    // Holds the content at the layout's size hint, so it grows when a wrapped text needs more
    // lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PswBox::InitConnect()
{
    connect(m_ok, &QPushButton::clicked, this, &PswBox::SlotClickedOK);
    connect(m_cancel, &QPushButton::clicked, this, &PswBox::reject);
    // Return presses the button rather than calling the slot, so both ways share one path, and a
    // disabled OK button blocks Return too.
    connect(m_edit, &QLineEdit::returnPressed, m_ok, [this] { m_ok->animateClick(); });
}

void PswBox::SetBoxTitle(const QString& title)
{
    m_title->setText(title);
}

void PswBox::SetBoxText(const QString& text)
{
    // The text names the file: shown as it is, never as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setText(text);
}

QString PswBox::getPassword() const
{
    return m_edit->text().trimmed();
}

QString PswBox::getRawPassword() const
{
    return m_edit->text();
}

void PswBox::SlotClickedOK()
{
    // Starts as false, so a missing receiver or one that sets nothing counts as a refusal. The
    // receiver must be connected directly, since the answer is read as soon as emit returns.
    bool ok = false;
    emit SignalCheckPsw(ok);
    if (ok) {
        m_error->clear();
        accept();
        return;
    }
    m_error->setText(QObject::tr("Incorrect password"));
    // The receiver may have disabled the box while it tried the password, which takes the focus
    // away: the field gets it back with the wrong text selected, so the next try is simply typed.
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
}

int PswBox::exec()
{
    if (Preset())
        return Preset()(this);
    return QWKDialog::exec();
}

// An empty function restores the normal exec.
void PswBox::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}

bool PswBox::ConfirmForTest(const QString& password)
{
    // Clears the result of an earlier try, which could otherwise pass for this one. click() runs
    // SlotClickedOK before it returns, so the result can be read at once.
    setResult(0);
    m_edit->setText(password);
    m_ok->click();
    return result() == QDialog::Accepted;
}
