// Notice banner: the action button only with a button text, long messages cut instead of widening
// the banner, and what its two buttons do.
#include "kvtest.h"

#include "cbannerwidget.h"

#include <celidedlabel.h>

#include <QPushButton>
#include <QSignalSpy>

namespace {

// Searched by object name on each call instead of being kept, since the banner makes its children
// only when first shown. Before that findChild returns null, so callers that dereference the
// result need a banner that has been shown.
QPushButton* Action(CBannerWidget& banner)
{
    return banner.findChild<QPushButton*>(QStringLiteral("banner_hide"));
}

QPushButton* Close(CBannerWidget& banner)
{
    return banner.findChild<QPushButton*>(QStringLiteral("tool_close"));
}

CElidedLabel* Message(CBannerWidget& banner)
{
    return banner.findChild<CElidedLabel*>(QStringLiteral("banner_text"));
}

} // namespace

class WindowBanner : public QObject
{
    Q_OBJECT

    QWidget m_window;
    // Made anew by init() and deleted by cleanup() around each test row. Deleting it also takes it
    // out of m_window's children, so the window does not delete it a second time.
    CBannerWidget* m_banner = nullptr;

private slots:
    void init()
    {
        m_banner = new CBannerWidget(&m_window);
        // The fixed width makes a long message compete with the buttons for room. It equals the
        // window's width, so 500 also serves as the right edge in longMessageIsElided().
        m_banner->setFixedSize(500, 32);
        m_banner->show();
        m_window.resize(500, 300);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void cleanup() { delete m_banner; }

    void buttonOnlyWithButtonText_data()
    {
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<bool>("visible");
        QTest::newRow("with a button text") << "Enter Password" << true;
        QTest::newRow("empty button text") << "" << false;
    }

    void buttonOnlyWithButtonText()
    {
        QFETCH(QString, buttonText);
        QFETCH(bool, visible);
        // A banner that has had no text set shows no action button, whichever row runs.
        QVERIFY(!Action(*m_banner)->isVisible());
        m_banner->SetText(QStringLiteral("This document is protected."), buttonText);
        QCOMPARE(Message(*m_banner)->text(), QStringLiteral("This document is protected."));
        QCOMPARE(Action(*m_banner)->isVisible(), visible);
        QCOMPARE(Action(*m_banner)->text(), buttonText);
        // And back the other way.
        m_banner->SetText(QStringLiteral("Again"), visible ? QString() : QStringLiteral("Open"));
        // The second text turns each row around: "Enter Password" is followed by an empty button
        // text and must hide the button, while the empty row is followed by "Open" and must show
        // it.
        QCOMPARE(Action(*m_banner)->isVisible(), !visible);
    }

    void longMessageIsElided()
    {
        // 44 characters six times give 264, far more than fit in 500 pixels beside two buttons.
        m_banner->SetText(QStringLiteral("A notice far longer than the banner is wide ").repeated(6),
                          QStringLiteral("Enter Password"));
        // grab() paints the label at once, so the check below does not depend on a paint event
        // still to come.
        Message(*m_banner)->grab();
        QVERIFY(Message(*m_banner)->isElided());
        QCOMPARE(m_banner->width(), 500);
        // right() is the last pixel inside a widget, left + width - 1, so a strict comparison
        // allows neighbours that touch: a label at 0 with width 100 ends at 99 and a button may
        // start at 100.
        QVERIFY(Message(*m_banner)->geometry().right() < Action(*m_banner)->geometry().left());
        QVERIFY(Action(*m_banner)->geometry().right() < Close(*m_banner)->geometry().left());
        QVERIFY(Close(*m_banner)->geometry().right() < 500);

        m_banner->SetText(QStringLiteral("Short"), QString());
        Message(*m_banner)->grab();
        QVERIFY(!Message(*m_banner)->isElided());
    }

    // A window's banners make their message and buttons only when first shown; what the owner set
    // before that is what shows, however the banner comes to show.
    void textSetBeforeTheFirstShow_data()
    {
        QTest::addColumn<bool>("withItsWindow");
        QTest::addColumn<QString>("buttonText");
        QTest::newRow("shown itself, with an action") << false << "Enter Password";
        QTest::newRow("shown with its window, no action") << true << "";
    }

    void textSetBeforeTheFirstShow()
    {
        QFETCH(bool, withItsWindow);
        QFETCH(QString, buttonText);
        QWidget window;
        window.resize(500, 100);
        auto* banner = new CBannerWidget(&window);
        banner->setFixedSize(500, 32);
        // An explicit hide() keeps the child hidden when its window is shown. Without it the
        // banner would appear together with the window, as in the other row.
        if (!withItsWindow)
            banner->hide();
        banner->SetText(QStringLiteral("Scanned page"), buttonText);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Nothing inside until the banner shows.
        QCOMPARE(Close(*banner) != nullptr, withItsWindow);
        // The null check above has to come before this call, because showing the banner is what
        // creates its children.
        if (!withItsWindow)
            banner->show();
        QVERIFY(banner->isVisible());
        QCOMPARE(Message(*banner)->text(), QStringLiteral("Scanned page"));
        QVERIFY(Message(*banner)->isVisible());
        QCOMPARE(Action(*banner)->isVisible(), !buttonText.isEmpty());
        QCOMPARE(Action(*banner)->text(), buttonText);
        QTest::mouseClick(Close(*banner), Qt::LeftButton);
        QVERIFY(!banner->isVisible());
    }

    void closeHidesWithoutAction()
    {
        m_banner->SetText(QStringLiteral("Notice"), QStringLiteral("Enter Password"));
        QSignalSpy action(m_banner, &CBannerWidget::SignalClickedButton);
        QTest::mouseClick(Action(*m_banner), Qt::LeftButton);
        // The action button reports the click and leaves the banner up; hiding it is left to
        // whoever receives the signal.
        QCOMPARE(action.count(), 1);
        QVERIFY(m_banner->isVisible());
        QTest::mouseClick(Close(*m_banner), Qt::LeftButton);
        QVERIFY(!m_banner->isVisible());
        // Still the one signal from the first click: closing must not count as choosing the
        // action.
        QCOMPARE(action.count(), 1);
    }
};

KVTEST_MAIN(WindowBanner)
#include "window_banner.moc"
