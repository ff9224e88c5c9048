/*
 * Builds and drives one list row that splits a PDF through a plug-in process. SetFile stores the
 * file and fits the two spin boxes to its page count, the method combo decides which editor shows,
 * and Start turns method and value into plug-in arguments. The current index of the status stack
 * is the row's state, and SetState also locks the editors while work is under way. Results leave
 * through SignalProcessFinished, from RunEnded after a run or from EndLater when none was started.
 * SetFile has to succeed before Start has a file to work on.
 */
#include "splitpdfitem.h"

#include "pluginprocess.h"
#include "toolpageparts.h"
#include "toolspinner.h"

#include <celidedlabel.h>
#include <cwidgetutils.h>
#include <waitingspinnerwidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>

// InitView comes first because the other two use the widgets it creates. Connecting after it also
// means that picking the default method there does not trigger SlotMethodchanged.
SplitPDFItem::SplitPDFItem(QWidget* parent) : BasePDFItem(parent)
{
    InitView();
    InitConnect();
    UpdateText();
}

void SplitPDFItem::InitView()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(12, 8, 0, 8);

    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("chk_box"));
    m_check->setChecked(true);
    m_check->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_check, 0, 0);

    m_name = new CElidedLabel(this);
    m_name->setObjectName(QStringLiteral("label_normal"));
    grid->addWidget(m_name, 0, 1);

    auto* options = new QHBoxLayout;
    options->setSpacing(6);
    options->setContentsMargins(0, 0, 0, 0);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("label_gray"));
    options->addWidget(m_pageLabel);
    m_method = new QComboBox(this);
    m_method->setObjectName(QStringLiteral("combo_box"));
    m_method->setFixedHeight(24);
    m_method->setMinimumWidth(200);
    m_method->setItemDelegate(new QStyledItemDelegate(m_method));
    // Three blank entries reserve the positions that UpdateText fills in. The position is the
    // method number used throughout: 0 pages per file, 1 number of files, 2 custom ranges.
    m_method->addItems({QString(), QString(), QString()});
    m_method->setCurrentIndex(1);
    options->addWidget(m_method);
    auto makeSpin = [this, options](int value, bool visible) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("spin_box"));
        // A provisional range that holds until SetFile replaces it with limits taken from the page
        // count.
        spin->setRange(1, 100);
        spin->setSingleStep(1);
        spin->setValue(value);
        spin->setMinimumSize(64, 24);
        spin->setVisible(visible);
        options->addWidget(spin);
        return spin;
    };
    m_perFile = makeSpin(1, false);
    // Visible from the start because method 1 is preselected above; SlotMethodchanged is not
    // connected yet and cannot set this up.
    m_files = makeSpin(2, true);
    m_range = new QLineEdit(this);
    m_range->setObjectName(QStringLiteral("line_edit"));
    m_range->setFixedHeight(24);
    m_range->setMinimumWidth(140);
    m_range->setFocusPolicy(Qt::ClickFocus);
    m_range->hide();
    // Filters characters, not meaning: digits, commas and hyphens pass in any order, and so does
    // empty text, which Start has to catch itself.
    m_range->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9,-]*$")), m_range));
    options->addWidget(m_range);
    m_unit = new QLabel(this);
    m_unit->setObjectName(QStringLiteral("label_gray"));
    options->addWidget(m_unit, 1);
    grid->addLayout(options, 1, 1);

    const ToolRowStatus status = BuildToolRowStatus(this, 6, 3, 4);
    m_status = status.stack;
    m_status->setFixedSize(130, 36);
    m_spinner = status.spinner;
    m_cancelled = status.cancelled;
    grid->addWidget(m_status, 0, 2, 2, 1);

    auto* buttons = new QWidget(this);
    // The fixed width keeps the column's place while both buttons are hidden, so the row does not
    // shift when they appear.
    buttons->setFixedWidth(88);
    auto* box = new QHBoxLayout(buttons);
    box->setSpacing(8);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignCenter);
    m_folderButton = new QPushButton(buttons);
    m_folderButton->setObjectName(QStringLiteral("button_folder"));
    m_deleteButton = new QPushButton(buttons);
    m_deleteButton->setObjectName(QStringLiteral("button_delete"));
    for (QPushButton* button : {m_folderButton, m_deleteButton}) {
        button->setFixedSize(24, 24);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        box->addWidget(button);
    }
    grid->addWidget(buttons, 0, 3, 2, 1);
}

void SplitPDFItem::InitConnect()
{
    connect(m_check, &QCheckBox::clicked, this, &BasePDFItem::SignalClickedCheckBox);
    connect(m_folderButton, &QPushButton::clicked, this, &BasePDFItem::SignalClickedOpenFolder);
    connect(m_deleteButton, &QPushButton::clicked, this, &BasePDFItem::SignalClickedDelete);
    connect(m_method, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SplitPDFItem::SlotMethodchanged);
}

// Runs at construction and again on a language change. It rewrites the entry texts in place, so
// the selected method survives, and takes the unit text from the current index.
void SplitPDFItem::UpdateText()
{
    m_method->setItemText(0, QObject::tr("Split by Pages Per File"));
    m_method->setItemText(1, QObject::tr("Split by Number of Files"));
    m_method->setItemText(2, QObject::tr("Custom"));
    const int method = m_method->currentIndex();
    m_unit->setText(method == 0   ? QObject::tr("pages per file")
                    : method == 1 ? QObject::tr("files")
                                  : QString());
    m_pageLabel->setText(QObject::tr("%1 pages").arg(m_pageCount));
    m_range->setPlaceholderText(QObject::tr("eg. 1-2,3-6,21-110"));
    m_cancelled->setText(CancelledStatusText());
}

QWidget* SplitPDFItem::StatusWidget() const
{
    return m_status;
}

void SplitPDFItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

// Bad input is refused before a member is touched, so a failed call leaves the row as it was. The
// method selection is kept, while the values of the three editors are reset.
bool SplitPDFItem::SetFile(const QString& path, const QString& password, int pageCount)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || pageCount <= 0)
        return false;
    m_password = password;
    SetSourceFile(path);
    m_pageCount = pageCount;
    m_name->setText(m_fileName);
    m_name->setToolTip(m_fileName);
    m_pageLabel->setText(QObject::tr("%1 pages").arg(pageCount));
    if (pageCount > 1) {
        // Ranges are set before values, because a spin box clamps a value to its current range.
        // With 10 pages this allows 1 to 9 pages per file or 2 to 10 files, so either choice gives
        // at least two parts.
        m_perFile->setRange(1, pageCount - 1);
        m_perFile->setValue(1);
        m_files->setRange(2, pageCount);
        m_files->setValue(2);
    } else {
        m_perFile->setRange(1, 1);
        m_perFile->setValue(1);
        m_files->setRange(1, 1);
        m_files->setValue(1);
    }
    m_range->clear();
    return true;
}

// Shows the one editor that belongs to the method and drops an error mark left by an earlier
// Start. The unit text must stay in step with the one in UpdateText.
void SplitPDFItem::SlotMethodchanged()
{
    CWidgetUtils::RefreshStyle(m_range, "error", false);
    const int method = m_method->currentIndex();
    m_perFile->setVisible(method == 0);
    m_files->setVisible(method == 1);
    m_range->setVisible(method == 2);
    m_unit->setText(method == 0   ? QObject::tr("pages per file")
                    : method == 1 ? QObject::tr("files")
                                  : QString());
}

int SplitPDFItem::State()
{
    return m_status->currentIndex();
}

// The state number is used directly as a page index of the status stack, so the state constants
// and the order of the stack's pages must agree.
void SplitPDFItem::SetState(int state)
{
    m_status->setCurrentIndex(state);
    // Waiting counts as busy too, so a queued row cannot be edited before its turn.
    const bool busy = state == kState_Waiting || state == kState_Processing;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_check, m_method, m_perFile, m_files, m_range, m_unit})
        widget->setEnabled(!busy);
    if (busy) {
        m_deleteButton->hide();
        m_folderButton->hide();
    } else {
        const bool done = state == kState_Success;
        m_deleteButton->setVisible(done);
        m_folderButton->setVisible(done);
        // A simulated click toggles the box and emits clicked, so listeners hear of it as they
        // would of a user's click; a checked row thus ends up unchecked after success.
        if (done)
            m_check->animateClick(100);
    }
    // A reason is kept for the failed state alone; moving to another state wipes it.
    if (state != kState_Faild)
        SetFailureReason(QString());
    if (state == kState_Processing)
        m_spinner->start();
    else
        m_spinner->stop();
}

bool SplitPDFItem::IsChecked()
{
    return m_check->isChecked();
}

void SplitPDFItem::SetChecked(bool checked)
{
    m_check->setChecked(checked);
}

// Reports an outcome that needed no plug-in run. The 100 ms delay lets Start return before
// listeners are called, and the abort flag is captured now, so later changes to it do not alter
// the report. With this as context, the timer dies with the row.
void SplitPDFItem::EndLater(bool success)
{
    const bool abort = m_abort;
    QTimer::singleShot(100, this, [this, success, abort] { emit SignalProcessFinished(success, abort); });
}

// Returns true on each path, even for missing input, since the real outcome arrives through
// SignalProcessFinished. Empty input and one-page files end early through EndLater without
// entering the processing state here.
bool SplitPDFItem::Start(const QVariantMap& options)
{
    const int method = m_method->currentIndex();
    const QString value = method == 0 ? m_perFile->text() : method == 1 ? m_files->text() : m_range->text();
    if (value.isEmpty()) {
        CWidgetUtils::RefreshStyle(m_range, "error", true);
        SetFailureReason(QObject::tr("No pages were given to split by."));
        EndLater(false);
        return true;
    }
    CWidgetUtils::RefreshStyle(m_range, "error", false);
    if (m_pageCount <= 1) {
        // A one-page file is already its own single part.
        SetOutputPath(m_filePath);
        EndLater(true);
        return true;
    }
    SetState(kState_Processing);
    DropRun();
    const QFileInfo source(m_filePath);
    QString folder = options.contains(QStringLiteral("outputPath"))
                         ? options.value(QStringLiteral("outputPath")).toString()
                         : QString();
    // Without an output folder in the options, the parts go beside the source file.
    if (folder.isEmpty())
        folder = source.path();
    // The complete base name drops just the last suffix: /docs/report.v2.pdf gives
    // /docs/report.v2_Splitted.
    const QString output = QStringLiteral("%1/%2_Splitted").arg(folder, source.completeBaseName());
    // The combo index goes to the plug-in as the method number, so reordering the entries would
    // change what is asked for. Method 1 with 3 files gives method=1;pages=3, and custom text
    // gives method=2;pages=1-2,3-6.
    const QStringList body{
        QStringLiteral("-i"),       QString::fromLatin1(PluginProcess::EncodePath(m_filePath)),
        QStringLiteral("-operate"), QStringLiteral("split"),
        QStringLiteral("-options"), QStringLiteral("method=%1;pages=%2").arg(QString::number(method), value)};
    StartRun(body, output, m_password);
    m_abort = false;
    SetOutputPath(output);
    return true;
}

// The signal goes out last, so listeners run after the abort flag and the base class bookkeeping
// are up to date.
void SplitPDFItem::RunEnded(bool success, bool abort)
{
    m_abort = abort;
    TakeRunEnd(success);
    emit SignalProcessFinished(success, abort);
}

// The abort flag is raised only while a run is active, yet Cancel is passed on to an idle run as
// well. RunEnded later overwrites the flag with the value it receives.
bool SplitPDFItem::Cancel()
{
    if (m_run && m_run->IsRunning())
        m_abort = true;
    if (m_run)
        m_run->Cancel();
    return true;
}

// The check box is disabled by SetState while busy, so its enabled state serves here as the test
// for an idle row.
void SplitPDFItem::enterEvent(QEvent* event)
{
    if (m_check->isEnabled())
        m_deleteButton->show();
    BasePDFItem::enterEvent(event);
}

// After success SetState leaves the delete button on show permanently, so leaving the row must not
// hide it.
void SplitPDFItem::leaveEvent(QEvent* event)
{
    if (State() != kState_Success)
        m_deleteButton->hide();
    BasePDFItem::leaveEvent(event);
}
