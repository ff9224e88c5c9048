// The converter window: routing a request to its tool (or to the install page), the tabs' run
// indicators, the geometry kept between openings, and the close refused while a tool runs.
#include "kvtest.h"
#include "pdffixtures.h"
#include "scriptedboxes.h"
#include "toolsfixture.h"

#include <basepdfitem.h>
#include <basepdftool.h>
#include <commonpdftool.h>
#include <ctooltab.h>
#include <hometool.h>
#include <pluginpage.h>
#include <toolbox.h>
#include <toollistwidget.h>

#include <oxapplication.h>

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

// Each test opens its own ToolBox. A window that is closed for good is held by a QPointer, because
// closing deletes it and the pointer then reads null. The others are held by a unique_ptr with
// delete-on-close switched off, so that they have a single owner.
class ToolsWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Removes the three kept values so that the next window opens as on a first start. Each
    // temporary QSettings writes its change out when it is destroyed, so the file is up to date
    // before a window reads it.
    static void ClearRecords()
    {
        for (const char* key : {"ToolBox_Geometry", "ToolBox_State", "ToolBox_Maximized"})
            QSettings(OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/setting/record.ini"),
                      QSettings::IniFormat)
                .remove(QLatin1String(key));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ToolsFixture::UseEditionValues();
        QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 2));
        QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("slow doc.pdf")), 2));
    }
    // Runs before each test and each data row, so a row that removed or downgraded the plug-in
    // leaves nothing behind for the next.
    void init() { ToolsFixture::InstallFakePlugin(); }

    void firstOpeningIsCentredAndGeometryIsKept()
    {
        ClearRecords();
        QPointer<ToolBox> box = ToolBox::CreateToolBox(nullptr);
        box->show();
        QCOMPARE(box->size(), QSize(920, 600));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // On a 1920 x 1080 screen at the origin this gives (500, 240). Adding left and top keeps
        // the sum right for a screen that starts elsewhere.
        QCOMPARE(box->pos(), QPoint((screen.width() - 920) / 2 + screen.left(),
                                    (screen.height() - 600) / 2 + screen.top()));
        box->setGeometry(QRect(screen.topLeft() + QPoint(40, 60), QSize(700, 480)));
        // Read back rather than taken from the requested rectangle, so the later comparison uses
        // what the window really got.
        const QRect kept = box->geometry();
        QVERIFY(box->close());
        // Deletion on close goes through the event loop, so the null pointer has to be waited for.
        QTRY_VERIFY(!box);
        QVERIFY(!ToolBox::GetRecordValue(QStringLiteral("ToolBox_Geometry")).toByteArray().isEmpty());
        QCOMPARE(ToolBox::GetRecordValue(QStringLiteral("ToolBox_Maximized")).toBool(), false);
        box = ToolBox::CreateToolBox(nullptr);
        box->show();
        QCOMPARE(box->geometry(), kept);
        box->close();
    }

    // An empty version means no plug-in at all. The mode is what the install page must then
    // report: 1 for a missing plug-in, 2 for one that is too old.
    void requestGoesToTheInstallPageWhenThePluginIsNotReady_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("mode");
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("outdated") << QStringLiteral("0.9") << 2;
    }
    void requestGoesToTheInstallPageWhenThePluginIsNotReady()
    {
        QFETCH(QString, version);
        QFETCH(int, mode);
        if (version.isEmpty())
            ToolsFixture::RemovePlugin();
        else
            ToolsFixture::InstallFakePlugin(version);
        std::unique_ptr<ToolBox> box(ToolBox::CreateToolBox(nullptr));
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->AddOperateFile(m_dir.filePath(QStringLiteral("doc.pdf")), QString(), QStringLiteral("compress"));
        // Index 0 of the central stack is the install page and index 1 the tools. The request is
        // held back meanwhile, so the compress page's list stays empty.
        QCOMPARE(box->CentralStack()->currentIndex(), 0);
        QCOMPARE(box->GetPluginPage()->Mode(), mode);
        auto* page = qobject_cast<CommonPDFTool*>(box->GetBaseTool(BasePDFTool::kTool_CompressPDF));
        QCOMPARE(page->ListWidget()->count(), 0);
        // Once the plug-in is in place, the waiting request is carried out.
        ToolsFixture::InstallFakePlugin();
        // Emitted by hand in place of a real installation. The window must then switch stacks at
        // once, while the tab change is given time to follow.
        emit box->GetPluginPage()->SignalPluginInstallFinished();
        QCOMPARE(box->CentralStack()->currentIndex(), 1);
        QTRY_COMPARE(box->CheckedToolId(), int(BasePDFTool::kTool_CompressPDF));
        QCOMPARE(page->ListWidget()->count(), 1);
    }

    // Keys are matched exactly: "Compress" ends on the home tool just as an unknown key does, and
    // no file is added.
    void operationKeySelectsItsTool_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("rows");
        QTest::newRow("compress") << "compress" << int(BasePDFTool::kTool_CompressPDF) << 1;
        QTest::newRow("merge") << "merge" << int(BasePDFTool::kTool_MergePDF) << 1;
        QTest::newRow("other case") << "Compress" << int(BasePDFTool::kTool_Home) << 0;
        QTest::newRow("unknown") << "pdf2mp3" << int(BasePDFTool::kTool_Home) << 0;
    }
    void operationKeySelectsItsTool()
    {
        QFETCH(QString, key);
        QFETCH(int, tool);
        QFETCH(int, rows);
        std::unique_ptr<ToolBox> box(ToolBox::CreateToolBox(nullptr));
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        // Starts away from home, so that ending on home for an unknown key is a real change and
        // not merely the opening state.
        box->GetToolTab(BasePDFTool::kTool_SplitPDF)->click();
        box->AddOperateFile(m_dir.filePath(QStringLiteral("doc.pdf")), QString(), key);
        QCOMPARE(box->CentralStack()->currentIndex(), 1);
        QTRY_COMPARE(box->CheckedToolId(), tool);
        QCOMPARE(box->ToolStack()->currentIndex(), tool);
        // Where the tool has no CommonPDFTool page the cast gives null and the row count is not
        // checked.
        if (auto* page = qobject_cast<CommonPDFTool*>(box->GetBaseTool(tool)))
            QCOMPARE(page->ListWidget()->count(), rows);
    }

    void homeCardClicksItsTab()
    {
        std::unique_ptr<ToolBox> box(ToolBox::CreateToolBox(nullptr));
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy clicked(box->GetHomeTool(), &HomeTool::SignalClickedTool);
        // The cards share one object name, so only their order tells them apart: index 7 must stay
        // the merge card.
        box->GetHomeTool()->findChildren<QPushButton*>(QStringLiteral("button_tool")).at(7)->click();
        QCOMPARE(clicked.at(0).at(0).toInt(), int(BasePDFTool::kTool_MergePDF));
        QTRY_COMPARE(box->CheckedToolId(), int(BasePDFTool::kTool_MergePDF));
        QCOMPARE(box->ToolStack()->currentIndex(), int(BasePDFTool::kTool_MergePDF));
    }

    // A run that ends while another tab is shown leaves a red dot on its tab until it is clicked;
    // the window refuses to close while the run goes on.
    void runIndicatorsAndCloseRefusedWhileRunning()
    {
        QPointer<ToolBox> box = ToolBox::CreateToolBox(nullptr);
        box->show();
        // The run has to last through all the checks up to the wait for its end, which is why the
        // slow document is used.
        box->AddOperateFile(m_dir.filePath(QStringLiteral("slow doc.pdf")), QString(),
                            QStringLiteral("pdf2excel"));
        QTRY_COMPARE(box->CheckedToolId(), int(BasePDFTool::kTool_PDF2Excel));
        BasePDFTool* page = box->GetBaseTool(BasePDFTool::kTool_PDF2Excel);
        CToolTab* tab = box->GetToolTab(BasePDFTool::kTool_PDF2Excel);
        // Set up before the click, so that no finish can be missed.
        QSignalSpy finished(page, &BasePDFTool::SignalProcessFinished);
        page->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QVERIFY(page->IsProcessing());
        QVERIFY(tab->IsProcessing());
        box->GetToolTab(BasePDFTool::kTool_SplitPDF)->click();
        {
            ScriptedBoxes boxes(3);
            // The refusal shows exactly one message box, and close() returns false.
            QVERIFY(!box->close());
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY(boxes.shown[0].contains(QStringLiteral("Task in Progress")));
        }
        // The pointer is tested too, since an accepted close would have deleted the window.
        QVERIFY(box && box->isVisible());
        // A file handed over during the run is not added to the busy page.
        box->AddOperateFile(m_dir.filePath(QStringLiteral("doc.pdf")), QString(),
                            QStringLiteral("pdf2excel"));
        QCOMPARE(qobject_cast<CommonPDFTool*>(page)->ListWidget()->count(), 1);
        // wait() counts only signals sent after it starts, so the first run must still be going
        // here. The 30 seconds are a limit, not a delay.
        QVERIFY(finished.wait(30000));
        QVERIFY(!tab->IsProcessing());
        // The second request brought its tab back to the front, so this run ended in view. That is
        // why no red dot shows after the move to the split tab.
        QTRY_COMPARE(box->CheckedToolId(), int(BasePDFTool::kTool_PDF2Excel));
        box->GetToolTab(BasePDFTool::kTool_SplitPDF)->click();
        QVERIFY(!tab->IsRedDotVisible());
        // A finished row unchecks itself; checked again, it runs again.
        auto* list = qobject_cast<CommonPDFTool*>(page);
        QTRY_VERIFY(!list->ItemAt(0)->IsChecked());
        list->ItemAt(0)->SetChecked(true);
        // The split tab is still the shown one, so this second run is started from code on a
        // hidden page and ends out of view, which sets the dot.
        page->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        QVERIFY(finished.wait(30000));
        QVERIFY(tab->IsRedDotVisible());
        tab->click();
        QVERIFY(!tab->IsRedDotVisible());
        // With no run going the same call is accepted, and the window deletes itself.
        QVERIFY(box->close());
        QTRY_VERIFY(!box);
    }
};

// The suite needs an OxApplication, because ClearRecords and the fixture both ask for its
// instance.
KVTEST_MAIN_APP(ToolsWindowTest, OxApplication)
#include "tools_window.moc"
