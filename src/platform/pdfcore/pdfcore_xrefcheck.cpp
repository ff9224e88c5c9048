// A cross-reference table that misplaces objects, found before editing can start.
//
// MuPDF trusts the file's table until it reaches an object the table misplaces; then it rebuilds
// the table from the file, and the rebuild throws away every change made in memory since the
// open. A document edited before that moment would lose its edits while still looking edited. So
// at open every object the table places in the file is looked for where the table says (the
// "num gen obj" that starts it), and every object kept in an object stream is looked for in that
// stream's list of objects. When one is missing, that object is read at once: MuPDF rebuilds the
// table then, before the first edit. A rebuild that still happens later (the file changed on disk
// under the open document) makes the next save fail instead of writing a file without the edits.

#include "pdfcore_internal.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace pdfcore {
namespace {

// The bytes read at a time, and how far after an object's offset its header is looked for.
constexpr size_t kWindowBytes = size_t(1) << 20;
constexpr size_t kHeaderReach = 4096;

struct PlacedObject
{
    int64_t offset;
    int num;
};

// The plain form of the header, naming num; anything else (comments, signs, another number) is
// left to MuPDF's own reader.
bool PlainHeaderNames(const unsigned char* data, size_t length, int num)
{
    size_t at = 0;
    while (at < length && IsPdfWhite(data[at]))
        ++at;
    int found = 0, gen = 0;
    size_t keyword = 0;
    return ReadObjectHeader(data, length, at, &found, &gen, &keyword) && found == num;
}

// Whether data starts with "num <gen> obj", as MuPDF's reader of objects reads it.
bool StartsObject(fz_context* ctx, const unsigned char* data, size_t length, int num)
{
    // Lexing costs a stream and a buffer per object: thousands of objects took longer than the
    // rest of the open. The plain form is told at once; only the rest goes through the lexer.
    if (PlainHeaderNames(data, length, num))
        return true;
    volatile bool found = false;
    fz_stream* volatile stm = nullptr;
    pdf_lexbuf buf;
    pdf_lexbuf_init(ctx, &buf, PDF_LEXBUF_SMALL);
    fz_try(ctx)
    {
        stm = fz_open_memory(ctx, data, length);
        found = pdf_lex(ctx, stm, &buf) == PDF_TOK_INT && buf.i == num &&
                pdf_lex(ctx, stm, &buf) == PDF_TOK_INT && pdf_lex(ctx, stm, &buf) == PDF_TOK_OBJ;
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, stm);
        pdf_lexbuf_fin(ctx, &buf);
    }
    fz_catch(ctx)
    {
        found = false;
    }
    return found;
}

// The objects the table places in the file (not yet read) and those it keeps in object streams,
// by stream number.
void ListObjects(fz_context* ctx, pdf_document* pdf, std::vector<PlacedObject>& placed,
                 std::map<int, std::vector<int>>& packed)
{
    int length = 0;
    Mu(ctx, [&] { length = pdf_xref_len(ctx, pdf); });
    placed.reserve(size_t(length));
    for (int num = 1; num < length; ++num) {
        char type = 0;
        int64_t offset = 0;
        Mu(ctx, [&] {
            pdf_xref_entry* entry = pdf_get_xref_entry(ctx, pdf, num);
            if (entry && !entry->obj && !entry->stm_buf) {
                type = entry->type;
                offset = entry->ofs;
            }
        });
        if (type == 'n')
            placed.push_back(PlacedObject{offset, num});
        else if (type == 'o')
            packed[int(offset)].push_back(num);
    }
}

// The objects of placed (sorted by offset) whose header is not where the table says, the first
// only unless all.
std::vector<int> Misplaced(fz_context* ctx, pdf_document* pdf, const std::vector<PlacedObject>& placed,
                           bool all);

// The first object of placed (sorted by offset) whose header is not where the table says; 0
// when every one is.
int FirstMisplaced(fz_context* ctx, pdf_document* pdf, const std::vector<PlacedObject>& placed)
{
    const std::vector<int> found = Misplaced(ctx, pdf, placed, false);
    return found.empty() ? 0 : found.front();
}

std::vector<int> Misplaced(fz_context* ctx, pdf_document* pdf, const std::vector<PlacedObject>& placed,
                           bool all)
{
    std::vector<int> found;
    int64_t fileLength = 0;
    Mu(ctx, [&] {
        fz_seek(ctx, pdf->file, 0, SEEK_END);
        fileLength = fz_tell(ctx, pdf->file);
    });
    // Left uninitialised: only what is read into it is looked at, and clearing a megabyte costs as
    // much as the check of a small file.
    const std::unique_ptr<unsigned char[]> window(new unsigned char[kWindowBytes]);
    int64_t windowStart = -1;
    size_t windowLength = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedObject& object = placed[i];
        if (object.offset <= 0 || object.offset >= fileLength) {
            found.push_back(object.num);
            if (!all)
                return found;
            continue;
        }
        const size_t reach = size_t(std::min<int64_t>(int64_t(kHeaderReach), fileLength - object.offset));
        if (windowStart < 0 || object.offset < windowStart ||
            object.offset + int64_t(reach) > windowStart + int64_t(windowLength)) {
            // Read only as far as the headers that fit in one window: objects far apart (large
            // images) cost a header's reach each, not a whole window.
            int64_t end = object.offset + int64_t(reach);
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const int64_t next = std::min(placed[j].offset + int64_t(kHeaderReach), fileLength);
                if (next - object.offset > int64_t(kWindowBytes))
                    break;
                end = std::max(end, next);
            }
            const size_t wanted = size_t(std::min<int64_t>(end - object.offset, int64_t(kWindowBytes)));
            unsigned char* data = window.get();
            Mu(ctx, [&] {
                fz_seek(ctx, pdf->file, object.offset, SEEK_SET);
                windowLength = fz_read(ctx, pdf->file, data, wanted);
            });
            windowStart = object.offset;
        }
        const size_t at = size_t(object.offset - windowStart);
        if (!StartsObject(ctx, window.get() + at, std::min(reach, windowLength - at), object.num)) {
            found.push_back(object.num);
            if (!all)
                return found;
        }
    }
    return found;
}

// The first of nums that the object stream stm does not list; 0 when it lists them all, or when
// the stream cannot be read (MuPDF then fails to read those objects, but rebuilds nothing).
int FirstMissingFromStream(fz_context* ctx, pdf_document* pdf, int stm, const std::vector<int>& nums)
{
    int count = 0;
    try {
        Mu(ctx, [&] {
            pdf_obj* dict = pdf_load_object(ctx, pdf, stm);
            count = pdf_dict_get_int(ctx, dict, PDF_NAME(N));
            pdf_drop_obj(ctx, dict);
        });
    } catch (const EngineError&) {
        return 0;
    }
    if (count <= 0 || count > 10 * 1000 * 1000)
        return 0;
    std::vector<int> listed(size_t(count), 0);
    int* table = listed.data();
    volatile int read = 0;
    fz_stream* volatile contents = nullptr;
    pdf_lexbuf buf;
    pdf_lexbuf_init(ctx, &buf, PDF_LEXBUF_SMALL);
    fz_try(ctx)
    {
        contents = pdf_open_stream_number(ctx, pdf, stm);
        for (int i = 0; i < count; ++i) {
            if (pdf_lex(ctx, contents, &buf) != PDF_TOK_INT)
                break;
            table[i] = int(buf.i);
            if (pdf_lex(ctx, contents, &buf) != PDF_TOK_INT)
                break;
            read = i + 1;
        }
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, contents);
        pdf_lexbuf_fin(ctx, &buf);
    }
    fz_catch(ctx)
    {
        return 0;
    }
    listed.resize(size_t(read));
    std::sort(listed.begin(), listed.end());
    for (int num : nums)
        if (!std::binary_search(listed.begin(), listed.end(), num))
            return num;
    return 0;
}

} // namespace

bool WasRepaired(fz_context* ctx, pdf_document* pdf)
{
    volatile int repaired = 0;
    fz_try(ctx)
    {
        repaired = pdf_was_repaired(ctx, pdf);
    }
    fz_catch(ctx)
    {
        repaired = 0;
    }
    return repaired != 0;
}

void RepairMisplacedObjects(fz_context* ctx, Document* doc)
{
    pdf_document* pdf = doc->pdf;
    if (WasRepaired(ctx, pdf))
        return; // rebuilt while opening; MuPDF never rebuilds twice
    int misplaced = 0;
    try {
        std::vector<PlacedObject> placed;
        std::map<int, std::vector<int>> packed;
        ListObjects(ctx, pdf, placed, packed);
        const auto byOffset = [](const PlacedObject& a, const PlacedObject& b) {
            return a.offset < b.offset;
        };
        // Most writers place objects in number order: then the list is in offset order already.
        if (!std::is_sorted(placed.begin(), placed.end(), byOffset))
            std::sort(placed.begin(), placed.end(), byOffset);
        misplaced = FirstMisplaced(ctx, pdf, placed);
        for (auto it = packed.begin(); !misplaced && it != packed.end(); ++it)
            misplaced = FirstMissingFromStream(ctx, pdf, it->first, it->second);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return;
    }
    if (!misplaced)
        return;
    // Reading the object makes MuPDF rebuild the table, as it would on first use.
    fz_try(ctx)
    {
        pdf_drop_obj(ctx, pdf_load_object(ctx, pdf, misplaced));
    }
    fz_catch(ctx) {}
    const std::string line = "object " + std::to_string(misplaced) +
                             " is not where the cross-reference table says" +
                             (WasRepaired(ctx, pdf) ? ": the table was rebuilt from the file" : "");
    PDFCORE_LOG(line.c_str());
}

int TakeRebuiltPlaces(fz_context* ctx, pdf_document* table, pdf_document* rebuilt)
{
    int taken = 0;
    try {
        std::vector<PlacedObject> placed;
        std::map<int, std::vector<int>> packed;
        ListObjects(ctx, table, placed, packed);
        std::sort(placed.begin(), placed.end(),
                  [](const PlacedObject& a, const PlacedObject& b) { return a.offset < b.offset; });
        for (int num : Misplaced(ctx, table, placed, true)) {
            int64_t offset = 0;
            int gen = 0;
            Mu(ctx, [&] {
                if (num >= pdf_xref_len(ctx, rebuilt))
                    return;
                pdf_xref_entry* entry = pdf_get_xref_entry(ctx, rebuilt, num);
                if (entry && entry->type == 'n' && entry->ofs > 0) {
                    offset = entry->ofs;
                    gen = entry->gen;
                }
            });
            if (offset <= 0)
                continue;
            // Both read the same bytes; the header is looked for in the table's own file.
            unsigned char header[64];
            size_t length = 0;
            Mu(ctx, [&] {
                fz_seek(ctx, table->file, offset, SEEK_SET);
                length = fz_read(ctx, table->file, header, sizeof header);
            });
            if (!StartsObject(ctx, header, length, num))
                continue;
            Mu(ctx, [&] {
                pdf_xref_entry* entry = pdf_get_xref_entry(ctx, table, num);
                if (entry && entry->type == 'n' && !entry->obj) {
                    entry->ofs = offset;
                    entry->gen = gen;
                    ++taken;
                }
            });
        }
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
    return taken;
}

void NoteEdit(fz_context* ctx, Document* doc)
{
    doc->changeCount++;
    if (doc->edited)
        return;
    doc->edited = true;
    doc->repairedBeforeEdit = WasRepaired(ctx, doc->pdf);
}

bool EditsLostToRepair(fz_context* ctx, Document* doc)
{
    return doc->edited && !doc->repairedBeforeEdit && WasRepaired(ctx, doc->pdf);
}

} // namespace pdfcore
