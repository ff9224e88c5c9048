#pragma once

#include <QList>
#include <QPair>
#include <QString>

class MuContext;
class OutputStage;
class PluginCommandLine;

// "split": the output path is a folder; each part is <name>_<n>.pdf in it, n from 1, where name
// is the folder's name without a trailing "_Splitted". "method" 0: "pages" pages per part; 1:
// "pages" parts of nearly equal size; 2: "pages" is a list of ranges ("1-2,3-6"), one part each.
class PdfSplitter
{
public:
    static void run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage);
    // The parts as first and last page (from 1) for a method, its value and the page count.
    static QList<QPair<int, int>> parts(int method, const QString& value, int pageCount);
};
