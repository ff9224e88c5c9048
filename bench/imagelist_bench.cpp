// Memory and time of the Image to PDF list with large photos, generated here (JPEG, 6000 x 4000,
// 24 megapixels, as a phone takes them).
//   imagelist_bench [count] [--full]
// Every card is asked for its picture (as if all were on screen); the bench reports the time until
// every thumbnail is there, the longest time the GUI thread did not answer (a timer every 10 ms),
// and the process's peak and final memory. --full reads each picture whole on the GUI thread and
// keeps it, for comparison with a list that does so.

#include <cimagelistmodel.h>
#include <cimagelistview.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// A kB figure of /proc/self/status ("VmHWM", "VmRSS").
long statusKb(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void writePhoto(const QString& path, int seed)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x / 24 + seed * 40) & 255, (y / 16) & 255, ((x ^ y) + seed) & 255);
    }
    QPainter(&image).drawText(100, 100, QString::number(seed));
    image.save(path, "JPG", 90);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 && args.at(1).toInt() > 0 ? args.at(1).toInt() : 20;
    const bool full = args.contains(QStringLiteral("--full"));

    QTemporaryDir dir;
    QStringList photos;
    for (int i = 0; i < qMin(count, 20); ++i) {
        photos << dir.filePath(QStringLiteral("photo_%1.jpg").arg(i));
        writePhoto(photos.last(), i);
    }
    // More photos than 20 are copies under their own names (the list takes each file once).
    for (int i = 20; i < count; ++i) {
        photos << dir.filePath(QStringLiteral("photo_%1.jpg").arg(i));
        QFile::copy(photos.at(i % 20), photos.last());
    }
    // The peak so far is the photo making's: start the count afresh (Linux resets it on "5").
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const long baseKb = statusKb("VmRSS:");
    std::printf("%d photos of 6000 x 4000 (%.1f MB of JPEG each)\n", count,
                QFileInfo(photos.first()).size() / 1048576.0);

    CImageListView view(nullptr);
    auto* model = new CImageListModel(&view);
    view.setModel(model);
    view.resize(900, 700);
    view.show();

    qint64 longestStall = 0;
    QElapsedTimer tick;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { longestStall = qMax(longestStall, tick.restart()); });
    QList<QImage> kept;
    QElapsedTimer timer;
    timer.start();
    tick.start();
    probe.start(10);
    for (const QString& photo : photos)
        model->AddItem(photo);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (full)
            kept << QImageReader(photos.at(row)).read();
        else
            model->index(row).data(CImageListModel::kImageRole);
        app.processEvents();
    }
    while (!model->ThumbnailsIdle())
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    app.processEvents();
    const qint64 ms = timer.elapsed();
    int shown = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        shown += !model->index(row).data(CImageListModel::kImageRole).value<QImage>().isNull() || full;
    std::printf("%s: %d of %d pictures in %.2f s; longest GUI stall %lld ms\n",
                full ? "whole pictures on the GUI thread" : "thumbnails off the GUI thread", shown, count,
                ms / 1000.0, longestStall);
    std::printf("memory: peak %.0f MB, now %.0f MB (%.0f MB above the start)\n", statusKb("VmHWM:") / 1024.0,
                statusKb("VmRSS:") / 1024.0, (statusKb("VmRSS:") - baseKb) / 1024.0);
    return shown == count ? 0 : 1;
}
