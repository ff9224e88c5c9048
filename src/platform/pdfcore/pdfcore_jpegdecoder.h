#pragma once
// A JPEG image's rows decoded by libjpeg straight from its compressed bytes, the way MuPDF reads a
// DCT-encoded PDF image (the same colour transform rules, so the same samples), but without
// MuPDF's stream copies: rows go straight into the caller's memory, in the sample layout the caller
// asks for, and rows or columns the caller does not want are skipped rather than converted.

#include <cstddef>
#include <memory>

namespace pdfcore {

class JpegDecoder
{
public:
    // What each decoded pixel is made of.
    enum class Samples
    {
        Native, // the image's own components: one grey byte, or red, green and blue
        Rgba,   // red, green, blue and an opaque alpha (grey images repeat the grey)
    };

    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the header of the JPEG in data (which must outlive the decoder) and starts decoding.
    // colorTransform is the PDF's /ColorTransform (-1 when absent). Answers false, having decoded
    // nothing, when the data is not a JPEG of width x height pixels with the given number of
    // components (1 or 3). Throws EngineError when the data is damaged.
    bool Open(const unsigned char* data, size_t size, int colorTransform, int width, int height,
              int components, Samples samples);

    // Decodes only the columns from x0 on, count of them; the decoder may widen that to the
    // JPEG's block grid. Call before the first row. Throws EngineError.
    void KeepColumns(int x0, int count);
    // The first column and the number of columns each decoded row holds.
    int FirstColumn() const;
    int Columns() const;
    // Bytes a decoded pixel.
    int PixelBytes() const;

    // Passes over the next count rows without converting them. Throws EngineError.
    void SkipRows(int count);
    // Decodes the next count rows into rows[0..count). A JPEG that ends early gives the rest of
    // its rows as libjpeg fills them in, as MuPDF does. Throws EngineError.
    void ReadRows(unsigned char* const* rows, int count);

    struct State; // libjpeg's error callback reaches it

private:
    bool Start(const unsigned char* data, size_t size, int colorTransform, int width, int height,
               int components, Samples samples);

    std::unique_ptr<State> m_state;
};

} // namespace pdfcore
