// The document view's operations: zoom and rotation normalisation, page steps in the two-page modes,
// the out-parameter questions answered before the emit returns, and the render gate that opens by
// itself after a document is set up.

#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "kvtest.h"
#include "pdffixtures.h"
#include "textpropertypanel.h"
#include "viewfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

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
