// MuPDF looks glyphs up by name for every code of a simple font's encoding; the engine answers from
// a table of each face's names. Its answers must be FreeType's own: for every name of real fonts of
// each kind, for names no glyph bears or that only resemble one, for a name several glyphs bear
// (the first), for faces made where freed ones lay, and for faces whose client field is taken.

#include "kvtest.h"
#include "pdfcore_glyphnames.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QFile>
#include <QtEndian>

namespace {

const char* const kType1 = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";
const char* const kCff = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
const char* const kTrueType = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

QByteArray ReadFont(const char* path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Glyphs whose names the shared-name copy changes, and the glyph whose name they take.
constexpr int kSharingGlyphs[] = {10, 20};
constexpr int kNamedGlyph = 30;

// A copy of the TrueType font in which the sharing glyphs bear the named glyph's name as well: its
// 'post' table (format 2) gives each glyph the index of its name. Empty when the font has no such
// table.
QByteArray WithSharedName(QByteArray font)
{
    const auto u16 = [&font](int at) { return qFromBigEndian<quint16>(font.constData() + at); };
    const auto u32 = [&font](int at) { return qFromBigEndian<quint32>(font.constData() + at); };
    const int tables = font.size() >= 12 ? u16(4) : 0;
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const int record = 12 + 16 * i;
        if (font.mid(record, 4) != "post")
            continue;
        const int post = int(u32(record + 8));
        constexpr int kNameIndexes = 34; // after the header and the glyph count
        if (u32(post) != 0x20000 || post + kNameIndexes + 2 * (kNamedGlyph + 1) > font.size())
            return {};
        const quint16 name = u16(post + kNameIndexes + 2 * kNamedGlyph);
        for (int glyph : kSharingGlyphs)
            qToBigEndian<quint16>(name, font.data() + post + kNameIndexes + 2 * glyph);
        return font;
    }
    return {};
}

// The face's glyph names, then names no glyph of these fonts bears or that only resemble one: a
// name cut short, a name lengthened, another spelling, an empty name, a name too long to read.
QList<QByteArray> NamesToAsk(FT_Face face)
{
    QList<QByteArray> names;
    char name[512];
    for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph)
        if (FT_Get_Glyph_Name(face, FT_UInt(glyph), name, sizeof name) == 0)
            names << QByteArray(name);
    names << "nosuchglyph"
          << "Aacut"
          << "Aacute.alt"
          << "uni0041"
          << "A "
          << "" << QByteArray(300, 'a');
    return names;
}

// A face of the font, whose bytes must outlive it; null when FreeType cannot open it.
FT_Face OpenFace(FT_Library library, const QByteArray& font)
{
    FT_Face face = nullptr;
    return FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.constData()),
                              FT_Long(font.size()), 0, &face) == 0
               ? face
               : nullptr;
}

// Asks the engine and FreeType every name: the first name they answer differently for, or, when
// no more than fewFound names found a glyph, that (the comparison must not be of two answers of
// "none"); empty when neither.
QString CheckAnswers(FT_Face face, int fewFound)
{
    int found = 0;
    for (const QByteArray& name : NamesToAsk(face)) {
        const unsigned engine = pdfcore::GlyphIndexByName(face, name.constData());
        const unsigned freetype = FT_Get_Name_Index(face, name.constData());
        if (engine != freetype)
            return QStringLiteral("'%1': the engine answers %2, FreeType %3")
                .arg(QString::fromLatin1(name.left(40)))
                .arg(engine)
                .arg(freetype);
        found += engine != 0;
    }
    return found > fewFound ? QString() : QStringLiteral("only %1 names found a glyph").arg(found);
}

} // namespace

class EngineGlyphNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(FT_Init_FreeType(&m_library) == 0); }
    void cleanup() { FT_Done_FreeType(m_library); }

    void answersAsFreeTypeDoes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sharedName");
        QTest::newRow("Type 1") << kType1 << false;
        QTest::newRow("CFF") << kCff << false;
        QTest::newRow("TrueType") << kTrueType << false;
        QTest::newRow("TrueType, a name on three glyphs") << kTrueType << true;
    }

    void answersAsFreeTypeDoes()
    {
        QFETCH(QString, path);
        QFETCH(bool, sharedName);
        QByteArray font = ReadFont(qPrintable(path));
        if (font.isEmpty())
            QSKIP("the font is not installed");
        if (sharedName) {
            font = WithSharedName(font);
            QVERIFY(!font.isEmpty());
        }
        FT_Face face = OpenFace(m_library, font);
        QVERIFY(face);
        const QString problem = CheckAnswers(face, face->num_glyphs / 2);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (sharedName) {
            char name[64];
            QVERIFY(FT_Get_Glyph_Name(face, kNamedGlyph, name, sizeof name) == 0);
            QCOMPARE(pdfcore::GlyphIndexByName(face, name), unsigned(kSharingGlyphs[0]));
        }
        FT_Done_Face(face);
    }

    // Each face is asked afresh, though it lies where a freed face of another font lay; the tables
    // go with their faces (the memory checkers see any left behind).
    void facesMadeWhereOthersLayAnswerForThemselves()
    {
        const QByteArray fonts[] = {ReadFont(kType1), ReadFont(kTrueType), ReadFont(kCff)};
        for (const QByteArray& font : fonts)
            if (font.isEmpty())
                QSKIP("a font is not installed");
        for (int round = 0; round < 6; ++round) {
            FT_Face face = OpenFace(m_library, fonts[round % 3]);
            QVERIFY(face);
            const QString problem = CheckAnswers(face, 0);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            FT_Done_Face(face);
        }
    }

    // A face whose client field another user holds keeps it, and is still answered.
    void aFaceOfAnotherUserKeepsItsClientField()
    {
        const QByteArray font = ReadFont(kType1);
        if (font.isEmpty())
            QSKIP("the font is not installed");
        FT_Face face = OpenFace(m_library, font);
        QVERIFY(face);
        static int finalized = 0;
        int owned = 0;
        face->generic.data = &owned;
        face->generic.finalizer = [](void*) { ++finalized; };
        const QString problem = CheckAnswers(face, 0);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(face->generic.data, static_cast<void*>(&owned));
        FT_Done_Face(face);
        QCOMPARE(finalized, 1);
    }

private:
    FT_Library m_library = nullptr;
};

KVTEST_MAIN(EngineGlyphNamesTest)
#include "engine_glyphnames.moc"
