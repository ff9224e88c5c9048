// The update package: fetched into a private folder, checked against the size and SHA-256 the
// update server gave, and only then shown to the user; anything else is deleted and never handed
// over. The base library's downloader does the checking.
#include "kvtest.h"
#include "localhttpserver.h"
#include "updatefixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <cerrorwidget.h>
#include <checkupdate.h>
#include <cupgradehandler.h>
#include <oxapplication.h>
#include <qtcurldownloader.h>

using namespace UpdateFixture;
using OxBase::QtCurlDownloader;

namespace {

OxApplication* App()
{
    return OxApplication::getInstance();
}

// Pseudo-random bytes from a fixed seed, so the content, size and digest are the same in each run.
// The static is filled on the first call; later calls return the same 300000 bytes, which lets
// tests compare against Package() freely.
QByteArray Package()
{
    static const QByteArray bytes = [] {
        QByteArray data(300000, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (char& byte : data)
            byte = char(generator.bounded(256));
        return data;
    }();
    return bytes;
}

// Lowercase hex, 64 characters, as used for both the offer's digest and the downloader's expected
// one.
QString Sha256(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// The last segment, korvan_amd64.deb, is also the file name the tests expect on disk, so changing
// it here means changing those checks too.
const QString kPackagePath = QStringLiteral("/pkg/korvan_amd64.deb");

QStringList FolderEntries()
{
    // Hidden and system files are listed as well, so a partial download left under a dot name
    // would show up. A folder that does not exist gives an empty list, the same as an empty
    // folder.
    return QDir(CUpgradeHandler::PackageFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QPushButton* UpdateButton(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("button_ok"));
}

// An empty result means that no error is on view: either there is no tip or it is hidden.
// isVisible() is false while the dialog itself is hidden, so callers must show the dialog first.
QString ErrorTip(QWidget* dialog)
{
    auto* tip = dialog->findChild<CErrorWidget*>();
    if (!tip || !tip->isVisible())
        return QString();
    return tip->findChild<QLabel*>(QStringLiteral("label_message"))->text();
}

} // namespace

// Most tests take the dialog's path: serve a package, store an offer through a real check, start
// CheckUpdate and click its button. The last two drive QtCurlDownloader alone. One server lives
// through all of them, so routes are replaced by each test and its record of requests carries over
// from one test to the next.
class ServicesUpdateDownload : public QObject
{
    Q_OBJECT
    LocalHttpServer m_server;

    // Setting the route again replaces the reply, which is how a test swaps a broken package for a
    // good one between two clicks.
    void ServePackage(const QByteArray& bytes)
    {
        LocalHttpServer::Reply reply;
        reply.body = bytes;
        reply.contentType = "application/octet-stream";
        m_server.SetRoute("GET", kPackagePath, reply);
    }

    // Stores an offer whose package is described by size and digest.
    void Offer(qint64 size, const QString& digest, const QString& address = QString())
    {
        const QJsonObject data{
            {"need_update", true},
            {"update_type", 2},
            {"version", "2.0"},
            {"release_note", "Faster opening"},
            {"pkg_url", address.isEmpty() ? m_server.BaseUrl() + kPackagePath + "?channel=stable" : address},
            {"pkg_size", size},
            {"pkg_sha256", digest}};
        QVERIFY(RunCheck(m_server, Answer(data)));
    }

private slots:
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        // The tests compare whole English sentences, so the language must be set before a dialog
        // is built.
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentSkin(QStringLiteral("Light"));
        UseServer(m_server);
    }

    // Qt Test runs this before each test function and each data row, so a package left by an
    // earlier one cannot satisfy or spoil a check of the folder.
    void init() { QDir(CUpgradeHandler::PackageFolder()).removeRecursively(); }

    void checkedPackageIsShownInItsPrivateFolder()
    {
        ServePackage(Package());
        Offer(Package().size(), Sha256(Package()));
        // Takes over file addresses until the end of the test, so no file manager starts. It must
        // exist before the click that leads to the opening.
        DesktopRecorder desktop({QStringLiteral("file")});
        CheckUpdate dialog;
        dialog.show();
        dialog.Start(true);
        UpdateButton(&dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, 20000);

        const QString folder = CUpgradeHandler::PackageFolder();
        // The desktop is given the folder, not the package, so the package itself is not launched.
        QCOMPARE(desktop.opened.at(0), QUrl::fromLocalFile(folder));
        QVERIFY(folder.startsWith(App()->AppCacheDirPath()));
        // In Qt's permission flags 0x0070 covers the group and 0x0007 all others. A zero result
        // means that only the owner has access; the package file is held to the same rule below.
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(FolderEntries(), QStringList{QStringLiteral("korvan_amd64.deb")});
        QFile file(folder + QStringLiteral("/korvan_amd64.deb"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Package());
        QCOMPARE(file.permissions() & 0x0077, QFileDevice::Permissions());

        // The offer's address ended in "?channel=stable". The request must keep that and also
        // carry ver, the version from the offer, so the two queries have to be merged rather than
        // one replacing the other.
        const LocalHttpServer::Request fetch = m_server.ReceivedFor(kPackagePath).last();
        QCOMPARE(fetch.query.queryItemValue(QStringLiteral("channel")), QStringLiteral("stable"));
        QCOMPARE(fetch.query.queryItemValue(QStringLiteral("ver")), QStringLiteral("2.0"));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label_normal"))
                    ->text()
                    .startsWith(QStringLiteral("The update was downloaded and verified.")));
        QVERIFY(ErrorTip(&dialog).isEmpty());
        QVERIFY(!UpdateButton(&dialog)->isEnabled());
    }

    // The result tells what the desktop did: when it could not show the package's folder, the
    // dialog says so and names the folder instead of claiming it is open.
    void resultSaysWhetherTheFolderOpened_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("start");
        QTest::newRow("shown") << true << "The update was downloaded and verified. Its folder is now open: ";
        QTest::newRow("not shown")
            << false << "The update was downloaded and verified, but its folder could not be opened. ";
    }
    void resultSaysWhetherTheFolderOpened()
    {
        QFETCH(bool, opens);
        QFETCH(QString, start);
        ServePackage(Package());
        Offer(Package().size(), Sha256(Package()));
        QStringList asked;
        // Stands in for the desktop: it notes the path it was given and reports the outcome chosen
        // by the row.
        CheckUpdate::SetFolderOpenerForTests([&asked, opens](const QString& file) {
            asked << file;
            return opens;
        });
        CheckUpdate dialog;
        dialog.show();
        dialog.Start(true);
        UpdateButton(&dialog)->click();
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 20000);
        CheckUpdate::SetFolderOpenerForTests({});

        const QString folder = CUpgradeHandler::PackageFolder();
        // The opener receives the full path of the package, while the desktop in the test above
        // was given only the folder.
        QCOMPARE(asked.at(0), folder + QStringLiteral("/korvan_amd64.deb"));
        const QString text = dialog.findChild<QLabel*>(QStringLiteral("label_normal"))->text();
        QVERIFY2(text.startsWith(start), qPrintable(text));
        // The folder's path must appear in the text exactly when it could not be opened: with
        // opens false the text has to contain it, with opens true it must not.
        QCOMPARE(text.contains(QDir::toNativeSeparators(folder)), !opens);
        QVERIFY(ErrorTip(&dialog).isEmpty());
        // A folder that fails to open is no reason to drop the package; it stays for the user to
        // find.
        QCOMPARE(FolderEntries(), QStringList{QStringLiteral("korvan_amd64.deb")});
    }

    void packageThatIsNotTheOneDescribedIsNeverHandedOver_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<QString>("tip");
        const QByteArray good = Package();
        QByteArray tampered = good;
        // XOR with a non-zero value is sure to change the byte. The length stays 300000, so only
        // the digest can reveal this package.
        tampered[1000] = char(tampered[1000] ^ 0x55);
        const QString mismatch =
            QStringLiteral("The downloaded update did not match the published package and was deleted. "
                           "Please try again.");
        const QString unverifiable = QStringLiteral(
            "This update cannot be verified, so it was not downloaded. Please download it from the website.");
        QTest::newRow("changed byte")
            << tampered << qint64(good.size()) << Sha256(good) << "" << true << mismatch;
        // 200000 bytes arrive where 300000 were promised.
        QTest::newRow("cut short") << good.left(200000) << qint64(good.size()) << Sha256(good) << "" << true
                                   << mismatch;
        // The good bytes come first and four more follow, 300004 in all, so a check that stopped
        // at the promised size would miss them.
        QTest::newRow("longer") << good + "tail" << qint64(good.size()) << Sha256(good) << "" << true
                                << mismatch;
        // Here the digest is right for the served 300001 bytes and only the size, 300000, is
        // wrong. A matching digest must not make up for a wrong size.
        QTest::newRow("digest of the tampered file, size of the good one")
            << tampered + "x" << qint64(good.size()) << Sha256(tampered + "x") << "" << true << mismatch;
        // Without a digest or a size there is nothing to check against, so these offers must be
        // refused before any request is made, although the served package is good.
        QTest::newRow("no digest") << good << qint64(good.size()) << ""
                                   << "" << false << unverifiable;
        QTest::newRow("no size") << good << qint64(0) << Sha256(good) << "" << false << unverifiable;
        // Size and digest are in order here, so it is the address that gets the offer refused,
        // with the general failure text instead of the one about verification.
        QTest::newRow("local file address")
            << good << qint64(good.size()) << Sha256(good) << "file:///etc/hostname" << false
            << "Update failed, please try again";
    }
    void packageThatIsNotTheOneDescribedIsNeverHandedOver()
    {
        QFETCH(QByteArray, served);
        QFETCH(qint64, size);
        QFETCH(QString, digest);
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        QFETCH(QString, tip);
        // The route is set even for rows that must not fetch, so an unwanted request would be
        // answered and counted.
        ServePackage(served);
        Offer(size, digest, address);
        // The server keeps the requests of earlier tests and rows, so only the difference from
        // this count says whether this row fetched.
        const int fetchesBefore = m_server.ReceivedFor(kPackagePath).size();
        DesktopRecorder desktop({QStringLiteral("file")});
        CheckUpdate dialog;
        dialog.show();
        dialog.Start(true);
        UpdateButton(&dialog)->click();
        // The tip marks the end of the attempt; the checks below rely on having waited for it.
        QTRY_COMPARE_WITH_TIMEOUT(ErrorTip(&dialog), tip, 20000);
        QCOMPARE(m_server.ReceivedFor(kPackagePath).size(), fetchesBefore + (fetched ? 1 : 0));
        QVERIFY(desktop.opened.isEmpty());
        QCOMPARE(FolderEntries(), QStringList());
        // Back to the buttons: Update tries again.
        QVERIFY(UpdateButton(&dialog)->isVisible());
        QVERIFY(UpdateButton(&dialog)->isEnabled());
    }

    void updateTriesAgainAfterAFailedDownload()
    {
        // Ten bytes instead of 300000 make the first attempt fail. The stored offer describes the
        // full package, so it stays valid for the second attempt.
        ServePackage(Package().left(10));
        Offer(Package().size(), Sha256(Package()));
        DesktopRecorder desktop({QStringLiteral("file")});
        CheckUpdate dialog;
        dialog.show();
        dialog.Start(true);
        UpdateButton(&dialog)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!ErrorTip(&dialog).isEmpty(), 20000);
        ServePackage(Package());
        UpdateButton(&dialog)->click();
        // Checked without waiting: the click itself must clear the old error, before the new
        // download has any result.
        QVERIFY(ErrorTip(&dialog).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, 20000);
        QCOMPARE(FolderEntries(), QStringList{QStringLiteral("korvan_amd64.deb")});
    }

    void downloaderChecksSizeAndDigest_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("digest");
        QTest::addColumn<int>("failure");
        const QByteArray good = Sha256(Package()).toLatin1();
        // Size 0 and an empty digest mean that nothing is expected, and the download is accepted
        // unchecked. The dialog refuses such offers itself, as the rows above show.
        QTest::newRow("nothing expected")
            << qint64(0) << QByteArray() << int(QtCurlDownloader::Failure::None);
        QTest::newRow("both match") << qint64(Package().size()) << good
                                    << int(QtCurlDownloader::Failure::None);
        // The digest is compared without regard to case.
        QTest::newRow("digest in capitals")
            << qint64(Package().size()) << good.toUpper() << int(QtCurlDownloader::Failure::None);
        QTest::newRow("other digest")
            << qint64(Package().size()) << Sha256("x").toLatin1() << int(QtCurlDownloader::Failure::Mismatch);
        // With an empty digest the size is still checked by itself: 1000 expected against 300000
        // received, and in the next row 300001 against 300000.
        QTest::newRow("smaller size")
            << qint64(1000) << QByteArray() << int(QtCurlDownloader::Failure::Mismatch);
        QTest::newRow("larger size") << qint64(Package().size() + 1) << QByteArray()
                                     << int(QtCurlDownloader::Failure::Mismatch);
    }
    void downloaderChecksSizeAndDigest()
    {
        QFETCH(qint64, size);
        QFETCH(QByteArray, digest);
        QFETCH(int, failure);
        ServePackage(Package());
        QTemporaryDir dir;
        QtCurlDownloader downloader;
        // The spy is attached before the download starts, so that the signal cannot be missed.
        QSignalSpy finished(&downloader, &QtCurlDownloader::signalDownloadFinished);
        downloader.SetExpectedFile(size, digest);
        downloader.StartDownload(m_server.Url(kPackagePath), dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        const bool ok = failure == int(QtCurlDownloader::Failure::None);
        QCOMPARE(int(downloader.LastFailure()), failure);
        QCOMPARE(finished.at(0).at(0).toBool(), ok);
        // A rejected file must be gone from the folder by the time the signal arrives, and the
        // signal's second argument, the path, must then be empty.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 ok ? QStringList{QStringLiteral("korvan_amd64.deb")} : QStringList());
        QCOMPARE(finished.at(0).at(1).toString(),
                 ok ? dir.filePath(QStringLiteral("korvan_amd64.deb")) : QString());
        // wait() returns false when no further signal comes within 200 ms, so the result is
        // reported once and not repeated.
        QVERIFY(!finished.wait(200));
    }

    void downloaderReportsANetworkFailure()
    {
        LocalHttpServer::Reply reply;
        reply.status = 404;
        reply.body = "missing";
        m_server.SetRoute("GET", QStringLiteral("/pkg/gone.deb"), reply);
        QTemporaryDir dir;
        QtCurlDownloader downloader;
        QSignalSpy finished(&downloader, &QtCurlDownloader::signalDownloadFinished);
        // Size and digest match the body of the 404 reply, "missing", which is 7 bytes long. Only
        // the status can make this download fail, and it must count as Network, not as Mismatch.
        downloader.SetExpectedFile(7, Sha256("missing").toLatin1());
        downloader.StartDownload(m_server.Url(QStringLiteral("/pkg/gone.deb")), dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(downloader.LastFailure(), QtCurlDownloader::Failure::Network);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
};

KVTEST_MAIN_APP(ServicesUpdateDownload, OxApplication)
#include "services_update_download.moc"
