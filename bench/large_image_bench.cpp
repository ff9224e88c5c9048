// Time and peak memory of taking the pixels of one very large image and of cropping it, as the
// element editor calls them (copy or save of the image, crop).
//
//   large_image_bench [width height]   (default 10000 x 7500 pixels, a JPEG of a few megabytes)
//
// The document is written first, the JPEG a row at a time, so the bench itself never holds the
// image. Peak memory is the process's resident peak (VmHWM), reset before each step.

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

// A JPEG of a soft pattern with some detail, written a row at a time.
QByteArray PatternJpeg(int width, int height)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 40, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            row[size_t(x) * 3] = uint8_t((x / 40 + y / 40) % 2 ? 220 : 40);
            row[size_t(x) * 3 + 1] = uint8_t(x * 255 / width);
            row[size_t(x) * 3 + 2] = uint8_t(y * 255 / height);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray out(reinterpret_cast<const char*>(data), int(size));
    jpeg_destroy_compress(&info);
    free(data);
    return out;
}

// One A4 page that shows the image over most of its area.
QByteArray DocumentWithImage(int width, int height)
{
    const QByteArray jpeg = PatternJpeg(width, height);
    const QByteArray content = "q 500 0 0 375 50 300 cm /Im1 Do Q";
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
            << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /Contents 4 0 R "
               "/Resources << /XObject << /Im1 5 0 R >> >> >>"
            << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"
            << "<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(width) + " /Height " +
                   QByteArray::number(height) +
                   " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode " + "/Length " +
                   QByteArray::number(jpeg.size()) + " >>\nstream\n" + jpeg + "\nendstream";
    QByteArray out = "%PDF-1.7\n";
    std::vector<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// The processor time the process has used, in milliseconds: on a loaded machine it says more than
// the wall clock.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The process's resident peak in megabytes, and its reset.
double PeakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int width = argc > 2 ? atoi(argv[1]) : 10000;
    const int height = argc > 2 ? atoi(argv[2]) : 7500;
    PDFCORE_INIT_INFO init{};
    PDFCORE_Init(&init);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large-image.pdf"));
    {
        QFile file(path);
        const QByteArray bytes = DocumentWithImage(width, height);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        std::printf("image %d x %d (%.1f Mpixels) in a file of %.2f MB\n", width, height,
                    double(width) * height / 1e6, bytes.size() / 1048576.0);
    }
    PdfDocument doc(true);
    if (doc.LoadFile(QFile::encodeName(path).constData(), "") != 0)
        return 1;
    PDFCORE_PAGE_ELEMENT element{};
    if (!doc.GetPageElementAtPos(0, PDFCORE_POINT{300, 300}, &element) ||
        element.kind != PDFCORE_ELEMENT_IMAGE) {
        std::fprintf(stderr, "no image found\n");
        return 1;
    }
    int32_t id = element.index;
    const double base = PeakMb();
    std::printf("%-34s %10s %10s %12s\n", "step", "ms", "cpu ms", "peak MB");
    std::printf("%-34s %10s %10s %12.0f\n", "document open", "", "", base);

    ResetPeak();
    QElapsedTimer timer;
    timer.start();
    double cpu = CpuMs();
    {
        const PdfBitmapPtr bitmap = doc.GetImageBitmap(0, &id);
        std::printf("%-34s %10lld %10.0f %12.0f  %s\n", "GetImageBitmap (whole image)", timer.elapsed(),
                    CpuMs() - cpu, PeakMb(),
                    bitmap ? qPrintable(QStringLiteral("%1 x %2")
                                            .arg(PDFCORE_GetBitmapWidth(bitmap.get()))
                                            .arg(PDFCORE_GetBitmapHeight(bitmap.get())))
                           : "refused");
    }
    const PDFCORE_RECT rect = doc.GetImageRect(0, &id);
    const float w = rect.right - rect.left, h = rect.bottom - rect.top;
    const PDFCORE_RECT quarter{rect.left + w / 4, rect.top + h / 4, rect.right - w / 4, rect.bottom - h / 4};
    ResetPeak();
    timer.restart();
    cpu = CpuMs();
    const bool cropped = doc.CropImage(0, &id, quarter);
    std::printf("%-34s %10lld %10.0f %12.0f  %s\n", "CropImage (the middle quarter)", timer.elapsed(),
                CpuMs() - cpu, PeakMb(), cropped ? "done" : "refused");
    return 0;
}
