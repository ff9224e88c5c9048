// Flow layout wrapping, the draggable guide line and the line-wrapped check box.
#include "kvtest.h"

#include "cmoveableframe.h"
#include "flowlayout.h"
#include "linewrappedcheckbox.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>

// Tests three widgets with hand-computed geometry: a layout that wraps its items into rows, a
// guide line dragged by mouse inside its parent, and a check box that breaks its text to fit its
// width. Layout cases call setGeometry directly and compare positions at once, without a shown
// window. Guide line cases send mouse events synchronously, while check box cases wait for the
// text to settle after a resize. The metatype lets a data row carry its list of expected
// positions.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// Delivers the event before returning, so results can be checked on the next line. The position is
// in the widget's own coordinates. The button is the one that changed, which is none for a move,
// and the buttons are those held down.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QWidget* NewBox(QWidget* parent, int width, int height)
{
    auto* box = new QWidget(parent);
    box->setFixedSize(width, height);
    return box;
}

// Room the check box needs beside its text (indicator, spacing, margins), as it measures it.
int CheckBoxOverhead(const QCheckBox& box)
{
    // Measures the same text that the size hint includes, so the subtraction leaves only the extra
    // room: a hint of 160 with text 140 wide gives 20.
    const QRect text =
        box.style()->itemTextRect(box.fontMetrics(), QRect(), Qt::TextShowMnemonic, false, box.text());
    return box.sizeHint().width() - text.width();
}

} // namespace

class TestControlFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void wrapping_data();
    void wrapping();
    void marginsAndEmptyLayout();
    void spacingChangeWaitsForNextPass();
    void styleSpacing();
    void outOfRangeIndexes();
    void guideLineDrag_data();
    void guideLineDrag();
    void guideLineClicksAndColours();
    void checkBoxWraps();
    void checkBoxMinimumSize();
};

void TestControlFlowLayout::wrapping_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::addColumn<int>("height");
    // Three 100 x 30 items, spacing 10 both ways, no margins.
    QTest::newRow("250: two then one") << 250 << QList<QPoint>{{0, 0}, {110, 0}, {0, 40}} << 70;
    // The row ends at 3 * 100 + 2 * 10 = 320 and needs a width of 321, one more than that. At 320
    // the last item wraps, which fits a comparison with QRect::right(), 319 for that width.
    QTest::newRow("321: the row just fits") << 321 << QList<QPoint>{{0, 0}, {110, 0}, {220, 0}} << 30;
    QTest::newRow("320: last item one pixel too wide")
        << 320 << QList<QPoint>{{0, 0}, {110, 0}, {0, 40}} << 70;
    // An item wider than the layout still gets a row of its own, giving 3 * 30 + 2 * 10 = 110 in
    // height.
    QTest::newRow("90: each alone, none dropped") << 90 << QList<QPoint>{{0, 0}, {0, 40}, {0, 80}} << 110;
    QTest::newRow("1000: one row") << 1000 << QList<QPoint>{{0, 0}, {110, 0}, {220, 0}} << 30;
}

void TestControlFlowLayout::wrapping()
{
    QFETCH(int, width);
    QFETCH(QList<QPoint>, positions);
    QFETCH(int, height);
    QWidget host;
    auto* layout = new FlowLayout(&host, 0, 10, 10);
    QList<QWidget*> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes << NewBox(&host, 100, 30);
        layout->addWidget(boxes.last());
    }
    QVERIFY(layout->hasHeightForWidth());
    // The height is asked for before any geometry is set, so it must come from a trial run of the
    // wrapping; the real pass below then has to agree with it.
    QCOMPARE(layout->heightForWidth(width), height);
    layout->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(boxes[i]->pos(), positions[i]);
        QCOMPARE(boxes[i]->size(), QSize(100, 30));
    }
    QCOMPARE(layout->expandingDirections(), Qt::Horizontal);
    // The minimum is the largest single item, not a whole row, so a parent may shrink until each
    // item stands alone.
    QCOMPARE(layout->minimumSize(), QSize(100, 30));
    QCOMPARE(layout->sizeHint(), layout->minimumSize());
}

void TestControlFlowLayout::marginsAndEmptyLayout()
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 7, 10, 10);
    // Without items only the margins count, 7 + 7, whatever the width.
    QCOMPARE(layout->heightForWidth(50), 14);
    QCOMPARE(layout->heightForWidth(5000), 14);
    QCOMPARE(layout->minimumSize(), QSize(14, 14));

    QWidget* a = NewBox(&host, 100, 30);
    QWidget* b = NewBox(&host, 60, 50);
    layout->addWidget(a);
    layout->addWidget(b);
    // 7 + 100 + 10 + 60 = 177 does not fit in 7 + 170 - 7: the second item wraps below the first.
    layout->setGeometry(QRect(0, 0, 184, 200));
    QCOMPARE(a->pos(), QPoint(7, 7));
    // The inner right edge is 183 - 7 = 176, one pixel short of the 177 needed. The new row starts
    // at 7 + 30 + 10 = 47.
    QCOMPARE(b->pos(), QPoint(7, 47));
    QCOMPARE(layout->heightForWidth(184), 7 + 30 + 10 + 50 + 7);
    // Width and height come from different items: the widest is a with 100, the tallest is b with
    // 50.
    QCOMPARE(layout->minimumSize(), QSize(100 + 14, 50 + 14));
}

void TestControlFlowLayout::spacingChangeWaitsForNextPass()
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 0, 10, 10);
    QWidget* a = NewBox(&host, 100, 30);
    QWidget* b = NewBox(&host, 100, 30);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->setGeometry(QRect(0, 0, 400, 100));
    QCOMPARE(b->pos(), QPoint(110, 0));
    layout->SetHorizontalSpacing(30);
    layout->SetVorizontalSpacing(25);
    QCOMPARE(layout->horizontalSpacing(), 30);
    QCOMPARE(layout->verticalSpacing(), 25);
    // The setters change what the getters report but move nothing; b stays put until the next
    // layout pass.
    QCOMPARE(b->pos(), QPoint(110, 0));
    // The rectangle is the same as before, so a pass must not be skipped for unchanged geometry. b
    // then lands at 100 + 30 = 130.
    layout->setGeometry(QRect(0, 0, 400, 100));
    QCOMPARE(b->pos(), QPoint(130, 0));
    layout->setGeometry(QRect(0, 0, 200, 100));
    // The two items now need 230 px and only 200 are there, so b wraps to y = 30 + 25 = 55.
    QCOMPARE(b->pos(), QPoint(0, 55));
}

void TestControlFlowLayout::styleSpacing()
{
    QWidget host;
    auto* layout = new FlowLayout(&host);
    // With no spacing given, the value is that of the parent widget's style.
    QCOMPARE(layout->horizontalSpacing(),
             host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host));
    QCOMPARE(layout->verticalSpacing(),
             host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host));
    FlowLayout orphan;
    // A layout without a parent has no style to ask and reports -1.
    QCOMPARE(orphan.horizontalSpacing(), -1);
    QCOMPARE(orphan.verticalSpacing(), -1);

    // With the spacing left to the style, a spacer item (no widget) still lays out.
    FlowLayout* spaced = new FlowLayout(0, -1, -1);
    QWidget other;
    spaced->addItem(new QSpacerItem(40, 10));
    QWidget* box = NewBox(&other, 20, 10);
    spaced->addWidget(box);
    other.setLayout(spaced);
    spaced->setGeometry(QRect(0, 0, 300, 50));
    // Only a lower bound is checked, past the 40 px spacer, because the gap itself depends on the
    // style.
    QVERIFY(box->x() >= 40);
}

void TestControlFlowLayout::outOfRangeIndexes()
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 0, 0, 0);
    layout->addWidget(NewBox(&host, 10, 10));
    QCOMPARE(layout->count(), 1);
    // Indexes outside 0 to count() - 1 give null instead of failing; Qt's layout code relies on
    // that null to end its loops over the items.
    QVERIFY(!layout->takeAt(-1));
    QVERIFY(!layout->takeAt(1));
    QVERIFY(!layout->itemAt(layout->count()));
    QVERIFY(!layout->itemAt(-1));
    QVERIFY(layout->itemAt(0));
    // takeAt hands the item to the caller, who deletes it. The widget in it stays alive and
    // belongs to the host.
    delete layout->takeAt(0);
    QCOMPARE(layout->count(), 0);
}

// The expected end is start + (moveTo - press) along the axis across the line, kept inside the
// parent. Down: 100 + (43 - 3) = 140. Left: 150 + (-47 - 3) = 100. The far limits are 200 - 6 =
// 194 and 300 - 6 = 294, so the whole line stays visible. Movement along the line, such as x from
// 50 to 80, is ignored.
void TestControlFlowLayout::guideLineDrag_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QPoint>("end");
    // Parent 300 x 200.
    QTest::newRow("horizontal, down") << int(CMoveableFrame::Horizontal) << QRect(0, 100, 300, 6)
                                      << QPoint(50, 3) << QPoint(80, 43) << QPoint(0, 140);
    QTest::newRow("horizontal, past the bottom") << int(CMoveableFrame::Horizontal) << QRect(0, 100, 300, 6)
                                                 << QPoint(50, 3) << QPoint(50, 500) << QPoint(0, 194);
    QTest::newRow("horizontal, past the top") << int(CMoveableFrame::Horizontal) << QRect(0, 100, 300, 6)
                                              << QPoint(50, 3) << QPoint(50, -400) << QPoint(0, 0);
    QTest::newRow("vertical, left") << int(CMoveableFrame::Vertical) << QRect(150, 0, 6, 200) << QPoint(3, 80)
                                    << QPoint(-47, 120) << QPoint(100, 0);
    QTest::newRow("vertical, past the right") << int(CMoveableFrame::Vertical) << QRect(150, 0, 6, 200)
                                              << QPoint(3, 80) << QPoint(900, 80) << QPoint(294, 0);
}

void TestControlFlowLayout::guideLineDrag()
{
    QFETCH(int, direction);
    QFETCH(QRect, start);
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveTo);
    QFETCH(QPoint, end);
    QWidget parent;
    parent.resize(300, 200);
    auto* frame = new CMoveableFrame(CMoveableFrame::FrameDirection(direction), &parent);
    frame->setGeometry(start);
    parent.show();
    // The cursor shows the direction of travel: a horizontal line is dragged up and down, hence
    // the vertical split cursor.
    QCOMPARE(frame->cursor().shape(),
             direction == CMoveableFrame::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    SendMouse(frame, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    SendMouse(frame, QEvent::MouseMove, moveTo, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(frame->pos(), end);
    QCOMPARE(frame->size(), start.size());

    // After the release, moves no longer drag.
    SendMouse(frame, QEvent::MouseButtonRelease, moveTo, Qt::LeftButton, Qt::NoButton);
    SendMouse(frame, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    QCOMPARE(frame->pos(), end);
}

void TestControlFlowLayout::guideLineClicksAndColours()
{
    QWidget parent;
    parent.resize(300, 200);
    auto* frame = new CMoveableFrame(CMoveableFrame::Horizontal, &parent);
    frame->setGeometry(0, 100, 300, 6);
    QCOMPARE(frame->GetFrameDirection(), CMoveableFrame::Horizontal);
    parent.show();
    QSignalSpy clicked(frame, &CMoveableFrame::SignalFrameClickeded);
    SendMouse(frame, QEvent::MouseButtonPress, QPoint(5, 3), Qt::RightButton, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    SendMouse(frame, QEvent::MouseMove, QPoint(5, 50), Qt::NoButton, Qt::RightButton);
    // A right button press neither signals nor starts a drag, so the line stays at y = 100
    // although the pointer went 47 px down.
    QCOMPARE(frame->pos(), QPoint(0, 100));
    SendMouse(frame, QEvent::MouseButtonRelease, QPoint(5, 50), Qt::RightButton, Qt::NoButton);
    SendMouse(frame, QEvent::MouseButtonPress, QPoint(5, 3), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    SendMouse(frame, QEvent::MouseButtonRelease, QPoint(5, 3), Qt::LeftButton, Qt::NoButton);

    // The dashed line lies one pixel below the centre row; its dashes start at the left end.
    QImage image(frame->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    frame->render(&image);
    QCOMPARE(image.pixelColor(2, 3).rgb(), QColor("#07BE8B").rgb());
    frame->SetSelected(true);
    image.fill(Qt::white);
    frame->render(&image);
    // Same pixel as above: selecting the line changes only the colour of its dash.
    QCOMPARE(image.pixelColor(2, 3).rgb(), QColor("#0A6DE1").rgb());
}

void TestControlFlowLayout::checkBoxWraps()
{
    LineWrappedCheckBox box(QStringLiteral("alpha beta gamma"));
    box.show();
    const int overhead = CheckBoxOverhead(box);
    const QFontMetrics metrics = box.fontMetrics();
    const int twoWords = metrics.horizontalAdvance(QStringLiteral("alpha beta"));

    // Room for the first two words and 2 px to spare, so the third has to break.
    box.resize(overhead + twoWords + 2, 60);
    QTRY_COMPARE(box.text(), QStringLiteral("alpha beta\ngamma"));
    box.resize(overhead + metrics.horizontalAdvance(QStringLiteral("alpha beta gamma")) + 40, 60);
    // The box rewrites its own text with line breaks, so it must also be able to join the lines
    // again when it grows.
    QTRY_COMPARE(box.text(), QStringLiteral("alpha beta gamma"));

    box.setText(QStringLiteral("a  supercalifragilistic   b"));
    box.resize(overhead + metrics.horizontalAdvance(QStringLiteral("a b")) + 2, 80);
    // A word wider than the box keeps a line to itself and is not split; runs of spaces count as
    // one separator.
    QTRY_COMPARE(box.text(), QStringLiteral("a\nsupercalifragilistic\nb"));

    box.setText(QStringLiteral("one\ntwo"));
    box.resize(overhead + 400, 80);
    // Line breaks in the text passed in are treated like spaces, so a wide box joins them.
    QTRY_COMPARE(box.text(), QStringLiteral("one two"));
}

void TestControlFlowLayout::checkBoxMinimumSize()
{
    LineWrappedCheckBox box(QStringLiteral("first second third fourth fifth"));
    // Preferred lets a layout make the box narrower than its size hint, without which it would
    // seldom need to wrap.
    QCOMPARE(box.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    box.show();
    const int overhead = CheckBoxOverhead(box);
    box.resize(overhead + box.fontMetrics().horizontalAdvance(QStringLiteral("fourth")) + 2, 200);
    QTRY_VERIFY(box.text().count(QLatin1Char('\n')) >= 2);
    const QCheckBox bare;
    // The minimum width is that of a box with no text, so the text cannot stop it from narrowing,
    // while the height must hold all the wrapped lines.
    QCOMPARE(box.minimumSizeHint().width(), bare.minimumSizeHint().width());
    QCOMPARE(box.minimumSizeHint().height(), box.sizeHint().height());
    QVERIFY(box.minimumSizeHint().height() > bare.sizeHint().height());
}

KVTEST_MAIN(TestControlFlowLayout)
#include "control_flowlayout.moc"
