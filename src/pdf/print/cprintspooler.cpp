// The spool step of a print job, through the CUPS client library (the server named by the usual
// CUPS settings, CUPS_SERVER included).
#include "cprintspooler.h"

#include <QFile>
#include <QPageSize>

#include <cups/cups.h>

namespace {

QString Sides(const PrintSettings& settings)
{
    if (settings.mode == 2)
        return settings.bookletSubset == 0 ? QStringLiteral("two-sided-short-edge")
                                           : QStringLiteral("one-sided");
    if (!settings.duplex)
        return QStringLiteral("one-sided");
    return settings.flipEdge == 0 ? QStringLiteral("two-sided-long-edge")
                                  : QStringLiteral("two-sided-short-edge");
}

} // namespace

QStringList CPrintSpooler::JobOptions(const PrintSettings& settings)
{
    QStringList options;
    options << QStringLiteral("copies=%1").arg(qMax(1, settings.copies));
    if (settings.copies > 1) {
        options << QStringLiteral("multiple-document-handling=%1")
                       .arg(settings.collate ? QStringLiteral("separate-documents-collated-copies")
                                             : QStringLiteral("separate-documents-uncollated-copies"));
    }
    options << QStringLiteral("sides=%1").arg(Sides(settings));
    // The job keeps the document's colours; the printer makes gray when asked (IPP's option, and
    // the PPD choice that drivers without IPP colour modes read).
    options << QStringLiteral("print-color-mode=%1")
                   .arg(settings.grayscale ? QStringLiteral("monochrome") : QStringLiteral("color"));
    if (settings.grayscale)
        options << QStringLiteral("ColorModel=Gray");
    const QPageSize paper(settings.paperSize, QString(), QPageSize::FuzzyMatch);
    if (paper.isValid() && paper.id() != QPageSize::Custom)
        options << QStringLiteral("media=%1").arg(paper.key());
    return options;
}

int CPrintSpooler::Submit(const QString& printer, const QString& file, const QString& title,
                          const PrintSettings& settings, QString* error)
{
    cups_option_t* options = nullptr;
    int count = 0;
    for (const QString& option : JobOptions(settings)) {
        const int split = option.indexOf(QLatin1Char('='));
        count = cupsAddOption(option.left(split).toUtf8().constData(),
                              option.mid(split + 1).toUtf8().constData(), count, &options);
    }
    const int job = cupsPrintFile(printer.toLocal8Bit().constData(), QFile::encodeName(file).constData(),
                                  title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0 && error)
        *error = QString::fromUtf8(cupsLastErrorString());
    return job;
}
