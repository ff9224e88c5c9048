// Editing one word of a text block on real pages: every other glyph of the page keeps its
// character and place, the block keeps the fonts it is set in, a justified paragraph is justified
// again and flows within the block's width (a word broken by a hyphen at a line end is whole again
// where its halves meet, compounds keep their hyphens; text that no longer fits takes lines inside
// its block and moves nothing outside it), and a typing session never writes into a page other
// than its own. The pages: text over symbols that cross it (music), code set
// in a monospace font with indented lines, and pages of a real book.

#include "contentfixture.h"
#include "kvtest.h"
#include "pdffixtures.h"

#include <QFile>
#include <QLineF>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <memory>

using namespace ContentFixture;

namespace {

const char* const kBook = "/usr/share/doc/c++-annotations/cplusplus.pdf";
const char* const kNotation = "/usr/share/doc/lilypond/html/Documentation/notation.pdf";
const char* const kTasn1 = "/usr/share/doc/libtasn1-doc/libtasn1.pdf";

QByteArray Stream(const QByteArray& data)
{
    return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// Page 0: a line of lyrics in Helvetica, crossed by a column of symbols and a label that runs
// up the page (a block of its own laid over the lyrics), and a second verse further down.
// Page 1: code in Courier, its lines indented by their start positions, over a line of prose.
bool WriteOverlapDocument(const QString& path)
{
    const QByteArray music = "BT /F1 11 Tf 72 500 Td (Glo - ri - a in ex - cel - sis De - o) Tj ET\n"
                             "BT /F2 16 Tf 0 1 -1 0 112 470 Tm (lnlnl) Tj /F1 11 Tf ( Soprano voice) Tj ET\n"
                             "BT /F1 11 Tf 72 300 Td (Another verse below the staff) Tj ET\n";
    const QByteArray code = "BT /F3 10 Tf 72 700 Td (int main\\(\\)) Tj ET\n"
                            "BT /F3 10 Tf 72 688 Td ({) Tj ET\n"
                            "BT /F3 10 Tf 96 676 Td (if \\(ready\\)) Tj ET\n"
                            "BT /F3 10 Tf 120 664 Td (run\\(\\);) Tj ET\n"
                            "BT /F3 10 Tf 96 652 Td (return 0;) Tj ET\n"
                            "BT /F3 10 Tf 72 640 Td (}) Tj ET\n"
                            "BT /F1 11 Tf 72 500 Td (Plain prose under the code) Tj ET\n";
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 612 792] /Resources 5 0 R >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 6 0 R >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>"
            << "<< /Font << /F1 8 0 R /F2 9 0 R /F3 10 0 R >> >>" << Stream(music) << Stream(code)
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// A page of text in Helvetica (/F1) drawn by the content.
bool WriteHelveticaPage(const QString& path, const QByteArray& content)
{
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>"
            << Stream(content)
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// One block of two paragraphs in Helvetica 10 on a 12-point line distance, the second one 18
// points below the first. The first paragraph's lines are justified to 150 points by word spacing
// and end in hyphens: a compound the page also shows within a line ("well-known"), a word broken
// by the typesetter ("miss-ing") and a compound of three parts ("one-by-one").
bool WriteParagraphDocument(const QString& path)
{
    return WriteHelveticaPage(
        path, "BT /F1 10 Tf 1 0 0 1 72 700 Tm 4.8067 Tw (Text set in a plain and well-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 688 Tm 3.326 Tw (known face, with a word miss-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 676 Tm 0.542 Tw (ing letters, taken in steps one-by-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 664 Tm 0 Tw (one steps, a well-known end.) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 652 Tm 0 Tw (Next paragraph below it.) Tj ET\n");
}

// One paragraph justified to 140 points whose line-end hyphens the page shows nowhere else within
// a line: a compound with a first part that makes compounds ("well-known"), a word broken before
// its ending ("exam-ple"), a compound of two words the page shows ("fixed-width") and a word broken
// into pieces that are no words of the page ("pro-grammer").
bool WriteUnknownHyphensDocument(const QString& path)
{
    return WriteHelveticaPage(
        path, "BT /F1 10 Tf 1 0 0 1 72 700 Tm 1.436 Tw (Each program starts at a well-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 688 Tm 0.21 Tw (known entry point, as an exam-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 676 Tm 3.326 Tw (ple shows: its width is fixed-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 664 Tm 3.436 Tw (width, as a very careful pro-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 652 Tm 0 Tw (grammer keeps it fixed.) Tj ET\n");
}

// One paragraph justified to 130 points whose first line ends in the hyphen of a compound the
// page shows nowhere else ("self-" / "contained").
bool WriteCompoundDocument(const QString& path)
{
    return WriteHelveticaPage(
        path, "BT /F1 10 Tf 1 0 0 1 72 700 Tm 2.1217 Tw (Each part is built as a self-) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 688 Tm 1.09 Tw (contained unit that needs no) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 676 Tm 0 Tw (other part to run.) Tj ET\n");
}

// One block of four paragraphs in Helvetica 10, 12 points from line to line within a paragraph
// and 14 from paragraph to paragraph: two of two lines (their first lines justified to 140
// points), then two of one line.
bool WriteParagraphsDocument(const QString& path)
{
    return WriteHelveticaPage(
        path, "BT /F1 10 Tf 1 0 0 1 72 700 Tm 2.765 Tw (The first paragraph runs over) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 688 Tm 0 Tw (two lines.) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 674 Tm 6.09 Tw (The second paragraph also) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 662 Tm 0 Tw (takes two lines.) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 648 Tm 0 Tw (Short third one.) Tj ET\n"
              "BT /F1 10 Tf 1 0 0 1 72 634 Tm 0 Tw (A fourth paragraph closes it.) Tj ET\n");
}

// One paragraph of two lines in Helvetica 10 with words set otherwise: "bold" in Helvetica-Bold,
// "red" in red, "oblique" in Helvetica-Oblique at 12 points.
bool WriteMixedStylesDocument(const QString& path)
{
    QList<QByteArray> objects;
    const QByteArray text =
        "BT /F1 10 Tf 72 700 Td (Plain text with a ) Tj /F2 10 Tf (bold) Tj /F1 10 Tf ( word, a ) Tj "
        "1 0 0 rg (red) Tj 0 g ( one) Tj ET\n"
        "BT /F1 10 Tf 72 688 Td (and an ) Tj /F3 12 Tf (oblique) Tj /F1 10 Tf ( one.) Tj ET\n";
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R /F2 6 0 R "
               "/F3 7 0 R >> >> >>"
            << Stream(text)
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Oblique /Encoding /WinAnsiEncoding >>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// A table row as a word processor writes it, read as one line: cells of Helvetica 10 text with
// colour flags of a Type 3 font between them (codes 65 and 66, red and green). The flags map to
// U+2691 and U+2690 ("mapped"), both to U+2691 ("same"), to the pairs of regional indicators of
// two countries' flags as emoji are ("pairs"), to private codes with the flags' characters given
// as the replacement text of each ("actual", as a web office suite writes emoji), or (no text
// mapping) to their codes.
// With content, the page draws that instead (in /F1 and the flags' /F2). With "placeholders" the
// flags map as with "actual", and /F1's code 128 (the euro sign's glyph) to U+4E2D, as an office
// suite writes a placeholder glyph for characters no font of its machine has (mapped to the first
// of them, the others given as replacement texts).
bool WriteFlagRowDocument(const QString& path, const QByteArray& mapping, const QByteArray& content = {})
{
    const bool placeholders = mapping == "placeholders";
    QByteArray row = "BT /F1 10 Tf 72 700 Td (Done ) Tj /F2 10 Tf (AB) Tj /F1 10 Tf ( first cell and ) Tj "
                     "/F2 10 Tf (A) Tj /F1 10 Tf ( second cell) Tj ET\n";
    if (mapping == "actual") {
        const QByteArray germany = "/Span <</ActualText <FEFFD83CDDE9D83CDDEA>>> BDC (A) Tj EMC ";
        row.replace("(AB) Tj", germany + "/Span <</ActualText <FEFFD83CDDEBD83CDDF7>>> BDC (B) Tj EMC");
        row.replace("(A) Tj /F1", germany + "/F1");
    }
    if (!content.isEmpty())
        row = content;
    const QByteArray red = "750 0 d0 1 0 0 rg 0 0 m 0 700 l 600 550 l 0 400 l f";
    const QByteArray green = "750 0 d0 0 0.6 0 rg 0 0 m 0 700 l 600 550 l 0 400 l f";
    const QByteArray toUnicode =
        "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName "
        "/Flags def 1 begincodespacerange <00> <FF> endcodespacerange 2 beginbfchar " +
        (mapping == "pairs" ? QByteArray("<41> <D83CDDE9D83CDDEA> <42> <D83CDDEBD83CDDF7>")
         : mapping == "actual" || placeholders
             ? QByteArray("<41> <E001> <42> <E002>")
             : "<41> <2691> <42> <" + QByteArray(mapping == "same" ? "2691" : "2690") + ">") +
        " endbfchar endcmap CMapName currentdict /CMap defineresource pop end end";
    QList<QByteArray> objects;
    objects
        << "<< /Type /Catalog /Pages 2 0 R >>"
        << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
        << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> >>"
        << Stream(row)
        << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding" +
               QByteArray(placeholders ? " /ToUnicode 10 0 R" : "") + " >>"
        << "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 750 750] /FontMatrix [0.001 0 0 0.001 0 0] "
           "/CharProcs << /flagred 7 0 R /flaggreen 8 0 R >> /Encoding << /Type /Encoding /Differences "
           "[65 /flagred /flaggreen] >> /FirstChar 65 /LastChar 66 /Widths [750 750] /Resources << >>" +
               QByteArray(mapping.isEmpty() ? "" : " /ToUnicode 9 0 R") + " >>"
        << Stream(red) << Stream(green) << Stream(toUnicode);
    if (placeholders)
        objects << Stream("/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Latin def "
                          "1 begincodespacerange <00> <FF> endcodespacerange 1 beginbfrange <20> <7E> <0020> "
                          "endbfrange 1 beginbfchar <80> <4E2D> endbfchar endcmap CMapName currentdict /CMap "
                          "defineresource pop end end");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// The right end of a line's last glyph that shows something (a space the page's text adds at the
// end of a line does not count).
double RightEnd(const QVector<Glyph>& line)
{
    for (int i = line.size() - 1; i >= 0; --i)
        if (!line[i].text.trimmed().isEmpty())
            return line[i].box.right();
    return 0;
}

// A label of two lines in Helvetica 11.9 set right-aligned, the second line's end the given
// distance short of the first's (the widths are measured on a first draft of the page).
bool WriteRightAlignedDocument(const QString& path, double gap)
{
    auto write = [&](double second) {
        const QByteArray content =
            QStringLiteral("BT /F1 11.9 Tf 1 0 0 1 150 740 Tm (Right-aligned mark) Tj ET\n"
                           "BT /F1 11.9 Tf 1 0 0 1 %1 726 Tm (\\(default for the end\\)) Tj ET\n")
                .arg(second, 0, 'f', 3)
                .toLatin1();
        return WriteHelveticaPage(path, content);
    };
    if (!write(150))
        return false;
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0)
        return false;
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    if (lines.size() != 2)
        return false;
    return write(150 + RightEnd(lines[0]) - RightEnd(lines[1]) - gap);
}

// Two justified paragraphs of the same words in Liberation Serif 12, as the office suite sets
// them (each line a text object, the justification in the glyphs' offsets), the first with one
// word in italic: the italic word's line is drawn as three text objects, and the page's text ends
// its rows less evenly. Empty when the office suite cannot run here.
QString WriteOfficeJustifiedDocument(const QString& dir)
{
    const QByteArray words =
        "The quick brown fox jumps over the lazy dog while the patient farmer watches from the old "
        "wooden fence, counting the sheep that wander across the green and %1 hills of the valley "
        "below, where a small river runs quietly past the mill and the church before it reaches the "
        "distant sea beyond the last of the low grey mountains, and the evening light falls softly "
        "on the roofs of the sleeping village.";
    const QByteArray italic =
        QString::fromLatin1(words)
            .arg(QStringLiteral("<text:span text:style-name=\"T1\">rolling</text:span>"))
            .toUtf8();
    const QByteArray plain = QString::fromLatin1(words).arg(QStringLiteral("rolling")).toUtf8();
    const QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.text\">\n<office:automatic-styles>\n"
        "<style:style style:name=\"P1\" style:family=\"paragraph\"><style:paragraph-properties "
        "fo:text-align=\"justify\" fo:margin-bottom=\"0.4cm\"/><style:text-properties "
        "fo:font-family=\"Liberation Serif\" fo:font-size=\"12pt\"/></style:style>\n"
        "<style:style style:name=\"T1\" style:family=\"text\"><style:text-properties "
        "fo:font-style=\"italic\"/></style:style>\n</office:automatic-styles>\n"
        "<office:body><office:text>\n<text:p text:style-name=\"P1\">" +
        italic + "</text:p>\n<text:p text:style-name=\"P1\">" + plain +
        "</text:p>\n</office:text></office:body></office:document>\n";
    return OfficePdf(dir, QStringLiteral("office-justified"), document);
}

// A justified paragraph in Helvetica 10 whose first row the page's text reads as two pieces: the
// row's spaces stretched, and wider still after the sentence that ends inside it. The rows end
// together, measured on a first draft of the page.
bool WriteSplitRowDocument(const QString& path)
{
    const QByteArray first = "The string to be printed is set through object properties.";
    const QByteArray second = "By default it is printed in italic";
    const QByteArray full =
        "characters, but different formatting can be obtained using markup blocks, as described in the";
    auto write = [&](double secondX, double fullSpacing) {
        const QByteArray content =
            QStringLiteral(
                "BT /F1 10 Tf 2.3 Tw 1 0 0 1 72 700 Tm (%1) Tj 1 0 0 1 %2 700 Tm (%3) Tj\n"
                "%4 Tw 1 0 0 1 72 687 Tm (%5) Tj 0 Tw 1 0 0 1 72 674 Tm (section of the manual.) Tj "
                "ET\n")
                .arg(QString::fromLatin1(first))
                .arg(secondX, 0, 'f', 3)
                .arg(QString::fromLatin1(second))
                .arg(fullSpacing, 0, 'f', 4)
                .arg(QString::fromLatin1(full))
                .toLatin1();
        return WriteHelveticaPage(path, content);
    };
    if (!write(400, 0))
        return false;
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0)
        return false;
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    if (lines.size() != 4)
        return false;
    const double secondX = RightEnd(lines[0]) + 9.2;
    const double right = secondX + RightEnd(lines[1]) - 400;
    return write(secondX, (right - RightEnd(lines[2])) / double(full.count(' ')));
}

QRectF WordBox(const QVector<Glyph>& line, int first, int length)
{
    QRectF box;
    for (int i = first; i < first + length && i < line.size(); ++i)
        box |= line[i].box;
    return box;
}

PDFCORE_POINT At(const QPointF& p)
{
    return PDFCORE_POINT{float(p.x()), float(p.y())};
}

// A click at the point (and, with lineStart, a move to the start of the line clicked), the text
// typed there, the editing ended; false where a step fails.
bool TypeAt(PdfDocument& doc, int page, const QPointF& at, const QString& text, bool lineStart = false)
{
    TextCaretRecord caret{};
    if (!doc.SetTextBlockFocus(page, At(at)) ||
        (lineStart && !doc.MoveTextBlockCursor(page, PDFCORE_CARET_LINE_START)) ||
        !doc.GetTextBlockCursor(page, &caret))
        return false;
    std::vector<int32_t> codes;
    for (QChar c : text)
        codes.push_back(c.unicode());
    const bool typed = doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size()));
    return doc.KillTextBlockFocus(page, caret.blockIndex, 0) && typed;
}

// The name of the font the text at the point is set in, as the page's content says.
QString FontAt(PdfDocument& doc, int page, const QPointF& p)
{
    if (!doc.SetTextBlockFocus(page, At(p)))
        return QString();
    TextCaretRecord caret{};
    const bool ok = doc.GetTextBlockCursor(page, &caret);
    doc.KillTextBlockFocus(page, caret.blockIndex, 0);
    return ok ? QString::fromUtf8(caret.style.fontName) : QString();
}

// Empty when every glyph of kept is in after with its character and place (multiset, within
// tolerance); else the first one missing.
QString MissingGlyph(const QVector<Glyph>& kept, QVector<Glyph> after, double tolerance)
{
    for (const Glyph& g : kept) {
        int found = -1;
        for (int i = 0; i < after.size() && found < 0; ++i)
            if (after[i].text == g.text && std::abs(after[i].box.left() - g.box.left()) <= tolerance &&
                std::abs(after[i].box.top() - g.box.top()) <= tolerance &&
                std::abs(after[i].box.right() - g.box.right()) <= tolerance &&
                std::abs(after[i].box.bottom() - g.box.bottom()) <= tolerance)
                found = i;
        if (found < 0)
            return QStringLiteral("'%1' at (%2, %3) - (%4, %5) is gone")
                .arg(g.text)
                .arg(g.box.left())
                .arg(g.box.top())
                .arg(g.box.right())
                .arg(g.box.bottom());
        after.remove(found);
    }
    return QString();
}

// A paragraph in Times-Roman 11 whose words hold the "fi" and "fl" ligatures (codes 1 and 2 of
// the font's encoding), each line a text object of its own, and a second paragraph under it.
bool WriteLigatureDocument(const QString& path)
{
    const QByteArray text =
        "BT /F1 11 Tf 1 0 0 1 72 700 Tm (We de\001ne the \002ow of a \001le here,) Tj ET\n"
        "BT /F1 11 Tf 1 0 0 1 72 686 Tm (the \001rst line is short) Tj ET\n"
        "BT /F1 11 Tf 1 0 0 1 72 672 Tm (and the \002ags of the \001nal one) Tj ET\n"
        "BT /F1 11 Tf 1 0 0 1 72 658 Tm (speci\001c to this \001eld.) Tj ET\n";
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>"
            << Stream(text)
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding << /BaseEncoding "
               "/WinAnsiEncoding /Differences [1 /fi 2 /fl] >> >>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// A page the content draws in two fonts, /F1 and /F2 (font dictionaries).
bool WriteTwoFontPage(const QString& path, const QByteArray& content, const QByteArray& f1,
                      const QByteArray& f2)
{
    QList<QByteArray> objects;
    objects
        << "<< /Type /Catalog /Pages 2 0 R >>"
        << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
        << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> >>"
        << Stream(content) << f1 << f2;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// Prose in Helvetica 10 (/F1) and code in Courier 10 (/F2) or a heading in Helvetica 16, as the
// row's content draws them.
bool WriteKindsDocument(const QString& path, const QByteArray& content)
{
    return WriteTwoFontPage(
        path, content, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
}

// Lines of lower-case words in Helvetica 10 (/F1), each but the last stretched by its word spacing
// to the width, from (x, y) down, pitch apart: a justified paragraph as a typesetter draws it.
// The word spacing that stretches a line of lower-case words in Helvetica 10 to the width (0 for
// the last line of a paragraph).
double JustifyingSpacing(const QString& line, double width, bool last)
{
    static const int letters[26] = {556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,
                                    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500};
    double natural = 0;
    int spaces = 0;
    for (QChar c : line) {
        const char l = c.toLatin1();
        natural += (l >= 'a' && l <= 'z' ? letters[l - 'a'] : 278) / 100.0;
        spaces += l == ' ' ? 1 : 0;
    }
    return !last && spaces > 0 ? (width - natural) / spaces : 0;
}

QByteArray JustifiedParagraph(const QStringList& lines, double x, double y, double width, double pitch)
{
    QByteArray out = "BT /F1 10 Tf " + QByteArray::number(x) + ' ' + QByteArray::number(y) + " Td\n";
    for (int i = 0; i < lines.size(); ++i) {
        const double tw = JustifyingSpacing(lines[i], width, i + 1 == lines.size());
        out += QByteArray::number(tw, 'f', 4) + " Tw (" + lines[i].toLatin1() + ") Tj 0 " +
               QByteArray::number(-pitch) + " Td\n";
    }
    return out + "ET\n";
}

// The same paragraph as an office suite draws it with a ground behind each line: a white
// rectangle as high as the line's pitch, filled just before the line's own text object.
QByteArray GroundedParagraph(const QStringList& lines, double x, double y, double width, double pitch)
{
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        const double base = y - i * pitch;
        const double tw = JustifyingSpacing(lines[i], width, i + 1 == lines.size());
        out += "q 1 1 1 rg " + QByteArray::number(x) + ' ' + QByteArray::number(base - 0.25 * pitch) + ' ' +
               QByteArray::number(width) + ' ' + QByteArray::number(pitch) + " re f Q\n";
        out += "BT /F1 10 Tf 1 0 0 1 " + QByteArray::number(x) + ' ' + QByteArray::number(base) + " Tm " +
               QByteArray::number(tw, 'f', 4) + " Tw (" + lines[i].toLatin1() + ") Tj ET\n";
    }
    return out;
}

// A page of a score as an engraver writes it: labels in Times-Roman 11.6 (/F1) and symbols in a
// font whose glyphs map into the private use area (/F2: Symbol's bracket pieces, codes 65 to 69),
// as the content draws them.
bool WriteScoreDocument(const QString& path, const QByteArray& content)
{
    return WriteTwoFontPage(
        path, content, "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol /Encoding << /Differences [65 "
        "/parenlefttp /parenleftex /parenleftbt /bracelefttp /braceleftmid] >> >>");
}

// One glyph as MuPDF's trace shows it: font, glyph name, origin.
struct TracedGlyph
{
    QString font;
    QString glyph;
    double x = 0;
    double y = 0;
};

QVector<TracedGlyph> TraceGlyphs(const QString& path, int page)
{
    QVector<TracedGlyph> glyphs;
    const QString trace =
        ToolOutput(QStringLiteral("mutool"), {QStringLiteral("trace"), path, QString::number(page)});
    static const QRegularExpression fill(
        QStringLiteral("<(?:fill|stroke|clip|ignore)_text .*transform=\"([^\"]*)\""));
    static const QRegularExpression span(QStringLiteral("<span font=\"([^\"]*)\""));
    static const QRegularExpression glyph(
        QStringLiteral("<g unicode=\"[^\"]*\" glyph=\"([^\"]*)\" x=\"([^\"]*)\" y=\"([^\"]*)\""));
    // Glyph places are given before the text's transform (the page's and the content's).
    QString font;
    QTransform transform;
    for (const QString& line : trace.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch t = fill.match(line);
        if (t.hasMatch()) {
            const QStringList m = t.captured(1).split(QLatin1Char(' '));
            if (m.size() == 6)
                transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                       m[4].toDouble(), m[5].toDouble());
        }
        const QRegularExpressionMatch s = span.match(line);
        if (s.hasMatch())
            font = s.captured(1);
        const QRegularExpressionMatch g = glyph.match(line);
        if (g.hasMatch()) {
            const QPointF at = transform.map(QPointF(g.captured(2).toDouble(), g.captured(3).toDouble()));
            glyphs.push_back(TracedGlyph{font, g.captured(1), at.x(), at.y()});
        }
    }
    return glyphs;
}

// The glyphs of a that b lacks (same font, glyph and origin within 0.05 pt), matched one to one.
QVector<TracedGlyph> GlyphsNotIn(const QVector<TracedGlyph>& a, QVector<TracedGlyph> b)
{
    QVector<TracedGlyph> missing;
    for (const TracedGlyph& g : a) {
        int found = -1;
        for (int i = 0; i < b.size() && found < 0; ++i)
            if (b[i].font == g.font && b[i].glyph == g.glyph && std::abs(b[i].x - g.x) <= 0.05 &&
                std::abs(b[i].y - g.y) <= 0.05)
                found = i;
        if (found < 0)
            missing << g;
        else
            b.remove(found);
    }
    return missing;
}

// The words pdftotext reads on the page, sorted (the order of rows and columns aside).
QStringList SortedWords(const QString& path, int page)
{
    QStringList words = ToolOutput(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                    QString::number(page), path, QStringLiteral("-")})
                            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.sort();
    return words;
}

// The words pdftotext reads on the page, in its order (with layout: row by row across columns).
QStringList WordsInOrder(const QString& path, int page, bool layout)
{
    QStringList args{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                     QString::number(page)};
    if (layout)
        args << QStringLiteral("-layout");
    return ToolOutput(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"))
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words with the typed ones put in after the first that reads as after (empty: after is not
// among them).
QStringList WithTyped(QStringList words, const QString& after, const QString& typed)
{
    const int at = words.indexOf(after);
    if (at < 0)
        return {};
    const QStringList added = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < added.size(); ++i)
        words.insert(at + 1 + i, added[i]);
    return words;
}

// The page's lines as pdftotext reads them, in layout order, runs of spaces made one.
QStringList TextLines(const QString& path, int page)
{
    QStringList lines;
    const QString text =
        ToolOutput(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                    QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The fonts pdffonts lists for the page that are not embedded.
int NotEmbeddedFonts(const QString& path, int page)
{
    const QString list =
        ToolOutput(QStringLiteral("pdffonts"), {QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), path});
    int count = 0;
    const QStringList rows = list.split(QLatin1Char('\n'));
    for (int i = 2; i < rows.size(); ++i) {
        // name type encoding emb sub uni object ID: "emb" is the fourth column from the right.
        const QStringList cols = rows[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cols.size() >= 7 && cols[cols.size() - 5] == QLatin1String("no"))
            ++count;
    }
    return count;
}

// The fonts pdffonts lists for the page of path that the page of original lacks (by name without a
// subset tag): "name emb sub" each.
QStringList AddedFonts(const QString& path, const QString& original, int page)
{
    auto rows = [page](const QString& file) {
        QStringList out;
        const QString list =
            ToolOutput(QStringLiteral("pdffonts"), {QStringLiteral("-f"), QString::number(page),
                                                    QStringLiteral("-l"), QString::number(page), file});
        const QStringList lines = list.split(QLatin1Char('\n'));
        // The name column may hold spaces: it is as wide as the first run of dashes under it.
        const int nameWidth = lines.size() > 1 ? int(lines[1].indexOf(QLatin1Char(' '))) : 0;
        for (int i = 2; i < lines.size(); ++i) {
            const QStringList cols = lines[i].mid(nameWidth).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (nameWidth > 0 && cols.size() >= 6)
                out << lines[i].left(nameWidth).trimmed() + QLatin1Char(' ') + cols[cols.size() - 5] +
                           QLatin1Char(' ') + cols[cols.size() - 4];
        }
        return out;
    };
    static const QRegularExpression tag(QStringLiteral("^[A-Z]{6}\\+"));
    QStringList had;
    for (const QString& row : rows(original))
        had << row.section(QLatin1Char(' '), 0, -3).remove(tag);
    QStringList added;
    for (const QString& row : rows(path))
        if (!had.contains(row.section(QLatin1Char(' '), 0, -3).remove(tag)))
            added << row;
    return added;
}

// A page of one line in Helvetica 24 and what the content draws around it, with a half-opaque
// state (/GS1) and a form (/Fm1) that fills a blue 100 x 35 point box at its origin.
bool WriteCoveredPage(const QString& path, const QByteArray& content)
{
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> "
               "/ExtGState << /GS1 << /Type /ExtGState /ca 0.5 >> >> /XObject << /Fm1 6 0 R >> >> >>"
            << Stream(content)
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
            << "<< /Type /XObject /Subtype /Form /BBox [0 0 100 35] /Length 24 >>\nstream\n"
               "0 0 1 rg 0 0 100 35 re f\nendstream";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// The first pixel of the area (shrunk by two pixels) as dark as black text drawn on top of it
// leaves (every channel below 100); empty when none is.
QString DarkPixelIn(const QImage& render, const QRectF& area)
{
    const QRect r = area.toAlignedRect().adjusted(2, 2, -2, -2);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = render.pixel(x, y);
            if (qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100)
                return QStringLiteral("pixel (%1, %2) is dark").arg(x).arg(y);
        }
    return QString();
}

// The page as a reference tool draws it at 72 dpi ("mutool" or "pdftoppm"); null when it fails.
QImage ToolRender(const QString& tool, const QString& path, const QString& out)
{
    const QString made =
        tool == QLatin1String("mutool")
            ? ToolOutput(tool,
                         {QStringLiteral("draw"), QStringLiteral("-r"), QStringLiteral("72"),
                          QStringLiteral("-o"), out + QStringLiteral(".png"), path, QStringLiteral("1")})
            : ToolOutput(tool, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), path, out});
    Q_UNUSED(made);
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGBA8888);
}

// A paragraph in Courier at TeX's 9.96264 points, each line set as TeX sets it: runs of words
// (each with the space after it) placed by moves along the line, and a move back to the next
// line's start, in hundredths of a point (not exact in single precision).
QByteArray RunsParagraph(const QList<QStringList>& lines, double x, double y, double pitch,
                         const QByteArray& lineMove = "Td")
{
    const double advance = 0.6 * 9.96264; // every Courier glyph
    QByteArray out =
        "BT /F2 9.96264 Tf 1 0 0 1 " + QByteArray::number(x) + ' ' + QByteArray::number(y) + " Tm\n";
    for (int l = 0; l < lines.size(); ++l) {
        double along = 0;
        for (int r = 0; r < lines[l].size(); ++r) {
            const QString& run = lines[l][r];
            out += '(' + run.toLatin1() + ") Tj";
            if (r + 1 < lines[l].size()) {
                const double move = std::round(run.size() * advance * 100) / 100;
                along += move;
                out += ' ' + QByteArray::number(move, 'f', 2) + " 0 Td\n";
            }
        }
        if (l + 1 < lines.size())
            out += ' ' + QByteArray::number(-along, 'f', 2) + ' ' + QByteArray::number(-pitch, 'f', 4) + ' ' +
                   lineMove + '\n';
    }
    return out + "\nET\n";
}

// A page of text in Helvetica (/F1) and Courier (/F2) drawn by the content.
bool WriteCourierPage(const QString& path, const QByteArray& content)
{
    QList<QByteArray> objects;
    objects
        << "<< /Type /Catalog /Pages 2 0 R >>"
        << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
        << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> >>"
        << Stream(content)
        << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
        << "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// The area (page coordinates) as pdftoppm draws it at the scale (pixels per point); null when that
// fails.
QImage PopplerArea(const QString& path, int page, const QRectF& area, double scale, const QString& out)
{
    const QRect px(QPoint(int(std::floor(area.left() * scale)), int(std::floor(area.top() * scale))),
                   QPoint(int(std::ceil(area.right() * scale)), int(std::ceil(area.bottom() * scale))));
    ToolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                QString::number(page + 1), QStringLiteral("-r"), QString::number(72 * scale),
                QStringLiteral("-x"), QString::number(px.x()), QStringLiteral("-y"), QString::number(px.y()),
                QStringLiteral("-W"), QString::number(px.width()), QStringLiteral("-H"),
                QString::number(px.height()), QStringLiteral("-png"), QStringLiteral("-singlefile"), path,
                out});
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGBA8888);
}

// The area (page coordinates) as the engine draws it at the scale.
QImage EngineArea(PdfDocument& doc, int page, const QRectF& area, float scale)
{
    const PDFCORE_RECT rect{float(area.left()), float(area.top()), float(area.right()), float(area.bottom())};
    return BitmapImage(doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, scale, 0, &rect, 0, nullptr).get());
}
} // namespace

class EngineTextEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneWordEditKeepsTheRest_data();
    void oneWordEditKeepsTheRest();
    void paragraphFlowsWithinItsBlock_data();
    void paragraphFlowsWithinItsBlock();
    void sessionFollowsItsPage_data();
    void sessionFollowsItsPage();
    void brokenWordsJoinAgain_data();
    void brokenWordsJoinAgain();
    void overflowStaysInItsBlock_data();
    void overflowStaysInItsBlock();
    void overprintingBlockStaysApart_data();
    void overprintingBlockStaysApart();
    void joinedParagraphsCloseUp_data();
    void joinedParagraphsCloseUp();
    void mixedStylesStayWithTheirWords_data();
    void mixedStylesStayWithTheirWords();
    void otherKindsOfTextAreOtherBlocks_data();
    void otherKindsOfTextAreOtherBlocks();
    void untouchedLinesStayAsTheyWere_data();
    void untouchedLinesStayAsTheyWere();
    void glyphsNoSubstituteDrawsStay_data();
    void glyphsNoSubstituteDrawsStay();
    void listItemFlowsAtItsIndent();
    void proseOverCodeStaysApart();
    void faceTakesThePagesOwnFont_data();
    void faceTakesThePagesOwnFont();
    void addedFontsAreTaggedSubsets();
    void headingBreaksOnlyBetweenWords_data();
    void headingBreaksOnlyBetweenWords();
    void textBesideOtherTextStaysApart_data();
    void textBesideOtherTextStaysApart();
    void overflowKeepsTheLinesAround_data();
    void overflowKeepsTheLinesAround();
    void clickTakesTheLineUnderIt();
    void linesOfNoParagraphKeepTheirPlaces_data();
    void linesOfNoParagraphKeepTheirPlaces();
    void stackedSymbolsKeepTheirHeights_data();
    void stackedSymbolsKeepTheirHeights();
    void ligatureWithoutItsLettersStays();
    void overflowReadsInOrder_data();
    void overflowReadsInOrder();
    void wrappedCodeMovesTheLinesUnderIt();
    void symbolsAfterTypedTextStay_data();
    void symbolsAfterTypedTextStay();
    void clickTakesTheSymbolWhereItIsDrawn_data();
    void clickTakesTheSymbolWhereItIsDrawn();
    void clickTakesTheNestedBlock_data();
    void clickTakesTheNestedBlock();
    void typedSpaceBeforeAWordIsOneSpace_data();
    void typedSpaceBeforeAWordIsOneSpace();
    void caretAfterLigatureTakesItWhole_data();
    void caretAfterLigatureTakesItWhole();
    void textsDrawnOverEachOtherKeepTheirGlyphs_data();
    void textsDrawnOverEachOtherKeepTheirGlyphs();
    void rewrittenLineKeepsItsTurn_data();
    void rewrittenLineKeepsItsTurn();
    void lineLeavingItsClipIsDrawnWhole();
    void reflowedLinesStayOverTheirGrounds();
    void wordSelectionKeepsToItsRun_data();
    void wordSelectionKeepsToItsRun();
    void savedParagraphIsOneBlock_data();
    void savedParagraphIsOneBlock();
    void clickBesideALineStaysInItsBlock_data();
    void clickBesideALineStaysInItsBlock();
    void growthOntoOtherContentIsReported_data();
    void growthOntoOtherContentIsReported();
    void tableCellsAreBlocksOfTheirOwn_data();
    void tableCellsAreBlocksOfTheirOwn();
    void listItemIsApartFromItsListing();
    void movedGlyphsKeepTheirText_data();
    void movedGlyphsKeepTheirText();
    void growthMovesWhatStandsBelow_data();
    void growthMovesWhatStandsBelow();
    void replacementTextsStayWithTheirGlyphs_data();
    void replacementTextsStayWithTheirGlyphs();
    void paragraphsOfAColumnJoin_data();
    void paragraphsOfAColumnJoin();
    void joinRefusedWithItsReason_data();
    void joinRefusedWithItsReason();
    void linesAfterAnEditStandExactly_data();
    void linesAfterAnEditStandExactly();
    void proseIsNotTakenForCode_data();
    void proseIsNotTakenForCode();
    void growthMovesLinksAndComments_data();
    void growthMovesLinksAndComments();

private:
    // Loads the row's source: the notation manual ("notation") or a score page made of its content.
    // 1 when loaded, 0 when the manual is not installed, -1 on failure.
    int LoadScore(PdfDocument& doc);

    QTemporaryDir m_dir;
    QString m_overlap;
    QString m_paragraphs;
    QString m_hyphens;
    QString m_compound;
    QString m_fourParagraphs;
    QString m_mixed;
    QString m_ligatures;
};

void EngineTextEditsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    m_overlap = m_dir.filePath(QStringLiteral("overlap.pdf"));
    QVERIFY(WriteOverlapDocument(m_overlap));
    m_paragraphs = m_dir.filePath(QStringLiteral("paragraphs.pdf"));
    QVERIFY(WriteParagraphDocument(m_paragraphs));
    m_hyphens = m_dir.filePath(QStringLiteral("hyphens.pdf"));
    QVERIFY(WriteUnknownHyphensDocument(m_hyphens));
    m_compound = m_dir.filePath(QStringLiteral("compound.pdf"));
    QVERIFY(WriteCompoundDocument(m_compound));
    m_fourParagraphs = m_dir.filePath(QStringLiteral("four.pdf"));
    QVERIFY(WriteParagraphsDocument(m_fourParagraphs));
    m_mixed = m_dir.filePath(QStringLiteral("mixed.pdf"));
    QVERIFY(WriteMixedStylesDocument(m_mixed));
    m_ligatures = m_dir.filePath(QStringLiteral("ligatures.pdf"));
    QVERIFY(WriteLigatureDocument(m_ligatures));
}

void EngineTextEditsTest::oneWordEditKeepsTheRest_data()
{
    QTest::addColumn<bool>("book");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("fontWord"); // a word of another line of the block, in its own font
    QTest::addColumn<bool>("justified");   // the edited line is justified again: it keeps its two ends
    QTest::newRow("lyrics under symbols")
        << false << 0 << QStringLiteral("cel") << QStringLiteral("CEL") << QStringLiteral("sis") << false;
    QTest::newRow("label over lyrics") << false << 0 << QStringLiteral("Soprano") << QStringLiteral("Alto")
                                       << QStringLiteral("voice") << false;
    QTest::newRow("indented monospace code") << false << 1 << QStringLiteral("ready")
                                             << QStringLiteral("done") << QStringLiteral("return") << false;
    QTest::newRow("book code") << true << 35 << QStringLiteral("Hello") << QStringLiteral("Howdy")
                               << QStringLiteral("main") << false;
    QTest::newRow("book prose") << true << 35 << QStringLiteral("albeit") << QStringLiteral("still")
                                << QStringLiteral("compilers") << true;
}

void EngineTextEditsTest::oneWordEditKeepsTheRest()
{
    QFETCH(bool, book);
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(QString, fontWord);
    QFETCH(bool, justified);
    if (book && !QFile::exists(QLatin1String(kBook)))
        QSKIP("c++-annotations-pdf is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(book ? kBook : m_overlap.toUtf8().constData(), ""), 0);
    const PDFCORE_PAGE_SIZE pageSize = doc.GetPageSize(page);
    QVERIFY(pageSize.width > 0);

    const QVector<QVector<Glyph>> before = GlyphLines(doc, page);
    int line = -1, first = -1, otherLine = -1, otherFirst = -1;
    QVERIFY(FindWord(before, word, &line, &first));
    QVERIFY(FindWord(before, fontWord, &otherLine, &otherFirst));
    const QRectF wordBox = WordBox(before[line], first, word.size());
    const QPointF otherPoint = WordBox(before[otherLine], otherFirst, fontWord.size()).center();
    const QString wordFont = FontAt(doc, page, wordBox.center());
    const QString otherFont = FontAt(doc, page, otherPoint);
    QVERIFY(!wordFont.isEmpty());
    QVERIFY(!otherFont.isEmpty());

    // Double click on the word and type the replacement over it.
    QVERIFY(doc.SetTextBlockFocus(page, At(wordBox.center())));
    QVERIFY(doc.UpdateTextBlockSelectionAtPos(page, At(wordBox.center())));
    const std::vector<int32_t> selected = doc.GetTextBlockSelectionLineUnicode(page, 0);
    QCOMPARE(QString::fromUcs4(reinterpret_cast<const char32_t*>(selected.data()), int(selected.size())),
             word);
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    std::vector<int32_t> codes;
    for (QChar c : replacement)
        codes.push_back(c.unicode());
    QVERIFY(doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size())));
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));

    // Only the edited line from the word on may move (a justified line: the whole line, between
    // its two ends, which stay); everything else keeps character and place.
    QVector<Glyph> kept, after;
    for (int l = 0; l < before.size(); ++l)
        for (int i = 0; i < before[l].size(); ++i)
            if (!(l == line && (i >= first || justified)) && !before[l][i].text.trimmed().isEmpty())
                kept << before[l][i];
    after = Glyphs(doc, page);
    const QString missing = MissingGlyph(kept, after, 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    if (justified) {
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
        int edited = -1, at = -1;
        QVERIFY(FindWord(lines, replacement, &edited, &at));
        QVERIFY(std::abs(lines[edited].first().box.left() - before[line].first().box.left()) <= 0.05);
        // (to the block's right edge: the lines of the page end within a few tenths of it)
        QVERIFY2(std::abs(RightEnd(lines[edited]) - RightEnd(before[line])) <= 0.3,
                 qPrintable(QStringLiteral("the line ends at %1, not at %2")
                                .arg(RightEnd(lines[edited]))
                                .arg(RightEnd(before[line]))));
    }
    QString flat;
    for (const Glyph& g : after) {
        flat += g.text;
        QVERIFY2(g.box.right() <= pageSize.width + 0.5,
                 qPrintable(QStringLiteral("'%1' ends at %2, past the page").arg(g.text).arg(g.box.right())));
    }
    QVERIFY2(flat.contains(replacement), qPrintable(flat.left(400)));

    // The block is still set in its own fonts, on the edited line and on the others.
    const QPointF typedStart = wordBox.topLeft() + QPointF(1, wordBox.height() / 2);
    QCOMPARE(FontAt(doc, page, typedStart + QPointF(1, 0)), wordFont);
    QCOMPARE(FontAt(doc, page, otherPoint), otherFont);
}

// The letters of lines, without the spaces and the hyphens that break words at line ends.
QString Letters(const QVector<QVector<Glyph>>& lines, int from, int to)
{
    QString text;
    for (int l = from; l <= to; ++l)
        for (const Glyph& g : lines[l])
            if (!g.text.trimmed().isEmpty())
                text += g.text;
    return text.remove(QLatin1Char('-'));
}

void EngineTextEditsTest::paragraphFlowsWithinItsBlock_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    // "often compiles under C, albeit with a warning that printf() is an unknown function. But C++
    // / compilers (should) fail ... miss- / ing #include ... / directive)." on page 36.
    QTest::newRow("shorter") << QStringLiteral("albeit") << QStringLiteral("yet");
    QTest::newRow("longer") << QStringLiteral("albeit")
                            << QStringLiteral("albeit, as everybody knows and sees,");
}

// A justified paragraph of the book edited: its lines are justified again and the words flow
// from line to line within the block's width; no line runs past the block's right edge, and with
// room left in its last line the paragraphs below stay where they were.
void EngineTextEditsTest::paragraphFlowsWithinItsBlock()
{
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    if (!QFile::exists(QLatin1String(kBook)))
        QSKIP("c++-annotations-pdf is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(kBook, ""), 0);
    const int page = 35;
    const QVector<QVector<Glyph>> before = GlyphLines(doc, page);
    int line = -1, first = -1, last = -1, unused = -1;
    QVERIFY(FindWord(before, word, &line, &first));
    QVERIFY(FindWord(before, QStringLiteral("directive)."), &last, &unused));
    QVERIFY(last > line);
    const double left = before[line].first().box.left();
    double right = 0;
    for (int l = line; l < last; ++l)
        right = std::max(right, RightEnd(before[l]));

    const QPointF at = WordBox(before[line], first, word.size()).center();
    QVERIFY(doc.SetTextBlockFocus(page, At(at)));
    QVERIFY(doc.UpdateTextBlockSelectionAtPos(page, At(at)));
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    QCOMPARE(caret.style.alignment, 3);
    std::vector<int32_t> codes;
    for (QChar c : replacement)
        codes.push_back(c.unicode());
    QVERIFY(doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size())));
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));

    // The paragraph's lines now: those from its first line's top down to the paragraph below (the
    // rewritten block comes last in the page's text, so they are found by place).
    const double top = before[line].first().box.top() - 1;
    const double next = before[last + 1].first().box.top() - 1; // the paragraph below
    QVector<QVector<Glyph>> paragraph, others;
    for (const QVector<Glyph>& l : GlyphLines(doc, page)) {
        const double y = l.first().box.top();
        (y >= top && y < next ? paragraph : others) << l;
    }
    std::sort(paragraph.begin(), paragraph.end(), [](const QVector<Glyph>& a, const QVector<Glyph>& b) {
        return a.first().box.top() < b.first().box.top();
    });
    const int gained = paragraph.size() - (last - line + 1);
    QVERIFY(gained >= 0);
    // Every line of the paragraph but its last fills the width; none runs past it.
    for (int l = 0; l < paragraph.size(); ++l) {
        QVERIFY2(
            std::abs(paragraph[l].first().box.left() - left) <= 0.1,
            qPrintable(QStringLiteral("line %1 starts at %2").arg(l).arg(paragraph[l].first().box.left())));
        const double end = RightEnd(paragraph[l]);
        QVERIFY2(end <= right + 0.05,
                 qPrintable(QStringLiteral("line %1 ends at %2, past %3").arg(l).arg(end).arg(right)));
        if (l + 1 < paragraph.size())
            QVERIFY2(std::abs(end - right) <= 0.5,
                     qPrintable(QStringLiteral("line %1 ends at %2, not at %3").arg(l).arg(end).arg(right)));
    }
    // The words are all there, in their order.
    QString expected = Letters(before, line, last);
    expected.replace(word, QString(replacement).remove(QLatin1Char(' ')).remove(QLatin1Char('-')));
    QCOMPARE(Letters(paragraph, 0, paragraph.size() - 1), expected);
    // The lines above and below keep their glyphs: the paragraph had room for its words.
    QVector<Glyph> kept, rest;
    for (int l = 0; l < before.size(); ++l)
        if (l < line || l > last)
            kept << before[l];
    for (const QVector<Glyph>& l : others)
        rest << l;
    QCOMPARE(gained, 0);
    const QString missing = MissingGlyph(kept, rest, 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void EngineTextEditsTest::sessionFollowsItsPage_data()
{
    QTest::addColumn<bool>("deletePage");
    QTest::newRow("page deleted") << true;
    QTest::newRow("page moved") << false;
}

void EngineTextEditsTest::sessionFollowsItsPage()
{
    QFETCH(bool, deletePage);
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_overlap.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, QStringLiteral("Another"), &line, &first));
    const QPointF inside = WordBox(lines[line], first, 7).center();
    QVERIFY(doc.SetTextBlockFocus(0, At(inside)));
    QVERIFY(doc.AddCharInTextBlock(0, 'X'));

    int32_t index = 0;
    PdfPageRange range{};
    range.from = range.to = -1;
    range.indexes = &index;
    range.count = 1;
    if (deletePage)
        QVERIFY(doc.DeletePages(range));
    else
        QVERIFY(doc.MovePages(range, 2));
    const int pages = doc.GetPageCount();
    QVector<QString> texts;
    for (int p = 0; p < pages; ++p)
        texts << PageString(doc, p);

    // Index 0 now holds another page: the keystrokes that follow change nothing anywhere.
    QVERIFY(!doc.AddCharInTextBlock(0, 'Y'));
    const std::vector<int32_t> codes{'Z', 'Z'};
    QVERIFY(!doc.AddTextLinesInTextBlock(0, codes.data(), 2));
    QVERIFY(!doc.DeleteCharInTextBlock(0, 0));
    QVERIFY(!doc.SetTextBlockBold(0, 1));
    for (int p = 0; p < pages; ++p)
        QCOMPARE(PageString(doc, p), texts[p]);
    // The typing before the page went is a step of its own, under the page operation's.
    QVERIFY(doc.Undo());
    QVERIFY(doc.Undo());
    QVERIFY(!PageString(doc, 0).contains(QLatin1Char('X')));
}

// The text of a page's lines that lie in a band (top to bottom, page points), each line's glyphs
// as one string, lines joined by a space, in the order of their baselines.
QString TextIn(const QVector<QVector<Glyph>>& lines, double top, double bottom)
{
    QVector<QVector<Glyph>> band;
    for (const QVector<Glyph>& l : lines)
        if (l.first().box.center().y() >= top && l.first().box.center().y() <= bottom)
            band << l;
    std::stable_sort(band.begin(), band.end(), [](const QVector<Glyph>& a, const QVector<Glyph>& b) {
        return a.first().box.bottom() < b.first().box.bottom() - 1;
    });
    QStringList out;
    for (const QVector<Glyph>& l : band) {
        QString text;
        for (const Glyph& g : l)
            text += g.text;
        out << text.trimmed();
    }
    return out.join(QLatin1Char(' '));
}

// Replaces the word with the text (an empty word: the text goes to the end of the line of the
// word in "at"), or widens the block to the width. Answers the block's rectangle before and during
// the edit; the edit is finished.
bool EditBlock(PdfDocument& doc, int page, const QVector<QVector<Glyph>>& lines, const QString& at,
               const QString& text, float width, PDFCORE_RECT* before, PDFCORE_RECT* during)
{
    int line = -1, first = -1;
    if (!FindWord(lines, at, &line, &first))
        return false;
    const QRectF box = WordBox(lines[line], first, at.size());
    const QPointF point = width > 0 || !text.startsWith(QLatin1Char(' '))
                              ? box.center()
                              : QPointF(RightEnd(lines[line]) - 0.5, box.center().y());
    TextCaretRecord caret{};
    if (!doc.SetTextBlockFocus(page, At(point)) || !doc.GetTextBlockCursor(page, &caret) ||
        !doc.GetTextBlockRectByIndex(page, caret.blockIndex, before))
        return false;
    bool ok = true;
    if (width > 0) {
        PDFCORE_RECT wide = *before;
        wide.right = wide.left + width;
        ok = doc.UpdateTextBlockRect(page, wide);
    } else {
        std::vector<int32_t> codes;
        for (QChar c : text)
            codes.push_back(c.unicode());
        if (!text.startsWith(QLatin1Char(' ')))
            ok = doc.UpdateTextBlockSelectionAtPos(page, At(point));
        ok = ok && doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size()));
    }
    ok = ok && doc.GetTextBlockRectByIndex(page, caret.blockIndex, during);
    return doc.KillTextBlockFocus(page, caret.blockIndex, 0) && ok;
}

void EngineTextEditsTest::brokenWordsJoinAgain_data()
{
    QTest::addColumn<QString>("source"); // "book", or the file of a fixture
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<float>("width"); // above 0: the block is widened to it instead
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    // Page 36: "... The error is of course caused by the miss- / ing #include <stdio.h> ...": with
    // "course" cut short, "ing" moves up and meets its first half.
    QTest::newRow("book: a word broken at a line end")
        << QStringLiteral("book") << QStringLiteral("course") << QStringLiteral("c") << 0.f
        << QStringList{QStringLiteral("caused by the missing #include")}
        << QStringList{QStringLiteral("miss-")};
    QTest::newRow("compounds keep their hyphens")
        << m_paragraphs << QStringLiteral("plain") << QString() << 520.f
        << QStringList{QStringLiteral("and well-known face,"), QStringLiteral("word missing letters"),
                       QStringLiteral("steps one-by-one steps")}
        << QStringList{QStringLiteral("miss-"), QStringLiteral("wellknown"), QStringLiteral("byone")};
    QTest::newRow("hyphens the page shows nowhere else")
        << m_hyphens << QStringLiteral("Each") << QString() << 520.f
        << QStringList{QStringLiteral("at a well-known entry"), QStringLiteral("as an example shows"),
                       QStringLiteral("is fixed-width,"), QStringLiteral("careful programmer keeps")}
        << QStringList{QStringLiteral("wellknown"), QStringLiteral("exam-"), QStringLiteral("fixedwidth"),
                       QStringLiteral("pro-")};
    // A genuine compound at a line end keeps its hyphen wherever the reflow puts it: inside a
    // line, or at a line end again.
    QTest::newRow("compound joined in a wider block")
        << m_compound << QStringLiteral("Each") << QString() << 520.f
        << QStringList{QStringLiteral("as a self-contained unit")}
        << QStringList{QStringLiteral("selfcontained"), QStringLiteral("self contained")};
    QTest::newRow("compound reflowed by typing")
        << m_compound << QStringLiteral("part") << QStringLiteral("component") << 0.f
        << QStringList{QStringLiteral("self-contained")}
        << QStringList{QStringLiteral("selfcontained"), QStringLiteral("self contained")};
    QTest::newRow("compound left at a line end by typing")
        << m_compound << QStringLiteral("Each") << QStringLiteral("All") << 0.f
        << QStringList{QStringLiteral("All part is built as a self- contained unit")}
        << QStringList{QStringLiteral("selfcontained")};
}

// A paragraph flows again after an edit: a word the page broke with a hyphen at a line end is
// one word again where its halves meet in a line, while the hyphen of a compound stays.
void EngineTextEditsTest::brokenWordsJoinAgain()
{
    QFETCH(QString, source);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(float, width);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    const bool book = source == QLatin1String("book");
    if (book && !QFile::exists(QLatin1String(kBook)))
        QSKIP("c++-annotations-pdf is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(book ? kBook : source.toUtf8().constData(), ""), 0);
    const int page = book ? 35 : 0;
    PDFCORE_RECT before{}, during{};
    QVERIFY(EditBlock(doc, page, GlyphLines(doc, page), word, replacement, width, &before, &during));
    const QString text = TextIn(GlyphLines(doc, page), before.top, during.bottom);
    for (const QString& s : shown)
        QVERIFY2(text.contains(s), qPrintable(text));
    for (const QString& s : notShown)
        QVERIFY2(!text.contains(s), qPrintable(text));
}

// The letters of the glyphs (no spaces, no hyphens), sorted: the same text in any line order.
QString SortedLetters(const QVector<Glyph>& glyphs, const QRectF& area)
{
    QString letters;
    for (const Glyph& g : glyphs)
        if (area.contains(g.box.center()))
            letters += g.text;
    letters.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    std::sort(letters.begin(), letters.end());
    return letters;
}

QRectF ToQRect(const PDFCORE_RECT& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

void EngineTextEditsTest::overflowStaysInItsBlock_data()
{
    QTest::addColumn<bool>("book");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed"); // starting with a space: added at the end of the word's line,
                                        // else typed over the word
    QTest::addColumn<float>("width");   // above 0: the block is widened to it instead
    QTest::addColumn<QString>("below"); // a line of the block below the edit
    QTest::addColumn<double>("shift");  // how far that line moves down
    QTest::newRow("book: a paragraph's last line overflows")
        << true << QStringLiteral("directive).")
        << QStringLiteral(" and a few more words to fill the last line of this paragraph until it runs over")
        << 0.f << QString() << 0.0;
    // Code keeps its lines as they are: a longer line runs on to the page's margin and pushes
    // nothing down.
    QTest::newRow("book: a line of code overflows")
        << true << QStringLiteral("main()") << QStringLiteral(" /* where the program starts */") << 0.f
        << QStringLiteral("{") << 0.0;
    // "printf("Hello World\n");" / "}" in a typewriter font that does not say it is monospaced:
    // the closing brace is a line of its own, not the end of a paragraph that flows.
    QTest::newRow("book: a line of code gets shorter")
        << true << QStringLiteral("Hello") << QStringLiteral("Hi") << 0.f << QStringLiteral("}") << 0.0;
    QTest::newRow("paragraph above gets shorter")
        << false << QStringLiteral("plain") << QString() << 520.f << QStringLiteral("Next") << 0.0;
    QTest::newRow("paragraph above gets longer")
        << false << QStringLiteral("end.") << QStringLiteral(" And this goes on and on.") << 0.f
        << QStringLiteral("Next") << 12.0;
}

// An edit whose text no longer fits: the edited paragraph takes the line it needs, the block's
// lines below it move down only as far as that needs, the block's frame grows around all its text,
// nothing outside the block moves and no letter is lost.
void EngineTextEditsTest::overflowStaysInItsBlock()
{
    QFETCH(bool, book);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(float, width);
    QFETCH(QString, below);
    QFETCH(double, shift);
    if (book && !QFile::exists(QLatin1String(kBook)))
        QSKIP("c++-annotations-pdf is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(book ? kBook : m_paragraphs.toUtf8().constData(), ""), 0);
    const int page = book ? 35 : 0;
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    const QVector<Glyph> before = Glyphs(doc, page);
    PDFCORE_RECT was{}, grown{};
    QVERIFY(EditBlock(doc, page, lines, word, typed, width, &was, &grown));
    const QRectF block = ToQRect(was), frame = ToQRect(grown);
    QVERIFY(std::abs(frame.left() - block.left()) < 0.01 && std::abs(frame.top() - block.top()) < 0.01);
    QVERIFY(frame.bottom() >= block.bottom() - 0.01);

    // Outside the block every glyph keeps its character and place.
    QVector<Glyph> outside, after = Glyphs(doc, page);
    for (const Glyph& g : before)
        if (!block.contains(g.box.center()) && !g.text.trimmed().isEmpty())
            outside << g;
    const QString missing = MissingGlyph(outside, after, 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The block's text, all of it inside the frame the engine answered during the edit.
    QString expected = SortedLetters(before, block) + QString(typed).remove(QLatin1Char(' '));
    if (!typed.isEmpty() && !typed.startsWith(QLatin1Char(' ')))
        for (QChar c : word)
            expected.remove(expected.indexOf(c), 1); // the word typed over
    std::sort(expected.begin(), expected.end());
    QCOMPARE(SortedLetters(after, frame.adjusted(-0.5, -0.5, 0.5, 0.5)), expected);
    if (below.isEmpty())
        return;
    // The line below: the same words at the same left end, now down by the shift (or not found).
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, below, &line, &first));
    const QRectF was0 = lines[line][first].box;
    const double from = was0.bottom();
    double to = -1;
    for (const QVector<Glyph>& l : GlyphLines(doc, page))
        if (FindWord({l}, below, &line, &first) && std::abs(l[first].box.left() - was0.left()) <= 0.05 &&
            l[first].box.bottom() >= from - 0.5 &&
            (to < 0 || std::abs(l[first].box.bottom() - from - shift) < std::abs(to - from - shift)))
            to = l[first].box.bottom();
    QVERIFY2(std::abs(to - from - shift) <= 0.15,
             qPrintable(QStringLiteral("'%1' moved from %2 to %3").arg(below).arg(from).arg(to)));
}

void EngineTextEditsTest::overprintingBlockStaysApart_data()
{
    QTest::addColumn<QByteArray>("content"); // two blocks in Helvetica (/F1) whose boxes overlap
    QTest::addColumn<QString>("edited");     // the first word of the block edited
    QTest::addColumn<QString>("other");      // the first word of the other block
    QTest::newRow("heading over the line below")
        << QByteArray("BT /F1 20 Tf 72 700 Td (Big heading) Tj ET\n"
                      "BT /F1 10 Tf 72 684 Td (Body line below the heading) Tj ET\n")
        << QStringLiteral("Big") << QStringLiteral("Body");
    QTest::newRow("large text under the line above, drawn first")
        << QByteArray("BT /F1 20 Tf 72 682 Td (Large words below) Tj ET\n"
                      "BT /F1 10 Tf 72 700 Td (Small line above the large words) Tj ET\n")
        << QStringLiteral("Large") << QStringLiteral("Small");
}

// A block laid over its neighbour is written after it when edited: read again, the two are still
// two blocks, and editing the first once more leaves the other where it was.
void EngineTextEditsTest::overprintingBlockStaysApart()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, edited);
    QFETCH(QString, other);
    const QString path = m_dir.filePath(QStringLiteral("overprint-%1.pdf").arg(edited));
    QVERIFY(WriteHelveticaPage(path, content));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    int editedLine = -1, editedFirst = -1, otherLine = -1, otherFirst = -1;
    QVERIFY(FindWord(lines, edited, &editedLine, &editedFirst));
    QVERIFY(FindWord(lines, other, &otherLine, &otherFirst));
    const QRectF word = WordBox(lines[editedLine], editedFirst, edited.size());
    const QRectF otherWord = WordBox(lines[otherLine], otherFirst, other.size());
    QVector<Glyph> otherGlyphs;
    for (const Glyph& g : lines[otherLine])
        if (!g.text.trimmed().isEmpty())
            otherGlyphs << g;
    QCOMPARE(int(doc.GetTextBlockRectList(0).size()), 2);

    auto blockAt = [&](const QRectF& box) {
        PDFCORE_PAGE_ELEMENT element{};
        return doc.GetPageElementAtPos(0, At(box.center()), &element) &&
                       element.kind == PDFCORE_ELEMENT_TEXT_BLOCK
                   ? element.index
                   : -1;
    };
    for (const QString& typed : {QStringLiteral("Wide"), QStringLiteral("Huge")}) {
        // The block's first word typed over, the editing ended.
        QVERIFY(doc.SetTextBlockFocus(0, At(word.center())));
        QVERIFY(doc.UpdateTextBlockSelectionAtPos(0, At(word.center())));
        TextCaretRecord caret{};
        QVERIFY(doc.GetTextBlockCursor(0, &caret));
        std::vector<int32_t> codes;
        for (QChar c : typed)
            codes.push_back(c.unicode());
        QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
        QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));

        QCOMPARE(int(doc.GetTextBlockRectList(0).size()), 2);
        const int editedBlock = blockAt(word), otherBlock = blockAt(otherWord);
        QVERIFY(editedBlock >= 0 && otherBlock >= 0);
        QVERIFY2(editedBlock != otherBlock, qPrintable(typed));
        PDFCORE_RECT rect{};
        QVERIFY(doc.GetTextBlockRectByIndex(0, otherBlock, &rect));
        QVERIFY(
            !QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).contains(word.center()));
        const QString missing = MissingGlyph(otherGlyphs, Glyphs(doc, 0), 0.05);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(PageString(doc, 0).contains(typed));
    }
}

void EngineTextEditsTest::joinedParagraphsCloseUp_data()
{
    QTest::addColumn<QString>("second"); // the start of the paragraph joined to the one before
    QTest::addColumn<QString>("joined"); // where the two meet
    QTest::addColumn<QString>("next");   // the start of the paragraph after them ("": none)
    QTest::addColumn<int>("lines");      // the lines of the joined paragraph
    QTest::newRow("flows on over as many lines")
        << QStringLiteral("The second") << QStringLiteral("lines.The") << QStringLiteral("Short third") << 4;
    QTest::newRow("fits the line before: one line less")
        << QStringLiteral("Short third") << QStringLiteral("lines.Short") << QStringLiteral("A fourth") << 2;
    QTest::newRow("the last paragraph")
        << QStringLiteral("A fourth") << QStringLiteral("one.A") << QString() << 2;
}

// Backspace at the start of a paragraph joins it to the one before: the joined paragraph's lines
// follow each other at the distance of lines within a paragraph, the paragraph after it follows
// at the distance between paragraphs (no room is left where the break or a line was), and no
// letter is lost.
void EngineTextEditsTest::joinedParagraphsCloseUp()
{
    QFETCH(QString, second);
    QFETCH(QString, joined);
    QFETCH(QString, next);
    QFETCH(int, lines);
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_fourParagraphs.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> before = GlyphLines(doc, 0);
    QCOMPARE(int(doc.GetTextBlockRectList(0).size()), 1);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, second, &line, &first));
    const QRectF start = before[line][first].box;
    QVERIFY(doc.SetTextBlockFocus(0, At(QPointF(start.left() + 0.5, start.center().y()))));
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    QVERIFY(doc.DeleteCharInTextBlock(0, false));
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));

    QVector<QVector<Glyph>> after = GlyphLines(doc, 0);
    std::stable_sort(after.begin(), after.end(), [](const QVector<Glyph>& a, const QVector<Glyph>& b) {
        return a.first().box.bottom() < b.first().box.bottom() - 1;
    });
    // Glyph lines on one baseline (the page's text may cut a line into pieces) as one.
    QVector<double> baselines;
    QStringList texts;
    for (const QVector<Glyph>& l : after) {
        QString text;
        for (const Glyph& g : l)
            text += g.text;
        if (!baselines.isEmpty() && std::abs(l.first().box.bottom() - baselines.last()) < 1) {
            texts.last() += text;
            continue;
        }
        baselines << l.first().box.bottom();
        texts << text;
    }
    const QString all = texts.join(QLatin1Char('|'));
    int at = -1;
    for (int i = 0; i < texts.size() && at < 0; ++i)
        if (texts[i].contains(joined))
            at = i;
    QVERIFY2(at > 0, qPrintable(all));
    // The joined paragraph: up from where the two met, as long as lines follow at less than the
    // distance between paragraphs.
    int firstLine = at;
    while (firstLine > 0 && baselines[firstLine] - baselines[firstLine - 1] < 12.5)
        --firstLine;
    const int end = next.isEmpty() ? int(texts.size()) : [&] {
        for (int i = at; i < texts.size(); ++i)
            if (texts[i].startsWith(next))
                return i;
        return -1;
    }();
    QVERIFY2(end > at, qPrintable(all));
    QCOMPARE(end - firstLine, lines);
    for (int i = firstLine + 1; i < end; ++i)
        QVERIFY2(
            std::abs(baselines[i] - baselines[i - 1] - 12) < 0.05,
            qPrintable(QStringLiteral("%1 then %2: %3").arg(baselines[i - 1]).arg(baselines[i]).arg(all)));
    if (end < texts.size())
        QVERIFY2(std::abs(baselines[end] - baselines[end - 1] - 14) < 0.05, qPrintable(all));
    QCOMPARE(Letters(after, 0, after.size() - 1), Letters(before, 0, before.size() - 1));
}

void EngineTextEditsTest::mixedStylesStayWithTheirWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<float>("width"); // above 0: the block is widened to it instead
    QTest::newRow("a word typed over") << QStringLiteral("Plain") << QStringLiteral("Simple") << 0.f;
    QTest::newRow("the paragraph flows into one line") << QStringLiteral("Plain") << QString() << 400.f;
    QTest::newRow("a word of another style typed over")
        << QStringLiteral("oblique") << QStringLiteral("slanted") << 0.f;
}

// A paragraph of the page set in several fonts, sizes and colours keeps them word by word through
// an edit and a reflow: each word is written again in its own style, and typed text takes the
// style of the word it replaces.
void EngineTextEditsTest::mixedStylesStayWithTheirWords()
{
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(float, width);
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_mixed.toUtf8().constData(), ""), 0);
    QCOMPARE(int(doc.GetTextBlockRectList(0).size()), 1);
    PDFCORE_RECT before{}, during{};
    QVERIFY(EditBlock(doc, 0, GlyphLines(doc, 0), word, replacement, width, &before, &during));

    struct Expected
    {
        QString word;
        QString font;
        float size;
        bool red;
    };
    const QString typed = replacement.isEmpty() ? word : replacement;
    const QVector<Expected> expected{
        {QStringLiteral("text"), QStringLiteral("Helvetica"), 10, false},
        {QStringLiteral("bold"), QStringLiteral("Helvetica-Bold"), 10, false},
        {QStringLiteral("red"), QStringLiteral("Helvetica"), 10, true},
        {QStringLiteral("one."), QStringLiteral("Helvetica"), 10, false},
        {typed,
         word == QLatin1String("oblique") ? QStringLiteral("Helvetica-Oblique") : QStringLiteral("Helvetica"),
         word == QLatin1String("oblique") ? 12.f : 10.f, false}};
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    for (const Expected& e : expected) {
        int line = -1, first = -1;
        QVERIFY2(FindWord(lines, e.word, &line, &first), qPrintable(e.word));
        // The caret inside the word shows the style of the letter before it.
        const QPointF inside = WordBox(lines[line], first + 1, 1).center();
        QVERIFY(doc.SetTextBlockFocus(0, At(inside)));
        TextCaretRecord caret{};
        QVERIFY(doc.GetTextBlockCursor(0, &caret));
        QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
        QVERIFY2(QString::fromUtf8(caret.style.fontName) == e.font,
                 qPrintable(e.word + QStringLiteral(": ") + QString::fromUtf8(caret.style.fontName)));
        QVERIFY2(std::abs(caret.style.fontSize - e.size) < 0.01, qPrintable(e.word));
        QVERIFY2((caret.style.red > 0.9f && caret.style.green < 0.1f) == e.red, qPrintable(e.word));
    }
}

void EngineTextEditsTest::untouchedLinesStayAsTheyWere_data()
{
    QTest::addColumn<QString>("source"); // "book", "notation" (where installed), or a fixture
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("after"); // the word the typing follows
    QTest::addColumn<int>("skip");      // its appearances on the page before that one
    QTest::addColumn<QString>("typed");
    // The edited line ends where it ended (it was justified, and its spaces narrow that far).
    QTest::addColumn<bool>("justified");
    // Ligatures on every line of the block, the edited one among them.
    QTest::newRow("ligature paragraph")
        << QStringLiteral("ligatures") << 0 << QStringLiteral("line") << 0 << QStringLiteral(" new") << false;
    // Justified paragraphs of a real book: the typed text fits the line once its spaces narrow.
    QTest::newRow("book, justified line") << QStringLiteral("book") << 35 << QStringLiteral("compiles") << 0
                                          << QStringLiteral(" indeed") << false;
    QTest::newRow("book, one letter")
        << QStringLiteral("book") << 35 << QStringLiteral("albeit") << 0 << QStringLiteral("Z") << true;
    // A word typed into a word of a tightly set line: every space of the line narrows, the typed
    // one too, but none so far that a reader no longer sees a space.
    QTest::newRow("book, tight line")
        << QStringLiteral("book") << 30 << QStringLiteral("become t") << 0 << QStringLiteral(" word") << true;
    // A right-aligned label of two lines whose ends the page set 0.13 pt apart: the word grows the
    // edited line to the left, the other line stays where it stood.
    QTest::newRow("right-aligned label")
        << QStringLiteral("aligned") << 0 << QStringLiteral("Right") << 0 << QStringLiteral(" word") << false;
    // A justified row the page's text reads as two pieces (split after a sentence): the typed word
    // fits the row once the first piece's spaces narrow, before the second piece.
    QTest::newRow("justified row read as two pieces")
        << QStringLiteral("split") << 0 << QStringLiteral("set") << 0 << QStringLiteral(" word") << true;
    QTest::newRow("notation manual, justified row read as two pieces")
        << QStringLiteral("notation") << 298 << QStringLiteral("set") << 0 << QStringLiteral(" word") << true;
    QTest::newRow("notation manual, right-aligned label")
        << QStringLiteral("notation") << 303 << QStringLiteral("Right") << 1 << QStringLiteral(" word")
        << false;
    // A listing whose comments stand beside the code, one of them higher than the code of its row
    // (the code's first glyph sits lower): the closing brace under that row keeps its place.
    QTest::newRow("book, listing under a row with a raised comment")
        << QStringLiteral("book") << 48 << QStringLiteral("++buf;") << 0 << QStringLiteral(" word") << false;
    // Justified paragraphs of the office suite, with and without an italic word: one letter typed
    // into the italic word's line, into the italic word, and into a line after it.
    QTest::newRow("office, justified with italic, its line")
        << QStringLiteral("office") << 0 << QStringLiteral("counting") << 0 << QStringLiteral("Z") << true;
    QTest::newRow("office, justified with italic, the italic word")
        << QStringLiteral("office") << 0 << QStringLiteral("rolli") << 0 << QStringLiteral("Z") << true;
    QTest::newRow("office, justified with italic, a line after")
        << QStringLiteral("office") << 0 << QStringLiteral("quietly") << 0 << QStringLiteral("Z") << true;
    QTest::newRow("office, justified without italic")
        << QStringLiteral("office") << 0 << QStringLiteral("quietly") << 1 << QStringLiteral("Z") << true;
}

void EngineTextEditsTest::untouchedLinesStayAsTheyWere()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(QString, after);
    QFETCH(int, skip);
    QFETCH(QString, typed);
    QFETCH(bool, justified);
    if (source == QLatin1String("book")) {
        source = QString::fromLatin1(kBook);
        if (!QFile::exists(source))
            QSKIP("c++-annotations-pdf is not installed");
    } else if (source == QLatin1String("notation")) {
        source = QString::fromLatin1(kNotation);
        if (!QFile::exists(source))
            QSKIP("the notation manual is not installed");
    } else if (source == QLatin1String("split")) {
        source = m_dir.filePath(QStringLiteral("split-row.pdf"));
        QVERIFY(WriteSplitRowDocument(source));
    } else if (source == QLatin1String("aligned")) {
        source = m_dir.filePath(QStringLiteral("right-aligned.pdf"));
        QVERIFY(WriteRightAlignedDocument(source, 0.13));
    } else if (source == QLatin1String("office")) {
        source = m_dir.filePath(QStringLiteral("office-justified.pdf"));
        if (!QFile::exists(source) && WriteOfficeJustifiedDocument(m_dir.path()).isEmpty())
            QSKIP("the office suite is not installed");
    } else {
        source = m_ligatures;
    }
    const QString saved = m_dir.filePath(QStringLiteral("untouched-%1.pdf").arg(QTest::currentDataTag()));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
        int line = -1, first = -1;
        QVERIFY(FindWord(lines, after, &line, &first, skip));
        const QRectF word = WordBox(lines[line], first, after.size());
        // A click just before the word's last letter, a step right, and the typing.
        const QPointF at(word.right() - 0.5 * lines[line][first + after.size() - 1].box.width() - 0.5,
                         word.center().y());
        QVERIFY(doc.SetTextBlockFocus(page, At(at)));
        QVERIFY(doc.MoveTextBlockCursor(page, PDFCORE_CARET_RIGHT));
        std::vector<int32_t> codes;
        for (QChar c : typed)
            codes.push_back(c.unicode());
        QVERIFY(doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size())));
        TextCaretRecord caret{};
        QVERIFY(doc.GetTextBlockCursor(page, &caret));
        QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }

    // Every glyph the edit took out or wrote stands on one line (the edited one); every other
    // glyph keeps its font, its glyph (ligatures whole) and its place.
    const QVector<TracedGlyph> before = TraceGlyphs(source, page + 1), now = TraceGlyphs(saved, page + 1);
    QVERIFY(before.size() > 20);
    const QVector<TracedGlyph> gone = GlyphsNotIn(before, now), added = GlyphsNotIn(now, before);
    QVERIFY(!added.isEmpty());
    for (const TracedGlyph& g : gone + added)
        QVERIFY2(std::abs(g.y - added.first().y) <= 0.05,
                 qPrintable(QStringLiteral("'%1' in %2 at (%3, %4) is off the edited line at %5")
                                .arg(g.glyph, g.font)
                                .arg(g.x)
                                .arg(g.y)
                                .arg(added.first().y)));
    // A justified line re-set ends where the page ended it (its last letter where it was).
    auto lastLetter = [&](const QVector<TracedGlyph>& glyphs) {
        TracedGlyph last;
        last.x = -1;
        for (const TracedGlyph& g : glyphs)
            if (std::abs(g.y - added.first().y) <= 0.05 && g.glyph != QLatin1String("space") && g.x > last.x)
                last = g;
        return last;
    };
    if (justified) {
        const TracedGlyph was = lastLetter(before), is = lastLetter(now);
        QCOMPARE(is.glyph, was.glyph);
        QVERIFY2(std::abs(is.x - was.x) <= 0.05,
                 qPrintable(QStringLiteral("the line ends at %1, was %2").arg(is.x).arg(was.x)));
    }

    // Read by another reader: every line as it was, the edited one with the typed text in it, and
    // no font that is not embedded beyond the page's own.
    const QStringList textBefore = TextLines(source, page + 1), textAfter = TextLines(saved, page + 1);
    QCOMPARE(textAfter.size(), textBefore.size());
    int changed = 0;
    for (int i = 0; i < textBefore.size(); ++i) {
        if (textAfter[i] == textBefore[i])
            continue;
        ++changed;
        QString expected = textBefore[i];
        expected.insert(expected.indexOf(after) + after.size(), typed);
        QCOMPARE(textAfter[i], expected.simplified());
    }
    QCOMPARE(changed, 1);
    QCOMPARE(NotEmbeddedFonts(saved, page + 1), NotEmbeddedFonts(source, page + 1));
}

void EngineTextEditsTest::otherKindsOfTextAreOtherBlocks_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("prose"); // a word of the first text
    QTest::addColumn<QString>("other"); // a word of the text under it
    // (MuPDF itself makes a blank line or a heading over prose start a block of its own on such
    // pages; it runs code right under prose on into it)
    QTest::newRow("code right under prose")
        << QByteArray("BT /F1 10 Tf 72 700 Td (The listing below prints a greeting:) Tj ET\n"
                      "BT /F2 10 Tf 72 688 Td (print hello world now) Tj ET\n")
        << QStringLiteral("listing") << QStringLiteral("hello");
}

void EngineTextEditsTest::otherKindsOfTextAreOtherBlocks()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, prose);
    QFETCH(QString, other);
    const QString path = m_dir.filePath(QStringLiteral("kinds-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(WriteKindsDocument(path, content));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    int proseLine = -1, proseAt = -1, otherLine = -1, otherAt = -1;
    QVERIFY(FindWord(lines, prose, &proseLine, &proseAt));
    QVERIFY(FindWord(lines, other, &otherLine, &otherAt));
    const QRectF proseBox = WordBox(lines[proseLine], proseAt, prose.size());

    // Typing into the first text (five letters more than its widest line holds): it is a block of
    // its own, and the text under it stays.
    QVERIFY(doc.SetTextBlockFocus(0, At(proseBox.center())));
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    const std::vector<int32_t> codes{'a', 'b', 'c', 'd', 'e'};
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
    QVector<Glyph> kept;
    for (int l = 0; l < lines.size(); ++l)
        if (l != proseLine)
            for (const Glyph& g : lines[l])
                if (!g.text.trimmed().isEmpty())
                    kept << g;
    const QString missing = MissingGlyph(kept, Glyphs(doc, 0), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void EngineTextEditsTest::glyphsNoSubstituteDrawsStay_data()
{
    QTest::addColumn<QByteArray>("mapping");
    QTest::newRow("flags with a text mapping") << QByteArray("mapped");
    QTest::newRow("two flags as one character") << QByteArray("same");
    QTest::newRow("flags without a text mapping") << QByteArray();
}

// A word typed into a cell of a row whose flags a Type 3 font draws: the row is rewritten, and every
// flag is still drawn by its own font and glyph (no substitute draws it), those before the edited
// word where they stood.
void EngineTextEditsTest::glyphsNoSubstituteDrawsStay()
{
    QFETCH(QByteArray, mapping);
    const QString source = m_dir.filePath(QStringLiteral("flags-%1.pdf").arg(QTest::currentDataTag()));
    const QString saved = m_dir.filePath(QStringLiteral("flags-saved-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(WriteFlagRowDocument(source, mapping));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
        QCOMPARE(lines.size(), 1); // the row is one line
        PDFCORE_RECT before{}, during{};
        QVERIFY(
            EditBlock(doc, 0, lines, QStringLiteral("first"), QStringLiteral("1st"), 0, &before, &during));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    auto flags = [](const QVector<TracedGlyph>& glyphs) {
        QVector<TracedGlyph> out;
        for (const TracedGlyph& g : glyphs)
            if (!g.font.contains(QLatin1String("Helvetica")) && !g.font.contains(QLatin1String("Nimbus")))
                out << g;
        return out;
    };
    const QVector<TracedGlyph> was = flags(TraceGlyphs(source, 1)), now = flags(TraceGlyphs(saved, 1));
    QCOMPARE(was.size(), 3);
    QCOMPARE(now.size(), 3);
    QStringList glyphsWas, glyphsNow;
    for (const TracedGlyph& g : was)
        glyphsWas << g.font + QLatin1Char('/') + g.glyph;
    for (const TracedGlyph& g : now)
        glyphsNow << g.font + QLatin1Char('/') + g.glyph;
    glyphsWas.sort();
    glyphsNow.sort();
    QCOMPARE(glyphsNow, glyphsWas);
    // The two flags before the edited word stand where they stood.
    QVERIFY(GlyphsNotIn(was.mid(0, 2), now).isEmpty());
    const QStringList text = TextLines(saved, 1);
    QCOMPARE(text.size(), 1);
    QVERIFY2(text[0].contains(QLatin1String("1st cell and")) &&
                 text[0].contains(QLatin1String("second cell")),
             qPrintable(text[0]));
}

// A list item set with a hanging indent (its lines after the first start where the first line's
// text starts, after the bullet) is one paragraph: a word that makes its first line overflow flows
// on at that indent, and the next item, the next paragraph of the block, stays where it was.
void EngineTextEditsTest::listItemFlowsAtItsIndent()
{
    const QString path = m_dir.filePath(QStringLiteral("list.pdf"));
    // One text object, as a typesetter writes a list: the page's text reads it as one block.
    QVERIFY(WriteHelveticaPage(path,
                               "BT /F1 10 Tf 72 700 Td (\\225) Tj 10 0 Td (Items of a list are set with a "
                               "hanging) Tj 0 -12 Td (indent, so that every line of them starts) Tj 0 -12 Td "
                               "(after the mark of the item.) Tj -10 -12 Td (\\225) Tj 10 0 Td (Second item "
                               "of the list.) Tj ET\n"));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, QStringLiteral("Second"), &line, &first));
    const QVector<Glyph> nextItem = lines[line];
    PDFCORE_RECT was{}, grown{};
    QVERIFY(
        EditBlock(doc, 0, lines, QStringLiteral("hanging"), QStringLiteral(" too long"), 0, &was, &grown));
    const QString missing = MissingGlyph(nextItem, Glyphs(doc, 0), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // Top to bottom: the rewritten lines are drawn after the rest of the page.
    QVector<QVector<Glyph>> after = GlyphLines(doc, 0);
    std::sort(after.begin(), after.end(), [](const QVector<Glyph>& a, const QVector<Glyph>& b) {
        return a[0].box.top() < b[0].box.top();
    });
    QStringList text;
    for (const QVector<Glyph>& l : after) {
        QString row;
        for (const Glyph& g : l)
            row += g.text;
        text << row.simplified();
        if (!row.startsWith(QChar(0x2022)))
            QVERIFY2(std::abs(l[0].box.left() - 82) < 0.5, qPrintable(row));
    }
    QCOMPARE(text.join(QLatin1Char(' ')),
             QString::fromUtf8("\u2022 Items of a list are set with a hanging too long indent, "
                               "so that every line of them starts after the mark of "
                               "the item. \u2022 Second item of the list."));
    QCOMPARE(text.size(), 4);
}

// The notation manual's page 30: a prose line with two lines of code under it (another font,
// another indent) after a blank line's gap. They are blocks of their own, and five letters typed
// into the prose line change that line only: the code stays, and so does the gap above it.
void EngineTextEditsTest::proseOverCodeStaysApart()
{
    if (!QFile::exists(QLatin1String(kNotation)))
        QSKIP("lilypond-doc-pdf is not installed");
    const int page = 29;
    const QString saved = m_dir.filePath(QStringLiteral("notation-30.pdf"));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(kNotation, ""), 0);
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
        auto blockOf = [&](const QString& word) {
            int line = -1, first = -1;
            if (!FindWord(lines, word, &line, &first) ||
                !doc.SetTextBlockFocus(page, At(WordBox(lines[line], first, word.size()).center())))
                return -1;
            TextCaretRecord caret{};
            doc.GetTextBlockCursor(page, &caret);
            doc.KillTextBlockFocus(page, caret.blockIndex, 0);
            return caret.blockIndex;
        };
        const int prose = blockOf(QStringLiteral("produce"));
        QVERIFY(prose >= 0);
        QVERIFY(blockOf(QStringLiteral("octatonicScale")) != prose);
        QVERIFY(blockOf(QStringLiteral("motif")) != prose);
        int line = -1, first = -1;
        QVERIFY(FindWord(lines, QStringLiteral("produce"), &line, &first));
        const double edited = lines[line][first].box.center().y();
        QVector<Glyph> others;
        for (const Glyph& g : Glyphs(doc, page))
            if (std::abs(g.box.center().y() - edited) > 2 && !g.text.trimmed().isEmpty())
                others << g;
        PDFCORE_RECT was{}, during{};
        QVERIFY(EditBlock(doc, page, lines, QStringLiteral("produce"), QStringLiteral(" abcde"), 0, &was,
                          &during));
        const QString missing = MissingGlyph(others, Glyphs(doc, page), 0.05);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    const QStringList before = TextLines(QString::fromLatin1(kNotation), page + 1);
    const QStringList after = TextLines(saved, page + 1);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        if (before[i].contains(QLatin1String("produce")))
            QCOMPARE(after[i], before[i] + QStringLiteral(" abcde"));
        else
            QCOMPARE(after[i], before[i]);
}

void EngineTextEditsTest::faceTakesThePagesOwnFont_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("bold"); // else italic
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("font"); // the font that draws the word after
    // The page embeds CenturySchL-Bold beside the word's CenturySchL-Roma.
    QTest::newRow("bold of the page's family")
        << QStringLiteral("albeit") << true << QStringLiteral("CenturySchL")
        << QStringLiteral("CenturySchL-Bold");
    // The page embeds no italic of NimbusMonL: URW's Nimbus Mono PS Italic has its metrics.
    QTest::newRow("italic the page lacks") << QStringLiteral("stdio") << false << QStringLiteral("NimbusMonL")
                                           << QStringLiteral("NimbusMonoPS-Italic");
}

// Bold or italic set on a word of the book: the word is written in the page's own embedded font of
// that face where the page has one, else in the URW font that matches the family's metrics; no
// font is added that is not embedded, and the block reports its own family and size.
void EngineTextEditsTest::faceTakesThePagesOwnFont()
{
    QFETCH(QString, word);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    QFETCH(QString, font);
    if (!QFile::exists(QLatin1String(kBook)))
        QSKIP("c++-annotations-pdf is not installed");
    const QString saved = m_dir.filePath(QStringLiteral("face-%1.pdf").arg(QTest::currentDataTag()));
    const int page = 35;
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(kBook, ""), 0);
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
        int line = -1, first = -1;
        QVERIFY(FindWord(lines, word, &line, &first));
        const QPointF at = WordBox(lines[line], first, word.size()).center();
        QVERIFY(doc.SetTextBlockFocus(page, At(at)));
        TextCaretRecord caret{};
        QVERIFY(doc.GetTextBlockCursor(page, &caret));
        QVERIFY2(QString::fromUtf8(caret.style.fontName).contains(family), caret.style.fontName);
        QVERIFY(caret.style.fontSize > 9.5f && caret.style.fontSize < 10.5f);
        QVERIFY(doc.UpdateTextBlockSelectionAtPos(page, At(at)));
        QVERIFY(bold ? doc.SetTextBlockBold(page, 1) : doc.SetTextBlockItalic(page, 1));
        QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    auto count = [&font](const QString& path) {
        int n = 0;
        for (const TracedGlyph& g : TraceGlyphs(path, page + 1))
            n += g.font.contains(font) ? 1 : 0;
        return n;
    };
    QCOMPARE(count(saved), count(QString::fromLatin1(kBook)) + word.size());
    QCOMPARE(NotEmbeddedFonts(saved, page + 1), NotEmbeddedFonts(QString::fromLatin1(kBook), page + 1));
    QCOMPARE(TextLines(saved, page + 1), TextLines(QString::fromLatin1(kBook), page + 1));
    static const QRegularExpression subset(QStringLiteral("^[A-Z]{6}\\+[^+]+ yes yes$"));
    for (const QString& row : AddedFonts(saved, QString::fromLatin1(kBook), page + 1))
        QVERIFY2(subset.match(row).hasMatch(), qPrintable(row));
}

// Letters the page's fonts lack, typed into a line: the font that draws them is embedded cut down
// to their glyphs, and its names carry a subset's tag so that readers see a subset; a second save
// of the same document tags it once again, not twice.
void EngineTextEditsTest::addedFontsAreTaggedSubsets()
{
    const QString original = m_dir.filePath(QStringLiteral("greek.pdf"));
    QVERIFY(WriteHelveticaPage(original, "BT /F1 10 Tf 1 0 0 1 72 700 Tm (Letters: here) Tj ET\n"));
    const QString first = m_dir.filePath(QStringLiteral("greek-1.pdf"));
    const QString second = m_dir.filePath(QStringLiteral("greek-2.pdf"));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(original.toUtf8().constData(), ""), 0);
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
        int line = -1, at = -1;
        QVERIFY(FindWord(lines, QStringLiteral("here"), &line, &at));
        QVERIFY(doc.SetTextBlockFocus(0, At(WordBox(lines[line], at + 3, 1).center())));
        QVERIFY(doc.MoveTextBlockCursor(0, PDFCORE_CARET_LINE_END));
        for (char16_t c : {u' ', u'\u03b1', u'\u03b2', u'\u03b3'})
            QVERIFY(doc.AddCharInTextBlock(0, c));
        TextCaretRecord caret{};
        QVERIFY(doc.GetTextBlockCursor(0, &caret));
        QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
        QCOMPARE(doc.Save(first.toUtf8().constData()), 0);
        QCOMPARE(doc.Save(second.toUtf8().constData()), 0);
    }
    static const QRegularExpression subset(QStringLiteral("^[A-Z]{6}\\+[^+]+ yes yes$"));
    for (const QString& saved : {first, second}) {
        const QStringList added = AddedFonts(saved, original, 1);
        QCOMPARE(added.size(), 1);
        QVERIFY2(subset.match(added[0]).hasMatch(), qPrintable(added[0]));
        QCOMPARE(TextLines(saved, 1), QStringList{QString::fromUtf8("Letters: here \u03b1\u03b2\u03b3")});
    }
}

void EngineTextEditsTest::headingBreaksOnlyBetweenWords_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("word");  // typed over
    QTest::addColumn<QString>("typed"); // one word, wider than the heading was
    // A numbered heading whose number and title the page's text reads as lines of their own on one
    // row: the block is one line and grows along it like any one-line block.
    QTest::newRow("number and title apart")
        << QByteArray("BT /F1 16 Tf 72 700 Td (3.1.2) Tj ET\n"
                      "BT /F1 16 Tf 130 700 Td (Namespaces) Tj ET\n"
                      "BT /F1 10 Tf 72 670 Td (The text under the heading.) Tj ET\n")
        << QStringLiteral("Namespaces") << QStringLiteral("NamespacesAndTheirScopes");
    QTest::newRow("number and title in one line")
        << QByteArray("BT /F1 16 Tf 72 700 Td (3.1.2 Namespaces) Tj ET\n"
                      "BT /F1 10 Tf 72 670 Td (The text under the heading.) Tj ET\n")
        << QStringLiteral("Namespaces") << QStringLiteral("NamespacesAndTheirScopes");
}

// Typing into a heading never breaks a word in two: the heading's number and the typed word read
// whole afterwards.
void EngineTextEditsTest::headingBreaksOnlyBetweenWords()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    const QString path = m_dir.filePath(QStringLiteral("heading-%1.pdf").arg(qHash(tag)));
    QVERIFY(WriteKindsDocument(path, content));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    PDFCORE_RECT was{}, during{};
    QVERIFY(EditBlock(doc, 0, GlyphLines(doc, 0), word, typed, 0, &was, &during));
    const QVector<QVector<Glyph>> after = GlyphLines(doc, 0);
    int line = -1, first = -1;
    for (const QString& whole : {typed, QStringLiteral("3.1.2")})
        QVERIFY2(FindWord(after, whole, &line, &first), qPrintable(whole));
}

void EngineTextEditsTest::textBesideOtherTextStaysApart_data()
{
    QTest::addColumn<QString>(
        "source"); // a file, or the content of a page in Helvetica (/F1) and Courier (/F2)
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("near");  // a word of the text typed into, at its end
    QTest::addColumn<QString>("far");   // a word of the text beside it, further along its row
    QTest::addColumn<QString>("typed"); // more than the room between the two
    QTest::addColumn<QString>("under"); // a word of a line under them that keeps its place (empty: none)
    QTest::newRow("code with a comment at its own column")
        << QString()
        << QByteArray("BT /F2 10 Tf 72 700 Td (total = add\\(first, second\\);) Tj ET\n"
                      "BT /F2 10 Tf 300 700 Td (// sum of both) Tj ET\n"
                      "BT /F2 10 Tf 72 688 Td (return total;) Tj ET\n")
        << 0 << QStringLiteral("second") << QStringLiteral("sum") << QStringLiteral(" and_one_more_argument")
        << QString();
    // The label is drawn first, as a typesetter of manuals does; the header goes on in the row under
    // it, further in, and takes what no longer fits before the label.
    QTest::newRow("header with a right-aligned label")
        << QString()
        << QByteArray(
               "BT /F1 10 Tf 474 700 Td ([Function]) Tj /F2 10 Tf -384 0 Td (int read_tag \\(node root, "
               "const char *element_name, int) Tj 50 -12 Td (*value\\)) Tj /F1 10 Tf -22 -14 Td (Reads the "
               "tag "
               "of one node.) Tj ET\n")
        << 0 << QStringLiteral("read_tag") << QStringLiteral("[Function]")
        << QStringLiteral(" long_parameter_name_here,") << QStringLiteral("Reads");
    // "if (std::string myString = getString())" with "// assume getString returns" beside it.
    QTest::newRow("book: code beside its comment")
        << QString::fromLatin1(kBook) << QByteArray() << 42 << QStringLiteral("myString")
        << QStringLiteral("assume") << QStringLiteral(" word") << QString();
    QTest::newRow("manual: function header beside its label")
        << QString::fromLatin1(kTasn1) << QByteArray() << 17 << QStringLiteral("asn1_read_tag")
        << QStringLiteral("[Function]") << QStringLiteral(" word") << QStringLiteral("root:");
    // The header's row under its label is full: it grows along that row rather than gaining a row
    // that would push the descriptions of the arguments down.
    QTest::newRow("manual: full header row under its label")
        << QString::fromLatin1(kTasn1) << QByteArray() << 20 << QStringLiteral("asn1_get_octet_der")
        << QStringLiteral("[Function]") << QStringLiteral(" more words")
        << QStringLiteral("containing the OCTET");
}

// Text standing beside other text on its row (a comment at its own column, a label at the row's
// right end) is typed into until it no longer fits before the other text: it wraps there. The other
// text keeps every glyph and place, nothing typed lands on it or beyond it along the row, and the
// page reads the same words plus the typed ones.
void EngineTextEditsTest::textBesideOtherTextStaysApart()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QFETCH(int, page);
    QFETCH(QString, near);
    QFETCH(QString, far);
    QFETCH(QString, typed);
    QFETCH(QString, under);
    QString original = source;
    if (original.isEmpty()) {
        original = m_dir.filePath(
            QStringLiteral("beside-%1.pdf").arg(qHash(QString::fromUtf8(QTest::currentDataTag()))));
        QVERIFY(WriteKindsDocument(original, content));
    } else if (!QFile::exists(original)) {
        QSKIP("the manual is not installed");
    }
    const QString saved = m_dir.filePath(
        QStringLiteral("beside-saved-%1.pdf").arg(qHash(QString::fromUtf8(QTest::currentDataTag()))));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(original.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, far, &line, &first));
    QVector<Glyph> beside;
    QRectF besideBox;
    for (const Glyph& g : lines[line])
        if (!g.text.trimmed().isEmpty()) {
            beside << g;
            besideBox |= g.box;
        }
    int nearLine = -1;
    QVERIFY(FindWord(lines, near, &nearLine, &first));
    QString nearText;
    for (const Glyph& g : lines[nearLine])
        nearText += g.text;
    QVERIFY2(nearLine != line && RightEnd(lines[nearLine]) < besideBox.left(), qPrintable(nearText));
    QVector<Glyph> kept;
    if (!under.isEmpty()) {
        int underLine = -1;
        QVERIFY(FindWord(lines, under, &underLine, &first));
        kept = lines[underLine];
    }
    PDFCORE_RECT was{}, during{};
    QVERIFY(EditBlock(doc, page, lines, near, typed, 0, &was, &during));

    // The text beside keeps its glyphs where they were; the rest of its row ends before it.
    QVector<Glyph> after = Glyphs(doc, page);
    for (const QVector<Glyph>& stays : {beside, kept}) {
        const QString missing = MissingGlyph(stays, after, 0.05);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
    for (const Glyph& g : beside + kept)
        for (int i = 0; i < after.size(); ++i)
            if (after[i].text == g.text && QLineF(after[i].box.center(), g.box.center()).length() <= 0.1) {
                after.remove(i);
                break;
            }
    // Nothing is laid over the line under them.
    for (const Glyph& g : after)
        for (const Glyph& k : kept) {
            const QRectF both = g.box.intersected(k.box);
            QVERIFY2(g.text.trimmed().isEmpty() || k.text.trimmed().isEmpty() || both.width() < 0.5 ||
                         both.height() < 0.5,
                     qPrintable(QStringLiteral("'%1' laid over '%2'").arg(g.text, k.text)));
        }
    for (const Glyph& g : after)
        if (!g.text.trimmed().isEmpty() && std::abs(g.box.center().y() - besideBox.center().y()) < 2)
            QVERIFY2(g.box.right() <= besideBox.left() + 0.01,
                     qPrintable(QStringLiteral("'%1' at %2 - %3, the text beside starts at %4")
                                    .arg(g.text)
                                    .arg(g.box.left())
                                    .arg(g.box.right())
                                    .arg(besideBox.left())));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    QStringList expected =
        SortedWords(original, page + 1) + typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    expected.sort();
    QCOMPARE(SortedWords(saved, page + 1), expected);
}

void EngineTextEditsTest::overflowKeepsTheLinesAround_data()
{
    QTest::addColumn<QByteArray>("content"); // Helvetica 10 (/F1)
    QTest::addColumn<QString>("near");       // a word of the line typed into, at its end
    QTest::addColumn<QString>("typed");      // more than the line has room for
    QTest::addColumn<QString>("kept");       // a word of a line that keeps its place
    QTest::addColumn<bool>("sameRows");      // the page keeps its number of rows
    // A numbered heading stands further out than its paragraph: the paragraph's lines still go on
    // into each other, so its short last line takes what no longer fits.
    QTest::newRow("paragraph under a numbered heading")
        << QByteArray(
               "BT /F1 10 Tf 72 700 Td (10. FUTURE REVISIONS) Tj 18 -12 Td 1.348 Tw (The text of the "
               "section is set in lines that) Tj 0 -12 Td 1.416 Tw (start further in than its number does, "
               "and) Tj 0 -12 Td 0 Tw (its last line is short.) Tj -18 -16 Td (11. RELICENSING) Tj ET\n")
        << QStringLiteral("that") << QStringLiteral(" indeed") << QStringLiteral("RELICENSING") << true;
    // The page's text splits a justified line where its spaces stretched after a sentence's end: the
    // pieces are one line of the paragraph, not text set apart at its own column, so what no longer
    // fits the first piece pushes the second along, and the short last line takes what the line
    // gives up.
    QTest::newRow("justified line split after a sentence")
        << QByteArray(
               "BT /F1 10 Tf 72 700 Td (Although simple, this rule of thumb is often used.) Tj 225.1 0 Td "
               "(For example, the author states \\(in) Tj -225.1 -12 Td (a short line.) Tj ET\n"
               "BT /F1 10 Tf 72 664 Td (Next paragraph.) Tj ET\n")
        << QStringLiteral("often") << QStringLiteral(" indeed") << QStringLiteral("Next") << true;
    // Justified paragraphs a quarter of a line apart, without indents, the first one's last line
    // nearly full: they stay two paragraphs, and the words an overflow pushes along narrow the
    // spaces of the lines they reach until the last line takes them.
    QTest::newRow("justified paragraphs apart by a skip")
        << JustifiedParagraph(
               {QStringLiteral("every version of the text is given a distinguishing number so that"),
                QStringLiteral("readers can tell which one applies to them and which rules hold for"),
                QStringLiteral("the work as it was published by its authors at the time. this"),
                QStringLiteral("paragraph ends here with a line that is nearly full now.")},
               72, 700, 300, 12) +
               JustifiedParagraph(
                   {QStringLiteral("incomprehensibilities open the second paragraph which is also"),
                    QStringLiteral(
                        "set justified across the full measure of the block so that its lines end"),
                    QStringLiteral("together.")},
                   72, 700 - 3 * 12 - 15, 300, 12) +
               "BT /F1 10 Tf 72 600 Td (closing words) Tj ET\n"
        << QStringLiteral("that") << QStringLiteral(" indeed and more") << QStringLiteral("closing") << true;
    // Two lines set flush right: the edited one grows to the left, the other stays.
    QTest::newRow("right-aligned lines")
        << QByteArray("BT /F1 10 Tf 362.74 700 Td (A title set flush right) Tj 23.34 -12 Td (and its "
                      "subtitle) Tj ET\n")
        << QStringLiteral("title") << QStringLiteral(" with more words in it") << QStringLiteral("subtitle")
        << true;
}

// An edit that no longer fits its line moves nothing it need not: the lines around the paragraph
// keep their places, no row is added where the paragraph or the page has room, and the page reads
// the same words plus the typed ones.
void EngineTextEditsTest::overflowKeepsTheLinesAround()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, near);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, sameRows);
    const QString tag = QString::number(qHash(QString::fromUtf8(QTest::currentDataTag())));
    const QString original = m_dir.filePath(QStringLiteral("around-%1.pdf").arg(tag));
    const QString saved = m_dir.filePath(QStringLiteral("around-saved-%1.pdf").arg(tag));
    QVERIFY(WriteHelveticaPage(original, content));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(original.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, kept, &line, &first));
    const QVector<Glyph> stays = lines[line];
    QVERIFY(FindWord(lines, near, &line, &first));
    // The row's right end (the page's text may read a row as several lines).
    double right = RightEnd(lines[line]);
    for (const QVector<Glyph>& other : lines)
        if (!other.isEmpty() && std::abs(other[0].box.center().y() - lines[line][0].box.center().y()) < 1)
            right = std::max(right, RightEnd(other));
    QString nearLine;
    for (const Glyph& g : lines[line])
        nearLine += g.text;
    const QString last = nearLine.split(QLatin1Char(' '), Qt::SkipEmptyParts).constLast();
    PDFCORE_RECT was{}, during{};
    QVERIFY(EditBlock(doc, 0, lines, near, typed, 0, &was, &during));
    const QString missing = MissingGlyph(stays, Glyphs(doc, 0), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    if (sameRows)
        QVERIFY2(TextLines(saved, 1).size() == TextLines(original, 1).size(),
                 qPrintable(TextLines(saved, 1).join(QLatin1Char('|'))));
    // The words read in their order, the typed ones after the line's last word, where they were typed.
    const QStringList expected = WithTyped(WordsInOrder(original, 1, false), last, typed);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(WordsInOrder(saved, 1, false), expected);
    // The rows end where they ended (a justified paragraph's and a flush-right line alike).
    const QVector<QVector<Glyph>> after = GlyphLines(doc, 0);
    QVERIFY(FindWord(after, typed.split(QLatin1Char(' '), Qt::SkipEmptyParts).first(), &line, &first));
    QVERIFY2(std::abs(RightEnd(after[line]) - right) < 0.5 || RightEnd(after[line]) < right,
             qPrintable(QString::number(RightEnd(after[line]))));
}

// A click on the top of a line whose neighbour above reaches down into it (a large mark, drawn
// first) focuses the line clicked, not the neighbour.
void EngineTextEditsTest::clickTakesTheLineUnderIt()
{
    const QString path = m_dir.filePath(QStringLiteral("tallmark.pdf"));
    QVERIFY(WriteKindsDocument(path,
                               "BT /F1 36 Tf 72 700 Td (\\225) Tj /F1 10 Tf 16 0 Td (Item set after a large "
                               "mark) Tj ET\n"
                               "BT /F2 10 Tf 88 688 Td (code_under_the_item\\(\\);) Tj ET\n"));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, QStringLiteral("code_under"), &line, &first));
    const QRectF code = WordBox(lines[line], first, 10);
    auto blockAt = [&](const QPointF& p) {
        TextCaretRecord caret{};
        if (!doc.SetTextBlockFocus(0, At(p)) || !doc.GetTextBlockCursor(0, &caret))
            return -1;
        doc.KillTextBlockFocus(0, caret.blockIndex, 0);
        return caret.blockIndex;
    };
    const int own = blockAt(code.center());
    QVERIFY(own >= 0);
    QVERIFY(FindWord(lines, QStringLiteral("Item"), &line, &first));
    const int above = blockAt(WordBox(lines[line], first, 4).center());
    QVERIFY(above >= 0 && above != own);
    // The mark's box reaches below the top of the code line: the point is in both blocks' boxes.
    PDFCORE_RECT aboveRect{};
    QVERIFY(doc.GetTextBlockRectByIndex(0, above, &aboveRect));
    const QPointF top(code.center().x(), code.top() + 1);
    QVERIFY(aboveRect.bottom > top.y());
    QCOMPARE(blockAt(top), own);
}

int EngineTextEditsTest::LoadScore(PdfDocument& doc)
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QString path = QString::fromUtf8(kNotation);
    if (source == QLatin1String("notation")) {
        if (!QFile::exists(path))
            return 0;
    } else {
        path = m_dir.filePath(
            QStringLiteral("score-%1.pdf").arg(qHash(QString::fromUtf8(QTest::currentDataTag()))));
        if (!WriteScoreDocument(path, content))
            return -1;
    }
    return doc.LoadFile(path.toUtf8().constData(), "") == 0 ? 1 : -1;
}

void EngineTextEditsTest::linesOfNoParagraphKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("source"); // "notation" (the manual's page 302, where installed) or a fixture
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word"); // " word" goes to the end of its line
    // Two labels over a staff, one far in and a little higher than the other, and a symbol after
    // the first: the page's text reads them as one block, yet they are no paragraph.
    QTest::newRow("labels set apart")
        << QString()
        << QByteArray("BT /F1 11.6 Tf 206 700 Td (A due) Tj /F2 20 Tf ( B) Tj /F1 11.6 Tf -80 -3.3 Td "
                      "(Fl. 1 solo) Tj ET\nBT /F2 20 Tf 134 690 Td (C) Tj ET\n"
                      "BT /F1 11 Tf 72 600 Td (Prose under the staff stays where it is.) Tj ET\n")
        << 0 << QStringLiteral("due");
    // Symbols at several heights read as one block of lines (noteheads climbing a staff).
    QTest::newRow("symbols at several heights")
        << QString()
        << QByteArray("BT /F2 20 Tf 300 700 Td (AB) Tj 30 6 Td (C) Tj 30 6 Td (DE) Tj ET\n"
                      "BT /F1 11 Tf 72 600 Td (Prose under the staff stays where it is.) Tj ET\n")
        << 0 << QString(QChar(0xF8EC)); // parenleftex, the first line's second symbol
    // Closing braces of a listing, too short to show that their font is monospaced.
    QTest::newRow("closing braces")
        << QString()
        << QByteArray("BT /F1 11 Tf 84 700 Td (}) Tj -12 -13 Td (}) Tj ET\n"
                      "BT /F1 11 Tf 72 600 Td (Prose under the listing stays where it is.) Tj ET\n")
        << 0 << QStringLiteral("}");
    QTest::newRow("notation manual, labels over a staff")
        << QStringLiteral("notation") << QByteArray() << 301 << QStringLiteral("due");
}

// A word typed at the end of a line of a score's labels or symbols, or of a block of lines too
// short to tell their font, changes that line only: they are no paragraph, so nothing flows into
// the lines around, which keep every glyph where it was.
void EngineTextEditsTest::linesOfNoParagraphKeepTheirPlaces()
{
    PdfDocument doc(true);
    const int loaded = LoadScore(doc);
    if (!loaded)
        QSKIP("the notation manual is not installed");
    QCOMPARE(loaded, 1);
    QFETCH(int, page);
    QFETCH(QString, word);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, word, &line, &first));
    QVector<Glyph> kept;
    for (int l = 0; l < lines.size(); ++l)
        if (l != line)
            for (const Glyph& g : lines[l])
                if (!g.text.trimmed().isEmpty())
                    kept << g;
    QRectF row;
    for (const Glyph& g : lines[line])
        row |= g.box;
    PDFCORE_RECT was{}, during{};
    QVERIFY(EditBlock(doc, page, lines, word, QStringLiteral(" word"), 0, &was, &during));
    const QString missing = MissingGlyph(kept, Glyphs(doc, page), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The typed word stands on the edited line's row, after its text.
    const QVector<QVector<Glyph>> after = GlyphLines(doc, page);
    QVERIFY(FindWord(after, QStringLiteral("word"), &line, &first));
    const QRectF typed = after[line][first].box;
    QVERIFY2(typed.center().y() >= row.top() && typed.center().y() <= row.bottom() &&
                 typed.left() >= row.right() - 1,
             qPrintable(QStringLiteral("'w' at (%1, %2)").arg(typed.left()).arg(typed.center().y())));
}

void EngineTextEditsTest::stackedSymbolsKeepTheirHeights_data()
{
    QTest::addColumn<QString>("source"); // "notation" (the manual's page 295, where installed) or a fixture
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("at"); // the left of the chord's symbols
    // A chord: two symbols at one place, one a little higher, and a third after them; the page's
    // text reads them as one line with a label before them (the symbols map into the private use
    // area).
    QTest::newRow("a chord of symbols") << QString()
                                        << QByteArray("BT /F1 11 Tf 72 700 Td (Allegro) Tj /F2 20 Tf 48 0 Td "
                                                      "(A) Tj 0 5 Td (A) Tj 20 -5 Td (B) Tj ET\n")
                                        << 0 << 120.0;
    // Noteheads without a text mapping, two of them stacked.
    QTest::newRow("notation manual, a chord")
        << QStringLiteral("notation") << QByteArray() << 294 << 359.1765;
}

// A word typed before a chord (symbols stacked at one place, at several heights) leaves the
// glyphs outside the edited line where they were, and the chord's symbols where they stood, each
// at its own height: moved along, a chord leaves its bar and its stem; flattened onto one
// baseline, two of them would be drawn at one place and read as one.
void EngineTextEditsTest::stackedSymbolsKeepTheirHeights()
{
    PdfDocument doc(true);
    const int loaded = LoadScore(doc);
    if (!loaded)
        QSKIP("the notation manual is not installed");
    QCOMPARE(loaded, 1);
    QFETCH(int, page);
    QFETCH(double, at);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    // The chord: the glyphs of one line at its place, seen from the right.
    int line = -1;
    QVector<Glyph> chord;
    for (int l = 0; l < lines.size() && chord.size() < 2; ++l) {
        chord.clear();
        for (const Glyph& g : lines[l])
            if (std::abs(g.box.left() - at) < 0.05) {
                chord << g;
                line = l;
            }
    }
    QCOMPARE(chord.size(), 2);
    QVector<Glyph> kept;
    for (int l = 0; l < lines.size(); ++l)
        for (const Glyph& g : lines[l])
            if (l != line && !g.text.trimmed().isEmpty())
                kept << g;
    // Typed at the start of the chord's line.
    QVERIFY(TypeAt(doc, page, QPointF(at + 0.5, chord[0].box.center().y()), QStringLiteral("word "), true));
    const QVector<Glyph> after = Glyphs(doc, page);
    const QString missing = MissingGlyph(kept, after, 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The chord stays where it stood, its symbols one over the other as before, and the word is
    // written before it.
    const QString moved = MissingGlyph(chord, after, 0.05);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    QVERIFY(PageString(doc, page).contains(QStringLiteral("word")));
}

// A heading whose font shows "ff" only as its ligature (a subset keeps that glyph and no lone "f";
// here code 102 draws another glyph): a word typed over another of the line rewrites it, and the
// ligature is drawn again by the page's font, where a substitute "f" "f" pair left a gap inside
// "staff" at the ligature's width.
void EngineTextEditsTest::ligatureWithoutItsLettersStays()
{
    const QString source = m_dir.filePath(QStringLiteral("ff-only.pdf"));
    const QString saved = m_dir.filePath(QStringLiteral("ff-only-saved.pdf"));
    QVERIFY(
        WriteTwoFontPage(source, "BT /F1 14 Tf 72 700 Td (Printing marks on every sta\\001) Tj ET\n",
                         "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding << /BaseEncoding "
                         "/WinAnsiEncoding /Differences [1 /ff 102 /g] >> >>",
                         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
        PDFCORE_RECT was{}, during{};
        QVERIFY(EditBlock(doc, 0, GlyphLines(doc, 0), QStringLiteral("marks"), QStringLiteral("signs"), 0,
                          &was, &during));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    QCOMPARE(TextLines(saved, 1), QStringList{QStringLiteral("Printing signs on every staff")});
    int ligatures = 0;
    for (const TracedGlyph& g : TraceGlyphs(saved, 1))
        ligatures += g.glyph == QLatin1String("ff") && g.font.contains(QLatin1String("Times")) ? 1 : 0;
    QCOMPARE(ligatures, 1);
}

void EngineTextEditsTest::overflowReadsInOrder_data()
{
    QTest::addColumn<QString>(
        "source"); // a file, or the content of a page in Helvetica (/F1) and Courier (/F2)
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("near");  // a word of the first piece of the line typed into, at its end
    QTest::addColumn<QString>("typed"); // typed at the first piece's end
    QTest::addColumn<QString>("kept");  // a word of the first line after the paragraph
    QTest::addColumn<bool>("pieces");   // the page's text reads the row typed into as several lines
    // Code the page's text splits at a run of two spaces: the far piece is the rest of the line.
    QTest::newRow("code split at two spaces")
        << QString()
        << QByteArray("BT /F2 10 Tf 72 700 Td (nameString) Tj 72 0 Td (value) Tj ET\n"
                      "BT /F2 10 Tf 72 688 Td (otherName) Tj 72 0 Td (other) Tj ET\n")
        << 0 << QStringLiteral("nameString") << QStringLiteral(" word") << QStringLiteral("otherName")
        << true;
    // Prose split after a sentence's end, its second piece ending in a word of code (in Courier).
    QTest::newRow("justified prose ending in code")
        << QString()
        << QByteArray(
               "BT /F1 10 Tf 72 700 Td 1.2 Tw (This version does not handle the REAL type.) Tj 216.5 0 Td "
               "(It does not support the ) Tj /F2 10 Tf (AUTOMATIC) Tj -216.5 -12 Td /F1 10 Tf 0 Tw "
               "(option, and the other sections either.) Tj ET\n"
               "BT /F1 10 Tf 72 670 Td (The next paragraph.) Tj ET\n")
        << 0 << QStringLiteral("REAL") << QStringLiteral(" indeed more words") << QStringLiteral("next")
        << true;
    // A code font whose asterisk stands wider than its other characters (the places around it
    // differ): the line is still code, and grows to the page's margin rather than wrapping.
    QTest::newRow("book: code with wider asterisks")
        << QString::fromLatin1(kBook) << QByteArray() << 49 << QStringLiteral("backwards")
        << QStringLiteral(" word") << QStringLiteral("<---") << false;
    QTest::newRow("manual: code split at two spaces")
        << QString::fromLatin1(kTasn1) << QByteArray() << 7 << QStringLiteral("nameString")
        << QStringLiteral(" word") << QStringLiteral("To specify") << true;
    QTest::newRow("manual: prose split after a sentence")
        << QString::fromLatin1(kTasn1) << QByteArray() << 5 << QStringLiteral("REAL")
        << QStringLiteral(" indeed more words") << QStringLiteral("SIZE") << true;
    // Justified paragraphs a quarter of a line apart: the edited one keeps its number of lines and
    // the numbered section after it stays where it was.
    QTest::newRow("manual: paragraphs apart by a skip")
        << QString::fromLatin1(kTasn1) << QByteArray() << 32 << QStringLiteral("distinguishing")
        << QStringLiteral(" word") << QStringLiteral("RELICENSING") << false;
}

// Typing at the end of a line until it overflows re-lays only its own paragraph: the page reads the
// same words in the same order plus the typed ones where they were typed, and the lines before the
// edited one and after its paragraph keep every glyph. Where the page's text splits one line (a
// justified line after a sentence's end, code at a run of spaces), the rest of the line is pushed
// along.
void EngineTextEditsTest::overflowReadsInOrder()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QFETCH(int, page);
    QFETCH(QString, near);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, pieces);
    const QString tag = QString::number(qHash(QString::fromUtf8(QTest::currentDataTag())));
    QString original = source;
    if (original.isEmpty()) {
        original = m_dir.filePath(QStringLiteral("pieces-%1.pdf").arg(tag));
        QVERIFY(WriteKindsDocument(original, content));
    } else if (!QFile::exists(original)) {
        QSKIP("the manual is not installed");
    }
    const QString saved = m_dir.filePath(QStringLiteral("pieces-saved-%1.pdf").arg(tag));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(original.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, kept, &line, &first));
    const double below = lines[line][0].box.top() - 0.5;
    QVERIFY(FindWord(lines, near, &line, &first));
    const double above = lines[line][0].box.top() - 0.5;
    // The piece typed into is one line of the page's text, and more of its row stands after it.
    QString nearLine;
    for (const Glyph& g : lines[line])
        nearLine += g.text;
    bool more = false;
    for (const QVector<Glyph>& other : lines)
        more = more || (&other != &lines[line] && !other.isEmpty() &&
                        std::abs(other[0].box.center().y() - lines[line][0].box.center().y()) < 1 &&
                        other[0].box.left() > RightEnd(lines[line]));
    QVERIFY2(more == pieces, qPrintable(nearLine));
    QVector<Glyph> stays;
    for (const QVector<Glyph>& l : lines)
        for (const Glyph& g : l)
            if (!g.text.trimmed().isEmpty() && (g.box.bottom() < above || g.box.top() >= below))
                stays << g;
    PDFCORE_RECT was{}, during{};
    QVERIFY(EditBlock(doc, page, lines, near, typed, 0, &was, &during));
    const QString missing = MissingGlyph(stays, Glyphs(doc, page), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    // Read row by row: the page's text may read the pieces of one row as columns.
    const QStringList expected =
        WithTyped(WordsInOrder(original, page + 1, true),
                  nearLine.split(QLatin1Char(' '), Qt::SkipEmptyParts).constLast(), typed);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(WordsInOrder(saved, page + 1, true), expected);
}

// A line of code that no longer fits before the comment beside it wraps there; the lines under it
// in its listing (a brace alone on its line among them) move down by the row it gained, each where
// it stood along its row, and nothing is drawn over anything else.
void EngineTextEditsTest::wrappedCodeMovesTheLinesUnderIt()
{
    if (!QFile::exists(QLatin1String(kBook)))
        QSKIP("the book is not installed");
    constexpr int page = 42;
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(kBook, ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, QStringLiteral("myString ="), &line, &first));
    const double row = lines[line][0].box.top();
    QVector<QVector<Glyph>> under;
    for (const QString& word : {QStringLiteral("{"), QStringLiteral("// process"), QStringLiteral("}")}) {
        int l = -1, f = -1;
        for (int i = 0; i < lines.size(); ++i) {
            QString text;
            for (const Glyph& g : lines[i])
                text += g.text;
            if (lines[i][0].box.top() > row + 1 && text.trimmed().startsWith(word) && l < 0)
                l = i;
        }
        QVERIFY2(l >= 0, qPrintable(word));
        under << lines[l];
    }
    PDFCORE_RECT was{}, during{};
    QVERIFY(
        EditBlock(doc, page, lines, QStringLiteral("myString ="), QStringLiteral(" word"), 0, &was, &during));
    const QVector<Glyph> after = Glyphs(doc, page);
    // The distance the first of them moved down (the nearest glyph like it below), then every one.
    double drop = INFINITY;
    const Glyph& lead = under[0][0];
    for (const Glyph& a : after)
        if (a.text == lead.text && std::abs(a.box.left() - lead.box.left()) <= 0.05 &&
            a.box.top() > lead.box.top() + 1)
            drop = std::min(drop, a.box.top() - lead.box.top());
    for (const QVector<Glyph>& l : under)
        for (const Glyph& g : l) {
            if (g.text.trimmed().isEmpty())
                continue;
            Glyph moved = g;
            moved.box.translate(0, drop);
            const QString missing = MissingGlyph({moved}, after, 0.05);
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
    QVERIFY2(drop > 9 && drop < 15, qPrintable(QString::number(drop)));
    // No glyph the edit wrote or moved lies over another one.
    QVector<Glyph> before;
    for (const QVector<Glyph>& l : lines)
        before += l;
    for (const Glyph& g : after) {
        if (g.text.trimmed().isEmpty() || MissingGlyph({g}, before, 0.05).isEmpty())
            continue;
        for (const Glyph& other : after) {
            const QRectF both = g.box.intersected(other.box);
            QVERIFY2(&other == &g || other.text.trimmed().isEmpty() || both.width() < 0.5 ||
                         both.height() < 0.5,
                     qPrintable(QStringLiteral("'%1' laid over '%2'").arg(g.text, other.text)));
        }
    }
}

void EngineTextEditsTest::caretAfterLigatureTakesItWhole_data()
{
    QTest::addColumn<QString>("source"); // "notation" (the manual's page 305, where installed) or a fixture
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("past"); // the click's distance right of the line's end (negative: left of it)
    QTest::newRow("at the line's very end") << QString() << 0 << -0.3;
    QTest::newRow("on the ligature's right half") << QString() << 0 << -1.5;
    QTest::newRow("notation manual, at the line's very end") << QStringLiteral("notation") << 304 << -0.3;
    QTest::newRow("notation manual, on the ligature's right half")
        << QStringLiteral("notation") << 304 << -1.5;
}

// A line that ends in a ligature ("staff", its "ff" one glyph): a click after the glyph's middle
// puts the caret after the whole ligature, so a word typed there follows the word instead of
// splitting it ("staf wordf").
void EngineTextEditsTest::caretAfterLigatureTakesItWhole()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(double, past);
    QString path = m_dir.filePath(QStringLiteral("ff-end.pdf"));
    if (source == QLatin1String("notation")) {
        path = QString::fromUtf8(kNotation);
        if (!QFile::exists(path))
            QSKIP("the notation manual is not installed");
    } else {
        QVERIFY(WriteTwoFontPage(
            path, "BT /F1 14 Tf 72 700 Td (Printing marks on every sta\\001) Tj ET\n",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding << /BaseEncoding "
            "/WinAnsiEncoding /Differences [1 /ff] >> >>",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    }
    const QString saved = m_dir.filePath(QStringLiteral("ff-end-saved.pdf"));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
        int line = -1, first = -1;
        QVERIFY(FindWord(lines, QStringLiteral("marks on every sta"), &line, &first));
        const QPointF at(RightEnd(lines[line]) + past, WordBox(lines[line], first, 5).center().y());
        QVERIFY(TypeAt(doc, page, at, QStringLiteral(" word")));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    const QStringList text = TextLines(saved, page + 1);
    QVERIFY2(text.filter(QStringLiteral("every staff word")).size() == 1,
             qPrintable(text.join(QLatin1Char('\n'))));
}

void EngineTextEditsTest::textsDrawnOverEachOtherKeepTheirGlyphs_data()
{
    QTest::addColumn<QString>("source"); // "notation" (the manual's page 299, where installed) or a fixture
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("skip"); // the appearances of the edited text before it (in code)
    // Two texts on one baseline in Helvetica 10, the second one's "t" 0.13 pt right of the first
    // one's (a label that collides with another, as a score may show).
    QTest::newRow("colliding labels") << QString() << 0 << 0;
    QTest::newRow("notation manual, colliding labels") << QStringLiteral("notation") << 298 << 1;
}

// Two texts drawn over each other, one letter of each within a fraction of a point of the same
// letter of the other: a word typed into one of them rewrites that one, and every glyph of the
// other stays where it was.
void EngineTextEditsTest::textsDrawnOverEachOtherKeepTheirGlyphs()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(int, skip);
    QString path = m_dir.filePath(QStringLiteral("colliding.pdf"));
    if (source == QLatin1String("notation")) {
        path = QString::fromUtf8(kNotation);
        if (!QFile::exists(path))
            QSKIP("the notation manual is not installed");
    } else {
        QVERIFY(WriteHelveticaPage(path, "BT /F1 10 Tf 100 600 Td (The text is) Tj ET\n"
                                         "BT /F1 10 Tf 120.14 600 Td (too long) Tj ET\n"));
    }
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, QStringLiteral("The text is"), &line, &first, skip));
    QVector<Glyph> kept;
    for (int l = 0; l < lines.size(); ++l)
        for (const Glyph& g : lines[l])
            if (l != line && !g.text.trimmed().isEmpty())
                kept << g;
    // The edited text's "t" and the other one's lie within a fraction of a point.
    QVERIFY(MissingGlyph({lines[line][first + 4]}, kept, 0.2).isEmpty());
    QVERIFY(TypeAt(doc, page, lines[line][first].box.center(), QStringLiteral("word "), true));
    const QString missing = MissingGlyph(kept, Glyphs(doc, page), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY(PageString(doc, page).contains(QStringLiteral("word")));
}

void EngineTextEditsTest::symbolsAfterTypedTextStay_data()
{
    QTest::addColumn<QString>(
        "source"); // "notation" (the manual's pages 302 and 295, where installed) or a fixture
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("after"); // the word typed after ("": the line's first symbol, typed before)
    // A label with a symbol after it on its line (a notehead the page's text reads with the label).
    QTest::newRow("label and symbol")
        << QString()
        << QByteArray("BT /F1 11.6 Tf 206 700 Td (A due) Tj /F2 20 Tf ( B) Tj ET\n"
                      "BT /F1 11 Tf 72 600 Td (Prose under the staff stays where it is.) Tj ET\n")
        << 0 << QStringLiteral("due");
    // Symbols of one line, typed before.
    QTest::newRow("line of symbols") << QString()
                                     << QByteArray(
                                            "BT /F2 20 Tf 300 700 Td (A C D) Tj ET\n"
                                            "BT /F1 11 Tf 72 600 Td (Prose stays where it is.) Tj ET\n")
                                     << 0 << QString();
    QTest::newRow("notation manual, label and notehead")
        << QStringLiteral("notation") << QByteArray() << 301 << QStringLiteral("A due");
}

// A word typed before symbols of the page (noteheads after a label, the notes of a staff) is
// written where it was typed; the symbols stay where the page drew them, rather than being
// pushed along the line out of their bars, away from their stems.
void EngineTextEditsTest::symbolsAfterTypedTextStay()
{
    PdfDocument doc(true);
    const int loaded = LoadScore(doc);
    if (!loaded)
        QSKIP("the notation manual is not installed");
    QCOMPARE(loaded, 1);
    QFETCH(int, page);
    QFETCH(QString, after);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    QVector<Glyph> symbols;
    for (const QVector<Glyph>& l : lines)
        for (const Glyph& g : l) {
            const uint c = g.text.isEmpty() ? 0 : g.text.toUcs4().value(0);
            if (c == 0xFFFD || (c >= 0xE000 && c <= 0xF8FF))
                symbols << g;
        }
    QVERIFY(!symbols.isEmpty());
    QPointF at = symbols.first().box.center() - QPointF(symbols.first().box.width() / 4, 0);
    int line = -1, first = -1;
    if (!after.isEmpty()) {
        QVERIFY(FindWord(lines, after, &line, &first));
        const Glyph& last = lines[line][first + after.size() - 1];
        at = QPointF(last.box.right() - 0.5, last.box.center().y());
    }
    QVERIFY(TypeAt(doc, page, at, QStringLiteral(" word")));
    const QString missing = MissingGlyph(symbols, Glyphs(doc, page), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY(PageString(doc, page).contains(QStringLiteral("word")));
}

void EngineTextEditsTest::clickTakesTheSymbolWhereItIsDrawn_data()
{
    QTest::addColumn<QString>("source"); // a fixture
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("page");
    QTest::newRow("line of symbols") << QString()
                                     << QByteArray(
                                            "BT /F2 20 Tf 300 700 Td (A C D) Tj ET\n"
                                            "BT /F1 11 Tf 72 600 Td (Prose stays where it is.) Tj ET\n")
                                     << 0;
    // (the manual's staves give no row: on them the labels' letters cover the noteheads after them)
}

// After text is typed before a symbol of the page (which stays where the page drew it), a
// click on the symbol takes the symbol as the user sees it: the caret stands at its drawn edge,
// and a drag over it selects it and nothing else.
void EngineTextEditsTest::clickTakesTheSymbolWhereItIsDrawn()
{
    PdfDocument doc(true);
    const int loaded = LoadScore(doc);
    if (!loaded)
        QSKIP("the notation manual is not installed");
    QCOMPARE(loaded, 1);
    QFETCH(int, page);
    QVector<Glyph> symbols;
    for (const QVector<Glyph>& l : GlyphLines(doc, page))
        for (const Glyph& g : l) {
            const uint c = g.text.isEmpty() ? 0 : g.text.toUcs4().value(0);
            if (c == 0xFFFD || (c >= 0xE000 && c <= 0xF8FF))
                symbols << g;
        }
    // The first symbol with others after it on its row.
    auto sameRow = [](const QRectF& a, const QRectF& b) {
        return std::fabs(a.bottom() - b.bottom()) <= 0.5 && b.left() >= a.right() - 0.1;
    };
    int start = -1;
    for (int i = 0; i < symbols.size() && start < 0; ++i)
        for (int j = 0; j < symbols.size() && start < 0; ++j)
            start = sameRow(symbols[i].box, symbols[j].box) ? i : -1;
    QVERIFY(start >= 0);
    const Glyph first = symbols[start];
    QVERIFY(doc.SetTextBlockFocus(page, At(first.box.center() - QPointF(first.box.width() / 4, 0))));
    const std::vector<int32_t> typed{'i', ' '};
    QVERIFY(doc.AddTextLinesInTextBlock(page, typed.data(), int(typed.size())));
    // A symbol after it on its row, kept at its place, that nothing else drawn covers.
    const QVector<Glyph> now = Glyphs(doc, page);
    int next = -1;
    for (int i = 0; i < symbols.size(); ++i) {
        const QRectF& box = symbols[i].box;
        if (!sameRow(first.box, box) || !MissingGlyph({symbols[i]}, now, 0.05).isEmpty() ||
            (next >= 0 && box.left() > symbols[next].box.left()))
            continue;
        int covering = 0;
        for (const Glyph& g : now)
            covering += !g.text.trimmed().isEmpty() && g.box.intersected(box).width() > 0.1 ? 1 : 0;
        if (covering == 1)
            next = i;
    }
    QVERIFY(next >= 0);
    const Glyph symbol = symbols[next];
    const double y = symbol.box.center().y(), quarter = symbol.box.width() / 4;
    TextCaretRecord caret{};
    QVERIFY(doc.SetTextBlockFocus(page, At(QPointF(symbol.box.left() + quarter, y))));
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    QVERIFY2(std::fabs(caret.caretStart.x - symbol.box.left()) < 0.5,
             qPrintable(QStringLiteral("caret at %1, symbol starts at %2")
                            .arg(caret.caretStart.x)
                            .arg(symbol.box.left())));
    QVERIFY(doc.SetTextBlockFocus(page, At(QPointF(symbol.box.right() - quarter, y))));
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    QVERIFY2(std::fabs(caret.caretStart.x - symbol.box.right()) < 0.5,
             qPrintable(QStringLiteral("caret at %1, symbol ends at %2")
                            .arg(caret.caretStart.x)
                            .arg(symbol.box.right())));
    QVERIFY(doc.UpdateTextBlockSelection(page, At(QPointF(symbol.box.left() + quarter, y)),
                                         At(QPointF(symbol.box.right() - quarter, y))));
    QCOMPARE(doc.GetTextBlockSelectionLineCount(page), 1);
    const std::vector<int32_t> selected = doc.GetTextBlockSelectionLineUnicode(page, 0);
    QCOMPARE(QString::fromUcs4(reinterpret_cast<const char32_t*>(selected.data()), int(selected.size())),
             symbol.text);
    PDFCORE_RECT rect{};
    QVERIFY(doc.GetTextBlockSelectionLineRect(page, 0, &rect));
    QVERIFY(std::fabs(rect.left - symbol.box.left()) < 0.5 &&
            std::fabs(rect.right - symbol.box.right()) < 0.5);
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
}

void EngineTextEditsTest::clickTakesTheNestedBlock_data()
{
    QTest::addColumn<QString>("source"); // "notation": the manual's page 295, where installed
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("page");
    QTest::newRow("notation manual, a block of symbols inside a larger one")
        << QStringLiteral("notation") << QByteArray() << 294;
}

// A block whose box lies within a larger block's box (symbols set inside a paragraph): a click
// on its glyphs focuses it, the smallest block holding the point.
void EngineTextEditsTest::clickTakesTheNestedBlock()
{
    PdfDocument doc(true);
    const int loaded = LoadScore(doc);
    if (!loaded)
        QSKIP("the notation manual is not installed");
    QCOMPARE(loaded, 1);
    QFETCH(int, page);
    const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
    auto holds = [](const PDFCORE_RECT& r, const QPointF& p) {
        return p.x() >= r.left && p.x() <= r.right && p.y() >= r.top && p.y() <= r.bottom;
    };
    auto within = [](const PDFCORE_RECT& a, const PDFCORE_RECT& b) {
        return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom &&
               (a.right - a.left) * (a.bottom - a.top) < (b.right - b.left) * (b.bottom - b.top);
    };
    auto blockAt = [&](const QPointF& p) {
        TextCaretRecord caret{};
        if (!doc.SetTextBlockFocus(page, At(p)) || !doc.GetTextBlockCursor(page, &caret))
            return -1;
        doc.KillTextBlockFocus(page, caret.blockIndex, 0);
        return caret.blockIndex;
    };
    // A glyph of a nested block, and the larger block around it.
    int nested = -1;
    QPointF at;
    const QVector<Glyph> glyphs = Glyphs(doc, page);
    for (int n = 0; n < int(rects.size()) && nested < 0; ++n)
        for (int o = 0; o < int(rects.size()) && nested < 0; ++o) {
            if (o == n || !within(rects[size_t(n)], rects[size_t(o)]))
                continue;
            for (const Glyph& g : glyphs)
                if (!g.text.trimmed().isEmpty() && holds(rects[size_t(n)], g.box.center())) {
                    nested = n;
                    at = g.box.center();
                    break;
                }
        }
    QVERIFY2(nested >= 0, "no block lies within another");
    QCOMPARE(blockAt(at), nested);
}

void EngineTextEditsTest::typedSpaceBeforeAWordIsOneSpace_data()
{
    QTest::addColumn<QString>("source"); // "tasn1", "book" (the manuals, where installed) or a fixture
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("line");  // the line as the page reads it
    QTest::addColumn<QString>("word");  // the word typed before
    QTest::addColumn<double>("offset"); // the click's distance right of the word's left edge
    // Each clicked in the gap before the word, nearer the word than the word before it.
    QTest::newRow("font without a space")
        << QString() << 0 << QStringLiteral("types defined in the file") << QStringLiteral("defined") << -0.5;
    QTest::newRow("libtasn1 manual") << QStringLiteral("tasn1") << 8
                                     << QStringLiteral("types defined in pkix.asn")
                                     << QStringLiteral("defined") << -0.5;
    QTest::newRow("book") << QStringLiteral("book") << 37 << QStringLiteral("omit arguments in situations")
                          << QStringLiteral("arguments") << -0.5;
}

// A font set by a typesetter often has no space: the page's spaces are gaps between words. A word
// and a space typed just before a word leave one space there, so a reader reads the line as one,
// with the typed word in it.
void EngineTextEditsTest::typedSpaceBeforeAWordIsOneSpace()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(double, offset);
    QString path = m_dir.filePath(QStringLiteral("nospace.pdf"));
    if (source == QLatin1String("book")) {
        path = QString::fromUtf8(kBook);
        if (!QFile::exists(path))
            QSKIP("the book is not installed");
    } else if (source == QLatin1String("tasn1")) {
        path = QString::fromUtf8(kTasn1);
        if (!QFile::exists(path))
            QSKIP("the libtasn1 manual is not installed");
    } else {
        // Times without a space in its encoding; the words stand apart by the show's gaps.
        QVERIFY(WriteTwoFontPage(
            path, "BT /F1 10 Tf 72 700 Td [(types)-333(defined)-333(in)-333(the)-333(file)] TJ ET\n",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding << /BaseEncoding "
            "/WinAnsiEncoding /Differences [32 /.notdef 160 /.notdef] >> >>",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    }
    const QString saved = m_dir.filePath(QStringLiteral("nospace-saved.pdf"));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
        int at = -1, first = -1;
        QVERIFY(FindWord(lines, word, &at, &first));
        const QRectF box = WordBox(lines[at], first, 1);
        QVERIFY(TypeAt(doc, page, QPointF(box.left() + offset, box.center().y()), QStringLiteral("word ")));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    QString expected = line;
    expected.insert(line.indexOf(word), QStringLiteral("word "));
    // Read in the reader's own order, spaces as it reads them (a gap too wide splits the line).
    const QString text = ToolOutput(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                                     QString::number(page + 1), saved, QStringLiteral("-")});
    QCOMPARE(text.count(QStringLiteral("word")), 1);
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void EngineTextEditsTest::rewrittenLineKeepsItsTurn_data()
{
    // Each page draws the line at (72, 700) in 24 points (page y 92) and then a box over
    // (160, 690) - (260, 725), page (160, 67) - (260, 102), across the word "words".
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("box after the text")
        << QByteArray("BT /F1 24 Tf 72 700 Td (Covered words stay under) Tj ET\n"
                      "0 0 1 rg 160 690 100 35 re f\n");
    QTest::newRow("box of a form after the text")
        << QByteArray("BT /F1 24 Tf 72 700 Td (Covered words stay under) Tj ET\n"
                      "q 1 0 0 1 160 690 cm /Fm1 Do Q\n");
    QTest::newRow("half-opaque white box after the text")
        << QByteArray("BT /F1 24 Tf 72 700 Td (Covered words stay under) Tj ET\n"
                      "q /GS1 gs 1 1 1 rg 160 690 100 35 re f Q\n");
    // The text twice transformed inside a clip, over a light grey ground drawn in the same space;
    // the box after it, in that space too, or after the inner transformation ended.
    QTest::newRow("text under a clip and transformations")
        << QByteArray("q 60 650 400 100 re W n q 1 0 0 1 30 20 cm\n"
                      "q 0.5 0 0 0.5 21 340 cm 0.9 g 40 650 600 100 re f 0 g\n"
                      "BT /F1 48 Tf 42 680 Td (Covered words stay under) Tj ET\n"
                      "0 0 1 rg 218 660 200 70 re f Q Q Q\n");
    QTest::newRow("box after the text's transformation ended")
        << QByteArray("q 60 650 400 100 re W n q 1 0 0 1 30 20 cm\n"
                      "q 0.5 0 0 0.5 21 340 cm 0.9 g 40 650 600 100 re f 0 g\n"
                      "BT /F1 48 Tf 42 680 Td (Covered words stay under) Tj ET Q\n"
                      "0 0 1 rg 130 670 100 35 re f Q Q\n");
    QTest::newRow("text in a marked span, box after")
        << QByteArray("/Span << /MCID 0 >> BDC BT /F1 24 Tf 72 700 Td (Covered words stay under) Tj ET EMC\n"
                      "0 0 1 rg 160 690 100 35 re f\n");
}

// A line the edit writes anew is drawn in its turn among the page's drawings: what the page drew
// over it still covers it (on the page, after undo and redo, and in the saved file as other readers
// draw it), and the line stands where it stood.
void EngineTextEditsTest::rewrittenLineKeepsItsTurn()
{
    QFETCH(QByteArray, content);
    const QString name =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString source = m_dir.filePath(QStringLiteral("covered-%1.pdf").arg(name));
    const QString saved = m_dir.filePath(QStringLiteral("covered-%1-saved.pdf").arg(name));
    QVERIFY(WriteCoveredPage(source, content));
    const QRectF box(160, 67, 100, 35);
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QImage original = Render(doc, 0);
    QVERIFY(DarkPixelIn(original, box).isEmpty());
    const QVector<QVector<Glyph>> before = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, QStringLiteral("Covered"), &line, &first));
    const QRectF word = WordBox(before[line], first, 7);

    // The first word replaced by a shorter one: every glyph after it moves, those under the box too.
    QVERIFY(doc.SetTextBlockFocus(0, At(word.center())));
    QVERIFY(doc.UpdateTextBlockSelectionAtPos(0, At(word.center())));
    const std::vector<int32_t> codes{'H', 'i', 'd'};
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));

    const QImage edited = Render(doc, 0);
    QVERIFY2(DarkPixelIn(edited, box).isEmpty(), qPrintable(DarkPixelIn(edited, box)));
    QVERIFY(!DarkPixelIn(edited, QRectF(72, 75, 40, 20)).isEmpty()); // the new word shows
    const QVector<QVector<Glyph>> after = GlyphLines(doc, 0);
    int newLine = -1, newFirst = -1;
    QVERIFY(FindWord(after, QStringLiteral("Hid words stay under"), &newLine, &newFirst));
    QCOMPARE(after.size(), before.size());
    const QRectF was = before[line][first].box, now = after[newLine][newFirst].box;
    QVERIFY2(std::abs(now.left() - was.left()) <= 0.05 && std::abs(now.top() - was.top()) <= 0.05 &&
                 std::abs(now.bottom() - was.bottom()) <= 0.05,
             qPrintable(QStringLiteral("the line starts at (%1, %2) - (%3), not at (%4, %5) - (%6)")
                            .arg(now.left())
                            .arg(now.top())
                            .arg(now.bottom())
                            .arg(was.left())
                            .arg(was.top())
                            .arg(was.bottom())));

    // Undo gives the page back as it was, redo the edit.
    QVERIFY(doc.Undo());
    QCOMPARE(DiffOutside(Render(doc, 0), original, {}), QString());
    QVERIFY(doc.Redo());
    QCOMPARE(DiffOutside(Render(doc, 0), edited, {}), QString());

    // Saved, the file draws the same in MuPDF's own tool; poppler too keeps the box over the text
    // and reads the new word.
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QImage mutool = ToolRender(QStringLiteral("mutool"), saved, saved + QStringLiteral("-mutool"));
    QCOMPARE(mutool.size(), edited.size());
    int differing = 0;
    for (int y = 0; y < edited.height(); ++y)
        for (int x = 0; x < edited.width(); ++x) {
            const QRgb a = edited.pixel(x, y), b = mutool.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
                                 std::abs(qBlue(a) - qBlue(b)) > 40
                             ? 1
                             : 0;
        }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ from the engine's").arg(differing)));
    const QImage poppler = ToolRender(QStringLiteral("pdftoppm"), saved, saved + QStringLiteral("-poppler"));
    QCOMPARE(poppler.size(), edited.size());
    QVERIFY2(DarkPixelIn(poppler, box).isEmpty(), qPrintable(DarkPixelIn(poppler, box)));
    QCOMPARE(WordsInOrder(saved, 1, false), QStringList({QStringLiteral("Hid"), QStringLiteral("words"),
                                                         QStringLiteral("stay"), QStringLiteral("under")}));
}

// A line whose new text would leave the clip it was drawn under is drawn whole, after the page's
// content, rather than cut by the clip.
void EngineTextEditsTest::lineLeavingItsClipIsDrawnWhole()
{
    const QString source = m_dir.filePath(QStringLiteral("clipped.pdf"));
    // The clip holds the line, (66, 690) - (400, 725), page (66, 67) - (400, 102).
    QVERIFY(
        WriteCoveredPage(source, "q 66 690 334 35 re W n BT /F1 24 Tf 72 700 Td (Clipped line) Tj ET Q\n"));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> before = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, QStringLiteral("line"), &line, &first));
    const QRectF word = WordBox(before[line], first, 4);
    // The line broken before its second word: that word goes to a row under the clip.
    QVERIFY(doc.SetTextBlockFocus(0, At(QPointF(word.left() + 1, word.center().y()))));
    const std::vector<int32_t> codes{'\n'};
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));

    const QVector<QVector<Glyph>> after = GlyphLines(doc, 0);
    int below = -1, at = -1;
    QVERIFY(FindWord(after, QStringLiteral("line"), &below, &at));
    const QRectF moved = WordBox(after[below], at, 4);
    QVERIFY2(moved.center().y() > 104, qPrintable(QString::number(moved.center().y())));
    const QImage edited = Render(doc, 0);
    QVERIFY(!DarkPixelIn(edited, moved.adjusted(0, 104 - moved.top(), 0, 0)).isEmpty());
    int kept = -1;
    QVERIFY(FindWord(after, QStringLiteral("Clipped"), &kept, &at));
    QVERIFY(!DarkPixelIn(edited, WordBox(after[kept], at, 7)).isEmpty());
}

// A paragraph whose lines each have a ground of their own, filled just before them, re-set by
// typing at its start: every line it then has shows, on the page and in the saved file as poppler
// draws it. (The later lines' grounds did not cover the text the new lines replace, so none of
// them may cover the new lines.)
void EngineTextEditsTest::reflowedLinesStayOverTheirGrounds()
{
    const QString source = m_dir.filePath(QStringLiteral("grounds.pdf"));
    const QString saved = m_dir.filePath(QStringLiteral("grounds-saved.pdf"));
    const QStringList lines{QStringLiteral("each line of this paragraph stands on a white"),
                            QStringLiteral("ground of its own that an office suite fills"),
                            QStringLiteral("right before the text of the line is drawn"),
                            QStringLiteral("so that a later ground would cover any line"),
                            QStringLiteral("drawn before it in the order of the page and"),
                            QStringLiteral("typing a word at the start moves every word"),
                            QStringLiteral("to the next line.")};
    QVERIFY(WriteHelveticaPage(source, GroundedParagraph(lines, 72, 700, 220, 12)));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> before = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, QStringLiteral("each"), &line, &first));
    QVERIFY(TypeAt(doc, 0, WordBox(before[line], first, 4).center(), QStringLiteral("Indeed, "), true));

    const QVector<QVector<Glyph>> after = GlyphLines(doc, 0);
    QVERIFY(after.size() >= lines.size());
    QVERIFY(FindWord(after, QStringLiteral("Indeed, each"), &line, &first));
    const QImage edited = Render(doc, 0);
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QImage poppler = ToolRender(QStringLiteral("pdftoppm"), saved, saved + QStringLiteral("-poppler"));
    QVERIFY(!poppler.isNull());
    for (int l = 0; l < after.size(); ++l) {
        QRectF box;
        for (const Glyph& g : after[l])
            box |= g.box;
        for (const QImage* render : {&edited, &poppler})
            QVERIFY2(
                !DarkPixelIn(*render, box).isEmpty(),
                qPrintable(QStringLiteral("line %1 (%2) is hidden%3")
                               .arg(l)
                               .arg(Letters(after, l, l))
                               .arg(render == &poppler ? QStringLiteral(" in the saved file") : QString())));
    }
}

// A double click on a word of a score's text takes that word's letters alone: the dynamic set right
// after it in the music font, and the notes drawn on its row, are not part of it, and typing over
// the word keeps them.
void EngineTextEditsTest::wordSelectionKeepsToItsRun_data()
{
    QTest::addColumn<QString>("typed"); // empty: the word is deleted
    QTest::addColumn<bool>("backspace");
    QTest::newRow("replaced") << QStringLiteral("poco") << false;
    QTest::newRow("deleted with Delete") << QString() << false;
    QTest::newRow("deleted with Backspace") << QString() << true;
}

void EngineTextEditsTest::wordSelectionKeepsToItsRun()
{
    QFETCH(QString, typed);
    QFETCH(bool, backspace);
    if (!QFile::exists(QLatin1String(kNotation)))
        QSKIP("lilypond-doc-pdf is not installed");
    const int page = 164; // "molto f" under a staff
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(kNotation, ""), 0);
    const QVector<QVector<Glyph>> before = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, QStringLiteral("moltof"), &line, &first));
    const Glyph dynamic = before[line][first + 5];
    auto symbols = [](const QVector<QVector<Glyph>>& lines) {
        int count = 0;
        for (const QVector<Glyph>& l : lines)
            for (const Glyph& g : l)
                count += g.text == QString(QChar(0xFFFD)) ? 1 : 0;
        return count;
    };
    const int notes = symbols(before);
    QVERIFY(notes > 0);
    auto words = [](const QVector<QVector<Glyph>>& lines) {
        int count = 0;
        for (const QVector<Glyph>& l : lines) {
            QString text;
            for (const Glyph& g : l)
                text += g.text.left(1);
            count += text.count(QStringLiteral("molto"));
        }
        return count;
    };

    const QPointF at = WordBox(before[line], first, 5).center();
    QVERIFY(doc.SetTextBlockFocus(page, At(at)));
    QVERIFY(doc.UpdateTextBlockSelectionAtPos(page, At(at)));
    QCOMPARE(doc.GetTextBlockSelectionLineCount(page), 1);
    const std::vector<int32_t> selected = doc.GetTextBlockSelectionLineUnicode(page, 0);
    QString word;
    for (int32_t c : selected)
        word += QChar(c);
    QCOMPARE(word, QStringLiteral("molto"));
    if (typed.isEmpty()) {
        // Delete and Backspace take the selected word out, as the in-place editor does.
        QVERIFY(doc.DeleteCharInTextBlock(page, !backspace));
    } else {
        std::vector<int32_t> codes;
        for (QChar c : typed)
            codes.push_back(c.unicode());
        QVERIFY(doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size())));
    }
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));

    const QVector<QVector<Glyph>> after = GlyphLines(doc, page);
    QCOMPARE(symbols(after), notes);
    if (!typed.isEmpty()) {
        QVERIFY(FindWord(after, typed, &line, &first));
        bool kept = false;
        for (const QVector<Glyph>& l : after)
            for (const Glyph& g : l)
                kept = kept || (g.text == dynamic.text && std::abs(g.box.top() - dynamic.box.top()) < 0.5 &&
                                g.box.left() > WordBox(after[line], first, typed.size()).right() - 0.5);
        QVERIFY2(kept, "the dynamic after the word is gone");
    } else {
        QCOMPARE(words(after), words(before) - 1);
    }
    // The dynamic and the dots beside the label stay where the page set them.
    QVector<Glyph> beside{dynamic}, now;
    for (const QVector<Glyph>& l : before)
        for (const Glyph& g : l)
            if (g.text == QString(QChar(0xFFFD)) && std::abs(g.box.left() - dynamic.box.left()) < 8)
                beside << g;
    QVERIFY(beside.size() > 1);
    for (const QVector<Glyph>& l : after)
        now += l;
    const QString moved = MissingGlyph(beside, now, 0.02);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
}

void EngineTextEditsTest::savedParagraphIsOneBlock_data()
{
    QTest::addColumn<QString>("source"); // empty: a page made here
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("after"); // the word typed after
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words"); // words of the paragraph's first, edited and last lines
    QTest::newRow("book paragraph") << QString::fromLatin1(kBook) << 99 << QStringLiteral("nested")
                                    << QStringLiteral(" inner")
                                    << QStringList{QStringLiteral("Following"), QStringLiteral("inner"),
                                                   QStringLiteral("omitted")};
    // The paragraph's second line is written anew: its first line stands alone before the hole,
    // and the lines after it run on into the next paragraphs, which stand a little further apart.
    QTest::newRow("notation paragraph")
        << QString::fromLatin1(kNotation) << 340 << QStringLiteral("called") << QStringLiteral(" indeed")
        << QStringList{QStringLiteral("Sometimes,"), QStringLiteral("indeed"),
                       QStringLiteral("left-aligned")};
    // Two paragraphs and a rule after them: a line written anew is drawn after the second one.
    QTest::newRow("paragraph before another")
        << QString() << 0 << QStringLiteral("second") << QStringLiteral(" longer")
        << QStringList{QStringLiteral("first"), QStringLiteral("longer"), QStringLiteral("closing")};
}

// After an edit and a save, the file read again gives the edited paragraph as one block: its
// rewritten lines are read into it, wherever the content draws them.
void EngineTextEditsTest::savedParagraphIsOneBlock()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(QString, after);
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    if (source.isEmpty()) {
        source = m_dir.filePath(QStringLiteral("two-paragraphs.pdf"));
        const QStringList first{QStringLiteral("the first line of the paragraph that an edit"),
                                QStringLiteral("makes longer in its second line so that the"),
                                QStringLiteral("lines after it are set again and the words"),
                                QStringLiteral("flow down to the closing line.")};
        const QStringList next{QStringLiteral("another paragraph follows it further down"),
                               QStringLiteral("and stays as it is.")};
        QVERIFY(WriteHelveticaPage(source, JustifiedParagraph(first, 72, 700, 220, 12) +
                                               JustifiedParagraph(next, 72, 640, 220, 12) +
                                               "0 0 0 RG 72 600 m 300 600 l S\n"));
    } else if (!QFile::exists(source)) {
        QSKIP(qPrintable(source + QStringLiteral(" is not installed")));
    }
    const QString saved = m_dir.filePath(
        QStringLiteral("one-block-%1.pdf")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
        const QVector<QVector<Glyph>> before = GlyphLines(doc, page);
        int line = -1, first = -1;
        QVERIFY(FindWord(before, after, &line, &first));
        const QRectF word = WordBox(before[line], first, after.size());
        QVERIFY(TypeAt(doc, page, QPointF(word.right() - 0.5, word.center().y()), typed));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(saved.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    QList<int> blocks;
    for (const QString& word : words) {
        int line = -1, first = -1;
        QVERIFY2(FindWord(lines, word, &line, &first), qPrintable(word));
        QVERIFY(doc.SetTextBlockFocus(page, At(WordBox(lines[line], first, word.size()).center())));
        TextCaretRecord caret{};
        QVERIFY(doc.GetTextBlockCursor(page, &caret));
        QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
        blocks << caret.blockIndex;
    }
    QCOMPARE(blocks, QList<int>({blocks[0], blocks[0], blocks[0]}));
}

void EngineTextEditsTest::clickBesideALineStaysInItsBlock_data()
{
    QTest::addColumn<QPointF>("offset"); // from the right end of the line's last letter, mid-line
    QTest::addColumn<bool>("inBlock");
    QTest::newRow("just right of the last letter") << QPointF(3, 0) << true;
    QTest::newRow("just above the end") << QPointF(1, -7) << true;
    QTest::newRow("far right") << QPointF(60, 0) << false;
}

// A click just beside a block's text is the block's: typing then goes on at the line's end. A click
// far from it is nobody's.
void EngineTextEditsTest::clickBesideALineStaysInItsBlock()
{
    QFETCH(QPointF, offset);
    QFETCH(bool, inBlock);
    const QString source = m_dir.filePath(QStringLiteral("beside.pdf"));
    QVERIFY(WriteHelveticaPage(source, "BT /F1 12 Tf 72 700 Td (A short line) Tj ET\n"
                                       "BT /F1 12 Tf 72 600 Td (Another block far below) Tj ET\n"));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> before = GlyphLines(doc, 0);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, QStringLiteral("line"), &line, &first));
    const QRectF word = WordBox(before[line], first, 4);
    const QPointF at = QPointF(word.right(), word.center().y()) + offset;
    QCOMPARE(doc.SetTextBlockFocus(0, At(at)), inBlock);
    if (!inBlock)
        return;
    const std::vector<int32_t> codes{'!'};
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), 1));
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
    QVERIFY(FindWord(GlyphLines(doc, 0), QStringLiteral("A short line!"), &line, &first));
}

void EngineTextEditsTest::growthOntoOtherContentIsReported_data()
{
    QTest::addColumn<QString>("source"); // empty: a page made here
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("covers");
    // The paragraph gains a line where the next paragraph stands.
    // The block gains a line where small print stands close under it, at the page's foot.
    QTest::newRow("a line onto small print")
        << QStringLiteral("crowded") << 0 << QStringLiteral("end.")
        << QStringLiteral(
               " And some more words, then more of them again, so many that they take a new line here.")
        << true;
    QTest::newRow("book: a word that fits the line")
        << QString::fromLatin1(kBook) << 60 << QStringLiteral("functions.") << QStringLiteral(" Yes.")
        << false;
    // A line that fits into the gap before the next block takes it and covers nothing.
    QTest::newRow("a line into the gap below")
        << QString() << 0 << QStringLiteral("end.")
        << QStringLiteral(
               " And some more words, then more of them again, so many that they take a new line here.")
        << false;
}

// Growth is reported where it lands on other content of the page, and only there.
void EngineTextEditsTest::growthOntoOtherContentIsReported()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(QString, after);
    QFETCH(QString, typed);
    QFETCH(bool, covers);
    if (source.isEmpty() || source == QLatin1String("crowded")) {
        // (crowded: at the page's foot, where what stands under it has no room to move down)
        const QByteArray below = source.isEmpty()
                                     ? "BT /F1 10 Tf 72 640 Td (The next paragraph far below.) Tj ET\n"
                                     : "BT /F1 6 Tf 72 37 Td (Small print set close under it) Tj ET\n";
        const QByteArray at = source.isEmpty() ? "700" : "46";
        source = m_dir.filePath(source.isEmpty() ? QStringLiteral("gap.pdf") : QStringLiteral("crowded.pdf"));
        QVERIFY(WriteHelveticaPage(
            source, "BT /F1 10 Tf 72 750 Td (A heading at the top.) Tj ET\nBT /F1 10 Tf 72 " + at +
                        " Td (A paragraph with a wide gap under its end.) Tj ET\n" + below));
    } else if (!QFile::exists(source)) {
        QSKIP("c++-annotations-pdf is not installed");
    }
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> before = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, after, &line, &first));
    const QRectF word = WordBox(before[line], first, after.size());
    QVERIFY(doc.SetTextBlockFocus(page, At(QPointF(word.right() - 0.3, word.center().y()))));
    std::vector<int32_t> codes;
    for (QChar c : typed)
        codes.push_back(c.unicode());
    QVERIFY(doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size())));
    PDFCORE_RECT covered{};
    QCOMPARE(doc.GetTextBlockOverflow(page, &covered), covers);
    if (covers)
        QVERIFY(covered.top > word.bottom());
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
}

namespace {
// A table of three columns in Helvetica 10 with its rules, as a word processor writes it: each row
// one text object that moves from cell to cell.
// With flags, the second row's middle cell holds a flag of a Type 3 font with its characters as a
// replacement text, as a web office suite writes emoji.
bool WriteTableDocument(const QString& path, bool flags)
{
    QByteArray rules = "0.5 w\n";
    for (int y : {712, 686, 660})
        rules += "72 " + QByteArray::number(y) + " m 432 " + QByteArray::number(y) + " l S\n";
    for (int x : {72, 192, 312, 432})
        rules += QByteArray::number(x) + " 712 m " + QByteArray::number(x) + " 660 l S\n";
    const QByteArray content =
        rules +
        "BT /F1 10 Tf 76 696 Td (Status) Tj 120 0 Td (Owner of the task) Tj 120 0 Td (Notes) Tj ET\n" +
        "BT /F1 10 Tf 76 670 Td (Done) Tj 120 0 Td " +
        (flags ? "/F2 10 Tf /Span <</ActualText <FEFFD83CDDE9D83CDDEA>>> BDC (A) Tj EMC /F1 10 Tf"
               : "(Anna Berg) Tj") +
        " 120 0 Td (Shipped early) Tj ET\n";
    return flags ? WriteFlagRowDocument(path, "actual", content) : WriteHelveticaPage(path, content);
}

// The same kind of table made by the office suite from a page of HTML (empty when it cannot run
// here).
QString OfficeTable(const QTemporaryDir& dir)
{
    return OfficePdf(dir.path(), QStringLiteral("officetable"),
                     "<html><body>\n"
                     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"420\">\n"
                     "<tr><td width=\"140\">Status</td><td width=\"140\">Owner of the task</td>"
                     "<td width=\"140\">Notes</td></tr>\n"
                     "<tr><td>Done</td><td>Anna Berg</td><td>Shipped early</td></tr>\n"
                     "</table>\n<p>Text under the table.</p></body></html>\n",
                     QStringLiteral(".html"));
}

// The block a click on the word's middle enters (-1: none).
int BlockOfWord(PdfDocument& doc, int page, const QVector<QVector<Glyph>>& lines, const QString& word)
{
    int line = -1, first = -1;
    if (!FindWord(lines, word, &line, &first) ||
        !doc.SetTextBlockFocus(page, At(WordBox(lines[line], first, word.size()).center())))
        return -1;
    TextCaretRecord caret{};
    const bool ok = doc.GetTextBlockCursor(page, &caret);
    doc.KillTextBlockFocus(page, caret.blockIndex, 0);
    return ok ? caret.blockIndex : -1;
}

} // namespace

void EngineTextEditsTest::tableCellsAreBlocksOfTheirOwn_data()
{
    QTest::addColumn<QString>("source");     // "made": the page made here; "office": the office suite's
    QTest::addColumn<QString>("cell");       // a word of the cell typed into, after it
    QTest::addColumn<QString>("typed");      // longer than the cell's width
    QTest::addColumn<QStringList>("others"); // words of the other cells of its row
    QTest::newRow("made: first cell") << QStringLiteral("made") << QStringLiteral("Done")
                                      << QStringLiteral(" and checked by the whole team")
                                      << QStringList{QStringLiteral("Anna"), QStringLiteral("Shipped")};
    QTest::newRow("made: middle cell")
        << QStringLiteral("made") << QStringLiteral("Berg") << QStringLiteral(" with the help of two others")
        << QStringList{QStringLiteral("Done"), QStringLiteral("Shipped")};
    QTest::newRow("made: first cell beside a flag")
        << QStringLiteral("flags") << QStringLiteral("Done")
        << QStringLiteral(" and checked by the whole team")
        << QStringList{QString(QChar(0xE001)), QStringLiteral("Shipped")};
    QTest::newRow("office: first cell") << QStringLiteral("office") << QStringLiteral("Done")
                                        << QStringLiteral(" and checked by the whole team of reviewers")
                                        << QStringList{QStringLiteral("Anna"), QStringLiteral("Shipped")};
}

// The cells of a table row are blocks of their own: a word that makes one cell wrap moves no glyph
// of the other cells of its row (they do not drop a line onto the rule under them), and the typed text
// stays in its cell's column (growthMovesWhatStandsBelow follows the row that grows with it).
void EngineTextEditsTest::tableCellsAreBlocksOfTheirOwn()
{
    QFETCH(QString, source);
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(QStringList, others);
    QString path;
    if (source != QLatin1String("office")) {
        path = m_dir.filePath(QStringLiteral("table-%1.pdf").arg(source));
        QVERIFY(WriteTableDocument(path, source == QLatin1String("flags")));
    } else {
        path = OfficeTable(m_dir);
        if (path.isEmpty())
            QSKIP("the office suite cannot convert here");
    }
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    // (the office suite may start the HTML page with an empty one)
    int page = 0;
    while (page + 1 < doc.GetPageCount() && GlyphLines(doc, page).isEmpty())
        ++page;
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    const int edited = BlockOfWord(doc, page, lines, cell);
    QVERIFY(edited >= 0);
    QVector<Glyph> kept;
    double nextCell = INFINITY;
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, cell, &line, &first));
    const double cellLeft = lines[line][0].box.left();
    for (const QString& other : others) {
        const int block = BlockOfWord(doc, page, lines, other);
        QVERIFY(block >= 0 && block != edited);
        int l = -1, f = -1;
        QVERIFY(FindWord(lines, other, &l, &f));
        for (const Glyph& g : lines[l])
            if (!g.text.trimmed().isEmpty() && g.box.top() < lines[line][0].box.bottom() &&
                g.box.bottom() > lines[line][0].box.top()) {
                kept << g;
                if (g.box.left() > cellLeft)
                    nextCell = std::min(nextCell, g.box.left());
            }
    }
    QVERIFY(!kept.isEmpty());
    // Typed after the word: the cell grows.
    const QRectF word = WordBox(lines[line], first, cell.size());
    QVERIFY(doc.SetTextBlockFocus(page, At(QPointF(word.right() - 0.3, word.center().y()))));
    TextCaretRecord caret{};
    PDFCORE_RECT was{}, during{};
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    QVERIFY(doc.GetTextBlockRectByIndex(page, caret.blockIndex, &was));
    std::vector<int32_t> codes;
    for (QChar c : typed)
        codes.push_back(c.unicode());
    QVERIFY(doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size())));
    QVERIFY(doc.GetTextBlockRectByIndex(page, caret.blockIndex, &during));
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
    const QVector<Glyph> after = Glyphs(doc, page);
    const QString missing = MissingGlyph(kept, after, 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The cell gained a line, and what was typed stands before the next cell.
    QVERIFY2(during.bottom > was.bottom + 5,
             qPrintable(QStringLiteral("%1 -> %2").arg(was.bottom).arg(during.bottom)));
    QVector<Glyph> before;
    for (const QVector<Glyph>& l : lines)
        before << l;
    // (what stands under the table moved down as the row grew: it is not typed text)
    for (const Glyph& g : after)
        if (!g.text.trimmed().isEmpty() && g.box.left() >= cellLeft - 0.5 && g.box.left() < nextCell - 0.5 &&
            g.box.center().y() < during.bottom && !MissingGlyph({g}, before, 0.05).isEmpty())
            QVERIFY2(g.box.right() <= nextCell,
                     qPrintable(QStringLiteral("'%1' ends at %2, the next cell starts at %3")
                                    .arg(g.text)
                                    .arg(g.box.right())
                                    .arg(nextCell)));
    QStringList words = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int l = -1, f = -1;
    for (const QString& w : words)
        QVERIFY2(FindWord(GlyphLines(doc, page), w, &l, &f), qPrintable(w));
}

namespace {
// A table of two rows of three cells in Helvetica 10, as a word processor writes one: every cell
// its own text object, each horizontal rule across the table, each vertical rule from its top to
// its foot (round joins, as the office suite draws them); a paragraph under the table. Cells are 120 points
// wide, rows 26 points high.
QByteArray GrowingTable(int top)
{
    QByteArray content = "0.5 w 1 j 0 J\n";
    const int foot = top - 52;
    for (int y : {top, top - 26, foot})
        content += "72 " + QByteArray::number(y) + " m 432 " + QByteArray::number(y) + " l S\n";
    for (int x : {72, 192, 312, 432})
        content += QByteArray::number(x) + " " + QByteArray::number(top) + " m " + QByteArray::number(x) +
                   " " + QByteArray::number(foot) + " l S\n";
    const char* cells[2][3] = {{"Done", "Anna Berg", "Shipped early"}, {"Open", "Bo Lind", "Waiting"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            content += "BT /F1 10 Tf " + QByteArray::number(76 + 120 * col) + " " +
                       QByteArray::number(top - 16 - 26 * row) + " Td (" + cells[row][col] + ") Tj ET\n";
    content += "BT /F1 10 Tf 72 " + QByteArray::number(foot - 16) + " Td (Text under the table.) Tj ET\n";
    return content;
}

// The ink of the page: whether the pixel at the point is dark.
bool DarkAt(const QImage& render, const QPointF& p, double scale)
{
    const QPoint px = (p * scale).toPoint();
    return render.rect().contains(px) && qGray(render.pixel(px)) < 200;
}
} // namespace

void EngineTextEditsTest::growthMovesWhatStandsBelow_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("after");         // typed after this word
    QTest::addColumn<QString>("typed");         // one line more
    QTest::addColumn<QStringList>("movers");    // words that move down by the line's height
    QTest::addColumn<QStringList>("stayers");   // words that keep their places
    QTest::addColumn<QList<double>>("rulesAt"); // x of vertical rules to be whole down to the foot
    QTest::newRow("table cell") << GrowingTable(700) << QStringLiteral("Done")
                                << QStringLiteral(" and checked by the whole team")
                                << QStringList{QStringLiteral("Open"), QStringLiteral("Lind"),
                                               QStringLiteral("Waiting"), QStringLiteral("under")}
                                << QStringList{QStringLiteral("Anna"), QStringLiteral("Shipped")}
                                << QList<double>{72, 192, 312, 432};
    QTest::newRow("paragraph with room at the foot")
        << QByteArray("BT /F1 10 Tf 72 700 Td (A paragraph of one line that ends here.) Tj ET\n"
                      "BT /F1 10 Tf 72 686 Td (The next paragraph stands right under it.) Tj ET\n"
                      "BT /F1 10 Tf 72 672 Td (And a third one under that.) Tj ET\n")
        << QStringLiteral("here.")
        << QStringLiteral(" Some more words follow, so many of them that the line is full and then some.")
        << QStringList{QStringLiteral("next"), QStringLiteral("third")} << QStringList() << QList<double>();
    // Text at the top of the page and a paragraph at its foot with small print right under it:
    // no room to move the small print, which the growth is shown to cover.
    QTest::newRow("paragraph without room")
        << QByteArray("BT /F1 10 Tf 72 750 Td (A heading at the top of the page.) Tj ET\n"
                      "BT /F1 10 Tf 72 46 Td (A paragraph of one line that ends here.) Tj ET\n"
                      "BT /F1 6 Tf 72 37 Td (Small print at the foot of the page) Tj ET\n")
        << QStringLiteral("here.")
        << QStringLiteral(" Some more words follow, so many of them that the line is full and then some.")
        << QStringList() << QStringList{QStringLiteral("Small"), QStringLiteral("heading")}
        << QList<double>();
}

// A paragraph or a table cell that gains a line moves what stands under it in its column down by
// the line's height where the page has room at the column's foot: a table's row grows (its rules
// lengthened, the rows and text under it moved as a whole), nothing is overprinted, and the page
// reads in the same order. Undo gives the page back exactly, redo and a saved copy the edit. Where
// the page has no room, nothing moves and the growth is shown.
void EngineTextEditsTest::growthMovesWhatStandsBelow()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, after);
    QFETCH(QString, typed);
    QFETCH(QStringList, movers);
    QFETCH(QStringList, stayers);
    QFETCH(QList<double>, rulesAt);
    const QString path = m_dir.filePath(QStringLiteral("growth-%1.pdf")
                                            .arg(QTest::currentDataTag())
                                            .replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(WriteHelveticaPage(path, content));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    const QVector<Glyph> before = Glyphs(doc, 0);
    const QImage renderBefore =
        BitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr).get());
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, after, &line, &first));
    const QRectF word = WordBox(lines[line], first, after.size());
    QVERIFY(doc.SetTextBlockFocus(0, At(QPointF(word.right() - 0.3, word.center().y()))));
    TextCaretRecord caret{};
    PDFCORE_RECT was{}, now{}, covered{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    QVERIFY(doc.GetTextBlockRectByIndex(0, caret.blockIndex, &was));
    std::vector<int32_t> codes;
    for (QChar c : typed)
        codes.push_back(c.unicode());
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    const bool covers = doc.GetTextBlockOverflow(0, &covered);
    QVERIFY(doc.GetTextBlockRectByIndex(0, caret.blockIndex, &now));
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
    const double grown = now.bottom - was.bottom;
    QVERIFY2(grown > 8, qPrintable(QStringLiteral("the block grew by %1").arg(grown)));
    // Shown where nothing moves, not where the page made room.
    QCOMPARE(covers, movers.isEmpty());

    const QVector<QVector<Glyph>> edited = GlyphLines(doc, 0);
    const QVector<Glyph> glyphsEdited = Glyphs(doc, 0);
    // Each word of what stands below moved straight down, all by one height, that of the line.
    double shift = NAN;
    for (const QString& w : movers) {
        int l0 = -1, f0 = -1, l1 = -1, f1 = -1;
        QVERIFY2(FindWord(lines, w, &l0, &f0) && FindWord(edited, w, &l1, &f1), qPrintable(w));
        const QRectF a = WordBox(lines[l0], f0, w.size()), b = WordBox(edited[l1], f1, w.size());
        QVERIFY2(std::abs(a.left() - b.left()) < 0.05 && std::abs(a.width() - b.width()) < 0.05,
                 qPrintable(w));
        const double d = b.top() - a.top();
        if (std::isnan(shift))
            shift = d;
        QVERIFY2(std::abs(d - shift) < 0.05 && d > 8,
                 qPrintable(QStringLiteral("'%1' moved by %2, the first by %3").arg(w).arg(d).arg(shift)));
    }
    if (!movers.isEmpty())
        QVERIFY2(std::abs(shift - grown) < 1.5, qPrintable(QStringLiteral("%1 / %2").arg(shift).arg(grown)));
    for (const QString& w : stayers) {
        int l0 = -1, f0 = -1, l1 = -1, f1 = -1;
        QVERIFY2(FindWord(lines, w, &l0, &f0) && FindWord(edited, w, &l1, &f1), qPrintable(w));
        const QRectF a = WordBox(lines[l0], f0, w.size()), b = WordBox(edited[l1], f1, w.size());
        QVERIFY2(std::abs(a.top() - b.top()) < 0.05 && std::abs(a.left() - b.left()) < 0.05, qPrintable(w));
    }
    // Nothing is overprinted where the page made room: no glyph over another, none on a rule.
    const QImage render =
        BitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 2.f, 0, nullptr, 0, nullptr).get());
    if (!movers.isEmpty())
        for (int i = 0; i < glyphsEdited.size(); ++i) {
            const Glyph& g = glyphsEdited[i];
            if (g.text.trimmed().isEmpty())
                continue;
            const QRectF core = g.box.adjusted(0.5, 1, -0.5, -1);
            for (int j = i + 1; j < glyphsEdited.size(); ++j)
                QVERIFY2(glyphsEdited[j].text.trimmed().isEmpty() ||
                             !core.intersects(glyphsEdited[j].box.adjusted(0.5, 1, -0.5, -1)),
                         qPrintable(QStringLiteral("'%1' over '%2'").arg(g.text, glyphsEdited[j].text)));
        }
    // The rule under the grown row moved down with it, from under the cell's old last line.
    if (!rulesAt.isEmpty()) {
        QVERIFY(!DarkAt(render, QPointF(300, 792 - 674), 2.0));
        QVERIFY(DarkAt(render, QPointF(300, 792 - 674 + shift), 2.0));
    }
    // The vertical rules are whole from the table's top to its new foot (700 - 52 + the shift).
    for (double x : rulesAt)
        for (double y = 792 - 700 + 1; y < 792 - 648 + shift - 1; y += 1)
            QVERIFY2(DarkAt(render, QPointF(x, y), 2.0),
                     qPrintable(QStringLiteral("the rule at x %1 is broken at y %2").arg(x).arg(y)));
    // The page reads in the same order, with the typed words after the word they follow.
    const QString saved = m_dir.filePath(QStringLiteral("growth-saved-%1.pdf").arg(movers.size()));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QStringList order = WordsInOrder(saved, 1, false);
    const QStringList typedWords = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int at = order.indexOf(after);
    QVERIFY(at >= 0);
    for (const QString& w : typedWords) {
        const int next = order.indexOf(w, at + 1);
        QVERIFY2(next > at, qPrintable(QStringLiteral("'%1' in %2").arg(w, order.join(QLatin1Char(' ')))));
        at = next;
    }
    for (const QString& w : movers)
        QVERIFY2(order.indexOf(w) > at,
                 qPrintable(QStringLiteral("'%1' in %2").arg(w, order.join(QLatin1Char(' ')))));
    // Saved and opened again: the same glyphs at the same places.
    PdfDocument reopened(true);
    QCOMPARE(reopened.LoadFile(saved.toUtf8().constData(), ""), 0);
    QVERIFY(MissingGlyph(glyphsEdited, Glyphs(reopened, 0), 0.05).isEmpty());
    // Undo: the page exactly as it was; redo: the edit again.
    QVERIFY(doc.Undo());
    QVERIFY(MissingGlyph(before, Glyphs(doc, 0), 0.01).isEmpty());
    QCOMPARE(Glyphs(doc, 0).size(), before.size());
    QVERIFY(BitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr).get()) ==
            renderBefore);
    QVERIFY(doc.Redo());
    QVERIFY(MissingGlyph(glyphsEdited, Glyphs(doc, 0), 0.01).isEmpty());
}

namespace {
// Three paragraphs of one line in Helvetica 10 (baselines 700, 686 and 672; the last two set in
// by 12 points, as paragraphs that follow one another without a gap are, or they read as one
// paragraph), the last two under the annotations given (objects 6 on, their dictionaries), then
// the extra objects.
bool WriteAnnotatedPage(const QString& path, const QList<QByteArray>& annots, const QList<QByteArray>& extra)
{
    QByteArray refs;
    for (int i = 0; i < annots.size(); ++i)
        refs += QByteArray::number(6 + i) + " 0 R ";
    QList<QByteArray> objects;
    objects
        << "<< /Type /Catalog /Pages 2 0 R >>"
        << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
        << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> /Annots [" +
               refs + "] >>"
        << Stream("BT /F1 10 Tf 72 700 Td (A paragraph of one line that ends here.) Tj ET\n"
                  "BT /F1 10 Tf 84 686 Td (The next paragraph stands right under it.) Tj ET\n"
                  "BT /F1 10 Tf 84 672 Td (And a third one under that.) Tj ET\n")
        << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    objects << annots << extra;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// The link over "next paragraph" and the highlight over "third one" (drawn by an appearance of
// its own, yellow, object 8) of the annotated page.
const QByteArray kNextLink = "<< /Type /Annot /Subtype /Link /Rect [102 683 187 694] /Border [0 0 0] "
                             "/A << /S /URI /URI (https://example.org/) >> >>";
const QByteArray kThirdHighlight = "<< /Type /Annot /Subtype /Highlight /Rect [112 669 172 680] /C [1 1 0] "
                                   "/QuadPoints [112 680 172 680 112 669 172 669] /AP << /N 8 0 R >> >>";
const QByteArray kThirdHighlightLook =
    "<< /Type /XObject /Subtype /Form /BBox [112 669 172 680] /Length 27 >>\n"
    "stream\n1 1 0 rg 112 669 60 11 re f\nendstream";

// Whether the page shows the highlight's yellow inside the box (page coordinates, scale 1).
bool YellowIn(const QImage& render, const QRectF& box)
{
    for (int y = int(box.top()) + 1; y < int(box.bottom()); ++y)
        for (int x = int(box.left()) + 1; x < int(box.right()); ++x) {
            const QRgb c = render.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80)
                return true;
        }
    return false;
}

QRectF RectOf(const PDFCORE_RECT& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// The link and comment places of the page, in a form that compares.
QList<QRectF> AnnotPlaces(PdfDocument& doc, int page)
{
    QList<QRectF> places;
    for (const PDFCORE_LINK_INFO& link : doc.GetLinkInfoList(page))
        places << RectOf(link.rect);
    for (const PDFCORE_COMMENT_INFO& c : doc.GetCommentInfoList(page)) {
        places << RectOf(c.rect);
        const std::vector<PDFCORE_POINT> quads = doc.GetCommentQuadPoints(page, c.id);
        for (size_t i = 0; i + 1 < quads.size(); i += 2)
            places << QRectF(QPointF(quads[i].x, quads[i].y), QPointF(quads[i + 1].x, quads[i + 1].y));
    }
    return places;
}

bool SamePlaces(const QList<QRectF>& a, const QList<QRectF>& b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i].left() - b[i].left()) > tolerance ||
            std::abs(a[i].top() - b[i].top()) > tolerance ||
            std::abs(a[i].right() - b[i].right()) > tolerance ||
            std::abs(a[i].bottom() - b[i].bottom()) > tolerance)
            return false;
    return true;
}
} // namespace

void EngineTextEditsTest::growthMovesLinksAndComments_data()
{
    QTest::addColumn<QList<QByteArray>>("annots");
    QTest::addColumn<QList<QByteArray>>("extra");
    QTest::addColumn<bool>("moves"); // the content under the paragraph moves down
    QTest::newRow("link and highlight on the paragraphs below")
        << QList<QByteArray>{kNextLink, kThirdHighlight} << QList<QByteArray>{kThirdHighlightLook} << true;
    // A highlight over the growing paragraph's line and the next one: the cut would split it.
    QTest::newRow("highlight across the cut")
        << QList<QByteArray>{kNextLink,
                             "<< /Type /Annot /Subtype /Highlight /Rect [72 683 200 708] /C [1 1 0] "
                             "/QuadPoints [72 708 200 708 72 697 200 697 72 694 200 694 72 683 200 683] >>"}
        << QList<QByteArray>() << false;
    // A form field over what would move: its value is drawn where the field stands.
    QTest::newRow("form field below")
        << QList<QByteArray>{kNextLink, "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /F 4 "
                                        "/Rect [72 668 250 681] >>"}
        << QList<QByteArray>() << false;
}

// Links and comments lying on the content that moves down under a grown paragraph move with it:
// they lie on their words after the edit, after undo and redo, and in the saved file. One that
// the cut would split, or a form field on what would move, keeps everything in place: the growth
// is shown instead.
void EngineTextEditsTest::growthMovesLinksAndComments()
{
    QFETCH(QList<QByteArray>, annots);
    QFETCH(QList<QByteArray>, extra);
    QFETCH(bool, moves);
    const QString path = m_dir.filePath(QStringLiteral("growth-annots-%1.pdf")
                                            .arg(QTest::currentDataTag())
                                            .replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(WriteAnnotatedPage(path, annots, extra));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, 0);
    const QList<QRectF> placesBefore = AnnotPlaces(doc, 0);
    QVERIFY(!placesBefore.isEmpty());
    const std::vector<PDFCORE_LINK_INFO> linksBefore = doc.GetLinkInfoList(0);
    QCOMPARE(int(linksBefore.size()), 1);
    const QImage renderBefore =
        BitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr).get());
    int line = -1, first = -1;
    QVERIFY(FindWord(lines, QStringLiteral("here."), &line, &first));
    const QRectF word = WordBox(lines[line], first, 5);
    QVERIFY(doc.SetTextBlockFocus(0, At(QPointF(word.right() - 0.3, word.center().y()))));
    TextCaretRecord caret{};
    PDFCORE_RECT covered{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    const QString typed =
        QStringLiteral(" Some more words follow, so many of them that the line is full and then some.");
    std::vector<int32_t> codes;
    for (QChar c : typed)
        codes.push_back(c.unicode());
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    // Typed, taken back (the line it gained goes: all comes back to its place) and typed again.
    for (size_t i = 0; i < codes.size(); ++i)
        QVERIFY(doc.DeleteCharInTextBlock(0, false));
    QVERIFY(SamePlaces(AnnotPlaces(doc, 0), placesBefore, 0.01));
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    QCOMPARE(doc.GetTextBlockOverflow(0, &covered), !moves);
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));

    // The words under the paragraph moved by one height (or stayed), and so did their link and
    // comments: the link still covers "next paragraph", the highlight "third one".
    const QVector<QVector<Glyph>> edited = GlyphLines(doc, 0);
    int l0 = -1, f0 = -1, l1 = -1, f1 = -1;
    QVERIFY(FindWord(lines, QStringLiteral("next paragraph"), &l0, &f0));
    QVERIFY(FindWord(edited, QStringLiteral("next paragraph"), &l1, &f1));
    const QRectF nextBefore = WordBox(lines[l0], f0, 14), nextAfter = WordBox(edited[l1], f1, 14);
    const double shift = nextAfter.top() - nextBefore.top();
    if (moves)
        QVERIFY2(shift > 8, qPrintable(QString::number(shift)));
    else
        QVERIFY2(std::abs(shift) < 0.05, qPrintable(QString::number(shift)));
    const QList<QRectF> placesEdited = AnnotPlaces(doc, 0);
    QCOMPARE(placesEdited.size(), placesBefore.size());
    for (int i = 0; i < placesBefore.size(); ++i)
        QVERIFY2(SamePlaces({placesEdited[i]}, {placesBefore[i].translated(0, shift)}, 0.05),
                 qPrintable(QStringLiteral("place %1 moved from %2 to %3, the words by %4")
                                .arg(i)
                                .arg(placesBefore[i].top())
                                .arg(placesEdited[i].top())
                                .arg(shift)));
    // (the glyph boxes reach from the font's ascender to its descender: their middle is compared)
    const QRectF link = RectOf(doc.GetLinkInfoList(0).at(0).rect);
    QVERIFY2(link.contains(nextAfter.adjusted(0.5, 3, -0.5, -2)),
             qPrintable(QStringLiteral("link %1..%2, words %3..%4")
                            .arg(link.top())
                            .arg(link.bottom())
                            .arg(nextAfter.top())
                            .arg(nextAfter.bottom())));
    const QImage render =
        BitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr).get());
    if (annots.contains(kThirdHighlight)) {
        QVERIFY(FindWord(edited, QStringLiteral("third one"), &l1, &f1));
        const QRectF third = WordBox(edited[l1], f1, 9);
        bool marks = false;
        for (const PDFCORE_COMMENT_INFO& c : doc.GetCommentInfoList(0))
            marks = marks || RectOf(c.rect).contains(third.adjusted(0.5, 3, -0.5, -2));
        QVERIFY(marks);
        // Its appearance is drawn at its new place, none at the old one.
        QVERIFY(YellowIn(render, third));
        QVERIFY(FindWord(lines, QStringLiteral("third one"), &l0, &f0));
        const QRectF thirdBefore = WordBox(lines[l0], f0, 9);
        QVERIFY(YellowIn(renderBefore, thirdBefore));
        QVERIFY(!YellowIn(render,
                          thirdBefore.adjusted(0, 0, 0, -std::max(0.0, thirdBefore.bottom() - third.top()))));
    }

    // Saved and opened again: the same places.
    const QString saved = m_dir.filePath(QStringLiteral("growth-annots-saved-%1.pdf").arg(moves));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    {
        PdfDocument reopened(true);
        QCOMPARE(reopened.LoadFile(saved.toUtf8().constData(), ""), 0);
        QVERIFY(SamePlaces(AnnotPlaces(reopened, 0), placesEdited, 0.01));
    }
    // Undo: every link and comment exactly where it was; redo: moved again.
    QVERIFY(doc.Undo());
    QVERIFY(SamePlaces(AnnotPlaces(doc, 0), placesBefore, 0.001));
    QVERIFY(BitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr).get()) ==
            renderBefore);
    QVERIFY(doc.Redo());
    QVERIFY(SamePlaces(AnnotPlaces(doc, 0), placesEdited, 0.001));
}

// The notation manual's page 341: a list item ("Melismata are created automatically ...") with a
// code listing of ten lines under it. The item and the listing are blocks of their own, and words
// typed into the item leave every line of the listing where it stood.
void EngineTextEditsTest::listItemIsApartFromItsListing()
{
    if (!QFile::exists(QLatin1String(kNotation)))
        QSKIP("lilypond-doc-pdf is not installed");
    const int page = 340;
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(kNotation, ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    const int item = BlockOfWord(doc, page, lines, QStringLiteral("Melismata are created"));
    QVERIFY(item >= 0);
    int itemLine = -1, first = -1;
    QVERIFY(FindWord(lines, QStringLiteral("Melismata are created"), &itemLine, &first));
    QVector<Glyph> listing;
    for (const QString& code :
         {QStringLiteral("<<"), QStringLiteral("\\new Voice = \"melody\""), QStringLiteral("\\time 3/4"),
          QStringLiteral("f''4 g2"), QStringLiteral("\\new Lyrics")}) {
        QVERIFY2(BlockOfWord(doc, page, lines, code) != item, qPrintable(code));
        int l = -1, f = -1;
        QVERIFY2(FindWord(lines, code, &l, &f), qPrintable(code));
        for (const Glyph& g : lines[l])
            if (!g.text.trimmed().isEmpty())
                listing << g;
    }
    PDFCORE_RECT was{}, during{};
    QVERIFY(EditBlock(doc, page, lines, QStringLiteral("together:"),
                      QStringLiteral(" and words enough to take the item onto a line of its own"), 0, &was,
                      &during));
    const QString missing = MissingGlyph(listing, Glyphs(doc, page), 0.05);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void EngineTextEditsTest::movedGlyphsKeepTheirText_data()
{
    QTest::addColumn<QByteArray>("mapping");
    QTest::newRow("flags with a text mapping") << QByteArray("mapped");
    QTest::newRow("flags as pairs of regional indicators") << QByteArray("pairs");
    QTest::newRow("flags with a replacement text") << QByteArray("actual");
}

// A word typed before the flags of a row moves every flag: each is drawn by its own glyph where
// it moved to, and the saved page reads as before with the typed word (the flags' characters,
// not the private codes of glyphs without a text mapping).
void EngineTextEditsTest::movedGlyphsKeepTheirText()
{
    QFETCH(QByteArray, mapping);
    const QString source = m_dir.filePath(QStringLiteral("moved-%1.pdf").arg(QString::fromLatin1(mapping)));
    const QString saved =
        m_dir.filePath(QStringLiteral("moved-saved-%1.pdf").arg(QString::fromLatin1(mapping)));
    QVERIFY(WriteFlagRowDocument(source, mapping));
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
        PDFCORE_RECT was{}, during{};
        QVERIFY(EditBlock(doc, 0, GlyphLines(doc, 0), QStringLiteral("Done"), QStringLiteral("Finished"), 0,
                          &was, &during));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    auto flags = [](const QVector<TracedGlyph>& glyphs) {
        QStringList out;
        for (const TracedGlyph& g : glyphs)
            if (!g.font.contains(QLatin1String("Helvetica")) && !g.font.contains(QLatin1String("Nimbus")))
                out << g.font + QLatin1Char('/') + g.glyph;
        return out;
    };
    QCOMPARE(flags(TraceGlyphs(saved, 1)), flags(TraceGlyphs(source, 1)));
    const QStringList was = TextLines(source, 1), now = TextLines(saved, 1);
    QCOMPARE(was.size(), 1);
    QCOMPARE(now.size(), 1);
    QVERIFY2(was[0].startsWith(QLatin1String("Done ")), qPrintable(was[0]));
    QCOMPARE(now[0], QStringLiteral("Finished") + was[0].mid(4));
    for (QChar c : now[0])
        QVERIFY2(c.unicode() < 0xE000 || c.unicode() > 0xF8FF, qPrintable(now[0]));
}

void EngineTextEditsTest::replacementTextsStayWithTheirGlyphs_data()
{
    // The line is "Word " in Helvetica, the glyphs of spans, then " end". Placeholders are the
    // euro sign's glyph read as U+4E2D.
    QTest::addColumn<QByteArray>("spans");
    QTest::addColumn<int>("at");         // the caret goes before this glyph of the line
    QTest::addColumn<QString>("typed");  // empty: Backspace
    QTest::addColumn<QString>("before"); // the line as pdftotext reads it, before and after
    QTest::addColumn<QString>("after");
    const QByteArray hanzi = "(\\200) Tj /Span <</ActualText <FEFF6587>>> BDC (\\200) Tj EMC "
                             "/Span <</ActualText <FEFF5B57>>> BDC (\\200) Tj EMC";
    const QByteArray flags = "/F2 10 Tf /Span <</ActualText <FEFFD83CDDE9D83CDDEA>>> BDC (A) Tj EMC "
                             "/Span <</ActualText <FEFFD83CDDEBD83CDDF7>>> BDC (B) Tj EMC";
    const QByteArray three = "/Span <</ActualText (abc)>> BDC (\\200\\200\\200) Tj EMC";
    const QByteArray fewer = "/Span <</ActualText (ab)>> BDC (\\200\\200\\200) Tj EMC";
    QTest::newRow("placeholders, a span each, moved")
        << hanzi << 0 << QStringLiteral("New ")
        << QString::fromUtf8("Word \xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97 end")
        << QString::fromUtf8("New Word \xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97 end");
    const QString flagText = QString::fromUcs4(U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 4);
    QTest::newRow("Type 3 glyphs, a span each, moved")
        << flags << 0 << QStringLiteral("New ") << QStringLiteral("Word %1 end").arg(flagText)
        << QStringLiteral("New Word %1 end").arg(flagText);
    QTest::newRow("letter typed inside a span")
        << three << 6 << QStringLiteral("Q") << QStringLiteral("Word abc end")
        << QStringLiteral("Word aQbc end");
    QTest::newRow("letter typed inside a span of fewer characters")
        << fewer << 6 << QStringLiteral("Q") << QStringLiteral("Word ab end")
        << QStringLiteral("Word abQ end");
    QTest::newRow("letter typed after a span")
        << three << 8 << QStringLiteral("Q") << QStringLiteral("Word abc end")
        << QStringLiteral("Word abcQ end");
    QTest::newRow("glyph of a span deleted")
        << three << 7 << QString() << QStringLiteral("Word abc end") << QStringLiteral("Word ac end");
    // A span over a line break: the lines set again keep it whole. Where only the first line is
    // set again, the page still draws the span's glyph on the second line inside its own span,
    // which gives the text.
    const QByteArray across =
        "/Span <</ActualText (abc)>> BDC (\\200\\200) Tj 1 0 0 1 72 688 Tm (\\200) Tj EMC";
    QTest::newRow("span across lines, both set again")
        << across << 0 << QStringLiteral("New ") << QStringLiteral("Word / abc / end")
        << QStringLiteral("New / Word / abc / end");
    QTest::newRow("span across lines, one set again")
        << (across + " ( of a second line longer than the first) Tj") << 0 << QStringLiteral("New ")
        << QStringLiteral("Word / abc / of a second line longer than the first end")
        << QStringLiteral("New Word / abc of a second line longer than the first end");
    QTest::newRow("span across blocks, one set again")
        << QByteArray("/Span <</ActualText (abc)>> BDC (\\200\\200) Tj 1 0 0 1 72 600 Tm (\\200) Tj EMC") << 0
        << QStringLiteral("New ") << QStringLiteral("Word / abc / end")
        << QStringLiteral("New Word / abc end");
}

// Glyphs the page drew under a replacement text (/ActualText) keep it when their line is set again:
// moved, they read as before in the saved file, and an edit among them gives the edited text once.
// The engine's own reading (the glyphs' text mappings) reads the line as before with the edit.
void EngineTextEditsTest::replacementTextsStayWithTheirGlyphs()
{
    QFETCH(QByteArray, spans);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString source = m_dir.filePath(QStringLiteral("spans-%1.pdf").arg(tag));
    const QString saved = m_dir.filePath(QStringLiteral("spans-saved-%1.pdf").arg(tag));
    QVERIFY(WriteFlagRowDocument(source, "placeholders",
                                 "BT /F1 10 Tf 72 700 Td (Word ) Tj " + spans + " /F1 10 Tf ( end) Tj ET\n"));
    QCOMPARE(TextLines(source, 1).join(QStringLiteral(" / ")), before);
    QString engineText;
    {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
        QVector<Glyph> line;
        for (const QVector<Glyph>& l : GlyphLines(doc, 0))
            line += l;
        QVERIFY(at < line.size());
        for (const Glyph& g : line)
            engineText += g.text;
        const QRectF glyph = line[at].box;
        QVERIFY(doc.SetTextBlockFocus(0, At(QPointF(glyph.left() + 0.2, glyph.center().y()))));
        if (typed.isEmpty()) {
            QVERIFY(doc.DeleteCharInTextBlock(0, false));
            engineText.remove(at - 1, 1);
        } else {
            std::vector<int32_t> codes;
            for (uint c : typed.toUcs4())
                codes.push_back(int32_t(c));
            QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
            engineText.insert(at, typed);
        }
        TextCaretRecord caret{};
        QVERIFY(doc.GetTextBlockCursor(0, &caret));
        QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    }
    QCOMPARE(TextLines(saved, 1).join(QStringLiteral(" / ")), after);
    PdfDocument reopened(true);
    QCOMPARE(reopened.LoadFile(saved.toUtf8().constData(), ""), 0);
    // (lines in the order they stand: a line set again may be drawn after the others)
    QVector<QVector<Glyph>> lines = GlyphLines(reopened, 0);
    std::stable_sort(lines.begin(), lines.end(), [](const QVector<Glyph>& a, const QVector<Glyph>& b) {
        return !a.isEmpty() && !b.isEmpty() && a[0].box.bottom() < b[0].box.bottom() - 1;
    });
    QString readAgain;
    for (const QVector<Glyph>& line : lines)
        for (const Glyph& g : line)
            readAgain += g.text;
    // (a line the text wraps into again may read with a space at its end)
    QCOMPARE(readAgain.remove(QLatin1Char(' ')), engineText.remove(QLatin1Char(' ')));
}

namespace {

// Two paragraphs of one column in Helvetica 10, a blank line apart (two blocks): three lines
// justified to 220 points from y 700, then two from y 652.
QByteArray TwoParagraphs()
{
    return JustifiedParagraph({QStringLiteral("the first line of the paragraph that an edit"),
                               QStringLiteral("makes longer in its second line so that the"),
                               QStringLiteral("will fit it.")},
                              72, 700, 220, 12) +
           JustifiedParagraph({QStringLiteral("Its little lines will fill with tiny italic"),
                               QStringLiteral("list items, still fitting the width.")},
                              72, 652, 220, 12);
}

// A letter-size page drawn by the content, with Helvetica (/F1), Courier (/F2) and a form object
// (/Fm1) that draws "Form paragraph text" in Helvetica 14 at its origin.
bool WriteJoinPage(const QString& path, const QByteArray& content)
{
    const QByteArray form = "BT /F1 14 Tf 0 0 Td (Form paragraph text) Tj ET";
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R /F2 6 0 R >> "
               "/XObject << /Fm1 7 0 R >> >> >>"
            << Stream(content)
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"
            << "<< /Type /XObject /Subtype /Form /BBox [0 -10 300 30] /Resources << /Font << /F1 5 0 R >> >> "
               "/Length " +
                   QByteArray::number(form.size()) + " >>\nstream\n" + form + "\nendstream";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// Focus at the start of the word's line (or, forward, at the end of its line), then Backspace (or
// Delete) there; false where the focus or the move fails. *joined: what the key answered.
bool KeyAtLineEdge(PdfDocument& doc, int page, const QString& word, bool forward, bool* joined, int skip = 0)
{
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, first = -1;
    if (!FindWord(lines, word, &line, &first, skip))
        return false;
    const QRectF box = WordBox(lines[line], first, word.size());
    if (!doc.SetTextBlockFocus(page, At(box.center())) ||
        !doc.MoveTextBlockCursor(page, forward ? PDFCORE_CARET_LINE_END : PDFCORE_CARET_LINE_START))
        return false;
    *joined = doc.DeleteCharInTextBlock(page, forward);
    return true;
}

// The block a click on the word gives the focus to, -1 where none does.
int BlockOfWord(PdfDocument& doc, int page, const QString& word)
{
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, first = -1;
    TextCaretRecord caret{};
    if (!FindWord(lines, word, &line, &first) ||
        !doc.SetTextBlockFocus(page, At(WordBox(lines[line], first, word.size()).center())) ||
        !doc.GetTextBlockCursor(page, &caret))
        return -1;
    doc.KillTextBlockFocus(page, caret.blockIndex, 0);
    return caret.blockIndex;
}

} // namespace

void EngineTextEditsTest::paragraphsOfAColumnJoin_data()
{
    QTest::addColumn<QString>("source"); // empty: the two paragraphs made here
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");      // on the line the key is pressed at the edge of
    QTest::addColumn<bool>("forward");      // Delete at the line's end, else Backspace at its start
    QTest::addColumn<QString>("joined");    // where the two meet, with "+" typed at the caret
    QTest::addColumn<QStringList>("words"); // of the first and the last line of the two
    const QStringList made{QStringLiteral("edit"), QStringLiteral("width.")};
    QTest::newRow("Backspace at the second's start")
        << QString() << 0 << QStringLiteral("little") << false << QStringLiteral("it.+Its") << made;
    QTest::newRow("Delete at the first's end")
        << QString() << 0 << QStringLiteral("will") << true << QStringLiteral("it.+Its") << made;
    // Typed into first, in the same editing: the join takes the typed text along.
    QTest::newRow("Backspace after typing at the second's start")
        << QString() << 0 << QStringLiteral("little") << false << QStringLiteral("it.+xIts") << made;
    QTest::newRow("book: Backspace at a paragraph's start")
        << QString::fromLatin1(kBook) << 60 << QStringLiteral("understanding") << false
        << QStringLiteral("&&).+The") << QStringList{QStringLiteral("parlance"), QStringLiteral("value:")};
}

// Backspace at the start of a paragraph (Delete at the end of the one before) joins the two
// paragraphs of a column as a word processor does: the second's text follows the first's last
// line and the caret stands where they meet; one undo step gives both back as they were, redo the
// join; saved and read again, the joined paragraph is one block and reads as one.
void EngineTextEditsTest::paragraphsOfAColumnJoin()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(bool, forward);
    QFETCH(QString, joined);
    QFETCH(QStringList, words);
    if (source.isEmpty()) {
        source = m_dir.filePath(QStringLiteral("join-two.pdf"));
        QVERIFY(WriteHelveticaPage(source, TwoParagraphs()));
    } else if (!QFile::exists(source)) {
        QSKIP(qPrintable(source + QStringLiteral(" is not installed")));
    }
    const QString saved = m_dir.filePath(
        QStringLiteral("joined-%1.pdf")
            .arg(QString::fromLatin1(QTest::currentDataTag())
                     .replace(QRegularExpression(QStringLiteral("\\W")), QStringLiteral("-"))));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<Glyph> original = Glyphs(doc, page);
    const size_t blocks = doc.GetTextBlockRectList(page).size();
    const int firstBlock = BlockOfWord(doc, page, words[0]);
    QVERIFY(firstBlock >= 0);
    QVERIFY2(BlockOfWord(doc, page, words[1]) != firstBlock, "the two paragraphs are one block already");

    bool done = false;
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("after typing"))) {
        const std::vector<int32_t> x{'x'};
        const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
        int line = -1, first = -1;
        QVERIFY(FindWord(lines, word, &line, &first));
        QVERIFY(doc.SetTextBlockFocus(page, At(WordBox(lines[line], first, word.size()).center())));
        QVERIFY(doc.MoveTextBlockCursor(page, PDFCORE_CARET_LINE_START));
        QVERIFY(doc.AddTextLinesInTextBlock(page, x.data(), 1));
        QVERIFY(doc.MoveTextBlockCursor(page, PDFCORE_CARET_LINE_START));
        done = doc.DeleteCharInTextBlock(page, forward);
    } else {
        QVERIFY(KeyAtLineEdge(doc, page, word, forward, &done));
    }
    QVERIFY(done);
    const std::vector<int32_t> plus{'+'};
    QVERIFY(doc.AddTextLinesInTextBlock(page, plus.data(), 1));
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
    const QVector<Glyph> joinedGlyphs = Glyphs(doc, page);
    QCOMPARE(doc.GetTextBlockRectList(page).size(), blocks - 1);
    QCOMPARE(BlockOfWord(doc, page, words[1]), BlockOfWord(doc, page, words[0]));
    // Justified: each row of the joined paragraph but its last ends where its first row does.
    {
        const QVector<QVector<Glyph>> rows = GlyphLines(doc, page);
        int line = -1, first = -1, last = -1;
        QVERIFY(FindWord(rows, words[0], &line, &first));
        QVERIFY(FindWord(rows, words[1], &last, &first));
        const double top = rows[line].first().box.bottom(), bottom = rows[last].first().box.bottom();
        QMap<int, double> ends; // by the bottom of the row's first glyph
        for (const QVector<Glyph>& row : rows) {
            const double at = row.first().box.bottom();
            if (at < top - 1 || at >= bottom - 1)
                continue;
            double& end = ends[qRound(at)];
            for (const Glyph& g : row)
                if (!g.text.trimmed().isEmpty())
                    end = std::max(end, g.box.right());
        }
        QVERIFY(ends.size() >= 2);
        for (double end : ends)
            QVERIFY2(
                std::abs(end - ends.first()) < 1,
                qPrintable(QStringLiteral("a row ends at %1, the first at %2").arg(end).arg(ends.first())));
    }
    QVERIFY2(PageString(doc, page).contains(joined), qPrintable(PageString(doc, page)));

    // One step: undo gives both paragraphs back exactly, redo the join.
    QVERIFY(doc.Undo());
    QCOMPARE(DiffGlyphs(Glyphs(doc, page), original, 0.01), QString());
    QCOMPARE(doc.GetTextBlockRectList(page).size(), blocks);
    QVERIFY(doc.Redo());
    QCOMPARE(DiffGlyphs(Glyphs(doc, page), joinedGlyphs, 0.01), QString());

    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QStringList read = WordsInOrder(saved, page + 1, false);
    QVERIFY2(read.contains(joined), qPrintable(read.join(QLatin1Char(' '))));
    PdfDocument again(true);
    QCOMPARE(again.LoadFile(saved.toUtf8().constData(), ""), 0);
    const int block = BlockOfWord(again, page, words[0]);
    QVERIFY(block >= 0);
    QCOMPARE(BlockOfWord(again, page, words[1]), block);
}

void EngineTextEditsTest::joinRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("reason");
    const QByteArray two = TwoParagraphs();
    QTest::newRow("Backspace in the column's first paragraph")
        << two << QStringLiteral("edit") << false << int(PDFCORE_TEXT_REFUSED_JOIN_NONE);
    QTest::newRow("Delete in the column's last paragraph")
        << two << QStringLiteral("width.") << true << int(PDFCORE_TEXT_REFUSED_JOIN_NONE);
    // The paragraph before it on the page stands in the column to its left.
    QTest::newRow("the paragraph before is another column's")
        << JustifiedParagraph({QStringLiteral("a paragraph of the left column set"),
                               QStringLiteral("over two lines of its own.")},
                              72, 700, 180, 12) +
               JustifiedParagraph({QStringLiteral("The right column starts lower down"),
                                   QStringLiteral("with a paragraph of its own.")},
                                  320, 676, 180, 12)
        << QStringLiteral("right") << false << int(PDFCORE_TEXT_REFUSED_JOIN_NONE);
    QTest::newRow("a rule between the two")
        << two + "0 0 0 RG 0.5 w 72 664 m 292 664 l S\n"
        << QStringLiteral("little") << false << int(PDFCORE_TEXT_REFUSED_JOIN_APART);
    QTest::newRow("the next paragraph far below")
        << JustifiedParagraph({QStringLiteral("A paragraph near the top of the page.")}, 72, 700, 220, 12) +
               JustifiedParagraph({QStringLiteral("Another one far below it.")}, 72, 500, 220, 12)
        << QStringLiteral("near") << true << int(PDFCORE_TEXT_REFUSED_JOIN_APART);
    QTest::newRow("a listing under prose")
        << JustifiedParagraph({QStringLiteral("The call below runs the program once.")}, 72, 700, 220, 12) +
               "BT /F2 10 Tf 72 676 Td (run\\(program\\);) Tj 0 -12 Td (exit\\(0\\);) Tj ET\n"
        << QStringLiteral("run(program);") << false << int(PDFCORE_TEXT_REFUSED_JOIN_KINDS);
    QTest::newRow("the paragraph before drawn by a form object")
        << "q 1 0 0 1 72 700 cm /Fm1 Do Q\n" +
               JustifiedParagraph({QStringLiteral("Page text right under the form.")}, 72, 680, 220, 12)
        << QStringLiteral("Page") << false << int(PDFCORE_TEXT_REFUSED_JOIN_FORM);
    // A narrow paragraph with a box beside it over a wider one: joined, the text takes the wider
    // one's width and its first line runs onto the box.
    QTest::newRow("the joined paragraph would run onto a box beside it")
        << JustifiedParagraph(
               {QStringLiteral("a narrow paragraph set beside"), QStringLiteral("will fit it.")}, 72, 700,
               150, 12) +
               JustifiedParagraph({QStringLiteral("Its little lines will fill with tiny italic"),
                                   QStringLiteral("list items, still fitting the width.")},
                                  72, 664, 220, 12) +
               "0.8 g 240 684 40 24 re f\n"
        << QStringLiteral("little") << false << int(PDFCORE_TEXT_REFUSED_JOIN_COVERS);
}

// Where two paragraphs cannot be joined soundly, Backspace and Delete change nothing and say why.
void EngineTextEditsTest::joinRefusedWithItsReason()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, word);
    QFETCH(bool, forward);
    QFETCH(int, reason);
    const QString source = m_dir.filePath(
        QStringLiteral("unjoined-%1.pdf")
            .arg(QString::fromLatin1(QTest::currentDataTag())
                     .replace(QRegularExpression(QStringLiteral("\\W")), QStringLiteral("-"))));
    QVERIFY(WriteJoinPage(source, content));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<Glyph> original = Glyphs(doc, 0);
    const size_t blocks = doc.GetTextBlockRectList(0).size();
    bool joined = true;
    QVERIFY(KeyAtLineEdge(doc, 0, word, forward, &joined));
    QVERIFY(!joined);
    std::vector<int32_t> refused;
    QCOMPARE(doc.GetTextBlockRefusal(&refused), reason);
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(0, &caret));
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
    QVERIFY(!doc.CanUndo());
    QCOMPARE(DiffGlyphs(Glyphs(doc, 0), original, 0.01), QString());
    QCOMPARE(doc.GetTextBlockRectList(0).size(), blocks);
}

void EngineTextEditsTest::linesAfterAnEditStandExactly_data()
{
    // "book" (where installed), or a page made here, its lines moved to by that operator ("Td", "TD")
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word"); // the word replaced
    QTest::addColumn<QString>("replacement");
    // The edited line is written anew and its glyphs leave the content; the moves that placed its
    // runs, added up by the filter that takes them out, would put the next lines a few
    // hundred-thousandths of a point off.
    QTest::newRow("runs placed by moves")
        << QStringLiteral("Td") << 0 << QStringLiteral("edited") << QStringLiteral("EDITED");
    QTest::newRow("lines placed by TD")
        << QStringLiteral("TD") << 0 << QStringLiteral("edited") << QStringLiteral("EDITED");
    QTest::newRow("book prose") << QStringLiteral("book") << 35 << QStringLiteral("albeit")
                                << QStringLiteral("yet");
}

void EngineTextEditsTest::linesAfterAnEditStandExactly()
{
    QFETCH(QString, source);
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    if (source == QLatin1String("book")) {
        source = QString::fromLatin1(kBook);
        if (!QFile::exists(source))
            QSKIP("c++-annotations-pdf is not installed");
    } else {
        const QString lineMove = source;
        source = m_dir.filePath(QStringLiteral("runs-%1.pdf").arg(lineMove));
        // (runs of lengths whose moves, added up in single precision, miss the line's start)
        const QList<QStringList> lines{{QStringLiteral("A text of "), QStringLiteral("five lines, "),
                                        QStringLiteral("each set in "), QStringLiteral("runs of words "),
                                        QStringLiteral("as a typesetter "), QStringLiteral("sets them,")},
                                       {QStringLiteral("line two is "), QStringLiteral("set in six "),
                                        QStringLiteral("runs of words "), QStringLiteral("placed by moves "),
                                        QStringLiteral("one after "), QStringLiteral("another.")},
                                       {QStringLiteral("the third line, "), QStringLiteral("which is the "),
                                        QStringLiteral("edited one, "), QStringLiteral("is set anew "),
                                        QStringLiteral("while the lines "), QStringLiteral("after it stay")},
                                       {QStringLiteral("where the page "), QStringLiteral("set them, to "),
                                        QStringLiteral("the last bit "), QStringLiteral("of a point, "),
                                        QStringLiteral("whatever the "), QStringLiteral("moves add up to")},
                                       {QStringLiteral("in between. "), QStringLiteral("The fifth "),
                                        QStringLiteral("line ends "), QStringLiteral("the text.")}};
        QVERIFY(WriteCourierPage(source, RunsParagraph(lines, 72, 700.37, 11.8801, lineMove.toLatin1())));
    }
    const QString saved = m_dir.filePath(QStringLiteral("exact-%1.pdf").arg(QTest::currentDataTag()));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> before = GlyphLines(doc, page);
    int line = -1, first = -1;
    QVERIFY(FindWord(before, word, &line, &first));
    const QRectF wordBox = WordBox(before[line], first, word.size());
    // The lines around the edited one, drawn at 576 dpi.
    QRectF area;
    for (const QVector<Glyph>& l : before)
        for (const Glyph& g : l)
            if (std::abs(g.box.center().y() - wordBox.center().y()) < 60)
                area |= g.box;
    area.adjust(-4, -4, 4, 4);
    const float scale = 8;
    const QImage engineBefore = EngineArea(doc, page, area, scale);
    const QImage popplerBefore =
        PopplerArea(source, page, area, scale, m_dir.filePath(QStringLiteral("exact-before")));
    QVERIFY(!engineBefore.isNull() && !popplerBefore.isNull());

    PDFCORE_RECT was{}, during{};
    QVERIFY(EditBlock(doc, page, before, word, replacement, 0, &was, &during));
    const QVector<QVector<Glyph>> after = GlyphLines(doc, page);
    int newLine = -1, newFirst = -1;
    QVERIFY(FindWord(after, replacement, &newLine, &newFirst));
    // Only the edited line's row may change.
    QRectF row;
    for (const Glyph& g : before[line] + after[newLine])
        row |= g.box;
    const QRectF band((row.left() - 200 - area.left()) * scale, (row.top() - area.top()) * scale,
                      (row.width() + 400) * scale, row.height() * scale);
    QCOMPARE(DiffOutside(EngineArea(doc, page, area, scale), engineBefore, {band}, 8), QString());
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QImage popplerAfter =
        PopplerArea(saved, page, area, scale, m_dir.filePath(QStringLiteral("exact-after")));
    QCOMPARE(DiffOutside(popplerAfter, popplerBefore, {band}, 8), QString());
}

void EngineTextEditsTest::proseIsNotTakenForCode_data()
{
    QTest::addColumn<QByteArray>("content"); // Helvetica 10 (/F1), Courier 10 (/F2)
    QTest::addColumn<QString>("first");      // a word of one text
    QTest::addColumn<QString>("second");     // a word of other text
    QTest::addColumn<bool>("together");      // the two are one block (also after saving the edit)
    QTest::addColumn<QString>("typed");      // typed at the end of second's line, then saved (empty: nothing)
    QTest::addColumn<QString>("more");       // then typed there (empty: nothing)
    QTest::addColumn<QString>("edge");       // no glyph more writes passes this word's left (empty: none)
    QTest::addColumn<double>("right");       // nor this x (0: none)
    // "ends here. no" shows few different letters, most of them as wide in Helvetica as each other;
    // the rewritten line is drawn after the paragraph below and read back as a part of its own.
    QTest::newRow("paragraph ending in a short line")
        << JustifiedParagraph({QStringLiteral("the first line of a paragraph set in a font"),
                               QStringLiteral("whose lower case letters are mostly of one"),
                               QStringLiteral("width so that its last line which only"),
                               QStringLiteral("ends here.")},
                              72, 700, 220, 12) +
               "BT /F1 10 Tf 72 600 Td (Another paragraph further down.) Tj ET\n"
        << QStringLiteral("paragraph") << QStringLiteral("ends") << true << QStringLiteral(" no")
        << QStringLiteral(" and goes on with a few more words than one row holds") << QString() << 293.0;
    // The same paragraph as the last text of its page: the rewritten line is drawn last, in the
    // reading order, right after the lines it continues.
    QTest::newRow("last paragraph of the page ending in a short line")
        << JustifiedParagraph({QStringLiteral("the first line of a paragraph set in a font"),
                               QStringLiteral("whose lower case letters are mostly of one"),
                               QStringLiteral("width so that its last line which only"),
                               QStringLiteral("ends here.")},
                              72, 700, 220, 12)
        << QStringLiteral("paragraph") << QStringLiteral("ends") << true << QStringLiteral(" no")
        << QStringLiteral(" and goes on with a few more words than one row holds") << QString() << 293.0;
    // The paragraph's last line holds only code words set in Courier, then its closing punctuation.
    QTest::newRow("paragraph ending in code words")
        << JustifiedParagraph({QStringLiteral("the first line of a paragraph set in a font"),
                               QStringLiteral("whose lower case letters are mostly of one"),
                               QStringLiteral("width so that its last line which only")},
                              72, 700, 220, 12) +
               "BT /F2 10 Tf 72 664 Td (typename &&) Tj /F1 10 Tf (\\).) Tj ET\n"
               "BT /F1 10 Tf 72 600 Td (Another paragraph further down.) Tj ET\n"
        << QStringLiteral("paragraph") << QStringLiteral("typename") << true << QStringLiteral(" no")
        << QString() << QString() << 0.0;
    QTest::newRow("one-line prose beside other text")
        << QByteArray("BT /F1 10 Tf 72 700 Td (ends here.) Tj ET\n"
                      "BT /F1 10 Tf 200 700 Td (next cell) Tj ET\n"
                      "BT /F1 10 Tf 72 600 Td (A paragraph far below.) Tj ET\n")
        << QStringLiteral("next") << QStringLiteral("ends") << false << QString()
        << QStringLiteral(" and goes on with more words than its cell has room for") << QStringLiteral("next")
        << 0.0;
    QTest::newRow("Courier listing under prose")
        << QByteArray(
               "BT /F1 10 Tf 72 700 Td (The program below prints a greeting:) Tj ET\n"
               "BT /F2 10 Tf 72 688 Td (int main\\(\\) {) Tj 0 -12 Td (    puts\\(\"hi\"\\);) Tj 0 -12 Td "
               "(    return 0;) Tj 0 -12 Td (}) Tj ET\n")
        << QStringLiteral("greeting:") << QStringLiteral("main") << false << QString() << QString()
        << QString() << 0.0;
}

namespace {

// Types text at the end of the line holding word.
bool TypeAtLineEnd(PdfDocument& doc, int page, const QString& word, const QString& text)
{
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    int line = -1, at = -1;
    return FindWord(lines, word, &line, &at) &&
           TypeAt(doc, page,
                  QPointF(RightEnd(lines[line]) - 0.5, WordBox(lines[line], at, word.size()).center().y()),
                  text);
}

} // namespace

// A line set in a proportional font is prose however few different letters it shows (most of
// Helvetica's lower case is one width): a paragraph's short last line is of its paragraph, also
// when an edit rewrote it and the file was saved, and a short line of prose wraps where prose does
// (at its paragraph's width, before text beside it), not along its row to the margin as code does.
// Code in a typewriter font stays apart from prose.
void EngineTextEditsTest::proseIsNotTakenForCode()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, together);
    QFETCH(QString, typed);
    QFETCH(QString, more);
    QFETCH(QString, edge);
    QFETCH(double, right);
    const QString tag = QString::fromLatin1(QTest::currentDataTag())
                            .replace(QRegularExpression(QStringLiteral("\\W")), QStringLiteral("-"));
    const QString path = m_dir.filePath(QStringLiteral("prose-%1.pdf").arg(tag));
    const QString saved = m_dir.filePath(QStringLiteral("prose-saved-%1.pdf").arg(tag));
    QVERIFY(WriteKindsDocument(path, content));
    PdfDocument original(true);
    QCOMPARE(original.LoadFile(path.toUtf8().constData(), ""), 0);
    QCOMPARE(BlockOfWord(original, 0, first) == BlockOfWord(original, 0, second), together);
    PdfDocument reopened(true);
    PdfDocument* doc = &original;
    if (!typed.isEmpty()) {
        QVERIFY(TypeAtLineEnd(original, 0, second, typed));
        QCOMPARE(original.Save(saved.toUtf8().constData()), 0);
        QCOMPARE(reopened.LoadFile(saved.toUtf8().constData(), ""), 0);
        const int firstBlock = BlockOfWord(reopened, 0, first);
        QVERIFY(firstBlock >= 0);
        QCOMPARE(BlockOfWord(reopened, 0, second) == firstBlock, together);
        doc = &reopened;
    }
    if (more.isEmpty())
        return;
    const QVector<QVector<Glyph>> lines = GlyphLines(*doc, 0);
    const double limit = [&] {
        int l = -1, a = -1;
        if (edge.isEmpty() || !FindWord(lines, edge, &l, &a))
            return right;
        return WordBox(lines[l], a, edge.size()).left();
    }();
    QVERIFY(limit > 0);
    const QVector<Glyph> before = Glyphs(*doc, 0);
    QVERIFY(TypeAtLineEnd(*doc, 0, second, more));
    // Every glyph the edit wrote (not where one stood before) ends before the limit.
    for (const Glyph& g : Glyphs(*doc, 0)) {
        if (g.text.trimmed().isEmpty())
            continue;
        const bool old = std::any_of(before.begin(), before.end(), [&](const Glyph& b) {
            return b.text == g.text && std::abs(b.box.left() - g.box.left()) < 0.05 &&
                   std::abs(b.box.top() - g.box.top()) < 0.05;
        });
        if (!old)
            QVERIFY2(
                g.box.right() <= limit + 0.5,
                qPrintable(
                    QStringLiteral("'%1' ends at %2, past %3").arg(g.text).arg(g.box.right()).arg(limit)));
    }
}

KVTEST_MAIN(EngineTextEditsTest)
#include "engine_textedits.moc"
