#pragma once

#include "pdfbasemodule.h"

// Searching the document's text on a thread of its own.
class OXPDF_EXPORT SearchModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit SearchModule(QObject* parent = nullptr);
    ~SearchModule() override;

    // Ends a running search and forgets its text.
    void StopSearch();
    // Drops the published hits.
    void ClearResults();
};
