/*
 * Takes an email address, a description and the choice to attach logs, and sends them through
 * CFeedbackPrivate. The lower part is a stack that shows the submit row, the result of the last
 * send, or a notice that sending is not possible. A submit locks the form and hands its values to
 * the mailer; the mailer's progress signal drives the bar, and its finish signal unlocks the form
 * and brings up the result row. The link in that row leads back to the submit row, so one dialog
 * can serve several sends.
 */
#include "uifeedback.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <canimationbutton.h>
#include <cclearedit.h>
#include <cwidgetutils.h>
#include <qwkdialogbar.h>

namespace {

QLabel* MakeLabel(const QString& text, const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The target is a plain word, not an address: the label hands it to SlotClickLink, which tells the
// links apart by it. Escaping keeps a "<" or "&" in a translation from being read as markup.
QString Link(const char* target, const QString& text)
{
    return QStringLiteral("<a style='color: #0A7CFE;' href = %1>%2</a>")
        .arg(QString::fromLatin1(target), text.toHtmlEscaped());
}

} // namespace

UIFeedback::UIFeedback(QWidget* parent) : QWKDialog(parent)
{
    // Made before anything else, because InitConnect and SlotEmailChanged already use it.
    m_mailer = new CFeedbackPrivate(this);
    InitView();
    InitConnect();
    // An empty field has sent no textChanged yet, so the slot is run by hand; it leaves Submit
    // disabled until an address is entered.
    SlotEmailChanged();
    m_description->clear();
    m_attachLogs->setChecked(true);
    if (m_mailer->IsAvailable()) {
        m_bottom->setCurrentIndex(kSubmitRow);
    } else {
        // Nothing can be sent from this build: say so, and offer no form to fill in.
        m_bottom->setCurrentIndex(kUnavailableRow);
        // The check box and Submit sit in the submit row, which the stack now hides, so just these
        // two fields need disabling.
        m_email->setEnabled(false);
        m_description->setEnabled(false);
    }
}

UIFeedback::~UIFeedback()
{
    // Deleted in the destructor's body, while the widgets that its signals go to still exist; the
    // base class destroys those afterwards.
    delete m_mailer;
}

void UIFeedback::InitView()
{
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setSpacing(12);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titleBar()->SetTitle(QObject::tr("Feedback"));
    titleBar()->setFixedWidth(528);
    layout->addWidget(titleBar());

    auto* introRow = new QHBoxLayout;
    introRow->setContentsMargins(24, 0, 24, 0);
    auto* intro =
        MakeLabel(QObject::tr("Please detail any issues you may have encountered. This will assist in "
                              "accelerating the problem-solving process."),
                  "label_normal", this);
    intro->setWordWrap(true);
    introRow->addWidget(intro);
    layout->addLayout(introRow);

    auto* emailBlock = new QVBoxLayout;
    emailBlock->setContentsMargins(24, 0, 24, 0);
    emailBlock->setSpacing(5);
    emailBlock->addWidget(MakeLabel(QObject::tr("Email"), "label_normal", this));
    m_email = new CClearEdit(this);
    m_email->setObjectName(QStringLiteral("line_edit"));
    m_email->setFixedSize(320, 28);
    m_email->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_email->setPlaceholderText(QObject::tr("* Enter your email address"));
    emailBlock->addWidget(m_email);
    emailBlock->addStretch();
    layout->addLayout(emailBlock);

    auto* descriptionBlock = new QVBoxLayout;
    descriptionBlock->setContentsMargins(24, 0, 24, 0);
    descriptionBlock->setSpacing(5);
    descriptionBlock->addWidget(MakeLabel(QObject::tr("Description"), "label_normal", this));
    m_description = new QPlainTextEdit(this);
    m_description->setFixedHeight(120);
    m_description->setPlaceholderText(
        QObject::tr("Write down your comments, suggestions, and questions here..."));
    descriptionBlock->addWidget(m_description);
    descriptionBlock->addStretch();
    layout->addLayout(descriptionBlock);

    m_bottom = new QStackedWidget(this);
    // A stacked widget numbers its pages in the order they are added, so this order has to agree
    // with kSubmitRow, kResultRow and kUnavailableRow.
    m_bottom->addWidget(BuildSubmitRow());
    m_bottom->addWidget(BuildResultRow());
    m_bottom->addWidget(BuildUnavailableRow());
    layout->addWidget(m_bottom);
}

QWidget* UIFeedback::BuildSubmitRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(24, 0, 24, 16);
    m_attachLogs = new QCheckBox(QObject::tr("Attach Log Files"), row);
    m_attachLogs->setObjectName(QStringLiteral("chk_log"));
    m_attachLogs->setFocusPolicy(Qt::NoFocus);
    m_attachLogs->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_attachLogs->setCursor(Qt::PointingHandCursor);
    m_attachLogs->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    layout->addWidget(m_attachLogs);
    layout->addStretch();
    // How far the send has come; shown only while it runs.
    m_progress = new QProgressBar(row);
    m_progress->setObjectName(QStringLiteral("progress_send"));
    // SignalSendProgress is connected straight to setValue, so its numbers are read on a scale of
    // 0 to 100; QProgressBar ignores a value outside its range.
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(120, 4);
    m_progress->hide();
    layout->addWidget(m_progress, 0, Qt::AlignVCenter);
    m_submit = new CAnimationButton(row);
    m_submit->setObjectName(QStringLiteral("button_ok"));
    m_submit->setMinimumSize(136, 32);
    m_submit->SetAnimationWord(QObject::tr("Submit"), QObject::tr("Submitting"));
    layout->addWidget(m_submit);
    return row;
}

// Title and text stay empty here, because SlotSubmitResult writes them for the result at hand
// before it matters what the row shows.
QWidget* UIFeedback::BuildResultRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget_bottom"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setMinimumHeight(68);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 9, 16, 9);
    layout->setSpacing(10);
    layout->addStretch();
    m_icon = new QLabel(row);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setFixedSize(36, 36);
    m_icon->setProperty("success", false);
    layout->addWidget(m_icon);
    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    m_resultTitle = MakeLabel(QString(), "label_normal", row);
    column->addWidget(m_resultTitle);
    m_resultText = MakeLabel(QString(), "label_text", row);
    m_resultText->setMinimumWidth(320);
    m_resultText->setMaximumWidth(450);
    m_resultText->setWordWrap(true);
    // Set explicitly, so the anchor is shown as a link without depending on the label's guess
    // about the format.
    m_resultText->setTextFormat(Qt::RichText);
    column->addWidget(m_resultText);
    column->addStretch();
    layout->addLayout(column);
    layout->addStretch();
    return row;
}

QWidget* UIFeedback::BuildUnavailableRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget_bottom"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setMinimumHeight(68);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(24, 9, 24, 9);
    auto* text = MakeLabel(QObject::tr("Feedback cannot be sent from this build: it has no mail account "
                                       "configured."),
                           "label_text", row);
    // Replaces the name MakeLabel has just given, so this notice can be found and styled apart
    // from the other labels.
    text->setObjectName(QStringLiteral("label_unavailable"));
    text->setWordWrap(true);
    layout->addWidget(text);
    return row;
}

void UIFeedback::InitConnect()
{
    connect(m_submit, &QPushButton::clicked, this, &UIFeedback::SlotClickSubmit);
    connect(m_resultText, &QLabel::linkActivated, this, &UIFeedback::SlotClickLink);
    connect(m_email, &QLineEdit::textChanged, this, &UIFeedback::SlotEmailChanged);
    connect(m_mailer, &CFeedbackPrivate::SignalSendEmailFinished, this, &UIFeedback::SlotSubmitResult);
    connect(m_mailer, &CFeedbackPrivate::SignalSendProgress, m_progress, &QProgressBar::setValue);
    // QDialog sends finished after accept and after reject alike, so the mask is dealt with
    // whichever way the dialog ends.
    connect(this, &QDialog::finished, this, &QWKDialog::SlotHideMask);
}

// A changed text makes the field emit textChanged, so Submit is enabled or disabled to match
// without a further call.
void UIFeedback::SetEmail(const QString& email)
{
    m_email->setText(email);
}

// An address of nothing but spaces counts as empty. The form of the address is not checked here,
// so any other text enables Submit as long as no send is running.
void UIFeedback::SlotEmailChanged()
{
    m_submit->setEnabled(!m_email->text().trimmed().isEmpty() && !m_mailer->IsSending());
}

// Returns at once when sending is not possible or a send is already running, so a repeated click
// cannot start a second one.
void UIFeedback::SlotClickSubmit()
{
    if (!m_mailer->IsAvailable() || m_mailer->IsSending())
        return;
    m_submit->StartAnimation();
    m_attachLogs->setFocus();
    // Read-only keeps the entered text visible and in place, so it is still there for another try
    // if the send fails.
    m_email->setReadOnly(true);
    m_description->setReadOnly(true);
    m_attachLogs->setEnabled(false);
    m_progress->setValue(0);
    m_progress->show();
    // Sends on a thread of its own: the dialog keeps responding, and the result comes back to
    // SlotSubmitResult.
    m_mailer->FeedbackSendEmail(m_email->text(), m_description->toPlainText(), m_attachLogs->isChecked());
}

// Undoes the locking done by SlotClickSubmit whatever the outcome, so the form is ready for use
// again before the user returns to it by the link.
void UIFeedback::SlotSubmitResult(SubmitState state)
{
    m_progress->hide();
    m_email->setReadOnly(false);
    m_description->setReadOnly(false);
    m_attachLogs->setEnabled(true);
    m_bottom->setCurrentIndex(kResultRow);
    const bool success = state == SubmitState::Success;
    if (success) {
        m_resultTitle->setText(QObject::tr("Submission successful!"));
        const QString more = Link("More", QObject::tr("Submit another?"));
        // A send can succeed without its logs; the user is then told so, since the check box alone
        // would suggest they went along.
        m_resultText->setText(m_mailer->LogsLeftOut()
                                  ? QObject::tr("We'll be in touch soon, but the log files could not be "
                                                "attached. %1")
                                        .arg(more)
                                  : QObject::tr("We'll be in touch soon. %1").arg(more));
    } else {
        m_resultTitle->setText(QObject::tr("Submission failed!"));
        const QString retry = Link("TryAgain", QObject::tr("try again"));
        // A network error has its own wording; the other failures share the general one. Both
        // carry the "TryAgain" link.
        m_resultText->setText(state == SubmitState::NetworkError
                                  ? QObject::tr("Network error, %1 later").arg(retry)
                                  : QObject::tr("Something went wrong, please %1").arg(retry));
    }
    CWidgetUtils::RefreshStyle(m_icon, "success", success);
    m_submit->StopAnimation();
}

// Both links bring the form back. "More" starts a new message: the description is emptied and the
// logs are checked again, while the email stays. "TryAgain" leaves the fields untouched, so the
// same message can be sent once more.
void UIFeedback::SlotClickLink(QString link)
{
    m_bottom->setCurrentIndex(kSubmitRow);
    if (link == QLatin1String("More")) {
        m_description->clear();
        m_attachLogs->setChecked(true);
    }
}
