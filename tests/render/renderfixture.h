#pragma once

#include "cpagerender.h"
#include "displaymodule.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QVector>
#include <QWidget>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// One call of the injected render function.
struct RenderCall
{
    int pageNo = 0;
    float scale = 0;
    int rotation = 0;
    QRectF clip;
};

// A render function that can hold the worker inside a render (the gate) and records every call. Each
// image is filled with a colour that tells the calls apart.
class RenderGate
{
public:
    QImage Render(int pageNo, float scale, int rotation, const QRectF& clip);
    void Close();
    void Open();
    // Waits until at least count renders have started; false after the timeout.
    bool WaitForCalls(int count, int timeoutMs = 3000);
    std::vector<RenderCall> Calls();
    void FailPage(int pageNo) { m_failPage = pageNo; }
    static QColor ColourOf(int call);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    int m_failPage = 0;
    std::vector<RenderCall> m_calls;
};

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
