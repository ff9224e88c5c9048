#include "kvtest.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cinstancelistener.h>
#include <csingleinstanceguard.h>

#include <cstring>

#include <unistd.h>

namespace {

QString UniqueKey(const char* name)
{
    return QStringLiteral("KorvanTest_%1_%2")
        .arg(QLatin1String(name))
        .arg(QCoreApplication::applicationPid());
}

QByteArray Word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

// The roles this program plays as a peer process, chosen by its first argument; each runs before
// any application object exists, as a later start of the program does.
//   --send KEY ARG...   a later start: hand ARG... over, exit 0 (3 when no instance answered)
//   --hold KEY          a first instance: take the guard, listen, print "ready", wait for ever
int RunPeer(int argc, char** argv)
{
    const QString key = QString::fromUtf8(argv[2]);
    if (strcmp(argv[1], "--send") == 0) {
        CSingleInstanceGuard guard(key);
        if (!guard.IsRunning())
            return 2;
        QStringList arguments = GetCommandLineArgs(argc, argv);
        arguments = arguments.mid(2); // the key stands where the program path would be
        return guard.SendArguments(arguments) ? 0 : 3;
    }
    CSingleInstanceGuard guard(key);
    if (guard.IsRunning())
        return 2;
    int fakeArgc = 1;
    QCoreApplication app(fakeArgc, argv);
    CInstanceListener listener;
    if (!listener.Start(key))
        return 4;
    fprintf(stdout, "ready\n");
    fflush(stdout);
    return app.exec();
}

QProcess* StartPeer(QObject* parent, const QStringList& arguments)
{
    auto* process = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // File names cross as the locale encodes them; both ends of a real hand-over share a locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process->setProcessEnvironment(env);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

} // namespace

class ShellInstance : public QObject
{
    Q_OBJECT

private slots:
    void readRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("expected");

        const QStringList args{QStringLiteral("/usr/bin/Korvan"),
                               QStringLiteral("/home/u/\u6587\u6863/\u00e9t\u00e9.pdf")};
        const QByteArray good = CSingleInstanceGuard::WriteArgumentList(args);
        QTest::newRow("program and file") << good << args;
        QTest::newRow("bytes after the record are ignored") << good + QByteArray(700, 'x') << args;
        QTest::newRow("empty list") << CSingleInstanceGuard::WriteArgumentList({}) << QStringList();
        QTest::newRow("null string") << Word(1) + Word(0xFFFFFFFFu) << QStringList{QString()};
        const QStringList longList{QStringLiteral("K"), QString(3000, QChar(0x4e2d))};
        QTest::newRow("longer than the old 1024 bytes")
            << CSingleInstanceGuard::WriteArgumentList(longList) << longList;
        QTest::newRow("nothing") << QByteArray() << QStringList();
        QTest::newRow("cut count") << QByteArray(3, '\0') << QStringList();
        QTest::newRow("forged huge count")
            << Word(0x7FFFFFFF) + Word(2) + QByteArray("\0a", 2) << QStringList();
        QTest::newRow("string longer than the record")
            << Word(1) + Word(4000) + QByteArray("\0a", 2) << QStringList();
        QTest::newRow("odd byte length") << Word(1) + Word(3) + QByteArray("\0a\0", 3) << QStringList();
        QTest::newRow("record cut inside the list") << good.left(good.size() - 3) << QStringList();
        QTest::newRow("text garbage") << QByteArray("garbage that is no list at all") << QStringList();
    }

    void readRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, expected);
        const QStringList list = CSingleInstanceGuard::ReadArgumentList(record);
        QCOMPARE(list, expected);
        if (!expected.isEmpty())
            QCOMPARE(list.first().isNull(), expected.first().isNull());
    }

    // A later start may run in another folder than the first instance, and file managers hand over
    // file URLs: both are turned into absolute local paths before the list leaves the process.
    void fileArgumentsBecomeAbsolute_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        const QString program = QStringLiteral("Korvan");
        QTest::newRow("relative path") << QStringList{program, QStringLiteral("../docs/a.pdf")}
                                       << QStringList{program, QStringLiteral("/work/docs/a.pdf")};
        QTest::newRow("plain name") << QStringList{program, QStringLiteral("a b.pdf")}
                                    << QStringList{program, QStringLiteral("/work/here/a b.pdf")};
        QTest::newRow("absolute path kept") << QStringList{program, QStringLiteral("/tmp/./x/../a.pdf")}
                                            << QStringList{program, QStringLiteral("/tmp/a.pdf")};
        QTest::newRow("file URL") << QStringList{program, QStringLiteral("file:///tmp/a%20b%C3%A9.pdf")}
                                  << QStringList{program, QStringLiteral("/tmp/a b\u00e9.pdf")};
        QTest::newRow("file URL with host")
            << QStringList{program, QStringLiteral("FILE://localhost/tmp/c.pdf")}
            << QStringList{program, QStringLiteral("/tmp/c.pdf")};
        QTest::newRow("options and their values kept")
            << QStringList{program, QStringLiteral("--install"), QStringLiteral("1")}
            << QStringList{program, QStringLiteral("--install"), QStringLiteral("1")};
        QTest::newRow("option before a file")
            << QStringList{program, QStringLiteral("--uninstall"), QStringLiteral("b.pdf")}
            << QStringList{program, QStringLiteral("--uninstall"), QStringLiteral("/work/here/b.pdf")};
        QTest::newRow("web URL kept") << QStringList{program, QStringLiteral("https://example.org/a.pdf")}
                                      << QStringList{program, QStringLiteral("https://example.org/a.pdf")};
        QTest::newRow("empty argument kept")
            << QStringList{program, QString()} << QStringList{program, QString()};
        QTest::newRow("program alone") << QStringList{program} << QStringList{program};
    }

    void fileArgumentsBecomeAbsolute()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QCOMPARE(AbsoluteFileArguments(arguments, QStringLiteral("/work/here")), expected);
    }

    void fileArgumentsAreEveryFileNamed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        const QString program = QStringLiteral("Korvan");
        QTest::newRow("several, in order")
            << QStringList{program, QStringLiteral("/b.pdf"), QStringLiteral("/a.pdf"),
                           QStringLiteral("/c.pdf")}
            << QStringList{QStringLiteral("/b.pdf"), QStringLiteral("/a.pdf"), QStringLiteral("/c.pdf")};
        QTest::newRow("options between") << QStringList{program,
                                                        QStringLiteral("--install"),
                                                        QStringLiteral("1"),
                                                        QStringLiteral("/a.pdf"),
                                                        QStringLiteral("-x"),
                                                        QStringLiteral("/b.pdf")}
                                         << QStringList{QStringLiteral("/a.pdf"), QStringLiteral("/b.pdf")};
        QTest::newRow("empty arguments skipped") << QStringList{program, QString(), QStringLiteral("/a.pdf")}
                                                 << QStringList{QStringLiteral("/a.pdf")};
        QTest::newRow("program alone") << QStringList{program} << QStringList();
        QTest::newRow("empty list") << QStringList() << QStringList();
    }
    void fileArgumentsAreEveryFileNamed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QCOMPARE(FileArguments(arguments), files);
    }

    void secondProcessHandsOverAndExits()
    {
        const QString key = UniqueKey("handover");
        CSingleInstanceGuard guard(key);
        QVERIFY(!guard.IsRunning());
        CInstanceListener listener;
        QVERIFY(listener.Start(key));
        QSignalSpy received(&listener, &CInstanceListener::SignalArgumentsReceived);

        const QString file =
            QStringLiteral("/tmp/\u0414\u043e\u043a\u0443\u043c\u0435\u043d\u0442 \u6587\u6863.pdf");
        QProcess* second = StartPeer(this, {QStringLiteral("--send"), key, file, QStringLiteral("extra")});
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 10000);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QStringList list = received.first().first().toStringList();
        QCOMPARE(list, (QStringList{key, file, QStringLiteral("extra")}));
    }

    void newStartAfterKillBecomesFirst()
    {
        const QString key = UniqueKey("killed");
        QProcess* first = StartPeer(this, {QStringLiteral("--hold"), key});
        QVERIFY(first->waitForReadyRead(10000));
        QCOMPARE(first->readAll().trimmed(), QByteArray("ready"));
        {
            CSingleInstanceGuard probe(key);
            QVERIFY(probe.IsRunning());
        }
        first->kill(); // SIGKILL: no clean-up runs, lock and socket stay behind
        QVERIFY(first->waitForFinished(10000));
        QVERIFY(QFile::exists(CSingleInstanceGuard::ServerName(key)));

        CSingleInstanceGuard guard(key);
        QVERIFY(!guard.IsRunning());
        CInstanceListener listener;
        QVERIFY(listener.Start(key));
        QSignalSpy received(&listener, &CInstanceListener::SignalArgumentsReceived);
        QProcess* later = StartPeer(this, {QStringLiteral("--send"), key, QStringLiteral("/tmp/a.pdf")});
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(later->state(), QProcess::NotRunning, 10000);
        QCOMPARE(later->exitCode(), 0);
    }

    void laterStartWithoutListenerGivesUp()
    {
        const QString key = UniqueKey("silent");
        CSingleInstanceGuard guard(key); // holds the lock but never listens
        QVERIFY(!guard.IsRunning());
        QProcess* later = StartPeer(this, {QStringLiteral("--send"), key, QStringLiteral("/tmp/a.pdf")});
        QVERIFY(later->waitForFinished(15000));
        QCOMPARE(later->exitCode(), 3);
    }

    void garbageFromAPeerGivesAnEmptyList()
    {
        const QString key = UniqueKey("garbage");
        CSingleInstanceGuard guard(key);
        CInstanceListener listener;
        QVERIFY(listener.Start(key));
        QSignalSpy received(&listener, &CInstanceListener::SignalArgumentsReceived);
        QLocalSocket socket;
        socket.connectToServer(CSingleInstanceGuard::ServerName(key));
        QVERIFY(socket.waitForConnected(5000));
        socket.write(Word(0x7FFFFFF0) + QByteArray(64, '\xff'));
        QVERIFY(socket.waitForBytesWritten(5000));
        socket.disconnectFromServer();
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(received.first().first().toStringList().isEmpty());
    }

    void socketIsPrivateToTheUser()
    {
        const QString key = UniqueKey("private");
        CSingleInstanceGuard guard(key);
        CInstanceListener listener;
        QVERIFY(listener.Start(key));
        const QFileInfo info(CSingleInstanceGuard::ServerName(key));
        QVERIFY(info.exists());
        QCOMPARE(info.permissions() &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
        QVERIFY(info.fileName().contains(QString::number(getuid())));
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && (strcmp(argv[1], "--send") == 0 || strcmp(argv[1], "--hold") == 0))
        return RunPeer(argc, argv);
    KvTest::PrepareEnvironment();
    QApplication app(argc, argv);
    ShellInstance tc;
    return KvTest::Run(&tc, argc, argv);
}

#include "shell_instance.moc"
