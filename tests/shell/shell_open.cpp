#include "kvtest.h"
#include "shellfixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cmainviewmanager.h>
#include <cpdfcore.h>
#include <cpdfwidget.h>
#include <crecentmanager.h>
#include <csettingmanager.h>
#include <csingleinstanceguard.h>
#include <ctabbar.h>
#include <documentrecovery.h>
#include <mainbox.h>
#include <mainboxui.h>
#include <mainview.h>
#include <oxapplication.h>
#include <oxmessagebox.h>
#include <pdfdocument.h>
#include <pdffixtures.h>
#include <pswbox.h>

namespace {

// A picture of one colour, written as PNG and padded after its end to exactly length bytes (the
// reader stops at the picture's end), so that two colours can share a file's size.
bool WritePicture(const QString& file, Qt::GlobalColor colour, int length)
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || bytes.size() > length)
        return false;
    bytes.append(QByteArray(length - bytes.size(), '\0'));
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == length;
}

// Deletes a window made for one test when the test ends, whether it passed or not.
struct WindowGone
{
    QPointer<MainView> window;
    ~WindowGone() { delete window.data(); }
};

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A damaged file that takes a second or more to read.
constexpr int kSlowSalvageSize = 12 << 20;

// Calls check at each turn of a 10 ms timer; counts the turns that come while a file is read
// (MainBox::ReadsGoOn), and tells whether check held at each turn.
class ReadWatch
{
public:
    explicit ReadWatch(std::function<bool()> check)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, check] {
            if (MainBox::ReadsGoOn())
                ++m_ticks;
            m_alwaysTrue = check() && m_alwaysTrue;
        });
        m_timer.start(10);
    }
    int Ticks() const { return m_ticks; }
    bool AlwaysTrue() const { return m_alwaysTrue; }

private:
    QTimer m_timer;
    int m_ticks = 0;
    bool m_alwaysTrue = true;
};

int Open(MainView& window, const QString& path, QVariantMap options = {})
{
    options.insert(QStringLiteral("path"), path);
    int error = 12345;
    window.SlotOpenFile(error, options, true);
    return error;
}

} // namespace

class ShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellFixture::Prepare();
        QVERIFY(m_dir.isValid());
    }

    void init() { ShellFixture::TakeMessageTips(); }

    void failureTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("tip");
        QTest::newRow("empty path") << QString() << QByteArray() << -1 << QString();
        QTest::newRow("missing file")
            << "missing.pdf" << QByteArray() << -1
            << "The file \"%1\" does not exist. It might have been moved or deleted.";
        QTest::newRow("pdf.bak") << "copy.pdf.bak" << QByteArray("%PDF-1.4") << -1
                                 << "Unsupported file format.";
        QTest::newRow("no suffix") << "document" << QByteArray("%PDF-1.4") << -1
                                   << "Unsupported file format.";
        QTest::newRow("not a pdf") << "words.pdf" << QByteArray("this is not a PDF at all") << 10
                                   << "The file is not a PDF document.";
        QTest::newRow("damaged pdf") << "broken.pdf" << QByteArray("%PDF-1.7\nthis is no PDF body at all\n")
                                     << 3 << "The file is damaged and could not be repaired.";
        QTest::newRow("folder named like a pdf")
            << "folder.pdf" << QByteArray("<folder>") << 2
            << "The file could not be read. Check that it still exists and that you may read it.";
    }

    void failureTable()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        QFETCH(QString, tip);
        const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
        if (content == "<folder>") {
            QVERIFY(QDir().mkpath(path));
        } else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        MainView window;
        const int result = Open(window, path);
        QCOMPARE(result, error);
        QCOMPARE(window.TabBar()->GetCount(), 0);
        QCOMPARE(ShellFixture::TakeMessageTips(),
                 tip.isEmpty() ? QStringList()
                               : QStringList{tip.contains(QLatin1String("%1")) ? tip.arg(path) : tip});
    }

    // A single file named on the command line that does not open: a missing one is named, and an
    // address that is no file on this machine is told apart from a missing file.
    void commandLineFileThatDoesNotOpen_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("tip");
        const QString notLocal =
            QStringLiteral("\"%1\" is not a file on this computer. Only local files can be opened.");
        QTest::newRow("missing file")
            << "gone.pdf" << m_dir.filePath(QStringLiteral("gone.pdf"))
            << QStringLiteral("The file \"%1\" does not exist. It might have been moved or deleted.")
                   .arg(m_dir.filePath(QStringLiteral("gone.pdf")));
        QTest::newRow("web address") << "https://example.org/a.pdf"
                                     << "https://example.org/a.pdf"
                                     << notLocal.arg("https://example.org/a.pdf");
        QTest::newRow("file on another host")
            << "file://server/share/a.pdf"
            << "file://server/share/a.pdf" << notLocal.arg("file://server/share/a.pdf");
    }

    void commandLineFileThatDoesNotOpen()
    {
        QFETCH(QString, argument);
        QFETCH(QString, opened);
        QFETCH(QString, tip);
        const QStringList arguments =
            AbsoluteFileArguments({QStringLiteral("korvan"), argument}, m_dir.path());
        QCOMPARE(arguments.value(1), opened);
        MainView window;
        window.OpenFiles(arguments.mid(1));
        QCOMPARE(window.TabBar()->GetCount(), 0);
        QCOMPARE(ShellFixture::TakeMessageTips(), QStringList{tip});
    }

    void upperCaseSuffixOpens()
    {
        const QString path = m_dir.filePath(QStringLiteral("UPPER.PDF"));
        QVERIFY(ShellFixture::WritePdf(path));
        MainView window;
        QCOMPARE(Open(window, path), 0);
        QCOMPARE(window.TabBar()->GetCount(), 1);
        QCOMPARE(window.TabBar()->GetTabText(0), QStringLiteral("UPPER"));
        QVERIFY(ShellFixture::TakeMessageTips().isEmpty());
        QVERIFY(CRecentManager::getInstance()->IndexOfFile(path) >= 0);
    }

    void cancelledPasswordGives100AndNoMessage()
    {
        const QString path = m_dir.filePath(QStringLiteral("locked.pdf"));
        QVERIFY(PdfFixtures::WriteProtectedDocument(path, PdfFixtures::Spec(), QStringLiteral("secret"),
                                                    QString(), -1));
        int asked = 0;
        PswBox::SetPresetAnswer([&asked](PswBox*) {
            ++asked;
            return 0;
        });
        MainView window;
        const int before = CRecentManager::getInstance()->GetCount();
        QCOMPARE(Open(window, path), 100);
        PswBox::SetPresetAnswer({});
        QCOMPARE(asked, 1);
        QCOMPARE(window.TabBar()->GetCount(), 0);
        QVERIFY(ShellFixture::TakeMessageTips().isEmpty());
        QCOMPARE(CRecentManager::getInstance()->GetCount(), before);
    }

    // A large damaged file is read while the window goes on answering: its timers fire, the same
    // file asked for again meanwhile is not read a second time, and the user is told once, as
    // before.
    void slowDamagedFileIsToldOnce()
    {
        const QString path = m_dir.filePath(QStringLiteral("slow-damaged.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::SlowSalvageBytes(3 << 20, false)));
        MainView window;
        int ticks = 0;
        int again = -7;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            if (again == -7 && MainBox::IsBeingOpened(path))
                again = Open(window, path);
        });
        ticker.start(10);
        const int error = Open(window, path);
        QVERIFY(ticks >= 2);
        QCOMPARE(again, 100);
        QVERIFY(error != 0 && error != 100);
        QCOMPARE(window.TabBar()->GetCount(), 0);
        QCOMPARE(ShellFixture::TakeMessageTips(),
                 QStringList{QStringLiteral("The file is damaged and could not be repaired.")});
    }

    // The window closed while a file is read into it stays until the read is over, then closes
    // without the document.
    void windowClosedWhileAFileIsRead()
    {
        const QString path = m_dir.filePath(QStringLiteral("slow-salvaged.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::SlowSalvageBytes(3 << 20, true)));
        auto* made = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
        QPointer<MainView> window(made);
        window->show();
        bool closed = false;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] {
            if (closed || !MainBox::IsBeingOpened(path))
                return;
            closed = true;
            window->close();
        });
        ticker.start(10);
        const int error = Open(*made, path);
        QVERIFY(closed);
        QVERIFY(window);
        QCOMPARE(error, 100);
        QCOMPARE(window->TabBar()->GetCount(), 0);
        QCOMPARE(ShellFixture::TakeMessageTips(), QStringList());
        QTRY_VERIFY(!window);
    }

    // A file named on the command line is read once the window shows, while it goes on answering:
    // its timers fire during the read, and the file's tab (or the message) comes after.
    void startupFileIsReadWhileTheWindowAnswers_data()
    {
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<QString>("message"); // empty: the file opens
        QTest::newRow("a page salvaged") << true << QString();
        QTest::newRow("nothing to salvage")
            << false << QStringLiteral("The file is damaged and could not be repaired.");
    }

    void startupFileIsReadWhileTheWindowAnswers()
    {
        QFETCH(bool, withPage);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(QStringLiteral("slow-start.pdf"));
        QVERIFY(WriteBytes(path, PdfFixtures::SlowSalvageBytes(kSlowSalvageSize, withPage)));
        CMainViewManager* manager = CMainViewManager::getInstance();
        QPointer<MainView> window(qobject_cast<MainView*>(manager->CreateMainView(nullptr)));
        const WindowGone gone{window};
        manager->SetCurrentView(window);
        ReadWatch watch([&] { return window && window->isVisible(); });
        // The order of the program's start: the open is asked for before the window shows.
        manager->OpenStartupArguments({QStringLiteral("/usr/bin/Korvan"), path});
        window->show();
        if (message.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(window->TabBar()->GetCount(), 1, 60000);
            auto* box = qobject_cast<MainBox*>(window->TabBar()->GetTabItem(0).widget);
            QVERIFY(box);
            QCOMPARE(box->UiForTest().pdfWidget->GetPageCount(), 1);
            QVERIFY(ShellFixture::TakeMessageTips().isEmpty());
        } else {
            QStringList tips;
            QTRY_VERIFY_WITH_TIMEOUT(!(tips += ShellFixture::TakeMessageTips()).isEmpty(), 60000);
            QCOMPARE(tips, QStringList{message});
            QCOMPARE(window->TabBar()->GetCount(), 0);
        }
        QVERIFY2(watch.Ticks() >= 2, qPrintable(QStringLiteral("%1 ticks").arg(watch.Ticks())));
        QVERIFY(watch.AlwaysTrue());
    }

    // A document restored from a recovery copy (a large damaged file, say) is read as an opened
    // file is: the window answers meanwhile, and a window closed meanwhile goes without it.
    void restoredCopyIsReadWhileTheWindowAnswers_data()
    {
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<bool>("closed");
        QTest::newRow("new document") << true << false;
        QTest::newRow("new document, window closed meanwhile") << true << true;
        QTest::newRow("file") << false << false;
        QTest::newRow("file, window closed meanwhile") << false << true;
    }

    void restoredCopyIsReadWhileTheWindowAnswers()
    {
        QFETCH(bool, untitled);
        QFETCH(bool, closed);
        const QString copy = m_dir.filePath(QStringLiteral("slow-copy.pdf"));
        QVERIFY(WriteBytes(copy, PdfFixtures::SlowSalvageBytes(kSlowSalvageSize, true)));
        const QString original = m_dir.filePath(QStringLiteral("restored-original.pdf"));
        QVERIFY(ShellFixture::WritePdf(original, 3));
        auto* made = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
        QPointer<MainView> window(made);
        const WindowGone gone{window};
        window->show();
        bool asked = false;
        ReadWatch watch([&] {
            if (closed && !asked) {
                asked = true;
                window->close();
            }
            return true;
        });
        const QVariantMap restore{{QStringLiteral("path"), original},
                                  {QStringLiteral("recoveryCopy"), copy},
                                  {QStringLiteral("recoveryId"), QString()}};
        const int error = untitled ? made->RestoreBlankPDF(restore) : Open(*made, original, restore);
        QVERIFY2(watch.Ticks() >= 2, qPrintable(QStringLiteral("%1 ticks").arg(watch.Ticks())));
        QVERIFY(ShellFixture::TakeMessageTips().isEmpty());
        if (closed) {
            QCOMPARE(error, 100);
            QVERIFY(window);
            QCOMPARE(window->TabBar()->GetCount(), 0);
            QTRY_VERIFY(!window);
            return;
        }
        QCOMPARE(error, 0);
        QCOMPARE(window->TabBar()->GetCount(), 1);
        auto* box = qobject_cast<MainBox*>(window->TabBar()->GetTabItem(0).widget);
        QVERIFY(box);
        // What the copy holds, as unsaved changes.
        QCOMPARE(box->UiForTest().pdfWidget->GetPageCount(), 1);
        QVERIFY(window->TabBar()->IsTabDirty(0));
        QCOMPARE(box->isTempDoc(), untitled);
    }

    // What is asked to open while a file is read opens after it, in turn: their tabs come after
    // its tab, in the order asked, whichever way they were asked for.
    void opensDuringAReadComeInOrder_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("chosen files") << QStringLiteral("files");
        QTest::newRow("recent list") << QStringLiteral("recent");
        QTest::newRow("second start") << QStringLiteral("hand-over");
        QTest::newRow("blank document, then a file") << QStringLiteral("blank");
    }

    void opensDuringAReadComeInOrder()
    {
        QFETCH(QString, way);
        const QString slow = m_dir.filePath(QStringLiteral("slow-first.pdf"));
        QVERIFY(WriteBytes(slow, PdfFixtures::SlowSalvageBytes(kSlowSalvageSize, true)));
        const QStringList quick{m_dir.filePath(QStringLiteral("quick-second.pdf")),
                                m_dir.filePath(QStringLiteral("quick-third.pdf")),
                                m_dir.filePath(QStringLiteral("quick-fourth.pdf"))};
        for (const QString& path : quick)
            QVERIFY(ShellFixture::WritePdf(path));
        CMainViewManager* manager = CMainViewManager::getInstance();
        auto* made = qobject_cast<MainView*>(manager->CreateMainView(nullptr));
        QPointer<MainView> window(made);
        const WindowGone gone{window};
        manager->SetCurrentView(made);
        window->show();
        const auto ask = [&](const QString& how, const QString& path) {
            if (how == QLatin1String("files"))
                window->OpenFiles({path});
            else if (how == QLatin1String("recent"))
                return Open(*window, path);
            else if (how == QLatin1String("hand-over"))
                emit manager->SignalSemaphoreWrite({QStringLiteral("/usr/bin/Korvan"), path});
            else
                window->SlotCreateBlankPDF();
            return 100;
        };
        bool asked = false;
        QList<int> askedErrors;
        ReadWatch watch([&] {
            if (asked || !MainBox::IsBeingOpened(slow))
                return true;
            asked = true;
            // Three asks one after the other: the first of them is not the last one's tab.
            for (const QString& path : quick)
                askedErrors << ask(
                    way == QLatin1String("blank") && path != quick.first() ? QStringLiteral("files") : way,
                    path);
            return true;
        });
        QCOMPARE(Open(*made, slow), 0);
        QVERIFY(asked);
        QStringList expected{QStringLiteral("slow-first"), QStringLiteral("quick-second"),
                             QStringLiteral("quick-third"), QStringLiteral("quick-fourth")};
        if (way == QLatin1String("blank"))
            expected[1] = QFileInfo(CSettingManager::getInstance()->GetBlankFilePath()).completeBaseName();
        QTRY_COMPARE_WITH_TIMEOUT(window->TabBar()->GetCount(), expected.size(), 20000);
        QStringList tabs;
        for (int i = 0; i < window->TabBar()->GetCount(); ++i)
            tabs << window->TabBar()->GetTabItem(i).text;
        QCOMPARE(tabs, expected);
        // Nothing to tell when they were asked for.
        QCOMPARE(askedErrors, (QList<int>{100, 100, 100}));
        QVERIFY(ShellFixture::TakeMessageTips().isEmpty());
    }

    // Files that do not open tell so in the order they were asked for, each message naming its
    // file, and a later file's password question comes only after the earlier messages were read;
    // whether they were asked for one by one while another file was read, or together.
    void failuresAreToldInTheOrderAsked_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("asked one by one during a read") << false;
        QTest::newRow("asked together") << true;
    }

    void failuresAreToldInTheOrderAsked()
    {
        QFETCH(bool, together);
        const QString damaged = m_dir.filePath(QStringLiteral("told-damaged.pdf"));
        QVERIFY(WriteBytes(damaged, "%PDF-1.7\nthis is no PDF body at all\n"));
        const QString locked = m_dir.filePath(QStringLiteral("told-locked.pdf"));
        QVERIFY(PdfFixtures::WriteProtectedDocument(locked, PdfFixtures::Spec(), QStringLiteral("secret"),
                                                    QString(), -1));
        const QString gone = m_dir.filePath(QStringLiteral("told-gone.pdf"));
        QFile::remove(gone);
        // What the user meets, in turn. A user reads a message for a while: meanwhile the window
        // goes on with whatever it was given to do.
        QStringList met;
        OxMessageBox::SetPresetAnswer([&met](OxMessageBox* box) {
            met << box->findChild<QLabel*>(QStringLiteral("label_tip"))->text();
            QCoreApplication::processEvents();
            met << QStringLiteral("read");
            return 3;
        });
        PswBox::SetPresetAnswer([&met](PswBox* box) {
            met << QStringLiteral("password for ") +
                       box->findChild<QLabel*>(QStringLiteral("label_tip"))->text();
            return 0;
        });
        const auto answered = qScopeGuard([] {
            PswBox::SetPresetAnswer({});
            ShellFixture::AnswerMessages(3);
        });
        const QString damagedText =
            QStringLiteral("told-damaged.pdf: The file is damaged and could not be repaired.");
        const QString goneText =
            QStringLiteral(
                "told-gone.pdf: The file \"%1\" does not exist. It might have been moved or deleted.")
                .arg(gone);
        MainView window;
        if (together) {
            window.OpenFiles({damaged, locked, gone});
            const QString heading = QStringLiteral("These files could not be opened:\n");
            QCOMPARE(met, (QStringList{heading + damagedText, QStringLiteral("read"),
                                       QStringLiteral("password for \"told-locked.pdf\""), heading + goneText,
                                       QStringLiteral("read")}));
            return;
        }
        const QString slow = m_dir.filePath(QStringLiteral("slow-told.pdf"));
        QVERIFY(WriteBytes(slow, PdfFixtures::SlowSalvageBytes(kSlowSalvageSize, true)));
        bool asked = false;
        ReadWatch watch([&] {
            if (asked || !MainBox::IsBeingOpened(slow))
                return true;
            asked = true;
            window.OpenFiles({damaged});
            Open(window, locked);
            window.OpenFiles({gone});
            return true;
        });
        QCOMPARE(Open(window, slow), 0);
        QVERIFY(asked);
        QTRY_COMPARE_WITH_TIMEOUT(met.size(), 5, 20000);
        QCOMPARE(met, (QStringList{damagedText, QStringLiteral("read"),
                                   QStringLiteral("password for \"told-locked.pdf\""), goneText,
                                   QStringLiteral("read")}));
        QCOMPARE(window.TabBar()->GetCount(), 1);
    }

    void alreadyOpenFileIsShownNotOpenedAgain()
    {
        const QString path = m_dir.filePath(QStringLiteral("twice.pdf"));
        QVERIFY(ShellFixture::WritePdf(path));
        auto* first = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
        auto* second = qobject_cast<MainView*>(CMainViewManager::getInstance()->CreateMainView(nullptr));
        QCOMPARE(Open(*first, path), 0);
        const QString other = m_dir.filePath(QStringLiteral("other.pdf"));
        QVERIFY(ShellFixture::WritePdf(other));
        QCOMPARE(Open(*first, other), 0);
        QCOMPARE(first->TabBar()->GetCurrentIndex(), 1);
        // The same file named another way, asked for in the other window.
        QCOMPARE(Open(*second, m_dir.path() + QStringLiteral("/./twice.pdf")), 0);
        QCOMPARE(second->TabBar()->GetCount(), 0);
        QCOMPARE(first->TabBar()->GetCount(), 2);
        QCOMPARE(first->TabBar()->GetCurrentIndex(), 0);
        delete first;
        delete second;
    }

    void callerOptionsWinOverDefaults()
    {
        const QString path = m_dir.filePath(QStringLiteral("zoomed.pdf"));
        QVERIFY(ShellFixture::WritePdf(path, 3));
        MainView window;
        QCOMPARE(Open(window, path, {{QStringLiteral("zoom"), 150.0f}, {QStringLiteral("comment"), 7}}), 0);
        auto* box = qobject_cast<MainBox*>(window.TabBar()->GetTabItem(0).widget);
        QVERIFY(box);
        QCOMPARE(box->GetDisplayOption().value(QStringLiteral("zoom")).toFloat(), 150.0f);
        const QVariantMap stored = CRecentManager::getInstance()->GetRecentFileInfo(path);
        QVERIFY(stored.value(QStringLiteral("comment")).type() != QVariant::Int);
    }

    // Opening a listed document reads its view from the list but never decodes its first-page
    // picture, which only the list shows: the start waited for it before the first page. The
    // picture is swapped for another of the same size and time after the open; the list reads a
    // picture once per file version, so it still shows the first one if the open decoded it.
    void openingLeavesTheListPictureUndecoded_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::newRow("named at start") << false;
        QTest::newRow("a PDF a document names") << true;
    }

    void openingLeavesTheListPictureUndecoded()
    {
        QFETCH(bool, fromList);
        const QString path = m_dir.filePath(QStringLiteral("pictured %1.pdf").arg(int(fromList)));
        QVERIFY(ShellFixture::WritePdf(path));
        CRecentManager* recent = CRecentManager::getInstance();
        recent->AddRecentFile(path, {{QStringLiteral("zoom"), 150.0f}});
        const QString picture = CRecentManager::ThumbFilePath(path);
        QVERIFY(WritePicture(picture, Qt::red, 4096));
        const QDateTime written = QFileInfo(picture).lastModified();

        MainView window;
        if (fromList)
            window.SlotDocumentOpenAttachment(path);
        else
            window.OpenFiles({path});
        QCOMPARE(window.TabBar()->GetCount(), 1);
        auto* box = qobject_cast<MainBox*>(window.TabBar()->GetTabItem(0).widget);
        QVERIFY(box);
        QCOMPARE(box->GetDisplayOption().value(QStringLiteral("zoom")).toFloat(), 150.0f);

        QVERIFY(WritePicture(picture, Qt::blue, 4096));
        QVERIFY(KvTest::SetModified(picture, written));
        const QImage shown =
            recent->GetRecordAt(recent->IndexOfFile(path)).value(QStringLiteral("thumbnail")).value<QImage>();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.pixel(0, 0) != QColor(Qt::red).rgb());
    }

    void incognitoLeavesTheRecentListAlone()
    {
        const QString path = m_dir.filePath(QStringLiteral("private.pdf"));
        QVERIFY(ShellFixture::WritePdf(path));
        CSettingManager::getInstance()->SetPrivateEnable(true);
        MainView window;
        const int result = Open(window, path);
        CSettingManager::getInstance()->SetPrivateEnable(false);
        QCOMPARE(result, 0);
        QCOMPARE(window.TabBar()->GetCount(), 1);
        QCOMPARE(CRecentManager::getInstance()->IndexOfFile(path), -1);
    }

    void threeChosenFilesWithTheMiddleFailing()
    {
        const QString a = m_dir.filePath(QStringLiteral("first.pdf"));
        const QString b = m_dir.filePath(QStringLiteral("gone.pdf"));
        const QString c = m_dir.filePath(QStringLiteral("third.pdf"));
        QVERIFY(ShellFixture::WritePdf(a));
        QVERIFY(ShellFixture::WritePdf(c));
        // The failing file is in the recent list from an earlier run.
        QVERIFY(ShellFixture::WritePdf(b));
        CRecentManager::getInstance()->AddRecentFile(b, {});
        QVERIFY(QFile::remove(b));
        QString offeredFolder;
        MainView::SetFileChooser([&](QWidget*, const QString&, const QString& folder, const QString&) {
            offeredFolder = folder;
            return QStringList{a, b, c};
        });
        MainView window;
        window.SlotTabClickedAdd();
        MainView::SetFileChooser({});
        QCOMPARE(window.TabBar()->GetCount(), 2);
        QCOMPARE(window.TabBar()->GetTabText(0), QStringLiteral("first"));
        QCOMPARE(window.TabBar()->GetTabText(1), QStringLiteral("third"));
        QCOMPARE(ShellFixture::TakeMessageTips().size(), 1);
        QTRY_COMPARE(CRecentManager::getInstance()->IndexOfFile(b), -1);
        QVERIFY(CRecentManager::getInstance()->IndexOfFile(c) >= 0);
        QCOMPARE(CSettingManager::GetRecordValue(QStringLiteral("last_folder")).toString(), m_dir.path());
    }

    // With no folder remembered the dialog starts on the desktop; where no desktop folder exists, it
    // starts in one that does, so the dialog does not offer "Desktop" as the file name.
    void openDialogStartsInAFolderThatExists()
    {
        CSettingManager::SetRecordValue(QStringLiteral("last_folder"), QString());
        QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).removeRecursively();
        QString offeredFolder;
        QString offeredFilter;
        MainView::SetFileChooser([&](QWidget*, const QString&, const QString& folder, const QString& filter) {
            offeredFolder = folder;
            offeredFilter = filter;
            return QStringList();
        });
        MainView window;
        window.SlotTabClickedAdd();
        MainView::SetFileChooser({});
        QVERIFY2(QFileInfo(offeredFolder).isDir(), qPrintable(offeredFolder));
        QCOMPARE(offeredFilter, QStringLiteral("PDF Files (*.pdf);;All Files (*.*)"));
    }

    void blankDocumentOpensWithTheUnsavedMark()
    {
        MainView window;
        window.SlotCreateBlankPDF();
        QCOMPARE(window.TabBar()->GetCount(), 1);
        QVERIFY(window.TabBar()->IsTabDirty(0));
        QVERIFY(window.TabBar()->GetTabTitle(0).endsWith(QLatin1String("[*]")));
        auto* box = qobject_cast<MainBox*>(window.TabBar()->GetTabItem(0).widget);
        QVERIFY(box && box->isTempDoc());
    }

    // A form filled and left unsaved when the program ended comes back from its recovery copy as
    // unsaved (the tab's mark), and Save writes the value into the file.
    void restoredFormOpensWithTheUnsavedMark()
    {
        const QString folder = m_dir.filePath(QStringLiteral("recovery"));
        DocumentRecovery::SetFolder(folder);
        DocumentRecovery::SetTimingForTest(10, 50, 400);
        const QString path = m_dir.filePath(QStringLiteral("restored-form.pdf"));
        QVERIFY(WriteForm(path));
        auto first = std::make_unique<MainView>();
        QCOMPARE(Open(*first, path), 0);
        PdfDocument* filled = DocumentOf(*first);
        QVERIFY(filled);
        QVERIFY(filled->SetFieldText(0, filled->GetFieldInfoList(0).at(0).id, "John Q. Smith"));
        QVERIFY(QTest::qWaitFor([] { return DocumentRecovery::LeftEntries().size() == 1; }, 20000));
        // The program ends without questions; the next start finds the copy.
        DocumentRecovery::FlushAllAndKeep();
        first.reset();
        DocumentRecovery::SetFolder(folder);
        const QList<DocumentRecovery::Entry> left = DocumentRecovery::LeftEntries();
        QCOMPARE(left.size(), 1);

        MainView window;
        const QVariantMap restore{{QStringLiteral("recoveryCopy"), left.first().copyPath},
                                  {QStringLiteral("recoveryId"), left.first().id},
                                  {QStringLiteral("recoveryOrigin"), left.first().origin}};
        QCOMPARE(Open(window, path, restore), 0);
        QCOMPARE(window.TabBar()->GetCount(), 1);
        PdfDocument* restored = DocumentOf(window);
        QVERIFY(restored && restored->IsDocDirty());
        QCOMPARE(restored->GetFieldValue(0, restored->GetFieldInfoList(0).at(0).id),
                 std::string("John Q. Smith"));
        QVERIFY(window.TabBar()->IsTabDirty(0));
        QVERIFY(window.isWindowModified());

        auto* box = qobject_cast<MainBox*>(window.TabBar()->GetTabItem(0).widget);
        QVERIFY(box->UiForTest().buttonSave->isEnabled());
        box->UiForTest().buttonSave->click();
        QTRY_VERIFY(!window.TabBar()->IsTabDirty(0));
        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(QFile::encodeName(path).constData(), ""), 0);
        QCOMPARE(saved.GetFieldValue(0, saved.GetFieldInfoList(0).at(0).id), std::string("John Q. Smith"));
        QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
        DocumentRecovery::SetFolder(QString());
    }

    void documentWindowIsMadeInThePageStack_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::newRow("opened file") << false;
        QTest::newRow("blank document") << true;
    }

    // A document window moved to another parent is restyled with all its widgets: it is made where
    // it stays, in the window's page stack, and never moved.
    void documentWindowIsMadeInThePageStack()
    {
        QFETCH(bool, blank);
        const QString path = m_dir.filePath(QStringLiteral("stacked.pdf"));
        QVERIFY(ShellFixture::WritePdf(path));
        MainView window;
        ParentChanges moves;
        qApp->installEventFilter(&moves);
        if (blank)
            window.SlotCreateBlankPDF();
        else
            QCOMPARE(Open(window, path), 0);
        qApp->removeEventFilter(&moves);
        QCOMPARE(window.TabBar()->GetCount(), 1);
        auto* box = qobject_cast<MainBox*>(window.TabBar()->GetTabItem(0).widget);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), window.centralWidget());
        QCOMPARE(moves.count, 0);
    }

    void openedDocumentIsShownAtOnce_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("blank");
        QTest::newRow("file over the start page") << 0 << false;
        QTest::newRow("blank document over the start page") << 0 << true;
        QTest::newRow("file beside another document") << 1 << false;
    }

    // An opened document is the window's page as the open returns, before the event loop turns, with
    // its tab counted in the title bar: the window's next paint (the first one, for a document named
    // at start) draws the document, not the page it leaves, and the document's view asks for its
    // first page before that paint.
    void openedDocumentIsShownAtOnce()
    {
        QFETCH(int, before);
        QFETCH(bool, blank);
        MainView window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < before; ++i) {
            const QString other = m_dir.filePath(QStringLiteral("before%1.pdf").arg(i));
            QVERIFY(ShellFixture::WritePdf(other));
            QCOMPARE(Open(window, other), 0);
        }
        QCoreApplication::processEvents();
        const QString path = m_dir.filePath(QStringLiteral("shown.pdf"));
        QVERIFY(ShellFixture::WritePdf(path));
        if (blank)
            window.SlotCreateBlankPDF();
        else
            QCOMPARE(Open(window, path), 0);
        QCOMPARE(window.TabBar()->GetCount(), before + 1);
        QWidget* box = window.TabBar()->GetTabItem(before).widget;
        QCOMPARE(window.CurrentPageWidget(), box);
        QVERIFY(box->isVisible());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("button_home_kv"))->isChecked());
        QCOMPARE(window.windowTitle(), window.TabBar()->GetTabTitle(before));
        // The title bar too: the tab count shows, and the add button stands past the last tab.
        auto* count = window.findChild<QPushButton*>(QStringLiteral("tab_num"));
        QVERIFY(count && !count->isHidden());
        QCOMPARE(count->text(), QString::number(before + 1));
        auto* add = window.findChild<QPushButton*>(QStringLiteral("tab_add"));
        QVERIFY(add);
        QVERIFY(add->x() > window.TabBar()->GetTabRect(before).right());
        // The tab bar's own, queued, selection changes nothing after it.
        QCoreApplication::processEvents();
        QCOMPARE(window.CurrentPageWidget(), box);
        QCOMPARE(window.TabBar()->GetCurrentIndex(), before);
    }

private:
    // A one-page form with an empty text field.
    static bool WriteForm(const QString& path)
    {
        const QList<QByteArray> objects = {
            "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] /DR << /Font << /Helv 5 0 R >> >> "
            ">> >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R] >>",
            "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [72 700 300 720] /F 4 /P 3 0 R "
            "/DA (/Helv 12 Tf 0 g) >>",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"};
        const QByteArray bytes = PdfFixtures::AssemblePdf(objects);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // The document of the window's first tab.
    static PdfDocument* DocumentOf(MainView& window)
    {
        auto* box = window.TabBar()->GetCount() > 0
                        ? qobject_cast<MainBox*>(window.TabBar()->GetTabItem(0).widget)
                        : nullptr;
        return box ? box->UiForTest().pdfWidget->GetPdfCore()->GetDocument() : nullptr;
    }

    // Counts the moves of document windows to another parent.
    struct ParentChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::ParentChange && qobject_cast<MainBox*>(object))
                ++count;
            return false;
        }
    };

    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellOpen, OxApplication)

#include "shell_open.moc"
