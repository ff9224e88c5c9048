#pragma once
// Hand-written PDF files for the engine suites that test damaged and unusual structure (page trees,
// object streams, cross-reference tables), and the outside checks their saved files go through.

#include "pdfdocument.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace FileFixture {

// "<< /Length n extra >> stream ... endstream".
QByteArray StreamObject(const QByteArray& data, const QByteArray& extra = QByteArray());
// "num 0 R".
QByteArray Ref(int num);
// Content that writes text where the fixtures' pages write theirs.
QByteArray Text(const QByteArray& text);

// A document whose page tree the test writes itself. Objects: 1 catalog, 2 the page tree root
// (rootDict, or none when empty), 3 the font, then for page i its page object (4 + 2i) and its
// content (5 + 2i), then the extra objects. Page i reads "Page <i + 1>".
struct TreeDoc
{
    int pages = 2;
    QByteArray rootDict;     // "%KIDS%" stands for the page references in order
    QByteArray catalogExtra; // added to the catalog
    QByteArray parent = "2 0 R";
    QMap<int, QByteArray> pageParent;  // per page, instead of parent
    QMap<int, QByteArray> pageExtra;   // added to the page dictionary
    QMap<int, QByteArray> pageBox;     // per page, instead of its 300 x 200 MediaBox (empty: none)
    QMap<int, QByteArray> pageContent; // the content object of the page, instead of its text
    QList<QByteArray> extra;           // objects after the pages ("%KIDS%" replaced as well)

    static int PageObject(int i) { return 4 + 2 * i; }
    int FirstExtra() const { return 4 + 2 * pages; }
    QByteArray Kids() const;
    QByteArray Bytes() const;
};

// The page range from..to (0-based, inclusive).
PdfPageRange Range(int from, int to);

// A PDF 1.5 file whose objects 1..n are the bodies given, except those listed in packed, which
// are stored in one object stream (object n + 1, in the order listed) and found through a
// cross-reference stream (object n + 2). The catalog is object 1.
QByteArray AssembleWithObjectStream(const QList<QByteArray>& objects, const QList<int>& packed);

bool WriteBytes(const QString& path, const QByteArray& bytes);

// The text of the page's lines, one line of text per line.
QString PageText(PdfDocument& doc, int page);

// The qpdf program; empty when it is not installed.
QString Qpdf();
// qpdf's own structural check of a file. Its warnings fail too: a stream that does not decode is
// only a warning to it.
bool QpdfAccepts(const QString& path, QString* output);
// Every stream of the file decompressed, as qpdf's inspection form writes it (scratch: a file
// for qpdf's output).
QByteArray Decompressed(const QString& path, const QString& scratch);

} // namespace FileFixture
