// The add controls both kinds of tool page share: each add button and the menu's "Add Files" ask
// for files of the kinds the page reads, "Add Folder" takes a folder's files, the arrows open the
// add menu beside their buttons, and the next dialog starts where the last choice was made.
#include "kvtest.h"
#include "pdffixtures.h"
#include "toolsfixture.h"

#include <basepdftool.h>
#include <cimagelistmodel.h>
#include <commonpdftool.h>
#include <image2pdftool.h>
#include <toollistwidget.h>

#include <cfilechooser.h>
#include <oxapplication.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

std::unique_ptr<BasePDFTool> MakePage(int tool)
{
    if (tool == BasePDFTool::kTool_Image2PDF)
        return std::make_unique<Image2PDFTool>(nullptr);
    return std::make_unique<CommonPDFTool>(tool, nullptr);
}

int RowCount(BasePDFTool* page)
{
    if (auto* images = qobject_cast<Image2PDFTool*>(page))
        return images->Model() ? images->Model()->rowCount() : 0;
    return static_cast<CommonPDFTool*>(page)->ListWidget()->count();
}

// The page's add buttons with the arrow beside each: the empty page's big drop button (no arrow),
// the empty page's add button, the list's add button.
QList<QPair<QPushButton*, QPushButton*>> AddButtons(BasePDFTool* page)
{
    auto* drop = page->findChild<QPushButton*>(QStringLiteral("btn_add"));
    if (!drop)
        return {};
    QList<QPair<QPushButton*, QPushButton*>> buttons{
        {drop, nullptr},
        {drop->findChild<QPushButton*>(QStringLiteral("button_add")),
         drop->findChild<QPushButton*>(QStringLiteral("button_menu"))}};
    QPushButton* add = nullptr;
    QPushButton* arrow = nullptr;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (drop->isAncestorOf(button))
            continue;
        if (button->objectName() == QLatin1String("button_add"))
            add = button;
        else if (button->objectName() == QLatin1String("button_menu"))
            arrow = button;
    }
    buttons.append(qMakePair(add, arrow));
    for (const auto& [button, beside] : buttons)
        if (!button || (button != drop && !beside))
            return {};
    return buttons;
}

// Runs action with every file chooser answered by answer; returns what the failed-files box listed.
QStringList RunAnswering(const QString& answer, const std::function<void()>& action)
{
    CFileChooser::SetPresetAnswer([answer](const QString&, const QString&) { return answer; });
    const QStringList listed = ToolsFixture::AnswerFileListBoxWhile(action);
    CFileChooser::SetPresetAnswer(nullptr);
    return listed;
}

QAction* AddMenuEntry(BasePDFTool* page, int entry)
{
    for (QMenu* menu : page->findChildren<QMenu*>()) {
        const QList<QAction*> actions = menu->actions();
        if (actions.size() == 2 && !actions[0]->isSeparator())
            return actions.value(entry);
    }
    return nullptr;
}

} // namespace

class ToolsAddTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ToolsFixture::UseEditionValues();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("mixed")));
        const QString mixed = m_dir.filePath(QStringLiteral("mixed"));
        QVERIFY(PdfFixtures::WriteDocument(mixed + QStringLiteral("/a.pdf"), 1));
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QVERIFY(picture.save(mixed + QStringLiteral("/b.png"), "PNG"));
        QFile notes(mixed + QStringLiteral("/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a document");
    }
    void cleanup() { CFileChooser::SetPresetAnswer(nullptr); }

    void buttonsAskForWhatThePageReads_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("PDF to Word") << int(BasePDFTool::kTool_PDF2Word) << "*.pdf"
                                     << "a.pdf";
        QTest::newRow("Office to PDF") << int(BasePDFTool::kTool_Office2PDF) << "*.docx"
                                       << "";
        QTest::newRow("Image to PDF") << int(BasePDFTool::kTool_Image2PDF) << "*.png"
                                      << "b.png";
    }
    void buttonsAskForWhatThePageReads()
    {
        QFETCH(int, tool);
        QFETCH(QString, kind);
        QFETCH(QString, file);
        const QString mixed = m_dir.filePath(QStringLiteral("mixed"));
        for (int control = 0; control < 4; ++control) {
            std::unique_ptr<BasePDFTool> page = MakePage(tool);
            const auto buttons = AddButtons(page.get());
            QCOMPARE(buttons.size(), 3);
            QAction* addFiles = AddMenuEntry(page.get(), 0);
            QVERIFY(addFiles);
            const QString answer = file.isEmpty() ? QString() : mixed + QLatin1Char('/') + file;
            RunAnswering(answer, [&] {
                if (control < 3)
                    buttons[control].first->click();
                else
                    addFiles->trigger();
            });
            const CFileChooser::Request asked = CFileChooser::LastRequest();
            QCOMPARE(asked.caption, QStringLiteral("Open"));
            QVERIFY2(asked.filter.contains(kind), qPrintable(asked.filter));
            QVERIFY2(!asked.filter.contains(QLatin1String("*.txt")), qPrintable(asked.filter));
            QCOMPARE(RowCount(page.get()), file.isEmpty() ? 0 : 1);
            if (!file.isEmpty()) {
                // The next dialog starts where the file was chosen.
                RunAnswering(QString(), [&] { buttons[2].first->click(); });
                QCOMPARE(CFileChooser::LastRequest().start, mixed);
            }
        }
    }

    // "Add Folder" takes the folder's files: the list pages try every file and list those they
    // refuse, Image to PDF takes only the kinds it converts.
    void addFolderTakesItsFiles_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("PDF to Word") << int(BasePDFTool::kTool_PDF2Word) << 1
                                     << QStringList{"b.png", "notes.txt"};
        QTest::newRow("Image to PDF") << int(BasePDFTool::kTool_Image2PDF) << 1 << QStringList();
    }
    void addFolderTakesItsFiles()
    {
        QFETCH(int, tool);
        QFETCH(int, rows);
        QFETCH(QStringList, refused);
        std::unique_ptr<BasePDFTool> page = MakePage(tool);
        QAction* addFolder = AddMenuEntry(page.get(), 1);
        QVERIFY(addFolder);
        const QString mixed = m_dir.filePath(QStringLiteral("mixed"));
        QStringList listed = RunAnswering(mixed, [&] { addFolder->trigger(); });
        listed.sort();
        QCOMPARE(CFileChooser::LastRequest().caption, QStringLiteral("Selected"));
        QCOMPARE(RowCount(page.get()), rows);
        QCOMPARE(listed, refused);
        // The next dialog starts in the folder chosen; a cancelled one adds nothing.
        RunAnswering(QString(), [&] { addFolder->trigger(); });
        QCOMPARE(CFileChooser::LastRequest().start, mixed);
        QCOMPARE(RowCount(page.get()), rows);
    }

    // Each arrow opens the add menu lined up with the left edge of the button beside it.
    void arrowsOpenTheAddMenu_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("PDF to Word") << int(BasePDFTool::kTool_PDF2Word);
        QTest::newRow("Image to PDF") << int(BasePDFTool::kTool_Image2PDF);
    }
    void arrowsOpenTheAddMenu()
    {
        QFETCH(int, tool);
        std::unique_ptr<BasePDFTool> page = MakePage(tool);
        page->resize(900, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QAction* addFiles = AddMenuEntry(page.get(), 0);
        QVERIFY(addFiles);
        const auto buttons = AddButtons(page.get());
        QCOMPARE(buttons.size(), 3);
        // The empty page's arrow first; the list page, with its arrow, shows once a file is in.
        for (int i = 1; i < 3; ++i) {
            if (i == 2) {
                const QString file = tool == BasePDFTool::kTool_Image2PDF ? QStringLiteral("mixed/b.png")
                                                                          : QStringLiteral("mixed/a.pdf");
                RunAnswering(QString(), [&] { page->AddFiles({m_dir.filePath(file)}); });
                QCOMPARE(RowCount(page.get()), 1);
            }
            QPushButton* button = buttons[i].first;
            QPushButton* arrow = buttons[i].second;
            QVERIFY2(arrow->isVisible(), qPrintable(QString::number(i)));
            QWidget* popup = nullptr;
            QPoint shown;
            QTimer::singleShot(0, [&] {
                popup = QApplication::activePopupWidget();
                if (popup) {
                    shown = popup->pos();
                    popup->close();
                }
            });
            arrow->click();
            QVERIFY(popup);
            QCOMPARE(static_cast<QMenu*>(popup)->actions().value(0), addFiles);
            const QPoint below = arrow->mapToGlobal(QPoint(0, arrow->height() + 2));
            QCOMPARE(shown, QPoint(below.x() - button->width() - 2, below.y()));
        }
    }
};

KVTEST_MAIN_APP(ToolsAddTest, OxApplication)
#include "tools_add.moc"
