#pragma once
// The point lists of one engine comment record: owns the points while the engine call that reads
// the record runs.

#include <pdfcore.h>

#include <QList>
#include <QPolygonF>

#include <vector>

class CommentPointLists
{
public:
    // Adds one list; an empty polygon adds none.
    void Add(const QPolygonF& polygon);
    // Points the record at the lists (none when empty). Valid while this object lives unchanged.
    void Attach(PDFCORE_COMMENT_INFO& info);
    int Count() const { return int(m_storage.size()); }

    static QPolygonF ToPolygon(const std::vector<PDFCORE_POINT>& points);

private:
    std::vector<std::vector<PDFCORE_POINT>> m_storage;
    std::vector<PDFCORE_POINT_LIST> m_lists;
};
