// Red-dot badges: place, size and visibility of the dot.
#include "creddotbutton.h"
#include "creddotcheckbox.h"
#include "creddotlabel.h"
#include "kvtest.h"

#include <QLabel>

class TestBadges : public QObject
{
    Q_OBJECT

private slots:
    void dotPlacement_data();
    void dotPlacement();
    void checkBoxDotFollowsHost();
};

// Each row gives the dot's object name, its side length, and its distances from the top and right
// edges. The check box's dot sits flush right, 10 pixels down.
void TestBadges::dotPlacement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");

    QTest::newRow("button") << "button"
                            << "label_red_dot_mini" << 4 << 2 << 2;
    QTest::newRow("label") << "label"
                           << "label_red_dot" << 8 << 2 << 2;
    QTest::newRow("check box") << "check"
                               << "label_red_dot_mini" << 4 << 10 << 0;
}

void TestBadges::dotPlacement()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, top);
    QFETCH(int, right);

    QWidget host;
    QWidget* widget = nullptr;
    if (kind == QLatin1String("button"))
        widget = new CRedDotButton(&host);
    else if (kind == QLatin1String("label"))
        widget = new CRedDotLabel(&host);
    else
        widget = new CRedDotCheckBox(&host);
    // Taken before showing and compared again after the resizes: the dot must not affect the size
    // the layout asks for.
    const QSize hint = widget->sizeHint();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* dot = widget->findChild<QLabel*>(name);
    QVERIFY(dot);
    QVERIFY(dot->isVisible());
    QCOMPARE(dot->size(), QSize(size, size));
    // Two sizes prove that the dot follows the right edge. The checks retry because the move may
    // come after resize() returns.
    for (const QSize& s : {QSize(120, 40), QSize(300, 90)}) {
        widget->resize(s);
        QTRY_COMPARE_WITH_TIMEOUT(dot->y(), top, 500);
        // QRect::right() is left + width - 1, hence the extra 1. A 4 pixel dot at x 114 in a width
        // of 120 has right() 117, and 120 - 117 - 1 = 2.
        QTRY_COMPARE_WITH_TIMEOUT(s.width() - dot->geometry().right() - 1, right, 500);
    }
    QCOMPARE(widget->sizeHint(), hint);

    // In the same thread the functor runs before invokeMethod returns, so the dot can be checked
    // straight away.
    QMetaObject::invokeMethod(widget, [widget] {
        if (auto* b = qobject_cast<CRedDotButton*>(widget))
            b->SetRedDotVisible(false);
        else if (auto* l = qobject_cast<CRedDotLabel*>(widget))
            l->SetRedDotVisible(false);
        else
            qobject_cast<CRedDotCheckBox*>(widget)->SetRedDotVisible(false);
    });
    QVERIFY(!dot->isVisible());
}

void TestBadges::checkBoxDotFollowsHost()
{
    QWidget host;
    auto* box = new CRedDotCheckBox(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(box->IsRedDotVisible());
    box->hide();
    // Asking for the dot while the box is hidden reports false, but the request is kept and takes
    // effect when the box is shown.
    box->SetRedDotVisible(true);
    QVERIFY(!box->IsRedDotVisible());
    box->show();
    QVERIFY(box->IsRedDotVisible());
    box->SetRedDotVisible(false);
    QVERIFY(!box->IsRedDotVisible());
}

KVTEST_MAIN(TestBadges)
#include "control_badges.moc"
