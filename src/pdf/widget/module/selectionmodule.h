#pragma once

#include "pdfbasemodule.h"

// Text selection on the pages of the document.
class OXPDF_EXPORT SelectionModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit SelectionModule(QObject* parent = nullptr);
    ~SelectionModule() override;

    // Drops every selected line.
    void ClearSelection();
};
