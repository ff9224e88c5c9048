#pragma once
// Office files written by the tests themselves, and reading back what a conversion made.

#include <QString>
#include <QStringList>

namespace OfficeFixtures {

// A Word (DOCX) file of one paragraph per text.
bool WriteDocx(const QString& path, const QStringList& paragraphs);
// The names of the entries of a zip-based office file (empty when it is not one).
QStringList ZipEntries(const QString& path);
// pdftotext of a PDF, spaces and line breaks made single spaces.
QString PdfWords(const QString& path);
// Whether the words of expected appear in text in that order (other words may stand between).
bool HasWordsInOrder(const QString& text, const QString& expected);

} // namespace OfficeFixtures
