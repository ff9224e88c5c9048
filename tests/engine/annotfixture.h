#pragma once
// Comment fixtures for the engine suites: a record of every supported kind placed in a cell of a
// page, blank documents made through the engine, save-and-reload and page renders.

#include "pdfdocument.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace AnnotFixture {

// A comment record together with the buffers its pointers point into.
struct Comment
{
    PDFCORE_COMMENT_INFO info{};
    std::vector<std::vector<PDFCORE_POINT>> lists;
    std::string contents;
    std::string author;
    std::string filePath;

    // Points the record at the buffers (call after changing them).
    void Bind();

private:
    std::vector<PDFCORE_POINT_LIST> m_pointLists;
};

// Every comment kind the engine supports.
std::vector<int> SupportedTypes();
// A record of that kind inside cell (page points), with distinct colours, width and opacity.
// attachment is the file a file-attachment comment embeds.
std::unique_ptr<Comment> MakeComment(int type, const QRectF& cell, const QString& attachment);
// The cell of the n-th comment on an A4 page (a 4 x 4 grid).
QRectF Cell(int n);

// A new document of blank A4 pages, or null when the engine cannot make one.
std::unique_ptr<PdfDocument> NewDocument(int pages = 1);
// A typewriter comment in 14 pt Helvetica at the point of page 0; a zero id when refused.
PDFCORE_OBJECT_ID AddTypewriter(PdfDocument& doc, PDFCORE_POINT at);
// Saves the document to path and opens the saved file in a new document.
std::unique_ptr<PdfDocument> SaveAndReload(PdfDocument& doc, const QString& path);
// The page at scale (pixels per point); a null image when the engine renders nothing.
QImage Render(PdfDocument& doc, int page, float scale);

// The comment's points as the editor reads them back: ink strokes one after another, else the
// vertices.
std::vector<PDFCORE_POINT> PointsOf(PdfDocument& doc, int page, const PDFCORE_COMMENT_INFO& info);
// Empty when the two records agree on every field the engine stores; else the first difference.
QString DiffRecords(const PDFCORE_COMMENT_INFO& a, const PDFCORE_COMMENT_INFO& b);
// Empty when the point lists agree within 0.01 point.
QString DiffPoints(const std::vector<PDFCORE_POINT>& a, const std::vector<PDFCORE_POINT>& b);

} // namespace AnnotFixture
