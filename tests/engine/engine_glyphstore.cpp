// The process's store of glyph outlines: what one context kept of a font program's glyph, any other
// finds under that program's number and that glyph id only, also while threads keep and find at once.

#include "kvtest.h"
#include "pdfcore_glyphstore.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Program numbers far above any the engine gives out in this process.
constexpr uint32_t kFontA = 0xfff00001u;
constexpr uint32_t kFontB = 0xfff00002u;

// A one-contour outline whose points tell the font and the glyph it was made for.
struct MadeOutline
{
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    short lastPoint = 0;
};

MadeOutline OutlineFor(uint32_t font, int gid, int variant = 0)
{
    MadeOutline made;
    const int count = 3 + gid % 5;
    for (int i = 0; i < count; ++i)
        made.points.push_back(FT_Vector{FT_Pos(font % 1000) * 64 + i, FT_Pos(gid) * 64 + variant * 7 + i});
    made.tags.assign(size_t(count), FT_CURVE_TAG_ON);
    made.lastPoint = short(count - 1);
    return made;
}

bool Keep(uint32_t font, int gid, MadeOutline& made)
{
    FT_Outline outline{};
    outline.n_points = short(made.points.size());
    outline.n_contours = 1;
    outline.points = made.points.data();
    outline.tags = made.tags.data();
    outline.contours = &made.lastPoint;
    return pdfcore::KeepOutline(font, gid, outline);
}

// 1: the store holds the glyph's own outline; 0: none; -1: another outline.
int Found(FT_Library library, uint32_t font, int gid, const MadeOutline& expected)
{
    FT_Glyph glyph = pdfcore::KeptOutlineGlyph(library, font, gid);
    if (!glyph)
        return 0;
    const FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    bool same = size_t(outline.n_points) == expected.points.size() && outline.n_contours == 1 &&
                outline.contours[0] == expected.lastPoint;
    for (size_t i = 0; same && i < expected.points.size(); ++i)
        same = outline.points[i].x == expected.points[i].x && outline.points[i].y == expected.points[i].y &&
               outline.tags[i] == expected.tags[i];
    FT_Done_Glyph(glyph);
    return same ? 1 : -1;
}

} // namespace

class EngineGlyphStoreTest : public QObject
{
    Q_OBJECT

private:
    FT_Library m_library = nullptr;

private slots:
    void initTestCase() { QCOMPARE(FT_Init_FreeType(&m_library), 0); }
    void cleanupTestCase() { FT_Done_FreeType(m_library); }

    // Each outline is found under its own program and glyph, under no other; the first kept of a
    // glyph stays.
    void outlinesAreFoundUnderTheirOwnGlyph()
    {
        MadeOutline a7 = OutlineFor(kFontA, 7);
        MadeOutline a8 = OutlineFor(kFontA, 8);
        MadeOutline b7 = OutlineFor(kFontB, 7);
        QVERIFY(Keep(kFontA, 7, a7));
        QVERIFY(Keep(kFontA, 8, a8));
        QVERIFY(Keep(kFontB, 7, b7));
        MadeOutline again = OutlineFor(kFontA, 7, 1);
        QVERIFY(Keep(kFontA, 7, again)); // kept already

        QCOMPARE(Found(m_library, kFontA, 7, a7), 1);
        QCOMPARE(Found(m_library, kFontA, 8, a8), 1);
        QCOMPARE(Found(m_library, kFontB, 7, b7), 1);
        QCOMPARE(Found(m_library, kFontA, 9, a7), 0);
        QCOMPARE(Found(m_library, kFontB, 8, a8), 0);
        QCOMPARE(Found(m_library, 0, 7, a7), 0); // no program number: nothing kept
        QVERIFY(!Keep(0, 7, a7));
    }

    // Threads keep glyphs of their own and find all the others' as they come: every outline found is
    // the one kept under that glyph.
    void threadsKeepAndFindAtOnce()
    {
        constexpr int kThreads = 6;
        constexpr int kGlyphs = 400;
        const uint32_t font = kFontB + 1;
        std::atomic<int> wrong{0};
        std::atomic<int> found{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int gid = t; gid < kGlyphs; gid += kThreads) {
                    MadeOutline made = OutlineFor(font, gid);
                    if (!Keep(font, gid, made))
                        ++wrong;
                    for (int other = 0; other < kGlyphs; other += 37) {
                        const int answer = Found(m_library, font, other, OutlineFor(font, other));
                        wrong += answer < 0 ? 1 : 0;
                        found += answer > 0 ? 1 : 0;
                    }
                }
            });
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(wrong.load(), 0);
        QVERIFY(found.load() > 0);
        for (int gid = 0; gid < kGlyphs; ++gid)
            QCOMPARE(Found(m_library, font, gid, OutlineFor(font, gid)), 1);
    }
};

KVTEST_MAIN(EngineGlyphStoreTest)
#include "engine_glyphstore.moc"
