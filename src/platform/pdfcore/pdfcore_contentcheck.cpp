// Mending page content streams that do not decode, for a save.
//
// MuPDF reads a damaged stream as far as its filters get and warns (or stops with an error); the
// page then shows what was read. The file still holds the damaged bytes, and a save would copy
// them unchanged. So before a save, each content stream the file holds is decoded once; one that
// does not decode cleanly is replaced by what was read, written unfiltered.

#include "pdfcore_contentcheck.h"
#include "pdfcore_pages_internal.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace pdfcore {
namespace {

enum class ReadResult
{
    Sound,   // decoded without an error or a warning
    Damaged, // stopped by an error or read with warnings: out holds what could be read
    Failed   // out of memory while keeping what was read: nothing can be said
};

void CountWarning(void* user, const char*)
{
    ++*static_cast<int*>(user);
}

// Reads stream num through its filters, into out when it is not null.
ReadResult ReadStream(fz_context* ctx, pdf_document* pdf, int num, fz_buffer* out)
{
    void* oldUser = nullptr;
    fz_warning_cb* oldCallback = fz_warning_callback(ctx, &oldUser);
    // A warning repeated from before would only be counted, never reported: start afresh.
    fz_flush_warnings(ctx);
    int warnings = 0;
    fz_set_warning_callback(ctx, CountWarning, &warnings);
    fz_stream* volatile stm = nullptr;
    volatile int damaged = 0;
    volatile int keeping = 0;
    volatile int failed = 0;
    unsigned char chunk[16384];
    fz_try(ctx)
    {
        stm = pdf_open_stream_number(ctx, pdf, num);
        for (;;) {
            const size_t n = fz_read(ctx, stm, chunk, sizeof chunk);
            if (n == 0)
                break;
            if (out) {
                keeping = 1;
                fz_append_data(ctx, out, chunk, n);
                keeping = 0;
            }
        }
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, stm);
    }
    fz_catch(ctx)
    {
        if (keeping)
            failed = 1;
        else
            damaged = 1;
    }
    fz_flush_warnings(ctx);
    fz_set_warning_callback(ctx, oldCallback, oldUser);
    if (failed)
        return ReadResult::Failed;
    return damaged || warnings > 0 ? ReadResult::Damaged : ReadResult::Sound;
}

// The stream's number when it is a stream the file holds (not one made in memory), else 0.
int FileStream(fz_context* ctx, pdf_document* pdf, pdf_obj* ref)
{
    if (!pdf_is_indirect(ctx, ref) || !pdf_is_stream(ctx, ref))
        return 0;
    const int num = pdf_to_num(ctx, ref);
    return pdf_get_xref_entry_no_null(ctx, pdf, num)->stm_buf ? 0 : num;
}

// The content of a single-stream page as MuPDF reads it, written again from its operators (a
// half-read operator at the end is left out). Null when that cannot be done.
fz_buffer* Rewritten(fz_context* ctx, pdf_document* pdf, pdf_obj* resources, fz_buffer* read)
{
    fz_buffer* volatile clean = nullptr;
    pdf_processor* volatile proc = nullptr;
    fz_try(ctx)
    {
        clean = fz_new_buffer(ctx, fz_buffer_storage(ctx, read, nullptr) + 64);
        proc = pdf_new_buffer_processor(ctx, clean, 0);
        pdf_process_glyph(ctx, proc, pdf, resources, read);
        pdf_close_processor(ctx, proc);
    }
    fz_always(ctx)
    {
        pdf_drop_processor(ctx, proc);
    }
    fz_catch(ctx)
    {
        fz_drop_buffer(ctx, clean);
        clean = nullptr;
    }
    return clean;
}

// Puts bytes in place of the stream's, unfiltered (journal set aside by the caller).
bool Replace(fz_context* ctx, pdf_document* pdf, int num, fz_buffer* bytes)
{
    volatile bool ok = true;
    pdf_obj* volatile ref = nullptr;
    fz_try(ctx)
    {
        ref = pdf_new_indirect(ctx, pdf, num, 0);
        pdf_update_stream(ctx, pdf, ref, bytes, 0);
        pdf_dict_del(ctx, ref, PDF_NAME(Filter));
        pdf_dict_del(ctx, ref, PDF_NAME(DecodeParms));
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, ref);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    return ok;
}

// Mends the damaged stream num of a page whose content is that stream alone (single) or an array
// of streams. Answers whether it was replaced.
bool Mend(fz_context* ctx, pdf_document* pdf, pdf_obj* page, int num, bool single)
{
    fz_buffer* read = nullptr;
    Mu(ctx, [&] { read = fz_new_buffer(ctx, 1024); });
    bool mended = false;
    if (ReadStream(ctx, pdf, num, read) != ReadResult::Failed) {
        // A stream of an array may end in the middle of an operator that the next one completes;
        // it keeps its bytes as read.
        fz_buffer* bytes = read;
        if (single) {
            pdf_obj* resources = nullptr;
            try {
                Mu(ctx, [&] { resources = pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources)); });
            } catch (const EngineError&) {
                resources = nullptr;
            }
            bytes = Rewritten(ctx, pdf, resources, read);
        }
        if (bytes) {
            JournalAside aside(pdf);
            mended = Replace(ctx, pdf, num, bytes);
        }
        if (bytes != read)
            fz_drop_buffer(ctx, bytes);
    }
    fz_drop_buffer(ctx, read);
    return mended;
}

// Whether the stream is compressed by FlateDecode alone, without a predictor, in a file that is
// not encrypted: its bytes in the file can then be checked by zlib directly.
bool PlainFlate(fz_context* ctx, pdf_document* pdf, int num)
{
    volatile bool plain = false;
    pdf_obj* volatile ref = nullptr;
    fz_try(ctx)
    {
        ref = pdf_new_indirect(ctx, pdf, num, 0);
        pdf_obj* filter = pdf_dict_get(ctx, ref, PDF_NAME(Filter));
        if (pdf_is_array(ctx, filter) && pdf_array_len(ctx, filter) == 1)
            filter = pdf_array_get(ctx, filter, 0);
        pdf_obj* parms = pdf_dict_get(ctx, ref, PDF_NAME(DecodeParms));
        if (pdf_is_array(ctx, parms))
            parms = pdf_array_get(ctx, parms, 0);
        plain = !pdf->crypt && pdf_name_eq(ctx, filter, PDF_NAME(FlateDecode)) &&
                pdf_dict_get_int(ctx, parms, PDF_NAME(Predictor)) <= 1;
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, ref);
    }
    fz_catch(ctx)
    {
        plain = false;
    }
    return plain;
}

// Whether zlib inflates the bytes to the end of their stream without an error.
bool InflatesWhole(const unsigned char* data, size_t size)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    unsigned char out[65536];
    zs.next_in = const_cast<unsigned char*>(data);
    zs.avail_in = uInt(size);
    int status = Z_OK;
    while (status == Z_OK) {
        zs.next_out = out;
        zs.avail_out = sizeof out;
        status = inflate(&zs, Z_NO_FLUSH);
    }
    inflateEnd(&zs);
    return status == Z_STREAM_END;
}

// The file's own bytes of the streams to check that are plain Flate are inflated by zlib on a few
// threads, outside MuPDF; those that inflate whole are sound. Answers them (the rest are read
// through MuPDF, one by one).
std::vector<int> SoundPlainFlate(fz_context* ctx, pdf_document* pdf, const std::vector<int>& nums)
{
    std::vector<fz_buffer*> raw;
    std::vector<int> checked;
    raw.reserve(nums.size());
    checked.reserve(nums.size());
    for (int num : nums) {
        if (!PlainFlate(ctx, pdf, num))
            continue;
        fz_buffer* bytes = nullptr;
        fz_try(ctx)
        {
            bytes = pdf_load_raw_stream_number(ctx, pdf, num);
        }
        fz_catch(ctx)
        {
            bytes = nullptr;
        }
        if (!bytes)
            continue;
        raw.push_back(bytes);
        checked.push_back(num);
    }
    std::vector<char> whole(raw.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < raw.size(); i = next++) {
            unsigned char* data = nullptr;
            const size_t size = fz_buffer_storage(ctx, raw[i], &data);
            whole[i] = InflatesWhole(data, size) ? 1 : 0;
        }
    };
    const unsigned cores = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < cores && raw.size() > 8; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // the calling thread does the rest
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    std::vector<int> sound;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (whole[i])
            sound.push_back(checked[i]);
        fz_drop_buffer(ctx, raw[i]);
    }
    return sound;
}

} // namespace

void MendUnreadableContents(fz_context* ctx, Document* doc)
{
    // Every page is checked, shown or not: a page nobody looked at gives no sign of its damage
    // until it is read.
    pdf_document* pdf = doc->pdf;
    int count = 0;
    try {
        Mu(ctx, [&] { count = pdf_count_pages(ctx, pdf); });
    } catch (const EngineError& e) {
        PDFCORE_LOG(e.what());
        return;
    }
    struct PageStreams
    {
        int index;
        pdf_obj* page;
        bool single;
        std::vector<int> streams;
    };
    std::vector<PageStreams> pages;
    pages.reserve(size_t(count));
    const std::vector<pdf_obj*> walked = pdfcore_pages::WalkedPages(ctx, pdf);
    for (int index = 0; index < count; ++index) {
        pdf_obj* page = nullptr;
        std::vector<int> streams;
        bool single = false;
        try {
            Mu(ctx, [&] {
                page = size_t(index) < walked.size() ? walked[size_t(index)] : pdf_lookup_page_obj(ctx, pdf, index);
                pdf_obj* contents = pdf_dict_get(ctx, page, PDF_NAME(Contents));
                single = !pdf_is_array(ctx, contents);
                if (single) {
                    if (const int num = FileStream(ctx, pdf, contents))
                        streams.push_back(num);
                    return;
                }
                const int n = pdf_array_len(ctx, contents);
                for (int i = 0; i < n; ++i)
                    if (const int num = FileStream(ctx, pdf, pdf_array_get(ctx, contents, i)))
                        streams.push_back(num);
            });
        } catch (const std::exception&) {
            continue; // a page that cannot be looked up has no content to write either
        }
        pages.push_back(PageStreams{index, page, single, std::move(streams)});
    }
    std::vector<int> unchecked;
    for (const PageStreams& p : pages)
        for (int num : p.streams)
            if (!doc->soundContentStreams.count(num))
                unchecked.push_back(num);
    std::sort(unchecked.begin(), unchecked.end());
    unchecked.erase(std::unique(unchecked.begin(), unchecked.end()), unchecked.end());
    for (int num : SoundPlainFlate(ctx, pdf, unchecked))
        doc->soundContentStreams.insert(num);
    int mended = 0;
    std::string failures;
    for (const PageStreams& p : pages) {
        pdf_obj* page = p.page;
        const bool single = p.single;
        const int index = p.index;
        for (const int num : p.streams) {
            if (doc->soundContentStreams.count(num))
                continue;
            if (ReadStream(ctx, pdf, num, nullptr) == ReadResult::Sound) {
                doc->soundContentStreams.insert(num);
                continue;
            }
            bool done = false;
            try {
                done = Mend(ctx, pdf, page, num, single);
            } catch (const std::exception&) {
                done = false;
            }
            if (done)
                ++mended;
            else
                failures += " " + std::to_string(index + 1);
        }
    }
    if (mended > 0) {
        const std::string line =
            std::to_string(mended) + " page content streams that do not decode are saved as far as they read";
        PDFCORE_LOG(line.c_str());
    }
    if (!failures.empty())
        PDFCORE_LOG(("content that does not decode is saved as it was, on pages" + failures).c_str());
}

} // namespace pdfcore
