// Print job speed and memory: prints pages of a document (cplusplus.pdf pages 1-100 unless told)
// through the print engine into a PDF file at the given resolution, one page per sheet on A4, and
// reports pages per second and the process's peak resident memory.
//
//   print_bench [dpi=300] [pages=100] [document]
#include "cprintrender.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int dpi = args.size() > 1 ? args[1].toInt() : 300;
    const int pages = args.size() > 2 ? args[2].toInt() : 100;
    const QString document =
        args.size() > 3 ? args[3] : QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
    QTextStream out(stdout);

    CPrintRender engine;
    engine.SetResolution(dpi);
    if (!engine.LoadDocument(document, QString())) {
        out << "cannot load " << document << "\n";
        return 1;
    }
    const int count = qMin(pages, engine.GetPageCount());
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << i;
    PrintSettings settings;
    settings.sheets = BuildPrintSheets(list, SheetChoice{});
    settings.paperSize = QSize(595, 842);
    QTemporaryDir dir;
    settings.outputFile = dir.filePath(QStringLiteral("bench.pdf"));

    QEventLoop loop;
    bool ok = false;
    QObject::connect(&engine, &CPrintRender::SignalPageRenderToDeviceFinished, &loop, [&](bool result) {
        ok = result;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    engine.RenderPageToDevice(settings);
    loop.exec();
    const double seconds = timer.elapsed() / 1000.0;
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const QFileInfo file(settings.outputFile);
    out << "document " << document << "\n"
        << "pages " << count << " at " << dpi << " dpi: " << (ok ? "printed" : "FAILED") << "\n"
        << "time " << QString::number(seconds, 'f', 2) << " s, " << QString::number(count / seconds, 'f', 2)
        << " pages/s\n"
        << "output " << QString::number(file.size() / 1048576.0, 'f', 1) << " MB\n"
        << "peak memory " << QString::number(usage.ru_maxrss / 1024.0, 'f', 1) << " MB\n";
    return ok ? 0 : 1;
}
