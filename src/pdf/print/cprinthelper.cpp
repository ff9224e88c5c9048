/*
 * Loads a document, runs a Qt dialog over it and paints the chosen pages, each scaled to fit and
 * centred. Print and Preview both fill m_document first, since SlotPrintDocument and SlotPrintPage
 * draw from it, and release it once the dialog is done. While a document is held, both return at
 * once.
 */
#include "cprinthelper.h"

#include "pdfdocument.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// A strip of a page holds at most this many pixels, so a page prints in bounded memory at any
// printer resolution.
constexpr double kStripPixels = 4.0 * 1024 * 1024;

} // namespace

CPrintHelper::CPrintHelper(QObject* parent) : QObject(parent)
{
    PDFCORE_INIT_INFO info{};
    PDFCORE_Init(&info);
}

// Defined here because the header only forward-declares PdfDocument, and unique_ptr needs the
// complete type to delete it.
CPrintHelper::~CPrintHelper() = default;

bool CPrintHelper::LoadDocument(const QString& path, const QString& password)
{
    if (m_document)
        return false;
    // Kept local until it has loaded, so a failed load leaves m_document empty and a later try can
    // succeed.
    auto document = std::make_unique<PdfDocument>(true);
    if (document->LoadFile(path.toUtf8().constData(), password.toUtf8().constData()) != 0)
        return false;
    m_document = std::move(document);
    return true;
}

int CPrintHelper::GetPageCount() const
{
    return m_document ? m_document->GetPageCount() : 0;
}

void CPrintHelper::Print(const QString& path, const QString& password, QWidget* parent)
{
    if (m_document || !LoadDocument(path, password))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, GetPageCount());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        SlotPrintDocument(&printer);
    m_document.reset();
}

void CPrintHelper::Preview(const QString& path, const QString& password, QWidget* parent)
{
    if (m_document || !LoadDocument(path, password))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, GetPageCount());
    QPrintPreviewDialog dialog(&printer, parent);
    // The dialog emits this during exec(), again whenever the preview must be redrawn, so the
    // document has to stay loaded until exec() returns.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &CPrintHelper::SlotPrintDocument);
    dialog.exec();
    m_document.reset();
}

void CPrintHelper::SlotPrintDocument(QPrinter* printer)
{
    if (!m_document || !printer)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const int count = GetPageCount();
    // Qt's pages count from 1, and 0 means no range was set. With 10 pages, a range of 3 to 15
    // prints 3 to 10.
    const int from = printer->fromPage() > 0 ? printer->fromPage() : 1;
    const int to = printer->toPage() > 0 ? qMin(printer->toPage(), count) : count;
    for (int page = from; page <= to; ++page) {
        // begin() has already opened the first sheet.
        if (page > from)
            printer->newPage();
        SlotPrintPage(page - 1, &painter, printer);
    }
    painter.end();
}

void CPrintHelper::SlotPrintPage(int index, QPainter* painter, QPrinter* printer)
{
    if (!m_document || !painter || !printer)
        return;
    const PDFCORE_PAGE_SIZE size = m_document->GetPageSize(index);
    if (!(size.width > 0) || !(size.height > 0))
        return;
    const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
    // Device pixels per point; the smaller ratio keeps the whole page inside the area.
    const double scale = qMin(area.width() / double(size.width), area.height() / double(size.height));
    if (!(scale > 0))
        return;
    painter->save();
    painter->translate(area.width() / 2.0, area.height() / 2.0);
    const QPointF corner(-size.width * scale / 2.0, -size.height * scale / 2.0);
    // The page goes down in strips of the whole width, each rendered and drawn on its own.
    const double stripPoints = qMax(1.0, kStripPixels / (size.width * scale * scale));
    // For a 600 x 800 point page at scale 8, a strip is 4194304 / (600 * 64), about 109 points, so
    // eight strips, the last cut at the page's end.
    for (double top = 0; top < size.height; top += stripPoints) {
        const PDFCORE_RECT strip{0, float(top), size.width,
                                 float(qMin<double>(size.height, top + stripPoints))};
        const PdfBitmapPtr bitmap =
            m_document->RenderPageBitmap(index, PDFCORE_BITMAP_RGBX, float(scale), 0, &strip, 0, nullptr);
        if (!bitmap)
            break;
        // QImage only wraps the bitmap's memory; copy() gives it pixels of its own.
        const QImage image = QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                                    PDFCORE_GetBitmapHeight(bitmap.get()),
                                    PDFCORE_GetBitmapStride(bitmap.get()), QImage::Format_RGBX8888)
                                 .copy();
        painter->drawImage(corner + QPointF(0, top * scale), image);
    }
    painter->restore();
}
