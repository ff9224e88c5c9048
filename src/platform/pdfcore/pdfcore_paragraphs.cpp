// The paragraph model: the text blocks a reader sees on a page (paragraphs, code listings, labels,
// the parts of a row), found from the page's structured text with where each character stood, so
// that an edit lays them out again where the page set them.

#include "pdfcore_paragraphs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

using namespace pdfcore;

namespace pdfcore {

// The standard name closest to a font of the page.
void FontNameOf(fz_context* ctx, fz_font* font, char* out, size_t size)
{
    fz_strlcpy(out, WithoutSubsetPrefix(font ? fz_font_name(ctx, font) : "Helvetica"), size);
}

// The palette index of a character style (with the page font it was read in), added when new;
// the palette keeps only styles in use.
uint16_t Intern(CharStyles& chars, const TextStyleRecord& style, int pageFont)
{
    for (size_t k = 0; k < chars.styles.size(); ++k)
        if (chars.PageFontOf(k) == pageFont && SameStyle(chars.styles[k], style))
            return uint16_t(k);
    chars.styles.push_back(style);
    chars.pageFonts.resize(chars.styles.size(), 0);
    chars.pageFonts.back() = pageFont;
    return uint16_t(chars.styles.size() - 1);
}

// A character shown by a glyph without a text mapping: the replacement character, the private
// use area symbol fonts map to (noteheads, clefs, dingbats), or a control character a font's
// codes were taken for (the pieces of a drawn circle).
bool IsUnmapped(char32_t c)
{
    return c == 0xFFFD || (c >= 0xE000 && c <= 0xF8FF) || c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace pdfcore

namespace {

// ---- Reading blocks ------------------------------------------------------------------------------

// The frame of a text running along dir, whose box (page coordinates) is rect: its origin at the
// box's corner where the first line starts. Answers the frame width through *width.
fz_matrix FrameFor(fz_rect rect, fz_point dir, float* width)
{
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (!(len > 0.01f))
        dir = fz_make_point(1, 0);
    else
        dir = fz_make_point(dir.x / len, dir.y / len);
    // Quarter turns only: text at other angles is laid out along the nearest axis.
    if (std::fabs(dir.x) >= std::fabs(dir.y))
        dir = fz_make_point(dir.x >= 0 ? 1.f : -1.f, 0);
    else
        dir = fz_make_point(0, dir.y >= 0 ? 1.f : -1.f);
    const fz_matrix turn = fz_make_matrix(dir.x, dir.y, -dir.y, dir.x, 0, 0);
    const fz_rect inFrame = fz_transform_rect(rect, fz_invert_matrix(turn));
    *width = inFrame.x1 - inFrame.x0;
    return fz_concat(fz_translate(inFrame.x0, inFrame.y0), turn);
}

// The page-font object of each font met while reading a page (a font is looked up once).
struct FontObjects
{
    std::vector<std::pair<fz_font*, int>> known;
};

int FontObjectOf(fz_context* ctx, Document* doc, pdf_obj* pageObj, fz_font* font, FontObjects* seen)
{
    for (const auto& entry : seen->known)
        if (entry.first == font)
            return entry.second;
    int object = 0;
    Mu(ctx, [&] { object = PageFontObject(ctx, doc->pdf, pageObj, font); });
    seen->known.emplace_back(font, object);
    return object;
}

// The style of one character as the page shows it.
TextStyleRecord StyleOf(fz_context* ctx, const fz_stext_char* ch)
{
    TextStyleRecord st{};
    FontNameOf(ctx, ch->font, st.fontName, sizeof st.fontName);
    st.fontSize = ch->size;
    st.red = float((ch->color >> 16) & 255) / 255.f;
    st.green = float((ch->color >> 8) & 255) / 255.f;
    st.blue = float(ch->color & 255) / 255.f;
    st.bold = ch->font && fz_font_is_bold(ctx, ch->font) ? 1 : 0;
    st.italic = ch->font && fz_font_is_italic(ctx, ch->font) ? 1 : 0;
    st.charScale = 1;
    return SaneStyle(st);
}

// Lines of a block whose starts or ends agree: the alignment the block was set in (0 left,
// 1 centred, 2 right). Lines starting at different places stay where they start (indents).
int AlignmentOf(const std::vector<float>& starts, const std::vector<float>& ends)
{
    if (starts.size() < 2)
        return 0;
    auto same = [](const std::vector<float>& v, float tolerance) {
        for (float x : v)
            if (std::fabs(x - v[0]) > tolerance)
                return false;
        return true;
    };
    if (same(starts, 1))
        return 0;
    if (same(ends, 1))
        return 2;
    std::vector<float> centres;
    for (size_t i = 0; i < starts.size(); ++i)
        centres.push_back((starts[i] + ends[i]) / 2);
    return same(centres, 1) ? 1 : 0;
}

// One line of a block as read, in the block's frame.
struct ReadLine
{
    const fz_stext_line* line = nullptr;
    fz_point first{0, 0};          // the first character's origin
    float end = 0;                 // right end of the last character
    float firstWord = 0;           // width of the line's first word
    float secondWord = NAN;        // where its second word starts
    char32_t last = 0;             // the last character
    bool monospace = false;        // set in a monospaced font (code: its lines are kept as they are)
    bool proportional = false;     // shows characters of different widths (too short a line shows neither)
    float size = 0;                // its first character's size
    float space = 0;               // the width of its spaces (0: it has none)
    float next = INFINITY;         // where the next text to its right on its row starts (any block)
    float limit = NAN;             // where it must wrap on its row, before the next text to its right
    bool onRow = false;            // it stands on the row of the line before it
    bool besideLeft = false;       // other text stands to its left on its row
    bool text = false;             // it shows a character with a text mapping (not symbols alone)
    bool symbols = false;          // mostly symbols without a text mapping (music: its lines are kept too)
    bool apart = false;            // a label set apart from the row under it
    const fz_font* font = nullptr; // its first character's font
    const fz_font* lastFont = nullptr; // and its last one's (spaces left out), with its size
    float lastSize = 0;
    // The further pieces the page's text split this line into, in order, and how far each stands
    // from the end of the piece before it.
    std::vector<const fz_stext_line*> pieces;
    std::vector<float> joins;
};

// The page's text splits one line where its words stand further apart than usual: a justified
// line of prose where its spaces stretched after a sentence's end, a line of code at a run of two
// spaces. Such pieces (one font and size, one baseline, less than one and a half ems apart) are
// one line: they flow together, and what no longer fits the first piece pushes the next one along
// rather than ending up after it. Text further apart, or in another font or size, stays a part of
// the row at its own place (see FindRowParts).
void JoinPiecesOfOneLine(std::vector<ReadLine>& lines)
{
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (kept > 0) {
            ReadLine& line = lines[kept - 1];
            const ReadLine& piece = lines[i];
            const float gap = piece.first.x - line.end;
            if (line.text && piece.text && !line.symbols && !piece.symbols && line.lastFont == piece.font &&
                std::fabs(line.lastSize - piece.size) <= 0.05f &&
                std::fabs(piece.first.y - line.first.y) <= 0.05f && gap >= -0.5f &&
                gap < 1.5f * std::max(line.size, piece.size)) {
                if (std::isnan(line.secondWord))
                    line.secondWord = piece.first.x;
                line.end = piece.end;
                line.last = piece.last;
                line.lastFont = piece.lastFont;
                line.lastSize = piece.lastSize;
                line.monospace = line.monospace && piece.monospace;
                line.next = piece.next;
                line.proportional = line.proportional || piece.proportional;
                if (!(line.space > 0))
                    line.space = piece.space;
                line.pieces.push_back(piece.line);
                line.joins.push_back(std::max(0.f, gap));
                line.pieces.insert(line.pieces.end(), piece.pieces.begin(), piece.pieces.end());
                line.joins.insert(line.joins.end(), piece.joins.begin(), piece.joins.end());
                continue;
            }
        }
        if (kept != i)
            lines[kept] = std::move(lines[i]);
        ++kept;
    }
    lines.resize(kept);
}

// Text on a row beside other text (a comment at its own column beside code, a label at the row's
// right end, the cells of a table row): the lines of the block that stand on one row are parts of
// it, each kept at its place like a tab stop. A part that grows wraps before the next part to its
// right, a space's width (or a quarter of its size) short of it, but never before its own end.
// Symbols without a text mapping (the notes of music, set line by line at their own places) are no
// such parts, nor are the pieces of one line of prose that the page's text splits where a justified
// line stretched its spaces (after a sentence's end they reach past an em): in one font and size,
// parts stand at least one and a half ems apart.
void FindRowParts(std::vector<ReadLine>& lines)
{
    auto sameRow = [](const ReadLine& a, const ReadLine& b) {
        if (!a.text || !b.text || std::fabs(a.first.y - b.first.y) > 0.3f * std::max(a.size, b.size))
            return false;
        const ReadLine& left = a.first.x <= b.first.x ? a : b;
        const ReadLine& right = &left == &a ? b : a;
        return left.monospace || right.monospace || left.font != right.font ||
               std::fabs(left.size - right.size) > 0.5f ||
               right.first.x - left.end >= 1.5f * std::max(left.size, right.size);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        ReadLine& line = lines[i];
        line.onRow = i > 0 && sameRow(lines[i - 1], line);
        float next = line.next;
        for (size_t j = 0; j < lines.size(); ++j) {
            if (j == i || !sameRow(lines[j], line))
                continue;
            if (lines[j].first.x >= line.end - 0.5f)
                next = std::min(next, lines[j].first.x);
            else if (lines[j].end <= line.first.x + 0.5f)
                line.besideLeft = true;
        }
        if (std::isfinite(next)) {
            const float gap = line.space > 0 ? line.space : 0.25f * line.size;
            line.limit = std::max(next - gap, line.end);
        }
    }
}

// The distance from a character's origin to the next one of its line (the last character: its
// own width), in the frame.
float AdvanceOf(const fz_stext_char* ch, fz_matrix toFrame)
{
    const fz_point at = fz_transform_point(ch->origin, toFrame);
    if (ch->next)
        return fz_transform_point(ch->next->origin, toFrame).x - at.x;
    const fz_point l = fz_transform_point(ch->quad.ll, toFrame);
    const fz_point r = fz_transform_point(ch->quad.lr, toFrame);
    return std::fabs(r.x - l.x);
}

bool IsHyphen(char32_t c)
{
    return c == U'-' || c == 0x2010;
}

// Letters only in ASCII and Latin-1 and the ranges beyond (enough to tell words from code and
// numbers); lower case for the comparison of words.
bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool IsLower(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

char32_t Lower(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 32 : c;
}

// The words the page shows within its lines, lower case and sorted: the words with a hyphen
// inside ("well-known") and the plain ones. The pieces of words broken at line ends are left out
// (the part before a line-end hyphen and the first word of the line after it): a line-end
// hyphen is judged by the words the page shows whole.
struct PageWords
{
    std::vector<std::u32string> hyphenated;
    std::vector<std::u32string> plain;
    bool Hyphenated(const std::u32string& w) const
    {
        return std::binary_search(hyphenated.begin(), hyphenated.end(), w);
    }
    bool Plain(const std::u32string& w) const { return std::binary_search(plain.begin(), plain.end(), w); }
};

// The line ends in a hyphen after a letter.
bool EndsInHyphen(const fz_stext_line* line)
{
    char32_t last = 0, before = 0;
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next)
        if (ch->c != ' ') {
            before = last;
            last = char32_t(ch->c);
        }
    return IsHyphen(last) && IsLetter(before);
}

PageWords PageWordsOf(const fz_stext_page* text)
{
    PageWords words;
    for (const fz_stext_block* b = text->first_block; b; b = b->next) {
        if (b->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        bool afterHyphen = false;
        for (const fz_stext_line* line = b->u.t.first_line; line; line = line->next) {
            std::vector<std::u32string> tokens;
            std::u32string word;
            auto flush = [&] {
                while (!word.empty() && IsHyphen(word.back()))
                    word.pop_back();
                if (!word.empty())
                    tokens.push_back(word);
                word.clear();
            };
            for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
                const char32_t c = char32_t(ch->c);
                if (IsLetter(c))
                    word += Lower(c);
                else if (IsHyphen(c) && !word.empty())
                    word += U'-';
                else
                    flush();
            }
            flush();
            const bool hyphenEnd = EndsInHyphen(line);
            for (size_t k = 0; k < tokens.size(); ++k) {
                if ((k == 0 && afterHyphen) || (k + 1 == tokens.size() && hyphenEnd))
                    continue;
                (tokens[k].find(U'-') != std::u32string::npos ? words.hyphenated : words.plain)
                    .push_back(tokens[k]);
            }
            afterHyphen = hyphenEnd;
        }
    }
    for (std::vector<std::u32string>* list : {&words.hyphenated, &words.plain}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return words;
}

bool IsVowel(char32_t c)
{
    return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u' || c == U'y' || c >= 0xC0;
}

bool OneOf(const std::u32string& word, std::initializer_list<const char*> list)
{
    for (const char* entry : list) {
        size_t i = 0;
        while (entry[i] && i < word.size() && word[i] == char32_t(entry[i]))
            ++i;
        if (!entry[i] && i == word.size())
            return true;
    }
    return false;
}

// The piece a typesetter's hyphenation leaves for the next line when it breaks a word before its
// ending ("exam-" / "ple", "miss-" / "ing", "na-" / "tion"): an ending that is no word of its own,
// a syllable of a consonant and "le" or "y", or letters without a vowel. The second part of a
// compound ("well-" / "known") is a word, and is not among them.
bool IsWordEnding(const std::u32string& part)
{
    if (OneOf(part,
              {"able",  "ably",  "al",    "ally",   "ance",  "ances",  "ancy",  "ant",  "ants",    "ary",
               "ated",  "ating", "ation", "ations", "ble",   "bly",    "cial",  "cian", "cians",   "ed",
               "ence",  "ences", "ency",  "ent",    "ents",  "er",     "ers",   "est",  "ful",     "fully",
               "ial",   "ible",  "ibly",  "ic",     "ical",  "ically", "ics",   "ied",  "ier",     "iers",
               "ies",   "iest",  "ily",   "ing",    "ingly", "ings",   "ion",   "ions", "ious",    "ism",
               "isms",  "ist",   "ists",  "ities",  "ity",   "ive",    "ively", "ives", "ization", "ize",
               "ized",  "izes",  "izing", "ly",     "ment",  "ments",  "ness",  "ogy",  "ology",   "ory",
               "ous",   "ously", "sion",  "sions",  "tial",  "tion",   "tions", "tive", "tives",   "ture",
               "tures", "ual",   "ually", "ure",    "ures",  "uous"}))
        return true;
    bool vowel = false;
    for (char32_t c : part)
        vowel = vowel || IsVowel(c);
    if (!vowel)
        return true;
    const size_t n = part.size();
    auto consonant = [](char32_t c) { return c >= U'a' && c <= U'z' && !IsVowel(c); };
    if ((n == 3 || (n == 4 && part[3] == U's')) && consonant(part[0]) && part[1] == U'l' && part[2] == U'e')
        return true; // "ple", "bles"
    return n == 2 && consonant(part[0]) && part[1] == U'y' && !OneOf(part, {"by", "my"});
}

// A first part that makes compounds kept apart by a hyphen ("non-empty", "well-known").
bool IsCompoundPrefix(const std::u32string& head)
{
    return OneOf(head, {"anti", "cross", "half", "ill", "meta", "multi", "non", "pseudo", "quasi", "self",
                        "semi", "well"});
}

// A short word that makes closed compounds with the word after it ("an-" / "other", "with-" /
// "out", "there-" / "fore"): a line-end hyphen after it broke one word.
bool IsClosedCompoundHead(const std::u32string& head)
{
    return OneOf(head,
                 {"after", "an",    "any", "back", "be",   "can",   "down", "every", "for",  "her",  "here",
                  "him",   "how",   "in",  "it",   "my",   "no",    "out",  "over",  "some", "them", "there",
                  "to",    "under", "up",  "what", "when", "where", "who",  "with",  "your"});
}

// A word that often stands on either side of a compound's hyphen ("file-based", "long-term").
bool IsCompoundPart(const std::u32string& word)
{
    return IsCompoundPrefix(word) ||
           OneOf(word, {"aware", "based",    "bound",    "built", "class", "compile", "defined", "driven",
                        "first", "free",     "friendly", "full",  "high",  "known",   "left",    "level",
                        "like",  "long",     "low",      "made",  "new",   "old",     "only",    "oriented",
                        "read",  "real",     "related",  "right", "run",   "safe",    "second",  "short",
                        "sized", "specific", "style",    "term",  "third", "time",    "user",    "wide"});
}

// A hyphen that ended a line of a paragraph either broke a word in two ("exam-" / "ple": the
// typesetter's hyphenation) or belongs to the word ("well-" / "known"). Both look the same on the
// page. It may have broken a word only when a letter stands before it, the next line begins with
// a lower-case letter, and neither part has another hyphen ("byte-by-" / "byte", "up-" /
// "to-date" are compounds). Then the page decides where it shows the word within a line,
// hyphenated (a compound) or whole (a broken word). Else a piece on the next line that is a word
// ending was broken off its word, and a first part that makes hyphenated compounds keeps its
// hyphen, as do two parts that are both words (on the page, or parts of compounds often met),
// unless the first is a short word that makes closed compounds ("an-other"). Any other pair of
// pieces, one of them no word the page shows, is a word the typesetter broke.
// A hyphen that broke a word leaves the text (the halves join into one word) and is drawn again
// only where a line breaks at that place; any other hyphen stays a character of the text, where a
// line may also break.
bool BreaksWord(const std::u32string& text, const fz_stext_line* next, const PageWords& words)
{
    if (text.size() < 2 || !IsLetter(text[text.size() - 2]) || !next->first_char ||
        !IsLower(char32_t(next->first_char->c)))
        return false;
    std::u32string head, tail;
    size_t start = text.size() - 1;
    while (start > 0 && (IsLetter(text[start - 1]) || IsHyphen(text[start - 1])))
        --start;
    for (size_t i = start; i + 1 < text.size(); ++i) {
        if (IsHyphen(text[i]))
            return false;
        head += Lower(text[i]);
    }
    const fz_stext_char* ch = next->first_char;
    for (; ch && IsLetter(char32_t(ch->c)); ch = ch->next)
        tail += Lower(char32_t(ch->c));
    if (ch && IsHyphen(char32_t(ch->c)) && ch->next && IsLetter(char32_t(ch->next->c)))
        return false;
    if (words.Hyphenated(head + U'-' + tail))
        return false;
    if (words.Plain(head + tail) || IsWordEnding(tail))
        return true;
    if (IsCompoundPrefix(head))
        return false;
    if (IsClosedCompoundHead(head))
        return true;
    auto isWord = [&](const std::u32string& w) { return words.Plain(w) || IsCompoundPart(w); };
    return !(isWord(head) && isWord(tail));
}

// A row that starts more than a paragraph's indent (four of its ems) in from the block's left
// and past the end of the row under it is a label set apart, as a score places its labels over
// the staff: its first line is marked.
void MarkLabelsApart(std::vector<ReadLine>& lines)
{
    float left = INFINITY;
    for (const ReadLine& l : lines)
        left = std::min(left, l.first.x);
    auto rowEnd = [&](size_t i) { // past the row that starts at line i
        while (i + 1 < lines.size() && std::fabs(lines[i + 1].first.y - lines[i].first.y) <= 0.5f)
            ++i;
        return i + 1;
    };
    for (size_t i = 0; i < lines.size();) {
        const size_t next = rowEnd(i);
        if (next < lines.size() && lines[next].first.y > lines[i].first.y) {
            float end = -INFINITY;
            for (size_t k = next; k < rowEnd(next); ++k)
                end = std::max(end, lines[k].end);
            lines[i].apart = lines[i].first.x - left > 4 * lines[i].size && lines[i].first.x >= end;
        }
        i = next;
    }
}

// A line stands at the distance of the lines of a paragraph from the one before: the usual distance
// (pitch) and little more. The skip a typesetter leaves between paragraphs (a quarter of a line and
// more, as manuals set them without indents) is no such distance.
bool AtLineDistance(float gap, float pitch, float size)
{
    return gap <= std::min(pitch * 1.25f, pitch + 0.12f * size) + 0.5f;
}

// Where a paragraph of the block went on in the next line (a soft break) rather than ending:
// the next line starts at the usual distance below, at the block's left edge or where most of its
// lines start (a numbered heading or a list's mark may stand further out), (or, in a list item
// set with a hanging indent, where the second word of the item's first line starts, and then
// where the line before starts), and its first word would not have fitted at the end of the line
// before. Lines set in a monospaced font (code) or of symbols (music), labels set apart and
// centred or right-aligned blocks keep every break.
std::vector<bool> SoftBreaks(const std::vector<ReadLine>& lines, float limit, float pitch, int alignment)
{
    std::vector<bool> soft(lines.size(), false);
    if (lines.size() < 2 || alignment == 1 || alignment == 2 || !(pitch > 0))
        return soft;
    float left = lines[0].first.x;
    for (const ReadLine& l : lines)
        left = std::min(left, l.first.x);
    float body = left;
    size_t most = 1;
    for (const ReadLine& l : lines) {
        const size_t same = size_t(std::count_if(lines.begin(), lines.end(), [&](const ReadLine& o) {
            return std::fabs(o.first.x - l.first.x) <= 1;
        }));
        if (same > most) {
            most = same;
            body = l.first.x;
        }
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        const ReadLine& before = lines[i - 1];
        const ReadLine& line = lines[i];
        const float gap = line.first.y - before.first.y;
        const bool hanging = soft[i - 1] ? std::fabs(line.first.x - before.first.x) <= 1
                                         : std::fabs(line.first.x - before.secondWord) <= 1;
        const bool indent =
            std::fabs(line.first.x - left) <= 1 || std::fabs(line.first.x - body) <= 1 || hanging;
        soft[i] = !before.monospace && !line.monospace && !before.symbols && !line.symbols && !before.apart &&
                  indent && gap > 0.5f && AtLineDistance(gap, pitch, std::max(before.size, line.size)) &&
                  before.end + line.firstWord > limit + 0.01f;
    }
    return soft;
}

// Where the page's text puts a line that starts back at the left of the one before it but does
// not stand where a paragraph's next line would, the line belongs to other text drawn later:
// MuPDF goes on with the block it was filling when the new text is close enough to its last line,
// so a block laid over its neighbour (a heading whose box reaches into the paragraph under it,
// large text whose box reaches up into the line above it) comes out as one block with it once it
// is drawn after it, as an edited block is. Such a line goes back up above the one before, or down
// with its box reaching far into that line's box (lines set tightly touch by a little). A raised
// mark after a word starts past the end of its line and is no new block; a drop capital's lines
// start past the capital.
bool StartsOtherText(const fz_stext_line* before, const fz_stext_line* line)
{
    if (!before->first_char || !line->first_char)
        return false;
    const float len = std::sqrt(line->dir.x * line->dir.x + line->dir.y * line->dir.y);
    if (!(len > 0.01f))
        return false;
    const fz_point d = fz_make_point(line->dir.x / len, line->dir.y / len);
    auto along = [&](fz_point p) { return d.x * p.x + d.y * p.y; };
    auto across = [&](fz_point p) { return d.x * p.y - d.y * p.x; }; // down the lines
    const float size = std::max(before->first_char->size, line->first_char->size);
    float end = along(before->first_char->origin);
    for (const fz_stext_char* ch = before->first_char; ch; ch = ch->next)
        end = std::max({end, along(ch->quad.lr), along(ch->quad.ur)});
    if (!(along(line->first_char->origin) < end - 0.5f))
        return false;
    const float down = across(line->first_char->origin) - across(before->first_char->origin);
    if (down < -size * 0.5f)
        return true;
    if (down <= size * 0.5f)
        return false;
    // The two lines' extents across the lines, from their boxes.
    auto extent = [&](fz_rect r, float* lo, float* hi) {
        const fz_point corners[] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}};
        *lo = INFINITY;
        *hi = -INFINITY;
        for (const fz_point& c : corners) {
            *lo = std::min(*lo, across(c));
            *hi = std::max(*hi, across(c));
        }
    };
    float lo0, hi0, lo1, hi1;
    extent(before->bbox, &lo0, &hi0);
    extent(line->bbox, &lo1, &hi1);
    const float overlap = std::min(hi0, hi1) - std::max(lo0, lo1);
    return overlap > 0.3f * std::min(hi0 - lo0, hi1 - lo1);
}

// Whether a font sets every glyph one width: 1 it does, -1 it does not, 0 it cannot tell. Its own
// flag says so, or its name (a typewriter design: Courier, a "Mono" family, TeX's TT fonts, which
// often do not carry the flag); else the widths of its glyphs for enough different letters, wide
// and narrow ones among them (in a proportional font "m" is three times as wide as "i"). Most of
// Helvetica's lower case is one width, so the letters a short line happens to show cannot tell.
int PitchOfFont(fz_context* ctx, fz_font* font)
{
    if (!font)
        return 0;
    if (fz_font_is_monospaced(ctx, font))
        return 1;
    std::string name = WithoutSubsetPrefix(fz_font_name(ctx, font));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("courier") || (has("mono") && !has("monotype")) || has("nimbusmonl") || has("typewriter"))
        return 1;
    for (const char* tt :
         {"cmtt", "cmsltt", "cmitt", "ectt", "tctt", "sftt", "txtt", "lmtt", "rm-lmtt", "ec-lmtt"})
        if (name.compare(0, std::strlen(tt), tt) == 0)
            return 1;
    if (fz_font_t3_procs(ctx, font))
        return 0;
    // Wide letters first, then narrow ones, then others.
    static const char kProbes[] = "mwMWiljI.,:;!|aenostrcdHE01";
    constexpr size_t kWide = 4, kNarrow = 10, kCount = sizeof kProbes - 1;
    float widths[kCount];
    size_t found = 0;
    bool wide = false, narrow = false;
    try {
        Mu(ctx, [&] {
            for (size_t k = 0; k < kCount; ++k) {
                const int gid = fz_encode_character(ctx, font, kProbes[k]);
                const float w = gid > 0 ? fz_advance_glyph(ctx, font, gid, 0) : 0;
                if (!(w > 0))
                    continue;
                widths[found++] = w;
                wide = wide || k < kWide;
                narrow = narrow || (k >= kWide && k < kWide + kNarrow);
            }
        });
    } catch (const EngineError&) {
        return 0;
    }
    if (!wide || !narrow || found < 6)
        return 0;
    const auto [lo, hi] = std::minmax_element(widths, widths + found);
    return *hi - *lo <= 0.02f * *hi ? 1 : -1;
}

// Where a font cannot tell (a Type 3 font, a subset without the letters that would show it), the
// line shows it by its places: the characters of the line stand one width apart (a space the page's
// text adds ends at the glyph before it, so spaces and the characters before them are left out). A
// glyph the font draws off its cell or wider (code's asterisk, in some fonts) moves the places around
// it, so the line is monospaced when three in four of them agree. Only a line of enough different
// characters, a wide and a narrow letter among them, can tell. Answers 1 for such a line, -1 for one
// whose characters differ in width, 0 for one that cannot tell.
int SpacingOf(const fz_stext_line* line)
{
    std::vector<float> advances;
    std::u32string seen;
    bool wide = false, narrow = false;
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
        if (ch->c == ' ' || !ch->next || ch->next->c == ' ' || ch->next->font != ch->font ||
            ch->next->size != ch->size)
            continue;
        advances.push_back(std::hypot(ch->next->origin.x - ch->origin.x, ch->next->origin.y - ch->origin.y));
        if (seen.find(char32_t(ch->c)) == std::u32string::npos)
            seen += char32_t(ch->c);
        const bool ascii = ch->c > 0 && ch->c < 128;
        wide = wide || (ascii && std::strchr("mwMW", ch->c));
        narrow = narrow || (ascii && std::strchr("iljI.,:;!|", ch->c));
    }
    if (seen.size() < 6 || !wide || !narrow)
        return 0;
    std::vector<float> sorted = advances;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const float usual = sorted[sorted.size() / 2];
    const size_t agree = size_t(std::count_if(advances.begin(), advances.end(),
                                              [&](float a) { return std::fabs(a - usual) <= 0.05f; }));
    return 4 * agree >= 3 * advances.size() ? 1 : -1;
}

// Whether a line shows characters of different widths (one of a closing brace or two cannot).
bool ShowsDifferentWidths(const fz_stext_line* line)
{
    float lo = INFINITY, hi = 0;
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
        if (ch->c == ' ' || !ch->next || ch->next->c == ' ' || ch->next->font != ch->font ||
            ch->next->size != ch->size)
            continue;
        const float advance =
            std::hypot(ch->next->origin.x - ch->origin.x, ch->next->origin.y - ch->origin.y);
        lo = std::min(lo, advance);
        hi = std::max(hi, advance);
    }
    return hi - lo > 0.05f * std::max(line->first_char ? line->first_char->size : 0.f, 1.f);
}

// How the characters of a line (spaces left out) are set: in a font of one width, in a proportional
// one, or in one that cannot tell where the line's places cannot either.
struct LinePitch
{
    int fixed = 0;
    int proportional = 0;
    int unknown = 0;
    bool lastFixed = false;  // its last character
    bool endsInText = false; // in a character of text set in a proportional font
    int Shown() const { return fixed + proportional + unknown; }
};

LinePitch PitchOfLine(fz_context* ctx, const fz_stext_line* line)
{
    std::vector<std::pair<fz_font*, int>> fonts;
    int places = 2; // not yet asked
    LinePitch out;
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
        auto it = std::find_if(fonts.begin(), fonts.end(),
                               [&](const std::pair<fz_font*, int>& f) { return f.first == ch->font; });
        if (it == fonts.end()) {
            fonts.emplace_back(ch->font, PitchOfFont(ctx, ch->font));
            it = fonts.end() - 1;
        }
        int pitch = it->second;
        if (pitch == 0) {
            if (places == 2)
                places = SpacingOf(line);
            pitch = places;
        }
        if (ch->c == ' ')
            continue;
        out.lastFixed = pitch > 0;
        out.endsInText = pitch < 0 && !IsUnmapped(char32_t(ch->c));
        ++(pitch > 0 ? out.fixed : pitch < 0 ? out.proportional : out.unknown);
    }
    return out;
}

// What a line shows: 1 symbols, not words (at least half its characters, spaces left out, have
// no text mapping: a staff's noteheads and rests; a list item's symbol bullet is not enough),
// -1 words, 0 nothing but spaces.
int SymbolsOf(const fz_stext_line* line)
{
    int shown = 0, unmapped = 0;
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next)
        if (ch->c != ' ') {
            ++shown;
            unmapped += IsUnmapped(char32_t(ch->c)) ? 1 : 0;
        }
    return shown == 0 ? 0 : 2 * unmapped >= shown ? 1 : -1;
}

// How a line is set: the size most of its characters have, and the share of its characters
// (spaces left out) set in a monospaced font (all of them, where their places show one).
struct LineLook
{
    float size = 0;
    float mono = 0;
    const fz_font* font = nullptr; // where its places cannot tell: its font
};

LineLook LookOf(fz_context* ctx, const fz_stext_line* line)
{
    std::vector<std::pair<float, int>> sizes;
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
        if (ch->c == ' ')
            continue;
        auto it = std::find_if(sizes.begin(), sizes.end(), [&](const std::pair<float, int>& e) {
            return std::fabs(e.first - ch->size) < 0.05f;
        });
        if (it == sizes.end())
            sizes.emplace_back(ch->size, 1);
        else
            ++it->second;
    }
    LineLook look;
    int most = 0;
    for (const auto& e : sizes)
        if (e.second > most) {
            most = e.second;
            look.size = e.first;
        }
    const LinePitch pitch = PitchOfLine(ctx, line);
    look.mono = pitch.Shown() ? float(pitch.fixed) / float(pitch.Shown()) : 0;
    // A sentence whose last words are code set in a typewriter font ends in the text's font (its
    // closing punctuation, "typename &&)."): that line is of its paragraph, not a line of code.
    if (pitch.endsInText)
        look.mono = std::min(look.mono, 0.25f);
    // Where neither its fonts nor its places tell, its font alone says what it is: the font of a
    // line of code beside it (a brace on a line of its own) makes it code.
    look.font = pitch.fixed + pitch.proportional == 0 && line->first_char ? line->first_char->font : nullptr;
    return look;
}

// The distance from one line's first baseline to the next one's, across the lines.
float LineDistance(const fz_stext_line* before, const fz_stext_line* line)
{
    const float len = std::sqrt(line->dir.x * line->dir.x + line->dir.y * line->dir.y);
    if (!(len > 0.01f) || !before->first_char || !line->first_char)
        return 0;
    const fz_point d = fz_make_point(line->dir.x / len, line->dir.y / len);
    const fz_point a = before->first_char->origin, b = line->first_char->origin;
    return d.x * (b.y - a.y) - d.y * (b.x - a.x);
}

// Where MuPDF's block goes on into text a reader sees as another: code (set in a monospaced
// font) after prose or prose after code, text of another size, or a paragraph after a blank line
// (a distance from the line before of about two lines or more, well beyond the one before it).
// previous: the distance between the two lines before (0: none).
bool StartsOtherKind(fz_context* ctx, const fz_stext_line* before, const fz_stext_line* line, float previous)
{
    LineLook a = LookOf(ctx, before), b = LookOf(ctx, line);
    auto fontOf = [](const fz_stext_line* l) { return l->first_char ? l->first_char->font : nullptr; };
    if (a.font && a.font == fontOf(line))
        a.mono = b.mono;
    if (b.font && b.font == fontOf(before))
        b.mono = a.mono;
    // Else it takes the kind of the nearest line in its font that tells, along its side (the
    // opening "<<" of a listing under a list item, the closing brace before prose): a listing's
    // first or last line stays with the listing.
    auto settle = [&](LineLook& look, const fz_stext_line* from, bool forward) {
        int steps = 0;
        for (const fz_stext_line* l = forward ? from->next : from->prev; l && steps < 8;
             l = forward ? l->next : l->prev, ++steps) {
            if (fontOf(l) != look.font)
                return;
            const LineLook other = LookOf(ctx, l);
            if (!other.font) {
                look.mono = other.mono;
                return;
            }
        }
    };
    if (a.font && a.font != fontOf(line))
        settle(a, before, false);
    if (b.font && b.font != fontOf(before))
        settle(b, line, true);
    if ((a.mono > 0.7f && b.mono < 0.3f) || (a.mono < 0.3f && b.mono > 0.7f))
        return true;
    if (SymbolsOf(before) * SymbolsOf(line) < 0)
        return true;
    const float size = std::max(a.size, b.size);
    if (size > 0 && std::fabs(a.size - b.size) > 0.15f * size)
        return true;
    const float distance = LineDistance(before, line);
    return size > 0 && distance > 1.8f * size && (!(previous > 0) || distance > 1.4f * previous);
}

// ---- Glyphs a character may not find again -------------------------------------------------------

// A character whose glyph its character alone may not find again: drawn in a Type 3 font, or
// without a text mapping of its own (the replacement character, the private use area that
// symbol fonts map to).
bool NeedsItsGlyph(fz_context* ctx, const fz_stext_char* ch)
{
    return (ch->font && fz_font_t3_procs(ctx, ch->font)) || IsUnmapped(char32_t(ch->c));
}

// The glyph each such character of the page was drawn with, by font and origin (page
// coordinates), sorted by x. Filled by a device that runs the page as its text does.
struct DrawnGlyph
{
    fz_font* font;
    float x;
    float y;
    int gid;
};

struct GlyphDevice
{
    fz_device super;
    std::vector<DrawnGlyph>* out;
    bool all; // every glyph of one character, not only those its character may not find again
    bool failed;
};

void NoteGlyphs(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm)
{
    auto* self = reinterpret_cast<GlyphDevice*>(dev);
    for (const fz_text_span* span = text->head; span; span = span->next) {
        const bool type3 = fz_font_t3_procs(ctx, span->font) != nullptr;
        for (int i = 0; i < span->len; ++i) {
            const fz_text_item& item = span->items[i];
            // A glyph that stands for several characters (a ligature) is not one character's.
            const bool several = i + 1 < span->len && span->items[i + 1].gid < 0;
            const bool plain = item.ucs >= 0 && !IsUnmapped(char32_t(item.ucs));
            if (item.gid < 0 || several || (!type3 && plain && !self->all))
                continue;
            const fz_point at = fz_transform_point(fz_make_point(item.x, item.y), ctm);
            try {
                self->out->push_back(DrawnGlyph{span->font, at.x, at.y, item.gid});
            } catch (...) {
                self->failed = true; // the glyphs are then found by their characters
            }
        }
    }
}

void FillGlyphs(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_colorspace*,
                const float*, float, fz_color_params)
{
    NoteGlyphs(ctx, dev, text, ctm);
}

void StrokeGlyphs(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state*, fz_matrix ctm,
                  fz_colorspace*, const float*, float, fz_color_params)
{
    NoteGlyphs(ctx, dev, text, ctm);
}

void ClipGlyphs(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_rect)
{
    NoteGlyphs(ctx, dev, text, ctm);
}

void ClipStrokeGlyphs(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state*,
                      fz_matrix ctm, fz_rect)
{
    NoteGlyphs(ctx, dev, text, ctm);
}

void IgnoreGlyphs(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm)
{
    NoteGlyphs(ctx, dev, text, ctm);
}

// The drawn glyphs of the page's characters that need them (none when no character does), or with
// all, of every character. Throws EngineError.
std::vector<DrawnGlyph> DrawnGlyphsOf(fz_context* ctx, Document* doc, int page, const fz_stext_page* text,
                                      bool all)
{
    std::vector<DrawnGlyph> glyphs;
    bool needed = all;
    for (const fz_stext_block* b = text->first_block; b && !needed; b = b->next)
        if (b->type == FZ_STEXT_BLOCK_TEXT)
            for (const fz_stext_line* line = b->u.t.first_line; line && !needed; line = line->next)
                for (const fz_stext_char* ch = line->first_char; ch && !needed; ch = ch->next)
                    needed = NeedsItsGlyph(ctx, ch);
    if (!needed)
        return glyphs;
    bool failed = false;
    Mu(ctx, [&] {
        GlyphDevice* dev = fz_new_derived_device(ctx, GlyphDevice);
        dev->out = &glyphs;
        dev->all = all;
        dev->failed = false;
        dev->super.fill_text = FillGlyphs;
        dev->super.stroke_text = StrokeGlyphs;
        dev->super.clip_text = ClipGlyphs;
        dev->super.clip_stroke_text = ClipStrokeGlyphs;
        dev->super.ignore_text = IgnoreGlyphs;
        fz_try(ctx)
        {
            fz_run_page(ctx, LoadPage(ctx, doc, page), &dev->super, fz_identity, nullptr);
            fz_close_device(ctx, &dev->super);
            failed = dev->failed;
        }
        fz_always(ctx) fz_drop_device(ctx, &dev->super);
        fz_catch(ctx) fz_rethrow(ctx);
    });
    if (failed)
        glyphs.clear();
    std::sort(glyphs.begin(), glyphs.end(),
              [](const DrawnGlyph& a, const DrawnGlyph& b) { return a.x < b.x; });
    return glyphs;
}

// The glyphs of the page drawn inside a marked-content sequence with a replacement text
// (ActualText: an emoji whose font maps its glyph to a private code, a flag that is a pair of
// characters), by origin (page coordinates), sorted by x, with the texts. The page's text reads
// such glyphs by their font's mapping; the text belongs with the glyph where it moves.
struct SpannedGlyph
{
    float x;
    float y;
    int span; // index into texts
};

struct SpannedGlyphs
{
    std::vector<SpannedGlyph> glyphs;
    std::vector<std::u32string> texts;
    std::vector<int> ordinals; // the marked-content sequence of each text
};

struct SpanFilter
{
    Rewriter* rw;
    fz_matrix toPage;
    SpannedGlyphs* out;
    bool failed;
};

int NoteSpannedGlyph(fz_context*, void* opaque, int*, int, fz_matrix trm, fz_matrix ctm, fz_rect)
{
    auto* f = static_cast<SpanFilter*>(opaque);
    // The outermost sequence with a replacement text gives the text of all it holds.
    const std::pair<int, std::string>* mark = nullptr;
    for (const auto& m : *f->rw->marks)
        if (!m.second.empty()) {
            mark = &m;
            break;
        }
    if (!mark)
        return 0;
    try {
        SpannedGlyphs& out = *f->out;
        if (out.ordinals.empty() || out.ordinals.back() != mark->first) {
            std::u32string text;
            for (const char* p = mark->second.c_str(); *p;) {
                int rune = 0;
                p += fz_chartorune(&rune, p);
                text += char32_t(rune);
            }
            out.texts.push_back(text);
            out.ordinals.push_back(mark->first);
        }
        const fz_point at =
            fz_transform_point(fz_make_point(0, 0), fz_concat(fz_concat(trm, ctm), f->toPage));
        out.glyphs.push_back(SpannedGlyph{at.x, at.y, int(out.texts.size()) - 1});
    } catch (...) {
        f->failed = true;
    }
    return 0;
}

// Whether the page's content may hold a replacement text: a look at its bytes and its named
// property lists before the content is walked for them. Throws EngineError.
bool HoldsReplacementTexts(fz_context* ctx, pdf_obj* pageObj)
{
    bool holds = false;
    Mu(ctx, [&] {
        pdf_obj* res = pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources));
        pdf_obj* properties = pdf_dict_get(ctx, res, PDF_NAME(Properties));
        for (int i = 0, n = pdf_dict_len(ctx, properties); i < n && !holds; ++i)
            holds = pdf_dict_get(ctx, pdf_dict_get_val(ctx, properties, i), PDF_NAME(ActualText)) != nullptr;
        pdf_obj* contents = pdf_dict_get(ctx, pageObj, PDF_NAME(Contents));
        const bool parts = pdf_is_array(ctx, contents);
        for (int i = 0, n = parts ? pdf_array_len(ctx, contents) : 1; i < n && !holds; ++i) {
            pdf_obj* part = parts ? pdf_array_get(ctx, contents, i) : contents;
            if (!pdf_is_stream(ctx, part))
                continue;
            fz_buffer* buf = pdf_load_stream(ctx, part);
            unsigned char* data = nullptr;
            const size_t len = fz_buffer_storage(ctx, buf, &data);
            holds = memmem(data, len, "ActualText", 10) != nullptr;
            fz_drop_buffer(ctx, buf);
        }
    });
    return holds;
}

// Throws EngineError.
SpannedGlyphs SpannedGlyphsOf(fz_context* ctx, Document* doc, pdf_obj* pageObj)
{
    SpannedGlyphs spanned;
    std::vector<std::pair<int, std::string>> marks;
    Rewriter walk;
    walk.marks = &marks;
    SpanFilter filter{&walk, fz_identity, &spanned, false};
    Mu(ctx, [&] {
        fz_buffer* buf = nullptr;
        pdf_obj* newRes = nullptr;
        pdf_processor* out = nullptr;
        pdf_processor* filt = nullptr;
        fz_var(buf);
        fz_var(newRes);
        fz_var(out);
        fz_var(filt);
        fz_try(ctx)
        {
            filter.toPage = PageCtm(ctx, pageObj);
            buf = fz_new_buffer(ctx, 1024);
            newRes = pdf_new_dict(ctx, doc->pdf, 1);
            pdf_filter_options options{};
            options.opaque = &filter;
            options.text_filter = NoteSpannedGlyph;
            options.sanitize = 1;
            out = pdf_new_buffer_processor(ctx, buf, 0);
            filt = pdf_new_filter_processor(ctx, doc->pdf, out,
                                            pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources)),
                                            newRes, -1, fz_identity, &options);
            walk.out = filt;
            RunRewriter(ctx, doc->pdf, pageObj, &walk);
            pdf_close_processor(ctx, filt);
            pdf_close_processor(ctx, out);
        }
        fz_always(ctx)
        {
            walk.out = nullptr;
            pdf_drop_processor(ctx, filt);
            pdf_drop_processor(ctx, out);
            pdf_drop_obj(ctx, newRes);
            fz_drop_buffer(ctx, buf);
        }
        fz_catch(ctx) fz_rethrow(ctx);
    });
    if (filter.failed || walk.failed)
        return SpannedGlyphs{};
    std::sort(spanned.glyphs.begin(), spanned.glyphs.end(),
              [](const SpannedGlyph& a, const SpannedGlyph& b) { return a.x < b.x; });
    return spanned;
}

// The replacement text a glyph of the page was drawn under (its index), -1 when none.
int SpanOf(const SpannedGlyphs& spanned, const fz_stext_char* ch)
{
    constexpr float kTolerance = 0.01f;
    auto it = std::lower_bound(spanned.glyphs.begin(), spanned.glyphs.end(), ch->origin.x - kTolerance,
                               [](const SpannedGlyph& g, float x) { return g.x < x; });
    for (; it != spanned.glyphs.end() && it->x <= ch->origin.x + kTolerance; ++it)
        if (std::fabs(it->y - ch->origin.y) <= kTolerance)
            return it->span;
    return -1;
}

// A line of glyphs that the page gave a replacement text (a cell holding a flag): it stands among
// the words of a row, not among symbols.
bool Replaced(fz_context* ctx, const fz_stext_line* line, const SpannedGlyphs& spanned)
{
    bool any = false;
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
        if (ch->c == ' ' || !NeedsItsGlyph(ctx, ch))
            continue;
        if (SpanOf(spanned, ch) < 0)
            return false;
        any = true;
    }
    return any;
}

// The glyph a character of the page was drawn with, -1 when not noted.
int GlyphOf(const std::vector<DrawnGlyph>& glyphs, const fz_stext_char* ch)
{
    constexpr float kTolerance = 0.01f;
    auto it = std::lower_bound(glyphs.begin(), glyphs.end(), ch->origin.x - kTolerance,
                               [](const DrawnGlyph& g, float x) { return g.x < x; });
    for (; it != glyphs.end() && it->x <= ch->origin.x + kTolerance; ++it)
        if (it->font == ch->font && std::fabs(it->y - ch->origin.y) <= kTolerance)
            return it->gid;
    return -1;
}

// Right-aligned lines grow to the left, centred ones to both sides, up to the page's margins: a
// word typed into such a line moves its start, not its end, and wraps only where the page has no
// room left. The lines are aligned in a box that ends where they end (or is centred where they
// are), so that the lines an edit leaves stay where they stood. The frame's origin moves out by
// the room taken, and the lines' places with it.
void WidenAligned(int alignment, fz_rect page, TextBlock* block, std::vector<ReadLine>* lines)
{
    float right = 0, centre = 0;
    for (const ReadLine& line : *lines) {
        right = std::max(right, line.end);
        centre += (line.first.x + line.end) / 2 / float(lines->size());
    }
    const float leftRoom = std::max(0.f, -(page.x0 + 36));
    const float rightRoom = std::max(0.f, page.x1 - 36 - 2 * centre);
    const float extra = alignment == 2 ? leftRoom : std::min(leftRoom, rightRoom);
    block->wrap = alignment == 2 ? right + extra : 2 * (centre + extra);
    if (!(extra > 0))
        return;
    block->frame = fz_pre_translate(block->frame, -extra, 0);
    for (ReadLine& line : *lines) {
        line.first.x += extra;
        line.end += extra;
        line.secondWord += extra;
        line.next += extra;
        line.limit += extra;
    }
}

// A line shows text: a character with a text mapping (not symbols alone).
bool ShowsText(fz_context* ctx, const fz_stext_line* line)
{
    for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next)
        if (ch->c != ' ' && !NeedsItsGlyph(ctx, ch))
            return true;
    return false;
}

// For each upright line of the page that shows text, where the nearest such line to its right on
// its row starts (page x), whatever block holds it: text beside text, which the line's own block
// may not hold (a label set in another font than the code beside it, the next column of a table).
struct RowNeighbours
{
    std::vector<std::pair<const fz_stext_line*, float>> next; // sorted by line

    float Of(const fz_stext_line* line) const
    {
        auto it =
            std::lower_bound(next.begin(), next.end(), line,
                             [](const std::pair<const fz_stext_line*, float>& e, const fz_stext_line* l) {
                                 return std::less<const fz_stext_line*>()(e.first, l);
                             });
        return it != next.end() && it->first == line ? it->second : INFINITY;
    }
};

RowNeighbours RowNeighboursOf(fz_context* ctx, const fz_stext_page* text, const SpannedGlyphs& spanned)
{
    struct Upright
    {
        const fz_stext_line* line;
        float start, end, y, size;
    };
    std::vector<Upright> lines;
    for (const fz_stext_block* b = text->first_block; b; b = b->next) {
        if (b->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (const fz_stext_line* line = b->u.t.first_line; line; line = line->next) {
            if (!line->first_char || !(line->dir.x > 0.99f) || std::fabs(line->dir.y) > 0.01f ||
                (!ShowsText(ctx, line) && !Replaced(ctx, line, spanned)))
                continue;
            float end = line->first_char->origin.x;
            for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next)
                end = std::max({end, ch->quad.lr.x, ch->quad.ur.x});
            lines.push_back(Upright{line, line->first_char->origin.x, end, line->first_char->origin.y,
                                    line->first_char->size});
        }
    }
    RowNeighbours out;
    for (const Upright& a : lines) {
        float next = INFINITY;
        for (const Upright& b : lines)
            if (&b != &a && b.start >= a.end - 0.5f && b.start < next &&
                std::fabs(a.y - b.y) <= 0.3f * std::max(a.size, b.size))
                next = b.start;
        if (std::isfinite(next))
            out.next.emplace_back(a.line, next);
    }
    std::sort(
        out.next.begin(), out.next.end(),
        [](const std::pair<const fz_stext_line*, float>& x, const std::pair<const fz_stext_line*, float>& y) {
            return std::less<const fz_stext_line*>()(x.first, y.first);
        });
    return out;
}

// One block as read from the lines [first, end) of a block of the page's text: its text, the
// style and page font of each character, the places of the characters in the block's frame, and
// its glyphs. Lines that continue a paragraph are joined to it by a space (or after the hyphen
// that ended the line) so that an edit flows the paragraph within the block's width; a block whose
// paragraph lines all end at its right edge is justified. Plain data, filled inside the MuPDF
// frame.
void ReadBlock(fz_context* ctx, Document* doc, pdf_obj* pageObj, fz_rect pageBox,
               const std::vector<const fz_stext_line*>& group, const PageWords& words,
               const std::vector<DrawnGlyph>& drawn, const SpannedGlyphs& spanned,
               const RowNeighbours& neighbours, FontObjects* fontObjects, TextBlock* out)
{
    TextBlock& block = *out;
    block.rect = fz_empty_rect;
    for (const fz_stext_line* line : group)
        block.rect = fz_union_rect(block.rect, line->bbox);
    float width = 0;
    block.frame = FrameFor(block.rect, group.front()->dir, &width);
    const fz_matrix toFrame = fz_invert_matrix(block.frame);
    std::vector<ReadLine> lines;
    for (const fz_stext_line* line : group) {
        if (!line->first_char)
            continue;
        ReadLine read;
        read.line = line;
        read.first = fz_transform_point(line->first_char->origin, toFrame);
        read.size = line->first_char->size;
        bool inFirstWord = true;
        std::vector<float> spaces;
        for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
            const float advance = AdvanceOf(ch, toFrame);
            if (ch->c == ' ' && ch->next)
                spaces.push_back(advance);
            if (ch->c == ' ')
                inFirstWord = false;
            else if (inFirstWord)
                read.firstWord += advance;
            else if (std::isnan(read.secondWord))
                read.secondWord = fz_transform_point(ch->origin, toFrame).x;
            read.end = fz_transform_point(ch->origin, toFrame).x + advance;
            read.last = char32_t(ch->c);
            if (ch->c != ' ') {
                read.lastFont = ch->font;
                read.lastSize = ch->size;
            }
        }
        read.text = ShowsText(ctx, line);
        read.font = line->first_char->font;
        const float next = neighbours.Of(line);
        if (std::isfinite(next))
            read.next = fz_transform_point(fz_make_point(next, line->first_char->origin.y), toFrame).x;
        const LinePitch pitch = PitchOfLine(ctx, line);
        read.monospace = pitch.lastFixed || (pitch.fixed > 0 && pitch.proportional == 0);
        read.proportional = !read.monospace && pitch.proportional > 0 && ShowsDifferentWidths(line);
        read.symbols = SymbolsOf(line) > 0;
        if (!spaces.empty()) {
            std::nth_element(spaces.begin(), spaces.begin() + long(spaces.size() / 2), spaces.end());
            read.space = spaces[spaces.size() / 2];
        }
        lines.push_back(read);
    }
    JoinPiecesOfOneLine(lines);
    MarkLabelsApart(lines);
    FindRowParts(lines);
    std::vector<float> starts, ends, gaps;
    for (size_t i = 0; i < lines.size(); ++i) {
        starts.push_back(lines[i].first.x);
        ends.push_back(lines[i].end);
        if (i > 0 && lines[i].first.y - lines[i - 1].first.y > 0.5f)
            gaps.push_back(lines[i].first.y - lines[i - 1].first.y);
    }
    // The distance between the lines that most lines keep, for lines the text gains.
    std::sort(gaps.begin(), gaps.end());
    block.pins.pitch = gaps.empty() ? 0 : gaps[gaps.size() / 2];
    // Lines break where the block is as wide as it is; a block of one row, code (no line set in a
    // proportional font: lines in a monospaced one, or too short to tell, as closing braces are),
    // music (lines of symbols) and labels set apart, each line kept as it is, grow up to the page's
    // margin: a line of them that wrapped would push every line after it down (and a block of short
    // lines would break a typed word inside).
    const fz_rect page = fz_transform_rect(pageBox, toFrame);
    const bool kept =
        std::none_of(lines.begin(), lines.end(), [](const ReadLine& l) { return l.proportional; }) ||
        std::any_of(lines.begin(), lines.end(), [](const ReadLine& l) { return l.symbols || l.apart; });
    // A listing: most of its characters set in a font of one width.
    size_t monoChars = 0, allChars = 0;
    for (const fz_stext_line* line : group) {
        const LinePitch pitch = PitchOfLine(ctx, line);
        monoChars += size_t(pitch.fixed);
        allChars += size_t(pitch.Shown());
    }
    block.listing = 2 * monoChars > allChars;
    // One row may come as several lines (a heading's number and its title): it is still one line.
    bool oneRow = true;
    for (size_t i = 1; i < lines.size(); ++i)
        oneRow = oneRow && std::fabs(lines[i].first.y - lines[i - 1].first.y) <= 0.5f;
    block.wrap = !oneRow && !kept ? width + 1 : std::max(width + 1, page.x1 - 36);
    // A row of words with other text to its right (the next cell of a table row, a word too short
    // to tell its font's spacing among them) wraps before that text on every line it gains, not
    // only on its own row: code and symbols keep growing along their rows.
    const bool ofWords = std::none_of(lines.begin(), lines.end(), [](const ReadLine& l) {
        return l.monospace || l.symbols || l.apart || !l.text;
    });
    if (oneRow && ofWords && !lines.empty()) {
        const ReadLine& last =
            *std::max_element(lines.begin(), lines.end(),
                              [](const ReadLine& a, const ReadLine& b) { return a.first.x < b.first.x; });
        if (std::isfinite(last.limit))
            block.wrap = std::max(width + 1, last.limit);
    }
    int alignment = AlignmentOf(starts, ends);
    std::vector<bool> soft = SoftBreaks(lines, block.wrap, block.pins.pitch, alignment);
    std::vector<char> headerGoesOn(lines.size(), 0);
    // A part of a row starts a paragraph, and a part beside another to its left ends one: each
    // keeps its place. A part wrapped before the text beside it goes on in the next row where that
    // row stands further in and its first word would not have fitted between them, a space after
    // the part and two ems before the text beside (a function's header wrapped before the label
    // at the row's end).
    for (size_t i = 1; i < lines.size(); ++i) {
        const ReadLine& before = lines[i - 1];
        const ReadLine& line = lines[i];
        const float gap = line.first.y - before.first.y;
        const float beside = before.limit + std::max(before.space, 0.25f * before.size);
        if (std::isfinite(before.limit) && !line.onRow && line.first.x > before.first.x + 1 &&
            line.first.x < beside && gap > 0.5f && gap <= block.pins.pitch * 1.25f + 0.5f &&
            before.end + std::max(before.space, 0.25f * before.size) + line.firstWord >
                beside - 2 * before.size)
            soft[i] = headerGoesOn[i] = true;
        // (and a line standing further out than the header's next row is no more of it)
        soft[i] = soft[i] && std::isnan(line.limit) && !before.besideLeft &&
                  !(headerGoesOn[i - 1] && line.first.x < before.first.x - 1);
    }
    // Lines the text gains stand as far apart as the lines within a paragraph do: with as many
    // paragraph breaks as line breaks, the distance most lines keep may be the larger one between
    // paragraphs.
    std::vector<float> within;
    for (size_t i = 1; i < lines.size(); ++i)
        if (soft[i])
            within.push_back(lines[i].first.y - lines[i - 1].first.y);
    if (!within.empty()) {
        std::sort(within.begin(), within.end());
        block.pins.pitch = within[within.size() / 2];
    }
    // Justified: at least two lines that a paragraph goes on from, every one of them ending at the
    // block's right edge. Its lines fill that width again after an edit. The edge is read from the
    // fonts' advances, which a typesetter's own metrics miss by a little on every glyph: an office
    // suite's justified lines end up to a tenth of an em apart, the more so on a line set in
    // several runs (each run placed on its own), while a ragged paragraph's lines differ by words.
    float right = 0;
    for (float e : ends)
        right = std::max(right, e);
    int full = 0, ragged = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        if (soft[i]) {
            const float tolerance = std::max(0.5f, 0.1f * lines[i - 1].size);
            ++(std::fabs(lines[i - 1].end - right) <= tolerance ? full : ragged);
        }
    if (full >= 2 && ragged == 0) {
        alignment = 3;
        block.wrap = right;
        block.pins.lineEnds.assign(lines.size(), NAN);
        for (size_t i = 1; i < lines.size(); ++i)
            if (soft[i])
                block.pins.lineEnds[i - 1] = lines[i - 1].end;
    }
    if ((alignment == 1 || alignment == 2) && !kept)
        WidenAligned(alignment, page, &block, &lines);
    float wrapIndent = NAN;
    long opening = -1; // the pin of the line break that opened the paragraph being read (-1: the first)
    // The lowest baseline of the row before: the layout puts a line under a row below the lowest
    // of its parts, so its distance is read from there too (a part standing higher than the rest of
    // its row would otherwise move the line under it down by the difference).
    float rowLow = NAN;
    std::vector<int> spanInBlock; // the block's index of each replacement text of the page
    for (size_t i = 0; i < lines.size(); ++i) {
        const ReadLine& read = lines[i];
        if (headerGoesOn[i] && !soft[i - 1]) {
            // The header goes on under its label, where nothing stands beside it: up to the margin.
            if (opening < 0)
                block.pins.firstWrap = page.x1 - 36;
            else
                block.pins.chars[size_t(opening)].wrap = page.x1 - 36;
        }
        const fz_point first = read.first;
        SourceLine pageLine;
        pageLine.x = first.x;
        pageLine.baseline = first.y;
        block.lines.push_back(pageLine);
        if (i == 0) {
            block.pins.firstIndent = first.x;
            block.pins.firstBaseline = first.y;
            block.pins.firstLimit = read.limit;
        } else {
            const float gap = first.y - (read.onRow ? lines[i - 1].first.y : rowLow);
            if (soft[i] && IsHyphen(lines[i - 1].last) && BreaksWord(block.text, read.line, words)) {
                // The halves join: the letter before the hyphen keeps its place to break again.
                const float hyphen = block.pins.chars.back().advance;
                block.text.pop_back();
                block.chars.styleOf.pop_back();
                block.pins.chars.pop_back();
                CharPin& letter = block.pins.chars.back();
                letter.hyphen = std::isfinite(hyphen) && hyphen > 0 ? hyphen : 0.01f;
                letter.indent = first.x;
                letter.gap = gap;
                block.lines[i - 1].hyphen = true;
            } else if (soft[i] && IsHyphen(lines[i - 1].last)) {
                // The word goes on after the hyphen: the hyphen is where it may break again.
                block.pins.chars.back().indent = first.x;
                block.pins.chars.back().gap = gap;
            } else {
                block.text += soft[i] ? U' ' : U'\n';
                block.chars.styleOf.push_back(block.chars.styleOf.back());
                CharPin pin;
                pin.indent = first.x;
                pin.gap = gap;
                pin.line = kJoiningChar;
                if (!soft[i])
                    pin.baseline = first.y;
                pin.limit = read.limit;
                // (it keeps to the row of the paragraph before when that paragraph starts there)
                pin.onRow = read.onRow && !soft[i - 1];
                if (!soft[i])
                    opening = long(block.pins.chars.size());
                block.pins.chars.push_back(pin);
            }
            if (soft[i] && !std::isfinite(wrapIndent))
                wrapIndent = first.x;
        }
        // The fonts that show mostly symbols on a line of words: their glyphs stand beside the text
        // (music's dynamics and dots beside a label) and keep their places when it changes.
        std::vector<std::pair<const fz_font*, int>> symbolFonts; // font, unmapped minus mapped
        for (size_t p = 0; !read.symbols && p <= read.pieces.size(); ++p)
            for (const fz_stext_char* ch = (p == 0 ? read.line : read.pieces[p - 1])->first_char; ch;
                 ch = ch->next) {
                if (ch->c == ' ' || !ch->font)
                    continue;
                auto it = std::find_if(
                    symbolFonts.begin(), symbolFonts.end(),
                    [&](const std::pair<const fz_font*, int>& e) { return e.first == ch->font; });
                if (it == symbolFonts.end())
                    it = symbolFonts.insert(symbolFonts.end(), {ch->font, 0});
                it->second += IsUnmapped(char32_t(ch->c)) ? 1 : -1;
            }
        auto besideText = [&](const fz_stext_char* ch) {
            return std::any_of(
                symbolFonts.begin(), symbolFonts.end(),
                [&](const std::pair<const fz_font*, int>& e) { return e.first == ch->font && e.second > 0; });
        };
        for (size_t p = 0; p <= read.pieces.size(); ++p) {
            if (p > 0) {
                // The room between two pieces of the line reads as a space as wide as it stood.
                block.text += U' ';
                block.chars.styleOf.push_back(block.chars.styleOf.back());
                CharPin pin;
                pin.advance = read.joins[p - 1];
                pin.line = int(i);
                block.pins.chars.push_back(pin);
            }
            const fz_stext_line* piece = p == 0 ? read.line : read.pieces[p - 1];
            for (const fz_stext_char* ch = piece->first_char; ch; ch = ch->next) {
                block.text += char32_t(ch->c);
                const int pageFont = ch->font ? FontObjectOf(ctx, doc, pageObj, ch->font, fontObjects) : 0;
                block.chars.styleOf.push_back(Intern(block.chars, StyleOf(ctx, ch), pageFont));
                CharPin pin;
                pin.advance = AdvanceOf(ch, toFrame);
                pin.line = int(i);
                const fz_point at = fz_transform_point(ch->origin, toFrame);
                const float rise = at.y - first.y;
                pin.rise = std::fabs(rise) > 0.01f ? rise : 0.f;
                // A glyph drawn under a replacement text is written again as that glyph, whatever
                // its font maps it to (an office suite's placeholder for characters no font of its
                // machine has maps to the first of them), so that the text stays with it.
                pin.stood = at.x;
                pin.beside = besideText(ch);
                const int spannedAs = drawn.empty() ? -1 : SpanOf(spanned, ch);
                if (!drawn.empty() && (spannedAs >= 0 || NeedsItsGlyph(ctx, ch)))
                    pin.glyph = GlyphOf(drawn, ch);
                const int span = pin.glyph >= 0 ? spannedAs : -1;
                if (span >= 0) {
                    // (the block keeps its own list of the texts its glyphs were drawn under)
                    spanInBlock.resize(spanned.texts.size(), -1);
                    if (spanInBlock[size_t(span)] < 0) {
                        spanInBlock[size_t(span)] = int(block.pins.spans.size());
                        block.pins.spans.push_back(spanned.texts[size_t(span)]);
                        block.pins.spanGlyphs.push_back(0);
                        block.pins.spanOfPage.push_back(span);
                    }
                    pin.span = spanInBlock[size_t(span)];
                    pin.spanPart = block.pins.spanGlyphs[size_t(pin.span)]++;
                }
                block.pins.chars.push_back(pin);
                block.glyphs.push_back(GlyphMark{ch->origin.x, ch->origin.y, char32_t(ch->c), int(i)});
            }
        }
        rowLow = i > 0 && read.onRow ? std::max(rowLow, first.y) : first.y;
    }
    for (const CharPin& pin : block.pins.chars)
        if (pin.line >= 0)
            ++block.lines[size_t(pin.line)].chars;
    block.pins.wrapIndent = wrapIndent;
    block.style = block.chars.styles.empty() ? SaneStyle(TextStyleRecord{}) : block.chars.styles[0];
    block.style.alignment = alignment;
    if (block.style.alignment == 1 || block.style.alignment == 2) {
        // Centred and right-aligned lines are placed by the alignment, not by their starts.
        block.pins.firstIndent = 0;
        for (size_t i = 0; i < block.text.size(); ++i)
            if (block.text[i] == U'\n')
                block.pins.chars[i].indent = 0;
    }
    if (block.chars.styles.empty())
        block.chars.styles.push_back(block.style);
    std::sort(block.glyphs.begin(), block.glyphs.end(),
              [](const GlyphMark& a, const GlyphMark& c) { return a.x < c.x; });
}

bool HoldsPoint(const fz_rect& r, fz_point pt)
{
    return pt.x >= r.x0 && pt.x <= r.x1 && pt.y >= r.y0 && pt.y <= r.y1;
}

// Whether the box inner lies within outer and is smaller.
bool NestedIn(const fz_rect& inner, const fz_rect& outer)
{
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1 &&
           (inner.x1 - inner.x0) * (inner.y1 - inner.y0) < (outer.x1 - outer.x0) * (outer.y1 - outer.y0);
}

// ---- Lines drawn apart from their paragraph -------------------------------------------------------

// A group of lines (the lines of one block as the page's text gives them) set in one frame along
// the x axis: their baselines and starts in page coordinates.
struct GroupShape
{
    bool usable = false;
    float left = INFINITY, right = -INFINITY; // of the lines' starts and ends
    float size = 0;                           // the first line's size
    float pitch = 0;                          // the usual distance of its baselines (0: one line)
    float mono = 0;
    std::vector<float> baselines; // sorted
    bool joined = false;          // it took in lines drawn out of the reading order
    // The first line's font, and where that line is too short for its places to show whether it is
    // code, that font again.
    std::string font;
    std::string shortFont;
};

GroupShape ShapeOf(fz_context* ctx, const std::vector<const fz_stext_line*>& group)
{
    GroupShape shape;
    for (const fz_stext_line* line : group) {
        if (!line->first_char || std::fabs(line->dir.y) > 0.01f || line->dir.x <= 0 || !ShowsText(ctx, line))
            return shape;
        shape.left = std::min(shape.left, line->first_char->origin.x);
        // (a space a line ends in reaches past the paragraph's right edge)
        float end = line->bbox.x1;
        for (const fz_stext_char* c = line->first_char; c; c = c->next)
            if (c->c != ' ')
                end = std::max(c->quad.ur.x, c->quad.lr.x);
        shape.right = std::max(shape.right, end);
        shape.baselines.push_back(line->first_char->origin.y);
    }
    if (group.empty())
        return shape;
    const LineLook look = LookOf(ctx, group.front());
    shape.size = look.size;
    shape.mono = look.mono;
    if (group.front()->first_char->font)
        shape.font = fz_font_name(ctx, group.front()->first_char->font);
    if (look.font)
        shape.shortFont = fz_font_name(ctx, const_cast<fz_font*>(look.font));
    std::sort(shape.baselines.begin(), shape.baselines.end());
    std::vector<float> gaps;
    for (size_t i = 1; i < shape.baselines.size(); ++i)
        if (shape.baselines[i] - shape.baselines[i - 1] > 0.5f)
            gaps.push_back(shape.baselines[i] - shape.baselines[i - 1]);
    if (!gaps.empty()) {
        std::sort(gaps.begin(), gaps.end());
        shape.pitch = gaps[0];
    }
    shape.usable = shape.size > 0;
    return shape;
}

// Whether the lines of part belong to the paragraph of whole: a line an edit wrote anew is drawn
// apart from the lines it left as they were (after them, or after all of the page's content), and
// the page's text then gives it as a block of its own. It belongs where it fills that paragraph's
// rows: in its font size and kind, starting at the paragraph's left (or a first line's indent in
// from it) and ending within its right, every line of it one line distance from the next line of
// the two put together.
bool FillsParagraph(const GroupShape& whole, const GroupShape& part, bool singleLines)
{
    // (a line too short to show its kind, a brace closing a listing, is of the kind of the text in
    // its font)
    const bool sameKind = std::fabs(whole.mono - part.mono) <= 0.3f ||
                          (!part.shortFont.empty() && part.shortFont == whole.font) ||
                          (!whole.shortFont.empty() && whole.shortFont == part.font);
    if (!whole.usable || !part.usable || std::fabs(whole.size - part.size) > 0.05f * whole.size || !sameKind)
        return false;
    // (of one line, the paragraph's distance is the other part's; of two single lines, the distance
    // between them, where it is a line distance of running text and not a table's row distance)
    float pitch = whole.pitch > 0 ? whole.pitch : part.pitch;
    if (pitch <= 0 && singleLines && !whole.baselines.empty() && !part.baselines.empty()) {
        pitch = std::fabs(part.baselines.front() - whole.baselines.front());
        if (pitch > 1.45f * whole.size)
            return false;
    }
    if (!(pitch > 0.9f * whole.size) || pitch > 2 * whole.size)
        return false;
    // The paragraph's right edge is known from its lines only where they run to it: lines of code
    // end anywhere, and a paragraph's last line (all that is left of it below a line written anew)
    // ends short.
    const bool code = std::max(whole.mono, part.mono) > 0.5f && sameKind;
    const bool above = !part.baselines.empty() && !whole.baselines.empty() &&
                       part.baselines.back() < whole.baselines.back() - 0.5f;
    // (a listing's lines are indented as deep as its code nests)
    if (part.left < whole.left - 1 || (part.left > whole.left + 4 * whole.size && !code) ||
        (part.right > whole.right + 0.3f * whole.size && !code && !above))
        return false;
    std::vector<std::pair<float, bool>> rows; // baseline, of the part
    for (float y : whole.baselines)
        rows.emplace_back(y, false);
    for (float y : part.baselines)
        rows.emplace_back(y, true);
    std::sort(rows.begin(), rows.end());
    for (size_t i = 1; i < rows.size(); ++i) {
        if (!rows[i].second && !rows[i - 1].second)
            continue;
        if (std::fabs(rows[i].first - rows[i - 1].first - pitch) > 0.1f * pitch)
            return false;
    }
    return true;
}

// Whether text drawn from one group (by index, the page's drawing order) up to a later one stands
// below every line of the later one: that one was drawn out of the reading order, as a rewritten
// line is.
bool DrawnOutOfOrder(const std::vector<GroupShape>& shapes, size_t earlier, size_t later)
{
    const GroupShape& part = shapes[later];
    if (part.baselines.empty())
        return false;
    for (size_t k = earlier; k < later; ++k)
        if (!shapes[k].baselines.empty() && shapes[k].baselines.back() > part.baselines.back() + 0.5f)
            return true;
    return false;
}

// Whether other text was drawn between two groups: lines written anew go after the whole content,
// so the lines they continue were drawn long before them (another column, the rest of the page).
bool DrawnApart(const std::vector<std::vector<const fz_stext_line*>>& groups, size_t earlier, size_t later)
{
    for (size_t k = earlier + 1; k < later; ++k)
        if (!groups[k].empty())
            return true;
    return false;
}

// Whether a group is a paragraph's last line written anew as the page's last text, drawn after
// the lines it continues and so in the reading order: nothing is drawn between them or after it,
// it is set in the style of the line above it, and that line runs to the paragraph's right edge
// (a paragraph's own last line ends short; a paragraph after it is a block of its own).
bool RewrittenLastLine(fz_context* ctx, const std::vector<std::vector<const fz_stext_line*>>& groups,
                       const std::vector<GroupShape>& shapes, size_t earlier, size_t later)
{
    if (DrawnApart(groups, earlier, later) || groups[earlier].empty() || groups[later].empty())
        return false;
    for (size_t k = later + 1; k < groups.size(); ++k)
        if (!groups[k].empty())
            return false;
    const GroupShape& whole = shapes[earlier];
    if (!whole.usable || !(whole.pitch > 0) || shapes[later].baselines.empty() ||
        !(shapes[later].baselines.front() > whole.baselines.back() + 0.5f))
        return false;
    // (the page's text may give the row above as several lines, one per stretch of its words)
    const fz_stext_line* above = nullptr;
    float end = -INFINITY;
    for (const fz_stext_line* line : groups[earlier]) {
        if (std::fabs(line->first_char->origin.y - whole.baselines.back()) > 0.5f)
            continue;
        if (!above || line->first_char->origin.x < above->first_char->origin.x)
            above = line;
        for (const fz_stext_char* c = line->first_char; c; c = c->next)
            if (c->c != ' ')
                end = std::max({end, c->quad.ur.x, c->quad.lr.x});
    }
    if (!above)
        return false;
    const fz_stext_line* first = groups[later].front();
    fz_font* aboveFont = above->first_char->font;
    fz_font* firstFont = first->first_char->font;
    if (!aboveFont || !firstFont || fz_font_is_bold(ctx, aboveFont) != fz_font_is_bold(ctx, firstFont) ||
        fz_font_is_italic(ctx, aboveFont) != fz_font_is_italic(ctx, firstFont))
        return false;
    return end >= whole.right - 0.5f * whole.size;
}

// Puts the lines of each group that fills the paragraph of a group drawn before it, drawn out of
// the reading order, into that group, in the order of their rows (the group left empty).
void JoinRewrittenLines(fz_context* ctx, std::vector<std::vector<const fz_stext_line*>>& groups)
{
    if (groups.size() < 2)
        return;
    std::vector<GroupShape> shapes;
    for (const auto& group : groups)
        shapes.push_back(ShapeOf(ctx, group));
    // A paragraph whose middle line was drawn apart also comes as two groups, before and after
    // the hole: once the line is in one of them, the other joins it too. Where the line went into
    // the part after the hole, the part before it (the paragraph's first line alone) fills that
    // part's rows: the distance of its lines is the one to hold it to, as the part after the hole
    // may run on into the paragraphs below it, a little further apart. Lines join a paragraph
    // whose line distance is known first; two single lines are put together only after that (a
    // line between a paragraph's first line and the rest belongs to the rest as much as to it).
    for (int stage = 0; stage < 2; ++stage)
        for (bool again = true; again;) {
            again = false;
            for (size_t p = 1; p < groups.size(); ++p) {
                for (size_t w = 0; w < p && !groups[p].empty(); ++w) {
                    if (groups[w].empty() ||
                        !(FillsParagraph(shapes[w], shapes[p], stage == 1) ||
                          (shapes[p].joined && FillsParagraph(shapes[p], shapes[w], stage == 1))) ||
                        !(DrawnOutOfOrder(shapes, w, p) || DrawnApart(groups, w, p) || shapes[w].joined ||
                          shapes[p].joined || RewrittenLastLine(ctx, groups, shapes, w, p)))
                        continue;
                    again = true;
                    groups[w].insert(groups[w].end(), groups[p].begin(), groups[p].end());
                    std::stable_sort(groups[w].begin(), groups[w].end(),
                                     [](const fz_stext_line* a, const fz_stext_line* b) {
                                         const float ya = a->first_char->origin.y,
                                                     yb = b->first_char->origin.y;
                                         return std::fabs(ya - yb) > 0.5f
                                                    ? ya < yb
                                                    : a->first_char->origin.x < b->first_char->origin.x;
                                     });
                    groups[p].clear();
                    shapes[w] = ShapeOf(ctx, groups[w]);
                    shapes[w].joined = true;
                    shapes[p] = GroupShape{};
                }
            }
        }
}

// ---- The cells of a table row ---------------------------------------------------------------------

// The page's text often gives a table row, or the rows of two neighbouring cells, as one block.
// Each cell is a block of its own: a cell whose text wraps then takes a line within its own
// column, and the cells beside it stay where they are. Cells are told by a column of room that no
// line of the block crosses, at least one and a half ems wide, with words on both sides that
// stand beside each other. Code beside its comment and symbols keep their parts together (they
// stand at their columns within one block), as do a list's mark and a section number beside
// their text (no words of their own).
void SplitIntoCells(fz_context* ctx, std::vector<std::vector<const fz_stext_line*>>& groups,
                    const SpannedGlyphs& spanned)
{
    struct Extent
    {
        const fz_stext_line* line;
        float x0, x1, y0, y1;
        bool words; // two letters or more
    };
    std::vector<std::vector<const fz_stext_line*>> out;
    for (std::vector<const fz_stext_line*>& group : groups) {
        std::vector<Extent> extents;
        float size = 0;
        bool plain = group.size() >= 2;
        for (const fz_stext_line* line : group) {
            if (!plain)
                break;
            if (!line->first_char || !(line->dir.x > 0.99f) || std::fabs(line->dir.y) > 0.01f ||
                ((!ShowsText(ctx, line) || SymbolsOf(line) > 0) && !Replaced(ctx, line, spanned)) ||
                LookOf(ctx, line).mono > 0.3f) {
                plain = false;
                break;
            }
            Extent e{
                line, line->first_char->origin.x, line->first_char->origin.x, line->bbox.y0, line->bbox.y1,
                false};
            int letters = 0;
            for (const fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
                if (ch->c != ' ')
                    e.x1 = std::max({e.x1, ch->quad.lr.x, ch->quad.ur.x});
                letters += IsLetter(char32_t(ch->c)) ? 1 : 0;
                size = std::max(size, ch->size);
            }
            e.words = letters >= 2;
            extents.push_back(e);
        }
        if (!plain) {
            out.push_back(std::move(group));
            continue;
        }
        std::vector<const Extent*> byStart;
        for (const Extent& e : extents)
            byStart.push_back(&e);
        std::stable_sort(byStart.begin(), byStart.end(),
                         [](const Extent* a, const Extent* b) { return a->x0 < b->x0; });
        // The columns of room no line crosses: where each cell starts.
        std::vector<float> cuts;
        float reach = byStart.front()->x1;
        for (size_t i = 1; i < byStart.size(); ++i) {
            const float start = byStart[i]->x0;
            if (start > reach + 1.5f * size) {
                bool beside = false, leftWords = false, rightWords = false;
                for (const Extent& l : extents) {
                    if (l.x1 > reach + 0.01f)
                        continue;
                    leftWords = leftWords || l.words;
                    for (const Extent& r : extents)
                        if (r.x0 >= start - 0.01f) {
                            rightWords = rightWords || r.words;
                            beside =
                                beside || (l.words && r.words && std::min(l.y1, r.y1) > std::max(l.y0, r.y0));
                        }
                }
                // (a cell is no cell that its row's other side lacks words beside: cut only
                // where both sides hold them)
                if (beside && leftWords && rightWords)
                    cuts.push_back(start);
            }
            reach = std::max(reach, byStart[i]->x1);
        }
        if (cuts.empty()) {
            out.push_back(std::move(group));
            continue;
        }
        std::vector<std::vector<const fz_stext_line*>> cells(cuts.size() + 1);
        for (const Extent& e : extents) {
            size_t c = 0;
            while (c < cuts.size() && e.x0 >= cuts[c] - 0.01f)
                ++c;
            cells[c].push_back(e.line);
        }
        for (auto& cell : cells)
            if (!cell.empty())
                out.push_back(std::move(cell));
    }
    groups = std::move(out);
}

} // namespace

namespace pdfcore {

// Reads the page's text blocks. Throws EngineError.
void ReadBlocks(fz_context* ctx, Document* doc, int page, std::vector<TextBlock>* out)
{
    fz_stext_page* volatile text = nullptr;
    fz_rect bounds = fz_empty_rect;
    pdf_obj* pageObj = nullptr;
    Mu(ctx, [&] {
        fz_stext_options options{};
        options.flags = FZ_STEXT_MEDIABOX_CLIP;
        fz_page* loaded = LoadPage(ctx, doc, page);
        bounds = fz_bound_page(ctx, loaded);
        pageObj = pdf_page_from_fz_page(ctx, loaded)->obj;
        text = fz_new_stext_page_from_page(ctx, loaded, &options);
    });
    std::vector<TextBlock> blocks;
    try {
        FontObjects fontObjects;
        const PageWords words = PageWordsOf(text);
        SpannedGlyphs spanned;
        try {
            if (HoldsReplacementTexts(ctx, pageObj))
                spanned = SpannedGlyphsOf(ctx, doc, pageObj);
        } catch (const EngineError&) {
            spanned = SpannedGlyphs{}; // (content that cannot be walked again gives its text as read)
        }
        // (only glyphs drawn as the page drew them keep a replacement text)
        const std::vector<DrawnGlyph> drawn = DrawnGlyphsOf(ctx, doc, page, text, !spanned.glyphs.empty());
        const RowNeighbours neighbours = RowNeighboursOf(ctx, text, spanned);
        std::vector<std::vector<const fz_stext_line*>> groups;
        for (fz_stext_block* b = text->first_block; b; b = b->next) {
            if (b->type != FZ_STEXT_BLOCK_TEXT || !b->u.t.first_line)
                continue;
            const fz_stext_line* first = b->u.t.first_line;
            while (first) {
                const fz_stext_line* end = first->next;
                float previous = 0;
                for (const fz_stext_line* before = first;
                     end && !StartsOtherText(before, end) && !StartsOtherKind(ctx, before, end, previous);
                     end = end->next) {
                    previous = LineDistance(before, end);
                    before = end;
                }
                groups.emplace_back();
                for (const fz_stext_line* line = first; line != end; line = line->next)
                    groups.back().push_back(line);
                first = end;
            }
        }
        JoinRewrittenLines(ctx, groups);
        SplitIntoCells(ctx, groups, spanned);
        for (const std::vector<const fz_stext_line*>& group : groups) {
            if (group.empty())
                continue;
            blocks.emplace_back();
            ReadBlock(ctx, doc, pageObj, bounds, group, words, drawn, spanned, neighbours, &fontObjects,
                      &blocks.back());
            if (blocks.back().text.empty())
                blocks.pop_back();
        }
        // A span whose glyphs the page's text put in several blocks.
        std::vector<int> read(spanned.texts.size(), 0);
        for (const TextBlock& block : blocks)
            for (size_t k = 0; k < block.pins.spanOfPage.size(); ++k)
                read[size_t(block.pins.spanOfPage[k])] += block.pins.spanGlyphs[k];
        for (TextBlock& block : blocks) {
            TextPins& pins = block.pins;
            pins.spanElsewhere.assign(pins.spans.size(), 0);
            for (size_t k = 0; k < pins.spanOfPage.size(); ++k)
                pins.spanElsewhere[k] = read[size_t(pins.spanOfPage[k])] > pins.spanGlyphs[k];
        }
    } catch (...) {
        fz_drop_stext_page(ctx, text);
        throw;
    }
    fz_drop_stext_page(ctx, text);
    *out = std::move(blocks);
}

// The block at a page point: of the blocks whose box holds it, the one with a line nearest to it
// (a line with a tall mark, a bullet or a circle, has a box that reaches far into the line under
// it); a block with no page lines (new text) wins where it holds the point. A block whose box lies
// within another's that holds the point (symbols set inside a paragraph's box) takes the point
// from that one: what was clicked is the smaller block's. -1: none.
int BlockAt(const TextPage& tp, fz_point pt)
{
    const int inside = BlockHolding(tp, pt);
    if (inside >= 0)
        return inside;
    // A click just beside the text (right of a line's last letter, a little above or below) is
    // still meant for it: the block nearest to the point within half its text's size.
    int best = -1;
    float nearest = INFINITY;
    for (size_t i = 0; i < tp.blocks.size(); ++i) {
        const TextBlock& block = tp.blocks[i];
        const float reach = std::max(2.f, 0.5f * block.style.fontSize);
        const fz_rect& r = block.rect;
        const float dx = std::max({r.x0 - pt.x, 0.f, pt.x - r.x1});
        const float dy = std::max({r.y0 - pt.y, 0.f, pt.y - r.y1});
        if (dx > reach || dy > reach)
            continue;
        const float distance = std::hypot(dx, dy);
        if (distance < nearest) {
            nearest = distance;
            best = int(i);
        }
    }
    return best;
}

int BlockHolding(const TextPage& tp, fz_point pt)
{
    int best = -1;
    float nearest = INFINITY;
    for (size_t i = 0; i < tp.blocks.size(); ++i) {
        const TextBlock& block = tp.blocks[i];
        if (!HoldsPoint(block.rect, pt))
            continue;
        bool holdsNested = false;
        for (size_t j = 0; j < tp.blocks.size() && !holdsNested; ++j)
            holdsNested =
                j != i && HoldsPoint(tp.blocks[j].rect, pt) && NestedIn(tp.blocks[j].rect, block.rect);
        if (holdsNested)
            continue;
        const fz_point at = fz_transform_point(pt, fz_invert_matrix(block.frame));
        float distance = block.lines.empty() ? 0 : INFINITY;
        for (const SourceLine& line : block.lines)
            distance = std::min(distance, std::fabs(at.y - (line.baseline - 0.3f * block.style.fontSize)));
        if (distance < nearest) {
            nearest = distance;
            best = int(i);
        }
    }
    return best;
}

bool PageHoldsReplacementTexts(fz_context* ctx, pdf_obj* pageObj)
{
    return HoldsReplacementTexts(ctx, pageObj);
}

} // namespace pdfcore

namespace {

// Two frames that turn text the same way (their offsets aside).
bool SameTurn(const fz_matrix& a, const fz_matrix& b)
{
    constexpr float kTurn = 1e-3f;
    return std::fabs(a.a - b.a) < kTurn && std::fabs(a.b - b.b) < kTurn && std::fabs(a.c - b.c) < kTurn &&
           std::fabs(a.d - b.d) < kTurn;
}

} // namespace

namespace pdfcore {

int ColumnNeighbour(const TextPage& tp, int index, bool after, fz_rect* gap)
{
    if (index < 0 || size_t(index) >= tp.blocks.size())
        return -1;
    const TextBlock& self = tp.blocks[size_t(index)];
    const fz_matrix toFrame = fz_invert_matrix(self.frame);
    const fz_rect own = fz_transform_rect(self.rect, toFrame);
    int best = -1;
    float nearest = INFINITY;
    fz_rect between = fz_empty_rect;
    for (size_t i = 0; i < tp.blocks.size(); ++i) {
        const TextBlock& other = tp.blocks[i];
        if (int(i) == index || !SameTurn(self.frame, other.frame) || other.text.empty())
            continue;
        const fz_rect r = fz_transform_rect(other.rect, toFrame);
        // Of one column: most of the narrower one lies over or under the other (a paragraph of
        // the column beside it does not).
        const float overlap = std::min(own.x1, r.x1) - std::max(own.x0, r.x0);
        if (overlap <= 0.5f * std::min(own.x1 - own.x0, r.x1 - r.x0))
            continue;
        // Wholly before it or after it (boxes of lines set close may meet a little).
        const float reach = 0.3f * std::min(self.style.fontSize, other.style.fontSize);
        const float distance = after ? r.y0 - own.y1 : own.y0 - r.y1;
        if (distance < -reach || distance >= nearest)
            continue;
        nearest = distance;
        best = int(i);
        const float x0 = std::max(own.x0, r.x0), x1 = std::min(own.x1, r.x1);
        between = after ? fz_make_rect(x0, own.y1, x1, r.y0) : fz_make_rect(x0, r.y1, x1, own.y0);
    }
    if (gap)
        *gap = between;
    return best;
}

// Whether the block's page lines stand on more than one row.
static bool WrapsLines(const TextBlock& block)
{
    for (const SourceLine& line : block.lines)
        if (std::fabs(line.baseline - block.lines.front().baseline) > 0.5f)
            return true;
    return false;
}

void AppendParagraph(TextBlock& into, const TextBlock& next)
{
    // Where next's frame stands in into's (the two turn the same way).
    const fz_point shift =
        fz_transform_point(fz_transform_point(fz_make_point(0, 0), next.frame), fz_invert_matrix(into.frame));
    const size_t before = into.text.size();
    const int lineBase = int(into.lines.size());
    // A paragraph of one or two rows cannot show that it was justified (no two full rows it goes
    // on from): joined to a justified one, it is justified as that one is.
    int rows = 0;
    for (size_t i = 0; i < into.lines.size(); ++i)
        rows += i == 0 || std::fabs(into.lines[i].baseline - into.lines[i - 1].baseline) > 0.5f ? 1 : 0;
    const bool intoJustified = into.style.alignment == 3, nextJustified = next.style.alignment == 3;
    if (into.style.alignment == 0 && nextJustified && rows <= 2)
        into.style.alignment = 3;
    // Styles: one entry a character, next's taken into into's palette.
    CharStyles& chars = into.chars;
    if (chars.styles.empty())
        chars.styles.assign(1, into.style);
    if (chars.styleOf.size() != before)
        chars.styleOf.assign(before, 0);
    const uint16_t breakStyle = before ? chars.styleOf.back() : 0;
    std::vector<uint16_t> taken(next.chars.styles.size(), 0);
    for (size_t k = 0; k < next.chars.styles.size(); ++k)
        taken[k] = Intern(chars, next.chars.styles[k], next.chars.PageFontOf(k));
    chars.styleOf.push_back(breakStyle);
    for (size_t i = 0; i < next.text.size(); ++i) {
        const size_t k = size_t(next.chars.At(i));
        chars.styleOf.push_back(k < taken.size() ? taken[k] : breakStyle);
    }
    // Pins: a block read from the page has one a character; one without them is laid out anew.
    TextPins& pins = into.pins;
    if (pins.chars.size() != before)
        pins.chars.assign(before, CharPin{});
    CharPin lineBreak;
    lineBreak.line = kJoiningChar;
    pins.chars.push_back(lineBreak);
    const int spanBase = int(pins.spans.size());
    const bool pinned = next.pins.chars.size() == next.text.size();
    for (size_t i = 0; i < next.text.size(); ++i) {
        CharPin pin = pinned ? next.pins.chars[i] : CharPin{};
        pin.indent += shift.x;
        pin.limit += shift.x;
        pin.wrap += shift.x;
        pin.baseline += shift.y;
        if (pin.line >= 0)
            pin.line += lineBase;
        if (pin.span >= 0)
            pin.span += spanBase;
        pins.chars.push_back(pin);
    }
    pins.spans.insert(pins.spans.end(), next.pins.spans.begin(), next.pins.spans.end());
    if (!next.pins.lineEnds.empty()) {
        pins.lineEnds.resize(size_t(lineBase), NAN);
        for (float end : next.pins.lineEnds)
            pins.lineEnds.push_back(end + shift.x);
    }
    // The page's glyphs and lines of both, so that an edit takes out next's as well.
    for (const SourceLine& line : next.lines) {
        SourceLine moved = line;
        moved.x += shift.x;
        moved.baseline += shift.y;
        into.lines.push_back(moved);
    }
    for (const GlyphMark& g : next.glyphs) {
        GlyphMark moved = g;
        moved.line += g.line >= 0 ? lineBase : 0;
        into.glyphs.push_back(moved);
    }
    std::stable_sort(into.glyphs.begin(), into.glyphs.end(),
                     [](const GlyphMark& a, const GlyphMark& b) { return a.x < b.x; });
    into.text += U'\n';
    into.text += next.text;
    // The paragraph is as wide as the one of the two whose lines wrap (a paragraph of one row may
    // reach to the page's margin), or the justified one (its width is its lines' true end), else
    // the wider.
    const bool intoWraps = WrapsLines(into), nextWraps = WrapsLines(next);
    if (nextWraps && !intoWraps)
        into.wrap = shift.x + next.wrap;
    else if (nextWraps == intoWraps && intoJustified != nextJustified)
        into.wrap = intoJustified ? into.wrap : shift.x + next.wrap;
    else if (nextWraps == intoWraps)
        into.wrap = std::max(into.wrap, shift.x + next.wrap);
    into.rect = fz_union_rect(into.rect, next.rect);
}

} // namespace pdfcore
