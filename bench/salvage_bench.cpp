// How many damaged files still show their first page: through the engine layer, through
// "mutool draw" and through poppler's "pdftoppm", in one run over the same copies.
//
//   salvage_bench [file.pdf ...]   (defaults: every PDF of the documentation on this machine that
//                                   is listed below and present; .pdf.gz files are unpacked first)
//
// Every document gives the same damaged copies: cut at 5, 50, 95 and 99 percent of its length;
// six single bytes turned over (at 1/7 ... 6/7 of the length); the trailer removed; one object in
// the middle of the file removed; the header line removed; startxref pointing elsewhere; the last
// cross-reference section garbled; 4 KB in the middle zeroed; and four copies with three single
// bytes turned over at random places in the last 10 percent of the file (where the trailer, the
// cross-reference table and, from many writers, the catalog and the page tree lie; seeded, so every
// run damages the same bytes). A copy counts as shown when page 1 renders. The table ends with the
// count per kind of damage.

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

const char* const kDefaultFiles[] = {"/usr/share/doc/c++-annotations/cplusplus.pdf",
                                     "/usr/share/doc/libtasn1-doc/libtasn1.pdf",
                                     "/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf",
                                     "/usr/share/doc/lilypond/html/Documentation/notation.pdf",
                                     "/usr/share/cups/data/default-testpage.pdf",
                                     "/usr/share/cups/data/form_english.pdf",
                                     "/usr/share/doc/gnucobol3/gnucobol.pdf.gz",
                                     "/usr/share/doc/nettle-dev/nettle.pdf.gz",
                                     "/usr/share/doc/fontconfig/fontconfig-user.pdf.gz",
                                     "/usr/share/doc/bzip2/manual.pdf.gz",
                                     "/usr/share/doc/zlib1g-dev/crc-doc.1.0.pdf.gz",
                                     "/usr/share/doc/valgrind/valgrind_manual.pdf.gz"};

struct Tally
{
    int total = 0, ours = 0, mutool = 0, pdftoppm = 0;
};

struct Damage
{
    QString name;
    QByteArray bytes;
};

std::vector<Damage> DamagedCopies(const QByteArray& original)
{
    std::vector<Damage> copies;
    const int size = original.size();
    for (int percent : {5, 50, 95})
        copies.push_back(
            {QStringLiteral("cut at %1%").arg(percent), original.left(int(qint64(size) * percent / 100))});
    for (int k = 1; k <= 6; ++k) {
        QByteArray flipped = original;
        const int at = int(qint64(size) * k / 7);
        flipped[at] = char(~flipped[at]);
        copies.push_back({QStringLiteral("byte %1/7 flipped").arg(k), flipped});
    }
    // Files with a cross-reference stream have no trailer keyword: their pointer to it goes.
    int cut = original.lastIndexOf("trailer");
    if (cut < 0)
        cut = original.lastIndexOf("startxref");
    copies.push_back({QStringLiteral("trailer removed"), cut > 0 ? original.left(cut) : original});
    // The first whole object that starts after the middle of the file.
    QByteArray removed = original;
    const int start = original.indexOf(" 0 obj", size / 2);
    const int lineStart = start > 0 ? original.lastIndexOf('\n', start) + 1 : -1;
    const int end = start > 0 ? original.indexOf("endobj", start) : -1;
    if (lineStart > 0 && end > lineStart)
        removed.remove(lineStart, end + 6 - lineStart);
    copies.push_back({QStringLiteral("one object removed"), removed});
    copies.push_back({QStringLiteral("cut at 99%"), original.left(int(qint64(size) * 99 / 100))});
    QByteArray headless = original;
    headless.remove(0, original.indexOf('\n') + 1);
    copies.push_back({QStringLiteral("header removed"), headless});
    // startxref names an offset in the middle of the file; the last section is garbled.
    QByteArray pointer = original;
    const int startxref = original.lastIndexOf("startxref");
    const int xrefAt =
        startxref > 0 ? original.mid(startxref + 9, 24).trimmed().split('\n').first().toInt() : -1;
    if (startxref > 0) {
        const int numberAt = original.indexOf(QByteArray::number(xrefAt), startxref);
        if (numberAt > 0)
            pointer.replace(
                numberAt, QByteArray::number(xrefAt).size(),
                QByteArray::number(size / 2).rightJustified(QByteArray::number(xrefAt).size(), '0'));
    }
    copies.push_back({QStringLiteral("startxref wrong"), pointer});
    QByteArray garbled = original;
    if (xrefAt > 0 && xrefAt < size)
        for (int at = xrefAt + 40; at < std::min(size - 40, xrefAt + 400); at += 23)
            garbled[at] = char(garbled[at] ^ 0x5a);
    copies.push_back({QStringLiteral("last xref garbled"), garbled});
    QByteArray zeroed = original;
    for (int at = size / 2; at < std::min(size, size / 2 + 4096); ++at)
        zeroed[at] = 0;
    copies.push_back({QStringLiteral("4 KB zeroed"), zeroed});
    QRandomGenerator random{quint32(size)};
    const int tail = size - int(qint64(size) * 90 / 100);
    for (int copy = 0; copy < 4 && tail > 0; ++copy) {
        QByteArray flipped = original;
        for (int flip = 0; flip < 3; ++flip) {
            const int at = size - tail + int(random.bounded(tail));
            flipped[at] = char(~flipped[at]);
        }
        copies.push_back({QStringLiteral("3 bytes flipped, last 10%"), flipped});
    }
    return copies;
}

bool OursShowsFirstPage(const QString& path)
{
    PdfDocument doc(true);
    if (doc.LoadFile(QFile::encodeName(path).constData(), "") != 0)
        return false;
    return doc.RenderPageBitmap(0, 4, 0.5f, 0, nullptr, 0, nullptr) != nullptr;
}

// The tool ran to its end and left a picture of page 1.
bool ToolShowsFirstPage(const QString& program, const QStringList& arguments, const QString& output)
{
    QFile::remove(output);
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(120000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0 && QFileInfo(output).size() > 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PDFCORE_INIT_INFO init{};
    PDFCORE_Init(&init);
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    if (files.isEmpty())
        for (const char* file : kDefaultFiles)
            if (QFileInfo::exists(QString::fromLatin1(file)))
                files << QString::fromLatin1(file);
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dir;
    int total = 0, ours = 0, mu = 0, poppler = 0;
    std::map<QString, Tally> kinds;
    std::printf("%-28s %-22s %5s %7s %9s\n", "document", "damage", "ours", "mutool", "pdftoppm");
    for (const QString& file : files) {
        QByteArray original;
        if (file.endsWith(QStringLiteral(".gz"))) {
            QProcess gunzip;
            gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), file});
            if (gunzip.waitForFinished(60000))
                original = gunzip.readAllStandardOutput();
        } else {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly))
                original = in.readAll();
        }
        if (original.isEmpty()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            continue;
        }
        int serial = 0;
        for (const Damage& damage : DamagedCopies(original)) {
            const QString path = dir.filePath(QStringLiteral("copy%1.pdf").arg(++serial));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(damage.bytes) != damage.bytes.size())
                continue;
            out.close();
            const bool a = OursShowsFirstPage(path);
            const QString muOut = dir.filePath(QStringLiteral("mu.png"));
            const bool b = !mutool.isEmpty() &&
                           ToolShowsFirstPage(mutool,
                                              {QStringLiteral("draw"), QStringLiteral("-q"),
                                               QStringLiteral("-r"), QStringLiteral("36"),
                                               QStringLiteral("-o"), muOut, path, QStringLiteral("1")},
                                              muOut);
            const QString popplerPrefix = dir.filePath(QStringLiteral("pp"));
            const bool c =
                !pdftoppm.isEmpty() &&
                ToolShowsFirstPage(pdftoppm,
                                   {QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("1"),
                                    QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-r"),
                                    QStringLiteral("36"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), path, popplerPrefix},
                                   popplerPrefix + QStringLiteral(".png"));
            ++total;
            ours += a;
            mu += b;
            poppler += c;
            Tally& kind = kinds[damage.name];
            kind.total += 1;
            kind.ours += a;
            kind.mutool += b;
            kind.pdftoppm += c;
            std::printf("%-28s %-22s %5s %7s %9s\n", qPrintable(QFileInfo(file).fileName().left(28)),
                        qPrintable(damage.name), a ? "yes" : "no", b ? "yes" : "no", c ? "yes" : "no");
            std::fflush(stdout);
        }
    }
    std::printf("\n%-22s %6s %5s %7s %9s\n", "damage", "copies", "ours", "mutool", "pdftoppm");
    for (const auto& kind : kinds)
        std::printf("%-22s %6d %5d %7d %9d%s\n", qPrintable(kind.first), kind.second.total, kind.second.ours,
                    kind.second.mutool, kind.second.pdftoppm,
                    kind.second.ours < std::max(kind.second.mutool, kind.second.pdftoppm) ? "  <- behind"
                                                                                          : "");
    std::printf("\npage 1 shown, of %d damaged copies: ours %d, mutool %d%s, pdftoppm %d%s\n", total, ours,
                mu, mutool.isEmpty() ? " (not installed)" : "", poppler,
                pdftoppm.isEmpty() ? " (not installed)" : "");
    return 0;
}
