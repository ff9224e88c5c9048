#pragma once
// The font chain of edited text: each character is written in the page's own font when it has the
// glyph, else in a font chosen for it, and the fonts are loaded and added to the page's resources.

#include "pdfcore_internal.h"
#include "pdfcore_pagefont.h"

#include <string>
#include <vector>

namespace pdfcore {

struct CharStyles;
struct CharPin;

// The font the text is written in: a standard font when every character has a WinAnsi code,
// else a font file found through fontconfig that covers the characters (embedded as Type0), or
// the page's own font the text was read in.
struct ChosenFont
{
    bool simple = true;
    std::string base14;             // simple: the standard font's name
    std::string file;               // embedded: the font file
    const PageFont* page = nullptr; // the page's own font (its codes and widths), borrowed
};
ChosenFont ChooseFont(const TextStyleRecord& style, const std::u32string& text);
// The font file fontconfig gives for the style and the characters (empty: none); styles with the
// same key get the same answer. Safe on any thread.
std::string SubstituteFontFile(const TextStyleRecord& style, const std::u32string& text);
int SubstituteKey(const TextStyleRecord& style);
// The URW base-35 font file whose metrics match the style's family, in its weight and slant (the
// fonts TeX and office documents name: Times, Helvetica, Courier, Century Schoolbook, Palatino and
// the others); empty when it is not installed. Safe on any thread.
std::string MetricFontFile(const TextStyleRecord& style);

// The fonts of a text, one per character style, then one for the characters of each page font
// that the font cannot show (dropped with the set).
struct FontSet
{
    fz_context* ctx = nullptr;
    std::vector<ChosenFont> chosen;
    std::vector<fz_font*> fonts;
    std::vector<uint16_t> fontOf; // the font of each character (empty: the font of its style)
    // The page-font glyph a character is drawn with as the page drew it (empty or null: found by
    // its character), borrowed from the fonts' cache.
    std::vector<const PageFont::Code*> keptOf;
    const PageFont::Code* KeptAt(size_t i) const { return i < keptOf.size() ? keptOf[i] : nullptr; }
    size_t FontAt(size_t i, const CharStyles& styles) const;
    FontSet() = default;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();
};
// Chooses and loads a font for each style, for the characters written in it. With a document
// and a cache, styles read from the page are written in their page font wherever it can show the
// characters, and fonts are taken from the cache. A character read with its glyph (pins) is drawn
// with that glyph of its page font again. Throws EngineError.
void LoadFonts(fz_context* ctx, const std::u32string& text, const CharStyles& styles, FontSet* out,
               Document* doc = nullptr, FontCache* cache = nullptr,
               const std::vector<CharPin>* pins = nullptr);

// The resource name of each font of a set.
struct FontName
{
    char name[32] = "";
};
using FontNames = std::vector<FontName>;

// The font of the choice, loaded (caller drops it). Throws.
fz_font* LoadChosenFont(fz_context* ctx, const ChosenFont& chosen);

// Adds the font to a resource dictionary's /Font under a fresh name "OxF<n>" (written into name).
// An embedded font is noted in the document's content state, so that a save cuts it down. Throws.
void AddFontResource(fz_context* ctx, Document* doc, pdf_obj* resources, fz_font* font, bool simple,
                     char* name, size_t size);
// The engine's TrueType font objects for the embedded fonts of a set, made or brought up to date
// with the glyphs the text shows in them (see pdfcore_fontembed.h): one reference per font of
// the set, null where the font is a page font, a standard font or not TrueType.
struct GlyphListFonts
{
    fz_context* ctx = nullptr;
    std::vector<pdf_obj*> refs;
    GlyphListFonts() = default;
    GlyphListFonts(const GlyphListFonts&) = delete;
    GlyphListFonts& operator=(const GlyphListFonts&) = delete;
    ~GlyphListFonts();
};
// Throws EngineError.
void MakeGlyphListFonts(fz_context* ctx, Document* doc, const FontSet& fonts, const std::u32string& text,
                        const CharStyles& styles, GlyphListFonts* out);
// Adds every font of the set (a page font under its own object, a font of made under that
// object). Throws.
void AddFontResources(fz_context* ctx, Document* doc, pdf_obj* resources, const FontSet& fonts,
                      FontNames* names, const GlyphListFonts* made = nullptr);

// Notes the fonts of the page's resources in the cache: the chain takes a font of the page of the
// same family and style for characters the text's own font lacks. A glyph the page draws as a
// stand-in for characters no font of its maker had (see pdfcore_fontchain.cpp) no longer counts
// as having the character its text mapping gives it. Throws EngineError.
void NotePageFonts(fz_context* ctx, Document* doc, pdf_obj* pageObj, FontCache* cache);

// The characters of the text that neither the page font (its object, 0: none) nor any installed
// font can write (each once, in the order typed); spaces and line breaks are never among them.
// Throws EngineError.
std::u32string UnwritableCharacters(fz_context* ctx, Document* doc, FontCache* cache, int pageFont,
                                    const std::u32string& text);

// A font name's family: without a subset prefix and without its style ("CenturySchL-Bold",
// "Arial,Italic", "Arial-BoldMT": "CenturySchL", "Arial").
std::string FamilyOf(const char* name);
// Whether the style part of a font name says bold, or italic.
bool NamesBold(const char* name);
bool NamesItalic(const char* name);
// The embedded font of the style's family in its weight and slant among the /Font entries of the
// resource dictionaries (the bold a page of that family embeds for a word made bold); 0 when there
// is none. Its glyphs are checked where the text is laid out (characters it lacks take a
// substitute). Throws EngineError.
int PageSiblingFont(fz_context* ctx, Document* doc, const std::vector<pdf_obj*>& resources,
                    const TextStyleRecord& want, FontCache* cache);

} // namespace pdfcore
