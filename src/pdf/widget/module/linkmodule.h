#pragma once

#include "pdfbasemodule.h"

// Following and listing the links of the document's pages.
class OXPDF_EXPORT LinkModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit LinkModule(QObject* parent = nullptr);
    ~LinkModule() override;
};
