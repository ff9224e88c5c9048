// The printer's own settings through the CUPS client library: cupsGetDests2 gives every
// destination with the user's options merged in, cupsSetDests2 writes the user's options back
// (and with them the user's default printer, which is kept as it was).
#include "cprinteroptions.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>
#include <unistd.h>

namespace {

// "name/instance" as Qt lists a CUPS instance; a plain name has none.
void SplitName(const QString& printer, QByteArray* name, QByteArray* instance)
{
    const int slash = printer.indexOf(QLatin1Char('/'));
    *name = (slash < 0 ? printer : printer.left(slash)).toUtf8();
    *instance = slash < 0 ? QByteArray() : printer.mid(slash + 1).toUtf8();
}

bool IsTrue(const QString& value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
           value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
}

// The lpoptions file cupsSetDests2 rewrites: the user's own, and for root the system's, except
// in the releases from 2.3 to 2.4.2, which wrote into root's home as well.
QString OwnOptionsFile()
{
    constexpr int version = CUPS_VERSION_MAJOR * 10000 + CUPS_VERSION_MINOR * 100 + CUPS_VERSION_PATCH;
    constexpr bool rootWritesHome = version >= 20300 && version < 20403;
    const QByteArray home = qgetenv("HOME");
    if (!home.isNull() && (getuid() != 0 || rootWritesHome))
        return QFile::decodeName(home) + QStringLiteral("/.cups/lpoptions");
    const QByteArray root = qgetenv("CUPS_SERVERROOT");
    return (root.isEmpty() ? QStringLiteral("/etc/cups") : QFile::decodeName(root)) +
           QStringLiteral("/lpoptions");
}

// The "name[/instance]" of the file's Default line (the last one counts, as CUPS reads it);
// empty when the file names no default.
QByteArray OwnDefault(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray found;
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() >= 2 && words.at(0).toLower() == "default")
            found = words.at(1);
    }
    return found;
}

// cupsGetDests2 marks as default whatever is in force (the environment, the lpoptions files or the
// server's current default) and cupsSetDests2 writes that mark back as the user's own Default. So
// the mark is set to what the file itself named before, or cleared when it named nothing.
void KeepOwnDefault(const QByteArray& own, int* count, cups_dest_t** dests)
{
    for (int i = 0; i < *count; ++i)
        (*dests)[i].is_default = 0;
    if (own.isEmpty())
        return;
    const int slash = own.indexOf('/');
    const QByteArray name = slash < 0 ? own : own.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : own.mid(slash + 1);
    const char* inst = instance.isEmpty() ? nullptr : instance.constData();
    // A default whose printer is gone is dropped from the list by CUPS; it is written back as it was.
    if (!cupsGetDest(name.constData(), inst, *count, *dests))
        *count = cupsAddDest(name.constData(), inst, *count, dests);
    cupsSetDefaultDest(name.constData(), inst, *count, *dests);
}

} // namespace

CPrinterOptions::Options CPrinterOptions::FromPrinter(const QPrinter& printer)
{
    Options options;
    const QPageSize paper = printer.pageLayout().pageSize();
    if (paper.isValid() && !paper.key().isEmpty())
        options.insert(QStringLiteral("media"), paper.key());
    options.insert(QStringLiteral("copies"), QString::number(qMax(1, printer.copyCount())));
    options.insert(QStringLiteral("collate"),
                   printer.collateCopies() ? QStringLiteral("true") : QStringLiteral("false"));
    options.insert(QStringLiteral("print-color-mode"), printer.colorMode() == QPrinter::GrayScale
                                                           ? QStringLiteral("monochrome")
                                                           : QStringLiteral("color"));
    options.insert(QStringLiteral("orientation-requested"),
                   printer.pageLayout().orientation() == QPageLayout::Landscape ? QStringLiteral("4")
                                                                                : QStringLiteral("3"));
    QString sides = QStringLiteral("one-sided");
    if (printer.duplex() == QPrinter::DuplexLongSide || printer.duplex() == QPrinter::DuplexAuto)
        sides = QStringLiteral("two-sided-long-edge");
    else if (printer.duplex() == QPrinter::DuplexShortSide)
        sides = QStringLiteral("two-sided-short-edge");
    options.insert(QStringLiteral("sides"), sides);
    return options;
}

void CPrinterOptions::ToPrinter(const Options& options, const QPrinterInfo& info, QPrinter* printer)
{
    if (!printer)
        return;
    const QString media = options.value(QStringLiteral("media"));
    if (!media.isEmpty()) {
        for (const QPageSize& paper : info.supportedPageSizes()) {
            if (paper.isValid() && paper.key().compare(media, Qt::CaseInsensitive) == 0) {
                printer->setPageSize(paper);
                break;
            }
        }
    }
    bool isNumber = false;
    const int copies = options.value(QStringLiteral("copies")).toInt(&isNumber);
    if (isNumber && copies >= 1)
        printer->setCopyCount(copies);
    if (options.contains(QStringLiteral("collate"))) {
        printer->setCollateCopies(IsTrue(options.value(QStringLiteral("collate"))));
    } else {
        const QString handling = options.value(QStringLiteral("multiple-document-handling"));
        if (handling.endsWith(QLatin1String("-uncollated-copies")))
            printer->setCollateCopies(false);
        else if (handling.endsWith(QLatin1String("-collated-copies")))
            printer->setCollateCopies(true);
    }
    // A ColorModel set by another program names the driver's own choice and comes before the
    // server's print-color-mode default; storing here drops it (see Store).
    const QString model = options.value(QStringLiteral("ColorModel")).toLower();
    const QString colour = options.value(QStringLiteral("print-color-mode")).toLower();
    if (!model.isEmpty()) {
        const bool gray = model.contains(QLatin1String("gray")) || model.contains(QLatin1String("grey")) ||
                          model.contains(QLatin1String("mono")) || model == QLatin1String("black");
        printer->setColorMode(gray ? QPrinter::GrayScale : QPrinter::Color);
    } else if (!colour.isEmpty()) {
        printer->setColorMode(colour.contains(QLatin1String("monochrome")) ? QPrinter::GrayScale
                                                                           : QPrinter::Color);
    }
    const QString orientation = options.value(QStringLiteral("orientation-requested"));
    if (orientation == QLatin1String("4") || orientation == QLatin1String("5"))
        printer->setPageOrientation(QPageLayout::Landscape);
    else if (orientation == QLatin1String("3") || orientation == QLatin1String("6"))
        printer->setPageOrientation(QPageLayout::Portrait);
    else if (options.contains(QStringLiteral("landscape")) &&
             options.value(QStringLiteral("landscape")).compare(QLatin1String("false"), Qt::CaseInsensitive))
        printer->setPageOrientation(QPageLayout::Landscape);
    const QString sides = options.value(QStringLiteral("sides"));
    if (sides == QLatin1String("one-sided"))
        printer->setDuplex(QPrinter::DuplexNone);
    else if (sides == QLatin1String("two-sided-long-edge"))
        printer->setDuplex(QPrinter::DuplexLongSide);
    else if (sides == QLatin1String("two-sided-short-edge"))
        printer->setDuplex(QPrinter::DuplexShortSide);
}

CPrinterOptions::Options CPrinterOptions::Read(const QString& printer)
{
    Options options;
    QByteArray name, instance;
    SplitName(printer, &name, &instance);
    if (name.isEmpty())
        return options;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return options;
    for (int i = 0; i < dest->num_options; ++i)
        options.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
    cupsFreeDests(1, dest);
    return options;
}

bool CPrinterOptions::Store(const QString& printer, const Options& options)
{
    QByteArray name, instance;
    SplitName(printer, &name, &instance);
    if (name.isEmpty())
        return false;
    const QByteArray ownDefault = OwnDefault(OwnOptionsFile());
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    bool stored = false;
    if (cupsGetDest(name.constData(), instance.isEmpty() ? nullptr : instance.constData(), count, dests)) {
        KeepOwnDefault(ownDefault, &count, &dests);
        // Adding a destination may have moved the list.
        cups_dest_t* dest =
            cupsGetDest(name.constData(), instance.isEmpty() ? nullptr : instance.constData(), count, dests);
        // print-color-mode is the one colour choice from here on.
        if (options.contains(QStringLiteral("print-color-mode")))
            dest->num_options = cupsRemoveOption("ColorModel", dest->num_options, &dest->options);
        for (auto it = options.constBegin(); it != options.constEnd(); ++it)
            dest->num_options = cupsAddOption(it.key().toUtf8().constData(), it.value().toUtf8().constData(),
                                              dest->num_options, &dest->options);
        stored = cupsSetDests2(CUPS_HTTP_DEFAULT, count, dests) == 0;
    }
    cupsFreeDests(count, dests);
    return stored;
}
