// Page size dialog: the paper table and millimetres, orientation, custom sizes and the ratio lock,
// the page choice it hands back, navigation and preview, and a resize made from its result through
// the page management module, saved and reopened.
#include "kvtest.h"

#include "common/cpageeditor.h"
#include "cpdfcore.h"
#include "pagedialogdoc.h"
#include "pagemanagemodule.h"
#include "pagesizebox.h"
#include "pagesplitbox.h"
#include "pdfdocument.h"

#include <cerrorwidget.h>
#include <customintvalidator.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWheelEvent>

namespace {

// In points; the dialog shows it as 216 x 279 mm.
const QSizeF kLetter(612, 792);
const QString kRangeError = QStringLiteral("Please enter a valid page number or page range.");

// Finds a radio group by the text of its button with id 0. The texts are the English ones, so a
// test that installs another language cannot use this after building the box. Null when no group
// matches, and the callers use the result unchecked.
QButtonGroup* GroupStartingWith(QWidget& box, const QString& firstText)
{
    for (QButtonGroup* group : box.findChildren<QButtonGroup*>())
        if (group->button(0) && group->button(0)->text() == firstText)
            return group;
    return nullptr;
}

// The combo boxes share one object name, so the number of items tells them apart: 13 papers, or
// the 3 subsets odd, even and all. Adding an entry to either list means changing the count here
// and in FormTexts.
QComboBox* ComboWithItems(QWidget& box, int count)
{
    for (QComboBox* combo : box.findChildren<QComboBox*>(QStringLiteral("combo_box")))
        if (combo->count() == count)
            return combo;
    return nullptr;
}

QComboBox* PaperCombo(QWidget& box)
{
    return ComboWithItems(box, 13);
}

QComboBox* SubsetCombo(QWidget& box)
{
    return ComboWithItems(box, 3);
}

// The width field, then the height field.
QList<QLineEdit*> SizeFields(QWidget& box)
{
    // The size fields and the page range share an object name too; the integer validator marks the
    // size fields. Their order is the order in which findChildren meets them, so it depends on how
    // the form is built.
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : box.findChildren<QLineEdit*>(QStringLiteral("line_edit")))
        if (qobject_cast<const CustomIntValidator*>(edit->validator()))
            fields << edit;
    return fields;
}

// The first line edit without the integer validator. The page box of the navigation has another
// object name, edit_page, and is not met here.
QLineEdit* RangeEdit(QWidget& box)
{
    for (QLineEdit* edit : box.findChildren<QLineEdit*>(QStringLiteral("line_edit")))
        if (!qobject_cast<const CustomIntValidator*>(edit->validator()))
            return edit;
    return nullptr;
}

QPushButton* Button(QWidget& box, const char* name)
{
    return box.findChild<QPushButton*>(QLatin1String(name));
}

QString ErrorText(QWidget& box)
{
    auto* tip = box.findChild<CErrorWidget*>();
    // The boxes in these tests are not shown, so isVisible would be false for every child.
    // isHidden tells whether the tip itself was hidden, which is what counts as no error.
    if (!tip || tip->isHidden())
        return QString();
    return tip->findChild<QLabel*>(QStringLiteral("label_message"))->text();
}

// Sends real key presses, so validators and the handlers for user edits run after each digit;
// setText would bypass them. Selecting all first makes the new text replace the old one.
void Type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void ChooseCustomSize(PageSizeBox& box)
{
    // In this group button 0 is the fixed paper and button 1 the custom size, which the width and
    // height fields belong to.
    GroupStartingWith(box, QStringLiteral("Fixed Size"))->button(1)->click();
}

// Chooses "Custom" pages with text (or "All Pages" for an empty text) and the subset.
void ChoosePages(PageSizeBox& box, const QString& text, int subset)
{
    QButtonGroup* pages = GroupStartingWith(box, QStringLiteral("All Pages"));
    // The test is for null, not for empty: a non-null "" still chooses the custom pages and clears
    // the range field. The "empty" case of the bad ranges depends on this difference.
    if (text.isNull()) {
        pages->button(0)->click();
    } else {
        pages->button(1)->click();
        RangeEdit(box)->setText(text);
    }
    SubsetCombo(box)->setCurrentIndex(subset);
}

bool Accepted(PageSizeBox& box)
{
    // The result is set back to 0, which is Rejected, so that an earlier accept cannot pass for
    // this one. The click is handled before it returns, so the result can be read at once, without
    // exec.
    box.setResult(0);
    Button(box, "button_ok")->click();
    return box.result() == QDialog::Accepted;
}

// Every text a user can read on the form: labels, button texts, tool tips and list items (the
// paper names are sizes, not words); units and numbers are left out.
QStringList FormTexts(QWidget& box)
{
    QStringList texts;
    for (QWidget* widget : box.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->count() != 13)
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
    }
    // Three letters in a row make a text a word. That drops "mm", " / 5" and "210 x 297 mm", and a
    // text used twice is kept once.
    QStringList words;
    for (const QString& text : texts)
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))) && !words.contains(text))
            words << text;
    return words;
}

// Loads the library's translation of a language for the life of the object.
class LibraryLanguage
{
public:
    explicit LibraryLanguage(const QString& language)
    {
        // The translator is installed only if the file was loaded; IsLoaded is false if either
        // step failed. From then on new texts in the whole application are translated, so it
        // matters whether a box is built before or after this object.
        m_loaded = m_translator.load(QStringLiteral(":/res/conf/common/qm/pdf/%1.qm").arg(language)) &&
                   QCoreApplication::installTranslator(&m_translator);
    }
    // Takes the language away again even when a failed check leaves the test early; otherwise the
    // following tests would look for English texts in vain.
    ~LibraryLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    bool IsLoaded() const { return m_loaded; }
    QString Translate(const QString& source) const
    {
        // Asks this translator directly. A missing entry comes back empty, where the application's
        // own lookup would fall back to the source text and hide the gap.
        return m_translator.translate("QObject", source.toUtf8().constData());
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace

class TestPageSizeBox : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Counted up for each document, so every call writes a new file and does not overwrite one
    // that may still be open.
    int m_file = 0;

    // Writes a document with one page for each size, in points, and opens it. Null when the
    // writing or the opening fails; the callers check that before they use it.
    std::unique_ptr<CPdfCore> OpenPages(const QList<QSizeF>& sizes)
    {
        const QString path = m_dir.filePath(QStringLiteral("pages%1.pdf").arg(++m_file));
        if (!PageDialogDoc::WriteQuarterPages(path, sizes))
            return nullptr;
        auto core = std::make_unique<CPdfCore>();
        return core->Open(path, QString()) == 0 ? std::move(core) : nullptr;
    }

    std::unique_ptr<CPdfCore> OpenLetterPages(int count)
    {
        QList<QSizeF> sizes;
        for (int i = 0; i < count; ++i)
            sizes << kLetter;
        return OpenPages(sizes);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pointsToMillimetres_data()
    {
        // The conversion is points * 25.4 / 72, rounded to the nearest whole number: 612 gives
        // 215.9 and so 216, 792 gives 279.4 and so 279, 1.4 gives 0.49 and so 0.
        QTest::addColumn<float>("points");
        QTest::addColumn<int>("millimetres");
        QTest::newRow("A4 width") << 595.276f << 210;
        QTest::newRow("A4 height") << 841.89f << 297;
        QTest::newRow("letter width") << 612.0f << 216;
        QTest::newRow("letter height") << 792.0f << 279;
        QTest::newRow("one millimetre") << 2.83465f << 1;
        QTest::newRow("just under half a millimetre") << 1.4f << 0;
        QTest::newRow("no page") << 0.0f << 0;
    }

    void pointsToMillimetres()
    {
        QFETCH(float, points);
        QFETCH(int, millimetres);
        QCOMPARE(PointsToMillimetres(points), millimetres);
    }

    void paperTableIsPortraitAndListedInOrder()
    {
        PageSizeBox box;
        QComboBox* combo = PaperCombo(box);
        QVERIFY(combo);
        QCOMPARE(StandardPaperSizes().size(), 13);
        // Rows 0 to 6 are A0 to A6 and rows 7 to 12 are B1 to B6. A4 is preselected, and the other
        // tests choose papers by these row numbers.
        QCOMPARE(combo->currentIndex(), 4);
        QCOMPARE(combo->itemText(0), QStringLiteral("A0 (841 x 1189 mm)"));
        QCOMPARE(combo->itemText(4), QStringLiteral("A4 (210 x 297 mm)"));
        QCOMPARE(combo->itemText(7), QStringLiteral("B1 (707 x 1000 mm)"));
        for (int i = 0; i < StandardPaperSizes().size(); ++i) {
            const QSize size = StandardPaperSizes()[i];
            // Each entry has to be upright, because landscape is made by swapping the two sides; a
            // wide entry would come out upright.
            QVERIFY2(size.width() < size.height(), qPrintable(combo->itemText(i)));
            QVERIFY(combo->itemText(i).contains(
                QStringLiteral("(%1 x %2 mm)").arg(size.width()).arg(size.height())));
        }
    }

    // The size handed back: a standard paper or the custom fields, landscape swapping the sides.
    void targetSize_data()
    {
        QTest::addColumn<int>("paper"); // -1: custom
        QTest::addColumn<QString>("customWidth");
        QTest::addColumn<QString>("customHeight");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("A4") << 4 << ""
                            << "" << false << QSizeF(210, 297);
        QTest::newRow("A4 landscape") << 4 << ""
                                      << "" << true << QSizeF(297, 210);
        QTest::newRow("A6") << 6 << ""
                            << "" << false << QSizeF(105, 148);
        QTest::newRow("B1, first of the B series") << 7 << ""
                                                   << "" << false << QSizeF(707, 1000);
        QTest::newRow("B6") << 12 << ""
                            << "" << false << QSizeF(125, 176);
        QTest::newRow("A0 landscape") << 0 << ""
                                      << "" << true << QSizeF(1189, 841);
        // The custom size is swapped like a paper: 100 x 200 typed with landscape on is handed
        // back as 200 x 100.
        QTest::newRow("custom") << -1 << "100"
                                << "200" << false << QSizeF(100, 200);
        QTest::newRow("custom landscape") << -1 << "100"
                                          << "200" << true << QSizeF(200, 100);
    }

    void targetSize()
    {
        QFETCH(int, paper);
        QFETCH(QString, customWidth);
        QFETCH(QString, customHeight);
        QFETCH(bool, landscape);
        QFETCH(QSizeF, size);
        auto core = OpenLetterPages(2);
        QVERIFY(core);
        PageSizeBox box;
        box.Init(core.get(), {{"all", true}}, QVariant());
        // Custom has to be chosen before typing, since the size fields are disabled while a fixed
        // paper is in force.
        if (paper < 0) {
            ChooseCustomSize(box);
            Type(SizeFields(box)[0], customWidth);
            Type(SizeFields(box)[1], customHeight);
        } else {
            PaperCombo(box)->setCurrentIndex(paper);
        }
        if (landscape)
            Button(box, "button_landscape")->click();
        QVERIFY(Accepted(box));
        QCOMPARE(box.GetPageSize(), size);
        QCOMPARE(box.GetPageSet(), (QVariantMap{{"all", true}}));
    }

    void initShowsTheFirstChosenPage()
    {
        // Only the third page is A4, so the size label shows which page the dialog opened on.
        auto core = OpenPages({kLetter, kLetter, QSizeF(595.276, 841.89), kLetter, kLetter});
        QVERIFY(core);
        PageSizeBox box;
        box.Init(core.get(), {{"all", false}, {"page_index_list", QVariantList{2, 0, 4}}}, QVariant());
        // The field lists the pages sorted and counted from 1, while the dialog opens on the first
        // entry as the caller gave it: index 2, which is page 3 and not page 1.
        QCOMPARE(RangeEdit(box)->text(), QStringLiteral("1,3,5"));
        QVERIFY(RangeEdit(box)->isEnabled());
        QCOMPARE(box.findChild<CPageEditor*>()->GetCurrentPage(), 3);
        QCOMPARE(box.findChild<CPageEditor*>()->GetPageCount(), 5);
        const QList<QLabel*> labels = box.findChildren<QLabel*>(QStringLiteral("label_normal"));
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == QStringLiteral("210 x 297 mm"); }));
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == QStringLiteral(" / 5"); }));
        QCOMPARE(SizeFields(box)[0]->text(), QStringLiteral("210"));
        QCOMPARE(SizeFields(box)[1]->text(), QStringLiteral("297"));
        // A fixed paper is preselected, so the size fields show numbers but cannot be edited.
        QVERIFY(!SizeFields(box)[0]->isEnabled());
        const QList<QLabel*> captions = box.findChildren<QLabel*>(QStringLiteral("label_gray"));
        QVERIFY(std::any_of(captions.begin(), captions.end(), [](QLabel* label) {
            return label->text() == QStringLiteral("Adjust Page Size: 210 x 297 mm");
        }));
    }

    // A caller that names no page gets every page rather than an empty choice.
    void initWithoutPagesMeansEveryPage()
    {
        auto core = OpenLetterPages(3);
        QVERIFY(core);
        PageSizeBox box;
        box.Init(core.get(), {{"all", false}, {"page_index_list", QVariantList{}}}, QVariant());
        QVERIFY(GroupStartingWith(box, QStringLiteral("All Pages"))->button(0)->isChecked());
        QVERIFY(!RangeEdit(box)->isEnabled());
        // The range field is filled even while it is disabled; its "1" does not narrow the choice,
        // as the page set below shows.
        QCOMPARE(RangeEdit(box)->text(), QStringLiteral("1"));
        QCOMPARE(box.findChild<CPageEditor*>()->GetCurrentPage(), 1);
        QVERIFY(Accepted(box));
        QCOMPARE(box.GetPageSet(), (QVariantMap{{"all", true}}));
    }

    // The page choice as the dialog hands it back, over a document of five pages.
    void pageSet_data()
    {
        QTest::addColumn<QString>("range"); // null: "All Pages"
        QTest::addColumn<int>("subset");    // 0 odd, 1 even, 2 all
        QTest::addColumn<QVariantMap>("set");
        // With all pages and no subset the set holds the one key "all". Odd or even turns "all"
        // off and sets both flags.
        QTest::newRow("all pages") << QString() << 2 << QVariantMap{{"all", true}};
        QTest::newRow("all pages, odd")
            << QString() << 0 << QVariantMap{{"all", false}, {"odd", true}, {"even", false}};
        QTest::newRow("all pages, even")
            << QString() << 1 << QVariantMap{{"all", false}, {"odd", false}, {"even", true}};
        // A typed range that covers the whole document gives the same set as "All Pages", with no
        // index list, whatever the order or grouping of its items.
        QTest::newRow("a range naming every page") << "1-5" << 2 << QVariantMap{{"all", true}};
        QTest::newRow("items naming every page") << "1-3,4,5" << 2 << QVariantMap{{"all", true}};
        QTest::newRow("every page named, even")
            << "5,4,1-3" << 1 << QVariantMap{{"all", false}, {"odd", false}, {"even", true}};
        // Typed pages come back as indexes from 0, sorted and without repeats: "2,2,3" gives 1 and
        // 2, and "5,1" gives 0 and 4.
        QTest::newRow("a page named twice")
            << "2,2,3" << 2 << QVariantMap{{"page_index_list", QVariantList{1, 2}}};
        QTest::newRow("pages out of order")
            << "5,1" << 2 << QVariantMap{{"page_index_list", QVariantList{0, 4}}};
        // The list is not thinned out by the subset: pages 2 to 4 stay as 1, 2, 3 and the flags
        // travel beside them. Whoever takes the set has to apply both.
        QTest::newRow("some pages, odd") << "2-4" << 0
                                         << QVariantMap{{"page_index_list", QVariantList{1, 2, 3}},
                                                        {"all", false},
                                                        {"odd", true},
                                                        {"even", false}};
        // The empty map only marks this row. The test puts in the expected set itself and opens
        // nine pages for it, since page 7 does not exist in the usual five.
        QTest::newRow("leading zeros") << "007,03" << 2 << QVariantMap();
    }

    void pageSet()
    {
        QFETCH(QString, range);
        QFETCH(int, subset);
        QFETCH(QVariantMap, set);
        auto core = OpenLetterPages(range == QLatin1String("007,03") ? 9 : 5);
        QVERIFY(core);
        PageSizeBox box;
        box.Init(core.get(), {{"all", true}}, QVariant());
        ChoosePages(box, range, subset);
        QVERIFY(Accepted(box));
        // "007,03" means pages 7 and 3, which are the indexes 2 and 6 once sorted.
        if (set.isEmpty())
            set = {{"page_index_list", QVariantList{2, 6}}};
        QCOMPARE(box.GetPageSet(), set);
    }

    void badRangesKeepTheDialogOpen_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("range"); // null: "All Pages"
        QTest::addColumn<int>("subset");
        QTest::newRow("reversed range") << 5 << "3-1" << 2;
        QTest::newRow("page zero") << 5 << "0" << 2;
        QTest::newRow("past the last page") << 5 << "6" << 2;
        QTest::newRow("a range running past the end") << 5 << "4-6" << 2;
        // This "" is empty but not null, so it goes into the range field as a custom choice
        // instead of choosing "All Pages".
        QTest::newRow("empty") << 5 << "" << 2;
        QTest::newRow("empty item") << 5 << "1,,2" << 2;
        QTest::newRow("trailing comma") << 5 << "1," << 2;
        QTest::newRow("doubled hyphen") << 5 << "1--3" << 2;
        // The number is beyond 2147483647, the largest int, and has to be refused rather than
        // wrapped round to some page.
        QTest::newRow("a number too large for an int") << 5 << "99999999999" << 2;
        // Here the range itself is valid, but the even subset leaves no page of it. A choice that
        // comes out empty is refused with the same message.
        QTest::newRow("even pages of a one-page document") << 1 << QString() << 1;
        QTest::newRow("even pages of one page, typed") << 1 << "1" << 1;
    }

    void badRangesKeepTheDialogOpen()
    {
        QFETCH(int, pageCount);
        QFETCH(QString, range);
        QFETCH(int, subset);
        auto core = OpenLetterPages(pageCount);
        QVERIFY(core);
        PageSizeBox box;
        box.Init(core.get(), {{"all", true}}, QVariant());
        ChoosePages(box, range, subset);
        QVERIFY(!Accepted(box));
        QCOMPARE(ErrorText(box), kRangeError);
        // A refusal leaves the typed text in place for the user to mend.
        if (!range.isNull())
            QCOMPARE(RangeEdit(box)->text(), range);
    }

    void oddPagesOfAOnePageDocumentAreAccepted()
    {
        auto core = OpenLetterPages(1);
        QVERIFY(core);
        PageSizeBox box;
        box.Init(core.get(), {{"all", true}}, QVariant());
        ChoosePages(box, QString(), 0);
        QVERIFY(Accepted(box));
        // The counterpart of the even case: page 1 is odd, so the choice is not empty. ErrorText
        // gives a null string when no tip is showing.
        QCOMPARE(ErrorText(box), QString());
    }

    // Typing into one field with the lock on writes the other in the held proportion; a side the
    // lock writes outside 1..5080 mm is refused at Apply, since no field validator ever saw it.
    void lockedRatio_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("typedField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("accepted");
        // 100 * 297 / 210 = 141.4, written as 141.
        QTest::newRow("A4 proportion") << "210"
                                       << "297" << 0 << "100"
                                       << "141" << true;
        // The other direction: 594 * 210 / 297 = 420. The keys arrive one by one, so the width is
        // first written for 5 and for 59; working on from those rounded widths would drift away
        // from 420.
        QTest::newRow("height typed") << "210"
                                      << "297" << 1 << "594"
                                      << "420" << true;
        // 1 * 10 / 5000 = 0.002, which rounds to 0 and lies below the smallest side.
        QTest::newRow("lock writes 0 mm") << "5000"
                                          << "10" << 0 << "1"
                                          << "0" << false;
        // 20 * 5000 / 10 = 10000, beyond the limit, though the typed 20 is fine by itself.
        QTest::newRow("lock writes more than 5080 mm") << "10"
                                                       << "5000" << 0 << "20"
                                                       << "10000" << false;
        // 20 * 254 / 1 = 5080, the limit itself, which is still accepted.
        QTest::newRow("lock writes 5080 mm") << "1"
                                             << "254" << 0 << "20"
                                             << "5080" << true;
    }

    void lockedRatio()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, typedField);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, accepted);
        auto core = OpenLetterPages(1);
        QVERIFY(core);
        PageSizeBox box;
        box.Init(core.get(), {{"all", true}}, QVariant());
        ChooseCustomSize(box);
        const QList<QLineEdit*> fields = SizeFields(box);
        QPushButton* lock = Button(box, "button_keep");
        // The lock can come up switched on, because the dialogs remember it. It has to be off
        // while the two sides are typed, or the second would rewrite the first.
        if (lock->isChecked())
            lock->click();
        Type(fields[0], width);
        Type(fields[1], height);
        // Locked only now, when both sides are in place, so that the proportion held is that of
        // the row and not of the page.
        lock->click();
        QVERIFY(lock->isChecked());
        Type(fields[typedField], typed);
        // Field 0 is the width and field 1 the height, so 1 - typedField is the side that the lock
        // wrote.
        QCOMPARE(fields[1 - typedField]->text(), written);
        QCOMPARE(Accepted(box), accepted);
        if (accepted) {
            QCOMPARE(ErrorText(box), QString());
            QCOMPARE(box.GetPageSize(), typedField == 0 ? QSizeF(typed.toInt(), written.toInt())
                                                        : QSizeF(written.toInt(), typed.toInt()));
        } else {
            QCOMPARE(ErrorText(box), QStringLiteral("Please enter a width and a height from 1 to 5080 mm."));
        }
        lock->click(); // the next cases start unlocked
        // The returned set is dropped. The call is here for the remembered lock: in the next test,
        // too, GetPageSet follows each accept whose lock state the following dialog is expected to
        // take over.
        box.GetPageSet();
    }

    void lockIsRememberedOnlyThroughAcceptedDialogs()
    {
        auto core = OpenLetterPages(1);
        QVERIFY(core);
        {
            PageSizeBox box;
            // Needs the lock to be off when this test begins, so a test that switches it on must
            // switch it off again, as lockedRatio does.
            QVERIFY(!Button(box, "button_keep")->isChecked());
            box.Init(core.get(), {{"all", true}}, QVariant());
            ChooseCustomSize(box);
            Button(box, "button_keep")->click();
            // Cancelling drops the change: the next box comes up unlocked although the lock was on
            // when this one closed.
            Button(box, "button_cancel")->click();
            QCOMPARE(box.result(), int(QDialog::Rejected));
        }
        {
            PageSizeBox box;
            QVERIFY(!Button(box, "button_keep")->isChecked());
            box.Init(core.get(), {{"all", true}}, QVariant());
            ChooseCustomSize(box);
            Button(box, "button_keep")->click();
            QVERIFY(Accepted(box));
            box.GetPageSet();
        }
        PageSizeBox box;
        QPushButton* lock = Button(box, "button_keep");
        // Checked before Init, so the remembered state has to be in place as soon as the box is
        // built. No translator is installed here, and the tool tips are therefore the source
        // texts.
        QVERIFY(lock->isChecked());
        QCOMPARE(lock->toolTip(), QStringLiteral("Unlock aspect ration"));
        box.Init(core.get(), {{"all", true}}, QVariant());
        ChooseCustomSize(box);
        // A letter page, 216 x 279 mm, keeps its proportions.
        Type(SizeFields(box)[0], QStringLiteral("100"));
        // 100 * 279 / 216 = 129.2, so 129. The proportion of the preselected A4 would have given
        // 141, which shows that the custom size starts from the page.
        QCOMPARE(SizeFields(box)[1]->text(), QStringLiteral("129"));
        lock->click();
        QCOMPARE(lock->toolTip(), QStringLiteral("Lock aspect ratio"));
        QVERIFY(Accepted(box));
        box.GetPageSet();
        PageSizeBox unlocked;
        QVERIFY(!Button(unlocked, "button_keep")->isChecked());
    }

    // Navigation walks every page and refreshes only when the shown page changes.
    void navigation_data()
    {
        // The start is an index from 0 as in the page set, and the page shown counts from 1: start
        // 3 is page 4, the last one.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button"); // or the number typed into the page box
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("previous on the first page") << 0 << "box_pre" << 1 << false;
        QTest::newRow("next on the last page") << 3 << "box_next" << 4 << false;
        QTest::newRow("next") << 0 << "box_next" << 2 << true;
        QTest::newRow("previous") << 2 << "box_pre" << 2 << true;
        QTest::newRow("last") << 0 << "box_bottom" << 4 << true;
        QTest::newRow("first") << 3 << "box_top" << 1 << true;
        QTest::newRow("first on the first page") << 0 << "box_top" << 1 << false;
        // A number typed into the page box, limited to the document when the edit is finished.
        QTest::newRow("typed page") << 0 << "3" << 3 << true;
        QTest::newRow("typed past the end") << 0 << "99" << 4 << true;
    }

    void navigation()
    {
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(int, shown);
        QFETCH(bool, refreshed);
        auto core = OpenPages({kLetter, QSizeF(595.276, 841.89), QSizeF(419.53, 595.276), QSizeF(200, 100)});
        QVERIFY(core);
        // Every page has its own size, so the size label alone tells which page is shown. The last
        // one is 200 x 100 points, that is 70.6 x 35.3 mm, shown as 71 x 35.
        const QStringList sizes{"216 x 279 mm", "210 x 297 mm", "148 x 210 mm", "71 x 35 mm"};
        PageSizeBox box;
        box.Init(core.get(), {{"all", false}, {"page_index_list", QVariantList{start}}}, QVariant());
        QList<int> asked;
        // Connected after Init, so that requests made while opening are not counted. The
        // connection is direct because the receiver gets the picture as a reference, which is good
        // only during the emit.
        connect(
            &box, &PageSizeBox::SignalGetPageThumb, &box, [&](int pageNo, QVariant&) { asked << pageNo; },
            Qt::DirectConnection);
        // The column holds either a button name or a page number; a digit in front means that it
        // has to be typed.
        if (button.front().isDigit()) {
            auto* field = box.findChild<QLineEdit*>(QStringLiteral("edit_page"));
            field->selectAll();
            QTest::keyClicks(field, button);
            // Return finishes the edit, and only then is the number limited to the document: 99
            // becomes page 4 of 4.
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            Button(box, button.toLatin1().constData())->click();
        }
        QCOMPARE(box.findChild<CPageEditor*>()->GetCurrentPage(), shown);
        // One request for the new page, or none at all when the page stays the same; a second
        // request for the same page fails as well.
        QCOMPARE(asked, refreshed ? QList<int>{shown} : QList<int>{});
        const QList<QLabel*> labels = box.findChildren<QLabel*>(QStringLiteral("label_normal"));
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [&](QLabel* label) { return label->text() == sizes[shown - 1]; }));
    }

    // The preview puts the page's picture, fitted and centred, on a page of the target size.
    void previewShowsThePictureOnTheTargetSize()
    {
        auto core = OpenLetterPages(3);
        QVERIFY(core);
        PageSizeBox box;
        // A square picture fits neither orientation of the paper, so its margins show where the
        // preview put it.
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        int asked = 0;
        // Connected before Init this time, so that pictures asked for while opening are answered
        // as well. The handler fills the reference, and the dialog reads it when the emit returns.
        connect(
            &box, &PageSizeBox::SignalGetPageThumb, &box,
            [&](int pageNo, QVariant& picture) {
                asked = pageNo;
                picture = red;
            },
            Qt::DirectConnection);
        box.Init(core.get(), {{"all", true}}, QVariant());
        Button(box, "button_landscape")->click();
        QCOMPARE(asked, 1);
        const QImage preview =
            box.findChild<QLabel*>(QStringLiteral("page_show"))->pixmap(Qt::ReturnByValue).toImage();
        const qreal ratio = preview.devicePixelRatio();
        // The target page is fitted into 304 x 420. A4 landscape is limited by the width: 304 wide
        // and 304 * 210 / 297 = 214 high, so the square leaves about 45 free on both sides.
        const QSize page = QSize(297, 210).scaled(QSize(304, 420), Qt::KeepAspectRatio);
        // The image counts device pixels and the layout logical ones, so the size is divided by
        // the ratio, and the sample position below is multiplied by it.
        QCOMPARE(preview.size() / ratio, page);
        QCOMPARE(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(Qt::red));
        // The square picture leaves white on both sides of the landscape page, inside the frame.
        QCOMPARE(preview.pixelColor(int(5 * ratio), preview.height() / 2), QColor(Qt::white));
        QCOMPARE(preview.pixelColor(0, preview.height() / 2), QColor(QStringLiteral("#0A7CFE")));
        const QList<QLabel*> captions = box.findChildren<QLabel*>(QStringLiteral("label_gray"));
        QVERIFY(std::any_of(captions.begin(), captions.end(), [](QLabel* label) {
            return label->text() == QStringLiteral("Adjust Page Size: 297 x 210 mm");
        }));
        // Another paper while in landscape keeps the landscape.
        PaperCombo(box)->setCurrentIndex(6);
        // The caption labels found earlier are read again, since the dialog changes their text in
        // place. A6 is 105 x 148 mm upright and has to appear swapped.
        QVERIFY(std::any_of(captions.begin(), captions.end(), [](QLabel* label) {
            return label->text() == QStringLiteral("Adjust Page Size: 148 x 105 mm");
        }));
    }

    void wheelLeavesTheChoicesAlone()
    {
        PageSizeBox box;
        for (QComboBox* combo : {PaperCombo(box), SubsetCombo(box)}) {
            const int before = combo->currentIndex();
            // One notch downwards. A plain combo box would take it as a step to the next item,
            // from A4 to A5 in the paper list.
            QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
            QCOMPARE(combo->currentIndex(), before);
        }
    }

    // Both page dialogs speak every language of the edition, the texts only their errors show too.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // These names are also the file names of the translations. English is not among them and
        // has a test of its own below.
        for (const char* language : {"Chinese", "ChineseTW", "French", "German", "Italian", "Japanese",
                                     "Korean", "Polish", "Portuguese", "Russian", "Spanish"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        PageSizeBox sizeBox;
        PageSplitBox splitBox;
        // The texts are gathered before the language is installed, so they are the source texts by
        // which the translations are looked up. Loading the language first would give translated
        // texts, which have no entry.
        QStringList sources = FormTexts(sizeBox) + FormTexts(splitBox);
        // Texts that the walk over the form does not yield: "mm" is too short for its filter,
        // others appear only in some state or as part of a longer text. The size message is listed
        // with its %1, since that is its key.
        sources << "mm"
                << "Adjust Page Size:"
                << "Unlock aspect ration"
                << "Please enter a valid page number or page range."
                << "Please enter a width and a height from 1 to %1 mm."
                << "You can only add up to 10 lines horizontal or vertical";
        // Guards against a walk that found nothing: with an empty list the loop below would pass
        // without checking any text of the forms.
        QVERIFY(sources.contains(QStringLiteral("Keep the original page after splitting")));
        QVERIFY(sources.contains(QStringLiteral("First Page")));
        const LibraryLanguage translation(language);
        QVERIFY(translation.IsLoaded());
        for (const QString& source : sources)
            QVERIFY2(!translation.Translate(source).isEmpty(), qPrintable(source));
    }

    // English mends the source texts where they read wrongly.
    void englishMendsTheSourceTexts()
    {
        auto core = OpenLetterPages(1);
        QVERIFY(core);
        // Installed before the boxes are built, so that their texts are translated as they are
        // made, and declared first, so that it outlives them.
        const LibraryLanguage english(QStringLiteral("English"));
        QVERIFY(english.IsLoaded());
        PageSizeBox box;
        box.Init(core.get(), {{"all", true}}, QVariant());
        // The group is still found by "Fixed Size", so the English translation has to leave that
        // text as it is.
        ChooseCustomSize(box);
        Button(box, "button_keep")->click();
        QCOMPARE(Button(box, "button_keep")->toolTip(), QStringLiteral("Unlock aspect ratio"));
        const QStringList texts = FormTexts(box);
        // With a custom size the target starts as the page itself, 216 x 279 mm. "Preview:" is the
        // English wording for the source text "Adjust Page Size:".
        QVERIFY2(texts.contains(QStringLiteral("Preview: 216 x 279 mm")), qPrintable(texts.join('|')));
        PageSplitBox split;
        QCOMPARE(Button(split, "split_delete")->toolTip(), QStringLiteral("Delete the splitting line"));
        // The lock is switched off again and the box cancelled, so that no other test meets a
        // changed lock.
        Button(box, "button_keep")->click();
        Button(box, "button_cancel")->click();
    }

    // The dialog's result drives the page management module; the saved file holds the new sizes
    // with each page's content scaled to fit and centred.
    void resizeThroughTheModule_data()
    {
        QTest::addColumn<QString>("range"); // null: "All Pages"
        QTest::addColumn<int>("subset");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("resized"); // 0-based
        QTest::newRow("page 2 to A4") << "2" << 2 << 4 << false << QList<int>{1};
        // All pages with the odd subset: of three pages that is 1 and 3, the indexes 0 and 2. Page
        // 2 has to keep its size and its words.
        QTest::newRow("odd pages to A5 landscape") << QString() << 0 << 5 << true << QList<int>{0, 2};
    }

    void resizeThroughTheModule()
    {
        QFETCH(QString, range);
        QFETCH(int, subset);
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(QList<int>, resized);
        auto core = OpenLetterPages(3);
        QVERIFY(core);
        // Read before the resize, because ResizePages changes this same open document and the old
        // positions would be gone.
        QList<QList<PageDialogDoc::Word>> before;
        for (int i = 0; i < 3; ++i)
            before << PageDialogDoc::ReadWords(*core->GetDocument(), i);

        PageSizeBox box;
        box.Init(core.get(), {{"all", true}}, QVariant());
        ChoosePages(box, range, subset);
        PaperCombo(box)->setCurrentIndex(paper);
        if (landscape)
            Button(box, "button_landscape")->click();
        QVERIFY(Accepted(box));
        const QSizeF mm = box.GetPageSize();
        // The dialog hands back millimetres and the module takes points: 210 x 297 mm becomes
        // about 595.3 x 841.9.
        const QSizeF points(MillimetresToPoints(mm.width()), MillimetresToPoints(mm.height()));
        QVERIFY(core->GetPageManageModule()->ResizePages(box.GetPageSet(), points));

        // The checks run on the saved file, opened again, and not on the document in memory, so a
        // change that is not written out fails here.
        auto reopened = PageDialogDoc::SaveAndReopen(*core, m_dir.filePath(QStringLiteral("resized.pdf")));
        QVERIFY(reopened);
        PdfDocument* document = reopened->GetDocument();
        QCOMPARE(document->GetPageCount(), 3);
        // The smaller of the two factors lets the whole page fit. Letter to A4 is limited by the
        // width: 595.3 / 612 = 0.973, leaving 35.8 points above and below. A5 landscape is limited
        // by the height: 419.5 / 792 = 0.53, leaving 135.5 points on the left and right.
        const double scale = qMin(points.width() / kLetter.width(), points.height() / kLetter.height());
        const QPointF offset((points.width() - kLetter.width() * scale) / 2,
                             (points.height() - kLetter.height() * scale) / 2);
        for (int i = 0; i < 3; ++i) {
            const PDFCORE_PAGE_SIZE size = document->GetPageSize(i);
            const QSizeF expected = resized.contains(i) ? points : kLetter;
            // Half a point of play for the way from millimetres to points and through the file.
            QVERIFY2(
                qAbs(size.width - expected.width()) < 0.5 && qAbs(size.height - expected.height()) < 0.5,
                qPrintable(QStringLiteral("page %1: %2 x %3").arg(i + 1).arg(size.width).arg(size.height)));
            const QList<PageDialogDoc::Word> words = PageDialogDoc::ReadWords(*document, i);
            // Besides the text this makes sure that both lists are equally long, so the loop below
            // can use one index for the two.
            QCOMPARE(PageDialogDoc::Texts(words), PageDialogDoc::Texts(before[i]));
            for (int w = 0; w < words.size(); ++w) {
                // A word on a resized page is scaled first and then moved by the margin; on the
                // other pages it has to stay where it was. Less than 2 points of difference,
                // across and down added together, is accepted.
                const QPointF want =
                    resized.contains(i) ? offset + before[i][w].topLeft * scale : before[i][w].topLeft;
                QVERIFY2((words[w].topLeft - want).manhattanLength() < 2,
                         qPrintable(QStringLiteral("%1 at %2,%3, expected %4,%5")
                                        .arg(words[w].text)
                                        .arg(words[w].topLeft.x())
                                        .arg(words[w].topLeft.y())
                                        .arg(want.x())
                                        .arg(want.y())));
            }
        }
    }
};

KVTEST_MAIN(TestPageSizeBox)
#include "dialog_pagesize.moc"
