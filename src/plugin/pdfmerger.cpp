#include "pdfmerger.h"

#include "mucontext.h"
#include "outputstage.h"
#include "pdfassembler.h"
#include "plugincommandline.h"

#include <vector>

void PdfMerger::run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage)
{
    if (command.inputs().size() < 2)
        throw PluginError(QStringLiteral("A merge needs at least two files."));
    PdfAssembler merged(mu);
    for (int i = 0; i < command.inputs().size(); ++i) {
        const QString path = command.inputs().at(i).path;
        PdfDocPtr doc = mu.openPdf(path, command.password(i));
        const int count = mu.pageCount(doc.get(), path);
        QList<int> pages;
        for (int p = 0; p < count; ++p)
            pages.append(p);
        merged.addPages(doc.get(), pages);
    }
    const QString staged = stage.stagedPath(QStringLiteral("merged.pdf"));
    merged.save(staged);
    stage.commitFile(staged);
}
