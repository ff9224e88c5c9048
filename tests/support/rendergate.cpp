/*
 * Every render first records its arguments and wakes whoever waits for calls, then blocks until
 * the gate is open. One mutex guards the record, the gate and the failing page, and one condition
 * variable serves both kinds of waiting, so each waiter checks its own condition again when woken.
 */
#include "rendergate.h"

#include <chrono>

QColor RenderGate::ColourOf(int call)
{
    // Call 1 gives hue 37 and value 113; call 10 gives hue 370 % 360 = 10 and value 230.
    return QColor::fromHsv((call * 37) % 360, 200, 100 + (call * 13) % 150);
}

QImage RenderGate::Render(int pageNo, float scale, int rotation, const QRectF& clip)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_calls.push_back({pageNo, scale, rotation, clip});
    const int call = int(m_calls.size());
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_closed; });
    // Read after the wait, so FailPage also reaches renders already held at the gate.
    if (pageNo == m_failPage)
        return QImage();
    // An empty or tiny clip still gives an image of one pixel, since a null image means failure.
    const QSize size = (clip.size() * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGBX8888);
    image.fill(ColourOf(call));
    return image;
}

std::function<QImage(int, float, int, const QRectF&)> RenderGate::Function(std::shared_ptr<RenderGate> gate)
{
    return [gate](int pageNo, float scale, int rotation, const QRectF& clip) {
        return gate->Render(pageNo, scale, rotation, clip);
    };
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

QVector<int> RenderGate::Pages()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<int> pages;
    for (const RenderCall& call : m_calls)
        pages.append(call.pageNo);
    return pages;
}

void RenderGate::FailPage(int pageNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failPage = pageNo;
}
