#pragma once

#include <QFile>
#include <QString>
#include <memory>

class JpegEncoder;
class MuContext;
struct fz_output;
struct fz_band_writer;
typedef struct tiff TIFF;

// Writes one RGB picture a band of rows at a time in PNG (MuPDF), JPEG (libjpeg), BMP (our own
// writer) or TIFF (libtiff, deflate), with the resolution in the file, so a picture of many pages
// never needs all its pixels in memory at once.
class ImageWriter
{
public:
    enum Format
    {
        Png,
        Jpeg,
        Bmp,
        Tiff
    };
    // "png", "jpg"/"jpeg", "bmp", "tiff"/"tif"; false for any other name.
    static bool formatFromName(const QString& name, Format* format);
    static QString suffix(Format format);
    // The largest picture height the format allows.
    static int maxHeight(Format format);

    ImageWriter(MuContext& mu, Format format, const QString& path, int width, int height, int dpi);
    ~ImageWriter();

    // rows of width * 3 bytes (RGB), stride bytes apart.
    void writeRows(const unsigned char* samples, int rows, int stride);
    void finish();

private:
    void abandon();

    MuContext& m_mu;
    Format m_format;
    QString m_path;
    int m_width;
    int m_height;
    int m_written = 0;
    bool m_finished = false;
    fz_output* m_output = nullptr;
    fz_band_writer* m_band = nullptr;
    FILE* m_file = nullptr;
    std::unique_ptr<JpegEncoder> m_jpeg;
    QFile m_bmp;
    TIFF* m_tiff = nullptr;
};
