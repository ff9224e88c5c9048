/*
 * Walks the UTF-16 units once, looking one unit ahead, so there are never more codes than units
 * and the reserved room suffices.
 */
#include "texttocodes.h"

QVector<int> TextToCodes(const QString& text)
{
    QVector<int> codes;
    codes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit == QLatin1Char('\r')) {
            // Skips the line feed of a pair: "a\r\nb" gives 97, 10, 98.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            codes.append(10);
        } else if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codes.append(int(QChar::surrogateToUcs4(unit, text.at(i + 1))));
            ++i;
        } else {
            codes.append(unit == QLatin1Char('\n') ? 10 : int(unit.unicode()));
        }
    }
    return codes;
}
