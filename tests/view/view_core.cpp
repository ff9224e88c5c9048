// The document view's operations: zoom and rotation normalisation, page steps in the two-page modes,
// the out-parameter questions answered before the emit returns, the render gate that opens by
// itself after a document is set up, the first page drawn before anything else is asked for, no page
// asked for by a view not yet shown, and pages that the checks after the first page find taken where
// the reader is.

#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "kvtest.h"
#include "pdffixtures.h"
#include "rendergate.h"
#include "textpropertypanel.h"
#include "viewfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

class ViewCore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_fivePages;
    QString m_manyPages;

    // Where the view starts: the first page it shows and how far down that page its top edge lies,
    // as a share of the page's height.
    struct Place
    {
        int page = 0;
        double down = 0;
    };
    static Place ReadPlace(const DisplayModule& display)
    {
        Place place;
        place.page = display.GetFirstVisiblePage();
        const QRect rect = display.GetPageLayoutRect(place.page);
        if (rect.height() > 0)
            place.down = double(display.GetVisibleRect().top() - rect.top()) / rect.height();
        return place;
    }

    // A fit-width view of the long document a third of the way down page 36 (its row, in a two-page
    // mode).
    static void OpenOnPage36(ViewFixture& fixture, const QString& path, int displayMode)
    {
        QCOMPARE(fixture.Open(
                     path,
                     QVariantMap{{QStringLiteral("zoom"), -2}, {QStringLiteral("displayMode"), displayMode}},
                     kUsableSize),
                 0);
        // The scroll bar comes with the first layout's range.
        QApplication::processEvents();
        CPdfWidget& view = fixture.View();
        DisplayModule* display = fixture.Core().GetDisplayModule();
        view.GotoPage(36);
        const QRect page = display->GetPageLayoutRect(36);
        display->ScrollTo(0, int((page.top() + page.height() / 3) / display->GetDevicePixelRatio()));
        QApplication::processEvents();
        const Place place = ReadPlace(*display);
        QCOMPARE(place.page, display->GetColumnCount() == 2 ? 35 : 36);
        QVERIFY2(std::abs(place.down - 1.0 / 3) < 0.01, qPrintable(QString::number(place.down)));
    }

    static constexpr QSize kUsableSize{934, 678};

private slots:
    void initTestCase()
    {
        m_fivePages = m_dir.filePath(QStringLiteral("five.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_fivePages, 5));
        m_manyPages = m_dir.filePath(QStringLiteral("many.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_manyPages, 200));
    }

    void withoutCoreIsInert()
    {
        CPdfWidget view;
        QCOMPARE(view.GetZoom(), 100.0f);
        QCOMPARE(view.GetDisplayMode(), 1);
        QVERIFY(!view.CanUndo());
        QVERIFY(!view.CanRedo());
        QVERIFY(view.GetSelectedText().isEmpty());
        view.SetZoom(300);
        view.GotoNextPage();
        QCOMPARE(view.GetZoom(), 100.0f);
    }

    // A viewport squeezed to a few pixels (a window rebuilt, a splitter dragged to the edge, a tab
    // moved between windows) and given its size back shows the same page at the same place.
    void readingPlaceSurvivesASqueezedViewport_data()
    {
        QTest::addColumn<QSize>("squeezed");
        QTest::addColumn<int>("displayMode");
        QTest::newRow("tiny") << QSize(10, 10) << 1;
        QTest::newRow("zero") << QSize(0, 0) << 1;
        QTest::newRow("no width") << QSize(0, 600) << 1;
        QTest::newRow("no height") << QSize(900, 0) << 1;
        QTest::newRow("narrow") << QSize(60, 600) << 1;
        QTest::newRow("low") << QSize(900, 20) << 1;
        QTest::newRow("wide and low") << QSize(1500, 40) << 1;
        QTest::newRow("a new widget's size") << QSize(100, 30) << 1;
        QTest::newRow("two-page scroll, tiny") << QSize(10, 10) << 3;
        QTest::newRow("single page, no width") << QSize(0, 600) << 0;
    }
    void readingPlaceSurvivesASqueezedViewport()
    {
        QFETCH(QSize, squeezed);
        QFETCH(int, displayMode);
        ViewFixture fixture;
        OpenOnPage36(fixture, m_manyPages, displayMode);
        if (QTest::currentTestFailed())
            return;
        CPdfWidget& view = fixture.View();
        DisplayModule* display = fixture.Core().GetDisplayModule();
        const QRect before = display->GetVisibleRect();
        const int page = view.GetCurrentPage();
        const float zoom = view.GetZoomPercent();
        QSignalSpy pageChanges(&view, &CPdfWidget::SignalCurrentPageChanged);

        view.resize(squeezed);
        QApplication::processEvents();
        // While squeezed the view still says where the reader is.
        QCOMPARE(view.GetCurrentPage(), page);
        view.resize(kUsableSize);
        QApplication::processEvents();
        QCOMPARE(view.GetCurrentPage(), page);
        QCOMPARE(display->GetVisibleRect(), before);
        QCOMPARE(view.GetZoomPercent(), zoom);
        QCOMPARE(pageChanges.count(), 0);
    }

    // A view resized in a fit mode lays the pages out at another scale: the same part of the page
    // stays at the top, narrower or wider (a tab moved to a window of another size goes through
    // this too).
    void fitResizeKeepsTheReadingPlace_data()
    {
        QTest::addColumn<QSize>("to");
        QTest::newRow("narrower") << QSize(460, 478);
        QTest::newRow("wider") << QSize(1400, 900);
    }
    void fitResizeKeepsTheReadingPlace()
    {
        QFETCH(QSize, to);
        ViewFixture fixture;
        OpenOnPage36(fixture, m_manyPages, 1);
        if (QTest::currentTestFailed())
            return;
        CPdfWidget& view = fixture.View();
        const float fit = view.GetZoomPercent();
        view.resize(to);
        QTRY_VERIFY(view.GetZoomPercent() != fit);
        QApplication::processEvents();
        const Place place = ReadPlace(*fixture.Core().GetDisplayModule());
        QCOMPARE(place.page, 36);
        QVERIFY2(std::abs(place.down - 1.0 / 3) < 0.05, qPrintable(QString::number(place.down)));
    }

    // What is done to the view while its viewport is squeezed holds once it has room again: a page
    // gone to is shown from its top; a turn or a zoom keeps the reading place.
    void squeezedViewportKeepsWhatWasDoneMeanwhile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("down");
        QTest::newRow("page gone to") << QStringLiteral("goto") << 1 << 80 << 0.0;
        QTest::newRow("page gone to, single page") << QStringLiteral("goto") << 0 << 80 << 0.0;
        QTest::newRow("turned") << QStringLiteral("rotate") << 1 << 36 << 1.0 / 3;
        QTest::newRow("zoomed") << QStringLiteral("zoom") << 1 << 36 << 1.0 / 3;
        QTest::newRow("zoomed, single page") << QStringLiteral("zoom") << 0 << 36 << 1.0 / 3;
    }
    void squeezedViewportKeepsWhatWasDoneMeanwhile()
    {
        QFETCH(QString, action);
        QFETCH(int, displayMode);
        QFETCH(int, page);
        QFETCH(double, down);
        ViewFixture fixture;
        OpenOnPage36(fixture, m_manyPages, displayMode);
        if (QTest::currentTestFailed())
            return;
        CPdfWidget& view = fixture.View();
        DisplayModule* display = fixture.Core().GetDisplayModule();

        view.resize(QSize(0, 0));
        QApplication::processEvents();
        if (action == QLatin1String("goto"))
            view.GotoPage(page);
        else if (action == QLatin1String("rotate"))
            view.SetRotation(90);
        else
            view.SetZoom(150);
        view.resize(kUsableSize);
        QApplication::processEvents();

        QCOMPARE(view.GetCurrentPage(), page);
        const Place place = ReadPlace(*display);
        QCOMPARE(place.page, page);
        QVERIFY2(std::abs(place.down - down) < 0.01, qPrintable(QString::number(place.down)));
    }

    void zoomNormalisation_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<float>("expected");
        QTest::newRow("zero is the smallest zoom") << 0.0f << 5.0f;
        QTest::newRow("below the smallest") << 2.0f << 5.0f;
        QTest::newRow("in range") << 150.0f << 150.0f;
        QTest::newRow("above the largest") << 10000.0f << 6400.0f;
        QTest::newRow("fit page") << -1.0f << -1.0f;
        QTest::newRow("fit width") << -2.0f << -2.0f;
        QTest::newRow("fit height") << -3.0f << -3.0f;
    }
    void zoomNormalisation()
    {
        QFETCH(float, zoom);
        QFETCH(float, expected);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        view.SetZoom(zoom);
        QCOMPARE(view.GetZoom(), expected);
        QVERIFY(!view.IsRenderEnabled());
        if (expected == -2.0f) {
            // Fit width: the page fills the viewport's width less the layout's margins.
            const float percent = view.GetZoomPercent();
            QVERIFY2(percent > 80 && percent < 130, qPrintable(QString::number(percent)));
        }
    }

    void firstPageAloneUntilItIsShown()
    {
        // Until the first visible page is drawn, nothing else is asked of the workers: not the page
        // after the visible ones, not any page's text. Once it is drawn, both are.
        auto gate = std::make_shared<RenderGate>();
        gate->Close();
        // The pages whose text was asked for, recorded from the text worker's thread.
        struct Extracted
        {
            std::mutex mutex;
            QVector<int> pages;
            QVector<int> Pages()
            {
                std::lock_guard<std::mutex> lock(mutex);
                return pages;
            }
        };
        auto extracted = std::make_shared<Extracted>();
        auto core = std::make_unique<CPdfCore>();
        QCOMPARE(core->Open(m_fivePages, QString()), 0);
        core->GetPageRender()->SetRenderFunction(RenderGate::Function(gate));
        core->GetTextRender()->SetExtractFunction([extracted](PdfDocument*, int pageIndex) {
            std::lock_guard<std::mutex> lock(extracted->mutex);
            extracted->pages.append(pageIndex + 1);
            return PdfPageTextPtr();
        });
        CPdfWidget view;
        // Opened whatever happens, before the view's core waits for its renderer.
        const RenderGate::Opener opener(*gate);
        view.resize(QSize(400, 300));
        view.show();
        view.SetupPdf(std::move(core), QVariantMap());
        CPdfCore& shown = *view.GetPdfCore();
        DisplayModule* display = shown.GetDisplayModule();
        QVERIFY(display->IsContinuousMode());
        QTRY_VERIFY(display->IsPageVisible(1));
        int next = 1;
        while (next <= 5 && display->IsPageVisible(next))
            ++next;
        QVERIFY(next <= 5);

        QTRY_COMPARE(gate->Pages(), QVector<int>{1});
        for (const PageRenderRequest& request : shown.GetPageRender()->GetQueuedRequests())
            QVERIFY(request.pageNo < next);
        QVERIFY(extracted->Pages().isEmpty());

        gate->Open();
        QTRY_VERIFY(gate->Pages().contains(next));
        QTRY_VERIFY(extracted->Pages().contains(1));
    }

    void hiddenViewAsksForPagesOnceShown()
    {
        // A view set up before its window shows it has a viewport of a stand-in size (its scroll area
        // lays it out at the show): the pages laid out for that size are not asked for, and once
        // shown the view asks for the pages it then shows, at the scale it shows them.
        RenderLog log;
        auto core = std::make_unique<CPdfCore>();
        QCOMPARE(core->Open(m_fivePages, QString()), 0);
        CPageRender* render = core->GetPageRender();
        render->SetRenderFunction(log.Recorder());
        CPdfWidget view;
        view.SetupPdf(std::move(core), {{QStringLiteral("zoom"), float(DisplayModule::FitWidth)}});
        DisplayModule* display = view.GetPdfCore()->GetDisplayModule();
        QCoreApplication::processEvents();
        QVERIFY(!view.viewport()->isVisible());
        QVERIFY(render->GetQueuedRequests().empty());
        QVERIFY(!render->IsBusy());
        QCOMPARE(log.Count(), 0);

        view.resize(QSize(600, 500));
        view.show();
        QTRY_VERIFY(log.Count() > 0);
        QTRY_VERIFY(display->IsFirstPageShown() && !render->IsBusy() && render->GetQueuedRequests().empty());
        int next = 1;
        while (next <= 5 && display->IsPageVisible(next))
            ++next;
        QVERIFY(next > 1);
        std::lock_guard<std::mutex> lock(log.mutex);
        QVector<int> pages;
        for (const RenderLog::Call& call : log.calls) {
            QCOMPARE(call.scale, display->GetScale());
            pages.append(call.pageNo);
        }
        // The pages shown, and after them the next one.
        QVERIFY(pages.contains(1));
        QVERIFY2(std::all_of(pages.begin(), pages.end(), [&](int page) { return page <= next; }),
                 qPrintable(QString::number(pages.last())));
    }

    void rereadPagesKeepTheReadingPlace()
    {
        // The whole-file checks run once the first page is drawn. This damaged file's table names
        // a stale page tree a page short; the checks read the file again and find the last page,
        // wider than the others: the view takes it, fitted anew, and the reader stays where they
        // were on their page.
        const QString path = m_dir.filePath(QStringLiteral("stale-tree.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PdfFixtures::StaleTreeBytes(40));
        file.close();
        auto gate = std::make_shared<RenderGate>();
        gate->Close();
        auto core = std::make_unique<CPdfCore>();
        QCOMPARE(core->Open(path, QString()), 0);
        core->GetPageRender()->SetRenderFunction(RenderGate::Function(gate));
        CPdfWidget view;
        const RenderGate::Opener opener(*gate);
        view.resize(kUsableSize);
        view.show();
        view.SetupPdf(std::move(core), QVariantMap{{QStringLiteral("zoom"), -2}});
        CPdfCore& shown = *view.GetPdfCore();
        QSignalSpy reread(&shown, &CPdfCore::SignalPagesReread);
        DisplayModule* display = shown.GetDisplayModule();
        QCOMPARE(display->GetPageCount(), 39);
        QApplication::processEvents();
        view.GotoPage(20);
        const QRect page = display->GetPageLayoutRect(20);
        display->ScrollTo(0, int((page.top() + page.height() / 3) / display->GetDevicePixelRatio()));
        QApplication::processEvents();
        QCOMPARE(ReadPlace(*display).page, 20);
        const int width = display->GetPageLayoutRect(20).width();

        gate->Open();
        QTRY_COMPARE(reread.count(), 1);
        QCOMPARE(display->GetPageCount(), 40);
        QVERIFY(display->GetPageLayoutRect(20).width() < width);
        QVERIFY(display->GetPageLayoutRect(40).width() > display->GetPageLayoutRect(20).width());
        const Place place = ReadPlace(*display);
        QCOMPARE(place.page, 20);
        QVERIFY2(std::abs(place.down - 1.0 / 3) < 0.01, qPrintable(QString::number(place.down)));
    }

    void sameZoomRestartsTheGateOnly()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        QTRY_VERIFY(view.IsRenderEnabled());
        QSignalSpy changed(&view, &CPdfWidget::SignalZoomPercentChanged);
        view.SetZoom(100);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!view.IsRenderEnabled());
        QTRY_VERIFY(view.IsRenderEnabled());
    }

    void rotationNormalisation_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("expected");
        QTest::newRow("negative quarter") << -90 << 270;
        QTest::newRow("beyond a turn") << 450 << 90;
        QTest::newRow("not a quarter") << 45 << 0;
        QTest::newRow("half turn") << 180 << 180;
        QTest::newRow("full turn") << 360 << 0;
    }
    void rotationNormalisation()
    {
        QFETCH(int, degrees);
        QFETCH(int, expected);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        fixture.View().SetRotation(degrees);
        QCOMPARE(fixture.View().GetRotation(), expected);
    }

    void pageStepsInTwoPageMode()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        view.SetDisplayMode(2, false);
        QCOMPARE(view.GetDisplayMode(), 2);
        view.GotoPage(3);
        QCOMPARE(view.GetCurrentPage(), 3);
        view.GotoPrevPage();
        QCOMPARE(view.GetCurrentPage(), 1);
        view.GotoPrevPage();
        QCOMPARE(view.GetCurrentPage(), 1);
        view.GotoNextPage();
        QCOMPARE(view.GetCurrentPage(), 3);
        view.GotoNextPage();
        QCOMPARE(view.GetCurrentPage(), 5);
        view.GotoNextPage();
        QCOMPARE(view.GetCurrentPage(), 5);
        // From the second page of a spread one step back is the first page, never page 0 or below.
        view.SetDisplayMode(3, false);
        view.GotoPage(2);
        QCOMPARE(view.GetCurrentPage(), 2);
        view.GotoPrevPage();
        QCOMPARE(view.GetCurrentPage(), 1);
    }

    void singlePageStepsStopAtTheEnds()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        view.SetDisplayMode(0, false);
        view.GotoPage(5);
        view.GotoNextPage();
        QCOMPARE(view.GetCurrentPage(), 5);
        view.GotoPage(1);
        view.GotoPrevPage();
        QCOMPARE(view.GetCurrentPage(), 1);
    }

    void queriesAnsweredBeforeTheEmitReturns()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        connect(&view, &CPdfWidget::SignalGetUserName, this,
                [](QString& name) { name = QStringLiteral("Ann"); });
        connect(&view, &CPdfWidget::SignalGetLinkProperty, this,
                [](const QVariantMap& oldInfo, QVariantMap& newInfo) {
                    newInfo = oldInfo;
                    newInfo[QStringLiteral("link_url")] = QStringLiteral("https://example.org");
                });

        CommentModule* comments = fixture.Core().GetCommentModule();
        QString name;
        emit comments->SignalGetUserName(name);
        QCOMPARE(name, QStringLiteral("Ann"));

        QVariantMap answer;
        emit fixture.Core().GetElementModule()->SignalGetLinkProperty(
            QVariantMap{{QStringLiteral("page"), 2}}, answer);
        QCOMPARE(answer.value(QStringLiteral("link_url")).toString(), QStringLiteral("https://example.org"));
        QCOMPARE(answer.value(QStringLiteral("page")).toInt(), 2);

        // Before the text panel was ever shown a new text gets the default style.
        QVariantMap style;
        emit comments->SignalGetTypewriterProperty(style);
        QCOMPARE(style, TextPropertyPanel::GetDefaultTextStyle());

        // The context menu's question about the display mode.
        view.SetDisplayMode(3, true);
        DisplayMode mode = -1;
        bool cover = false;
        emit view.GetContextMenu().SignalGetDisplayMode(mode, cover);
        QCOMPARE(mode, 3);
        QVERIFY(cover);
    }

    void moduleNotificationsReachTheWindow()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        QSignalSpy changed(&view, &CPdfWidget::SignalCommentChanged);
        QSignalSpy added(&view, &CPdfWidget::SignalCommentAdded);
        QSignalSpy show(&view, &CPdfWidget::SignalShowComments);
        CommentModule* comments = fixture.Core().GetCommentModule();
        emit comments->SignalCommentDeleted(1, PDFCORE_OBJECT_ID{});
        emit comments->SignalCommentChanged(1, PDFCORE_OBJECT_ID{});
        // A comment the document does not hold is no addition (view_editslots adds real ones).
        emit comments->SignalCommentAdded(1, PDFCORE_OBJECT_ID{});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(added.count(), 0);
        QCOMPARE(show.count(), 0);
    }

    void commentToolShowsComments()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        QSignalSpy show(&view, &CPdfWidget::SignalShowComments);
        view.SetCommentTool(0);
        QCOMPARE(show.count(), 0);
        view.SetCommentTool(9);
        QCOMPARE(show.count(), 1);
        QCOMPARE(view.GetCommentTool(), 9);
        view.StartEraser();
        QCOMPARE(show.count(), 2);
        QCOMPARE(view.GetCommentTool(), 9);
        QVERIFY(fixture.Core().GetCommentModule()->IsEraser());
    }

    void deleteAllLinksWithoutLinksLeavesTheDocumentClean()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        QVERIFY(!fixture.View().DeleteAllLinks());
        QVERIFY(!fixture.Core().IsDirty());
    }

    // Opened without a zoom, a large page still gets its sharp tiles once the gate opens by itself.
    void gateOpensAfterSetupWithoutZoom()
    {
        PdfFixtures::Spec spec;
        spec.pageSize = QSizeF(4000, 4000);
        const QString path = m_dir.filePath(QStringLiteral("large.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        RenderLog log;
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path, QVariantMap(), QSize(800, 600), &log), 0);
        CPdfWidget& view = fixture.View();
        QVERIFY(fixture.Core().GetDisplayModule()->GetPageTileLevel(1) > 0);
        QVERIFY(!view.IsRenderEnabled());
        view.viewport()->repaint();
        // Generous waits: the gate's 500 ms and the first tiles can take seconds on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(view.IsRenderEnabled(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(log.TileCalls(spec.pageSize) > 0, 30000);
    }
};

KVTEST_MAIN(ViewCore)
#include "view_core.moc"
