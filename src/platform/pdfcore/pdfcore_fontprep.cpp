// Substitute font choices prepared on a worker thread when a text block's editing begins.

#include "pdfcore_fontprep.h"

#include "pdfcore_content_state.h"
#include "pdfcore_textlayout.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace pdfcore {

struct PreparedFonts
{
    std::mutex mutex;
    std::condition_variable done; // a style was prepared, or the worker stopped
    std::thread worker;
    bool running = false;
    std::deque<std::pair<int, TextStyleRecord>> pending; // by substitute key
    int busy = -1;                                       // the key the worker is on
    std::map<int, std::string> files;                    // prepared: key to file (empty: none)
};

namespace {

bool Requested(const PreparedFonts& p, int key)
{
    if (p.busy == key || p.files.count(key))
        return true;
    for (const auto& entry : p.pending)
        if (entry.first == key)
            return true;
    return false;
}

// Asks fontconfig for each pending style; touches no MuPDF object.
void Work(PreparedFonts* p)
{
    std::unique_lock<std::mutex> lock(p->mutex);
    while (!p->pending.empty()) {
        const auto job = p->pending.front();
        p->pending.pop_front();
        p->busy = job.first;
        lock.unlock();
        std::string file;
        try {
            file = SubstituteFontFile(job.second, std::u32string());
        } catch (...) {
            file.clear();
        }
        lock.lock();
        p->files[job.first] = file;
        p->busy = -1;
        p->done.notify_all();
    }
    p->running = false;
    p->done.notify_all();
}

PreparedFonts* Of(Document* doc)
{
    if (!doc || !doc->content)
        return nullptr;
    return doc->content->prepared.get();
}

} // namespace

void PrepareSubstitutes(Document* doc, const std::vector<TextStyleRecord>& styles)
{
    try {
        ContentState& state = ContentOf(doc);
        if (!state.prepared)
            state.prepared.reset(new PreparedFonts);
        PreparedFonts* p = state.prepared.get();
        std::unique_lock<std::mutex> lock(p->mutex);
        for (const TextStyleRecord& style : styles) {
            const int key = SubstituteKey(style);
            if (!Requested(*p, key))
                p->pending.emplace_back(key, style);
        }
        if (p->pending.empty() || p->running)
            return;
        if (p->worker.joinable()) {
            lock.unlock();
            p->worker.join(); // it has finished its last job
            lock.lock();
        }
        p->running = true;
        try {
            p->worker = std::thread(Work, p);
        } catch (...) {
            p->running = false;
            p->pending.clear(); // the keystrokes find their fonts themselves
        }
    } catch (...) {
    }
}

std::string PreparedSubstitute(Document* doc, const TextStyleRecord& style)
{
    PreparedFonts* p = Of(doc);
    if (!p)
        return std::string();
    const int key = SubstituteKey(style);
    std::unique_lock<std::mutex> lock(p->mutex);
    p->done.wait(lock, [&] { return p->files.count(key) || !p->running || !Requested(*p, key); });
    const auto found = p->files.find(key);
    return found == p->files.end() ? std::string() : found->second;
}

void PreparedFontsDelete::operator()(PreparedFonts* p) const
{
    // The worker may not outlive its state.
    if (p && p->worker.joinable())
        p->worker.join();
    delete p;
}

void ReleasePreparedFonts(Document* doc)
{
    PreparedFonts* p = Of(doc);
    if (!p)
        return;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        p->pending.clear();
    }
    if (p->worker.joinable())
        p->worker.join();
    p->files.clear();
}

} // namespace pdfcore
