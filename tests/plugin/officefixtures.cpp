/*
 * Builds a minimal DOCX package for tests and reads converted files back for comparison. The
 * writer turns the texts into one XML body, then passes the three package parts through one entry
 * helper that reports failure as false. The readers return plain strings and lists, so a PDF's
 * text can go straight into the ordered word search. Calls share nothing but the files at the
 * given paths.
 */
#include "officefixtures.h"

#include <QProcess>
#include <quazip.h>
#include <quazipfile.h>

namespace OfficeFixtures {

namespace {

// The archive must already be open for creating; entries are written one at a time, each finished
// before the next begins.
bool addEntry(QuaZip& zip, const QString& name, const QByteArray& data)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    const bool written = file.write(data) == data.size();
    file.close();
    // The error code is read after the close, because finishing an entry can fail even when the
    // write took all bytes.
    return written && file.getZipError() == 0;
}

} // namespace

bool WriteDocx(const QString& path, const QStringList& paragraphs)
{
    QByteArray body;
    // Escaping keeps the XML well formed: "a<b" is stored as "a&lt;b". An empty list gives an
    // empty body.
    for (const QString& text : paragraphs)
        body +=
            "<w:p><w:r><w:t xml:space=\"preserve\">" + text.toHtmlEscaped().toUtf8() + "</w:t></w:r></w:p>";
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // The chain stops at the first part that fails, but the archive is still closed below.
    const bool ok =
        addEntry(zip, QStringLiteral("[Content_Types].xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                 "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                 "<Default Extension=\"rels\" "
                 "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                 "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>") &&
        addEntry(zip, QStringLiteral("_rels/.rels"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>") &&
        addEntry(
            zip, QStringLiteral("word/document.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                body + "</w:body></w:document>");
    // Closing writes the zip's central directory, so success is known only afterwards.
    zip.close();
    return ok && zip.getZipError() == 0;
}

QStringList ZipEntries(const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return {};
    const QStringList names = zip.getFileNameList();
    zip.close();
    return names;
}

QString PdfWords(const QString& path)
{
    QProcess p;
    // The "-" makes pdftotext print to standard output instead of a file. If it cannot be started,
    // the result is an empty string.
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

bool HasWordsInOrder(const QString& text, const QString& expected)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int at = 0;
    // One forward pass: for text "a b c" and expected "a c", at goes to 1 after "a", skips "b" and
    // ends at 3. An empty expected gives true.
    for (const QString& word : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        while (at < words.size() && words.at(at) != word)
            ++at;
        if (at == words.size())
            return false;
        // Stepping past the match means a repeated word needs its own occurrence: "a a" is not
        // found in "a b".
        ++at;
    }
    return true;
}

} // namespace OfficeFixtures
