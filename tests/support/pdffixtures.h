#pragma once
// Fixture PDFs for tests, written by the test itself: pages with known text in a standard font,
// document information, optional comments, and protected copies made through the engine layer.

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace PdfFixtures {

// What a fixture document holds. Page i carries the lines of pageLines[i] (or, when pageLines is
// shorter, the single line PageText(i)) in 24 pt Helvetica, the first baseline 100 pt below the
// top edge and 72 pt from the left edge, each further line 36 pt lower.
struct Spec
{
    int pageCount = 1;
    QSizeF pageSize{612, 792};
    QList<QStringList> pageLines;
    // Document information (empty: not written). Dates are PDF dates ("D:20240131235958").
    QString title;
    QString author;
    QString creationDate;
    // Adds on the first page a square comment with a solid red appearance over (300, 300)-(400, 400)
    // (page coordinates, y downwards).
    bool redSquareComment = false;
    // Adds on the first page, written inline in /Annots (dictionaries without objects of their
    // own, as some generators write them) and without appearances: a yellow highlight by "Alice"
    // reading "Old highlight" over the first line of text, (70, 80)-(250, 106), and a note by "Bob"
    // reading "Read me" with its icon at (400, 80)-(420, 100) (page coordinates, y downwards).
    bool inlineComments = false;
    // Adds on the first page a line of text whose single glyph reads as U+1F600 (a character
    // outside the basic plane) through the font's ToUnicode map.
    bool emojiLine = false;
    // Rotation of every page (/Rotate).
    int rotate = 0;
};

// "Korvan page <index + 1>", the default text of page index.
QString PageText(int index);

// Writes the fixture to path. Answers whether it was written.
bool WriteDocument(const QString& path, const Spec& spec);
// A fixture of pageCount pages with their default text.
bool WriteDocument(const QString& path, int pageCount);
// Writes spec to path, then re-saves it through the engine with encryption (AES-256): the open
// and permission passwords (either may be empty) and the permission bits.
bool WriteProtectedDocument(const QString& path, const Spec& spec, const QString& openPassword,
                            const QString& permissionPassword, int permissions);

// A PDF file of the given object bodies, numbered from 1 in order, with a correct cross-reference
// table; root (and info, when not 0) name the catalog and information objects.
QByteArray AssemblePdf(const QList<QByteArray>& objects, int root = 1, int info = 0);

// Whether a temporary file of a write to path ("<name>.tmp" followed by anything) is left beside it.
bool HasTempFileBeside(const QString& path);

// The bytes of a fixture (for tests that damage them).
QByteArray DocumentBytes(const Spec& spec);

// A damaged file of pages pages (300 x 200 points, the last 400 x 250), each showing
// PageText(index), whose cross-reference table names an older copy of the page tree, one page
// short, and misplaces the last page's content. A reader that trusts the table shows a page fewer
// until it reads the whole file again, as it does once it reaches the misplaced object; the tree
// it finds then states a wrong count, so it is rebuilt too (a change a save must write).
QByteArray StaleTreeBytes(int pages);

// A damaged file of at least size bytes that is slow to read: objects whose strings never end
// ("N 0 obj << /A (" one after the other) and no cross-reference table, so the reader salvages what
// it can. Without a page, they follow one object that does not parse and nothing of the file is
// a document; with a page, they follow a one-page document (300 x 200 points, PageText(0)).
QByteArray SlowSalvageBytes(int size, bool withPage);

// A file (612 x 792 points) whose first page is shapes small filled triangles scattered over it,
// each of its own colour: drawing it takes seconds, for renders stopped while they draw. The
// plainPages pages after it are blank and drawn at once; with slowPageLast the blank pages come
// first and the slow page last.
QByteArray SlowPageBytes(int shapes, int plainPages = 0, bool slowPageLast = false);

// An 8 x 8 image whose decoder the engine loads when a page first needs it: the image dictionary's
// entries that describe its coding (besides its type, size and length), and its coded data.
struct CodedImage
{
    QByteArray dictionary;
    QByteArray data;
};
// JPEG 2000, one 8-bit component whose coefficients are all zero: grey 128 everywhere.
CodedImage GreyJpxImage();
// JBIG2 as a PDF embeds it (no file header), one MMR-coded region: black everywhere.
CodedImage BlackJbig2Image();
// A file of one 300 x 200 point page showing the image stretched over (50, 25)-(250, 175).
QByteArray ImagePageBytes(const CodedImage& image);

} // namespace PdfFixtures
