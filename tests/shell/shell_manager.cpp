/*
 * Drives the one CMainViewManager of the process: opening files that are named at start, handed
 * over or sent as events, closing windows in turn, reporting a launch, gathering theme switches
 * and keeping track of the converter window and known pages. The manager outlives the cases, so
 * cleanup() empties it and resets the scripted answers after each one. A typical file case creates
 * a window, makes it current with SetCurrentView, triggers an open and waits for the tab count.
 * Message boxes and password prompts are answered by script, and the texts they would have shown
 * are collected for checking.
 */
#include "kvtest.h"
#include "modalguard.h"
#include "pdffixtures.h"
#include "shellfixture.h"

#include <QDate>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cmainviewmanager.h>
#include <cpdfcore.h>
#include <crecentmanager.h>
#include <ctabbar.h>
#include <mainbox.h>
#include <mainboxui.h>
#include <mainview.h>
#include <oxapplication.h>
#include <pswbox.h>
#include <toolbox.h>
#include <view/cpdfwidget.h>

namespace {

CMainViewManager* Manager()
{
    return CMainViewManager::getInstance();
}

// An empty label matches each record with the right key; otherwise both key and label must be
// equal.
int CountEvents(const QList<QJsonObject>& reports, const QString& key, const QString& label = QString())
{
    int count = 0;
    for (const QJsonObject& record : reports) {
        if (record.value(QStringLiteral("event_key")).toString() == key &&
            (label.isEmpty() || record.value(QStringLiteral("label")).toString() == label))
            ++count;
    }
    return count;
}

// Names a file in the application's cache directory, where the launch cases plant and read the
// manager's files. It does not check that the file exists.
QString CacheFile(const char* name)
{
    return OxApplication::getInstance()->AppCacheDirPath() + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

class ShellManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellFixture::Prepare();
        QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QStringLiteral("doc.pdf"))));
        QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QStringLiteral("other.pdf"))));
    }

    // Whatever a case opened goes with it, also when the case failed half-way: a box, a window or
    // a scripted answer left behind would make every later case fail behind it.
    void cleanup()
    {
        // The dialogs are closed first but judged last: a failing QVERIFY2 returns at once and
        // would skip the resets in between.
        const QStringList dialogs = KvTest::CloseShownDialogs();
        Manager()->DestroyMainViews();
        ShellFixture::AnswerMessages(3);
        // Taking the tips and texts empties the collection, so messages of this case are not
        // counted in the next.
        ShellFixture::TakeMessageTips();
        ShellFixture::TakeMessageTexts();
        PswBox::SetPresetAnswer(nullptr);
        // themeSwitchesAreCoalesced shortens this interval and expects 1000 at its start, so the
        // value is restored even when that case fails.
        Manager()->ThemeTimer().setInterval(1000);
        QVERIFY2(dialogs.isEmpty(),
                 qPrintable(QStringLiteral("left shown: ") + dialogs.join(QLatin1Char('\n'))));
    }

    void handedOverFileOpensInTheCurrentWindow()
    {
        auto* window = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        Manager()->SetCurrentView(window);
        const QString path = m_dir.filePath(QStringLiteral("doc.pdf"));
        // The list has the form of a program's arguments: the first entry is the program itself
        // and must not be opened as a file.
        emit Manager()->SignalSemaphoreWrite(
            {QStringLiteral("/usr/bin/Korvan"), path, QStringLiteral("more")});
        QCOMPARE(window->TabBar()->GetCount(), 0); // 200 ms later, not at once
        QTRY_COMPARE(window->TabBar()->GetCount(), 1);
        // The same file again brings its tab forward; the open that follows it in order proves the
        // first one added nothing.
        Manager()->OpenArguments({QStringLiteral("/usr/bin/Korvan"), path});
        Manager()->OpenArguments(
            {QStringLiteral("/usr/bin/Korvan"), m_dir.filePath(QStringLiteral("other.pdf"))});
        // Three opens were asked for in total, but the repeated file adds no tab, so the count
        // ends at 2.
        QTRY_COMPARE(window->TabBar()->GetCount(), 2);
        QCOMPARE(window->TabBar()->GetTabItem(1).text, QStringLiteral("other"));
        // The case deletes its window directly. The manager must cope with that and forget the
        // window.
        delete window;
    }

    void startupFileDoesNotWaitForTheHandOverDelay()
    {
        auto* window = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        Manager()->SetCurrentView(window);
        // A hand-over asked first still opens after the program's own file: only hand-overs wait
        // for the window to come forward.
        emit Manager()->SignalSemaphoreWrite(
            {QStringLiteral("/usr/bin/Korvan"), m_dir.filePath(QStringLiteral("other.pdf"))});
        Manager()->OpenStartupArguments(
            {QStringLiteral("/usr/bin/Korvan"), m_dir.filePath(QStringLiteral("doc.pdf"))});
        QTRY_COMPARE(window->TabBar()->GetCount(), 2);
        // The file asked for second stands in the first tab, which shows that the start did not
        // queue behind the hand-over.
        QCOMPARE(window->TabBar()->GetTabItem(0).text, QStringLiteral("doc"));
        QCOMPARE(window->TabBar()->GetTabItem(1).text, QStringLiteral("other"));
        delete window;
    }

    // Several files named at once (a start, a hand-over) each open in a tab of their own, in the
    // order named, with the first one shown; one damaged file among them is named in one message.
    void severalFilesOpenEachInATab_data()
    {
        // The same list goes through both ways of opening, since the result must not depend on how
        // the files were named.
        QTest::addColumn<bool>("handOver");
        QTest::newRow("program start") << false;
        QTest::newRow("hand-over") << true;
    }
    void severalFilesOpenEachInATab()
    {
        QFETCH(bool, handOver);
        QFile broken(m_dir.filePath(QStringLiteral("broken.pdf")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The first line looks like a PDF but no objects follow, so the file exists and can be
        // read, yet fails to open as a document.
        broken.write("%PDF-1.7\nthis is no document\n");
        broken.close();
        auto* window = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        Manager()->SetCurrentView(window);
        // Drops tips collected earlier, so the count below covers this open alone.
        ShellFixture::TakeMessageTips();
        // The damaged file stands between two good ones, so the case also shows that a failure
        // does not stop the files behind it: three files give two tabs.
        const QStringList arguments{QStringLiteral("/usr/bin/Korvan"),
                                    m_dir.filePath(QStringLiteral("other.pdf")), broken.fileName(),
                                    m_dir.filePath(QStringLiteral("doc.pdf"))};
        if (handOver)
            emit Manager()->SignalSemaphoreWrite(arguments);
        else
            Manager()->OpenStartupArguments(arguments);
        QTRY_COMPARE(window->TabBar()->GetCount(), 2);
        QCOMPARE(window->TabBar()->GetTabItem(0).text, QStringLiteral("other"));
        QCOMPARE(window->TabBar()->GetTabItem(1).text, QStringLiteral("doc"));
        // Each open could leave its own tab in front, so the case waits until the first file's tab
        // is the current one.
        QTRY_COMPARE(window->TabBar()->GetCurrentIndex(), 0);
        const QStringList tips = ShellFixture::TakeMessageTips();
        QCOMPARE(tips.size(), 1);
        QVERIFY2(tips.first().contains(QStringLiteral("broken.pdf")), qPrintable(tips.first()));
        QVERIFY2(!tips.first().contains(QStringLiteral("doc.pdf")), qPrintable(tips.first()));
        delete window;
    }

    void listWithoutFileOrGarbageOpensNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("program only") << QStringList{QStringLiteral("/usr/bin/Korvan")};
        QTest::newRow("empty list from a garbage record") << QStringList();
        // This file is never written, so the path is well formed but leads nowhere.
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("/usr/bin/Korvan"), m_dir.filePath("gone.pdf")};
    }

    void listWithoutFileOrGarbageOpensNothing()
    {
        QFETCH(QStringList, arguments);
        auto* window = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        Manager()->SetCurrentView(window);
        ShellFixture::TakeMessageTips();
        emit Manager()->SignalSemaphoreWrite(arguments);
        // The good file acts as an end marker. Once its tab is there, the list sent before it has
        // been handled, and a count of 1 proves that the list opened nothing.
        emit Manager()->SignalSemaphoreWrite({QStringLiteral("/usr/bin/Korvan"), m_dir.filePath("doc.pdf")});
        QTRY_COMPARE(window->TabBar()->GetCount(), 1);
        QCOMPARE(window->TabBar()->GetTabItem(0).text, QStringLiteral("doc"));
        const QStringList tips = ShellFixture::TakeMessageTips();
        // Only the row with a missing file has more than one argument and so expects a message.
        // The other two rows name no file and must stay silent.
        QCOMPARE(tips.size(), arguments.size() > 1 ? 1 : 0);
        delete window;
    }

    void alreadyOpenFileComesForwardInItsWindow()
    {
        auto* holder = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        auto* current = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        int error = -1;
        holder->SlotOpenFile(error, {{QStringLiteral("path"), m_dir.filePath(QStringLiteral("doc.pdf"))}},
                             true);
        QCOMPARE(error, 0);
        // Opening a second file puts the first one in the background, so that bringing it forward
        // later shows as a change from index 1 to 0.
        holder->SlotOpenFile(error, {{QStringLiteral("path"), m_dir.filePath(QStringLiteral("other.pdf"))}},
                             true);
        QTRY_COMPARE(holder->TabBar()->GetCurrentIndex(), 1);
        // The window without the file is made current, as this is where a file that is not open
        // yet would go.
        Manager()->SetCurrentView(current);
        Manager()->SlotOpenFileEvent(m_dir.filePath(QStringLiteral("doc.pdf")));
        QTRY_COMPARE(holder->TabBar()->GetCurrentIndex(), 0);
        QCOMPARE(current->TabBar()->GetCount(), 0);
        QCOMPARE(holder->TabBar()->GetCount(), 2);
        delete holder;
        delete current;
    }

    void openEventWithoutWindowMakesOne()
    {
        QCOMPARE(Manager()->WindowsCount(), 0);
        // An empty path opens no document, but the event must still bring up a window.
        Manager()->SlotOpenFileEvent(QString());
        QCOMPARE(Manager()->WindowsCount(), 1);
        QWidget* window = Manager()->CurrentView();
        QVERIFY(window && window->isVisible());
        // Deleting the window without closing it must also take it off the manager's count.
        delete window;
        QCOMPARE(Manager()->WindowsCount(), 0);
    }

    // A result the converter window hands back opens with the password it knew: no question, and
    // the password is not kept with the recent file.
    void converterResultOpensWithItsPassword()
    {
        const QString path = m_dir.filePath(QStringLiteral("locked.pdf"));
        PdfFixtures::Spec spec;
        QVERIFY(PdfFixtures::WriteProtectedDocument(path, spec, QStringLiteral("secret"), QString(), -1));
        auto* window = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        Manager()->SetCurrentView(window);
        int prompts = 0;
        // Counts the prompts instead of showing them. The function refers to a local variable, so
        // it must be removed before the case ends; cleanup() does that too if a check fails first.
        PswBox::SetPresetAnswer([&prompts](PswBox*) {
            ++prompts;
            return 0;
        });
        Manager()->SlotToolBoxOpenPDF(path, QStringLiteral("secret"));
        QTRY_COMPARE(window->TabBar()->GetCount(), 1);
        PswBox::SetPresetAnswer(nullptr);
        QCOMPARE(prompts, 0);
        // Each stored value is searched as text, because the password must not turn up under any
        // key.
        const QVariantMap recent = CRecentManager::getInstance()->GetRecentFileInfo(path);
        for (const QVariant& value : recent)
            QVERIFY(!value.toString().contains(QLatin1String("secret")));
        delete window;
    }

    void closingAllWindowsRunsOneAfterAnother()
    {
        QWidget* first = Manager()->CreateMainView(nullptr);
        QWidget* second = Manager()->CreateMainView(nullptr);
        first->show();
        second->show();
        // Closing destroys the windows, so their pointers must not be used afterwards. The spies
        // stay valid and tell when each window has gone.
        QSignalSpy destroyedFirst(first, &QObject::destroyed);
        QSignalSpy destroyedSecond(second, &QObject::destroyed);
        // Returns while windows may still be open: the closing goes on in the event loop and has
        // to be awaited.
        Manager()->CloseAllMainViews();
        QTRY_COMPARE(destroyedFirst.count(), 1);
        QTRY_COMPARE(destroyedSecond.count(), 1);
        QCOMPARE(Manager()->WindowsCount(), 0);
    }

    void refusedCloseStopsClosingAll()
    {
        auto* refusing = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        // The guarded pointer turns null when the window is destroyed, which is how its closing is
        // noticed further down.
        QPointer<QWidget> other = Manager()->CreateMainView(nullptr);
        refusing->show();
        other->show();
        int error = -1;
        refusing->SlotOpenFile(error, {{QStringLiteral("path"), m_dir.filePath(QStringLiteral("doc.pdf"))}},
                               true);
        auto* box = qobject_cast<MainBox*>(refusing->TabBar()->GetTabItem(0).widget);
        QVERIFY(box);
        // Marks the document as changed, so that closing the window has to ask about saving.
        box->UiForTest().pdfWidget->GetPdfCore()->SetDirty();
        ShellFixture::AnswerMessages(1); // "Cancel" in the save prompt
        // The signal carries whether the window really closed; a refusal arrives as false and must
        // end the chain.
        QSignalSpy declined(refusing, &MainView::SignalMainViewClosed);
        Manager()->CloseAllMainViews();
        QTRY_COMPARE(declined.count(), 1);
        ShellFixture::AnswerMessages(3);
        QCOMPARE(declined.first().first().toBool(), false);
        // The refusal also spares the window that came after it in the chain.
        QCOMPARE(Manager()->WindowsCount(), 2);
        // The chain is over: closing the other window leaves the refusing one alone, without
        // asking about its document again.
        ShellFixture::TakeMessageTips();
        other->close();
        QTRY_VERIFY(!other);
        // A chain still waiting would go back to the refusing window here and ask again, which
        // would leave a tip behind.
        QCOMPARE(ShellFixture::TakeMessageTips(), QStringList());
        QCOMPARE(Manager()->WindowsCount(), 1);
        QCOMPARE(refusing->TabBar()->GetCount(), 1);
        delete refusing;
    }

    void launchReportFiles_data()
    {
        // The first two columns are what dua.data held before and whether a daily report is due;
        // the last two are what version.data held before and whether it gets rewritten.
        QTest::addColumn<QString>("dua");
        QTest::addColumn<bool>("daily");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("versionWritten");
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        QTest::newRow("first start") << QString() << true << QString() << true;
        QTest::newRow("yesterday, older version") << yesterday << true << "0.0.0.9" << true;
        // A stored version above the running one must stay: 99.0 is not replaced by a lower
        // number.
        QTest::newRow("today, newer version") << today << false << "99.0" << false;
        // A trailing line break must not turn today into another day, and the file keeps its break
        // because nothing is written.
        QTest::newRow("today plus line break") << today + "\n" << false << "99.0" << false;
        // As long as a date but not one, this text must count as a day that has not been reported.
        QTest::newRow("unreadable ten characters") << "xxxx-yy-zz" << true << "99.0" << false;
    }

    void launchReportFiles()
    {
        QFETCH(QString, dua);
        QFETCH(bool, daily);
        QFETCH(QString, version);
        QFETCH(bool, versionWritten);
        // The row before leaves its files behind. They are removed first, so an empty column
        // really means that the file is missing.
        QFile::remove(CacheFile("dua.data"));
        QFile::remove(CacheFile("version.data"));
        if (!dua.isEmpty())
            QVERIFY(OxBase::CFileUtils::WriteFileData(CacheFile("dua.data"), dua));
        if (!version.isEmpty())
            QVERIFY(OxBase::CFileUtils::WriteFileData(CacheFile("version.data"), version));
        OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
        // The list also holds reports from earlier cases. With 4 before the call and 6 after it,
        // mid(4) leaves the 2 that belong to this launch.
        const int before = reports->PendingReports().size();
        Manager()->SlotOpenApp();
        const QList<QJsonObject> sent = reports->PendingReports().mid(before);
        QCOMPARE(CountEvents(sent, QStringLiteral("Launch")), 1);
        // Each match adds 1, as startsWith gives a bool. The label is compared by its beginning
        // only, since more text may follow.
        int dailyCount = 0;
        for (const QJsonObject& record : sent)
            dailyCount += record.value(QStringLiteral("label")).toString().startsWith(QLatin1String("DAU_V"));
        QCOMPARE(dailyCount, daily ? 1 : 0);
        const QString storedDua = OxBase::CFileUtils::ReadFileData(CacheFile("dua.data"));
        if (daily)
            QCOMPARE(storedDua, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        else
            QCOMPARE(storedDua, dua);
        const QString storedVersion = OxBase::CFileUtils::ReadFileData(CacheFile("version.data"));
        QCOMPARE(storedVersion, versionWritten
                                    ? OxApplication::getInstance()->GetAppValue(QStringLiteral("AppVersion"))
                                    : version);
    }

    void themeSwitchesAreCoalesced()
    {
        QTimer& timer = Manager()->ThemeTimer();
        QCOMPARE(timer.interval(), 1000);
        QVERIFY(timer.isSingleShot());
        // Shortened so the case does not wait whole seconds. It has to happen before the first
        // event starts the timer.
        timer.setInterval(50);
        QWidget first;
        QWidget second;
        QSignalSpy applied(&timer, &QTimer::timeout);
        // One switch reaches every top-level window; a burst of them is applied once.
        for (QWidget* window : {&first, &second, &first}) {
            // The three events are delivered directly, with no return to the event loop in
            // between, so the timer cannot fire among them and a single timeout covers the burst.
            QEvent change(QEvent::ThemeChange);
            QApplication::sendEvent(window, &change);
        }
        QTRY_COMPARE(applied.count(), 1);
        // The timer must rest after it has fired; if it kept running, the theme would be applied
        // again without a switch.
        QVERIFY(!timer.isActive());
        // A later switch is applied again.
        QEvent change(QEvent::ThemeChange);
        QApplication::sendEvent(&second, &change);
        QVERIFY(timer.isActive());
        QTRY_COMPARE(applied.count(), 2);
        timer.setInterval(1000);
    }

    void converterWindowIsMadeAgainAfterClosing()
    {
        Manager()->OpenToolBox(QString(), QString(), QStringLiteral("compress"));
        QPointer<ToolBox> first = Manager()->CurrentToolBox();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->CurrentTool(), QStringLiteral("compress"));
        first->close();
        // Closing must destroy the converter window, not just hide it, and the manager must then
        // report none instead of a dangling pointer.
        QTRY_VERIFY(!first);
        QVERIFY(!Manager()->CurrentToolBox());
        // Asks for another tool than before, so the check below cannot be met by what the first
        // window was showing.
        Manager()->OpenToolBox(m_dir.filePath(QStringLiteral("doc.pdf")), QString(), QStringLiteral("merge"));
        QVERIFY(Manager()->CurrentToolBox());
        QCOMPARE(Manager()->CurrentToolBox()->CurrentTool(), QStringLiteral("merge"));
        Manager()->CurrentToolBox()->close();
    }

    void onlyKnownPagesAreKnown()
    {
        QWidget page;
        QVERIFY(!CMainViewManager::IsKnownPage(&page));
        Manager()->RegisterPage(&page);
        QVERIFY(CMainViewManager::IsKnownPage(&page));
        auto* gone = new QWidget;
        Manager()->RegisterPage(gone);
        // The bare address is kept on purpose. After the delete it may only be compared, never
        // followed, so IsKnownPage has to answer without touching the object, and the page must
        // have been dropped when it was destroyed.
        QWidget* address = gone;
        delete gone;
        QVERIFY(!CMainViewManager::IsKnownPage(address));
    }

private:
    // Shared by the cases, which also write damaged and protected files into it. The directory is
    // removed together with the test object.
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellManager, OxApplication)

#include "shell_manager.moc"
