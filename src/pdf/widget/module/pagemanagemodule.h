#pragma once

#include "pdfbasemodule.h"

// Page editing of the document: insert, delete, rotate, move, copy, split, resize and reverse pages.
class OXPDF_EXPORT PageManageModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit PageManageModule(QObject* parent = nullptr);
    ~PageManageModule() override;
};
