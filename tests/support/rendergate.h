#pragma once
// A page render function for tests that can hold the renderer's worker inside a render (the gate)
// and records every call. Each image is filled with a colour that tells the calls apart.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QVector>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// One call of the render function.
struct RenderCall
{
    int pageNo = 0;
    float scale = 0;
    int rotation = 0;
    QRectF clip;
};

class RenderGate
{
public:
    // Opens the gate when it goes out of scope, so a failed check never leaves a worker waiting
    // while its renderer is destroyed.
    class Opener
    {
    public:
        explicit Opener(RenderGate& gate) : m_gate(gate) {}
        ~Opener() { m_gate.Open(); }
        Opener(const Opener&) = delete;
        Opener& operator=(const Opener&) = delete;

    private:
        RenderGate& m_gate;
    };

    QImage Render(int pageNo, float scale, int rotation, const QRectF& clip);
    // The render function of a renderer that may outlive the test's scope: it shares the gate.
    static std::function<QImage(int, float, int, const QRectF&)> Function(std::shared_ptr<RenderGate> gate);
    void Close();
    void Open();
    // Waits until at least count renders have started; false after the timeout.
    bool WaitForCalls(int count, int timeoutMs = 3000);
    std::vector<RenderCall> Calls();
    // The pages of the calls so far, in the order they started.
    QVector<int> Pages();
    void FailPage(int pageNo);
    static QColor ColourOf(int call);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    int m_failPage = 0;
    std::vector<RenderCall> m_calls;
};
