#pragma once

class MuContext;
class OutputStage;
class PluginCommandLine;

// "image2pdf": one page per input picture, in input order, into one PDF. "width" and "height" in
// millimetres give the page size, the picture scaled to fit and centred; both 0 give each page the
// picture's own size (its pixels at the resolution the file gives, 96 dpi when it gives none).
// A picture that says how it is to be turned (a camera's orientation tag) is placed upright.
class ImageToPdf
{
public:
    static void run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage);
};
