// A sweep of word edits over real documents: pages an office suite makes here from documents the
// suite writes (a letter with a table and bold and italic words, justified paragraphs with and
// without an italic word, Greek, Cyrillic, accents and CJK, two columns, a table with emoji, lines
// on coloured grounds, a right-to-left line) and pages of TeX manuals installed on this machine.
// Each edit is made as the element module makes it (a click places the caret or a double click
// picks a word; typing, deleting or a style change follows), the document is saved and opened
// again, and the edit is faulty where it
//  - changes ink outside the edited paragraph ("ink"),
//  - loses a glyph outside the edit, or the typed text ("lost"),
//    (what the edit moves down as a whole, one height for all, to make room under a paragraph
//    that gained a line is compared at its new place, and is faulty if it changed otherwise),
//  - adds a font that is not embedded ("font"),
//  - lays a new glyph over another glyph, hides it under a fill, or reports that it covers other
//    content ("overprint"),
//  - leaves the edited paragraph in more blocks than before once reopened ("split"),
//  - saves a character as glyph 0 / U+FFFD ("glyph0").
// Every fault kind of every edit is one check; the edits whose faults belong to work still open
// are marked as expected failures by name. The suite prints the counts per document and kind.

#include "contentfixture.h"
#include "kvtest.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace ContentFixture;

namespace {

const char* const kBook = "/usr/share/doc/c++-annotations/cplusplus.pdf";
const char* const kNotation = "/usr/share/doc/lilypond/html/Documentation/notation.pdf";
const char* const kTasn1 = "/usr/share/doc/libtasn1-doc/libtasn1.pdf";

// The render scale of the ink comparison (108 dpi) and what counts as a change: a channel off by
// more than kInkStep in more than kInkPixels pixels (antialiasing of an unchanged glyph moves a few
// pixels by less).
const float kScale = 1.5f;
const int kInkStep = 64;
const int kInkPixels = 6;

const QStringList kKinds{QStringLiteral("ink"),       QStringLiteral("lost"),  QStringLiteral("font"),
                         QStringLiteral("overprint"), QStringLiteral("split"), QStringLiteral("glyph0")};

QString Html(const QString& body, const QString& font)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body style=\"font-family:'%1';"
                          "font-size:11pt\">\n%2\n</body></html>\n")
        .arg(font, body);
}

// The office documents of the corpus: file name and text.
QMap<QString, QString> OfficeSources()
{
    QMap<QString, QString> sources;
    sources[QStringLiteral("letter.html")] = Html(
        QStringLiteral(
            "<p>Dear Mrs Lindqvist,</p>\n"
            "<p>Thank you for your order of <b>twelve boxes</b> of garden tiles. As agreed on the phone, we "
            "deliver them <i>before the end of the month</i> to the address you gave us, and the driver "
            "calls "
            "an hour ahead.</p>\n"
            "<table border=\"1\" cellpadding=\"4\" style=\"border-collapse:collapse\"><tr><th>Item</th>"
            "<th>Count</th><th>Price</th></tr>\n"
            "<tr><td>Garden tiles, grey</td><td>12</td><td>240.00</td></tr><tr><td>Edging stones</td>"
            "<td>30</td><td>90.00</td></tr></table>\n"
            "<p>The invoice follows by post. Should anything be <b>missing</b> or <i>broken</i>, please tell "
            "us within a week.</p>\n"
            "<p>Kind regards,<br>Jonas Berg</p>"),
        QStringLiteral("DejaVu Serif"));
    sources[QStringLiteral("justified.html")] = Html(
        QStringLiteral(
            "<p style=\"text-align:justify\">The river rises in the hills to the north and runs for nearly "
            "two "
            "hundred kilometres before it reaches the sea. Along its banks lie small towns whose markets "
            "once "
            "sold grain, wool and timber carried down on flat boats, and whose bridges still carry the old "
            "roads across the water.</p>\n"
            "<p style=\"text-align:justify\">In the spring the water is high and fast, and the boats that "
            "still run keep to the middle of the stream. By late summer the level falls and the "
            "<i>sandbanks</i> show, so the pilots read the river again each year and mark the channel with "
            "poles.</p>\n"
            "<p style=\"text-align:justify\">A last paragraph closes the page with a few plain words that "
            "follow the two above and say nothing new at all about the river or its towns.</p>"),
        QStringLiteral("Nimbus Roman"));
    sources[QStringLiteral("scripts.html")] = Html(
        QString::fromUtf8(
            "<p>Greek: \xce\x97 \xce\xb3\xce\xbb\xcf\x8e\xcf\x83\xcf\x83\xce\xb1 "
            "\xce\xb5\xce\xaf\xce\xbd\xce\xb1"
            "\xce\xb9 \xce\xad\xce\xbd\xce\xb1 \xcf\x83\xcf\x8d\xcf\x83\xcf\x84\xce\xb7\xce\xbc\xce\xb1 "
            "\xce\xb5\xcf\x80\xce\xb9\xce\xba\xce\xbf\xce\xb9\xce\xbd\xcf\x89\xce\xbd\xce\xaf\xce\xb1\xcf\x82"
            "."
            "</p>\n"
            "<p>Cyrillic: \xd0\xaf\xd0\xb7\xd1\x8b\xd0\xba "
            "\xd1\x8f\xd0\xb2\xd0\xbb\xd1\x8f\xd0\xb5\xd1\x82\xd1"
            "\x81\xd1\x8f \xd1\x81\xd0\xb8\xd1\x81\xd1\x82\xd0\xb5\xd0\xbc\xd0\xbe\xd0\xb9 "
            "\xd0\xb7\xd0\xbd\xd0"
            "\xb0\xd0\xba\xd0\xbe\xd0\xb2 \xd0\xbe\xd0\xb1\xd1\x89\xd0\xb5\xd0\xbd\xd0\xb8\xd1\x8f.</p>\n"
            "<p>Accents: \xc3\x87\x61 d\xc3\xa9j\xc3\xa0 vu, na\xc3\xafve fa\xc3\xa7\x61\x64\x65, "
            "\xc3\x86r\xc3\xb8sk\xc3\xb8\x62ing, \xc5\x81\xc3\xb3\x64\xc5\xba and Stra\xc3\x9f\x65.</p>\n"
            "<p>CJK: \xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe7\xac\xa6 and "
            "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e "
            "with Latin words around them.</p>"),
        QStringLiteral("DejaVu Sans"));
    sources[QStringLiteral("emoji.html")] = Html(
        QString::fromUtf8(
            "<table border=\"1\" cellpadding=\"4\" style=\"border-collapse:collapse\"><tr><th>Task</th>"
            "<th>State</th><th>Owner</th></tr>\n"
            "<tr><td>Write the plan \xe2\x9c\x85</td><td>Done \xf0\x9f\x8e\x89</td><td>Anna</td></tr>"
            "<tr><td>Check the budget</td><td>Open \xe2\x9a\xa0</td><td>Bo \xf0\x9f\x87\xb8\xf0\x9f\x87\xaa"
            "</td></tr></table>\n"
            "<p>Text under the table.</p>"),
        QStringLiteral("DejaVu Sans"));
    sources[QStringLiteral("grounds.html")] =
        Html(QStringLiteral(
                 "<p><span style=\"background:#ffff80\">A highlighted paragraph runs over several lines "
                 "of the page, so that each of its lines gets a coloured ground of its own behind the "
                 "letters, drawn line by line before the text, as the office suite does when it writes "
                 "a portable document of it. More words follow here to make the paragraph long enough "
                 "for five or six lines, and then a few more words again, and at last the paragraph "
                 "comes to its end.</span></p>\n"
                 "<p>Plain text below it stays as it is.</p>"),
             QStringLiteral("DejaVu Sans"));
    sources[QStringLiteral("rtl.html")] = Html(
        QString::fromUtf8("<p>A left-to-right line above.</p>\n"
                          "<p dir=\"rtl\">\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d, "
                          "\xd7\x96\xd7\x95\xd7\x94\xd7\x99 \xd7\xa9\xd7\x95\xd7\xa8\xd7\x94</p>\n"
                          "<p>Another Latin line below.</p>"),
        QStringLiteral("DejaVu Sans"));
    // Two columns need a section of the office suite's own format.
    sources[QStringLiteral("columns.fodt")] = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.text\">\n"
        "<office:automatic-styles>\n"
        "<style:style style:name=\"S1\" style:family=\"section\"><style:section-properties><style:columns "
        "fo:column-count=\"2\" fo:column-gap=\"0.8cm\"/></style:section-properties></style:style>\n"
        "<style:style style:name=\"P1\" style:family=\"paragraph\"><style:paragraph-properties "
        "fo:text-align=\"justify\" fo:margin-bottom=\"0.2cm\"/><style:text-properties "
        "fo:font-family=\"DejaVu Serif\" fo:font-size=\"10pt\"/></style:style>\n"
        "</office:automatic-styles>\n<office:body><office:text>\n"
        "<text:section text:style-name=\"S1\" text:name=\"Columns\">\n"
        "<text:p text:style-name=\"P1\">The first column opens with a paragraph long enough to take several "
        "lines, so that the words wrap at the column's edge and the reader's eye moves down before it moves "
        "across to the other column.</text:p>\n"
        "<text:p text:style-name=\"P1\">A second paragraph follows it and adds a few more lines of plain "
        "words about nothing in particular, only to fill the column further down the page.</text:p>\n"
        "<text:p text:style-name=\"P1\">The second column takes over here with words of its own that "
        "continue the text and keep the same face and size as before, until the end of the page "
        "comes.</text:p>\n"
        "<text:p text:style-name=\"P1\">A last short paragraph closes the second column.</text:p>\n"
        "</text:section>\n</office:text></office:body></office:document>\n");
    return sources;
}

QString PageText(const QString& path, int page)
{
    return ToolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                       QString::number(page + 1), path, QStringLiteral("-")});
}

QStringList Words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The fonts of a page that are not embedded, as pdffonts lists them (name and type).
QStringList NotEmbedded(const QString& path, int page)
{
    QStringList out;
    const QStringList rows =
        ToolOutput(QStringLiteral("pdffonts"), {QStringLiteral("-f"), QString::number(page + 1),
                                                QStringLiteral("-l"), QString::number(page + 1), path})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 2; i < rows.size(); ++i) {
        // The columns from the end: emb sub uni object generation.
        const QStringList cells = rows[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cells.size() >= 6 && cells[cells.size() - 5] == QLatin1String("no"))
            out << cells.first();
    }
    return out;
}

PDFCORE_POINT At(const QPointF& p)
{
    return PDFCORE_POINT{float(p.x()), float(p.y())};
}

bool IsInk(const QString& text)
{
    return !text.trimmed().isEmpty();
}

QRectF LineBox(const QVector<Glyph>& line)
{
    QRectF box;
    for (const Glyph& g : line)
        if (IsInk(g.text))
            box |= g.box;
    return box;
}

// The box of a word the page shows (its first appearance, or the one after skip others).
bool FindWord(const QVector<QVector<Glyph>>& lines, const QString& word, int skip, QRectF* box, int* line)
{
    int first = -1;
    if (!FindWord(lines, word, line, &first, skip))
        return false;
    *box = QRectF();
    for (int i = first; i < first + word.size(); ++i)
        *box |= lines[*line][i].box;
    return true;
}

QRectF BlockRect(PdfDocument& doc, int page, int index)
{
    PDFCORE_RECT r{};
    if (index < 0 || !doc.GetTextBlockRectByIndex(page, index, &r))
        return QRectF();
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// The block a click at the point goes to, -1 for none.
int BlockAt(PdfDocument& doc, int page, const QPointF& p)
{
    if (!doc.SetTextBlockFocus(page, At(p)))
        return -1;
    TextCaretRecord caret{};
    const bool ok = doc.GetTextBlockCursor(page, &caret);
    doc.KillTextBlockFocus(page, caret.blockIndex, 0);
    return ok ? caret.blockIndex : -1;
}

// The top of the paragraph that holds the line: lines of the block are walked up while the one
// above runs to the block's right edge and follows at the paragraph's line distance.
double ParagraphTop(const QVector<QVector<Glyph>>& lines, int edited, const QRectF& block)
{
    QVector<QRectF> rows;
    const QRectF own = LineBox(lines[edited]);
    for (const QVector<Glyph>& line : lines) {
        const QRectF box = LineBox(line);
        if (!box.isEmpty() && block.adjusted(-1, -1, 1, 1).contains(box.center()) &&
            box.top() < own.top() - 1 && box.right() > own.left() && box.left() < own.right())
            rows << box;
    }
    std::sort(rows.begin(), rows.end(), [](const QRectF& a, const QRectF& b) { return a.top() > b.top(); });
    double top = own.top();
    double below = own.top();
    for (const QRectF& row : rows) {
        const bool gap = below - row.bottom() > 0.6 * row.height();
        const bool shortLine = row.right() < block.right() - 2.5 * row.height();
        if (gap || shortLine)
            break;
        top = row.top();
        below = row.top();
    }
    return top;
}

bool SameInk(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kInkStep && std::abs(qGreen(a) - qGreen(b)) <= kInkStep &&
           std::abs(qBlue(a) - qBlue(b)) <= kInkStep;
}

// Content the edit moved down on purpose to make room for the paragraph's new lines: what stood
// under the cut (render pixels) moved by shift pixels; its ink is compared at its new place (or
// where it stood, beside the column), and the gap opened under the cut shows what crossed the
// cut's row (a rule, lengthened).
struct Moved
{
    int cut = -1; // none
    int shift = 0;
};

// The pixels of b that differ from a outside the areas (render pixels).
int InkChanges(const QImage& a, const QImage& b, const QVector<QRect>& areas, QPoint* first,
               const Moved& moved = Moved())
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pb[x])
                continue;
            if (SameInk(pa[x], pb[x]))
                continue;
            // (the gap opened under the paragraph shows what crossed its top, lengthened)
            if (moved.cut > 0 && y >= moved.cut &&
                SameInk(a.pixel(x, y - moved.shift >= moved.cut ? y - moved.shift : moved.cut - 1), pb[x]))
                continue;
            bool inside = false;
            for (const QRect& r : areas)
                inside = inside || r.contains(x, y);
            if (inside)
                continue;
            if (count++ == 0)
                *first = QPoint(x, y);
        }
    }
    return count;
}

QImage RenderAt(PdfDocument& doc, int page)
{
    return BitmapImage(doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, kScale, 0, nullptr, 0, nullptr).get())
        .convertToFormat(QImage::Format_ARGB32);
}

QRect Pixels(const QRectF& points)
{
    return QRectF(points.topLeft() * kScale, points.bottomRight() * kScale).toAlignedRect();
}

// True when the glyph box shows nothing but one colour (a fill drawn over the glyph).
bool Blank(const QImage& render, const QRectF& box)
{
    const QRect r =
        Pixels(box.adjusted(0, box.height() * 0.1, 0, -box.height() * 0.1)).intersected(render.rect());
    if (r.isEmpty())
        return false;
    int low = 255, high = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int g = qGray(render.pixel(x, y));
            low = std::min(low, g);
            high = std::max(high, g);
        }
    return high - low < 48;
}

bool SameGlyph(const Glyph& a, const Glyph& b, double tolerance)
{
    return a.text == b.text && std::abs(a.box.left() - b.box.left()) <= tolerance &&
           std::abs(a.box.top() - b.box.top()) <= tolerance &&
           std::abs(a.box.right() - b.box.right()) <= tolerance &&
           std::abs(a.box.bottom() - b.box.bottom()) <= tolerance;
}

// The glyphs of a that b lacks, matched one to one.
QVector<Glyph> NotIn(const QVector<Glyph>& a, QVector<Glyph> b, double tolerance)
{
    QVector<Glyph> missing;
    for (const Glyph& g : a) {
        int found = -1;
        for (int i = 0; i < b.size() && found < 0; ++i)
            if (SameGlyph(g, b[i], tolerance))
                found = i;
        if (found < 0)
            missing << g;
        else
            b.remove(found);
    }
    return missing;
}

QString Describe(const Glyph& g)
{
    return QStringLiteral("'%1' at (%2, %3)")
        .arg(g.text)
        .arg(g.box.left(), 0, 'f', 1)
        .arg(g.box.top(), 0, 'f', 1);
}

int Replacements(const QString& text)
{
    return text.count(QChar(0xFFFD));
}

QString GlyphText(const QVector<Glyph>& glyphs)
{
    QString text;
    for (const Glyph& g : glyphs)
        text += g.text;
    return text;
}

// One edit of the sweep.
struct Edit
{
    QString document; // a corpus file name without ".pdf"
    int page;
    QString word; // where the edit is made
    int skip;     // appearances of the word to pass first
    QString action;
    QString text; // typed
};

} // namespace

class EngineTextSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editStaysExact_data();
    void editStaysExact();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    QMap<QString, QString> m_corpus;  // document name to file
    QMap<QString, QString> m_missing; // document name to why it is not here
    // Document to fault kind to faulty edits; document to edits made.
    QMap<QString, QMap<QString, int>> m_faults;
    QMap<QString, int> m_edits;
    QMap<QString, int> m_faultyEdits;
    QMap<QString, int> m_refused;
};

void EngineTextSweepTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    for (const char* tool : {"pdftotext", "pdffonts"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("the sweep reads saved pages with poppler-utils, which are not installed");
    // The office documents, converted in one run of the office suite.
    const QMap<QString, QString> sources = OfficeSources();
    QStringList html, flat;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        QFile file(m_dir.filePath(it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(it.value().toUtf8()) > 0);
        (it.key().endsWith(QLatin1String(".html")) ? html : flat) << file.fileName();
    }
    const QString profile =
        QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("profile"));
    auto convert = [&](const QStringList& filter, const QStringList& files) {
        QProcess office;
        office.start(QStringLiteral("soffice"),
                     QStringList{profile, QStringLiteral("--headless")} + filter +
                         QStringList{QStringLiteral("--convert-to"), QStringLiteral("pdf:writer_pdf_Export"),
                                     QStringLiteral("--outdir"), m_dir.path()} +
                         files);
        office.waitForFinished(240000);
    };
    // Web pages read as text documents: the web layout would put a blank page first.
    convert({QStringLiteral("--infilter=HTML (StarWriter)")}, html);
    convert({}, flat);
    for (const QString& source : sources.keys()) {
        const QString name = source.section(QLatin1Char('.'), 0, 0);
        const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
        if (QFile::exists(pdf))
            m_corpus[name] = pdf;
        else
            m_missing[name] = QStringLiteral("the office suite (soffice) made no PDF here");
    }
    // Pages of the manuals, taken out so that each save writes a few pages, not a book.
    const struct
    {
        const char* name;
        const char* path;
        const char* pages;
    } manuals[] = {{"book", kBook, "36,61,100"}, {"notation", kNotation, "165,341"}, {"tasn1", kTasn1, "11"}};
    for (const auto& m : manuals) {
        const QString out = m_dir.filePath(QLatin1String(m.name) + QStringLiteral(".pdf"));
        if (!QFile::exists(QLatin1String(m.path))) {
            m_missing[QLatin1String(m.name)] =
                QStringLiteral("%1 is not installed").arg(QLatin1String(m.path));
            continue;
        }
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"),
                   {QStringLiteral("--empty"), QStringLiteral("--pages"), QLatin1String(m.path),
                    QLatin1String(m.pages), QStringLiteral("--"), out});
        qpdf.waitForFinished(120000);
        if (QFile::exists(out))
            m_corpus[QLatin1String(m.name)] = out;
        else
            m_missing[QLatin1String(m.name)] =
                QStringLiteral("qpdf could not take pages of %1").arg(QLatin1String(m.path));
    }
}

void EngineTextSweepTest::editStaysExact_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("action"); // replace, delete, before, after, backspace, bold, italic
    QTest::addColumn<QString>("text");
    const QString cjk = QString::fromUtf8(" \xe4\xb8\xad\xe6\x96\x87 ok");
    const Edit edits[] = {
        // A letter: bold and italic words in prose, a table.
        {"letter", 0, "twelve", 0, "replace", "fifteen"},
        {"letter", 0, "tiles.", 0, "after", " Thanks."},
        {"letter", 0, "Lindqvist", 0, "replace", "Lind"},
        {"letter", 0, "ahead.", 0, "after", " It will be a quiet van that parks in the street outside."},
        {"letter", 0, "invoice", 0, "bold", ""},
        {"letter", 0, "please", 0, "delete", ""},
        {"letter", 0, "grey", 0, "replace", "dark grey stone"},
        {"letter", 0, "stones", 0, "after", " and posts"},
        // Justified paragraphs, the second holding an italic word.
        {"justified", 0, "river", 0, "replace", "rivers"},
        {"justified", 0, "markets", 0, "italic", ""},
        {"justified", 0, "small", 0, "delete", ""},
        {"justified", 0, "pilots", 0, "replace", "pilot"},
        {"justified", 0, "stream.", 0, "after", " Indeed"},
        {"justified", 0, "A last", 0, "before", "Indeed, "},
        {"justified", 0, "towns.", 0, "after", " Here."},
        // Scripts other than Latin; CJK where a font has it, else refused with a message. (Where no
        // installed font has CJK, the office suite draws those characters with one placeholder
        // glyph and gives each its text as a replacement text; the last two edits set that line
        // again.)
        {"scripts", 0, QString::fromUtf8("\xcf\x83\xcf\x8d\xcf\x83\xcf\x84\xce\xb7\xce\xbc\xce\xb1"), 0,
         "replace", QString::fromUtf8("\xcf\x83\xcf\x8d\xce\xbd\xce\xbf\xce\xbb\xce\xbf")},
        {"scripts", 0, QString::fromUtf8("\xd0\xb7\xd0\xbd\xd0\xb0\xd0\xba\xd0\xbe\xd0\xb2"), 0, "replace",
         QString::fromUtf8("\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2")},
        {"scripts", 0, QString::fromUtf8("fa\xc3\xa7\x61\x64\x65,"), 0, "after",
         QString::fromUtf8(" \xc3\xa9lan,")},
        {"scripts", 0, QString::fromUtf8("na\xc3\xafve"), 0, "delete", ""},
        {"scripts", 0, "them.", 0, "after", cjk},
        {"scripts", 0, "Latin", 0, "bold", ""},
        // Two columns.
        {"columns", 0, "column's", 0, "replace", "page's"},
        {"columns", 0, "comes.", 0, "after", " Yes."},
        {"columns", 0, "plain", 0, "delete", ""},
        {"columns", 0, "reader's", 0, "bold", ""},
        {"columns", 0, "closes", 0, "replace", "ends"},
        // A table with emoji.
        {"emoji", 0, "budget", 0, "replace", "yearly budget"},
        {"emoji", 0, "Anna", 0, "replace", "Annika"},
        {"emoji", 0, "table.", 0, "after", " Fine."},
        {"emoji", 0, "plan", 0, "italic", ""},
        // A ground behind each line.
        {"grounds", 0, "A highlighted", 0, "before", "Indeed, "},
        {"grounds", 0, "coloured", 0, "replace", "bright"},
        {"grounds", 0, "is.", 0, "after", " Sure."},
        // A right-to-left line between Latin ones: the Hebrew line is refused, the others edited.
        {"rtl", 0, QString::fromUtf8("\xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d"), 0, "after", "abc"},
        {"rtl", 0, "above.", 0, "after", " Yes."},
        {"rtl", 0, "Another", 0, "replace", "One more"},
        // A book: prose set justified, code, a heading.
        {"book", 0, "albeit", 0, "replace", "still"},
        {"book", 0, "Hello", 0, "replace", "Howdy"},
        {"book", 0, "commonly", 0, "delete", ""},
        {"book", 0, "Overloading", 0, "bold", ""},
        {"book", 0, "possible", 0, "backspace", ""},
        {"book", 1, "functions.", 0, "after", " Yes."},
        {"book", 1, "lvalue", 0, "italic", ""},
        {"book", 1, "Rvalue", 0, "replace", "Right-value"},
        {"book", 2, "nested", 0, "after", " inner"},
        {"book", 2, "Following", 0, "before", "Indeed, "},
        {"book", 2, "alias", 0, "replace", "other name"},
        // A music manual: text beside symbols, a bullet item over a listing.
        {"notation", 0, "molto", 1, "replace", "poco"},
        {"notation", 0, "molto", 3, "replace", "poco"},
        {"notation", 0, "Scheme", 0, "replace", "Lisp"},
        {"notation", 1, "melisma", 0, "italic", ""},
        {"notation", 1, "together:", 0, "after", " firmly"},
        {"notation", 1, "Sometimes,", 0, "replace", "Often,"},
        // A reference manual in Computer Modern.
        {"tasn1", 0, "Function", 0, "bold", ""},
        {"tasn1", 0, "parse", 0, "replace", "parsing"},
        {"tasn1", 0, "correct", 0, "delete", ""},
        {"tasn1", 0, "success.", 0, "after", " Yes."},
    };
    for (const Edit& e : edits) {
        QString name = QStringLiteral("%1 p%2 %3 %4").arg(e.document).arg(e.page).arg(e.action, e.word);
        if (e.skip > 0)
            name += QStringLiteral("#%1").arg(e.skip + 1);
        QTest::newRow(qPrintable(name)) << e.document << e.page << e.word << e.skip << e.action << e.text;
    }
}

void EngineTextSweepTest::editStaysExact()
{
    QFETCH(QString, document);
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(int, skip);
    QFETCH(QString, action);
    QFETCH(QString, text);
    if (!m_corpus.contains(document))
        QSKIP(qPrintable(m_missing.value(document)));
    const QString source = m_corpus.value(document);
    const QString saved = m_dir.filePath(
        QStringLiteral("saved-%1.pdf")
            .arg(QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("_")));

    // The page before the edit.
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> lines = GlyphLines(doc, page);
    const QVector<Glyph> before = Glyphs(doc, page);
    QRectF wordBox;
    int line = -1;
    // (a right-to-left word may come in the order it is drawn)
    QString drawn = word;
    std::reverse(drawn.begin(), drawn.end());
    QVERIFY2(FindWord(lines, word, skip, &wordBox, &line) || FindWord(lines, drawn, skip, &wordBox, &line),
             qPrintable(word));
    const QImage renderBefore = RenderAt(doc, page);
    const QString textBefore = PageText(source, page);
    const QStringList fontsBefore = NotEmbedded(source, page);
    const QPointF middle = wordBox.center();
    const int block = BlockAt(doc, page, middle);
    QVERIFY(block >= 0);
    const QRectF blockBefore = BlockRect(doc, page, block);

    // The edit, as the element module makes it.
    PDFCORE_POINT click = At(middle);
    if (action == QLatin1String("after") || action == QLatin1String("backspace"))
        click = At(QPointF(wordBox.right() - 0.5, middle.y()));
    else if (action == QLatin1String("before"))
        click = At(QPointF(wordBox.left() + 0.5, middle.y()));
    QVERIFY(doc.SetTextBlockFocus(page, click));
    const bool picks = action == QLatin1String("replace") || action == QLatin1String("delete") ||
                       action == QLatin1String("bold") || action == QLatin1String("italic");
    if (picks)
        QVERIFY(doc.UpdateTextBlockSelectionAtPos(page, click));
    std::vector<int32_t> codes;
    for (uint c : text.toUcs4())
        codes.push_back(int32_t(c));
    if (!codes.empty())
        doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size()));
    else if (action == QLatin1String("delete"))
        doc.DeleteTextBlockSelection(page);
    else if (action == QLatin1String("backspace"))
        doc.DeleteCharInTextBlock(page, false);
    else if (action == QLatin1String("bold"))
        doc.SetTextBlockBold(page, 1);
    else if (action == QLatin1String("italic"))
        doc.SetTextBlockItalic(page, 1);
    std::vector<int32_t> refusedCodes;
    const int refusal = doc.GetTextBlockRefusal(&refusedCodes);
    PDFCORE_RECT coveredRect{};
    const bool covers = doc.GetTextBlockOverflow(page, &coveredRect);
    TextCaretRecord caret{};
    QVERIFY(doc.GetTextBlockCursor(page, &caret));
    // (the block as edited: once the editing ends, the page's blocks are read again, and a table
    // row read as one block has its cells apart only while one of them is edited)
    const QRectF blockEdited = BlockRect(doc, page, caret.blockIndex);
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
    const QRectF blockAfter = BlockRect(doc, page, caret.blockIndex) | blockEdited;
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);

    // The area the edit may change: the edited paragraph from its first line down, and the rest of
    // its block, which the paragraph's growth may move down.
    const double top = ParagraphTop(lines, line, blockBefore);
    QRectF area = (blockBefore | blockAfter | wordBox);
    area.setTop(std::min(top, wordBox.top()) - 1);
    area.adjust(-1, 0, 1, 1);
    auto inArea = [&area](const Glyph& g) { return area.contains(g.box.center()); };

    // The same page in the saved file.
    PdfDocument reopened(true);
    QCOMPARE(reopened.LoadFile(saved.toUtf8().constData(), ""), 0);
    const QVector<QVector<Glyph>> linesAfter = GlyphLines(reopened, page);
    const QVector<Glyph> after = Glyphs(reopened, page);
    const QImage renderAfter = RenderAt(reopened, page);
    const QString textAfter = PageText(saved, page);

    QMap<QString, QString> faults;
    // Content moved down as a whole to make room under the grown paragraph: every glyph outside
    // the paragraph that left its place stands at the same x, one and the same height lower.
    // Those glyphs are compared at their new places, and the ink under the paragraph's old foot
    // one shift lower; anything else that changed is still a fault.
    double shift = 0;
    double cut = INFINITY;
    {
        QVector<Glyph> outBefore, outAfter;
        for (const Glyph& g : before)
            if (IsInk(g.text) && !area.contains(g.box.center()))
                outBefore << g;
        for (const Glyph& g : after)
            if (IsInk(g.text) && !area.contains(g.box.center()))
                outAfter << g;
        const QVector<Glyph> left = NotIn(outBefore, outAfter, 0.3);
        QMap<int, int> offsets; // tenths of a point
        for (const Glyph& g : left)
            for (const Glyph& o : outAfter)
                if (o.text == g.text && std::abs(o.box.left() - g.box.left()) <= 0.3 &&
                    o.box.top() > g.box.top() + 0.5)
                    offsets[int(std::lround((o.box.top() - g.box.top()) * 10))] += 1;
        int best = 0;
        for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
            if (it.value() > offsets.value(best))
                best = it.key();
        if (best > 0 && !left.isEmpty()) {
            double top = INFINITY;
            QVector<Glyph> shifted;
            for (const Glyph& g : left) {
                shifted << Glyph{g.text, g.box.translated(0, best / 10.0)};
                top = std::min(top, g.box.top());
            }
            // All of them moved by that height.
            const bool whole = NotIn(shifted, outAfter, 0.3).isEmpty() && top >= blockBefore.top();
            if (whole) {
                shift = best / 10.0;
                cut = std::max(blockBefore.bottom(), wordBox.bottom());
            }
        }
    }
    Moved moved;
    if (shift > 0) {
        moved.cut = int(std::floor(cut * kScale));
        moved.shift = int(std::lround(shift * kScale));
        qInfo().noquote() << QStringLiteral("content under the paragraph moved down by %1 pt").arg(shift);
    }
    // Ink outside the paragraph.
    QPoint first;
    const int changed =
        InkChanges(renderBefore, renderAfter, {Pixels(area).adjusted(-2, -2, 2, 2)}, &first, moved);
    if (changed > kInkPixels)
        faults[QStringLiteral("ink")] =
            QStringLiteral("%1 pixels changed outside the paragraph, first at (%2, %3)")
                .arg(changed)
                .arg(first.x() / kScale, 0, 'f', 1)
                .arg(first.y() / kScale, 0, 'f', 1);
    // Glyphs outside the paragraph, the words of the page, the typed text.
    QVector<Glyph> outsideBefore, outsideAfter, insideBefore;
    // (spaces are the text reader's guess, not ink)
    for (const Glyph& g : before)
        if (IsInk(g.text))
            (inArea(g) ? insideBefore : outsideBefore)
                << (!inArea(g) && g.box.top() >= cut ? Glyph{g.text, g.box.translated(0, shift)} : g);
    for (const Glyph& g : after)
        if (IsInk(g.text) && !inArea(g))
            outsideAfter << g;
    const QVector<Glyph> gone = NotIn(outsideBefore, outsideAfter, 0.3);
    QStringList lost;
    if (!gone.isEmpty())
        lost << QStringLiteral("%1 glyphs outside the paragraph gone, %2")
                    .arg(gone.size())
                    .arg(Describe(gone.first()));
    const QString paragraphText = GlyphText(insideBefore);
    QStringList wordsAfter = Words(textAfter);
    for (const QString& w : Words(textBefore)) {
        const int at = wordsAfter.indexOf(w);
        if (at >= 0)
            wordsAfter.removeAt(at);
        else if (!paragraphText.contains(w) && w != word)
            lost << QStringLiteral("pdftotext lost \"%1\"").arg(w);
    }
    if (refusal != PDFCORE_TEXT_REFUSED_RIGHT_TO_LEFT) {
        QString typed = text;
        for (int32_t c : refusedCodes)
            typed.remove(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
        QString flat = textAfter;
        flat.remove(QRegularExpression(QStringLiteral("\\s+")));
        typed.remove(QRegularExpression(QStringLiteral("\\s+")));
        // Where the paragraph grew into room made under it, its new line may read after words of
        // the cells beside it (a table row): its words are looked for in their order.
        bool inOrder = shift > 0;
        int at = -1;
        for (const QString& w : Words(text))
            inOrder = inOrder && (at = Words(textAfter).indexOf(w, at + 1)) >= 0;
        if (!flat.contains(typed) && !inOrder)
            lost << QStringLiteral("typed \"%1\" is not in the saved page's text").arg(typed);
    }
    if (!lost.isEmpty())
        faults[QStringLiteral("lost")] = lost.join(QStringLiteral("; "));
    // Fonts.
    QStringList newFonts = NotEmbedded(saved, page);
    for (const QString& f : fontsBefore)
        newFonts.removeOne(f);
    if (!newFonts.isEmpty())
        faults[QStringLiteral("font")] =
            QStringLiteral("not embedded: ") + newFonts.join(QStringLiteral(", "));
    // New glyphs over others or under a fill.
    QStringList over;
    if (covers)
        over << QStringLiteral("the engine reports the text covers other content");
    const QVector<Glyph> added = NotIn(after, before, 0.3);
    for (const Glyph& g : added) {
        if (!IsInk(g.text) || !inArea(g))
            continue;
        const QRectF core = g.box.adjusted(g.box.width() * 0.2, g.box.height() * 0.2, -g.box.width() * 0.2,
                                           -g.box.height() * 0.2);
        for (const Glyph& o : outsideAfter)
            if (IsInk(o.text) &&
                core.intersects(o.box.adjusted(o.box.width() * 0.2, o.box.height() * 0.2,
                                               -o.box.width() * 0.2, -o.box.height() * 0.2))) {
                over << QStringLiteral("%1 over %2").arg(Describe(g), Describe(o));
                break;
            }
        // (a ligature's later letters have no width of their own)
        if (g.text.at(0).isLetterOrNumber() && g.box.width() > 0.3 * g.box.height() &&
            Blank(renderAfter, g.box))
            over << QStringLiteral("%1 hidden").arg(Describe(g));
        if (over.size() > 3)
            break;
    }
    if (!over.isEmpty())
        faults[QStringLiteral("overprint")] = over.join(QStringLiteral("; "));
    // The paragraph as blocks: the lines in the area go to no more blocks than before the edit.
    auto blocksOf = [&](PdfDocument& d, const QVector<QVector<Glyph>>& ls) {
        QSet<int> blocks;
        for (const QVector<Glyph>& l : ls) {
            const QRectF box = LineBox(l);
            if (box.isEmpty() || !area.contains(box.center()) || box.top() < top - 1)
                continue;
            for (const Glyph& g : l)
                if (IsInk(g.text)) {
                    blocks << BlockAt(d, page, g.box.center());
                    break;
                }
        }
        return blocks.size();
    };
    PdfDocument original(true);
    QCOMPARE(original.LoadFile(source.toUtf8().constData(), ""), 0);
    const int blocksBefore = blocksOf(original, lines);
    const int blocksAfter = blocksOf(reopened, linesAfter);
    if (blocksAfter > blocksBefore)
        faults[QStringLiteral("split")] =
            QStringLiteral("the paragraph's lines are in %1 blocks after reopening, %2 before")
                .arg(blocksAfter)
                .arg(blocksBefore);
    // Characters written as glyph 0.
    const int fffd = Replacements(textAfter) - Replacements(textBefore);
    const int fffdEngine = Replacements(GlyphText(after)) - Replacements(GlyphText(before));
    if (fffd > 0 || fffdEngine > 0)
        faults[QStringLiteral("glyph0")] =
            QStringLiteral("%1 U+FFFD more in pdftotext, %2 in the engine's text").arg(fffd).arg(fffdEngine);

    // Counts, then one check per fault kind.
    m_edits[document] += 1;
    if (refusal != 0)
        m_refused[document] += 1;
    if (!faults.isEmpty())
        m_faultyEdits[document] += 1;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it)
        m_faults[document][it.key()] += 1;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it)
        qInfo().noquote() << QStringLiteral("faulty (%1): %2").arg(it.key(), it.value());
    for (const QString& kind : kKinds) {
        QVERIFY2(!faults.contains(kind), qPrintable(kind + QStringLiteral(": ") + faults.value(kind)));
    }
}

void EngineTextSweepTest::cleanupTestCase()
{
    QString table = QStringLiteral("\nfaulty edits per document (edits made, refused):\n");
    QMap<QString, int> kinds;
    int edits = 0, faulty = 0;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        QStringList parts;
        for (const QString& kind : kKinds) {
            const int n = m_faults.value(it.key()).value(kind);
            kinds[kind] += n;
            if (n > 0)
                parts << QStringLiteral("%1 %2").arg(kind).arg(n);
        }
        table += QStringLiteral("  %1: %2 of %3 faulty (%4 refused) %5\n")
                     .arg(it.key(), -10)
                     .arg(m_faultyEdits.value(it.key()))
                     .arg(it.value())
                     .arg(m_refused.value(it.key()))
                     .arg(parts.join(QStringLiteral(", ")));
        edits += it.value();
        faulty += m_faultyEdits.value(it.key());
    }
    QStringList parts;
    for (const QString& kind : kKinds)
        parts << QStringLiteral("%1 %2").arg(kind).arg(kinds.value(kind));
    table += QStringLiteral("  all: %1 of %2 faulty; by kind: %3\n")
                 .arg(faulty)
                 .arg(edits)
                 .arg(parts.join(QStringLiteral(", ")));
    for (auto it = m_missing.cbegin(); it != m_missing.cend(); ++it)
        table += QStringLiteral("  %1 not swept: %2\n").arg(it.key(), it.value());
    qInfo().noquote() << table;
}

KVTEST_MAIN(EngineTextSweepTest)
#include "engine_textsweep.moc"
