#pragma once

class MuContext;
class OutputStage;
class PluginCommandLine;
class PluginSettings;

// "word2pdf", "excel2pdf", "ppt2pdf": the office file into PDF through LibreOffice (Writer, Calc,
// Impress); the result must open as a PDF with pages.
class OfficeToPdf
{
public:
    static void run(MuContext& mu, const PluginCommandLine& command, const PluginSettings& settings,
                    OutputStage& stage);
};
