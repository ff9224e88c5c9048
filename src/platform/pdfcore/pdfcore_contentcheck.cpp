// Mending page content streams that do not decode, for a save.
//
// MuPDF reads a damaged stream as far as its filters get and warns (or stops with an error); the
// page then shows what was read. The file still holds the damaged bytes, and a save would copy
// them unchanged. So before a save, each content stream the file holds is decoded once; one that
// does not decode cleanly is replaced by what was read, written unfiltered.

#include "pdfcore_contentcheck.h"

#include <string>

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

} // namespace

void MendUnreadableContents(fz_context* ctx, Document* doc)
{
    // Reading every content stream costs a save of a large document a good part of its time, so
    // it is done only where MuPDF has met trouble: a sound file is saved as fast as ever.
    if (!doc->repaired && !MupdfComplained(doc))
        return;
    pdf_document* pdf = doc->pdf;
    int count = 0;
    try {
        Mu(ctx, [&] { count = pdf_count_pages(ctx, pdf); });
    } catch (const EngineError& e) {
        PDFCORE_LOG(e.what());
        return;
    }
    int mended = 0;
    std::string failures;
    for (int index = 0; index < count; ++index) {
        pdf_obj* page = nullptr;
        std::vector<int> streams;
        bool single = false;
        try {
            Mu(ctx, [&] {
                page = pdf_lookup_page_obj(ctx, pdf, index);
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
        for (const int num : streams) {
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
