// The program's menu commands in a document window: keys that click a button follow the button's
// enabled state; layout, fit, side-page, scroll and document keys change what they name; an unknown
// key changes nothing; "show_in_finder" asks the desktop's file manager over D-Bus and opens the
// folder when no file manager answers.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QDialog>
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
        QVERIFY(PdfFixtures::WriteDocument(m_path, 6));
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
        for (const QVariant& key : {QVariant(QStringLiteral("zoom")), QVariant(QStringLiteral("Save")),
                                    QVariant(QStringLiteral("next_page ")), QVariant(42), QVariant()})
            m_window->OnMainMenuTrigger(key);
        QTest::qWait(0);
        QCOMPARE(view->GetZoom(), zoom);
        QCOMPARE(view->GetCurrentPage(), page);
        QCOMPARE(view->GetDisplayMode(), mode);
        QVERIFY(!m_window->UiForTest().buttonSave->isDown());
        QVERIFY(!m_window->IsFullScreenReadModeEnable());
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
