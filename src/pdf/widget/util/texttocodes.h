#pragma once
// Typed or pasted text as the character codes the engine's typing calls take, for every in-place
// text editor (text blocks and typewriter comments): a surrogate pair becomes one code point, so a
// character beyond U+FFFF survives; a half of a pair split over two inputs goes as it is (the
// engine joins the halves); each line break (carriage return and line feed together, a lone
// carriage return or a lone line feed) is one code 10.

#include "oxpdf_global.h"

#include <QString>
#include <QVector>

OXPDF_EXPORT QVector<int> TextToCodes(const QString& text);
