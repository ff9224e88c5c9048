#pragma once
// What the form suites share: the document opened through the engine or in a view, other PDF
// tools run on a saved file, and dark pixels counted in a drawn page.

#include "cpdfwidget.h"
#include "pdfdocument.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

namespace FormTools {

// The document opened with undo; null when it does not open.
std::unique_ptr<PdfDocument> Open(const QString& path);

// A view showing the document at 100 %, shown and active; view is null when it does not open.
struct Opened
{
    std::unique_ptr<CPdfWidget> view;
    CPdfCore* core = nullptr;
};
Opened OpenView(const QString& path);

// The program's output (and its error output); *exitCode -1 when it did not end normally.
QString Run(const QString& program, const QStringList& args, int* exitCode = nullptr);
// Pixels of the area darker than middle gray.
int DarkPixels(const QImage& image, const QRectF& area);
// The first page as pdftoppm draws it, at 1 pixel a point (written beside the file).
QImage Poppler(const QString& pdf);

} // namespace FormTools
