#include "documentprefetch.h"

#include "pdfdocument.h"

#include <pdfcore.h>

#include <mutex>
#include <thread>

namespace {

struct Prefetch
{
    std::mutex mutex;
    std::thread worker;
    QString path;
    // Written by the worker only; read after joining it.
    std::unique_ptr<PdfDocument> document;

    // The parse of a program that ends without shutting the engine down is still waited for.
    ~Prefetch()
    {
        if (worker.joinable())
            worker.join();
    }

    // Under the mutex.
    void Finish()
    {
        if (worker.joinable())
            worker.join();
    }
};

Prefetch& State()
{
    static Prefetch state;
    return state;
}

} // namespace

void DocumentPrefetch::Start(const QString& path)
{
    Prefetch& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.worker.joinable() || state.document || path.isEmpty())
        return;
    state.path = path;
    const QByteArray file = path.toUtf8();
    state.worker = std::thread([&state, file] {
        // Its heap grows in huge pages from the start, as a drawing thread's: making the engine's
        // contexts and reading the file's cross-reference table write one to two megabytes before
        // the first page (250 to 510 pages of 4 KB, each dear at its first touch on this kind of
        // machine, where one huge page costs a fraction of a millisecond).
        PDFCORE_PrepareThreadMemory();
        PDFCORE_INIT_INFO info{};
        if (!PDFCORE_Init(&info))
            return;
        auto document = std::make_unique<PdfDocument>(true);
        if (document->LoadFileLazily(file.constData(), "") == 0)
            state.document = std::move(document);
    });
}

std::unique_ptr<PdfDocument> DocumentPrefetch::Take(const QString& path)
{
    Prefetch& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.path.isEmpty() || path != state.path)
        return nullptr;
    state.Finish();
    state.path.clear();
    return std::move(state.document);
}

void DocumentPrefetch::Discard()
{
    Prefetch& state = State();
    std::unique_ptr<PdfDocument> dropped;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.Finish();
        state.path.clear();
        dropped = std::move(state.document);
    }
}
