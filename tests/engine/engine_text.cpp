// Page text: known text comes back as lines of glyphs with sane boxes, characters outside the basic
// plane come back as whole code points, and the two-call queries handle every size.

#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QTemporaryDir>

#include <cstring>

namespace {

// Writes small PDFs with known text, reads them back through the engine and compares characters,
// glyph boxes and reported lengths. LineText joins the glyphs of one line into a string, skipping
// unused zero codes and turning each code point into one or two UTF-16 units. A line out of range
// has a glyph count of -1, so it gives an empty string. Most checks go through PdfDocument, while
// the document information queries use the engine handle directly. The engine is started once,
// before the tests.
QString LineText(PDFCORE_PAGE_TEXT* text, int line)
{
    QString out;
    for (int g = 0; g < PDFCORE_GetPageTextLineGlyphCount(text, line); ++g) {
        PDFCORE_TEXT_GLYPH glyph{};
        if (PDFCORE_GetPageTextGlyph(text, line, g, &glyph) != 1)
            continue;
        for (const int32_t code : glyph.codes)
            if (code > 0)
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return out;
}

} // namespace

class EngineTextTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The second line has brackets because they delimit strings in PDF syntax, so they must come
    // back as ordinary text.
    const QStringList m_lines{QStringLiteral("Hello engine"), QStringLiteral("Second line (with brackets)")};

private slots:
    void initTestCase()
    {
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
    }

    void knownTextComesBackAsGlyphs_data()
    {
        QTest::addColumn<int>("rotate");
        QTest::newRow("upright") << 0;
        QTest::newRow("page turned") << 90;
    }
    // The same two lines are read from an upright and a turned page. The text must be equal in
    // both, while the boxes follow the page as shown.
    void knownTextComesBackAsGlyphs()
    {
        QFETCH(int, rotate);
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        // Only the first page gets its own lines. The second keeps the fixture's standard text,
        // which is compared further down.
        spec.pageLines = {m_lines};
        spec.rotate = rotate;
        const QString path = m_dir.filePath(QStringLiteral("text%1.pdf").arg(rotate));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        const PdfPageTextPtr text = doc.CreatePageText(0);
        QVERIFY(text);
        QCOMPARE(PDFCORE_GetPageTextLineCount(text.get()), 2);
        QCOMPARE(LineText(text.get(), 0), m_lines[0]);
        QCOMPARE(LineText(text.get(), 1), m_lines[1]);

        const PDFCORE_PAGE_SIZE size = doc.GetPageSize(0);
        // Boxes start at 0 or more, so -1 lets the first glyph pass the order checks.
        float previousLeft = -1;
        float previousTop = -1;
        for (int g = 0; g < PDFCORE_GetPageTextLineGlyphCount(text.get(), 0); ++g) {
            PDFCORE_TEXT_GLYPH glyph{};
            QCOMPARE(PDFCORE_GetPageTextGlyph(text.get(), 0, g, &glyph), 1);
            QVERIFY(glyph.left < glyph.right);
            QVERIFY(glyph.top < glyph.bottom);
            QVERIFY(glyph.left >= 0 && glyph.right <= size.width);
            QVERIFY(glyph.top >= 0 && glyph.bottom <= size.height);
            // Glyph boxes of 24 pt text are a couple of dozen points across at most.
            QVERIFY(glyph.right - glyph.left < 30 || rotate);
            if (rotate == 0) {
                QVERIFY(glyph.left >= previousLeft);
                QVERIFY(glyph.top > 60 && glyph.bottom < 110); // baseline 100 pt from the top
            } else {
                QVERIFY(glyph.top >= previousTop); // turned right: the line runs downwards
            }
            previousLeft = glyph.left;
            previousTop = glyph.top;
        }
        // Out of range: the record stays zero.
        PDFCORE_TEXT_GLYPH none{};
        QCOMPARE(PDFCORE_GetPageTextGlyph(text.get(), 0, 999, &none), 0);
        QCOMPARE(PDFCORE_GetPageTextGlyph(text.get(), 5, 0, &none), 0);
        QCOMPARE(PDFCORE_GetPageTextLineGlyphCount(text.get(), 5), -1);
        QCOMPARE(none.codes[0], 0);

        const PdfPageTextPtr second = doc.CreatePageText(1);
        QCOMPARE(LineText(second.get(), 0), PdfFixtures::PageText(1));
        // Pages count from 0, so index 2 is past the end of this two-page file and gives a null
        // pointer.
        QVERIFY(!doc.CreatePageText(2));
    }

    void charactersOutsideTheBasicPlaneAreWholeCodePoints()
    {
        PdfFixtures::Spec spec;
        spec.pageLines = {{QStringLiteral("x")}};
        spec.emojiLine = true;
        const QString path = m_dir.filePath("emoji.pdf");
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        const PdfPageTextPtr text = doc.CreatePageText(0);
        QCOMPARE(PDFCORE_GetPageTextLineCount(text.get()), 2);
        // The emoji is one glyph with the single code 0x1F600, not the UTF-16 pair 0xD83D and
        // 0xDE00, and the next code slot stays 0.
        QCOMPARE(PDFCORE_GetPageTextLineGlyphCount(text.get(), 1), 1);
        PDFCORE_TEXT_GLYPH glyph{};
        QCOMPARE(PDFCORE_GetPageTextGlyph(text.get(), 1, 0, &glyph), 1);
        QCOMPARE(glyph.codes[0], 0x1F600);
        QCOMPARE(glyph.codes[1], 0);
    }

    void twoCallQueriesHandleEverySize()
    {
        // The engine's side of the protocol: the full length, never more bytes than asked for,
        // never half a character.
        PdfFixtures::Spec spec;
        spec.title = QStringLiteral("Gr\u00fc\u00dfe");
        const QString path = m_dir.filePath("title.pdf");
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        int error = 0;
        PdfDocumentHandlePtr handle(PDFCORE_LoadFile(path.toUtf8().constData(), "", &error));
        QVERIFY(handle);
        const QByteArray expected = spec.title.toUtf8();
        // A null buffer of size 0 only asks for the length. The title has five characters but
        // seven UTF-8 bytes, as two of them take two bytes each.
        QCOMPARE(PDFCORE_GetDocInformation(handle.get(), PDFCORE_INFO_TITLE, nullptr, 0, nullptr),
                 expected.size());
        char buffer[16];
        // Sizes run from 1 to 8, one past the title's seven bytes, so the 16-byte buffer has room
        // for the guard byte at buffer[size].
        for (int size = 1; size <= expected.size() + 1; ++size) {
            std::memset(buffer, 'Z', sizeof buffer);
            QCOMPARE(PDFCORE_GetDocInformation(handle.get(), PDFCORE_INFO_TITLE, buffer, size, nullptr),
                     expected.size());
            QCOMPARE(buffer[size], 'Z'); // nothing written past the size
            // The search for the end is bounded by size, so it cannot run into the Z filler if no
            // terminator was written.
            const QByteArray got(buffer, int(qstrnlen(buffer, size_t(size))));
            QVERIFY(expected.startsWith(got));
            // A cut character would decode to U+FFFD and encode to other bytes. With size 3, for
            // example, "Gr" plus the first byte of the next character would fail here.
            QVERIFY(QString::fromUtf8(got).toUtf8() == got); // whole characters only
        }
        // A field that was not set and an unknown field number both answer length 0.
        QCOMPARE(PDFCORE_GetDocInformation(handle.get(), PDFCORE_INFO_SUBJECT, nullptr, 0, nullptr), 0);
        QCOMPARE(PDFCORE_GetDocInformation(handle.get(), 42, nullptr, 0, nullptr), 0);
    }
};

KVTEST_MAIN(EngineTextTest)
#include "engine_text.moc"
