#pragma once

#include "pdfbasemodule.h"

// The document's bookmarks (outline items) as seen by the bookmark pane.
class OXPDF_EXPORT OutlineModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit OutlineModule(QObject* parent = nullptr);
    ~OutlineModule() override;
};
