/*
 * Turns a text style from its keyed map into the engine's fixed record and back, with one set of
 * key constants so that both directions agree on each name. Font names enter the record's byte
 * fields through CopyFontName and leave them through ReadFontName. Beside the conversions stand
 * two helpers that make a combo box show a value its list may lack, and three stamp lookups that
 * answer with a default for unknown input. Only constants and constant tables outlive a call.
 */
#include "textstylemap.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QStringListModel>

#include <QByteArray>
#include <QHash>

#include <cstring>

namespace {

const QString kFontName = QStringLiteral("font_name");
const QString kLocalName = QStringLiteral("font_local_name");
const QString kFontSize = QStringLiteral("font_size");
const QString kRed = QStringLiteral("red");
const QString kGreen = QStringLiteral("green");
const QString kBlue = QStringLiteral("blue");
const QString kBold = QStringLiteral("bold");
const QString kItalic = QStringLiteral("italic");
const QString kUnderline = QStringLiteral("underline");
const QString kStrike = QStringLiteral("strikethrough");
const QString kSuperscript = QStringLiteral("superscript");
const QString kSubscript = QStringLiteral("subscript");
const QString kCharScale = QStringLiteral("char_scale");
const QString kCharSpacing = QStringLiteral("char_spacing");
const QString kAlignment = QStringLiteral("alignment");
const QString kLineGap = QStringLiteral("line_gap");
const QString kParaGap = QStringLiteral("para_gap");

float Float(const QVariantMap& style, const QString& key)
{
    return style.value(key).toFloat();
}

// Reduces whatever QVariant reads as true to exactly 1, so an int 5 in the map is stored as 1.
int32_t Flag(const QVariantMap& style, const QString& key)
{
    return style.value(key).toBool() ? 1 : 0;
}

} // namespace

void CopyFontName(char (&field)[128], const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    // The field comes in by reference, so sizeof gives 128, not a pointer's size; one byte is kept
    // back for the NUL.
    int length = qMin(utf8.size(), int(sizeof field) - 1);
    // A cut inside a multi-byte character moves back to the start of that character.
    if (length < utf8.size()) {
        // length is the index of the first byte left out. With 126 ASCII letters before a two-byte
        // character it starts at 127, finds a continuation byte (binary 10xxxxxx) there and steps
        // back to 126, so the character is dropped whole.
        while (length > 0 && (uchar(utf8.at(length)) & 0xC0) == 0x80)
            --length;
    }
    // Zeroing the whole field first supplies the NUL, since the copy below fills at most 127
    // bytes, and leaves no old bytes behind a shorter name.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, utf8.constData(), size_t(length));
}

QString ReadFontName(const char (&field)[128])
{
    // The bound stops the read after 128 bytes when a field is full and has no NUL.
    return QString::fromUtf8(field, int(qstrnlen(field, sizeof field)));
}

TextStyleRecord TextStyleMapToRecord(const QVariantMap& style)
{
    TextStyleRecord record;
    // Starts from zeros, so that a member not assigned below does not hold an indeterminate value.
    std::memset(&record, 0, sizeof record);
    CopyFontName(record.fontName, style.value(kFontName).toString());
    CopyFontName(record.localFontName, style.value(kLocalName).toString());
    record.fontSize = Float(style, kFontSize);
    record.red = Float(style, kRed);
    record.green = Float(style, kGreen);
    record.blue = Float(style, kBlue);
    record.bold = Flag(style, kBold);
    record.italic = Flag(style, kItalic);
    record.underline = Flag(style, kUnderline);
    record.strikethrough = Flag(style, kStrike);
    record.superscript = Flag(style, kSuperscript);
    record.subscript = Flag(style, kSubscript);
    record.charScale = Float(style, kCharScale);
    record.charSpacing = Float(style, kCharSpacing);
    record.alignment = style.value(kAlignment).toInt();
    record.lineGap = Float(style, kLineGap);
    record.paragraphGap = Float(style, kParaGap);
    return record;
}

QVariantMap TextStyleRecordToMap(const TextStyleRecord& record)
{
    return QVariantMap{{kFontName, ReadFontName(record.fontName)},
                       {kLocalName, ReadFontName(record.localFontName)},
                       {kFontSize, record.fontSize},
                       {kRed, record.red},
                       {kGreen, record.green},
                       {kBlue, record.blue},
                       {kBold, int(record.bold != 0)},
                       {kItalic, int(record.italic != 0)},
                       {kUnderline, int(record.underline != 0)},
                       {kStrike, int(record.strikethrough != 0)},
                       {kSuperscript, int(record.superscript != 0)},
                       {kSubscript, int(record.subscript != 0)},
                       {kCharScale, record.charScale},
                       {kCharSpacing, record.charSpacing},
                       {kAlignment, int(record.alignment)},
                       {kLineGap, record.lineGap},
                       {kParaGap, record.paragraphGap}};
}

PDFCORE_COLOR ColorToFloatRgb(const QColor& color)
{
    // The float divisor matters: an integer division would give 0 for every channel below 255.
    // Here 128 becomes about 0.502.
    return PDFCORE_COLOR{color.red() / 255.0f, color.green() / 255.0f, color.blue() / 255.0f};
}

void ShowFontFamily(QFontComboBox* box, const QString& fontName)
{
    // The engine's family of the name: the one it takes a bold or italic sibling from.
    const QByteArray name = fontName.toUtf8();
    // Asked twice: the call without a buffer gives the byte count, the second fills an array of
    // that size.
    QByteArray bytes(PDFCORE_GetFontFamilyName(name.constData(), nullptr, 0), '\0');
    PDFCORE_GetFontFamilyName(name.constData(), bytes.data(), bytes.size());
    const QString family = QString::fromUtf8(bytes);
    // Setting the font fills the box's list anew (installed families only), with the nearest
    // installed family chosen; a family the page embeds but the system lacks is added to it.
    box->setCurrentFont(QFont(family));
    auto* model = qobject_cast<QStringListModel*>(box->model());
    // Done when there is no family to show, no string list to add one to, or the box has already
    // settled on the family itself.
    if (family.isEmpty() || !model || box->currentText().compare(family, Qt::CaseInsensitive) == 0)
        return;
    // MatchFixedString ignores case, as the comparison above does, so a family listed in other
    // capitals is chosen, not added twice.
    const int found = box->findText(family, Qt::MatchFixedString);
    if (found >= 0) {
        box->setCurrentIndex(found);
        return;
    }
    model->insertRow(0);
    model->setData(model->index(0), family);
    // The new row pushed the earlier choice down by one, so the added family has to be chosen
    // explicitly.
    box->setCurrentIndex(0);
}

void ShowFontSize(QComboBox* box, float size)
{
    // Rounds to hundredths and drops trailing zeros: 10.456 becomes "10.46" and 11.999 becomes
    // "12", which matches a plain list entry.
    const QString text = QString::number(qRound(double(size) * 100) / 100.0, 'g', 6);
    if (box->findText(text) < 0) {
        int at = 0;
        // Finds the first entry that is not smaller, which keeps an ascending list ascending: 12.5
        // goes between 12 and 14.
        while (at < box->count() && box->itemText(at).toDouble() < text.toDouble())
            ++at;
        box->insertItem(at, text);
    }
    // Comes after the insertion because a box that is not editable can only choose a text its list
    // holds.
    box->setCurrentText(text);
}

QString GetLanguageFontName(const QString& language)
{
    // The match is exact and case-sensitive: "japanese" would get "Arial".
    static const QStringList kEngineFont{QStringLiteral("Japanese"), QStringLiteral("Korean"),
                                         QStringLiteral("Chinese"), QStringLiteral("ChineseTW")};
    return kEngineFont.contains(language) ? QString() : QStringLiteral("Arial");
}

int GetLanguageIndex(const QString& language)
{
    static const QHash<QString, int> kIndex{
        {QStringLiteral("German"), 1},   {QStringLiteral("English"), 2},  {QStringLiteral("Spanish"), 3},
        {QStringLiteral("French"), 4},   {QStringLiteral("Italian"), 5},  {QStringLiteral("Japanese"), 6},
        {QStringLiteral("Korean"), 7},   {QStringLiteral("Polish"), 8},   {QStringLiteral("Portuguese"), 9},
        {QStringLiteral("Russian"), 10}, {QStringLiteral("Chinese"), 11}, {QStringLiteral("ChineseTW"), 12}};
    return kIndex.value(language, 2);
}

int GetStampTypeCode(int index)
{
    // Chooser indexes 2 to 23 in order.
    static const int kCodes[] = {7,  14, 10, 2,  11, 17, 4,  8,  9,  16, 15,
                                 24, 28, 27, 25, 26, 19, 23, 22, 20, 21, 18};
    // The table's 22 entries answer indexes 2 to 23, so this range must change with it. Index 2
    // reads entry 0 (code 7) and index 23 reads entry 21 (code 18).
    if (index < 2 || index > 23)
        return 0;
    return kCodes[index - 2];
}
