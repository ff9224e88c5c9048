#pragma once

class MuContext;
class OutputStage;
class PluginCommandLine;

// "merge": every page of every input, inputs in order, each opened with its own "psw", into one
// PDF at the output path.
class PdfMerger
{
public:
    static void run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage);
};
