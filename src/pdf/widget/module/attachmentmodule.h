#pragma once

#include "pdfbasemodule.h"

// The document-level embedded files of the attachment pane.
class OXPDF_EXPORT AttachmentModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit AttachmentModule(QObject* parent = nullptr);
    ~AttachmentModule() override;
};
