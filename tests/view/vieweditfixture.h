#pragma once
// A document to edit in the view: on its first page an image, a web link and one comment of each
// kind the popups treat differently; written through the engine so every object is real.

#include "pdfdocument.h"

#include <QImage>
#include <QRectF>
#include <QString>

namespace ViewEditFixture {

// Page points of what the first page holds.
QRectF ImageRect();           // (100, 100) - (300, 200): a 2 x 2 picture red, green / blue, yellow
QRectF LinkRect();            // (100, 400) - (300, 430): opens https://example.org/start
QRectF CommentCell(int type); // where the comment of that type lies

// Comment kinds placed: rectangle 20, highlight 8, pencil 9, stamp 22, typewriter 7, sticky note 24.
bool WriteEditDocument(const QString& path, int pageCount = 2);
// The id of the first comment of that type on the page (0-based); zero when none.
PDFCORE_OBJECT_ID CommentOfType(PdfDocument& doc, int page, int type);
// The id of the image under the page point (by default the middle of the fixture's image); 0 when
// none.
int32_t FirstImage(PdfDocument& doc, int page, QPointF at = ImageRect().center());
// A picture of an engine bitmap.
QImage ImageOf(PdfDocument& doc, int page, int32_t imageId);

} // namespace ViewEditFixture
