// The entry the program looks up after loading this module: the modes its files registered.

#include "benchmode.h"

extern "C" __attribute__((visibility("default"))) std::vector<BenchMode>* RenderBenchWindowModes()
{
    return &BenchModes();
}
