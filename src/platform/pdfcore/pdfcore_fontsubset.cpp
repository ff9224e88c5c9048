// Cutting the fonts the engine embedded down to the glyphs in use, for the length of a save.
//
// The engine writes embedded text as Type0 fonts with Identity-H codes, so a code is a glyph
// number. The document's text is read (page content and comment appearances that name one of
// these fonts) to learn which glyphs are drawn; the font file keeps those glyphs and their
// numbers, and the ToUnicode map keeps their entries. The open document's journal never sees
// the change: it is made and taken back with the journal set aside, while the document lock is
// held for the save.

#include "pdfcore_fontsubset.h"
#include "pdfcore_pages_internal.h"

#include "pdfcore_content_state.h"

#include <hb-subset.h>
#include <hb.h>

#include <cstdio>
#include <string>

namespace pdfcore {

namespace {

constexpr int kGlyphBytes = 65536 / 8; // one bit per two-byte code
constexpr int kMaxScanDepth = 64;

// The engine's fonts met so far, with the glyphs drawn in each (plain data: the content scan
// fills it from inside MuPDF).
struct FontTable
{
    std::vector<int> nums;     // Type0 font object numbers
    std::vector<uint8_t> bits; // kGlyphBytes per font
};

// ---- Reading which glyphs are drawn ------------------------------------------------------------

struct GlyphScan
{
    pdf_processor super;
    pdf_obj* fonts; // the /Font dictionary of the content's resources (borrowed)
    const int* nums;
    int count;
    uint8_t* bits;
    int current; // index into nums, -1: another font
    int stack[kMaxScanDepth];
    int depth;
};

void ScanSave(fz_context*, pdf_processor* proc)
{
    auto* s = reinterpret_cast<GlyphScan*>(proc);
    if (s->depth < kMaxScanDepth)
        s->stack[s->depth] = s->current;
    ++s->depth;
}

void ScanRestore(fz_context*, pdf_processor* proc)
{
    auto* s = reinterpret_cast<GlyphScan*>(proc);
    if (s->depth > 0 && --s->depth < kMaxScanDepth)
        s->current = s->stack[s->depth];
}

void ScanFont(fz_context* ctx, pdf_processor* proc, const char* name, pdf_font_desc*, float)
{
    auto* s = reinterpret_cast<GlyphScan*>(proc);
    const int num = pdf_to_num(ctx, pdf_dict_gets(ctx, s->fonts, name));
    s->current = -1;
    for (int i = 0; i < s->count && num > 0; ++i)
        if (s->nums[i] == num)
            s->current = i;
}

void Mark(GlyphScan* s, const char* str, size_t len)
{
    if (s->current < 0 || !str)
        return;
    uint8_t* bits = s->bits + size_t(s->current) * kGlyphBytes;
    for (size_t i = 0; i + 1 < len; i += 2) {
        const unsigned code = (unsigned(uint8_t(str[i])) << 8) | uint8_t(str[i + 1]);
        bits[code / 8] |= uint8_t(1u << (code % 8));
    }
}

void ScanTj(fz_context*, pdf_processor* proc, char* str, size_t len)
{
    Mark(reinterpret_cast<GlyphScan*>(proc), str, len);
}

void ScanDquote(fz_context*, pdf_processor* proc, float, float, char* str, size_t len)
{
    Mark(reinterpret_cast<GlyphScan*>(proc), str, len);
}

void ScanTJ(fz_context* ctx, pdf_processor* proc, pdf_obj* array)
{
    auto* s = reinterpret_cast<GlyphScan*>(proc);
    const int n = pdf_array_len(ctx, array);
    for (int i = 0; i < n; ++i) {
        pdf_obj* item = pdf_array_get(ctx, array, i);
        if (pdf_is_string(ctx, item))
            Mark(s, pdf_to_str_buf(ctx, item), pdf_to_str_len(ctx, item));
    }
}

// Marks the glyphs the content draws with the table's fonts. Throws.
void ScanContent(fz_context* ctx, pdf_document* doc, pdf_obj* resources, pdf_obj* contents, FontTable& table)
{
    auto* s = static_cast<GlyphScan*>(pdf_new_processor(ctx, sizeof(GlyphScan)));
    s->fonts = pdf_dict_get(ctx, resources, PDF_NAME(Font));
    s->nums = table.nums.data();
    s->count = int(table.nums.size());
    s->bits = table.bits.data();
    s->current = -1;
    s->depth = 0;
    s->super.op_q = ScanSave;
    s->super.op_Q = ScanRestore;
    s->super.op_Tf = ScanFont;
    s->super.op_Tj = ScanTj;
    s->super.op_squote = ScanTj;
    s->super.op_dquote = ScanDquote;
    s->super.op_TJ = ScanTJ;
    fz_try(ctx)
    {
        // MuPDF 1.21 takes the resources before the content stream.
        pdf_process_contents(ctx, &s->super, doc, resources, contents, nullptr);
        pdf_close_processor(ctx, &s->super);
    }
    fz_always(ctx) pdf_drop_processor(ctx, &s->super);
    fz_catch(ctx) fz_rethrow(ctx);
}

// The engine's fonts named by a resource dictionary: their numbers into found (at most max).
// Throws.
int EngineFontsIn(fz_context* ctx, pdf_obj* resources, int* found, int max)
{
    pdf_obj* fonts = pdf_dict_get(ctx, resources, PDF_NAME(Font));
    const int n = pdf_dict_len(ctx, fonts);
    int count = 0;
    for (int i = 0; i < n && count < max; ++i) {
        pdf_obj* font = pdf_dict_get_val(ctx, fonts, i);
        if (pdf_is_indirect(ctx, font) && pdf_dict_gets(ctx, font, "OxToUnicode"))
            found[count++] = pdf_to_num(ctx, font);
    }
    return count;
}

// A content stream to read, with its resources (kept references).
struct ScanJob
{
    pdf_obj* resources;
    pdf_obj* contents;
};

void AddFonts(FontTable& table, const int* found, int count)
{
    for (int i = 0; i < count; ++i)
        if (std::find(table.nums.begin(), table.nums.end(), found[i]) == table.nums.end()) {
            table.nums.push_back(found[i]);
            table.bits.resize(table.nums.size() * kGlyphBytes, 0);
        }
}

// Every content that draws with one of the engine's fonts: page content, and the normal
// appearance of comments (the typewriter's own appearance). Throws EngineError.
void FindEngineFonts(fz_context* ctx, Document* doc, FontTable& table, std::vector<ScanJob>& jobs)
{
    int pages = 0;
    Mu(ctx, [&] { pages = pdf_count_pages(ctx, doc->pdf); });
    constexpr int kMax = 64;
    int found[kMax];
    const std::vector<pdf_obj*> walked = pdfcore_pages::WalkedPages(ctx, doc->pdf);
    for (int page = 0; page < pages; ++page) {
        int count = 0;
        int annots = 0;
        pdf_obj* pageObj = nullptr;
        Mu(ctx, [&] {
            pageObj = size_t(page) < walked.size() ? walked[size_t(page)] : pdf_lookup_page_obj(ctx, doc->pdf, page);
            count =
                EngineFontsIn(ctx, pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources)), found, kMax);
            annots = pdf_array_len(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Annots)));
        });
        if (count > 0) {
            AddFonts(table, found, count);
            jobs.push_back(ScanJob{nullptr, nullptr});
            Mu(ctx, [&] {
                jobs.back().resources =
                    pdf_keep_obj(ctx, pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources)));
                jobs.back().contents = pdf_keep_obj(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Contents)));
            });
        }
        for (int a = 0; a < annots; ++a) {
            pdf_obj* ap = nullptr;
            count = 0;
            Mu(ctx, [&] {
                pdf_obj* annot = pdf_array_get(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Annots)), a);
                ap = pdf_dict_getl(ctx, annot, PDF_NAME(AP), PDF_NAME(N), static_cast<pdf_obj*>(nullptr));
                if (pdf_is_stream(ctx, ap))
                    count = EngineFontsIn(ctx, pdf_dict_get(ctx, ap, PDF_NAME(Resources)), found, kMax);
            });
            if (count == 0)
                continue;
            AddFonts(table, found, count);
            jobs.push_back(ScanJob{nullptr, nullptr});
            Mu(ctx, [&] {
                jobs.back().resources = pdf_keep_obj(ctx, pdf_dict_get(ctx, ap, PDF_NAME(Resources)));
                jobs.back().contents = pdf_keep_obj(ctx, ap);
            });
        }
    }
}

// ---- Cutting down ------------------------------------------------------------------------------

// The font program keeping the glyphs whose bit is set (and their numbers); empty when the
// font cannot be cut down.
std::string SubsetProgram(const unsigned char* data, size_t size, const uint8_t* bits)
{
    std::string out;
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(data), unsigned(size),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (input && hb_face_get_glyph_count(face) > 0) {
        hb_set_t* glyphs = hb_subset_input_glyph_set(input);
        hb_set_add(glyphs, 0);
        for (unsigned gid = 0; gid < 65536; ++gid)
            if (bits[gid / 8] & (1u << (gid % 8)))
                hb_set_add(glyphs, gid);
        // The codes in the content are glyph numbers: they must not move.
        hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
        if (hb_face_t* subset = hb_subset_or_fail(face, input)) {
            hb_blob_t* result = hb_face_reference_blob(subset);
            unsigned length = 0;
            const char* bytes = hb_blob_get_data(result, &length);
            if (bytes && length > 0 && length < size)
                out.assign(bytes, length);
            hb_blob_destroy(result);
            hb_face_destroy(subset);
        }
    }
    if (input)
        hb_subset_input_destroy(input);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return out;
}

// The engine's ToUnicode map keeping the entries of the glyphs whose bit is set; empty when the
// text is not in the engine's form.
std::string SubsetToUnicode(const std::string& map, const uint8_t* bits)
{
    const size_t first = map.find("beginbfchar");
    const size_t tail = map.rfind("endcmap");
    if (first == std::string::npos || tail == std::string::npos || tail < first)
        return {};
    const size_t head = map.rfind('\n', first);
    if (head == std::string::npos)
        return {};
    std::vector<std::string> kept;
    size_t at = first;
    while ((at = map.find('<', at)) != std::string::npos && at < tail) {
        const size_t end = map.find('\n', at);
        if (end == std::string::npos)
            break;
        unsigned gid = 0;
        if (std::sscanf(map.c_str() + at, "<%4x>", &gid) == 1 && gid < 65536 &&
            (bits[gid / 8] & (1u << (gid % 8))))
            kept.push_back(map.substr(at, end - at + 1));
        at = end;
    }
    std::string out = map.substr(0, head + 1);
    for (size_t i = 0; i < kept.size(); i += 100) {
        const size_t n = std::min<size_t>(100, kept.size() - i);
        out += std::to_string(n) + " beginbfchar\n";
        for (size_t j = i; j < i + n; ++j)
            out += kept[j];
        out += "endbfchar\n";
    }
    out += map.substr(tail);
    return out;
}

// The stream's bytes when it is held in memory unfiltered (what the engine itself added), else
// false: a stream read from the file was cut down when it was saved.
bool InMemoryBytes(fz_context* ctx, pdf_document* doc, pdf_obj* ref, fz_buffer** kept)
{
    *kept = nullptr;
    if (!pdf_is_indirect(ctx, ref) || !pdf_is_stream(ctx, ref) || pdf_dict_get(ctx, ref, PDF_NAME(Filter)))
        return false;
    pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, doc, pdf_to_num(ctx, ref));
    if (!entry->stm_buf)
        return false;
    *kept = fz_keep_buffer(ctx, entry->stm_buf);
    return true;
}

// Replaces the stream's bytes (journal set aside by the caller), keeping what it held in record.
// Throws EngineError.
void ReplaceStream(fz_context* ctx, pdf_document* doc, pdf_obj* ref, fz_buffer* original,
                   const std::string& bytes, std::vector<SubsetStream>& record)
{
    record.push_back(SubsetStream{});
    SubsetStream& entry = record.back();
    Mu(ctx, [&] {
        entry.num = pdf_to_num(ctx, ref);
        entry.original = fz_keep_buffer(ctx, original);
        pdf_obj* length1 = pdf_dict_get(ctx, ref, PDF_NAME(Length1));
        entry.length1 = pdf_is_int(ctx, length1) ? pdf_to_int(ctx, length1) : -1;
        fz_buffer* buf = fz_new_buffer_from_copied_data(
            ctx, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        fz_try(ctx)
        {
            pdf_update_stream(ctx, doc, ref, buf, 0);
            if (entry.length1 >= 0)
                pdf_dict_put_int(ctx, ref, PDF_NAME(Length1), int64_t(bytes.size()));
        }
        fz_always(ctx) fz_drop_buffer(ctx, buf);
        fz_catch(ctx) fz_rethrow(ctx);
    });
}

// The six capital letters a subset's font names begin with, made from the glyphs it keeps, so
// that two different subsets of one font carry different tags.
std::string SubsetTag(int fontNum, const uint8_t* bits)
{
    uint64_t hash = 1469598103934665603ull ^ uint64_t(fontNum);
    for (int i = 0; i < kGlyphBytes; ++i) {
        hash ^= bits[i];
        hash *= 1099511628211ull;
    }
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26)
        tag += char('A' + hash % 26);
    return tag;
}

// Puts the tag before the names of the font, its descendant and its descriptor (the name a
// subset had already loses its old tag), keeping the names in record. Throws EngineError.
void TagFontNames(fz_context* ctx, pdf_obj* font, const std::string& tag, std::vector<SubsetStream>& record)
{
    Mu(ctx, [&] {
        pdf_obj* cid = pdf_array_get(ctx, pdf_dict_get(ctx, font, PDF_NAME(DescendantFonts)), 0);
        const std::pair<pdf_obj*, pdf_obj*> names[] = {
            {font, PDF_NAME(BaseFont)},
            {cid, PDF_NAME(BaseFont)},
            {pdf_dict_get(ctx, cid, PDF_NAME(FontDescriptor)), PDF_NAME(FontName)}};
        for (const auto& entry : names) {
            pdf_obj* name = pdf_dict_get(ctx, entry.first, entry.second);
            if (!pdf_is_indirect(ctx, entry.first) || !pdf_is_name(ctx, name))
                continue;
            const std::string was = pdf_to_name(ctx, name);
            record.push_back(SubsetStream{});
            record.back().num = pdf_to_num(ctx, entry.first);
            record.back().key = entry.second;
            record.back().name = was;
            const std::string tagged = tag + '+' + WithoutSubsetPrefix(was.c_str());
            pdf_dict_put_name(ctx, entry.first, entry.second, tagged.c_str());
        }
    });
}

// Cuts one font down. Throws EngineError.
void SubsetFont(fz_context* ctx, pdf_document* doc, int fontNum, const uint8_t* bits,
                std::vector<SubsetStream>& record)
{
    pdf_obj* font = nullptr;
    pdf_obj* file = nullptr;
    pdf_obj* map = nullptr;
    fz_buffer* program = nullptr;
    fz_buffer* mapBytes = nullptr;
    Mu(ctx, [&] {
        font = pdf_new_indirect(ctx, doc, fontNum, 0);
        pdf_obj* descriptor =
            pdf_dict_get(ctx, pdf_array_get(ctx, pdf_dict_get(ctx, font, PDF_NAME(DescendantFonts)), 0),
                         PDF_NAME(FontDescriptor));
        file = pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile2));
        if (!file)
            file = pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile3));
        map = pdf_dict_get(ctx, font, PDF_NAME(ToUnicode));
        InMemoryBytes(ctx, doc, file, &program);
        InMemoryBytes(ctx, doc, map, &mapBytes);
    });
    try {
        if (program) {
            unsigned char* data = nullptr;
            const size_t size = fz_buffer_storage(ctx, program, &data);
            const std::string cut = SubsetProgram(data, size, bits);
            if (!cut.empty()) {
                ReplaceStream(ctx, doc, file, program, cut, record);
                TagFontNames(ctx, font, SubsetTag(fontNum, bits), record);
            }
        }
        if (mapBytes) {
            unsigned char* data = nullptr;
            const size_t size = fz_buffer_storage(ctx, mapBytes, &data);
            const std::string cut =
                SubsetToUnicode(std::string(reinterpret_cast<const char*>(data), size), bits);
            if (!cut.empty())
                ReplaceStream(ctx, doc, map, mapBytes, cut, record);
        }
    } catch (...) {
        fz_drop_buffer(ctx, program);
        fz_drop_buffer(ctx, mapBytes);
        pdf_drop_obj(ctx, font);
        throw;
    }
    fz_drop_buffer(ctx, program);
    fz_drop_buffer(ctx, mapBytes);
    pdf_drop_obj(ctx, font);
}

} // namespace

std::vector<SubsetStream> SubsetFontsForSave(fz_context* ctx, Document* doc)
{
    std::vector<SubsetStream> record;
    if (!doc->content || !doc->content->embeddedFonts)
        return record;
    FontTable table;
    std::vector<ScanJob> jobs;
    try {
        FindEngineFonts(ctx, doc, table, jobs);
        for (const ScanJob& job : jobs)
            Mu(ctx, [&] { ScanContent(ctx, doc->pdf, job.resources, job.contents, table); });
        JournalAside aside(doc->pdf);
        for (size_t i = 0; i < table.nums.size(); ++i)
            SubsetFont(ctx, doc->pdf, table.nums[i], table.bits.data() + i * kGlyphBytes, record);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        RestoreFontsAfterSave(ctx, doc, record); // the fonts are written whole
    }
    for (ScanJob& job : jobs) {
        pdf_drop_obj(ctx, job.resources);
        pdf_drop_obj(ctx, job.contents);
    }
    return record;
}

void RestoreFontsAfterSave(fz_context* ctx, Document* doc, std::vector<SubsetStream>& streams)
{
    JournalAside aside(doc->pdf);
    for (SubsetStream& s : streams) {
        fz_try(ctx)
        {
            pdf_obj* ref = pdf_new_indirect(ctx, doc->pdf, s.num, 0);
            fz_try(ctx)
            {
                if (!s.original)
                    pdf_dict_put_name(ctx, ref, s.key, s.name.c_str());
                else
                    pdf_update_stream(ctx, doc->pdf, ref, s.original, 0);
                if (s.original && s.length1 >= 0)
                    pdf_dict_put_int(ctx, ref, PDF_NAME(Length1), s.length1);
            }
            fz_always(ctx) pdf_drop_obj(ctx, ref);
            fz_catch(ctx) fz_rethrow(ctx);
        }
        fz_catch(ctx)
        {
            PDFCORE_LOG("cannot put an embedded font back after saving");
        }
        fz_drop_buffer(ctx, s.original);
        s.original = nullptr;
    }
    streams.clear();
}

} // namespace pdfcore
