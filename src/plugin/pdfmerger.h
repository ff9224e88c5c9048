#pragma once

class MuContext;
class OutputStage;
class PluginCommandLine;

// "merge": every page of every input, inputs in order, each opened with its own password, into one
// PDF at the output path. Each input keeps its links (a named destination becomes the page it
// names), its form fields (a name an earlier input took gets a suffix) and its bookmarks, gathered
// under one entry named after its file.
class PdfMerger
{
public:
    static void run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage);
};
