#include "kvtest.h"
#include "modalguard.h"
#include "scriptedboxes.h"
#include "shellfixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <assocguidbox.h>
#include <cassocutils.h>
#include <cfileutils.h>
#include <csettingmanager.h>
#include <ctabbar.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <pdffixtures.h>
#include <qwkdialogbar.h>

namespace {

// Expected texts and entry names are built from these values, so no test hard-codes the program's
// name.
QString AppValue(const char* key)
{
    return OxApplication::getInstance()->GetAppValue(QLatin1String(key));
}

// Closes the guide as soon as it runs modally and tells which file it was given; empty when no
// guide came up.
class GuideWatcher
{
public:
    GuideWatcher()
    {
        // A modal guide holds its caller in a nested event loop, where this timer still fires. The
        // path is noted before reject() lets the caller go on. The timer is a member, so the
        // connection, and the captured this, end with the watcher.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* guide = qobject_cast<AssocGuidBox*>(QApplication::activeModalWidget())) {
                m_shown << guide->FilePath();
                guide->reject();
            }
        });
        m_timer.start(10);
    }
    QStringList Shown() const { return m_shown; }

private:
    // Declared first, so it is in place before the timer starts and is released only after the
    // timer is gone.
    KvTest::ModalsAnsweredByTest m_answering;
    QTimer m_timer;
    QStringList m_shown;
};

} // namespace

class ShellAssoc : public QObject
{
    Q_OBJECT

private slots:
    // Writes doc.pdf, the document the tests share. No test writes gone.pdf, which lets a data row
    // use that name for a deleted file.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(ShellFixture::InstallDesktopStandIn(m_home.path()));
        ShellFixture::Prepare();
        QVERIFY(ShellFixture::WritePdf(m_home.filePath(QStringLiteral("doc.pdf"))));
    }

    // Qt Test calls this before each data row as well, so a refuse or ignore file written for one
    // row does not reach the next, and no row starts with a handler left by another. Removing a
    // file that is not there merely returns false. The delay file is not in this list: the tests
    // that write it also remove it.
    void init()
    {
        QFile::remove(m_home.filePath(QStringLiteral("bin/calls")));
        QFile::remove(m_home.filePath(QStringLiteral("bin/default")));
        QFile::remove(m_home.filePath(QStringLiteral("bin/refuse")));
        QFile::remove(m_home.filePath(QStringLiteral("bin/ignore")));
        QFile::remove(OxBase::CAssocUtils::DesktopFilePath(AppValue("BundleId")));
    }

    void guideNamesTheProgramAndItsSteps()
    {
        AssocGuidBox guide;
        const QString title = AppValue("Title");
        QCOMPARE(guide.findChild<QLabel*>(QStringLiteral("label_title"))->text(),
                 QStringLiteral("Two Steps to Set %1 as the Default PDF Viewer").arg(title));
        // The label's name doubles as the failure message, which tells which of the three is
        // missing.
        for (const char* name : {"img_step1", "img_to", "img_step2"})
            QVERIFY2(guide.findChild<QLabel*>(QLatin1String(name)), name);
        QCOMPARE(guide.findChild<QLabel*>(QStringLiteral("img_step1"))->size(), QSize(204, 257));
        QStringList texts;
        // The four text labels share one object name, so findChildren has to collect them all;
        // findChild would return a single one.
        for (QLabel* label : guide.findChildren<QLabel*>(QStringLiteral("label_normal")))
            texts << label->text();
        QCOMPARE(texts.size(), 4);
        QVERIFY(texts.contains(QStringLiteral("Step 1")) && texts.contains(QStringLiteral("Step 2")));
        // filter() matches substrings, so the bold title may stand anywhere within a longer
        // sentence.
        QVERIFY(texts.filter(QStringLiteral("<b>%1</b>").arg(title)).size() >= 1);
        auto* button = guide.findChild<QPushButton*>(QStringLiteral("button_ok"));
        QVERIFY(button && guide.findChild<QWidget*>(QStringLiteral("widget_button"))->isAncestorOf(button));
        QCOMPARE(button->text(), QStringLiteral("Set as Default"));
        QCOMPARE(guide.titleBar()->width(), 600);
    }

    void buttonMakesTheProgramTheDefaultViewer_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("registered");
        QTest::newRow("document present") << "doc.pdf" << true;
        QTest::newRow("document deleted since") << "gone.pdf" << false;
        QTest::newRow("no document") << QString() << false;
    }

    // Two clicks in a row show that the button stays usable: with the document present, each click
    // registers once and the log holds two "default" calls. Without an existing document nothing
    // is registered and no desktop entry is written.
    void buttonMakesTheProgramTheDefaultViewer()
    {
        QFETCH(QString, file);
        QFETCH(bool, registered);
        AssocGuidBox guide;
        // An empty name must stay empty: m_home.filePath() would turn it into the path of the
        // folder itself.
        guide.SetFilePath(file.isEmpty() ? QString() : m_home.filePath(file));
        auto* button = guide.findChild<QPushButton*>(QStringLiteral("button_ok"));
        button->click();
        button->click();
        // click() returns while the calls still run, so the handler and the log are final only at
        // 0.
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        const QString entry = OxBase::CAssocUtils::DesktopFileName(AppValue("BundleId"));
        QCOMPARE(ShellFixture::DefaultPdfHandler(m_home.path()), registered ? entry : QString());
        // The log may also hold queries; the anchored pattern counts the registrations alone.
        QCOMPARE(ShellFixture::XdgMimeCalls(m_home.path())
                     .filter(QRegularExpression(QStringLiteral("^default ")))
                     .size(),
                 registered ? 2 : 0);
        QCOMPARE(QFile::exists(m_home.filePath(QStringLiteral("data/applications/")) + entry), registered);
        QVERIFY(guide.isVisible() == false); // the button never closes the guide itself
    }

    // A desktop that refuses the association is never passed over in silence: the guide's button
    // and the menu over the home page (where no guide comes up) say so.
    void refusedAssociationIsTold_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("accepted") << QString() << false;
        QTest::newRow("refused") << "refuse" << true;
        // The change is accepted and the lookup still names another handler: told, never guided
        // back to the same button.
        QTest::newRow("accepted, not used") << "ignore" << true;
    }
    void refusedAssociationIsTold()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, refuse);
        if (!desktop.isEmpty())
            QVERIFY(OxBase::CFileUtils::WriteFileData(m_home.filePath(QStringLiteral("bin/") + desktop),
                                                      QStringLiteral("1")));
        const QString told =
            QStringLiteral("%1 could not be set as the default PDF viewer").arg(AppValue("Title"));
        // Lives across both blocks, so its count adds up: for a refusing desktop 1 message after
        // the guide and 2 after the window, for an accepting one 0 both times.
        ScriptedBoxes boxes;
        {
            AssocGuidBox guide;
            guide.SetFilePath(m_home.filePath(QStringLiteral("doc.pdf")));
            guide.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
            QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
            QCOMPARE(boxes.shown.filter(told).size(), refuse ? 1 : 0);
        }
        {
            // Should a guide come up after all, the watcher closes it, so the test fails on the
            // list below instead of hanging in a modal loop.
            GuideWatcher guides;
            MainView window;
            window.SlotClickedSetAsDefault();
            QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
            QCOMPARE(boxes.shown.filter(told).size(), refuse ? 2 : 0);
            QCOMPARE(guides.Shown(), QStringList());
        }
        // Both the refused and the ignored change must leave no handler at all, since init()
        // removed the earlier one.
        QCOMPARE(ShellFixture::DefaultPdfHandler(m_home.path()).isEmpty(), refuse);
        // A successful set-as-default command also switches this setting on, so it is put back for
        // the tests that follow.
        CSettingManager::getInstance()->SetDefaultViewer(false);
    }

    // Takes one window through three states: the home page gives no guide, a document without the
    // association gives a guide for that document, and the same document once associated gives
    // none.
    void mainWindowShowsTheGuideOnlyForADocumentNotYetAssociated()
    {
        MainView window;
        {
            GuideWatcher home;
            window.SlotPopoupAssocGuid();
            QCOMPARE(home.Shown(), QStringList());
        }

        // Starts at a value other than 0, so the check passes only if the slot itself reports
        // success.
        int error = -1;
        window.SlotOpenFile(error, {{QStringLiteral("path"), m_home.filePath(QStringLiteral("doc.pdf"))}},
                            true);
        QCOMPARE(error, 0);
        QTRY_COMPARE(window.TabBar()->GetCurrentIndex(), 0);
        {
            // A watcher of its own for each step keeps the lists apart; a shared one would still
            // hold the earlier paths.
            GuideWatcher document;
            window.SlotPopoupAssocGuid();
            QTRY_COMPARE(document.Shown(), QStringList{m_home.filePath(QStringLiteral("doc.pdf"))});
        }
        OxBase::CAssocUtils::SetPdfLauncher(AppValue("BundleId"), AppValue("Title"), true);
        GuideWatcher associated;
        window.SlotPopoupAssocGuid();
        // The window may have to ask the desktop before it decides. The watcher stays alive until
        // that call has ended, so a guide that came up late would still be recorded.
        QTRY_COMPARE(OxBase::CAssocUtils::RunningCalls(), 0);
        QCOMPARE(associated.Shown(), QStringList());
    }

    // The desktop's own lookup, xdg-mime's generic one (every desktop but KDE's), in a private XDG
    // home: after registering, it answers the program's desktop entry.
    void desktopLookupFindsTheRegisteredEntry()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime"), {QStringLiteral("/usr/bin")})
                .isEmpty())
            QSKIP("xdg-mime is not installed (scripts/setup.sh installs xdg-utils)");
        QTemporaryDir home;
        // The real xdg-mime, not the stand-in, in the generic mode of a desktop it does not know.
        const QList<QPair<const char*, QByteArray>> environment{
            {"PATH", "/usr/bin:/bin"},
            {"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config")))},
            {"XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data")))},
            {"XDG_CURRENT_DESKTOP", {}},
            {"KDE_FULL_SESSION", {}},
            {"GNOME_DESKTOP_SESSION_ID", {}},
            {"DESKTOP_SESSION", {}},
            {"DBUS_SESSION_BUS_ADDRESS", {}}};
        QList<QPair<const char*, QByteArray>> saved;
        // An empty value means "unset" both here and in the restoring loop below. qgetenv() gives
        // an empty array for a missing variable, so one that was missing before is missing again
        // afterwards.
        for (const auto& variable : environment) {
            saved.append({variable.first, qgetenv(variable.first)});
            if (variable.second.isEmpty())
                qunsetenv(variable.first);
            else
                qputenv(variable.first, variable.second);
        }
        const bool set = OxBase::CAssocUtils::SetPdfLauncher(AppValue("BundleId"), AppValue("Title"), true);
        QProcess query;
        // The process takes over the environment as it is at this moment, so it has to start
        // before the variables are restored.
        query.start(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
        const bool ran = query.waitForFinished(30000);
        const QString answer = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
        // Read while XDG_DATA_HOME still points to the private home; the text serves as the
        // message if registering fails.
        const QString entry =
            OxBase::CFileUtils::ReadFileData(OxBase::CAssocUtils::DesktopFilePath(AppValue("BundleId")));
        // Restoring comes before the checks because a failed QVERIFY returns at once and would
        // leave the changed environment to the tests that follow.
        for (const auto& variable : saved) {
            if (variable.second.isEmpty())
                qunsetenv(variable.first);
            else
                qputenv(variable.first, variable.second);
        }
        QVERIFY(ran);
        QVERIFY2(set, qPrintable(entry));
        QCOMPARE(answer, OxBase::CAssocUtils::DesktopFileName(AppValue("BundleId")));
    }

    // xdg-mime is a shell script that can take seconds on a busy desktop: the window keeps
    // answering meanwhile, and the answer, when it comes, is handled as a quick one is.
    void windowKeepsRunningWhileTheDesktopAnswersSlowly()
    {
        QVERIFY(OxBase::CFileUtils::WriteFileData(m_home.filePath(QStringLiteral("bin/delay")),
                                                  QStringLiteral("2")));
        // With the setting on and no handler present, the check registers the program without
        // asking, so no question interrupts the measurement.
        CSettingManager::getInstance()->SetDefaultViewer(true);
        // The check runs once per process; without the reset, an earlier test's check would leave
        // this one with nothing to do.
        MainView::ResetDefaultLauncherCheckForTest();
        MainView window;
        QSignalSpy checked(&window, &MainView::SignalDefaultLauncherChecked);
        int ticksWhileRunning = 0;
        QTimer ticker;
        // Counts only the ticks that fall within a running call. Had the slot blocked until the
        // answer, no tick could have been delivered meanwhile and the count would stay 0.
        connect(&ticker, &QTimer::timeout, this, [&ticksWhileRunning] {
            if (OxBase::CAssocUtils::RunningCalls() > 0)
                ++ticksWhileRunning;
        });
        ticker.start(50);
        window.SlotCheckDefaultLauncher();
        QVERIFY(checked.wait(20000));
        QVERIFY(ticksWhileRunning > 0);
        QCOMPARE(ShellFixture::DefaultPdfHandler(m_home.path()),
                 OxBase::CAssocUtils::DesktopFileName(AppValue("BundleId")));
        // Asked, registered, and asked again whether the desktop took it.
        QCOMPARE(ShellFixture::XdgMimeCalls(m_home.path()).size(), 3);
        // Left in place, the file would slow down the desktop for the tests that follow.
        QFile::remove(m_home.filePath(QStringLiteral("bin/delay")));
        CSettingManager::getInstance()->SetDefaultViewer(false);
    }

    // A window closed before the desktop answers gets no answer (it would reach a deleted window)
    // and starts nothing more; the running call still ends and is reaped.
    void windowClosedBeforeTheAnswer()
    {
        QVERIFY(OxBase::CFileUtils::WriteFileData(m_home.filePath(QStringLiteral("bin/delay")),
                                                  QStringLiteral("1")));
        CSettingManager::getInstance()->SetDefaultViewer(true);
        MainView::ResetDefaultLauncherCheckForTest();
        {
            MainView window;
            window.SlotCheckDefaultLauncher();
            // The slot has started the query and returned without waiting, so the window is
            // destroyed at the end of this block in the middle of the call.
            QCOMPARE(OxBase::CAssocUtils::RunningCalls(), 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(OxBase::CAssocUtils::RunningCalls(), 0, 20000);
        // With a living window the same start leads to three calls. Here the log ends after the
        // query: neither the registration nor the second query was started.
        QCOMPARE(ShellFixture::XdgMimeCalls(m_home.path()),
                 QStringList{QStringLiteral("query default application/pdf")});
        QFile::remove(m_home.filePath(QStringLiteral("bin/delay")));
        CSettingManager::getInstance()->SetDefaultViewer(false);
    }

    // A question the program asks of its own accord (whether to become the default viewer) whose
    // moment comes while a file is read waits for the read: the file's tab, and that of a file
    // asked for meanwhile, are there when it is asked, and a file asked for while it waits opens
    // at once.
    void questionOfItsOwnWaitsForTheRead()
    {
        const QString slow = m_home.filePath(QStringLiteral("slow.pdf"));
        {
            // The block closes the file, which writes out its buffer, before the window reads it.
            QFile file(slow);
            const QByteArray bytes = PdfFixtures::SlowSalvageBytes(12 << 20, true);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        const QString asked = m_home.filePath(QStringLiteral("doc.pdf"));
        const QString waiting = m_home.filePath(QStringLiteral("while-asked.pdf"));
        QVERIFY(ShellFixture::WritePdf(waiting));
        CSettingManager::getInstance()->SetDefaultViewer(false);
        // A marked question is not asked at all, so the mark has to be off for this test.
        OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), false);
        MainView::ResetDefaultLauncherCheckForTest();
        MainView window;
        const auto tabs = [&window] {
            QStringList texts;
            for (int i = 0; i < window.TabBar()->GetCount(); ++i)
                texts << window.TabBar()->GetTabItem(i).text;
            return texts;
        };
        QStringList tabsWhenAsked;
        bool openedWhileAsked = false;
        // Runs in place of the box, so the question counts as open until it returns. It notes the
        // tabs, asks for a third file and waits until their number grows by one, here from 2 to 3;
        // this shows that an open question does not hold up a file.
        OxCheckBox::SetPresetAnswer([&](OxCheckBox*) {
            tabsWhenAsked = tabs();
            window.OpenFiles({waiting});
            openedWhileAsked =
                QTest::qWaitFor([&] { return tabs().size() == tabsWhenAsked.size() + 1; }, 20000);
            return 1; // "Later"
        });
        // The preset answer refers to local variables of this test, so it must be gone before they
        // are, also when a failed check returns early. The guard is declared after them and
        // therefore runs first.
        const auto reset = qScopeGuard([] {
            OxCheckBox::SetPresetAnswer({});
            OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), true);
        });
        // Inside the read, the check starts, a file is asked for, and the desktop answers.
        bool started = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (started || !MainBox::IsBeingOpened(slow))
                return;
            // Set before the wait below, whose event loop lets this timer fire again; otherwise
            // the check and the file would be asked for repeatedly.
            started = true;
            window.SlotCheckDefaultLauncher();
            window.OpenFiles({asked});
            // Waiting here keeps the read on the stack until the desktop has answered, so the
            // moment for the question falls within the read.
            QTest::qWaitFor([] { return OxBase::CAssocUtils::RunningCalls() == 0; }, 20000);
        });
        watch.start(10);
        int error = -1;
        window.SlotOpenFile(error, {{QStringLiteral("path"), slow}}, true);
        QCOMPARE(error, 0);
        // If this is false, the read ended before the watch ever saw it, and the checks below
        // would show nothing about waiting.
        QVERIFY(started);
        QTRY_COMPARE_WITH_TIMEOUT(tabs().size(), 3, 20000);
        QCOMPARE(tabsWhenAsked, (QStringList{QStringLiteral("slow"), QStringLiteral("doc")}));
        QVERIFY(openedWhileAsked);
        QCOMPARE(tabs(),
                 (QStringList{QStringLiteral("slow"), QStringLiteral("doc"), QStringLiteral("while-asked")}));
    }

private:
    // One folder serves the whole suite, so what a test leaves in it remains until init() or the
    // test itself removes it.
    QTemporaryDir m_home;
};

KVTEST_MAIN_APP(ShellAssoc, OxApplication)

#include "shell_assoc.moc"
