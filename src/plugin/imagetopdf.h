#pragma once

#include <QByteArray>
#include <QStringList>

class MuContext;
class OutputStage;
class PluginCommandLine;

// "image2pdf": one page per input picture, in input order, into one PDF. "width" and "height" in
// millimetres give the page size, the picture scaled to fit and centred; both 0 give each page the
// picture's own size (its pixels at the resolution the file gives, 96 dpi when it gives none).
// A picture that says how it is to be turned (a camera's orientation tag) is placed upright.
// Every page of a multi-page TIFF becomes a page; of an animated GIF only the first frame is read.
// With several inputs, a picture that cannot be read is left out and the others still convert.
class ImageToPdf
{
public:
    // Returns the notices of a successful run, one line each: "skipped=<input from 0>;<reason>" for
    // a picture left out, "note=<input from 0>;<text>" for frames of an animation left out.
    static QStringList run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage);
    // The number of frames (image descriptors) of GIF data; 0 when it is not GIF data.
    static int gifFrames(const QByteArray& gif);
};
