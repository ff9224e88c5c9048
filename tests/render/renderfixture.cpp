/*
 * Lays out pages from a plain table of sizes and renders their tiles through a gate instead of a
 * document. The display module pulls the table through a callback, and the renderer works on that
 * layout. Both callbacks capture this fixture, so the sizes and the gate must outlive the
 * renderer's worker.
 */
#include "renderfixture.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

RenderFixture::RenderFixture(const QVector<QSizeF>& pageSizes, int tileSide)
    : m_sizes(pageSizes), m_viewport(std::make_unique<QWidget>()),
      m_display(std::make_unique<DisplayModule>()), m_render(std::make_unique<CPageRender>())
{
    m_viewport->resize(1000, 800);
    m_display->SetTileSide(tileSide);
    // The table is read on each call, not copied here, so a size changed later takes effect on the
    // next reload. Ids start at 500, so index 2 gets id 502 and an id cannot pass for an index.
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
    // The gate opens first: a worker still held in it could not be joined by the reset that
    // follows.
    m_gate.Open();
    m_render.reset();
}

void RenderFixture::SetPageSize(int index, const QSizeF& size)
{
    m_sizes[index] = size;
    m_display->ReloadPages();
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
