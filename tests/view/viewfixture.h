#pragma once
// A document view on a fixture document: the view shown offscreen at a fixed size, its core opened on
// a file the test wrote, and optionally a counting render function in place of the engine's render.

#include "cpagerender.h"
#include "cpdfwidget.h"

#include <QRectF>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

class CPdfCore;
class PdfDocument;

// What the page renderer was asked to render, recorded by the render function from its thread.
struct RenderLog
{
    struct Call
    {
        int pageNo;
        float scale;
        QRectF clip;
    };
    std::mutex mutex;
    QVector<Call> calls;

    // A render function that records each call here and paints a plain white image of its size.
    CPageRender::RenderFunction Recorder();
    // Calls for less than the whole page: tiles of a level above 0.
    int TileCalls(const QSizeF& pageSize);
    int Count();
};

class ViewFixture
{
public:
    // Opens the file into a new view of the given size; with a log, renders go through a counting
    // render function that paints a plain image. Answers the core's open result.
    int Open(const QString& path, const QVariantMap& options = QVariantMap(),
             const QSize& size = QSize(800, 600), RenderLog* log = nullptr);
    // The same with renders made by the given function.
    int Open(const QString& path, const QSize& size, CPageRender::RenderFunction render,
             const QVariantMap& options = QVariantMap());

    CPdfWidget& View() { return *m_view; }
    CPdfCore& Core();

private:
    int OpenView(const QString& path, const QVariantMap& options, const QSize& size,
                 CPageRender::RenderFunction render);

    std::unique_ptr<CPdfWidget> m_view;
};

// The engine's own render of a page at a scale: of the clip (page points), or of the whole page when
// the clip is empty.
QImage EngineRender(PdfDocument* document, int pageNo, float scale, const QRectF& clip = QRectF());

// Share of pixels whose channels differ by more than 2 over a rectangle of a at atA and b at atB.
double Mismatch(const QImage& a, const QPoint& atA, const QImage& b, const QPoint& atB, const QSize& size);
