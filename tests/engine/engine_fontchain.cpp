// The fonts and the shaping of text typed into page text blocks, on pages an office suite writes
// (fonts embedded as subsets of the glyphs the page uses): a character the page's font lacks is
// written in the installed font of that family, a word is written in one font, no font that is not
// embedded is ever added, characters no installed font has are left out and named, lines that run
// right to left are not edited, and a typed space is the font's own space.

#include "contentfixture.h"
#include "kvtest.h"
#include "pdffixtures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace ContentFixture;

namespace {

QByteArray Stream(const QByteArray& data)
{
    return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// A flat text document of one page, one paragraph a line of paras: "font|bold|text".
QByteArray FlatDocument(const QStringList& paras)
{
    QByteArray styles, body;
    for (int i = 0; i < paras.size(); ++i) {
        const QStringList parts = paras[i].split(QLatin1Char('|'));
        const QByteArray name = "P" + QByteArray::number(i + 1);
        const QByteArray font = parts[0].toUtf8();
        styles += "<style:style style:name=\"" + name +
                  "\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-bottom=\"0.4cm\"/>"
                  "<style:text-properties fo:font-family=\"" +
                  font + "\" style:font-family-complex=\"" + font +
                  "\" fo:font-size=\"12pt\" style:font-size-complex=\"12pt\"" +
                  (parts[1] == QLatin1String("bold") ? " fo:font-weight=\"bold\"" : "") +
                  "/></style:style>\n";
        body +=
            "<text:p text:style-name=\"" + name + "\">" + parts[2].toHtmlEscaped().toUtf8() + "</text:p>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\" "
           "office:mimetype=\"application/vnd.oasis.opendocument.text\">\n"
           "<office:automatic-styles>\n" +
           styles + "</office:automatic-styles>\n<office:body><office:text>\n" + body +
           "</office:text></office:body></office:document>\n";
}

// The PDF the office suite makes of the flat document (empty when it cannot run here).
QString Convert(const QTemporaryDir& dir, const QString& name, const QStringList& paras)
{
    return OfficePdf(dir.path(), name, FlatDocument(paras));
}

std::vector<int32_t> Codes(const QString& text)
{
    std::vector<int32_t> codes;
    for (QChar c : text)
        codes.push_back(c.unicode());
    return codes;
}

PDFCORE_POINT At(const QPointF& p)
{
    return PDFCORE_POINT{float(p.x()), float(p.y())};
}

// The box of the first place the page's text shows the word (line by line, glyph by glyph).
QRectF FindWord(PdfDocument& doc, int page, const QString& word)
{
    for (const QVector<Glyph>& line : GlyphLines(doc, page)) {
        QString text;
        for (const Glyph& g : line)
            text += g.text.isEmpty() ? QStringLiteral("?") : g.text.left(1);
        const int at = text.indexOf(word);
        if (at < 0)
            continue;
        QRectF box;
        for (int i = at; i < at + word.size(); ++i)
            box |= line[i].box;
        return box;
    }
    return QRectF();
}

// The fonts of a saved file as pdffonts lists them: name and whether it is embedded.
QList<QPair<QString, bool>> FontsOf(const QString& path)
{
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {path});
    fonts.waitForFinished(60000);
    QList<QPair<QString, bool>> out;
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList cells =
            lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // name, type words, encoding, emb, sub, uni, object, generation
        if (cells.size() >= 7)
            out << qMakePair(cells[0], cells[cells.size() - 5] == QLatin1String("yes"));
    }
    return out;
}

// A page's characters as drawn, each with the font it is drawn in (mutool's trace).
QList<QPair<QChar, QString>> DrawnCharacters(const QString& path, int page)
{
    QProcess trace;
    trace.start(QStringLiteral("mutool"), {QStringLiteral("trace"), path, QString::number(page + 1)});
    trace.waitForFinished(60000);
    QList<QPair<QChar, QString>> out;
    QString font;
    static const QRegularExpression span(QStringLiteral("<span font=\"([^\"]*)\""));
    static const QRegularExpression glyph(QStringLiteral("<g unicode=\"([^\"]*)\""));
    for (const QString& line : QString::fromUtf8(trace.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch s = span.match(line);
        if (s.hasMatch())
            font = s.captured(1);
        const QRegularExpressionMatch g = glyph.match(line);
        if (g.hasMatch() && !g.captured(1).isEmpty())
            out << qMakePair(g.captured(1).at(0), font);
    }
    return out;
}

QString PageText(const QString& path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), path, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// A click on the word, the caret moved by moves (PDFCORE_CARET_...) and the text typed there.
bool TypeNear(PdfDocument& doc, int page, const QString& word, const QList<int>& moves, const QString& text,
              bool* refusedAll = nullptr)
{
    const QRectF box = FindWord(doc, page, word);
    if (box.isEmpty() || !doc.SetTextBlockFocus(page, At(box.center())))
        return false;
    for (int move : moves)
        doc.MoveTextBlockCursor(page, move);
    const std::vector<int32_t> codes = Codes(text);
    const bool typed = doc.AddTextLinesInTextBlock(page, codes.data(), int(codes.size()));
    if (refusedAll)
        *refusedAll = !typed;
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(page, &caret);
    return doc.KillTextBlockFocus(page, caret.blockIndex, 0) && (typed || refusedAll);
}

} // namespace

class EngineFontChainTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingGlyphTakesTheInstalledFamily_data();
    void missingGlyphTakesTheInstalledFamily();
    void boldTakesThePagesBoldFont();
    void newTextIsEmbedded();
    void charactersNoFontHasAreRefused_data();
    void charactersNoFontHasAreRefused();
    void rightToLeftLinesAreNotEdited_data();
    void rightToLeftLinesAreNotEdited();
    void rightToLeftParagraphIsNotJoined();
    void typedSpaceIsTheFontsSpace();
    void standInGlyphIsNoDrawingOfItsCharacter_data();
    void standInGlyphIsNoDrawingOfItsCharacter();

private:
    QTemporaryDir m_dir;
    QString m_office; // the office suite's page (empty: it is not installed)
};

void EngineFontChainTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    m_office = Convert(
        m_dir, QStringLiteral("letter"),
        {QStringLiteral("DejaVu Serif|regular|Prices in this serif text are given here."),
         QStringLiteral("DejaVu Sans|bold|The bersicht shows all parts."),
         QStringLiteral("DejaVu Sans|regular|Plain words before hello and after."),
         QString::fromUtf8("DejaVu Sans|regular|Name \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 here")});
}

void EngineFontChainTest::missingGlyphTakesTheInstalledFamily_data()
{
    QTest::addColumn<QString>("word");     // clicked
    QTest::addColumn<QList<int>>("moves"); // then the caret moves
    QTest::addColumn<QString>("typed");    // and this is typed
    QTest::addColumn<QString>("shown");    // the page then shows this word
    QTest::addColumn<QString>("family");   // in fonts of this family only
    // The euro sign is not in the page's subset of DejaVu Serif: DejaVu Serif is installed.
    QTest::newRow("euro in serif text") << QStringLiteral("Prices") << QList<int>{PDFCORE_CARET_LINE_START}
                                        << QString::fromUtf8("\xe2\x82\xac")
                                        << QString::fromUtf8("\xe2\x82\xac"
                                                             "Prices")
                                        << QStringLiteral("DejaVuSerif");
    // "ü" is not in the page's bold subset: the word is written in one font, not two.
    QTest::newRow("umlaut starts a bold word")
        << QStringLiteral("bersicht") << QList<int>{PDFCORE_CARET_WORD_LEFT} << QString::fromUtf8("\xc3\xbc")
        << QString::fromUtf8("\xc3\xbc"
                             "bersicht")
        << QStringLiteral("DejaVuSansBold");
}

void EngineFontChainTest::missingGlyphTakesTheInstalledFamily()
{
    QFETCH(QString, word);
    QFETCH(QList<int>, moves);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, family);
    if (m_office.isEmpty())
        QSKIP("the office suite is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_office.toUtf8().constData(), ""), 0);
    QVERIFY(TypeNear(doc, 0, word, moves, typed));
    const QString saved =
        m_dir.filePath(QStringLiteral("family-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    QVERIFY2(PageText(saved).contains(shown), qPrintable(PageText(saved)));
    // Every font of the page is embedded, and the typed letters brought no font of another family
    // (a metric twin in another design) onto the page.
    for (const auto& font : FontsOf(saved)) {
        QVERIFY2(font.second, qPrintable(font.first + QStringLiteral(" is not embedded")));
        QVERIFY2(!font.first.contains(QStringLiteral("Nimbus")) &&
                     !font.first.contains(QStringLiteral("Times")),
                 qPrintable(font.first));
    }
    // The word is drawn in one font, of the family of the text around it.
    const QList<QPair<QChar, QString>> drawn = DrawnCharacters(saved, 0);
    QString chars;
    for (const auto& c : drawn)
        chars += c.first;
    const int at = chars.indexOf(shown);
    QVERIFY2(at >= 0, qPrintable(chars));
    const QString font = drawn[at].second;
    for (int i = at; i < at + shown.size(); ++i)
        QVERIFY2(drawn[i].second == font,
                 qPrintable(QStringLiteral("'%1' in %2, '%3' in %4")
                                .arg(QString(shown.at(0)), font, QString(drawn[i].first), drawn[i].second)));
    QString bare = font.mid(font.indexOf(QLatin1Char('+')) + 1);
    bare.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    QVERIFY2(bare.startsWith(family), qPrintable(font));
}

void EngineFontChainTest::boldTakesThePagesBoldFont()
{
    // The page sets its prose in CMR10 and "Returns:" in CMB10 (and headings in CMBX12): a word of
    // the prose made bold takes CMB10, of its family and design size.
    const char* const manual = "/usr/share/doc/libtasn1-doc/libtasn1.pdf";
    if (!QFile::exists(QLatin1String(manual)))
        QSKIP("libtasn1-doc is not installed");
    const int page = 10;
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(manual, ""), 0);
    const QRectF word = FindWord(doc, page, QStringLiteral("return"));
    QVERIFY(!word.isEmpty());
    QVERIFY(doc.SetTextBlockFocus(page, At(word.center())));
    QVERIFY(doc.UpdateTextBlockSelectionAtPos(page, At(word.center())));
    QVERIFY(doc.SetTextBlockBold(page, 1));
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(page, &caret);
    QVERIFY(doc.KillTextBlockFocus(page, caret.blockIndex, 0));
    const QString saved = m_dir.filePath(QStringLiteral("bold.pdf"));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QList<QPair<QChar, QString>> drawn = DrawnCharacters(saved, page);
    QString chars;
    for (const auto& c : drawn)
        chars += c.first;
    const int at = chars.indexOf(QStringLiteral("return"));
    QVERIFY2(at >= 0, qPrintable(chars.left(300)));
    for (int i = at; i < at + 6; ++i)
        QVERIFY2(drawn[i].second.endsWith(QLatin1String("+CMB10")),
                 qPrintable(QStringLiteral("'%1' in %2").arg(QString(drawn[i].first), drawn[i].second)));
    for (const auto& font : FontsOf(saved))
        QVERIFY2(font.second, qPrintable(font.first + QStringLiteral(" is not embedded")));
}

void EngineFontChainTest::newTextIsEmbedded()
{
    // A new block in a standard face on a page made by hand (no font of the page to reuse).
    const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
    {
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>"
                << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
                << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << >> >>"
                << Stream("0 0 1 rg 72 72 100 100 re f\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0);
    }
    for (const char* face : {"Times-Roman", "Helvetica", "Courier"}) {
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        TextStyleRecord style{};
        qstrncpy(style.fontName, face, sizeof style.fontName);
        style.fontSize = 12;
        style.bold = 1;
        PDFCORE_PAGE_ELEMENT element{};
        QVERIFY(doc.AddTextBlockAtPos(0, PDFCORE_POINT{100, 400}, style, &element));
        const std::vector<int32_t> codes = Codes(QStringLiteral("poco a poco"));
        QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
        QVERIFY(doc.KillTextBlockFocus(0, element.index, 0));
        const QString saved = m_dir.filePath(QStringLiteral("new-%1.pdf").arg(QLatin1String(face)));
        QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
        QVERIFY(PageText(saved).contains(QStringLiteral("poco a poco")));
        const auto fonts = FontsOf(saved);
        QVERIFY(!fonts.isEmpty());
        for (const auto& font : fonts)
            QVERIFY2(
                font.second,
                qPrintable(QStringLiteral("%1: %2 is not embedded").arg(QLatin1String(face), font.first)));
    }
}

void EngineFontChainTest::charactersNoFontHasAreRefused_data()
{
    QTest::addColumn<QString>("none"); // characters no font has; the characters around them are typed
    // (in a copy of the suite that sees none of the installed fonts that have them)
    QTest::newRow("Chinese, its fonts hidden") << QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");
    QTest::newRow("private-use characters") << QString::fromUcs4(U"\U000F0123\U000F0124", 2);
}

void EngineFontChainTest::charactersNoFontHasAreRefused()
{
    QFETCH(QString, none);
    if (m_office.isEmpty())
        QSKIP("the office suite is not installed");
    const bool hide = none.at(0) == QChar(0x4E2D);
    const char* const hidden = "KORVAN_TEST_CJK_FONTS_HIDDEN";
    if (hide && qEnvironmentVariableIsEmpty(hidden)) {
        // The engine asks fontconfig once a process: a copy of the suite makes the check with a
        // configuration of its own that rejects every installed font with one of the characters.
        QString rejected;
        for (const QString code : {QStringLiteral("4e2d"), QStringLiteral("6587")})
            for (const QString& file :
                 ToolOutput(QStringLiteral("fc-list"),
                            {QStringLiteral(":charset=") + code, QStringLiteral("file")})
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                rejected += QStringLiteral("<glob>%1</glob>")
                                .arg(file.section(QLatin1Char(':'), 0, 0).toHtmlEscaped());
        const QString system = qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")
                                   ? QStringLiteral("/etc/fonts/fonts.conf")
                                   : qEnvironmentVariable("FONTCONFIG_FILE");
        QFile conf(m_dir.filePath(QStringLiteral("no-cjk.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(
            QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><include ignore_missing=\"yes\">%1</include>"
                           "<selectfont><rejectfont>%2</rejectfont></selectfont></fontconfig>\n")
                .arg(system.toHtmlEscaped(), rejected)
                .toUtf8());
        conf.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        env.insert(QLatin1String(hidden), QStringLiteral("1"));
        QProcess copy;
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("charactersNoFontHasAreRefused:") + QLatin1String(QTest::currentDataTag())});
        QVERIFY(copy.waitForFinished(300000));
        const QString output = QString::fromUtf8(copy.readAll());
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, qPrintable(output));
        QVERIFY2(
            output.contains(QStringLiteral("PASS   : EngineFontChainTest::charactersNoFontHasAreRefused")),
            qPrintable(output));
        return;
    }
    if (hide)
        QVERIFY(ToolOutput(QStringLiteral("fc-list"), {QStringLiteral(":charset=4e2d")}).trimmed().isEmpty());
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_office.toUtf8().constData(), ""), 0);
    const QRectF hello = FindWord(doc, 0, QStringLiteral("hello"));
    QVERIFY(!hello.isEmpty());
    QVERIFY(doc.SetTextBlockFocus(0, At(QPointF(hello.right() - 0.5, hello.center().y()))));
    doc.MoveTextBlockCursor(0, PDFCORE_CARET_WORD_RIGHT);
    const std::vector<int32_t> codes = Codes(QStringLiteral(" ") + none + QStringLiteral(" ok"));
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    std::vector<int32_t> refused;
    QCOMPARE(doc.GetTextBlockRefusal(&refused), int(PDFCORE_TEXT_REFUSED_CHARACTERS));
    QCOMPARE(QString::fromUcs4(reinterpret_cast<const char32_t*>(refused.data()), int(refused.size())), none);
    QVERIFY(!refused.empty());
    // Only refused characters: nothing typed, and said so.
    const std::vector<int32_t> only = Codes(none);
    QVERIFY(!doc.AddTextLinesInTextBlock(0, only.data(), int(only.size())));
    QCOMPARE(doc.GetTextBlockRefusal(&refused), int(PDFCORE_TEXT_REFUSED_CHARACTERS));
    // A character that can be written clears the reason.
    const std::vector<int32_t> plain = Codes(QStringLiteral("!"));
    QVERIFY(doc.AddTextLinesInTextBlock(0, plain.data(), int(plain.size())));
    QCOMPARE(doc.GetTextBlockRefusal(&refused), 0);
    QVERIFY(refused.empty());
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(0, &caret);
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
    const QString saved = m_dir.filePath(QStringLiteral("refused.pdf"));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    const QString text = PageText(saved);
    QVERIFY2(text.contains(QStringLiteral("hello  ok!")) || text.contains(QStringLiteral("hello ok!")),
             qPrintable(text));
    QVERIFY(!text.contains(QChar(0xFFFD)));
    QVERIFY(!text.contains(none.left(1)));
}

void EngineFontChainTest::rightToLeftLinesAreNotEdited_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed"); // empty: a Backspace
    QTest::newRow("latin into an arabic line") << QStringLiteral("Name") << QStringLiteral("abc");
    QTest::newRow("backspace in an arabic line") << QStringLiteral("Name") << QString();
    QTest::newRow("arabic into a latin line")
        << QStringLiteral("Plain") << QString::fromUtf8("\xd9\x85\xd8\xb1");
}

void EngineFontChainTest::rightToLeftLinesAreNotEdited()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    if (m_office.isEmpty())
        QSKIP("the office suite is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_office.toUtf8().constData(), ""), 0);
    const QVector<Glyph> before = Glyphs(doc, 0);
    const QImage shown = Render(doc, 0);
    const QRectF box = FindWord(doc, 0, word);
    QVERIFY(!box.isEmpty());
    QVERIFY(doc.SetTextBlockFocus(0, At(box.center())));
    bool done = false;
    if (typed.isEmpty()) {
        done = doc.DeleteCharInTextBlock(0, false);
    } else {
        const std::vector<int32_t> codes = Codes(typed);
        done = doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size()));
    }
    QVERIFY(!done);
    std::vector<int32_t> refused;
    QCOMPARE(doc.GetTextBlockRefusal(&refused), int(PDFCORE_TEXT_REFUSED_RIGHT_TO_LEFT));
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(0, &caret);
    doc.KillTextBlockFocus(0, caret.blockIndex, 0);
    // Nothing of the page changed.
    QCOMPARE(DiffGlyphs(before, Glyphs(doc, 0), 0.01), QString());
    QCOMPARE(DiffOutside(shown, Render(doc, 0), {}), QString());
}

// Delete at the end of a paragraph whose next paragraph runs right to left joins nothing and
// says why.
void EngineFontChainTest::rightToLeftParagraphIsNotJoined()
{
    if (m_office.isEmpty())
        QSKIP("the office suite is not installed");
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_office.toUtf8().constData(), ""), 0);
    const QVector<Glyph> before = Glyphs(doc, 0);
    const QRectF box = FindWord(doc, 0, QStringLiteral("Plain"));
    QVERIFY(!box.isEmpty());
    QVERIFY(doc.SetTextBlockFocus(0, At(box.center())));
    QVERIFY(doc.MoveTextBlockCursor(0, PDFCORE_CARET_LINE_END));
    QVERIFY(!doc.DeleteCharInTextBlock(0, true));
    std::vector<int32_t> refused;
    QCOMPARE(doc.GetTextBlockRefusal(&refused), int(PDFCORE_TEXT_REFUSED_JOIN_RIGHT_TO_LEFT));
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(0, &caret);
    doc.KillTextBlockFocus(0, caret.blockIndex, 0);
    QCOMPARE(DiffGlyphs(before, Glyphs(doc, 0), 0.01), QString());
}

void EngineFontChainTest::typedSpaceIsTheFontsSpace()
{
    // A numbered heading: a wide gap after the number, drawn by a move of the text position.
    const QString path = m_dir.filePath(QStringLiteral("heading.pdf"));
    {
        QList<QByteArray> objects;
        objects << "<< /Type /Catalog /Pages 2 0 R >>"
                << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>"
                << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>"
                << Stream("BT /F1 14 Tf 72 700 Td (1.2) Tj 36 0 Td (References) Tj ET\n")
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0);
    }
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QRectF references = FindWord(doc, 0, QStringLiteral("References"));
    QVERIFY(!references.isEmpty());
    QVERIFY(doc.SetTextBlockFocus(0, At(references.center())));
    QVERIFY(doc.MoveTextBlockCursor(0, PDFCORE_CARET_LINE_END));
    const std::vector<int32_t> codes = Codes(QStringLiteral(" in Brief"));
    QVERIFY(doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size())));
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(0, &caret);
    QVERIFY(doc.KillTextBlockFocus(0, caret.blockIndex, 0));
    // Helvetica's space is 0.278 em: 3.9 points at 14 points.
    const QRectF in = FindWord(doc, 0, QStringLiteral("in"));
    const QRectF brief = FindWord(doc, 0, QStringLiteral("Brief"));
    const QRectF after = FindWord(doc, 0, QStringLiteral("References"));
    QVERIFY(!in.isEmpty() && !brief.isEmpty());
    QVERIFY2(
        std::abs(in.left() - after.right() - 3.892) < 0.3,
        qPrintable(QStringLiteral("the space after References is %1 wide").arg(in.left() - after.right())));
    QVERIFY2(std::abs(brief.left() - in.right() - 3.892) < 0.3,
             qPrintable(QStringLiteral("the space after in is %1 wide").arg(brief.left() - in.right())));
    // The gap after the number stays as the page had it.
    QCOMPARE(after.left(), references.left());
}

void EngineFontChainTest::standInGlyphIsNoDrawingOfItsCharacter_data()
{
    // A page made where no font had Chinese characters: they are drawn with one stand-in glyph,
    // which the text mapping gives the first of them, the later ones carrying a replacement text.
    QTest::addColumn<bool>("trueType");   // else a Type 3 font's box
    QTest::addColumn<QString>("standIn"); // the stand-in font's name as drawn
    QTest::addColumn<QString>("typed");
    // The bullet of a whole TrueType font, whose own map draws it for U+2022.
    QTest::newRow("an ordinary font's bullet")
        << true << QStringLiteral("DejaVuSans") << QString::fromUtf8(" \xe4\xb8\xad ok");
    // The same without replacement texts: the font's own map alone tells it.
    QTest::newRow("an ordinary font's bullet, no replacement text")
        << true << QStringLiteral("DejaVuSans") << QString::fromUtf8(" \xe4\xb8\xad ok");
    // A box drawn by a Type 3 font (no map of its own): the replacement texts tell it.
    QTest::newRow("a box under replacement texts")
        << false << QStringLiteral("StandIn") << QString::fromUtf8("\xe4\xb8\xad");
}

void EngineFontChainTest::standInGlyphIsNoDrawingOfItsCharacter()
{
    QFETCH(bool, trueType);
    QFETCH(QString, standIn);
    QFETCH(QString, typed);
    const QByteArray toUnicode =
        Stream("/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
               "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
               "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
               "1 begincodespacerange <00> <FF> endcodespacerange\n"
               "1 beginbfrange <20> <7E> <0020> endbfrange\n"
               "1 beginbfchar <" +
               QByteArray(trueType ? "95" : "01") +
               "> <4E2D> endbfchar\n"
               "endcmap CMapName currentdict /CMap defineresource pop end end");
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 612 792] >>";
    if (trueType) {
        const QString fontFile =
            ToolOutput(QStringLiteral("fc-match"),
                       {QStringLiteral("-f"), QStringLiteral("%{file}"), QStringLiteral("DejaVu Sans")})
                .trimmed();
        QFile font(fontFile);
        if (!fontFile.endsWith(QLatin1String("DejaVuSans.ttf")) || !font.open(QIODevice::ReadOnly))
            QSKIP("DejaVu Sans is not installed");
        const QByteArray program = font.readAll();
        objects
            << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>"
            << Stream(QByteArray("BT /F1 14 Tf 72 700 Td (Hello ) Tj <95> Tj ( and ) Tj ") +
                      (QByteArray(QTest::currentDataTag()).contains("no replacement")
                           ? "<95> Tj"
                           : "/Span << /ActualText <FEFF6587> >> BDC <95> Tj EMC") +
                      " ( world) Tj ET\n")
            << "<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans /Encoding /WinAnsiEncoding "
               "/ToUnicode 6 0 R /FontDescriptor 7 0 R >>"
            << toUnicode
            << "<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] "
               "/ItalicAngle 0 /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 8 0 R >>"
            << "<< /Length " + QByteArray::number(program.size()) + " /Length1 " +
                   QByteArray::number(program.size()) + " >>\nstream\n" + program + "\nendstream";
    } else {
        objects << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R "
                   "/Resources << /Font << /F1 5 0 R /F2 7 0 R >> >> >>"
                << Stream("BT /F1 14 Tf 72 700 Td (Hello ) Tj /F2 14 Tf <01> Tj "
                          "/Span << /ActualText <FEFF6587> >> BDC <01> Tj EMC ET\n")
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
                << toUnicode
                << "<< /Type /Font /Subtype /Type3 /Name /StandIn /FontBBox [0 0 750 750] "
                   "/FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << /box 8 0 R >> "
                   "/Encoding << /Type /Encoding /Differences [1 /box] >> /FirstChar 1 /LastChar 1 "
                   "/Widths [750] /Resources << >> /ToUnicode 6 0 R >>"
                << Stream("750 0 0 0 750 750 d1 50 0 650 700 re f");
    }
    const QString path = m_dir.filePath(QStringLiteral("stand-in-%1.pdf").arg(QTest::currentDataTag()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0);
    }
    const QChar zhong(0x4E2D);
    // The stand-in glyphs drawn (a glyph drawn again as the page drew it may take another code of
    // that glyph, mapped to the bullet), and the Chinese characters drawn in other fonts.
    auto count = [&](const QList<QPair<QChar, QString>>& drawn, bool inStandIn) {
        int n = 0;
        for (const auto& g : drawn)
            n += (inStandIn ? g.first.unicode() > 0x7E : g.first == zhong) &&
                         g.second.endsWith(standIn) == inStandIn
                     ? 1
                     : 0;
        return n;
    };
    const int standIns = count(DrawnCharacters(path, 0), true);
    QCOMPARE(standIns, 2);
    const bool installed =
        !ToolOutput(QStringLiteral("fc-list"), {QStringLiteral(":charset=4e2d")}).trimmed().isEmpty();

    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const QRectF hello = FindWord(doc, 0, QStringLiteral("Hello"));
    QVERIFY(!hello.isEmpty());
    QVERIFY(doc.SetTextBlockFocus(0, At(hello.center())));
    QVERIFY(doc.MoveTextBlockCursor(0, PDFCORE_CARET_LINE_END));
    const std::vector<int32_t> codes = Codes(typed);
    const bool done = doc.AddTextLinesInTextBlock(0, codes.data(), int(codes.size()));
    std::vector<int32_t> refused;
    if (installed) {
        QVERIFY(done);
        QCOMPARE(doc.GetTextBlockRefusal(&refused), 0);
    } else {
        // Without a font that has it, the character is refused and named, never drawn as the box.
        QCOMPARE(done, typed.size() > 1);
        QCOMPARE(doc.GetTextBlockRefusal(&refused), int(PDFCORE_TEXT_REFUSED_CHARACTERS));
        QCOMPARE(refused, std::vector<int32_t>{int32_t(zhong.unicode())});
    }
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(0, &caret);
    doc.KillTextBlockFocus(0, caret.blockIndex, 0);
    const QString saved = m_dir.filePath(QStringLiteral("typed-%1.pdf").arg(QTest::currentDataTag()));
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    // The stand-in font draws only the stand-ins the page drew; a typed one comes from a font
    // that has it.
    const QList<QPair<QChar, QString>> drawn = DrawnCharacters(saved, 0);
    QCOMPARE(count(drawn, true), standIns);
    QCOMPARE(count(drawn, false), installed ? 1 : 0);
    if (trueType) {
        // The letters the font really has are still written in it.
        QVERIFY(drawn.size() >= 2);
        QCOMPARE(drawn.last().first, QLatin1Char('k'));
        QVERIFY2(drawn.last().second.endsWith(standIn), qPrintable(drawn.last().second));
    }
}

KVTEST_MAIN(EngineFontChainTest)
#include "engine_fontchain.moc"
