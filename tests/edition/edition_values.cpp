/*
 * Checks, edition by edition, that the configuration built into the program and the answers of the
 * running application agree with one table of expected values. The data-driven tests receive only
 * an index into that table. Those that ask the application first switch it with InitProduct,
 * because it is a single shared instance that keeps the edition of the test before; the others
 * read the edition's files straight from the resources. The language list in an edition's folder
 * then decides which per-language files and links are looked at.
 */
#include "kvtest.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <documentmenu.h>
#include <oxapplication.h>

// Every edition folder the program can be built for answers its own identity, languages, setting
// defaults, help links, update addresses, review texts and analytics table.
namespace {

// One row of expected values. Type and domain joined by an underscore give both the product flag
// and the name of the resource folder, such as ox_domestic; the type alone is not enough, since ox
// has two domains.
struct Edition
{
    const char* type;
    const char* domain;
    const char* title;
    const char* bundleId;
    const char* productId;
    const char* productName;
    const char* brand;
    const char* host;      // the maker's web site of the edition
    const char* word;      // the product word in the help links' utm_source
    // A count of 11 has a meaning of its own in languages(): the full list without Russian.
    int languages;
    // The number of entries in a review file's items, the same for each language of the edition.
    int reviewItems;
    const char* gaFamily;  // the analytics event names' product part
};

// The position in this table is the test data, so a new row here is picked up by each data-driven
// test. The two ox rows share title, word and analytics family; they differ in bundle id, product
// id, host and number of languages.
const Edition kEditions[] = {
    {"kv", "overseas", "Korvan", "Korvan", "kvwin", "", "Korvan", "korvan.example.com", "korvan", 12, 4, "KvWin"},
    {"ox", "overseas", "Ostrel PDF", "OstrelPDF", "oxwin", "PDF", "Ostrel", "ostrelpdf.example.com", "ostrelpdf", 12,
     5, "OxWin"},
    {"ox", "domestic", "Ostrel PDF", "OstrelPDFCN", "oxcnwin", "PDF", "Ostrel", "cn.ostrelpdf.example.com",
     "ostrelpdf", 11, 5, "OxWin"},
    {"pm", "domestic", "Pellam PDF", "PellamPDF", "pmwin", "PDF", "Pellam", "pellampdf.example.com", "pellampdf", 12,
     5, "PmWin"},
};

// Compared as a list, so the order counts as well as the names. The same names are the base names
// of the per-language files.
const QStringList kAllLanguages = {
    QStringLiteral("English"), QStringLiteral("German"),  QStringLiteral("French"),     QStringLiteral("ChineseTW"),
    QStringLiteral("Japanese"), QStringLiteral("Spanish"), QStringLiteral("Korean"),    QStringLiteral("Polish"),
    QStringLiteral("Portuguese"), QStringLiteral("Chinese"), QStringLiteral("Italian"), QStringLiteral("Russian")};

// A file that can't be opened and one that doesn't parse both give an empty document. Callers see
// this as an empty array or object, and it shows up in their own checks on size, type or value.
QJsonDocument ReadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll());
}

// Takes a resource folder as well as the application's own configuration folder. An entry without
// a name still adds an empty string, so a faulty list differs from the expected one and is not
// quietly shortened.
QStringList LanguageNames(const QString& folder)
{
    QStringList names;
    for (const QJsonValue& value : ReadJson(folder + QStringLiteral("/language.json")).array())
        names << value.toObject().value(QStringLiteral("Name")).toString();
    return names;
}

} // namespace

class EditionValues : public QObject
{
    Q_OBJECT
    OxApplication* App() { return OxApplication::getInstance(); }

    // The index travels as a plain int, so Edition needs no registration as a Qt meta type. The
    // row's tag equals its folder name, for example kv_overseas, which makes a failure easy to
    // place.
    void EditionRows()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kEditions)); ++i)
            QTest::newRow(QStringLiteral("%1_%2").arg(kEditions[i].type, kEditions[i].domain).toUtf8()) << i;
    }

private slots:
    void identity_data() { EditionRows(); }
    void identity()
    {
        QFETCH(int, row);
        const Edition& e = kEditions[row];
        App()->InitProduct(QLatin1String(e.type), QLatin1String(e.domain));
        QCOMPARE(App()->GetProductFlag(), QStringLiteral("%1_%2").arg(e.type, e.domain));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Title")), QString::fromUtf8(e.title));
        QCOMPARE(App()->GetAppValue(QStringLiteral("BundleId")), QString::fromUtf8(e.bundleId));
        QCOMPARE(App()->GetProductID(), QString::fromUtf8(e.productId));
        QCOMPARE(App()->GetAppValue(QStringLiteral("ProductName")), QString::fromUtf8(e.productName));
        QCOMPARE(App()->GetAppValue(QStringLiteral("BrandName")), QString::fromUtf8(e.brand));
        // The type is a C string, so its text has to be compared; == would compare pointers.
        QCOMPARE(App()->IsPellamProduct(), qstrcmp(e.type, "pm") == 0);
        // No edition ships a service address (there is no such service): the online services send
        // nothing until one is configured, and a configured one is never another edition's.
        const QString server = App()->GetAppValue(QStringLiteral("FormalServer"));
        // Matching the end of the host lets a subdomain of the edition's own site through, while
        // an empty address passes as not configured.
        QVERIFY2(server.isEmpty() || QUrl(server).host().endsWith(QString::fromUtf8(e.host)), qPrintable(server));
        // An address for the service may come out only where the application reports development
        // data.
        QVERIFY(App()->ServiceUrl(QStringLiteral("/app/message")).isEmpty() || OxApplication::getInstance()->HasDevData());
        // With the @ in front, the whole mail domain has to match: for ox_overseas a domain that
        // starts with cn. does not pass.
        QVERIFY(App()->GetAppValue(QStringLiteral("ReceiveEmail")).endsWith(QLatin1Char('@') + QLatin1String(e.host)));
    }

    // The set drops duplicates, so two rows with one id would give 3 against 4. Only the table is
    // looked at here; identity() is what ties each of its ids to the application's answer.
    void bundleIdsDiffer()
    {
        // Two editions on one desktop must not hand their files to each other's window.
        QSet<QString> ids;
        for (const Edition& e : kEditions)
            ids.insert(QString::fromUtf8(e.bundleId));
        QCOMPARE(ids.size(), int(std::size(kEditions)));
    }

    void languages_data() { EditionRows(); }
    // Pins the language list from three sides: the file's names in order, the number the
    // application loaded, and the language it settled on. The other tests take their languages
    // from the same file, so this is the one that notices a language gone from it.
    void languages()
    {
        QFETCH(int, row);
        const Edition& e = kEditions[row];
        App()->InitProduct(QLatin1String(e.type), QLatin1String(e.domain));
        QStringList expected = kAllLanguages;
        // For ox_domestic this leaves 11 of the 12 names, and the order of the rest is unchanged.
        if (e.languages == 11)
            expected.removeAll(QStringLiteral("Russian"));
        // The list keeps the shipped file order.
        QCOMPARE(LanguageNames(App()->ConfProductDirPath()), expected);
        QCOMPARE(App()->GetLanguageMap().size(), e.languages);
        // InitProduct chooses the language by itself; whichever it is, the edition must offer it.
        QVERIFY(App()->GetLanguageMap().values().contains(App()->CurrentLanguage()));
    }

    void settingDefaults_data() { EditionRows(); }
    // Reads the shipped file itself and not the application's settings, so nothing a user or an
    // earlier test has saved can change the result.
    void settingDefaults()
    {
        QFETCH(int, row);
        const Edition& e = kEditions[row];
        QSettings ini(QStringLiteral(":/res/conf/%1_%2/setting/setting.ini").arg(e.type, e.domain),
                      QSettings::IniFormat);
        QCOMPARE(ini.status(), QSettings::NoError);
        // Compared as text on purpose: a missing key gives an empty string, which differs from
        // "false", whereas toBool() would read it as false and pass.
        QCOMPARE(ini.value(QStringLiteral("Default_Viewer")).toString(), QStringLiteral("false"));
        QCOMPARE(ini.value(QStringLiteral("Quit_Close")).toString(), QStringLiteral("false"));
        QCOMPARE(ini.value(QStringLiteral("Restore_View")).toString(), QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("Display/Page_View")).toFloat(), -2.0f);
        QCOMPARE(ini.value(QStringLiteral("Display/Page_Layout")).toInt(), 1);
        QCOMPARE(ini.value(QStringLiteral("Display/Page_Cursor")).toInt(), 0);
        QCOMPARE(ini.value(QStringLiteral("Blank/File_Name")).toString(), QStringLiteral("Untitled"));
        QCOMPARE(ini.value(QStringLiteral("Blank/Page_Count")).toInt(), 1);
        QCOMPARE(ini.value(QStringLiteral("Blank/Page_Orientation")).toInt(), 0);
        QCOMPARE(ini.value(QStringLiteral("Blank/Page_Fixed_Size")).toInt(), 4);
        // QSettings gives a QSize only for a value stored in its own @Size form; plain text with
        // two numbers would come back as an invalid size and fail.
        QCOMPARE(ini.value(QStringLiteral("Blank/Page_Custom_Size")).toSize(), QSize(210, 297));
    }

    void helpLinks_data() { EditionRows(); }
    // Checks the links the application picks for this platform, then the members meant for other
    // platforms, which it would not show here. InitProduct has to come first, since both HelpLink
    // and the configuration folder follow the current edition.
    void helpLinks()
    {
        QFETCH(int, row);
        const Edition& e = kEditions[row];
        App()->InitProduct(QLatin1String(e.type), QLatin1String(e.domain));
        const QString word = QString::fromUtf8(e.word);
        const struct
        {
            const char* key;
            QString path;
        } links[] = {{"guid", QStringLiteral("/tutorials")}, {"faq", QStringLiteral("/faqs")},
                     {"support", QStringLiteral("/support-center")}};
        for (const auto& link : links) {
            const QUrl url(DocumentMenu::HelpLink(QLatin1String(link.key)));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            // The two ox editions have the same word and paths, so the host is the only part that
            // tells their links apart.
            QCOMPARE(url.host(), QString::fromUtf8(e.host));
            QCOMPARE(url.path(), link.path);
            const QUrlQuery query(url);
            // The word is joined to the platform, so both ox editions expect ostrelpdf_linux.
            QCOMPARE(query.queryItemValue(QStringLiteral("utm_source")), word + QStringLiteral("_linux"));
            QCOMPARE(query.queryItemValue(QStringLiteral("utm_medium")), QStringLiteral("seo_client"));
        }
        // The other platforms' members carry their own paths and sources.
        const QJsonObject guide = ReadJson(App()->ConfProductDirPath() + QStringLiteral("/menu/English.json"))
                                      .object()
                                      .value(QStringLiteral("guid"))
                                      .toObject();
        // The Url member differs from what HelpLink gave for the same key: there the path was
        // /tutorials, while here kv has /tutorials/open-pdf-with-korvan/, with the closing slash.
        QCOMPARE(QUrl(guide.value(QStringLiteral("Url")).toString()).path(),
                 QStringLiteral("/tutorials/open-pdf-with-%1/").arg(word));
        QCOMPARE(QUrlQuery(QUrl(guide.value(QStringLiteral("UrlMac")).toString()))
                     .queryItemValue(QStringLiteral("utm_source")),
                 word + QStringLiteral("_mac"));
    }

    // Every address an edition's files give, in every language, stays on the edition's own host,
    // and the help links go to the edition's own pages: a link copied from another edition (its
    // host, its product word in the path or the source) is caught in the language it was copied
    // into. The help menu's own choice of link is checked in each language too.
    void linksStayOnTheEditionsOwnHostPerLanguage_data() { EditionRows(); }
    // Works in two passes. The first scans the raw text of the edition's JSON files, so it finds
    // addresses under whatever key they stand; the second switches the application through the
    // languages and asks it for each help link.
    void linksStayOnTheEditionsOwnHostPerLanguage()
    {
        QFETCH(int, row);
        const Edition& e = kEditions[row];
        const QString host = QString::fromUtf8(e.host);
        const QString word = QString::fromUtf8(e.word);
        QStringList otherWords;
        for (const Edition& other : kEditions) {
            // Words are compared, not rows: the two ox editions share ostrelpdf, and going by row
            // would forbid an edition its own word.
            if (QLatin1String(other.word) != word)
                otherWords << QString::fromUtf8(other.word);
        }
        const QString folder = QStringLiteral(":/res/conf/%1_%2").arg(e.type, e.domain);
        // Every address in every file of the edition (the test peer's file aside).
        const QRegularExpression address(QStringLiteral("https?://[^\"\\s]+"));
        QDirIterator files(folder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
        int addresses = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String("/test.json")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = address.globalMatch(text); it.hasNext();) {
                const QUrl url(it.next().captured());
                ++addresses;
                // The host must be equal here, not just end alike as in identity(), so a cn. host
                // in the files of ox_overseas is caught.
                QVERIFY2(url.host() == host, qPrintable(path + QStringLiteral(": ") + url.toString()));
                // The whole address is searched, because a link with the right host can still
                // carry another edition's word in its path or source.
                for (const QString& other : otherWords)
                    QVERIFY2(!url.toString().contains(other),
                             qPrintable(path + QStringLiteral(": ") + url.toString()));
            }
        }
        // A wrong folder or a pattern that matches nothing would leave the loops without a single
        // check; the count makes that fail.
        QVERIFY(addresses > 0);

        App()->InitProduct(QLatin1String(e.type), QLatin1String(e.domain));
        // The application is shared with the tests that follow, so the language found here is put
        // back at the end.
        const QString before = App()->CurrentLanguage();
        const struct
        {
            const char* key;
            const char* path;
        } links[] = {{"guid", "/tutorials"}, {"faq", "/faqs"}, {"support", "/support-center"}};
        for (const QString& language : LanguageNames(folder)) {
            App()->SetCurrentLanguage(language);
            // Makes sure the switch took effect; otherwise the links of the previous language
            // would be checked again under this one's name.
            QCOMPARE(App()->CurrentLanguage(), language);
            for (const auto& link : links) {
                const QUrl url(DocumentMenu::HelpLink(QLatin1String(link.key)));
                // Names the language and the key in the failure message, as the row's tag tells
                // only the edition.
                const QString where = language + QLatin1Char(' ') + QLatin1String(link.key) +
                                      QStringLiteral(": ") + url.toString();
                QVERIFY2(url.scheme() == QLatin1String("https") && url.host() == host, qPrintable(where));
                QVERIFY2(url.path() == QLatin1String(link.path), qPrintable(where));
                QVERIFY2(QUrlQuery(url).queryItemValue(QStringLiteral("utm_source")) ==
                             word + QStringLiteral("_linux"),
                         qPrintable(where));
            }
        }
        App()->SetCurrentLanguage(before);
    }

    // Each language of an edition has its about, info, menu, update and review file.
    void filesPerLanguage_data() { EditionRows(); }
    void filesPerLanguage()
    {
        QFETCH(int, row);
        const Edition& e = kEditions[row];
        const QString folder = QStringLiteral(":/res/conf/%1_%2").arg(e.type, e.domain);
        for (const QString& language : LanguageNames(folder)) {
            for (const char* sub : {"about", "info", "menu", "update", "review"}) {
                const QString path = QStringLiteral("%1/%2/%3.json").arg(folder, QLatin1String(sub), language);
                // ReadJson gives no object for a missing file, for broken JSON or for an array at
                // the top, so this one check covers all three.
                QVERIFY2(ReadJson(path).isObject(), qPrintable(path));
            }
            const QJsonObject update =
                ReadJson(QStringLiteral("%1/update/%2.json").arg(folder, language)).object();
            // A missing key becomes an empty address with an empty host, so it fails like a wrong
            // one.
            for (const char* key : {"download_x64", "downloadLinux_x64", "downloadLinux_arm64"})
                QCOMPARE(QUrl(update.value(QLatin1String(key)).toString()).host(), QString::fromUtf8(e.host));
            const QJsonObject review =
                ReadJson(QStringLiteral("%1/review/%2.json").arg(folder, language)).object();
            QVERIFY(!review.value(QStringLiteral("title")).toString().isEmpty());
            QVERIFY(!review.value(QStringLiteral("edit")).toString().isEmpty());
            QCOMPARE(review.value(QStringLiteral("rates")).toArray().size(), 5);
            const QJsonArray items = review.value(QStringLiteral("items")).toArray();
            QCOMPARE(items.size(), e.reviewItems);
            // The ids must be strings that count up from 1 without a gap, "1" to "4" for kv. An id
            // written as a JSON number gives an empty string, then 0, and fails.
            for (int i = 0; i < items.size(); ++i)
                QCOMPARE(items.at(i).toObject().value(QStringLiteral("ID")).toString().toInt(), i + 1);
        }
        // The exact wording is held for English alone, with the edition's title in it; in the
        // other languages the title only has to be there.
        const QJsonObject english = ReadJson(folder + QStringLiteral("/review/English.json")).object();
        QCOMPARE(english.value(QStringLiteral("title")).toString(),
                 QStringLiteral("How would you rate %1?").arg(QString::fromUtf8(e.title)));
    }

    void analyticsTable_data() { EditionRows(); }
    // The event names depend on the position in the table, so an entry added or moved has to keep
    // to the ranges below.
    void analyticsTable()
    {
        QFETCH(int, row);
        const Edition& e = kEditions[row];
        const QJsonArray table =
            ReadJson(QStringLiteral(":/res/conf/%1_%2/ga/ga_win.json").arg(e.type, e.domain)).array();
        // Checked before the loop, as the ranges are laid out for exactly 51 entries: 7 product,
        // 40 feature and 4 marketing events.
        QCOMPARE(table.size(), 51);
        const QString family = QString::fromUtf8(e.gaFamily);
        for (int i = 0; i < table.size(); ++i) {
            const QString name = table.at(i).toObject().value(QStringLiteral("event_name")).toString();
            // Entries 0 to 6 are product data, 7 to 46 feature usage and 47 to 50 marketing. For
            // kv, entry 6 is Product_Data_KvWin_Client and entry 7 Feature_Usage_KvWin_Client.
            const QString expected = i < 7 ? QStringLiteral("Product_Data_%1_Client").arg(family)
                                     : i >= 47 ? QStringLiteral("User_Marketing_%1_Client").arg(family)
                                               : QStringLiteral("Feature_Usage_%1_Client").arg(family);
            QCOMPARE(name, expected);
        }
        // The label carries the brand where the event name carries the family: Launch_Ostrel
        // beside OxWin.
        QCOMPARE(table.at(0).toObject().value(QStringLiteral("event_label")).toString(),
                 QStringLiteral("Launch_%1").arg(QString::fromUtf8(e.brand)));
    }
};

KVTEST_MAIN_APP(EditionValues, OxApplication)
#include "edition_values.moc"
