/*
 * Starts one shared OxApplication and checks what it answers before, during and after InitProduct.
 * Qt Test runs the private slots in the order they are declared, and the order matters: the first
 * test needs an application without an edition, the second loads kv_overseas, and the ones after
 * it work on that state. Settings travel through GetAppValue and SetAppValue, while the language
 * and skin choices are also kept as small files in the cache folder. The last test starts an
 * edition that has no files and leaves the application on it.
 */
#include "kvtest.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cfileutils.h>
#include <oxapplication.h>

// The application object: edition values, folders, the language switch and a broken edition.
class AppProduct : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }

private slots:
    // Must stay ahead of any InitProduct call. The flag is product and edition joined by an
    // underscore, so with both still empty it is a bare "_", where kv and overseas later give
    // "kv_overseas".
    void beforeInitProductNothingIsKnown()
    {
        QVERIFY(App());
        QCOMPARE(App()->GetProductFlag(), QStringLiteral("_"));
        QCOMPARE(App()->CurrentStyle(), QString());
        QCOMPARE(App()->GetAppValue(QStringLiteral("Title")), QString());
    }

    void initProductLoadsTheEditionAndMakesTheFolders()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The folder is deleted next, so the test stops here unless the path lies in the home
        // folder and in this test's own test-home; QVERIFY2 returns from the function when it
        // fails.
        QVERIFY2(data.startsWith(QDir::homePath()) && data.contains(QStringLiteral("test-home/app_product")),
                 qPrintable(data));
        // With the folder gone, its existence afterwards proves that InitProduct made it, and no
        // stored language or skin from an earlier run can hide the defaults.
        QDir(data).removeRecursively();

        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));

        QVERIFY(QFileInfo(data).isDir());
        QVERIFY(QFileInfo(data + QStringLiteral("/cache")).isDir());
        QCOMPARE(App()->AppCacheDirPath(), data + QStringLiteral("/cache"));
        QCOMPARE(App()->GetProductFlag(), QStringLiteral("kv_overseas"));
        QCOMPARE(App()->ConfProductDirPath(), QStringLiteral(":/res/conf/kv_overseas"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("ProductType")), QStringLiteral("kv"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Title")), QStringLiteral("Korvan"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("BundleId")), QStringLiteral("Korvan"));
        QCOMPARE(App()->GetProductID(), QStringLiteral("kvwin"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("AppVersion")), QStringLiteral(KORVAN_VERSION));
        QCOMPARE(App()->GetAppValue(QStringLiteral("qd")), QStringLiteral("home"));
        QVERIFY(!App()->GetAppValue(QStringLiteral("KernelVersion")).contains(QLatin1Char('.')));
        QVERIFY(App()->GetAppValue(QStringLiteral("PCName")).size() <= 30);
        QCOMPARE(App()->GetAppValue(QStringLiteral("PCID")).size(), 32);
        QVERIFY(!App()->GetAppValue(QStringLiteral("installLinux")).isEmpty());
        // The starting language can differ between machines, so the test asks that it be one of
        // the edition's languages and that value, getter and cache file agree on it.
        QVERIFY(App()->GetLanguageMap().values().contains(App()->CurrentLanguage()));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Language")), App()->CurrentLanguage());
        QCOMPARE(OxBase::CFileUtils::ReadFileData(data + QStringLiteral("/cache/language")),
                 App()->CurrentLanguage());
        // The file holds the choice, Auto, and not the Light or Dark style it resolves to.
        QCOMPARE(OxBase::CFileUtils::ReadFileData(data + QStringLiteral("/cache/skin")),
                 QStringLiteral("Auto"));
        QVERIFY(!qApp->styleSheet().isEmpty());
    }

    // An empty key stores nothing, a key never set reads as an empty string, and values come back
    // as text, so the number 42 reads "42". Setting an invalid QVariant makes the key read as
    // empty again.
    void appValues()
    {
        App()->SetAppValue(QString(), QStringLiteral("x"));
        QCOMPARE(App()->GetAppValue(QString()), QString());
        QCOMPARE(App()->GetAppValue(QStringLiteral("NeverSet")), QString());
        App()->SetAppValue(QStringLiteral("Answer"), 42);
        QCOMPARE(App()->GetAppValue(QStringLiteral("Answer")), QStringLiteral("42"));
        App()->SetAppValue(QStringLiteral("Answer"), QVariant());
        QCOMPARE(App()->GetAppValue(QStringLiteral("Answer")), QString());
    }

    void serviceUrlJoinsTheServerAndThePath_data()
    {
        QTest::addColumn<QString>("formal");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "https://api.test" << "/app/message" << "https://api.test/app/message";
        // The server's last slash and the path's first one must become a single slash.
        QTest::newRow("slash at the end") << "http://127.0.0.1:9/" << "/cloud/v2/upgrade"
                                          << "http://127.0.0.1:9/cloud/v2/upgrade";
        QTest::newRow("path without slash") << "https://api.test" << "x" << "https://api.test/x";
        QTest::newRow("no server") << "" << "/app/message" << "";
        // A server that is empty, has another scheme than http or https, or names no host gives an
        // empty URL, not a half-built one.
        QTest::newRow("not http") << "file:///etc" << "/passwd" << "";
        QTest::newRow("no host") << "https://" << "/a" << "";
    }

    void serviceUrlJoinsTheServerAndThePath()
    {
        QFETCH(QString, formal);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QString saved = App()->GetAppValue(QStringLiteral("FormalServer"));
        App()->SetAppValue(QStringLiteral("FormalServer"), formal);
        const QUrl url = App()->ServiceUrl(path);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave this row's server to the tests that follow.
        App()->SetAppValue(QStringLiteral("FormalServer"), saved);
        QCOMPARE(url.toString(), expected);
    }

    // Asking for the path also makes the folder again. The stored language and skin files are lost
    // here, so later tests must write them before reading them.
    void cacheFolderComesBackWhenDeleted()
    {
        const QString cache = App()->AppCacheDirPath();
        QVERIFY(QDir(cache).removeRecursively());
        QCOMPARE(App()->AppCacheDirPath(), cache);
        QVERIFY(QFileInfo(cache).isDir());
    }

    void switchingLanguageTranslatesAndRemembers()
    {
        // Setting the language already in use does nothing, so going to English first makes the
        // step to German a real switch, whatever language the start picked.
        App()->SetCurrentLanguage(QStringLiteral("English"));
        App()->SetCurrentLanguage(QStringLiteral("German"));
        QCOMPARE(App()->CurrentLanguage(), QStringLiteral("German"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Language")), QStringLiteral("German"));
        QCOMPARE(App()->CurrentAppleLanguage(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QObject", "Cancel"), QStringLiteral("Abbrechen"));
        QVERIFY(App()->GetAppValue(QStringLiteral("installLinux")).contains(QStringLiteral("/de/")));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(App()->AppCacheDirPath() + QStringLiteral("/language")),
                 QStringLiteral("German"));

        // An unknown name is ignored as a whole: language, stored value and loaded translation all
        // stay German.
        App()->SetCurrentLanguage(QStringLiteral("Klingon"));
        QCOMPARE(App()->CurrentLanguage(), QStringLiteral("German"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Language")), QStringLiteral("German"));
        QCOMPARE(QCoreApplication::translate("QObject", "Cancel"), QStringLiteral("Abbrechen"));

        App()->SetCurrentLanguage(QStringLiteral("English"));
        QCOMPARE(QCoreApplication::translate("QObject", "Cancel"), QStringLiteral("Cancel"));
    }

    void setCurrentLanguageWithTheCurrentOneChangesNothing()
    {
        // A real switch would write the language name over this marker, so its survival shows that
        // the call returned early.
        App()->SetAppValue(QStringLiteral("Language"), QStringLiteral("marker"));
        App()->SetCurrentLanguage(App()->CurrentLanguage());
        QCOMPARE(App()->GetAppValue(QStringLiteral("Language")), QStringLiteral("marker"));
        App()->SetAppValue(QStringLiteral("Language"), App()->CurrentLanguage());
    }

    void skinResourcePathFollowsTheStyle_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("path");
        QTest::newRow("dark") << "Dark"
                              << ":/res/skin/dark/resoures";
        QTest::newRow("light") << "Light"
                               << ":/res/skin/light/resoures";
    }
    void skinResourcePathFollowsTheStyle()
    {
        QFETCH(QString, skin);
        QFETCH(QString, path);
        // Dark and Light are fixed choices, so the path does not depend on the desktop's theme.
        App()->SetCurrentSkin(skin);
        QCOMPARE(App()->GetAppValue(QStringLiteral("Skin")), skin);
        QCOMPARE(App()->SkinResouresPath(), path);
    }

    // Runs last: it leaves the application on an edition without files.
    void missingEditionAndBrokenSettingsNeverStopTheStart()
    {
        const QString cache = App()->AppCacheDirPath();
        QVERIFY(OxBase::CFileUtils::WriteFileData(cache + QStringLiteral("/language"),
                                                  QStringLiteral("\x01garbage")));
        QVERIFY(OxBase::CFileUtils::WriteFileData(cache + QStringLiteral("/skin"), QStringLiteral("Purple")));
        // The title from the kv edition would otherwise still be there, and the check below could
        // not tell that the missing edition supplies none.
        App()->SetAppValue(QStringLiteral("Title"), QVariant());

        App()->InitProduct(QStringLiteral("zz"), QStringLiteral("nowhere"));

        QCOMPARE(App()->CurrentLanguage(), QStringLiteral("English"));
        QCOMPARE(App()->CurrentAppleLanguage(), QStringLiteral("en"));
        // The missing edition offers no languages at all, so English is a fallback, and it also
        // replaces the unreadable record in the cache.
        QVERIFY(App()->GetLanguageMap().isEmpty());
        QCOMPARE(OxBase::CFileUtils::ReadFileData(cache + QStringLiteral("/language")),
                 QStringLiteral("English"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Title")), QString());
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Purple"));
        // "Purple" is kept as the choice but is no style, so the desktop decides and either style
        // is right.
        QVERIFY(App()->CurrentStyle() == QLatin1String("Light") ||
                App()->CurrentStyle() == QLatin1String("Dark"));
        QVERIFY(!qApp->styleSheet().isEmpty());
    }
};

KVTEST_MAIN_APP(AppProduct, OxApplication)
#include "app_product.moc"
