/*
 * Checks how the interface language is chosen, stored and turned into installed translators. A
 * start reads the language name from a file in the cache folder, checks it against the table
 * parsed from the shipped JSON and falls back to English when the name is not listed. Tests of
 * that path write the file first and then run InitProduct again, which acts as a fresh start. The
 * table rules themselves are tested through static CLanguageMgr functions on shipped or handmade
 * entries. The application object and the language file are shared, so tests that depend on a
 * stored choice write their own.
 */
#include "kvtest.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cfileutils.h>
#include <cjsonreader.h>
#include <clanguagemgr.h>
#include <oxapplication.h>

namespace {

// Parses the embedded resource anew on each call, so no test can see a table changed by another.
QMap<QString, LanguageInfo> ShippedTable()
{
    return CLanguageMgr::ParseLanguageTable(
        OxBase::CJsonReader::ParseJsonFileToArray(QStringLiteral(":/res/conf/kv_overseas/language.json")));
}

// Both code fields get the same value, so tests built on these entries do not depend on which of
// the two is matched.
QJsonObject Entry(const QString& name, const QString& show, const QString& code)
{
    return QJsonObject{{"Name", name}, {"ShowName", show}, {"LocaleName", code}, {"AppleLanguage", code}};
}

} // namespace

// The language choice: the first-start rule, the remembered choice and the translators.
class AppLanguage : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }
    // The file holds nothing but the language name, without a line break.
    QString LanguageFile() { return App()->AppCacheDirPath() + QStringLiteral("/language"); }

private slots:
    // Runs before the tests, so those that read the application without their own InitProduct,
    // such as the language map test, find a loaded product.
    void initTestCase() { App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas")); }

    void shippedListHasTwelveLanguages()
    {
        const QMap<QString, LanguageInfo> table = ShippedTable();
        // The table is keyed by name, so two shipped entries with the same name would lower this
        // count.
        QCOMPARE(table.size(), 12);
        QCOMPARE(table.value(QStringLiteral("ChineseTW")).ShowName, QStringLiteral("繁體中文"));
        QCOMPARE(table.value(QStringLiteral("Russian")).AppleLanguage, QStringLiteral("ru"));
    }

    void firstStartChoiceFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("en_GB") << "en_GB"
                               << "English";
        QTest::newRow("en_US") << "en_US"
                               << "English";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "ChineseTW";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "Chinese";
        // Sharing the language part zh is not enough to get Chinese: zh_HK ends at the English
        // fallback, while de_AT below does reach German.
        QTest::newRow("zh_HK") << "zh_HK"
                               << "English";
        QTest::newRow("de_DE") << "de_DE"
                               << "German";
        QTest::newRow("de_AT") << "de_AT"
                               << "German";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Portuguese";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "Japanese";
        QTest::newRow("ko_KR") << "ko_KR"
                               << "Korean";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "Russian";
        QTest::newRow("es_MX") << "es_MX"
                               << "Spanish";
        // Both Chinese and English could claim en_CN. QMap keeps its keys sorted, so Chinese comes
        // before English and wins.
        QTest::newRow("country code of an earlier entry wins") << "en_CN"
                                                               << "Chinese";
        QTest::newRow("unknown") << "sw_KE"
                                 << "English";
    }
    void firstStartChoiceFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(CLanguageMgr::DefaultLanguageFor(ShippedTable(), locale), language);
    }

    void posixLocaleCountsAsEnglish()
    {
        // The C locale has no language of its own, so it is mapped to en_US before the table is
        // consulted; de_DE below passes through unchanged.
        QCOMPARE(CLanguageMgr::LocaleNameOf(QLocale::c()), QStringLiteral("en_US"));
        QCOMPARE(CLanguageMgr::DefaultLanguageFor(ShippedTable(), CLanguageMgr::LocaleNameOf(QLocale::c())),
                 QStringLiteral("English"));
        QCOMPARE(CLanguageMgr::LocaleNameOf(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de_DE"));
    }

    void emptyLocaleCodeMatchesEverything()
    {
        // The array lists Afrikaans last, but the map sorts by name: Afrikaans, English, Zulu. So
        // af_ZA finds its own entry before the empty code, whereas fr_FR matches neither af nor en
        // and ends at Zulu.
        const QJsonArray entries{Entry("English", "English", "en"), Entry("Zulu", "isiZulu", ""),
                                 Entry("Afrikaans", "Afrikaans", "af")};
        const auto table = CLanguageMgr::ParseLanguageTable(entries);
        QCOMPARE(CLanguageMgr::DefaultLanguageFor(table, "af_ZA"), QStringLiteral("Afrikaans"));
        QCOMPARE(CLanguageMgr::DefaultLanguageFor(table, "fr_FR"), QStringLiteral("Zulu"));
    }

    void laterEntryWithTheSameNameWins()
    {
        const QJsonArray entries{Entry("German", "Deutsch", "de"), Entry("German", "Deutsch (neu)", "de")};
        const auto table = CLanguageMgr::ParseLanguageTable(entries);
        // The name is the map key, so the second German entry replaces the first instead of adding
        // to it.
        QCOMPARE(table.size(), 1);
        QCOMPARE(table.value("German").ShowName, QStringLiteral("Deutsch (neu)"));
    }

    void savedChoiceIsKept()
    {
        QVERIFY(OxBase::CFileUtils::WriteFileData(LanguageFile(), QStringLiteral("Japanese")));
        // The stored choice is read here, so the file has to be written before this call.
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QCOMPARE(App()->CurrentLanguage(), QStringLiteral("Japanese"));
        // Shows that the Japanese translator is really installed, not merely that the name was
        // remembered.
        QCOMPARE(QCoreApplication::translate("QObject", "Cancel"), QStringLiteral("キャンセル"));
    }

    // A start that finds its choice stored leaves the file alone (a rewrite synced the disk before
    // the first window); a choice it has to correct is written.
    void unchangedChoiceIsNotWrittenAgain()
    {
        QVERIFY(OxBase::CFileUtils::WriteFileData(LanguageFile(), QStringLiteral("German")));
        // Two days back leaves no doubt: a rewrite during the test would move the time to about
        // now, even where file times are coarse.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        QVERIFY(KvTest::SetModified(LanguageFile(), old));
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QCOMPARE(App()->CurrentLanguage(), QStringLiteral("German"));
        QCOMPARE(QFileInfo(LanguageFile()).lastModified(), old);
        // Here the choice does change from German to English, so the file must be written and its
        // time must move on.
        App()->SetCurrentLanguage(QStringLiteral("English"));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(LanguageFile()), QStringLiteral("English"));
        QVERIFY(QFileInfo(LanguageFile()).lastModified() > old);
    }

    void savedChoiceOutsideTheListFallsBackToEnglish_data()
    {
        // A stored name has to match a table key exactly. "german" fails on case and "German\n" on
        // the line break, as nothing is trimmed or folded first.
        QTest::addColumn<QString>("saved");
        QTest::newRow("other edition's language") << "Dutch";
        QTest::newRow("wrong case") << "german";
        QTest::newRow("trailing newline") << "German\n";
    }
    void savedChoiceOutsideTheListFallsBackToEnglish()
    {
        QFETCH(QString, saved);
        QVERIFY(OxBase::CFileUtils::WriteFileData(LanguageFile(), saved));
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QCOMPARE(App()->CurrentLanguage(), QStringLiteral("English"));
        // The correction is stored as well, so the next start finds a listed name.
        QCOMPARE(OxBase::CFileUtils::ReadFileData(LanguageFile()), QStringLiteral("English"));
        QCOMPARE(QCoreApplication::translate("QObject", "Cancel"), QStringLiteral("Cancel"));
    }

    void reloadingKeepsOneTranslatorPerModule()
    {
        // A manager separate from the application's own, so its translator count starts apart from
        // what earlier tests loaded. It reads the same language file.
        CLanguageMgr manager;
        QVERIFY(manager.Modules().contains(QStringLiteral("core")));
        QVERIFY(OxBase::CFileUtils::WriteFileData(LanguageFile(), QStringLiteral("French")));
        manager.InitLanguage();
        QCOMPARE(manager.CurrentLanguage(), QStringLiteral("French"));
        // The expected number comes from the resources, so a module without a French file is
        // allowed and a new one needs no change here.
        int translated = 0;
        for (const QString& module : manager.Modules())
            translated +=
                QFile::exists(QStringLiteral(":/res/conf/common/qm/%1/French.qm").arg(module)) ? 1 : 0;
        // Without this, a build with no French files would pass by comparing 0 with 0.
        QVERIFY(translated >= 1);
        QCOMPARE(manager.TranslatorCount(), translated);
        // Loading must replace the installed translators, not add to them: with two French files
        // the count stays 2 after both reloads instead of growing to 6.
        manager.LoadTranslators();
        manager.LoadTranslators();
        QCOMPARE(manager.TranslatorCount(), translated);
        // English is the source language; a module ships English only to mend its source texts.
        int english = 0;
        for (const QString& module : manager.Modules())
            english +=
                QFile::exists(QStringLiteral(":/res/conf/common/qm/%1/English.qm").arg(module)) ? 1 : 0;
        manager.SetCurrentLanguage(QStringLiteral("English"));
        // The French translators must be gone by now. The count may well be 0 when no module ships
        // an English file.
        QCOMPARE(manager.TranslatorCount(), english);
    }

    void languageMapIsShowNameToName()
    {
        const QMap<QString, QVariant> map = App()->GetLanguageMap();
        // Here the display name is the key, so 12 entries also show that no two languages share
        // one.
        QCOMPARE(map.size(), 12);
        QCOMPARE(map.value(QStringLiteral("Deutsch")).toString(), QStringLiteral("German"));
        QCOMPARE(map.value(QStringLiteral("简体中文")).toString(), QStringLiteral("Chinese"));
    }
};

KVTEST_MAIN_APP(AppLanguage, OxApplication)
#include "app_language.moc"
