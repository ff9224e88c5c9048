/*
 * Converts between typed page ranges and sorted page lists, using a std::set both ways to drop
 * duplicates and order the numbers. The syntax check stands apart from the parser, which picks out
 * numbers wherever they occur.
 */
#include "pagerange.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

bool IsPageRangeText(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$"));
    return shape.match(text).hasMatch();
}

bool ParsePageRange(const QString& text, QList<int>& pages, int minPage, int maxPage)
{
    static const QRegularExpression item(QStringLiteral("([0-9]+)(?:-([0-9]+))?"));
    std::set<int> found;
    auto it = item.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int first = match.captured(1).toInt(nullptr, 10);
        const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt(nullptr, 10);
        if (last < first)
            return false;
        // Bounds first, so a range is only expanded when every page of it exists.
        if (first < minPage || last > maxPage)
            return false;
        for (int page = first; page <= last; ++page)
            found.insert(page);
    }
    // Assigned only after the last item passed, so a refusal halfway leaves the caller's list
    // alone; text without digits succeeds with an empty list.
    pages = QList<int>(found.begin(), found.end());
    return true;
}

QString PageListToRangeText(const QList<int>& pages)
{
    std::set<int> sorted(pages.begin(), pages.end());
    QStringList items;
    auto it = sorted.begin();
    while (it != sorted.end()) {
        const int first = *it;
        int last = first;
        // For 1, 2, 3, 7 last grows to 3 and the loop stops at 7, giving "1-3,7".
        for (++it; it != sorted.end() && *it == last + 1; ++it)
            last = *it;
        items << (first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
    }
    return items.join(QLatin1Char(','));
}
