// Integer validator, styled menu and separator delegate.
#include "kvtest.h"

#include "cstyleditemdelegate.h"
#include "cstylemenu.h"
#include "customintvalidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>

// Makes the enum known to Qt's meta-type system, so that validate_data can use it as a column type
// and validate can fetch it; it has to stand before both.
Q_DECLARE_METATYPE(QValidator::State)

class TestControlValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
    void typingOutOfRangeIsRefused();
    void menuWindow();
    void separatorRows();
};

void TestControlValidator::validate_data()
{
    // The column names and types are repeated by the QFETCH lines in validate(), so a change here
    // has to be made there too.
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("state");
    // An empty field holds no number, yet it is Intermediate, not Invalid; otherwise the user
    // could not clear the field to type another value.
    QTest::newRow("empty while typing") << 1 << 100 << "" << QValidator::Intermediate;
    QTest::newRow("0 below") << 1 << 100 << "0" << QValidator::Invalid;
    QTest::newRow("101 above") << 1 << 100 << "101" << QValidator::Invalid;
    QTest::newRow("-5 below") << 1 << 100 << "-5" << QValidator::Invalid;
    QTest::newRow("50 inside") << 1 << 100 << "50" << QValidator::Acceptable;
    QTest::newRow("bounds inclusive, low") << 1 << 100 << "1" << QValidator::Acceptable;
    QTest::newRow("bounds inclusive, high") << 1 << 100 << "100" << QValidator::Acceptable;
    QTest::newRow("7000 above page size") << 1 << 5080 << "7000" << QValidator::Invalid;
    // A minus alone is no number yet, but with a bottom of -10 it can still become one inside the
    // range, such as -5.
    QTest::newRow("lone minus, negative bottom") << -10 << 10 << "-" << QValidator::Intermediate;
    QTest::newRow("letters read as 0, outside") << 1 << 100 << "ab" << QValidator::Invalid;
    // With 0 inside the range, a check of the range alone would accept letters that are read as 0;
    // this row requires them to be refused all the same.
    QTest::newRow("letters read as 0, inside") << 0 << 100 << "ab" << QValidator::Invalid;
}

void TestControlValidator::validate()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(QValidator::State, state);
    CustomIntValidator validator(bottom, top, nullptr);
    // validate() takes the text and the cursor position by reference, so both have to be
    // variables; the cursor is put behind the last character, as after typing.
    int pos = input.size();
    QCOMPARE(validator.validate(input, pos), state);
}

void TestControlValidator::fixup_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("0 to the bottom") << 1 << 5080 << "0"
                                     << "1";
    QTest::newRow("empty to the bottom") << 1 << 5080 << ""
                                         << "1";
    // Only values under the bottom are raised. 7000 is over the top of 5080 and comes back
    // unchanged, not cut to 5080.
    QTest::newRow("above stays") << 1 << 5080 << "7000"
                                 << "7000";
    QTest::newRow("inside stays") << 1 << 5080 << "12"
                                  << "12";
    // The bottom need not be 1: 9 is under 72, so the text becomes 72.
    QTest::newRow("below a larger bottom") << 72 << 5080 << "9"
                                           << "72";
    QTest::newRow("negative bottom written plainly") << -20 << 20 << "-30"
                                                     << "-20";
}

void TestControlValidator::fixup()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(QString, fixed);
    // Takes the constructor without a range and sets it afterwards, the other way to the same
    // state as the three-argument one used in validate().
    CustomIntValidator validator(nullptr);
    validator.setRange(bottom, top);
    validator.fixup(input);
    QCOMPARE(input, fixed);
}

void TestControlValidator::typingOutOfRangeIsRefused()
{
    QLineEdit edit;
    // A line edit does not take ownership of its validator, so the edit is given as the parent and
    // deletes it.
    edit.setValidator(new CustomIntValidator(1, 100, &edit));
    edit.show();
    // The keys pass through 1, 10 and 100, which are all in range. The fourth would make 1000,
    // which is Invalid, so the edit drops that key and keeps 100.
    QTest::keyClicks(&edit, QStringLiteral("1000"));
    QCOMPARE(edit.text(), QStringLiteral("100"));
    edit.clear();
    // In the emptied field a first 0 is under the bottom of 1, so the field stays empty.
    QTest::keyClicks(&edit, QStringLiteral("0"));
    QCOMPARE(edit.text(), QString());
}

void TestControlValidator::menuWindow()
{
    QWidget parent;
    CStyleMenu menu(&parent);
    QCOMPARE(menu.windowType(), Qt::Popup);
    QVERIFY(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(menu.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
}

void TestControlValidator::separatorRows()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("Actual size"));
    // The separator becomes row 1 of the combo's model, between the two entries; the index (1, 0)
    // below means this row.
    combo.insertSeparator(1);
    combo.addItem(QStringLiteral("Fit width"));
    auto* delegate = new CStyledItemDelegate(&combo);
    combo.setItemDelegate(delegate);
    combo.resize(200, 30);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 180, 20);
    option.font = combo.font();
    QAbstractItemDelegate* base = delegate; // sizeHint is reached through the view's interface
    QCOMPARE(base->sizeHint(option, combo.model()->index(1, 0)), QSize(1, 1));
    // An ordinary row must keep its text height, so the 1 by 1 size has to depend on the index
    // being a separator.
    QVERIFY(base->sizeHint(option, combo.model()->index(0, 0)).height() > 1);

    // The line runs across the whole viewport, not just the given rectangle.
    QListView view;
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("x")));
    view.setModel(&model);
    view.resize(240, 100);
    view.show();
    // The index still comes from the combo's model, which marks the row as a separator; the list
    // view is there only to lend the width of its viewport.
    option.widget = &view;
    // Nine pixels high, the rectangle covers rows 0 to 8, so its middle row is 4. It is 50 wide,
    // far less than the viewport, so a line kept to the rectangle would miss the right-hand check.
    option.rect = QRect(0, 0, 50, 9);
    // Wider than the 240 pixel view, so that the pixel two past the line's end still lies in the
    // image and can be read.
    QImage image(260, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate->paint(&painter, option, combo.model()->index(1, 0));
    painter.end();
    const int right = view.viewport()->width() - 1;
    QCOMPARE(image.pixelColor(0, 4), QColor("#464857"));
    QCOMPARE(image.pixelColor(right, 4), QColor("#464857"));
    // The line ends with the viewport, and the checks of rows 3 and 5 below show that it is one
    // pixel thick.
    QCOMPARE(image.pixelColor(right + 2, 4), QColor(Qt::white));
    QCOMPARE(image.pixelColor(10, 3), QColor(Qt::white));
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::white));
}

KVTEST_MAIN(TestControlValidator)
#include "control_validator.moc"
