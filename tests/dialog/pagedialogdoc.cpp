/*
 * Builds PDF files whose pages carry a known word in each quarter, and reads words back through
 * the engine with their positions. WriteQuarterPages writes the objects by hand, so the layout
 * does not depend on the code under test. A test opens such a file, changes it through a core,
 * passes that core to SaveAndReopen and calls ReadWords on the reopened document. Failures come
 * back as false, null or an empty list, so callers have to check each step.
 */
#include "pagedialogdoc.h"

#include "cpdfcore.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QStringList>

namespace PageDialogDoc {

QString QuarterWord(int pageNo, const char* quarter)
{
    return QStringLiteral("%1%2").arg(QLatin1String(quarter)).arg(pageNo);
}

bool WriteQuarterPages(const QString& path, int pageCount, const QSizeF& size)
{
    QList<QSizeF> sizes;
    for (int n = 0; n < pageCount; ++n)
        sizes << size;
    return WriteQuarterPages(path, sizes);
}

bool WriteQuarterPages(const QString& path, const QList<QSizeF>& sizes)
{
    const int pageCount = sizes.size();
    QList<QByteArray> objects;
    QByteArray kids;
    // Objects 1 to 4 are the catalog, page tree, resources and font. Page n is object 3 + 2n and
    // its content 4 + 2n, so page 1 is 5 and 6, page 2 is 7 and 8. Adding or reordering objects
    // breaks these references.
    for (int n = 1; n <= pageCount; ++n)
        kids += QByteArray::number(3 + 2 * n) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>"
            << "<< /Font << /F1 4 0 R >> >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    for (int n = 1; n <= pageCount; ++n) {
        const double w = sizes[n - 1].width(), h = sizes[n - 1].height();
        struct Quarter
        {
            const char* name;
            double left;
            double top;
        };
        // Offsets count from the top left, while PDF measures y from the bottom, hence h - top -
        // 100 below. On a 600 x 800 page "BR" starts at x = 300 + 72 = 372, y = 800 - 400 - 100 =
        // 300.
        const Quarter quarters[] = {{"TL", 0, 0}, {"TR", w / 2, 0}, {"BL", 0, h / 2}, {"BR", w / 2, h / 2}};
        QByteArray content;
        for (const Quarter& q : quarters)
            content += "BT /F1 24 Tf " + QByteArray::number(q.left + 72) + ' ' +
                       QByteArray::number(h - q.top - 100) + " Td (" + QuarterWord(n, q.name).toLatin1() +
                       ") Tj ET\n";
        objects << "<< /Type /Page /Parent 2 0 R /Resources 3 0 R /MediaBox [0 0 " + QByteArray::number(w) +
                       ' ' + QByteArray::number(h) + "] /Contents " + QByteArray::number(4 + 2 * n) +
                       " 0 R >>"
                << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                       "\nendstream";
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

QList<Word> ReadWords(PdfDocument& document, int pageIndex)
{
    QList<Word> words;
    PdfPageTextPtr text = document.CreatePageText(pageIndex);
    // A page whose text can't be created counts as having no lines, so the caller gets an empty
    // list and no separate error.
    const int lines = text ? PDFCORE_GetPageTextLineCount(text.get()) : 0;
    for (int line = 0; line < lines; ++line) {
        Word word;
        const int glyphs = PDFCORE_GetPageTextLineGlyphCount(text.get(), line);
        for (int g = 0; g < glyphs; ++g) {
            PDFCORE_TEXT_GLYPH glyph{};
            if (PDFCORE_GetPageTextGlyph(text.get(), line, g, &glyph) != 1)
                continue;
            // Set anew until a glyph has added text, so a leading glyph without a usable code does
            // not fix the position.
            if (word.text.isEmpty())
                word.topLeft = QPointF(glyph.left, glyph.top);
            // Entries of zero or below are skipped. One glyph may add several characters, as a
            // ligature does.
            for (int32_t code : glyph.codes)
                if (code > 0)
                    word.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
        word.text = word.text.trimmed();
        // Lines of blanks are dropped, so an index in the result is not always the engine's line
        // index.
        if (!word.text.isEmpty())
            words << word;
    }
    return words;
}

QStringList Texts(const QList<Word>& words)
{
    QStringList texts;
    for (const Word& word : words)
        texts << word.text;
    return texts;
}

// Both calls return 0 on success. Reading from a new core shows what reached the file, not what
// the first core still holds in memory.
std::unique_ptr<CPdfCore> SaveAndReopen(CPdfCore& core, const QString& path)
{
    if (core.SaveAs(path, false) != 0)
        return nullptr;
    auto reopened = std::make_unique<CPdfCore>();
    if (reopened->Open(path, QString()) != 0)
        return nullptr;
    return reopened;
}

} // namespace PageDialogDoc
