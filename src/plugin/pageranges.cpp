/*
 * Turns a typed page selection into numbers: parse checks the text and gives inclusive ranges
 * counted from 1, and pages expands them into single pages counted from 0. Bad input ends in a
 * PluginError that quotes the whole text, not just the faulty item.
 */
#include "pageranges.h"

#include "pluginerror.h"

#include <QSet>
#include <QStringList>

namespace {

// Spaces around the number are allowed. Empty text, other characters and a number too big for an
// int all fail through ok; all serves the message alone.
int pageNumber(const QString& text, const QString& all)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || text.trimmed().isEmpty())
        throw PluginError(QStringLiteral("The page range \"%1\" is not valid.").arg(all));
    return n;
}

} // namespace

QList<QPair<int, int>> PageRanges::parse(const QString& text, int pageCount)
{
    QList<QPair<int, int>> ranges;
    if (text.trimmed().isEmpty()) {
        ranges.append({1, pageCount});
        return ranges;
    }
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        // Blank items are passed over, so "1, ,3" gives pages 1 and 3, while "," names no page and
        // fails at the end.
        if (item.trimmed().isEmpty())
            continue;
        // "-3" splits into an empty text and "3", so it fails as a missing number.
        const QStringList ends = item.split(QLatin1Char('-'));
        if (ends.size() > 2)
            throw PluginError(QStringLiteral("The page range \"%1\" is not valid.").arg(text));
        const int first = pageNumber(ends.at(0), text);
        const int last = ends.size() == 2 ? pageNumber(ends.at(1), text) : first;
        if (first < 1 || last < first)
            throw PluginError(QStringLiteral("The page range \"%1\" is not valid.").arg(text));
        if (last > pageCount)
            throw PluginError(QStringLiteral("The page range \"%1\" goes past the last page (%2).")
                                  .arg(text)
                                  .arg(pageCount));
        ranges.append({first, last});
    }
    if (ranges.isEmpty())
        throw PluginError(QStringLiteral("The page range \"%1\" names no page.").arg(text));
    return ranges;
}

QList<int> PageRanges::pages(const QString& text, int pageCount)
{
    QList<int> pages;
    QSet<int> seen;
    // "3,1-3" gives 2, 0, 1: the first mention of a page sets its place.
    for (const auto& range : parse(text, pageCount)) {
        for (int p = range.first; p <= range.second; ++p) {
            if (!seen.contains(p)) {
                seen.insert(p);
                pages.append(p - 1);
            }
        }
    }
    return pages;
}
