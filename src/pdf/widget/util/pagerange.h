#pragma once
// Page-range text: 1-based page numbers and from-to ranges joined by commas, as in "1,3,5,7-10".
// One parser for every place a user types such text (page dialogs, printing, the page organiser).

#include "oxpdf_global.h"

#include <QList>
#include <QString>

// Whether the whole text is range text: items of digits, each optionally followed by "-" and
// digits, joined by single commas; no blanks, signs or empty items.
OXPDF_EXPORT bool IsPageRangeText(const QString& text);

// The pages the numbers and ranges in text name, each once and ascending, into pages. False, with
// pages untouched, when a range ends before it starts or a number lies outside minPage..maxPage (a
// number too long for an int counts as 0). Text between the numbers is not looked at: callers test
// it with IsPageRangeText first.
OXPDF_EXPORT bool ParsePageRange(const QString& text, QList<int>& pages, int minPage, int maxPage);

// The range text of 1-based page numbers: each page once, ascending, neighbours joined as "a-b".
OXPDF_EXPORT QString PageListToRangeText(const QList<int>& pages);
