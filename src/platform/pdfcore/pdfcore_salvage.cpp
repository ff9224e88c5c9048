// Damaged files: what MuPDF's own rebuild of a cross-reference table leaves behind, found again.
//
// MuPDF rebuilds the table of a damaged file by reading it token by token. Two kinds of damage
// defeat that reading where a reader that looks for "num gen obj" at the start of each line does
// not:
//  - An object that does not parse before the catalog was seen (one byte turned over in a string
//    or a name is enough) makes MuPDF give up on the whole file. Such objects are blanked in a copy
//    of the file in memory (their "obj" keyword becomes spaces, nothing moves) and the copy is
//    opened instead: everything else of the file is found.
//  - A stream without its "endstream" swallows every object up to the next stream's end; an
//    object that does not parse after the catalog ends the reading. The objects at line starts
//    that the rebuilt table lacks are added to it, read where they stand when first used.
// And an object nested deeper than MuPDF's parser goes (thousands of arrays in a page's
// dictionary) reads as nothing at all; a page that cannot be read is read again with whatever
// lies deeper than any writer nests replaced by null.
// All of this runs only on files that MuPDF could not read as they are.

#include "pdfcore_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace pdfcore {
namespace {

// Files larger than this are not copied into memory to be salvaged.
constexpr int64_t kMaxSalvageBytes = int64_t(1) << 30;
// How far past the next header an object that does not parse before it is read again.
constexpr size_t kRereadReach = size_t(1) << 20;
// How far an object is read to be parsed again, flattened.
constexpr size_t kMaxObjectBytes = size_t(16) << 20;
// Containers nested deeper than this are replaced by null when an object is read again: far
// deeper than writers nest, far shallower than where MuPDF's parser gives up.
constexpr int kKeptDepth = 64;

struct Header
{
    size_t offset;  // of the object number
    size_t keyword; // of "obj"
    int num;
    int gen;
};

bool ReadHeader(const unsigned char* data, size_t length, size_t at, Header& header)
{
    header.offset = at;
    return ReadObjectHeader(data, length, at, &header.num, &header.gen, &header.keyword);
}

// Every "num gen obj" that starts a line (after spaces or tabs), in file order.
std::vector<Header> LineHeaders(const unsigned char* data, size_t length)
{
    std::vector<Header> headers;
    for (size_t at = 0; at < length; ++at) {
        if (at > 0 && data[at - 1] != '\n' && data[at - 1] != '\r')
            continue;
        size_t first = at;
        while (first < length && (data[first] == ' ' || data[first] == '\t'))
            ++first;
        Header header;
        if (first < length && data[first] >= '0' && data[first] <= '9' &&
            ReadHeader(data, length, first, header))
            headers.push_back(header);
    }
    return headers;
}

// Every "num gen obj" wherever it stands, as MuPDF's rebuild meets them.
std::vector<Header> AllHeaders(const unsigned char* data, size_t length)
{
    std::vector<Header> headers;
    const unsigned char* end = data + length;
    for (const unsigned char* at = data;
         (at = static_cast<const unsigned char*>(std::memchr(at, 'o', size_t(end - at)))) != nullptr; ++at) {
        if (end - at < 3 || at[1] != 'b' || at[2] != 'j')
            continue;
        // Back over white space, the generation, white space and the number.
        const unsigned char* p = at;
        while (p > data && IsPdfWhite(p[-1]))
            --p;
        while (p > data && p[-1] >= '0' && p[-1] <= '9')
            --p;
        while (p > data && IsPdfWhite(p[-1]))
            --p;
        while (p > data && p[-1] >= '0' && p[-1] <= '9')
            --p;
        Header header;
        if (ReadHeader(data, length, size_t(p - data), header) && header.keyword == size_t(at - data))
            headers.push_back(header);
    }
    return headers;
}

// Whether the object whose header starts at the first of bytes parses within them. scratch: a
// document to parse into.
bool Parses(fz_context* ctx, pdf_document* scratch, const unsigned char* bytes, size_t length)
{
    volatile bool ok = false;
    pdf_obj* volatile obj = nullptr;
    fz_stream* volatile file = nullptr;
    fz_try(ctx)
    {
        file = fz_open_memory(ctx, bytes, length);
        int num = 0, gen = 0, repair = 0;
        int64_t streamAt = 0;
        obj = pdf_parse_ind_obj(ctx, scratch, file, &num, &gen, &streamAt, &repair);
        ok = true;
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, obj);
        fz_drop_stream(ctx, file);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    return ok;
}

// The file's bytes; empty when it cannot be read or is too large to copy.
std::vector<unsigned char> ReadWholeFile(const char* path)
{
    std::vector<unsigned char> bytes;
    struct stat st;
    if (::stat(path, &st) != 0 || st.st_size <= 0 || st.st_size > kMaxSalvageBytes)
        return bytes;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return bytes;
    bytes.resize(size_t(st.st_size));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        bytes.clear();
    std::fclose(file);
    return bytes;
}

// Blanks the "obj" keyword of every object that does not parse. Answers how many were blanked.
// An object is parsed as far as the next header: one that does not end there (a string left open)
// would otherwise be read on to the end of the file, and a file of such objects would cost the
// square of its length. An object that holds a header in a string is read again past it, up to
// kRereadReach further, as long as such second reads have not cost twice the file's length in all.
int BlankUnparsedObjects(fz_context* ctx, std::vector<unsigned char>& bytes)
{
    const std::vector<Header> headers = AllHeaders(bytes.data(), bytes.size());
    std::vector<size_t> broken;
    broken.reserve(headers.size());
    pdf_document* volatile scratch = nullptr;
    fz_try(ctx)
    {
        scratch = pdf_create_document(ctx);
    }
    fz_catch(ctx)
    {
        return 0;
    }
    const unsigned char* data = bytes.data();
    const size_t length = bytes.size();
    size_t rereadBudget = 2 * length;
    for (size_t i = 0; i < headers.size(); ++i) {
        const size_t from = headers[i].offset;
        const size_t next = i + 1 < headers.size() ? headers[i + 1].offset : length;
        bool ok = Parses(ctx, scratch, data + from, next - from);
        if (!ok && next < length && rereadBudget > 0) {
            const size_t further = std::min({length - next, rereadBudget, kRereadReach});
            rereadBudget -= further;
            ok = Parses(ctx, scratch, data + from, next - from + further);
        }
        if (!ok)
            broken.push_back(headers[i].keyword);
    }
    pdf_drop_document(ctx, scratch);
    for (size_t keyword : broken)
        std::memset(bytes.data() + keyword, ' ', 3);
    return int(broken.size());
}

// The object at offset of the stream, read up to its "endobj" with every container nested deeper
// than kKeptDepth written as null. Empty when the object is a stream or ends unread.
std::vector<unsigned char> Flattened(const std::vector<unsigned char>& raw)
{
    std::vector<unsigned char> out;
    out.reserve(raw.size() / 2);
    int depth = 0;
    int dropped = 0; // depth of the container being skipped (0: copying)
    size_t at = 0;
    const size_t length = raw.size();
    while (at < length) {
        const unsigned char c = raw[at];
        size_t next = at + 1;
        int open = 0;
        if (c == '(') {
            // A string, copied whole: its brackets are text.
            int parens = 1;
            while (next < length && parens > 0) {
                if (raw[next] == '\\')
                    ++next;
                else if (raw[next] == '(')
                    ++parens;
                else if (raw[next] == ')')
                    --parens;
                ++next;
            }
        } else if (c == '%') {
            while (next < length && raw[next] != '\n' && raw[next] != '\r')
                ++next;
        } else if (c == '[' || (c == '<' && next < length && raw[next] == '<')) {
            open = 1;
            next = c == '[' ? next : next + 1;
        } else if (c == ']' || (c == '>' && next < length && raw[next] == '>')) {
            open = -1;
            next = c == ']' ? next : next + 1;
        } else if (c == '<') {
            while (next < length && raw[next] != '>')
                ++next;
            next = std::min(length, next + 1);
        } else if (depth == 0 && dropped == 0 && length - at >= 6 &&
                   std::memcmp(&raw[at], "endobj", 6) == 0) {
            out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at) + 6);
            return out;
        } else if (depth == 0 && length - at >= 6 && std::memcmp(&raw[at], "stream", 6) == 0) {
            return {};
        }
        if (open > 0 && dropped == 0 && depth + 1 > kKeptDepth) {
            dropped = depth + 1;
            static const char kNull[] = " null ";
            out.insert(out.end(), kNull, kNull + 6);
        }
        const bool copy = dropped == 0;
        depth += open;
        if (open < 0 && dropped > 0 && depth < dropped)
            dropped = 0;
        else if (copy)
            out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(std::min(next, length)));
        if (depth < 0)
            return {};
        at = next;
    }
    return {};
}

// The bytes of the file from offset on, as far as an "endobj" or kMaxObjectBytes.
std::vector<unsigned char> RawObject(fz_context* ctx, fz_stream* file, int64_t offset)
{
    std::vector<unsigned char> raw;
    unsigned char chunk[65536];
    for (;;) {
        volatile size_t got = 0;
        fz_try(ctx)
        {
            fz_seek(ctx, file, offset + int64_t(raw.size()), SEEK_SET);
            got = fz_read(ctx, file, chunk, sizeof chunk);
        }
        fz_catch(ctx)
        {
            got = 0;
        }
        if (got == 0)
            break;
        const size_t before = raw.size();
        raw.insert(raw.end(), chunk, chunk + got);
        static const char kEnd[] = "endobj";
        const auto from = raw.begin() + long(before >= 6 ? before - 6 : 0);
        if (std::search(from, raw.end(), kEnd, kEnd + 6) != raw.end() || raw.size() >= kMaxObjectBytes)
            break;
    }
    return raw;
}

} // namespace

bool ReadObjectHeader(const unsigned char* data, size_t length, size_t at, int* num, int* gen,
                      size_t* keyword)
{
    const size_t start = at;
    int64_t number = 0;
    while (at < length && data[at] >= '0' && data[at] <= '9' && at - start < 10)
        number = number * 10 + (data[at++] - '0');
    if (at == start || at >= length || !IsPdfWhite(data[at]))
        return false;
    while (at < length && IsPdfWhite(data[at]))
        ++at;
    const size_t genStart = at;
    int generation = 0;
    while (at < length && data[at] >= '0' && data[at] <= '9' && at - genStart < 5)
        generation = generation * 10 + (data[at++] - '0');
    if (at == genStart || at >= length || !IsPdfWhite(data[at]))
        return false;
    while (at < length && IsPdfWhite(data[at]))
        ++at;
    if (length - at < 3 || std::memcmp(data + at, "obj", 3) != 0)
        return false;
    if (at + 3 < length && !IsPdfWhite(data[at + 3]) && !IsPdfDelimiter(data[at + 3]))
        return false;
    if (number <= 0 || number > PDF_MAX_OBJECT_NUMBER || generation > 65535)
        return false;
    *num = int(number);
    *gen = generation;
    *keyword = at;
    return true;
}

pdf_document* SalvageOpen(fz_context* ctx, const char* path)
{
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    if (bytes.empty() || BlankUnparsedObjects(ctx, bytes) == 0)
        return nullptr;
    pdf_document* volatile pdf = nullptr;
    fz_buffer* volatile buffer = nullptr;
    fz_stream* volatile stream = nullptr;
    fz_try(ctx)
    {
        buffer = fz_new_buffer_from_copied_data(ctx, bytes.data(), bytes.size());
        stream = fz_open_buffer(ctx, buffer);
        pdf = pdf_open_document_with_stream(ctx, stream);
        // Reading the page count makes MuPDF rebuild the table now, while nothing is edited.
        pdf_count_pages(ctx, pdf);
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, stream);
        fz_drop_buffer(ctx, buffer);
    }
    fz_catch(ctx)
    {
        pdf_drop_document(ctx, pdf);
        pdf = nullptr;
    }
    if (pdf)
        PDFCORE_LOG("objects that do not parse were left out of the damaged file");
    return pdf;
}

void RecoverLostObjects(fz_context* ctx, Document* doc)
{
    pdf_document* pdf = doc->pdf;
    volatile int repaired = 0;
    volatile int64_t size = 0;
    fz_try(ctx)
    {
        repaired = pdf_was_repaired(ctx, pdf);
        fz_seek(ctx, pdf->file, 0, SEEK_END);
        size = fz_tell(ctx, pdf->file);
    }
    fz_catch(ctx)
    {
        return;
    }
    if (!repaired || size <= 0 || size > kMaxSalvageBytes)
        return;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    size_t got = 0;
    unsigned char* data = bytes.data();
    try {
        Mu(ctx, [&] {
            fz_seek(ctx, pdf->file, 0, SEEK_SET);
            got = fz_read(ctx, pdf->file, data, bytes.size());
        });
    } catch (const EngineError& e) {
        PDFCORE_LOG(e.what());
        return;
    }
    // The last header of a number is the one a later update of the file wrote.
    std::unordered_map<int, Header> last;
    for (const Header& header : LineHeaders(data, got))
        last[header.num] = header;
    int recovered = 0;
    try {
        Mu(ctx, [&] {
            const int length = pdf_xref_len(ctx, pdf);
            for (const auto& found : last) {
                if (found.first >= length)
                    continue;
                pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, pdf, found.first);
                if (entry->type == 'n' || entry->type == 'o' || entry->obj || entry->stm_buf)
                    continue;
                entry->type = 'n';
                entry->num = found.first;
                entry->gen = (unsigned short)found.second.gen;
                entry->ofs = int64_t(found.second.offset);
                entry->stm_ofs = 0;
                ++recovered;
            }
        });
    } catch (const EngineError& e) {
        PDFCORE_LOG(e.what());
    }
    if (recovered == 0)
        return;
    // The file still lacks what was found: a save writes it.
    doc->repaired = true;
    const std::string line =
        std::to_string(recovered) + " objects the rebuilt table lacked were found in the file";
    PDFCORE_LOG(line.c_str());
}

bool ReloadFlattened(fz_context* ctx, Document* doc, int num)
{
    pdf_document* pdf = doc->pdf;
    int64_t offset = -1;
    try {
        Mu(ctx, [&] {
            if (num <= 0 || num >= pdf_xref_len(ctx, pdf))
                return;
            pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, pdf, num);
            if (entry->type == 'n' && !entry->obj && !entry->stm_buf && entry->ofs > 0)
                offset = entry->ofs;
        });
    } catch (const EngineError&) {
        return false;
    }
    if (offset < 0)
        return false;
    const std::vector<unsigned char> flat = Flattened(RawObject(ctx, pdf->file, offset));
    if (flat.empty())
        return false;
    volatile bool ok = false;
    fz_stream* volatile stream = nullptr;
    pdf_obj* volatile obj = nullptr;
    fz_try(ctx)
    {
        stream = fz_open_memory(ctx, flat.data(), flat.size());
        int found = 0, gen = 0, repair = 0;
        int64_t streamAt = 0;
        obj = pdf_parse_ind_obj(ctx, pdf, stream, &found, &gen, &streamAt, &repair);
        if (found == num && pdf_is_dict(ctx, obj)) {
            pdf_update_object(ctx, pdf, num, obj);
            ok = true;
        }
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, obj);
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    if (!ok)
        return false;
    doc->repaired = true;
    const std::string line = "object " + std::to_string(num) + " was read without what it nests too deeply";
    PDFCORE_LOG(line.c_str());
    return true;
}

} // namespace pdfcore
