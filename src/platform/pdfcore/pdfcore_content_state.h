#pragma once
// What the page-content families keep per document, beside MuPDF's objects: the image draws of
// the pages asked about, with the engine's image ids. All of it is a cache of the content: it is
// keyed by the content streams it was read from and dropped after every undo and redo.

#include "pdfcore_rewrite.h"

#include <unordered_map>
#include <vector>

namespace pdfcore {

struct PageImages
{
    uint64_t key = 0;             // ContentKey of the content the entry describes
    bool drawsValid = false;      // false: ids known, draws still to be read
    std::vector<ImageDraw> draws; // in drawing order
    std::vector<int32_t> ids;     // engine image id of each draw (same order)
};

struct ContentState
{
    std::unordered_map<int, PageImages> images; // by page object number
    int32_t nextImageId = 1;                    // ids are never reused within a session
};

// The document's content state, made on first use.
ContentState& ContentOf(Document* doc);

// The topmost image drawn by the page's own content under the point (page coordinates).
bool FindImageAt(fz_context* ctx, Document* doc, int page, fz_point pt, int32_t* imageId);

} // namespace pdfcore
