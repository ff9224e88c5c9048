/*
 * Maps the flag and kind of the command line to one converter and runs it. The choice and the
 * number of inputs are checked first, so a bad request throws before the PDF context or the output
 * stage exists. Both objects are then shared with the chosen converter by reference and live until
 * the run returns or throws. Failures leave as exceptions, while the returned list carries notices
 * only.
 */
#include "pluginrunner.h"

#include "imagetopdf.h"
#include "mucontext.h"
#include "officetopdf.h"
#include "outputstage.h"
#include "pdfcompressor.h"
#include "pdfmerger.h"
#include "pdfsplitter.h"
#include "pdftoimage.h"
#include "pdftooffice.h"
#include "plugincommandline.h"
#include "pluginsettings.h"

QStringList PluginRunner::run(const PluginCommandLine& command, const PluginSettings& settings)
{
    const QString kind = command.kind();
    const bool convert = command.flag() == QLatin1String("convert");
    const bool operate = command.flag() == QLatin1String("operate");
    enum Kind
    {
        PdfImage,
        ImagePdf,
        PdfOffice,
        OfficePdf,
        Compress,
        Split,
        Merge,
        None
    } which = None;
    // Flag and kind must match together: "split" is accepted after "-operate" but refused after
    // "-convert". A new kind needs an entry in the enum, a test here and a case in the switch
    // below.
    if (convert && kind == QLatin1String("pdf2image"))
        which = PdfImage;
    else if (convert && kind == QLatin1String("image2pdf"))
        which = ImagePdf;
    else if (convert && kind == QLatin1String("pdf2office"))
        which = PdfOffice;
    else if (convert && (kind == QLatin1String("word2pdf") || kind == QLatin1String("excel2pdf") ||
                         kind == QLatin1String("ppt2pdf")))
        which = OfficePdf;
    else if (operate && kind == QLatin1String("compress"))
        which = Compress;
    else if (operate && kind == QLatin1String("split"))
        which = Split;
    else if (operate && kind == QLatin1String("merge"))
        which = Merge;
    if (which == None)
        throw PluginError(QStringLiteral("The conversion -%1 %2 is not offered.").arg(command.flag(), kind));
    // Images and merges may combine several files. The other kinds need exactly one, which lets
    // their converters read the first input without checking the list.
    if (which != ImagePdf && which != Merge && command.inputs().size() != 1)
        throw PluginError(QStringLiteral("The conversion %1 takes one file.").arg(kind));

    MuContext mu;
    // Declared after the context, so it is destroyed before it, also when a converter throws.
    OutputStage stage(command.outputPath());
    switch (which) {
    case PdfImage:
        PdfToImage::run(mu, command, stage);
        break;
    case ImagePdf:
        // This is the one branch that hands its converter's notices to the caller; the others
        // leave the switch and return an empty list.
        return ImageToPdf::run(mu, command, stage);
    case PdfOffice:
        PdfToOffice::run(mu, command, settings, stage);
        break;
    case OfficePdf:
        OfficeToPdf::run(mu, command, settings, stage);
        break;
    case Compress:
        PdfCompressor::run(mu, command, stage);
        break;
    case Split:
        PdfSplitter::run(mu, command, stage);
        break;
    case Merge:
        PdfMerger::run(mu, command, stage);
        break;
    // Cannot be reached, since None has thrown above; it keeps the switch complete for the enum.
    case None:
        break;
    }
    return QStringList();
}
