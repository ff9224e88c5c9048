// The engine's contexts: a base fz_context for calls without a document, one base per document,
// and a clone of each for every thread that calls with it.

#include "pdfcore_internal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>
#include <thread>
#include <vector>

namespace pdfcore {

// The locks of one base context and its clones. MuPDF takes them for every reference count and
// glyph cache look-up and holds them for a few instructions, so threads spin briefly instead of
// sleeping in the kernel, then yield.
struct SpinLocks
{
    std::atomic_flag flags[FZ_LOCK_MAX] = {ATOMIC_FLAG_INIT, ATOMIC_FLAG_INIT, ATOMIC_FLAG_INIT};
    fz_locks_context context{this, Lock, Unlock};

    static void Lock(void* user, int lock)
    {
        std::atomic_flag& flag = static_cast<SpinLocks*>(user)->flags[lock];
        for (int spins = 0; flag.test_and_set(std::memory_order_acquire); ++spins) {
            if (spins > 64)
                std::this_thread::yield();
        }
    }
    static void Unlock(void* user, int lock)
    {
        static_cast<SpinLocks*>(user)->flags[lock].clear(std::memory_order_release);
    }
};

namespace {

// Every engine context allocates through this allocator, which counts the blocks MuPDF holds, so
// that a leak inside MuPDF shows as a count that does not come back after a document is closed.
// A page makes and frees tens of thousands of blocks, so a thread counts in a slot of its own that
// no other thread writes while it holds it: a plain load and store, where a counter shared between
// threads takes a locked instruction for every block. A thread gives its slot back when it ends,
// with its count left in it, and the next thread to take that slot counts on from there: the slots
// always sum to the blocks alive, whichever threads made and freed them. Threads beyond the slots,
// and a thread's last frees after it gave its slot back, count in one shared counter.
struct alignas(64) CountSlot
{
    std::atomic<long long> live{0};
    std::atomic<bool> held{false};
};
constexpr int kCountSlots = 64;
CountSlot g_countSlots[kCountSlots];
std::atomic<long long> g_sharedCount{0};

// Plain data, so that they can be read while the thread's other thread-local objects are destroyed.
// Read on every block MuPDF makes or frees: in the static block of the thread's storage, reached in
// one instruction, where the library's dynamic storage takes a call to find them on every read.
// The library is loaded with the program, never opened later, so the static block has room.
#define PDFCORE_STATIC_TLS __attribute__((tls_model("initial-exec")))
thread_local CountSlot* t_countSlot PDFCORE_STATIC_TLS = nullptr;
thread_local bool t_countSlotReturned PDFCORE_STATIC_TLS = false;

// Gives the thread's slot back when the thread ends.
struct CountSlotReturn
{
    bool armed = false;
    ~CountSlotReturn()
    {
        if (t_countSlot)
            t_countSlot->held.store(false, std::memory_order_release);
        t_countSlot = nullptr;
        t_countSlotReturned = true;
    }
};
thread_local CountSlotReturn t_countSlotReturn;

// The calling thread's slot, taken on its first count; null when it counts in the shared counter.
CountSlot* ThreadCountSlot()
{
    if (t_countSlot || t_countSlotReturned)
        return t_countSlot;
    for (CountSlot& slot : g_countSlots) {
        bool free = false;
        if (!slot.held.load(std::memory_order_relaxed) &&
            slot.held.compare_exchange_strong(free, true, std::memory_order_acquire)) {
            t_countSlotReturn.armed = true; // its destructor now runs when the thread ends
            t_countSlot = &slot;
            break;
        }
    }
    t_countSlotReturned = !t_countSlot; // all held: this thread counts in the shared counter
    return t_countSlot;
}

void CountInSlot(CountSlot* slot, long long delta)
{
    slot->live.store(slot->live.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
}

// A thread's first count, and every count of a thread without a slot.
__attribute__((noinline)) void CountBlockSlowly(long long delta)
{
    if (CountSlot* slot = ThreadCountSlot())
        CountInSlot(slot, delta);
    else
        g_sharedCount.fetch_add(delta, std::memory_order_relaxed);
}

inline void CountBlock(long long delta)
{
    if (CountSlot* slot = t_countSlot)
        CountInSlot(slot, delta);
    else
        CountBlockSlowly(delta);
}

void* CountedMalloc(void*, size_t size)
{
    void* block = std::malloc(size);
    if (block)
        CountBlock(1);
    return block;
}

void CountedFree(void*, void* block)
{
    if (!block)
        return;
    CountBlock(-1);
    std::free(block);
}

// Blocks from this size on that grow by a little get room to grow further in place.
constexpr size_t kCreepingBlockBytes = 64u << 10;

void* CountedRealloc(void*, void* old, size_t size)
{
    if (!old)
        return CountedMalloc(nullptr, size);
    if (size == 0) {
        CountedFree(nullptr, old);
        return nullptr;
    }
    // MuPDF grows some tables by one entry at a time: its table of objects gains one entry for
    // every object an edit makes. When such a block cannot grow where it lies, the C library moves
    // it, copying megabytes into fresh pages (a hundred page faults: milliseconds on a loaded
    // machine, on every new object). A large block that grows by a sixteenth or less is given a
    // quarter more, so the next small growths stay in place; pages of the spare room are not
    // touched until used. The C library would cut the spare room off again on the next call, so
    // a block that still has room for the size asked is kept as it is.
    const size_t have = malloc_usable_size(old);
    if (have >= kCreepingBlockBytes && size <= have && size >= have - have / 4)
        return old;
    if (size > have && size >= kCreepingBlockBytes && size - have <= have / 16)
        size += size / 4;
    return std::realloc(old, size);
}

const fz_alloc_context g_countedAlloc = {nullptr, CountedMalloc, CountedRealloc, CountedFree};

// MuPDF's allocation calls take the context's allocation lock around the allocator, so that an
// allocator that is not thread-safe serves threads one at a time, and keep it for a retry when
// the allocator fails, freeing what the store holds in between. The engine's allocator is safe
// on any thread, so where a context uses it a block is made or freed without the lock: a page
// allocates and frees tens of thousands of blocks, and the lock costs a locked instruction each
// time, with no other thread wanting it. A failed attempt goes to MuPDF's own call, which frees
// from the store and tries again under the lock, or throws as before.
bool UsesCountedAlloc(const fz_context* ctx)
{
    return ctx && ctx->alloc.malloc == CountedMalloc && ctx->alloc.free == CountedFree &&
           ctx->alloc.realloc == CountedRealloc;
}

} // namespace

extern "C" {
void* __real_fz_malloc(fz_context* ctx, size_t size);
void* __real_fz_malloc_no_throw(fz_context* ctx, size_t size);
void* __real_fz_calloc(fz_context* ctx, size_t count, size_t size);
void* __real_fz_calloc_no_throw(fz_context* ctx, size_t count, size_t size);
void* __real_fz_realloc(fz_context* ctx, void* block, size_t size);
void* __real_fz_realloc_no_throw(fz_context* ctx, void* block, size_t size);
void __real_fz_free(fz_context* ctx, void* block);

__attribute__((visibility("hidden"))) void* __wrap_fz_malloc(fz_context* ctx, size_t size)
{
    if (size != 0 && UsesCountedAlloc(ctx))
        if (void* block = CountedMalloc(nullptr, size))
            return block;
    return __real_fz_malloc(ctx, size);
}

__attribute__((visibility("hidden"))) void* __wrap_fz_malloc_no_throw(fz_context* ctx, size_t size)
{
    if (size != 0 && UsesCountedAlloc(ctx))
        if (void* block = CountedMalloc(nullptr, size))
            return block;
    return __real_fz_malloc_no_throw(ctx, size);
}

// Zero counts, and counts whose product does not fit, keep MuPDF's own answers (none, or a throw).
__attribute__((visibility("hidden"))) void* __wrap_fz_calloc(fz_context* ctx, size_t count, size_t size)
{
    if (count != 0 && size != 0 && count <= SIZE_MAX / size && UsesCountedAlloc(ctx)) {
        if (void* block = CountedMalloc(nullptr, count * size)) {
            std::memset(block, 0, count * size);
            return block;
        }
    }
    return __real_fz_calloc(ctx, count, size);
}

__attribute__((visibility("hidden"))) void* __wrap_fz_calloc_no_throw(fz_context* ctx, size_t count,
                                                                      size_t size)
{
    if (count != 0 && size != 0 && count <= SIZE_MAX / size && UsesCountedAlloc(ctx)) {
        if (void* block = CountedMalloc(nullptr, count * size)) {
            std::memset(block, 0, count * size);
            return block;
        }
    }
    return __real_fz_calloc_no_throw(ctx, count, size);
}

// A size of 0 frees the block in MuPDF's call; a failed growth leaves the block as it was, for
// MuPDF's call to try again.
__attribute__((visibility("hidden"))) void* __wrap_fz_realloc(fz_context* ctx, void* block, size_t size)
{
    if (size != 0 && UsesCountedAlloc(ctx))
        if (void* grown = CountedRealloc(nullptr, block, size))
            return grown;
    return __real_fz_realloc(ctx, block, size);
}

__attribute__((visibility("hidden"))) void* __wrap_fz_realloc_no_throw(fz_context* ctx, void* block,
                                                                       size_t size)
{
    if (size != 0 && UsesCountedAlloc(ctx))
        if (void* grown = CountedRealloc(nullptr, block, size))
            return grown;
    return __real_fz_realloc_no_throw(ctx, block, size);
}

__attribute__((visibility("hidden"))) void __wrap_fz_free(fz_context* ctx, void* block)
{
    if (block && UsesCountedAlloc(ctx))
        CountedFree(nullptr, block);
    else
        __real_fz_free(ctx, block);
}
} // extern "C"

namespace {

// The global base's locks outlive every context, so they are never freed.
SpinLocks g_locks;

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

// MuPDF warns freely about damaged files that it repairs, and every error is caught by an entry
// point, which logs what it means there; so the log stays quiet.
void MupdfQuiet(void*, const char*) {}

} // namespace

bool IsEngineContext(const fz_context* ctx)
{
    return UsesCountedAlloc(ctx);
}

fz_context* ThreadContext()
{
    const unsigned generation = g_generation.load();
    if (t_clone.ctx && t_clone.generation == generation)
        return t_clone.ctx;
    if (!t_clone.ctx)
        PrepareThreadHeap(); // the thread's first engine call, before MuPDF allocates for it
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

// A document's own MuPDF context and the clones of the threads that worked on it.
struct DocumentContexts
{
    std::mutex mutex; // guards base creation and the clone list
    SpinLocks locks;
    fz_context* base = nullptr;
    bool failed = false;
    std::vector<std::pair<std::thread::id, fz_context*>> clones;
};

namespace {

// A base context with the given locks and store size, able to open documents; null (with a log
// line) when MuPDF cannot make one.
fz_context* NewBaseContext(const fz_locks_context* locks, size_t storeBytes)
{
    PrepareThreadHeap(); // the store's tables come from the thread's room
    fz_context* base = fz_new_context(&g_countedAlloc, locks, storeBytes);
    if (!base) {
        PDFCORE_LOG("cannot create an engine context");
        return nullptr;
    }
    fz_set_warning_callback(base, MupdfQuiet, nullptr);
    fz_set_error_callback(base, MupdfQuiet, nullptr);
    volatile int ok = 1;
    fz_try(base)
    {
        fz_register_document_handlers(base);
    }
    fz_catch(base)
    {
        ok = 0;
    }
    if (!ok) {
        fz_drop_context(base);
        PDFCORE_LOG("cannot register the document handlers");
        return nullptr;
    }
    return base;
}

// The store of one document's context: decoded fonts and images of that document only.
constexpr size_t kDocumentStoreBytes = 128u << 20;

// Under contexts->mutex: the document's base context, made on first use.
fz_context* DocumentBase(DocumentContexts* contexts)
{
    if (contexts->base || contexts->failed)
        return contexts->base;
    fz_context* base = NewBaseContext(&contexts->locks.context, kDocumentStoreBytes);
    if (!base) {
        contexts->failed = true;
        return nullptr;
    }
    contexts->base = base;
    return base;
}

} // namespace

fz_context* ThreadContext(Document* doc)
{
    if (!doc)
        return ThreadContext();
    if (!ThreadContext())
        return nullptr; // the engine is not initialised (or was shut down)
    if (!doc->contexts) {
        // Documents are made on one thread before any other thread sees them.
        doc->contexts = new (std::nothrow) DocumentContexts;
        if (!doc->contexts)
            return nullptr;
    }
    DocumentContexts* contexts = doc->contexts;
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard<std::mutex> guard(contexts->mutex);
    for (const auto& clone : contexts->clones)
        if (clone.first == self)
            return clone.second;
    fz_context* base = DocumentBase(contexts);
    if (!base)
        return nullptr;
    fz_context* clone = fz_clone_context(base);
    if (clone)
        contexts->clones.emplace_back(self, clone);
    return clone;
}

void ReleaseDocumentContexts(Document* doc)
{
    DocumentContexts* contexts = doc ? doc->contexts : nullptr;
    if (!contexts)
        return;
    // No thread works on a document that is being destroyed, so every clone can go.
    for (const auto& clone : contexts->clones)
        fz_drop_context(clone.second);
    if (contexts->base)
        fz_drop_context(contexts->base);
    delete contexts;
    doc->contexts = nullptr;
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
    g_base = NewBaseContext(&g_locks.context, FZ_STORE_DEFAULT);
    return g_base ? 1 : 0;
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
    ReleaseBitmapReserve();
}

extern "C" const char* PDFCORE_LayerVersion(void)
{
    return "1";
}

extern "C" long long PDFCORE_LiveEngineAllocations(void)
{
    long long live = g_sharedCount.load(std::memory_order_relaxed);
    for (const CountSlot& slot : g_countSlots)
        live += slot.live.load(std::memory_order_relaxed);
    return live;
}
