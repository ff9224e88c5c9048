// The first paint of the program's first window, started as the program starts it: with a document
// named on the command line the window is painted once the document's first page and the thumbnails
// beside it are drawn; a file that does not open, a password prompt given up, a start without a
// document and files handed over later never keep it from being painted; a first page that draws
// for seconds keeps it back only for the bound.

#include "kvtest.h"
#include "pdffixtures.h"
#include "shellfixture.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <cfirstpainthold.h>
#include <cmainviewmanager.h>
#include <cpagerender.h>
#include <cpdfcore.h>
#include <ctabbar.h>
#include <cthumbrender.h>
#include <dialog/pswbox.h>
#include <displaymodule.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>
#include <pdfdocument.h>
#include <sidebar/cthumblistview.h>
#include <sidebar/thumbnailpage.h>
#include <view/cpdfwidget.h>

namespace {

// Longer than any case here runs: only what the window waits for (or gives up on) ends the hold.
constexpr int kNoBoundMs = 600000;
// Enough triangles that the first page takes well over ten seconds to draw.
constexpr int kSlowShapes = 500000;
// Enough that a page's thumbnail takes a good part of a second, long after a blank page is drawn.
constexpr int kSlowThumbnailShapes = 20000;
const QString kPassword = QStringLiteral("first-paint");

CPdfCore* Core(MainBox* box)
{
    return box ? box->UiForTest().pdfWidget->GetPdfCore() : nullptr;
}

// What the window showed when any part of it was first painted: the page and thumbnails its
// document had drawn by then.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }

    bool Painted() const { return m_painted; }
    bool PageDrawn() const { return m_pageDrawn; }
    bool ThumbnailsDrawn() const { return m_thumbnailsDrawn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_painted || event->type() != QEvent::Paint || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        m_painted = true;
        auto* view = qobject_cast<MainView*>(m_window.data());
        MainBox* box = view ? qobject_cast<MainBox*>(view->CurrentPageWidget()) : nullptr;
        CPdfCore* core = Core(box);
        if (!core)
            return false;
        m_pageDrawn = core->GetPageRender()->HasWholePageImage(1);
        CThumbRender* thumbs = core->GetThumbRender();
        CThumbListView* list = box->UiForTest().thumbnailPage->GetListView();
        m_thumbnailsDrawn = list->isVisible() && !thumbs->HasThumbsToDraw() &&
                            !thumbs->GetThumb(core->GetDisplayModule()->GetPageId(1)).isNull();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_painted = false;
    bool m_pageDrawn = false;
    bool m_thumbnailsDrawn = false;
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

MainView* CreateFirstWindow()
{
    auto* window = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
    CMainViewManager::getInstance()->SetCurrentView(window);
    return window;
}

} // namespace

class ShellFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellFixture::Prepare();
        PDFCORE_INIT_INFO engine{};
        QCOMPARE(PDFCORE_Init(&engine), 1);
        QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QStringLiteral("plain.pdf")), 3));
        QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("damaged.pdf")), "%PDF-1.7\nno objects here\n"));
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        QVERIFY(PdfFixtures::WriteProtectedDocument(m_dir.filePath(QStringLiteral("locked.pdf")), spec,
                                                    kPassword, QString(), -4));
        // A first page drawn at once, and a second page whose thumbnail takes a while.
        QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("slow-thumbnail.pdf")),
                          PdfFixtures::SlowPageBytes(kSlowThumbnailShapes, 1, true)));
        QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("slow.pdf")),
                          PdfFixtures::SlowPageBytes(kSlowShapes, 2)));
    }

    void cleanup()
    {
        CFirstPaintHold::SetBoundForTest(0);
        PswBox::SetPresetAnswer(nullptr);
        ShellFixture::TakeMessageTips();
    }

    void firstPaintOfTheFirstWindow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("pageShown");
        // held: the window waits for its document's first screen; pageShown: its first paint shows it.
        QTest::newRow("document") << "plain.pdf" << QString() << false << true << true;
        QTest::newRow("document whose second thumbnail draws slowly")
            << "slow-thumbnail.pdf" << QString() << false << true << true;
        QTest::newRow("protected document, password given")
            << "locked.pdf" << kPassword << false << true << true;
        QTest::newRow("protected document, prompt given up")
            << "locked.pdf" << QString() << false << true << false;
        QTest::newRow("missing file") << "gone.pdf" << QString() << false << true << false;
        QTest::newRow("damaged file") << "damaged.pdf" << QString() << false << true << false;
        QTest::newRow("no document") << QString() << QString() << false << false << false;
        QTest::newRow("document handed over by a later start")
            << "plain.pdf" << QString() << true << false << false;
    }

    void firstPaintOfTheFirstWindow()
    {
        QFETCH(QString, file);
        QFETCH(QString, password);
        QFETCH(bool, handedOver);
        QFETCH(bool, held);
        QFETCH(bool, pageShown);
        CFirstPaintHold::SetBoundForTest(kNoBoundMs);
        PswBox::SetPresetAnswer(
            [password](PswBox* box) { return !password.isEmpty() && box->ConfirmForTest(password) ? 1 : 0; });
        MainView* window = CreateFirstWindow();
        FirstPaintWatch watch(window);
        QStringList arguments{QStringLiteral("/usr/bin/Korvan")};
        if (!file.isEmpty())
            arguments << m_dir.filePath(file);
        // The order of the program's start: the open is asked for before the window shows.
        if (handedOver)
            CMainViewManager::getInstance()->OpenArguments(arguments);
        else
            CMainViewManager::getInstance()->OpenStartupArguments(arguments);
        window->show();
        QCOMPARE(CFirstPaintHold::IsHeld(window), held);
        QTRY_VERIFY(watch.Painted());
        QVERIFY(!CFirstPaintHold::IsHeld(window));
        if (held) {
            QCOMPARE(watch.PageDrawn(), pageShown);
            QCOMPARE(watch.ThumbnailsDrawn(), pageShown);
        }
        if (!file.isEmpty() && handedOver)
            QTRY_COMPARE(window->TabBar()->GetCount(), 1);
        delete window;
    }

    // A first page that takes many seconds to draw keeps the window from the screen no longer than
    // the bound: it is painted without the page, which is still being drawn.
    void slowFirstPageKeepsTheWindowBackOnlyForTheBound()
    {
        MainView* window = CreateFirstWindow();
        FirstPaintWatch watch(window);
        CMainViewManager::getInstance()->OpenStartupArguments(
            {QStringLiteral("/usr/bin/Korvan"), m_dir.filePath(QStringLiteral("slow.pdf"))});
        window->show();
        QVERIFY(CFirstPaintHold::IsHeld(window));
        QTRY_VERIFY(watch.Painted());
        QVERIFY(!watch.PageDrawn());
        auto* box = qobject_cast<MainBox*>(window->CurrentPageWidget());
        QVERIFY(box);
        QVERIFY(Core(box)->GetPageRender()->IsBusy());
        QVERIFY(!box->IsFirstScreenDrawn());
        QPointer<MainBox> watched(box);
        window->ReleaseDocuments();
        QTRY_VERIFY(watched.isNull());
        delete window;
    }

private:
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellFirstPaint, OxApplication)
#include "shell_firstpaint.moc"
