// Streams MuPDF reads whole, kept no larger than their bytes.
//
// MuPDF reads a stream it keeps whole (an embedded font program, a colour profile, a function) into
// a buffer made three times the stream's compressed length, doubled whenever it fills, and keeps
// the buffer as it is: a font program, which compresses to a half or more of its size (the
// encrypted part of a Type 1 program hardly at all), keeps a buffer about half unused for as long
// as the font is kept. Every font a page loads so grew the drawing thread's heap by that unused room
// as well, into fresh memory the kernel must clear: on a manual of music examples, whose pages each
// load font subsets of their own (1,777 font objects on its first 400 pages), one thread drawing
// those pages took 7,099 page faults, and 4,748 with the buffers cut. The engine library is linked
// so that MuPDF's call comes here (the linker's --wrap), and the buffer is cut to its bytes once
// read: the C library splits the unused room off where the buffer lies, in place, and serves the
// next blocks from it.

#include <mupdf/fitz.h>

extern "C" {
// MuPDF's own: the linker gives it this name when it sends the engine's calls here.
fz_buffer* __real_fz_read_best(fz_context* ctx, fz_stream* stm, size_t initial, int* truncated,
                               size_t worst_case);
}

namespace {

// Room below this is left: a block shrunk by less serves nothing else.
constexpr size_t kSmallestRoom = 4096;

} // namespace

extern "C" __attribute__((visibility("hidden"))) fz_buffer*
__wrap_fz_read_best(fz_context* ctx, fz_stream* stm, size_t initial, int* truncated, size_t worst_case)
{
    fz_buffer* buf = __real_fz_read_best(ctx, stm, initial, truncated, worst_case);
    // Only a buffer this call made and alone holds: nobody else may keep a pointer into its bytes.
    if (buf && buf->refs == 1 && !buf->shared && buf->len > 0 && buf->cap - buf->len >= kSmallestRoom) {
        fz_try(ctx)
        {
            fz_trim_buffer(ctx, buf);
        }
        fz_catch(ctx)
        {
            // The buffer is whole as it was: only its unused room stays.
        }
    }
    return buf;
}
