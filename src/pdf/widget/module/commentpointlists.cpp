/*
 * Copies polygons into single-precision point lists that the engine can read: Add collects the
 * points, and Attach builds descriptors that point straight into the stored vectors.
 */
#include "commentpointlists.h"

void CommentPointLists::Add(const QPolygonF& polygon)
{
    std::vector<PDFCORE_POINT> points;
    points.reserve(size_t(polygon.size()));
    for (const QPointF& p : polygon)
        points.push_back(PDFCORE_POINT{float(p.x()), float(p.y())});
    if (!points.empty())
        m_storage.push_back(std::move(points));
}

void CommentPointLists::Attach(PDFCORE_COMMENT_INFO& info)
{
    // Emptied first, so attaching a second time does not list the same points twice.
    m_lists.clear();
    for (std::vector<PDFCORE_POINT>& points : m_storage)
        m_lists.push_back(PDFCORE_POINT_LIST{points.data(), int32_t(points.size()), 0});
    info.pointLists = m_lists.empty() ? nullptr : m_lists.data();
    info.pointListCount = int32_t(m_lists.size());
}

QPolygonF CommentPointLists::ToPolygon(const std::vector<PDFCORE_POINT>& points)
{
    QPolygonF polygon;
    polygon.reserve(int(points.size()));
    for (const PDFCORE_POINT& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}
