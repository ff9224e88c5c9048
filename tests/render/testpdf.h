#pragma once

#include <QSizeF>
#include <QString>

// Writes a small PDF whose pages carry text, hairline rules and coloured boxes at fractional
// positions, so that renders of different clips of a page can be compared pixel by pixel.
bool WriteTestPdf(const QString& path, int pageCount, const QSizeF& pageSize);
