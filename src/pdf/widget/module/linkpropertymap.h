#pragma once
// The link properties the link dialog edits ("border_width", "border_style", "red", "green", "blue",
// "rect", "action_type", "page_no", "link_url", "link_file"), read from a link of the document and
// written back as a changed link or a link's action and border record.

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QVariantMap>

class PdfDocument;

// Empty when the link cannot be read. nPageNo is 1-based.
OXPDF_EXPORT QVariantMap MakeLinkPropertyMap(PdfDocument* doc, int nPageNo, const PDFCORE_OBJECT_ID& linkId);
// Rewrites the link's border and action; false for an empty map or a link that cannot be read.
OXPDF_EXPORT bool UpdateLinkFromProperties(PdfDocument* doc, int nPageNo, const PDFCORE_OBJECT_ID& linkId,
                                           const QVariantMap& props);
// The border part of a link record from a map; an invisible border keeps the record's style and colour.
OXPDF_EXPORT void FillLinkBorder(PDFCORE_LINK_INFO& info, const QVariantMap& props);
// The action a map asks for (go to a page, open a web page, open a file); null for any other type.
// The caller destroys it.
OXPDF_EXPORT PDFCORE_ACTION* MakeLinkAction(PdfDocument* doc, const QVariantMap& props);
