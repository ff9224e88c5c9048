// The engine's contexts: one base fz_context with locks, and a clone per calling thread.

#include "pdfcore_internal.h"

#include <cstdio>

namespace pdfcore {
namespace {

// MuPDF's locks; they outlive every context, so they are never freed.
std::mutex g_locks[FZ_LOCK_MAX];

void LockMupdf(void*, int lock)
{
    g_locks[lock].lock();
}

void UnlockMupdf(void*, int lock)
{
    g_locks[lock].unlock();
}

std::mutex g_baseMutex;
fz_context* g_base = nullptr;
// Bumped on every shutdown, so a thread's clone of an older base is replaced on its next call.
std::atomic<unsigned> g_generation{1};

// The calling thread's clone; dropped when the thread ends.
struct ThreadClone
{
    fz_context* ctx = nullptr;
    unsigned generation = 0;
    ~ThreadClone()
    {
        if (ctx)
            fz_drop_context(ctx);
    }
};
thread_local ThreadClone t_clone;

void MupdfWarning(void*, const char* message)
{
    (void)message; // MuPDF warns freely about damaged files that it repairs; the log stays quiet.
}

void MupdfError(void*, const char* message)
{
    (void)message; // every error is caught by an entry point, which logs what it means there.
}

} // namespace

fz_context* ThreadContext()
{
    const unsigned generation = g_generation.load();
    if (t_clone.ctx && t_clone.generation == generation)
        return t_clone.ctx;
    std::lock_guard<std::mutex> guard(g_baseMutex);
    if (t_clone.ctx) {
        fz_drop_context(t_clone.ctx);
        t_clone.ctx = nullptr;
    }
    if (!g_base)
        return nullptr;
    t_clone.ctx = fz_clone_context(g_base);
    t_clone.generation = g_generation.load();
    return t_clone.ctx;
}

void Log(const char* function, int line, const char* message)
{
    std::fprintf(stderr, "%s ##%s:%d##\n", message ? message : "", function ? function : "", line);
}

} // namespace pdfcore

using namespace pdfcore;

extern "C" int PDFCORE_Init(const PDFCORE_INIT_INFO*)
{
    std::lock_guard<std::mutex> guard(g_baseMutex);
    if (g_base)
        return 1;
    static fz_locks_context locks = {nullptr, LockMupdf, UnlockMupdf};
    g_base = fz_new_context(nullptr, &locks, FZ_STORE_DEFAULT);
    if (!g_base) {
        PDFCORE_LOG("cannot create the engine context");
        return 0;
    }
    fz_set_warning_callback(g_base, MupdfWarning, nullptr);
    fz_set_error_callback(g_base, MupdfError, nullptr);
    volatile int ok = 1;
    fz_try(g_base)
    {
        fz_register_document_handlers(g_base);
    }
    fz_catch(g_base)
    {
        ok = 0;
    }
    if (!ok) {
        fz_drop_context(g_base);
        g_base = nullptr;
        PDFCORE_LOG("cannot register the document handlers");
    }
    return ok;
}

extern "C" void PDFCORE_Destroy(void)
{
    std::lock_guard<std::mutex> guard(g_baseMutex);
    if (!g_base)
        return;
    ++g_generation;
    if (t_clone.ctx) {
        fz_drop_context(t_clone.ctx);
        t_clone.ctx = nullptr;
    }
    fz_drop_context(g_base);
    g_base = nullptr;
}

extern "C" const char* PDFCORE_LayerVersion(void)
{
    return "1";
}
