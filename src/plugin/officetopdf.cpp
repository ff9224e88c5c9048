/*
 * Turns an office file into a PDF: the command's kind picks the suite component, OfficeRunner
 * makes the PDF in the stage's work folder, and the stage puts it at the output path once MuPDF
 * has opened it.
 */
#include "officetopdf.h"

#include "mucontext.h"
#include "officerunner.h"
#include "outputstage.h"
#include "plugincommandline.h"

#include <QFileInfo>

void OfficeToPdf::run(MuContext& mu, const PluginCommandLine& command, const PluginSettings& settings,
                      OutputStage& stage)
{
    // Writer also serves any kind not tested below.
    OfficeRunner::Component component = OfficeRunner::Writer;
    const QString kind = command.kind();
    if (kind == QLatin1String("excel2pdf"))
        component = OfficeRunner::Calc;
    else if (kind == QLatin1String("ppt2pdf"))
        component = OfficeRunner::Impress;
    const QString input = command.inputs().first().path;
    if (!QFileInfo(input).isFile())
        throw PluginError(QStringLiteral("The file %1 does not exist.").arg(QFileInfo(input).fileName()));
    OfficeRunner office(settings, stage.workDir());
    const QString result = office.convert(input, QStringLiteral("pdf"), QStringLiteral("pdf"), component);
    // The suite sometimes writes a PDF for a file it could not read; such a PDF is no result.
    try {
        // Opened just as a test and dropped at once; a failure is reworded to name the user's file
        // instead of the work file.
        mu.openPdf(result, QString()).reset();
    } catch (const PluginError&) {
        throw PluginError(
            QStringLiteral("LibreOffice could not convert %1.").arg(QFileInfo(input).fileName()));
    }
    stage.commitFile(result);
}
