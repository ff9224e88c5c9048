/*
 * Exercises the base helpers: logger, JSON reader, file utilities, machine identifier and usage
 * reports. One temporary folder serves the whole run; it holds the log, which is opened before the
 * first test and released after the last, and the files the tests create. Failures are checked
 * through return values, empty results and the growth of the log. The final test uses a
 * process-wide report manager, first without an endpoint and then with a local server, to follow
 * events from being recorded to being sent.
 */
#include "kvtest.h"
#include "localhttpserver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cjsonreader.h>
#include <csystemutils.h>
#include <loggerobject.h>

using namespace OxBase;

namespace {

// Writes the bytes unchanged, so tests can create files that are not valid text. The QFile
// destructor closes and flushes the file before the caller reads it. QVERIFY leaves just this
// helper on failure, not the calling test.
void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Tests compare this count before and after a call. The -1 keeps an unreadable log apart from an
// empty one.
int LogLineCount()
{
    QFile file(LoggerObject::LogFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().count('\n');
}

} // namespace

class AppOxBase : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The logger puts its file in a log subfolder of the given directory, as the next check
        // shows.
        QVERIFY(LoggerObject::InitLogger("PDF.log", m_dir.path().toUtf8().constData()));
        QCOMPARE(LoggerObject::LogFilePath(), m_dir.path() + "/log/PDF.log");
    }
    // Releases the log file while its folder still exists; m_dir removes the folder later, when
    // the test object is destroyed.
    void cleanupTestCase() { LoggerObject::ReleaseLogger(); }

    void logLinesCarryTheCallSite()
    {
        const int before = LogLineCount();
        OX_LOG_INFO(QStringLiteral("opened"));
        QFile file(LoggerObject::LogFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(LogLineCount(), before + 1);
        // The log ends with a line break, so split leaves an empty last piece: "a\nb\n" gives "a",
        // "b" and "". The last real line is therefore at size - 2.
        const QByteArray last = lines.value(lines.size() - 2);
        // The pattern contains this test's function name, so renaming the test means changing it
        // too. The line number is left open.
        QVERIFY2(QRegularExpression(QStringLiteral("opened ##logLinesCarryTheCallSite:\\d+##$"))
                     .match(QString::fromUtf8(last))
                     .hasMatch(),
                 last.constData());
    }

    void badJsonGivesEmptyResultAndOneLogLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Tells a missing file from an empty one, since both rows have empty content.
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("truncated") << QByteArray("{\"Title\": \"Kor") << true;
        // The explicit length is needed because the first byte is zero, where a plain C string
        // would end. The 12 bytes are the 11 written ones and the literal's closing zero.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12) << true;
        QTest::newRow("empty file") << QByteArray() << true;
    }
    void badJsonGivesEmptyResultAndOneLogLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = m_dir.filePath(QStringLiteral("bad.json"));
        // Removes what the previous row left behind, so that a row with exists set to false really
        // has no file.
        QFile::remove(path);
        if (exists)
            WriteRaw(path, content);
        const int before = LogLineCount();
        QVERIFY(CJsonReader::ParseJsonFileToObject(path).isEmpty());
        // The count is taken around the object call alone; the two calls below are checked for
        // their results, not for log lines.
        QCOMPARE(LogLineCount(), before + 1);
        QVERIFY(CJsonReader::ParseJsonFileToArray(path).isEmpty());
        QVERIFY(CJsonReader::ParseJsonFile(path, QStringLiteral("Title")).isUndefined());
    }

    void jsonOfTheWrongShapeIsEmpty()
    {
        const QString path = m_dir.filePath(QStringLiteral("array.json"));
        WriteRaw(path, R"([{"Name": "English"}])");
        // The file is valid JSON, but its top level is an array, so asking for an object gives an
        // empty one while the array reader finds its entry.
        QVERIFY(CJsonReader::ParseJsonFileToObject(path).isEmpty());
        QCOMPARE(CJsonReader::ParseJsonFileToArray(path).size(), 1);
    }

    void jsonFromResourcesAndKeys()
    {
        const QString product = QStringLiteral(":/res/conf/kv_overseas/product.json");
        QCOMPARE(CJsonReader::ParseJsonFileToObject(product).value("BundleId").toString(),
                 QStringLiteral("Korvan"));
        QCOMPARE(CJsonReader::ParseJsonFile(product, QStringLiteral("Title")).toString(),
                 QStringLiteral("Korvan"));
        // An absent key gives the same undefined value as an unreadable file, so callers cannot
        // tell the two apart by this result.
        QVERIFY(CJsonReader::ParseJsonFile(product, QStringLiteral("NoSuchKey")).isUndefined());
        QCOMPARE(
            CJsonReader::ParseJsonFileToArray(QStringLiteral(":/res/conf/kv_overseas/language.json")).size(),
            12);
    }

    void writeThenReadGivesTheSameText()
    {
        const QString path = m_dir.filePath(QStringLiteral("language"));
        // Umlauts, Chinese characters and a line break must all survive the encoding used for
        // writing and reading.
        const QString text = QStringLiteral("简体中文 ü\nzweite Zeile");
        QVERIFY(CFileUtils::WriteFileData(path, text));
        QCOMPARE(CFileUtils::ReadFileData(path), text);
        // The second text is shorter than the first, so leftovers would show if the write did not
        // cut off the old content.
        QVERIFY(CFileUtils::WriteFileData(path, QStringLiteral("short")));
        QCOMPARE(CFileUtils::ReadFileData(path), QStringLiteral("short"));
        QCOMPARE(CFileUtils::ReadFileData(m_dir.filePath(QStringLiteral("missing"))), QString());
    }

    void failedWriteLeavesNoFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("no/such/folder/file.txt"));
        // Writing does not create parent folders. Once MakeDirPath has made all three levels, the
        // same write succeeds.
        QVERIFY(!CFileUtils::WriteFileData(path, QStringLiteral("x")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(CFileUtils::MakeDirPath(m_dir.filePath(QStringLiteral("no/such/folder"))));
        QVERIFY(CFileUtils::WriteFileData(path, QStringLiteral("x")));
    }

    void copyNeverOverwritesUnasked()
    {
        const QString from = m_dir.filePath(QStringLiteral("from.txt"));
        const QString to = m_dir.filePath(QStringLiteral("to.txt"));
        QVERIFY(CFileUtils::WriteFileData(from, QStringLiteral("new")));
        QVERIFY(CFileUtils::WriteFileData(to, QStringLiteral("old")));
        QVERIFY(!CFileUtils::CopyFileHandle(from, to, false));
        QCOMPARE(CFileUtils::ReadFileData(to), QStringLiteral("old"));
        QVERIFY(CFileUtils::CopyFileHandle(from, to, true));
        QCOMPARE(CFileUtils::ReadFileData(to), QStringLiteral("new"));
        // Copying a file onto itself is refused even with overwriting allowed. Clearing the target
        // first would destroy the source, so the content is checked as well.
        QVERIFY(!CFileUtils::CopyFileHandle(from, from, true));
        QCOMPARE(CFileUtils::ReadFileData(from), QStringLiteral("new"));
    }

    void sameFileHoweverSpelled()
    {
        const QString file = m_dir.filePath(QStringLiteral("same.pdf"));
        QVERIFY(CFileUtils::WriteFileData(file, QStringLiteral("%PDF")));
        QVERIFY(QFile::link(file, m_dir.filePath(QStringLiteral("link.pdf"))));
        // No test creates the folder sub, so the path has to be cleaned as text for the two
        // spellings to meet; the link below must be followed to its target instead.
        QVERIFY(CFileUtils::IsTheSameFile(file, m_dir.path() + QStringLiteral("/./sub/../same.pdf")));
        QVERIFY(CFileUtils::IsTheSameFile(file, m_dir.filePath(QStringLiteral("link.pdf"))));
        QVERIFY(!CFileUtils::IsTheSameFile(file, m_dir.filePath(QStringLiteral("from.txt"))));
    }

    void uniqueFileNameSkipsTakenNames()
    {
        const QString wanted = m_dir.filePath(QStringLiteral("out.pdf"));
        // A name that is still free comes back unchanged, without a number.
        QCOMPARE(CFileUtils::getUniqueFileName(wanted, QString()), wanted);
        QVERIFY(CFileUtils::WriteFileData(wanted, QString()));
        QCOMPARE(CFileUtils::getUniqueFileName(wanted, QString()),
                 m_dir.filePath(QStringLiteral("out (1).pdf")));
        // With out.pdf and out (1).pdf both taken, counting goes on to 2. The number goes before
        // the extension.
        QVERIFY(CFileUtils::WriteFileData(m_dir.filePath(QStringLiteral("out (1).pdf")), QString()));
        QCOMPARE(CFileUtils::getUniqueFileName(wanted, QString()),
                 m_dir.filePath(QStringLiteral("out (2).pdf")));
    }

    void fileNameValidity_data()
    {
        // The check is for a single name, not a path, so both kinds of slash are refused. Inner
        // spaces and non-ASCII letters are fine, but a name of blanks alone is not.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Report 2026" << true;
        QTest::newRow("unicode") << "Bericht über Ärger" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("colon") << "a:b" << false;
        QTest::newRow("control") << QString("a") + QChar(0x07) << false;
        QTest::newRow("too long") << QString(256, QLatin1Char('x')) << false;
    }
    void fileNameValidity()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(CFileUtils::CheckFileNameValid(name), valid);
    }

    void versionOfExistingFilesOnly()
    {
        std::string version;
        QVERIFY(CFileUtils::GetFileVersion(CFileUtils::GetApplicationFilePath(), version));
        QCOMPARE(QString::fromStdString(version), QStringLiteral(KORVAN_VERSION));
        // The string still holds the version from the first call, so finding it empty afterwards
        // proves that a failed call clears it.
        QVERIFY(!CFileUtils::GetFileVersion(m_dir.filePath(QStringLiteral("missing.exe")), version));
        QVERIFY(version.empty());
    }

    void machineIdentifierIsStableAndHashed()
    {
        const QString id = CSystemUtils::GetPCID(QStringLiteral("Korvan"), QString());
        QCOMPARE(id.size(), 32);
        // The identifier is 32 uppercase hex digits, the same on repeated calls, and it changes
        // with the name passed in.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(id).hasMatch());
        QCOMPARE(CSystemUtils::GetPCID(QStringLiteral("Korvan"), QString()), id);
        QVERIFY(CSystemUtils::GetPCID(QStringLiteral("Other"), QString()) != id);
        QFile machine(QStringLiteral("/etc/machine-id"));
        // Where the system file can be read, its raw content must not appear in the identifier.
        // Trimming drops the line break, which would prevent a match, and case is ignored because
        // the identifier is uppercase.
        if (machine.open(QIODevice::ReadOnly))
            QVERIFY(!id.contains(QString::fromLatin1(machine.readAll().trimmed()), Qt::CaseInsensitive));
    }

    void usageEventsStayHereWithoutEndpoint()
    {
        LocalHttpServer server;
        // The manager is a single shared instance, so its settings and recorded events outlast
        // this test.
        CGaReportManager* reports = CGaReportManager::getInstance(nullptr);
        QCOMPARE(CGaReportManager::getInstance(nullptr), reports);
        reports->InitGaData(QStringLiteral(":/res/conf/kv_overseas/ga/ga_win.json"), "PCID", "", "");
        // A path without a host does not count as an endpoint, so reporting stays unconfigured.
        reports->InitDkData(QStringLiteral("/log/v1/api/report"), "PCID", "kvwin", "1.0.0.1", "home");
        QVERIFY(!reports->IsReportConfigured());
        reports->SendGaReport(QStringLiteral("Launch"), QString(), true);
        reports->SendDkReport(QStringLiteral("install"), QStringLiteral("end"));
        // Without an endpoint a release sends nothing and drops nothing: both events are still
        // pending, in the order they were recorded.
        reports->ReleaseReport();
        const QList<QJsonObject> pending = reports->PendingReports();
        QCOMPARE(pending.size(), 2);
        QCOMPARE(pending.at(0).value("event_category").toString(), QStringLiteral("Crash_Rate"));
        QCOMPARE(pending.at(0).value("label").toString(), QStringLiteral("Launch_Korvan"));
        QCOMPARE(pending.at(1).value("channel").toString(), QStringLiteral("dk"));

        // Once an endpoint is configured, the recorded events go out in one request.
        QSignalSpy sent(reports, &CGaReportManager::SignalReportSent);
        // The same call with a full address is what makes the manager configured; the events
        // recorded earlier are kept.
        reports->InitDkData(server.Url(QStringLiteral("/log/v1/api/report")).toString(), "PCID", "kvwin",
                            "1.0.0.1", "home");
        QVERIFY(reports->IsReportConfigured());
        // This release does the sending. The spy is already connected, so the signal cannot be
        // missed.
        reports->ReleaseReport();
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 5000);
        QCOMPARE(sent.at(0).at(0).toBool(), true);
        // The queue is empty after the successful send, so a later release would not send these
        // events twice.
        QVERIFY(reports->PendingReports().isEmpty());
        QCOMPARE(server.Requests().size(), 1);
        QVERIFY(server.Requests().at(0).contains("\"event_key\":\"Launch\""));
    }
};

KVTEST_MAIN(AppOxBase)
#include "app_oxbase.moc"
