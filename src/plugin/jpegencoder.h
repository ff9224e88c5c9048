#pragma once

#include <QByteArray>
#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

// Writes JPEG through libjpeg a band of rows at a time, into a file or into memory.
class JpegEncoder
{
public:
    // components: 1 (grey) or 3 (RGB); dpi 0 writes no density.
    JpegEncoder(int width, int height, int components, int quality, int dpi);
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    void startFile(FILE* file);
    void startMemory();
    void writeRows(const unsigned char* samples, int rows, int stride);
    // Ends the picture; the bytes when it was written into memory.
    QByteArray finish();

    // One picture into memory.
    static QByteArray encode(const unsigned char* samples, int width, int height, int components, int stride,
                             int quality);

private:
    struct ErrorManager
    {
        jpeg_error_mgr base;
        jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    };
    static void onError(j_common_ptr info);
    void start();

    jpeg_compress_struct m_info{};
    ErrorManager m_error{};
    unsigned char* m_memory = nullptr;
    unsigned long m_memorySize = 0;
    int m_quality;
    int m_dpi;
    bool m_started = false;
};
