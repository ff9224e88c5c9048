#pragma once

// MuPDF's stream on a document's file, read by position.
//
// MuPDF jumps from object to object as it reads a document; its stream on a C file seeks the file
// and refills a small buffer for every object, two or three system calls each. This stream reads
// with pread (no seek of its own, so no shared offset to guard) and, on a private copy, serves a
// jump that lands in what it read last from memory.

extern "C" {
#include <mupdf/fitz.h>
}

#include <atomic>

namespace pdfcore {

// What a positional stream reads: the descriptor in fd, whichever it holds at the time of each
// read. Its owner may point it at another descriptor with the same bytes (a private copy made after
// the open), and must keep every descriptor it held open as long as the stream lives.
struct StreamSource
{
    std::atomic<int> fd{-1};
    // Whether fd is a private copy nobody writes: what was read from it stays true, so a jump back
    // into the bytes read last is served from memory. A file others may write is read anew.
    std::atomic<bool> fixed{false};
};

// A stream on source (which must outlive it). Throws a MuPDF error when it cannot be made.
fz_stream* OpenPositionalStream(fz_context* ctx, const StreamSource* source);

} // namespace pdfcore
