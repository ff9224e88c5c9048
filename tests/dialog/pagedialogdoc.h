#pragma once
// Documents for the page dialogs' end-to-end cases: every page carries one word in each quarter,
// so a resize or a split can be checked by where the words land after saving and reopening.

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

class CPdfCore;
class PdfDocument;

namespace PageDialogDoc {

// The word in the given quarter ("TL", "TR", "BL", "BR") of the 1-based page.
QString QuarterWord(int pageNo, const char* quarter);

// One page per size (points); page n has QuarterWord(n, q) in 24 pt Helvetica, 72 pt right of the
// left edge of its quarter and with its baseline 100 pt below the quarter's top edge.
bool WriteQuarterPages(const QString& path, const QList<QSizeF>& sizes);
bool WriteQuarterPages(const QString& path, int pageCount, const QSizeF& size);

struct Word
{
    QString text;
    QPointF topLeft; // of the word's first glyph, in points from the page's top-left corner
};

// The words of a page, one per text line, in the engine's reading order.
QList<Word> ReadWords(PdfDocument& document, int pageIndex);
QStringList Texts(const QList<Word>& words);

// Saves the core's document to path and opens that file in a new core; null when either fails.
std::unique_ptr<CPdfCore> SaveAndReopen(CPdfCore& core, const QString& path);

} // namespace PageDialogDoc
