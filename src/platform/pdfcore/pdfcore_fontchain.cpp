// The font chain of edited text: which font writes each character (the page's own font, a
// sibling of the page, an installed family, a metric twin), loading the chosen fonts and adding
// them to a page's resources.

#include "pdfcore_fontchain.h"

#include "pdfcore_content_state.h"
#include "pdfcore_fontembed.h"
#include "pdfcore_fontprep.h"
#include "pdfcore_paragraphs.h"
#include "pdfcore_shaping.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include <cstring>
#include <map>
#include <mutex>

namespace pdfcore {

namespace {

bool Contains(const char* name, const char* part)
{
    return strcasestr(name, part) != nullptr;
}

// The standard family nearest to a font name: 0 Helvetica, 1 Times, 2 Courier.
int StandardFamily(const char* name)
{
    if (Contains(name, "courier") || Contains(name, "mono") || Contains(name, "cmtt") ||
        Contains(name, "nimbusmon"))
        return 2;
    if (Contains(name, "times") || Contains(name, "roman") || Contains(name, "cmr") ||
        Contains(name, "nimbusrom") || (Contains(name, "serif") && !Contains(name, "sans")) ||
        Contains(name, "georgia"))
        return 1;
    return 0;
}

const char* Base14(int family, bool bold, bool italic)
{
    static const char* const names[3][4] = {
        {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
        {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
        {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}};
    return names[family][(bold ? 1 : 0) + (italic ? 2 : 0)];
}

// fontconfig's default configuration is not safe to load twice at once.
std::mutex& FontconfigLock()
{
    static std::mutex lock;
    return lock;
}

// A font file that covers the characters, as fontconfig chooses it; empty when none.
std::string MatchFontFile(const char* family, bool bold, bool italic, const std::u32string& text)
{
    std::lock_guard<std::mutex> guard(FontconfigLock());
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    for (char32_t c : text)
        if (c >= 32)
            FcCharSetAddChar(chars, FcChar32(c));
    const int standard = StandardFamily(family);
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(standard == 1   ? "DejaVu Serif"
                                                        : standard == 2 ? "DejaVu Sans Mono"
                                                                        : "DejaVu Sans"));
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return file;
}

// The URW base-35 family (as fontconfig names it) whose metrics match a font of the page, with its
// style names for regular, bold, italic and bold italic.
struct MetricFamily
{
    const char* family;
    const char* styles[4];
};

const MetricFamily& MetricFamilyOf(const char* name)
{
    static const MetricFamily families[] = {
        {"Nimbus Sans", {"Regular", "Bold", "Italic", "Bold Italic"}},
        {"Nimbus Roman", {"Regular", "Bold", "Italic", "Bold Italic"}},
        {"Nimbus Mono PS", {"Regular", "Bold", "Italic", "Bold Italic"}},
        {"C059", {"Roman", "Bold", "Italic", "Bold Italic"}},
        {"P052", {"Roman", "Bold", "Italic", "Bold Italic"}},
        {"URW Bookman", {"Light", "Demi", "Light Italic", "Demi Italic"}},
        {"URW Gothic", {"Book", "Demi", "Book Oblique", "Demi Oblique"}},
        {"Nimbus Sans Narrow", {"Regular", "Bold", "Oblique", "Bold Oblique"}},
        {"Z003", {"Medium Italic", "Medium Italic", "Medium Italic", "Medium Italic"}}};
    if (Contains(name, "century") || Contains(name, "schlbk") || Contains(name, "c059"))
        return families[3];
    if (Contains(name, "palatino") || Contains(name, "palladio") || Contains(name, "p052"))
        return families[4];
    if (Contains(name, "bookman"))
        return families[5];
    if (Contains(name, "avant") || Contains(name, "urwgothic") || Contains(name, "urw gothic"))
        return families[6];
    if (Contains(name, "narrow") && !Contains(name, "mono"))
        return families[7];
    if (Contains(name, "chancery") || Contains(name, "z003"))
        return families[8];
    return families[StandardFamily(name)];
}

// A face of a family: its family name as fontconfig spells it (blanks aside) and its style.
struct Face
{
    std::string family;
    bool bold = false;
    bool italic = false;
};

// The face a font name stands for. The Computer Modern names put the face in the name ("CMR10",
// "CMBX12", "CMTI10", "CMSSBX10"): their roman, sans and typewriter sets are each one family.
Face FaceOfName(const char* name, bool bold, bool italic)
{
    name = WithoutSubsetPrefix(name);
    Face face;
    static const struct
    {
        const char* prefix;
        const char* family;
        bool bold, italic;
    } computerModern[] = {{"CMBXTI", "CM Roman", true, true},      {"CMBXSL", "CM Roman", true, true},
                          {"CMSSBX", "CM Sans", true, false},      {"CMSSI", "CM Sans", false, true},
                          {"CMSS", "CM Sans", false, false},       {"CMSLTT", "CM Typewriter", false, true},
                          {"CMITT", "CM Typewriter", false, true}, {"CMTT", "CM Typewriter", false, false},
                          {"CMBX", "CM Roman", true, false},       {"CMTI", "CM Roman", false, true},
                          {"CMSL", "CM Roman", false, true},       {"CMB", "CM Roman", true, false},
                          {"CMR", "CM Roman", false, false}};
    for (const auto& cm : computerModern) {
        const size_t n = strlen(cm.prefix);
        if (!strncasecmp(name, cm.prefix, n) && name[n] >= '0' && name[n] <= '9') {
            face.family = cm.family;
            face.bold = cm.bold;
            face.italic = cm.italic;
            return face;
        }
    }
    face.family = FamilyOf(name);
    face.bold = bold || NamesBold(name);
    face.italic = italic || NamesItalic(name);
    return face;
}

bool SameFace(const Face& a, const Face& b)
{
    return !a.family.empty() && !strcasecmp(a.family.c_str(), b.family.c_str()) && a.bold == b.bold &&
           a.italic == b.italic;
}

// The face a style asks for: its font name's family in the style's weight and slant.
Face FaceOfStyle(const TextStyleRecord& style)
{
    Face face = FaceOfName(style.fontName, false, false);
    face.bold = style.bold != 0;
    face.italic = style.italic != 0;
    return face;
}

// Font files MuPDF embeds so that every reader takes them: TrueType and OpenType (CFF) outlines.
bool EmbeddableFormat(FcPattern* font)
{
    FcChar8* format = nullptr;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch || !format)
        return false;
    return !strcmp(reinterpret_cast<const char*>(format), "TrueType") ||
           !strcmp(reinterpret_cast<const char*>(format), "CFF");
}

// fontconfig's answer once per key (asked at a keystroke it costs milliseconds); ask runs under
// fontconfig's lock.
template <class Ask>
std::string Remembered(std::map<std::string, std::string>& known, const std::string& key, Ask&& ask)
{
    std::lock_guard<std::mutex> guard(FontconfigLock());
    auto found = known.find(key);
    if (found != known.end())
        return found->second;
    return known.emplace(key, ask()).first->second;
}

std::string ListFaceFile(const Face& face);

// The installed file of the face's own family in its weight and slant (the upright, normal-width
// member where the family has several); empty when that family is not installed.
std::string InstalledFaceFile(const Face& face)
{
    if (face.family.empty())
        return std::string();
    static std::map<std::string, std::string> known;
    return Remembered(known, face.family + (face.bold ? ":b" : ":") + (face.italic ? "i" : ""),
                      [&] { return ListFaceFile(face); });
}

// InstalledFaceFile's question to fontconfig (under its lock).
std::string ListFaceFile(const Face& face)
{
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_FONTFORMAT, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, fields)) {
        int best = -1;
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
            FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(font, FC_SLANT, 0, &slant);
            FcPatternGetInteger(font, FC_WIDTH, 0, &width);
            if (!EmbeddableFormat(font) || (weight >= FC_WEIGHT_DEMIBOLD) != face.bold ||
                (slant != FC_SLANT_ROMAN) != face.italic)
                continue;
            // The normal width, and the weight nearest to regular or bold.
            const int score = std::abs(width - FC_WIDTH_NORMAL) * 10 +
                              std::abs(weight - (face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR));
            if (best >= 0 && score >= best)
                continue;
            FcChar8* path = nullptr;
            if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch && path) {
                file = reinterpret_cast<const char*>(path);
                best = score;
            }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    return file;
}

// An installed font file with every character of the text, as near to the style as fontconfig
// sorts them (TrueType or CFF only); empty when no installed font has them all.
std::string CoveringFontFile(const TextStyleRecord& style, const std::u32string& text)
{
    std::lock_guard<std::mutex> guard(FontconfigLock());
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    for (char32_t c : text)
        if (c > 32)
            FcCharSetAddChar(chars, FcChar32(c));
    const int standard = StandardFamily(style.fontName);
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(standard == 1   ? "DejaVu Serif"
                                                        : standard == 2 ? "DejaVu Sans Mono"
                                                                        : "DejaVu Sans"));
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddInteger(pattern, FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    std::string file;
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < set->nfont && file.empty(); ++i) {
            FcPattern* font = set->fonts[i];
            FcCharSet* has = nullptr;
            FcChar8* path = nullptr;
            if (EmbeddableFormat(font) && FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch &&
                has && FcCharSetIsSubset(chars, has) &&
                FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
        }
        FcFontSetDestroy(set);
    }
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return file;
}

// Whether some installed font (TrueType or CFF) has the character; answers are kept.
bool InstalledFontHas(char32_t c)
{
    static std::map<char32_t, bool> known;
    std::lock_guard<std::mutex> guard(FontconfigLock());
    auto found = known.find(c);
    if (found != known.end())
        return found->second;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, FcChar32(c));
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* fields = FcObjectSetBuild(FC_FONTFORMAT, nullptr);
    bool has = false;
    if (FcFontSet* set = FcFontList(nullptr, pattern, fields)) {
        for (int i = 0; i < set->nfont && !has; ++i)
            has = EmbeddableFormat(set->fonts[i]);
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(fields);
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    known.emplace(c, has);
    return has;
}

} // namespace

std::string SubstituteFontFile(const TextStyleRecord& style, const std::u32string& text)
{
    return MatchFontFile(style.fontName, style.bold, style.italic, text);
}

std::string ListMetricFile(const char* familyName, const char* wanted);

std::string MetricFontFile(const TextStyleRecord& style)
{
    const MetricFamily& family = MetricFamilyOf(style.fontName);
    const char* wanted = family.styles[(style.bold ? 1 : 0) + (style.italic ? 2 : 0)];
    static std::map<std::string, std::string> known;
    return Remembered(known, std::string(family.family) + ':' + wanted,
                      [&] { return ListMetricFile(family.family, wanted); });
}

// MetricFontFile's question to fontconfig (under its lock).
std::string ListMetricFile(const char* familyName, const char* wanted)
{
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(wanted));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // The OpenType file (the family also comes as Type 1 files, which MuPDF embeds in a composite
    // font as a Type 1 font program: other readers reject it).
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("CFF"));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr);
    // Only that very family: a list, not a match (a match answers some other font when it is not
    // installed).
    if (FcFontSet* set = FcFontList(nullptr, pattern, fields)) {
        FcChar8* path = nullptr;
        if (set->nfont > 0 && FcPatternGetString(set->fonts[0], FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    return file;
}

int SubstituteKey(const TextStyleRecord& style)
{
    return StandardFamily(style.fontName) * 4 + (style.bold ? 2 : 0) + (style.italic ? 1 : 0);
}

ChosenFont ChooseFont(const TextStyleRecord& style, const std::u32string& text)
{
    ChosenFont chosen;
    bool latin = true;
    for (char32_t c : text)
        if (c != U'\n' && fz_windows_1252_from_unicode(int(c)) < 0)
            latin = false;
    const int family = StandardFamily(style.fontName);
    if (latin) {
        chosen.base14 = Base14(family, style.bold, style.italic);
        return chosen;
    }
    chosen.file = SubstituteFontFile(style, text);
    if (chosen.file.empty()) {
        chosen.base14 = Base14(family, style.bold, style.italic); // characters without a code show as '?'
        return chosen;
    }
    chosen.simple = false;
    return chosen;
}

fz_font* LoadChosenFont(fz_context* ctx, const ChosenFont& chosen)
{
    if (chosen.simple)
        return fz_new_base14_font(ctx, chosen.base14.c_str());
    return fz_new_font_from_file(ctx, nullptr, chosen.file.c_str(), 0, 0);
}

FontSet::~FontSet()
{
    for (fz_font* font : fonts)
        fz_drop_font(ctx, font);
}

namespace {

bool Covers(fz_context* ctx, fz_font* font, const std::u32string& text)
{
    for (char32_t c : text)
        if (c != U'\n' && c != U' ' && fz_encode_character(ctx, font, int(c)) == 0)
            return false;
    return true;
}

// The font for the text: with a cache, a font file the session loaded already that has every
// character (asking fontconfig again at each keystroke would cost milliseconds), else the
// substitute prepared for the style when it has every character (fontconfig's answer for them
// too), else fontconfig's answer.
ChosenFont ChooseCached(fz_context* ctx, const TextStyleRecord& style, const std::u32string& text,
                        FontCache* cache, Document* doc)
{
    bool latin = true;
    for (char32_t c : text)
        if (c != U'\n' && fz_windows_1252_from_unicode(int(c)) < 0)
            latin = false;
    if (!cache || latin)
        return ChooseFont(style, text);
    for (const auto& entry : cache->loaded) {
        if (entry.first.empty() || entry.first[0] != '/')
            continue; // a standard font
        if (Covers(ctx, entry.second, text)) {
            ChosenFont chosen;
            chosen.simple = false;
            chosen.file = entry.first;
            return chosen;
        }
    }
    fz_font* font = nullptr;
    const std::string prepared = PreparedSubstitute(ctx, doc, style, &font);
    if (!prepared.empty()) {
        // The prepared font only when it has every character (it then joins the session's
        // fonts, as fontconfig's answer would).
        if (!font)
            Mu(ctx, [&] { font = fz_new_font_from_file(ctx, nullptr, prepared.c_str(), 0, 0); });
        bool covers = false;
        try {
            covers = Covers(ctx, font, text);
            if (covers && !cache->loaded.emplace(prepared, font).second)
                fz_drop_font(ctx, font);
        } catch (...) {
            fz_drop_font(ctx, font);
            throw;
        }
        if (covers) {
            ChosenFont chosen;
            chosen.simple = false;
            chosen.file = prepared;
            return chosen;
        }
        fz_drop_font(ctx, font);
    }
    return ChooseFont(style, text);
}

// The embedded fonts among the objects that are of the style's face (not own), the ones of its
// design size first (the digits a name ends in: CMB10 for CMR10, not CMBX12). Throws EngineError.
std::vector<const PageFont*> SiblingsOf(fz_context* ctx, Document* doc, FontCache* cache,
                                        const std::vector<int>& objects, const TextStyleRecord& style,
                                        int own)
{
    const Face want = FaceOfStyle(style);
    auto sizeOf = [](const char* name) {
        name = WithoutSubsetPrefix(name);
        size_t end = strlen(name), start = end;
        while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
            --start;
        return std::string(name + start, end - start);
    };
    const std::string size = sizeOf(style.fontName);
    std::vector<const PageFont*> same, other;
    for (int object : objects) {
        if (object == own)
            continue;
        const PageFont* page = LoadPageFont(ctx, doc->pdf, object, cache);
        if (!page || !page->desc->is_embedded)
            continue;
        fz_font* font = page->desc->font;
        const char* name = fz_font_name(ctx, font);
        if (!SameFace(FaceOfName(name, fz_font_is_bold(ctx, font) != 0, fz_font_is_italic(ctx, font) != 0),
                      want))
            continue;
        (!size.empty() && sizeOf(name) == size ? same : other).push_back(page);
    }
    same.insert(same.end(), other.begin(), other.end());
    return same;
}

ChosenFont FileChoice(const std::string& file)
{
    ChosenFont chosen;
    chosen.simple = false;
    chosen.file = file;
    return chosen;
}

// The font for characters of page text that the font they are written in lacks (own: that page
// font's object, 0 when none), taken in this order: another font of the page of the same family
// and style, the installed font of that family, the font whose metrics match the family's, then
// any installed font that has them. Every one of them is embedded; none: a choice with no font
// (the characters are refused before they reach the text).
ChosenFont ChooseInChain(fz_context* ctx, const TextStyleRecord& style, const std::u32string& text,
                         FontCache* cache, Document* doc, int own)
{
    const Face want = FaceOfStyle(style);
    for (const PageFont* page : SiblingsOf(ctx, doc, cache, cache->pageObjects, style, own)) {
        bool all = true;
        for (char32_t c : text)
            all = all && (c == U'\n' || c == U' ' || page->Drawing(c));
        if (!all)
            continue;
        ChosenFont chosen;
        chosen.simple = page->codeBytes == 1;
        chosen.page = page;
        return chosen;
    }
    for (const std::string& file : {InstalledFaceFile(want), MetricFontFile(style)})
        if (!file.empty() && Covers(ctx, CachedFont(ctx, cache, file, false), text))
            return FileChoice(file);
    // Any font: one the session loaded already, the one prepared for the style, fontconfig's.
    for (const auto& entry : cache->loaded)
        if (!entry.first.empty() && entry.first[0] == '/' && Covers(ctx, entry.second, text))
            return FileChoice(entry.first);
    fz_font* prepared = nullptr;
    const std::string file = PreparedSubstitute(ctx, doc, style, &prepared);
    if (prepared && (file.empty() || !cache->loaded.emplace(file, prepared).second))
        fz_drop_font(ctx, prepared);
    if (!file.empty() && Covers(ctx, CachedFont(ctx, cache, file, false), text))
        return FileChoice(file);
    const std::string covering = CoveringFontFile(style, text);
    if (!covering.empty())
        return FileChoice(covering);
    ChosenFont none;
    none.simple = false;
    return none;
}

} // namespace

namespace {

// The letters that their style's page font shows joined in a ligature glyph (a subset font may keep
// the "ff" glyph and no lone "f"): they stay in that font, written as the ligature again.
std::vector<char> LigatureLetters(const std::u32string& text, const CharStyles& cs,
                                  const std::vector<ChosenFont>& chosen)
{
    std::vector<char> joined(text.size(), 0);
    const size_t count = cs.styles.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t k = size_t(cs.At(i)) < count ? size_t(cs.At(i)) : 0;
        size_t end = i + 1;
        while (end < text.size() && end < i + PDF_MRANGE_CAP && cs.At(end) == cs.At(i))
            ++end;
        float advance = 0;
        int code = 0;
        const int n = LigatureAt(chosen[k], text, int(i), int(end), &advance, &code);
        for (int m = 0; m < n; ++m)
            joined[i + size_t(m)] = 1;
        i += n > 1 ? size_t(n - 1) : 0;
    }
    return joined;
}

} // namespace

void LoadFonts(fz_context* ctx, const std::u32string& text, const CharStyles& cs, FontSet* out, Document* doc,
               FontCache* cache, const std::vector<CharPin>* pins)
{
    out->ctx = ctx;
    const size_t count = cs.styles.size();
    std::vector<std::u32string> used(count);
    for (size_t i = 0; i < text.size(); ++i)
        used[size_t(cs.At(i)) < count ? size_t(cs.At(i)) : 0] += text[i];
    out->chosen.clear();
    out->fontOf.clear();
    // The styles read in a page font: that font where it can show the character, else fonts
    // chosen for the characters it lacks (more fonts per such style: one where one has them all).
    std::vector<std::vector<size_t>> fallbacksOf(count);
    const bool chain = cache && doc;
    // Whether a font chosen along the chain has the character.
    auto covers = [&](const ChosenFont& chosen, char32_t c) {
        if (chosen.page)
            return chosen.page->Drawing(c) != nullptr;
        return !chosen.file.empty() &&
               fz_encode_character(ctx, CachedFont(ctx, cache, chosen.file, false), int(c)) != 0;
    };
    auto found = [](const ChosenFont& chosen) { return chosen.page || !chosen.file.empty(); };
    // Fonts along the chain for the characters: one that has them all, else one for each group of
    // them that one font has (the characters were refused before they were typed where none has
    // them). Throws.
    auto chooseAll = [&](const TextStyleRecord& style, const std::u32string& chars, int own) {
        std::vector<ChosenFont> fonts;
        ChosenFont all = ChooseInChain(ctx, style, chars, cache, doc, own);
        if (found(all)) {
            fonts.push_back(all);
            return fonts;
        }
        for (char32_t c : chars) {
            if (c == U' ' || c == U'\n')
                continue;
            bool placed = false;
            for (const ChosenFont& f : fonts)
                placed = placed || covers(f, c);
            if (placed)
                continue;
            ChosenFont one = ChooseInChain(ctx, style, std::u32string(1, c), cache, doc, own);
            if (!found(one))
                throw EngineError("no installed font has a character of the text");
            fonts.push_back(one);
        }
        if (fonts.empty()) // spaces alone
            fonts.push_back(ChooseInChain(ctx, style, U"a", cache, doc, own));
        return fonts;
    };
    std::vector<std::vector<ChosenFont>> more(count);
    for (size_t k = 0; k < count; ++k) {
        const PageFont* page = nullptr;
        if (chain && cs.PageFontOf(k) > 0)
            page = LoadPageFont(ctx, doc->pdf, cs.PageFontOf(k), cache);
        if (!page && !chain) {
            out->chosen.push_back(ChooseCached(ctx, cs.styles[k], used[k], cache, doc));
            continue;
        }
        if (!page) {
            // Page text takes its fonts along the chain, never a font that is not embedded.
            std::vector<ChosenFont> fonts = chooseAll(cs.styles[k], used[k], 0);
            if (fonts.empty() || !found(fonts[0]))
                throw EngineError("no installed font has the characters of the text");
            out->chosen.push_back(fonts[0]);
            more[k].assign(fonts.begin() + 1, fonts.end());
            continue;
        }
        ChosenFont own;
        own.simple = page->codeBytes == 1;
        own.page = page;
        out->chosen.push_back(own);
    }
    // A character read with its glyph is drawn with that glyph of its page font again.
    out->keptOf.clear();
    if (pins && pins->size() == text.size())
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t k = size_t(cs.At(i)) < count ? size_t(cs.At(i)) : 0;
            const PageFont* page = out->chosen[k].page;
            const PageFont::Code* kept = page && (*pins)[i].glyph >= 0 && page->codeBytes == 1
                                             ? page->Glyph((*pins)[i].glyph)
                                             : nullptr;
            if (!kept)
                continue;
            out->keptOf.resize(text.size(), nullptr);
            out->keptOf[i] = kept;
        }
    const std::vector<char> joined = LigatureLetters(text, cs, out->chosen);
    // The characters each style's font lacks (page text only: a comment's standard font shows
    // what it lacks as '?').
    // (a character read from the page keeps a stand-in glyph the page drew it with)
    auto read = [&](size_t i) {
        return pins && pins->size() == text.size() && (*pins)[i].line != kTypedChar;
    };
    auto lacks = [&](size_t i, size_t k) {
        const PageFont* page = out->chosen[k].page;
        return chain && !out->KeptAt(i) && !joined[i] && text[i] != U'\n' && text[i] != U' ' &&
               !(page && read(i) ? page->Find(text[i]) != nullptr : covers(out->chosen[k], text[i]));
    };
    std::vector<std::u32string> lacking(count);
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t k = size_t(cs.At(i)) < count ? size_t(cs.At(i)) : 0;
        if (lacks(i, k) && lacking[k].find(text[i]) == std::u32string::npos)
            lacking[k] += text[i];
    }
    for (size_t k = 0; k < count; ++k) {
        if (lacking[k].empty())
            continue;
        std::vector<ChosenFont> fonts = more[k];
        bool all = true;
        for (char32_t c : lacking[k]) {
            bool placed = false;
            for (const ChosenFont& f : fonts)
                placed = placed || covers(f, c);
            all = all && placed;
        }
        if (!all)
            fonts =
                chooseAll(cs.styles[k], lacking[k], out->chosen[k].page ? out->chosen[k].page->object : 0);
        for (const ChosenFont& f : fonts) {
            fallbacksOf[k].push_back(out->chosen.size());
            out->chosen.push_back(f);
        }
    }
    if (out->chosen.size() > count) {
        out->fontOf.resize(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t k = size_t(cs.At(i)) < count ? size_t(cs.At(i)) : 0;
            size_t f = k;
            if (lacks(i, k))
                for (size_t fallback : fallbacksOf[k])
                    if (covers(out->chosen[fallback], text[i])) {
                        f = fallback;
                        break;
                    }
            out->fontOf[i] = uint16_t(f);
        }
    }
    const size_t total = out->chosen.size();
    out->fonts.assign(total, nullptr);
    for (size_t k = 0; k < total; ++k) {
        const ChosenFont& chosen = out->chosen[k];
        if (chosen.page) {
            out->fonts[k] = fz_keep_font(ctx, chosen.page->desc->font);
        } else if (cache) {
            fz_font* font =
                CachedFont(ctx, cache, chosen.simple ? chosen.base14 : chosen.file, chosen.simple);
            out->fonts[k] = fz_keep_font(ctx, font);
        }
    }
    fz_font** fonts = out->fonts.data();
    const ChosenFont* chosen = out->chosen.data();
    Mu(ctx, [&] {
        for (size_t k = 0; k < total; ++k)
            if (!fonts[k])
                fonts[k] = LoadChosenFont(ctx, chosen[k]);
    });
    // A word does not mix two fonts: where a font chosen for the letters its own font lacks has
    // every letter of the word, the whole word is written in it (letters drawn with their own
    // glyph or as a ligature keep the page font).
    if (out->fontOf.empty())
        return;
    auto apart = [&](size_t i) { return text[i] == U' ' || text[i] == U'\n'; };
    for (size_t start = 0; start < text.size();) {
        if (apart(start)) {
            ++start;
            continue;
        }
        size_t end = start;
        const int style = cs.At(start);
        while (end < text.size() && !apart(end) && cs.At(end) == style)
            ++end;
        const size_t k = size_t(style) < count ? size_t(style) : 0;
        for (size_t fallback : fallbacksOf[k]) {
            bool mixed = false, whole = true;
            for (size_t i = start; i < end && whole; ++i) {
                mixed = mixed || out->fontOf[i] == uint16_t(fallback);
                whole = !out->KeptAt(i) && !joined[i] && covers(out->chosen[fallback], text[i]);
            }
            if (!mixed || !whole)
                continue;
            for (size_t i = start; i < end; ++i)
                out->fontOf[i] = uint16_t(fallback);
            break;
        }
        start = end;
    }
}

size_t FontSet::FontAt(size_t i, const CharStyles& styles) const
{
    const size_t k = i < fontOf.size() ? fontOf[i] : size_t(styles.At(i));
    return k < fonts.size() ? k : 0;
}

// MuPDF 1.21 writes the ToUnicode map of an embedded font with four hex digits a character, which
// breaks every character outside the basic plane. The map is written again from the font's own
// character map, with surrogate pairs, once per font object. Throws.
static void WriteFullToUnicode(fz_context* ctx, pdf_document* doc, pdf_obj* fontRef, fz_font* font)
{
    if (pdf_dict_gets(ctx, fontRef, "OxToUnicode"))
        return;
    auto* face = static_cast<FT_Face>(fz_font_ft_face(ctx, font));
    if (!face)
        return;
    GlyphChar* pairs = fz_malloc_array(ctx, 65536, GlyphChar);
    fz_buffer* buf = nullptr;
    fz_var(buf);
    fz_try(ctx)
    {
        static unsigned char seen[65536 / 8];
        memset(seen, 0, sizeof seen);
        size_t count = 0;
        fz_lock(ctx, FZ_LOCK_FREETYPE);
        FT_UInt gid = 0;
        FT_ULong code = FT_Get_First_Char(face, &gid);
        while (gid != 0) {
            if (gid < 65536 && !(seen[gid / 8] & (1 << (gid % 8))) && code < 0x110000) {
                seen[gid / 8] |= uint8_t(1 << (gid % 8));
                pairs[count++] = GlyphChar{int(gid), int(code)};
            }
            code = FT_Get_Next_Char(face, code, &gid);
        }
        fz_unlock(ctx, FZ_LOCK_FREETYPE);
        buf = fz_new_buffer(ctx, 65536);
        AppendToUnicodeMap(ctx, buf, pairs, count);
        pdf_obj* map = pdf_add_stream(ctx, doc, buf, nullptr, 0);
        pdf_dict_put_drop(ctx, fontRef, PDF_NAME(ToUnicode), map);
        pdf_dict_puts_drop(ctx, fontRef, "OxToUnicode", PDF_TRUE);
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, buf);
        fz_free(ctx, pairs);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

void AddFontResource(fz_context* ctx, Document* owner, pdf_obj* resources, fz_font* font, bool simple,
                     char* name, size_t size)
{
    pdf_document* doc = owner->pdf;
    if (!simple && owner->content) // the editing families made the state before they write
        owner->content->embeddedFonts = true;
    pdf_obj* fonts = pdf_dict_get(ctx, resources, PDF_NAME(Font));
    if (!pdf_is_dict(ctx, fonts))
        fonts = pdf_dict_put_dict(ctx, resources, PDF_NAME(Font), 2);
    pdf_obj* ref = simple ? pdf_add_simple_font(ctx, doc, font, PDF_SIMPLE_ENCODING_LATIN)
                          : pdf_add_cid_font(ctx, doc, font);
    if (!simple) {
        fz_try(ctx) WriteFullToUnicode(ctx, doc, ref, font);
        fz_catch(ctx)
        {
            pdf_drop_obj(ctx, ref);
            fz_rethrow(ctx);
        }
    }
    // The same font object may already be there under one of our names.
    const int n = pdf_dict_len(ctx, fonts);
    for (int i = 0; i < n; ++i)
        if (pdf_to_num(ctx, pdf_dict_get_val(ctx, fonts, i)) == pdf_to_num(ctx, ref) &&
            !strncmp(pdf_to_name(ctx, pdf_dict_get_key(ctx, fonts, i)), "OxF", 3)) {
            fz_strlcpy(name, pdf_to_name(ctx, pdf_dict_get_key(ctx, fonts, i)), size);
            pdf_drop_obj(ctx, ref);
            return;
        }
    for (int i = 1;; ++i) {
        fz_snprintf(name, size, "OxF%d", i);
        if (!pdf_dict_gets(ctx, fonts, name))
            break;
    }
    pdf_dict_puts_drop(ctx, fonts, name, ref);
}

GlyphListFonts::~GlyphListFonts()
{
    for (pdf_obj* ref : refs)
        pdf_drop_obj(ctx, ref);
}

void MakeGlyphListFonts(fz_context* ctx, Document* doc, const FontSet& fonts, const std::u32string& text,
                        const CharStyles& styles, GlyphListFonts* out)
{
    out->ctx = ctx;
    out->refs.assign(fonts.fonts.size(), nullptr);
    for (size_t k = 0; k < fonts.fonts.size(); ++k) {
        if (fonts.chosen[k].page || fonts.chosen[k].simple)
            continue;
        std::vector<GlyphChar> glyphs;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] != U'\n' && fonts.FontAt(i, styles) == k)
                glyphs.push_back(GlyphChar{0, int(text[i])});
        GlyphChar* g = glyphs.data();
        const size_t count = glyphs.size();
        fz_font* font = fonts.fonts[k];
        Mu(ctx, [&] {
            for (size_t i = 0; i < count; ++i)
                g[i].gid = fz_encode_character(ctx, font, g[i].code);
        });
        out->refs[k] = GlyphListFont(ctx, doc, font, glyphs);
    }
}

void AddFontResources(fz_context* ctx, Document* doc, pdf_obj* resources, const FontSet& fonts,
                      FontNames* names, const GlyphListFonts* made)
{
    for (size_t k = 0; k < fonts.fonts.size() && k < names->size(); ++k) {
        FontName& name = (*names)[k];
        const PageFont* page = fonts.chosen[k].page;
        pdf_obj* own = made && k < made->refs.size() ? made->refs[k] : nullptr;
        if (!page && !own) {
            AddFontResource(ctx, doc, resources, fonts.fonts[k], fonts.chosen[k].simple, name.name,
                            sizeof name.name);
            continue;
        }
        if (own && doc->content)
            doc->content->embeddedFonts = true; // a save cuts it down
        const int object = own ? pdf_to_num(ctx, own) : page->object;
        // The font object, under the name it already has here or a fresh one.
        pdf_obj* dict = pdf_dict_get(ctx, resources, PDF_NAME(Font));
        if (!pdf_is_dict(ctx, dict))
            dict = pdf_dict_put_dict(ctx, resources, PDF_NAME(Font), 2);
        name.name[0] = 0;
        const int n = pdf_dict_len(ctx, dict);
        for (int i = 0; i < n && !name.name[0]; ++i)
            if (pdf_is_indirect(ctx, pdf_dict_get_val(ctx, dict, i)) &&
                pdf_to_num(ctx, pdf_dict_get_val(ctx, dict, i)) == object)
                fz_strlcpy(name.name, pdf_to_name(ctx, pdf_dict_get_key(ctx, dict, i)), sizeof name.name);
        if (name.name[0])
            continue;
        for (int i = 1;; ++i) {
            fz_snprintf(name.name, sizeof name.name, "OxF%d", i);
            if (!pdf_dict_gets(ctx, dict, name.name))
                break;
        }
        pdf_dict_puts_drop(ctx, dict, name.name, pdf_new_indirect(ctx, doc->pdf, object, 0));
    }
}

namespace {

// The codes of the page's fonts drawn inside a marked-content sequence with a replacement text
// (/ActualText), one record a sequence, with its text.
struct ReplacedCodes
{
    std::u32string text;
    std::vector<std::pair<int, unsigned>> codes; // font object, code
};

struct ReplacedScan
{
    pdf_processor super;
    pdf_obj* fonts; // the /Font dictionary of the page's resources (borrowed)
    std::vector<ReplacedCodes>* out;
    std::vector<int>* fontStack; // the font object in force at each q (the last: now)
    std::vector<int>* marks;     // each sequence in force: 1 where it gives a replacement text
    pdf_font_desc* desc;         // the font in force (borrowed from the interpreter)
    bool failed;                 // a C++ allocation failed inside a callback
};

template <class Body> void Guarded(pdf_processor* proc, Body&& body)
{
    auto* s = reinterpret_cast<ReplacedScan*>(proc);
    try {
        body(*s);
    } catch (...) {
        s->failed = true;
    }
}

bool InReplaced(const ReplacedScan& s)
{
    for (int m : *s.marks)
        if (m)
            return true;
    return false;
}

void ReplacedSave(fz_context*, pdf_processor* proc)
{
    Guarded(proc, [](ReplacedScan& s) { s.fontStack->push_back(s.fontStack->back()); });
}

void ReplacedRestore(fz_context*, pdf_processor* proc)
{
    Guarded(proc, [](ReplacedScan& s) {
        if (s.fontStack->size() > 1)
            s.fontStack->pop_back();
    });
}

void ReplacedFont(fz_context* ctx, pdf_processor* proc, const char* name, pdf_font_desc* desc, float)
{
    pdf_obj* ref = pdf_dict_gets(ctx, reinterpret_cast<ReplacedScan*>(proc)->fonts, name);
    const int num = pdf_is_indirect(ctx, ref) ? pdf_to_num(ctx, ref) : 0;
    Guarded(proc, [&](ReplacedScan& s) {
        s.fontStack->back() = num;
        s.desc = desc;
    });
}

void ReplacedBDC(fz_context* ctx, pdf_processor* proc, const char*, pdf_obj*, pdf_obj* cooked)
{
    pdf_obj* actual = pdf_is_dict(ctx, cooked) ? pdf_dict_get(ctx, cooked, PDF_NAME(ActualText)) : nullptr;
    const char* text = pdf_is_string(ctx, actual) ? pdf_to_text_string(ctx, actual) : "";
    Guarded(proc, [&](ReplacedScan& s) {
        // The outermost sequence with a replacement text gives the text of all it holds.
        const bool opens = *text && !InReplaced(s);
        s.marks->push_back(*text ? 1 : 0);
        if (!opens)
            return;
        s.out->emplace_back();
        for (const char* p = text; *p;) {
            int rune = 0;
            p += fz_chartorune(&rune, p);
            s.out->back().text += char32_t(rune);
        }
    });
}

void ReplacedBMC(fz_context*, pdf_processor* proc, const char*)
{
    Guarded(proc, [](ReplacedScan& s) { s.marks->push_back(0); });
}

void ReplacedEMC(fz_context*, pdf_processor* proc)
{
    Guarded(proc, [](ReplacedScan& s) {
        if (!s.marks->empty())
            s.marks->pop_back();
    });
}

void ReplacedString(pdf_processor* proc, const char* str, size_t len)
{
    Guarded(proc, [&](ReplacedScan& s) {
        if (!str || !s.desc || !s.desc->encoding || !s.fontStack->back() || !InReplaced(s))
            return;
        auto* p = reinterpret_cast<unsigned char*>(const_cast<char*>(str));
        unsigned char* end = p + len;
        while (p < end) {
            unsigned code = 0;
            const int n = pdf_decode_cmap(s.desc->encoding, p, end, &code);
            if (n <= 0)
                break;
            p += n;
            s.out->back().codes.emplace_back(s.fontStack->back(), code);
        }
    });
}

void ReplacedTj(fz_context*, pdf_processor* proc, char* str, size_t len)
{
    ReplacedString(proc, str, len);
}

void ReplacedDquote(fz_context*, pdf_processor* proc, float, float, char* str, size_t len)
{
    ReplacedString(proc, str, len);
}

void ReplacedTJ(fz_context* ctx, pdf_processor* proc, pdf_obj* array)
{
    for (int i = 0, n = pdf_array_len(ctx, array); i < n; ++i) {
        pdf_obj* item = pdf_array_get(ctx, array, i);
        if (pdf_is_string(ctx, item))
            ReplacedString(proc, pdf_to_str_buf(ctx, item), pdf_to_str_len(ctx, item));
    }
}

// The codes the page's content draws under replacement texts. Throws EngineError.
std::vector<ReplacedCodes> ReplacedCodesOf(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj)
{
    std::vector<ReplacedCodes> found;
    std::vector<int> fontStack(1, 0), marks;
    bool failed = false;
    Mu(ctx, [&] {
        pdf_obj* res = pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources));
        pdf_obj* contents = pdf_dict_get(ctx, pageObj, PDF_NAME(Contents));
        auto* s = static_cast<ReplacedScan*>(pdf_new_processor(ctx, sizeof(ReplacedScan)));
        s->fonts = pdf_dict_get(ctx, res, PDF_NAME(Font));
        s->out = &found;
        s->fontStack = &fontStack;
        s->marks = &marks;
        s->desc = nullptr;
        s->failed = false;
        s->super.op_q = ReplacedSave;
        s->super.op_Q = ReplacedRestore;
        s->super.op_Tf = ReplacedFont;
        s->super.op_BDC = ReplacedBDC;
        s->super.op_BMC = ReplacedBMC;
        s->super.op_EMC = ReplacedEMC;
        s->super.op_Tj = ReplacedTj;
        s->super.op_squote = ReplacedTj;
        s->super.op_dquote = ReplacedDquote;
        s->super.op_TJ = ReplacedTJ;
        fz_try(ctx)
        {
            pdf_process_contents(ctx, &s->super, doc, res, contents, nullptr);
            pdf_close_processor(ctx, &s->super);
            failed = s->failed;
        }
        fz_always(ctx) pdf_drop_processor(ctx, &s->super);
        fz_catch(ctx) fz_rethrow(ctx);
    });
    if (failed)
        return {}; // (taken as it maps)
    return found;
}

// A page made where no font had some characters may draw them with one stand-in glyph of an
// ordinary font (a box), its text mapping giving the first of them and replacement texts the
// others. Such a glyph is no drawing of the character its mapping gives it: typing that character
// must not draw the box. A glyph counts as a stand-in where a replacement text over it shares no
// character with what the glyphs under it map to (a replacement text that only corrects some
// glyphs, a hyphenated word's, shares the others). Throws EngineError.
void DistrustStandIns(fz_context* ctx, Document* doc, pdf_obj* pageObj, FontCache* cache)
{
    const bool holds = PageHoldsReplacementTexts(ctx, pageObj);
    if (!holds)
        return;
    std::vector<ReplacedCodes> replaced;
    try {
        replaced = ReplacedCodesOf(ctx, doc->pdf, pageObj);
    } catch (const EngineError&) {
        return; // (content that cannot be walked again: its fonts are taken as they map)
    }
    for (const ReplacedCodes& span : replaced) {
        std::vector<std::pair<PageFont*, char32_t>> mapped;
        bool shares = false;
        for (const auto& drawn : span.codes) {
            if (!LoadPageFont(ctx, doc->pdf, drawn.first, cache))
                continue;
            PageFont* font = cache->pageFonts[drawn.first];
            for (const auto& entry : font->codes)
                if (entry.second.code == drawn.second) {
                    mapped.emplace_back(font, entry.first);
                    shares = shares || span.text.find(entry.first) != std::u32string::npos;
                }
        }
        if (shares)
            continue;
        for (const auto& glyph : mapped)
            glyph.first->standIns.insert(glyph.second);
    }
}

} // namespace

void NotePageFonts(fz_context* ctx, Document* doc, pdf_obj* pageObj, FontCache* cache)
{
    std::vector<int>& objects = cache->pageObjects;
    objects.clear();
    Mu(ctx, [&] {
        pdf_obj* fonts =
            pdf_dict_get(ctx, pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources)), PDF_NAME(Font));
        for (int i = 0, n = pdf_dict_len(ctx, fonts); i < n; ++i) {
            pdf_obj* ref = pdf_dict_get_val(ctx, fonts, i);
            if (pdf_is_indirect(ctx, ref) && pdf_is_dict(ctx, ref))
                objects.push_back(pdf_to_num(ctx, ref));
        }
    });
    DistrustStandIns(ctx, doc, pageObj, cache);
}

std::u32string UnwritableCharacters(fz_context* ctx, Document* doc, FontCache* cache, int pageFont,
                                    const std::u32string& text)
{
    const PageFont* page = pageFont > 0 ? LoadPageFont(ctx, doc->pdf, pageFont, cache) : nullptr;
    std::u32string refused;
    for (char32_t c : text) {
        if (c < 32 || c == U' ' || refused.find(c) != std::u32string::npos)
            continue;
        if ((page && page->Drawing(c)) || InstalledFontHas(c))
            continue;
        refused += c;
    }
    return refused;
}

// A font name's family: without a subset prefix and without its style ("CenturySchL-Bold",
// "Arial,Italic", "Arial-BoldMT": "CenturySchL", "Arial").
std::string FamilyOf(const char* name)
{
    name = WithoutSubsetPrefix(name);
    std::string family(name, strcspn(name, "-,"));
    if (family.size() > 2 && !strcasecmp(family.c_str() + family.size() - 2, "MT"))
        family.resize(family.size() - 2);
    return family;
}

bool NamesBold(const char* name)
{
    const char* style = name + strcspn(name, "-,");
    return strcasestr(style, "bold") || strcasestr(style, "black") || strcasestr(style, "heavy") ||
           strcasestr(style, "demi");
}

bool NamesItalic(const char* name)
{
    const char* style = name + strcspn(name, "-,");
    return strcasestr(style, "ital") || strcasestr(style, "oblique") || strcasestr(style, "slant");
}

// The page's embedded font of the style's family in its weight and slant (the bold a page of
// that family embeds for a word made bold); 0 when the page has none. Its glyphs are checked where
// the text is laid out (characters it lacks take a substitute). Throws EngineError.
int PageSiblingFont(fz_context* ctx, Document* doc, const std::vector<pdf_obj*>& resources,
                    const TextStyleRecord& want, FontCache* cache)
{
    std::vector<int> objects;
    Mu(ctx, [&] {
        for (pdf_obj* res : resources) {
            pdf_obj* fonts = pdf_dict_get(ctx, res, PDF_NAME(Font));
            for (int i = 0, n = pdf_dict_len(ctx, fonts); i < n; ++i) {
                pdf_obj* ref = pdf_dict_get_val(ctx, fonts, i);
                if (pdf_is_indirect(ctx, ref) && pdf_is_dict(ctx, ref))
                    objects.push_back(pdf_to_num(ctx, ref));
            }
        }
    });
    const std::vector<const PageFont*> siblings = SiblingsOf(ctx, doc, cache, objects, want, 0);
    return siblings.empty() ? 0 : siblings.front()->object;
}

} // namespace pdfcore
