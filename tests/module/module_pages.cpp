// PageManageModule on a document core: page sets become engine ranges, successful edits are
// announced with the caller's page set, failed ones change and announce nothing.
#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "kvtest.h"
#include "pagemanagemodule.h"
#include "pagestestdoc.h"
#include "pagestestpdf.h"
#include "pdfdocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <array>
#include <atomic>

namespace {

// The list holds page indexes from 0, while the renderers and the display module count pages from
// 1: ListSet({4}) is the page they call 5.
QVariantMap ListSet(const QVariantList& indexes)
{
    return {{"all", false}, {"page_index_list", indexes}};
}

// Gives one text per page in document order, with an empty text for a blank page. Since each page
// of the test file carries its own number, this shows at once which page ended up where.
QStringList Texts(PdfDocument* document)
{
    return PagesTestDoc::Texts(PagesTestDoc::ReadPages(*document));
}

// Builds the expected counterpart of Texts: Numbered({2, 3, 1}) stands for the pages Page2, Page3
// and Page1 in that order.
QStringList Numbered(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("Page%1").arg(n);
    return out;
}

} // namespace

class PagesModuleTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the core, so it is destroyed after it and the files stay in place as long as
    // the core exists.
    QTemporaryDir m_dir;
    std::unique_ptr<CPdfCore> m_core;
    int m_file = 0;

    // The module and the document are fetched from the current core on each call, because init
    // replaces the core and a stored pointer would dangle.
    PageManageModule* Module() { return m_core->GetPageManageModule(); }
    PdfDocument* Document() { return m_core->GetDocument(); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Qt Test runs this before each test function and each data row. Every run gets a new
    // five-page file and a new core, so edits, caches and the dirty flag never carry over.
    void init()
    {
        const QString path = m_dir.filePath(QStringLiteral("pages%1.pdf").arg(++m_file));
        QVERIFY(PagesTestPdf::Write(path, PagesTestPdf::NumberedPages(5)));
        m_core = std::make_unique<CPdfCore>();
        QCOMPARE(m_core->Open(path, QString()), 0);
    }

    // Destroying the core here closes the document of one test before init writes the file of the
    // next.
    void cleanup() { m_core.reset(); }

    void rotateLeftTurnsCounterClockwise()
    {
        QSignalSpy spy(Module(), &PageManageModule::SignalPagesRotateChanged);
        const QVariantMap set = ListSet({1});
        QVERIFY(Module()->RotatePages(set, true));
        QCOMPARE(spy.count(), 1);
        // The signal must carry the caller's own map, not the engine range that was made from it.
        QCOMPARE(spy.at(0).at(0).toMap(), set);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        const QList<PagesTestDoc::PageView> pages = PagesTestDoc::ReadPages(*Document());
        // A quarter turn swaps 300 by 400 into 400 by 300 whichever way it goes, so the size only
        // proves that the page was turned. The corner checked next tells the direction.
        QCOMPARE(pages[1].size, QSizeF(400, 300));
        QCOMPARE(pages[1].corner, QStringLiteral("BL"));
        QCOMPARE(pages[0].size, QSizeF(300, 400));
        QVERIFY(m_core->IsDirty());
    }

    // "odd" narrows a list to the pages the user counts as odd; entries that are not numbers read as 0.
    void pageSetKeysReachTheEngine_data()
    {
        QTest::addColumn<QVariantMap>("set");
        QTest::addColumn<QList<int>>("turned");
        // The flag wins over the list: all five pages turn although the list names only the
        // second.
        QTest::newRow("all ignores the list")
            << QVariantMap{{"all", true}, {"page_index_list", QVariantList{1}}} << QList<int>{0, 1, 2, 3, 4};
        // Odd refers to the page number, not the index: of the pages 1, 2 and 3 the odd ones are 1
        // and 3, which are the indexes 0 and 2.
        QTest::newRow("odd pages of a list")
            << QVariantMap{{"page_index_list", QVariantList{0, 1, 2}}, {"odd", true}} << QList<int>{0, 2};
        // Without a list or the "all" key the filter applies to the whole document, here to pages
        // 2 and 4.
        QTest::newRow("even pages of the document") << QVariantMap{{"even", true}} << QList<int>{1, 3};
        QTest::newRow("entry that is not a number") << ListSet({QStringLiteral("x")}) << QList<int>{0};
        QTest::newRow("all narrowed to the odd pages")
            << QVariantMap{{"all", true}, {"odd", true}} << QList<int>{0, 2, 4};
        QTest::newRow("all narrowed to the even pages")
            << QVariantMap{{"all", true}, {"even", true}} << QList<int>{1, 3};
    }

    void pageSetKeysReachTheEngine()
    {
        QFETCH(QVariantMap, set);
        QFETCH(QList<int>, turned);
        QVERIFY(Module()->RotatePages(set, false));
        const QList<PagesTestDoc::PageView> pages = PagesTestDoc::ReadPages(*Document());
        // Each page is checked, so one that turned without being in the set fails the test as
        // surely as one that did not turn.
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i].size, turned.contains(i) ? QSizeF(400, 300) : QSizeF(300, 400));
    }

    // After a rotation the page renderer shows the changed pages anew and keeps the images of the
    // others; the display module lays the pages out with their new sizes.
    void changedPagesAreRenderedAnew_data()
    {
        // The set counts from 0, but turned and kept hold page numbers from 1 as the renderer uses
        // them, so ListSet({1}) goes with page 2.
        QTest::addColumn<QVariantMap>("set");
        QTest::addColumn<QList<int>>("turned");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("one listed page") << ListSet({1}) << QList<int>{2} << QList<int>{1, 3, 4, 5};
        QTest::newRow("two listed pages") << ListSet({0, 4}) << QList<int>{1, 5} << QList<int>{2, 3, 4};
        QTest::newRow("every page") << QVariantMap{{"all", true}} << QList<int>{1, 2, 3, 4, 5}
                                    << QList<int>{};
        // The kept list is empty here, so this row says nothing about the images of pages 2 and 4.
        // It only demands that they end up in their old shape.
        QTest::newRow("the odd pages")
            << QVariantMap{{"all", true}, {"odd", true}} << QList<int>{1, 3, 5} << QList<int>{};
    }

    void changedPagesAreRenderedAnew()
    {
        QFETCH(QVariantMap, set);
        QFETCH(QList<int>, turned);
        QFETCH(QList<int>, kept);
        DisplayModule* display = m_core->GetDisplayModule();
        CPageRender* render = m_core->GetPageRender();
        // The size of the view and the layout must be set first, since the scale used to fetch
        // images below comes from the display module.
        display->SetViewportMetrics(QSize(800, 600), 1.0f, 96.0f);
        display->SetupView(nullptr, nullptr, nullptr,
                           {{QStringLiteral("zoom"), 50}, {QStringLiteral("displayMode"), 1}});
        const int pages = Document()->GetPageCount();
        // The requests are only queued here. The next loop waits for each image while events are
        // processed, so the rotation starts with an image for each page.
        for (int page = 1; page <= pages; ++page)
            render->RequestPage(page);
        for (int page = 1; page <= pages; ++page)
            QTRY_VERIFY_WITH_TIMEOUT(!render->GetPageImage(page).isNull(), 5000);

        QVERIFY(Module()->RotatePages(set, false));
        for (int page : kept) {
            // Starts as true so that the call itself has to clear it; an untouched flag would fail
            // the check.
            bool stale = true;
            const QImage image =
                render->GetTileImage(page, display->GetScale(), display->GetRotation(), TileKey(), &stale);
            QVERIFY2(!image.isNull() && !stale, qPrintable(QStringLiteral("page %1").arg(page)));
        }
        // What the view does when it paints: ask for every page; only stale ones are rendered again.
        for (int page = 1; page <= pages; ++page) {
            const bool landscape = turned.contains(page);
            // The layout has to know the new size as soon as the edit returns, so unlike the image
            // it is compared without waiting.
            QCOMPARE(display->GetPageSize(page), landscape ? QSizeF(400, 300) : QSizeF(300, 400));
            // An old portrait image is not null but has the wrong shape, so the wait below ends
            // only when a turned page has its new image. Pages that were not turned must stay
            // upright.
            render->RequestPage(page);
            QTRY_VERIFY2_WITH_TIMEOUT(
                !render->GetPageImage(page).isNull() &&
                    (render->GetPageImage(page).width() > render->GetPageImage(page).height()) == landscape,
                qPrintable(QStringLiteral("page %1").arg(page)), 5000);
        }
    }

    // A turned page in view is drawn again at once; one out of sight is only marked stale, so no
    // render holds the document for an image nobody sees (the next edit would wait for it).
    void turnedPagesOutOfSightWaitUntilShown()
    {
        DisplayModule* display = m_core->GetDisplayModule();
        CPageRender* render = m_core->GetPageRender();
        // Six slots let page numbers 1 to 5 be used as indexes directly, with slot 0 left unused.
        // The counters are atomic, so they can be read here while the renderer counts on another
        // thread.
        std::array<std::atomic<int>, 6> renders{};
        render->SetRenderFunction([&renders](int pageNo, float scale, int, const QRectF& clip) {
            if (pageNo >= 1 && pageNo <= 5)
                ++renders[size_t(pageNo)];
            // The sides are kept at 1 or more because an image of zero size would be null, and the
            // waits below take a null image as not yet drawn.
            QImage image(std::max(1, int(clip.width() * scale)), std::max(1, int(clip.height() * scale)),
                         QImage::Format_RGB32);
            image.fill(Qt::white);
            return image;
        });
        // One page fills the view: page 1 is shown, page 5 lies far out of sight.
        display->SetViewportMetrics(QSize(300, 400), 1.0f, 96.0f);
        display->SetupView(nullptr, nullptr, nullptr,
                           {{QStringLiteral("zoom"), 100}, {QStringLiteral("displayMode"), 1}});
        QVERIFY(display->IsPageNearVisible(1));
        QVERIFY(!display->IsPageNearVisible(5));
        // Both pages need an image before the edit; otherwise there would be nothing to become
        // stale.
        for (int page : {1, 5})
            render->RequestPage(page);
        for (int page : {1, 5})
            QTRY_VERIFY_WITH_TIMEOUT(!render->GetPageImage(page).isNull(), 5000);
        const int before1 = renders[1], before5 = renders[5];

        // The hidden page 5 is turned first and the visible page 1 second. The wait for page 1 is
        // therefore long enough to catch a wrongly queued render of page 5.
        QVERIFY(Module()->RotatePages(ListSet({4}), false));
        QVERIFY(Module()->RotatePages(ListSet({0}), false));
        // The renderer takes requests in order: once page 1 is drawn, page 5 would have been too.
        QTRY_VERIFY_WITH_TIMEOUT(renders[1] > before1 && !render->IsBusy(), 5000);
        QCOMPARE(int(renders[5]), before5);
        // Starts as false, the opposite of what is expected, so that the flag has to be set by the
        // call.
        bool stale = false;
        render->GetTileImage(5, display->GetScale(), display->GetRotation(), TileKey(), &stale);
        QVERIFY(stale);

        // Scrolled into view, the page is drawn with its turn.
        render->RequestPage(5);
        QTRY_VERIFY_WITH_TIMEOUT(renders[5] > before5, 5000);
    }

    // Page texts are cached by page number; after the pages moved they must be read again.
    void pageEditDropsThePageTexts()
    {
        CTextRender* texts = m_core->GetTextRender();
        texts->RequestAllPages();
        texts->RequestPage(1);
        QTRY_VERIFY_WITH_TIMEOUT(texts->IsAllPagesCached(), 5000);
        QCOMPARE(texts->GetLineText(1, 0), QStringLiteral("Page1"));

        QVERIFY(Module()->DeletePages(ListSet({0})));
        // The display module must already count four pages, before the texts are read again.
        QCOMPARE(m_core->GetDisplayModule()->GetPageCount(), 4);
        QVERIFY(!texts->IsPageCached(1));
        texts->RequestPage(1);
        QTRY_VERIFY_WITH_TIMEOUT(texts->IsPageCached(1), 5000);
        // Page number 1 now belongs to what was the second page, so a leftover cache entry would
        // still answer Page1.
        QCOMPARE(texts->GetLineText(1, 0), QStringLiteral("Page2"));
    }

    void resizeReportsTheSize()
    {
        QSignalSpy spy(Module(), &PageManageModule::SignalPagesSizeChanged);
        QVERIFY(Module()->ResizePages({{"all", true}}, QSizeF(595, 842)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toSizeF(), QSizeF(595, 842));
        QCOMPARE(PagesTestDoc::ReadPages(*Document()).last().size, QSizeF(595, 842));
    }

    void addPageReportsItsNumber()
    {
        QSignalSpy spy(Module(), &PageManageModule::SignalPageAdded);
        // The first argument is an insert position from 0, so the blank page goes in after Page3
        // and before Page4. The signal reports it as page number 4.
        QVERIFY(Module()->AddPage(3, QSizeF(200, 100)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QCOMPARE(Document()->GetPageCount(), 6);
        QCOMPARE(Texts(Document()), (QStringList{"Page1", "Page2", "Page3", "", "Page4", "Page5"}));
        QCOMPARE(Document()->GetPageSize(3).width, 200.0f);
    }

    void cloneReportsTheFirstCopy()
    {
        QSignalSpy spy(Module(), &PageManageModule::SignalPagesCloned);
        const QVariantMap set = ListSet({0, 4});
        // The copies of pages 1 and 5 are inserted at index 3 in the order of the list, giving 1,
        // 2, 3, 1, 5, 4, 5. The first copy is page number 4, which the signal reports.
        QVERIFY(Module()->ClonePages(set, 3));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toMap(), set);
        QCOMPARE(spy.at(0).at(1).toInt(), 4);
        QCOMPARE(Texts(Document()), Numbered({1, 2, 3, 1, 5, 4, 5}));
    }

    void moveBeforeAPageAndToTheEnd()
    {
        QSignalSpy spy(Module(), &PageManageModule::SignalPagesMoved);
        // The target is a page number from 1, and the page lands before it: page 1 moved before
        // page 4 gives 2, 3, 1, 4, 5.
        QVERIFY(Module()->MovePages(ListSet({0}), 4));
        QCOMPARE(Texts(Document()), Numbered({2, 3, 1, 4, 5}));
        // Target 0 means the end of the document. The first page is now Page2, so it becomes the
        // last.
        QVERIFY(Module()->MovePages(ListSet({0}), 0));
        QCOMPARE(Texts(Document()), Numbered({3, 1, 4, 5, 2}));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(1).toInt(), 0);
    }

    void moveOfEveryPageDoesNothing()
    {
        QSignalSpy spy(Module(), &PageManageModule::SignalPagesMoved);
        // The "all" key overrides the list, so the whole document would move and no order could
        // change. The call answers true but sends no signal and leaves the document clean of
        // changes.
        QVERIFY(Module()->MovePages({{"all", true}, {"page_index_list", QVariantList{0}}}, 3));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!m_core->IsDirty());
        QCOMPARE(Texts(Document()), Numbered({1, 2, 3, 4, 5}));
    }

    void deletingEveryPageLeavesOneBlankPage()
    {
        QSignalSpy deleted(Module(), &PageManageModule::SignalPagesDeleted);
        QSignalSpy added(Module(), &PageManageModule::SignalPageAdded);
        // A document has to keep a page, so a blank one takes the place of the five. It keeps the
        // old height of 400 and is not announced as an added page.
        QVERIFY(Module()->DeletePages({{"all", true}}));
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(Document()->GetPageCount(), 1);
        QCOMPARE(Texts(Document()), QStringList{QString()});
        QCOMPARE(Document()->GetPageSize(0).height, 400.0f);

        // What was saved opens again.
        const QString path = m_dir.filePath(QStringLiteral("emptied.pdf"));
        QCOMPARE(m_core->SaveAs(path, false), 0);
        PdfDocument reloaded(true);
        QCOMPARE(reloaded.LoadFile(path.toUtf8().constData(), ""), 0);
        QCOMPARE(reloaded.GetPageCount(), 1);
    }

    void splitAndReverseReportTheirSets()
    {
        QSignalSpy split(Module(), &PageManageModule::SignalPagesSplitted);
        QSignalSpy reversed(Module(), &PageManageModule::SignalPagesReversed);
        // The cut at y 200 halves the last page. The page itself stays and its two pieces follow,
        // so five pages become seven; the first piece reads Page5 and the second is empty.
        QVERIFY(Module()->SplitPages(ListSet({4}), true, {QPointF(0, 200)}, {}));
        QCOMPARE(split.count(), 1);
        QCOMPARE(split.at(0).at(1).toBool(), true);
        QCOMPARE(Texts(Document()), (QStringList{"Page1", "Page2", "Page3", "Page4", "Page5", "Page5", ""}));
        QVERIFY(Module()->ReversePages({{"all", true}}));
        QCOMPARE(reversed.count(), 1);
        // The empty piece was the last page, so after the reversal it must be the first.
        QCOMPARE(Texts(Document()).first(), QString());
    }

    // A refused edit changes, resets and announces nothing.
    void failedEditsAnnounceNothing()
    {
        QSignalSpy deleted(Module(), &PageManageModule::SignalPagesDeleted);
        QSignalSpy moved(Module(), &PageManageModule::SignalPagesMoved);
        QSignalSpy added(Module(), &PageManageModule::SignalPageAdded);
        // Each call fails for a different reason: a page index beyond the five pages, a move
        // target beyond them, an empty page size, and a set that names no page.
        QVERIFY(!Module()->DeletePages(ListSet({9})));
        QVERIFY(!Module()->MovePages(ListSet({0}), 9));
        QVERIFY(!Module()->AddPage(2, QSizeF(0, 0)));
        QVERIFY(!Module()->RotatePages(QVariantMap(), true));
        QCOMPARE(deleted.count() + moved.count() + added.count(), 0);
        QVERIFY(!m_core->IsDirty());
        QCOMPARE(Texts(Document()), Numbered({1, 2, 3, 4, 5}));
    }

    void withoutDocumentEverythingAnswersFalse()
    {
        CPdfCore empty;
        PageManageModule* module = empty.GetPageManageModule();
        QSignalSpy spy(module, &PageManageModule::SignalPageAdded);
        const QVariantMap all{{"all", true}};
        QVERIFY(!module->RotatePages(all, false));
        QVERIFY(!module->ResizePages(all, QSizeF(100, 100)));
        QVERIFY(!module->DeletePages(all));
        QVERIFY(!module->AddPage(0, QSizeF(100, 100)));
        QVERIFY(!module->ClonePages(all, 0));
        QVERIFY(!module->SplitPages(all, false, {QPointF(0, 10)}, {}));
        // Uses a single page instead of the whole document, because moving every page counts as a
        // successful no-op when a document is open.
        QVERIFY(!module->MovePages(ListSet({0}), 1));
        QVERIFY(!module->ReversePages(all));
        QCOMPARE(spy.count(), 0);
    }
};

KVTEST_MAIN(PagesModuleTest)
#include "module_pages.moc"
