// A page that takes many seconds to draw: while its render holds the document, the window goes on
// answering (timers run, the thumbnails and the view move to another page, tabs switch, the pointer
// moves over the page, menus open), closing its tab or releasing the window's documents as the
// program's end does stops the render at once, and a page that does finish drawing is shown.

#include "kvtest.h"
#include "pdffixtures.h"
#include "shellfixture.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <cmainviewmanager.h>
#include <cpagerender.h>
#include <cpdfcore.h>
#include <cpdfwidget.h>
#include <ctabbar.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>
#include <pdfdocument.h>
#include <sidebar/cthumblistview.h>
#include <sidebar/thumbnailpage.h>

namespace {

// Enough triangles that the first page takes well over ten seconds to draw: a step that waited for
// the document would end only after its render. The steps are checked against the render, not
// against a clock, so a loaded machine makes no difference.
constexpr int kSlowShapes = 500000;
// Only a bound for a wait that a fault would make endless.
constexpr int kWaitMs = 60000;

MainBox* OpenBox(MainView& window, const QString& path)
{
    int error = -1;
    window.SlotOpenFile(error, {{QStringLiteral("path"), path}}, true);
    return qobject_cast<MainBox*>(window.TabBar()->GetTabItem(window.TabBar()->GetCount() - 1).widget);
}

void ShowWindow(MainView& window)
{
    window.resize(1280, 800);
    window.show();
}

// A right-click in the middle of the view, as the pointer's button gives it.
void RightClick(QWidget* viewport)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, viewport->rect().center(),
                            viewport->mapToGlobal(viewport->rect().center()));
    QApplication::sendEvent(viewport, &click);
}

CPageRender* PageRender(MainBox* box)
{
    return box->UiForTest().pdfWidget->GetPdfCore()->GetPageRender();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Whether a zero timer posted now runs on the GUI thread.
bool TimerAnswers()
{
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    return QTest::qWaitFor([&] { return answered; }, kWaitMs);
}

// The view renderer's slow render, watched from the moment the worker draws it: whether it is still
// going (no request was worked off since) and, once it ended, whether it stored its picture.
class RenderWatch
{
public:
    explicit RenderWatch(CPageRender* render) : m_render(render)
    {
        QObject::connect(
            render, &CPageRender::SignalPageRendered, &m_context,
            [this] {
                // On the worker's thread, as the request is worked off (stopped or drawn).
                if (!m_ended.exchange(true))
                    m_storedAtEnd = m_render->GetCachedImageCount();
            },
            Qt::DirectConnection);
    }

    // Waits until the worker has taken the page off the queue and draws it.
    bool WaitForRender()
    {
        if (!QTest::qWaitFor([this] { return m_render->IsBusy() && m_render->GetQueuedRequests().empty(); },
                             kWaitMs))
            return false;
        m_storedAtStart = m_render->GetCachedImageCount();
        m_ended = false;
        return true;
    }
    bool StillDrawing() const { return !m_ended; }
    // The render ended without storing its picture: it was stopped, not waited for.
    bool StoppedWithoutPicture() const { return m_ended && m_storedAtEnd == m_storedAtStart; }

private:
    CPageRender* m_render;
    QObject m_context;
    std::atomic<bool> m_ended{false};
    std::atomic<int> m_storedAtStart{-1};
    std::atomic<int> m_storedAtEnd{-1};
};

// Closes every popup menu that comes up while alive and counts them.
class MenuCloser
{
public:
    MenuCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ++m_shown;
                menu->close();
            }
        });
        m_timer.start(20);
    }
    int Shown() const { return m_shown; }

private:
    QTimer m_timer;
    int m_shown = 0;
};

} // namespace

class ShellSlowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellFixture::Prepare();
        PDFCORE_INIT_INFO engine{};
        QCOMPARE(PDFCORE_Init(&engine), 1);
        QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QStringLiteral("plain.pdf")), 3));
        QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("slow.pdf")),
                          PdfFixtures::SlowPageBytes(kSlowShapes, 2)));
        QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("short.pdf")), PdfFixtures::SlowPageBytes(20000, 1)));
        QVERIFY(
            WriteFile(m_dir.filePath(QStringLiteral("seconds.pdf")), PdfFixtures::SlowPageBytes(150000, 1)));
    }

    void windowAnswersWhileThePageDraws()
    {
        MainView window;
        ShowWindow(window);
        MainBox* plain = OpenBox(window, m_dir.filePath(QStringLiteral("plain.pdf")));
        QVERIFY(plain);

        // The window opens while its first page is drawn (the form strip asks about the fields).
        // Each step below must be answered while that render still goes on.
        MainBox* slow = OpenBox(window, m_dir.filePath(QStringLiteral("slow.pdf")));
        QVERIFY(slow);
        QTRY_COMPARE_WITH_TIMEOUT(window.CurrentPageWidget(), slow, kWaitMs);
        RenderWatch render(PageRender(slow));
        QVERIFY(render.WaitForRender());
        QPointer<MainBox> watched(slow);
        const MainBoxUi& ui = slow->UiForTest();
        CThumbListView* list = ui.thumbnailPage->GetListView();

        QVERIFY(TimerAnswers());
        QVERIFY2(render.StillDrawing(), "a timer");

        // The thumbnails list the pages and follow the view to page 2 while page 1 still draws.
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && list->model() && list->model()->rowCount() == 3,
                                 kWaitMs);
        ui.pdfWidget->GotoPage(2);
        QTRY_COMPARE_WITH_TIMEOUT(ui.pdfWidget->GetCurrentPage(), 2, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(list->currentIndex().row(), 1, kWaitMs);
        QVERIFY2(render.StillDrawing(), "going to page 2");
        // A click on a thumbnail takes the view back.
        const QModelIndex first = list->model()->index(0, 0);
        list->scrollTo(first);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(first).center());
        QTRY_COMPARE_WITH_TIMEOUT(ui.pdfWidget->GetCurrentPage(), 1, kWaitMs);
        QVERIFY2(render.StillDrawing(), "clicking the first thumbnail");

        // The pointer over the page (links and text under it are looked up) and a scroll wheel turn.
        QWidget* viewport = ui.pdfWidget->viewport();
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(viewport, QPoint(viewport->width() * i / 6, viewport->height() / 2));
        QVERIFY2(render.StillDrawing(), "moving the pointer over the page");

        // Another tab and back.
        window.TabBar()->SetCurrentIndex(0);
        QTRY_COMPARE_WITH_TIMEOUT(window.CurrentPageWidget(), plain, kWaitMs);
        window.TabBar()->SetCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(window.CurrentPageWidget(), slow, kWaitMs);
        QVERIFY2(render.StillDrawing(), "switching tabs");

        // A right-click on the page: the GUI goes on; the menu, which needs what lies under the
        // pointer, waits for the page (menus run their own event loop: a timer closes any).
        MenuCloser closer;
        RightClick(viewport);
        QVERIFY2(render.StillDrawing(), "a right-click on the page");
        QCOMPARE(closer.Shown(), 0);
        // A press elsewhere drops the menu still waiting.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

        // Closing the tab stops the render: it ends without its picture.
        window.SlotCloseTab(1);
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), kWaitMs);
        QVERIFY(render.StoppedWithoutPicture());
        QCOMPARE(window.TabBar()->GetCount(), 1);
    }

    // What the window asks about the pages while a render holds the document (the thumbnails, the
    // comment and attachment lists, the form strip) is answered without waiting for the render.
    void pageQuestionsDoNotWaitForARender_data()
    {
        QTest::addColumn<int>("question");
        QTest::newRow("page id") << 0;
        QTest::newRow("every page id") << 1;
        QTest::newRow("page index") << 2;
        QTest::newRow("form information") << 3;
    }

    void pageQuestionsDoNotWaitForARender()
    {
        QFETCH(int, question);
        PdfDocument document(true);
        QCOMPARE(
            document.LoadFile(QFile::encodeName(m_dir.filePath(QStringLiteral("plain.pdf"))).constData(), ""),
            0);
        PDFCORE_OBJECT_ID second{};
        QVERIFY(document.GetPageId(1, &second));

        // The render: holds the document until the question was answered, or for a long while; a
        // question that waited for the document would only be answered after the render let go.
        std::promise<void> held;
        std::promise<void> answered;
        std::atomic<bool> released{false};
        std::thread renderer([&] {
            auto lock = document.HoldForTest();
            held.set_value();
            answered.get_future().wait_for(std::chrono::seconds(30));
            released = true;
        });
        held.get_future().wait();
        PDFCORE_OBJECT_ID id{};
        bool right = false;
        switch (question) {
        case 0:
            right = document.GetPageId(1, &id) && id.num == second.num;
            break;
        case 1:
            right = document.GetPageIds().size() == 3 && document.GetPageIds()[1].num == second.num;
            break;
        case 2:
            right = document.GetPageIndex(second) == 1;
            break;
        default:
            right = document.GetFormInfo().fieldCount == 0;
            break;
        }
        const bool whileHeld = !released;
        answered.set_value();
        renderer.join();
        QVERIFY(right);
        QVERIFY(whileHeld);
    }

    // The program's end releases each window's documents: a render in progress is stopped.
    void releasingTheDocumentsStopsTheRender()
    {
        MainView window;
        ShowWindow(window);
        MainBox* slow = OpenBox(window, m_dir.filePath(QStringLiteral("slow.pdf")));
        QVERIFY(slow);
        RenderWatch render(PageRender(slow));
        QVERIFY(render.WaitForRender());
        QPointer<MainBox> watched(slow);
        window.ReleaseDocuments();
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), kWaitMs);
        QVERIFY(render.StoppedWithoutPicture());
    }

    // A page that draws for a second or so is shown once its render ends.
    void pageIsShownWhenItsRenderEnds()
    {
        MainView window;
        ShowWindow(window);
        MainBox* box = OpenBox(window, m_dir.filePath(QStringLiteral("short.pdf")));
        QVERIFY(box);
        CPageRender* render = PageRender(box);
        CPdfWidget* view = box->UiForTest().pdfWidget;
        // A right-click while the page draws brings its menu once the page is free.
        MenuCloser closer;
        QWidget* viewport = view->viewport();
        RightClick(viewport);
        QTRY_VERIFY_WITH_TIMEOUT(render->HasWholePageImage(1), 120000);
        QTRY_COMPARE_WITH_TIMEOUT(closer.Shown(), 1, kWaitMs);
        // The picture is the page's: coloured triangles, not a blank sheet.
        const QImage page = render->GetPageImage(1);
        int coloured = 0;
        for (int y = 0; y < page.height(); y += 7)
            for (int x = 0; x < page.width(); x += 7)
                coloured += page.pixelColor(x, y) != Qt::white ? 1 : 0;
        QVERIFY2(coloured > 100, qPrintable(QString::number(coloured)));
        QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), kWaitMs);
        QCOMPARE(view->GetCurrentPage(), 1);
    }

    // A menu still waiting for its page is dropped when the user leaves the tab or presses a key:
    // it must not come up later over another document.
    void waitingMenuIsDroppedWhenLeft_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("another tab") << false;
        QTest::newRow("a key") << true;
    }

    void waitingMenuIsDroppedWhenLeft()
    {
        QFETCH(bool, byKey);
        MainView window;
        ShowWindow(window);
        QVERIFY(OpenBox(window, m_dir.filePath(QStringLiteral("plain.pdf"))));
        // A page of some seconds: the click and the key come while it draws, however slow the
        // machine (a page drawn before the click would show its menu at once).
        MainBox* box = OpenBox(window, m_dir.filePath(QStringLiteral("seconds.pdf")));
        QVERIFY(box);
        QTRY_COMPARE_WITH_TIMEOUT(window.CurrentPageWidget(), box, kWaitMs);
        CPageRender* render = PageRender(box);
        QWidget* viewport = box->UiForTest().pdfWidget->viewport();
        QTRY_VERIFY_WITH_TIMEOUT(render->IsBusy() && render->GetQueuedRequests().empty() &&
                                     !render->HasWholePageImage(1),
                                 kWaitMs);
        MenuCloser closer;
        RightClick(viewport);
        if (byKey)
            QTest::keyClick(box->UiForTest().pdfWidget, Qt::Key_Escape);
        else
            window.TabBar()->SetCurrentIndex(0);
        QVERIFY2(!render->HasWholePageImage(1), "the page was drawn before the menu was left");
        QTRY_VERIFY_WITH_TIMEOUT(render->HasWholePageImage(1), 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), kWaitMs);
        QTest::qWait(300); // a waiting menu is tried again every 50 ms
        QCOMPARE(closer.Shown(), 0);
    }

private:
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellSlowPage, OxApplication)
#include "shell_slowpage.moc"
