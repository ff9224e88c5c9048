// The program's menu commands in a document window: keys that click a button follow the button's
// enabled state; layout, fit, side-page, scroll and document keys change what they name; an unknown
// key changes nothing; the edit keys reach the view's edit commands, or the page organiser when it
// shows in place of the view; "show_in_finder" asks the desktop's file manager over D-Bus and opens
// the folder when no file manager answers.
#include "commentmodule.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "kvtest.h"
#include "modalguard.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "selectionmodule.h"
#include "sidebar/cpagelistview.h"
#include "view/cpdfwidget.h"
#include "window/cflattabwidget.h"
#include "windowfixture.h"

#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace WindowFixture;

// Stands in for the desktop's file manager on a private session bus.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId)
        shown << uris;
    }
};

// Records the folders the desktop was asked to open.
class FolderLog : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

namespace {

bool ClipboardHoldsComment()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(QLatin1String(CommentModule::CommentMimeType()));
}

int CommentCount(CPdfCore& core)
{
    return core.GetDocument()->GetCommentCount(0);
}

// Selects the first comment of page 1.
bool SelectFirstComment(CPdfCore& core)
{
    const std::vector<PDFCORE_COMMENT_INFO> infos = core.GetDocument()->GetCommentInfoList(0);
    if (infos.empty())
        return false;
    return core.GetCommentModule()->SelectComment(1, infos.front().id, false) != 0;
}

// Double-clicks the first word of page 1, once the page's text is known.
bool SelectFirstWord(CPdfCore& core)
{
    CTextRender* text = core.GetTextRender();
    text->RequestPage(1);
    if (!QTest::qWaitFor([text] { return text->IsPageCached(1); }, 10000))
        return false;
    DisplayModule* display = core.GetDisplayModule();
    const QRectF box = text->GetGlyph(1, 0, 1, nullptr);
    const QPointF inPage =
        display->PagePointToView(1, display->GetScale(), display->GetRotation(), box.center());
    const QPointF doc =
        inPage + display->GetPageLayoutRect(1).topLeft() - display->GetVisibleRect().topLeft();
    const QPoint view = (doc / display->GetDevicePixelRatio()).toPoint();
    core.GetSelectionModule()->MouseDoubleClick(view.x(), view.y());
    return core.GetSelectionModule()->HasSelection();
}

// The text of engine character codes.
QString Codes(const std::vector<int32_t>& codes)
{
    QString text;
    for (const int32_t code : codes)
        text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    return text;
}

// Waits past the window's edit delay (100 ms, then 10 ms): timers of equal length fire in the order
// they were started, so once this chain has run, an edit key given before it has been carried out.
bool WaitPastEditDelay()
{
    bool passed = false;
    QTimer::singleShot(100, [&passed] { QTimer::singleShot(10, [&passed] { passed = true; }); });
    return QTest::qWaitFor([&passed] { return passed; }, 10000);
}

} // namespace

class TestWindowMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<QWidget> m_parent;
    MainBox* m_window = nullptr;

private slots:
    void initTestCase()
    {
        OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        m_path = m_dir.filePath(QStringLiteral("menu.pdf"));
        PdfFixtures::Spec spec;
        spec.pageCount = 6;
        spec.redSquareComment = true;
        QVERIFY(PdfFixtures::WriteDocument(m_path, spec));
    }

    void init()
    {
        m_parent = MakeParent();
        int error = -1;
        m_window = Open(m_parent.get(), m_path, error);
        QVERIFY(m_window);
    }

    void cleanup()
    {
        OxMessageBox::SetPresetAnswer(nullptr);
        m_parent.reset();
        QGuiApplication::clipboard()->clear();
    }

    // A key that clicks a button: pressed at once and clicked 100 ms later while enabled; nothing
    // at all while disabled.
    void clickKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        const char* const rows[][2] = {
            {"save", "button_save"},      {"print", "button_print"},      {"share", "button_share"},
            {"zoom_in", "button_zoomin"}, {"zoom_out", "button_zoomout"}, {"full_screen", "button_full"},
            {"first_page", "tool_top"},   {"last_page", "tool_bottom"},   {"pre_page", "tool_pre"},
            {"next_page", "tool_next"},   {"undo", "button_undo"},        {"redo", "button_redo"},
        };
        for (const auto& row : rows) {
            for (const bool enabled : {true, false})
                QTest::addRow("%s %s", row[0], enabled ? "enabled" : "disabled")
                    << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
        }
    }

    void clickKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, button);
        const bool enabled = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String(" enabled"));
        // Where the strip and the bottom bar share a name, the strip's button is the one clicked.
        QAbstractButton* target = nullptr;
        for (QAbstractButton* candidate : m_window->findChildren<QAbstractButton*>(button)) {
            if (!target || candidate->parentWidget() == m_window->UiForTest().viewZoomIn->parentWidget())
                target = candidate;
        }
        QVERIFY(target);
        OxMessageBox::SetPresetAnswer([](OxMessageBox*) { return 1; });
        target->setEnabled(enabled);
        QSignalSpy clicked(target, &QAbstractButton::clicked);
        m_window->OnMainMenuTrigger(key);
        QCOMPARE(target->isDown(), enabled);
        if (enabled)
            QTRY_COMPARE(clicked.count(), 1);
        else
            QCOMPARE(clicked.count(), 0);
    }

    void layoutAndFitKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("zoom");
        QTest::newRow("two_scroll") << "two_scroll" << 3 << 0.0f;
        QTest::newRow("two_view") << "two_view" << 2 << 0.0f;
        QTest::newRow("single_view") << "single_view" << 0 << 0.0f;
        QTest::newRow("fit_width") << "fit_width" << -1 << -2.0f;
        QTest::newRow("fit_height") << "fit_height" << -1 << -3.0f;
        QTest::newRow("fit_page") << "fit_page" << -1 << -1.0f;
        QTest::newRow("fit_actual") << "fit_actual" << -1 << 100.0f;
    }

    void layoutAndFitKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, mode);
        QFETCH(float, zoom);
        CPdfWidget* view = m_window->UiForTest().pdfWidget;
        view->SetDisplayMode(1, false);
        view->SetZoom(150);
        m_window->OnMainMenuTrigger(key);
        QCOMPARE(view->GetDisplayMode(), mode < 0 ? 1 : mode);
        QCOMPARE(view->GetZoom(), zoom == 0 ? 150.0f : zoom);
    }

    // The side-page keys open their page even when it is open already or the side bar is hidden;
    // the page's own button closes an open page.
    void sidePageKeys()
    {
        const MainBoxUi& ui = m_window->UiForTest();
        QCOMPARE(m_window->LeftSideIndexForTest(), 0);
        m_window->OnMainMenuTrigger(QStringLiteral("thumbnail"));
        QCOMPARE(m_window->LeftSideIndexForTest(), 0);
        QVERIFY(ui.sideWidgetLeft->isVisible());
        ui.buttonThumbnail->click();
        QCOMPARE(m_window->LeftSideIndexForTest(), -1);
        ui.sideLeft->click();
        QVERIFY(!ui.sidebarLeft->isVisible());
        m_window->OnMainMenuTrigger(QStringLiteral("bookmark"));
        QCOMPARE(m_window->LeftSideIndexForTest(), 1);
        QVERIFY(ui.sideLeft->isChecked());
        QVERIFY(ui.sidebarLeft->isVisible() && ui.sideWidgetLeft->isVisible());
        QCOMPARE(ui.sideWidgetLeft->currentIndex(), 1);
    }

    void scrollAndDocumentKeys()
    {
        CPdfWidget* view = m_window->UiForTest().pdfWidget;
        view->SetZoom(200);
        QScrollBar* bar = view->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        const int top = bar->value();
        m_window->OnMainMenuTrigger(QStringLiteral("down"));
        QVERIFY(bar->value() > top);
        m_window->OnMainMenuTrigger(QStringLiteral("up"));
        QCOMPARE(bar->value(), top);
    }

    // The dialog keys run their dialog, which the test closes as soon as it is up.
    void dialogKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("doc_property") << "doc_property"
                                      << "DocProperty";
        QTest::newRow("goto") << "goto"
                              << "GotoBox";
    }

    void dialogKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, dialog);
        QStringList seen;
        KvTest::ModalsAnsweredByTest closing;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [&seen] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen << QString::fromLatin1(box->metaObject()->className());
                box->reject();
            }
        });
        closer.start();
        m_window->OnMainMenuTrigger(key);
        QCOMPARE(seen, QStringList{dialog});
    }

    // Keys outside the table, or only like one of its keys, do nothing.
    void unknownKeysDoNothing()
    {
        CPdfWidget* view = m_window->UiForTest().pdfWidget;
        const float zoom = view->GetZoom();
        const int page = view->GetCurrentPage();
        const int mode = view->GetDisplayMode();
        QStringList pressed;
        QObject watching;
        for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) {
            connect(button, &QAbstractButton::pressed, &watching,
                    [&pressed, button] { pressed << button->objectName(); });
        }
        for (const QVariant& key : {QVariant(QStringLiteral("zoom")), QVariant(QStringLiteral("Save")),
                                    QVariant(QStringLiteral("next_page ")), QVariant(42), QVariant()})
            m_window->OnMainMenuTrigger(key);
        // The table's commands act up to 100 ms (and 10 ms) later: wait past that before saying none
        // did.
        QVERIFY(WaitPastEditDelay());
        QCOMPARE(pressed, QStringList());
        QCOMPARE(view->GetZoom(), zoom);
        QCOMPARE(view->GetCurrentPage(), page);
        QCOMPARE(view->GetDisplayMode(), mode);
        QVERIFY(!m_window->IsFullScreenReadModeEnable());
    }

    // The edit keys are the view's own edit commands, carried out after the menu's 100 ms and the
    // window's 10 ms: copy takes the selected text, cut and delete the selected comment, paste puts a
    // copied comment on the current page.
    void editKeysReachTheView_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"copy", "cut", "delete", "paste"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    void editKeysReachTheView()
    {
        QFETCH(QString, key);
        CPdfCore& core = *m_window->UiForTest().pdfWidget->GetPdfCore();
        QCOMPARE(CommentCount(core), 1);
        QVERIFY(SelectFirstComment(core));
        if (key == QLatin1String("copy")) {
            QVERIFY(SelectFirstWord(core));
        } else if (key == QLatin1String("paste")) {
            core.GetCommentModule()->CopySelectedComment();
            QVERIFY(ClipboardHoldsComment());
        }
        m_window->OnMainMenuTrigger(key);
        // Nothing happens while the menu is still closing.
        QCOMPARE(CommentCount(core), 1);
        if (key == QLatin1String("copy")) {
            QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Korvan"));
            QCOMPARE(CommentCount(core), 1);
        } else if (key == QLatin1String("paste")) {
            QTRY_COMPARE(CommentCount(core), 2);
        } else {
            QTRY_COMPARE(CommentCount(core), 0);
            QCOMPARE(ClipboardHoldsComment(), key == QLatin1String("cut"));
        }
    }

    // A document that forbids annotating: the menu's delete asks for the permission password like
    // every other path, and without it the comment stays.
    void deleteKeyOnAProtectedDocument()
    {
        PdfFixtures::Spec spec;
        spec.redSquareComment = true;
        const QString path = m_dir.filePath(QStringLiteral("protected.pdf"));
        QVERIFY(PdfFixtures::WriteProtectedDocument(path, spec, QString(), QStringLiteral("owner"),
                                                    CPdfCore::kPermitPrint | CPdfCore::kPermitCopy));
        int error = -1;
        MainBox* window = Open(m_parent.get(), path, error);
        QVERIFY(window);
        CPdfCore& core = *window->UiForTest().pdfWidget->GetPdfCore();
        QVERIFY(!core.CanAnnotate());
        SelectFirstComment(core);
        QVERIFY(core.GetCommentModule()->HasSelectedComment());
        ScriptedPasswords prompt({});
        window->OnMainMenuTrigger(QStringLiteral("delete"));
        QTRY_COMPARE(prompt.Prompts(), 1);
        QCOMPARE(CommentCount(core), 1);
        QVERIFY(!core.IsDirty());
    }

    // With the page organiser in place of the view, copy, paste and delete are its page commands
    // (its pages are not built here, so they have nothing to act on and say nothing), select all
    // selects its pages, and cut does nothing; the view's selected comment is left alone either way.
    void editKeysOnTheOrganiser_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("notices");
        QTest::newRow("copy") << "copy" << 0;
        QTest::newRow("paste") << "paste" << 0;
        QTest::newRow("delete") << "delete" << 0;
        QTest::newRow("select_all") << "select_all" << 0;
        QTest::newRow("cut") << "cut" << 0;
    }

    void editKeysOnTheOrganiser()
    {
        QFETCH(QString, key);
        QFETCH(int, notices);
        const MainBoxUi& ui = m_window->UiForTest();
        CPdfCore& core = *ui.pdfWidget->GetPdfCore();
        QVERIFY(SelectFirstComment(core));
        ui.contentStack->setCurrentIndex(1);
        QVERIFY(ui.pageList->isVisible() && !ui.pdfWidget->isVisible());
        QStringList texts;
        OxMessageBox::SetPresetAnswer([&texts](OxMessageBox* box) {
            texts << box->findChild<QLabel*>(QStringLiteral("box_text"))->text();
            return 0;
        });
        m_window->OnMainMenuTrigger(key);
        QVERIFY(WaitPastEditDelay());
        QCOMPARE(texts.size(), notices);
        QCOMPARE(CommentCount(core), 1);
        QVERIFY(core.GetCommentModule()->HasSelectedComment());
        QVERIFY(!ClipboardHoldsComment());
    }

    // "select_all" selects the whole text being edited, a typewriter comment's or a text block's;
    // with neither being edited it leaves the page's text as it is (it never selects page text,
    // nor keeps a word selected before); on the page organiser it selects every page.
    void selectAllKey_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("typewriter comment") << "comment";
        QTest::newRow("text block") << "block";
        QTest::newRow("page text") << "page";
        QTest::newRow("page organiser") << "organiser";
    }

    void selectAllKey()
    {
        QFETCH(QString, target);
        const MainBoxUi& ui = m_window->UiForTest();
        CPdfCore& core = *ui.pdfWidget->GetPdfCore();
        PdfDocument* doc = core.GetDocument();
        PDFCORE_OBJECT_ID comment{};
        if (target == QLatin1String("comment")) {
            comment = AddTypewriter(*doc, PDFCORE_POINT{300, 500});
            QVERIFY(comment.num > 0);
            QCOMPARE(core.GetCommentModule()->SelectComment(1, comment, false),
                     int(PDFCORE_COMMENT_TYPEWRITER));
            QVERIFY(doc->SetCommentFocus(0, comment, PDFCORE_POINT{302, 502}));
            const int32_t codes[] = {'a', 'b', '\n', 'c', 'd'};
            QVERIFY(doc->AddTextLinesInComment(0, comment, codes, 5));
        } else if (target == QLatin1String("block")) {
            // The first line of the page, "Korvan page 1", as a text block being edited.
            int block = -1;
            QVERIFY(core.GetElementModule()->GetTextBlockAtPos(1, QPointF(100, 92), &block));
            PDFCORE_PAGE_ELEMENT text{};
            text.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
            text.index = block;
            core.GetElementModule()->SelectElement(1, text);
            core.GetElementModule()->SetTextBlockFocus(QPointF(100, 92));
        } else if (target == QLatin1String("page")) {
            QVERIFY(SelectFirstWord(core));
        } else {
            ui.flatTab->SetCurrentIndex(MainBox::Page);
            QVERIFY(QMetaObject::invokeMethod(m_window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page)));
            QVERIFY(ui.pageList->isVisible() && ui.pageList->model());
            QCOMPARE(ui.pageList->model()->rowCount(), 6);
        }
        m_window->OnMainMenuTrigger(QStringLiteral("select_all"));
        QVERIFY(WaitPastEditDelay());
        if (target == QLatin1String("comment")) {
            QCOMPARE(int(doc->GetCommentSelectionLineRects(0).size()), 2);
            QCOMPARE(Codes(doc->GetCommentSelectionLineUnicode(0, 0)), QStringLiteral("ab"));
            QCOMPARE(Codes(doc->GetCommentSelectionLineUnicode(0, 1)), QStringLiteral("cd"));
        } else if (target == QLatin1String("block")) {
            QCOMPARE(doc->GetTextBlockSelectionLineCount(0), 1);
            QCOMPARE(Codes(doc->GetTextBlockSelectionLineUnicode(0, 0)).remove(QLatin1Char(' ')),
                     PdfFixtures::PageText(0).remove(QLatin1Char(' ')));
        } else if (target == QLatin1String("page")) {
            // The word stays the selection; nothing more of the page is taken.
            QCOMPARE(core.GetSelectionModule()->GetSelectedText(), QStringLiteral("Korvan"));
        } else {
            QCOMPARE(ui.pageList->selectionModel()->selectedIndexes().size(), 6);
        }
    }

    // With neither the view nor the organiser showing, the edit keys do nothing.
    void editKeysWithNothingShowing()
    {
        const MainBoxUi& ui = m_window->UiForTest();
        CPdfCore& core = *ui.pdfWidget->GetPdfCore();
        QVERIFY(SelectFirstComment(core));
        ui.pdfWidget->hide();
        QVERIFY(!ui.pageList->isVisible());
        int notices = 0;
        OxMessageBox::SetPresetAnswer([&notices](OxMessageBox*) { return ++notices, 0; });
        for (const char* key : {"cut", "copy", "paste", "delete", "select_all"})
            m_window->OnMainMenuTrigger(QString::fromLatin1(key));
        QVERIFY(WaitPastEditDelay());
        QCOMPARE(notices, 0);
        QCOMPARE(CommentCount(core), 1);
        QVERIFY(!ClipboardHoldsComment());
    }

    // Without a file manager on the bus the folder opens; with one, it is asked to show the file.
    void showInFolder()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no private session bus (dbus-daemon missing)");
        FolderLog folders;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &folders, "Open");
        m_window->OnMainMenuTrigger(QStringLiteral("show_in_finder"));
        QCOMPARE(folders.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())});

        FakeFileManager manager;
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportScriptableSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        m_window->OnMainMenuTrigger(QStringLiteral("show_in_finder"));
        QTRY_COMPARE(manager.shown, QStringList{QUrl::fromLocalFile(m_path).toString()});
        QCOMPARE(folders.opened.size(), 1);
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        // Neither a file manager nor a folder opener: the user is told where the file is.
        QStringList told;
        OxMessageBox::SetPresetAnswer([&told](OxMessageBox* box) {
            told << box->findChild<QLabel*>(QStringLiteral("box_text"))->text();
            if (auto* tip = box->findChild<QLabel*>(QStringLiteral("label_tip")))
                told << tip->text();
            return 0;
        });
        m_window->OnMainMenuTrigger(QStringLiteral("show_in_finder"));
        OxMessageBox::SetPresetAnswer(nullptr);
        QCOMPARE(told, (QStringList{QStringLiteral("Failed to open the folder"),
                                    "The file is in " + QDir::toNativeSeparators(m_dir.path())}));
        QCOMPARE(folders.opened.size(), 1);
    }
};

namespace {

// A private session bus without any services, started before the application first connects to a
// session bus, so no real file manager is ever reached. Answers the bus's process id (0: none).
pid_t StartPrivateBus(const QByteArray& folder)
{
    const QByteArray config = folder + "/bus.conf";
    QFile file(QString::fromLocal8Bit(config));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\"><busconfig>"
               "<type>session</type><listen>unix:dir=" +
               folder +
               "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>");
    file.close();
    const QByteArray command =
        "dbus-daemon --fork --print-address=1 --print-pid=1 --config-file=" + config + " 2>/dev/null";
    FILE* out = popen(command.constData(), "r");
    if (!out)
        return 0;
    char address[512] = {};
    char pid[32] = {};
    const bool read = fgets(address, sizeof address, out) && fgets(pid, sizeof pid, out);
    pclose(out);
    if (!read)
        return 0;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(address).trimmed());
    return pid_t(QByteArray(pid).trimmed().toLongLong());
}

} // namespace

int main(int argc, char** argv)
{
    KvTest::PrepareEnvironment();
    QTemporaryDir busFolder(QStringLiteral("/tmp/kvbus-XXXXXX"));
    const pid_t bus = busFolder.isValid() ? StartPrivateBus(QFile::encodeName(busFolder.path())) : 0;
    int code = 0;
    {
        OxApplication app(argc, argv);
        TestWindowMenu tc;
        code = KvTest::Run(&tc, argc, argv);
    }
    if (bus > 0)
        kill(bus, SIGTERM);
    return code;
}
#include "window_menu.moc"
