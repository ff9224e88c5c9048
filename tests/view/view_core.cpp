// The document view's operations: zoom and rotation normalisation, page steps in the two-page modes,
// the out-parameter questions answered before the emit returns, the render gate that opens by
// itself after a document is set up, and the first page drawn before anything else is asked for.

#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "kvtest.h"
#include "pdffixtures.h"
#include "textpropertypanel.h"
#include "viewfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <condition_variable>
#include <memory>
#include <mutex>

class ViewCore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_fivePages;

private slots:
    void initTestCase()
    {
        m_fivePages = m_dir.filePath(QStringLiteral("five.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_fivePages, 5));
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
        struct Gate
        {
            std::mutex mutex;
            std::condition_variable opened;
            bool open = false;
            QVector<int> rendered;
            QVector<int> extracted;
            QVector<int> Rendered()
            {
                std::lock_guard<std::mutex> lock(mutex);
                return rendered;
            }
            QVector<int> Extracted()
            {
                std::lock_guard<std::mutex> lock(mutex);
                return extracted;
            }
            void Open()
            {
                std::lock_guard<std::mutex> lock(mutex);
                open = true;
                opened.notify_all();
            }
        };
        auto gate = std::make_shared<Gate>();
        auto core = std::make_unique<CPdfCore>();
        QCOMPARE(core->Open(m_fivePages, QString()), 0);
        core->GetPageRender()->SetRenderFunction([gate](int pageNo, float scale, int, const QRectF& clip) {
            std::unique_lock<std::mutex> lock(gate->mutex);
            gate->rendered.append(pageNo);
            gate->opened.wait(lock, [&] { return gate->open; });
            QImage image(std::max(1, int(clip.width() * scale)), std::max(1, int(clip.height() * scale)),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            return image;
        });
        core->GetTextRender()->SetExtractFunction([gate](PdfDocument*, int pageIndex) {
            std::lock_guard<std::mutex> lock(gate->mutex);
            gate->extracted.append(pageIndex + 1);
            return PdfPageTextPtr();
        });
        CPdfWidget view;
        // Opened whatever happens, before the view's core waits for its renderer.
        const std::unique_ptr<Gate, void (*)(Gate*)> opener(gate.get(), [](Gate* g) { g->Open(); });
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

        QTRY_COMPARE(gate->Rendered(), QVector<int>{1});
        for (const PageRenderRequest& request : shown.GetPageRender()->GetQueuedRequests())
            QVERIFY(request.pageNo < next);
        QVERIFY(gate->Extracted().isEmpty());

        gate->Open();
        QTRY_VERIFY(gate->Rendered().contains(next));
        QTRY_VERIFY(gate->Extracted().contains(1));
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
