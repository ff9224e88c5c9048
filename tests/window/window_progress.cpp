// Progress panel: the card in the overlay's bottom right corner and the value it shows.
#include "kvtest.h"

#include "cprogresspanel.h"
#include "windowfixture.h"

#include <oxapplication.h>
#include <pdffixtures.h>

#include <cshadowwidget.h>

#include <QProgressBar>
#include <QTemporaryDir>

// The first two tests drive the panel on its own; the last goes through the document window, which
// decides when the panel is shown, where it lies and when it is hidden.
class WindowProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    }

    void startsAtHalf()
    {
        CProgressPanel panel;
        auto* bar = panel.findChild<QProgressBar*>();
        QVERIFY(bar);
        // The bar stands at 50 before the first SetValue, so a panel shown without a value looks
        // half done.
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
        // The card keeps its size of 242 x 40 and its margin of 20. In 300 x 120 its corner is at
        // 300 - 20 - 242 = 38 and 120 - 20 - 40 = 60.
        QTest::newRow("small window") << QSize(300, 120);
    }

    void cardSitsInTheBottomRightCorner()
    {
        QFETCH(QSize, size);
        QWidget window;
        window.resize(size);
        // The window owns the panel as its child and deletes it, so it must not be deleted here.
        auto* panel = new CProgressPanel(&window);
        // The panel is laid over the whole window by hand, as no layout manages it; the card then
        // finds its corner inside it.
        panel->setGeometry(0, 0, size.width(), size.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* card = panel->findChild<CShadowWidget*>();
        QVERIFY(card);
        // Retried, because the card's final place may come only with the events that follow
        // showing the window.
        QTRY_COMPARE(card->geometry(), QRect(size.width() - 20 - 242, size.height() - 20 - 40, 242, 40));
    }

    // The window's progress slot: a value shows the panel over the whole window, a negative value
    // ends the progress and hides it.
    void windowShowsAndHidesItsProgress()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        auto parent = WindowFixture::MakeParent();
        int error = -1;
        MainBox* window = WindowFixture::Open(parent.get(), path, error);
        QVERIFY(window);
        window->SetPdfProgressValue(40);
        // Looked up after the first value has been set, so the test does not ask that the panel
        // exist before there is progress.
        auto* panel = window->findChild<CProgressPanel*>();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        // The geometry is relative to the window, so the origin is 0, 0 and the size is the
        // window's own.
        QCOMPARE(panel->geometry(), QRect(QPoint(0, 0), window->size()));
        QCOMPARE(panel->findChild<QProgressBar*>()->value(), 40);

        window->SetPdfProgressValue(-1);
        QVERIFY(panel->isHidden());
        // Ending the progress also puts the bar back to 0, so the next run does not begin with the
        // old value.
        QCOMPARE(panel->findChild<QProgressBar*>()->value(), 0);

        // The same panel pointer is used again: a finished progress hides the panel and keeps it
        // for the next one.
        window->SetPdfProgressValue(70);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->findChild<QProgressBar*>()->value(), 70);
    }
};

KVTEST_MAIN_APP(WindowProgress, OxApplication)
#include "window_progress.moc"
