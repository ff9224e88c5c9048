// The registry of modes and the measuring aids every mode shares. Compiled into the program and into
// the module of window modes, each with a registry of its own (see benchmode.h).

#include "benchmode.h"

#include <algorithm>
#include <chrono>
#include <sys/resource.h>

std::vector<BenchMode>& BenchModes()
{
    static std::vector<BenchMode> modes;
    return modes;
}

double BenchNowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double BenchPeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BenchPageRange(const BenchOptions& options, int pageCount, int* first, int* last)
{
    *first = std::max(0, options.firstPage - 1);
    *last = options.lastPage < 0 ? pageCount - 1 : std::min(pageCount - 1, options.lastPage - 1);
}
