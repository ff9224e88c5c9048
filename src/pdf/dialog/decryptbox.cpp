/*
 * Offers two pages in one box, one to enter a password and one to confirm removal without it, with
 * a link on each page leading to the other. Decrypt asks the receiver of SignalCheckPsw for a
 * verdict and closes with 1 only when it is positive; otherwise the box stays open with an error.
 * Remove closes with 2 and asks nobody. The caller tells the outcomes apart by the result of
 * exec() and does the actual work itself.
 */
#include "decryptbox.h"

#include <cstyleedit.h>
#include <dialogbutton.h>
#include <qwkdialogbar.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Holds the test answer for all boxes of the process. While it is empty, exec() runs the real
// dialog.
DecryptBox::PresetAnswer& Preset()
{
    static DecryptBox::PresetAnswer answer;
    return answer;
}

// The common top of both pages: a centred lock icon and the gap below it. The side margins are the
// same on both pages, and the caller appends its own widgets beneath.
QVBoxLayout* MakePageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    layout->setContentsMargins(24, 0, 24, 24);
    auto* icon = new QLabel(page);
    icon->setObjectName(QStringLiteral("icon_lock"));
    icon->setFixedSize(48, 48);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    return layout;
}

QLabel* MakeText(const char* objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A push button that the skin draws as a link. It takes no focus, so clicking it does not move the
// keyboard focus onto the link itself.
QPushButton* MakeLink(const QString& text, QWidget* parent)
{
    auto* link = new QPushButton(text, parent);
    link->setObjectName(QStringLiteral("button_link_underline"));
    link->setFixedHeight(20);
    link->setCursor(Qt::PointingHandCursor);
    link->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    link->setFocusPolicy(Qt::NoFocus);
    return link;
}

} // namespace

DecryptBox::DecryptBox(const QString& fileName, QWidget* parent) : QWKDialog(parent)
{
    InitView(fileName, contentWidget());
    InitConnect();
}

DecryptBox::~DecryptBox() = default;

void DecryptBox::InitView(const QString& fileName, QWidget* content)
{
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    QWKDialogBar* bar = titleBar();
    bar->setMinimumWidth(332);
    layout->addWidget(bar);
    // The size hint of a stack is that of its largest page, so the box does not change size when
    // the user switches between the pages.
    m_pages = new QStackedWidget(content);
    // The order of adding sets the indexes the slots rely on: 0 is the password page, 1 the remove
    // page.
    m_pages->addWidget(CreatePasswordPage(fileName));
    m_pages->addWidget(CreateRemovePage(fileName));
    m_pages->setCurrentIndex(0);
    layout->addWidget(m_pages);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* DecryptBox::CreatePasswordPage(const QString& fileName)
{
    // Created without a parent; the stack takes ownership when InitView adds the page.
    auto* page = new QWidget;
    QVBoxLayout* layout = MakePageLayout(page);
    m_passwordText = MakeText(
        "label_normal", QObject::tr("Please enter the password of \"%1\" to decrypt").arg(fileName), page);
    layout->addWidget(m_passwordText);
    layout->addSpacing(8);

    auto* field = new QVBoxLayout;
    field->setSpacing(4);
    field->setContentsMargins(0, 0, 0, 0);
    m_edit = new CStyleEdit(page);
    m_edit->setObjectName(QStringLiteral("line_edit"));
    m_edit->setFixedHeight(28);
    m_edit->setPlaceholderText(QObject::tr("Enter the password"));
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->addWidget(m_edit);
    m_error = new QLabel(page);
    m_error->setObjectName(QStringLiteral("label_err"));
    m_error->setWordWrap(true);
    field->addWidget(m_error);
    layout->addLayout(field);

    m_decrypt = MakeDialogButton("button_ok", QObject::tr("Decrypt"), page, DialogButtonOptions().NoFocus());
    layout->addWidget(m_decrypt);
    m_linkToRemove = MakeLink(QObject::tr("Don't have the permission password?"), page);
    layout->addWidget(m_linkToRemove, 0, Qt::AlignHCenter);
    return page;
}

QWidget* DecryptBox::CreateRemovePage(const QString& fileName)
{
    auto* page = new QWidget;
    QVBoxLayout* layout = MakePageLayout(page);
    m_removeText = MakeText(
        "label_normal", QObject::tr("Are you sure to remove the password of \"%1\"?").arg(fileName), page);
    layout->addWidget(m_removeText);
    // The tag makes the label treat the whole tip as rich text, since QLabel detects markup by
    // default; the button's name then stands out in bold.
    const QString bold = QStringLiteral("<b>%1</b>").arg(QObject::tr("Remove"));
    layout->addWidget(MakeText(
        "label_tip",
        QObject::tr("After clicking the %1 button, a copy file will be create to remove the password")
            .arg(bold),
        page));
    layout->addSpacing(8);
    m_remove = MakeDialogButton("button_ok", QObject::tr("Remove"), page);
    layout->addWidget(m_remove);
    m_linkToPassword = MakeLink(QObject::tr("I have the permission password"), page);
    layout->addWidget(m_linkToPassword, 0, Qt::AlignHCenter);
    return page;
}

void DecryptBox::InitConnect()
{
    // The slots are named after the page the link sits on, not the page it opens:
    // SlotClickedLinkPsw leaves the password page for the remove page, and SlotClickedLinkRemove
    // goes back.
    connect(m_linkToRemove, &QPushButton::clicked, this, &DecryptBox::SlotClickedLinkPsw);
    connect(m_linkToPassword, &QPushButton::clicked, this, &DecryptBox::SlotClickedLinkRemove);
    connect(m_decrypt, &QPushButton::clicked, this, &DecryptBox::SlotClickedDecrypt);
    connect(m_remove, &QPushButton::clicked, this, &DecryptBox::SlotClickedRemove);
    // Return in the field goes through the button, so it shows as pressed and the check runs in
    // the same slot as for a mouse click.
    connect(m_edit, &QLineEdit::returnPressed, m_decrypt, [this] { m_decrypt->animateClick(); });
}

QString DecryptBox::GetPassword() const
{
    return m_edit->text().trimmed();
}

QString DecryptBox::GetRawPassword() const
{
    return m_edit->text();
}

void DecryptBox::SlotClickedLinkPsw()
{
    m_pages->setCurrentIndex(1);
}

void DecryptBox::SlotClickedLinkRemove()
{
    m_pages->setCurrentIndex(0);
}

void DecryptBox::SlotClickedDecrypt()
{
    // False until a receiver says otherwise, so without a receiver every password is refused. The
    // signal does not carry the password: the receiver reads it through GetPassword() or
    // GetRawPassword() and must set the flag before emit returns, which needs a direct connection.
    bool ok = false;
    emit SignalCheckPsw(ok);
    if (ok) {
        m_error->clear();
        done(1);
        return;
    }
    // The typed text stays in the field for another try, and the message remains until a password
    // is accepted.
    m_error->setText(QObject::tr("Incorrect password"));
}

void DecryptBox::SlotClickedRemove()
{
    // 2 is neither Accepted nor Rejected in QDialog, so those two signals are not sent for it;
    // callers have to look at the result value.
    done(2);
}

int DecryptBox::exec()
{
    // The function's return value becomes the result of exec() as it is; the result stored in the
    // box is not consulted.
    if (Preset())
        return Preset()(this);
    return QWKDialog::exec();
}

void DecryptBox::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}

bool DecryptBox::ConfirmForTest(const QString& password)
{
    // A result left from an earlier run would otherwise read as success when this password is
    // refused. The click runs the check before it returns, so a receiver of SignalCheckPsw has to
    // be connected beforehand.
    setResult(0);
    m_pages->setCurrentIndex(0);
    m_edit->setText(password);
    m_decrypt->click();
    return result() == 1;
}

void DecryptBox::RemoveForTest()
{
    // Goes through the link instead of setting the page, so the link's connection is exercised
    // too. Afterwards result() is 2.
    m_linkToRemove->click();
    m_remove->click();
}
