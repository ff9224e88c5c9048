/*
 * Checks that an engine bitmap can hold four bytes per pixel, then moves its ownership into a
 * QImage.
 */
#include "bitmapimage.h"

QImage TakeBitmapImage(PdfBitmapPtr bitmap, QImage::Format format)
{
    if (!bitmap)
        return QImage();
    const int width = PDFCORE_GetBitmapWidth(bitmap.get());
    const int height = PDFCORE_GetBitmapHeight(bitmap.get());
    const int stride = PDFCORE_GetBitmapStride(bitmap.get());
    unsigned char* data = PDFCORE_GetBitmapData(bitmap.get());
    if (!data || width <= 0 || height <= 0 || stride < width * 4)
        return QImage();
    PDFCORE_BITMAP* owned = bitmap.release();
    QImage image(
        data, width, height, stride, format,
        [](void* info) { PDFCORE_DestroyBitmap(static_cast<PDFCORE_BITMAP*>(info)); }, owned);
    // A null image never runs the cleanup function, so the bitmap released above is freed here.
    if (image.isNull())
        PDFCORE_DestroyBitmap(owned);
    return image;
}
