// Find bar on a real document: the counter after a search and after each step, Return on the same
// text stepping instead of searching again, the next button searching a changed text, the one-second
// clearing of an emptied field, closing, and the busy animation while the search runs.
#include "kvtest.h"

#include "cpdfcore.h"
#include "ctextselection.h"
#include "displaymodule.h"
#include "pdffixtures.h"
#include "searchmodule.h"
#include "searchpanel.h"

#include <cgiflabel.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Page 1 holds "abc" seven times; "korvan" stands once on pages 2 and 3.
PdfFixtures::Spec SearchSpec()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    spec.pageLines = {{"abc abc abc", "abc abc abc", "abc"}, {"korvan here"}, {"korvan there"}};
    return spec;
}

// A document core laid out in a viewport, as the document window shows it, with a find bar bound to
// it.
struct Fixture
{
    QWidget viewport;
    QScrollBar horizontal{Qt::Horizontal};
    QScrollBar vertical{Qt::Vertical};
    CPdfCore core;
    QWidget window;
    SearchPanel* panel = new SearchPanel(&window);

    bool Open(const QString& path)
    {
        viewport.resize(800, 600);
        if (core.Open(path, QString()) != 0)
            return false;
        core.GetDisplayModule()->SetupView(&viewport, &horizontal, &vertical,
                                           QVariantMap{{QStringLiteral("zoom"), 100}});
        panel->SetPdfCore(&core);
        panel->hide();
        window.resize(400, 200);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    SearchModule* Search() { return core.GetSearchModule(); }
    QLineEdit* Field() { return panel->findChild<QLineEdit*>(QStringLiteral("line_search")); }
    QLabel* Counter() { return panel->findChild<QLabel*>(QStringLiteral("label_gray")); }
    QPushButton* Next() { return panel->findChild<QPushButton*>(QStringLiteral("button_next")); }
    QPushButton* Previous() { return panel->findChild<QPushButton*>(QStringLiteral("button_pre")); }
    QPushButton* Close() { return panel->findChild<QPushButton*>(QStringLiteral("panel_close")); }
    CGifLabel* Busy() { return panel->findChild<CGifLabel*>(); }

    void Type(const QString& text)
    {
        Field()->clear();
        QTest::keyClicks(Field(), text);
    }

    // Return in the field; true when a search finished because of it.
    bool PressReturnAndWait()
    {
        QSignalSpy finished(Search(), &SearchModule::SignalSearchFinished);
        QTest::keyClick(Field(), Qt::Key_Return);
        return finished.wait(5000);
    }

    int PagesWithHits()
    {
        int pages = 0;
        for (int p = 1; p <= 3; ++p) {
            const CTextSelection* hits = Search()->GetPageResults(p);
            pages += hits && hits->GetRectCount() > 0;
        }
        return pages;
    }
};

// Waits for a precise timer started now to pass more than the panel's one second, so that a timer
// the panel started earlier would have fired by then.
void WaitPastOneSecond()
{
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QSignalSpy passed(&later, &QTimer::timeout);
    later.start(1200);
    QVERIFY(passed.wait(3000));
}

} // namespace

class WindowSearchPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        m_path = m_dir.filePath(QStringLiteral("search.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_path, SearchSpec()));
    }

    void texts()
    {
        SearchPanel panel;
        // Nothing of the bar is made before it first shows, whatever the language does meanwhile.
        QEvent early(QEvent::LanguageChange);
        QApplication::sendEvent(&panel, &early);
        QVERIFY(!panel.IsContentMade());
        QVERIFY(!panel.findChild<QWidget*>());
        panel.ShowPanel(QString());
        QVERIFY(panel.IsContentMade());
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("label_normal"))->text(), QStringLiteral("Search"));
        auto* field = panel.findChild<QLineEdit*>(QStringLiteral("line_search"));
        QCOMPARE(field->placeholderText(), QStringLiteral("Find what..."));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("button_pre"))->toolTip(),
                 QStringLiteral("Previous"));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("button_next"))->toolTip(),
                 QStringLiteral("Next"));
        field->setPlaceholderText(QString());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&panel, &change);
        QCOMPARE(field->placeholderText(), QStringLiteral("Find what..."));
        QVERIFY(!panel.findChild<QLabel*>(QStringLiteral("label_gray"))->isVisible());
    }

    // A bar never shown: closing it makes nothing and still hands the keys back; a search report
    // makes the field and the counter, which show with the bar.
    void aBarNeverShown()
    {
        SearchPanel panel;
        QSignalSpy closed(&panel, &SearchPanel::SignalPanelClosed);
        panel.SlotClickedClose();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!panel.IsContentMade());
        QCOMPARE(panel.GetSearchText(), QString());

        panel.SlotSearchFinished(7, 2);
        QVERIFY(panel.IsContentMade());
        QVERIFY(panel.isHidden());
        auto* counter = panel.findChild<QLabel*>(QStringLiteral("label_gray"));
        QVERIFY(counter);
        QCOMPARE(counter->text(), QStringLiteral("3/7"));
        panel.ShowPanel(QString());
        QVERIFY(counter->isVisible());
        QVERIFY(panel.findChild<QPushButton*>(QStringLiteral("button_next"))->isEnabled());
    }

    void returnSearchesThenSteps()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QString());
        QVERIFY(f.panel->isVisible());
        QVERIFY(f.Field()->hasFocus());
        f.Type(QStringLiteral("abc"));
        QSignalSpy finished(f.Search(), &SearchModule::SignalSearchFinished);
        QTest::keyClick(f.Field(), Qt::Key_Return);
        QVERIFY(f.Busy()->isVisible());
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QVERIFY(f.Counter()->isVisible());
        QVERIFY(!f.Busy()->isVisible());
        QVERIFY(f.Next()->isEnabled());
        QVERIFY(f.Previous()->isEnabled());

        // The same text again (blanks around it do not count) steps through the next button.
        QTest::keyClick(f.Field(), Qt::Key_Return);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("2/7"));
        f.Field()->setText(QStringLiteral("  abc "));
        QTest::keyClick(f.Field(), Qt::Key_Return);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("3/7"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f.Search()->GetCurrentIndex(), 2);

        QTest::mouseClick(f.Previous(), Qt::LeftButton);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("2/7"));
        QTest::mouseClick(f.Previous(), Qt::LeftButton);
        QTest::mouseClick(f.Previous(), Qt::LeftButton);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("7/7"));
        QTest::mouseClick(f.Next(), Qt::LeftButton);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QCOMPARE(finished.count(), 1);
    }

    // Shift+Return steps back, also round from the first hit to the last; a plain Return forward.
    void shiftReturnStepsBack()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QStringLiteral("abc"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QTest::keyClick(f.Field(), Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("7/7"));
        QTest::keyClick(f.Field(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("6/7"));
        QTest::keyClick(f.Field(), Qt::Key_Return);
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("7/7"));
        // A changed text is searched, not stepped.
        f.Type(QStringLiteral("korvan"));
        QSignalSpy finished(f.Search(), &SearchModule::SignalSearchFinished);
        QTest::keyClick(f.Field(), Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(finished.wait(5000));
        QCOMPARE(f.Search()->GetSearchText(), QStringLiteral("korvan"));
    }

    // Escape in the field closes the bar and says so, so the view can take the keys back.
    void escapeClosesTheBar()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QStringLiteral("abc"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QSignalSpy closed(f.panel, &SearchPanel::SignalPanelClosed);
        QTest::keyClick(f.Field(), Qt::Key_Escape);
        QVERIFY(!f.panel->isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f.Search()->GetSearchText(), QString());
        QCOMPARE(f.PagesWithHits(), 0);
    }

    void nextSearchesAChangedText()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QStringLiteral("abc"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        f.Type(QStringLiteral("korvan"));
        QSignalSpy finished(f.Search(), &SearchModule::SignalSearchFinished);
        QTest::mouseClick(f.Next(), Qt::LeftButton);
        QVERIFY(finished.wait(5000));
        QCOMPARE(f.Search()->GetSearchText(), QStringLiteral("korvan"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/2"));
        QCOMPARE(f.PagesWithHits(), 2);
    }

    void noHitsShowZeroAndDisableSteps()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QString());
        f.Type(QStringLiteral("nowhere"));
        QVERIFY(f.PressReturnAndWait());
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("0/0"));
        QVERIFY(!f.Next()->isEnabled());
        QVERIFY(!f.Previous()->isEnabled());
        QVERIFY(!f.Busy()->isVisible());
    }

    void emptiedFieldClearsAfterOneSecond()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QStringLiteral("abc"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QCOMPARE(f.PagesWithHits(), 1);
        QTest::keyClick(f.Field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.Field(), Qt::Key_Backspace);
        QCOMPARE(f.Field()->text(), QString());
        // Not at once: the hits stay while the user may still be typing.
        QCOMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QCOMPARE(f.Search()->GetSearchText(), QStringLiteral("abc"));
        QTRY_COMPARE_WITH_TIMEOUT(f.Counter()->text(), QStringLiteral("0/0"), 3000);
        QCOMPARE(f.Search()->GetSearchText(), QString());
        QCOMPARE(f.PagesWithHits(), 0);
        QVERIFY(!f.Next()->isEnabled());
    }

    void wordTypedWithinTheSecondIsSearched()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QStringLiteral("abc"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QSignalSpy finished(f.Search(), &SearchModule::SignalSearchFinished);
        f.Field()->clear();
        QTest::keyClicks(f.Field(), QStringLiteral("korvan"));
        QCOMPARE(f.Search()->GetSearchText(), QStringLiteral("abc"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(f.Search()->GetSearchText(), QStringLiteral("korvan"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/2"));
    }

    void closeClearsEverything()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QStringLiteral("abc"));
        QTRY_COMPARE(f.Counter()->text(), QStringLiteral("1/7"));
        QTest::mouseClick(f.Close(), Qt::LeftButton);
        QVERIFY(!f.panel->isVisible());
        QCOMPARE(f.Field()->text(), QString());
        QVERIFY(f.Counter()->isHidden());
        QCOMPARE(f.Search()->GetSearchText(), QString());
        QCOMPARE(f.PagesWithHits(), 0);

        // Emptying the field on close started no one-second clearing: the counter stays hidden.
        WaitPastOneSecond();
        QVERIFY(f.Counter()->isHidden());
        QCOMPARE(f.Counter()->text(), QString());

        // Shown again without a text: the field keeps what it holds.
        f.Field()->setText(QStringLiteral("kept"));
        f.panel->ShowPanel(QString());
        QVERIFY(f.panel->isVisible());
        QCOMPARE(f.Field()->text(), QStringLiteral("kept"));
        QCOMPARE(f.Search()->GetSearchText(), QString());
    }

    void closeDuringASearchReportsNothing()
    {
        Fixture f;
        QVERIFY(f.Open(m_path));
        f.panel->ShowPanel(QStringLiteral("korvan"));
        QTest::mouseClick(f.Close(), Qt::LeftButton);
        WaitPastOneSecond();
        QVERIFY(f.Counter()->isHidden());
        QCOMPARE(f.Counter()->text(), QString());
        QCOMPARE(f.PagesWithHits(), 0);
    }
};

KVTEST_MAIN(WindowSearchPanel)
#include "window_searchpanel.moc"
