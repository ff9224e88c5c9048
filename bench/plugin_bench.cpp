// Seconds per page of the converter plug-in (the built program, started as the converter window
// starts it) on a real document: PDF to PNG at 96 and 200 dpi, and compression at each level.
//   plugin_bench [file.pdf] [pages]   (defaults: cplusplus.pdf of c++-annotations, its first 50 pages
//                                      for the pictures; compression always takes the whole file)

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

// The same value goes into the conf file written by main and into the signature runTool computes,
// so both have to use this constant.
const QString kKey = QStringLiteral("BenchSignKey12345678");

// Encodes the UTF-8 bytes of the path, so spaces and non-ASCII letters travel on the command line
// as plain ASCII: "/tmp/a" becomes "L3RtcC9h".
QString b64(const QString& path)
{
    return QString::fromLatin1(path.toUtf8().toBase64());
}

// Runs one conversion; answers the seconds it took, or -1 when it failed.
double runTool(const QString& conf, const QStringList& body, const QString& output)
{
    const QString out = b64(output);
    // The digest covers the encoded output path, exactly the string passed after -o, with the key
    // on both sides; hashing the plain path would give a different signature.
    const QString sign = QString::fromLatin1(
        QCryptographicHash::hash((kKey + out + kKey).toUtf8(), QCryptographicHash::Md5).toHex());
    QProcess process;
    QElapsedTimer timer;
    // Started before the process is, so the result includes launching the program as well as the
    // conversion.
    timer.start();
    process.start(QStringLiteral(KORVAN_PLUGIN_PROGRAM), QStringList{"-Dfile.encoding=UTF-8", "-jar", conf} +
                                                             body + QStringList{"-o", out, "-sign", sign});
    if (!process.waitForStarted(60000))
        return -1;
    // The plug-in reads its passwords from standard input until it is closed.
    process.closeWriteChannel();
    // -1 waits without a time limit, because a large document may take long; only the start above
    // is bounded, at 60 seconds.
    if (!process.waitForFinished(-1))
        return -1;
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        fprintf(stderr, "failed: %s\n", process.readAllStandardOutput().constData());
        return -1;
    }
    return timer.elapsed() / 1000.0;
}

// Asks qpdf for the count. If it cannot run or prints no number, toInt gives 0, which main treats
// as an unreadable document.
int pageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), pdf});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed().toInt();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString pdf =
        args.size() > 1 ? args.at(1) : QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
    const int total = pageCount(pdf);
    if (total <= 0) {
        fprintf(stderr, "cannot read %s\n", qPrintable(pdf));
        return 1;
    }
    // The request is capped at the document's length: a 30-page file with the default of 50
    // converts pages 1-30, and the time is divided by 30.
    const int pictures = qMin(total, args.size() > 2 ? args.at(2).toInt() : 50);
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("pdf_tool.conf"));
    QFile f(conf);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    // Written and closed before the first run, so the buffered text is on disk when the child
    // process opens it.
    f.write(("sign_key=" + kKey + "\n").toUtf8());
    f.close();

    QTextStream out(stdout);
    out << "plugin_bench: " << pdf << " (" << total << " pages, " << QFileInfo(pdf).size() << " bytes)\n";
    for (int dpi : {96, 200}) {
        const QString folder = dir.filePath(QStringLiteral("png%1").arg(dpi));
        const double s =
            runTool(conf,
                    {"-i", b64(pdf), "-convert", "pdf2image", "-options",
                     QStringLiteral("format=png;pages=1-%1;method=1;dpi=%2;psw=").arg(pictures).arg(dpi)},
                    folder);
        out << QStringLiteral("PDF to PNG %1 dpi, %2 pages: %3 s, %4 s per page\n")
                   .arg(dpi)
                   .arg(pictures)
                   .arg(s, 0, 'f', 2)
                   .arg(s / pictures, 0, 'f', 4);
        // Outside the timed part; it keeps one resolution's pictures from taking up disk space
        // during the next run.
        QDir(folder).removeRecursively();
        out.flush();
    }
    for (const QString& level : {QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high")}) {
        const QString output = dir.filePath(QStringLiteral("compressed_%1.pdf").arg(level));
        // No page range is passed here, so the time is divided by total rather than by pictures.
        const double s = runTool(
            conf,
            {"-i", b64(pdf), "-operate", "compress", "-options", QStringLiteral("level=%1;psw=").arg(level)},
            output);
        out << QStringLiteral("compress %1, %2 pages: %3 s, %4 s per page, %5 -> %6 bytes\n")
                   .arg(level)
                   .arg(total)
                   .arg(s, 0, 'f', 2)
                   .arg(s / total, 0, 'f', 4)
                   .arg(QFileInfo(pdf).size())
                   .arg(QFileInfo(output).size());
        out.flush();
    }
    return 0;
}
