/*
 * Converts selected PDF pages to an office format by way of an intermediate file in the stage's
 * work folder. The requested format picks a table row, and that row decides the route: with an
 * import filter the chosen pages go into a smaller PDF, without one their text goes into a flat
 * spreadsheet. The office program then turns either file into the target format. The result is
 * committed last, so a step that throws leaves nothing committed.
 */
#include "pdftooffice.h"

#include "mucontext.h"
#include "officerunner.h"
#include "outputstage.h"
#include "pageranges.h"
#include "pdfassembler.h"
#include "pdftextsheet.h"
#include "plugincommandline.h"

void PdfToOffice::run(MuContext& mu, const PluginCommandLine& command, const PluginSettings& settings,
                      OutputStage& stage)
{
    const QString format = command.option(QStringLiteral("format")).trimmed().toLower();
    struct Target
    {
        const char* format;
        const char* filter;
        const char* suffix;
        const char* importFilter; // null: the sheet route
        OfficeRunner::Component component;
    };
    // Both "excel" and "xlsx" give the same Calc output, so for "excel" the result still gets the
    // suffix "xlsx".
    static const Target targets[] = {
        {"docx", "docx:MS Word 2007 XML", "docx", "writer_pdf_import", OfficeRunner::Writer},
        {"doc", "doc:MS Word 97", "doc", "writer_pdf_import", OfficeRunner::Writer},
        {"rtf", "rtf:Rich Text Format", "rtf", "writer_pdf_import", OfficeRunner::Writer},
        {"pptx", "pptx:Impress MS PowerPoint 2007 XML", "pptx", "impress_pdf_import", OfficeRunner::Impress},
        {"excel", "xlsx:Calc MS Excel 2007 XML", "xlsx", nullptr, OfficeRunner::Calc},
        {"xlsx", "xlsx:Calc MS Excel 2007 XML", "xlsx", nullptr, OfficeRunner::Calc},
    };
    const Target* target = nullptr;
    for (const Target& t : targets) {
        if (format == QLatin1String(t.format))
            target = &t;
    }
    // An unknown format fails here, before the PDF is opened or any work file is written.
    if (!target)
        throw PluginError(QStringLiteral("The office format \"%1\" is not offered.").arg(format));

    // Relies on the list holding at least one input, which the command line parser guarantees.
    const QString input = command.inputs().first().path;
    PdfDocPtr doc = mu.openPdf(input, command.password(0));
    const int count = mu.pageCount(doc.get(), input);
    const QList<int> pages = PageRanges::pages(command.option(QStringLiteral("pages")), count);

    // The suite gets a plain copy of just the chosen pages (no password, no other pages).
    QString source;
    if (target->importFilter) {
        source = stage.workDir() + QStringLiteral("/pages.pdf");
        PdfAssembler selected(mu);
        selected.addPages(doc.get(), pages);
        selected.save(source);
    } else {
        source = stage.workDir() + QStringLiteral("/pages.fods");
        PdfTextSheet::write(mu, doc.get(), pages, source);
    }
    // Nothing below needs the document, so it is released before the office conversion, which may
    // run for minutes.
    doc.reset();

    OfficeRunner office(settings, stage.workDir());
    // The sheet route passes an empty import filter, since its source is already a spreadsheet and
    // not a PDF.
    const QString result = office.convert(
        source, QLatin1String(target->filter), QLatin1String(target->suffix), target->component,
        target->importFilter ? QLatin1String(target->importFilter) : QString());
    stage.commitFile(result);
}
