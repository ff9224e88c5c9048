#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Page ranges as the user types them: "1-3,5,8-9", pages counted from 1. An empty text means every
// page. A range past the last page, a reversed range and any other text fail with a reason.
class PageRanges
{
public:
    // Ranges in the order typed, each as first and last page (from 1, inclusive).
    static QList<QPair<int, int>> parse(const QString& text, int pageCount);
    // The pages of the ranges in order, from 0 (as MuPDF counts them); a page named again ("1-3,2")
    // is left out the second time.
    static QList<int> pages(const QString& text, int pageCount);
};
