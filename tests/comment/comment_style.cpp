// Text styles between the style map and the engine's record, the colour triple, the stamp tables,
// and the text block that a paste makes with the view's default style.
#include "kvtest.h"

#include "commentfixture.h"
#include "cpdfcore.h"
#include "elementmodule.h"
#include "pdfdocument.h"
#include "textpropertypanel.h"
#include "textstylemap.h"

#include <cstring>

// Pins down how a toolbar style map becomes the engine's TextStyleRecord and back, along with the
// colour, language and stamp look-ups and the width of a pasted text block. The record tests build
// an expected record from zeroed memory, convert a map and compare the raw bytes. The name and
// round-trip tests also send the record back to a map. The record travels through test data
// columns, which hold their values in a QVariant, so the type has to be declared as a metatype
// here.
Q_DECLARE_METATYPE(TextStyleRecord)

namespace {

// Clears the record with memset so that padding and the bytes after a font name's NUL are zero
// too. Bytes() compares all of them, and leftovers would make equal styles look different.
TextStyleRecord Zeroed()
{
    TextStyleRecord record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// Views the whole record as raw bytes. A comparison through this is exact for floats, where
// QCOMPARE on two floats allows a small difference, and it also notices a value stored in the
// wrong field.
QByteArray Bytes(const TextStyleRecord& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record));
}

// The map the text toolbar produces: flags as bool, a float size, colour channels 0 to 1.
QVariantMap ToolbarStyle()
{
    // Keys not set below, such as italic, come from the panel's defaults, so the map has the
    // complete key set that toolbarRoundTrip compares.
    QVariantMap style = TextPropertyPanel::GetDefaultTextStyle();
    style["font_name"] = QStringLiteral("Éclair Sans");
    // Both names hold characters outside ASCII, so the round trip also covers UTF-8 in the two
    // name fields: these four characters take 12 bytes.
    style["font_local_name"] = QStringLiteral("エクレア");
    style["font_size"] = 18.5f;
    style["red"] = 1.0f;
    style["green"] = 0.25f;
    style["blue"] = 128 / 255.0f;
    style["bold"] = true;
    style["underline"] = true;
    style["subscript"] = true;
    style["char_scale"] = 1.5f;
    style["char_spacing"] = 0.75f;
    style["alignment"] = 3;
    style["line_gap"] = 2.0f;
    style["para_gap"] = 6.0f;
    return style;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// it is named after, so the two names must change together.
class TestCommentStyle : public QObject
{
    Q_OBJECT

private slots:
    void mapToRecord_data();
    void mapToRecord();
    void fontNameCut_data();
    void fontNameCut();
    void toolbarRoundTrip();
    void recordToMapTypes();
    void colorTriple_data();
    void colorTriple();
    void languageTables_data();
    void languageTables();
    void stampCodes_data();
    void stampCodes();
    void pastedTextBlockKeepsItsSize();
};

// Each expected record starts zeroed and gets just the fields its map should set, so a stray write
// to another field fails the row.
void TestCommentStyle::mapToRecord_data()
{
    QTest::addColumn<QVariantMap>("style");
    QTest::addColumn<TextStyleRecord>("expected");

    // Missing keys become zero rather than the panel's defaults: even the size and the character
    // scale end up 0.
    QTest::newRow("empty map gives zeros") << QVariantMap() << Zeroed();

    TextStyleRecord bold = Zeroed();
    bold.bold = 1;
    QTest::newRow("bold true") << QVariantMap{{"bold", true}} << bold;
    // A flag may arrive as bool, int or string; each form has to be stored as exactly 1, because
    // the bytes are compared.
    QTest::newRow("bold int 1") << QVariantMap{{"bold", 1}} << bold;
    QTest::newRow("bold string true") << QVariantMap{{"bold", QStringLiteral("true")}} << bold;

    TextStyleRecord size = Zeroed();
    size.fontSize = 12;
    QTest::newRow("int size equals float size") << QVariantMap{{"font_size", 12}} << size;

    TextStyleRecord all = Zeroed();
    qstrcpy(all.fontName, "Arial");
    qstrcpy(all.localFontName, "Arial");
    all.fontSize = 12;
    all.red = 1;
    all.green = 0.5f;
    all.blue = 0.25f;
    all.italic = 1;
    all.strikethrough = 1;
    all.superscript = 1;
    all.charScale = 1;
    all.charSpacing = 0.5f;
    all.alignment = 2;
    all.lineGap = 1.5f;
    all.paragraphGap = 3;
    // Off flags (bold, underline, subscript) are mixed with on flags (italic, strikethrough,
    // superscript), so a flag written to a field of the other group changes the bytes. Both states
    // are given as bool and as int.
    QTest::newRow("every field at its offset")
        << QVariantMap{{"font_name", "Arial"}, {"font_local_name", "Arial"},
                       {"font_size", 12.0f},   {"red", 1.0f},
                       {"green", 0.5f},        {"blue", 0.25f},
                       {"bold", false},        {"italic", true},
                       {"underline", 0},       {"strikethrough", 1},
                       {"superscript", true},  {"subscript", false},
                       {"char_scale", 1.0f},   {"char_spacing", 0.5f},
                       {"alignment", 2},       {"line_gap", 1.5f},
                       {"para_gap", 3.0f}}
        << all;
}

void TestCommentStyle::mapToRecord()
{
    QFETCH(QVariantMap, style);
    QFETCH(TextStyleRecord, expected);
    QCOMPARE(Bytes(TextStyleMapToRecord(style)), Bytes(expected));
}

// The limit counts UTF-8 bytes, not characters: 127 bytes plus the NUL fill the 128-byte field,
// and a character that does not fit whole is dropped.
void TestCommentStyle::fontNameCut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    QTest::newRow("short name whole") << QStringLiteral("Helvetica") << QStringLiteral("Helvetica");
    QTest::newRow("é round trip") << QStringLiteral("Café é") << QStringLiteral("Café é");
    QTest::newRow("200 ASCII characters keep 127")
        << QString(200, QLatin1Char('a')) << QString(127, QLatin1Char('a'));
    // é is two bytes: 63 of them fill 126 bytes, the 64th would be cut in half.
    QTest::newRow("200 é keep 63 whole characters") << QString(200, QChar(0xE9)) << QString(63, QChar(0xE9));
    // One ASCII byte first: 1 + 2 x 63 = 127 bytes exactly.
    QTest::newRow("cut lands on a boundary")
        << QLatin1Char('x') + QString(200, QChar(0xE9)) << QLatin1Char('x') + QString(63, QChar(0xE9));
    // € is three bytes: 42 fill 126.
    QTest::newRow("three-byte characters") << QString(100, QChar(0x20AC)) << QString(42, QChar(0x20AC));
    // This character is a surrogate pair, two QChars, so the QString constructor that repeats a
    // single QChar cannot build the row and the loops append it instead.
    const QString face = QString::fromUcs4(U"\U0001F600");
    QString faces;
    for (int i = 0; i < 40; ++i)
        faces += face;
    // Four bytes each: 31 characters take 124 bytes, and a 32nd would need 128, one more than the
    // limit.
    QString kept;
    for (int i = 0; i < 31; ++i)
        kept += face;
    QTest::newRow("four-byte characters") << faces << kept;
}

void TestCommentStyle::fontNameCut()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const TextStyleRecord record = TextStyleMapToRecord({{"font_name", name}, {"font_local_name", name}});
    QVERIFY(qstrlen(record.fontName) <= 127);
    QCOMPARE(QByteArray(record.fontName), stored.toUtf8());
    QCOMPARE(QByteArray(record.localFontName), stored.toUtf8());
    // Reading the record back shows that the cut left valid UTF-8; half a character would decode
    // to something other than the expected name.
    const QVariantMap back = TextStyleRecordToMap(record);
    QCOMPARE(back.value("font_name").toString(), stored);
    QCOMPARE(back.value("font_local_name").toString(), stored);
}

void TestCommentStyle::toolbarRoundTrip()
{
    const QVariantMap style = ToolbarStyle();
    const QVariantMap back = TextStyleRecordToMap(TextStyleMapToRecord(style));
    // Equal key lists come first, so the loop below cannot pass over a key that is present on one
    // side only.
    QCOMPARE(back.keys(), style.keys());
    for (const QString& key : style.keys()) {
        const QVariant sent = style.value(key);
        const QVariant got = back.value(key);
        // Types are not kept on the way back, so the comparison follows the type that was sent. A
        // bool true must return as int 1, while other numbers are compared as float, which also
        // suits the int alignment 3.
        if (sent.type() == QVariant::String)
            QCOMPARE(got.toString(), sent.toString());
        else if (sent.type() == QVariant::Bool)
            QCOMPARE(got, QVariant(int(sent.toBool())));
        else
            QCOMPARE(got.toFloat(), sent.toFloat());
    }
    // The record reads the flags back as int, the same on every field.
    QCOMPARE(back.value("bold").type(), QVariant::Int);
    QCOMPARE(back.value("italic"), QVariant(0));
}

void TestCommentStyle::recordToMapTypes()
{
    TextStyleRecord record = Zeroed();
    // A name that fills the whole field without a NUL is read up to the field's end only.
    std::memset(record.fontName, 'n', sizeof record.fontName);
    record.fontSize = 9;
    record.alignment = 1;
    record.bold = 7; // anything non-zero is on
    const QVariantMap map = TextStyleRecordToMap(record);
    // All 17 keys are present even though most fields of this record are zero.
    QCOMPARE(map.size(), 17);
    QCOMPARE(map.value("font_name").toString(), QString(128, QLatin1Char('n')));
    // The size must come back as a float, not a double; toFloat() alone would accept either.
    QCOMPARE(map.value("font_size").userType(), int(QMetaType::Float));
    QCOMPARE(map.value("font_size").toFloat(), 9.0f);
    QCOMPARE(map.value("alignment"), QVariant(1));
    QCOMPARE(map.value("bold"), QVariant(1));
    // A zero scale is passed on as it is, not replaced by the normal width of 1.
    QCOMPARE(map.value("char_scale").toFloat(), 0.0f);
}

// Each 8-bit channel is divided by 255, so 51 gives 0.2 and 128 gives about 0.502.
void TestCommentStyle::colorTriple_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<float>("red");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("blue");
    QTest::newRow("255,0,128") << QColor(255, 0, 128) << 1.0f << 0.0f << 128 / 255.0f;
    QTest::newRow("alpha plays no part") << QColor(255, 0, 128, 10) << 1.0f << 0.0f << 128 / 255.0f;
    QTest::newRow("black") << QColor(Qt::black) << 0.0f << 0.0f << 0.0f;
    QTest::newRow("grey 51") << QColor(51, 51, 51) << 0.2f << 0.2f << 0.2f;
}

void TestCommentStyle::colorTriple()
{
    QFETCH(QColor, color);
    QFETCH(float, red);
    QFETCH(float, green);
    QFETCH(float, blue);
    const PDFCORE_COLOR rgb = ColorToFloatRgb(color);
    QCOMPARE(rgb.red, red);
    QCOMPARE(rgb.green, green);
    QCOMPARE(rgb.blue, blue);
    // A second check against a literal, for the rows that expect a blue of 128 / 255. For the
    // other rows the right-hand side is true and the line passes.
    QVERIFY(qAbs(rgb.blue - 0.502f) < 0.001f || blue != 128 / 255.0f);
}

void TestCommentStyle::languageTables_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("font");
    QTest::newRow("German") << "German" << 1 << "Arial";
    QTest::newRow("English") << "English" << 2 << "Arial";
    QTest::newRow("Spanish") << "Spanish" << 3 << "Arial";
    QTest::newRow("French") << "French" << 4 << "Arial";
    QTest::newRow("Italian") << "Italian" << 5 << "Arial";
    QTest::newRow("Japanese") << "Japanese" << 6 << "";
    QTest::newRow("Korean") << "Korean" << 7 << "";
    QTest::newRow("Polish") << "Polish" << 8 << "Arial";
    QTest::newRow("Portuguese") << "Portuguese" << 9 << "Arial";
    QTest::newRow("Russian") << "Russian" << 10 << "Arial";
    QTest::newRow("Chinese") << "Chinese" << 11 << "";
    QTest::newRow("ChineseTW") << "ChineseTW" << 12 << "";
    QTest::newRow("empty") << "" << 2 << "Arial";
    // A name without a match gets the same answers as English, index 2 and Arial.
    QTest::newRow("unknown") << "Klingon" << 2 << "Arial";
    // Only the exact spelling matches: "german" gets the fallback 2, not German's 1.
    QTest::newRow("case matters") << "german" << 2 << "Arial";
}

void TestCommentStyle::languageTables()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    QFETCH(QString, font);
    QCOMPARE(GetLanguageIndex(language), index);
    QCOMPARE(GetLanguageFontName(language), font);
}

void TestCommentStyle::stampCodes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    // Indexes 2 to 23 each have a code of their own, in no order that could be computed, so each
    // pair is written out. Those outside, including the neighbours 1 and 24 and a negative one,
    // give 0.
    const int codes[][2] = {{2, 7},   {3, 14},  {4, 10},  {5, 2},   {6, 11},  {7, 17},  {8, 4},
                            {9, 8},   {10, 9},  {11, 16}, {12, 15}, {13, 24}, {14, 28}, {15, 27},
                            {16, 25}, {17, 26}, {18, 19}, {19, 23}, {20, 22}, {21, 20}, {22, 21},
                            {23, 18}, {1, 0},   {24, 0},  {-1, 0},  {0, 0},   {1000, 0}};
    for (const auto& row : codes)
        QTest::addRow("index %d", row[0]) << row[0] << row[1];
}

void TestCommentStyle::stampCodes()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QCOMPARE(GetStampTypeCode(index), code);
}

// A text pasted onto a page becomes a text block in the view's default style: normal character
// width and black text, not a block a hundred times wider or a colour thrown off its scale.
void TestCommentStyle::pastedTextBlockKeepsItsSize()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    ElementModule* elements = fixture.Core().GetElementModule();
    // The module counts pages from 1 and the document from 0, so page 1 here is page 0 in the
    // rectangle query below.
    const PDFCORE_PAGE_ELEMENT element = elements->AddTextBlockWithText(1, QStringLiteral("Korvan"));
    // Kind 0 means that no element was made; element.index is only worth using after this check.
    QVERIFY(element.kind != 0);
    PDFCORE_RECT rect{};
    QVERIFY(fixture.Document().GetTextBlockRectByIndex(0, element.index, &rect));
    // Six letters at 12 points are about 40 points wide.
    const float width = rect.right - rect.left;
    // The wide band leaves room for differences in font metrics, yet a character scale of 100
    // instead of 1 would give about 4000 points and fail, as would a block of no width.
    QVERIFY2(width > 20 && width < 80, qPrintable(QString::number(width)));
}

// The moc include below must stay: the Q_OBJECT class is defined in this .cpp, so its generated
// code has to be compiled here.
KVTEST_MAIN(TestCommentStyle)
#include "comment_style.moc"
