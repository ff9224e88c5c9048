// The stamp chooser: the stamp table (numbers, picture paths, half sizes), the stored choice, the
// pictures shipped for every language, and the language switch.
#include "kvtest.h"
#include "stamppanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <cjsonreader.h>
#include <oxapplication.h>

namespace {

// Finds a stamp's button by its object name, such as stamp_104, and gives null when the panel has
// no stamp of that number.
QPushButton* Stamp(StampPanel& panel, int number)
{
    return panel.findChild<QPushButton*>(QStringLiteral("stamp_%1").arg(number));
}

// Reads the number back from the name of the first checked stamp button: "stamp_110" without its
// first six characters is "110". The prefix test skips other push buttons of the panel. 0 means
// that nothing is checked, which is unambiguous because no stamp has that number.
int CheckedStamp(StampPanel& panel)
{
    for (QPushButton* button : panel.findChildren<QPushButton*>())
        if (button->objectName().startsWith(QLatin1String("stamp_")) && button->isChecked())
            return button->objectName().mid(6).toInt();
    return 0;
}

// Takes the names from the application's own language table, so a language added there gets its
// row in picturesShipForEveryLanguage without a change here.
QStringList Languages()
{
    QStringList names;
    const QJsonArray table =
        OxBase::CJsonReader::ParseJsonFileToArray(QStringLiteral(":/res/conf/kv_overseas/language.json"));
    for (const QJsonValue& entry : table)
        names.append(entry.toObject().value(QStringLiteral("Name")).toString());
    return names;
}

// The stamp numbers are not continuous: 1 to 23 are the standard stamps and 100 to 115 the picture
// stamps, 39 in all. Numbers from 24 to 99 belong to no stamp, which is why other tests use 50 as
// an unknown one.
QList<int> AllStamps()
{
    QList<int> numbers;
    for (int n = 1; n <= 23; ++n)
        numbers.append(n);
    for (int n = 100; n <= 115; ++n)
        numbers.append(n);
    return numbers;
}

} // namespace

// Two things are shared by all tests here and outlive a panel: the application's current language
// and the stored stamp choice. init() puts both back.
class TestStampPanel : public QObject
{
    Q_OBJECT

    OxApplication* App() { return OxApplication::getInstance(); }

private slots:
    // Runs once, before the first init(). The product is set up before a language is chosen and
    // before any panel is built.
    void initTestCase()
    {
        App()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        App()->SetCurrentLanguage(QStringLiteral("English"));
    }

    // Runs before each test and data row. Without it the German of the language switch test, or
    // the last language of the picture test, would change the folders that the next test expects.
    void init()
    {
        StampPanel::SetDefaultConfig({});
        App()->SetCurrentLanguage(QStringLiteral("English"));
    }

    void newPanelChecksStampOne()
    {
        StampPanel panel;
        QCOMPARE(CheckedStamp(panel), 1);
        QCOMPARE(panel.GetConfig(), (QVariantMap{{QStringLiteral("StampIndex"), 1}}));
        QCOMPARE(StampPanel::GetDefaultConfig(), (QVariantMap{{QStringLiteral("StampIndex"), 1}}));
        // The chooser lists every standard and picture stamp once.
        for (int number : AllStamps()) {
            QPushButton* button = Stamp(panel, number);
            // The null check has to come before the button is used, and its message names the
            // stamp that is missing from the chooser.
            QVERIFY2(button, qPrintable(QString::number(number)));
            QVERIFY(button->isCheckable());
        }
    }

    void chosenStamp_data()
    {
        QTest::addColumn<int>("number");
        // For a standard stamp the index is its number; for a picture stamp it is -1, and the path
        // alone tells which picture is meant.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QSize>("size");
        QTest::newRow("standard 1") << 1 << 1 << "English" << QSize(120, 40);
        QTest::newRow("standard 10, wide") << 10 << 10 << "English" << QSize(160, 40);
        QTest::newRow("standard 23") << 23 << 23 << "English" << QSize(120, 40);
        QTest::newRow("language picture 104") << 104 << -1 << "English" << QSize(80, 80);
        QTest::newRow("picture 110") << 110 << -1 << "img_stamp" << QSize(80, 80);
        QTest::newRow("picture 115") << 115 << -1 << "img_stamp" << QSize(80, 80);
    }
    void chosenStamp()
    {
        QFETCH(int, number);
        QFETCH(int, index);
        QFETCH(QString, folder);
        QFETCH(QSize, size);
        StampPanel panel;
        QSignalSpy clicked(&panel, &StampPanel::SignalStampClicked);
        Stamp(panel, number)->click();
        QCOMPARE(CheckedStamp(panel), number);

        // 0 is neither a standard index nor the -1 of a picture stamp, so an index that was not
        // written would be noticed.
        int gotIndex = 0;
        QString path;
        QString language;
        QSize gotSize;
        panel.GetCurrentStamp(gotIndex, path, language, gotSize);
        const QString expectedPath =
            App()->AppResDirPath() + QStringLiteral("/stamp/%1/stamp_%2@200.png").arg(folder).arg(number);
        QCOMPARE(gotIndex, index);
        QCOMPARE(path, expectedPath);
        QCOMPARE(language, QStringLiteral("English"));
        QCOMPARE(gotSize, size);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toString(), expectedPath);
        QCOMPARE(panel.GetConfig().value(QStringLiteral("StampIndex")).toInt(), number);

        // A window without a chooser answers the same for the stored number.
        StampPanel::SetDefaultConfig(panel.GetConfig());
        int defaultIndex = 0;
        QString defaultPath;
        QString defaultLanguage;
        QSize defaultSize;
        StampPanel::GetDefaultStamp(defaultIndex, defaultPath, defaultLanguage, defaultSize);
        QCOMPARE(defaultIndex, index);
        QCOMPARE(defaultPath, expectedPath);
        QCOMPARE(defaultLanguage, QStringLiteral("English"));
        QCOMPARE(defaultSize, size);
    }

    void storedNumberIsCheckedSilently_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("checked");
        QTest::newRow("picture stamp") << QVariant(110) << 110;
        QTest::newRow("standard stamp") << QVariant(17) << 17;
        // 50 lies in the gap between the two number ranges, and the text in the next row does not
        // convert to a number. In both cases the panel falls back to stamp 1 and does not stay
        // without a choice.
        QTest::newRow("no such stamp") << QVariant(50) << 1;
        QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 1;
    }
    void storedNumberIsCheckedSilently()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, checked);
        StampPanel::SetDefaultConfig({{QStringLiteral("StampIndex"), stored}});
        StampPanel panel;
        QCOMPARE(CheckedStamp(panel), checked);
    }

    void unknownNumberHasNoPicture()
    {
        StampPanel::SetDefaultConfig({{QStringLiteral("StampIndex"), 50}});
        int index = 0;
        // The path and the size start with recognisable values, so the checks can tell an output
        // that was cleared from one that was left alone.
        QString path = QStringLiteral("old");
        QString language;
        QSize size(7, 7);
        StampPanel::GetDefaultStamp(index, path, language, size);
        // Unlike a new panel, which falls back to stamp 1, the static call hands back the stored
        // number as it is. A caller recognises the unknown stamp by the empty path, and must not
        // use the size, which keeps its old value.
        QCOMPARE(index, 50);
        QVERIFY(path.isEmpty());
        QCOMPARE(size, QSize(7, 7));
    }

    void showingAgainReArmsTheStamp()
    {
        StampPanel panel;
        // This click comes before the spy is created, so the two reports counted below are from
        // ApplyCurrentStamp alone.
        Stamp(panel, 108)->click();
        QSignalSpy clicked(&panel, &StampPanel::SignalStampClicked);
        panel.ApplyCurrentStamp();
        panel.ApplyCurrentStamp();
        // The stamp was already checked, and still each call reports it. An implementation that
        // relied on the button's checked state changing would stay silent here.
        QCOMPARE(clicked.count(), 2);
        QVERIFY(clicked.last().first().toString().endsWith(QLatin1String("/img_stamp/stamp_108@200.png")));
    }

    void picturesShipForEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& name : Languages())
            QTest::newRow(qPrintable(name)) << name;
    }
    void picturesShipForEveryLanguage()
    {
        QFETCH(QString, language);
        // Set before the panel is built, so the stamps are created in this language and no switch
        // has to be waited for.
        App()->SetCurrentLanguage(language);
        StampPanel panel;
        for (int number : AllStamps()) {
            Stamp(panel, number)->click();
            int index = 0;
            QString path;
            QString lang;
            QSize size;
            panel.GetCurrentStamp(index, path, lang, size);
            QCOMPARE(lang, language);
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            // Picture stamps are split between two folders: 100 to 107 are drawn per language, as
            // the standard stamps are, and from 108 on one picture serves all languages. So 107 is
            // looked for in the language's folder and 108 in img_stamp.
            QVERIFY2(path.contains(number >= 108 ? QStringLiteral("/img_stamp/") : QStringLiteral("/%1/").arg(language)),
                     qPrintable(path));
            // The display size is half the picture and matches the button's proportions.
            const QSize picture = QImageReader(path).size();
            // A picture of 240 by 80 pixels must be reported as 120 by 40. Replacing a picture
            // with one of another size therefore means updating the stamp's size in the table too.
            QCOMPARE(size, picture / 2);
            const QSize button = Stamp(panel, number)->size();
            // Comparing the cross products checks the proportions without a division: 120 by 40 on
            // a button of 60 by 20 gives 2400 on both sides.
            QCOMPARE(size.width() * button.height(), size.height() * button.width());
        }
    }

    void languageSwitchChangesPicturesAndCaptions()
    {
        StampPanel panel;
        auto* caption = panel.findChildren<QLabel*>().value(0);
        QStringList before;
        for (QLabel* label : panel.findChildren<QLabel*>())
            before.append(label->text());
        QVERIFY(before.contains(QStringLiteral("Standard Business")));
        QVERIFY(Stamp(panel, 5)->styleSheet().contains(QStringLiteral("/stamp/English/stamp_5")));
        QVERIFY(Stamp(panel, 110)->styleSheet().contains(QStringLiteral("/stamp/img_stamp/stamp_110")));
        Q_UNUSED(caption)

        App()->SetCurrentLanguage(QStringLiteral("German"));
        // The switch may reach the panel through the event loop, so this first check waits. Once
        // it holds, the following ones look at the panel directly.
        QTRY_VERIFY(Stamp(panel, 5)->styleSheet().contains(QStringLiteral("/stamp/German/stamp_5")));
        QVERIFY(Stamp(panel, 104)->styleSheet().contains(QStringLiteral("/stamp/German/stamp_104")));
        QVERIFY(Stamp(panel, 110)->styleSheet().contains(QStringLiteral("/stamp/img_stamp/stamp_110")));
        QStringList after;
        for (QLabel* label : panel.findChildren<QLabel*>())
            after.append(label->text());
        // If German lacked this text, tr() would return the English source and this check would
        // fail, so the next one cannot pass on an untranslated caption.
        QVERIFY(!after.contains(QStringLiteral("Standard Business")));
        QVERIFY(after.contains(QObject::tr("Standard Business")));
        QVERIFY(after.contains(QObject::tr("Others")));
    }
};

// The tests call OxApplication through App(), so the application object has to be of that class.
KVTEST_MAIN_APP(TestStampPanel, OxApplication)
#include "panel_stamp.moc"
