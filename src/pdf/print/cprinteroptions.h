#pragma once
// A printer's own settings kept as the user's CUPS destination options (the lpoptions file that
// Qt's CUPS support and other programs read as that printer's defaults): paper, copies, collate,
// colour mode, orientation and two-sided printing.

#include "oxpdf_global.h"

#include <QMap>
#include <QString>

class QPrinter;
class QPrinterInfo;

class OXPDF_EXPORT CPrinterOptions
{
public:
    // Option name → value, as CUPS names them ("media", "copies", "sides", ...).
    using Options = QMap<QString, QString>;

    // The options that describe the printer's paper, copies, collate, colour, orientation and sides.
    static Options FromPrinter(const QPrinter& printer);

    // Sets on printer what the options name; what they do not name, or name in a way this does not
    // understand, stays as it is. info gives the printer's papers for "media".
    static void ToPrinter(const Options& options, const QPrinterInfo& info, QPrinter* printer);

    // The printer's destination options: the server's defaults with the user's own over them.
    // Empty when CUPS does not know the printer ("name" or "name/instance").
    static Options Read(const QString& printer);

    // Stores the options as the user's own for the printer, over what was stored before. False when
    // CUPS does not know the printer or the options could not be written.
    static bool Store(const QString& printer, const Options& options);
};
