// Text blocks of page content: editing one block (see pdfcore_paragraphs.h for how blocks are
// found) in place. Focus opens one journal operation and focus loss closes it, so a whole
// typing session is one undo step. The block's original glyphs are taken out of the content once
// (a normaliser ahead of MuPDF's filter, so a removed text object never shifts the next one), and
// each change writes the block's text into a small stream of its own after that base content.

#include "pdfcore_content_state.h"
#include "pdfcore_paragraphs.h"
#include "pdfcore_roommap.h"
#include "pdfcore_shaping.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using namespace pdfcore;

namespace {

struct PageInfo
{
    pdf_obj* obj = nullptr;
    int num = 0;
    uint64_t key = 0;
    fz_matrix ctm = fz_identity;
};

void LookupPage(fz_context* ctx, Document* doc, int page, PageInfo* info)
{
    Mu(ctx, [&] {
        if (page < 0 || page >= pdf_count_pages(ctx, doc->pdf))
            fz_throw(ctx, FZ_ERROR_GENERIC, "no page %d", page);
        info->obj = pdf_lookup_page_obj(ctx, doc->pdf, page);
        info->num = pdf_to_num(ctx, info->obj);
        info->key = ContentKey(ctx, info->obj);
        info->ctm = PageCtm(ctx, info->obj);
    });
}

// The page's blocks: the session's model while a block of the page is edited, else read again
// whenever the content changed. Throws EngineError.
TextPage& Blocks(fz_context* ctx, Document* doc, int page, PageInfo* info)
{
    LookupPage(ctx, doc, page, info);
    ContentState& state = ContentOf(doc);
    TextPage& tp = state.textPages[info->num];
    const bool editing = state.session.open && state.session.pageNum == info->num;
    if (!editing && tp.key != info->key) {
        ReadBlocks(ctx, doc, page, &tp.blocks);
        tp.key = info->key;
    }
    return tp;
}

// ---- Removing a block's glyphs ---------------------------------------------------------------------

// The block's own glyphs, known by their origin and character: glyphs of other blocks that lie
// in the block's area (text over symbols, overlapping lines) stay. A glyph nearer to one of the
// block's glyphs that stay (kept) than to any that go stays too: two texts drawn over each other
// may set one letter within a fraction of a point of the same letter of the other.
struct RemovalFilter
{
    const std::vector<GlyphMark>* glyphs; // sorted by x, page coordinates
    fz_matrix toPage;                     // PDF user space to page coordinates
    int removed;
    const std::vector<GlyphMark>* kept = nullptr; // sorted by x, page coordinates
    ContentPlace* place = nullptr;                // notes a point inside each glyph removed
};

bool SameCharacter(char32_t read, const int* ucs, int count)
{
    if (count < 1)
        return false;
    const int c = ucs[0];
    if (int(read) == c)
        return true;
    // The page's text expands ligatures and shows every kind of space as a space.
    if (c >= 0xFB00 && c <= 0xFB06)
        return true;
    return read == U' ' && (c == 0x09 || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x3000);
}

// The distance from the origin to the nearest mark of the same character (marks sorted by x)
// within the tolerance, infinite when there is none.
float NearestMark(const std::vector<GlyphMark>& marks, fz_point origin, const int* ucs, int count)
{
    constexpr float kTolerance = 0.25f;
    size_t lo = 0, hi = marks.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (marks[mid].x < origin.x - kTolerance)
            lo = mid + 1;
        else
            hi = mid;
    }
    float nearest = INFINITY;
    for (size_t i = lo; i < marks.size() && marks[i].x <= origin.x + kTolerance; ++i)
        if (std::fabs(marks[i].y - origin.y) <= kTolerance && SameCharacter(marks[i].c, ucs, count))
            nearest = std::min(nearest, std::hypot(marks[i].x - origin.x, marks[i].y - origin.y));
    return nearest;
}

int RemoveBlockGlyphs(fz_context*, void* opaque, int* ucs, int count, fz_matrix trm, fz_matrix ctm, fz_rect)
{
    auto* f = static_cast<RemovalFilter*>(opaque);
    const fz_point origin =
        fz_transform_point(fz_make_point(0, 0), fz_concat(fz_concat(trm, ctm), f->toPage));
    const float nearest = NearestMark(*f->glyphs, origin, ucs, count);
    if (!std::isfinite(nearest) || (f->kept && NearestMark(*f->kept, origin, ucs, count) < nearest))
        return 0;
    if (f->place) {
        try {
            f->place->counted.push_back(fz_transform_point(fz_make_point(0.25f, 0.3f), fz_concat(trm, ctm)));
        } catch (...) {
            f->place = nullptr; // without its points the text goes after the whole content
        }
    }
    ++f->removed;
    return 1;
}

// The page content with the block's glyphs taken out: the content into buf, the resources it uses
// into newRes. The content is the page's, or the one given with its resources. With place, also
// where in the content written the first glyph removed was drawn. Answers the glyphs removed.
// Throws EngineError.
int FilterPage(fz_context* ctx, Document* doc, const PageInfo& info, const std::vector<GlyphMark>& glyphs,
               fz_buffer* buf, pdf_obj* newRes, pdf_obj* contents = nullptr, pdf_obj* contentRes = nullptr,
               const std::vector<GlyphMark>* kept = nullptr, ContentPlace* place = nullptr)
{
    RemovalFilter filter{&glyphs, info.ctm, 0, kept, place};
    Rewriter norm;
    norm.normaliseTextStart = true;
    // The place is looked for in what the filter writes, behind it: the filter holds back state
    // changes until something is drawn, so only its output tells what is in force at a point.
    // Behind it too, the text moves it added up over lines it emptied are written one by one again.
    TextMoves moves;
    norm.notedMoves = &moves;
    Rewriter watch;
    watch.originalMoves = &moves;
    if (place) {
        *place = ContentPlace{};
        place->trigger = &filter.removed;
        place->sink = buf;
        watch.place = place;
    }
    Mu(ctx, [&] {
        pdf_processor* out = nullptr;
        pdf_processor* filt = nullptr;
        pdf_processor* watcher = nullptr;
        fz_var(out);
        fz_var(filt);
        fz_var(watcher);
        fz_try(ctx)
        {
            pdf_filter_options options{};
            options.opaque = &filter;
            options.text_filter = RemoveBlockGlyphs;
            options.sanitize = 1;
            out = pdf_new_buffer_processor(ctx, buf, 0);
            watch.out = out;
            pdf_processor* chain = watcher = NewRewriteProcessor(ctx, &watch);
            pdf_obj* res =
                contents ? contentRes : pdf_dict_get_inheritable(ctx, info.obj, PDF_NAME(Resources));
            const int parents = pdf_dict_get_int(ctx, info.obj, PDF_NAME(StructParents));
            filt = pdf_new_filter_processor(
                ctx, doc->pdf, chain, res, newRes,
                pdf_dict_get(ctx, info.obj, PDF_NAME(StructParents)) ? parents : -1, fz_identity, &options);
            norm.out = filt;
            if (contents)
                RunRewriterOn(ctx, doc->pdf, res, contents, &norm);
            else
                RunRewriter(ctx, doc->pdf, info.obj, &norm);
            pdf_close_processor(ctx, filt);
            pdf_close_processor(ctx, watcher);
            pdf_close_processor(ctx, out);
            if (watch.failed)
                fz_throw(ctx, FZ_ERROR_GENERIC, "out of memory while reading the page content");
        }
        fz_always(ctx)
        {
            norm.out = nullptr;
            watch.out = nullptr;
            pdf_drop_processor(ctx, filt);
            pdf_drop_processor(ctx, watcher);
            pdf_drop_processor(ctx, out);
        }
        fz_catch(ctx) fz_rethrow(ctx);
    });
    if (place) {
        place->trigger = nullptr;
        place->sink = nullptr;
        if (!filter.place)
            place->found = false;
    }
    return filter.removed;
}

// ---- The session -----------------------------------------------------------------------------------

TextSession& Session(Document* doc)
{
    return ContentOf(doc).session;
}

// The page at that index is the session's page: the session follows the page object, so a call
// that names an index where another page now stands changes nothing.
bool SessionOn(fz_context* ctx, Document* doc, int page)
{
    const TextSession& s = Session(doc);
    if (!s.open)
        return false;
    int num = 0;
    try {
        Mu(ctx, [&] {
            if (page >= 0 && page < pdf_count_pages(ctx, doc->pdf))
                num = pdf_to_num(ctx, pdf_lookup_page_obj(ctx, doc->pdf, page));
        });
    } catch (const std::exception&) {
        return false;
    }
    return num == s.pageNum;
}

// Drops the page content made at focus for the first change (the change never came, or it is
// written).
void DropBase(fz_context* ctx, TextSession& s)
{
    fz_drop_buffer(ctx, s.base);
    pdf_drop_obj(ctx, s.baseRes);
    s.base = nullptr;
    s.baseRes = nullptr;
}

// Drops what the session keeps of the page (at its end).
void DropSessionObjects(fz_context* ctx, TextSession& s)
{
    DropBase(ctx, s);
    fz_drop_buffer(ctx, s.whole);
    s.whole = nullptr;
    pdf_drop_obj(ctx, s.pageContents);
    pdf_drop_obj(ctx, s.pageResources);
    s.pageContents = nullptr;
    s.pageResources = nullptr;
}

// Begins the journal operation of a session on the page's block.
bool BeginSession(fz_context* ctx, Document* doc, int page, const PageInfo& info, int block, bool added)
{
    EndCommentSession(ctx, doc); // one session at a time: their journal operations must not nest
    EndFieldSession(ctx, doc);
    int position = 0;
    if (!BeginEditStep(ctx, doc, "Edit text", &position))
        return false;
    TextSession& s = Session(doc);
    s = TextSession{};
    s.open = true;
    s.page = page;
    s.pageNum = info.num;
    s.pageId = ObjectId(ctx, info.obj);
    s.block = block;
    s.added = added;
    s.journalBefore = position;
    NotePageFonts(ctx, doc, info.obj, &ContentOf(doc).sessionFonts);
    return true;
}

// The block's fonts, from the session's cache. Throws EngineError.
void BlockFonts(fz_context* ctx, Document* doc, const TextBlock& block, FontSet* fonts)
{
    LoadFonts(ctx, block.text, block.chars, fonts, doc, &ContentOf(doc).sessionFonts, &block.pins.chars);
}

// The block's page line a laid-out line shows whole (every character read from that line and
// nothing else, on its baseline, broken at the same place), else -1; *first: its first character
// read from the page.
int WholePageLine(const TextBlock& block, const LaidLine& laid, int* first)
{
    constexpr float kPlace = 0.05f;
    const std::vector<CharPin>& pins = block.pins.chars;
    int line = -1, count = 0;
    *first = -1;
    for (int i = laid.start; i < laid.end; ++i) {
        const int from = pins[size_t(i)].line;
        if (from == kJoiningChar)
            continue;
        if (from < 0 || (line >= 0 && from != line))
            return -1;
        line = from;
        *first = *first < 0 ? i : *first;
        ++count;
    }
    if (line < 0 || size_t(line) >= block.lines.size())
        return -1;
    const SourceLine& read = block.lines[size_t(line)];
    return count == read.chars && read.hyphen == (laid.hyphen > 0) &&
                   std::fabs(laid.baseline - read.baseline) <= kPlace
               ? line
               : -1;
}

// For each laid-out line, the block's page line it shows as the page showed it (whole, its first
// character where it stood), else -1. Such a line is left in the page's content as it is: its
// glyphs, codes, ligatures and text mapping stay byte for byte.
std::vector<int> SameLines(const TextBlock& block, const TextLayout& layout)
{
    std::vector<int> same(layout.lines.size(), -1);
    if (block.pins.chars.size() != block.text.size())
        return same;
    constexpr float kPlace = 0.05f;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const LaidLine& laid = layout.lines[l];
        int first = -1;
        const int line = WholePageLine(block, laid, &first);
        if (line >= 0 &&
            std::fabs(laid.xs[size_t(first - laid.start)] - block.lines[size_t(line)].x) <= kPlace)
            same[l] = line;
    }
    return same;
}

// In a centred or right-aligned block, a page line the edit left whole stays where the page set
// it: the page aligns its lines only to within a fraction of a point (a right-aligned label's two
// lines end 0.13 pt apart), which aligning them again would move.
void KeepAlignedPageLines(const TextBlock& block, TextLayout* layout)
{
    if ((block.style.alignment != 1 && block.style.alignment != 2) ||
        block.pins.chars.size() != block.text.size())
        return;
    for (LaidLine& laid : layout->lines) {
        int first = -1;
        const int line = WholePageLine(block, laid, &first);
        if (line < 0)
            continue;
        const float shift = block.lines[size_t(line)].x - laid.xs[size_t(first - laid.start)];
        for (float& x : laid.xs)
            x += shift;
    }
}

// A symbol of the page without a text mapping (a notehead, a clef, a rest), or one set beside the
// text (a dynamic beside its label), that an edit leaves on its page row stays where the page drew
// it: a word typed before it in its line takes room for the caret only, and is drawn over the
// staff where it was typed, rather than pushing the notes after it out of their bars, away from
// their stems.
void KeepSymbolsInPlace(const TextBlock& block, TextLayout* layout)
{
    const std::vector<CharPin>& pins = block.pins.chars;
    if (pins.size() != block.text.size())
        return;
    // Each page character's place along its page line: where it stood (the characters an edit
    // took out before it no longer tell), else after the page characters before it.
    std::vector<float> place(pins.size(), NAN);
    std::vector<float> pen(block.lines.size(), NAN);
    for (size_t i = 0; i < pins.size(); ++i) {
        const int line = pins[i].line;
        if (line < 0 || size_t(line) >= block.lines.size() || !std::isfinite(pins[i].advance))
            continue;
        float& at = pen[size_t(line)];
        if (!std::isfinite(at))
            at = block.lines[size_t(line)].x;
        place[i] = std::isfinite(pins[i].stood) ? pins[i].stood : at;
        at += pins[i].advance;
    }
    // The page lines an edit took characters out of (a word deleted before a dynamic moves it back
    // as surely as a word typed there moves it on).
    std::vector<int> left(block.lines.size(), 0);
    for (const CharPin& pin : pins)
        if (pin.line >= 0 && size_t(pin.line) < left.size())
            ++left[size_t(pin.line)];
    constexpr float kPlace = 0.05f;
    for (LaidLine& laid : layout->lines) {
        bool edited = false, moved = false, kept = false;
        std::vector<float> drawn(laid.xs.begin(), laid.xs.end() - 1);
        for (int i = laid.start; i < laid.end; ++i) {
            const CharPin& pin = pins[size_t(i)];
            const char32_t c = block.text[size_t(i)];
            edited = edited || pin.line == kTypedChar ||
                     (pin.line >= 0 && size_t(pin.line) < left.size() &&
                      left[size_t(pin.line)] < block.lines[size_t(pin.line)].chars);
            // A space of the page between kept symbols stays between them too, so that the caret
            // and a click find it there rather than where the typed text pushed it.
            // (a glyph the page gave a replacement text, an emoji, is text and moves with it)
            kept = edited && (((IsUnmapped(c) || pin.beside) && pin.span < 0) || (c == U' ' && kept)) &&
                   std::isfinite(place[size_t(i)]) &&
                   std::fabs(laid.baseline - block.lines[size_t(pin.line)].baseline) <= kPlace;
            if (!kept)
                continue;
            drawn[size_t(i - laid.start)] = place[size_t(i)];
            moved = true;
        }
        if (moved)
            laid.drawnAt = std::move(drawn);
    }
}

// Lays the focused block out again (after its text or style changed).
void Relayout(fz_context* ctx, Document* doc, TextBlock& block, const FontSet* loaded = nullptr)
{
    TextSession& s = Session(doc);
    FontSet own;
    if (!loaded)
        BlockFonts(ctx, doc, block, &own);
    const FontSet& fonts = loaded ? *loaded : own;
    LayOut(ctx, fonts, block.text, block.chars, block.style, block.indent, block.wrap, &s.layout,
           &block.pins);
    KeepAlignedPageLines(block, &s.layout);
    KeepSymbolsInPlace(block, &s.layout);
    const float w = std::max(block.wrap, s.layout.width);
    const float h = std::max(s.layout.height, s.layout.ascent + s.layout.descent);
    block.rect = fz_transform_rect(fz_make_rect(0, std::min(0.f, s.layout.top), w, h), block.frame);
}

// The glyphs of the block's page lines that removed names (every glyph without it); with
// others, those of its other lines.
std::vector<GlyphMark> GlyphsOf(const TextBlock& block, const std::vector<char>* removed, bool others = false)
{
    if (!removed)
        return others ? std::vector<GlyphMark>() : block.glyphs;
    std::vector<GlyphMark> out;
    for (const GlyphMark& g : block.glyphs)
        if ((g.line >= 0 && size_t(g.line) < removed->size() && (*removed)[size_t(g.line)]) != others)
            out.push_back(g);
    return out;
}

// The page content without the glyphs of the block's lines that removed names (all of them
// without it), with its resources; made from the given content where one is given. Throws
// EngineError.
void MakeBase(fz_context* ctx, Document* doc, const PageInfo& info, const TextBlock& block, fz_buffer** buf,
              pdf_obj** res, int* removed, ContentPlace* place, const std::vector<char>* lines = nullptr,
              pdf_obj* contents = nullptr, pdf_obj* contentRes = nullptr)
{
    Mu(ctx, [&] {
        *buf = fz_new_buffer(ctx, 4096);
        fz_try(ctx)* res = pdf_new_dict(ctx, doc->pdf, 4);
        fz_catch(ctx)
        {
            fz_drop_buffer(ctx, *buf);
            *buf = nullptr;
            fz_rethrow(ctx);
        }
    });
    try {
        const std::vector<GlyphMark> kept = GlyphsOf(block, lines, true);
        *removed = FilterPage(ctx, doc, info, GlyphsOf(block, lines), *buf, *res, contents, contentRes, &kept,
                              place);
    } catch (...) {
        fz_drop_buffer(ctx, *buf);
        pdf_drop_obj(ctx, *res);
        *buf = nullptr;
        *res = nullptr;
        throw;
    }
}

// Keeps the base content just written into the page as the session's whole content without the
// block (the streams around the text are cut from it).
void KeepWhole(fz_context* ctx, TextSession& s)
{
    fz_drop_buffer(ctx, s.whole);
    s.whole = s.base;
    s.base = nullptr;
    pdf_drop_obj(ctx, s.baseRes);
    s.baseRes = nullptr;
    s.arrangement = -1;
    s.drawnRead = false;
    s.drawn.clear();
}

// Writes the base content of the session around the text: split at the place (the text in place)
// or whole before it (the text after everything), into the base and after streams (made the
// first time); with what lies under the block moved by the push.
void WriteAround(fz_context* ctx, Document* doc, const PageInfo& info, TextSession& s, bool inPlace,
                 const PushDown& push)
{
    fz_buffer* moved = nullptr;
    size_t place = s.place.offset;
    PushDown made = push;
    if (push.on) {
        // A content the move cannot follow keeps its place: the growth is then shown as covering.
        try {
            pdf_obj* res = nullptr;
            Mu(ctx, [&] { res = pdf_dict_get(ctx, info.obj, PDF_NAME(Resources)); });
            moved = PushContentDown(ctx, doc->pdf, s.whole, res, info.ctm, s.drawn, push, &place);
        } catch (const EngineError& e) {
            PDFCORE_LOG(e.what());
            made = PushDown();
            place = s.place.offset;
        }
    }
    fz_buffer* whole = moved ? moved : s.whole;
    Mu(ctx, [&] {
        unsigned char* data = nullptr;
        const size_t len = fz_buffer_storage(ctx, whole, &data);
        const size_t cut = inPlace ? std::min(place, len) : len;
        fz_buffer* parts[2] = {nullptr, nullptr};
        int* nums[2] = {&s.baseContents, &s.afterContents};
        fz_var(parts[0]);
        fz_var(parts[1]);
        fz_try(ctx)
        {
            parts[0] = fz_new_buffer_from_copied_data(ctx, data, cut);
            parts[1] = fz_new_buffer_from_copied_data(ctx, data + cut, len - cut);
            for (int i = 0; i < 2; ++i) {
                if (*nums[i]) {
                    pdf_obj* stream = pdf_new_indirect(ctx, doc->pdf, *nums[i], 0);
                    fz_try(ctx) pdf_update_stream(ctx, doc->pdf, stream, parts[i], 0);
                    fz_always(ctx) pdf_drop_obj(ctx, stream);
                    fz_catch(ctx) fz_rethrow(ctx);
                } else {
                    pdf_obj* stream = pdf_add_stream(ctx, doc->pdf, parts[i], nullptr, 0);
                    *nums[i] = pdf_to_num(ctx, stream);
                    pdf_drop_obj(ctx, stream);
                }
            }
        }
        fz_always(ctx)
        {
            fz_drop_buffer(ctx, parts[0]);
            fz_drop_buffer(ctx, parts[1]);
            fz_drop_buffer(ctx, moved);
        }
        fz_catch(ctx) fz_rethrow(ctx);
    });
    s.arrangement = inPlace ? 1 : 0;
    s.push = made;
    // Links and comments on what moved go with it (in the session's undo step).
    PushAnnotsDown(ctx, info.obj, info.ctm, made, &s.movedAnnots);
}

// The move that makes room under the focused block for the lines it gained, where the page has
// room for it (none: the block keeps its place and what it lands on is shown). Upright text only.
PushDown RoomBelow(fz_context* ctx, Document* doc, const PageInfo& info, const TextBlock& block,
                   TextSession& s)
{
    const fz_matrix& f = block.frame;
    if (block.lines.empty() || s.layout.lines.empty() || f.b != 0 || f.c != 0 || !(f.a > 0) || !(f.d > 0))
        return PushDown();
    float oldLast = -INFINITY, newLast = -INFINITY;
    for (const SourceLine& line : block.lines)
        oldLast = std::max(oldLast, line.baseline);
    for (const LaidLine& line : s.layout.lines)
        newLast = std::max(newLast, line.baseline);
    const float dy = (newLast - oldLast) * f.d;
    if (!(dy > 0.5f))
        return PushDown();
    const float oldBottom = f.d * (oldLast + s.layout.lines.back().descent) + f.f;
    float pageHeight = 0;
    pdf_obj* res = nullptr;
    Mu(ctx, [&] {
        const fz_rect media = fz_transform_rect(
            pdf_to_rect(ctx, pdf_dict_get_inheritable(ctx, info.obj, PDF_NAME(MediaBox))), info.ctm);
        pageHeight = media.y1;
        res = pdf_dict_get(ctx, info.obj, PDF_NAME(Resources));
    });
    if (!s.drawnRead)
        ReadDrawnItems(ctx, doc->pdf, s.whole, res, info.ctm, &s.drawn);
    s.drawnRead = true;
    const PushDown push =
        PlanPushDown(s.drawn, block.rect.x0, block.rect.x1, block.rect.y0, oldBottom, dy, pageHeight);
    // A link or comment the cut would split cannot follow: the growth is then shown instead.
    if (push.on && !AnnotsAllowPush(ctx, info.obj, info.ctm, push, s.movedAnnots))
        return PushDown();
    return push;
}

// Writes the focused block: its glyphs out of the page content (once per session), its text in
// a stream of its own, drawn in the page's order where its first removed glyph was. The first
// change of a session makes the streams (and puts the base content's resources straight into the
// page); every later change only replaces the text stream's data, unless the text moves into or
// out of its place. MuPDF grows its table of objects one entry at a time, copying the whole table
// (megabytes on a large document) into fresh memory, so a keystroke adds no object.
// Throws EngineError.
void WriteBlock(fz_context* ctx, Document* doc, const PageInfo& info, TextBlock& block)
{
    TextSession& s = Session(doc);
    if (!s.written && !s.room.mapped)
        MapRoom(ctx, doc, s.page, block, &s.room);
    FontSet fonts;
    BlockFonts(ctx, doc, block, &fonts);
    Relayout(ctx, doc, block, &fonts);
    // Only the lines the edit changed leave the page's content and are written anew.
    const std::vector<int> same = SameLines(block, s.layout);
    std::vector<char> removed(block.lines.size(), 1);
    for (int line : same)
        if (line >= 0)
            removed[size_t(line)] = 0;
    if (!s.written) {
        // The base made at focus lacks every line of the block.
        if (s.base && std::find(removed.begin(), removed.end(), 0) != removed.end())
            DropBase(ctx, s);
        if (!s.base) {
            int count = 0;
            ContentPlace place;
            MakeBase(ctx, doc, info, block, &s.base, &s.baseRes, &count, &place, &removed);
            s.place = std::move(place);
        }
        Mu(ctx, [&] {
            s.pageContents = pdf_keep_obj(ctx, pdf_dict_get(ctx, info.obj, PDF_NAME(Contents)));
            s.pageResources = pdf_keep_obj(ctx, pdf_dict_get_inheritable(ctx, info.obj, PDF_NAME(Resources)));
            pdf_dict_put(ctx, info.obj, PDF_NAME(Resources), s.baseRes);
        });
        KeepWhole(ctx, s);
        s.written = true;
        s.removed = removed;
    } else if (removed != s.removed) {
        // The edit reached other lines (or left one as it was): the base is made again from the
        // page as it was before the session, into the same stream objects.
        int count = 0;
        ContentPlace place;
        MakeBase(ctx, doc, info, block, &s.base, &s.baseRes, &count, &place, &removed, s.pageContents,
                 s.pageResources);
        try {
            Mu(ctx, [&] { pdf_dict_put(ctx, info.obj, PDF_NAME(Resources), s.baseRes); });
        } catch (...) {
            DropBase(ctx, s);
            throw;
        }
        KeepWhole(ctx, s);
        s.place = std::move(place);
        s.removed = removed;
    }
    // The text stream draws the other lines.
    TextLayout changed;
    for (size_t l = 0; l < same.size(); ++l)
        if (same[l] < 0)
            changed.lines.push_back(s.layout.lines[l]);
    const fz_matrix toPdf = fz_concat(block.frame, fz_invert_matrix(info.ctm));
    const bool inPlace = TextInPlace(s.place, changed, toPdf);
    const PushDown push = RoomBelow(ctx, doc, info, block, s);
    if (s.arrangement != (inPlace ? 1 : 0) || !SamePush(push, s.push))
        WriteAround(ctx, doc, info, s, inPlace, push);
    RoomMap room = s.room;
    for (fz_rect& r : room.others)
        r = PushedBox(s.push, r);
    s.covered = CoveredRoom(room, s.layout, block.frame);
    // cm multiplies onto the CTM in force where the text is drawn.
    const fz_matrix placed = inPlace ? fz_concat(toPdf, fz_invert_matrix(s.place.ctm)) : toPdf;
    FontNames names(fonts.fonts.size());
    GlyphListFonts made;
    MakeGlyphListFonts(ctx, doc, fonts, block.text, block.chars, &made);
    fz_buffer* buf = nullptr;
    try {
        Mu(ctx, [&] {
            buf = fz_new_buffer(ctx, 1024);
            AddFontResources(ctx, doc, pdf_dict_get(ctx, info.obj, PDF_NAME(Resources)), fonts, &names,
                             &made);
            fz_append_printf(ctx, buf, "q %g %g %g %g %g %g cm\n", placed.a, placed.b, placed.c, placed.d,
                             placed.e, placed.f);
        });
        Mu(ctx, [&] {
            WriteText(ctx, buf, fonts, names, block.text, block.chars, block.style, changed, &block.pins);
        });
        Mu(ctx, [&] {
            fz_append_string(ctx, buf, "Q\n");
            if (s.textContents) {
                pdf_obj* stream = pdf_new_indirect(ctx, doc->pdf, s.textContents, 0);
                fz_try(ctx) pdf_update_stream(ctx, doc->pdf, stream, buf, 0);
                fz_always(ctx) pdf_drop_obj(ctx, stream);
                fz_catch(ctx) fz_rethrow(ctx);
                return;
            }
            pdf_obj* stream = pdf_add_stream(ctx, doc->pdf, buf, nullptr, 0);
            s.textContents = pdf_to_num(ctx, stream);
            pdf_obj* contents = pdf_new_array(ctx, doc->pdf, 3);
            pdf_array_push_drop(ctx, contents, pdf_new_indirect(ctx, doc->pdf, s.baseContents, 0));
            pdf_array_push_drop(ctx, contents, stream);
            pdf_array_push_drop(ctx, contents, pdf_new_indirect(ctx, doc->pdf, s.afterContents, 0));
            pdf_dict_put_drop(ctx, info.obj, PDF_NAME(Contents), contents);
        });
    } catch (...) {
        fz_drop_buffer(ctx, buf);
        throw;
    }
    fz_drop_buffer(ctx, buf);
    DropPages(ctx, doc, s.page);
    NoteSessionChange(doc);
}

} // namespace

namespace pdfcore {

bool FindTextBlockAt(fz_context* ctx, Document* doc, int page, fz_point pt, int* index)
{
    try {
        PageInfo info;
        const int found = BlockHolding(Blocks(ctx, doc, page, &info), pt);
        if (found >= 0) {
            *index = found;
            return true;
        }
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
    return false;
}

void EndTextSession(fz_context* ctx, Document* doc)
{
    if (!doc->content || !doc->content->session.open)
        return;
    TextSession s = doc->content->session;
    doc->content->session = TextSession{};
    DropSessionObjects(ctx, s);
    ReleaseFonts(ctx, &doc->content->sessionFonts);
    UndoStep step;
    step.title = "Edit text";
    step.opType = s.added ? PDFCORE_UNDO_OP_ADDED : PDFCORE_UNDO_OP_CHANGED;
    step.target = PDFCORE_UNDO_TARGET_ELEMENT;
    step.objects.push_back(PDFCORE_UNDO_OBJECT_INFO{PDFCORE_OBJECT_ID{0, 0}, s.pageId});
    EndEditStep(ctx, doc, s.journalBefore, std::move(step));
    // The page's text is read again from the content the session wrote (a new block left empty
    // is then gone).
    if (s.written || s.added)
        doc->content->textPages.erase(s.pageNum);
}

void ReleaseContentObjects(fz_context* ctx, Document* doc)
{
    if (!doc->content)
        return;
    DropSessionObjects(ctx, doc->content->session);
    ReleaseFonts(ctx, &doc->content->sessionFonts);
    ReleasePreparedFonts(ctx, doc);
}

} // namespace pdfcore

namespace {

// ---- Entry-point helpers -------------------------------------------------------------------------

// The focused block of the page, with its page; fn(call, info, block, session) answers the call.
template <class Fn> int WithFocus(PDFCORE_DOCUMENT* handle, int page, Fn&& fn)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    if (!SessionOn(call.ctx, call.doc, page))
        return 0;
    try {
        PageInfo info;
        TextPage& tp = Blocks(call.ctx, call.doc, page, &info);
        TextSession& s = Session(call.doc);
        if (s.block < 0 || size_t(s.block) >= tp.blocks.size())
            return 0;
        s.page = page; // pages before it may have moved
        return fn(call, info, tp.blocks[size_t(s.block)], s);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

fz_point ToFrame(const TextBlock& block, const PDFCORE_POINT& p)
{
    return fz_transform_point(fz_make_point(p.x, p.y), fz_invert_matrix(block.frame));
}

// Whether an edit of the block must be refused as it stands (the reason kept for the caller): its
// lines, or the typed text, run right to left, which the layout would set in the wrong order.
bool RefusedAsItStands(Call call, const TextBlock& block, const std::u32string& typed = std::u32string())
{
    ContentState& content = ContentOf(call.doc);
    content.textRefusal = 0;
    content.refusedChars.clear();
    if (!HoldsRightToLeft(block.text) && !HoldsRightToLeft(typed))
        return false;
    content.textRefusal = PDFCORE_TEXT_REFUSED_RIGHT_TO_LEFT;
    return true;
}

int Insert(Call call, const PageInfo& info, TextBlock& block, TextSession& s, const std::u32string& typed)
{
    if (typed.empty())
        return s.cursor.pendingHigh ? 1 : 0; // half a surrogate pair waits for its other half
    if (RefusedAsItStands(call, block, typed))
        return 0;
    // Characters no font can write are left out, and named to the caller; the others are typed.
    ContentState& content = ContentOf(call.doc);
    const int style = CaretStyle(s.cursor, block.chars.styleOf);
    content.refusedChars = UnwritableCharacters(call.ctx, call.doc, &content.sessionFonts,
                                                block.chars.PageFontOf(size_t(style)), typed);
    std::u32string text;
    for (char32_t c : typed)
        if (content.refusedChars.find(c) == std::u32string::npos)
            text += c;
    if (!content.refusedChars.empty())
        content.textRefusal = PDFCORE_TEXT_REFUSED_CHARACTERS;
    if (text.empty())
        return 0;
    InsertText(block.text, s.cursor, text, &block.chars.styleOf, &block.pins.chars);
    WriteBlock(call.ctx, call.doc, info, block);
    return 1;
}

// Whether the page's own content draws the block's glyphs (not a form object of the page, which
// the engine does not edit). Throws EngineError.
bool InOwnContent(fz_context* ctx, Document* doc, const PageInfo& info, const TextBlock& block)
{
    fz_buffer* buf = nullptr;
    pdf_obj* res = nullptr;
    int found = 0;
    MakeBase(ctx, doc, info, block, &buf, &res, &found, nullptr);
    fz_drop_buffer(ctx, buf);
    pdf_drop_obj(ctx, res);
    return found > 0;
}

// Backspace at the focused block's start (Delete at its end, forward): its paragraph and the one
// before it (after it) in its column become one, as two paragraphs are joined in a word processor:
// the second's text follows the first's last line, the first's paragraph is set again by its own
// settings and the second's lines leave the page, within the session's one undo step; the caret
// stands where the two met. Where the two cannot be joined soundly nothing changes and the reason
// is kept for the caller. Throws EngineError.
int JoinNeighbour(Call call, const PageInfo& info, TextSession& s, bool forward)
{
    ContentState& content = ContentOf(call.doc);
    TextPage& tp = content.textPages[info.num];
    auto refuse = [&](int why) {
        content.textRefusal = why;
        return 0;
    };
    fz_rect gap = fz_empty_rect;
    const int other = ColumnNeighbour(tp, s.block, forward, &gap);
    if (other < 0)
        return refuse(PDFCORE_TEXT_REFUSED_JOIN_NONE);
    const int first = forward ? s.block : other;
    const int second = forward ? other : s.block;
    const TextBlock& a = tp.blocks[size_t(first)];
    const TextBlock& b = tp.blocks[size_t(second)];
    if (HoldsRightToLeft(tp.blocks[size_t(other)].text))
        return refuse(PDFCORE_TEXT_REFUSED_JOIN_RIGHT_TO_LEFT);
    if (a.listing != b.listing)
        return refuse(PDFCORE_TEXT_REFUSED_JOIN_KINDS);
    // The next paragraph stands within a few lines; further down it is text set apart (a box, a
    // note at the page's foot), not the paragraph the text goes on in.
    const float size = std::max(a.style.fontSize, b.style.fontSize);
    if (!fz_is_empty_rect(gap) && gap.y1 - gap.y0 > 2.5f * size)
        return refuse(PDFCORE_TEXT_REFUSED_JOIN_APART);
    if (!InOwnContent(call.ctx, call.doc, info, tp.blocks[size_t(other)]))
        return refuse(PDFCORE_TEXT_REFUSED_JOIN_FORM);
    // What met either text as the page drew it was under or over it already.
    const fz_rect insideA = fz_expand_rect(a.rect, -1), insideB = fz_expand_rect(b.rect, -1);
    TextBlock joined = a;
    AppendParagraph(joined, b);
    // What the page draws besides the two: nothing may stand between them (a rule between two
    // cells of a table, a picture), and the joined paragraph may only grow where nothing is.
    const fz_rect between =
        fz_is_empty_rect(gap) || gap.y1 - gap.y0 <= 1
            ? fz_empty_rect
            : fz_transform_rect(fz_make_rect(gap.x0, gap.y0 + 0.5f, gap.x1, gap.y1 - 0.5f),
                                tp.blocks[size_t(s.block)].frame);
    TextBlock probe;
    probe.glyphs = joined.glyphs;
    RoomMap drawn;
    MapRoom(call.ctx, call.doc, s.page, probe, &drawn);
    RoomMap room;
    room.mapped = drawn.mapped;
    for (const fz_rect& r : drawn.others) {
        if (!fz_is_empty_rect(between) && !fz_is_empty_rect(fz_intersect_rect(r, between)))
            return refuse(PDFCORE_TEXT_REFUSED_JOIN_APART);
        if (fz_is_empty_rect(fz_intersect_rect(r, insideA)) &&
            fz_is_empty_rect(fz_intersect_rect(r, insideB)))
            room.others.push_back(r);
    }
    // The line break between them taken out as within one block: what follows it follows on.
    TextCursor cursor;
    cursor.caret = int(a.text.size()) + 1;
    DeleteAtCaret(joined.text, cursor, false, &joined.chars.styleOf, &joined.pins.chars);
    const TextLayout laid = s.layout;
    Relayout(call.ctx, call.doc, joined);
    if (!fz_is_empty_rect(CoveredRoom(room, s.layout, joined.frame))) {
        s.layout = laid;
        return refuse(PDFCORE_TEXT_REFUSED_JOIN_COVERS);
    }
    tp.blocks[size_t(first)] = std::move(joined);
    tp.blocks.erase(tp.blocks.begin() + second);
    s.block = second < first ? first - 1 : first;
    s.cursor = cursor;
    s.room = std::move(room);
    // The base content lacks the lines of one of the two: it is made again for the joined block.
    if (s.written)
        s.removed.clear();
    else
        DropBase(call.ctx, s);
    WriteBlock(call.ctx, call.doc, info, tp.blocks[size_t(s.block)]);
    return 1;
}

void Compact(CharStyles& chars)
{
    if (chars.styleOf.empty()) {
        chars.styles.resize(1);
        chars.pageFonts.resize(1, 0);
        return;
    }
    CharStyles out;
    for (uint16_t& k : chars.styleOf) {
        const size_t from = k < chars.styles.size() ? k : 0;
        k = Intern(out, chars.styles[from], chars.PageFontOf(from));
    }
    chars.styles = std::move(out.styles);
    chars.pageFonts = std::move(out.pageFonts);
}

// A change of the field leaves the glyphs of the page font behind (another face) or moves the
// characters (another size, scale or spacing).
bool ChangesFace(StyleField field)
{
    return field == StyleField::FontName || field == StyleField::Bold || field == StyleField::Italic;
}

bool ChangesPlaces(StyleField field)
{
    return field != StyleField::Color && field != StyleField::Underline && field != StyleField::Strikethrough;
}

// The page's embedded font of the style's family in its weight and slant, among the fonts of the
// page as it was before the session and as it is now; 0 when none. Throws EngineError.
int SiblingFont(fz_context* ctx, Document* doc, const PageInfo& info, const TextSession& s,
                const TextStyleRecord& want)
{
    std::vector<pdf_obj*> resources;
    Mu(ctx, [&] {
        resources = {s.pageResources, pdf_dict_get_inheritable(ctx, info.obj, PDF_NAME(Resources))};
    });
    return PageSiblingFont(ctx, doc, resources, want, &ContentOf(doc).sessionFonts);
}

// A style change of the focused block, written at once: the paragraph's settings apply to the
// whole block, the others to the selected characters (every character when none is selected).
int Restyle(PDFCORE_DOCUMENT* handle, int page, StyleField field, const StyleValue& value)
{
    return WithFocus(handle, page, [&](Call call, const PageInfo& info, TextBlock& block, TextSession& s) {
        TextStyleRecord para = block.style;
        if (RefusedAsItStands(call, block) || !ApplyStyle(para, field, value))
            return 0;
        CharStyles& chars = block.chars;
        if (chars.styleOf.size() != block.text.size())
            chars.styleOf.assign(block.text.size(), 0);
        chars.pageFonts.resize(chars.styles.size(), 0);
        std::vector<CharPin>& pins = block.pins.chars;
        if (IsParagraphField(field)) {
            // The lines are placed anew: by the alignment, or by the gaps now asked for.
            block.style = SaneStyle(para);
            for (TextStyleRecord& st : chars.styles) {
                ApplyStyle(st, field, value);
                st = SaneStyle(st);
            }
            if (field == StyleField::Alignment) {
                block.pins.firstIndent = NAN;
                for (CharPin& pin : pins)
                    pin.indent = NAN;
            } else {
                block.pins.firstBaseline = NAN;
                block.pins.pitch = 0;
                for (CharPin& pin : pins)
                    pin.gap = pin.baseline = NAN;
            }
        } else {
            const bool all = !HasSelection(s.cursor);
            const int from = all ? 0 : std::max(0, std::min(s.cursor.caret, s.cursor.anchor));
            const int to = all ? int(block.text.size())
                               : std::min(int(block.text.size()), std::max(s.cursor.caret, s.cursor.anchor));
            if (all)
                block.style = SaneStyle(para);
            // Another face is the page's own font of that face where the page embeds one.
            std::vector<std::pair<size_t, int>> siblings; // by style
            for (int i = from; i < to; ++i) {
                const size_t k = chars.styleOf[size_t(i)];
                TextStyleRecord st = chars.styles[k];
                ApplyStyle(st, field, value);
                st = SaneStyle(st);
                int pageFont = chars.PageFontOf(k);
                if (ChangesFace(field)) {
                    auto known = std::find_if(siblings.begin(), siblings.end(),
                                              [k](const std::pair<size_t, int>& e) { return e.first == k; });
                    if (known == siblings.end())
                        known = siblings.insert(siblings.end(),
                                                {k, SiblingFont(call.ctx, call.doc, info, s, st)});
                    pageFont = known->second;
                }
                chars.styleOf[size_t(i)] = Intern(chars, st, pageFont);
                if (size_t(i) < pins.size())
                    pins[size_t(i)].line = kTypedChar; // written anew in its new style
                if (ChangesPlaces(field) && size_t(i) < pins.size())
                    pins[size_t(i)].advance = NAN;
            }
            if (ChangesPlaces(field) && from > 0 && size_t(from - 1) < pins.size())
                pins[size_t(from - 1)].advance = NAN; // the character before ends where it is
            if (all && chars.styleOf.empty()) {
                chars.styles.assign(1, block.style);
                chars.pageFonts.assign(1, 0);
            }
            // The first character's style stands for the block where one style is asked for.
            if (!chars.styleOf.empty()) {
                const TextStyleRecord first = chars.styles[chars.styleOf[0]];
                block.style = first;
                block.style.alignment = para.alignment;
                block.style.lineGap = para.lineGap;
                block.style.paragraphGap = para.paragraphGap;
            }
        }
        Compact(chars);
        WriteBlock(call.ctx, call.doc, info, block);
        return 1;
    });
}

// The style at the caret: its character's, with the block's paragraph settings.
TextStyleRecord CaretStyleOf(const TextBlock& block, const TextCursor& cursor)
{
    const size_t k = size_t(CaretStyle(cursor, block.chars.styleOf));
    TextStyleRecord st = k < block.chars.styles.size() ? block.chars.styles[k] : block.style;
    st.alignment = block.style.alignment;
    st.lineGap = block.style.lineGap;
    st.paragraphGap = block.style.paragraphGap;
    return st;
}

} // namespace

extern "C" int PDFCORE_GetFontFamilyName(const char* fontName, char* buffer, int size)
{
    return CopyText(FamilyOf(fontName ? fontName : ""), buffer, size);
}

extern "C" int PDFCORE_GetTextBlockRectList(PDFCORE_DOCUMENT* handle, int page, PDFCORE_RECT* buffer,
                                            int count)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    try {
        PageInfo info;
        const TextPage& tp = Blocks(call.ctx, call.doc, page, &info);
        std::vector<PDFCORE_RECT> rects;
        for (const TextBlock& b : tp.blocks)
            rects.push_back(ToRect(b.rect));
        return CopyList(rects, buffer, count);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

extern "C" int PDFCORE_GetTextBlockRectByIndex(PDFCORE_DOCUMENT* handle, int page, int index,
                                               PDFCORE_RECT* rect)
{
    Call call = Begin(handle);
    if (!call || !rect)
        return 0;
    DocLock lock(call.doc->lock);
    try {
        PageInfo info;
        const TextPage& tp = Blocks(call.ctx, call.doc, page, &info);
        if (index < 0 || size_t(index) >= tp.blocks.size())
            return 0;
        *rect = ToRect(tp.blocks[size_t(index)].rect);
        return 1;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

extern "C" int PDFCORE_IsTextBlockEmpty(PDFCORE_DOCUMENT* handle, int page, int index)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    try {
        PageInfo info;
        const TextPage& tp = Blocks(call.ctx, call.doc, page, &info);
        if (index < 0 || size_t(index) >= tp.blocks.size())
            return 0;
        for (char32_t c : tp.blocks[size_t(index)].text)
            if (c != U' ' && c != U'\n')
                return 0;
        return 1;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

extern "C" int PDFCORE_AddTextBlockAtPos(PDFCORE_DOCUMENT* handle, int page, const PDFCORE_POINT* point,
                                         const TextStyleRecord* style, PDFCORE_PAGE_ELEMENT* result)
{
    Call call = Begin(handle);
    if (!call || !point || !style || !result || !std::isfinite(point->x) || !std::isfinite(point->y))
        return 0;
    DocLock lock(call.doc->lock);
    EndTextSession(call.ctx, call.doc);
    try {
        PageInfo info;
        TextPage& tp = Blocks(call.ctx, call.doc, page, &info);
        fz_rect bounds = fz_unit_rect;
        Mu(call.ctx, [&] { bounds = fz_bound_page(call.ctx, LoadPage(call.ctx, call.doc, page)); });
        TextBlock block;
        block.style = SaneStyle(*style);
        block.chars.styles.assign(1, block.style);
        // Text is written upright on the page as shown; a new block reaches to the right margin.
        block.frame = fz_translate(point->x, point->y);
        block.wrap = std::max(block.style.fontSize * 4, bounds.x1 - point->x - 36);
        block.rect =
            fz_make_rect(point->x, point->y, point->x + block.wrap, point->y + block.style.fontSize * 1.2f);
        tp.blocks.push_back(block);
        const int index = int(tp.blocks.size()) - 1;
        if (!BeginSession(call.ctx, call.doc, page, info, index, true)) {
            tp.blocks.pop_back();
            return 0;
        }
        PrepareSubstitutes(call.doc, block.chars.styles);
        Relayout(call.ctx, call.doc, tp.blocks.back());
        *result = PDFCORE_PAGE_ELEMENT{};
        result->kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        result->index = index;
        return 1;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        EndTextSession(call.ctx, call.doc);
        return 0;
    }
}

extern "C" int PDFCORE_DeleteTextBlock(PDFCORE_DOCUMENT* handle, int page, int index)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    EndTextSession(call.ctx, call.doc);
    try {
        PageInfo info;
        TextPage& tp = Blocks(call.ctx, call.doc, page, &info);
        if (index < 0 || size_t(index) >= tp.blocks.size())
            return 0;
        const std::vector<GlyphMark> glyphs = tp.blocks[size_t(index)].glyphs;
        UndoStep step;
        step.opType = PDFCORE_UNDO_OP_DELETED;
        step.target = PDFCORE_UNDO_TARGET_ELEMENT;
        step.objects.push_back(
            PDFCORE_UNDO_OBJECT_INFO{PDFCORE_OBJECT_ID{0, 0}, ObjectId(call.ctx, info.obj)});
        int removed = 0;
        const bool ok = RunOperation(call.ctx, call.doc, "Delete text", std::move(step), [&] {
            fz_buffer* buf = nullptr;
            pdf_obj* newRes = nullptr;
            Mu(call.ctx, [&] {
                buf = fz_new_buffer(call.ctx, 4096);
                newRes = pdf_new_dict(call.ctx, call.doc->pdf, 4);
            });
            try {
                removed = FilterPage(call.ctx, call.doc, info, glyphs, buf, newRes);
                if (!removed)
                    throw EngineError("the block's text is not in the page's own content");
                Mu(call.ctx, [&] {
                    SetPageContents(call.ctx, call.doc->pdf, info.obj, buf);
                    pdf_dict_put(call.ctx, info.obj, PDF_NAME(Resources), newRes);
                });
            } catch (...) {
                fz_drop_buffer(call.ctx, buf);
                pdf_drop_obj(call.ctx, newRes);
                throw;
            }
            fz_drop_buffer(call.ctx, buf);
            pdf_drop_obj(call.ctx, newRes);
        });
        DropPages(call.ctx, call.doc, page);
        if (!ok)
            return 0;
        // The other blocks keep their indexes until the page's text is read again.
        uint64_t key = 0;
        Mu(call.ctx, [&] { key = ContentKey(call.ctx, info.obj); });
        tp.blocks.erase(tp.blocks.begin() + index);
        tp.key = key;
        return 1;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

extern "C" int PDFCORE_UpdateTextBlockRect(PDFCORE_DOCUMENT* handle, int page, const PDFCORE_RECT* rect)
{
    if (!rect || !std::isfinite(rect->left) || !std::isfinite(rect->right) || !std::isfinite(rect->top) ||
        !std::isfinite(rect->bottom) || rect->right - rect->left < 1 || rect->bottom - rect->top < 1)
        return 0;
    return WithFocus(handle, page, [&](Call call, const PageInfo& info, TextBlock& block, TextSession&) {
        // The block keeps its direction; its first line starts at the new corner.
        const fz_matrix turn =
            fz_make_matrix(block.frame.a, block.frame.b, block.frame.c, block.frame.d, 0, 0);
        const fz_rect inFrame = fz_transform_rect(FromRect(*rect), fz_invert_matrix(turn));
        block.frame = fz_concat(fz_translate(inFrame.x0, inFrame.y0), turn);
        block.wrap = inFrame.x1 - inFrame.x0;
        WriteBlock(call.ctx, call.doc, info, block);
        return 1;
    });
}

extern "C" int PDFCORE_GetTextBlockCursor(PDFCORE_DOCUMENT* handle, int page, TextCaretRecord* caret)
{
    if (!caret)
        return 0;
    return WithFocus(handle, page, [&](Call call, const PageInfo&, TextBlock& block, TextSession& s) {
        if (s.layout.lines.empty())
            Relayout(call.ctx, call.doc, block);
        fz_point top, bottom;
        CaretLine(s.layout, s.cursor.caret, &top, &bottom);
        top = fz_transform_point(top, block.frame);
        bottom = fz_transform_point(bottom, block.frame);
        caret->blockIndex = s.block;
        caret->caretStart = PDFCORE_POINT{top.x, top.y};
        caret->caretEnd = PDFCORE_POINT{bottom.x, bottom.y};
        caret->style = CaretStyleOf(block, s.cursor);
        caret->hasSelection = HasSelection(s.cursor) ? 1 : 0;
        return 1;
    });
}

extern "C" int PDFCORE_GetTextBlockOverflow(PDFCORE_DOCUMENT* handle, int page, PDFCORE_RECT* covered)
{
    return WithFocus(handle, page, [&](Call, const PageInfo&, TextBlock&, TextSession& s) {
        if (fz_is_empty_rect(s.covered))
            return 0;
        if (covered)
            *covered = PDFCORE_RECT{s.covered.x0, s.covered.y0, s.covered.x1, s.covered.y1};
        return 1;
    });
}

extern "C" int PDFCORE_SetTextBlockFocus(PDFCORE_DOCUMENT* handle, int page, const PDFCORE_POINT* point)
{
    Call call = Begin(handle);
    if (!call || !point)
        return 0;
    DocLock lock(call.doc->lock);
    try {
        PageInfo info;
        TextPage& tp = Blocks(call.ctx, call.doc, page, &info);
        const int index = BlockAt(tp, fz_make_point(point->x, point->y));
        if (index < 0)
            return 0;
        TextSession& s = Session(call.doc);
        if (!(SessionOn(call.ctx, call.doc, page) && s.block == index)) {
            EndTextSession(call.ctx, call.doc);
            TextPage& fresh = Blocks(call.ctx, call.doc, page, &info);
            if (size_t(index) >= fresh.blocks.size())
                return 0;
            // Text the engine cannot reach (inside a form) is not editable. The page without the
            // block is kept for the first change.
            fz_buffer* base = nullptr;
            pdf_obj* baseRes = nullptr;
            int found = 0;
            ContentPlace place;
            MakeBase(call.ctx, call.doc, info, fresh.blocks[size_t(index)], &base, &baseRes, &found, &place);
            if (!found || !BeginSession(call.ctx, call.doc, page, info, index, false)) {
                fz_drop_buffer(call.ctx, base);
                pdf_drop_obj(call.ctx, baseRes);
                return 0;
            }
            s.base = base;
            s.baseRes = baseRes;
            s.place = std::move(place);
            PrepareSubstitutes(call.doc, fresh.blocks[size_t(index)].chars.styles);
        }
        TextBlock& block = Blocks(call.ctx, call.doc, page, &info).blocks[size_t(index)];
        if (s.layout.lines.empty())
            Relayout(call.ctx, call.doc, block);
        s.cursor.caret = IndexAt(s.layout, ToFrame(block, *point), &block.text);
        s.cursor.anchor = -1;
        return 1;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

extern "C" int PDFCORE_KillTextBlockFocus(PDFCORE_DOCUMENT* handle, int page, int index, int)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    const TextSession& s = Session(call.doc);
    if (!SessionOn(call.ctx, call.doc, page) || (index >= 0 && s.block != index))
        return 0;
    EndTextSession(call.ctx, call.doc);
    return 1;
}

extern "C" int PDFCORE_MoveTextBlockCursor(PDFCORE_DOCUMENT* handle, int page, int direction)
{
    return WithFocus(handle, page, [&](Call, const PageInfo&, TextBlock& block, TextSession& s) {
        MoveCaret(block.text, s.layout, s.cursor, direction);
        return 1;
    });
}

extern "C" int PDFCORE_AddCharInTextBlock(PDFCORE_DOCUMENT* handle, int page, int32_t code)
{
    return WithFocus(handle, page, [&](Call call, const PageInfo& info, TextBlock& block, TextSession& s) {
        return Insert(call, info, block, s, CodesToText(&code, 1, &s.cursor.pendingHigh));
    });
}

extern "C" int PDFCORE_AddTextLinesInTextBlock(PDFCORE_DOCUMENT* handle, int page, const int32_t* codes,
                                               int count)
{
    if (!codes || count <= 0)
        return 0;
    return WithFocus(handle, page, [&](Call call, const PageInfo& info, TextBlock& block, TextSession& s) {
        return Insert(call, info, block, s, CodesToText(codes, count, &s.cursor.pendingHigh));
    });
}

extern "C" int PDFCORE_GetTextBlockRefusal(PDFCORE_DOCUMENT* handle, int32_t* codes, int capacity, int* count)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    const ContentState& content = ContentOf(call.doc);
    const std::u32string& refused = content.refusedChars;
    for (size_t i = 0; codes && i < refused.size() && int(i) < capacity; ++i)
        codes[i] = int32_t(refused[i]);
    if (count)
        *count = int(refused.size());
    return content.textRefusal;
}

extern "C" int PDFCORE_DeleteCharInTextBlock(PDFCORE_DOCUMENT* handle, int page, int forward)
{
    return WithFocus(handle, page, [&](Call call, const PageInfo& info, TextBlock& block, TextSession& s) {
        if (RefusedAsItStands(call, block))
            return 0;
        if (!DeleteAtCaret(block.text, s.cursor, forward != 0, &block.chars.styleOf, &block.pins.chars))
            return JoinNeighbour(call, info, s, forward != 0);
        WriteBlock(call.ctx, call.doc, info, block);
        return 1;
    });
}

extern "C" int PDFCORE_DeleteTextBlockSelection(PDFCORE_DOCUMENT* handle, int page)
{
    return WithFocus(handle, page, [&](Call call, const PageInfo& info, TextBlock& block, TextSession& s) {
        if (RefusedAsItStands(call, block))
            return 0;
        if (!EraseSelection(block.text, s.cursor, &block.chars.styleOf, &block.pins.chars))
            return 0;
        WriteBlock(call.ctx, call.doc, info, block);
        return 1;
    });
}

// The style setters, one line each: the setter, its value type and the field it sets.
#define KV_BLOCK_STYLE(Name, Type, Field)                                                                    \
    extern "C" int PDFCORE_##Name(PDFCORE_DOCUMENT* handle, int page, Type value)                            \
    {                                                                                                        \
        return Restyle(handle, page, StyleField::Field, ValueOf(value));                                     \
    }
KV_BLOCK_STYLE(SetTextBlockFontName, const char*, FontName)
KV_BLOCK_STYLE(SetTextBlockFontSize, float, FontSize)
KV_BLOCK_STYLE(SetTextBlockFontColor, const PDFCORE_COLOR*, Color)
KV_BLOCK_STYLE(SetTextBlockCharScale, float, CharScale)
KV_BLOCK_STYLE(SetTextBlockCharSpacing, float, CharSpacing)
KV_BLOCK_STYLE(SetTextBlockLineGap, float, LineGap)
KV_BLOCK_STYLE(SetTextBlockParagraphGap, float, ParagraphGap)
KV_BLOCK_STYLE(SetTextBlockBold, int, Bold)
KV_BLOCK_STYLE(SetTextBlockItalic, int, Italic)
KV_BLOCK_STYLE(SetTextBlockUnderline, int, Underline)
KV_BLOCK_STYLE(SetTextBlockStrikethrough, int, Strikethrough)
KV_BLOCK_STYLE(SetTextBlockSuperscript, int, Superscript)
KV_BLOCK_STYLE(SetTextBlockSubscript, int, Subscript)
KV_BLOCK_STYLE(SetTextBlockAlignment, int, Alignment)
#undef KV_BLOCK_STYLE

extern "C" int PDFCORE_UpdateTextBlockIndent(PDFCORE_DOCUMENT* handle, int page, float change)
{
    if (!std::isfinite(change))
        return 0;
    return WithFocus(handle, page, [&](Call call, const PageInfo& info, TextBlock& block, TextSession&) {
        block.indent =
            std::max(0.f, std::min(block.wrap > 0 ? block.wrap / 2 : 500.f, block.indent + change));
        WriteBlock(call.ctx, call.doc, info, block);
        return 1;
    });
}

extern "C" int PDFCORE_GetTextBlockSelectionLineCount(PDFCORE_DOCUMENT* handle, int page)
{
    return WithFocus(handle, page, [&](Call, const PageInfo&, TextBlock&, TextSession& s) {
        return int(SelectedLines(s.layout, s.cursor).size());
    });
}

extern "C" int PDFCORE_GetTextBlockSelectionLineRect(PDFCORE_DOCUMENT* handle, int page, int line,
                                                     PDFCORE_RECT* rect)
{
    if (!rect)
        return 0;
    return WithFocus(handle, page, [&](Call, const PageInfo&, TextBlock& block, TextSession& s) {
        const std::vector<SelectedLine> lines = SelectedLines(s.layout, s.cursor);
        if (line < 0 || size_t(line) >= lines.size())
            return 0;
        *rect = ToRect(fz_transform_rect(SelectedLineRect(s.layout, lines[size_t(line)]), block.frame));
        return 1;
    });
}

extern "C" int PDFCORE_GetTextBlockSelectionLineUnicode(PDFCORE_DOCUMENT* handle, int page, int line,
                                                        int32_t* buffer, int count)
{
    return WithFocus(handle, page, [&](Call, const PageInfo&, TextBlock& block, TextSession& s) {
        const std::vector<SelectedLine> lines = SelectedLines(s.layout, s.cursor);
        if (line < 0 || size_t(line) >= lines.size())
            return 0;
        const std::vector<int32_t> codes(block.text.begin() + lines[size_t(line)].from,
                                         block.text.begin() + lines[size_t(line)].to);
        return CopyList(codes, buffer, count);
    });
}

extern "C" int PDFCORE_UpdateTextBlockSelectionAtPos(PDFCORE_DOCUMENT* handle, int page,
                                                     const PDFCORE_POINT* point)
{
    if (!point)
        return 0;
    return WithFocus(handle, page, [&](Call, const PageInfo&, TextBlock& block, TextSession& s) {
        const int at = IndexAt(s.layout, ToFrame(block, *point), &block.text);
        return SelectWordAt(block.text, s.cursor, at, &block.chars.styleOf) ? 1 : 0;
    });
}

extern "C" int PDFCORE_UpdateTextBlockSelection(PDFCORE_DOCUMENT* handle, int page,
                                                const PDFCORE_POINT* start, const PDFCORE_POINT* end)
{
    if (!start || !end)
        return 0;
    return WithFocus(handle, page, [&](Call, const PageInfo&, TextBlock& block, TextSession& s) {
        s.cursor.anchor = IndexAt(s.layout, ToFrame(block, *start), &block.text);
        s.cursor.caret = IndexAt(s.layout, ToFrame(block, *end), &block.text);
        return 1;
    });
}
