// Print job speed, size and memory: prints pages of a document (cplusplus.pdf pages 1-100 unless
// told) through the print engine into a PDF file, one page per sheet on A4, and puts beside it
// poppler's pdftocairo writing the same pages as a PDF in the same run. Reports the time, the job's
// size, the ratios to pdftocairo and the process's peak resident memory.
//
//   print_bench [--pages N] [--gray] [--no-reference] [--keep FILE] [document]
//
// --keep copies the job to FILE for a look.
//
// --gray prints a gray PDF file, which is drawn as pictures at 300 dpi (a printer is asked for
// gray instead; a file has no printer to ask).
#include "cprintrender.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

struct Reference
{
    bool ok = false;
    double seconds = 0;
    qint64 bytes = 0;
};

Reference RunPdftocairo(const QString& document, int pages, const QString& output)
{
    Reference result;
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(QStringLiteral("pdftocairo"),
                  {QStringLiteral("-pdf"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QString::number(pages), document, output});
    result.ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                process.exitCode() == 0;
    result.seconds = timer.elapsed() / 1000.0;
    result.bytes = QFileInfo(output).size();
    return result;
}

QString Megabytes(qint64 bytes)
{
    return QString::number(bytes / 1048576.0, 'f', 2) + QStringLiteral(" MB");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    int pages = 100;
    bool gray = false;
    bool reference = true;
    QString keep;
    QString document = QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--pages") && i + 1 < args.size())
            pages = args[++i].toInt();
        else if (args[i] == QLatin1String("--gray"))
            gray = true;
        else if (args[i] == QLatin1String("--no-reference"))
            reference = false;
        else if (args[i] == QLatin1String("--keep") && i + 1 < args.size())
            keep = args[++i];
        else
            document = args[i];
    }
    QTextStream out(stdout);

    CPrintRender engine;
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
    settings.grayscale = gray;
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
    const qint64 bytes = QFileInfo(settings.outputFile).size();
    out << "document " << document << "\n"
        << "pages " << count << (gray ? " (gray file, pictures)" : " (vectors)") << ": "
        << (ok ? "printed" : "FAILED") << "\n"
        << "Korvan      time " << QString::number(seconds, 'f', 2) << " s, job " << Megabytes(bytes) << "\n";
    if (reference) {
        const Reference cairo = RunPdftocairo(document, count, dir.filePath(QStringLiteral("cairo.pdf")));
        if (cairo.ok && cairo.seconds > 0 && cairo.bytes > 0) {
            out << "pdftocairo  time " << QString::number(cairo.seconds, 'f', 2) << " s, job "
                << Megabytes(cairo.bytes) << "\n"
                << "ratio       time " << QString::number(seconds / cairo.seconds, 'f', 2) << "x, size "
                << QString::number(double(bytes) / double(cairo.bytes), 'f', 2) << "x\n";
        } else {
            out << "pdftocairo  did not run (poppler-utils missing?)\n";
        }
    }
    if (ok && !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(settings.outputFile, keep);
    }
    out << "peak memory " << QString::number(usage.ru_maxrss / 1024.0, 'f', 1) << " MB\n";
    return ok ? 0 : 1;
}
