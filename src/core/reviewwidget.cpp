/*
 * Builds the rating dialog from the current language's review texts, tracks what the user has
 * entered and sends it. Star, checked items and free text own one bit each in m_inputFlags, and
 * Submit is enabled while at least one bit is set. The slots for clicks and typing set or clear
 * their own bit; SendReview later reads the values from the widgets themselves and hands them to
 * the review handler, whose finish signal closes the dialog. A separate static check, which needs
 * no dialog, compares the running version with the recorded one to decide whether to offer the
 * prompt.
 */
#include "reviewwidget.h"

#include "creviewhandler.h"
#include "dialogbutton.h"
#include "oxapplication.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QVersionNumber>

#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cjsonreader.h>
#include <qwkdialogbar.h>

namespace {

void SendEvent(const char* event)
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QString::fromLatin1(event), QString(),
                                                                 false);
}

// Twelve characters give "12/400".
QString CounterText(int length)
{
    return QStringLiteral("%1/%2").arg(length).arg(ReviewWidget::kMaxTextLength);
}

} // namespace

// The order matters: InitView makes the labels and the panel that LoadReviewTexts and the loop
// fill, and the handler must exist before InitConnect connects its signal. The option buttons are
// made here and not in InitView because their number and captions are known only once the texts
// are loaded.
ReviewWidget::ReviewWidget(QWidget* parent) : QWKDialog(parent)
{
    InitView();
    // Created without a parent, so the destructor has to delete it.
    m_handler = new CReviewHandler;
    m_inputFlags = 0;
    // SlotEditTextChanged writes the counter only after a change, so the starting "0/400" is set
    // by hand.
    m_counter->setText(CounterText(0));
    LoadReviewTexts();
    for (const QVariantMap& item : qAsConst(m_items)) {
        auto* button = new QPushButton(item.value(QStringLiteral("Text")).toString(), m_itemPanel);
        button->setObjectName(QStringLiteral("button_option"));
        button->setCheckable(true);
        // The button carries its whole item, so SendReview can read the ID back without matching
        // buttons to positions in m_items.
        button->setProperty("ItemInfo", item);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        button->setCursor(Qt::PointingHandCursor);
        m_itemPanel->layout()->addWidget(button);
        m_optionGroup->addButton(button);
    }
    InitConnect();
    m_edit->setFocus();
    SendEvent("Rate_Popup");
}

ReviewWidget::~ReviewWidget()
{
    delete m_handler;
}

// Creates the fixed widgets and leaves the title, the placeholder and the option panel empty, to
// be filled once the texts are loaded. Submit starts disabled because no input bit is set yet.
void ReviewWidget::InitView()
{
    // The frame of the program's boxes: the title bar with its close button over the content.
    auto* outer = new QVBoxLayout(contentWidget());
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    titleBar()->setFixedHeight(32);
    outer->addWidget(titleBar());

    auto* layout = new QVBoxLayout;
    layout->setSpacing(12);
    layout->setContentsMargins(20, 4, 20, 20);
    outer->addLayout(layout);
    // Keeps the content widget at its size hint, so the height follows the number of option
    // buttons added later.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setFixedWidth(440);
    layout->addWidget(m_title);

    m_starGroup = new QButtonGroup(this);
    m_starGroup->setExclusive(true);
    auto* starRow = new QHBoxLayout;
    starRow->setSpacing(24);
    starRow->setContentsMargins(0, 0, 0, 0);
    starRow->addStretch();
    const char* starNames[] = {"radioBtnOneStar", "radioBtnTwoStar", "radioBtnThreeStar", "radioBtnFourStar",
                               "radioBtnFiveStar"};
    // Ids start at 1 so that the id of the checked star is also the score. The names are indexed
    // from 0: id 3 takes starNames[2], "radioBtnThreeStar".
    for (int id = 1; id <= 5; ++id) {
        auto* star = new QRadioButton(this);
        star->setObjectName(QString::fromLatin1(starNames[id - 1]));
        star->setFixedSize(40, 40);
        star->setCursor(Qt::PointingHandCursor);
        star->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        // Lets eventFilter see the mouse enter and leave the star, which a button group does not
        // report.
        star->installEventFilter(this);
        m_starGroup->addButton(star, id);
        starRow->addWidget(star);
    }
    starRow->addStretch();
    layout->addLayout(starRow);

    m_rateText = new QLabel(this);
    m_rateText->setObjectName(QStringLiteral("label_normal"));
    m_rateText->setAlignment(Qt::AlignCenter);
    m_rateText->setFixedHeight(24);
    layout->addWidget(m_rateText);

    auto* separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("label_separator"));
    separator->setFixedHeight(1);
    layout->addWidget(separator);

    m_optionGroup = new QButtonGroup(this);
    // Several items may be checked at the same time, unlike the stars.
    m_optionGroup->setExclusive(false);
    m_itemPanel = new QWidget(this);
    auto* itemLayout = new QVBoxLayout(m_itemPanel);
    itemLayout->setSpacing(4);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_itemPanel);

    auto* textBox = new QWidget(this);
    textBox->setObjectName(QStringLiteral("widget_check"));
    textBox->setFixedSize(440, 120);
    auto* textLayout = new QVBoxLayout(textBox);
    textLayout->setContentsMargins(4, 4, 4, 4);
    m_edit = new QPlainTextEdit(textBox);
    textLayout->addWidget(m_edit);
    m_counter = new QLabel(textBox);
    m_counter->setObjectName(QStringLiteral("label_word"));
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_counter->setProperty("over", false);
    textLayout->addWidget(m_counter);
    layout->addWidget(textBox);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(20);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch();
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("label_forgot"));
    m_link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The link needs some target for linkActivated to fire, but SlotClickLink takes no argument,
    // so its value has no effect. The caption is escaped so that a translation holding "<" or "&"
    // cannot break the markup.
    m_link->setText(QStringLiteral("<a style='color: #0A7CFE;' href = ForgetPassword >%1</a>")
                        .arg(QObject::tr("Not Interested").toHtmlEscaped()));
    bottom->addWidget(m_link, 0, Qt::AlignVCenter);
    m_submit = MakeDialogButton("button_ok", QObject::tr("Submit"), this,
                                DialogButtonOptions().MinimumWidth(124).Height(32));
    m_submit->setEnabled(false);
    bottom->addWidget(m_submit, 0, Qt::AlignVCenter);
    layout->addLayout(bottom);
}

void ReviewWidget::InitConnect()
{
    // buttonClicked may also have an overload that takes the id, so the one with the button is
    // named explicitly.
    connect(m_starGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ReviewWidget::SlotReviewButtonClicked);
    connect(m_optionGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ReviewWidget::SlotItemButtonClicked);
    connect(m_submit, &QPushButton::clicked, this, &ReviewWidget::SlotClickSubmit);
    connect(m_link, &QLabel::linkActivated, this, &ReviewWidget::SlotClickLink);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &ReviewWidget::SlotEditTextChanged);
    // The end of the request closes the dialog through reject, so its result code is Rejected even
    // after a review has been sent.
    connect(m_handler, &CReviewHandler::SignalSubmitFinish, this, &QDialog::reject);
}

// Takes four keys from the language's file. A title or edit value that is not a string leaves its
// widget unchanged, while rates or items that are not an array become an empty list, and the
// dialog then has no star texts or no option buttons.
void ReviewWidget::LoadReviewTexts()
{
    OxApplication* app = OxApplication::getInstance();
    const QString path =
        QStringLiteral("%1/review/%2.json").arg(app->ConfProductDirPath(), app->CurrentLanguage());
    const QJsonValue title = OxBase::CJsonReader::ParseJsonFile(path, QStringLiteral("title"));
    if (title.isString())
        m_title->setText(title.toString());
    const QJsonValue edit = OxBase::CJsonReader::ParseJsonFile(path, QStringLiteral("edit"));
    if (edit.isString())
        m_edit->setPlaceholderText(edit.toString());
    m_rates.clear();
    m_items.clear();
    const QJsonArray rates = OxBase::CJsonReader::ParseJsonFile(path, QStringLiteral("rates")).toArray();
    // The order in the file ties a text to its star, since ShowRateText picks by position: the
    // first entry belongs to one star.
    for (const QJsonValue& entry : rates) {
        const QJsonObject rate = entry.toObject();
        m_rates.append({{QStringLiteral("Rate"), rate.value(QStringLiteral("Rate")).toString()},
                        {QStringLiteral("Text"), rate.value(QStringLiteral("Text")).toString()}});
    }
    const QJsonArray items = OxBase::CJsonReader::ParseJsonFile(path, QStringLiteral("items")).toArray();
    for (const QJsonValue& entry : items) {
        const QJsonObject item = entry.toObject();
        // The ID has to be a JSON string of digits: "12" gives 12, while a JSON number or any
        // other text ends up as 0.
        m_items.append(
            {{QStringLiteral("ID"), item.value(QStringLiteral("ID")).toString().toInt(nullptr, 10)},
             {QStringLiteral("Text"), item.value(QStringLiteral("Text")).toString()}});
    }
}

// Also accepts the -1 that checkedId gives while no star is chosen: the index becomes -2 and the
// label is cleared. Star 3 reads entry 2.
void ReviewWidget::ShowRateText(int star)
{
    // A resource with fewer texts than stars leaves the missing ones empty.
    const int index = star - 1;
    if (index < 0 || index >= m_rates.size())
        m_rateText->clear();
    else
        m_rateText->setText(m_rates.at(index).value(QStringLiteral("Text")).toString());
}

// Changes one bit and leaves the others alone. With a star and a text the flags are 1 | 4 = 5;
// emptying the text gives 5 & ~4 = 1, so Submit stays enabled.
void ReviewWidget::SetInputFlag(int flag, bool on)
{
    if (on)
        m_inputFlags |= flag;
    else
        m_inputFlags &= ~flag;
    UpdateSubmitEnabled();
}

void ReviewWidget::UpdateSubmitEnabled()
{
    m_submit->setEnabled(m_inputFlags != 0);
}

// Previews the text of the star under the mouse and goes back to the text of the checked star, or
// to none, when the mouse leaves. The event is passed on in either case, so the star keeps its own
// hover handling.
bool ReviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* star = qobject_cast<QAbstractButton*>(watched);
    // The group answers -1 for a button it does not hold, so other watched objects fall through to
    // the base class.
    const int id = star ? m_starGroup->id(star) : -1;
    if (id > 0) {
        if (event->type() == QEvent::Enter)
            ShowRateText(id);
        else if (event->type() == QEvent::Leave)
            ShowRateText(m_starGroup->checkedId());
    }
    return QDialog::eventFilter(watched, event);
}

// The star group is exclusive, so a click can move the choice but not take it back; once set, the
// star bit stays set for the life of the dialog.
void ReviewWidget::SlotReviewButtonClicked(QAbstractButton* button)
{
    const int id = m_starGroup->id(button);
    ShowRateText(id);
    // Five stars need no complaint; items already checked stay checked and are still sent.
    m_itemPanel->setEnabled(id != 5);
    SetInputFlag(kStarChosen, id != -1);
}

// Recounts the whole group instead of looking at the clicked button, because a click may uncheck
// one item while another stays checked. With two checked, unchecking one leaves a count of 1 and
// the bit stays set.
void ReviewWidget::SlotItemButtonClicked(QAbstractButton*)
{
    int checked = 0;
    for (QAbstractButton* button : m_optionGroup->buttons())
        checked += button->isChecked() ? 1 : 0;
    SetInputFlag(kItemChecked, checked > 0);
}

// Holds the text to kMaxTextLength UTF-16 units and then refreshes counter, style and input bit.
// Pasting 450 plain characters into the empty field removes the last 50, which starts a nested run
// with 400; that run does the refresh, so the outer one returns without doing it again.
void ReviewWidget::SlotEditTextChanged()
{
    QString text = m_edit->toPlainText();
    if (text.size() > kMaxTextLength) {
        // Keep the first characters; a pair of surrogates is never cut in half.
        int keep = kMaxTextLength;
        // If unit 399, counted from 0, is the first half of a pair, the cut moves back by one and
        // 399 units remain.
        if (text.at(keep - 1).isHighSurrogate())
            --keep;
        QTextCursor cursor = m_edit->textCursor();
        cursor.setPosition(keep);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText(); // runs this slot again with the shortened text
        m_edit->setTextCursor(cursor);
        return;
    }
    const int length = text.size();
    m_counter->setText(CounterText(length));
    // Longer text has been cut by now, so the mark comes on when the limit is reached exactly.
    m_counter->setProperty("over", length >= kMaxTextLength);
    // Changing a property does not restyle the widget by itself; unpolish and polish make the
    // style sheet's property rules be matched again.
    m_counter->style()->unpolish(m_counter);
    m_counter->style()->polish(m_counter);
    m_counter->update();
    SetInputFlag(kTextGiven, length > 0);
}

void ReviewWidget::SlotClickSubmit()
{
    SendEvent("Rate_Submit");
    SendReview();
}

// With input present the dialog stays until the handler reports the end of the request. With none
// there is no request to wait for, so a one-second timer closes it; the timer is bound to this
// dialog and does not fire once the dialog is gone.
void ReviewWidget::SlotClickLink()
{
    SendEvent("Rate_Not_Interested");
    if (m_inputFlags != 0)
        SendReview(); // what was given goes out all the same
    else
        QTimer::singleShot(1000, this, &QDialog::reject);
}

// Turns the state of the widgets into the handler's three values. Checked items with the IDs 2 and
// 5 become "2,5", and no checked item gives an empty list text.
void ReviewWidget::SendReview()
{
    // Blocks a second Submit or link click while the request runs. Nothing here enables the dialog
    // again, because the finish signal closes it.
    setEnabled(false);
    // checkedId is -1 without a chosen star, and the score is then sent as 0.
    const int score = qMax(0, m_starGroup->checkedId());
    QStringList faq;
    for (QAbstractButton* button : m_optionGroup->buttons()) {
        if (button->isChecked())
            faq << QString::number(button->property("ItemInfo").toMap().value(QStringLiteral("ID")).toInt());
    }
    m_handler->SubmitReview(score, faq.join(QLatin1Char(',')), m_edit->toPlainText());
}

void ReviewWidget::SetDevice(const QString& device)
{
    m_handler->SetDevice(device);
}

void ReviewWidget::SetUserToken(const QString& token)
{
    m_handler->SetUserToken(token);
}

// Versions are compared segment by segment as numbers, so 1.10.0 counts as higher than 1.9.0,
// which a comparison of the texts would get wrong. An AppVersion that cannot be parsed is a null
// version, never higher than the record, and gives false.
bool ReviewWidget::CheckShowReview()
{
    OxApplication* app = OxApplication::getInstance();
    const QString folder = app->AppCacheDirPath() + QStringLiteral("/review/");
    OxBase::CFileUtils::MakeDirPath(folder);
    const QString file = folder + QStringLiteral("version.data");
    const QString currentText = app->GetAppValue(QStringLiteral("AppVersion"));
    const QVersionNumber current = QVersionNumber::fromString(currentText);
    const QVersionNumber stored = QVersionNumber::fromString(OxBase::CFileUtils::ReadFileData(file));
    // An equal version means the prompt was already offered. An older program also gets false and
    // leaves the higher record in place.
    if (QVersionNumber::compare(stored, current) >= 0)
        return false;
    // Written before the caller can show the prompt, so dismissing it without rating still uses up
    // the offer for this version.
    OxBase::CFileUtils::WriteFileData(file, currentText);
    return true;
}
