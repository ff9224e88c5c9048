// Printing through a real CUPS queue: the test starts a private cupsd (configuration, spool, log
// and socket in its own folder, CUPS_SERVER pointing at it) with a PDF queue whose backend writes
// each job into the test's folder, prints through the print dialog, and reads the job back. HOME
// and CUPS_SERVERROOT point into the folder too, so the printer options the dialog stores land in
// the test's own lpoptions file.
#include "kvtest.h"

#include "cprinteroptions.h"
#include "cprintrender.h"
#include "pdfprintbox.h"
#include "printfixtures.h"

#include <cfilechooser.h>
#include <oxmessagebox.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <unistd.h>

using namespace PrintFixtures;

namespace {

// CUPS finds a queue's description by the queue's name, so this must match the KvPdf.ppd that
// Configure writes, and the Default lines in the test data as well. The same goes for the second
// queue.
const char* const kQueue = "KvPdf";
// A second queue that a test removes while its properties dialog is open.
const char* const kDoomedQueue = "KvGone";

// Replaces the file's content and counts a short write as a failure. Default permissions mean
// "leave them as created"; others are set after the file is closed.
bool WriteText(const QString& path, const QByteArray& text, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

// A PostScript-level description of a PDF printer with A4 and Letter paper that takes PDF as it is.
const char kPpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KVPDF.PPD"
*Manufacturer: "Test"
*Product: "(Test PDF)"
*ModelName: "Test PDF writer"
*ShortNickName: "Test PDF writer"
*NickName: "Test PDF writer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea Letter/US Letter: "18 18 594 774"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)PPD";

// The queue's backend: writes the job's file into the folder its device address names.
const char kBackend[] = R"SH(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct kvpdf "Unknown" "Test PDF writer"'; exit 0; fi
out="${DEVICE_URI#kvpdf:}"
if [ -n "$6" ]; then cat "$6" > "$out/job-$1.part"; else cat > "$out/job-$1.part"; fi
printf '%s' "$5" > "$out/job-$1.options"
mv "$out/job-$1.part" "$out/job-$1.pdf"
exit 0
)SH";

} // namespace

// One private server serves all tests, from initTestCase to cleanupTestCase. Tests open a print
// dialog on a small document, choose a queue, and then either answer its properties dialog with a
// callback or print and read the job from the "out" folder. The stored printer options are wiped
// before each test and data row, but jobs and documents stay in the folder. The order of the slots
// counts: propertiesOfAVanishedPrinterStoreNothing deletes the second queue for good, so tests
// that need that queue must stand before it.
class PrintCups : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so a server still running is ended
    // before its folder is removed.
    QProcess m_cupsd;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Lays out everything cupsd needs below the temporary folder and answers false as soon as a
    // folder or file cannot be made. It has to run before the server starts, which reads these
    // files then.
    bool Configure(int port)
    {
        const QString root = m_dir.path();
        for (const char* folder : {"conf/ppd", "spool", "cache", "state", "log", "tmp", "bin/backend", "out",
                                   "home", "clientconf"}) {
            if (!QDir().mkpath(Path(QLatin1String(folder))))
                return false;
        }
        // ServerBin points at our own "bin", so the system's helper programs are linked into it.
        // The backend folder is left out on purpose of this list: it is a real folder that holds
        // the test's backend.
        for (const char* part : {"filter", "daemon", "notifier", "monitor", "cgi-bin"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(part),
                        Path(QStringLiteral("bin/") + part));
        const QByteArray base = QFile::encodeName(root);
        const QByteArray files =
            "ServerRoot " + base + "/conf\nRequestRoot " + base + "/spool\nTempDir " + base +
            "/tmp\nStateDir " + base + "/state\nCacheDir " + base + "/cache\nServerBin " + base +
            "/bin\nDataDir /usr/share/cups\nDocumentRoot /usr/share/cups/doc-root\nErrorLog " + base +
            "/log/error_log\nAccessLog " + base + "/log/access_log\nPageLog " + base +
            "/log/page_log\nUser lp\nGroup lp\nSystemGroup root\nFileDevice No\n";
        // The server listens on a socket in the folder, which the client side uses, and on a local
        // port. The policy asks for no login for any operation, which is what lets lpadmin remove
        // a queue later without a password.
        const QByteArray daemon =
            "LogLevel info\nListen " + base + "/cups.sock\nListen 127.0.0.1:" + QByteArray::number(port) +
            "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n<Location />\n  Order "
            "allow,deny\n  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n    Order "
            "deny,allow\n  </Limit>\n</Policy>\n";
        // The scheme before the colon picks the backend program of that name, and the rest is the
        // folder the backend writes to. Both queues use this text, so their jobs land in the same
        // folder.
        const QByteArray queue =
            "Info Test PDF writer\nDeviceURI kvpdf:" + base + "/out\nState Idle\nAccepting Yes\nShared No\n";
        // The DefaultPrinter section makes the first queue the server's default, which is what a
        // user without a default of their own gets.
        const QByteArray printers = "<DefaultPrinter " + QByteArray(kQueue) + ">\n" + queue +
                                    "</DefaultPrinter>\n<Printer " + QByteArray(kDoomedQueue) + ">\n" +
                                    queue + "</Printer>\n";
        // The backend is executable for its owner alone: a cupsd running as root then starts it as
        // root instead of lp, and it can write into the "out" folder. The temporary folder is
        // created private to its owner, so it is opened for reading and passing through; otherwise
        // programs that run as lp could not reach what lies below it.
        return WriteText(Path(QStringLiteral("conf/cups-files.conf")), files) &&
               WriteText(Path(QStringLiteral("conf/cupsd.conf")), daemon) &&
               WriteText(Path(QStringLiteral("conf/printers.conf")), printers) &&
               WriteText(Path(QStringLiteral("conf/ppd/KvPdf.ppd")), kPpd) &&
               WriteText(Path(QStringLiteral("conf/ppd/KvGone.ppd")), kPpd) &&
               WriteText(Path(QStringLiteral("bin/backend/kvpdf")), kBackend,
                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
               QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
    }

    // CUPS writes a user's options under their home, and root's into the system's folder (into
    // root's home as well from 2.3 to 2.4.2).
    QString UserOptionsPath() const
    {
        // Turns the version into one comparable number, so 2.4.2 becomes 20402 and 2.3.0 becomes
        // 20300. At 20402 even root's options are looked for under home; at 20403 root's are in
        // "clientconf", the folder CUPS_SERVERROOT names. Other users always have theirs under
        // home.
        constexpr int version = CUPS_VERSION_MAJOR * 10000 + CUPS_VERSION_MINOR * 100 + CUPS_VERSION_PATCH;
        const bool system = getuid() == 0 && (version < 20300 || version >= 20403);
        return Path(system ? QStringLiteral("clientconf/lpoptions") : QStringLiteral("home/.cups/lpoptions"));
    }

    // The "name[/instance]" of the options file's Default line, or empty.
    QByteArray UserDefault() const
    {
        // For "Default KvGone copies=2" the answer is "KvGone". Lines for other printers start
        // with another word and are passed over; if there were several Default lines, the last
        // would count.
        QByteArray found;
        for (const QByteArray& line : UserOptions().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 2 && words.at(0) == "Default")
                found = words.at(1);
        }
        return found;
    }

    // A missing file reads as empty, so a test that cares about the difference has to ask for the
    // file itself, as cancelledPropertiesStoreNothing does.
    QByteArray UserOptions() const
    {
        QFile file(UserOptionsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A print dialog on a document of two pages with the queue chosen in its printer list.
    bool OpenOn(PdfPrintBox& box, QWidget& window, const char* queue)
    {
        // The document is written by the first test that needs it and reused by the later ones.
        // The answer is also false when the queue is in none of the dialog's lists, so callers
        // verify it before going on.
        ColourSpec spec;
        spec.colours = DistinctColours(2);
        const QString document = Path(QStringLiteral("two.pdf"));
        if (!QFile::exists(document) && !WriteColourDocument(document, spec))
            return false;
        return box.Init(&window, document, QString(), 0) && Choose(box, queue);
    }

    static bool Choose(PdfPrintBox& box, const char* queue)
    {
        // The printer list is recognised by its content: the first combo box that has an entry
        // with exactly this text is taken to be it.
        for (QComboBox* list : box.findChildren<QComboBox*>()) {
            const int index = list->findText(QLatin1String(queue));
            if (index >= 0) {
                list->setCurrentIndex(index);
                return true;
            }
        }
        return false;
    }

    // Stands in for the user in the printer's own dialog: the callback gets the QPrinter, may
    // change it, and answers true to confirm or false to cancel.
    static void ClickProperties(PdfPrintBox& box, PdfPrintBox::PropertiesAnswer answer)
    {
        PdfPrintBox::SetPropertiesAnswer(std::move(answer));
        box.findChild<QPushButton*>(QStringLiteral("button_set"))->click();
        // The answer is held statically and outlives this call, while the callbacks capture locals
        // of the test by reference. The click has run it by now, so it is taken out before those
        // locals go away.
        PdfPrintBox::SetPropertiesAnswer(nullptr);
    }

    // The backend writes to a .part file, then the options, and renames the .part to .pdf last. A
    // name that matches here is therefore a complete job whose options file exists too.
    QStringList Jobs() const
    {
        return QDir(Path(QStringLiteral("out")))
            .entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
    }

    // Prints through the dialog's Print button and answers the job's file name in the queue's
    // folder once the backend has written it; empty when no job came.
    QString PrintAndWaitForJob(PdfPrintBox& box)
    {
        // Jobs of earlier tests are still in the folder, so the new one is recognised by not being
        // in this list.
        const QStringList before = Jobs();
        box.GetRender()->SetResolution(72);
        // The spy has to exist before the button is clicked, or a dialog that finishes during the
        // click would go unnoticed.
        QSignalSpy finished(&box, &QDialog::finished);
        box.show();
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Print"))
                button->click();
        }
        // The signal carries the dialog's result, and anything but Accepted counts as no job. The
        // result is looked at only after the wait has succeeded, because first() needs an entry in
        // the spy.
        if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, 120000) ||
            finished.first().first().toInt() != int(QDialog::Accepted))
            return QString();
        QString job;
        // An accepted dialog means that the job was handed over, not that it was written: the
        // server runs the backend in its own time. The result of the wait is not needed, since a
        // timeout leaves the name empty.
        QTest::qWaitFor(
            [&] {
                for (const QString& name : Jobs()) {
                    if (!before.contains(name))
                        job = name;
                }
                return !job.isEmpty();
            },
            60000);
        return job;
    }

    // The job options the queue handed its backend ("name=value" words).
    QStringList JobOptions(const QString& job) const
    {
        // The options lie beside the job: "job-12.pdf" leads to "job-12.options". The name is
        // copied first because replace changes the string it is called on. A value with a blank in
        // it would be split into several words.
        QFile file(Path(QStringLiteral("out/")) +
                   QString(job).replace(QStringLiteral(".pdf"), QStringLiteral(".options")));
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                   : QStringList();
    }

    // One attribute of a job as the server keeps it, read back over IPP.
    static QString JobAttribute(int job, const char* name)
    {
        // cupsDoRequest frees the request, so the response is all that is left to delete. The
        // request names no wanted attributes, so the server sends what it has on the job and the
        // one asked for is picked out here. A failed request or an absent attribute gives an empty
        // string.
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        ipp_attribute_t* attribute = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
        // ippGetString points into the response, so the text has to be turned into a QString
        // before the response is deleted.
        const QString value = attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)) : QString();
        ippDelete(response);
        return value;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the tests of the class, so none of them has to ask for
        // the server again.
        if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")))
            QSKIP("cupsd is not installed (scripts/setup.sh installs cups-daemon)");
        QVERIFY(m_dir.isValid());
        // Listening on port 0 lets the system pick a free port. The probe is closed before the
        // server starts, because cupsd has to bind the same port.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const int port = probe.serverPort();
        probe.close();
        QVERIFY(Configure(port));
        // These are set before the first CUPS call in this process, as the library keeps the
        // values it has read. Were they set later, the tests could talk to the machine's own
        // server and write the user's real options.
        qputenv("CUPS_SERVER", QFile::encodeName(Path(QStringLiteral("cups.sock"))));
        qputenv("HOME", QFile::encodeName(Path(QStringLiteral("home"))));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(Path(QStringLiteral("clientconf"))));
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground and remains the process that m_cupsd controls;
        // otherwise it would detach and cleanupTestCase could not stop it.
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), Path(QStringLiteral("conf/cupsd.conf")),
                       QStringLiteral("-s"), Path(QStringLiteral("conf/cups-files.conf"))});
        QVERIFY(m_cupsd.waitForStarted());
        // waitForStarted tells just that the process runs. The queue shows up once the server has
        // read its configuration and answers requests, hence the longer wait.
        QTRY_VERIFY_WITH_TIMEOUT(QPrinterInfo::availablePrinterNames().contains(QLatin1String(kQueue)),
                                 30000);
    }

    void cleanupTestCase()
    {
        // After a skip no server was started and there is nothing to stop. Otherwise it gets ten
        // seconds to end by itself before it is killed.
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
        }
    }

    // Qt Test calls this before each data row too, so no row sees the options another one stored.
    void init() { QFile::remove(UserOptionsPath()); }

    void printerPropertiesTravelBothWays()
    {
        QWidget window;
        PdfPrintBox box(&window);
        QVERIFY(OpenOn(box, window, kQueue));
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Booklet"))
                button->click();
        }
        // The printer's dialog sees the dialog's choices (a booklet on both sides flips on the short
        // edge); what the user confirms there comes back into the dialog.
        QPrinter::DuplexMode seen = QPrinter::DuplexAuto;
        // The variable starts as DuplexAuto, which is not the expected value, so a callback that
        // never ran would show as a failure below.
        ClickProperties(box, [&seen](QPrinter* printer) {
            seen = printer->duplex();
            printer->setCopyCount(3);
            printer->setPageOrientation(QPageLayout::Landscape);
            printer->setColorMode(QPrinter::GrayScale);
            return true;
        });
        QCOMPARE(seen, QPrinter::DuplexShortSide);
        const PrintSettings settings = box.GetPrintSettings();
        QCOMPARE(settings.copies, 3);
        QCOMPARE(settings.orientation, 1);
        QVERIFY(settings.grayscale);
        // The booklet chosen before is still the mode: what comes back from the printer's dialog
        // replaces copies, orientation and colour without resetting it.
        QCOMPARE(settings.mode, 2);
        // Cancelled there, nothing changes here.
        ClickProperties(box, [](QPrinter* printer) {
            printer->setCopyCount(7);
            return false;
        });
        // The 3 confirmed before has to survive; a 7 would mean that the cancelled change leaked
        // through.
        QCOMPARE(box.GetPrintSettings().copies, 3);
    }

    // What the user confirms in the printer's properties becomes the printer's own settings: a new
    // print dialog, and other programs reading the printer's defaults, start from them; confirming
    // again replaces them, cancelling stores nothing, and another printer keeps its own.
    void confirmedPropertiesBecomeThePrintersOwn()
    {
        // One set of choices as the user confirms it, with the values expected from it afterwards.
        struct Round
        {
            QPageSize::PageSizeId paper;
            // The size the print settings should report for the paper, in points of 1/72 inch:
            // Letter is 8.5 x 11 inches, so 612 x 792.
            QSize paperPoints;
            int copies;
            bool collate;
            QPageLayout::Orientation orientation;
            QPrinter::DuplexMode duplex;
            bool grayscale;
        };
        // The second round differs from the first in each field and goes back to the plain values.
        // A setting that were merely added to the store, and not replaced, would still show its
        // value from the first round.
        const Round rounds[] = {
            {QPageSize::Letter,
             {612, 792},
             3,
             false,
             QPageLayout::Landscape,
             QPrinter::DuplexShortSide,
             true},
            {QPageSize::A4, {595, 842}, 1, true, QPageLayout::Portrait, QPrinter::DuplexNone, false},
        };
        for (const Round& round : rounds) {
            {
                // The first dialog lives in a scope of its own and is gone before the next one
                // opens, so the later values have to come from what was stored.
                QWidget window;
                PdfPrintBox box(&window);
                QVERIFY(OpenOn(box, window, kQueue));
                ClickProperties(box, [&round](QPrinter* printer) {
                    printer->setPageSize(QPageSize(round.paper));
                    printer->setCopyCount(round.copies);
                    printer->setCollateCopies(round.collate);
                    printer->setPageOrientation(round.orientation);
                    printer->setDuplex(round.duplex);
                    printer->setColorMode(round.grayscale ? QPrinter::GrayScale : QPrinter::Color);
                    return true;
                });
                // Taken after the confirmed change, so the file can be compared byte for byte once
                // the second, cancelled visit has tried other values.
                const QByteArray stored = UserOptions();
                ClickProperties(box, [](QPrinter* printer) {
                    printer->setCopyCount(7);
                    printer->setPageSize(QPageSize(QPageSize::Legal));
                    return false;
                });
                QCOMPARE(UserOptions(), stored);
            }
            // QPrinterInfo asks CUPS for the printer's defaults without going through the dialog,
            // which shows that the options were stored in a form that others understand.
            const QPrinterInfo info = QPrinterInfo::printerInfo(QLatin1String(kQueue));
            QCOMPARE(info.defaultPageSize().id(), round.paper);
            QCOMPARE(info.defaultDuplexMode(), round.duplex);

            QWidget window;
            PdfPrintBox box(&window);
            QVERIFY(OpenOn(box, window, kQueue));
            const PrintSettings settings = box.GetPrintSettings();
            QCOMPARE(settings.paperSize, round.paperPoints);
            QCOMPARE(settings.copies, round.copies);
            // Collation has no effect on a single copy, so it is compared in the first round, with
            // 3 copies, and left out in the second.
            if (round.copies > 1)
                QCOMPARE(settings.collate, round.collate);
            QCOMPARE(settings.orientation, round.orientation == QPageLayout::Landscape ? 1 : 0);
            QCOMPARE(settings.duplex, round.duplex != QPrinter::DuplexNone);
            // The edge means something only when both sides are printed: 1 is the short edge, 0
            // the long one.
            if (settings.duplex)
                QCOMPARE(settings.flipEdge, round.duplex == QPrinter::DuplexShortSide ? 1 : 0);
            QCOMPARE(settings.grayscale, round.grayscale);
            // The other queue has the same description but no stored options, so it must show one
            // copy, A4 and portrait. Values left over from the first queue would show here, as the
            // first round set 3 copies, Letter and landscape.
            QVERIFY(Choose(box, kDoomedQueue));
            QCOMPARE(box.GetPrintSettings().copies, 1);
            QCOMPARE(box.GetPrintSettings().paperSize, QSize(595, 842));
            QCOMPARE(box.GetPrintSettings().orientation, 0);
        }
    }

    void cancelledPropertiesStoreNothing()
    {
        QWidget window;
        PdfPrintBox box(&window);
        QVERIFY(OpenOn(box, window, kQueue));
        ClickProperties(box, [](QPrinter* printer) {
            printer->setCopyCount(5);
            return false;
        });
        // The file was removed before the test, so its absence proves that nothing was written,
        // not even an empty file.
        QVERIFY(!QFile::exists(UserOptionsPath()));
        QCOMPARE(box.GetPrintSettings().copies, 1);
    }

    // Storing a printer's settings leaves the user's default printer as it was: without one of
    // their own they keep following the server's, and their own stays theirs, whatever else is in
    // force at the time.
    void storingKeepsTheUsersOwnDefault_data()
    {
        // "before" is the content of the options file, "environment" the value of LPDEST while
        // storing, and "after" the printer its Default line should name, empty for no such line.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("none of their own") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("their own on another printer")
            << QByteArray("Default KvGone copies=2\n") << QByteArray() << QByteArray("KvGone");
        QTest::newRow("their own on this printer")
            << QByteArray("Default KvPdf\n") << QByteArray() << QByteArray("KvPdf");
        // CUPS takes the default printer from LPDEST when it is set. That choice belongs to the
        // environment, so it must not end up in the file as if the user had made it.
        QTest::newRow("only the environment names one")
            << QByteArray() << QByteArray("KvGone") << QByteArray();
        QTest::newRow("their own and another in the environment")
            << QByteArray("Default KvPdf\n") << QByteArray("KvGone") << QByteArray("KvPdf");
        // KvAway is not a queue of this server, so it is missing from the printers CUPS lists; the
        // line that names it has to be kept all the same.
        QTest::newRow("their own on a printer that is gone")
            << QByteArray("Default KvAway\n") << QByteArray() << QByteArray("KvAway");
    }
    void storingKeepsTheUsersOwnDefault()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, environment);
        QFETCH(QByteArray, after);
        // Configure creates "home" but not the ".cups" folder in it, and writing the file would
        // fail without its folder.
        QVERIFY(QDir().mkpath(QFileInfo(UserOptionsPath()).absolutePath()));
        if (!before.isEmpty())
            QVERIFY(WriteText(UserOptionsPath(), before));
        if (!environment.isEmpty())
            qputenv("LPDEST", environment);
        // The outcome is kept and checked after LPDEST is cleared: a failing QVERIFY returns at
        // once and would leave the variable set for the tests that follow.
        const bool stored =
            CPrinterOptions::Store(QLatin1String(kQueue), {{QStringLiteral("copies"), QStringLiteral("3")}});
        qunsetenv("LPDEST");
        QVERIFY(stored);
        QVERIFY2(UserDefault() == after, UserOptions().constData());
        QCOMPARE(CPrinterOptions::Read(QLatin1String(kQueue)).value(QStringLiteral("copies")),
                 QStringLiteral("3"));
        // Options of the other printer share the file with the stored ones, so storing for one
        // queue must not drop the 2 copies of the other.
        if (before.contains("copies=2"))
            QCOMPARE(CPrinterOptions::Read(QLatin1String(kDoomedQueue)).value(QStringLiteral("copies")),
                     QStringLiteral("2"));
    }

    // The printer goes away while its properties dialog is open: what the user confirmed still
    // reaches the dialog, nothing is stored, nothing breaks.
    void propertiesOfAVanishedPrinterStoreNothing()
    {
        const QString lpadmin = QStringLiteral("/usr/sbin/lpadmin");
        if (!QFile::exists(lpadmin))
            QSKIP("lpadmin is not installed (scripts/setup.sh installs cups-client)");
        QWidget window;
        PdfPrintBox box(&window);
        QVERIFY(OpenOn(box, window, kDoomedQueue));
        bool removed = false;
        ClickProperties(box, [&removed, &lpadmin](QPrinter* printer) {
            // The queue is removed from inside the callback, so it still existed when the
            // properties were opened and is gone when they are confirmed. lpadmin inherits
            // CUPS_SERVER and so talks to the test's server; an exit code of 0 means it succeeded.
            removed = QProcess::execute(lpadmin, {QStringLiteral("-x"), QLatin1String(kDoomedQueue)}) == 0;
            printer->setCopyCount(4);
            return true;
        });
        QVERIFY(removed);
        QCOMPARE(box.GetPrintSettings().copies, 4);
        QVERIFY2(!UserOptions().contains(kDoomedQueue), UserOptions().constData());
        // The dialog goes on with another printer.
        QVERIFY(Choose(box, kQueue));
        // The 4 copies were meant for the queue that is gone, so the other one starts from its own
        // single copy.
        QCOMPARE(box.GetPrintSettings().copies, 1);
    }

    // The two-sided choice as the queue receives it: the edge each choice turns on, and a booklet
    // from the dialog as it opens (Portrait, one-sided) on landscape sheets turning on the short edge.
    void jobCarriesTheSidesOfEachChoice_data()
    {
        // "mode" is the text of the button to click, "flip" the index in the list of edges,
        // "sides" the value expected in the job's options, and "landscape" the expected shape of
        // the sheet. The booklet row leaves both sides unticked and still expects two-sided
        // printing, because the booklet brings it along.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("duplex");
        QTest::addColumn<int>("flip");
        QTest::addColumn<QString>("sides");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("one-sided") << "Size" << false << 0 << "one-sided" << false;
        QTest::newRow("long edge") << "Size" << true << 0 << "two-sided-long-edge" << false;
        QTest::newRow("short edge") << "Size" << true << 1 << "two-sided-short-edge" << false;
        QTest::newRow("booklet") << "Booklet" << false << 0 << "two-sided-short-edge" << true;
    }
    void jobCarriesTheSidesOfEachChoice()
    {
        QFETCH(QString, mode);
        QFETCH(bool, duplex);
        QFETCH(int, flip);
        QFETCH(QString, sides);
        QFETCH(bool, landscape);
        QWidget window;
        PdfPrintBox box(&window);
        QVERIFY(OpenOn(box, window, kQueue));
        // The list of edges is recognised by one of its entries. The mode button is clicked last,
        // so a booklet can override the edge and the tick that were set before it.
        for (QComboBox* list : box.findChildren<QComboBox*>()) {
            if (list->findText(QStringLiteral("Flip on Short Edge")) >= 0)
                list->setCurrentIndex(flip);
        }
        for (QCheckBox* check : box.findChildren<QCheckBox*>()) {
            if (check->text() == QStringLiteral("Print on Both Sides of Paper"))
                check->setChecked(duplex);
        }
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            if (button->text() == mode)
                button->click();
        }
        const QString job = PrintAndWaitForJob(box);
        QVERIFY(!job.isEmpty());
        const QStringList options = JobOptions(job);
        // Whole words are compared, so "sides=one-sided" has to be among the options by itself; a
        // job that says nothing about its sides fails.
        QVERIFY2(options.contains(QStringLiteral("sides=") + sides),
                 qPrintable(options.join(QLatin1Char(' '))));
        // The proportions of the sheet are all that matters here, so a small picture will do.
        const QImage sheet = PdfPageImage(Path(QStringLiteral("out/")) + job, 1, 18);
        QVERIFY(!sheet.isNull());
        QCOMPARE(sheet.width() > sheet.height(), landscape);
    }

    // The queue knows the job by the document's name, also when the file printed is a copy of it.
    void jobIsNamedAfterTheDocument()
    {
        ColourSpec spec;
        spec.colours = DistinctColours(1);
        const QString copy = Path(QStringLiteral("copy-4711.pdf"));
        QVERIFY(WriteColourDocument(copy, spec));
        QWidget window;
        PdfPrintBox box(&window);
        // The last argument gives the document's own path, and the job should carry just its file
        // name, not that of the copy which is printed.
        QVERIFY(box.Init(&window, copy, QString(), 0, QStringLiteral("/home/someone/Quarterly report.pdf")));
        QVERIFY(Choose(box, kQueue));
        const QString job = PrintAndWaitForJob(box);
        QVERIFY(!job.isEmpty());
        // The backend puts the job's number into the name: "job-12.pdf" has 10 characters, so 10 -
        // 8 = 2 are taken from position 4, giving 12. Other text would convert to 0, which the
        // next check refuses.
        const int id = job.mid(4, job.size() - 8).toInt();
        QVERIFY(id > 0);
        QCOMPARE(JobAttribute(id, "job-name"), QStringLiteral("Quarterly report.pdf"));
        QCOMPARE(JobAttribute(id, "document-name-supplied"), QStringLiteral("Quarterly report.pdf"));
    }

    void printsThroughTheDialogIntoTheQueue()
    {
        ColourSpec spec;
        spec.colours = DistinctColours(3);
        const QString document = Path(QStringLiteral("three.pdf"));
        QVERIFY(WriteColourDocument(document, spec));
        QWidget window;
        PdfPrintBox box(&window);
        QVERIFY(box.Init(&window, document, QString(), 0));
        QVERIFY(Choose(box, kQueue));
        // The queue's own paper and margins (18 points on A4) reach the job.
        QCOMPARE(box.GetPrintSettings().paperSize, QSize(595, 842));
        // These follow from the imageable area "18 18 577 824" of the description: 18 points at
        // the left and bottom, 595 - 577 = 18 at the right and 842 - 824 = 18 at the top.
        QCOMPARE(box.GetPrintSettings().margins, QMargins(18, 18, 18, 18));
        const QString name = PrintAndWaitForJob(box);
        QVERIFY(!name.isEmpty());
        const QString job = Path(QStringLiteral("out/")) + name;
        QCOMPARE(PdfPageCount(job), 3);
        QVERIFY2(PdfPageText(job, 1).contains(QStringLiteral("Korvan page 1")),
                 qPrintable(PdfPageText(job, 1)));
        const QImage page = PdfPageImage(job, 1, 36);
        QVERIFY(!page.isNull());
        // The centre lies well inside the margins, so the colour of the page itself must show
        // there.
        QVERIFY(Near(page.pixelColor(page.width() / 2, page.height() / 2), Qt::red));
    }
};

KVTEST_MAIN(PrintCups)
#include "print_cups.moc"
