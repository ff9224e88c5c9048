// Glyph pictures and outlines kept for the whole process.
//
// Each reader of a document has a context of its own, so its own fonts, faces and glyph cache: four
// threads drawing the pages of one file draw every glyph four times over, each time decoding its
// outline and filling it. MuPDF's objects cannot be shared between the contexts (each reference
// count would take a lock the threads contend for), but a picture is only bytes. Where the engine
// fills a glyph itself (pdfcore_glyphoutlines.cpp) it keeps the picture here, in plain memory under
// locks of its own, and a context that misses the glyph in its own cache takes the picture from here.
// A face that must fill a picture not kept takes the glyph's outline from here when a face of the
// same program loaded it before (a document names one font program again on each of its pages).
//
// A picture is found by the identity of the font program, never by anything a document names it by:
// two faces share pictures only when their programs are byte for byte the same, compared in full
// with a copy the store keeps, at the same face index; so a font edited or a file replaced on disk
// gives new pictures. Pictures and outlines are copies: a document closed takes nothing from the
// store, and the store refers to no context.

#include "pdfcore_glyphstore.h"

#include "pdfcore_facedata.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// Enough for the glyphs of many pages at several scales; the pictures of 96 dpi text are a hundred
// or two bytes each.
constexpr size_t kDefaultBudget = 16u << 20;
// What a kept picture costs beside its pixels: its list and table entries and its shared block.
constexpr size_t kEntryBytes = 160;
// Pictures larger than this (huge type) are not kept, so that a few of them do not empty the store.
constexpr size_t kLargestPicture = 64u << 10;
// Shards with locks of their own, so that threads seldom wait for each other.
constexpr size_t kShards = 64;

std::atomic<size_t> g_budget{kDefaultBudget};

struct KeyHash
{
    size_t operator()(const pdfcore::GlyphKey& key) const
    {
        uint64_t h = (uint64_t(key.font) << 32) ^ uint32_t(key.gid);
        const auto mix = [&h](uint64_t value) {
            h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
            h *= 0xbf58476d1ce4e5b9ull;
            h ^= h >> 31;
        };
        for (uint32_t word : key.transform)
            mix(word);
        mix(uint32_t(key.aa));
        return size_t(h);
    }
};

struct Shard
{
    using Entry = std::pair<pdfcore::GlyphKey, std::shared_ptr<const pdfcore::GlyphPicture>>;

    std::mutex mutex;
    std::list<Entry> recent; // most recently used first
    std::unordered_map<pdfcore::GlyphKey, std::list<Entry>::iterator, KeyHash> entries;
    size_t bytes = 0;

    // Mutex held.
    void DropBeyond(size_t budget)
    {
        while (bytes > budget && !recent.empty()) {
            bytes -= Cost(*recent.back().second);
            entries.erase(recent.back().first);
            recent.pop_back();
        }
    }

    static size_t Cost(const pdfcore::GlyphPicture& picture) { return picture.pixels.size() + kEntryBytes; }
};

std::array<Shard, kShards>& Shards()
{
    // Never destroyed: threads may still draw while the process ends.
    static auto* shards = new std::array<Shard, kShards>;
    return *shards;
}

Shard& ShardOf(const pdfcore::GlyphKey& key)
{
    return Shards()[(KeyHash()(key) >> 7) % kShards];
}

// The programs the store knows, each under a number of its own. A program is found by a hash of its
// bytes and then compared byte for byte with a copy kept here, so two faces share a number only when
// their programs are the same bytes at the same face index. Numbers are never given twice: when the
// copies outgrow their budget they are all let go, and faces that come later get new numbers (the
// pictures under the old ones stay right for the faces that hold them, until dropped).
class ProgramNumbers
{
public:
    // 0 when the program is too large to keep a copy of, or memory ran out. The copies are compared
    // and made outside the lock (a program is up to megabytes); two threads that meet a new program at
    // once may each give it a number of its own, which the numbers allow.
    uint32_t NumberOf(const unsigned char* bytes, size_t size, long index)
    {
        if (size > kLargestProgram)
            return 0;
        const size_t hash =
            std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes), size));
        std::vector<std::shared_ptr<const Program>> candidates;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto range = m_programs.equal_range(hash);
            for (auto it = range.first; it != range.second; ++it)
                candidates.push_back(it->second);
        }
        for (const auto& program : candidates)
            if (program->index == index && program->bytes.size() == size &&
                std::memcmp(program->bytes.data(), bytes, size) == 0)
                return program->number;
        auto program = std::make_shared<Program>();
        program->bytes.assign(bytes, bytes + size);
        program->index = index;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bytes + size > kProgramsBudget) {
            m_programs.clear();
            m_bytes = 0;
        }
        program->number = ++m_lastNumber;
        m_programs.emplace(hash, program);
        m_bytes += size;
        return program->number;
    }

private:
    static constexpr size_t kLargestProgram = 8u << 20;
    static constexpr size_t kProgramsBudget = 8u << 20;

    struct Program
    {
        std::vector<unsigned char> bytes;
        long index = 0;
        uint32_t number = 0;
    };

    std::mutex m_mutex;
    std::unordered_multimap<size_t, std::shared_ptr<const Program>> m_programs;
    size_t m_bytes = 0;
    uint32_t m_lastNumber = 0;
};

ProgramNumbers& Programs()
{
    static auto* programs = new ProgramNumbers;
    return *programs;
}

// The outlines every context loaded, by program number and glyph id, in shards with locks of their
// own; an outline is copied before its shard's lock is taken.
class Outlines
{
public:
    struct Outline
    {
        std::vector<FT_Vector> points;
        std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags;
        std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> contours;
        int flags = 0;
    };

    const Outline* Find(uint32_t font, int gid)
    {
        const uint64_t key = Key(font, gid);
        Shard& shard = ShardOf(key);
        std::lock_guard<std::mutex> lock(shard.mutex);
        const auto found = shard.outlines.find(key);
        return found == shard.outlines.end() ? nullptr : &found->second;
    }

    bool Keep(uint32_t font, int gid, const FT_Outline& outline)
    {
        const size_t points = size_t(outline.n_points);
        const size_t contours = size_t(outline.n_contours);
        const size_t bytes =
            points * (sizeof(FT_Vector) + 1) + contours * sizeof(*outline.contours) + kEntryBytes;
        const uint64_t key = Key(font, gid);
        Shard& shard = ShardOf(key);
        {
            std::lock_guard<std::mutex> lock(shard.mutex);
            if (shard.outlines.count(key))
                return true;
        }
        if (m_bytes.load(std::memory_order_relaxed) + bytes > kBudget)
            return false;
        Outline kept;
        kept.points.assign(outline.points, outline.points + points);
        kept.tags.assign(outline.tags, outline.tags + points);
        kept.contours.assign(outline.contours, outline.contours + contours);
        kept.flags = outline.flags;
        std::lock_guard<std::mutex> lock(shard.mutex);
        if (shard.outlines.count(key))
            return true;
        if (m_bytes.fetch_add(bytes) + bytes > kBudget) {
            m_bytes.fetch_sub(bytes);
            return false;
        }
        shard.outlines.emplace(key, std::move(kept));
        return true;
    }

private:
    static constexpr size_t kBudget = 16u << 20;

    struct Shard
    {
        std::mutex mutex;
        // Entries never move nor go, so a found outline may be read after the lock is let go.
        std::unordered_map<uint64_t, Outline> outlines;
    };

    static uint64_t Key(uint32_t font, int gid) { return (uint64_t(font) << 32) | uint32_t(gid); }
    Shard& ShardOf(uint64_t key) { return m_shards[((key * 0x9e3779b97f4a7c15ull) >> 32) % kShards]; }

    std::array<Shard, kShards> m_shards;
    std::atomic<size_t> m_bytes{0};
};

Outlines& KeptOutlines()
{
    static auto* outlines = new Outlines;
    return *outlines;
}

} // namespace

bool pdfcore::GlyphKey::operator==(const GlyphKey& other) const
{
    return font == other.font && gid == other.gid && aa == other.aa &&
           std::memcmp(transform, other.transform, sizeof(transform)) == 0;
}

uint32_t pdfcore::GlyphFontId(FT_FaceRec_* face)
{
    FaceData* data = GetFaceData(face);
    if (!data)
        return 0;
    if (data->fontIdKnown)
        return data->fontId;
    data->fontIdKnown = true;
    const FT_Stream stream = face->stream;
    if (!stream || !stream->base || stream->size == 0)
        return 0;
    try {
        data->fontId = Programs().NumberOf(stream->base, stream->size, face->face_index);
    } catch (...) {
        data->fontId = 0;
    }
    return data->fontId;
}

std::shared_ptr<const pdfcore::GlyphPicture> pdfcore::FindGlyphPicture(const GlyphKey& key)
{
    Shard& shard = ShardOf(key);
    std::lock_guard<std::mutex> lock(shard.mutex);
    const auto found = shard.entries.find(key);
    if (found == shard.entries.end())
        return nullptr;
    shard.recent.splice(shard.recent.begin(), shard.recent, found->second);
    return found->second->second;
}

void pdfcore::KeepGlyphPicture(const GlyphKey& key, std::shared_ptr<const GlyphPicture> picture)
{
    if (!picture || picture->pixels.size() > kLargestPicture)
        return;
    Shard& shard = ShardOf(key);
    const size_t budget = g_budget.load(std::memory_order_relaxed) / kShards;
    std::lock_guard<std::mutex> lock(shard.mutex);
    if (shard.entries.count(key))
        return;
    shard.recent.emplace_front(key, std::move(picture));
    try {
        shard.entries.emplace(key, shard.recent.begin());
    } catch (...) {
        shard.recent.pop_front();
        throw;
    }
    shard.bytes += Shard::Cost(*shard.recent.front().second);
    shard.DropBeyond(budget);
}

void pdfcore::SetGlyphStoreBudget(size_t bytes)
{
    g_budget.store(bytes, std::memory_order_relaxed);
    for (Shard& shard : Shards()) {
        std::lock_guard<std::mutex> lock(shard.mutex);
        shard.DropBeyond(bytes / kShards);
    }
}

size_t pdfcore::GlyphStoreBudget()
{
    return g_budget.load(std::memory_order_relaxed);
}

size_t pdfcore::GlyphStoreBytes()
{
    size_t bytes = 0;
    for (Shard& shard : Shards()) {
        std::lock_guard<std::mutex> lock(shard.mutex);
        bytes += shard.bytes;
    }
    return bytes;
}

FT_GlyphRec_* pdfcore::KeptOutlineGlyph(FT_LibraryRec_* library, uint32_t font, int gid)
{
    if (!font)
        return nullptr;
    const Outlines::Outline* kept = nullptr;
    try {
        kept = KeptOutlines().Find(font, gid);
    } catch (...) {
    }
    if (!kept)
        return nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_New_Glyph(library, FT_GLYPH_FORMAT_OUTLINE, &glyph) != 0)
        return nullptr;
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    if (FT_Outline_New(library, FT_UInt(kept->points.size()), FT_Int(kept->contours.size()), &outline) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    std::copy(kept->points.begin(), kept->points.end(), outline.points);
    std::copy(kept->tags.begin(), kept->tags.end(), outline.tags);
    std::copy(kept->contours.begin(), kept->contours.end(), outline.contours);
    // The outline owns its arrays, as FreeType's copy of a loaded glyph does.
    outline.flags = (kept->flags & ~FT_OUTLINE_OWNER) | FT_OUTLINE_OWNER;
    return glyph;
}

bool pdfcore::KeepOutline(uint32_t font, int gid, const FT_Outline_& outline)
{
    if (!font)
        return false;
    try {
        return KeptOutlines().Keep(font, gid, outline);
    } catch (...) {
        return false;
    }
}
