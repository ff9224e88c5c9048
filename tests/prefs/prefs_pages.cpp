/*
 * Drives the general, display and blank-document pages of the Preferences one at a time, without
 * the dialog around them. A test builds a page, feeds it a stored group through SetOption or its
 * own setters, works the child widgets as a user would, and compares what the getters answer with
 * the expected value and often its type. Widgets are found by object name and position, so the
 * order in which a page creates its children matters here. The lock on the size ratio outlives a
 * page and is the one state the tests have to hand back.
 */
#include "kvtest.h"
#include "prefstestutil.h"

#include <blankoption.h>
#include <displayoption.h>
#include <generaloption.h>
#include <oxapplication.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

using namespace PrefsTest;

namespace {

// The four edits share one object name, so callers pick them by index; value(i) answers null past
// the end instead of asserting.
QList<QLineEdit*> Fields(BlankOption& page)
{
    // In page order: file name, pages, width, height.
    return page.findChildren<QLineEdit*>(QStringLiteral("line_edit"));
}

// The fixed size of -1 stands for "use the custom size": blankShowsTheStoredGroup reads the same
// -1 back after switching to the custom radio button.
QVariantMap CustomA4()
{
    return {{"File_Name", "Untitled"},
            {"Page_Count", 1},
            {"Page_Fixed_Size", -1},
            {"Page_Custom_Size", QSize(210, 297)},
            {"Page_Orientation", 0}};
}

// Types like a user, so validators and textChanged run for each key rather than once for the
// finished text.
void Retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    // Emptying the field first matters when the first new character is refused: typing 0 over a
    // selected 1 would otherwise leave the 1 standing. It also adds a step with empty text, which
    // blankRatioLock counts on.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

bool WheelIsIgnored(QComboBox* box)
{
    const int before = box->currentIndex();
    // A delta of -120 is one notch downwards, which moves an ordinary combo box to its next entry.
    // sendEvent delivers it at once, so the index can be compared right after.
    QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    return box->currentIndex() == before;
}

} // namespace

class PrefsPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, because generalLanguageAndSkin needs the application's language
    // map.
    void initTestCase() { InitEdition(); }

    // The expected values follow QVariant's own reading of text: empty, "0" and "false" in any
    // case are false, and other text is true, so "yes" counts as true. The invalid QVariant of the
    // first row means that the key is left out altogether, unlike the empty text, which is stored.
    void generalReadsStoredTextAsBool_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("empty text") << QVariant(QString()) << false;
        QTest::newRow("zero text") << QVariant("0") << false;
        QTest::newRow("false") << QVariant("false") << false;
        QTest::newRow("FALSE") << QVariant("FALSE") << false;
        QTest::newRow("False") << QVariant("False") << false;
        QTest::newRow("true") << QVariant("true") << true;
        QTest::newRow("one") << QVariant("1") << true;
        QTest::newRow("other text") << QVariant("yes") << true;
        QTest::newRow("bool true") << QVariant(true) << true;
        QTest::newRow("bool false") << QVariant(false) << false;
    }

    void generalReadsStoredTextAsBool()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, checked);
        GeneralOption page;
        QVariantMap general{{"Default_Viewer", true}, {"Quit_Close", true}};
        if (stored.isValid())
            general.insert("Restore_View", stored);
        page.SetOption(general);
        QCOMPARE(page.GetOption().value("Restore_View").toBool(), checked);
        // toBool would convert leftover text just as well, so the type is checked too: the page
        // must hand back a real bool and not the stored string.
        QCOMPARE(page.GetOption().value("Restore_View").userType(), int(QMetaType::Bool));
        QCOMPARE(page.GetOption().value("Quit_Close").toBool(), true);
    }

    void generalLanguageAndSkin()
    {
        GeneralOption page;
        QVariantMap languages = OxApplication::getInstance()->GetLanguageMap();
        // The box shows a language by its own name while the page takes and answers the English
        // one: "Japanese" shows as 日本語, and choosing Deutsch answers "German".
        page.SetLanguage(QStringLiteral("Japanese"), languages);
        auto* box = page.findChild<QComboBox*>(QStringLiteral("combo_box"));
        QCOMPARE(box->currentText(), QStringLiteral("日本語"));
        QVERIFY(WheelIsIgnored(box));
        box->setCurrentText(QStringLiteral("Deutsch"));
        QCOMPARE(page.GetLanguage(), QStringLiteral("German"));

        page.SetSkin(QStringLiteral("Dark"));
        QCOMPARE(page.GetSkin(), QStringLiteral("Dark"));
        page.findChildren<QPushButton*>(QStringLiteral("button_option")).value(0)->click();
        QCOMPARE(page.GetSkin(), QStringLiteral("Auto"));

        GeneralOption other;
        // The second page gets a copy, so the expected fallback below is read from a map this call
        // cannot alter. An unknown language falls back to the map's first value, first meaning the
        // smallest key.
        QVariantMap unknown = languages;
        other.SetLanguage(QStringLiteral("Klingon"), unknown);
        QCOMPARE(other.GetLanguage(), languages.first().toString());
        // Skin names are matched by case: "dark" is not "Dark", so no skin is selected and the
        // answer is empty.
        other.SetSkin(QStringLiteral("dark"));
        QCOMPARE(other.GetSkin(), QString());
    }

    // Stored values arrive as float, double, int or text and must leave in one type, float for the
    // zoom and int for the others. A value that is not in the list falls back to a default entry:
    // a zoom of 300 gives Actual Size (100), a layout of 7 gives Single Page View (0).
    void displaySelectsByValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("applied");
        QTest::newRow("stored 100") << "Page_View" << QVariant(100.0f) << "Actual Size" << QVariant(100.0f);
        QTest::newRow("stored 100 as text")
            << "Page_View" << QVariant("100") << "Actual Size" << QVariant(100.0f);
        QTest::newRow("fit width") << "Page_View" << QVariant(-2.0f) << "Fit Width" << QVariant(-2.0f);
        QTest::newRow("fit height") << "Page_View" << QVariant(-3.0) << "Fit Height" << QVariant(-3.0f);
        QTest::newRow("5 percent") << "Page_View" << QVariant(5) << "5%" << QVariant(5.0f);
        QTest::newRow("no such zoom") << "Page_View" << QVariant(300) << "Actual Size" << QVariant(100.0f);
        QTest::newRow("layout as text")
            << "Page_Layout" << QVariant("1") << "Single Page Scrolling" << QVariant(1);
        QTest::newRow("no such layout") << "Page_Layout" << QVariant(7) << "Single Page View" << QVariant(0);
        QTest::newRow("missing layout") << "Page_Layout" << QVariant() << "Single Page View" << QVariant(0);
        QTest::newRow("hand") << "Page_Cursor" << QVariant("1") << "Hand" << QVariant(1);
    }

    void displaySelectsByValue()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(QVariant, applied);
        DisplayOption page;
        QVariantMap display;
        if (stored.isValid())
            display.insert(key, stored);
        page.SetOption(display);
        // The position of the key in this list is also the position of its combo box on the page,
        // so a new row may use just these three keys; another would give -1 and a null box.
        const int box = QStringList{"Page_View", "Page_Layout", "Page_Cursor"}.indexOf(key);
        auto* combo = page.findChildren<QComboBox*>(QStringLiteral("combo_box")).value(box);
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(page.GetOption().value(key), applied);
        // Comparing variants can convert between number types, so an int 100 could pass for
        // 100.0f; the type is therefore compared separately.
        QCOMPARE(page.GetOption().value(key).userType(), applied.userType());
        QVERIFY(WheelIsIgnored(combo));
    }

    void displayListsZoomsFromLargest()
    {
        DisplayOption page;
        auto* view = page.findChildren<QComboBox*>(QStringLiteral("combo_box")).value(0);
        // With 19 entries the last index is 18, so the largest percentage stands at 4 and the
        // smallest closes the list.
        QCOMPARE(view->count(), 19);
        QCOMPARE(view->itemText(4), QStringLiteral("6400%"));
        QCOMPARE(view->itemText(18), QStringLiteral("5%"));
    }

    // Numbers stored as text are accepted. When a fixed size is named it wins over a custom size
    // stored beside it: the width shows 210 and not the stored 100, its field is disabled, and the
    // applied group has no custom size at all.
    void blankShowsTheStoredGroup()
    {
        BlankOption page;
        page.SetOption({{"File_Name", "Report"},
                        {"Page_Count", "3"},
                        {"Page_Fixed_Size", "6"},
                        {"Page_Custom_Size", QSize(100, 200)},
                        {"Page_Orientation", "1"}});
        auto* sizes = page.findChild<QComboBox*>(QStringLiteral("combo_box"));
        QCOMPARE(sizes->currentText(), QStringLiteral("A6 (105 x 148 mm)"));
        QVERIFY(sizes->isEnabled());
        QCOMPARE(Fields(page).value(2)->text(), QStringLiteral("210"));
        QVERIFY(!Fields(page).value(2)->isEnabled());
        QVERIFY(WheelIsIgnored(sizes));
        const QVariantMap applied = page.GetOption();
        QCOMPARE(applied.value("Page_Fixed_Size").toInt(), 6);
        QVERIFY(!applied.contains("Page_Custom_Size"));
        QCOMPARE(applied.value("Page_Orientation").toInt(), 1);
        QCOMPARE(applied.value("Page_Count").toInt(), 3);

        // The second radio button switches to the custom size: the size list and the fields swap
        // their enabled state, and the applied size is what the fields show, 210 x 297, not the
        // 100 x 200 that was passed over on loading.
        page.findChildren<QRadioButton*>().value(1)->click();
        QVERIFY(!sizes->isEnabled());
        QVERIFY(Fields(page).value(2)->isEnabled());
        QCOMPARE(page.GetOption().value("Page_Fixed_Size").toInt(), -1);
        QCOMPARE(page.GetOption().value("Page_Custom_Size").toSize(), QSize(210, 297));

        BlankOption custom;
        // A fixed size of 21 is not taken as a paper, so the custom size applies and the list
        // rests on index 4.
        custom.SetOption({{"Page_Fixed_Size", 21}, {"Page_Custom_Size", QSize(100, 200)}});
        QCOMPARE(custom.findChild<QComboBox*>(QStringLiteral("combo_box"))->currentIndex(), 4);
        QCOMPARE(custom.GetOption().value("Page_Custom_Size").toSize(), QSize(100, 200));
    }

    void blankRatioLock()
    {
        BlankOption page;
        page.SetOption(CustomA4());
        QLineEdit* width = Fields(page).value(2);
        QLineEdit* height = Fields(page).value(3);
        auto* keep = page.findChild<QPushButton*>(QStringLiteral("button_keep"));
        keep->click();
        QCOMPARE(keep->toolTip(), QStringLiteral("Unlock aspect ratio"));

        QStringList heights;
        // The page connected its own handler earlier, and slots run in the order of connection, so
        // the height read here is already the recalculated one.
        connect(width, &QLineEdit::textChanged, this, [&] { heights << height->text(); });
        Retype(width, QStringLiteral("420"));
        // One entry for each change of the width, cut down to whole millimetres: empty gives 0, 4
        // gives 5 (4 x 297 / 210 = 5.66), 42 gives 59 (59.4) and 420 gives 594.
        QCOMPARE(heights, QStringList({"0", "5", "59", "594"}));
        Retype(height, QStringLiteral("100"));
        // The lock works from the height as well: 100 x 210 / 297 = 70.7, cut to 70.
        QCOMPARE(width->text(), QStringLiteral("70"));
        QCOMPARE(page.GetOption().value("Page_Custom_Size").toSize(), QSize(70, 100));

        // The lock stays on for the next page of this run, and loading never rewrites a size.
        BlankOption next;
        QVERIFY(next.findChild<QPushButton*>(QStringLiteral("button_keep"))->isChecked());
        QVariantMap odd = CustomA4();
        odd.insert("Page_Custom_Size", QSize(100, 700));
        next.SetOption(odd);
        QCOMPARE(next.GetOption().value("Page_Custom_Size").toSize(), QSize(100, 700));
        Retype(Fields(next).value(2), QStringLiteral("50"));
        // The ratio is that of the loaded size and not of A4: 50 x 700 / 100 = 350.
        QCOMPARE(Fields(next).value(3)->text(), QStringLiteral("350"));
        // The button was found checked above, so this click releases the lock, which would
        // otherwise be carried on; the group that GetOption answers is not needed here.
        next.findChild<QPushButton*>(QStringLiteral("button_keep"))->click();
        next.GetOption();
    }

    void blankNameRefusesForbiddenCharacters()
    {
        BlankOption page;
        page.SetOption(CustomA4());
        QLineEdit* name = Fields(page).value(0);
        Retype(name, QStringLiteral("a/b\\c:d*e?f\"g<h>i|j"));
        // The nine refused characters drop out one by one while the letters around them stay.
        QCOMPARE(name->text(), QStringLiteral("abcdefghij"));
        Retype(name, QString(200, QLatin1Char('n')));
        QTest::keyClick(name, Qt::Key_X);
        QCOMPARE(name->text().size(), 200);
        Retype(name, QStringLiteral("  my report  "));
        // Blanks at the ends are trimmed when the group is read, and an empty name is replaced by
        // "Untitled".
        QCOMPARE(page.GetOption().value("File_Name").toString(), QStringLiteral("my report"));
        name->clear();
        QCOMPARE(page.GetOption().value("File_Name").toString(), QStringLiteral("Untitled"));
    }

    void blankPageCountRange()
    {
        BlankOption page;
        page.SetOption(CustomA4());
        QLineEdit* pages = Fields(page).value(1);
        Retype(pages, QStringLiteral("0"));
        QCOMPARE(pages->text(), QString());
        Retype(pages, QStringLiteral("101"));
        // A key that would leave the range is refused and the text before it stays: 10 is
        // accepted, the 1 that would make it 101 is not. In the same way the width stops at 508
        // when 5081 is typed.
        QCOMPARE(pages->text(), QStringLiteral("10"));
        Retype(pages, QStringLiteral("100"));
        QCOMPARE(page.GetOption().value("Page_Count").toInt(), 100);
        Retype(Fields(page).value(2), QStringLiteral("5081"));
        QCOMPARE(Fields(page).value(2)->text(), QStringLiteral("508"));
        pages->clear();
        QCOMPARE(page.GetOption().value("Page_Count").toInt(), 0);
    }
};

KVTEST_MAIN_APP(PrefsPages, OxApplication)
#include "prefs_pages.moc"
