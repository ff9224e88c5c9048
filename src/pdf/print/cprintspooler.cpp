// The spool step of a print job, through the CUPS client library (the server named by the usual
// CUPS settings, CUPS_SERVER included).
#include "cprintspooler.h"

#include "printlayout.h"

#include <QFile>
#include <QPageSize>

#include <cups/cups.h>

QStringList CPrintSpooler::JobOptions(const PrintSettings& settings)
{
    QStringList options;
    options << QStringLiteral("copies=%1").arg(qMax(1, settings.copies));
    if (settings.copies > 1) {
        options << QStringLiteral("multiple-document-handling=%1")
                       .arg(settings.collate ? QStringLiteral("separate-documents-collated-copies")
                                             : QStringLiteral("separate-documents-uncollated-copies"));
    }
    options << QStringLiteral("sides=%1").arg(SheetSides(settings));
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
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return 0;
    }
    cups_option_t* options = nullptr;
    int count = 0;
    for (const QString& option : JobOptions(settings)) {
        const int split = option.indexOf(QLatin1Char('='));
        count = cupsAddOption(option.left(split).toUtf8().constData(),
                              option.mid(split + 1).toUtf8().constData(), count, &options);
    }
    const QByteArray queue = printer.toLocal8Bit();
    const QByteArray name = title.toUtf8();
    // The job is made and its document sent in two steps, so the queue learns the document's own
    // name rather than the spool file's.
    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), name.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0) {
        if (error)
            *error = QString::fromUtf8(cupsLastErrorString());
        return 0;
    }
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, name.constData(),
                                  "application/pdf", 1) == HTTP_STATUS_CONTINUE;
    while (sent && !source.atEnd()) {
        const QByteArray chunk = source.read(64 * 1024);
        sent = !chunk.isEmpty() && cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(),
                                                        size_t(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    const bool finished =
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) <= IPP_STATUS_OK_CONFLICTING;
    if (sent && finished)
        return job;
    if (error)
        *error = QString::fromUtf8(cupsLastErrorString());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    return 0;
}
