// The converter window with the real plug-in: the document's To Image button opens the window on
// its install page, the plug-in is installed from the archive shipped with the program, the
// document is converted to PNG pictures (one per page, 96 dpi), then compressed from the
// document's Compress button. The runner suite checks the files written beside the document
// (tests/e2e/e2e_converter.cpp).

#include "e2ecase.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <basepdfitem.h>
#include <commonpdftool.h>
#include <pluginpage.h>
#include <toolbox.h>
#include <toollistwidget.h>
#include <window/mainbox.h>

namespace {

// The window's page of a tool, once the window shows it with the document listed.
CommonPDFTool* ShownToolWithDocument(ToolBox* tools, int toolId)
{
    if (tools->CentralStack()->currentIndex() != 1 || tools->CheckedToolId() != toolId)
        return nullptr;
    auto* page = qobject_cast<CommonPDFTool*>(tools->GetBaseTool(toolId));
    if (!page || !page->isVisible() || page->ListWidget()->count() != 1)
        return nullptr;
    return page;
}

QPushButton* StartButton(CommonPDFTool* page)
{
    const QList<QPushButton*> buttons = page->findChildren<QPushButton*>(QStringLiteral("button_ok"));
    for (QPushButton* button : buttons) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

class ConverterCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_file = QFileInfo(E2E::Argument("FILE")).fileName();
        QTRY_VERIFY_WITH_TIMEOUT((m_box = E2E::DocumentWindow(m_file)) != nullptr, 30000);
        QCOMPARE(PluginPage::CheckPlugin(), 1);
    }

    void installsThePluginFromTheShippedArchive()
    {
        QVERIFY(QMetaObject::invokeMethod(m_box, "SlotTabSelectChanged", Q_ARG(int, MainBox::Convert)));
        auto* toImage = m_box->findChild<QPushButton*>(QStringLiteral("button_cv_2image"));
        QVERIFY(toImage);
        QTRY_VERIFY(toImage->isVisible());
        QTest::mouseClick(toImage, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT((m_tools = qobject_cast<ToolBox*>(E2E::TopLevel("ToolBox"))) != nullptr,
                                 20000);
        QCOMPARE(m_tools->CentralStack()->currentIndex(), 0);
        PluginPage* install = m_tools->GetPluginPage();
        QCOMPARE(install->Mode(), 1);
        QTRY_VERIFY(install->InstallButton()->isVisible());
        QTest::mouseClick(install->InstallButton(), Qt::LeftButton);
        // Unpacked and checked, the window turns to its tools.
        QTRY_VERIFY_WITH_TIMEOUT(!install->IsDownloading(), 60000);
        QCOMPARE(install->CurrentPage(), 0);
        QCOMPARE(m_tools->CentralStack()->currentIndex(), 1);
        QCOMPARE(PluginPage::CheckPlugin(), 0);
        QVERIFY(QFileInfo(PluginPage::JavaPath()).isExecutable());
        QVERIFY(QFileInfo(PluginPage::JarPath()).isFile());
    }

    // The request that called for the install is carried out: the image page with the document.
    void convertsToPictures()
    {
        QVERIFY(m_tools);
        CommonPDFTool* page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (page = ShownToolWithDocument(m_tools, BasePDFTool::kTool_PDF2Image)) != nullptr, 20000);
        const QVariantMap options = page->GetOptions();
        QCOMPARE(options.value(QStringLiteral("format")).toString(), QStringLiteral("png"));
        QCOMPARE(options.value(QStringLiteral("method")).toInt(), 1);
        QCOMPARE(options.value(QStringLiteral("dpi")).toInt(), 96);
        RunAndWait(page);
    }

    void compressesFromTheDocumentWindow()
    {
        QVERIFY(m_tools);
        QVERIFY(QMetaObject::invokeMethod(m_box, "SlotTabSelectChanged", Q_ARG(int, MainBox::Edit)));
        auto* compress = m_box->findChild<QPushButton*>(QStringLiteral("button_compress"));
        QVERIFY(compress);
        QTRY_VERIFY(compress->isVisible());
        QTest::mouseClick(compress, Qt::LeftButton);
        CommonPDFTool* page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (page = ShownToolWithDocument(m_tools, BasePDFTool::kTool_CompressPDF)) != nullptr, 20000);
        QCOMPARE(page->GetOptions().value(QStringLiteral("level")).toString(), QStringLiteral("medium"));
        RunAndWait(page);
    }

    void cleanupTestCase()
    {
        if (m_tools)
            m_tools->close();
    }

private:
    void RunAndWait(CommonPDFTool* page)
    {
        QPushButton* start = StartButton(page);
        QVERIFY(start && start->isEnabled());
        QSignalSpy finished(page, &BasePDFTool::SignalProcessFinished);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(page->IsProcessing());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);
        QCOMPARE(page->ItemAt(0)->State(), int(BasePDFItem::kState_Success));
    }

    QString m_file;
    MainBox* m_box = nullptr;
    QPointer<ToolBox> m_tools;
};

E2E_CASE("converter", ConverterCase);

} // namespace

#include "case_converter.moc"
