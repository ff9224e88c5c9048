#pragma once
// Bookmark fixtures: a document core shown in a viewport (so new bookmarks have a view position to
// point at), outline files in the forms real writers produce (indirect, UTF-16 and PDFDocEncoding
// titles, named and explicit destinations) and damaged ones, and readers of an outline as text:
// from the bookmark model, from the engine, and from another reader (mutool).

#include "cpdfcore.h"

#include <pdfcore.h>

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <memory>

class COutlineModel;

namespace OutlineFixture {

// A core with its document laid out in an 800 x 600 viewport at 100%.
class ViewedCore
{
public:
    ViewedCore();
    ~ViewedCore();
    // 0 on success.
    int Open(const QString& path);
    CPdfCore& Core() { return *m_core; }

private:
    std::unique_ptr<QWidget> m_viewport;
    std::unique_ptr<QScrollBar> m_horizontal;
    std::unique_ptr<QScrollBar> m_vertical;
    std::unique_ptr<CPdfCore> m_core;
};

// The tree under parent as "A[A1,A2],B", reading every level (titles as the rows show them).
QString Dump(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex());
// The engine's outline of the document as the same text.
QString EngineDump(PdfDocument* doc);
// The outline as mutool reads it from the file, as the same text; empty when mutool fails.
QString MutoolDump(const QString& path);
// The index at a path of titles ("Chapter 1/Section 1.1"); invalid when there is none.
QModelIndex Find(const QAbstractItemModel* model, const QString& path);

// Writes bytes to path; answers whether it was written whole.
bool WriteFile(const QString& path, const QByteArray& bytes);

// Four pages (page i says "Page i+1"); the outline, top to bottom:
//   "Indirect" (title an indirect string; explicit destination to page 2),
//   "UTF-16 \u00c9t\u00e9" (UTF-16BE title with byte-order mark; named destination "third", a
//       string in the /Names tree, through a GoTo action),
//   "PDFDoc \u2022\u20ac" (PDFDocEncoding bytes 0x80 and 0xA0; destination by the name /fourth in the
//       catalog's /Dests),
//   "Kid" below "Indirect" (a UTF-8 title with its byte-order mark; /Dest [page 1 /Fit]).
QByteArray TitleFormsPdf();
// The expected dump of TitleFormsPdf.
QString TitleFormsDump();

} // namespace OutlineFixture
