// The print dialog's printers: the printer and paper lists, the remembered printer, the margins
// and settings the printer gives, and its properties dialog, whose confirmed settings become the
// printer's own.
#include "pdfprintbox.h"

#include "cprinteroptions.h"
#include "marginbox.h"

#include <cfileutils.h>
#include <oxapplication.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>

namespace {

const QStringList* g_testPrinters = nullptr;
PdfPrintBox::PropertiesAnswer g_propertiesAnswer;

QString RecordPath()
{
    OxApplication* app = OxApplication::getInstance();
    const QString cache =
        app ? app->AppCacheDirPath()
            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache");
    const QString folder = cache + QStringLiteral("/print/");
    OxBase::CFileUtils::MakeDirPath(folder);
    return folder + QStringLiteral("record.ini");
}

// The papers a PDF file is offered in, and a printer that names none.
QList<QPageSize> StandardPapers()
{
    QList<QPageSize> papers;
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3,
                                     QPageSize::A5, QPageSize::B5, QPageSize::Executive, QPageSize::Tabloid})
        papers << QPageSize(id);
    return papers;
}

} // namespace

QVariant GetPrintRecordValue(const QString& key)
{
    QSettings record(RecordPath(), QSettings::IniFormat);
    return record.contains(key) ? record.value(key) : QVariant();
}

void SetPrintRecordValue(const QString& key, const QVariant& value)
{
    QSettings record(RecordPath(), QSettings::IniFormat);
    record.setValue(key, value);
    record.sync();
}

QString PdfPrintBox::FilePrinterName()
{
    return QObject::tr("Print to PDF File");
}

void PdfPrintBox::SetPrintersForTest(const QStringList* printers)
{
    g_testPrinters = printers;
}

void PdfPrintBox::SetPropertiesAnswer(PropertiesAnswer answer)
{
    g_propertiesAnswer = std::move(answer);
}

bool PdfPrintBox::InitPrinters()
{
    const QStringList printers = g_testPrinters ? *g_testPrinters : QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty())
        return false;
    // The installed printers, then the PDF file, which is always there.
    m_printerList->addItems(printers);
    m_printerList->addItem(FilePrinterName());
    const QString fallback = g_testPrinters ? QString() : QPrinterInfo::defaultPrinterName();
    QString name = GetPrintRecordValue(QStringLiteral("printer_name")).toString();
    if (name.isEmpty() || m_printerList->findText(name) < 0)
        name = fallback;
    const int index = m_printerList->findText(name);
    if (index >= 0)
        m_printerList->setCurrentIndex(index);
    FillPapers();
    TakePrinterMargins();
    LoadPrinterDefaults();
    return true;
}

void PdfPrintBox::FillPapers()
{
    m_papers.clear();
    const QString name = m_printerList->currentText();
    if (name != FilePrinterName()) {
        for (const QPageSize& paper : QPrinterInfo::printerInfo(name).supportedPageSizes()) {
            if (paper.isValid())
                m_papers << paper;
        }
    }
    if (m_papers.isEmpty())
        m_papers = StandardPapers();
    m_paperList->clear();
    for (const QPageSize& paper : m_papers)
        m_paperList->addItem(paper.name());
}

QPageSize PdfPrintBox::SelectedPaper() const
{
    const int index = m_paperList->currentIndex();
    return index >= 0 && index < m_papers.size() ? m_papers[index] : QPageSize();
}

void PdfPrintBox::TakePrinterMargins()
{
    const QString name = m_printerList->currentText();
    if (name.isEmpty())
        return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        QPrinter file(QPrinter::ScreenResolution);
        file.setOutputFormat(QPrinter::PdfFormat);
        m_margins = file.pageLayout().marginsPoints();
        return;
    }
    QPrinter printer(info, QPrinter::ScreenResolution);
    m_margins = printer.pageLayout().marginsPoints();
}

void PdfPrintBox::SlotPrinterChanged(int)
{
    {
        const QSignalBlocker blocker(m_paperList);
        FillPapers();
    }
    if (!m_printerList->currentText().isEmpty())
        TakePrinterMargins();
    LoadPrinterDefaults();
    SlotRefreshPage();
}

bool PdfPrintBox::LoadPrinterDefaults()
{
    const QString name = m_printerList->currentText();
    if (name.isEmpty())
        return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        // The PDF file, or a printer the system no longer knows: the paper of the locale.
        QPrinter file(QPrinter::ScreenResolution);
        file.setOutputFormat(QPrinter::PdfFormat);
        ReadPrinter(file);
        return false;
    }
    // Qt gives the printer's paper and two-sided default with the user's options applied, but
    // neither copies, collate nor orientation, nor a colour mode the driver does not list: the
    // destination's options give those.
    QPrinter printer(info, QPrinter::ScreenResolution);
    if (info.defaultPageSize().isValid())
        printer.setPageSize(info.defaultPageSize());
    printer.setColorMode(info.defaultColorMode());
    printer.setDuplex(info.defaultDuplexMode());
    CPrinterOptions::ToPrinter(CPrinterOptions::Read(name), info, &printer);
    ReadPrinter(printer);
    return true;
}

void PdfPrintBox::ReadPrinter(const QPrinter& printer)
{
    // The printer's values are the user's own from now on; a booklet shows its own over them again.
    if (m_bookletShown)
        m_flipList->setCurrentIndex(m_ownFlip);
    m_bookletShown = false;
    {
        const QSignalBlocker blocker(m_paperList);
        const int paper = m_paperList->findText(printer.pageLayout().pageSize().name());
        if (paper >= 0)
            m_paperList->setCurrentIndex(paper);
    }
    m_copiesBox->setValue(qMax(1, printer.copyCount()));
    m_collateCheck->setChecked(printer.collateCopies());
    {
        const QSignalBlocker blocker(m_grayCheck);
        m_grayCheck->setChecked(printer.colorMode() == QPrinter::GrayScale);
    }
    m_ownOrientation = printer.pageLayout().orientation() == QPageLayout::Portrait ? 0 : 1;
    const QPrinter::DuplexMode duplex = printer.duplex();
    if (duplex == QPrinter::DuplexNone) {
        m_duplexCheck->setChecked(false);
    } else {
        m_duplexCheck->setChecked(true);
        m_flipList->setCurrentIndex(duplex == QPrinter::DuplexLongSide || duplex == QPrinter::DuplexAuto ? 0
                                                                                                         : 1);
    }
    ApplyDuplexRule();
    ShowSheetLayout();
}

QPrinter::DuplexMode PdfPrintBox::GetDuplexMode() const
{
    if (m_modeGroup->checkedId() == 2)
        return m_bookletSubsetList->currentIndex() == 0 ? QPrinter::DuplexShortSide : QPrinter::DuplexNone;
    if (!m_duplexCheck->isChecked())
        return QPrinter::DuplexNone;
    return m_flipList->currentIndex() == 0 ? QPrinter::DuplexLongSide : QPrinter::DuplexShortSide;
}

void PdfPrintBox::WritePrinter(QPrinter* printer) const
{
    if (!printer)
        return;
    const QPageSize paper = SelectedPaper();
    if (paper.isValid())
        printer->setPageSize(paper);
    printer->setCopyCount(m_copiesBox->value());
    printer->setCollateCopies(m_collateCheck->isChecked());
    printer->setColorMode(m_grayCheck->isChecked() ? QPrinter::GrayScale : QPrinter::Color);
    // The user's own orientation, not the one a booklet or a preset count turns the sheets to.
    printer->setPageOrientation(m_ownOrientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer->setDuplex(GetDuplexMode());
}

bool PdfPrintBox::ShowPrinterProperties(QWidget* owner, const QString& printerName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::ScreenResolution);
    WritePrinter(&printer);
    bool confirmed = false;
    if (g_propertiesAnswer) {
        confirmed = g_propertiesAnswer(&printer);
    } else {
        QPrintDialog dialog(&printer, owner);
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (!confirmed)
        return false;
    if (printer.printerName() != printerName) {
        const int index = m_printerList->findText(printer.printerName());
        if (index >= 0)
            m_printerList->setCurrentIndex(index);
    }
    ReadPrinter(printer);
    // The confirmed settings become the printer's own, for the next opening and other programs; a
    // printer CUPS no longer knows, or options that cannot be written, leave things as they are.
    CPrinterOptions::Store(printer.printerName(), CPrinterOptions::FromPrinter(printer));
    return true;
}

void PdfPrintBox::SlotClickedPrinterSet()
{
    if (ShowPrinterProperties(this, m_printerList->currentText())) {
        BuildSheets();
        SlotRefreshPage();
    }
}

void PdfPrintBox::SlotClickedMargin()
{
    QPrinter printer(QPrinterInfo::printerInfo(m_printerList->currentText()), QPrinter::ScreenResolution);
    MarginBox box(this);
    box.SetPageLayout(printer.pageLayout());
    box.exec();
}

void PdfPrintBox::done(int result)
{
    if (!m_printerList->currentText().isEmpty())
        SetPrintRecordValue(QStringLiteral("printer_name"), m_printerList->currentText());
    QWKDialog::done(result);
}
