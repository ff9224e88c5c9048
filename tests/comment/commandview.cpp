/*
 * Shows a PDF in a real widget and lets tests drive the core behind it. Open must succeed before
 * any other call, because the accessors dereference the widget it creates. Page numbers are
 * 1-based here; calls on the document get the 0-based index, calls on the core and its render and
 * display modules the number itself. GlyphPoint reads the page's text, so Settle comes before it.
 */
#include "commandview.h"

#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "pdfdocument.h"

#include <QApplication>
#include <QTest>

bool CommandView::Open(const QString& path)
{
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(path, QString()) != 0)
        return false;
    m_view = std::make_unique<CPdfWidget>();
    m_view->resize(800, 600);
    m_view->show();
    m_view->SetupPdf(std::move(core), QVariantMap());
    // Keys reach a drawing item only in the active window.
    QApplication::setActiveWindow(m_view.get());
    return QTest::qWaitForWindowActive(m_view.get());
}

CPdfCore& CommandView::Core()
{
    return *m_view->GetPdfCore();
}

PdfDocument& CommandView::Document()
{
    return *Core().GetDocument();
}

CommentModule& CommandView::Comments()
{
    return *Core().GetCommentModule();
}

bool CommandView::Settle()
{
    // Each wait has its own limit of 10 seconds, and the render queue is looked at only once the
    // text is cached.
    CTextRender* text = Core().GetTextRender();
    text->RequestAllPages();
    CPageRender* pages = Core().GetPageRender();
    return QTest::qWaitFor([text] { return text->IsAllPagesCached(); }, 10000) &&
           QTest::qWaitFor([pages] { return !pages->IsBusy() && pages->GetQueuedRequests().empty(); }, 10000);
}

PDFCORE_OBJECT_ID CommandView::Add(int pageNo, int type, const std::vector<QPolygonF>& lists)
{
    std::vector<std::vector<PDFCORE_POINT>> storage;
    std::vector<PDFCORE_POINT_LIST> entries;
    for (const QPolygonF& polygon : lists) {
        std::vector<PDFCORE_POINT> points;
        for (const QPointF& p : polygon)
            points.push_back(PDFCORE_POINT{float(p.x()), float(p.y())});
        storage.push_back(std::move(points));
    }
    // The entries hold raw pointers into storage, so they are built once it is complete, and both
    // must outlive the AddComment call.
    for (std::vector<PDFCORE_POINT>& points : storage)
        entries.push_back(PDFCORE_POINT_LIST{points.data(), int32_t(points.size()), 0});
    PDFCORE_COMMENT_INFO info{};
    info.type = type;
    info.color = PDFCORE_COLOR{1, 0, 0};
    info.opacity = 1;
    info.borderWidth = 2;
    info.pointLists = entries.data();
    info.pointListCount = int32_t(entries.size());
    char author[] = "Tester";
    info.author = author;
    if (!Document().AddComment(pageNo - 1, &info))
        return PDFCORE_OBJECT_ID{};
    Core().RefreshPage(pageNo);
    return info.id;
}

QPoint CommandView::GlyphPoint(int pageNo, int line, int glyph)
{
    // The page's place in the layout is added and the scroll position subtracted in device pixels;
    // dividing by the ratio gives widget pixels, so 150 at ratio 1.5 becomes 100.
    DisplayModule* display = Core().GetDisplayModule();
    const QRectF box = Core().GetTextRender()->GetGlyph(pageNo, line, glyph, nullptr);
    const QPointF inPage =
        display->PagePointToView(pageNo, display->GetScale(), display->GetRotation(), box.center());
    const QPointF doc =
        inPage + display->GetPageLayoutRect(pageNo).topLeft() - display->GetVisibleRect().topLeft();
    return (doc / display->GetDevicePixelRatio()).toPoint();
}

std::vector<PDFCORE_COMMENT_INFO> CommandView::CommentsOf(int pageNo)
{
    return Document().GetCommentInfoList(pageNo - 1);
}

QPolygonF CommandView::Polygon(const std::vector<PDFCORE_POINT>& points)
{
    QPolygonF polygon;
    for (const PDFCORE_POINT& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}
