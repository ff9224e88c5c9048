#pragma once
// Engine bitmaps shown as Qt images.

#include "oxpdf_global.h"
#include "pdfhandles.h"

#include <QImage>

// The bitmap as an image that takes it over and frees it with the image's last copy: its pixels are
// never copied. A null image for an empty or unusable bitmap.
OXPDF_EXPORT QImage TakeBitmapImage(PdfBitmapPtr bitmap, QImage::Format format);
