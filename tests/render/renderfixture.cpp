#include "renderfixture.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

QColor RenderGate::ColourOf(int call)
{
    return QColor::fromHsv((call * 37) % 360, 200, 100 + (call * 13) % 150);
}

QImage RenderGate::Render(int pageNo, float scale, int rotation, const QRectF& clip)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_calls.push_back({pageNo, scale, rotation, clip});
    const int call = int(m_calls.size());
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_closed; });
    if (pageNo == m_failPage)
        return QImage();
    const QSize size = (clip.size() * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGBX8888);
    image.fill(ColourOf(call));
    return image;
}

void RenderGate::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
}

void RenderGate::Open()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = false;
    }
    m_changed.notify_all();
}

bool RenderGate::WaitForCalls(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return int(m_calls.size()) >= count; });
}

std::vector<RenderCall> RenderGate::Calls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

RenderFixture::RenderFixture(const QVector<QSizeF>& pageSizes, int tileSide)
    : m_sizes(pageSizes), m_viewport(std::make_unique<QWidget>()),
      m_display(std::make_unique<DisplayModule>()), m_render(std::make_unique<CPageRender>())
{
    m_viewport->resize(1000, 800);
    m_display->SetTileSide(tileSide);
    m_display->SetPageSource([this](QVector<DisplayPageFacts>* pages) {
        for (int i = 0; i < m_sizes.size(); ++i) {
            DisplayPageFacts facts;
            facts.pageId.num = 500 + i;
            facts.size = m_sizes[i];
            pages->append(facts);
        }
        return true;
    });
    m_display->SetupView(m_viewport.get(), nullptr, nullptr, QVariantMap());
    m_render->SetDisplayModule(m_display.get());
    m_render->SetRenderFunction([this](int pageNo, float scale, int rotation, const QRectF& clip) {
        return m_gate.Render(pageNo, scale, rotation, clip);
    });
}

RenderFixture::~RenderFixture()
{
    m_gate.Open();
    m_render.reset();
}

bool RenderFixture::RenderNow(int pageNo, float scale, int rotation, const TileKey& tile)
{
    m_render->AddRequest(pageNo, scale, rotation, tile, false);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        if (!m_render->GetTileImage(pageNo, scale, rotation, tile, nullptr).isNull())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool RenderFixture::WaitForIdle(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_render->IsBusy()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
