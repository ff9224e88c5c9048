#pragma once
// Page-content fixtures for the engine suites: a document whose pages draw images in the ways real
// files do (an XObject, an inline image, one turned by its CTM, a /Rotate 90 page, a page whose
// MediaBox is not at the origin), render comparisons outside given areas, and the glyphs of a
// page with their positions.

#include "pdfdocument.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ContentFixture {

// Pages of the image document.
enum ImagePage
{
    kPlainPage =
        0, // three draws: Im1 (0), an inline image (1) over its right part, Im1 turned by 45 degrees (2)
    kRotatedPage = 1, // /Rotate 90: one draw of Im1
    kOffsetPage = 2   // MediaBox [100 200 712 992]: one draw of Im1
};

// Where the draws of the image document lie, in page coordinates (the page as shown).
QRectF PlainImageRect();  // Im1 on the plain page: (72, 192) - (272, 292)
QRectF InlineImageRect(); // the inline image: (250, 172) - (350, 272)

// Im1 is 2 x 2 pixels: red, green over blue, yellow; the inline image one magenta pixel.
bool WriteImageDocument(const QString& path);

// A 2 x 2 RGBA picture of the four colours (top-left, top-right, bottom-left, bottom-right).
QImage QuadrantImage(QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight);

// Pages of the text document.
enum TextPage
{
    kTextPage = 0,       // blocks placed by Td only: "Alpha beta gamma" / "second line" near the top,
                         // "Middle block here" half-way down, "Right side" lower right
    kTurnedTextPage = 1, // /Rotate 90: one block "Turned text"
    kFormTextPage = 2    // one block drawn inside a form XObject: "Form text"
};
// The middle block of the text page (page coordinates, a little larger than its glyphs).
QRectF MiddleBlockArea();
bool WriteTextDocument(const QString& path);
// The page's text as one string (glyphs in extraction order, no separators).
QString PageString(PdfDocument& doc, int page);

// The render at scale 1.
QImage Render(PdfDocument& doc, int page);
// A copy of an engine bitmap's pixels as RGBA; null for no bitmap.
QImage BitmapImage(PDFCORE_BITMAP* bitmap);
// Empty when the two renders agree pixel for pixel outside the areas (page points, grown by
// grow pixels); else where they first differ.
QString DiffOutside(const QImage& a, const QImage& b, const QVector<QRectF>& areas, int grow = 2);

// The colour at the middle of a rectangle's quarter (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right) in a render at scale 1.
QRgb QuarterColour(const QImage& render, const QRectF& rect, int quarter);
bool Near(QRgb a, QRgb b, int tolerance = 40);

// The id of the image under the point, 0 when none.
int32_t ImageAt(PdfDocument& doc, int page, QPointF point);

// One glyph of a page's text: its code points and its origin box.
struct Glyph
{
    QString text;
    QRectF box;
};
QVector<Glyph> Glyphs(PdfDocument& doc, int page);
// The same, line by line as the page's text gives them.
QVector<QVector<Glyph>> GlyphLines(PdfDocument& doc, int page);
// Empty when both lists hold the same glyphs at the same places (tolerance in points), ignoring
// the glyphs whose centre lies in one of the areas; else the first difference.
QString DiffGlyphs(const QVector<Glyph>& a, const QVector<Glyph>& b, double tolerance,
                   const QVector<QRectF>& ignore = {});

// Where a word starts (its first appearance, or the one after skip others): its line and first
// glyph; false when the page does not show it.
bool FindWord(const QVector<QVector<Glyph>>& lines, const QString& word, int* line, int* first, int skip = 0);

// What a reference tool (pdftotext, mutool, ...) prints, empty when it fails or is missing.
QString ToolOutput(const QString& tool, const QStringList& args);

// The PDF the office suite makes of a document (a flat text document, .fodt, or a page of
// .html), written as name.pdf into dir; empty when the suite cannot run here.
QString OfficePdf(const QString& dir, const QString& name, const QByteArray& document,
                  const QString& suffix = QStringLiteral(".fodt"));

} // namespace ContentFixture
