// Embedding a TrueType font with the widths and ToUnicode entries of the glyphs in use only.

#include "pdfcore_fontembed.h"

#include "pdfcore_content_state.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_FONT_FORMATS_H

#include <atomic>
#include <cmath>
#include <string>

namespace pdfcore {

void AppendToUnicodeMap(fz_context* ctx, fz_buffer* buf, const GlyphChar* pairs, size_t count)
{
    fz_append_string(ctx, buf,
                     "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                     "1 begincodespacerange <0000> <FFFF> endcodespacerange\n");
    for (size_t from = 0; from < count; from += 100) {
        const size_t to = std::min(count, from + 100);
        fz_append_printf(ctx, buf, "%d beginbfchar\n", int(to - from));
        for (size_t i = from; i < to; ++i) {
            const unsigned gid = unsigned(pairs[i].gid);
            const unsigned code = unsigned(pairs[i].code);
            if (code >= 0x10000)
                fz_append_printf(ctx, buf, "<%04x> <%04x%04x>\n", gid, 0xD800 + ((code - 0x10000) >> 10),
                                 0xDC00 + ((code - 0x10000) & 0x3FF));
            else
                fz_append_printf(ctx, buf, "<%04x> <%04x>\n", gid, code);
        }
        fz_append_string(ctx, buf, "endbfchar\n");
    }
    fz_append_string(ctx, buf, "endcmap CMapName currentdict /CMap defineresource pop end end\n");
}

namespace {

constexpr const char* kGlyphList = "OxGlyphs";

bool IsTrueType(fz_context* ctx, fz_font* font)
{
    auto* face = static_cast<FT_Face>(fz_font_ft_face(ctx, font));
    if (!face || !font->buffer)
        return false;
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    const char* format = FT_Get_Font_Format(face);
    const bool trueType = format && !strcmp(format, "TrueType") && FT_IS_SFNT(face);
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    return trueType;
}

// The font's Type0 dictionary, its descendant and descriptor, with empty widths and glyph list.
// Answers a new reference.
pdf_obj* MakeFont(fz_context* ctx, pdf_document* doc, fz_font* font)
{
    auto* face = static_cast<FT_Face>(fz_font_ft_face(ctx, font));
    float italicAngle = 0;
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    if (const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST)))
        italicAngle = float(post->italicAngle) / 65536.f;
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    const char* name = fz_font_name(ctx, font);
    int flags = 4; // symbolic: the glyphs are named by number, not by a standard encoding
    if (fz_font_is_monospaced(ctx, font))
        flags |= 1;
    if (fz_font_is_serif(ctx, font))
        flags |= 2;
    if (fz_font_is_italic(ctx, font))
        flags |= 64;
    const int ascent = int(std::lround(fz_font_ascender(ctx, font) * 1000));
    const int descent = int(std::lround(fz_font_descender(ctx, font) * 1000));

    pdf_obj* file = nullptr;
    pdf_obj* descriptor = nullptr;
    pdf_obj* cid = nullptr;
    pdf_obj* type0 = nullptr;
    fz_var(file);
    fz_var(descriptor);
    fz_var(cid);
    fz_var(type0);
    fz_try(ctx)
    {
        file = pdf_add_stream(ctx, doc, font->buffer, nullptr, 0);
        pdf_dict_put_int(ctx, file, PDF_NAME(Length1), int64_t(font->buffer->len));

        const fz_rect box = fz_font_bbox(ctx, font);
        descriptor = pdf_add_new_dict(ctx, doc, 10);
        pdf_dict_put(ctx, descriptor, PDF_NAME(Type), PDF_NAME(FontDescriptor));
        pdf_dict_put_name(ctx, descriptor, PDF_NAME(FontName), name);
        pdf_dict_put_int(ctx, descriptor, PDF_NAME(Flags), flags);
        pdf_dict_put_rect(ctx, descriptor, PDF_NAME(FontBBox),
                          fz_make_rect(box.x0 * 1000, box.y0 * 1000, box.x1 * 1000, box.y1 * 1000));
        pdf_dict_put_real(ctx, descriptor, PDF_NAME(ItalicAngle), italicAngle);
        pdf_dict_put_int(ctx, descriptor, PDF_NAME(Ascent), ascent);
        pdf_dict_put_int(ctx, descriptor, PDF_NAME(Descent), descent);
        pdf_dict_put_int(ctx, descriptor, PDF_NAME(CapHeight), ascent);
        pdf_dict_put_int(ctx, descriptor, PDF_NAME(StemV), 80);
        pdf_dict_put(ctx, descriptor, PDF_NAME(FontFile2), file);

        cid = pdf_add_new_dict(ctx, doc, 9);
        pdf_dict_put(ctx, cid, PDF_NAME(Type), PDF_NAME(Font));
        pdf_dict_put(ctx, cid, PDF_NAME(Subtype), PDF_NAME(CIDFontType2));
        pdf_dict_put_name(ctx, cid, PDF_NAME(BaseFont), name);
        pdf_obj* info = pdf_dict_put_dict(ctx, cid, PDF_NAME(CIDSystemInfo), 3);
        pdf_dict_put_string(ctx, info, PDF_NAME(Registry), "Adobe", 5);
        pdf_dict_put_string(ctx, info, PDF_NAME(Ordering), "Identity", 8);
        pdf_dict_put_int(ctx, info, PDF_NAME(Supplement), 0);
        pdf_dict_put(ctx, cid, PDF_NAME(FontDescriptor), descriptor);
        pdf_dict_put(ctx, cid, PDF_NAME(CIDToGIDMap), PDF_NAME(Identity));
        pdf_dict_put_int(ctx, cid, PDF_NAME(DW), 1000);
        pdf_dict_put_array(ctx, cid, PDF_NAME(W), 16);

        type0 = pdf_add_new_dict(ctx, doc, 9);
        pdf_dict_put(ctx, type0, PDF_NAME(Type), PDF_NAME(Font));
        pdf_dict_put(ctx, type0, PDF_NAME(Subtype), PDF_NAME(Type0));
        pdf_dict_put_name(ctx, type0, PDF_NAME(BaseFont), name);
        pdf_dict_put(ctx, type0, PDF_NAME(Encoding), PDF_NAME(Identity_H));
        pdf_array_push(ctx, pdf_dict_put_array(ctx, type0, PDF_NAME(DescendantFonts), 1), cid);
        // The engine's own map (a save cuts it down with the font file).
        pdf_dict_puts_drop(ctx, type0, "OxToUnicode", PDF_TRUE);
        pdf_dict_puts_drop(ctx, type0, kGlyphList, pdf_new_array(ctx, doc, 32));
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, cid);
        pdf_drop_obj(ctx, descriptor);
        pdf_drop_obj(ctx, file);
    }
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, type0);
        fz_rethrow(ctx);
    }
    return type0;
}

// The engine's font object made for the digest earlier in the document, or null (it was taken
// back by undo, or the number now names something else). Answers a new reference.
pdf_obj* KnownFont(fz_context* ctx, pdf_document* doc, int num)
{
    if (num <= 0 || num >= pdf_xref_len(ctx, doc))
        return nullptr;
    pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
    if (pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Subtype)), PDF_NAME(Type0)) &&
        pdf_is_array(ctx, pdf_dict_gets(ctx, ref, kGlyphList)) &&
        pdf_is_array(ctx, pdf_dict_get(ctx, pdf_array_get(ctx, pdf_dict_get(ctx, ref, PDF_NAME(DescendantFonts)), 0),
                                       PDF_NAME(W))))
        return ref;
    pdf_drop_obj(ctx, ref);
    return nullptr;
}

// Adds the glyphs the font object does not list yet to its widths and its list (listed: a bit
// per glyph number, 65536 of them). Answers the length of the list when it grew, else 0.
int AddGlyphs(fz_context* ctx, pdf_obj* type0, fz_font* font, const GlyphChar* glyphs, size_t count, uint8_t* listed)
{
    pdf_obj* list = pdf_dict_gets(ctx, type0, kGlyphList);
    const int n = pdf_array_len(ctx, list);
    for (int i = 0; i + 1 < n; i += 2) {
        const int gid = pdf_array_get_int(ctx, list, i);
        if (gid > 0 && gid < 65536)
            listed[gid / 8] |= uint8_t(1 << (gid % 8));
    }
    bool added = false;
    pdf_obj* widths = pdf_dict_get(ctx, pdf_array_get(ctx, pdf_dict_get(ctx, type0, PDF_NAME(DescendantFonts)), 0),
                                   PDF_NAME(W));
    for (size_t k = 0; k < count; ++k) {
        const int gid = glyphs[k].gid;
        if (gid <= 0 || gid >= 65536 || (listed[gid / 8] & (1 << (gid % 8))))
            continue;
        listed[gid / 8] |= uint8_t(1 << (gid % 8));
        pdf_array_push_int(ctx, list, gid);
        pdf_array_push_int(ctx, list, glyphs[k].code);
        pdf_array_push_int(ctx, widths, gid);
        pdf_obj* w = pdf_array_push_array(ctx, widths, 1);
        pdf_array_push_int(ctx, w, std::lround(fz_advance_glyph(ctx, font, gid, 0) * 1000));
        added = true;
    }
    return added ? pdf_array_len(ctx, list) : 0;
}

// MuPDF keeps the font it loaded for a font object in its store under that object, so a font
// whose widths or map changed would go on being drawn and read with the old ones: the stored one
// is removed. The store tells its items apart by their drop function as well, which MuPDF keeps
// to itself; it is read once from a font MuPDF loaded.
void ForgetLoadedFont(fz_context* ctx, pdf_document* doc, pdf_obj* type0)
{
    static std::atomic<fz_store_drop_fn*> drop{nullptr};
    fz_store_drop_fn* fn = drop.load();
    if (!fn) {
        pdf_font_desc* desc = pdf_load_font(ctx, doc, nullptr, type0);
        fn = desc->storable.drop;
        pdf_drop_font(ctx, desc);
        drop.store(fn);
    }
    pdf_remove_item(ctx, fn, type0);
}

} // namespace

pdf_obj* GlyphListFont(fz_context* ctx, Document* doc, fz_font* font, const std::vector<GlyphChar>& glyphs)
{
    bool trueType = false;
    unsigned char digest[16];
    Mu(ctx, [&] {
        trueType = IsTrueType(ctx, font);
        if (trueType)
            fz_font_digest(ctx, font, digest);
    });
    // (a text of glyphs the font lacks leaves no glyph to list: the usual embedding then)
    if (!trueType || std::none_of(glyphs.begin(), glyphs.end(), [](const GlyphChar& g) { return g.gid > 0; }))
        return nullptr;
    ContentState& state = ContentOf(doc);
    int& known = state.glyphListFonts[std::string(reinterpret_cast<const char*>(digest), sizeof digest)];
    std::vector<uint8_t> listed(65536 / 8, 0);
    uint8_t* marks = listed.data();
    pdf_obj* type0 = nullptr;
    int length = 0;
    Mu(ctx, [&] {
        type0 = KnownFont(ctx, doc->pdf, known);
        if (!type0) {
            type0 = MakeFont(ctx, doc->pdf, font);
            known = pdf_to_num(ctx, type0);
        }
        fz_try(ctx) length = AddGlyphs(ctx, type0, font, glyphs.data(), glyphs.size(), marks);
        fz_catch(ctx)
        {
            pdf_drop_obj(ctx, type0);
            fz_rethrow(ctx);
        }
    });
    if (!length)
        return type0;
    // The list grew: the map is written again from it.
    try {
        std::vector<GlyphChar> pairs(size_t(length / 2));
        GlyphChar* out = pairs.data();
        Mu(ctx, [&] {
            pdf_obj* list = pdf_dict_gets(ctx, type0, kGlyphList);
            for (int i = 0; i + 1 < length; i += 2)
                out[i / 2] = GlyphChar{int(pdf_array_get_int(ctx, list, i)), int(pdf_array_get_int(ctx, list, i + 1))};
            fz_buffer* buf = fz_new_buffer(ctx, 256 + size_t(length) * 8);
            fz_try(ctx)
            {
                AppendToUnicodeMap(ctx, buf, out, pairs.size());
                // A new stream: MuPDF keeps the map it read from a stream under that stream.
                pdf_dict_put_drop(ctx, type0, PDF_NAME(ToUnicode), pdf_add_stream(ctx, doc->pdf, buf, nullptr, 0));
                ForgetLoadedFont(ctx, doc->pdf, type0);
            }
            fz_always(ctx) fz_drop_buffer(ctx, buf);
            fz_catch(ctx) fz_rethrow(ctx);
        });
    } catch (...) {
        Mu(ctx, [&] { pdf_drop_obj(ctx, type0); });
        throw;
    }
    return type0;
}

} // namespace pdfcore
