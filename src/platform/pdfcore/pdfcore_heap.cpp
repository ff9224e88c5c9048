// Room for a thread's heap to grow in huge memory pages.
//
// On this kind of machine the first write to a fresh 4 KB memory page costs about 20 us of processor
// time, and a thread that draws pages takes thousands of them: MuPDF's store grows by the fonts and
// images of every page drawn, and the buffers a font or an image is decoded through are fresh memory
// wherever the heap had to grow for them. A 2 MB huge page is one fault where 4 KB pages take 512.
// The C library grows a thread's heap a few pages at a time, never by a whole aligned 2 MB stretch,
// so the kernel backs none of it with huge pages; here a block is taken from the heap at once, its
// whole 2 MB stretches are advised for huge pages, and it is given back. The heap keeps that room and
// what the thread allocates next is carved from it; only the stretches written become resident.

#include "pdfcore_heap.h"
#include "pdfcore_internal.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

constexpr size_t kHugePageBytes = 2u << 20;
// The largest mmap threshold the C library accepts on 64-bit systems.
constexpr size_t kMaxMmapThreshold = 32u << 20;
// The room is taken in blocks of at most this size, below that threshold, one after the other from
// the heap's end; at most two of them, well inside the 64 MB a thread's heap spans.
constexpr size_t kRoomBlockBytes = 24u << 20;
constexpr size_t kMaxRoomBytes = 2 * kRoomBlockBytes;

// The room every thread gets on its first engine call, once the program asked for it.
std::atomic<size_t> g_threadRoom{0};
thread_local bool t_roomMade = false;

// What was advised so far, and the blocks that skip the heaps' free ends to a boundary. A thread
// that ends leaves its heap to the next thread, which finds its room there; the blocks stay for the
// process's life, never written.
struct Advised
{
    std::mutex mutex;
    std::vector<std::pair<uintptr_t, uintptr_t>> stretches;
    std::vector<void*> pads;
};

Advised& AdvisedMemory()
{
    static auto* advised = new Advised; // never destroyed: threads may end after static destructors
    return *advised;
}

bool IsAdvised(uintptr_t address)
{
    Advised& advised = AdvisedMemory();
    std::lock_guard<std::mutex> guard(advised.mutex);
    for (const auto& stretch : advised.stretches)
        if (address >= stretch.first && address < stretch.second)
            return true;
    return false;
}

// Advises the whole 2 MB stretches of the block for huge pages; answers the bytes advised.
size_t AdviseHugePages(void* block, size_t bytes)
{
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const uintptr_t last = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kHugePageBytes - 1);
    if (last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0)
        return 0;
    Advised& advised = AdvisedMemory();
    std::lock_guard<std::mutex> guard(advised.mutex);
    advised.stretches.emplace_back(first, last);
    return last - first;
}

// Once the room is given back, the heap's free end starts where the room's first block did (at its
// header, two words before it), short of the first 2 MB boundary, and the thread's next blocks
// would be carved from that stretch in 4 KB pages first. A block that fills the stretch exactly
// makes the free end start at the boundary; it is kept only where the heap placed it there, and
// only where the stretch is not advised already (a heap a thread that ended left behind).
// Only the program's main thread and threads that draw pages skip that stretch: they fill
// megabytes at once, where a huge page costs half the 4 KB pages it replaces, or less. A thread that
// opens a document or reads a page's text takes a few hundred kilobytes before the first page
// shows, and a skipped stretch made its first write clear a whole huge page, the heap's free end
// sitting on it; its first blocks fill the stretch in 4 KB pages, and only a thread that outgrows
// it reaches its huge pages.
void SkipToBoundary(void* roomStart)
{
    constexpr size_t kHeader = 2 * sizeof(size_t);
    const auto start = reinterpret_cast<uintptr_t>(roomStart);
    const uintptr_t boundary = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    if (boundary - start < 4 * kHeader || IsAdvised(start))
        return;
    void* pad = std::malloc(boundary - start + kHeader - sizeof(size_t));
    if (pad != roomStart) {
        std::free(pad);
        return;
    }
    Advised& advised = AdvisedMemory();
    std::lock_guard<std::mutex> guard(advised.mutex);
    advised.pads.push_back(pad);
}

// Takes the room from the calling thread's heap, advises it and gives it back; answers the bytes
// advised. skipFirstStretch: the thread's next blocks start at the room's first whole 2 MB stretch
// (see SkipToBoundary).
size_t MakeRoom(size_t bytes, bool skipFirstStretch)
{
    if (t_roomMade)
        return 0;
    t_roomMade = true;
    void* blocks[kMaxRoomBytes / kRoomBlockBytes] = {};
    size_t advised = 0;
    int taken = 0;
    for (size_t left = bytes; left > 0 && taken < int(std::size(blocks)); ++taken) {
        const size_t size = std::min(left, kRoomBlockBytes);
        blocks[taken] = std::malloc(size);
        if (!blocks[taken])
            break;
        if (!pdfcore::IsMappedOnItsOwn(blocks[taken]))
            advised += AdviseHugePages(blocks[taken], size);
        left -= size;
    }
    // Given back last first, so the blocks join the free end of the heap again.
    while (taken > 0)
        std::free(blocks[--taken]);
    if (advised && skipFirstStretch)
        SkipToBoundary(blocks[0]);
    return advised;
}

// A thread that goes on drawing page after page outgrows its room (MuPDF's store keeps the fonts
// and images of every page drawn, up to its limit), and the C library grows the heap past it in
// 4 KB pages again: one that draws a long document alone took 13,000 faults. Once the thread took
// this many faults since its room last grew, the room grows by a block more.
constexpr long kFaultsForMoreRoom = 256; // 1 MB written in 4 KB pages
// How often a thread's room grows at most: a bound on what it keeps mapped for huge pages beyond
// its first room, well above the 128 MB of a document's store.
constexpr int kMaxMoreRooms = 6;
// What stays in use of each further room's block (see MakeMoreRoom).
constexpr size_t kPinBytes = 64;

thread_local long t_faultsAtRoom = -1;
thread_local int t_moreRooms = 0;

long ThreadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// One block more of room at the heap's end: taken from the heap, its whole 2 MB stretches advised
// for huge pages, and given back but for its first bytes. That start stays in use for good (among
// the pads), so that a heap the C library made anew for the block is not given back to the system,
// and the advice with it, the moment the block is free again. Answers the bytes advised.
size_t MakeMoreRoom()
{
    void* block = std::malloc(kRoomBlockBytes);
    if (!block)
        return 0;
    if (pdfcore::IsMappedOnItsOwn(block)) {
        std::free(block); // mapped on its own: gone again when freed, nothing to advise
        return 0;
    }
    const size_t advised = AdviseHugePages(block, kRoomBlockBytes);
    // Shrinking a block never moves it: the rest is free for what the thread allocates next.
    void* pin = std::realloc(block, kPinBytes);
    Advised& memory = AdvisedMemory();
    std::lock_guard<std::mutex> guard(memory.mutex);
    memory.pads.push_back(pin ? pin : block);
    return advised;
}

} // namespace

// The library marks a block it mapped on its own in the size word before the block. Asking it for its
// totals instead (mallinfo2) takes every heap's lock in turn and walks its free lists meanwhile, so
// the other threads' allocations wait for it: with threads drawing side by side they went to sleep on
// it.
bool pdfcore::IsMappedOnItsOwn(const void* block)
{
#ifdef __GLIBC__
    if (!HeapIsTheCLibrarys())
        return true; // another allocator's header: nothing to advise
    constexpr size_t kMappedBit = 0x2;
    return (static_cast<const size_t*>(block)[-1] & kMappedBit) != 0;
#else
    (void)block;
    return true;
#endif
}

// Address and thread sanitizers put allocators of their own in the C library's place (their
// runtimes define these); the heap's room and its huge pages are the C library's.
extern "C" void __asan_init() __attribute__((weak));
extern "C" void __tsan_init() __attribute__((weak));

bool pdfcore::HeapIsTheCLibrarys()
{
    void (*asan)() = __asan_init;
    void (*tsan)() = __tsan_init;
    return !asan && !tsan;
}

void pdfcore::KeepThreadHeapInHugePages()
{
    if (!g_threadRoom.load(std::memory_order_relaxed) || !t_roomMade || t_moreRooms >= kMaxMoreRooms)
        return;
    const long faults = ThreadFaults();
    if (t_faultsAtRoom < 0 || faults - t_faultsAtRoom < kFaultsForMoreRoom) {
        if (t_faultsAtRoom < 0)
            t_faultsAtRoom = faults;
        return;
    }
    ++t_moreRooms;
    MakeMoreRoom();
    t_faultsAtRoom = ThreadFaults();
}

void pdfcore::PrepareThreadHeap(bool drawsPages)
{
    const size_t room = g_threadRoom.load(std::memory_order_relaxed);
    if (room)
        MakeRoom(room, drawsPages);
}

extern "C" int PDFCORE_PrepareHeapMemory(int bytes)
{
    if (bytes < int(2 * kHugePageBytes) || size_t(bytes) > kMaxRoomBytes || !pdfcore::HeapIsTheCLibrarys())
        return 0;
    // The values the C library's own adjustment reaches once a block of 32 MB was freed, from the
    // start: blocks of a page image's or a decoded font's size stay on the heap, and are used again
    // when freed, where a block mapped on its own is fresh memory every time; and the room, free at
    // the heap's end, is not given back to the system the moment it is freed.
    mallopt(M_MMAP_THRESHOLD, int(kMaxMmapThreshold));
    mallopt(M_TRIM_THRESHOLD, int(2 * kMaxMmapThreshold));
    const size_t advised = MakeRoom(size_t(bytes), true);
    if (advised)
        g_threadRoom.store(size_t(bytes), std::memory_order_relaxed);
    return int(advised);
}

extern "C" void PDFCORE_PrepareThreadMemory(void)
{
    pdfcore::PrepareThreadHeap(true);
}
