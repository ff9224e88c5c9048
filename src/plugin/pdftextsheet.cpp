/*
 * Turns the text of PDF pages into a flat OpenDocument spreadsheet. For each page, readPieces cuts
 * the text lines into pieces at wide gaps, and write groups the pieces into rows by baseline,
 * orders each row from left to right and streams the cells out as XML. Cells follow one another
 * without regard to x: a piece's column is its place in the row, so the same x can fall into
 * different columns in different rows.
 */
#include "pdftextsheet.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A future cell. Position and size are those of its first character, in page units with y growing
// downwards.
struct Piece
{
    float x = 0;
    float baseline = 0;
    float size = 0;
    QString text;
};

// The text pieces of one page: runs of characters on one line without a wide gap.
std::vector<Piece> readPieces(MuContext& mu, pdf_document* doc, int page)
{
    fz_context* ctx = mu.ctx();
    fz_stext_page* text = nullptr;
    mu.run(QStringLiteral("Cannot read the text of page %1").arg(page + 1), [&] {
        fz_stext_options options{};
        text = fz_new_stext_page_from_page_number(ctx, &doc->super, page, &options);
    });
    // Takes over the page so that it is freed on every way out. The pieces hold their own text and
    // outlive it.
    MuPtr<fz_stext_page, fz_drop_stext_page> owned = mu.own<fz_stext_page, fz_drop_stext_page>(text);
    std::vector<Piece> pieces;
    for (fz_stext_block* block = text->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            Piece piece;
            float lastRight = 0;
            for (fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
                // The corners of a slanted or turned character are not in line, so the outermost
                // of each pair is taken.
                const float left = std::min(ch->quad.ul.x, ch->quad.ll.x);
                const float right = std::max(ch->quad.ur.x, ch->quad.lr.x);
                // At size 10, a distance of more than 15 units from the previous character starts
                // a new piece. The first character of a line cannot count as a gap, since
                // lastRight means nothing yet. Sizes below 1 count as 1.
                const bool gap = !piece.text.isEmpty() && left - lastRight > 1.5f * std::max(ch->size, 1.0f);
                if (gap) {
                    pieces.push_back(piece);
                    piece = Piece();
                }
                if (piece.text.isEmpty()) {
                    piece.x = left;
                    piece.baseline = ch->origin.y;
                    piece.size = ch->size;
                }
                piece.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch->c), 1);
                lastRight = right;
            }
            // The last piece of a line has no gap after it, so it is added here; one made up of
            // blanks is dropped.
            if (!piece.text.trimmed().isEmpty())
                pieces.push_back(piece);
        }
    }
    return pieces;
}

} // namespace

void PdfTextSheet::write(MuContext& mu, pdf_document* doc, const QList<int>& pages, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PluginError(QStringLiteral("Cannot write a work file."));
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));

    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Namespaces written before the first element are declared on that element, so the root
    // carries them for the whole document.
    xml.writeNamespace(office, QStringLiteral("office"));
    xml.writeNamespace(table, QStringLiteral("table"));
    xml.writeNamespace(textNs, QStringLiteral("text"));
    xml.writeStartElement(office, QStringLiteral("document"));
    xml.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeAttribute(office, QStringLiteral("mimetype"),
                       QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    xml.writeStartElement(office, QStringLiteral("body"));
    xml.writeStartElement(office, QStringLiteral("spreadsheet"));
    for (int page : pages) {
        std::vector<Piece> pieces = readPieces(mu, doc, page);
        // Rows top to bottom: pieces whose baselines lie within a third of their size share a row.
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
            // Compares exactly. A tolerance would not be transitive, and std::sort needs a
            // consistent order; near-equal baselines are joined in the next step.
            return a.baseline < b.baseline || (a.baseline == b.baseline && a.x < b.x);
        });
        std::vector<std::vector<Piece>> rows;
        for (const Piece& piece : pieces) {
            // Checking only the latest row is enough because the pieces arrive sorted by baseline.
            // The distance is taken from the row's first piece, so a row cannot creep downwards:
            // at size 12 the limit is 4, and baselines 100, 103 and 105 give one row of 100 and
            // 103 and a new one for 105.
            if (!rows.empty() &&
                std::fabs(rows.back().front().baseline - piece.baseline) <= std::max(piece.size, 1.0f) / 3.0f)
                rows.back().push_back(piece);
            else
                rows.push_back({piece});
        }
        xml.writeStartElement(table, QStringLiteral("table"));
        xml.writeAttribute(table, QStringLiteral("name"), QStringLiteral("Page %1").arg(page + 1));
        // A page without text still gets its sheet, with one empty cell so that the table has a
        // row.
        if (rows.empty()) {
            xml.writeStartElement(table, QStringLiteral("table-row"));
            xml.writeEmptyElement(table, QStringLiteral("table-cell"));
            xml.writeEndElement();
        }
        for (std::vector<Piece>& row : rows) {
            // Needed again, since the first sort put baseline before x: a piece at x 300 and
            // baseline 100 came ahead of one at x 50 and baseline 102.
            std::sort(row.begin(), row.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
            xml.writeStartElement(table, QStringLiteral("table-row"));
            for (const Piece& piece : row) {
                const QString cell = piece.text.trimmed();
                xml.writeStartElement(table, QStringLiteral("table-cell"));
                // "-12.5" becomes a number; "1,234", "+5" and "5%" stay text. The pattern allows
                // only a dot as decimal sign, so the cell can be used as the value unchanged.
                if (number.match(cell).hasMatch()) {
                    xml.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("float"));
                    xml.writeAttribute(office, QStringLiteral("value"), cell);
                } else {
                    xml.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
                }
                // Written for number cells too, as the text shown beside the stored value.
                xml.writeTextElement(textNs, QStringLiteral("p"), cell);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // Buffered data may fail to reach the disk only at the flush, so both the writer and the file
    // are checked.
    if (xml.hasError() || !file.flush())
        throw PluginError(QStringLiteral("Cannot write a work file."));
}
