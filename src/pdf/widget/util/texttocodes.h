#pragma once
// Typed or pasted text as the engine's character codes, for every in-place text editor (text blocks
// and typewriter comments): one code per UTF-16 unit, so a character beyond U+FFFF goes as its
// surrogate pair and the engine joins the two halves; a line break (carriage return, line feed, or
// a carriage return and line feed together) is one code 10.

#include "oxpdf_global.h"

#include <QString>
#include <QVector>

OXPDF_EXPORT QVector<int> TextToCodes(const QString& text);
