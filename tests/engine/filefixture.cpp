/*
 * Builds small PDF files as text in memory and checks saved ones. Object bodies go into a list
 * whose order fixes their numbers; from there the page-tree document or the object-stream
 * assembler makes the finished bytes, which can then be written to a path. For the checks, a saved
 * file is handed to qpdf as a child process, while page text is read through the engine.
 */
#include "filefixture.h"

#include "pdffixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QVector>

namespace FileFixture {

QByteArray StreamObject(const QByteArray& data, const QByteArray& extra)
{
    // /Length counts data alone: the line break put before endstream is not part of it, so "abc"
    // gives /Length 3.
    return "<< /Length " + QByteArray::number(data.size()) + extra + " >>\nstream\n" + data + "\nendstream";
}

QByteArray Ref(int num)
{
    return QByteArray::number(num) + " 0 R";
}

QByteArray Text(const QByteArray& text)
{
    // The text lands unescaped in a PDF string, so a caller must escape backslashes and unbalanced
    // parentheses itself.
    return "BT /F1 20 Tf 30 100 Td (" + text + ") Tj ET\n";
}

QByteArray TreeDoc::Kids() const
{
    QByteArray kids;
    for (int i = 0; i < pages; ++i)
        kids += Ref(PageObject(i)) + " ";
    return kids.trimmed();
}

QByteArray TreeDoc::Bytes() const
{
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog " + (rootDict.isEmpty() ? QByteArray() : "/Pages 2 0 R ") + catalogExtra +
                   ">>";
    QByteArray root = rootDict;
    root.replace("%KIDS%", Kids());
    // Without a root dictionary the slot is still filled: leaving it out would move the font from
    // 3 to 2 and shift the page objects away from PageObject().
    objects << (root.isEmpty() ? QByteArray("<< /Unrelated true >>") : root);
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int i = 0; i < pages; ++i) {
        // A box entry that is present but empty differs from a missing one: it drops the
        // /MediaBox, where a missing one brings in the default.
        objects << "<< /Type /Page /Parent " + pageParent.value(i, parent) + ' ' +
                       pageBox.value(i, "/MediaBox [0 0 300 200]") + " /Contents " + Ref(PageObject(i) + 1) +
                       " /Resources << /Font << /F1 3 0 R >> >> " + pageExtra.value(i) + ">>";
        objects << pageContent.value(
            i, StreamObject("BT /F1 20 Tf 30 100 Td (Page " + QByteArray::number(i + 1) + ") Tj ET"));
    }
    for (QByteArray object : extra)
        objects << object.replace("%KIDS%", Kids());
    return PdfFixtures::AssemblePdf(objects, 1);
}

PdfPageRange Range(int from, int to)
{
    PdfPageRange range{};
    range.from = from;
    range.to = to;
    return range;
}

QByteArray AssembleWithObjectStream(const QList<QByteArray>& objects, const QList<int>& packed)
{
    const int stream = objects.size() + 1;
    const int xref = stream + 1;
    QByteArray header;
    QByteArray packedBodies;
    // Each pair holds an object number and its offset counted from /First, so the offset is taken
    // before the body is appended. Packing only object 2 gives "2 0 " and a line break, hence
    // /First 5.
    for (int num : packed) {
        header += QByteArray::number(num) + ' ' + QByteArray::number(packedBodies.size()) + ' ';
        packedBodies += objects[num - 1] + '\n';
    }
    header += '\n';
    QByteArray out = "%PDF-1.5\n";
    QVector<int> offsets(xref + 1, 0);
    auto write = [&](int num, const QByteArray& body) {
        offsets[num] = out.size();
        out += QByteArray::number(num) + " 0 obj\n" + body + "\nendobj\n";
    };
    for (int num = 1; num <= objects.size(); ++num)
        if (!packed.contains(num))
            write(num, objects[num - 1]);
    write(stream,
          StreamObject(header + packedBodies, " /Type /ObjStm /N " + QByteArray::number(packed.size()) +
                                                  " /First " + QByteArray::number(header.size())));
    // The table lists itself, so its own offset must be known before the rows are built; write()
    // cannot be used, as it needs the finished body.
    offsets[xref] = out.size();
    // Rows of 1 + 4 + 1 bytes: type, offset (or object stream), generation (or index in it).
    QByteArray rows;
    // The field goes out high byte first: 300 becomes 00 00 01 2c. The last column is a single
    // byte, so packed may list at most 256 objects.
    auto row = [&rows](int type, quint32 field, int last) {
        rows += char(type);
        for (int shift = 24; shift >= 0; shift -= 8)
            rows += char((field >> shift) & 0xff);
        rows += char(last);
    };
    row(0, 0, 0xff);
    for (int num = 1; num <= xref; ++num) {
        const int index = packed.indexOf(num);
        if (index >= 0)
            row(2, quint32(stream), index);
        else
            row(1, quint32(offsets[num]), 0);
    }
    out +=
        QByteArray::number(xref) + " 0 obj\n" +
        StreamObject(rows, " /Type /XRef /Size " + QByteArray::number(xref + 1) + " /W [1 4 1] /Root 1 0 R") +
        "\nendobj\nstartxref\n" + QByteArray::number(offsets[xref]) + "\n%%EOF\n";
    return out;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString Qpdf()
{
    return QStandardPaths::findExecutable(QStringLiteral("qpdf"));
}

bool QpdfAccepts(const QString& path, QString* output)
{
    QProcess qpdf;
    qpdf.start(Qpdf(), {QStringLiteral("--check"), path});
    // A qpdf that fails to start or runs past 60 seconds counts as a rejection, and output then
    // keeps its earlier value.
    if (!qpdf.waitForFinished(60000))
        return false;
    *output = QString::fromLocal8Bit(qpdf.readAll());
    return qpdf.exitStatus() == QProcess::NormalExit && (qpdf.exitCode() == 0);
}

QByteArray Decompressed(const QString& path, const QString& scratch)
{
    QProcess qpdf;
    qpdf.start(Qpdf(), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path, scratch});
    if (!qpdf.waitForFinished(60000))
        return QByteArray();
    QFile file(scratch);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PageText(PdfDocument& doc, int page)
{
    QString out;
    const PdfPageTextPtr text = doc.CreatePageText(page);
    if (!text)
        return out;
    for (int line = 0; line < PDFCORE_GetPageTextLineCount(text.get()); ++line) {
        if (line)
            out += QLatin1Char('\n');
        for (int g = 0; g < PDFCORE_GetPageTextLineGlyphCount(text.get(), line); ++g) {
            PDFCORE_TEXT_GLYPH glyph{};
            if (PDFCORE_GetPageTextGlyph(text.get(), line, g, &glyph) != 1)
                continue;
            // One glyph can stand for several characters, a ligature for instance; entries of zero
            // or below add nothing.
            for (const int32_t code : glyph.codes)
                if (code > 0)
                    out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
    }
    return out;
}

} // namespace FileFixture
