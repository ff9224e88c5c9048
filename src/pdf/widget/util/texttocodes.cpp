#include "texttocodes.h"

QVector<int> TextToCodes(const QString& text)
{
    QVector<int> codes;
    codes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const ushort unit = text.at(i).unicode();
        if (unit == '\r') {
            codes.append(10);
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            codes.append(unit == '\n' ? 10 : int(unit));
        }
    }
    return codes;
}
