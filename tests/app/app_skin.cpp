/*
 * Checks how the skin choice becomes a style and how the style sheet is put together. One half
 * compares CSkinMgr's parsing, replacing and assembling with a slower reference built here from
 * std::regex and plain name-by-name replacement. The other half drives the shared OxApplication,
 * with a probe standing for the desktop's dark setting, and reads the choice and the last desktop
 * answer back from two cache files. The tests share the application, the files and m_desktopDark,
 * so each one sets what it depends on, except the first-start test, which needs the state
 * initTestCase leaves.
 */
#include "kvtest.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <regex>
#include <string>

#include <cfileutils.h>
#include <cskinmgr.h>
#include <csystemutils.h>
#include <oxapplication.h>

namespace {

// The sheet as it was assembled with a regular expression reading the variables: the reading of
// record that the plain string reading must match character for character.
QMap<QString, QString> RegexStyleVariables(const QByteArray& text)
{
    // The value group is greedy and may itself hold semicolons, so the match runs to the last
    // semicolon that ends the run: "@define a x;y;z w;" first takes "x;y;z", finds w instead of a
    // semicolon, and steps back to the value "x;y". Static, so the pattern is compiled once.
    static const std::regex definition(R"(@define\s+(\w+)\s+([\S]+)\s*;)", std::regex::ECMAScript);
    QMap<QString, QString> variables;
    const std::string source = text.toStdString();
    // Matches come in text order and insert replaces an existing key, so the last definition of a
    // name wins.
    for (auto it = std::sregex_iterator(source.begin(), source.end(), definition);
         it != std::sregex_iterator(); ++it)
        variables.insert(QString::fromStdString((*it)[1].str()), QString::fromStdString((*it)[2].str()));
    return variables;
}

// A file that cannot be opened gives a null string, which RegexStyleSheet uses to skip a module
// without a file.
QString ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Builds the expected sheet in the plainest way: read the variables, then for each module fix the
// picture paths, put in the values and append. The module list comes from CSkinMgr itself, so a
// comparison with this sheet says nothing about the order of modules.
QString RegexStyleSheet(const QString& style, const QString& productType)
{
    const QString dir = QStringLiteral(":/res/skin/%1").arg(style.toLower());
    QString variablesPath = QStringLiteral("%1/qss/style_%2.qss").arg(dir, productType);
    // A product type with its own variables file uses that one, as kv does with style_kv.qss; an
    // empty type or one without a file falls back to style.qss.
    if (productType.isEmpty() || !QFile::exists(variablesPath))
        variablesPath = dir + QStringLiteral("/qss/style.qss");
    const QMap<QString, QString> variables = RegexStyleVariables(ReadResource(variablesPath).toUtf8());
    QString sheet;
    for (const QString& module : CSkinMgr::StyleModules(style)) {
        QString text = ReadResource(QStringLiteral("%1/qss/%2.qss").arg(dir, module));
        if (text.isNull())
            continue;
        // For the light skin "url(:/a.png" becomes "url(:/res/skin/light/resoures/a.png". This
        // comes before the variables, so a path brought in by a variable's value is left as it is.
        text.replace(QStringLiteral("url(:/"), QStringLiteral("url(%1/resoures/").arg(dir));
        // The map runs in key order and there is no check for the end of a word, so "@a" is also
        // replaced at the start of "@ab". The one-pass replacement has to give the same result.
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
            text.replace(QLatin1Char('@') + it.key(), it.value(), Qt::CaseSensitive);
        sheet += text;
    }
    return sheet;
}

} // namespace

// The skin: choice, resolved style, and the assembled style sheet.
class AppSkin : public QObject
{
    Q_OBJECT
    bool m_desktopDark = false;
    OxApplication* App() { return OxApplication::getInstance(); }
    // Holds the choice as it was made, such as Auto or even an unknown name, not the style it
    // resolves to.
    QString SkinFile() { return App()->AppCacheDirPath() + QStringLiteral("/skin"); }
    // Holds the desktop's last known answer, Light or Dark, which lets the next start pick a style
    // without waiting.
    QString DesktopStyleFile() { return App()->AppCacheDirPath() + QStringLiteral("/desktop-style"); }

private slots:
    // The probe has to be in place before InitProduct, or the theme of the machine running the
    // test would decide the style. Both files are removed so that this counts as a first start.
    void initTestCase()
    {
        OxBase::CSystemUtils::SetDarkThemeProbe([this] { return m_desktopDark; });
        QFile::remove(SkinFile());
        QFile::remove(DesktopStyleFile());
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    }
    // The probe captures this, so it is taken away before the test object is destroyed.
    void cleanupTestCase() { OxBase::CSystemUtils::SetDarkThemeProbe({}); }

    // Relies on initTestCase alone and must run before any test that sets a skin. The probe
    // answers false, so Auto resolves to Light.
    void firstStartIsAutoAndRemembered()
    {
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Auto"));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(SkinFile()), QStringLiteral("Auto"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Light"));
    }

    void assembledSheetIsComplete_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("light") << "Light";
        QTest::newRow("dark") << "Dark";
    }
    void assembledSheetIsComplete()
    {
        QFETCH(QString, style);
        const QString sheet = CSkinMgr::BuildStyleSheet(style, QStringLiteral("kv"));
        QVERIFY(sheet.contains(QStringLiteral("#box_icon")));
        // A name with an at sign left in the sheet is a variable nobody defined; the failure
        // message shows which one.
        const QRegularExpressionMatch variable = QRegularExpression(QStringLiteral("@\\w+")).match(sheet);
        QVERIFY2(!variable.hasMatch(), qPrintable(variable.captured()));
        // A rule left open swallows every rule after it, in its own module and in the next ones.
        QString rules = sheet;
        // Braces inside comments must not be counted. The dot has to match line ends too, since a
        // comment may span several lines.
        rules.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                        QRegularExpression::DotMatchesEverythingOption));
        // Rules do not nest here, so the depth may go only from 0 to 1 and back. A second opening
        // brace makes it 2 and a stray closing one makes it -1, and the message shows up to 120
        // characters before that place.
        int depth = 0;
        for (int i = 0; i < rules.size(); ++i) {
            if (rules.at(i) == QLatin1Char('{'))
                QVERIFY2(++depth == 1, qPrintable(rules.mid(qMax(0, i - 120), 120)));
            else if (rules.at(i) == QLatin1Char('}'))
                QVERIFY2(--depth == 0, qPrintable(rules.mid(qMax(0, i - 120), 120)));
        }
        // The loop notices an open rule when the next one begins, so a last rule left open shows
        // up here.
        QCOMPARE(depth, 0);

        const QString folder = QStringLiteral(":/res/skin/%1/resoures/").arg(style.toLower());
        // Each picture must lie in the sheet's own skin folder and exist in the resources, which
        // catches a light sheet pointing at dark pictures as well as a misspelt name.
        auto urls = QRegularExpression(QStringLiteral("url\\(([^)]*)\\)")).globalMatch(sheet);
        int count = 0;
        while (urls.hasNext()) {
            const QString path = urls.next().captured(1).trimmed();
            QVERIFY2(path.startsWith(folder), qPrintable(path));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            ++count;
        }
        // Without a single url the loop would check nothing and still pass.
        QVERIFY(count > 0);
    }

    // The same style gives different sheets for different product types: kv draws its checkboxes
    // from the red pictures and ox from the green ones.
    void productTypePicksItsVariables()
    {
        const QString kv = CSkinMgr::BuildStyleSheet(QStringLiteral("Light"), QStringLiteral("kv"));
        const QString plain = CSkinMgr::BuildStyleSheet(QStringLiteral("Light"), QStringLiteral("ox"));
        QVERIFY(kv.contains(QStringLiteral("checkbox/red/")));
        QVERIFY(plain.contains(QStringLiteral("checkbox/green/")));
        QVERIFY(!plain.contains(QStringLiteral("checkbox/red/")));
    }

    void modulesStartWithThePlatformAndIncludeTheWidgetLibrary()
    {
        const QStringList modules = CSkinMgr::StyleModules(QStringLiteral("Dark"));
        QCOMPARE(modules.value(0), QStringLiteral("win"));
        QVERIFY(modules.contains(QStringLiteral("control")));
        QVERIFY(modules.contains(QStringLiteral("control_popup")));
        // Of two equally specific rules in a Qt style sheet the later one wins, so core has to
        // follow control to be able to override the widget library's look.
        QVERIFY(modules.indexOf(QStringLiteral("control")) < modules.indexOf(QStringLiteral("core")));
    }

    void variablesParsing()
    {
        // Two variables come out of four definitions: "broken" has no semicolon before the next
        // text and is dropped, and the second a_color replaces the first. The space before
        // b_color's semicolon is not part of its value.
        const auto vars = CSkinMgr::ParseStyleVariables(
            "@define a_color #111111;\n@define b_color  rgba(0,0,0,80) ;\n@define broken #222222\n"
            "text outside\n@define a_color #333333;");
        QCOMPARE(vars.size(), 2);
        QCOMPARE(vars.value("a_color"), QStringLiteral("#333333"));
        QCOMPARE(vars.value("b_color"), QStringLiteral("rgba(0,0,0,80)"));
        // A name without a definition stays in the text as written, at sign included.
        QString text = QStringLiteral("color: @a_color; background: @b_color; border: @unknown;");
        CSkinMgr::ReplaceStyleVariables(text, vars);
        QCOMPARE(text, QStringLiteral("color: #333333; background: rgba(0,0,0,80); border: @unknown;"));
    }

    // Names replaced where they stand, as replacing each name in turn over the whole text does.
    void variablesReplacedWhereTheyStand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("side by side") << "@a@b;"
                                      << "#111#222;";
        QTest::newRow("unknown name") << "x: @c; y: @a;"
                                      << "x: @c; y: #111;";
        // A name matches as a prefix, without regard to where the word ends: "@ab" holds "@a" and
        // becomes "#111b".
        QTest::newRow("name followed by more word") << "@ab @a_b"
                                                    << "#111b #111_b";
        // An at sign that starts no known name is copied, and the search goes on right behind it,
        // so "@@a" becomes "@#111".
        QTest::newRow("lone at signs") << "@ @@a @"
                                       << "@ @#111 @";
        QTest::newRow("at the very end") << "color: @"
                                         << "color: @";
        QTest::newRow("no names") << "color: red;"
                                  << "color: red;";
        // Replacing in key order turns "@v" into "@z" first and then, when z has its turn, into
        // "#999". A single pass must therefore look into the values it puts in as well.
        QTest::newRow("value naming a later variable") << "@v @z"
                                                       << "#999 #999";
    }

    void variablesReplacedWhereTheyStand()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QMap<QString, QString> vars{{QStringLiteral("a"), QStringLiteral("#111")},
                                    {QStringLiteral("b"), QStringLiteral("#222")}};
        if (QTest::currentDataTag() == QLatin1String("value naming a later variable")) {
            vars.insert(QStringLiteral("v"), QStringLiteral("@z"));
            vars.insert(QStringLiteral("z"), QStringLiteral("#999"));
        }
        CSkinMgr::ReplaceStyleVariables(text, vars);
        QCOMPARE(text, expected);
    }

    // The shipped skins' modules, with their own variables, come out of the one pass as out of
    // replacing name after name over the whole text.
    void shippedSkinsReplaceAsNameByName_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("variables");
        // Two skins with two variable files each make four rows.
        for (const char* skin : {"light", "dark"})
            for (const char* file : {"style", "style_kv"})
                QTest::addRow("%s %s", skin, file) << skin << file;
    }

    void shippedSkinsReplaceAsNameByName()
    {
        QFETCH(QString, skin);
        QFETCH(QString, variables);
        const auto read = [&skin](const QString& name) {
            QFile file(QStringLiteral(":/res/skin/%1/qss/%2.qss").arg(skin, name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QMap<QString, QString> vars = CSkinMgr::ParseStyleVariables(read(variables));
        // With no variables, or a file that did not open, both ways would leave the text alone and
        // agree without proving anything.
        QVERIFY(!vars.isEmpty());
        for (const QString& module : CSkinMgr::StyleModules(skin)) {
            QString text = QString::fromUtf8(read(module));
            QString byName = text;
            for (auto it = vars.constBegin(); it != vars.constEnd(); ++it)
                byName.replace(QLatin1Char('@') + it.key(), it.value());
            CSkinMgr::ReplaceStyleVariables(text, vars);
            // Names the module on failure; the texts are whole style files and too long to be
            // useful in a message.
            QVERIFY2(text == byName, qPrintable(module));
        }
    }

    // Odd spacing, a missing semicolon, backtracking over semicolons in the value, keywords
    // inside other text, bytes outside ASCII: read as the regular expression reads them.
    void variablesReadLikeTheRegex_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain") << QByteArray("@define a #111;\n@define b_2 rgba(0,0,0,80) ;");
        // Any white space may separate the parts, line ends included, so this still defines a as
        // "#111".
        QTest::newRow("newlines between parts") << QByteArray("@define\n\ta\r\n#111\n;");
        QTest::newRow("vertical tab and form feed") << QByteArray("@define\va\f#111\v;");
        QTest::newRow("no space after keyword") << QByteArray("@definea #111;");
        QTest::newRow("no space after name") << QByteArray("@define a#111;");
        QTest::newRow("name with a dash") << QByteArray("@define a-b #111;");
        // The definition of a is skipped because "@define" follows its value instead of a
        // semicolon; b must still be found after it.
        QTest::newRow("missing semicolon") << QByteArray("@define a #111\n@define b #222;");
        QTest::newRow("word after value") << QByteArray("@define a #111 x;");
        // The last semicolon closes the definition and the one before it belongs to the value,
        // which is "x;".
        QTest::newRow("semicolons in value") << QByteArray("@define a x;;");
        QTest::newRow("semicolon inside run") << QByteArray("@define a x;y z");
        QTest::newRow("two semicolons inside run") << QByteArray("@define a x;y;z w;");
        // Two semicolons become the value and the third ends the definition, whereas the lone
        // semicolon in the next row cannot be both value and end, so nothing is defined.
        QTest::newRow("run of semicolons") << QByteArray("@define a ;;; z");
        QTest::newRow("only semicolon") << QByteArray("@define a ;");
        QTest::newRow("nothing after name") << QByteArray("@define a ");
        QTest::newRow("cut after keyword") << QByteArray("@define");
        QTest::newRow("inside other text") << QByteArray("x@define a 1;y@define b 2;");
        // The value may look like the keyword: a becomes "@define", and the rest, "b 2;", defines
        // nothing.
        QTest::newRow("definition in a value") << QByteArray("@define a @define;b 2;");
        QTest::newRow("redefined") << QByteArray("@define a 1;@define a 2;");
        // Bytes outside ASCII are allowed in a value but are not word characters for the
        // expression, so the name in the next row defines nothing.
        QTest::newRow("utf-8 value") << QByteArray("@define a \xc3\xa9t\xc3\xa9;");
        QTest::newRow("utf-8 name") << QByteArray("@define \xc3\xa9 1;");
        QTest::newRow("empty") << QByteArray();
    }
    void variablesReadLikeTheRegex()
    {
        QFETCH(QByteArray, text);
        // Both readers get the same bytes and the whole maps are compared, so an extra, missing or
        // different entry fails the row.
        QCOMPARE(CSkinMgr::ParseStyleVariables(text), RegexStyleVariables(text));
    }

    void sheetIsTheRegexSheet_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("productType");
        for (const char* style : {"Light", "Dark"}) {
            // The empty type takes the fallback path to style.qss.
            for (const char* type : {"kv", "ox", ""})
                QTest::addRow("%s %s", style, type)
                    << QString::fromLatin1(style) << QString::fromLatin1(type);
        }
    }
    void sheetIsTheRegexSheet()
    {
        QFETCH(QString, style);
        QFETCH(QString, productType);
        const QString expected = RegexStyleSheet(style, productType);
        // If the resources were missing, both sheets would be empty and equal; the lower limit on
        // the size rules that out.
        QVERIFY(expected.size() > 1000);
        QCOMPARE(CSkinMgr::BuildStyleSheet(style, productType), expected);
    }

    // The desktop says dark throughout, yet Light holds both when it is chosen and after a theme
    // change is reported.
    void fixedChoiceIgnoresTheDesktop()
    {
        m_desktopDark = true;
        App()->SetCurrentSkin(QStringLiteral("Light"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Light"));
        App()->OnThemeChanged();
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Light"));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral(":/res/skin/light/")));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(SkinFile()), QStringLiteral("Light"));
    }

    void autoFollowsTheDesktop()
    {
        m_desktopDark = false;
        App()->SetCurrentSkin(QStringLiteral("Auto"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Light"));
        m_desktopDark = true;
        // Called by hand in place of a desktop notice; it makes the application ask the probe
        // again and apply the new style. The stored choice must stay Auto, or the next start would
        // no longer follow the desktop.
        App()->OnThemeChanged();
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Auto"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Dark"));
        QCOMPARE(App()->SkinResouresPath(), QStringLiteral(":/res/skin/dark/resoures"));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral(":/res/skin/dark/")));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(SkinFile()), QStringLiteral("Auto"));
    }

    // A name that is no known choice is stored unchanged and the style follows the desktop in both
    // directions, dark first and then light.
    void unknownChoiceBehavesLikeAutoAndIsKept()
    {
        m_desktopDark = true;
        App()->SetCurrentSkin(QStringLiteral("Purple"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Dark"));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(SkinFile()), QStringLiteral("Purple"));
        m_desktopDark = false;
        App()->OnThemeChanged();
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Light"));
    }

    // A start that finds its choice stored leaves the file alone: rewriting it synced the disk
    // before the first window, at every start. A changed choice is still written.
    void unchangedChoiceIsNotWrittenAgain()
    {
        QVERIFY(OxBase::CFileUtils::WriteFileData(SkinFile(), QStringLiteral("Light")));
        // Two days back is far enough that a rewrite would show in the modification time, however
        // coarsely the file system keeps it.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        QVERIFY(KvTest::SetModified(SkinFile(), old));
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Light"));
        QCOMPARE(QFileInfo(SkinFile()).lastModified(), old);
        App()->SetCurrentSkin(QStringLiteral("Dark"));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(SkinFile()), QStringLiteral("Dark"));
        QVERIFY(QFileInfo(SkinFile()).lastModified() > old);
    }

    // A start that knows what the desktop asked for last time shows that style at once and asks
    // the desktop later, without waiting for it; the window follows the answer when it differs. Without a
    // known answer the start asks and waits, so the first window is never drawn in the wrong style.
    void desktopAnswerReachesTheWindow_data()
    {
        // The columns choice and known are what the two files hold before the start, an empty
        // known meaning no file. The column desktopDark is what the probe answers, and the last
        // two are the style right after InitProduct and once the desktop has been asked.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("known");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<QString>("styleAtStart");
        QTest::addColumn<QString>("styleAfter");
        QTest::newRow("unchanged desktop") << "Auto"
                                           << "Dark" << true << "Dark"
                                           << "Dark";
        // The start shows the recorded Light at once, and the window turns Dark when the answer
        // comes.
        QTest::newRow("desktop turned dark") << "Auto"
                                             << "Light" << true << "Light"
                                             << "Dark";
        QTest::newRow("desktop turned light") << "Auto"
                                              << "Dark" << false << "Dark"
                                              << "Light";
        QTest::newRow("nothing known: asked first") << "Auto"
                                                    << "" << true << "Dark"
                                                    << "Dark";
        // "Purple" is no style, so the record counts as unknown and the start waits for the
        // desktop, just as it does with no file.
        QTest::newRow("damaged record: asked first") << "Auto"
                                                     << "Purple" << true << "Dark"
                                                     << "Dark";
        QTest::newRow("unknown choice follows") << "Purple"
                                                << "Light" << true << "Light"
                                                << "Dark";
        QTest::newRow("fixed choice") << "Light"
                                      << "Dark" << true << "Light"
                                      << "Light";
    }
    void desktopAnswerReachesTheWindow()
    {
        QFETCH(QString, choice);
        QFETCH(QString, known);
        QFETCH(bool, desktopDark);
        QFETCH(QString, styleAtStart);
        QFETCH(QString, styleAfter);
        const QString knownFile = DesktopStyleFile();
        // An earlier row or test may have left a record, which would spoil the row where nothing
        // is known.
        QFile::remove(knownFile);
        if (!known.isEmpty())
            QVERIFY(OxBase::CFileUtils::WriteFileData(knownFile, known));
        QVERIFY(OxBase::CFileUtils::WriteFileData(SkinFile(), choice));
        // Set before InitProduct, because without a usable record the start asks the probe
        // straight away.
        m_desktopDark = desktopDark;
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QCOMPARE(App()->CurrentSkin(), choice);
        QCOMPARE(App()->CurrentStyle(), styleAtStart);
        QVERIFY(qApp->styleSheet().contains(QStringLiteral(":/res/skin/%1/").arg(styleAtStart.toLower())));
        // The desktop is asked well after the start, not while the first page is being made: what
        // the start posted has not asked it yet.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(App()->CurrentStyle(), styleAtStart);
        // Keeps the event loop running until the later question has been answered, or fails after
        // a time limit. Rows whose style does not change pass at the first look.
        QTRY_COMPARE(App()->CurrentStyle(), styleAfter);
        QVERIFY(qApp->styleSheet().contains(QStringLiteral(":/res/skin/%1/").arg(styleAfter.toLower())));
        // When the style follows the desktop, its answer is recorded for the next start, also for
        // the unknown choice "Purple". The choice file itself keeps what was chosen.
        const QString desktopStyle = desktopDark ? QStringLiteral("Dark") : QStringLiteral("Light");
        QCOMPARE(OxBase::CFileUtils::ReadFileData(knownFile),
                 choice == QLatin1String("Light") ? known : desktopStyle);
        QCOMPARE(OxBase::CFileUtils::ReadFileData(SkinFile()), choice);
    }

    // A stored Dark is a fixed choice, so whatever the earlier tests left in the desktop record
    // plays no part, and choice, style and the "Skin" value agree right after the start.
    void savedChoiceIsUsedAtStart()
    {
        QVERIFY(OxBase::CFileUtils::WriteFileData(SkinFile(), QStringLiteral("Dark")));
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Dark"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Dark"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Skin")), QStringLiteral("Dark"));
    }
};

// AppSkin is declared in a source file and carries Q_OBJECT, so the code moc generates for it has
// to be included below, or the program would not link.
KVTEST_MAIN_APP(AppSkin, OxApplication)
#include "app_skin.moc"
