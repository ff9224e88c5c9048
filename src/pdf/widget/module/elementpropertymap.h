#pragma once
// The properties of a selected image or text block as the property side page shows and edits them.

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QVariantMap>

class PdfDocument;

// "element_type" 1, "image_size" (QSizeF, page points), "image_opacity" (float).
using ImagePropertyMap = QVariantMap;
// Every key of a text style map, taken from the style at the engine's text caret, and "element_type" 2.
using TextBlockPropertyMap = QVariantMap;

// nPageNo is 1-based.
OXPDF_EXPORT ImagePropertyMap MakeImagePropertyMap(PdfDocument* doc, int nPageNo,
                                                   const PDFCORE_PAGE_ELEMENT& element);
// Empty when the engine has no text caret on that page.
OXPDF_EXPORT TextBlockPropertyMap MakeTextBlockPropertyMap(PdfDocument* doc, int nPageNo);
