// Substitute fonts prepared on a worker thread when a text block's editing begins.

#include "pdfcore_fontprep.h"

#include "pdfcore_content_state.h"
#include "pdfcore_textlayout.h"

#include <condition_variable>
#include <cstdio>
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
    struct Answer
    {
        std::string file;        // empty: none
        fz_font* font = nullptr; // the file loaded, its digest computed (null: not loadable)
    };
    std::map<int, Answer> files; // prepared: by key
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

// Font files larger than this are left to the keystroke (none of the usual substitutes is).
constexpr long kMaxPreparedFontBytes = 64L << 20;

// The font of the file with its digest computed, or null. The file is read into one block made at
// its full size, outside MuPDF's locks. Never throws.
fz_font* LoadFont(fz_context* ctx, const std::string& file)
{
    if (!ctx)
        return nullptr;
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        return nullptr;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    if (size <= 0 || size > kMaxPreparedFontBytes || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return nullptr;
    }
    fz_buffer* volatile buf = nullptr;
    fz_try(ctx) buf = fz_new_buffer(ctx, size_t(size));
    fz_catch(ctx) buf = nullptr;
    if (!buf) {
        std::fclose(f);
        return nullptr;
    }
    const size_t read = std::fread(buf->data, 1, size_t(size), f);
    std::fclose(f);
    buf->len = read;
    fz_font* volatile font = nullptr;
    fz_try(ctx)
    {
        if (read != size_t(size))
            fz_throw(ctx, FZ_ERROR_GENERIC, "short read");
        font = fz_new_font_from_buffer(ctx, nullptr, buf, 0, 0);
        unsigned char digest[16];
        fz_font_digest(ctx, font, digest);
    }
    fz_always(ctx) fz_drop_buffer(ctx, buf);
    fz_catch(ctx)
    {
        fz_drop_font(ctx, font);
        font = nullptr;
    }
    return font;
}

// Asks fontconfig for each pending style and loads its answer; touches no object of the
// document.
void Work(Document* doc, PreparedFonts* p)
{
    fz_context* ctx = ThreadContext(doc);
    std::unique_lock<std::mutex> lock(p->mutex);
    while (!p->pending.empty()) {
        const auto job = p->pending.front();
        p->pending.pop_front();
        p->busy = job.first;
        lock.unlock();
        PreparedFonts::Answer answer;
        try {
            answer.file = SubstituteFontFile(job.second, std::u32string());
            MetricFontFile(job.second); // (its answer is kept for the keystroke that needs it)
        } catch (...) {
            answer.file.clear();
        }
        if (!answer.file.empty())
            answer.font = LoadFont(ctx, answer.file);
        lock.lock();
        p->files[job.first] = answer;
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
            p->worker = std::thread(Work, doc, p);
        } catch (...) {
            p->running = false;
            p->pending.clear(); // the keystrokes find their fonts themselves
        }
    } catch (...) {
    }
}

std::string PreparedSubstitute(fz_context* ctx, Document* doc, const TextStyleRecord& style, fz_font** font)
{
    *font = nullptr;
    PreparedFonts* p = Of(doc);
    if (!p)
        return std::string();
    const int key = SubstituteKey(style);
    std::unique_lock<std::mutex> lock(p->mutex);
    p->done.wait(lock, [&] { return p->files.count(key) || !p->running || !Requested(*p, key); });
    const auto found = p->files.find(key);
    if (found == p->files.end())
        return std::string();
    if (found->second.font)
        *font = fz_keep_font(ctx, found->second.font);
    return found->second.file;
}

void PreparedFontsDelete::operator()(PreparedFonts* p) const
{
    // The worker may not outlive its state. Its fonts were dropped with the document's context
    // (ReleasePreparedFonts); without a context they can only be left.
    if (p && p->worker.joinable())
        p->worker.join();
    delete p;
}

void ReleasePreparedFonts(fz_context* ctx, Document* doc)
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
    for (auto& entry : p->files)
        fz_drop_font(ctx, entry.second.font);
    p->files.clear();
}

} // namespace pdfcore
