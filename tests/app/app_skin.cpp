#include "kvtest.h"

#include <QFile>
#include <QRegularExpression>

#include <cfileutils.h>
#include <cskinmgr.h>
#include <csystemutils.h>
#include <oxapplication.h>

// The skin: choice, resolved style, and the assembled style sheet.
class AppSkin : public QObject
{
    Q_OBJECT
    bool m_desktopDark = false;
    OxApplication* App() { return OxApplication::getInstance(); }
    QString SkinFile() { return App()->AppCacheDirPath() + QStringLiteral("/skin"); }

private slots:
    void initTestCase()
    {
        OxBase::CSystemUtils::SetDarkThemeProbe([this] { return m_desktopDark; });
        QFile::remove(SkinFile());
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    }
    void cleanupTestCase() { OxBase::CSystemUtils::SetDarkThemeProbe({}); }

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
        const QRegularExpressionMatch variable = QRegularExpression(QStringLiteral("@\\w+")).match(sheet);
        QVERIFY2(!variable.hasMatch(), qPrintable(variable.captured()));
        // A rule left open swallows every rule after it, in its own module and in the next ones.
        QString rules = sheet;
        rules.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                        QRegularExpression::DotMatchesEverythingOption));
        int depth = 0;
        for (int i = 0; i < rules.size(); ++i) {
            if (rules.at(i) == QLatin1Char('{'))
                QVERIFY2(++depth == 1, qPrintable(rules.mid(qMax(0, i - 120), 120)));
            else if (rules.at(i) == QLatin1Char('}'))
                QVERIFY2(--depth == 0, qPrintable(rules.mid(qMax(0, i - 120), 120)));
        }
        QCOMPARE(depth, 0);

        const QString folder = QStringLiteral(":/res/skin/%1/resoures/").arg(style.toLower());
        auto urls = QRegularExpression(QStringLiteral("url\\(([^)]*)\\)")).globalMatch(sheet);
        int count = 0;
        while (urls.hasNext()) {
            const QString path = urls.next().captured(1).trimmed();
            QVERIFY2(path.startsWith(folder), qPrintable(path));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            ++count;
        }
        QVERIFY(count > 0);
    }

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
        QVERIFY(modules.indexOf(QStringLiteral("control")) < modules.indexOf(QStringLiteral("core")));
    }

    void variablesParsing()
    {
        const auto vars = CSkinMgr::ParseStyleVariables(
            "@define a_color #111111;\n@define b_color  rgba(0,0,0,80) ;\n@define broken #222222\n"
            "text outside\n@define a_color #333333;");
        QCOMPARE(vars.size(), 2);
        QCOMPARE(vars.value("a_color"), QStringLiteral("#333333"));
        QCOMPARE(vars.value("b_color"), QStringLiteral("rgba(0,0,0,80)"));
        QString text = QStringLiteral("color: @a_color; background: @b_color; border: @unknown;");
        CSkinMgr::ReplaceStyleVariables(text, vars);
        QCOMPARE(text, QStringLiteral("color: #333333; background: rgba(0,0,0,80); border: @unknown;"));
    }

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
        App()->OnThemeChanged();
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Auto"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Dark"));
        QCOMPARE(App()->SkinResouresPath(), QStringLiteral(":/res/skin/dark/resoures"));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral(":/res/skin/dark/")));
        QCOMPARE(OxBase::CFileUtils::ReadFileData(SkinFile()), QStringLiteral("Auto"));
    }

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

    void savedChoiceIsUsedAtStart()
    {
        QVERIFY(OxBase::CFileUtils::WriteFileData(SkinFile(), QStringLiteral("Dark")));
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QCOMPARE(App()->CurrentSkin(), QStringLiteral("Dark"));
        QCOMPARE(App()->CurrentStyle(), QStringLiteral("Dark"));
        QCOMPARE(App()->GetAppValue(QStringLiteral("Skin")), QStringLiteral("Dark"));
    }
};

KVTEST_MAIN_APP(AppSkin, OxApplication)
#include "app_skin.moc"
