/*
 * Drives the recent files list through its public calls and compares four things: the records in
 * memory, the signals, the JSON file and the thumbnail files. init deletes the store and its
 * files, so each test starts from an empty list and the next Store() call builds a new object.
 * Tests that restart the store afterwards see only what had reached the disk. A signal spy watches
 * one store object, so it has to be created after any restart whose signals matter.
 */
#include "kvtest.h"
#include "settingstestutil.h"

#include <cfileutils.h>
#include <crecentmanager.h>
#include <csettingfile.h>
#include <cthumbrender.h>
#include <oxapplication.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace SettingsTest;

class SettingsRecent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_docs;

    // Asks for the instance each time; a kept pointer would dangle after init or a restart.
    CRecentManager* Store() { return CRecentManager::getInstance(); }

    // Writes the document on first use and afterwards only returns its path. The folder lives as
    // long as the test object, so documents carry over from one test to the next, unlike the list.
    QString Doc(const QString& name)
    {
        const QString path = m_docs.filePath(name);
        if (!QFileInfo::exists(path))
            WriteBytes(path, "%PDF-1.4\n% a recent document\n");
        return path;
    }

    QString Thumb(const QString& path) { return CRecentManager::ThumbFilePath(path); }

    // Puts a plain picture where the store looks for the document's thumbnail, with a size the
    // test can recognise later. A failed check here leaves only this helper; the calling test goes
    // on.
    void MakeThumb(const QString& path, QSize size = QSize(80, 40))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(Thumb(path)));
    }

    // Gives bare file names in list order, so expectations need not spell out the temporary
    // folder.
    QStringList Paths()
    {
        QStringList paths;
        for (int i = 0; i < Store()->GetCount(); ++i)
            paths << QFileInfo(Store()->GetRecordAt(i).value("path").toString()).fileName();
        return paths;
    }

    // Reads the file behind the store's back. A missing or unparsable file gives an empty array.
    QJsonArray FileRecords()
    {
        return QJsonDocument::fromJson(ReadBytes(CRecentManager::RecentFilePath())).array();
    }

    static QVariantMap OpenOptions() { return {{"pageIndex", 3}, {"zoom", 125.5}, {"displayMode", 2}}; }

private slots:
    void initTestCase() { InitEdition(); }

    void init()
    {
        // The store goes before its files, so the next one starts with nothing in memory and
        // nothing to load.
        delete CRecentManager::getInstance();
        QFile::remove(CRecentManager::RecentFilePath());
        QFile::remove(CRecentManager::RecentFilePath() + ".damaged");
        QDir(CThumbRender::ThumbDirPath()).removeRecursively();
    }

    // Runs even when a test stops at a failed check, so a failing rename function cannot leak into
    // the next test.
    void cleanup() { CSettingFile::SetRenameFunctionForTest({}); }

    void listSurvivesAddPinRenameRemoveAndRestart()
    {
        QSignalSpy added(Store(), &CRecentManager::SignalRecentItemAdded);
        QSignalSpy changed(Store(), &CRecentManager::SignalRecentItemChanged);
        QSignalSpy deleted(Store(), &CRecentManager::SignalRecentItemDeleted);
        for (const QString name : {"A.pdf", "B.pdf", "C.pdf", "D.pdf"}) {
            Store()->AddRecentFile(Doc(name), OpenOptions());
            MakeThumb(Doc(name));
        }
        // The newest document comes first.
        QCOMPARE(Paths(), QStringList({"D.pdf", "C.pdf", "B.pdf", "A.pdf"}));
        QCOMPARE(added.count(), 4);
        QCOMPARE(added.last(), QVariantList({0, Doc("D.pdf")}));

        // The list is D, C, B, A here, so row 2 is B.pdf. Pinning does not move it: it is still
        // row 2 after the restart below.
        Store()->SetPinAt(2, true);
        QCOMPARE(changed.takeLast(), QVariantList({2, QString()}));
        Store()->RenameRecentFileAt(1, m_docs.filePath("C renamed.pdf"));
        Store()->RemoveRecentFileAt(3);
        // The signal carries the row the record had before removal, together with its path.
        QCOMPARE(deleted.takeLast(), QVariantList({3, Doc("A.pdf")}));

        // Removing a record deletes its thumbnail, and renaming one moves the thumbnail to the new
        // path.
        QVERIFY(!QFileInfo::exists(Thumb(Doc("A.pdf"))));
        QVERIFY(!QFileInfo::exists(Thumb(Doc("C.pdf"))));
        QVERIFY(QFileInfo::exists(Thumb(m_docs.filePath("C renamed.pdf"))));

        RestartRecentStore();
        QCOMPARE(Paths(), QStringList({"D.pdf", "C renamed.pdf", "B.pdf"}));
        const QVariantMap pinned = Store()->GetRecordAt(2);
        QVERIFY(pinned.value("pin").toBool());
        QVERIFY(pinned.value("pinTime").toInt() > 0);
        QCOMPARE(Store()->GetRecordAt(1).value("pageIndex").toInt(), 3);
        QCOMPARE(Store()->GetRecordAt(1).value("thumbnail").value<QImage>().size(), QSize(80, 40));
        QCOMPARE(FileRecords().size(), 3);
        // The number of keys written for each record; a field added to the file format changes it.
        QCOMPARE(FileRecords().at(0).toObject().keys().size(), 14);

        Store()->SetPinAt(2, false);
        QVERIFY(!Store()->GetRecordAt(2).value("pin").toBool());
        // Unpinning clears the flag but keeps the time of the pin.
        QVERIFY(Store()->GetRecordAt(2).value("pinTime").toInt() > 0);
    }

    void reopeningUnderAnotherSpellingKeepsTheRecord()
    {
        const QString path = Doc("A.pdf");
        Store()->AddRecentFile(path, OpenOptions());
        QSignalSpy added(Store(), &CRecentManager::SignalRecentItemAdded);
        QSignalSpy changed(Store(), &CRecentManager::SignalRecentItemChanged);
        // The same file under another spelling finds the existing record. It is reported as a
        // change of row 0, the stored path keeps its first spelling, and the new options are
        // ignored: pageIndex stays 3, not 9.
        Store()->AddRecentFile(m_docs.path() + "/./A.pdf", {{"pageIndex", 9}});
        QCOMPARE(Store()->GetCount(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(changed.takeFirst(), QVariantList({0, QString()}));
        QCOMPARE(Store()->GetRecordAt(0).value("path").toString(), path);
        QCOMPARE(Store()->GetRecordAt(0).value("pageIndex").toInt(), 3);
        QCOMPARE(Store()->GetRecentFileInfo(m_docs.path() + "/x/../A.pdf").value("zoom").toFloat(), 125.5f);
    }

    void newRecordsStartWithSideBarsHidden()
    {
        Store()->AddRecentFile(Doc("a.b.pdf"), OpenOptions());
        const QVariantMap item = Store()->GetRecordAt(0);
        // Only the last suffix is cut off.
        QCOMPARE(item.value("fileName").toString(), QStringLiteral("a.b"));
        // These values for a new record differ from the defaults for unreadable fields, where
        // leftSide is true and rightSideIndex is -1. The two sets must not be merged.
        QCOMPARE(item.value("leftSide").toBool(), false);
        QCOMPARE(item.value("rightSide").toBool(), false);
        QCOMPARE(item.value("rightSideIndex").toInt(), 0);
        QCOMPARE(item.value("hasPassword").toBool(), false);
        QCOMPARE(item.value("displayMode").toInt(), 2);
        QCOMPARE(item.value("fileSize").toString(),
                 OxBase::CFileUtils::FormatFileSize(QFileInfo(Doc("a.b.pdf")).size()));
        QVERIFY(item.value("thumbnail").value<QImage>().isNull());
    }

    // A record's picture is read from its file once per version of the file: lookups share the
    // decoded picture, a replaced file shows its new picture, a removed one none.
    void pictureFollowsItsFile()
    {
        const QString path = Doc("A.pdf");
        Store()->AddRecentFile(path, OpenOptions());
        MakeThumb(path, QSize(80, 40));
        const QImage first = Store()->GetRecordAt(0).value("thumbnail").value<QImage>();
        QCOMPARE(first.size(), QSize(80, 40));
        const QImage again = Store()->GetRecentFileInfo(path).value("thumbnail").value<QImage>();
        // Equal addresses prove that both images share one pixel buffer, so the file was not
        // decoded twice. constBits() does not detach, and first is still alive, so its address
        // cannot have been reused.
        QCOMPARE(again.constBits(), first.constBits());

        MakeThumb(path, QSize(60, 90));
        // A later version of the file, however quickly it follows.
        QFile thumb(Thumb(path));
        QVERIFY(thumb.open(QIODevice::ReadWrite));
        // Moves the file time two seconds ahead, so the new version differs from the old one even
        // where file times are coarse.
        QVERIFY(
            thumb.setFileTime(QFileInfo(thumb).lastModified().addSecs(2), QFileDevice::FileModificationTime));
        thumb.close();
        QCOMPARE(Store()->GetRecordAt(0).value("thumbnail").value<QImage>().size(), QSize(60, 90));

        // With the file gone, the picture already decoded must not be shown any more.
        QVERIFY(QFile::remove(Thumb(path)));
        QVERIFY(Store()->GetRecordAt(0).value("thumbnail").value<QImage>().isNull());
        MakeThumb(path, QSize(80, 40));
        QCOMPARE(Store()->GetRecordAt(0).value("thumbnail").value<QImage>().size(), QSize(80, 40));
    }

    void updateStoresOnlyTheGivenViewKeys()
    {
        Store()->AddRecentFile(Doc("A.pdf"), OpenOptions());
        // Only pageIndex may take effect: an invalid value leaves zoom at 125.5, and openTime is
        // not a key a caller can set here.
        Store()->UpdateRecentFile(Doc("A.pdf"), {{"pageIndex", 7}, {"zoom", QVariant()}, {"openTime", 5}});
        RestartRecentStore();
        const QVariantMap item = Store()->GetRecordAt(0);
        QCOMPARE(item.value("pageIndex").toInt(), 7);
        QCOMPARE(item.value("zoom").toFloat(), 125.5f);
        QVERIFY(item.value("openTime").toInt() > 5);

        // The four calls below aim at nothing: a path not in the list, twice, then row 5 of a
        // one-row list and row -1. They must send no change signal and leave the file byte for
        // byte the same.
        const QByteArray before = ReadBytes(CRecentManager::RecentFilePath());
        QSignalSpy changed(Store(), &CRecentManager::SignalRecentItemChanged);
        Store()->UpdateRecentFile(Doc("never opened.pdf"), {{"pageIndex", 1}});
        Store()->RenameRecentFile(Doc("never opened.pdf"), Doc("other.pdf"));
        Store()->SetPinAt(5, true);
        Store()->RemoveRecentFileAt(-1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(ReadBytes(CRecentManager::RecentFilePath()), before);
    }

    void passwordStateWaitsForTheNextSave()
    {
        Store()->AddRecentFile(Doc("A.pdf"), OpenOptions());
        // This changes memory only, so the restart below loses the flag.
        Store()->SetFilePassword(Doc("A.pdf"), true);
        QVERIFY(Store()->GetRecordAt(0).value("hasPassword").toBool());
        RestartRecentStore();
        QVERIFY(!Store()->GetRecordAt(0).value("hasPassword").toBool());
        Store()->SetFilePassword(Doc("A.pdf"), true);
        // An empty update changes no key but still saves, and that save carries the password flag
        // with it.
        Store()->UpdateRecentFile(Doc("A.pdf"), {});
        RestartRecentStore();
        QVERIFY(Store()->GetRecordAt(0).value("hasPassword").toBool());
    }

    void removeAllEmptiesFileAndThumbnails()
    {
        Store()->AddRecentFile(Doc("A.pdf"), OpenOptions());
        MakeThumb(Doc("A.pdf"));
        QSignalSpy all(Store(), &CRecentManager::SignalRecentRemoveAll);
        Store()->RemoveAllRecentFiles();
        QCOMPARE(all.count(), 1);
        const QJsonDocument file = QJsonDocument::fromJson(ReadBytes(CRecentManager::RecentFilePath()));
        // The file stays, holding an empty array; the thumbnail folder also stays, without its
        // files.
        QVERIFY(file.isArray() && file.array().isEmpty());
        QVERIFY(QFileInfo(CThumbRender::ThumbDirPath()).isDir());
        QVERIFY(QDir(CThumbRender::ThumbDirPath()).isEmpty());
    }

    void damagedFilesLoadWhatIsReadable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("keptAside");
        // A copy is kept aside when the content as a whole is not a JSON array. Unusable elements
        // inside a proper array are skipped without one.
        QTest::newRow("empty file") << QByteArray() << QStringList() << true;
        QTest::newRow("not json") << QByteArray("[{\"path\": \"/a.pdf\"") << QStringList() << true;
        QTest::newRow("object") << QByteArray("{\"path\": \"/a.pdf\"}") << QStringList() << true;
        QTest::newRow("empty array") << QByteArray("[]") << QStringList() << false;
        QTest::newRow("stray elements")
            << QByteArray("[1, \"x\", null, [], {\"path\": \"/a.pdf\"}]") << QStringList{"/a.pdf"} << false;
        QTest::newRow("records without a path")
            << QByteArray("[{\"pin\": true}, {\"path\": 5}, {\"path\": \"\"}, {\"path\": \"/b.pdf\"}]")
            << QStringList{"/b.pdf"} << false;
        // Each field after the path has a type that cannot be used. 2.5 must give the default page
        // 0, not be cut to 2, and the number 0 does not count as false for leftSide.
        QTest::newRow("wrong types") << QByteArray(
                                            "[{\"path\": \"/c.pdf\", \"zoom\": \"big\", \"pin\": \"yes\", "
                                            "\"pageIndex\": 2.5, \"leftSide\": 0, \"openTime\": \"now\"}]")
                                     << QStringList{"/c.pdf"} << false;
    }

    void damagedFilesLoadWhatIsReadable()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, paths);
        QFETCH(bool, keptAside);
        // The file must be in place before the first Store() call of the test, because the store
        // reads it when it is created.
        QVERIFY(WriteBytes(CRecentManager::RecentFilePath(), content));
        QCOMPARE(Store()->GetCount(), paths.size());
        for (int i = 0; i < paths.size(); ++i)
            QCOMPARE(Store()->GetRecordAt(i).value("path").toString(), paths.at(i));
        QCOMPARE(QFileInfo::exists(CRecentManager::RecentFilePath() + ".damaged"), keptAside);
        if (keptAside)
            QCOMPARE(ReadBytes(CRecentManager::RecentFilePath() + ".damaged"), content);

        // Every field that cannot be read shows its default.
        for (int i = 0; i < paths.size(); ++i) {
            const QVariantMap item = Store()->GetRecordAt(i);
            QCOMPARE(item.value("zoom").toFloat(), 100.0f);
            QCOMPARE(item.value("pin").toBool(), false);
            QCOMPARE(item.value("pageIndex").toInt(), 0);
            QCOMPARE(item.value("leftSide").toBool(), true);
            QCOMPARE(item.value("rightSideIndex").toInt(), -1);
            QCOMPARE(item.value("openTime").toInt(), 0);
        }

        // The next change keeps the readable records as they were.
        Store()->AddRecentFile(Doc("new.pdf"), OpenOptions());
        const QJsonArray written = FileRecords();
        // Skipped elements are not written back: the row with five stray elements has one readable
        // record and ends with two.
        QCOMPARE(written.size(), paths.size() + 1);
        // The new record took row 0, so the old one is at 1. Its zoom reads as 100 in memory, yet
        // the file keeps the original "big".
        if (QTest::currentDataTag() == QByteArray("wrong types"))
            QCOMPARE(written.at(1).toObject().value("zoom").toString(), QStringLiteral("big"));
    }

    void aFailedRenameLeavesThePreviousList()
    {
        Store()->AddRecentFile(Doc("A.pdf"), OpenOptions());
        const QByteArray before = ReadBytes(CRecentManager::RecentFilePath());
        // Makes the last step of a save fail, so the new content never replaces the old file.
        CSettingFile::SetRenameFunctionForTest([](const QString&, const QString&) { return false; });
        Store()->SetPinAt(0, true);
        Store()->AddRecentFile(Doc("B.pdf"), OpenOptions());
        QCOMPARE(ReadBytes(CRecentManager::RecentFilePath()), before);
        // The list in memory keeps the changes.
        QCOMPARE(Store()->GetCount(), 2);
        // The exact listing, hidden files included, shows that the failed saves left no temporary
        // file.
        QCOMPARE(QDir(QFileInfo(CRecentManager::RecentFilePath()).absolutePath())
                     .entryList(QDir::Files | QDir::Hidden),
                 QStringList{"recentfiles.json"});
    }
};

KVTEST_MAIN_APP(SettingsRecent, OxApplication)
#include "settings_recent.moc"
