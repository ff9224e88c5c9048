// Fonts embedded for edited text are written cut down to the glyphs in use: a few typed letters
// outside WinAnsi must not put a whole font file into the saved document, the saved text must
// still read and look the same, and the open document must keep every glyph for later typing.

#include "annotfixture.h"
#include "contentfixture.h"
#include "kvtest.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace ContentFixture;

namespace {

enum Kind
{
    kTextBlock,
    kTypewriter
};

std::vector<int32_t> Codes(const QString& text)
{
    std::vector<int32_t> codes;
    for (QChar c : text)
        codes.push_back(c.unicode());
    return codes;
}

// The text as other PDF tools extract it from the saved file; empty when mutool is missing.
QString ToolText(const QString& path)
{
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mutool.isEmpty())
        return {};
    QProcess tool;
    tool.start(mutool, {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"), path});
    if (!tool.waitForFinished(30000))
        return QStringLiteral("(mutool did not finish)");
    return QString::fromUtf8(tool.readAllStandardOutput()).remove(QLatin1Char(' '));
}

} // namespace

class EngineFontSubsetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedFontHoldsOnlyTheGlyphsInUse_data();
    void savedFontHoldsOnlyTheGlyphsInUse();
    void saveInsideATypingSessionKeepsItOneStep();
    void lettersTypedOneByOneAcrossSessionsAndUndo();

private:
    QTemporaryDir m_dir;
    QString m_fixture;
};

void EngineFontSubsetTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    m_fixture = m_dir.filePath("text.pdf");
    QVERIFY(WriteTextDocument(m_fixture));
}

void EngineFontSubsetTest::savedFontHoldsOnlyTheGlyphsInUse_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("text block") << int(kTextBlock);
    QTest::newRow("typewriter comment") << int(kTypewriter);
}

void EngineFontSubsetTest::savedFontHoldsOnlyTheGlyphsInUse()
{
    QFETCH(int, kind);
    std::unique_ptr<PdfDocument> doc;
    PDFCORE_OBJECT_ID comment{0, 0};
    if (kind == kTextBlock) {
        doc = std::make_unique<PdfDocument>(true);
        QCOMPARE(doc->LoadFile(m_fixture.toUtf8().constData(), ""), 0);
    } else {
        doc = AnnotFixture::NewDocument();
        QVERIFY(doc);
        comment = AnnotFixture::AddTypewriter(*doc, PDFCORE_POINT{100, 100});
        QVERIFY(comment.num > 0);
    }
    // Types at the end of the block or comment, in one focus session.
    auto type = [&](const QString& text) {
        const std::vector<int32_t> codes = Codes(text);
        if (kind == kTextBlock) {
            const QPointF at = MiddleBlockArea().center();
            PDFCORE_PAGE_ELEMENT element{};
            PDFCORE_RECT rect{};
            if (!doc->GetPageElementAtPos(kTextPage, PDFCORE_POINT{float(at.x()), float(at.y())}, &element) ||
                !doc->GetTextBlockRectByIndex(kTextPage, element.index, &rect) ||
                !doc->SetTextBlockFocus(kTextPage, PDFCORE_POINT{rect.right - 0.5f, float(at.y())}))
                return false;
            return doc->AddTextLinesInTextBlock(kTextPage, codes.data(), int(codes.size())) &&
                   doc->KillTextBlockFocus(kTextPage, element.index, 0);
        }
        return doc->SetCommentFocus(0, comment, PDFCORE_POINT{400, 101}) &&
               doc->AddTextLinesInComment(0, comment, codes.data(), int(codes.size())) &&
               doc->KillCommentFocus(0, comment);
    };
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString plainPath = m_dir.filePath(tag + QStringLiteral("-plain.pdf"));
    QCOMPARE(doc->Save(plainPath.toUtf8().constData()), 0);

    // A few Greek letters need an embedded font; the file grows by far less than the font file.
    QVERIFY(type(QStringLiteral(" αβγ")));
    const QString editedPath = m_dir.filePath(tag + QStringLiteral("-edited.pdf"));
    auto reloaded = AnnotFixture::SaveAndReload(*doc, editedPath);
    QVERIFY(reloaded);
    const qint64 growth = QFileInfo(editedPath).size() - QFileInfo(plainPath).size();
    QVERIFY2(growth < 100 * 1024, qPrintable(QStringLiteral("the file grew by %1 bytes").arg(growth)));
    QCOMPARE(Render(*reloaded, 0), Render(*doc, 0));
    if (kind == kTextBlock)
        QVERIFY(PageString(*reloaded, kTextPage).contains(QStringLiteral("αβγ")));
    const QString tool = ToolText(editedPath);
    QVERIFY2(tool.isEmpty() || tool.contains(QStringLiteral("αβγ")), qPrintable(tool));

    // The open document kept the whole font: letters not typed before still show after the next
    // save.
    QVERIFY(type(QStringLiteral(" ωψ")));
    const QString againPath = m_dir.filePath(tag + QStringLiteral("-again.pdf"));
    auto again = AnnotFixture::SaveAndReload(*doc, againPath);
    QVERIFY(again);
    QCOMPARE(Render(*again, 0), Render(*doc, 0));
    const QString later = ToolText(againPath);
    QVERIFY2(later.isEmpty() ||
                 (later.contains(QStringLiteral("αβγ")) && later.contains(QStringLiteral("ωψ"))),
             qPrintable(later));
    if (kind == kTextBlock)
        QVERIFY(PageString(*again, kTextPage).contains(QStringLiteral("ωψ")));
}

void EngineFontSubsetTest::saveInsideATypingSessionKeepsItOneStep()
{
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_fixture.toUtf8().constData(), ""), 0);
    const QString before = PageString(doc, kTextPage);
    const QPointF at = MiddleBlockArea().center();
    PDFCORE_PAGE_ELEMENT element{};
    QVERIFY(doc.GetPageElementAtPos(kTextPage, PDFCORE_POINT{float(at.x()), float(at.y())}, &element));
    QVERIFY(doc.SetTextBlockFocus(kTextPage, PDFCORE_POINT{float(at.x()), float(at.y())}));
    for (QChar c : QStringLiteral("αβ"))
        QVERIFY(doc.AddCharInTextBlock(kTextPage, c.unicode()));
    // A save while typing (an automatic save, say) writes the cut-down font and leaves the
    // session as it was.
    const QString path = m_dir.filePath(QStringLiteral("mid-session.pdf"));
    QCOMPARE(doc.Save(path.toUtf8().constData()), 0);
    QVERIFY(doc.AddCharInTextBlock(kTextPage, QChar(0x3b3).unicode()));
    QVERIFY(doc.KillTextBlockFocus(kTextPage, element.index, 0));
    QVERIFY(PageString(doc, kTextPage).contains(QStringLiteral("αβγ")));
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(path.toUtf8().constData(), ""), 0);
    QVERIFY(PageString(saved, kTextPage).contains(QStringLiteral("αβ")));
    QVERIFY(doc.Undo());
    QCOMPARE(PageString(doc, kTextPage), before);
    QVERIFY(!doc.CanUndo());
}

// The font object of typed letters grows with each new letter, keystroke by keystroke and across
// sessions, and shrinks again with undo: the open document must draw and read every letter as
// the saved file does.
void EngineFontSubsetTest::lettersTypedOneByOneAcrossSessionsAndUndo()
{
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_fixture.toUtf8().constData(), ""), 0);
    const QPointF at = MiddleBlockArea().center();
    const PDFCORE_POINT point{float(at.x()), float(at.y())};
    auto session = [&](const QString& letters) {
        TextCaretRecord caret{};
        if (!doc.SetTextBlockFocus(kTextPage, point) || !doc.GetTextBlockCursor(kTextPage, &caret))
            return false;
        for (QChar c : letters)
            if (!doc.AddCharInTextBlock(kTextPage, c.unicode()))
                return false;
        return doc.KillTextBlockFocus(kTextPage, caret.blockIndex, 0);
    };
    auto shows = [&](PdfDocument& d, const QString& letters) {
        const QString text = PageString(d, kTextPage);
        for (QChar c : letters)
            if (!text.contains(c))
                return false;
        return !text.contains(QChar(0xFFFD));
    };
    QVERIFY(session(QStringLiteral("αβ")));
    QVERIFY(session(QStringLiteral("γ")));
    QVERIFY(shows(doc, QStringLiteral("αβγ")));
    QVERIFY(doc.Undo());
    QVERIFY(shows(doc, QStringLiteral("αβ")));
    QVERIFY(!PageString(doc, kTextPage).contains(QChar(0x3b3)));
    QVERIFY(session(QStringLiteral("δε")));
    QVERIFY(shows(doc, QStringLiteral("αβδε")));
    const QString path = m_dir.filePath(QStringLiteral("sessions.pdf"));
    auto reloaded = AnnotFixture::SaveAndReload(doc, path);
    QVERIFY(reloaded);
    QVERIFY(shows(*reloaded, QStringLiteral("αβδε")));
    QCOMPARE(Render(*reloaded, 0), Render(doc, 0));
    const QString tool = ToolText(path);
    QVERIFY2(tool.isEmpty() || (tool.contains(QChar(0x3b1)) && tool.contains(QChar(0x3b5))), qPrintable(tool));
}

KVTEST_MAIN(EngineFontSubsetTest)
#include "engine_fontsubset.moc"
