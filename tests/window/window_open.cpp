// Opening a document window: plain files, the password loop, damaged files (read while the window
// goes on answering), blank documents, the log lines of the open path, and pages that the checks
// after the first page find.
#include "kvtest.h"
#include "pdffixtures.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <cpagerender.h>
#include <cpdfcore.h>
#include <cshadowbutton.h>
#include <cthumbrender.h>
#include <displaymodule.h>
#include <loggerobject.h>
#include <oxapplication.h>

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace WindowFixture;

namespace {

CPdfCore* CoreOf(MainBox* window)
{
    return window->UiForTest().pdfWidget->GetPdfCore();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Calls tick every 10 ms on this thread until it goes.
class Ticker
{
public:
    explicit Ticker(std::function<void()> tick)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, tick] {
            ++m_ticks;
            tick();
        });
        m_timer.start(10);
    }
    int Ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    int m_ticks = 0;
};

// A damaged file that takes a few tenths of a second to read.
constexpr int kSlowSalvageSize = 3 << 20;

QString ReadLog()
{
    QFile file(OxBase::LoggerObject::LogFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestWindowOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void plainFileOpensWithoutPrompt();
    void passwordLoopKeepsAsking_data();
    void passwordLoopKeepsAsking();
    void cancelledPromptLeavesNothing();
    void knownPasswordOpensWithoutAsking();
    void damagedFileGivesEngineCode_data();
    void damagedFileGivesEngineCode();
    void slowDamagedFileIsReadWhileEventsGoOn_data();
    void slowDamagedFileIsReadWhileEventsGoOn();
    void fileBeingReadIsNotReadAgain();
    void parentGoneWhileTheFileIsRead();
    void blankDocumentIsDirtyAndTemporary();
    void blankDocumentThatCannotBeCreated();
    void pagesFoundAfterTheFirstPageReachTheWindow_data();
    void pagesFoundAfterTheFirstPageReachTheWindow();
    void pageBelowIsDrawnAheadOnceTheWindowSettles();

private:
    QTemporaryDir m_dir;
    QString m_plain;
    QString m_locked;
};

void TestWindowOpen::initTestCase()
{
    QVERIFY(m_dir.isValid());
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(OxBase::LoggerObject::InitLogger("window_open.log", m_dir.path().toLocal8Bit().constData()));
    m_plain = m_dir.filePath(QStringLiteral("plain.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(m_plain, 3));
    m_locked = m_dir.filePath(QStringLiteral("locked.pdf"));
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    QVERIFY(PdfFixtures::WriteProtectedDocument(m_locked, spec, QStringLiteral("right"), QString(), 0xFFC));
}

void TestWindowOpen::cleanupTestCase()
{
    OxBase::LoggerObject::ReleaseLogger();
}

void TestWindowOpen::plainFileOpensWithoutPrompt()
{
    auto parent = MakeParent();
    NoPasswordPrompt guard;
    int error = -7;
    MainBox* window = Open(parent.get(), m_plain, error);
    QVERIFY(window);
    QCOMPARE(error, 0);
    QVERIFY(!guard.Shown());
    QCOMPARE(window->parentWidget(), parent.get());
    QCOMPARE(window->GetDocumentFilePath(), m_plain);
    QVERIFY(!window->isTempDoc());
    QCOMPARE(window->UiForTest().pdfWidget->GetPageCount(), 3);
    QVERIFY(!window->UiForTest().buttonSave->isEnabled());
    QVERIFY(ReadLog().contains(QStringLiteral("load file success.")));
}

void TestWindowOpen::passwordLoopKeepsAsking_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("tries");
    QTest::newRow("wrong, wrong, right") << "right" << QStringList{"wrong", "", "right"} << 3;
    QTest::newRow("typed with blanks") << "right" << QStringList{"  right  "} << 1;
    QTest::newRow("password with outer blanks") << " pad " << QStringList{"pad", " pad "} << 2;
    QTest::newRow("non-ascii") << QString::fromUtf8("pässwört") << QStringList{QString::fromUtf8("pässwört")}
                               << 1;
}

void TestWindowOpen::passwordLoopKeepsAsking()
{
    QFETCH(QString, password);
    QFETCH(QStringList, answers);
    QFETCH(int, tries);
    const QString path = m_dir.filePath(QStringLiteral("loop.pdf"));
    QFile::remove(path);
    QVERIFY(PdfFixtures::WriteProtectedDocument(path, PdfFixtures::Spec(), password, QString(), 0xFFC));

    auto parent = MakeParent();
    ScriptedPasswords script(answers);
    int error = -7;
    MainBox* window = Open(parent.get(), path, error);
    QVERIFY(window);
    QCOMPARE(error, 0);
    QCOMPARE(script.Prompts(), 1);
    QCOMPARE(script.Tries(), tries);
    QCOMPARE(script.LastText(), QStringLiteral("\"loop.pdf\""));
    QCOMPARE(CoreOf(window)->GetOpenPassword(), password);
    // The log tells that a password was needed, never what was typed.
    const QString log = ReadLog();
    QVERIFY(log.contains(QStringLiteral("load file need password.")));
    for (const QString& answer : answers) {
        if (answer.trimmed().size() > 2)
            QVERIFY2(!log.contains(answer.trimmed()), qPrintable(answer));
    }
}

void TestWindowOpen::cancelledPromptLeavesNothing()
{
    auto parent = MakeParent();
    ScriptedPasswords script({"wrong", "also wrong"});
    int error = -7;
    QWidget* window = MainBox::CreatePdfBox(parent.get(), m_locked, {}, error);
    QVERIFY(!window);
    QCOMPARE(error, 100);
    QCOMPARE(script.Tries(), 2);
    QVERIFY(parent->findChildren<MainBox*>().isEmpty());
    QVERIFY(ReadLog().contains(QStringLiteral("load file faild. error code:100")));
}

// The converter window hands a result back with the password it knows: no question; a known
// password that does not open the file leads to the usual question.
void TestWindowOpen::knownPasswordOpensWithoutAsking()
{
    auto parent = MakeParent();
    {
        NoPasswordPrompt guard;
        int error = -7;
        auto* window = qobject_cast<MainBox*>(MainBox::CreatePdfBox(
            parent.get(), m_locked, {{QStringLiteral("password"), QStringLiteral("right")}}, error));
        QVERIFY(window);
        QCOMPARE(error, 0);
        QVERIFY(!guard.Shown());
        QCOMPARE(CoreOf(window)->GetOpenPassword(), QStringLiteral("right"));
    }
    ScriptedPasswords script({"right"});
    int error = -7;
    QWidget* window = MainBox::CreatePdfBox(parent.get(), m_locked,
                                            {{QStringLiteral("password"), QStringLiteral("stale")}}, error);
    QVERIFY(window);
    QCOMPARE(script.Prompts(), 1);
}

void TestWindowOpen::damagedFileGivesEngineCode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a pdf") << QByteArray("hello, this is no document\n");
    QTest::newRow("empty") << QByteArray();
    QByteArray cut = PdfFixtures::DocumentBytes(PdfFixtures::Spec());
    cut.truncate(60);
    QTest::newRow("cut short") << cut;
}

void TestWindowOpen::damagedFileGivesEngineCode()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("damaged.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    auto parent = MakeParent();
    NoPasswordPrompt guard;
    int error = 0;
    QWidget* window = MainBox::CreatePdfBox(parent.get(), path, {}, error);
    if (window) {
        // A salvaged file is a document like any other.
        QCOMPARE(error, 0);
        return;
    }
    QVERIFY(error != 0);
    QVERIFY(error != 100);
    QVERIFY(!guard.Shown());
    QVERIFY(parent->findChildren<MainBox*>().isEmpty());
}

void TestWindowOpen::slowDamagedFileIsReadWhileEventsGoOn_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<bool>("restored");   // read as the recovery copy of a new document
    QTest::addColumn<QString>("message"); // empty: the file opens
    QTest::newRow("nothing to salvage")
        << false << false << QStringLiteral("The file is damaged and could not be repaired.");
    QTest::newRow("a page salvaged") << true << false << QString();
    QTest::newRow("restored, nothing to salvage")
        << false << true << QStringLiteral("The file is damaged and could not be repaired.");
    QTest::newRow("restored, a page salvaged") << true << true << QString();
}

void TestWindowOpen::slowDamagedFileIsReadWhileEventsGoOn()
{
    // The file is read on another thread: the window's timers keep firing and a spinner shows,
    // and the open ends as a read on the window's own thread does.
    QFETCH(bool, withPage);
    QFETCH(bool, restored);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("slow-salvage.pdf"));
    // Large enough to be read for longer than the spinner waits.
    QVERIFY(WriteBytes(path, PdfFixtures::SlowSalvageBytes(4 * kSlowSalvageSize, withPage)));
    int direct = -7;
    {
        CPdfCore core;
        direct = core.Open(path, QString());
    }
    QCOMPARE(direct == 0, message.isEmpty());

    auto parent = MakeParent();
    NoPasswordPrompt guard;
    bool spinnerShown = false;
    Ticker ticker([&] {
        if (auto* spinner = parent->findChild<QWidget*>(QStringLiteral("openSpinner")))
            spinnerShown = spinnerShown || spinner->isVisible();
    });
    QElapsedTimer clock;
    clock.start();
    int error = -7;
    const QString blank = m_dir.filePath(QStringLiteral("NewDoc/restored.pdf"));
    QDir().mkpath(QFileInfo(blank).path());
    QWidget* window =
        restored ? MainBox::CreatePdfBox(
                       parent.get(), {{"tempPath", blank}, {"recoveryCopy", path}, {"pageCount", 1}}, error)
                 : MainBox::CreatePdfBox(parent.get(), path, {}, error);
    const qint64 took = clock.elapsed();
    QVERIFY2(ticker.Ticks() >= 2,
             qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticker.Ticks()).arg(took)));
    // The spinner waits a moment before it shows, for the files read at once.
    if (took > 400)
        QVERIFY(spinnerShown);
    QVERIFY(!parent->findChild<QWidget*>(QStringLiteral("openSpinner")));
    QVERIFY(!guard.Shown());
    QCOMPARE(error, direct);
    if (message.isEmpty()) {
        QVERIFY(window);
        QCOMPARE(qobject_cast<MainBox*>(window)->UiForTest().pdfWidget->GetPageCount(), 1);
    } else {
        QVERIFY(!window);
        QCOMPARE(MainBox::OpenFailureText(error), message);
        QVERIFY(parent->findChildren<MainBox*>().isEmpty());
    }
    QVERIFY(!MainBox::IsBeingOpened(path));
}

void TestWindowOpen::fileBeingReadIsNotReadAgain()
{
    // While a file is read, the same file asked for again is not read a second time (nothing to
    // tell: the first open answers); another file opens meanwhile.
    const QString path = m_dir.filePath(QStringLiteral("read-once.pdf"));
    QVERIFY(WriteBytes(path, PdfFixtures::SlowSalvageBytes(kSlowSalvageSize, false)));
    auto parent = MakeParent();
    NoPasswordPrompt guard;
    int again = -7;
    int other = -7;
    bool asked = false;
    Ticker ticker([&] {
        if (asked || !MainBox::IsBeingOpened(path))
            return;
        asked = true;
        QVERIFY(!MainBox::CreatePdfBox(parent.get(), path, {}, again));
        QVERIFY(MainBox::IsBeingOpened(path));
        QVERIFY(MainBox::CreatePdfBox(parent.get(), m_plain, {}, other));
    });
    int error = -7;
    QVERIFY(!MainBox::CreatePdfBox(parent.get(), path, {}, error));
    QVERIFY(asked);
    QCOMPARE(again, 100);
    QCOMPARE(other, 0);
    QCOMPARE(MainBox::OpenFailureText(error),
             QStringLiteral("The file is damaged and could not be repaired."));
    QCOMPARE(parent->findChildren<MainBox*>().size(), 1);
    QCOMPARE(parent->findChildren<MainBox*>().first()->GetDocumentFilePath(), m_plain);
    QVERIFY(ReadLog().contains(QStringLiteral("file is being opened already.")));
    // Once read, it may be asked for again.
    QVERIFY(!MainBox::IsBeingOpened(path));
    int later = -7;
    QVERIFY(!MainBox::CreatePdfBox(parent.get(), path, {}, later));
    QCOMPARE(later, error);
}

void TestWindowOpen::parentGoneWhileTheFileIsRead()
{
    // The window the document was to go into goes while the file is read: nothing is made and
    // nothing to tell.
    const QString path = m_dir.filePath(QStringLiteral("parent-gone.pdf"));
    QVERIFY(WriteBytes(path, PdfFixtures::SlowSalvageBytes(kSlowSalvageSize, true)));
    QPointer<QWidget> parent = MakeParent().release();
    NoPasswordPrompt guard;
    Ticker ticker([&] { delete parent.data(); });
    int error = -7;
    QVERIFY(!MainBox::CreatePdfBox(parent.data(), path, {}, error));
    QVERIFY(!parent);
    QCOMPARE(error, 100);
    QVERIFY(!guard.Shown());
    QVERIFY(!MainBox::IsBeingOpened(path));
}

void TestWindowOpen::blankDocumentIsDirtyAndTemporary()
{
    auto parent = MakeParent();
    const QString path = m_dir.filePath(QStringLiteral("NewDoc/blank.pdf"));
    QDir().mkpath(QFileInfo(path).path());
    int error = -7;
    QWidget* widget = MainBox::CreatePdfBox(
        parent.get(), {{"tempPath", path}, {"pageCount", 3}, {"pageSize", QSizeF(595, 842)}}, error);
    auto* window = qobject_cast<MainBox*>(widget);
    QVERIFY(window);
    QCOMPARE(error, 0);
    QVERIFY(window->isTempDoc());
    QVERIFY(CoreOf(window)->IsDirty());
    QVERIFY(window->UiForTest().buttonSave->isEnabled());
    QCOMPARE(window->UiForTest().pdfWidget->GetPageCount(), 3);
    const QSizeF size = window->UiForTest().pdfWidget->GetPageSize(1);
    QVERIFY(qAbs(size.width() - 595) < 1 && qAbs(size.height() - 842) < 1);
    QVERIFY(ReadLog().contains(QStringLiteral("create file success.")));
}

void TestWindowOpen::blankDocumentThatCannotBeCreated()
{
    auto parent = MakeParent();
    int error = 0;
    QWidget* window =
        MainBox::CreatePdfBox(parent.get(),
                              {{"tempPath", m_dir.filePath(QStringLiteral("missing/folder/blank.pdf"))},
                               {"pageCount", 1},
                               {"pageSize", QSizeF(595, 842)}},
                              error);
    QVERIFY(!window);
    QVERIFY(error != 0);
    QVERIFY(parent->findChildren<MainBox*>().isEmpty());
    QVERIFY(ReadLog().contains(QStringLiteral("create file faild. error code:")));
}

void TestWindowOpen::pagesFoundAfterTheFirstPageReachTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The checks after the first page read this damaged file again and find a page its table
    // leaves out, in a tree they rebuild.
    QTest::newRow("stale table") << PdfFixtures::StaleTreeBytes(3);
    // The page tree's root states a page too few: the open believes it, the checks walk the tree
    // and rebuild it with every page.
    PdfFixtures::Spec threePages;
    threePages.pageCount = 3;
    QByteArray bytes = PdfFixtures::DocumentBytes(threePages);
    bytes.replace("/Count 3", "/Count 2");
    QTest::newRow("count a page short") << bytes;
}

void TestWindowOpen::pagesFoundAfterTheFirstPageReachTheWindow()
{
    // Pages the checks after the first page find: the page box and the thumbnails follow. The
    // repair is not a change of the user's: the document stays clean (the next save writes it).
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("found-pages.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    auto parent = MakeParent();
    int error = -1;
    MainBox* window = Open(parent.get(), path, error, {{QStringLiteral("leftSideIndex"), 0}});
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QTRY_COMPARE(ui.pdfWidget->GetPageCount(), 3);
    QPushButton* pageBox = ui.toolIndex->Button();
    QVERIFY(pageBox);
    QTRY_COMPARE(pageBox->text(), QStringLiteral("1 / 3"));
    QAbstractItemModel* thumbs = ui.thumbnailPage->GetModel();
    QVERIFY(thumbs);
    QTRY_COMPARE(thumbs->rowCount(), 3);
    QVERIFY(!CoreOf(window)->IsDirty());
    QVERIFY(!ui.buttonSave->isEnabled());
}

void TestWindowOpen::pageBelowIsDrawnAheadOnceTheWindowSettles()
{
    // The page below the first one waits until the thumbnails shown beside the first page are
    // drawn (it would hold the document from them), but it is still drawn ahead: scrolling down
    // finds it ready. The thumbnails of the pages on screen come too.
    auto parent = MakeParent();
    int error = -1;
    MainBox* window = Open(parent.get(), m_plain, error, {{QStringLiteral("leftSideIndex"), 0}});
    QVERIFY(window);
    CPdfCore* core = CoreOf(window);
    DisplayModule* display = core->GetDisplayModule();
    QTRY_VERIFY(display->IsFirstPageShown());
    QVERIFY(display->IsPageVisible(1));
    QVERIFY(!display->IsPageVisible(2));
    QTRY_VERIFY(core->GetPageRender()->HasWholePageImage(2));
    QTRY_VERIFY(!core->GetThumbRender()->GetThumb(display->GetPageId(1)).isNull());
    QTRY_VERIFY(!core->GetThumbRender()->GetThumb(display->GetPageId(2)).isNull());
}

KVTEST_MAIN_APP(TestWindowOpen, OxApplication)
#include "window_open.moc"
