#pragma once
// Text styles in the two forms they travel in: the style map that the text toolbar, the view and the
// editing modules pass around, and the engine's fixed record. These conversions are the only ones;
// every engine colour goes through ColorToFloatRgb.

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QColor>
#include <QString>
#include <QVariantMap>

class QComboBox;
class QFontComboBox;

// Keys: "font_name", "font_local_name", "font_size", "red", "green", "blue" (0.0 to 1.0), "bold",
// "italic", "underline", "strikethrough", "superscript", "subscript", "char_scale" (1.0 normal),
// "char_spacing", "alignment" (0 left, 1 centre, 2 right, 3 justify), "line_gap", "para_gap".
using TextStyleMap = QVariantMap;

// A missing key gives the empty string, 0.0, 0 or false. Names are stored as UTF-8, cut at a
// character boundary to fit the record's 127 bytes.
OXPDF_EXPORT TextStyleRecord TextStyleMapToRecord(const QVariantMap& style);
// All seventeen keys: names as QString, numbers as float, flags and alignment as int.
OXPDF_EXPORT QVariantMap TextStyleRecordToMap(const TextStyleRecord& record);
// Each 8-bit channel divided by 255; alpha is dropped.
OXPDF_EXPORT PDFCORE_COLOR ColorToFloatRgb(const QColor& color);

// Writes name into a NUL-terminated 128-byte engine field as UTF-8, never splitting a character.
OXPDF_EXPORT void CopyFontName(char (&field)[128], const QString& name);
// Reads such a field back, stopping at the NUL or the field's end.
OXPDF_EXPORT QString ReadFontName(const char (&field)[128]);

// A text's font as a family box shows it: the engine's family of a font name read from a page
// ("ABCDEF+" prefix and style dropped: "CenturySchL-Roma" is "CenturySchL"), shown by that name even
// when the family is not installed. The box's signals are the caller's to block.
OXPDF_EXPORT void ShowFontFamily(QFontComboBox* box, const QString& fontName);
// A size as a size box shows it (to two decimals), added to its list when the list lacks it.
OXPDF_EXPORT void ShowFontSize(QComboBox* box, float size);

// A new standard stamp's text font for a user-interface language: empty (the engine's own CJK
// font) for the Chinese, Japanese and Korean languages, "Arial" for every other name.
OXPDF_EXPORT QString GetLanguageFontName(const QString& language);
// The engine's language number of a stamp; 2 (English) for a name it does not know.
OXPDF_EXPORT int GetLanguageIndex(const QString& language);
// The engine's stamp code of a stamp chooser index 2 to 23; 0 for any other index.
OXPDF_EXPORT int GetStampTypeCode(int index);
