#pragma once

#include "mucontext.h"

#include <QList>
#include <QString>

// A spreadsheet (flat OpenDocument) of the text of PDF pages: one sheet per page, one row per line
// of text, a new cell wherever the text leaves a wide gap; plain numbers become number cells.
class PdfTextSheet
{
public:
    static void write(MuContext& mu, pdf_document* doc, const QList<int>& pages, const QString& path);
};
