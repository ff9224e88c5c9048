#pragma once

#include "oxpdf_global.h"

#include <QString>

class QWidget;

// Printing lives in a library of its own (Qt PrintSupport, CUPS and the print rasteriser), which the
// program loads the first time printing is asked for, from its own folder, so that none of it is
// loaded before the first window.
class OXPDF_EXPORT PrintModuleLoader
{
public:
    // Opens the print dialog for the document at path over window (current page 0-based); false,
    // with the reason in LastError(), when the print library could not be loaded. documentPath
    // names the document's own file when path is a copy of it written for the job.
    static bool ShowPrintDialog(const QString& path, const QString& password, QWidget* window,
                                int currentPage, const QString& documentPath = QString());
    static QString LastError();
};
