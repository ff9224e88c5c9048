// How the window follows its view: zoom limits and texts, the fit button's tip, the page-range box of
// the organiser with its guard against a second quick edit (one for every window of the program),
// and the web look-up address.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <oxapplication.h>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>

using namespace WindowFixture;

class TestWindowReactions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void zoomControlsFollowTheView_data();
    void zoomControlsFollowTheView();
    void fitButtonRestyledOnlyForANewPicture_data();
    void fitButtonRestyledOnlyForANewPicture();
    void pageRangeGuardHoldsInEveryWindow();
    void pageRangeItemTypedByHand();
    void lookupBuildsAQuery_data();
    void lookupBuildsAQuery();

private:
    MainBox* OpenWindow();

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

void TestWindowReactions::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 3));
}

void TestWindowReactions::cleanup()
{
    MainBox::SetDesktopOpenerForTest(nullptr);
    m_parent.reset();
}

MainBox* TestWindowReactions::OpenWindow()
{
    if (!m_parent)
        m_parent = MakeParent();
    int error = -1;
    return Open(m_parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error);
}

void TestWindowReactions::zoomControlsFollowTheView_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<bool>("canZoomOut");
    QTest::addColumn<bool>("canZoomIn");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("fitTip");
    QTest::newRow("smallest") << 5.0f << false << true << "5%"
                              << "Page View";
    QTest::newRow("fraction dropped") << 5.5f << true << true << "5%"
                                      << "Page View";
    QTest::newRow("largest") << 6400.0f << true << false << "6400%"
                             << "Page View";
    QTest::newRow("actual size") << 100.0f << true << true << "100%"
                                 << "Actual Size";
    QTest::newRow("125 percent") << 125.0f << true << true << "125%"
                                 << "Page View";
}

void TestWindowReactions::zoomControlsFollowTheView()
{
    QFETCH(float, zoom);
    QFETCH(bool, canZoomOut);
    QFETCH(bool, canZoomIn);
    QFETCH(QString, scale);
    QFETCH(QString, fitTip);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.pdfWidget->SetZoom(zoom);
    QTRY_COMPARE(ui.toolScale->text(), scale);
    QCOMPARE(ui.viewZoomOut->isEnabled(), canZoomOut);
    QCOMPARE(ui.toolZoomOut->isEnabled(), canZoomOut);
    QCOMPARE(ui.viewZoomIn->isEnabled(), canZoomIn);
    QCOMPARE(ui.toolZoomIn->isEnabled(), canZoomIn);
    QCOMPARE(ui.buttonFit->toolTip(), fitTip);
}

namespace {

// Counts the style changes a widget is sent.
class StyleChanges : public QObject
{
public:
    explicit StyleChanges(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

} // namespace

void TestWindowReactions::fitButtonRestyledOnlyForANewPicture_data()
{
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::addColumn<bool>("restyled");
    QTest::newRow("same picture") << 125.0f << 150.0f << false;
    QTest::newRow("new picture") << 125.0f << 100.0f << true;
}

void TestWindowReactions::fitButtonRestyledOnlyForANewPicture()
{
    QFETCH(float, first);
    QFETCH(float, second);
    QFETCH(bool, restyled);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.pdfWidget->SetZoom(first);
    QTRY_COMPARE(ui.toolScale->text(), QStringLiteral("%1%").arg(int(first)));
    const QString before = ui.buttonFit->styleSheet();
    StyleChanges changes(ui.buttonFit);
    ui.pdfWidget->SetZoom(second);
    QTRY_COMPARE(ui.toolScale->text(), QStringLiteral("%1%").arg(int(second)));
    QCOMPARE(changes.count > 0, restyled);
    QCOMPARE(ui.buttonFit->styleSheet() != before, restyled);
    QVERIFY(ui.buttonFit->styleSheet().contains(restyled ? QStringLiteral("actual_normal.png")
                                                         : QStringLiteral("default_normal.png")));
}

void TestWindowReactions::pageRangeGuardHoldsInEveryWindow()
{
    QPointer<MainBox> first = OpenWindow();
    MainBox* second = OpenWindow();
    MainBox* third = OpenWindow();
    QVERIFY(first && second && third);
    // A handled typed range leaves no item current; an ignored edit leaves the box as it was.
    const auto typeRange = [](MainBox* window, const QString& text) {
        QComboBox* box = window->UiForTest().pageRange;
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(2);
        box->setEditText(text);
        QMetaObject::invokeMethod(window, "SlotPageRangeEditChanged");
        return box->currentIndex() == -1 && box->currentText() == text;
    };
    // An edit left over from an earlier case is let go first.
    bool handled = false;
    QTRY_VERIFY_WITH_TIMEOUT(handled || (handled = typeRange(first, QStringLiteral("1-2"))), 2000);
    // Within 500 ms a second edit is ignored in the same window and in every other one ...
    QVERIFY(!typeRange(first, QStringLiteral("3")));
    QVERIFY(!typeRange(second, QStringLiteral("2")));
    // ... even when the window that set the guard is gone meanwhile: half a second later edits are
    // taken again.
    delete static_cast<QWidget*>(first.data());
    QVERIFY(!first);
    handled = false;
    QTRY_VERIFY_WITH_TIMEOUT(handled || (handled = typeRange(third, QStringLiteral("1,3"))), 2000);
}

void TestWindowReactions::pageRangeItemTypedByHand()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    QComboBox* box = window->UiForTest().pageRange;
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
        box->setEditText(QStringLiteral(" Odd Pages "));
    }
    QMetaObject::invokeMethod(window, "SlotPageRangeEditChanged");
    // An item's own text is the item, not a range.
    QCOMPARE(box->currentIndex(), 0);
}

void TestWindowReactions::lookupBuildsAQuery_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Korvan";
    QTest::newRow("query characters") << "a&b=c#d?e f";
    QTest::newRow("non-ASCII") << "Größe 文字";
    QTest::newRow("plus signs") << "C++ 1+1";
}

void TestWindowReactions::lookupBuildsAQuery()
{
    QFETCH(QString, text);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    QList<QUrl> opened;
    MainBox::SetDesktopOpenerForTest([&](const QUrl& url) {
        opened << url;
        return true;
    });
    emit window->UiForTest().pdfWidget->SignalClickedLookup(QString());
    QVERIFY(opened.isEmpty());
    emit window->UiForTest().pdfWidget->SignalClickedLookup(text);
    QCOMPARE(opened.size(), 1);
    const QUrl url = opened.first();
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/search"));
    // The whole selection is the one query value, whatever characters it holds.
    const QUrlQuery query(url);
    QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
    QCOMPARE(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), text);
    // A plus sign in a query means a blank to a web server: it travels encoded.
    const QString sent = url.toString(QUrl::FullyEncoded);
    QCOMPARE(sent.count(QLatin1Char('+')), 0);
}

KVTEST_MAIN_APP(TestWindowReactions, OxApplication)
#include "window_reactions.moc"
