// Progress panel: the card in the overlay's bottom right corner and the value it shows.
#include "kvtest.h"

#include "cprogresspanel.h"

#include <cshadowwidget.h>

#include <QProgressBar>

class WindowProgress : public QObject
{
    Q_OBJECT

private slots:
    void startsAtHalf()
    {
        CProgressPanel panel;
        auto* bar = panel.findChild<QProgressBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->value(), 50);
        QVERIFY(!bar->isTextVisible());
        QCOMPARE(bar->size(), QSize(208, 6));
        QVERIFY(panel.testAttribute(Qt::WA_TranslucentBackground));
        panel.SetValue(80);
        QCOMPARE(bar->value(), 80);
        panel.SetValue(0);
        QCOMPARE(bar->value(), 0);
    }

    void cardSitsInTheBottomRightCorner_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("window") << QSize(800, 600);
        QTest::newRow("small window") << QSize(300, 120);
    }

    void cardSitsInTheBottomRightCorner()
    {
        QFETCH(QSize, size);
        QWidget window;
        window.resize(size);
        auto* panel = new CProgressPanel(&window);
        panel->setGeometry(0, 0, size.width(), size.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* card = panel->findChild<CShadowWidget*>();
        QVERIFY(card);
        QTRY_COMPARE(card->geometry(), QRect(size.width() - 20 - 242, size.height() - 20 - 40, 242, 40));
    }
};

KVTEST_MAIN(WindowProgress)
#include "window_progress.moc"
