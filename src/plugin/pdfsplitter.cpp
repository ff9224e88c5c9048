/*
 * Cuts one PDF into several files, each a run of consecutive pages. parts works out the page
 * ranges from the method, its value and the page count alone, without touching a document. run
 * opens the input, asks parts for the ranges, saves one staged PDF per range and commits them
 * together as a folder.
 */
#include "pdfsplitter.h"

#include "mucontext.h"
#include "outputstage.h"
#include "pageranges.h"
#include "pdfassembler.h"
#include "plugincommandline.h"

#include <QFileInfo>
#include <QStringList>

QList<QPair<int, int>> PdfSplitter::parts(int method, const QString& value, int pageCount)
{
    QList<QPair<int, int>> result;
    // Handled before the number check, because here the value is a list such as "1-2,3-6".
    if (method == 2)
        return PageRanges::parse(value, pageCount);
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || n < 1)
        throw PluginError(QStringLiteral("The split value \"%1\" is not a number from 1 up.").arg(value));
    if (method == 0) {
        // The last part takes what is left: 10 pages with n = 4 give 1-4, 5-8 and 9-10.
        for (int first = 1; first <= pageCount; first += n)
            result.append({first, qMin(first + n - 1, pageCount)});
        return result;
    }
    if (method == 1) {
        // With no more parts than pages, every part gets at least one page.
        if (n > pageCount)
            throw PluginError(
                QStringLiteral("%1 parts are more than the %2 pages of the file.").arg(n).arg(pageCount));
        // The first (pageCount % n) parts take one page more.
        int first = 1;
        for (int i = 0; i < n; ++i) {
            // 10 pages in 3 parts: the quotient is 3 and the remainder 1, so the sizes are 4, 3, 3
            // and the parts 1-4, 5-7, 8-10.
            const int size = pageCount / n + (i < pageCount % n ? 1 : 0);
            result.append({first, first + size - 1});
            first += size;
        }
        return result;
    }
    throw PluginError(QStringLiteral("The split method %1 is not offered.").arg(method));
}

void PdfSplitter::run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage)
{
    bool ok = false;
    const int method = command.option(QStringLiteral("method")).trimmed().toInt(&ok);
    if (!ok)
        throw PluginError(QStringLiteral("The split method \"%1\" is not offered.")
                              .arg(command.option(QStringLiteral("method"))));
    const QString input = command.inputs().first().path;
    PdfDocPtr doc = mu.openPdf(input, command.password(0));
    const int count = mu.pageCount(doc.get(), input);
    const QList<QPair<int, int>> ranges = parts(method, command.option(QStringLiteral("pages")), count);

    QString name = QFileInfo(stage.outputPath()).fileName();
    // The suffix has 9 characters. "Report_Splitted" gives "Report_1.pdf", while a folder called
    // just "_Splitted" keeps its name, so the file name is not left without a stem.
    if (name.endsWith(QLatin1String("_Splitted")) && name.size() > 9)
        name.chop(9);
    QStringList staged;
    for (int i = 0; i < ranges.size(); ++i) {
        QList<int> pages;
        // Ranges count pages from 1, the assembler from 0.
        for (int p = ranges.at(i).first; p <= ranges.at(i).second; ++p)
            pages.append(p - 1);
        PdfAssembler part(mu);
        part.addPages(doc.get(), pages);
        const QString file = stage.stagedPath(QStringLiteral("%1_%2.pdf").arg(name).arg(i + 1));
        part.save(file);
        staged << file;
    }
    // Reached only when every part has been saved; an error in any of them leaves before the
    // commit.
    stage.commitFolder(staged);
}
