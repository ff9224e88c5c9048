#include "viewfixture.h"

#include "cpagerender.h"
#include "cpdfcore.h"

#include <QImage>

int RenderLog::TileCalls(const QSizeF& pageSize)
{
    std::lock_guard<std::mutex> lock(mutex);
    int tiles = 0;
    for (const Call& call : calls) {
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
    auto core = std::make_unique<CPdfCore>();
    const int result = core->Open(path, QString());
    if (result != 0)
        return result;
    if (log) {
        core->GetPageRender()->SetRenderFunction([log](int pageNo, float scale, int, const QRectF& clip) {
            {
                std::lock_guard<std::mutex> lock(log->mutex);
                log->calls.append({pageNo, scale, clip});
            }
            QImage image(std::max(1, int(clip.width() * scale)), std::max(1, int(clip.height() * scale)),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            return image;
        });
    }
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
