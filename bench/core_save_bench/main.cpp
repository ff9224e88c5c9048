// How long the document core takes to save a large document: the write to "<path>.tmp", the flush to
// disk, the rename and the reopen in the renderers, against MuPDF's own "mutool clean" writing the same
// file in the same run.
//
//   core_save_bench [file.pdf] [runs]   (the file defaults to the c++-annotations manual)

#include "cpdfcore.h"
#include "pdfdocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* const kDefaultFile = "/usr/share/doc/c++-annotations/cplusplus.pdf";

// The median of runs of the step, in milliseconds; -1 when a run failed.
double MedianMs(int runs, const std::function<bool()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!step())
            return -1;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double MutoolCleanMs(int runs, const QString& source, const QString& target)
{
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mutool.isEmpty())
        return -1;
    return MedianMs(runs, [&] {
        return QProcess::execute(mutool, {QStringLiteral("clean"), source, target}) == 0;
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(kDefaultFile);
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.pdf"));
    if (!dir.isValid() || !QFile::copy(file, path)) {
        std::fprintf(stderr, "core_save_bench: cannot copy %s\n", qPrintable(file));
        return 1;
    }

    CPdfCore core;
    QElapsedTimer timer;
    timer.start();
    if (core.Open(path, QString()) != 0) {
        std::fprintf(stderr, "core_save_bench: cannot open %s\n", qPrintable(file));
        return 1;
    }
    const double openMs = timer.nsecsElapsed() / 1e6;
    const int pages = core.GetDocument()->GetPageCount();

    const double saveMs = MedianMs(runs, [&] {
        core.SetDirty();
        return core.Save() == 0;
    });
    int copy = 0;
    const double saveAsCleanMs = MedianMs(runs, [&] {
        return core.SaveAs(dir.filePath(QStringLiteral("copy%1.pdf").arg(++copy)), false) == 0;
    });
    const double encryptMs = MedianMs(
        1, [&] { return core.Encrypt(CPdfCore::kPermitPrint, QStringLiteral("o"), QString()) == 0; });
    const double mutoolMs = MutoolCleanMs(runs, path, dir.filePath(QStringLiteral("mutool.pdf")));

    std::printf("core_save_bench: %s, %d pages, %.1f MB, median of %d runs\n", qPrintable(file), pages,
                QFile(path).size() / 1048576.0, runs);
    std::printf("  %-36s %8.1f ms\n", "open (both renderers)", openMs);
    std::printf("  %-36s %8.1f ms\n", "save (write, sync, rename, reopen)", saveMs);
    std::printf("  %-36s %8.1f ms\n", "save as, unchanged (copy, sync)", saveAsCleanMs);
    std::printf("  %-36s %8.1f ms\n", "encrypt AES-256 (one run)", encryptMs);
    std::printf("  %-36s %8.1f ms\n", "mutool clean (reference)", mutoolMs);
    return saveMs < 0 || saveAsCleanMs < 0 ? 1 : 0;
}
