// The life of one print dialog: opening over the document window, the print job with its
// progress popup, cancelling, and closing.
#include "pdfprintbox.h"

#include "cprintrender.h"
#include "printprogresswidget.h"

#include <cfilechooser.h>
#include <cgareportmanager.h>
#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStorageInfo>

#include <celidedlabel.h>

namespace {

// Carries one print dialog from opening to closing. Init loads the document into the print engine
// and fills the controls, and exec() then runs until the dialog is done. A click on Print takes
// the settings once, asks for a file if the job goes into one, checks the disk space, shows the
// popup and starts the engine, whose finished slot closes the dialog or keeps it open. m_render
// stays set only when Init succeeds, and m_progress exists from the first started job on.
PdfPrintBox::FreeSpaceSource g_freeSpace;

// A job of the document's own page content holds each page once, so it is about the size of
// the document, plus a little per sheet side. A job of pictures takes about 0.8 MB per A4 sheet
// side at 300 dpi, growing with the paper's area and the square of the resolution.
qint64 EstimatedSpoolBytes(const PrintSettings& settings, int dpi, const QString& document)
{
    if (CPrintRender::JobIsVectors(settings))
        return QFileInfo(document).size() + qint64(4096) * settings.sheets.size();
    constexpr double kBytesPerA4At300 = 800.0 * 1024;
    const double area = double(settings.paperSize.width()) * settings.paperSize.height() / (595.0 * 842.0);
    // Doubling the resolution takes four times the room: 10 A4 sides at 600 dpi have an area of 1
    // and a scale of 4, so 819,200 * 4 * 10 = 32,768,000 bytes.
    const double scale = (dpi / 300.0) * (dpi / 300.0);
    return qint64(kBytesPerA4At300 * area * scale * settings.sheets.size());
}

} // namespace

void PdfPrintBox::SetFreeSpaceForTest(FreeSpaceSource source)
{
    g_freeSpace = std::move(source);
}

bool PdfPrintBox::HasRoomForJob(const PrintSettings& settings)
{
    // The job is spooled beside the PDF file it becomes, or in the temporary folder for a printer.
    const QString folder =
        settings.outputFile.isEmpty() ? QDir::tempPath() : QFileInfo(settings.outputFile).absolutePath();
    const qint64 needed = EstimatedSpoolBytes(settings, m_render->GetResolution(), m_render->DocumentPath());
    // QStorageInfo answers -1 when it has no valid volume for the folder. A negative figure means
    // the space is unknown, and the job is then let through.
    const qint64 free = g_freeSpace ? g_freeSpace(folder) : QStorageInfo(folder).bytesAvailable();
    if (free < 0 || needed <= free)
        return true;
    constexpr double kMegabyte = 1024.0 * 1024.0;
    OX_LOG_INFO(QStringLiteral("print: job of about %1 bytes refused, %2 bytes free in %3")
                    .arg(needed)
                    .arg(free)
                    .arg(folder));
    // The three values go in with one arg() call, so a percent sign and digit in the folder name
    // are not taken for a placeholder.
    OxMessageBox::information(
        true, this, this, QString(), QObject::tr("Not Enough Disk Space"),
        QObject::tr("This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, "
                    "or print fewer pages, and try again.")
            .arg(QString::number(needed / kMegabyte, 'f', 0), QDir::toNativeSeparators(folder),
                 QString::number(free / kMegabyte, 'f', 0)),
        QMessageBox::Ok, 332);
    return false;
}

void ShowPrintDialog(const QString& path, const QString& password, QWidget* window, int currentPage,
                     const QString& documentPath)
{
    // The box lives on the stack and exec() blocks, so the dialog and its engine are gone when
    // this returns. When Init fails it has already told the user why.
    PdfPrintBox box(window);
    if (!box.Init(window, path, password, currentPage, documentPath))
        return;
    box.ShowMask(window, false);
    box.exec();
}

// The entry that PrintModuleLoader finds by name when it loads this library.
extern "C" Q_DECL_EXPORT void KorvanShowPrintDialog(const QString& path, const QString& password,
                                                    QWidget* window, int currentPage,
                                                    const QString& documentPath)
{
    ShowPrintDialog(path, password, window, currentPage, documentPath);
}

bool PdfPrintBox::Init(QWidget* window, const QString& path, const QString& password, int currentPage,
                       const QString& documentPath)
{
    // A set m_render marks an earlier successful Init. Both failure paths below reset it, so that
    // Init can be tried again.
    if (m_render)
        return true;
    m_render = std::make_unique<CPrintRender>(this);
    if (!m_render->LoadDocument(path, password)) {
        m_render.reset();
        OX_LOG_INFO(QStringLiteral("print: the document cannot be read for printing."));
        OxMessageBox::information(true, window, window, QString(), QObject::tr("Printing Error"),
                                  QObject::tr("Corrupt or problematic PDF file. Unable to print."),
                                  QMessageBox::Ok, 332);
        return false;
    }
    m_documentPath = documentPath.isEmpty() ? path : documentPath;
    m_currentPage = currentPage;
    if (!InitPrinters()) {
        OX_LOG_INFO(QStringLiteral("print: no printer installed."));
        // Without a printer the job can still go into a PDF file.
        const int answer = OxMessageBox::information(
            true, window, window, QString(), QObject::tr("No Printer Found"),
            QObject::tr("Please connect a printer or check your system settings to continue printing."),
            QObject::tr("Cancel"), QString(), QObject::tr("Print to PDF File"));
        if (answer != 3) {
            m_render.reset();
            return false;
        }
        // The entry goes in first: an item added to an empty list becomes the current one, and the
        // two calls after it read the current text.
        m_printerList->addItem(FilePrinterName());
        FillPapers();
        TakePrinterMargins();
    }
    InitConnect();
    const QString name = QFileInfo(m_documentPath).fileName();
    m_nameLabel->setText(name);
    m_nameLabel->setToolTip(name);
    const QString count = QString::number(m_render->GetPageCount());
    m_totalLabel->setText(QStringLiteral(" / ") + count);
    m_rangeEdit->setText(QStringLiteral("1-") + count);
    // The sheets need the engine's page count and the paper and margins taken above. The engine
    // counts sheets from 0, unlike the page editor.
    BuildSheets();
    m_render->RenderPageToWidget(0, GetPrintSettings());
    return true;
}

void PdfPrintBox::ShowProgressWidget()
{
    if (!m_progress) {
        m_progress = new PrintProgressWidget(this);
        // Queued, so that cancelling and hiding run from the event loop, after the popup's own
        // handler has returned.
        connect(m_progress, &PrintProgressWidget::SignalCancelPrint, this, &PdfPrintBox::SlotCancelPrint,
                Qt::QueuedConnection);
        connect(m_progress, &PrintProgressWidget::SignalCloseWidget, this,
                &PdfPrintBox::SlotCloseProgressWidget, Qt::QueuedConnection);
    }
    m_progress->show();
    m_progress->raise();
    m_progress->move(0, 0);
    m_progress->resize(size());
}

void PdfPrintBox::SlotClickedPrint()
{
    OxBase::CGaReportManager::getInstance()->SendGaReport(QStringLiteral("Print"), QString(), false);
    PrintSettings settings = GetPrintSettings();
    if (settings.printerName == FilePrinterName()) {
        const QFileInfo document(m_documentPath);
        // For report.v2.pdf the proposal is report.v2_print.pdf, in the document's own folder.
        const QString proposed =
            document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral("_print.pdf"));
        const QString file =
            CFileChooser::GetSaveFileName(this, QObject::tr("Print to PDF File"), proposed,
                                          QObject::tr("PDF Files") + QStringLiteral(" (*.pdf)"));
        if (file.isEmpty())
            return;
        settings.outputFile = file;
    }
    // This must follow the file choice, because outputFile decides which folder is measured. A
    // refusal leaves the dialog open with no popup shown.
    if (!HasRoomForJob(settings))
        return;
    ShowProgressWidget();
    m_progress->Start(m_nameLabel->text(), m_sheets.size());
    OX_LOG_INFO(QStringLiteral("print: job of %1 sheet sides started.").arg(m_sheets.size()));
    m_render->RenderPageToDevice(settings);
}

void PdfPrintBox::SlotPageRenderToDeviceProgress(int value, int count)
{
    if (m_progress)
        m_progress->SetProgress(value, count);
}

// Ends a job in one of three ways. Success accepts the dialog and a cancelled job rejects it, and
// both go through done(), which remembers the printer. Since ok is false for cancelled and failed
// jobs alike, the engine is asked which it was; after a failure the dialog stays open.
void PdfPrintBox::SlotPageRenderToDeviceFinished(bool ok)
{
    if (ok) {
        OX_LOG_INFO(QStringLiteral("print: job finished."));
        accept();
        return;
    }
    if (m_render && m_render->IsJobCancelled()) {
        // A cancelled job printed nothing; the dialog closes as the user asked.
        OX_LOG_INFO(QStringLiteral("print: job cancelled."));
        reject();
        return;
    }
    OX_LOG_INFO(QStringLiteral("print: job failed."));
    // The popup tells the user; its OK closes it and the dialog keeps every choice.
    if (m_progress)
        m_progress->ShowError();
}

void PdfPrintBox::SlotCancelPrint()
{
    // Only passes the request on. The dialog closes later, when the finished slot finds the job
    // cancelled.
    if (m_render)
        m_render->CancelRender();
}

void PdfPrintBox::SlotCloseProgressWidget()
{
    if (m_progress)
        m_progress->hide();
}

void PdfPrintBox::keyPressEvent(QKeyEvent* event)
{
    // QDialog rejects on Escape, which would close the dialog and destroy its engine under a
    // running job, so the key is swallowed while the popup is visible.
    if (event->key() == Qt::Key_Escape && m_progress && m_progress->isVisible()) {
        event->accept();
        return;
    }
    QWKDialog::keyPressEvent(event);
}
