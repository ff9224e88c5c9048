// The colour editor's screen pick where the screen cannot be read (as on Wayland): the desktop
// portal's colour pick over D-Bus, against a stand-in portal on a private bus that the test starts.
// A picked colour becomes the editor's, a cancelled pick changes nothing, and a pick that no portal
// can make tells the user so.
#include "ccoloreditor.h"
#include "ccolorpicker.h"
#include "kvtest.h"
#include "scriptedboxes.h"

#include <portalcolorpicker.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <limits>
#include <memory>

namespace {

const char kPortalPath[] = "/org/freedesktop/portal/desktop";
const char kPortalName[] = "org.freedesktop.portal.Desktop";
// The request object an older portal names itself.
const char kOldRequestPath[] = "/org/freedesktop/portal/desktop/request/old/7";

// The request object of the older portal: records that the caller withdrew it.
class FakeRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    int closed = 0;
public slots:
    void Close() { ++closed; }
};

// A message bus of the test's own: dbus-daemon with a configuration that starts no service of
// the machine, so only the stand-in portal can answer on it.
class PrivateBus
{
public:
    ~PrivateBus()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    bool Start(const QString& program, QString* why)
    {
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly)) {
            *why = QStringLiteral("cannot write the bus configuration");
            return false;
        }
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
                                  " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                  "<busconfig><type>session</type><keep_umask/><listen>unix:tmpdir=%1</listen>"
                                  "<auth>EXTERNAL</auth><policy context=\"default\">"
                                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                  "<allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_daemon.start(program, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                 QStringLiteral("--print-address")});
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(20000)) {
        }
        address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (address.isEmpty())
            *why = QStringLiteral("dbus-daemon gave no address: ") +
                   QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return !address.isEmpty();
    }

    QString address;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

// The colour of a portal answer: three doubles from 0 to 1.
QVariantMap ColorResults(double red, double green, double blue)
{
    QDBusArgument color;
    color.beginStructure();
    color << red << green << blue;
    color.endStructure();
    return {{QStringLiteral("color"), QVariant::fromValue(color)}};
}

// Stands for the desktop portal: answers PickColor with the request object the portal protocol
// names, then sends that object's Response with what the test set.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    explicit FakePortal(const QString& address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("kv_fake_portal")))
    {
    }
    ~FakePortal() override
    {
        m_bus.unregisterObject(QLatin1String(kPortalPath));
        m_bus.unregisterObject(QLatin1String(kOldRequestPath));
        QDBusConnection::disconnectFromBus(QStringLiteral("kv_fake_portal"));
    }

    bool Register()
    {
        if (!m_bus.isConnected())
            return false;
        if (!m_bus.objectRegisteredAt(QLatin1String(kPortalPath)) &&
            !(m_bus.registerObject(QLatin1String(kPortalPath), this, QDBusConnection::ExportAllSlots) &&
              m_bus.registerObject(QLatin1String(kOldRequestPath), &request,
                                   QDBusConnection::ExportAllSlots)))
            return false;
        return m_bus.registerService(QLatin1String(kPortalName));
    }
    void Withdraw() { m_bus.unregisterService(QLatin1String(kPortalName)); }

    // Sends the Response of the request at path.
    void Answer(const QString& path)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
    }

    // How the next pick is answered.
    uint response = 0;
    QVariantMap results;
    // The request object is one of the portal's own choosing (as older portals do), and the
    // answer waits for the test.
    bool ownPath = false;
    // What the pick calls asked for.
    QStringList parentWindows;
    QStringList tokens;
    FakeRequest request;

public slots:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options,
                              const QDBusMessage& message)
    {
        parentWindows << parentWindow;
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        tokens << token;
        if (ownPath)
            return QDBusObjectPath(QLatin1String(kOldRequestPath));
        const QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path =
            QStringLiteral("%1/request/%2/%3").arg(QLatin1String(kPortalPath), sender, token);
        // After this call's reply, as a portal does once the user has picked.
        QMetaObject::invokeMethod(
            this, [this, path] { Answer(path); }, Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

// The screen reads as nothing, as on Wayland.
class UnreadableScreen
{
public:
    UnreadableScreen()
    {
        CColorPicker::SetGrabFunction([](QRect* area) {
            *area = QRect(0, 0, 200, 100);
            return QPixmap();
        });
    }
    ~UnreadableScreen() { CColorPicker::SetGrabFunction(nullptr); }
};

const QColor kStartColor(0, 0, 0x90);

// The request a pick under way waits for, or empty.
QString WaitedRequest()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (auto* pick = window->findChild<OxBase::PortalColorPicker*>())
            return pick->RequestPath();
    return QString();
}

} // namespace

class TestColorPortal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakePortal> m_portal;

private slots:
    void initTestCase()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            QSKIP("dbus-daemon is not installed (package dbus-daemon): the desktop portal's colour pick "
                  "cannot be tried on a private bus");
        m_bus = std::make_unique<PrivateBus>();
        QString why;
        QVERIFY2(m_bus->Start(program, &why), qPrintable(why));
        OxBase::PortalColorPicker::SetBusAddress(m_bus->address);
        m_portal = std::make_unique<FakePortal>(m_bus->address);
        QVERIFY(m_portal->Register());
    }
    void cleanupTestCase()
    {
        m_portal.reset();
        OxBase::PortalColorPicker::SetBusAddress(QString());
        m_bus.reset();
    }
    void init()
    {
        if (m_portal) {
            QVERIFY(m_portal->Register());
            m_portal->ownPath = false;
            m_portal->parentWindows.clear();
            m_portal->tokens.clear();
        }
    }

    // The editor and its owner step aside during the pick and come back with the portal's colour,
    // or as they were; a pick that could not be made is told in a message box.
    void editorPicksThroughThePortal_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<uint>("response");
        QTest::addColumn<QVariantMap>("results");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<bool>("told");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("picked") << "answers" << 0u << ColorResults(0, 0.5, 1) << QColor(0, 128, 255) << false;
        QTest::newRow("values beyond the range")
            << "answers" << 0u << ColorResults(1.5, -0.2, 0.2) << QColor(255, 0, 51) << false;
        QTest::newRow("cancelled") << "answers" << 1u << ColorResults(1, 0, 0) << kStartColor << false;
        QTest::newRow("ended otherwise") << "answers" << 2u << QVariantMap() << kStartColor << true;
        QTest::newRow("answer without a colour") << "answers" << 0u << QVariantMap() << kStartColor << true;
        QTest::newRow("colour not a number")
            << "answers" << 0u << ColorResults(nan, 0, 0) << kStartColor << true;
        QTest::newRow("request path of the portal's choosing")
            << "own path" << 0u << ColorResults(0, 1, 0) << QColor(0, 255, 0) << false;
        QTest::newRow("no portal") << "none" << 0u << QVariantMap() << kStartColor << true;
    }
    void editorPicksThroughThePortal()
    {
        QFETCH(QString, portal);
        QFETCH(uint, response);
        QFETCH(QVariantMap, results);
        QFETCH(QColor, expected);
        QFETCH(bool, told);
        m_portal->response = response;
        m_portal->results = results;
        m_portal->ownPath = portal == QLatin1String("own path");
        if (portal == QLatin1String("none"))
            m_portal->Withdraw();
        UnreadableScreen screen;
        ScriptedBoxes boxes;

        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        auto* editor = new CColorEditor(&owner);
        editor->setCurrentColor(kStartColor, false, false);
        editor->show();
        auto* button = editor->findChild<QPushButton*>(QStringLiteral("button_picker"));
        QVERIFY(button && button->isEnabled());
        QSignalSpy announced(editor, &CColorEditor::currentColorChanged);
        button->click();
        QVERIFY(!editor->isVisible());
        if (m_portal->ownPath) {
            // The answer comes once the picker listens on the request the portal named.
            QTRY_COMPARE_WITH_TIMEOUT(WaitedRequest(), QLatin1String(kOldRequestPath), 10000);
            m_portal->Answer(QLatin1String(kOldRequestPath));
        }
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 10000);
        QVERIFY(owner.isVisible());
        QCOMPARE(editor->currentColor(), expected);
        if (expected != kStartColor)
            QTRY_COMPARE(announced.count(), 1);
        else
            QCOMPARE(announced.count(), 0);
        QCOMPARE(boxes.shown.size(), told ? 1 : 0);
        if (told)
            QVERIFY2(boxes.shown[0].contains(QStringLiteral("cannot be picked from the screen")),
                     qPrintable(boxes.shown[0]));
        if (portal != QLatin1String("none")) {
            QCOMPARE(m_portal->tokens.size(), 1);
            QVERIFY(!m_portal->tokens[0].isEmpty());
        }
        QTRY_VERIFY_WITH_TIMEOUT((editor->close(), !editor->isVisible()), 2000);
    }

    // Where the screen can be read (X11), the picker shows itself and the portal is not asked.
    void readableScreenDoesNotAskThePortal()
    {
        QPixmap desktop(200, 100);
        desktop.fill(Qt::yellow);
        CColorPicker::SetGrabFunction([desktop](QRect* area) {
            *area = QRect(0, 0, 200, 100);
            return desktop;
        });
        QPointer<CColorPicker> picker = new CColorPicker;
        QVERIFY(picker->startPick());
        QVERIFY(picker->isVisible());
        QTest::keyClick(picker, Qt::Key_Escape);
        QTRY_VERIFY(picker.isNull());
        CColorPicker::SetGrabFunction(nullptr);
        QVERIFY(m_portal->tokens.isEmpty());
    }

    // A picker closed while the portal still waits withdraws its request.
    void pickerClosedWhileWaitingWithdrawsTheRequest()
    {
        m_portal->ownPath = true;
        const int closed = m_portal->request.closed;
        UnreadableScreen screen;
        QPointer<CColorPicker> picker = new CColorPicker;
        QVERIFY(!picker->startPick());
        QVERIFY(!picker->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(WaitedRequest(), QLatin1String(kOldRequestPath), 10000);
        picker->close();
        QTRY_VERIFY(picker.isNull());
        QTRY_COMPARE_WITH_TIMEOUT(m_portal->request.closed, closed + 1, 10000);
    }
};

KVTEST_MAIN(TestColorPortal)
#include "panel_colorportal.moc"
