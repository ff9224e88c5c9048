#pragma once

#include "cpagerender.h"
#include "displaymodule.h"
#include "rendergate.h"

#include <QRectF>
#include <QSizeF>
#include <QVector>
#include <QWidget>

#include <memory>

// A display module laid out over a table of page sizes in a 1000 x 800 viewport, and a page renderer
// that renders through the gate.
class RenderFixture
{
public:
    explicit RenderFixture(const QVector<QSizeF>& pageSizes, int tileSide = 1080);
    ~RenderFixture();

    DisplayModule& Display() { return *m_display; }
    CPageRender& Render() { return *m_render; }
    RenderGate& Gate() { return m_gate; }
    // Gives a page another size (as a rotation or a resize does) and lays the pages out again.
    void SetPageSize(int index, const QSizeF& size);
    // Destroys the renderer now (its worker is joined).
    void DestroyRender() { m_render.reset(); }

    // Queues one render and waits until its image is in the cache.
    bool RenderNow(int pageNo, float scale, int rotation, const TileKey& tile);
    // Waits until the worker has consumed every queued request.
    bool WaitForIdle(int timeoutMs = 3000);

private:
    QVector<QSizeF> m_sizes;
    RenderGate m_gate;
    std::unique_ptr<QWidget> m_viewport;
    std::unique_ptr<DisplayModule> m_display;
    std::unique_ptr<CPageRender> m_render;
};
