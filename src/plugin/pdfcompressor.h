#pragma once

#include <QString>

class MuContext;
class OutputStage;
class PluginCommandLine;

// "compress" at "level" low, medium or high. Every level drops unused and duplicate objects and
// deflates every stream. Medium and high also shrink pictures: a picture with more pixels than the
// largest page holds at 150 dpi (medium) or 96 dpi (high) is scaled down, and scaled or
// photographic (JPEG) pictures are stored as JPEG of quality 70 (medium) or 50 (high), each only
// where that makes it smaller. Picture masks, colour-key masked pictures and stencils are kept as
// they are. Last, qpdf packs the objects into compressed object streams. An encrypted file stays
// encrypted as it was (handler, passwords, permissions); when that cannot be done the run fails. When the
// result would not be smaller than the source, the output is a copy of the source.
class PdfCompressor
{
public:
    struct Level
    {
        int dpi = 0; // 0: pictures kept as they are
        int quality = 0;
    };
    // false for a level name that is not offered.
    static bool levelFromName(const QString& name, Level* level);
    static void run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage);
};
