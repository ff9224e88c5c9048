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

#include <celidedlabel.h>

void ShowPrintDialog(const QString& path, const QString& password, QWidget* window, int currentPage)
{
    PdfPrintBox box(window);
    if (!box.Init(window, path, password, currentPage))
        return;
    box.ShowMask(window, false);
    box.exec();
}

// The entry that PrintModuleLoader finds by name when it loads this library.
extern "C" Q_DECL_EXPORT void KorvanShowPrintDialog(const QString& path, const QString& password,
                                                    QWidget* window, int currentPage)
{
    ShowPrintDialog(path, password, window, currentPage);
}

bool PdfPrintBox::Init(QWidget* window, const QString& path, const QString& password, int currentPage)
{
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
    m_documentPath = path;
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
        m_printerList->addItem(FilePrinterName());
        FillPapers();
        TakePrinterMargins();
    }
    InitConnect();
    const QString name = QFileInfo(path).fileName();
    m_nameLabel->setText(name);
    m_nameLabel->setToolTip(name);
    const QString count = QString::number(m_render->GetPageCount());
    m_totalLabel->setText(QStringLiteral(" / ") + count);
    m_rangeEdit->setText(QStringLiteral("1-") + count);
    BuildSheets();
    m_render->RenderPageToWidget(0, GetPrintSettings());
    return true;
}

void PdfPrintBox::ShowProgressWidget()
{
    if (!m_progress) {
        m_progress = new PrintProgressWidget(this);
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
        const QString proposed =
            document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral("_print.pdf"));
        const QString file =
            CFileChooser::GetSaveFileName(this, QObject::tr("Print to PDF File"), proposed,
                                          QObject::tr("PDF Files") + QStringLiteral(" (*.pdf)"));
        if (file.isEmpty())
            return;
        settings.outputFile = file;
    }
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
    if (event->key() == Qt::Key_Escape && m_progress && m_progress->isVisible()) {
        event->accept();
        return;
    }
    QWKDialog::keyPressEvent(event);
}
