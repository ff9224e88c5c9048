// The side pages of a document window: the Thumbnails page lists the pages once it is first
// shown, goes to a clicked page and follows the view's page and rotation; the Properties page is
// made when its pane first shows. (The Bookmarks page has suites of its own, sidebar_bookmark*.)
#include "cpagerender.h"
#include "cpdfcore.h"
#include "cskinmgr.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "kvtest.h"
#include "panel/imagetoolbar.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "rendergate.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"
#include "sidebar/imageproperty.h"
#include "sidebar/propertypage.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <oxapplication.h>

#include <QAction>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace WindowFixture;

namespace {

// Calls a function as each paint of the widgets it watches begins.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<void()> onPaint) : m_onPaint(std::move(onPaint)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_onPaint();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onPaint;
};

} // namespace

class TestWindowSidePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void thumbnailsBuiltOnTheFirstShowOnly_data();
    void thumbnailsBuiltOnTheFirstShowOnly();
    void thumbnailsWaitForTheViewsFirstPage();
    void firstPaintShowsTheThumbnails_data();
    void firstPaintShowsTheThumbnails();
    void thumbnailClickGoesToThePage();
    void viewPageSelectsTheThumbnail();
    void thumbnailsTurnWithTheView();
    void sidePagesOpenWithoutMovingTheSplitter_data();
    void sidePagesOpenWithoutMovingTheSplitter();
    void leftPagesShareTheFrame_data();
    void leftPagesShareTheFrame();
    void propertiesFromTheImageToolbarKeepTheZoom_data();
    void propertiesFromTheImageToolbarKeepTheZoom();
    void propertiesPageMadeWhenFirstShown_data();
    void propertiesPageMadeWhenFirstShown();

private:
    MainBox* OpenWindow(const QString& name, const QVariantMap& options = QVariantMap());

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

void TestWindowSidePages::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("five.pdf")), 5));
    // A page with a picture on it, put there through the engine.
    PDFCORE_INIT_INFO engine{};
    QCOMPARE(PDFCORE_Init(&engine), 1);
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(m_dir.filePath(QStringLiteral("five.pdf")).toUtf8().constData(), ""), 0);
    QImage picture(40, 30, QImage::Format_RGBA8888);
    picture.fill(Qt::red);
    PdfBitmapPtr bitmap(PDFCORE_CreateBitmapFromData(picture.width(), picture.height(), PDFCORE_BITMAP_RGBA,
                                                     picture.constBits(), picture.bytesPerLine()));
    QVERIFY(bitmap && doc.AddImage(0, bitmap.get(), {200, 300, 400, 450}) != 0);
    QCOMPARE(doc.Save(m_dir.filePath(QStringLiteral("picture.pdf")).toUtf8().constData()), 0);
}

void TestWindowSidePages::cleanup()
{
    m_parent.reset();
}

MainBox* TestWindowSidePages::OpenWindow(const QString& name, const QVariantMap& options)
{
    m_parent = MakeParent();
    int error = -1;
    return Open(m_parent.get(), m_dir.filePath(name), error, options);
}

void TestWindowSidePages::thumbnailsBuiltOnTheFirstShowOnly_data()
{
    // The side page a window opens with: -1 none, 1 Bookmarks.
    QTest::addColumn<int>("leftSideIndex");
    QTest::newRow("left side page closed") << -1;
    QTest::newRow("bookmarks open") << 1;
}

void TestWindowSidePages::thumbnailsBuiltOnTheFirstShowOnly()
{
    QFETCH(int, leftSideIndex);
    MainBox* window =
        OpenWindow(QStringLiteral("five.pdf"),
                   {{QStringLiteral("pageIndex"), 2}, {QStringLiteral("leftSideIndex"), leftSideIndex}});
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 3);
    QTest::qWait(0);
    // Nothing shows thumbnails: no model, no list rows, and no thumbnail asked for or drawn.
    CThumbListView* list = ui.thumbnailPage->GetListView();
    QVERIFY(!list->model());
    QVERIFY(window->findChildren<CThumbListModel*>().isEmpty());
    QVERIFY(ui.pdfWidget->GetPdfCore()->GetThumbRender()->GetQueuedRequests().empty());
    QCOMPARE(ui.pdfWidget->GetPdfCore()->GetThumbRender()->GetCachedThumbCount(), 0);

    ui.buttonThumbnail->click();
    QCOMPARE(ui.sideWidgetLeft->currentWidget(), ui.thumbnailPage);
    QTRY_VERIFY(list->model());
    QCOMPARE(list->model(), ui.thumbnailPage->GetModel());
    QCOMPARE(list->model()->rowCount(), 5);
    // The list starts at the view's page, and saying so does not move the view.
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(ui.pdfWidget->GetCurrentPage(), 3);
    // Rows drawn ask for their pictures, which come from the renderer.
    QTRY_VERIFY(!list->model()->index(2, 0).data(CThumbListModel::kImageRole).value<QImage>().isNull());

    // Closing and showing the page again keeps the one model.
    ui.buttonThumbnail->click();
    QVERIFY(!ui.sideWidgetLeft->isVisible());
    ui.buttonThumbnail->click();
    QCOMPARE(window->findChildren<CThumbListModel*>().size(), 1);
    QCOMPARE(list->model()->rowCount(), 5);
}

void TestWindowSidePages::thumbnailsWaitForTheViewsFirstPage()
{
    // The view's page renders are held until released, as a slow first page would be.
    auto gate = std::make_shared<RenderGate>();
    gate->Close();
    auto core = std::make_unique<CPdfCore>();
    QCOMPARE(core->Open(m_dir.filePath(QStringLiteral("five.pdf")), QString()), 0);
    core->GetPageRender()->SetRenderFunction(RenderGate::Function(gate));
    QWidget window;
    // A failed check must not leave the view's worker waiting while the window closes.
    const RenderGate::Opener release(*gate);
    auto* layout = new QHBoxLayout(&window);
    auto* page = new ThumbnailPage(&window);
    auto* view = new CPdfWidget(&window);
    layout->addWidget(page);
    layout->addWidget(view, 1);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->SetupPdf(std::move(core), QVariantMap());
    CPdfCore* shown = view->GetPdfCore();
    QElapsedTimer held;
    held.start();
    page->SetModel(shown);
    // The list has its rows, laid out, at once: the window's next paint shows the tiles.
    CThumbListView* list = page->GetListView();
    QVERIFY(list->model());
    QCOMPARE(list->model()->rowCount(), 5);
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(0, 0))));
    QTRY_VERIFY(shown->GetPageRender()->IsBusy());

    // While the first page is being drawn no thumbnail is queued or drawn: they would hold the
    // engine. A first page that never comes holds them for half a second (a coarse timer may end up
    // to 5 % early), then the other pages' thumbnails are drawn anyway.
    CThumbRender* thumbs = shown->GetThumbRender();
    const int heldMs = CThumbRender::kViewWaitMs * 95 / 100;
    QDeadlineTimer limit(10000);
    while (thumbs->GetCachedThumbCount() == 0 && !limit.hasExpired()) {
        if (held.elapsed() < heldMs)
            QCOMPARE(thumbs->GetQueuedRequests().size(), size_t(0));
        QTest::qWait(10);
    }
    QVERIFY(thumbs->GetCachedThumbCount() > 0);
    QVERIFY2(held.elapsed() >= heldMs, qPrintable(QString::number(held.elapsed())));

    // The first page's thumbnail comes once the view's page arrives.
    gate->Open();
    QTRY_VERIFY(!list->model()->index(0, 0).data(CThumbListModel::kImageRole).value<QImage>().isNull());
}

void TestWindowSidePages::firstPaintShowsTheThumbnails_data()
{
    // The page (0-based) whose thumbnail the worker is still drawing at the first paint; -1 none.
    // The worker draws the top of the list first: the late one is the lowest tile in sight.
    QTest::addColumn<int>("lateIndex");
    QTest::newRow("every thumbnail ready") << -1;
    QTest::newRow("the lowest thumbnail late") << 2;
}

void TestWindowSidePages::firstPaintShowsTheThumbnails()
{
    QFETCH(int, lateIndex);
    auto core = std::make_unique<CPdfCore>();
    QCOMPARE(core->Open(m_dir.filePath(QStringLiteral("five.pdf")), QString()), 0);
    // The worker draws flat sheets; the late page waits until released.
    std::mutex mutex;
    std::condition_variable released;
    bool late = true;
    core->GetThumbRender()->SetRenderFunction([&](PdfDocument* document, int pageIndex, float scale) {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [&] { return pageIndex != lateIndex || !late; });
        const PDFCORE_PAGE_SIZE size = document->GetPageSize(pageIndex);
        QImage sheet(qRound(size.width * scale), qRound(size.height * scale), QImage::Format_RGBX8888);
        sheet.fill(Qt::lightGray);
        return sheet;
    });
    const auto release = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        late = false;
        released.notify_all();
    };
    // As a tab page of a window on screen: made hidden, shown with its document set up.
    auto parent = MakeParent();
    // A failed check must not leave the worker waiting while the window closes.
    const auto releaseAtEnd = qScopeGuard(release);
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    auto* window = new QWidget(parent.get());
    auto* layout = new QHBoxLayout(window);
    auto* page = new ThumbnailPage(window);
    auto* view = new CPdfWidget(window);
    layout->addWidget(page);
    layout->addWidget(view, 1);
    window->setGeometry(parent->rect());
    view->SetupPdf(std::move(core), QVariantMap());
    CPdfCore* shown = view->GetPdfCore();
    page->SetModel(shown);
    CThumbListView* list = page->GetListView();
    QVERIFY(!list->model());

    // What the list's paints show: at the first, its tiles in sight and which of them have
    // pictures; at each, which tiles have them.
    struct Paints
    {
        int count = 0;
        QList<int> tiles;
        QList<int> pictures;
        QList<int> latest;
    } paints;
    CThumbRender* thumbs = shown->GetThumbRender();
    PaintWatch watch([&] {
        auto* model = qobject_cast<CThumbListModel*>(list->model());
        paints.latest.clear();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            if (!list->viewport()->rect().intersects(list->visualRect(model->index(row, 0))))
                continue;
            if (paints.count == 0)
                paints.tiles << row;
            if (!thumbs->GetThumb(model->GetPageId(row)).isNull())
                paints.latest << row;
        }
        if (paints.count++ == 0)
            paints.pictures = paints.latest;
    });
    list->viewport()->installEventFilter(&watch);
    window->show();
    // The GUI thread is busy making the window while the view draws the first page and the worker
    // the thumbnails: it handles no event until those that can be ready are.
    QDeadlineTimer limit(10000);
    const auto thumbsReady = [&] {
        auto* model = qobject_cast<CThumbListModel*>(list->model());
        if (!model)
            return false;
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool inSight = list->viewport()->rect().intersects(list->visualRect(model->index(row, 0)));
            if (inSight && row != lateIndex && thumbs->GetThumb(model->GetPageId(row)).isNull())
                return false;
        }
        return true;
    };
    while (!thumbsReady() && !limit.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QVERIFY(thumbsReady());
    QTRY_VERIFY(paints.count > 0);

    // The first paint shows the laid-out tiles, the first page's thumbnail (shrunk from the view's
    // picture) and every other one the worker had drawn.
    QVERIFY(paints.tiles.size() >= 2);
    QCOMPARE(paints.tiles.first(), 0);
    QVERIFY(lateIndex < 0 || paints.tiles.last() == lateIndex);
    QList<int> expected = paints.tiles;
    expected.removeAll(lateIndex);
    QCOMPARE(paints.pictures, expected);
    const PDFCORE_OBJECT_ID firstPage = qobject_cast<CThumbListModel*>(list->model())->GetPageId(0);
    QVERIFY(thumbs->GetThumb(firstPage).pixelColor(0, 0) != QColor(Qt::lightGray));

    // A thumbnail that was not ready comes when it is drawn.
    release();
    QTRY_COMPARE(paints.latest, paints.tiles);
}

void TestWindowSidePages::thumbnailClickGoesToThePage()
{
    MainBox* window = OpenWindow(QStringLiteral("five.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CThumbListView* list = ui.thumbnailPage->GetListView();
    // The window opens on the Thumbnails page.
    QVERIFY(list->isVisible());
    QTRY_VERIFY(list->model());
    QCOMPARE(list->model()->rowCount(), 5);
    QCOMPARE(list->currentIndex().row(), 0);

    const QModelIndex fourth = list->model()->index(3, 0);
    list->scrollTo(fourth);
    const QRect tile = list->visualRect(fourth);
    QVERIFY(list->viewport()->rect().contains(tile.center()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 4);
    QCOMPARE(list->currentIndex().row(), 3);
}

void TestWindowSidePages::viewPageSelectsTheThumbnail()
{
    MainBox* window = OpenWindow(QStringLiteral("five.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CThumbListView* list = ui.thumbnailPage->GetListView();
    QTRY_VERIFY(list->model());
    QSignalSpy chosen(ui.thumbnailPage, &ThumbnailPage::SignalCurrentChanged);
    ui.pdfWidget->GotoPage(5);
    QTRY_COMPARE(list->currentIndex().row(), 4);
    QCOMPARE(ui.thumbnailPage->GetCurrentPage(), 5);
    // The last tile is brought into sight, and following the view is not a choice of the user.
    QVERIFY(list->viewport()->rect().intersects(list->visualRect(list->currentIndex())));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(ui.pdfWidget->GetCurrentPage(), 5);

    // A page change while the page is closed is caught up when it is shown again.
    ui.buttonThumbnail->click();
    ui.pdfWidget->GotoPage(2);
    QTRY_COMPARE(ui.thumbnailPage->GetCurrentPage(), 2);
    ui.buttonThumbnail->click();
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(chosen.count(), 0);
}

void TestWindowSidePages::thumbnailsTurnWithTheView()
{
    MainBox* window = OpenWindow(QStringLiteral("five.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CThumbListView* list = ui.thumbnailPage->GetListView();
    QTRY_VERIFY(list->model());
    const auto tile = [list] { return list->visualRect(list->model()->index(0, 0)).size(); };
    QVERIFY(tile().height() > tile().width());
    ui.actionRotateRight->trigger();
    QTRY_VERIFY(tile().width() > tile().height());
    ui.actionRotateLeft->trigger();
    QTRY_VERIFY(tile().height() > tile().width());
}

void TestWindowSidePages::sidePagesOpenWithoutMovingTheSplitter_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("bookmarks") << 1;
    QTest::newRow("comments") << 2;
    QTest::newRow("attachments") << 3;
}

void TestWindowSidePages::sidePagesOpenWithoutMovingTheSplitter()
{
    // A side page is made the first time it is opened; its minimum width then counts in the pane's,
    // and a page wider than the pane would push the splitter and shift the view under the reader.
    QFETCH(int, index);
    MainBox* window = OpenWindow(QStringLiteral("five.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(ui.sideWidgetLeft->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<int> sizes = ui.splitter->sizes();
    const QRect view = ui.pdfWidget->geometry();

    QPushButton* const buttons[] = {ui.buttonThumbnail, ui.buttonBookmark, ui.buttonComment,
                                    ui.buttonAttachment};
    buttons[index]->click();
    QCOMPARE(ui.sideWidgetLeft->currentIndex(), index);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(ui.splitter->sizes(), sizes);
    QCOMPARE(ui.pdfWidget->geometry(), view);

    // Back to the thumbnails and once more to the page: nothing moves either.
    ui.buttonThumbnail->click();
    buttons[index]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(ui.splitter->sizes(), sizes);
}

void TestWindowSidePages::leftPagesShareTheFrame_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("light") << QStringLiteral("Light");
    QTest::newRow("dark") << QStringLiteral("Dark");
}

// The skins draw the side pages' title and close button by their object names: every left page
// builds them the same way, so the Thumbnails page looks like the others.
void TestWindowSidePages::leftPagesShareTheFrame()
{
    QFETCH(QString, skin);
    MainBox* window = OpenWindow(QStringLiteral("five.pdf"));
    QVERIFY(window);
    m_parent->setStyleSheet(CSkinMgr::BuildStyleSheet(skin, QStringLiteral("kv")));
    const MainBoxUi& ui = window->UiForTest();
    const struct
    {
        QPushButton* button;
        const char* title;
        QMargins margins;
    } pages[] = {{ui.buttonBookmark, "Bookmarks", QMargins(16, 10, 10, 10)},
                 {ui.buttonThumbnail, "Thumbnails", QMargins(10, 10, 10, 10)},
                 {ui.buttonComment, "Annotations", QMargins(10, 10, 10, 10)},
                 {ui.buttonAttachment, "Attachments", QMargins(10, 10, 10, 10)}};
    QImage bookmarksClose;
    for (const auto& page : pages) {
        if (ui.sideWidgetLeft->isVisible() && page.button->isChecked())
            page.button->click(); // the thumbnails are shown at first: a click would hide them
        page.button->click();
        QWidget* shown = ui.sideWidgetLeft->currentWidget();
        QVERIFY2(shown && shown->isVisible(), page.title);
        auto* title = shown->findChild<QLabel*>(QStringLiteral("page_title"));
        auto* close = shown->findChild<QPushButton*>(QStringLiteral("page_close"));
        QVERIFY2(title && close, page.title);
        QCOMPARE(title->text(), QLatin1String(page.title));
        QCOMPARE(title->minimumWidth(), 180);
        QCOMPARE(title->alignment(), Qt::AlignBottom);
        QCOMPARE(close->size(), QSize(24, 24));
        QCOMPARE(close->toolTip(), QStringLiteral("Close"));
        auto* layout = qobject_cast<QVBoxLayout*>(shown->layout());
        QVERIFY2(layout, page.title);
        QCOMPARE(layout->contentsMargins(), page.margins);
        QCOMPARE(layout->spacing(), 10);
        // Drawn by the skin as the Bookmarks page's is.
        const QImage picture = close->grab().toImage();
        if (bookmarksClose.isNull())
            bookmarksClose = picture;
        else
            QVERIFY2(picture == bookmarksClose, page.title);
    }
    // The Thumbnails page's close button closes the side stack.
    ui.buttonThumbnail->click();
    QVERIFY(ui.sideWidgetLeft->isVisible());
    ui.thumbnailPage->findChild<QPushButton*>(QStringLiteral("page_close"))->click();
    QTRY_VERIFY(!ui.sideWidgetLeft->isVisible());
}

void TestWindowSidePages::propertiesFromTheImageToolbarKeepTheZoom_data()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("100 percent") << 100.f;
    QTest::newRow("fit width") << -2.f;
    QTest::newRow("fit page") << -1.f;
}

void TestWindowSidePages::propertiesFromTheImageToolbarKeepTheZoom()
{
    // The reader asks for the selected picture's properties to change it: the page with the picture
    // stays as large as it was, whatever the zoom setting (a fit rule gives way to the size it gave).
    QFETCH(float, zoom);
    MainBox* window = OpenWindow(QStringLiteral("picture.pdf"), {{QStringLiteral("zoom"), zoom}});
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CPdfWidget* view = ui.pdfWidget;
    QVERIFY(!ui.sideWidgetRight->isVisible());
    QCOMPARE(view->GetZoom(), zoom);
    CPdfCore* core = view->GetPdfCore();
    window->HandleToolID(0);
    QTRY_VERIFY(ui.buttonEditAll->isChecked());
    // A click on the picture selects it and brings its toolbar.
    const QPoint picture =
        core->GetDisplayModule()->PageRectToViewport(1, QRectF(200, 300, 200, 150)).center().toPoint();
    QVERIFY(view->viewport()->rect().contains(picture));
    QTest::mouseMove(view->viewport(), picture);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, picture);
    QTRY_VERIFY(core->GetElementModule()->HasSelectedElement());
    QWidget* toolbar = nullptr;
    QTRY_VERIFY((toolbar = view->findChild<ImageToolbar*>()) && toolbar->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const float percent = view->GetZoomPercent();
    const QSize page = core->GetDisplayModule()->GetPageLayoutSize(1);

    auto* properties = toolbar->findChild<QAbstractButton*>(QStringLiteral("tool_property"));
    QVERIFY(properties);
    properties->click();
    QTRY_VERIFY(ui.sideWidgetRight->isVisible() && ui.GetPropertyPage()->isVisible());
    QTRY_VERIFY(!toolbar->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(view->GetZoomPercent(), percent);
    QCOMPARE(core->GetDisplayModule()->GetPageLayoutSize(1), page);
    QVERIFY(core->GetElementModule()->HasSelectedElement());
}

void TestWindowSidePages::propertiesPageMadeWhenFirstShown_data()
{
    // How the reader first reaches the properties pane; the window opens with it closed unless it
    // was left open.
    QTest::addColumn<QString>("way");
    QTest::newRow("side bar button") << QStringLiteral("button");
    QTest::newRow("left open at the last close") << QStringLiteral("left open");
    QTest::newRow("picture selected before the pane opens") << QStringLiteral("selection");
    QTest::newRow("right bar hidden with the pane open, then shown") << QStringLiteral("bar");
}

void TestWindowSidePages::propertiesPageMadeWhenFirstShown()
{
    QFETCH(QString, way);
    const bool leftOpen = way == QLatin1String("left open");
    const bool bar = way == QLatin1String("bar");
    MainBox* window = OpenWindow(
        QStringLiteral("picture.pdf"),
        {{QStringLiteral("rightSideIndex"), leftOpen || bar ? 0 : -1}, {QStringLiteral("rightSide"), !bar}});
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QCOMPARE(ui.sideWidgetRight->isVisible(), leftOpen);
    // A pane never shown has no page behind it.
    QCOMPARE(ui.propertyPage != nullptr, leftOpen);
    CPdfWidget* view = ui.pdfWidget;
    if (way == QLatin1String("selection")) {
        window->HandleToolID(0);
        QTRY_VERIFY(ui.buttonEditAll->isChecked());
        const QPoint picture = view->GetPdfCore()
                                   ->GetDisplayModule()
                                   ->PageRectToViewport(1, QRectF(200, 300, 200, 150))
                                   .center()
                                   .toPoint();
        QTest::mouseMove(view->viewport(), picture);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, picture);
        QTRY_VERIFY(view->GetPdfCore()->GetElementModule()->HasSelectedElement());
        QTest::qWait(0);
        QVERIFY(!ui.propertyPage);
    }
    if (bar) {
        QVERIFY(!ui.sidebarRight->isVisible());
        ui.sideRight->click();
    } else if (!leftOpen) {
        ui.buttonProperty->click();
    }

    QVERIFY(ui.sideWidgetRight->isVisible());
    PropertyPage* page = ui.propertyPage;
    QVERIFY(page);
    QCOMPARE(ui.sideWidgetRight->currentWidget(), page);
    QVERIFY(page->isVisible());
    auto* title = page->findChild<QLabel*>(QStringLiteral("page_title"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Properties"));
    // It shows the element selected before it was made.
    QCOMPARE(page->GetStack()->currentWidget(), way == QLatin1String("selection")
                                                    ? static_cast<QWidget*>(page->GetImagePanel())
                                                    : page->GetStack()->widget(0));
    // Its close button closes the pane.
    page->findChild<QPushButton*>(QStringLiteral("page_close"))->click();
    QTRY_VERIFY(!ui.sideWidgetRight->isVisible());
    QCOMPARE(ui.propertyPage, page);
}

KVTEST_MAIN_APP(TestWindowSidePages, OxApplication)
#include "window_sidepages.moc"
