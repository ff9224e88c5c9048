// The print engine: sheet sides composed of the document's own pages for a job, or drawn through
// the print rasteriser in bands of bounded memory for the preview and gray PDF files.
#include "cprintrender.h"

#include "cprintspooler.h"
#include "pdfprint.h"

#include <loggerobject.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// A band holds at most this many pixels (16 MB at 4 bytes each), so a page of any size and
// resolution is drawn in bounded memory.
constexpr qint64 kBandPixels = 4 * 1024 * 1024;

} // namespace

CPrintRender::CPrintRender(QObject* parent) : QObject(parent)
{
    PDFPRINT_Init();
}

CPrintRender::~CPrintRender()
{
    m_closing = true;
    m_cancel = true;
    if (m_previewThread.joinable())
        m_previewThread.join();
    if (m_deviceThread.joinable())
        m_deviceThread.join();
    if (m_doc)
        PDFPRINT_CloseDoc(m_doc);
    m_buffer.clear();
    PDFPRINT_Destroy();
}

bool CPrintRender::LoadDocument(const QString& path, const QString& password)
{
    std::lock_guard<std::mutex> guard(m_libraryMutex);
    const QByteArray secret = password.toUtf8();
    int error = 0;
    PDFPRINT_DOCUMENT doc = PDFPRINT_LoadFile(path.toLocal8Bit().constData(), secret.constData(), &error);
    if (!doc) {
        // A path the local encoding cannot spell is read through Qt instead.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.readAll();
            if (!bytes.isEmpty()) {
                m_buffer = bytes;
                error = 0;
                doc = PDFPRINT_LoadMem(m_buffer.constData(), m_buffer.size(), secret.constData(), &error);
            }
        }
    }
    if (!doc) {
        m_buffer.clear();
        return false;
    }
    const int count = PDFPRINT_GetPageCount(doc);
    if (count <= 0) {
        PDFPRINT_CloseDoc(doc);
        m_buffer.clear();
        return false;
    }
    m_path = path;
    m_doc = doc;
    m_pageCount = count;
    return true;
}

int CPrintRender::GetPageCount() const
{
    return m_pageCount;
}

void CPrintRender::SetResolution(int dpi)
{
    m_resolution = qBound(72, dpi, 1200);
}

QSizeF CPrintRender::PageSize(int page)
{
    double width = 0;
    double height = 0;
    std::lock_guard<std::mutex> guard(m_libraryMutex);
    if (!PDFPRINT_GetPageSize(m_doc, page, &width, &height) || width <= 0 || height <= 0)
        return QSizeF();
    return QSizeF(width, height);
}

void CPrintRender::DrawFrame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRect(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 1, rect.bottom() - 1)));
    painter.restore();
}

bool CPrintRender::DrawPage(QPainter& painter, const PrintCell& cell, int flags, const QRect& paper,
                            const std::atomic<bool>& stop)
{
    // Only the part of the page that lies on the paper is drawn, band after band.
    const QRect shown = cell.rect & paper;
    if (shown.isEmpty())
        return true;
    std::lock_guard<std::mutex> guard(m_libraryMutex);
    PDFPRINT_PAGE page = PDFPRINT_LoadPage(m_doc, cell.page);
    if (!page) {
        OX_LOG_ERROR(QStringLiteral("print: page %1 cannot be read").arg(cell.page + 1));
        return false;
    }
    const int bandHeight = int(qBound<qint64>(1, kBandPixels / shown.width(), shown.height()));
    QImage band(shown.width(), bandHeight, QImage::Format_RGBX8888);
    bool drawn = !band.isNull();
    for (int top = shown.top(); drawn && top <= shown.bottom() && !stop; top += bandHeight) {
        const int rows = qMin(bandHeight, shown.bottom() + 1 - top);
        PDFPRINT_BITMAP bitmap{band.bits(), band.width(), rows, int(band.bytesPerLine()), shown.left(), top};
        drawn = PDFPRINT_RenderPage(&bitmap, page, cell.rect.x(), cell.rect.y(), cell.rect.width(),
                                    cell.rect.height(), cell.rotation, flags) != 0;
        painter.drawImage(QPoint(shown.left(), top), band, QRect(0, 0, band.width(), rows));
    }
    if (!drawn)
        OX_LOG_ERROR(QStringLiteral("print: page %1 cannot be drawn").arg(cell.page + 1));
    if ((flags & PDFPRINT_PRINTING) && !stop)
        DrawPageText(painter, page, cell);
    PDFPRINT_ClosePage(page);
    return drawn;
}

void CPrintRender::DrawPageText(QPainter& painter, PDFPRINT_PAGE_S* page, const PrintCell& cell)
{
    PDFPRINT_TEXTLINE* lines = nullptr;
    const int count = PDFPRINT_GetTextLines(page, &lines);
    if (count <= 0)
        return;
    // The caller holds the library lock already; the page's size comes straight from the library.
    double width = 0;
    double height = 0;
    if (!PDFPRINT_GetPageSize(m_doc, cell.page, &width, &height) || width <= 0 || height <= 0) {
        PDFPRINT_FreeTextLines(lines, count);
        return;
    }
    // Page points to device pixels, the quarter turn included.
    QTransform toDevice;
    const QRectF rect(cell.rect);
    if (cell.rotation == 3) {
        const double sx = rect.width() / height;
        const double sy = rect.height() / width;
        toDevice = QTransform(0, -sy, sx, 0, rect.x(), rect.y() + sy * width);
    } else {
        toDevice = QTransform(rect.width() / width, 0, 0, rect.height() / height, rect.x(), rect.y());
    }
    // The words ride along unseen over the pixels, so a printed file can still be searched.
    QFont font;
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 0));
    for (int i = 0; i < count; ++i) {
        const QString text = QString::fromUtf8(lines[i].text);
        const double advance = metrics.horizontalAdvance(text);
        const double lineWidth = double(lines[i].x1 - lines[i].x0);
        const double lineHeight = double(lines[i].y1 - lines[i].y0);
        if (advance <= 0 || lineWidth <= 0 || lineHeight <= 0)
            continue;
        const QTransform local = QTransform::fromScale(lineWidth / advance, lineHeight / metrics.height()) *
                                 QTransform::fromTranslate(lines[i].x0, lines[i].y0);
        painter.setWorldTransform(local * toDevice);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    painter.restore();
    PDFPRINT_FreeTextLines(lines, count);
}

bool CPrintRender::DrawSheet(QPainter& painter, int sheet, const PrintSettings& settings, int flags,
                             float scale, bool onPrinter, const QRect& paper)
{
    // A job stops at its cancel flag; a preview only when the engine closes.
    const std::atomic<bool>& stop = onPrinter ? m_cancel : m_closing;
    if (!m_doc)
        return false;
    QVector<PrintCell> cells;
    int unread = 0;
    if (!LayoutSheet(
            settings, sheet, scale, onPrinter, m_pageCount, [this](int page) { return PageSize(page); },
            &cells, &unread))
        return false;
    // The preview shows the other pages with a blank in place of a page that cannot be read; on
    // paper that blank would pass for a printed page.
    if (onPrinter && unread > 0) {
        OX_LOG_ERROR(QStringLiteral("print: sheet %1 holds a page that cannot be read").arg(sheet + 1));
        return false;
    }
    bool drawn = true;
    for (const PrintCell& cell : cells) {
        if (stop)
            break;
        drawn = DrawPage(painter, cell, flags, paper, stop) && drawn;
        if (cell.frame)
            DrawFrame(painter, cell.rect);
    }
    return drawn;
}

bool CPrintRender::RenderSheetToImage(int sheet, const PrintSettings& settings)
{
    const QSize paper = SheetPaperSize(settings);
    if (paper.isEmpty())
        return false;
    QImage image(paper, QImage::Format_RGBX8888);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    int flags = 0;
    if (settings.grayscale)
        flags |= PDFPRINT_GRAYSCALE;
    if (settings.printAnnotations)
        flags |= PDFPRINT_ANNOT;
    bool ok = false;
    {
        QPainter painter(&image);
        ok = DrawSheet(painter, sheet, settings, flags, 1.0f, false, image.rect());
    }
    std::lock_guard<std::mutex> guard(m_previewMutex);
    m_preview = image;
    return ok;
}

QPixmap CPrintRender::GetPreviewPixmap() const
{
    return QPixmap::fromImage(GetPreviewImage());
}

QImage CPrintRender::GetPreviewImage() const
{
    std::lock_guard<std::mutex> guard(m_previewMutex);
    return m_preview;
}

bool CPrintRender::RenderSheetToPage(QPainter& painter, int sheet, float scale, const PrintSettings& settings)
{
    int flags = PDFPRINT_PRINTING;
    if (settings.grayscale)
        flags |= PDFPRINT_GRAYSCALE;
    if (settings.printAnnotations)
        flags |= PDFPRINT_ANNOT;
    // On paper the cells start at the printable area's corner; the whole sheet may be drawn on.
    const QSize paper = SheetPaperSize(settings);
    const QMargins margins = SheetMargins(settings);
    const QRect sheetRect(-int(float(margins.left()) * scale), -int(float(margins.top()) * scale),
                          int(float(paper.width()) * scale), int(float(paper.height()) * scale));
    return DrawSheet(painter, sheet, settings, flags, scale, true, sheetRect);
}

namespace {

// The page layout of the job's paper as the sheets are printed.
QPageLayout JobLayout(const PrintSettings& settings)
{
    const QMargins margins = SheetMargins(settings);
    return QPageLayout(QPageSize(settings.paperSize),
                       SheetOrientation(settings) ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(margins), QPageLayout::Point);
}

// Moves the finished file over the target in one step, so the target is whole or untouched.
bool ReplaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool CPrintRender::PrintToDevice(const PrintSettings& settings)
{
    m_cancel = false;
    m_jobCancelled = false;
    const bool toFile = !settings.outputFile.isEmpty();
    if ((!toFile && settings.printerName.isEmpty()) || !m_doc || settings.paperSize.isEmpty())
        return false;
    // The job is written to a file of its own first; only a complete job reaches its target.
    const QString folder = toFile ? QFileInfo(settings.outputFile).absolutePath() : QDir::tempPath();
    QTemporaryFile spool(folder + QStringLiteral("/.print-XXXXXX.pdf"));
    if (!spool.open())
        return false;
    spool.close();
    const QString title =
        settings.documentName.isEmpty() ? QFileInfo(m_path).fileName() : settings.documentName;

    // A job whose pages cannot be carried over is drawn as pictures too; not one with a page that
    // cannot be drawn, at which the pictures would fail as well, after drawing every sheet before it.
    const bool vectors = JobIsVectors(settings);
    bool undrawn = false;
    bool ok = vectors && WriteVectorJob(spool.fileName(), settings, &undrawn);
    if (!ok && vectors && !m_cancel && !undrawn)
        OX_LOG_INFO(QStringLiteral(
            "print: the pages cannot be carried over as they are; printing them as pictures."));
    if (!ok && !m_cancel && !undrawn)
        ok = WriteRasterJob(spool.fileName(), title, settings);
    if (m_cancel) {
        m_jobCancelled = true;
        return false;
    }
    if (!ok)
        return false;
    if (toFile) {
        if (!ReplaceFile(spool.fileName(), settings.outputFile))
            return false;
        spool.setAutoRemove(false);
        return true;
    }
    QString error;
    return CPrintSpooler::Submit(settings.printerName, spool.fileName(), title, settings, &error) > 0;
}

bool CPrintRender::JobIsVectors(const PrintSettings& settings)
{
    // A printer makes gray itself when the job asks for it; a gray PDF file has no printer to ask.
    return !(!settings.outputFile.isEmpty() && settings.grayscale);
}

bool CPrintRender::WriteVectorJob(const QString& path, const PrintSettings& settings, bool* undrawn)
{
    *undrawn = false;
    // The layout in 64ths of a point, so pages keep their sizes to a fraction of a point.
    constexpr float kUnits = 64.0f;
    PDFPRINT_JOB job = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_libraryMutex);
        job = PDFPRINT_NewJob(m_doc);
    }
    if (!job)
        return false;
    const QSize paper = SheetPaperSize(settings);
    const QMargins margins = SheetMargins(settings);
    const int flags = settings.printAnnotations ? PDFPRINT_ANNOT : 0;
    const int count = settings.sheets.size();
    bool ok = count > 0;
    for (int index = 0; index < count && ok && !m_cancel; ++index) {
        QVector<PrintCell> cells;
        int unread = 0;
        ok = LayoutSheet(
                 settings, index, kUnits, true, m_pageCount, [this](int page) { return PageSize(page); },
                 &cells, &unread) &&
             unread == 0;
        std::lock_guard<std::mutex> guard(m_libraryMutex);
        ok = ok && PDFPRINT_JobBeginSheet(job, paper.width(), paper.height());
        if (!ok)
            break;
        for (const PrintCell& cell : cells) {
            // On paper the cells start at the printable area's corner.
            const double x = margins.left() + cell.rect.x() / kUnits;
            const double y = margins.top() + cell.rect.y() / kUnits;
            const double width = cell.rect.width() / kUnits;
            const double height = cell.rect.height() / kUnits;
            if (ok && !PDFPRINT_JobPlacePage(job, cell.page, x, y, width, height, cell.rotation, flags)) {
                *undrawn = PDFPRINT_JobUndrawnPage(job) == cell.page;
                OX_LOG_ERROR((*undrawn ? QStringLiteral("print: page %1 cannot be drawn")
                                       : QStringLiteral("print: page %1 cannot be carried over"))
                                 .arg(cell.page + 1));
                ok = false;
            }
            if (ok && cell.frame)
                ok = PDFPRINT_JobDrawFrame(job, x, y, width, height);
        }
        ok = PDFPRINT_JobEndSheet(job) && ok;
        if (ok)
            emit SignalPageRenderToDeviceProgress(index + 1, count);
    }
    if (ok && !m_cancel) {
        std::lock_guard<std::mutex> guard(m_libraryMutex);
        ok = PDFPRINT_JobSave(job, QFile::encodeName(path).constData());
    }
    PDFPRINT_CloseJob(job);
    return ok && !m_cancel;
}

bool CPrintRender::WriteRasterJob(const QString& path, const QString& title, const PrintSettings& settings)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(m_resolution);
    printer.setDocName(title);
    printer.setColorMode(settings.grayscale ? QPrinter::GrayScale : QPrinter::Color);
    if (!printer.setPageLayout(JobLayout(settings)))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const float scale = qMin(float(printer.logicalDpiX()) / 72.0f, float(printer.logicalDpiY()) / 72.0f);
    bool ok = false;
    const int count = settings.sheets.size();
    for (int index = 0; index < count && !m_cancel; ++index) {
        if (index > 0 && !printer.newPage()) {
            ok = false;
            break;
        }
        ok = RenderSheetToPage(painter, index, scale, settings);
        if (!ok)
            break;
        emit SignalPageRenderToDeviceProgress(index + 1, count);
    }
    painter.end();
    return ok && !m_cancel;
}

void CPrintRender::RenderPageToWidget(int sheet, const PrintSettings& settings)
{
    std::lock_guard<std::mutex> guard(m_requestMutex);
    m_requestSheet = sheet;
    m_requestSettings = settings;
    m_hasRequest = true;
    if (m_previewBusy)
        return;
    m_previewBusy = true;
    // The previous worker has ended its loop; it only has to be joined.
    if (m_previewThread.joinable())
        m_previewThread.join();
    m_previewThread = std::thread([this] { PreviewLoop(); });
}

void CPrintRender::PreviewLoop()
{
    for (;;) {
        int sheet = 0;
        PrintSettings settings;
        {
            std::lock_guard<std::mutex> guard(m_requestMutex);
            if (!m_hasRequest || m_closing) {
                m_previewBusy = false;
                return;
            }
            sheet = m_requestSheet;
            settings = m_requestSettings;
            m_hasRequest = false;
        }
        const bool ok = RenderSheetToImage(sheet, settings);
        emit SignalPageRenderToWidgetFinished(ok);
    }
}

void CPrintRender::RenderPageToDevice(const PrintSettings& settings)
{
    if (m_deviceThread.joinable())
        m_deviceThread.join();
    m_deviceThread = std::thread([this, settings] {
        const bool ok = PrintToDevice(settings);
        emit SignalPageRenderToDeviceFinished(ok);
    });
}

void CPrintRender::CancelRender()
{
    m_cancel = true;
}
