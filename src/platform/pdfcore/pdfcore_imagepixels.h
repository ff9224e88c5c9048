#pragma once
// The pixels of an image as an engine bitmap, decoded no larger than asked for.
//
// Images in real files can be far larger than anything shown of them (a scanned map of a hundred
// million pixels in a file of two megabytes). The common kind (8 bits a component, grey or RGB,
// no palette, colour key or decode array) is decoded a strip of rows at a time, straight from its
// compressed data into the bitmap, so that the image never exists decoded in full beside it; JPEG
// rows come from libjpeg itself, rows above the area skipped undecoded, and an opaque RGB JPEG
// lands in the bitmap as it is decoded. Other kinds are decoded once, whole, and copied.

#include "pdfcore_internal.h"

namespace pdfcore {

// The pixels of image inside area (image pixels, top row first) as an RGBA bitmap, colours not
// premultiplied; a soft mask becomes the alpha, and an image mask paints black. Null when area
// holds no pixel of the image or more than PDFCORE_MAX_IMAGE_PIXELS, or the image does not decode.
// Never throws.
PDFCORE_BITMAP* ImagePixels(fz_context* ctx, fz_image* image, const fz_irect& area);

// Whether an image of w x h pixels is within PDFCORE_MAX_IMAGE_PIXELS.
bool AcceptedImageSize(int w, int h);

} // namespace pdfcore
