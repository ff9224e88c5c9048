#pragma once
#include <QLineF>
#include <QList>
#include <QPolygonF>

namespace Graphics {

// Cuts ink strokes along a wiping pointer: every part of a stroke that comes within reach of the
// pointer's path is taken out, so a stroke crossed in its middle becomes two. Cuts fall where the
// stroke meets the edge of the wiped band, not on its vertices.
class StrokeCutter
{
public:
    // The strokes left after the pointer went along path (a point when both ends are equal),
    // wiping everything closer than reach. Strokes it does not touch come back unchanged; pieces
    // shorter than two points are dropped.
    static QList<QPolygonF> Cut(const QList<QPolygonF>& strokes, const QLineF& path, double reach);

private:
    // The part [from, to] of segment a-b (0 at a, 1 at b) that lies within reach of path;
    // false when none does.
    static bool WipedPart(const QLineF& segment, const QLineF& path, double reach, double* from, double* to);
    static void CutStroke(const QPolygonF& stroke, const QLineF& path, double reach, QList<QPolygonF>* out);
};

} // namespace Graphics
