#include "cthumbrender.h"

#include "bitmapimage.h"
#include "pdfdocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The box of two requests of a page: the larger, an empty one (the default width) giving way.
QSize MergedBox(const QSize& a, const QSize& b)
{
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : a.expandedTo(b);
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

// Which source pixels along one axis make up each target pixel, and by how much: a target pixel covers
// `ratio` source pixels, the first and last of them in part. Shares are in 1/4096.
struct AreaSpans
{
    static constexpr int kOne = 4096;
    std::vector<int> first;
    std::vector<int> count;
    std::vector<uint32_t> shares; // `stride` per target pixel
    int stride = 0;

    uint32_t Share(int target, int k) const { return shares[size_t(target * stride + k)]; }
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

// The picture as rows of four bytes a pixel: the view's own pictures as they are, others converted.
// blueFirst: the bytes hold blue, green, red (Qt's 32-bit formats on a little-endian machine).
QImage FourBytePixels(const QImage& picture, bool* blueFirst)
{
    *blueFirst = false;
    switch (picture.format()) {
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        return picture;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        *blueFirst = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
        return picture;
    default:
        return picture.convertToFormat(QImage::Format_RGBX8888);
    }
}

// The shrink goes down first, then across. Down, each target row's source rows are summed column by
// column, each by its share: the rows between the first and the last cover the target row whole and
// have the same share, so they are added up as they are and the sum takes the share once. The column
// sums (each channel times 4096) are taken down to 128ths, which fit 16 bits, and the row of them is
// shrunk across by the column shares; the result (times 2^19) is rounded to bytes. Each source pixel
// is thus read once and added once, and the multiplications are made per target row.

#if defined(__SSE2__)

// Four 32-bit or eight 16-bit lanes, as a vector holds them.
struct Lanes
{
    __m128i v;
};

// Sums across a row of column sums laid out as pairs of neighbouring pixels, channel by channel in 16
// bits ([R0 R1 G0 G1 B0 B1 X0 X1]), so that one multiply-add of a pair with its two shares ([s0 s1]
// four times) gives the pair's part of all four channels of a target pixel at once. Every target pixel
// takes as many pairs as the widest one, those past its span with shares of 0, so that its sum is a
// fixed run of multiply-adds.
class RowShrinker
{
public:
    RowShrinker(const AreaSpans& columns, int sourceWidth) : m_targets(int(columns.first.size()))
    {
        m_firstPair.resize(size_t(m_targets));
        for (int t = 0; t < m_targets; ++t) {
            const int first = columns.first[size_t(t)];
            const int count = std::max(1, columns.count[size_t(t)]);
            m_firstPair[size_t(t)] = first / 2;
            m_pairsEach = std::max(m_pairsEach, (first + count - 1) / 2 - first / 2 + 1);
        }
        // The pairs a row fills, then those a span may reach past its last pixel: zeros.
        const int reached = m_targets > 0 ? m_firstPair.back() + m_pairsEach : 0;
        m_pairs.assign(size_t(std::max((sourceWidth + 1) / 2, reached)), Lanes{_mm_setzero_si128()});
        m_shares.reserve(size_t(m_targets) * size_t(m_pairsEach));
        for (int t = 0; t < m_targets; ++t) {
            const int first = columns.first[size_t(t)];
            const int count = columns.count[size_t(t)];
            const int firstPair = m_firstPair[size_t(t)];
            for (int pair = firstPair; pair < firstPair + m_pairsEach; ++pair) {
                int16_t share[2];
                for (int side = 0; side < 2; ++side) {
                    const int k = 2 * pair + side - first;
                    share[side] = k >= 0 && k < count ? int16_t(columns.Share(t, k)) : int16_t(0);
                }
                m_shares.push_back({_mm_set_epi16(share[1], share[0], share[1], share[0], share[1], share[0],
                                                  share[1], share[0])});
            }
        }
    }

    // Where the row's pairs go; a pixel past the source's width stays 0.
    Lanes* Pairs() { return m_pairs.data(); }

    // Each target pixel's four channels summed by their shares.
    void Shrink(Lanes* across) const
    {
        switch (m_pairsEach) {
        case 1:
            return ShrinkPairs<1>(across);
        case 2:
            return ShrinkPairs<2>(across);
        case 3:
            return ShrinkPairs<3>(across);
        case 4:
            return ShrinkPairs<4>(across);
        case 5:
            return ShrinkPairs<5>(across);
        case 6:
            return ShrinkPairs<6>(across);
        case 7:
            return ShrinkPairs<7>(across);
        case 8:
            return ShrinkPairs<8>(across);
        default:
            return ShrinkPairs<0>(across);
        }
    }

private:
    // N pairs a target pixel, spelt out (a shrink to a sixth or more of the width takes five or
    // more); 0 for any number.
    template <int N> void ShrinkPairs(Lanes* across) const
    {
        const int each = N > 0 ? N : m_pairsEach;
        const Lanes* shares = m_shares.data();
        for (int t = 0; t < m_targets; ++t, shares += each) {
            const Lanes* pair = &m_pairs[size_t(m_firstPair[size_t(t)])];
            __m128i sum = _mm_madd_epi16(pair[0].v, shares[0].v);
            if (N > 0) {
                // Spelt out by the compiler: N is known here.
                for (int k = 1; k < N; ++k)
                    sum = _mm_add_epi32(sum, _mm_madd_epi16(pair[k].v, shares[k].v));
            } else {
                for (int k = 1; k < each; ++k)
                    sum = _mm_add_epi32(sum, _mm_madd_epi16(pair[k].v, shares[k].v));
            }
            across[t].v = sum;
        }
    }

    int m_targets;
    int m_pairsEach = 1;
    std::vector<int> m_firstPair;
    std::vector<Lanes> m_pairs;
    std::vector<Lanes> m_shares;
};

// Four 32-bit lanes times a factor.
inline __m128i Times(__m128i values, uint32_t factor)
{
    const __m128i f = _mm_set1_epi32(int(factor));
    const __m128i even = _mm_mul_epu32(values, f);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(values, 32), f);
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// The rows between a target row's first and last, added up column by column: in 16 bits for up to
// kRowsIn16 rows (at most 32640, a signed 16-bit lane), then carried into 32 bits.
class InnerRows
{
public:
    static constexpr int kRowsIn16 = 128;

    explicit InnerRows(int width)
        : m_pairs((width + 1) / 2), m_narrow(m_pairs + 1), m_wide(2 * size_t(m_pairs))
    {
    }

    void Clear()
    {
        std::fill(m_narrow.begin(), m_narrow.end(), Lanes{_mm_setzero_si128()});
        m_rows = 0;
        m_carried = false;
    }

    // Adds a row of width pixels, four bytes each.
    void Add(const uchar* line, int width)
    {
        if (m_rows == kRowsIn16)
            Carry();
        const __m128i zero = _mm_setzero_si128();
        Lanes* sums = m_narrow.data();
        int x = 0;
        for (; x + 4 <= width; x += 4, sums += 2) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + 4 * x));
            sums[0].v = _mm_add_epi16(sums[0].v, _mm_unpacklo_epi8(four, zero));
            sums[1].v = _mm_add_epi16(sums[1].v, _mm_unpackhi_epi8(four, zero));
        }
        if (x < width) {
            alignas(16) uchar rest[16] = {};
            std::memcpy(rest, line + 4 * x, size_t(4 * (width - x)));
            const __m128i four = _mm_load_si128(reinterpret_cast<const __m128i*>(rest));
            sums[0].v = _mm_add_epi16(sums[0].v, _mm_unpacklo_epi8(four, zero));
            sums[1].v = _mm_add_epi16(sums[1].v, _mm_unpackhi_epi8(four, zero));
        }
        ++m_rows;
    }

    // The sums of a pair of pixels ([R0 G0 B0 X0] and [R1 G1 B1 X1]) times the share.
    void Weighted(int pair, uint32_t share, __m128i* first, __m128i* second) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i narrow = m_narrow[size_t(pair)].v;
        if (!m_carried) {
            // The 16-bit sums beside zeros, so that a multiply-add multiplies them alone.
            const __m128i factor = _mm_set1_epi32(int(share));
            *first = _mm_madd_epi16(_mm_unpacklo_epi16(narrow, zero), factor);
            *second = _mm_madd_epi16(_mm_unpackhi_epi16(narrow, zero), factor);
            return;
        }
        *first = Times(_mm_add_epi32(m_wide[2 * size_t(pair)].v, _mm_unpacklo_epi16(narrow, zero)), share);
        *second =
            Times(_mm_add_epi32(m_wide[2 * size_t(pair) + 1].v, _mm_unpackhi_epi16(narrow, zero)), share);
    }

private:
    void Carry()
    {
        const __m128i zero = _mm_setzero_si128();
        if (!m_carried)
            std::fill(m_wide.begin(), m_wide.end(), Lanes{zero});
        for (size_t pair = 0; pair < size_t(m_pairs); ++pair) {
            const __m128i narrow = m_narrow[pair].v;
            m_wide[2 * pair].v = _mm_add_epi32(m_wide[2 * pair].v, _mm_unpacklo_epi16(narrow, zero));
            m_wide[2 * pair + 1].v = _mm_add_epi32(m_wide[2 * pair + 1].v, _mm_unpackhi_epi16(narrow, zero));
            m_narrow[pair].v = zero;
        }
        m_rows = 0;
        m_carried = true;
    }

    int m_pairs;
    std::vector<Lanes> m_narrow; // a pair of pixels a lane group, one spare for a row of odd width
    std::vector<Lanes> m_wide;   // one pixel a lane group
    int m_rows = 0;
    bool m_carried = false;
};

// Two pixels of a row in 16 bits ([R0 G0 B0 X0 R1 G1 B1 X1]); past the width, zeros.
inline __m128i TwoPixels(const uchar* line, int pair, int width)
{
    const __m128i zero = _mm_setzero_si128();
    if (2 * pair + 1 < width)
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + 8 * pair)), zero);
    uint32_t one = 0;
    std::memcpy(&one, line + 8 * pair, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(one)), zero);
}

// Shrinks an opaque picture to the size by averaging the source pixels under each target pixel, on
// this thread (see above). QImage::scaled shares a picture of a page's size out among the global
// thread pool's threads, which it starts for it: several threads (and their memory) for a few
// milliseconds' work while the window is still settling.
QImage ShrinkByArea(const QImage& picture, const QSize& size)
{
    bool blueFirst = false;
    const QImage source = FourBytePixels(picture, &blueFirst);
    const int sourceWidth = source.width();
    const AreaSpans columns = MakeAreaSpans(sourceWidth, size.width());
    const AreaSpans rows = MakeAreaSpans(source.height(), size.height());
    RowShrinker shrinker(columns, sourceWidth);
    InnerRows inner(sourceWidth);
    const int pairs = (sourceWidth + 1) / 2;
    const size_t width = size_t(size.width());
    // Rounded up to whole groups of four for the output.
    std::vector<Lanes> across((width + 3) / 4 * 4, Lanes{_mm_setzero_si128()});
    const __m128i half = _mm_set1_epi32(1 << 18);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    QImage shrunk(size, QImage::Format_RGBX8888);
    for (int y = 0; y < size.height(); ++y) {
        const int count = std::max(1, rows.count[size_t(y)]);
        const int firstRow = rows.first[size_t(y)];
        const uchar* first = source.constScanLine(firstRow);
        const uchar* last = source.constScanLine(firstRow + count - 1);
        const int16_t firstShare = int16_t(rows.Share(y, 0));
        const int16_t lastShare = count > 1 ? int16_t(rows.Share(y, count - 1)) : int16_t(0);
        const uint32_t innerShare = count > 2 ? rows.Share(y, 1) : 0;
        if (count > 2) {
            inner.Clear();
            for (int row = firstRow + 1; row < firstRow + count - 1; ++row)
                inner.Add(source.constScanLine(row), sourceWidth);
        }
        // The first and last rows side by side, channel by channel, for one multiply-add with their shares.
        const __m128i edgeShares = _mm_set_epi16(lastShare, firstShare, lastShare, firstShare, lastShare,
                                                 firstShare, lastShare, firstShare);
        Lanes* out = shrinker.Pairs();
        for (int pair = 0; pair < pairs; ++pair) {
            const __m128i top = TwoPixels(first, pair, sourceWidth);
            const __m128i bottom = TwoPixels(last, pair, sourceWidth);
            __m128i pixel0 = _mm_madd_epi16(_mm_unpacklo_epi16(top, bottom), edgeShares);
            __m128i pixel1 = _mm_madd_epi16(_mm_unpackhi_epi16(top, bottom), edgeShares);
            if (innerShare > 0) {
                __m128i inner0, inner1;
                inner.Weighted(pair, innerShare, &inner0, &inner1);
                pixel0 = _mm_add_epi32(pixel0, inner0);
                pixel1 = _mm_add_epi32(pixel1, inner1);
            }
            // Down to 128ths, each channel of the two pixels side by side.
            pixel0 = _mm_srli_epi32(pixel0, 5);
            pixel1 = _mm_srli_epi32(pixel1, 5);
            out[pair].v =
                _mm_packs_epi32(_mm_unpacklo_epi32(pixel0, pixel1), _mm_unpackhi_epi32(pixel0, pixel1));
        }
        shrinker.Shrink(across.data());
        // Channels times 2^19, rounded to bytes (at most 255) four pixels at a time.
        uchar* line = shrunk.scanLine(y);
        for (size_t x = 0; x < width; x += 4) {
            __m128i pixel[4];
            for (size_t i = 0; i < 4; ++i) {
                pixel[i] = _mm_srli_epi32(_mm_add_epi32(across[x + i].v, half), 19);
                if (blueFirst)
                    pixel[i] = _mm_shuffle_epi32(pixel[i], _MM_SHUFFLE(3, 0, 1, 2));
            }
            alignas(16) uchar four[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(four),
                            _mm_or_si128(_mm_packus_epi16(_mm_packs_epi32(pixel[0], pixel[1]),
                                                          _mm_packs_epi32(pixel[2], pixel[3])),
                                         opaque));
            std::memcpy(line + 4 * x, four, 4 * std::min<size_t>(4, width - x));
        }
    }
    return shrunk;
}

#else

// The same average as above, one channel at a time, for machines without SSE2.
QImage ShrinkByArea(const QImage& picture, const QSize& size)
{
    bool blueFirst = false;
    const QImage source = FourBytePixels(picture, &blueFirst);
    const AreaSpans columns = MakeAreaSpans(source.width(), size.width());
    const AreaSpans rows = MakeAreaSpans(source.height(), size.height());
    const size_t values = size_t(source.width()) * 3;
    std::vector<uint32_t> down(values);
    const int red = blueFirst ? 2 : 0;
    QImage shrunk(size, QImage::Format_RGBX8888);
    for (int y = 0; y < size.height(); ++y) {
        std::fill(down.begin(), down.end(), 0u);
        for (int k = 0; k < rows.count[size_t(y)]; ++k) {
            const uchar* line = source.constScanLine(rows.first[size_t(y)] + k);
            const uint32_t share = rows.Share(y, k);
            for (int x = 0; x < source.width(); ++x)
                for (int c = 0; c < 3; ++c)
                    down[size_t(3 * x + c)] += share * line[4 * x + (c == 1 ? 1 : c == 0 ? red : 2 - red)];
        }
        uchar* out = shrunk.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                uint32_t sum = 0;
                for (int k = 0; k < columns.count[size_t(x)]; ++k)
                    sum += columns.Share(x, k) * (down[size_t(3 * (columns.first[size_t(x)] + k) + c)] >> 5);
                out[4 * x + c] = uchar(std::min<uint32_t>(255, (sum + (1u << 18)) >> 19));
            }
            out[4 * x + 3] = 255;
        }
    }
    return shrunk;
}

#endif

} // namespace

QImage ShrinkPictureByArea(const QImage& picture, const QSize& size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    return ShrinkByArea(picture, size);
}

namespace {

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
    m_scanPages.clear();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_waitingForView.clear();
        m_holdForView = false;
    }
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

void CThumbRender::SetPageImagePending(PageImagePending pending)
{
    m_pageImagePending = std::move(pending);
}

void CThumbRender::ViewPageDrawn()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ++m_viewRenders;
        m_holdForView = false;
        if (m_waitingForView.empty())
            return;
        RequeueWaiting();
    }
    m_queueCondition.notify_all();
}

void CThumbRender::HoldUntilViewDraws()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_holdForView = m_viewRenders == 0;
}

void CThumbRender::AddWaiting(ThumbRequest request)
{
    for (auto it = m_waitingForView.begin(); it != m_waitingForView.end(); ++it) {
        if (SameId(it->pageId, request.pageId)) {
            request.box = MergedBox(request.box, it->box);
            m_waitingForView.erase(it);
            break;
        }
    }
    m_waitingForView.push_back(request);
}

// Queue mutex held. Back in the queue as the newest wishes, merged with a request of the page made
// meanwhile.
void CThumbRender::RequeueWaiting()
{
    for (ThumbRequest waiting : std::exchange(m_waitingForView, {})) {
        auto queued = std::find_if(m_queue.begin(), m_queue.end(), [&](const ThumbRequest& request) {
            return SameId(request.pageId, waiting.pageId);
        });
        if (queued != m_queue.end()) {
            waiting.box = MergedBox(waiting.box, queued->box);
            m_queue.erase(queued);
        }
        m_queue.push_back(waiting);
    }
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
    QSize box = request->box;
    // The recent list's picture is the first page's thumbnail.
    if (index == 0 && !box.isEmpty())
        box = box.expandedTo(request->recentBox);
    request->scale = box.isEmpty() ? float(kThumbScaleNumerator / size.width)
                                   : float(std::min(box.width() / size.width, box.height() / size.height));
    return true;
}

bool CThumbRender::Covers(const QSize& picture, const QSize& box)
{
    if (box.isEmpty())
        return true;
    const QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
    return fitted.width() <= picture.width() + 1 && fitted.height() <= picture.height() + 1;
}

void CThumbRender::RequestThumb(const PDFCORE_OBJECT_ID& pageId, const QSize& box)
{
    PdfDocument* document = nullptr;
    bool waiting = false;
    {
        std::lock_guard<std::mutex> lock(m_documentMutex);
        document = Document();
        waiting = m_pending != nullptr;
    }
    if ((!document && !waiting) || IsCurrent(pageId, box))
        return;
    ThumbRequest request;
    request.pageId = pageId;
    request.box = box;
    // In the screen's pixels, as the list's box is.
    const qreal ratio =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
    request.recentBox = QSize(kRecentPictureSide, kRecentPictureSide) * ratio;
    // The worker fills in the page's geometry: finding the page takes the engine's lock, which a
    // render of the view's pages may hold for tens of milliseconds, and the list asks from its paint.
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        {
            std::lock_guard<std::mutex> cacheLock(m_cacheMutex);
            const int cached = FindThumb(pageId);
            if (cached >= 0 && Covers(m_cache[size_t(cached)]->image.size(), box))
                return;
        }
        // A page asked for again moves to the back of the queue, so the newest wish is served first,
        // at the larger of the two sizes.
        for (auto queued = m_queue.begin(); queued != m_queue.end();) {
            if (!SameId(queued->pageId, pageId)) {
                ++queued;
                continue;
            }
            request.box = MergedBox(request.box, queued->box);
            queued = m_queue.erase(queued);
        }
        if (m_holdForView) {
            AddWaiting(request);
        } else {
            if (int(m_queue.size()) >= kMaxQueuedRequests)
                m_queue.erase(m_queue.begin());
            m_queue.push_back(request);
        }
        // The worker is no longer out of thumbnails: an ask it made before is not put to the window
        // (it asks again once done with this one), even while the GUI thread is still on its way to it.
        m_idleGate = IdleGate::Closed;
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
    PDFCORE_PrepareThreadMemory(); // its first thumbnails are shrunk before any engine call
    for (;;) {
        SetCurrentRequest(ThumbRequest());
        AnnounceWhenAllDrawn();
        RunIdleWork();
        ThumbRequest request;
        if (!TakeRequest(&request))
            return;
        if (request.checksOnly)
            continue;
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
    const auto ready = [this] {
        return !m_queue.empty() || (HasIdleWork() && m_idleGate != IdleGate::Asked);
    };
    // A view that stopped drawing (its window closing) leaves the thumbnails waiting for it to be
    // looked at again now and then: drawn here if the view has given up the page.
    // Requests held for the view's first render (HoldUntilViewDraws) wake it to start that wait.
    while (!ready()) {
        if (m_waitingForView.empty()) {
            m_queueCondition.wait(lock, [&] { return ready() || !m_waitingForView.empty(); });
        } else if (!m_queueCondition.wait_for(lock, std::chrono::milliseconds(kViewWaitMs), ready)) {
            m_holdForView = false;
            RequeueWaiting();
        }
    }
    if (m_queue.empty()) {
        *request = ThumbRequest();
        request->checksOnly = true;
        return true;
    }
    *request = m_queue.back();
    m_queue.pop_back();
    request->generation = m_contentGeneration;
    if (request->stop)
        return false;
    // Current before the queue lock is released: a request is never out of sight (HasThumbsToDraw).
    SetCurrentRequest(*request);
    m_takenSinceAnnounced = true;
    return true;
}

void CThumbRender::AnnounceWhenAllDrawn()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!m_takenSinceAnnounced || !m_queue.empty() || !m_waitingForView.empty())
            return;
        m_takenSinceAnnounced = false;
    }
    emit SignalThumbsDrawn();
}

bool CThumbRender::HasThumbsToDraw() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (!m_queue.empty() || !m_waitingForView.empty())
        return true;
    std::lock_guard<std::mutex> current(m_currentMutex);
    return m_current.pageId.num != 0;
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

// The scan decision, the recent list's picture (its encoding and fsync) and the load checks (they
// hold the document's lock, and the view's next pages wait for them) would compete with the window
// still settling.
void CThumbRender::RunIdleWork()
{
    bool checks = false;
    bool firstThumb = false;
    bool scan = false;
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
        scan = std::exchange(m_scanWaiting, false);
    }
    std::lock_guard<std::mutex> busy(m_busyMutex);
    if (scan)
        DecideScan();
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

bool CThumbRender::IsCurrent(const PDFCORE_OBJECT_ID& pageId, const QSize& box) const
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    // A render that an edit overtook does not count: its picture will not be kept. Nor does one
    // smaller than the box.
    return SameId(m_current.pageId, pageId) && m_current.generation == m_contentGeneration &&
           (box.isEmpty() || (!m_current.box.isEmpty() && m_current.box.expandedTo(box) == m_current.box));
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
    quint64 viewRenders = 0;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        viewRenders = m_viewRenders;
    }
    QImage image = FromPageImage(request);
    if (image.isNull() && WaitForViewPicture(request, viewRenders))
        return;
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
    m_scanWaiting = m_scanWaiting || !m_scanPages.empty();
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

// Busy mutex held. A render the view finished since the picture was looked for may have brought
// it: the request is then looked at again at once.
bool CThumbRender::WaitForViewPicture(const ThumbRequest& request, quint64 viewRenders)
{
    if (!m_pageImagePending || !m_pageImagePending(request.pageId))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Looked up again when it is taken: an edit may change the page meanwhile.
        ThumbRequest waiting = request;
        waiting.scale = 0;
        AddWaiting(waiting);
        if (viewRenders != m_viewRenders)
            RequeueWaiting();
    }
    m_queueCondition.notify_all();
    return true;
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

// The scan decision looks at the first thumbnails rendered, whichever pages they show: their pages
// wait for it in the idle work (it reads each page's content again, under the document's lock).
void CThumbRender::FinishPage(int pageIndex, const PDFCORE_OBJECT_ID& pageId)
{
    PdfDocument* document = Document();
    const int limit = std::min(kScanDecisionPages, document->GetPageCount());
    if (!m_scanDecided && m_pagesExamined + int(m_scanPages.size()) < limit)
        m_scanPages.push_back(pageId);
    // The window's own document keeps its pages for the view, which draws them next.
    if (!m_shared)
        document->ClosePage(pageIndex, false);
    emit SignalPageRenderFinished(pageId.num, pageId.gen);
}

// Busy mutex held. A page deleted meanwhile is not examined; the next thumbnails stand in for it.
void CThumbRender::DecideScan()
{
    const std::vector<PDFCORE_OBJECT_ID> pages = std::exchange(m_scanPages, {});
    PdfDocument* document = Document();
    if (!document || m_scanDecided)
        return;
    const int limit = std::min(kScanDecisionPages, document->GetPageCount());
    for (const PDFCORE_OBJECT_ID& pageId : pages) {
        const int index = document->GetPageIndex(pageId);
        if (index < 0 || m_pagesExamined >= limit)
            continue;
        if (m_scannedTest(document, index))
            ++m_pagesScanned;
        ++m_pagesExamined;
        if (!m_shared)
            document->ClosePage(index, false);
    }
    if (limit > 0 && m_pagesExamined == limit) {
        m_scanDecided = true;
        if (m_pagesScanned == limit || m_pagesScanned >= 2)
            emit SignalIsScannedDoc(true);
    }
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
