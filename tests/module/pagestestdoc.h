#pragma once
// Reading back what a page edit left: per page its text, shown size and where its first label
// sits, so the page-edit suites can compare whole documents in one line. Also the page ranges and
// fixture files those suites share.

#include "pagestestpdf.h"
#include "pdfcore.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class PdfDocument;

namespace PagesTestDoc {

struct PageView
{
    QString text;   // the page's text, glyphs of a line joined, lines joined by " "
    QSizeF size;    // as shown, rounded to whole points
    QString corner; // "TL", "TR", "BL" or "BR": the quarter of the page holding its first glyph
};

QList<PageView> ReadPages(PdfDocument& document);
// The page texts alone, in page order.
QStringList Texts(const QList<PageView>& pages);
// "<text> <width>x<height> <corner>", trimmed: a page in one comparable line.
QString Describe(const PageView& page);
QStringList Describe(const QList<PageView>& pages);
// The words of a page's text, sorted: extraction order of rotated text is not what is tested.
QStringList Words(const PageView& page);

// Saves the document to path, then loads that file into a fresh document and reads it.
QList<PageView> SaveAndReload(PdfDocument& document, const QString& path);

// An engine page range with the index array it points into.
struct Range
{
    PdfPageRange record{};
    std::vector<int32_t> indexes;

    Range(bool all, bool odd, bool even, const QList<int>& list);
    Range(const Range&) = delete;
    Range& operator=(const Range&) = delete;
};
std::unique_ptr<Range> Pages(const QList<int>& list);
std::unique_ptr<Range> AllPages();

// Fixture files in a private folder, opened as thread-safe documents.
class Fixtures
{
public:
    bool IsValid() const { return m_dir.isValid(); }
    QString NewPath();
    // Writes the fixture and opens it; null when either fails.
    std::unique_ptr<PdfDocument> Open(const QList<PagesTestPdf::Page>& pages,
                                      const PagesTestPdf::Options& options = {});

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace PagesTestDoc
