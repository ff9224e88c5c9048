#pragma once

#include "mucontext.h"

#include <QList>

// Builds a new PDF from pages of other PDFs (their content, resources and page boxes), for split,
// merge and page selection. The new file is never encrypted.
class PdfAssembler
{
public:
    explicit PdfAssembler(MuContext& mu);

    // Appends the pages (from 0) of source in the order given.
    void addPages(pdf_document* source, const QList<int>& pages);
    void save(const QString& path);
    pdf_document* document() const { return m_doc.get(); }

private:
    MuContext& m_mu;
    PdfDocPtr m_doc;
};
