// Helpers shared by the engine families: object ids, kept pages, journal operations, output.

#include "pdfcore_internal.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace pdfcore {

Document::~Document()
{
    fz_context* ctx = ThreadContext(this);
    if (ctx) {
        DropPages(ctx, this);
        fz_drop_document(ctx, fzdoc);
    }
    ReleaseDocumentContexts(this);
    // The password must not linger in freed memory.
    std::fill(goodPassword.begin(), goodPassword.end(), '\0');
}

PDFCORE_OBJECT_ID ObjectId(fz_context* ctx, pdf_obj* obj)
{
    if (!obj || !pdf_is_indirect(ctx, obj))
        return PDFCORE_OBJECT_ID{0, 0};
    return PDFCORE_OBJECT_ID{pdf_to_num(ctx, obj), pdf_to_gen(ctx, obj)};
}

pdf_obj* ObjectFromId(fz_context* ctx, pdf_document* doc, PDFCORE_OBJECT_ID id)
{
    if (!IsValidId(id) || id.num >= pdf_xref_len(ctx, doc))
        return nullptr;
    pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, doc, id.num);
    if (!entry || entry->type == 0 || entry->type == 'f' || entry->gen != id.gen)
        return nullptr;
    return pdf_new_indirect(ctx, doc, id.num, id.gen);
}

fz_page* LoadPage(fz_context* ctx, Document* doc, int index)
{
    Document::PageSlot* oldest = &doc->pageSlots[0];
    for (auto& slot : doc->pageSlots) {
        if (slot.page && slot.index == index) {
            slot.stamp = ++doc->pageStamp;
            return slot.page;
        }
        if (!slot.page || (oldest->page && slot.stamp < oldest->stamp))
            oldest = &slot;
    }
    fz_page* page = fz_load_page(ctx, doc->fzdoc, index);
    if (oldest->page)
        fz_drop_page(ctx, oldest->page);
    oldest->page = page;
    oldest->index = index;
    oldest->stamp = ++doc->pageStamp;
    return page;
}

int PageIndexFromId(fz_context* ctx, Document* doc, PDFCORE_OBJECT_ID id)
{
    if (!IsValidId(id))
        return -1;
    if (!doc->pageMapValid) {
        volatile int counted = 0;
        fz_try(ctx)
        {
            counted = pdf_count_pages(ctx, doc->pdf);
        }
        fz_catch(ctx)
        {
            counted = 0;
        }
        const int count = counted;
        std::vector<PDFCORE_OBJECT_ID> ids(size_t(count > 0 ? count : 0), PDFCORE_OBJECT_ID{0, 0});
        PDFCORE_OBJECT_ID* out = ids.data();
        fz_try(ctx)
        {
            for (int i = 0; i < count; ++i)
                out[i] = ObjectId(ctx, pdf_lookup_page_obj(ctx, doc->pdf, i));
        }
        fz_catch(ctx) {}
        doc->pageIndexByNum.clear();
        for (int i = 0; i < count; ++i)
            if (IsValidId(ids[size_t(i)]))
                doc->pageIndexByNum.emplace(ids[size_t(i)].num, i);
        doc->pageMapValid = true;
    }
    const auto it = doc->pageIndexByNum.find(id.num);
    return it == doc->pageIndexByNum.end() ? -1 : it->second;
}

fz_page* LoadPageById(fz_context* ctx, Document* doc, PDFCORE_OBJECT_ID id)
{
    // Called inside fz_try: the id map must already exist (PageIndexFromId builds it outside).
    const auto it = doc->pageIndexByNum.find(id.num);
    if (!doc->pageMapValid || it == doc->pageIndexByNum.end())
        return nullptr;
    return LoadPage(ctx, doc, it->second);
}

void DropPages(fz_context* ctx, Document* doc, int index)
{
    for (auto& slot : doc->pageSlots) {
        if (slot.page && (index < 0 || slot.index == index)) {
            fz_drop_page(ctx, slot.page);
            slot = Document::PageSlot{};
        }
    }
}

void InvalidatePages(fz_context* ctx, Document* doc)
{
    DropPages(ctx, doc);
    doc->pageMapValid = false;
    doc->pageIndexByNum.clear();
}

bool RunOperationImpl(fz_context* ctx, Document* doc, const char* title, UndoStep step, void (*call)(void*),
                      void* body)
{
    pdf_document* pdf = doc->pdf;
    volatile int before = 0;
    int stepsBefore = 0;
    volatile int began = 0;
    fz_try(ctx)
    {
        before = pdf_undoredo_state(ctx, pdf, &stepsBefore);
        pdf_begin_operation(ctx, pdf, title);
        began = 1;
    }
    fz_catch(ctx)
    {
        began = 0;
    }
    if (!began) {
        PDFCORE_LOG("cannot begin an operation");
        return false;
    }
    volatile bool ok = true;
    try {
        call(body);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        ok = false;
    } catch (...) {
        ok = false;
    }
    volatile int after = before;
    int stepsAfter = 0;
    fz_try(ctx)
    {
        pdf_end_operation(ctx, pdf);
        after = pdf_undoredo_state(ctx, pdf, &stepsAfter);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    if (doc->steps.size() > size_t(before))
        doc->steps.resize(size_t(before));
    if (after <= before)
        return ok; // nothing changed: the journal dropped the empty step
    doc->steps.resize(size_t(after));
    if (!ok) {
        // No abandon in MuPDF: take the half-done step back and keep it from being redone.
        doc->steps.back().dead = true;
        fz_try(ctx)
        {
            pdf_undo(ctx, pdf);
        }
        fz_catch(ctx)
        {
            PDFCORE_LOG("cannot roll back a failed operation");
        }
        InvalidatePages(ctx, doc);
        return false;
    }
    step.title = title ? title : "";
    doc->steps.back() = std::move(step);
    doc->dirty = true;
    return true;
}

int CopyText(const char* text, char* buffer, int size)
{
    if (!text)
        text = "";
    const int length = int(std::strlen(text));
    if (!buffer || size <= 0)
        return length;
    int n = std::min(length, size);
    // Never cut a multi-byte character in half.
    while (n > 0 && n < length && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, text, size_t(n));
    if (n < size)
        buffer[n] = '\0';
    return length;
}

std::string DictText(fz_context* ctx, pdf_obj* dict, pdf_obj* key)
{
    const char* text = nullptr;
    Mu(ctx, [&] { text = pdf_dict_get_text_string(ctx, dict, key); });
    return text ? std::string(text) : std::string();
}

int WriteFileAtomically(const std::string& path, bool (*write)(const char* tmpPath, void* arg), void* arg)
{
    if (path.empty())
        return PDFCORE_ERROR_ARGUMENT;
    const std::string tmp = path + ".tmp";
    bool ok = write(tmp.c_str(), arg);
    if (ok) {
        // The data must be on disk before the rename makes it the document.
        const int fd = ::open(tmp.c_str(), O_RDONLY);
        ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (ok)
        ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        PDFCORE_LOG("cannot write the file");
        return PDFCORE_ERROR_WRITE;
    }
    return PDFCORE_OK;
}

} // namespace pdfcore
