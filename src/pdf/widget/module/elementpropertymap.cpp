/*
 * Packs what the document knows of one selected image, or of the text at the caret, into a
 * string-keyed map whose element_type entry tells the two apart.
 */
#include "elementpropertymap.h"

#include "pdfdocument.h"
#include "textstylemap.h"

#include <QSizeF>

ImagePropertyMap MakeImagePropertyMap(PdfDocument* doc, int nPageNo, const PDFCORE_PAGE_ELEMENT& element)
{
    ImagePropertyMap map;
    if (!doc || nPageNo < 1)
        return map;
    // Callers count pages from 1 and the document from 0, so page 1 is read as index 0.
    const PDFCORE_RECT r = doc->GetImageRect(nPageNo - 1, &element.index);
    map.insert(QStringLiteral("element_type"), 1);
    map.insert(QStringLiteral("image_size"), QSizeF(r.right - r.left, r.bottom - r.top));
    map.insert(QStringLiteral("image_opacity"), doc->GetImageOpacity(nPageNo - 1, &element.index));
    return map;
}

TextBlockPropertyMap MakeTextBlockPropertyMap(PdfDocument* doc, int nPageNo)
{
    TextCaretRecord caret{};
    if (!doc || nPageNo < 1 || !doc->GetTextBlockCursor(nPageNo - 1, &caret))
        return TextBlockPropertyMap();
    TextBlockPropertyMap map = TextStyleRecordToMap(caret.style);
    map.insert(QStringLiteral("element_type"), 2);
    return map;
}
