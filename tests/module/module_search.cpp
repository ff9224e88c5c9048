// Search: hits per page on fixture text, case-insensitive and never overlapping, the current hit and
// the steps through the hits, runs replaced or stopped before they finish, and highlight rectangles
// on the exact glyphs of a line that holds a ligature and a character outside the basic plane.

#include "ctextrender.h"
#include "ctextselection.h"
#include "displaymodule.h"
#include "kvtest.h"
#include "pdffixtures.h"
#include "searchmodule.h"
#include "searchtestpdf.h"
#include "viewedcore.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Page 1: three cases of abc and a run of a; page 2: no hit; page 3: abc inside a word; page 4: abc
// only across a line break; page 5: abc far down the page.
PdfFixtures::Spec SearchSpec()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 5;
    spec.pageLines = {{"abc ABC Abc", "aaaa"},
                      {"nothing here"},
                      {"xabcx"},
                      {"ab", "c"},
                      {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "abc"}};
    return spec;
}

QList<int> PageCounts(SearchModule* search, int pageCount)
{
    QList<int> counts;
    for (int p = 1; p <= pageCount; ++p) {
        const CTextSelection* page = search->GetPageResults(p);
        counts.append(page ? page->GetRectCount() : -1);
    }
    return counts;
}

} // namespace

class ModuleSearch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    QString m_ligaturePath;

    static bool Search(SearchModule* search, const QString& text)
    {
        QSignalSpy finished(search, &SearchModule::SignalSearchFinished);
        search->StartSearch(text);
        return finished.count() > 0 || finished.wait(5000);
    }

private slots:
    void initTestCase()
    {
        m_path = m_dir.filePath(QStringLiteral("search.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_path, SearchSpec()));
        m_ligaturePath = m_dir.filePath(QStringLiteral("ligature.pdf"));
        QVERIFY(SearchTestPdf::WriteLigatureDocument(m_ligaturePath));
    }

    void countsPerPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("index");
        QTest::newRow("any case") << "abc" << QList<int>{3, 0, 1, 0, 1} << 0;
        QTest::newRow("upper case text") << "ABC" << QList<int>{3, 0, 1, 0, 1} << 0;
        QTest::newRow("no overlap") << "aa" << QList<int>{2, 0, 0, 0, 0} << 0;
        QTest::newRow("space is literal") << "c a" << QList<int>{2, 0, 0, 0, 0} << 0;
        QTest::newRow("not across lines") << "abcaa" << QList<int>{0, 0, 0, 0, 0} << -1;
        QTest::newRow("none") << "zzz" << QList<int>{0, 0, 0, 0, 0} << -1;
    }

    void countsPerPage()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, counts);
        QFETCH(int, index);
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_path), 0);
        SearchModule* search = viewed.Core().GetSearchModule();
        QSignalSpy finished(search, &SearchModule::SignalSearchFinished);
        search->StartSearch(text);
        QVERIFY(finished.wait(5000));
        int total = 0;
        for (int c : counts)
            total += c;
        QCOMPARE(finished.first().at(0).toInt(), total);
        QCOMPARE(finished.first().at(1).toInt(), index);
        QCOMPARE(search->GetResultCount(), total);
        QCOMPARE(search->GetCurrentIndex(), index);
        // Every page has an entry, also without hits.
        QCOMPARE(PageCounts(search, 5), counts);
        QCOMPARE(search->GetPageResults(6), nullptr);
    }

    void currentHitStartsOnShownPage()
    {
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_path), 0);
        DisplayModule* display = viewed.Core().GetDisplayModule();
        display->GotoPage(3, QRect());
        QCOMPARE(display->GetCurrentPage(), 3);
        SearchModule* search = viewed.Core().GetSearchModule();
        QVERIFY(Search(search, QStringLiteral("abc")));
        QCOMPARE(search->GetCurrentIndex(), 3); // the three hits of page 1 come first
        int page = 0;
        QRectF rect;
        QVERIFY(search->GetCurrentResult(&page, &rect));
        QCOMPARE(page, 3);
        QCOMPARE(rect, search->GetPageResults(3)->GetRect(0));

        // A page without a hit: the current hit is the first one after it, not the first of the
        // document; past the last hit the search goes round to the first.
        const QList<QPair<int, int>> fromPage{{2, 3}, {4, 4}};
        for (const auto& [pageNo, index] : fromPage) {
            search->StopSearch();
            display->GotoPage(pageNo, QRect());
            QCOMPARE(display->GetCurrentPage(), pageNo);
            QVERIFY(Search(search, QStringLiteral("abc")));
            QCOMPARE(search->GetCurrentIndex(), index);
        }
        search->StopSearch();
        display->GotoPage(5, QRect());
        QVERIFY(Search(search, QStringLiteral("aa")));
        QCOMPARE(search->GetCurrentIndex(), 0);
    }

    void stepsWrapAround()
    {
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_path), 0);
        SearchModule* search = viewed.Core().GetSearchModule();
        QVERIFY(Search(search, QStringLiteral("abc")));
        QSignalSpy changed(search, &SearchModule::SignalSearchIndexChanged);
        search->GotoPrevResult();
        search->GotoNextResult();
        search->GotoNextResult();
        const QList<int> expected{4, 0, 1};
        QCOMPARE(changed.count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(changed.at(i).at(0).toInt(), 5);
            QCOMPARE(changed.at(i).at(1).toInt(), expected[i]);
        }

        search->StopSearch();
        QVERIFY(Search(search, QStringLiteral("zzz")));
        changed.clear();
        search->GotoNextResult();
        search->GotoPrevResult();
        QCOMPARE(changed.count(), 0);
        // Index -1 stands for no hit: whatever page it names, it has no rectangle.
        int page = -1;
        QRectF rect(1, 1, 1, 1);
        search->GetCurrentResult(&page, &rect);
        QVERIFY(rect.isEmpty());
    }

    void currentHitIsScrolledIntoView()
    {
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_path), 0);
        DisplayModule* display = viewed.Core().GetDisplayModule();
        SearchModule* search = viewed.Core().GetSearchModule();
        // The first hit lies on the shown page: nothing moves.
        QVERIFY(Search(search, QStringLiteral("abc")));
        QCOMPARE(viewed.Vertical().value(), 0);
        // The last hit lies far down page 5; stepping back to it brings it in.
        search->GotoPrevResult();
        int page = 0;
        QRectF rect;
        QVERIFY(search->GetCurrentResult(&page, &rect));
        QCOMPARE(page, 5);
        QVERIFY(viewed.Vertical().value() > 0);
        const QRectF view = display->PageRectToView(page, display->GetScale(), display->GetRotation(), rect);
        const QRect layout = display->GetPageLayoutRect(page);
        QVERIFY(display->GetVisibleRect().intersects(view.toRect().translated(layout.topLeft())));
    }

    // The page a shown hit lies on is the current page (what the page box shows): a hit is not
    // pushed to the top of the view when that leaves more of the view to the next page.
    void shownHitIsOnTheCurrentPage_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<int>("steps"); // steps to the next hit after the run
        QTest::addColumn<int>("page");  // the page of the hit then shown
        QTest::newRow("low on a page taller than the view") << 100.0f << 0 << 1;
        QTest::newRow("top of a page, several pages in view") << 25.0f << 1 << 5;
    }

    void shownHitIsOnTheCurrentPage()
    {
        QFETCH(float, zoom);
        QFETCH(int, steps);
        QFETCH(int, page);
        // Page 1: abc far down; page 5: abc in its first line; the pages after it let the view
        // scroll that far.
        PdfFixtures::Spec spec;
        spec.pageCount = 8;
        spec.pageLines = {{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "abc"},
                          {"one"},
                          {"two"},
                          {"three"},
                          {"xabcx"}};
        const QString path = m_dir.filePath(QStringLiteral("shown_hit.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        ViewedCore viewed;
        QCOMPARE(viewed.Open(path), 0);
        DisplayModule* display = viewed.Core().GetDisplayModule();
        display->SetZoomPercent(zoom, QPoint());
        SearchModule* search = viewed.Core().GetSearchModule();
        QVERIFY(Search(search, QStringLiteral("abc")));
        for (int i = 0; i < steps; ++i)
            search->GotoNextResult();
        int hitPage = 0;
        QRectF rect;
        QVERIFY(search->GetCurrentResult(&hitPage, &rect));
        QCOMPARE(hitPage, page);
        const QRectF view = display->PageRectToView(page, display->GetScale(), display->GetRotation(), rect);
        const QRect layout = display->GetPageLayoutRect(page);
        QVERIFY(display->GetVisibleRect().contains(view.toRect().translated(layout.topLeft())));
        QCOMPARE(display->GetCurrentPage(), page);
    }

    void sameTextAgainDoesNothing()
    {
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_path), 0);
        SearchModule* search = viewed.Core().GetSearchModule();
        QVERIFY(Search(search, QStringLiteral("abc")));
        QSignalSpy finished(search, &SearchModule::SignalSearchFinished);
        search->StartSearch(QStringLiteral("abc"));
        QVERIFY(!search->IsRunning());
        QVERIFY(!finished.wait(100));
        QCOMPARE(search->GetResultCount(), 5);
        // After a stop the same text is a new search.
        search->StopSearch();
        QCOMPARE(search->GetSearchText(), QString());
        QVERIFY(Search(search, QStringLiteral("abc")));
        QCOMPARE(search->GetResultCount(), 5);
    }

    void replacedRunNeverReports()
    {
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_path), 0);
        SearchModule* search = viewed.Core().GetSearchModule();
        QSignalSpy finished(search, &SearchModule::SignalSearchFinished);
        // Whatever the timing, the first run is replaced before the event loop runs again.
        search->StartSearch(QStringLiteral("abc"));
        QVERIFY(QTest::qWaitFor([&] { return viewed.Core().GetTextRender()->IsAllPagesCached(); }, 5000));
        search->StartSearch(QStringLiteral("aa"));
        QVERIFY(finished.wait(5000));
        QVERIFY(!finished.wait(100));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toInt(), 2);
        QCOMPARE(PageCounts(search, 5), (QList<int>{2, 0, 0, 0, 0}));
    }

    void stoppedRunNeverReports()
    {
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_path), 0);
        SearchModule* search = viewed.Core().GetSearchModule();
        QSignalSpy finished(search, &SearchModule::SignalSearchFinished);
        search->StartSearch(QStringLiteral("abc"));
        QVERIFY(QTest::qWaitFor([&] { return viewed.Core().GetTextRender()->IsAllPagesCached(); }, 5000));
        // The page change stops the run and drops what was published.
        viewed.Core().ResetAfterPageChange();
        QVERIFY(!finished.wait(100));
        QCOMPARE(search->GetPageResults(1), nullptr);
        QCOMPARE(search->GetResultCount(), 0);
        // The page change dropped every page text: the next search extracts them again.
        QVERIFY(!viewed.Core().GetTextRender()->IsAllPagesCached());
        QVERIFY(Search(search, QStringLiteral("abc")));
        QCOMPARE(search->GetResultCount(), 5);
    }

    void closedDocumentDropsRun()
    {
        auto viewed = std::make_unique<ViewedCore>();
        QCOMPARE(viewed->Open(m_path), 0);
        SearchModule* search = viewed->Core().GetSearchModule();
        search->StartSearch(QStringLiteral("abc"));
        QVERIFY(QTest::qWaitFor([&] { return viewed->Core().GetTextRender()->IsAllPagesCached(); }, 5000));
        // The core goes with its modules while the run may still be going or its report queued.
        viewed.reset();
        QTest::qWait(50);
    }

    void highlightsOnExactGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QPoint>>("spans"); // first and last glyph of each hit
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("word with ligature") << "find" << QList<QPoint>{{0, 2}, {5, 7}};
        QTest::newRow("inside the ligature") << "in" << QList<QPoint>{{0, 1}, {5, 6}};
        QTest::newRow("astral character") << face << QList<QPoint>{{4, 4}};
        QTest::newRow("across both") << "d " + face + "fi" << QList<QPoint>{{2, 5}};
        QTest::newRow("after both") << "nd" << QList<QPoint>{{1, 2}, {6, 7}};
    }

    void highlightsOnExactGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(QList<QPoint>, spans);
        ViewedCore viewed;
        QCOMPARE(viewed.Open(m_ligaturePath), 0);
        SearchModule* search = viewed.Core().GetSearchModule();
        QVERIFY(Search(search, text));
        CTextRender* textRender = viewed.Core().GetTextRender();
        QCOMPARE(textRender->GetLineGlyphCount(1, 0), 8);
        QCOMPARE(textRender->GetLineText(1, 0), QString::fromUtf8("find \xF0\x9F\x98\x80"
                                                                  "find"));
        const CTextSelection* page = search->GetPageResults(1);
        QVERIFY(page);
        QCOMPARE(page->GetRectCount(), spans.size());
        for (int i = 0; i < spans.size(); ++i) {
            QRectF expected;
            for (int g = spans[i].x(); g <= spans[i].y(); ++g)
                expected = expected.isNull() ? textRender->GetGlyph(1, 0, g, nullptr)
                                             : expected.united(textRender->GetGlyph(1, 0, g, nullptr));
            const QRectF got = page->GetRect(i);
            QVERIFY2(
                qAbs(got.left() - expected.left()) < 0.01 && qAbs(got.right() - expected.right()) < 0.01 &&
                    qAbs(got.top() - expected.top()) < 0.01 && qAbs(got.bottom() - expected.bottom()) < 0.01,
                qPrintable(QStringLiteral("hit %1").arg(i)));
        }
    }
};

KVTEST_MAIN(ModuleSearch)
#include "module_search.moc"
