/*
 * Opens a file in a shown view for a test and gives it ways to observe and compare renders. Both
 * Open forms end in OpenView, which builds the core, installs an optional render function and
 * hands the core to the view. RenderLog supplies such a function and counts its calls under a
 * mutex, while EngineRender and Mismatch compare real pixels.
 */
#include "viewfixture.h"

#include "cpagerender.h"
#include "cpdfcore.h"
#include "pdfdocument.h"

#include <QImage>

#include <cstdlib>

// The function keeps a pointer to this log, so the log must outlive the view that renders through
// it.
CPageRender::RenderFunction RenderLog::Recorder()
{
    return [this](int pageNo, float scale, int, const QRectF& clip) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            calls.append({pageNo, scale, clip});
        }
        // At least 1 by 1, since a size of 0 gives a null image: 0.4 points at scale 2 would be
        // cut to 0.
        QImage image(std::max(1, int(clip.width() * scale)), std::max(1, int(clip.height() * scale)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    };
}

int RenderLog::TileCalls(const QSizeF& pageSize)
{
    std::lock_guard<std::mutex> lock(mutex);
    int tiles = 0;
    for (const Call& call : calls) {
        // One point of slack for rounding: on a page 595 wide a clip of 594.5 is still whole.
        if (call.clip.width() < pageSize.width() - 1 || call.clip.height() < pageSize.height() - 1)
            ++tiles;
    }
    return tiles;
}

int RenderLog::Count()
{
    std::lock_guard<std::mutex> lock(mutex);
    return calls.size();
}

int ViewFixture::Open(const QString& path, const QVariantMap& options, const QSize& size, RenderLog* log)
{
    return OpenView(path, options, size, log ? log->Recorder() : CPageRender::RenderFunction());
}

int ViewFixture::Open(const QString& path, const QSize& size, CPageRender::RenderFunction render,
                      const QVariantMap& options)
{
    return OpenView(path, options, size, std::move(render));
}

// On failure the error is returned before m_view is touched, so after a failed first open View()
// and Core() must not be used.
int ViewFixture::OpenView(const QString& path, const QVariantMap& options, const QSize& size,
                          CPageRender::RenderFunction render)
{
    auto core = std::make_unique<CPdfCore>();
    const int result = core->Open(path, QString());
    if (result != 0)
        return result;
    // Set before SetupPdf, so that the first renders already use it.
    if (render)
        core->GetPageRender()->SetRenderFunction(std::move(render));
    m_view = std::make_unique<CPdfWidget>();
    m_view->resize(size);
    m_view->show();
    m_view->SetupPdf(std::move(core), options);
    return 0;
}

CPdfCore& ViewFixture::Core()
{
    return *m_view->GetPdfCore();
}

QImage EngineRender(PdfDocument* document, int pageNo, float scale, const QRectF& clip)
{
    PDFCORE_RECT area{float(clip.left()), float(clip.top()), float(clip.right()), float(clip.bottom())};
    // An empty clip stands for the whole page.
    if (clip.isEmpty()) {
        const auto size = document->GetPageSize(pageNo - 1);
        area = PDFCORE_RECT{0, 0, size.width, size.height};
    }
    const auto bitmap = document->RenderPageBitmap(pageNo - 1, 4, scale, 0, &area, 0, nullptr);
    if (!bitmap)
        return QImage();
    // The conversion yields an image with its own pixels, independent of the bitmap freed on
    // return.
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBX8888)
        .convertToFormat(QImage::Format_RGB32);
}

// Both rectangles must lie inside their images and size must not be empty. With 25 differing
// pixels in 100 by 50 the answer is 0.005.
double Mismatch(const QImage& a, const QPoint& atA, const QImage& b, const QPoint& atB, const QSize& size)
{
    int bad = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = a.pixel(atA + QPoint(x, y));
            const QRgb q = b.pixel(atB + QPoint(x, y));
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2)
                ++bad;
        }
    }
    return double(bad) / (size.width() * size.height());
}
