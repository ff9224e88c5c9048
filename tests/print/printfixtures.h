#pragma once
// Fixtures of the printing suites: documents whose pages are filled with known colours (so a print
// can be checked by sampling its render), and looks at produced PDF files through poppler-utils.

#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace PrintFixtures {

struct ColourSpec
{
    QList<QColor> colours; // one page per colour, filled edge to edge
    QSizeF pageSize{595, 842};
    int rotate = 0;       // /Rotate of every page
    bool withText = true; // "Korvan page <n>" in black near the top
    // A black square filling the page's top-left sixteenth, so a page drawn turned or mirrored shows.
    bool corner = false;
    // A square comment over the middle of page 1, filled blue; with printFlag its /F has Print.
    bool comment = false;
    bool commentPrintFlag = true;
};

bool WriteColourDocument(const QString& path, const ColourSpec& spec);

// The first colours of the fixtures: red, green, blue, yellow, then more distinct ones.
QList<QColor> DistinctColours(int count);

// Standard output of a tool run to its end (empty when it failed).
QString RunTool(const QString& program, const QStringList& arguments);

// Page count of a PDF file as pdfinfo reads it (0 when it cannot).
int PdfPageCount(const QString& path);
// Text of one 1-based page through pdftotext.
QString PdfPageText(const QString& path, int page);
// A render of one 1-based page at dpi through pdftoppm (null when it cannot).
QImage PdfPageImage(const QString& path, int page, int dpi);

// Whether two colours are within tolerance per channel.
bool Near(const QColor& a, const QColor& b, int tolerance = 40);

} // namespace PrintFixtures
