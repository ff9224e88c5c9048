// The text selection model of one page: rectangles kept as given and in order, out-of-range lookups,
// and line texts in selection order.

#include "ctextselection.h"
#include "kvtest.h"

// Qt Test runs the slots one by one, and each builds its own CTextSelection on the stack, so no
// state passes between tests. Rectangles go in as four edges and come back as QRectF values, while
// texts are read back as a separate list.
class RenderTextSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void newSelectionIsEmpty();
    void rectanglesKeepOrderAndSign();
    void lookupOutsideTheListIsEmpty_data();
    void lookupOutsideTheListIsEmpty();
    void textsKeepSelectionOrder();
};

void RenderTextSelectionTest::newSelectionIsEmpty()
{
    CTextSelection selection;
    QVERIFY(!selection.parent());
    QCOMPARE(selection.GetPageNo(), 0);
    QCOMPARE(selection.GetRectCount(), 0);
    QVERIFY(selection.GetRects().isEmpty());
    QVERIFY(selection.GetTexts().isEmpty());
}

void RenderTextSelectionTest::rectanglesKeepOrderAndSign()
{
    CTextSelection selection;
    selection.SetPageNo(3);
    selection.AddRect(10, 20, 110, 44);
    selection.AddRect(200, 50, 150, 40); // right below left, bottom above top
    QCOMPARE(selection.GetPageNo(), 3);
    QCOMPARE(selection.GetRectCount(), 2);
    QCOMPARE(selection.GetRect(0), QRectF(10, 20, 100, 24));
    const QRectF reversed = selection.GetRect(1);
    QCOMPARE(reversed.left(), 200.0);
    // Width is right minus left, 150 - 200 = -50, and height is 40 - 50 = -10; normalizing the
    // rectangle would move left() to 150 and fail here.
    QCOMPARE(reversed.width(), -50.0);
    QCOMPARE(reversed.height(), -10.0);
    QCOMPARE(selection.GetRects(), QList<QRectF>({QRectF(10, 20, 100, 24), reversed}));
}

void RenderTextSelectionTest::lookupOutsideTheListIsEmpty_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("minus one") << -1;
    // Must equal the number of rectangles the test adds: with two stored, 1 is the last valid
    // index and 2 the first one past it.
    QTest::newRow("the count") << 2;
    QTest::newRow("far past") << 1000;
}

void RenderTextSelectionTest::lookupOutsideTheListIsEmpty()
{
    QFETCH(int, index);
    CTextSelection selection;
    selection.AddRect(1, 2, 3, 4);
    selection.AddRect(5, 6, 7, 8);
    QCOMPARE(selection.GetRect(index), QRectF());
}

void RenderTextSelectionTest::textsKeepSelectionOrder()
{
    CTextSelection selection;
    selection.AddText(QStringLiteral("first line"));
    // An empty line still takes its place in the list, which is why the joined text below has two
    // line breaks in a row.
    selection.AddText(QString());
    selection.AddText(QStringLiteral("third \xD83D\xDE00"));
    QCOMPARE(selection.GetTexts(),
             QStringList({QStringLiteral("first line"), QString(), QStringLiteral("third \xD83D\xDE00")}));
    QCOMPARE(selection.GetTexts().join(QLatin1Char('\n')),
             QStringLiteral("first line\n\nthird \xD83D\xDE00"));
    QCOMPARE(selection.GetRectCount(), 0);
}

KVTEST_MAIN(RenderTextSelectionTest)
#include "render_textselection.moc"
