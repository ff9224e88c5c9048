#pragma once
// Modes of render_bench. The default mode renders pages; other files of this folder add modes
// (tiles, text, search, organise ...) by defining a static registrar:
//
//     static int RunTiles(const BenchOptions& options) { ...; return 0; }
//     static BenchModeRegistrar tilesMode("--tiles", "render pages as the view's tiles", RunTiles);
//
// The mode whose flag is on the command line runs instead of the default render. Modes that need the
// window library's modules live in window/, built as a module the program loads when it meets an
// argument its own modes do not know; each binary keeps a registry of its own, and the program adds
// the module's to its.

#include <QString>
#include <QStringList>

#include <vector>

struct BenchOptions
{
    QString file;         // the PDF to open
    float scale = 1.0f;   // pixels per point
    int firstPage = 1;    // 1-based, inclusive
    int lastPage = -1;    // -1: the last page of the document
    int threads = 1;      // worker threads (each opens its own document)
    QString pngDir;       // when set, rendered pages are written there as PNG
    QStringList modeArgs; // arguments the common parser did not recognise, for the mode
};

using BenchModeFn = int (*)(const BenchOptions& options);

struct BenchMode
{
    QString flag;
    QString help;
    BenchModeFn run;
};

// Every registered mode, in registration order.
std::vector<BenchMode>& BenchModes();

struct BenchModeRegistrar
{
    BenchModeRegistrar(const char* flag, const char* help, BenchModeFn run)
    {
        BenchModes().push_back(BenchMode{QString::fromUtf8(flag), QString::fromUtf8(help), run});
    }
};

// Shared measuring aids.
double BenchNowMs();        // a monotonic clock in milliseconds
double BenchPeakMemoryMb(); // the process's peak resident memory so far
// The pages of the options as 0-based indexes [first, last] clamped to pageCount.
void BenchPageRange(const BenchOptions& options, int pageCount, int* first, int* last);
// The memory a renderer readies for its first bitmap while the document opens, as the view's renderer
// does (a page of A4 or US letter at 96 dpi takes 3.4 to 3.6 MB).
constexpr int kBenchFirstBitmapBytes = 6 << 20;
