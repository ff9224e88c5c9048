// The plug-in install page: the archive is downloaded from a local peer, checked against the
// edition's SHA-256 before anything is unpacked, unpacked into a staging folder, and put in place
// only when all of it succeeded; a failed download is retried three times.
#include "kvtest.h"
#include "localhttpserver.h"
#include "toolsfixture.h"
#include "zipfixture.h"

#include <pluginpage.h>

#include <oxapplication.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A path that cannot be opened yields an empty array instead of a failure, so two missing files
// compare as equal. The shipped plug-in test depends on this for the row with no shipped folder,
// where pdf_tool.conf is empty both before and after RefreshJar().
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Gives lower-case hex, so the 32 digest bytes become 64 characters; archives() stores this form
// as PluginSha256.
QString Sha(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Values are set on the application singleton and not on a page, so PluginUrl, set once in
// initTestCase(), serves the later tests, while archives() replaces PluginSha256 for each row.
void SetValue(const char* key, const QString& value)
{
    OxApplication::getInstance()->SetAppValue(QLatin1String(key), value);
}

// The order matters: archives_data() drops the first entry to get an archive without the program,
// and archives() overwrites entries[0].data to tamper with it. The modes are octal, and only 0755
// has the owner's execute bit.
QList<ZipFixture::Entry> WholePlugin()
{
    return {{"bin/pdf_tool", "#!/bin/sh\nexit 0\n", 0755},
            {"plugin.json", "{\"version\": \"1.0.0.0\"}", 0644},
            {"pdf_tool.conf", "sign_key=x\n", 0644}};
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the list in a QVariant. It has to stand outside the
// unnamed namespace and before the first use of the type.
Q_DECLARE_METATYPE(QList<ZipFixture::Entry>)

class ToolsInstallTest : public QObject
{
    Q_OBJECT

private:
    // One folder for all rows, so archive.zip and the shipped folder are rewritten or removed by
    // each row that uses them.
    QTemporaryDir m_dir;
    LocalHttpServer m_server;

    // An old plug-in with a marker file, so that a failed install shows it was left alone.
    void InstallOldPlugin()
    {
        ToolsFixture::InstallFakePlugin(QStringLiteral("0.9.0.0"));
        QFile marker(PluginPage::PluginDirPath() + QStringLiteral("old-marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("old");
    }
    void ClickInstall(PluginPage& page) { page.InstallButton()->click(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.isListening());
        SetValue("PluginUrl", m_server.Url(QStringLiteral("/tool/pdf-linux-x64_v1.0.0.zip")).toString());
    }
    void cleanup()
    {
        // Runs after every row, also after one that failed, so the 404 set by the retry test does
        // not reach the next download.
        m_server.SetStatus(200);
        ToolsFixture::RemovePlugin();
    }

    // Only the first row installs. In the last two the digest does match the archive, so the
    // refusal has to come from the unpacking or from the check of what was unpacked, not from the
    // digest.
    void archives_data()
    {
        QTest::addColumn<QList<ZipFixture::Entry>>("entries");
        QTest::addColumn<bool>("tampered");
        QTest::addColumn<bool>("installed");
        QTest::newRow("whole and correct") << WholePlugin() << false << true;
        QTest::newRow("tampered") << WholePlugin() << true << false;
        QList<ZipFixture::Entry> escaping = WholePlugin();
        escaping.append({"../escaped.txt", "evil", 0644});
        QTest::newRow("entry leaving the folder") << escaping << false << false;
        QList<ZipFixture::Entry> partial = WholePlugin();
        partial.removeFirst();
        QTest::newRow("without the program") << partial << false << false;
    }
    void archives()
    {
        QFETCH(QList<ZipFixture::Entry>, entries);
        QFETCH(bool, tampered);
        QFETCH(bool, installed);
        const QString zip = m_dir.filePath(QStringLiteral("archive.zip"));
        QVERIFY(ZipFixture::MakeZip(zip, entries));
        // Taken before the tampering below, so in the tampered row the configured digest belongs
        // to the earlier archive. Hashing after it would make the two agree and the row would test
        // nothing.
        SetValue("PluginSha256", Sha(ReadAll(zip)));
        if (tampered) {
            // A whole, readable archive, only not the one the edition's digest names.
            entries[0].data = "#!/bin/sh\nexit 9\n";
            QVERIFY(ZipFixture::MakeZip(zip, entries));
        }
        // Read again here because the tampered row has rewritten the file since the digest was
        // taken.
        m_server.SetReply(ReadAll(zip));
        InstallOldPlugin();

        PluginPage page(nullptr);
        page.SetMode(2);
        QSignalSpy finished(&page, &PluginPage::SignalPluginInstallFinished);
        ClickInstall(page);
        // The download has to be running as soon as the click returns; otherwise the wait below
        // would pass at once, before anything had happened.
        QVERIFY(page.IsDownloading());
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsDownloading(), 20000);
        const QString dir = PluginPage::PluginDirPath();
        QCOMPARE(finished.count(), installed ? 1 : 0);
        QCOMPARE(page.CurrentPage(), installed ? 0 : 2);
        if (installed) {
            QCOMPARE(PluginPage::CheckPlugin(), 0);
            QVERIFY(QFileInfo(PluginPage::JavaPath()).isExecutable());
            // The marker is not in the archive, so its absence shows that the old folder was
            // replaced as a whole and not merely written over.
            QVERIFY(!QFile::exists(dir + QStringLiteral("old-marker")));
        } else {
            QCOMPARE(ReadAll(dir + QStringLiteral("old-marker")), QByteArray("old"));
            QCOMPARE(PluginPage::CheckPlugin(), 2);
            // The old program is a copy of the fake plug-in, so equal bytes show that no part of
            // the archive took its place.
            QCOMPARE(ReadAll(PluginPage::JavaPath()), ReadAll(QStringLiteral(KV_FAKE_PLUGIN)));
        }
        QDir tools(dir + QStringLiteral(".."));
        // Looks beside the plug-in folder for leftovers of the install, hidden ones included. The
        // pattern needs a dot after pdf_tool, so a folder with the bare name does not match.
        QCOMPARE(tools.entryList({QStringLiteral("pdf_tool.*")}, QDir::Dirs | QDir::Hidden), QStringList());
        QVERIFY(!QFile::exists(tools.filePath(QStringLiteral("escaped.txt"))));
    }

    // An installed package ships a whole plug-in beside the program; runs use the user's own
    // plug-in while it is ready, else the shipped one, and nothing is ever written into the
    // shipped folder.
    void shippedPluginServesWhenTheUsersIsNotReady_data()
    {
        QTest::addColumn<QString>("user");    // "" none, else the version installed
        QTest::addColumn<QString>("shipped"); // likewise
        QTest::addColumn<int>("check");
        QTest::addColumn<bool>("runsShipped");
        QTest::newRow("only the shipped one") << QString() << "1.0.0.0" << 0 << true;
        QTest::newRow("both: the user's wins") << "1.0.0.0"
                                               << "1.0.0.0" << 0 << false;
        QTest::newRow("user's outdated") << "0.9.0.0"
                                         << "1.0.0.0" << 0 << true;
        // With no plug-in ready, the result describes the user's own: 1 when there is none, 2 when
        // it is outdated. An outdated shipped one does not change that.
        QTest::newRow("shipped outdated, none of the user's") << QString() << "0.9.0.0" << 1 << false;
        QTest::newRow("shipped outdated, user's outdated") << "0.9.0.0"
                                                           << "0.9.0.0" << 2 << false;
        QTest::newRow("neither") << QString() << QString() << 1 << false;
    }
    void shippedPluginServesWhenTheUsersIsNotReady()
    {
        QFETCH(QString, user);
        QFETCH(QString, shipped);
        QFETCH(int, check);
        QFETCH(bool, runsShipped);
        ToolsFixture::RemovePlugin();
        const QString folder = m_dir.filePath(QStringLiteral("shipped/tools/pdf_tool/"));
        QDir(m_dir.filePath(QStringLiteral("shipped"))).removeRecursively();
        PluginPage::SetShippedPluginDirForTest(folder);
        if (!shipped.isEmpty()) {
            for (const ZipFixture::Entry& entry : WholePlugin()) {
                const QString path = folder + entry.name;
                QDir().mkpath(QFileInfo(path).absolutePath());
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // Only plugin.json depends on the row, as it carries the version; the other files
                // are written as WholePlugin() gives them.
                file.write(entry.name == QLatin1String("plugin.json")
                               ? QStringLiteral("{\"version\": \"%1\"}").arg(shipped).toUtf8()
                               : entry.data);
                // 0100 is the owner's execute bit: 0755 & 0100 is non-zero for bin/pdf_tool, while
                // 0644 & 0100 is 0 for the other two.
                if (entry.mode & 0100)
                    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
            }
        }
        if (!user.isEmpty())
            ToolsFixture::InstallFakePlugin(user);
        const QByteArray shippedSettings = ReadAll(folder + QStringLiteral("pdf_tool.conf"));

        QCOMPARE(PluginPage::CheckPlugin(), check);
        // When neither is ready the paths still point into the user's folder, even if nothing is
        // installed there.
        const QString expected = runsShipped ? folder : PluginPage::PluginDirPath();
        QCOMPARE(PluginPage::JavaPath(), expected + QStringLiteral("bin/pdf_tool"));
        QCOMPARE(PluginPage::JarPath(), expected + QStringLiteral("pdf_tool.conf"));
        PluginPage::RefreshJar();
        QCOMPARE(ReadAll(folder + QStringLiteral("pdf_tool.conf")), shippedSettings);
        // The folder is a static setting that outlives this test, so it is cleared for the tests
        // that follow.
        PluginPage::SetShippedPluginDirForTest(QString());
    }

    // The archive is whole, so the missing digest is the only reason left to refuse it.
    // InstallArchive() is called directly, without page or server.
    void noConfiguredDigestInstallsNothing()
    {
        const QString zip = m_dir.filePath(QStringLiteral("unchecked.zip"));
        QVERIFY(ZipFixture::MakeZip(zip, WholePlugin()));
        QVERIFY(!PluginPage::InstallArchive(zip, QString()));
        QVERIFY(!QFile::exists(PluginPage::JavaPath()));
    }

    // Four failed attempts (the first and three retries) end on the failed page; the bar never
    // moves back during retries.
    void failedDownloadIsRetriedThreeTimes()
    {
        m_server.SetStatus(404);
        // The server's list goes on growing over the tests, so only the difference counts.
        const int before = m_server.Requests().size();
        PluginPage page(nullptr);
        page.SetMode(1);
        ClickInstall(page);
        QTRY_COMPARE_WITH_TIMEOUT(page.CurrentPage(), 2, 30000);
        QCOMPARE(m_server.Requests().size() - before, 4);
        QCOMPARE(page.RetryCount(), 0);
        QVERIFY(!QFile::exists(PluginPage::JavaPath()));
    }

    // A total of 0 stands for an unknown size and must leave the bar at 0; with a known total, 3
    // of 4 gives 75.
    void unknownTotalShowsNothingDone()
    {
        PluginPage page(nullptr);
        // Called by name through the meta-object, so the name and argument types must match the
        // slot's. Page and test share a thread, so the call is direct and the bar can be read
        // right after it.
        QMetaObject::invokeMethod(&page, "SlotUpdateProgress", Q_ARG(qint64, 1), Q_ARG(qint64, 0),
                                  Q_ARG(QString, QString()));
        QCOMPARE(page.findChild<QProgressBar*>()->value(), 0);
        QMetaObject::invokeMethod(&page, "SlotUpdateProgress", Q_ARG(qint64, 3), Q_ARG(qint64, 4),
                                  Q_ARG(QString, QString()));
        QCOMPARE(page.findChild<QProgressBar*>()->value(), 75);
    }
};

KVTEST_MAIN_APP(ToolsInstallTest, OxApplication)
#include "tools_install.moc"
