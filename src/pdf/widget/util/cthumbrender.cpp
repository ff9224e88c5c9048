#include "cthumbrender.h"

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <utility>
#include <vector>

QString ThumbFileNameFromPath(const QString& path)
{
    QString name = path;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.remove(QLatin1Char(':'));
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return name;
    name.replace(QLatin1String(".pdf"), QLatin1String(".png"), Qt::CaseInsensitive);
    const int kMaxLength = 200;
    if (name.length() >= kMaxLength)
        name = name.right(kMaxLength);
    return name;
}

namespace {

Q_LOGGING_CATEGORY(lcThumbs, "korvan.thumbs")

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

void WritePngData(png_structp png, png_bytep data, png_size_t length)
{
    auto* file = static_cast<QFile*>(png_get_io_ptr(png));
    if (file->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

void FlushPngData(png_structp) {}

// A failed write costs only the picture: libpng's messages stay out of the log.
[[noreturn]] void FailPng(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// Encodes the image as 8-bit RGB, or RGBA when it has an alpha channel. Written here rather than
// through QImageWriter, which asks every image-format plug-in whether it writes PNG better and so
// loads them all (several libraries the program otherwise never maps) while a document's first
// page is on its way.
bool EncodePng(const QImage& image, QFile* file)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here; nothing between holds a resource of its own.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, file, WritePngData, FlushPngData);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A thumbnail is written once and read back a few times: the fastest compression without row
    // filters takes a quarter of the default's time and makes a file of about the same size.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // The fourth byte of an RGBX pixel is dropped.
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Which source pixels along one axis make up each target pixel, and by how much: a target pixel
// covers `ratio` source pixels, the first and last of them in part. Shares are in 1/4096.
struct AreaSpans
{
    static constexpr int kOne = 4096;
    std::vector<int> first;
    std::vector<int> count;
    std::vector<uint32_t> shares; // `stride` per target pixel
    int stride = 0;
};

AreaSpans MakeAreaSpans(int sourceLength, int targetLength)
{
    AreaSpans spans;
    const double ratio = double(sourceLength) / targetLength;
    spans.stride = int(std::ceil(ratio)) + 1;
    spans.first.resize(size_t(targetLength));
    spans.count.resize(size_t(targetLength));
    spans.shares.assign(size_t(targetLength) * size_t(spans.stride), 0);
    for (int t = 0; t < targetLength; ++t) {
        const double begin = t * ratio;
        const double end = std::min(double(sourceLength), (t + 1) * ratio);
        int n = 0;
        spans.first[size_t(t)] = int(begin);
        for (int s = int(begin); s < sourceLength && s < end && n < spans.stride; ++s, ++n) {
            const double covered = std::min(end, s + 1.0) - std::max(begin, double(s));
            spans.shares[size_t(t * spans.stride + n)] =
                uint32_t(std::lround(covered / ratio * AreaSpans::kOne));
        }
        spans.count[size_t(t)] = n;
    }
    return spans;
}

// One source row shrunk across: each target pixel's channels times 4096.
void ShrinkRow(const uchar* line, const AreaSpans& columns, uint32_t* across)
{
    for (size_t x = 0; x < columns.first.size(); ++x) {
        const uchar* pixel = line + 4 * columns.first[x];
        const uint32_t* share = &columns.shares[x * size_t(columns.stride)];
        uint32_t r = 0, g = 0, b = 0;
        for (int k = 0; k < columns.count[x]; ++k, pixel += 4) {
            r += share[k] * pixel[0];
            g += share[k] * pixel[1];
            b += share[k] * pixel[2];
        }
        across[3 * x] = r;
        across[3 * x + 1] = g;
        across[3 * x + 2] = b;
    }
}

// Shrinks an opaque picture to the size by averaging the source pixels under each target pixel, on
// this thread, each source row once. QImage::scaled shares a picture of a page's size out among the
// global thread pool's threads, which it starts for it: several threads (and their memory) for a
// few milliseconds' work while the window is still settling.
QImage ShrinkByArea(const QImage& picture, const QSize& size)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGBX8888);
    const AreaSpans columns = MakeAreaSpans(source.width(), size.width());
    const AreaSpans rows = MakeAreaSpans(source.height(), size.height());
    const size_t values = size_t(size.width()) * 3;
    std::vector<uint32_t> across(values);
    std::vector<uint32_t> sums(values);
    int acrossRow =
        -1; // the source row `across` holds: the last of one target row is often the first of the next
    QImage shrunk(size, QImage::Format_RGBX8888);
    for (int y = 0; y < size.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int k = 0; k < rows.count[size_t(y)]; ++k) {
            const int row = rows.first[size_t(y)] + k;
            if (row != acrossRow) {
                ShrinkRow(source.constScanLine(row), columns, across.data());
                acrossRow = row;
            }
            // Down to 256ths before the second share, so that the sums stay within 32 bits.
            const uint32_t share = rows.shares[size_t(y * rows.stride + k)];
            for (size_t i = 0; i < values; ++i)
                sums[i] += share * (across[i] >> 4);
        }
        uchar* out = shrunk.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            for (int c = 0; c < 3; ++c)
                out[4 * x + c] = uchar(std::min<uint32_t>(255, (sums[size_t(3 * x + c)] + (1u << 19)) >> 20));
            out[4 * x + 3] = 255;
        }
    }
    return shrunk;
}

// Qt writes formats other than PNG through its plug-ins, which only the list of them all finds.
bool WriteImage(const QImage& image, const QByteArray& format, QFile* file)
{
    if (format == "png")
        return EncodePng(image, file);
    QImageWriter writer(file, format);
    return writer.write(image);
}

bool CanWriteFormat(const QByteArray& format)
{
    return format == "png" || (!format.isEmpty() && QImageWriter::supportedImageFormats().contains(format));
}

// Writes the image in the format its suffix names through a temporary file in the same folder and a
// rename over the target, so two writers of the same thumbnail never interleave and a reader never
// sees half a file. Fails without a trace for a missing folder, an unknown suffix or a name the file
// system refuses.
bool WriteImageReplacing(const QImage& image, const QString& target)
{
    const QFileInfo info(target);
    const QByteArray format = info.suffix().toLower().toLatin1();
    if (image.isNull() || !CanWriteFormat(format))
        return false;
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.thumb-XXXXXX"));
    if (!temp.open())
        return false;
    if (!WriteImage(image, format, &temp) || !temp.flush() || ::fsync(temp.handle()) != 0)
        return false;
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) !=
        0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

} // namespace

CThumbRender::CThumbRender(QObject* parent) : QObject(parent)
{
    m_load = [](PdfDocument* document, const QByteArray& path, const QByteArray& password) {
        return document->LoadFile(path.constData(), password.constData());
    };
    m_render = [stop = m_renderStop.get()](PdfDocument* document, int pageIndex, float scale) {
        return RenderWithEngine(document, pageIndex, scale, stop);
    };
    m_scannedTest = [](PdfDocument* document, int pageIndex) {
        return document->IsScannedPage(pageIndex, kScannedPageThreshold);
    };
    m_worker = std::thread([this] { Run(); });
}

CThumbRender::~CThumbRender()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ThumbRequest stop;
        stop.stop = true;
        m_queue.push_back(stop);
    }
    m_queueCondition.notify_all();
    m_worker.join();
    std::lock_guard<std::mutex> lock(m_documentMutex);
    DropPending();
}

int CThumbRender::Open(const QString& path, const QString& password)
{
    std::lock_guard<std::mutex> busy(m_busyMutex);
    {
        std::lock_guard<std::mutex> lock(m_documentMutex);
        if (m_document || m_pending || m_shared)
            return 1;
    }
    auto document = std::make_unique<PdfDocument>(true);
    const int code = document->LoadFile(path.toUtf8().constData(), password.toUtf8().constData());
    if (code != 0)
        return code;
    std::lock_guard<std::mutex> lock(m_documentMutex);
    m_filePath = path;
    m_needsPassword = document->NeedPassword();
    m_document = std::move(document);
    return 0;
}

int CThumbRender::OpenOnFirstUse(const QString& path, const QString& password, bool needsPassword)
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    if (m_document || m_pending || m_shared)
        return 1;
    m_pending = std::make_unique<PendingFile>();
    m_pending->path = path;
    m_pending->password = password;
    m_pending->fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    m_filePath = path;
    m_needsPassword = needsPassword;
    return 0;
}

int CThumbRender::ShareDocument(PdfDocument* document, const QString& path, bool needsPassword)
{
    if (!document)
        return 1;
    std::lock_guard<std::mutex> busy(m_busyMutex);
    std::lock_guard<std::mutex> lock(m_documentMutex);
    if (m_document || m_pending || m_shared)
        return 1;
    m_shared = document;
    m_filePath = path;
    m_needsPassword = needsPassword;
    return 0;
}

bool CThumbRender::IsShared() const
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    return m_shared != nullptr;
}

void CThumbRender::SetFilePath(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    m_filePath = path;
}

void CThumbRender::CloseDocument()
{
    std::lock_guard<std::mutex> busy(m_busyMutex);
    SaveUnsavedFirstThumb();
    std::lock_guard<std::mutex> lock(m_documentMutex);
    ++m_generation;
    DropPending();
    m_shared = nullptr;
    m_document.reset();
    m_filePath.clear();
    m_needsPassword = false;
}

void CThumbRender::DropPending()
{
    if (m_pending && m_pending->fd >= 0)
        ::close(m_pending->fd);
    m_pending.reset();
}

PdfDocument* CThumbRender::GetDocument()
{
    ParsePending();
    std::lock_guard<std::mutex> lock(m_documentMutex);
    return Document();
}

bool CThumbRender::IsParsed() const
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    return Document() != nullptr;
}

void CThumbRender::ParsePending()
{
    std::unique_lock<std::mutex> lock(m_documentMutex);
    m_parseFinished.wait(lock, [this] { return !m_parsing; });
    if (m_document || !m_pending)
        return;
    m_parsing = true;
    const quint64 generation = m_generation;
    const QByteArray password = m_pending->password.toUtf8();
    // The parse reads through a descriptor of its own: a close meanwhile closes only the original.
    const int fd = m_pending->fd >= 0 ? ::fcntl(m_pending->fd, F_DUPFD_CLOEXEC, 0) : -1;
    const QByteArray path = fd >= 0 ? QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd)
                                    : QFile::encodeName(m_pending->path);
    const LoadFunction load = m_load;
    lock.unlock();

    auto document = std::make_unique<PdfDocument>(true);
    const int code = load(document.get(), path, password);
    if (fd >= 0)
        ::close(fd);
    {
        std::lock_guard<std::mutex> busy(m_busyMutex);
        lock.lock();
        if (generation == m_generation) {
            if (code == 0)
                m_document = std::move(document);
            else
                qCWarning(lcThumbs) << "The thumbnails' copy of the document did not open, code" << code;
            DropPending();
        }
        m_parsing = false;
        lock.unlock();
    }
    m_parseFinished.notify_all();
}

void CThumbRender::StopRenders()
{
    PDFCORE_StopRenders(m_renderStop.get());
}

void CThumbRender::SetRenderFunction(RenderFunction render)
{
    std::lock_guard<std::mutex> busy(m_busyMutex);
    m_render = std::move(render);
}

void CThumbRender::SetLoadFunction(LoadFunction load)
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    m_load = std::move(load);
}

void CThumbRender::SetPageImageSource(PageImageSource source)
{
    m_pageImage = std::move(source);
}

void CThumbRender::SetShowWait(ShowWait wait)
{
    m_showWait = std::move(wait);
}

void CThumbRender::SetScannedPageTest(ScannedPageTest test)
{
    std::lock_guard<std::mutex> busy(m_busyMutex);
    m_scannedTest = std::move(test);
}

// The page's rectangle and scale; false for a page the document lacks or one without area.
bool CThumbRender::FillGeometry(PdfDocument* document, ThumbRequest* request)
{
    const int index = document->GetPageIndex(request->pageId);
    if (index < 0)
        return false;
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(index);
    // A page without width has no usable thumbnail, and its scale would divide by zero.
    if (!(size.width > 0) || !(size.height > 0))
        return false;
    request->pageRect = QRectF(0, 0, size.width, size.height);
    request->scale = float(kThumbScaleNumerator / size.width);
    return true;
}

void CThumbRender::RequestThumb(const PDFCORE_OBJECT_ID& pageId)
{
    PdfDocument* document = nullptr;
    bool waiting = false;
    {
        std::lock_guard<std::mutex> lock(m_documentMutex);
        document = Document();
        waiting = m_pending != nullptr;
    }
    if ((!document && !waiting) || IsCurrent(pageId))
        return;
    ThumbRequest request;
    request.pageId = pageId;
    // The worker fills in the page's geometry: finding the page takes the engine's lock, which a
    // render of the view's pages may hold for tens of milliseconds, and the list asks from its paint.
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        {
            std::lock_guard<std::mutex> cacheLock(m_cacheMutex);
            if (FindThumb(pageId) >= 0)
                return;
        }
        // A page asked for again moves to the back of the queue, so the newest wish is served first.
        m_queue.erase(
            std::remove_if(m_queue.begin(), m_queue.end(),
                           [&](const ThumbRequest& queued) { return SameId(queued.pageId, pageId); }),
            m_queue.end());
        if (int(m_queue.size()) >= kMaxQueuedRequests)
            m_queue.erase(m_queue.begin());
        m_queue.push_back(request);
    }
    m_queueCondition.notify_all();
}

QImage CThumbRender::GetThumb(const PDFCORE_OBJECT_ID& pageId) const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const int i = FindThumb(pageId);
    // Cached pictures are never drawn on in place, so the shared image is handed out as it is.
    return i < 0 ? QImage() : m_cache[size_t(i)]->image;
}

void CThumbRender::DropThumb(const PDFCORE_OBJECT_ID& pageId)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    ++m_contentGeneration;
    m_cache.erase(std::remove_if(m_cache.begin(), m_cache.end(),
                                 [&](const std::unique_ptr<ThumbEntry>& entry) {
                                     return SameId(entry->pageId, pageId);
                                 }),
                  m_cache.end());
}

void CThumbRender::DropAllThumbs()
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    ++m_contentGeneration;
    m_cache.clear();
}

QString CThumbRender::ThumbDirPath()
{
    static const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recent/thumb/");
    return dir;
}

// A picture of the page as it was before (the first thumbnail, still waiting for the worker to be
// idle) would be written over this one.
void CThumbRender::SaveFirstThumb(const QImage& image)
{
    {
        std::lock_guard<std::mutex> busy(m_busyMutex);
        m_unsavedFirstThumb = QImage();
    }
    WriteFirstThumb(image);
}

// Runs on the GUI thread after a save and on the worker once the first page's thumbnail is drawn; the
// document is replaced only on the GUI thread and never while the worker holds the busy lock.
void CThumbRender::WriteFirstThumb(const QImage& image)
{
    QString pdfPath;
    bool needsPassword = false;
    {
        std::lock_guard<std::mutex> lock(m_documentMutex);
        pdfPath = m_filePath;
        needsPassword = m_needsPassword;
    }
    if (pdfPath.isEmpty() || image.isNull())
        return;
    // A missing folder, an unknown suffix or an over-long name only costs the recent list its picture.
    WriteImageReplacing(image, ThumbDirPath() + ThumbFileNameFromPath(pdfPath));
    emit SignalFirstThumbRendered(pdfPath, needsPassword);
}

std::vector<ThumbRequest> CThumbRender::GetQueuedRequests() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue;
}

int CThumbRender::GetCachedThumbCount() const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return int(m_cache.size());
}

// ---------------------------------------------------------------------------------------------------
// Worker

void CThumbRender::Run()
{
    for (;;) {
        SetCurrentRequest(ThumbRequest());
        RunIdleWork();
        ThumbRequest request;
        if (!TakeRequest(&request))
            return;
        if (request.checksOnly)
            continue;
        SetCurrentRequest(request);
        ParsePending();
        std::lock_guard<std::mutex> busy(m_busyMutex);
        ProcessRequest(request);
    }
}

// Waits for the newest request and takes it; false for a stop request.
bool CThumbRender::TakeRequest(ThumbRequest* request)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // Idle work wakes the worker to ask for the gate, and again once the gate is open.
    m_queueCondition.wait(
        lock, [this] { return !m_queue.empty() || (HasIdleWork() && m_idleGate != IdleGate::Asked); });
    if (m_queue.empty()) {
        *request = ThumbRequest();
        request->checksOnly = true;
        return true;
    }
    *request = m_queue.back();
    m_queue.pop_back();
    request->generation = m_contentGeneration;
    return !request->stop;
}

void CThumbRender::FinishLoadChecksWhenIdle()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_loadChecksWanted = true;
    }
    m_queueCondition.notify_all();
}

namespace {

// Answers the ask of the given number.
class IdleGateAnswer : public QEvent
{
public:
    IdleGateAnswer(QEvent::Type type, quint64 ask) : QEvent(type), m_ask(ask) {}
    quint64 Ask() const { return m_ask; }

private:
    quint64 m_ask;
};

} // namespace

QEvent::Type CThumbRender::IdleGateEvent()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Queue mutex held. The queued call comes after the thumbnails announced before it; the repaints
// they cause are posted at low priority, and so is the answer, after them.
void CThumbRender::AskForIdleGate()
{
    m_idleGate = IdleGate::Asked;
    const quint64 ask = ++m_idleAsk;
    QMetaObject::invokeMethod(
        this, [this, ask] { PostIdleGateEvent(ask); }, Qt::QueuedConnection);
}

void CThumbRender::PostIdleGateEvent(quint64 ask)
{
    QCoreApplication::postEvent(this, new IdleGateAnswer(IdleGateEvent(), ask), Qt::LowEventPriority);
}

// A window not yet on screen paints nothing when its repaints come, and a list that comes with it
// asks for its thumbnails after that: the window says when it has settled (see SetShowWait).
bool CThumbRender::event(QEvent* event)
{
    if (event->type() != IdleGateEvent())
        return QObject::event(event);
    const quint64 ask = static_cast<IdleGateAnswer*>(event)->Ask();
    const auto current = [this, ask] { return m_idleGate == IdleGate::Asked && ask == m_idleAsk; };
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!current())
            return true;
    }
    if (m_showWait && ask != std::exchange(m_showWaitedAsk, ask) &&
        m_showWait([this, ask] { PostIdleGateEvent(ask); }))
        return true;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (current())
            m_idleGate = IdleGate::Open;
    }
    m_queueCondition.notify_all();
    return true;
}

// The recent list's picture (its encoding and fsync) and the load checks (they hold the document's
// lock, and the view's next pages wait for them) would compete with the window still settling.
void CThumbRender::RunIdleWork()
{
    bool checks = false;
    bool firstThumb = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!m_queue.empty() || !HasIdleWork())
            return;
        if (m_idleGate != IdleGate::Open) {
            if (m_idleGate == IdleGate::Closed)
                AskForIdleGate();
            return;
        }
        m_idleGate = IdleGate::Closed;
        checks = std::exchange(m_loadChecksWanted, false);
        firstThumb = std::exchange(m_firstThumbWaiting, false);
    }
    std::lock_guard<std::mutex> busy(m_busyMutex);
    if (firstThumb)
        SaveUnsavedFirstThumb();
    if (!checks)
        return;
    PdfDocument* document = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_documentMutex);
        document = Document();
    }
    const bool changed = document && document->FinishLoadChecks();
    emit SignalLoadChecksFinished(changed);
}

// Busy mutex held.
void CThumbRender::SaveUnsavedFirstThumb()
{
    if (!m_unsavedFirstThumb.isNull())
        WriteFirstThumb(std::exchange(m_unsavedFirstThumb, QImage()));
}

void CThumbRender::SetCurrentRequest(const ThumbRequest& request)
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    m_current = request;
}

bool CThumbRender::IsCurrent(const PDFCORE_OBJECT_ID& pageId) const
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    // A render that an edit overtook does not count: its picture will not be kept.
    return SameId(m_current.pageId, pageId) && m_current.generation == m_contentGeneration;
}

void CThumbRender::ProcessRequest(ThumbRequest request)
{
    PdfDocument* document = Document();
    if (!document)
        return;
    if (request.scale <= 0 && !FillGeometry(document, &request))
        return;
    const int index = document->GetPageIndex(request.pageId);
    if (index < 0)
        return;
    QImage image = FromPageImage(request);
    if (image.isNull())
        image = m_render(document, index, request.scale);
    if (image.isNull())
        return;
    if (!StoreThumb(request, image))
        return;
    FinishPage(index, request.pageId);
    // The recent list's picture goes to disk after the thumbnail is announced and the others asked
    // for meanwhile are drawn and shown: the list shows them without waiting for the encoding and the
    // disk. The window has this thumbnail to show before any idle work.
    if (index == 0)
        m_unsavedFirstThumb = image;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_firstThumbWaiting = m_firstThumbWaiting || index == 0;
    m_idleGate = IdleGate::Closed;
}

// A page the view has drawn already (the first page, as a document opens) is scaled down from that
// picture: a fraction of the cost of drawing it again, while the window is still settling.
QImage CThumbRender::FromPageImage(const ThumbRequest& request) const
{
    if (!m_pageImage)
        return QImage();
    const QImage page = m_pageImage(request.pageId);
    const QSize size(qRound(request.pageRect.width() * double(request.scale)),
                     qRound(request.pageRect.height() * double(request.scale)));
    // A picture smaller than the thumbnail (a preview drawn before the view had its size) would
    // show blurred.
    if (page.isNull() || size.isEmpty() || page.width() < size.width() || page.height() < size.height())
        return QImage();
    return ShrinkByArea(page, size);
}

bool CThumbRender::StoreThumb(const ThumbRequest& request, const QImage& image)
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (request.generation != m_contentGeneration)
            return false;
        const int old = FindThumb(request.pageId);
        if (old >= 0)
            m_cache.erase(m_cache.begin() + old);
        if (int(m_cache.size()) >= kMaxCachedThumbs)
            m_cache.erase(m_cache.begin());
        auto entry = std::make_unique<ThumbEntry>();
        entry->pageId = request.pageId;
        entry->image = image;
        m_cache.push_back(std::move(entry));
    }
    return true;
}

// The scan decision looks at the first thumbnails rendered, whichever pages they show.
void CThumbRender::FinishPage(int pageIndex, const PDFCORE_OBJECT_ID& pageId)
{
    PdfDocument* document = Document();
    const int limit = std::min(kScanDecisionPages, document->GetPageCount());
    if (!m_scanDecided && m_pagesExamined < limit) {
        if (m_scannedTest(document, pageIndex))
            ++m_pagesScanned;
        ++m_pagesExamined;
        if (m_pagesExamined == limit) {
            m_scanDecided = true;
            if (m_pagesScanned == limit || m_pagesScanned >= 2)
                emit SignalIsScannedDoc(true);
        }
    }
    // The window's own document keeps its pages for the view, which draws them next.
    if (!m_shared)
        document->ClosePage(pageIndex, false);
    emit SignalPageRenderFinished(pageId.num, pageId.gen);
}

int CThumbRender::FindThumb(const PDFCORE_OBJECT_ID& pageId) const
{
    for (size_t i = 0; i < m_cache.size(); ++i) {
        if (SameId(m_cache[i]->pageId, pageId))
            return int(i);
    }
    return -1;
}

QImage CThumbRender::RenderWithEngine(PdfDocument* document, int pageIndex, float scale,
                                      PDFCORE_RENDER_STOP* stop)
{
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(pageIndex);
    if (!(size.width > 0) || !(size.height > 0))
        return QImage();
    const PDFCORE_RECT area{0, 0, size.width, size.height};
    return TakeBitmapImage(
        document->RenderPageBitmap(pageIndex, PDFCORE_BITMAP_RGBA, scale, 0, &area, 0, stop),
        QImage::Format_RGBX8888);
}
