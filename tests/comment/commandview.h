#pragma once
// A document view for the comment module's commands: the view shown offscreen on a fixture file,
// with helpers that add comments through the engine, read them back and map glyphs to the view.

#include "cpdfwidget.h"

#include <pdfcore.h>

#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class CommentModule;
class CPdfCore;
class PdfDocument;

class CommandView
{
public:
    // Opens path in a view of 800 x 600; false when the core cannot open it.
    bool Open(const QString& path);

    CPdfWidget& View() { return *m_view; }
    CPdfCore& Core();
    PdfDocument& Document();
    CommentModule& Comments();

    // Waits until the text of every page is known and no render holds the document.
    bool Settle();
    // A comment of the type added on the page (1-based) from point lists (page points); its id, or a
    // zero id when the engine refused.
    PDFCORE_OBJECT_ID Add(int pageNo, int type, const std::vector<QPolygonF>& lists);
    // The viewport point at the centre of a glyph of the page's text.
    QPoint GlyphPoint(int pageNo, int line, int glyph);
    // Comments of the page, in the engine's order.
    std::vector<PDFCORE_COMMENT_INFO> CommentsOf(int pageNo);
    // Points of a polygon as the engine lists them.
    static QPolygonF Polygon(const std::vector<PDFCORE_POINT>& points);

private:
    std::unique_ptr<CPdfWidget> m_view;
};
