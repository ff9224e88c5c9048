/*
 * Takes the settings store through a program's life: first start, partial or deleted files, saving
 * and restarting, and the naming and cleaning of blank documents. init brings back the state
 * before a first run, and the first Store() call then creates the store and its user file. Most
 * values are checked after RestartSettingStore or by reading the file directly, so that they come
 * from disk. Record values go through static calls into record.ini, apart from the option groups
 * in the user file. Creating a store does not clean the blank folder; that is a separate call made
 * at program start.
 */
#include "kvtest.h"
#include "settingstestutil.h"

#include <cfileutils.h>
#include <csettingfile.h>
#include <csettingmanager.h>
#include <oxapplication.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QSize>

#include <unistd.h>

using namespace SettingsTest;

class SettingsStore : public QObject
{
    Q_OBJECT

    CSettingManager* Store() { return CSettingManager::getInstance(); }

    // The state of a program that has never run.
    void ForgetEverything()
    {
        // The store goes first, so that the next Store() call reads the emptied folder instead of
        // reusing old values.
        delete CSettingManager::getInstance();
        QDir(CSettingManager::SettingDirPath()).removeRecursively();
        CSettingManager::CleanBlankFolder(); // as the program's start-up does
    }

    // Reads the group, replaces one key and hands the whole map back, so the other Blank keys keep
    // their values.
    void SetBlank(const QString& key, const QVariant& value)
    {
        QVariantMap blank = Store()->GetBlankOption();
        blank.insert(key, value);
        Store()->SetBlankOption(blank);
    }

    QString UserFile() { return CSettingManager::UserSettingFilePath(); }

private slots:
    void initTestCase() { InitEdition(); }

    void init() { ForgetEverything(); }

    void cleanup() { CSettingFile::SetRenameFunctionForTest({}); }

    void firstRunCopiesTheEditionDefaults()
    {
        // Called for its effect: creating the store copies the defaults to the user file.
        Store();
        const QByteArray defaults = ReadBytes(CSettingManager::DefaultSettingFilePath());
        // The line ends and key order are compared too, as the user file must be an exact copy of
        // the defaults.
        QVERIFY(defaults.startsWith("[General]\r\nDefault_Viewer=false\r\n"));
        QCOMPARE(ReadBytes(UserFile()), defaults);
        // Later saves need a writable file, whatever permissions the defaults have.
        QVERIFY(QFileInfo(UserFile()).isWritable());

        QCOMPARE(Store()->GetGeneralOption().value("Quit_Close").toBool(), false);
        QCOMPARE(Store()->GetGeneralOption().value("Restore_View").toBool(), true);
        QCOMPARE(Store()->GetDisplayOption().value("Page_View").toFloat(), -2.0f);
        QCOMPARE(Store()->GetDisplayOption().value("Page_Layout").toInt(), 1);
        QCOMPARE(Store()->GetBlankOption().value("File_Name").toString(), QStringLiteral("Untitled"));
        QCOMPARE(Store()->GetBlankOption().value("Page_Custom_Size").toSize(), QSize(210, 297));
        // A new Blank key in the defaults changes this count.
        QCOMPARE(Store()->GetBlankOption().size(), 5);
        QVERIFY(Store()->GetCommentOption().isEmpty());
        QVERIFY(!Store()->IsDefaultViewer());
    }

    void missingKeysAreWrittenBackAndUnknownKeysKept()
    {
        // Written before the first Store() call, so the store finds an existing file that lacks
        // most keys.
        QVERIFY(WriteBytes(UserFile(),
                           "[General]\nQuit_Close=true\n\n[Display]\nPage_Layout=3\nZoom_Memory=7\n"));
        Store();
        QCOMPARE(Store()->GetGeneralOption().value("Quit_Close").toBool(), true);
        QCOMPARE(Store()->GetGeneralOption().value("Restore_View").toBool(), true);
        QCOMPARE(Store()->GetDisplayOption().value("Page_Layout").toInt(), 3);
        // The unknown key is not handed out in the map, but the save below must still leave it in
        // the file.
        QVERIFY(!Store()->GetDisplayOption().contains("Zoom_Memory"));
        // The missing key is already in the file here, before any call to SaveSetting.
        QVERIFY(ReadBytes(UserFile()).contains("Restore_View=true"));

        Store()->SaveSetting();
        QSettings file(UserFile(), QSettings::IniFormat);
        QCOMPARE(file.value("Display/Zoom_Memory").toInt(), 7);
        QCOMPARE(file.value("Display/Page_Layout").toInt(), 3);
        QCOMPARE(file.value("Blank/Page_Custom_Size").toSize(), QSize(210, 297));
    }

    void keysLeftOutOfAMapStayInTheFile()
    {
        // The Blank page hands over no custom size while a fixed size is chosen.
        SetBlank("Page_Custom_Size", QSize(120, 80));
        Store()->SaveSetting();
        QVariantMap blank = Store()->GetBlankOption();
        // Leaving a key out of the map is not a request to delete it: the save writes the keys
        // present, and 120 x 80 stays in the file.
        blank.remove("Page_Custom_Size");
        blank.insert("Page_Fixed_Size", 2);
        Store()->SetBlankOption(blank);
        Store()->SaveSetting();

        RestartSettingStore();
        QCOMPARE(Store()->GetBlankOption().value("Page_Custom_Size").toSize(), QSize(120, 80));
        QCOMPARE(Store()->GetBlankOption().value("Page_Fixed_Size").toInt(), 2);
    }

    void aDeletedUserFileIsRestoredBeforeSaving()
    {
        Store();
        // The store lives on with its values in memory while its file is gone.
        QFile::remove(UserFile());
        QVariantMap general = Store()->GetGeneralOption();
        general.insert("Quit_Close", true);
        Store()->SetGeneralOption(general);
        Store()->SaveSetting();
        QSettings file(UserFile(), QSettings::IniFormat);
        // QSettings addresses the [General] section of an INI file without a group prefix.
        QCOMPARE(file.value("Quit_Close").toBool(), true);
        // The test never touched this key, so finding it shows that the file came back complete
        // and not just with the changed group.
        QCOMPARE(file.value("Blank/Page_Fixed_Size").toInt(), 4);
    }

    void defaultViewerSavesEveryGroupInMemory()
    {
        QVariantMap display = Store()->GetDisplayOption();
        display.insert("Page_Cursor", 1);
        Store()->SetDisplayOption(display);
        // No SaveSetting follows: this call saves by itself, and the pending change to the Display
        // group must go to disk with it.
        Store()->SetDefaultViewer(true);
        RestartSettingStore();
        QVERIFY(Store()->IsDefaultViewer());
        QCOMPARE(Store()->GetDisplayOption().value("Page_Cursor").toInt(), 1);
    }

    void toolOptionsRoundTrip()
    {
        QVariantMap highlight{{"color", "#ffcc00"}, {"opacity", 0.5}};
        QVariantMap pencil{{"width", 3}};
        // Setting tool options also saves at once, as the restart below follows without
        // SaveSetting.
        Store()->SetCommentOption({{"HighlightAnnotConfig", highlight}, {"PencilAnnotConfig", pencil}});
        // A later map without the pencil leaves its group in the file.
        Store()->SetCommentOption({{"HighlightAnnotConfig", QVariantMap{{"color", "#00ff00"}}}});
        RestartSettingStore();
        const QVariantMap comment = Store()->GetCommentOption();
        QCOMPARE(comment.value("HighlightAnnotConfig").toMap().value("color").toString(),
                 QStringLiteral("#00ff00"));
        // Merging reaches inside a tool's group too: the second map gave only a color, so the
        // opacity of 0.5 from the first remains.
        QCOMPARE(comment.value("HighlightAnnotConfig").toMap().value("opacity").toDouble(), 0.5);
        QCOMPARE(comment.value("PencilAnnotConfig").toMap().value("width").toInt(), 3);
    }

    void recordsRoundTrip()
    {
        QVERIFY(!CSettingManager::GetRecordValue("last_folder").isValid());
        // The length is given because the second byte is zero; without it the array would end
        // after one byte. The record has to return binary data unchanged.
        const QByteArray geometry("\x01\x00\xd9\xd0\xcb", 5);
        CSettingManager::SetRecordValue("Window_Geometry", geometry);
        CSettingManager::SetRecordValue("last_folder", "/home/user/Documents");
        CSettingManager::SetRecordValue("last_folder", "/srv");
        QCOMPARE(CSettingManager::GetRecordValue("Window_Geometry").toByteArray(), geometry);
        QCOMPARE(CSettingManager::GetRecordValue("last_folder").toString(), QStringLiteral("/srv"));
        // A key that was never written gives an invalid value, which callers can tell from an
        // empty one.
        QVERIFY(!CSettingManager::GetRecordValue("Window_State").isValid());
    }

    void incognitoIsARecordAndAlwaysAnnounced()
    {
        QVERIFY(!Store()->IsPrivateEnable());
        QSignalSpy changed(Store(), &CSettingManager::SignalPrivateChanged);
        Store()->SetPrivateEnable(true);
        Store()->SetPrivateEnable(true);
        // The second call changes nothing but is announced all the same, so a receiver must not
        // take the signal as proof of a new value.
        QCOMPARE(changed.count(), 2);
        QVERIFY(Store()->IsPrivateEnable());
        Store()->SetPrivateEnable(false);
        QVERIFY(!Store()->IsPrivateEnable());
        // Two writes of the same size in quick succession must both be read back.
        CSettingManager::SetRecordValue("Window_Maximized", "1");
        QCOMPARE(CSettingManager::GetRecordValue("Window_Maximized").toString(), QStringLiteral("1"));
        CSettingManager::SetRecordValue("Window_Maximized", "0");
        // A reader that notices changes only by file size and time could still answer 1 here.
        QCOMPARE(CSettingManager::GetRecordValue("Window_Maximized").toString(), QStringLiteral("0"));
    }

    // Sizes are stored in millimetres and returned in whole points, mm * 72 / 25.4 rounded: 100 x
    // 200 gives 283.46 x 566.93, so 283 x 567. Any orientation other than 0 swaps the sides.
    void blankPageSize_data()
    {
        QTest::addColumn<QVariant>("fixed");
        QTest::addColumn<QVariant>("orientation");
        QTest::addColumn<QVariant>("custom");
        QTest::addColumn<QSizeF>("points");
        // A usable size, so a fixed format that wrongly took it would show up as 283 x 567.
        const QVariant noCustom = QSize(100, 200);
        QTest::newRow("A4") << QVariant(4) << QVariant(0) << noCustom << QSizeF(595, 842);
        QTest::newRow("A4 landscape") << QVariant(4) << QVariant(1) << noCustom << QSizeF(842, 595);
        // Values read from an INI file arrive as text and must work like numbers.
        QTest::newRow("A4 as the file gives it")
            << QVariant("4") << QVariant("0") << noCustom << QSizeF(595, 842);
        QTest::newRow("A6") << QVariant(6) << QVariant(0) << noCustom << QSizeF(298, 420);
        QTest::newRow("any other orientation is landscape")
            << QVariant(6) << QVariant(7) << noCustom << QSizeF(420, 298);
        // Both -1 and 21 select the custom size.
        QTest::newRow("custom -1") << QVariant(-1) << QVariant(0) << QVariant(QSize(100, 200))
                                   << QSizeF(283, 567);
        QTest::newRow("custom 21") << QVariant(21) << QVariant(0) << QVariant(QSize(100, 200))
                                   << QSizeF(283, 567);
        QTest::newRow("custom landscape")
            << QVariant(-1) << QVariant(1) << QVariant(QSize(100, 200)) << QSizeF(567, 283);
        // The lower limit comes out as 3 points, which is what 1 mm gives after rounding 2.83.
        QTest::newRow("zero size clamped")
            << QVariant(-1) << QVariant(0) << QVariant(QSize(0, 0)) << QSizeF(3, 3);
        // 9000 mm would be about 25512 points and is cut to 14400; the negative height is raised
        // to the lower limit.
        QTest::newRow("huge size clamped")
            << QVariant(-1) << QVariant(0) << QVariant(QSize(9000, -4)) << QSizeF(14400, 3);
        // A custom value that is no size, or an index that is no number, falls back to A4.
        QTest::newRow("custom not a size")
            << QVariant(-1) << QVariant(0) << QVariant("wide") << QSizeF(595, 842);
        QTest::newRow("index not a number") << QVariant("big") << QVariant(0) << noCustom << QSizeF(595, 842);
    }

    void blankPageSize()
    {
        QFETCH(QVariant, fixed);
        QFETCH(QVariant, orientation);
        QFETCH(QVariant, custom);
        QFETCH(QSizeF, points);
        SetBlank("Page_Fixed_Size", fixed);
        SetBlank("Page_Orientation", orientation);
        SetBlank("Page_Custom_Size", custom);
        QCOMPARE(Store()->GetBlankPageSize(), points);
    }

    // The count is kept between 1 and 100, and text that is no number gives 1.
    void blankPageCountIsClamped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("default") << QVariant("1") << 1;
        QTest::newRow("twelve") << QVariant(12) << 12;
        QTest::newRow("zero") << QVariant(0) << 1;
        QTest::newRow("negative") << QVariant(-5) << 1;
        QTest::newRow("too many") << QVariant(5000) << 100;
        QTest::newRow("not a number") << QVariant("many") << 1;
    }

    void blankPageCountIsClamped()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, count);
        SetBlank("Page_Count", stored);
        QCOMPARE(Store()->GetBlankPageCount(), count);
    }

    void blankNamesCountUpAndNeverReuseATakenName()
    {
        const QString dir = CSettingManager::BlankDirPath();
        QCOMPARE(Store()->GetBlankFilePath(), dir + "Untitled_1.pdf");
        // A name counts as taken once its file exists, so the test writes each one before asking
        // for the next.
        QVERIFY(WriteBytes(dir + "Untitled_1.pdf", "%PDF"));
        QCOMPARE(Store()->GetBlankFilePath(), dir + "Untitled_2.pdf");
        // With 1 to 99 taken the numbers run out, and the next name ends in "temp" instead.
        for (int n = 2; n <= 99; ++n)
            QVERIFY(WriteBytes(dir + QStringLiteral("Untitled_%1.pdf").arg(n), "%PDF"));
        QCOMPARE(Store()->GetBlankFilePath(), dir + "Untitled_temp.pdf");
        QVERIFY(WriteBytes(dir + "Untitled_temp.pdf", "%PDF"));
        // Once the "temp" name is taken as well, the exact name is left open; it only has to be
        // unused and lie in the blank folder.
        const QString fallback = Store()->GetBlankFilePath();
        QVERIFY2(!QFileInfo::exists(fallback), qPrintable(fallback));
        QCOMPARE(QFileInfo(fallback).absolutePath() + "/", dir);

        // What a run left behind goes at the next start-up.
        RestartSettingStore();
        CSettingManager::CleanBlankFolder();
        QVERIFY(QDir(dir).isEmpty());
        QCOMPARE(Store()->GetBlankFilePath(), dir + "Untitled_1.pdf");
    }

    // A store made again in the same run (its parent went away) must not take the files of blank
    // documents that windows still show: only start-up cleans.
    void blankFolderIsCleanedOnlyAtStartUp()
    {
        const QString open = Store()->GetBlankFilePath();
        QVERIFY(WriteBytes(open, "%PDF")); // a window's unsaved blank document
        RestartSettingStore();
        const QString second = Store()->GetBlankFilePath();
        // The first document survived the restart, so its name is still taken and the new store
        // has to pick another.
        QVERIFY(second != open);
        QVERIFY(WriteBytes(second, "%PDF"));
        RestartSettingStore();
        QVERIFY(QFileInfo::exists(open));
        QVERIFY(QFileInfo::exists(second));
    }

    // A program started while another one runs leaves the blank documents alone: they may be that
    // program's open windows. Once it has ended, its documents and its lock go at the next start.
    void blankFolderKeepsARunningProgramsDocuments_data()
    {
        QTest::addColumn<bool>("othersRunning");
        QTest::newRow("another program runs") << true;
        QTest::newRow("its program ended") << false;
    }

    void blankFolderKeepsARunningProgramsDocuments()
    {
        QFETCH(bool, othersRunning);
        const QString dir = CSettingManager::BlankDirPath();
        // The other program's lock, held through a descriptor of its own as another process holds it.
        const QString lock = dir + ".running-other.lock";
        // The same process takes this lock and later tests it, so the test relies on the lock
        // belonging to the open descriptor and not to the process.
        const int fd = OxBase::CFileUtils::TakeRunningLock(lock);
        QVERIFY(fd >= 0);
        const QString document = Store()->GetBlankFilePath();
        QVERIFY(WriteBytes(document, "%PDF"));
        // Closing the descriptor releases the lock as the end of the program would, while the lock
        // file stays on disk for the clean-up to find.
        if (!othersRunning)
            ::close(fd);

        RestartSettingStore();
        CSettingManager::CleanBlankFolder();
        QCOMPARE(QFileInfo::exists(document), othersRunning);
        QCOMPARE(QFileInfo::exists(lock), othersRunning);
        // This program's own lock stays while it runs, and nothing else of it is in the folder.
        const QStringList locks = QDir(dir).entryList({".running-*.lock"}, QDir::Files | QDir::Hidden);
        // One lock is this program's own; the second is there only while the other program still
        // runs. Their names begin with a dot, so the listing has to ask for hidden files.
        QCOMPARE(locks.size(), othersRunning ? 2 : 1);
        for (const QString& name : locks)
            QVERIFY2(OxBase::CFileUtils::IsRunningLockHeld(dir + name), qPrintable(name));
        // Now the other program ends too, and the next clean-up must take the document and lock
        // that it spared before.
        if (othersRunning) {
            ::close(fd);
            CSettingManager::CleanBlankFolder();
            QVERIFY(!QFileInfo::exists(document));
            QVERIFY(!QFileInfo::exists(lock));
        }
        // isEmpty() skips hidden entries by default, so this program's own lock does not count
        // here.
        QVERIFY(QDir(dir).isEmpty());
    }

    void blankStemNeverLeavesTheFolder_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Report"
                               << "Report_1.pdf";
        // Both kinds of slash are dropped and dots are kept, so "../../x" becomes "....x", a plain
        // file name inside the folder.
        QTest::newRow("climbing") << "../../x"
                                  << "....x_1.pdf";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "etcpasswd_1.pdf";
        QTest::newRow("backslashes") << "a\\b"
                                     << "ab_1.pdf";
        // A stem with nothing left after that is replaced by "Untitled", just like an empty one.
        QTest::newRow("only separators") << "//"
                                         << "Untitled_1.pdf";
        QTest::newRow("empty") << ""
                               << "Untitled_1.pdf";
    }

    void blankStemNeverLeavesTheFolder()
    {
        QFETCH(QString, stem);
        QFETCH(QString, name);
        SetBlank("File_Name", stem);
        QCOMPARE(Store()->GetBlankFilePath(), CSettingManager::BlankDirPath() + name);
    }

    void aFailedRenameLeavesThePreviousFile()
    {
        // Both files are written once in full first, so the copies taken below are what a failed
        // save has to preserve.
        Store()->SaveSetting();
        CSettingManager::SetRecordValue("last_folder", "/before");
        const QByteArray settingsBefore = ReadBytes(UserFile());
        const QString record = CSettingManager::SettingDirPath() + "/record.ini";
        const QByteArray recordBefore = ReadBytes(record);
        QVERIFY(!settingsBefore.isEmpty());

        CSettingFile::SetRenameFunctionForTest([](const QString&, const QString&) { return false; });
        QVariantMap general = Store()->GetGeneralOption();
        general.insert("Quit_Close", true);
        Store()->SetGeneralOption(general);
        Store()->SaveSetting();
        CSettingManager::SetRecordValue("last_folder", "/after");
        // The user file and the record file each went through a failed rename, and both must still
        // hold their earlier bytes.
        QCOMPARE(ReadBytes(UserFile()), settingsBefore);
        QCOMPARE(ReadBytes(record), recordBefore);
        // No temporary file is left behind.
        QCOMPARE(QDir(CSettingManager::SettingDirPath()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // The change stayed in memory, so a plain save succeeds once renaming works again, without
        // setting the option a second time.
        CSettingFile::SetRenameFunctionForTest({});
        Store()->SaveSetting();
        QVERIFY(ReadBytes(UserFile()).contains("Quit_Close=true"));
    }
};

KVTEST_MAIN_APP(SettingsStore, OxApplication)
#include "settings_store.moc"
