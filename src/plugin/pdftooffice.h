#pragma once

class MuContext;
class OutputStage;
class PluginCommandLine;
class PluginSettings;

// "pdf2office": the chosen pages ("pages", empty for all) of the PDF into "format": "docx", "doc"
// or "rtf" (LibreOffice Writer's PDF import), "pptx" (Impress's PDF import), "excel"/"xlsx" (a
// sheet per page of the pages' text lines, written by LibreOffice Calc).
class PdfToOffice
{
public:
    static void run(MuContext& mu, const PluginCommandLine& command, const PluginSettings& settings,
                    OutputStage& stage);
};
