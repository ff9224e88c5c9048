/*
 * Builds the list row of one file and turns it, with the options of the page, into one plug-in
 * run. SetFile fills the row; Start locks it, has BuildRun write the arguments and the output
 * path, and hands both to the base class. When the run ends, RunEnded records the outcome and
 * signals the page, which answers with SetState. The status stack itself holds the state, and
 * m_lastRunFailed carries the outcome to the clean-up in SetState, so the flag has to be set
 * before the signal goes out.
 */
#include "commonpdfitem.h"

#include "basepdftool.h"
#include "pluginprocess.h"
#include "toolpageparts.h"
#include "toolspinner.h"

#include <celidedlabel.h>
#include <cfileutils.h>
#include <oxapplication.h>
#include <waitingspinnerwidget.h>

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

namespace {

QString Text(const QVariantMap& options, const char* key)
{
    return options.value(QLatin1String(key)).toString();
}

bool IsPartnerEdition()
{
    OxApplication* app = OxApplication::getInstance();
    return app && app->IsPellamProduct();
}

} // namespace

CommonPDFItem::CommonPDFItem(int toolId, QWidget* parent) : BasePDFItem(parent), m_toolId(toolId)
{
    InitView();
    InitConnect();
    UpdateText();
}

void CommonPDFItem::UpdateText()
{
    m_cancelled->setText(CancelledStatusText());
}

QWidget* CommonPDFItem::StatusWidget() const
{
    return m_status;
}

CommonPDFItem::CommonPDFItem(QWidget* parent) : CommonPDFItem(BasePDFTool::kTool_PDF2Word, parent) {}

void CommonPDFItem::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(12, 0, 0, 0);

    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("chk_box"));
    m_check->setChecked(true);
    m_check->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_check);

    m_name = new CElidedLabel(this);
    m_name->setObjectName(QStringLiteral("label_normal"));
    m_name->setMinimumWidth(130);
    layout->addWidget(m_name, 1);
    layout->addSpacing(8);

    // The widths 158 here, 130 for the status and 88 for the buttons repeat those of the titles in
    // the list head of the page; change them in both places or the columns drift apart.
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("label_normal"));
    m_size->setFixedWidth(158);
    m_size->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_size);

    auto* rangeBox = new QHBoxLayout;
    rangeBox->setSpacing(4);
    rangeBox->setContentsMargins(0, 0, 0, 0);
    m_range = new QLineEdit(this);
    m_range->setObjectName(QStringLiteral("line_edit"));
    m_range->setFixedSize(68, 24);
    // The pattern limits the characters, and an empty text passes too. BuildRun sends the text on
    // as it stands, for example "1,3-5".
    m_range->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9,-]*$")), m_range));
    rangeBox->addWidget(m_range);
    m_pages = new QLabel(this);
    m_pages->setObjectName(QStringLiteral("label_normal"));
    m_pages->setFixedSize(68, 24);
    rangeBox->addWidget(m_pages);
    layout->addLayout(rangeBox);

    const ToolRowStatus status = BuildToolRowStatus(this, 5, 2, 3);
    m_status = status.stack;
    m_status->setFixedWidth(130);
    m_spinner = status.spinner;
    m_cancelled = status.cancelled;
    layout->addWidget(m_status);

    auto* buttons = new QWidget(this);
    buttons->setFixedWidth(88);
    auto* buttonBox = new QHBoxLayout(buttons);
    buttonBox->setAlignment(Qt::AlignCenter);
    buttonBox->setSpacing(8);
    buttonBox->setContentsMargins(0, 0, 0, 0);
    auto makeButton = [buttons, buttonBox](const char* name) {
        auto* button = new QPushButton(buttons);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(24, 24);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        buttonBox->addWidget(button);
        return button;
    };
    m_fileButton = makeButton("button_file");
    m_folderButton = makeButton("button_folder");
    m_deleteButton = makeButton("button_delete");
    layout->addWidget(buttons);

    // This is a range test on the enumerators, so the tools that convert from PDF have to stay
    // next to each other, with Word first and Image last.
    const bool pdfTo = m_toolId >= BasePDFTool::kTool_PDF2Word && m_toolId <= BasePDFTool::kTool_PDF2Image;
    m_size->setVisible(m_toolId == BasePDFTool::kTool_CompressPDF);
    m_range->setVisible(pdfTo);
    m_pages->setVisible(pdfTo);
}

void CommonPDFItem::InitConnect()
{
    connect(m_check, &QCheckBox::clicked, this, &BasePDFItem::SignalClickedCheckBox);
    connect(m_fileButton, &QPushButton::clicked, this, &BasePDFItem::SignalClickedOpenFile);
    connect(m_folderButton, &QPushButton::clicked, this, &BasePDFItem::SignalClickedOpenFolder);
    connect(m_deleteButton, &QPushButton::clicked, this, &BasePDFItem::SignalClickedDelete);
}

// Refuses a missing file, and on the Office page a suffix outside the Office list, before anything
// is changed, so a false result leaves the row as it was. With a page count of 12 the row shows "
// / 12" and the range starts as "1-12", the whole document.
bool CommonPDFItem::SetFile(const QString& path, const QString& password, int pageCount)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    if (m_toolId == BasePDFTool::kTool_Office2PDF &&
        !OfficeSuffixes(false).contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        return false;
    m_password = password;
    SetSourceFile(path);
    m_pageCount = pageCount;
    m_name->setText(m_fileName);
    m_name->setToolTip(m_fileName);
    UpdateSizeText();
    m_pages->setText(QStringLiteral(" / %1").arg(pageCount));
    m_range->setText(QStringLiteral("1-%1").arg(pageCount));
    return true;
}

// Shows the source size, and after a successful compression the output size behind it. It asks
// State(), so SetState has to switch the stack before it calls this.
void CommonPDFItem::UpdateSizeText()
{
    QString text = OxBase::CFileUtils::FormatFileSize(m_fileSize);
    if (m_toolId == BasePDFTool::kTool_CompressPDF && State() == kState_Success) {
        const QFileInfo output(m_outputPath);
        if (output.isFile())
            text += QStringLiteral(" | ") + OxBase::CFileUtils::FormatFileSize(output.size());
    }
    m_size->setText(text);
}

int CommonPDFItem::State()
{
    return m_status->currentIndex();
}

// The state number is also the page index in the status stack, so the two orders have to match. A
// failure reason survives a change to kState_Faild and is cleared by a change to another state.
void CommonPDFItem::SetState(int state)
{
    m_status->setCurrentIndex(state);
    const bool busy = state == kState_Waiting || state == kState_Processing;
    m_check->setEnabled(!busy);
    m_range->setEnabled(!busy);
    const bool done = state == kState_Success;
    m_fileButton->setVisible(done);
    m_folderButton->setVisible(done);
    m_deleteButton->setVisible(done);
    // animateClick toggles the box and emits clicked, so a checked row is unchecked after its
    // success and the page recounts. The box has to be enabled before this, because a disabled
    // button ignores the call.
    if (done)
        m_check->animateClick(100);
    else if (state == kState_Faild || state == kState_Cancelled)
        RemoveOutputFile();
    if (state != kState_Faild)
        SetFailureReason(QString());
    if (state == kState_Processing)
        m_spinner->start();
    else
        m_spinner->stop();
    if (m_toolId == BasePDFTool::kTool_CompressPDF)
        UpdateSizeText();
}

void CommonPDFItem::RemoveOutputFile()
{
    // Only the output of a run that failed is partial; a row failed because the batch stopped
    // before it keeps the result of its earlier successful run.
    if (!m_lastRunFailed)
        return;
    // Cleared first, so a further change to a failed or cancelled state leaves the disk alone. A
    // path that names a folder or nothing is not touched.
    m_lastRunFailed = false;
    if (QFileInfo(m_outputPath).isFile())
        QFile::remove(m_outputPath);
}

bool CommonPDFItem::IsChecked()
{
    return m_check->isChecked();
}

void CommonPDFItem::SetChecked(bool checked)
{
    m_check->setChecked(checked);
}

// Writes the arguments and output path for the row's tool. For /in/a.pdf with format docx, pages
// 1-12 and no name or folder in the options, the options argument is "format=docx;pages=1-12" and
// the wanted output /in/a.docx. On false, body already holds the input pair, so the caller has to
// drop it.
bool CommonPDFItem::BuildRun(const QVariantMap& options, QStringList* body, QString* output) const
{
    const QFileInfo source(m_filePath);
    const QString format = Text(options, "format");
    QString name = Text(options, "fileName");
    if (name.isEmpty())
        name = source.completeBaseName();
    QString folder = Text(options, "outputPath");
    if (folder.isEmpty())
        folder = source.path();
    const QString pages = m_range->text();
    bool unique = true;
    const QString input = QString::fromLatin1(PluginProcess::EncodePath(m_filePath));
    *body = QStringList{QStringLiteral("-i"), input};
    switch (m_toolId) {
    // The arg overload with several strings replaces the markers in one pass, so a "%1" inside a
    // file name stays plain text.
    case BasePDFTool::kTool_PDF2Word:
        *body << "-convert"
              << "pdf2office"
              << "-options" << QStringLiteral("format=%1;pages=%2").arg(format, pages);
        *output = QStringLiteral("%1/%2.%3").arg(folder, name, format);
        break;
    case BasePDFTool::kTool_PDF2Excel:
        *body << "-convert"
              << "pdf2office"
              << "-options" << QStringLiteral("format=excel;pages=%1").arg(pages);
        *output = QStringLiteral("%1/%2.xlsx").arg(folder, name);
        break;
    case BasePDFTool::kTool_PDF2PPT:
        *body << "-convert"
              << "pdf2office"
              << "-options" << QStringLiteral("format=pptx;pages=%1").arg(pages);
        *output = QStringLiteral("%1/%2.pptx").arg(folder, name);
        break;
    case BasePDFTool::kTool_PDF2Image: {
        const int method = options.value(QStringLiteral("method")).toInt();
        *body << "-convert"
              << "pdf2image"
              << "-options"
              << QStringLiteral("format=%1;pages=%2;method=%3;dpi=%4")
                     .arg(format, pages, QString::number(method),
                          QString::number(options.value(QStringLiteral("dpi")).toInt()));
        // Method 0, one image for all pages, names a file that is made unique below. Otherwise the
        // path has no suffix and is used as it is.
        unique = method == 0;
        *output = unique ? QStringLiteral("%1/%2.%3").arg(folder, name, format)
                         : QStringLiteral("%1/%2").arg(folder, name);
        break;
    }
    case BasePDFTool::kTool_Office2PDF: {
        const QString suffix = source.suffix();
        QString kind;
        if (WordSuffixes(false).contains(suffix, Qt::CaseInsensitive))
            kind = QStringLiteral("word2pdf");
        else if (ExcelSuffixes(false).contains(suffix, Qt::CaseInsensitive))
            kind = QStringLiteral("excel2pdf");
        else if (PowerPointSuffixes(false).contains(suffix, Qt::CaseInsensitive))
            kind = QStringLiteral("ppt2pdf");
        else
            return false;
        *body << "-convert" << kind;
        *output = QStringLiteral("%1/%2.pdf").arg(folder, name);
        break;
    }
    case BasePDFTool::kTool_CompressPDF:
        *body << "-operate"
              << "compress"
              << "-options" << QStringLiteral("level=%1").arg(Text(options, "level"));
        *output = QString::fromUtf8(IsPartnerEdition() ? "%1/%2_已压缩.pdf" : "%1/%2_Compressed.pdf")
                      .arg(folder, name);
        break;
    default:
        return false;
    }
    if (unique)
        *output = OxBase::CFileUtils::getUniqueFileName(*output, QString());
    return true;
}

// Returns true on both paths; a row that cannot run reports its failure through the signal
// instead.
bool CommonPDFItem::Start(const QVariantMap& options)
{
    SetState(kState_Processing);
    DropRun();
    m_lastRunFailed = false;
    QStringList body;
    QString output;
    // The report is queued because the page may still be in the loop that marks the later rows as
    // waiting; an end delivered inside that loop would start the next row too early. With this as
    // the context, the call is dropped if the row is deleted first.
    if (!BuildRun(options, &body, &output)) {
        // Not a run this row's tool can make: it ends at once as failed, like a run that could
        // not start, so the page goes on.
        QMetaObject::invokeMethod(
            this,
            [this] {
                SetFailureReason(QObject::tr("This tool cannot convert this file."));
                RunEnded(false, false);
            },
            Qt::QueuedConnection);
        return true;
    }
    StartRun(body, output, m_password);
    SetOutputPath(output);
    return true;
}

void CommonPDFItem::RunEnded(bool success, bool abort)
{
    m_lastRunFailed = !success;
    TakeRunEnd(success);
    emit SignalProcessFinished(success, abort);
}

// This asks the process to stop and leaves the row's state alone; the state changes when the end
// of the run reaches the page. Without a run the call does nothing.
bool CommonPDFItem::Cancel()
{
    if (m_run)
        m_run->Cancel();
    return true;
}

void CommonPDFItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

// An enabled check box stands for a row that is neither waiting nor processing, so a row in a
// batch offers no delete button.
void CommonPDFItem::enterEvent(QEvent* event)
{
    if (m_check->isEnabled())
        m_deleteButton->show();
    BasePDFItem::enterEvent(event);
}

// After a success the delete button belongs to the visible result buttons and stays.
void CommonPDFItem::leaveEvent(QEvent* event)
{
    if (State() != kState_Success)
        m_deleteButton->hide();
    BasePDFItem::leaveEvent(event);
}
