// Reading a page font for writing edited text in it.

#include "pdfcore_pagefont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace pdfcore {

namespace {

// The font dictionary as MuPDF loads it for the page; null when it cannot.
pdf_font_desc* TryLoadFont(fz_context* ctx, pdf_document* doc, pdf_obj* res, pdf_obj* ref)
{
    pdf_font_desc* volatile desc = nullptr;
    fz_try(ctx) desc = pdf_load_font(ctx, doc, res, ref);
    fz_catch(ctx) desc = nullptr;
    return desc;
}

bool IsSpace(int c)
{
    return c == 0x20 || c == 0xA0;
}

// Whether the embedded font program has a drawing for the glyph (a subset keeps only the glyphs
// the page used; the others are empty or missing).
bool HasDrawing(fz_context* ctx, FT_Face face, int gid)
{
    if (gid <= 0 || !face || gid >= face->num_glyphs)
        return false;
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    const FT_Error error = FT_Load_Glyph(face, FT_UInt(gid), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING);
    const bool drawn =
        !error && (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_contours > 0);
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    return drawn;
}

// Of the codes the page maps to one character each (gids: the glyph each draws, -1: none to
// check), the glyph the font program's own Unicode map gives that character (into own, 0: none),
// and which glyphs that map gives to some character (mapped, a flag per glyph of the face). False
// when the font has no such map. Never throws.
bool ReadOwnMap(fz_context* ctx, FT_Face face, const int32_t* uni, const int* gids, int count, int* own,
                char* mapped)
{
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    FT_CharMap before = face->charmap;
    bool present = false;
    for (int i = 0; i < face->num_charmaps && !present; ++i)
        present =
            face->charmaps[i]->encoding == FT_ENCODING_UNICODE && !FT_Set_Charmap(face, face->charmaps[i]);
    if (present) {
        FT_UInt gid = 0;
        for (FT_ULong c = FT_Get_First_Char(face, &gid); gid != 0; c = FT_Get_Next_Char(face, c, &gid))
            if (gid < FT_UInt(face->num_glyphs))
                mapped[gid] = 1;
        for (int cid = 0; cid < count; ++cid)
            own[cid] = gids[cid] >= 0 ? int(FT_Get_Char_Index(face, FT_ULong(uni[cid]))) : 0;
    }
    // (the map MuPDF chose is in force again: it finds characters by it)
    if (face->charmap != before)
        FT_Set_Charmap(face, before);
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    return present;
}

// Whether the font program names the glyph its stand-in for characters it lacks.
bool NamedNotdef(fz_context* ctx, FT_Face face, int gid)
{
    if (!face || !FT_HAS_GLYPH_NAMES(face))
        return false;
    char name[64] = "";
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    const FT_Error error = FT_Get_Glyph_Name(face, FT_UInt(gid), name, sizeof name);
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    return !error && !strncmp(name, ".notdef", 7);
}

} // namespace

char32_t LigatureOf(const int* chars, int count)
{
    // ff, fi, fl, ffi, ffl: U+FB00 to U+FB04
    if (count < 2 || count > 3 || chars[0] != 'f')
        return 0;
    if (count == 2)
        return chars[1] == 'f' ? 0xFB00 : chars[1] == 'i' ? 0xFB01 : chars[1] == 'l' ? 0xFB02 : 0;
    if (chars[1] != 'f')
        return 0;
    return chars[2] == 'i' ? 0xFB03 : chars[2] == 'l' ? 0xFB04 : 0;
}

const PageFont* LoadPageFont(fz_context* ctx, pdf_document* doc, int object, FontCache* cache)
{
    auto found = cache->pageFonts.find(object);
    if (found != cache->pageFonts.end())
        return found->second;
    cache->pageFonts[object] = nullptr; // not reusable unless read below
    pdf_font_desc* desc = nullptr;
    int count = 0, bytes = 0;
    Mu(ctx, [&] {
        pdf_obj* ref = pdf_new_indirect(ctx, doc, object, 0);
        fz_try(ctx) desc = pdf_load_font(ctx, doc, nullptr, ref);
        fz_always(ctx) pdf_drop_obj(ctx, ref);
        fz_catch(ctx) fz_rethrow(ctx);
        const pdf_cmap* enc = desc->encoding;
        auto* face = static_cast<FT_Face>(fz_font_ft_face(ctx, desc->font));
        // A Type 3 font draws its glyphs with procedures of its own, one a code.
        const bool type3 = fz_font_t3_procs(ctx, desc->font) != nullptr;
        if ((!face && !type3) || desc->wmode != 0 || !enc || strncmp(enc->cmap_name, "Identity", 8) != 0 ||
            enc->codespace_len != 1 || enc->codespace[0].n < 1 || enc->codespace[0].n > 2 ||
            (type3 && enc->codespace[0].n != 1))
            return;
        bytes = enc->codespace[0].n;
        if (bytes == 1)
            count = 256;
        else
            count = int(std::min<size_t>(65536, desc->cid_to_gid_len ? desc->cid_to_gid_len
                                                                     : size_t(face->num_glyphs)));
    });
    if (count == 0) {
        pdf_drop_font(ctx, desc);
        return nullptr;
    }
    std::vector<int32_t> unicode(size_t(count), 0);
    std::vector<float> widths(size_t(count), 0.f);
    std::vector<int> glyphOf(bytes == 1 ? size_t(count) : 0, -1);
    int32_t* uni = unicode.data();
    float* w = widths.data();
    int* gids = glyphOf.data();
    std::vector<char> severalOf(size_t(count), 0); // codes mapped to several characters
    char* several = severalOf.data();
    std::vector<char> standInOf(size_t(count), 0); // codes that draw a stand-in glyph
    char* stand = standInOf.data();
    std::vector<int> glyphDrawn(size_t(count), -1);
    int* drawnBy = glyphDrawn.data();
    FT_Face standInFace = nullptr;
    try {
        Mu(ctx, [&] {
            auto* face = static_cast<FT_Face>(fz_font_ft_face(ctx, desc->font));
            fz_buffer** procs = fz_font_t3_procs(ctx, desc->font);
            for (int cid = 0; cid < count; ++cid) {
                // Every glyph a one-byte font draws, whatever its text mapping says.
                if (gids) {
                    const int gid = pdf_font_cid_to_gid(ctx, desc, cid);
                    const bool drawn = procs               ? gid >= 0 && gid < 256 && procs[gid]
                                       : desc->is_embedded ? HasDrawing(ctx, face, gid)
                                                           : gid > 0;
                    if (drawn) {
                        gids[cid] = gid;
                        w[cid] = float(pdf_lookup_hmtx(ctx, desc, cid).w) / 1000.f;
                    }
                }
                int buf[PDF_MRANGE_CAP];
                int c = 0;
                const int n = desc->to_unicode ? pdf_lookup_cmap_full(desc->to_unicode, cid, buf) : 0;
                if (n == 1)
                    c = buf[0];
                else if (n == 2 || n == 3)
                    c = LigatureOf(buf, n);
                if (n >= 2 && c == 0 && (!gids || gids[cid] >= 0)) {
                    several[cid] = 1;
                    w[cid] = float(pdf_lookup_hmtx(ctx, desc, cid).w) / 1000.f;
                    continue;
                } else if (n == 0 && size_t(cid) < desc->cid_to_ucs_len)
                    c = desc->cid_to_ucs[cid];
                if (c <= 0 || c == 0xFFFD || (c < 32 && c != 9))
                    continue;
                // A font that is not embedded is drawn by a substitute that has every character.
                if (procs ? gids[cid] < 0
                          : desc->is_embedded && !IsSpace(c) &&
                                !HasDrawing(ctx, face, pdf_font_cid_to_gid(ctx, desc, cid)))
                    continue;
                uni[cid] = c;
                w[cid] = float(pdf_lookup_hmtx(ctx, desc, cid).w) / 1000.f;
            }
            // The glyphs the codes draw for their characters, and which of them the font names
            // its stand-in (see below).
            if (!face || procs || !desc->is_embedded)
                return;
            standInFace = face;
            for (int cid = 0; cid < count; ++cid) {
                if (uni[cid] <= 0 || IsSpace(uni[cid]))
                    continue;
                drawnBy[cid] = pdf_font_cid_to_gid(ctx, desc, cid);
                stand[cid] = NamedNotdef(ctx, face, drawnBy[cid]) ? 1 : 0;
            }
        });
        // A page made where no font had a character may draw it with a stand-in glyph of an
        // ordinary font (a box) that its text mapping gives that character: the glyph is no
        // drawing of it, and typing the character must not draw the box (the page's own uses
        // keep it). The font program's own map tells which character a glyph is drawn for; it is
        // believed where it agrees with the page's mapping on most glyphs (some makers number
        // their subsets' maps by code, not by character).
        if (standInFace) {
            std::vector<int> own(size_t(count), 0);
            std::vector<char> mapped(size_t(std::max<FT_Long>(standInFace->num_glyphs, 1)), 0);
            int* ownGid = own.data();
            char* mappedGlyph = mapped.data();
            bool present = false;
            Mu(ctx,
               [&] { present = ReadOwnMap(ctx, standInFace, uni, drawnBy, count, ownGid, mappedGlyph); });
            if (present) {
                std::vector<int> against;
                int agree = 0;
                for (int cid = 0; cid < count; ++cid) {
                    const int gid = drawnBy[cid];
                    if (gid < 0 || stand[cid])
                        continue;
                    if (own[size_t(cid)] == gid)
                        ++agree;
                    else if (gid < int(mapped.size()) && mapped[size_t(gid)])
                        against.push_back(cid); // the font draws the glyph for another character
                }
                if (agree > int(against.size()))
                    for (int cid : against)
                        stand[cid] = 1;
            }
        }
    } catch (...) {
        pdf_drop_font(ctx, desc);
        throw;
    }
    auto* font = new PageFont;
    font->object = object;
    font->desc = desc;
    font->codeBytes = bytes;
    // (a stand-in's character takes a code that really draws it where one does)
    for (int cid = 0; cid < count; ++cid)
        if (unicode[size_t(cid)] > 0 && !standInOf[size_t(cid)])
            font->codes.emplace(char32_t(unicode[size_t(cid)]),
                                PageFont::Code{uint16_t(cid), widths[size_t(cid)]});
    for (int cid = 0; cid < count; ++cid) {
        const char32_t c = char32_t(unicode[size_t(cid)]);
        if (unicode[size_t(cid)] > 0 && standInOf[size_t(cid)] &&
            font->codes.emplace(c, PageFont::Code{uint16_t(cid), widths[size_t(cid)]}).second)
            font->standIns.insert(c);
        if (!glyphOf.empty() && glyphOf[size_t(cid)] >= 0)
            font->glyphs.emplace(glyphOf[size_t(cid)], PageFont::Code{uint16_t(cid), widths[size_t(cid)]});
        if (severalOf[size_t(cid)]) {
            int buf[PDF_MRANGE_CAP];
            const int n = pdf_lookup_cmap_full(desc->to_unicode, unsigned(cid), buf);
            std::u32string chars;
            for (int k = 0; k < n && k < PDF_MRANGE_CAP; ++k)
                chars += buf[k] > 0x20 ? char32_t(buf[k]) : U'\0';
            // (a glyph mapped to spaces or control characters is no way to write them)
            if (chars.find(U'\0') == std::u32string::npos)
                font->sequences.emplace_back(chars, PageFont::Code{uint16_t(cid), widths[size_t(cid)]});
        }
    }
    cache->pageFonts[object] = font;
    return font;
}

int PageFontObject(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, fz_font* font)
{
    if (!font)
        return 0;
    pdf_obj* res = pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources));
    pdf_obj* fonts = pdf_dict_get(ctx, res, PDF_NAME(Font));
    const int n = pdf_dict_len(ctx, fonts);
    int byName = 0;
    for (int i = 0; i < n; ++i) {
        pdf_obj* ref = pdf_dict_get_val(ctx, fonts, i);
        if (!pdf_is_indirect(ctx, ref) || !pdf_is_dict(ctx, ref))
            continue;
        pdf_font_desc* desc = TryLoadFont(ctx, doc, res, ref); // a broken font is simply not reused
        if (!desc)
            continue;
        const bool same = desc->font == font;
        const bool sameName = !byName && !strcmp(fz_font_name(ctx, desc->font), fz_font_name(ctx, font));
        const int num = pdf_to_num(ctx, ref);
        pdf_drop_font(ctx, desc);
        if (same)
            return num;
        if (sameName)
            byName = num;
    }
    return byName;
}

fz_font* CachedFont(fz_context* ctx, FontCache* cache, const std::string& key, bool standard)
{
    auto found = cache->loaded.find(key);
    if (found != cache->loaded.end())
        return found->second;
    fz_font* font = nullptr;
    const char* name = key.c_str();
    Mu(ctx, [&] {
        font = standard ? fz_new_base14_font(ctx, name) : fz_new_font_from_file(ctx, nullptr, name, 0, 0);
    });
    try {
        cache->loaded[key] = font;
    } catch (...) {
        fz_drop_font(ctx, font);
        throw;
    }
    return font;
}

void ReleaseFonts(fz_context* ctx, FontCache* cache)
{
    for (auto& entry : cache->pageFonts)
        if (entry.second) {
            pdf_drop_font(ctx, entry.second->desc);
            delete entry.second;
        }
    for (auto& entry : cache->loaded)
        fz_drop_font(ctx, entry.second);
    cache->pageFonts.clear();
    cache->loaded.clear();
    cache->pageObjects.clear();
}

} // namespace pdfcore
