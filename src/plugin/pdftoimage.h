#pragma once

class MuContext;
class OutputStage;
class PluginCommandLine;

// "pdf2image": renders the chosen pages ("pages", empty for all) at "dpi" (72 to 600) into
// "format" (png, jpg, bmp, tiff). "method" 0 stacks the pages top to bottom in one picture at the
// output path; any other method makes the output path a folder holding one picture per page,
// named after the folder: <name>_<page number>.<suffix>.
class PdfToImage
{
public:
    static void run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage);
};
