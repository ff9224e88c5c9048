// The converter plug-in interface: the installed/outdated rule, the settings-file refresh, the
// signature and its key, and the run object that reports each run's end exactly once.
#include "kvtest.h"
#include "toolsfixture.h"

#include <pluginpage.h>
#include <pluginprocess.h>

#include <oxapplication.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

// Checks the plug-in layer from the outside: a fake plug-in is installed on disk, a scenario tells
// it how to behave, and the results are read back through PluginPage, PluginProcess and the record
// of runs. The first tests cover state and pure values: the settings file, the version rule, the
// signature and the argument list. The later ones start real processes and watch SignalEnded,
// whose two values are success and aborted. Order matters for the first test, because the refresh
// it checks happens once per process and Qt Test runs slots in the order they are declared.
class ToolsPluginTest : public QObject
{
    Q_OBJECT

private:
    // Creates missing parent folders first, since QFile does not. A failed open is recorded
    // against the running test, but the check returns from this helper only, not from the slot
    // that called it.
    static void WriteFile(const QString& path, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    // A file that cannot be opened reads as an empty array, so in the comparisons a missing file
    // shows up as wrong content.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void initTestCase() { ToolsFixture::UseEditionValues(); }
    // Runs after each test and each data row, also after a failed one, so a "hang" or "crash"
    // scenario cannot leak into the next. It removes the plug-in too, which is why the tests that
    // need it install it themselves.
    void cleanup()
    {
        ToolsFixture::SetScenario(QString());
        ToolsFixture::RemovePlugin();
    }

    // Runs first: the settings file is refreshed from the application's copy once per process.
    void settingsFileIsRefreshedOncePerProcess()
    {
        const QString shipped =
            QCoreApplication::applicationDirPath() + QStringLiteral("/tools/pdf_tool/pdf_tool.conf");
        // Both versions of the file carry the same key line, so they differ only in the trailing
        // comment and the key stays readable whichever copy is installed.
        const QByteArray key = "sign_key=" + ToolsFixture::EditionSignKey().toUtf8() + "\n";
        WriteFile(shipped, key + "# first\n");
        ToolsFixture::InstallFakePlugin();
        PluginPage::RefreshJar();
        QCOMPARE(ReadFile(PluginPage::JarPath()), key + "# first\n");
        // The application's copy now differs from the installed one. CheckPlugin still reports 0
        // and the installed file still says "# first", so the later call did not copy again.
        WriteFile(shipped, key + "# second\n");
        QCOMPARE(PluginPage::CheckPlugin(), 0);
        QCOMPARE(ReadFile(PluginPage::JarPath()), key + "# first\n");
        QFile::remove(shipped);
    }

    // The expected numbers are 0 for a usable plug-in, 1 for a missing program and 2 for a program
    // whose manifest does not give the wanted version. The two "program missing" rows show that 1
    // wins whatever the manifest says.
    void checkPlugin_data()
    {
        QTest::addColumn<bool>("programThere");
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<int>("expected");
        QTest::newRow("current") << true << QByteArray("{\"version\": \"1.0.0.0\"}") << 0;
        QTest::newRow("three parts") << true << QByteArray("{\"version\": \"1.0.0\"}") << 2;
        // A higher version gives 2 as well: the rule asks for a match, not for a minimum.
        QTest::newRow("newer") << true << QByteArray("{\"version\": \"1.0.0.1\"}") << 2;
        QTest::newRow("numeric") << true << QByteArray("{\"version\": 1}") << 2;
        QTest::newRow("no manifest") << true << QByteArray() << 2;
        QTest::newRow("garbled manifest") << true << QByteArray("{\"version\": ") << 2;
        // Text after the fourth number does not count, so this still matches 1.0.0.0.
        QTest::newRow("non-numeric tail") << true << QByteArray("{\"version\": \"1.0.0.0-beta\"}") << 0;
        QTest::newRow("program missing, manifest wrong") << false << QByteArray("{\"version\": 7}") << 1;
        QTest::newRow("program missing") << false << QByteArray("{\"version\": \"1.0.0.0\"}") << 1;
    }
    // Starts from a complete installation for each row and then takes away or replaces parts of
    // it, so a row differs from the good state only in what it names.
    void checkPlugin()
    {
        QFETCH(bool, programThere);
        QFETCH(QByteArray, manifest);
        QFETCH(int, expected);
        ToolsFixture::InstallFakePlugin();
        if (!programThere)
            QFile::remove(PluginPage::JavaPath());
        // An empty array stands for "no manifest": the file is deleted rather than written empty.
        if (manifest.isEmpty())
            QFile::remove(PluginPage::PluginDirPath() + QStringLiteral("plugin.json"));
        else
            WriteFile(PluginPage::PluginDirPath() + QStringLiteral("plugin.json"), manifest);
        QCOMPARE(PluginPage::CheckPlugin(), expected);
    }

    void signatureUsesTheEditionsKey()
    {
        const QByteArray output = PluginProcess::EncodePath(QStringLiteral("/tmp/Ärger/résumé.pdf"));
        const QString key = ToolsFixture::EditionSignKey();
        QCOMPARE(key.size(), 20);
        // The expected value is built here by hand: MD5 over key, data and key again, written as
        // lower-case hex. Changing the order or the letter case in SignValue breaks this
        // comparison.
        QCOMPARE(PluginPage::SignValue(output),
                 QString::fromLatin1(
                     QCryptographicHash::hash(key.toUtf8() + output + key.toUtf8(), QCryptographicHash::Md5)
                         .toHex()));
        // Another edition's key gives another signature: the key is read, not built in.
        OxApplication::getInstance()->SetAppValue(QStringLiteral("PluginSignKey"),
                                                  QStringLiteral("Other0Key1Of20Chars2"));
        // Taken while the other key is set. The edition's values must be back before the next
        // SignValue call, both for the comparison and for the tests that follow.
        const QString other = PluginPage::SignValue(output);
        ToolsFixture::UseEditionValues();
        QVERIFY(other != PluginPage::SignValue(output));
    }

    void signingKeyIsNotInTheSources()
    {
        const QString key = ToolsFixture::EditionSignKey();
        // Walks the source tree relative to the test data folder, subfolders included, and looks
        // for the key as UTF-8 bytes in each .cpp and .h file.
        QDirIterator it(KvTest::DataDir() + QStringLiteral("/../../src"), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            QVERIFY2(!ReadFile(path).contains(key.toUtf8()), qPrintable(path));
        }
        // A wrong path would yield no files and the loop would pass without checking anything;
        // this count rules that out.
        QVERIFY(files > 100);
    }

    void argumentsFrameTheBody()
    {
        const QString output = QStringLiteral("/tmp/Ordner ü/ß.docx");
        // The signature covers this Base64 text, not the plain path. The body is passed through as
        // given: "QQ==" is not encoded a second time.
        const QByteArray encoded = output.toUtf8().toBase64();
        const QStringList expected{QStringLiteral("-Dfile.encoding=UTF-8"),
                                   QStringLiteral("-jar"),
                                   PluginPage::JarPath(),
                                   QStringLiteral("-i"),
                                   QStringLiteral("QQ=="),
                                   QStringLiteral("-o"),
                                   QString::fromLatin1(encoded),
                                   QStringLiteral("-sign"),
                                   PluginPage::SignValue(encoded)};
        QCOMPARE(PluginProcess::Arguments({QStringLiteral("-i"), QStringLiteral("QQ==")}, output), expected);
    }

    // A crash sends an error notice and a finish notice: the run still ends once.
    void crashEndsTheRunOnce()
    {
        ToolsFixture::InstallFakePlugin();
        ToolsFixture::SetScenario(QStringLiteral("crash"));
        QObject owner;
        auto* run = new PluginProcess(&owner);
        QSignalSpy ended(run, &PluginProcess::SignalEnded);
        // Turns null when the run object is destroyed. The spy keeps its recorded signals after
        // that, so they can still be counted.
        QPointer<PluginProcess> guard(run);
        connect(run, &PluginProcess::SignalEnded, run, &QObject::deleteLater);
        run->Start({}, QStringLiteral("/tmp/kv_crash_out.pdf"));
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
        QCOMPARE(ended.count(), 1);
        // Neither success nor aborted: a crash is a failure, not a cancel.
        QCOMPARE(ended.at(0), (QVariantList{false, false}));
        QFile::remove(QStringLiteral("/tmp/kv_crash_out.pdf"));
    }

    void missingProgramEndsAsAbortedAfterItsDelay()
    {
        ToolsFixture::RemovePlugin();
        QObject owner;
        auto* run = new PluginProcess(&owner);
        QSignalSpy ended(run, &PluginProcess::SignalEnded);
        QElapsedTimer clock;
        clock.start();
        run->Start({}, QStringLiteral("/tmp/kv_none.pdf"));
        // wait() sees only signals that arrive while it is waiting, so an end reported from inside
        // Start would fail here. The caller can rely on Start returning first.
        QVERIFY(ended.wait(10000));
        QVERIFY(clock.elapsed() >= 450);
        QCOMPARE(ended.at(0), (QVariantList{false, true}));
    }

    // A cancel that comes before this side has seen the process start still stops it.
    void cancelRightAfterTheStartStopsTheRun()
    {
        ToolsFixture::InstallFakePlugin();
        ToolsFixture::SetScenario(QStringLiteral("hang"));
        QObject owner;
        auto* run = new PluginProcess(&owner);
        QSignalSpy ended(run, &PluginProcess::SignalEnded);
        run->Start({}, QStringLiteral("/tmp/kv_hang_out.pdf"));
        // No event loop runs between Start and Cancel, so no notice from the process has been
        // handled yet.
        run->Cancel();
        QVERIFY(ended.wait(20000));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0), (QVariantList{false, true}));
        QVERIFY(!run->IsRunning());
    }

    // A plug-in that ignores the request to stop is killed 3000 ms later.
    void cancelKillsAPluginThatIgnoresTerminate()
    {
        ToolsFixture::InstallFakePlugin();
        ToolsFixture::SetScenario(QStringLiteral("hang"));
        QObject owner;
        auto* run = new PluginProcess(&owner);
        QSignalSpy ended(run, &PluginProcess::SignalEnded);
        run->Start({}, QStringLiteral("/tmp/kv_hang_out.pdf"));
        // Waits until the fake plug-in has recorded its run, so the cancel meets a plug-in that is
        // already up. Cancelling earlier would repeat the test above.
        QTRY_COMPARE_WITH_TIMEOUT(ToolsFixture::Runs().size(), 1, 20000);
        QElapsedTimer clock;
        clock.start();
        run->Cancel();
        QVERIFY(ended.wait(20000));
        // The bound lies 100 ms under the 3000 ms wait. A plug-in that stopped at the first
        // request would end well before it and fail here.
        QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0), (QVariantList{false, true}));
        QVERIFY(!run->IsRunning());
    }
};

// OxApplication is needed as the application class because the signature test sets the key through
// its instance. The .moc include below belongs to the Q_OBJECT class defined in this source file.
KVTEST_MAIN_APP(ToolsPluginTest, OxApplication)
#include "tools_plugin.moc"
