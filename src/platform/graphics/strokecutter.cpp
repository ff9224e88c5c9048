/*
 * Erases the parts of polylines that lie within a given distance of a pointer path. Cut feeds each
 * stroke to CutStroke, which walks it segment by segment, asks WipedPart for the interval to
 * remove, and collects what lies between the gaps as new polylines. The wiped zone is a capsule
 * around the path, so a segment loses at most one interval, which the search in WipedPart relies
 * on.
 */
#include "strokecutter.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace Graphics {

namespace {

double DistanceToPath(const QPointF& p, const QLineF& path)
{
    const QPointF d = path.p2() - path.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    double t = 0.0;
    // Clamping measures to the end point when p lies past it: for a path (0,0) to (10,0), the
    // point (13,4) gets t = 1 and distance 5. A path of no length keeps t = 0.
    if (length2 > 0)
        t = std::clamp(((p.x() - path.x1()) * d.x() + (p.y() - path.y1()) * d.y()) / length2, 0.0, 1.0);
    const QPointF nearest = path.p1() + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

QRectF Bounds(const QLineF& line)
{
    return QRectF(line.p1(), line.p2()).normalized();
}

// Whether two rectangles share a point; unlike QRectF::intersects, true for rectangles of no
// width or height (the bounds of a straight vertical or horizontal path).
bool Overlap(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

bool StrokeCutter::WipedPart(const QLineF& segment, const QLineF& path, double reach, double* from,
                             double* to)
{
    const auto distance = [&](double t) { return DistanceToPath(segment.pointAt(t), path); };
    // The distance along the segment is convex in t: find its least value, then the two places
    // where it crosses reach on either side.
    double lo = 0.0, hi = 1.0;
    // Dropping a third each round keeps the minimum bracketed; 80 rounds shrink the range to about
    // 1e-14.
    for (int i = 0; i < 80; ++i) {
        const double a = lo + (hi - lo) / 3.0, b = hi - (hi - lo) / 3.0;
        if (distance(a) <= distance(b))
            hi = b;
        else
            lo = a;
    }
    const double nearest = (lo + hi) / 2.0;
    if (distance(nearest) > reach)
        return false;
    const auto crossing = [&](double inside, double outside) {
        // Gives exactly 0 or 1 when that end is wiped too, which the comparisons in CutStroke
        // depend on.
        if (distance(outside) <= reach)
            return outside;
        for (int i = 0; i < 60; ++i) {
            const double mid = (inside + outside) / 2.0;
            (distance(mid) <= reach ? inside : outside) = mid;
        }
        return inside;
    };
    *from = crossing(nearest, 0.0);
    *to = crossing(nearest, 1.0);
    return true;
}

void StrokeCutter::CutStroke(const QPolygonF& stroke, const QLineF& path, double reach, QList<QPolygonF>* out)
{
    const QRectF band = Bounds(path).adjusted(-reach, -reach, reach, reach);
    if (!Overlap(stroke.boundingRect(), band)) {
        out->append(stroke);
        return;
    }
    if (stroke.size() == 1) {
        if (DistanceToPath(stroke.constFirst(), path) > reach)
            out->append(stroke);
        return;
    }
    QPolygonF piece;
    const auto close = [&]() {
        if (piece.size() >= 2)
            out->append(piece);
        piece.clear();
    };
    // Here piece is empty at the stroke's start or after a wipe that reached this vertex;
    // otherwise it ends at this vertex. A segment (0,0) to (10,0) crossed upright at x = 5 with
    // reach 2 gives 0.3 and 0.7: one piece ends at (3,0), the next starts at (7,0).
    for (int i = 0; i + 1 < stroke.size(); ++i) {
        const QLineF segment(stroke[i], stroke[i + 1]);
        if (piece.isEmpty() && DistanceToPath(segment.p1(), path) > reach)
            piece << segment.p1();
        double from = 0.0, to = 0.0;
        if (!Overlap(Bounds(segment), band) || !WipedPart(segment, path, reach, &from, &to)) {
            if (piece.isEmpty())
                piece << segment.p1();
            piece << segment.p2();
            continue;
        }
        if (from > 0.0 && !piece.isEmpty()) {
            piece << segment.pointAt(from);
        }
        close();
        if (to < 1.0)
            piece << segment.pointAt(to) << segment.p2();
    }
    // Hands over the tail after the last cut, or the whole stroke when nothing was wiped.
    close();
}

QList<QPolygonF> StrokeCutter::Cut(const QList<QPolygonF>& strokes, const QLineF& path, double reach)
{
    QList<QPolygonF> out;
    for (const QPolygonF& stroke : strokes)
        CutStroke(stroke, path, reach, &out);
    return out;
}

} // namespace Graphics
