/*
 * Checks how several starts of the program become one running instance: a lock tells a later start
 * that a first one runs, and a local socket carries its argument list over. The executable plays
 * both sides, as the tests start it again with "--send" or "--hold" and a key, and main sends such
 * a process to RunPeer instead of the suite. Lock and socket are both found through the key, so
 * two processes meet when they share key, user and environment. Table tests cover the record that
 * crosses the socket and the treatment of file arguments; the rest run real processes, folders and
 * sockets.
 */
#include "kvtest.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cinstancelistener.h>
#include <csingleinstanceguard.h>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process id keeps two runs of the suite at the same time from sharing a lock or socket. A
// peer has another id, so it must be given the finished key and cannot build it again.
QString UniqueKey(const char* name)
{
    return QStringLiteral("KorvanTest_%1_%2")
        .arg(QLatin1String(name))
        .arg(QCoreApplication::applicationPid());
}

// Builds one big-endian 32-bit field of a record by hand, so that tests can write counts and
// lengths no real list would have: Word(3) gives the bytes 0, 0, 0, 3.
QByteArray Word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

// The roles this program plays as a peer process, chosen by its first argument; each runs before
// any application object exists, as a later start of the program does.
//   --send KEY ARG...   a later start: hand ARG... over, exit 0 (3 when no instance answered)
//   --hold KEY          a first instance: take the guard, listen, print "ready", run until the
//                       line "quit" comes on its input, then end as the program does
int RunPeer(int argc, char** argv)
{
    // Reads argv[2] unchecked; main comes here only when argc is above 2.
    const QString key = QString::fromUtf8(argv[2]);
    if (strcmp(argv[1], "--send") == 0) {
        CSingleInstanceGuard guard(key);
        // The exit codes keep the failures apart: here 2 means that no first instance holds the
        // lock, 3 that one holds it but did not take the list.
        if (!guard.IsRunning())
            return 2;
        QStringList arguments = GetCommandLineArgs(argc, argv);
        // Drops the program path and "--send", so a call with KEY, FILE and "extra" sends exactly
        // these three.
        arguments = arguments.mid(2); // the key stands where the program path would be
        return guard.SendArguments(arguments) ? 0 : 3;
    }
    CSingleInstanceGuard guard(key);
    // In this role 2 means the opposite: some other process already has the lock.
    if (guard.IsRunning())
        return 2;
    // With a count of 1 Qt sees the program name alone and not the role's own arguments.
    // QCoreApplication keeps a reference to the count, so it has to be a variable that lives as
    // long as the application.
    int fakeArgc = 1;
    QCoreApplication app(fakeArgc, argv);
    // As in the program, whose window manager holds it, the listener outlives the event loop.
    auto* listener = new CInstanceListener;
    // Nothing in this function deletes the listener, so the removal of the socket that
    // cleanExitRemovesTheSocket looks for cannot depend on a delete here.
    if (!listener->Start(key))
        return 4;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // The notifier also fires when the input is closed; read then returns 0 and the peer quits, so
    // it does not stay behind when the test process ends early.
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        // One byte less than the buffer is read, which leaves a terminating zero for strncmp.
        char line[16] = {};
        if (::read(STDIN_FILENO, line, sizeof line - 1) <= 0 || strncmp(line, "quit", 4) == 0)
            app.quit();
    });
    // Printed after the lock is taken and the listener started, so a test that has read "ready"
    // can count on both. Output to a pipe is buffered, and without the flush the line would stay
    // in this process while exec runs.
    fprintf(stdout, "ready\n");
    fflush(stdout);
    return app.exec();
}

// Starts this same executable in one of RunPeer's roles and returns without waiting for it. The
// process object belongs to the parent given, so callers do not delete it.
QProcess* StartPeer(QObject* parent, const QStringList& arguments)
{
    auto* process = new QProcess(parent);
    // The peer begins with this process's current environment, so both sides look for the lock and
    // the socket in the same folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // File names cross as the locale encodes them; both ends of a real hand-over share a locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process->setProcessEnvironment(env);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

// Sets environment variables for a test's length and gives them back their values after.
class EnvironmentOverride
{
public:
    // A null value removes the variable, while an empty but non-null one sets it to nothing.
    void Set(const char* name, const QByteArray& value)
    {
        // Only the first call for a name saves its value. A test may set XDG_RUNTIME_DIR twice,
        // and the second call must not replace the saved original with the test's own value.
        if (!m_saved.contains(name))
            m_saved.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Runs also when a failed QVERIFY or a QSKIP leaves the test early, so later tests do not
    // inherit the changed variables.
    ~EnvironmentOverride()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
    }

private:
    // Each changed name with the value it had before; a null value marks a variable that was not
    // set.
    QMap<QByteArray, QByteArray> m_saved;
};

// Looks at the entry itself and does not follow a link, so a link to a folder does not pass for a
// folder. On failure the mode is 0, which makes S_ISDIR false.
struct stat Lstat(const QString& path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

// The user nobody: files a test makes and hands to it stand for another user's.
constexpr uid_t kOtherUser = 65534;

} // namespace

// Each test that takes a lock or a socket uses a key with a name of its own, so what one test
// leaves behind does not reach the next.
class ShellInstance : public QObject
{
    Q_OBJECT

private slots:
    // A record is a count, then for each string its length in bytes and its text as big-endian
    // UTF-16. A record with a fault must give an empty list, not the strings that could still be
    // read.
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
        // The length 0xFFFFFFFF is QDataStream's mark for a null string, not a size.
        QTest::newRow("null string") << Word(1) + Word(0xFFFFFFFFu) << QStringList{QString()};
        // 3000 characters of two bytes each make 6000 bytes of text, far more than one block of
        // 1024.
        const QStringList longList{QStringLiteral("K"), QString(3000, QChar(0x4e2d))};
        QTest::newRow("longer than the old 1024 bytes")
            << CSingleInstanceGuard::WriteArgumentList(longList) << longList;
        QTest::newRow("nothing") << QByteArray() << QStringList();
        QTest::newRow("cut count") << QByteArray(3, '\0') << QStringList();
        // The count claims 2147483647 strings, but one string of one character follows. The
        // explicit size of 2 is needed because the text starts with a zero byte, which would
        // otherwise end it.
        QTest::newRow("forged huge count")
            << Word(0x7FFFFFFF) + Word(2) + QByteArray("\0a", 2) << QStringList();
        QTest::newRow("string longer than the record")
            << Word(1) + Word(4000) + QByteArray("\0a", 2) << QStringList();
        // UTF-16 text takes two bytes a unit, so a length of 3 cannot be right even though three
        // bytes are there.
        QTest::newRow("odd byte length") << Word(1) + Word(3) + QByteArray("\0a\0", 3) << QStringList();
        // The cut takes the final "f" and half of the "d" before it. The first string is still
        // whole, yet the expected list is empty.
        QTest::newRow("record cut inside the list") << good.left(good.size() - 3) << QStringList();
        // Read as a count, the letters "garb" are 0x67617262, about 1.7 billion strings.
        QTest::newRow("text garbage") << QByteArray("garbage that is no list at all") << QStringList();
    }

    void readRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, expected);
        const QStringList list = CSingleInstanceGuard::ReadArgumentList(record);
        QCOMPARE(list, expected);
        // QString compares a null and an empty string as equal, so the null row needs this second
        // check. The guard keeps first() from being called on an empty list.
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
        // Already absolute, but still tidied: "/tmp/./x/../a.pdf" loses "." and "x/.." and becomes
        // "/tmp/a.pdf".
        QTest::newRow("absolute path kept") << QStringList{program, QStringLiteral("/tmp/./x/../a.pdf")}
                                            << QStringList{program, QStringLiteral("/tmp/a.pdf")};
        // The escapes are decoded as UTF-8: %20 is a space, and the two bytes %C3%A9 are one
        // letter.
        QTest::newRow("file URL") << QStringList{program, QStringLiteral("file:///tmp/a%20b%C3%A9.pdf")}
                                  << QStringList{program, QStringLiteral("/tmp/a b\u00e9.pdf")};
        QTest::newRow("file URL with host")
            << QStringList{program, QStringLiteral("FILE://localhost/tmp/c.pdf")}
            << QStringList{program, QStringLiteral("/tmp/c.pdf")};
        // The "1" is the value of "--install"; taken for a file name it would become
        // "/work/here/1".
        QTest::newRow("options and their values kept")
            << QStringList{program, QStringLiteral("--install"), QStringLiteral("1")}
            << QStringList{program, QStringLiteral("--install"), QStringLiteral("1")};
        // Unlike "--install", "--uninstall" takes no value, so the argument after it is a file.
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
        // The folder is passed in rather than taken from the process, so the results do not depend
        // on where the suite runs.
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
        // "1" is left out as the value of "--install", while "/b.pdf" after "-x" counts as a file.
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
        // The guard must hold the lock before the peer starts; otherwise the peer would find no
        // first instance and exit with 2.
        QVERIFY(!guard.IsRunning());
        CInstanceListener listener;
        QVERIFY(listener.Start(key));
        QSignalSpy received(&listener, &CInstanceListener::SignalArgumentsReceived);

        // Cyrillic and Chinese letters in one name show whether the text survives both the command
        // line and the record.
        const QString file =
            QStringLiteral("/tmp/\u0414\u043e\u043a\u0443\u043c\u0435\u043d\u0442 \u6587\u6863.pdf");
        QProcess* second = StartPeer(this, {QStringLiteral("--send"), key, file, QStringLiteral("extra")});
        // QTRY keeps events running in this process, where the listener lives; a blocking wait for
        // the peer would hold them up.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 10000);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QStringList list = received.first().first().toStringList();
        // The key comes first because RunPeer leaves it in the place of the program path.
        QCOMPARE(list, (QStringList{key, file, QStringLiteral("extra")}));
    }

    void newStartAfterKillBecomesFirst()
    {
        const QString key = UniqueKey("killed");
        QProcess* first = StartPeer(this, {QStringLiteral("--hold"), key});
        QVERIFY(first->waitForReadyRead(10000));
        QCOMPARE(first->readAll().trimmed(), QByteArray("ready"));
        {
            // Shows that the peer really held the lock, without which the check after the kill
            // would prove nothing. The scope ends the probe before the peer is killed.
            CSingleInstanceGuard probe(key);
            QVERIFY(probe.IsRunning());
        }
        first->kill(); // SIGKILL: no clean-up runs, lock and socket stay behind
        QVERIFY(first->waitForFinished(10000));
        // The socket file is still there, so the Start below has to succeed although its path is
        // already taken.
        QVERIFY(QFile::exists(CSingleInstanceGuard::ServerName(key)));

        CSingleInstanceGuard guard(key);
        // A lock whose process is dead does not count as a running instance.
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
        // A blocking wait is enough here, since nothing in this process has to answer. Its limit
        // must be longer than the time the peer itself waits for a listener.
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
        // The count claims over two billion strings, and the 64 bytes after it read as 16
        // null-string marks, so a reader could collect 16 entries before running out of data.
        socket.write(Word(0x7FFFFFF0) + QByteArray(64, '\xff'));
        QVERIFY(socket.waitForBytesWritten(5000));
        socket.disconnectFromServer();
        // The signal comes for a broken record too, so whoever receives it has to cope with an
        // empty list.
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(received.first().first().toStringList().isEmpty());
    }

    // Without a runtime folder of the user's own, the lock and the socket go to a folder of the
    // user's own in the temporary folder, never the shared folder itself: whoever else could write
    // there could keep the program from starting or learn every file the user opens.
    void lockAndSocketInAFolderOfTheUsersOwn_data()
    {
        QTest::addColumn<QString>("setup");
        // Whether the guard is expected to end up with a private folder; when false it must do
        // without lock folder and socket.
        QTest::addColumn<bool>("ownFolder");
        QTest::newRow("no runtime folder, a lock and a socket planted in the shared folder")
            << "planted" << true;
        QTest::newRow("runtime folder that others may enter") << "open runtime" << true;
        QTest::newRow("the user's own folder left open to others") << "open own" << true;
        QTest::newRow("a link in the own folder's place") << "link" << false;
        QTest::newRow("the own folder made by another user") << "other user" << false;
    }

    void lockAndSocketInAFolderOfTheUsersOwn()
    {
        QFETCH(QString, setup);
        QFETCH(bool, ownFolder);
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        // In Qt's permission flags the hex digits stand for owner, current user, group and others,
        // so 0x7777 is mode 0777, and 0x7755 and 0x7700 below are 0755 and 0700.
        QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
        EnvironmentOverride env;
        env.Set("TMPDIR", QFile::encodeName(shared.path()));
        env.Set("XDG_RUNTIME_DIR", QByteArray());
        const QString key = UniqueKey("folder");
        // Repeats the naming that the guard is expected to use, key and user id joined by a dash,
        // so that each setup can put something in exactly that place first.
        const QString base = QStringLiteral("%1-%2").arg(key).arg(getuid());
        const QString own = shared.filePath(base);
        // Declared outside the branch so that the planted socket goes on listening until the test
        // ends.
        QLocalServer planted;
        if (setup == QLatin1String("planted")) {
            // A lock that a live process holds and a socket, where the shared folder once had them.
            QFile lock(shared.filePath(base + QStringLiteral(".lock")));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            // The id is that of this running process, so the lock cannot be passed over as one
            // left by a dead process.
            lock.write(QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                       QCoreApplication::applicationName().toUtf8() + "\n" +
                       QSysInfo::machineHostName().toUtf8() + "\n");
            lock.close();
            QVERIFY(planted.listen(shared.filePath(base + QStringLiteral(".sock"))));
        } else if (setup == QLatin1String("open runtime")) {
            const QString runtime = shared.filePath(QStringLiteral("runtime"));
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(QFile::setPermissions(runtime, QFileDevice::Permissions(0x7777)));
            env.Set("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        } else if (setup == QLatin1String("open own")) {
            QVERIFY(QDir().mkpath(own));
            QVERIFY(QFile::setPermissions(own, QFileDevice::Permissions(0x7755)));
        } else if (setup == QLatin1String("link")) {
            const QString elsewhere = shared.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QDir().mkpath(elsewhere));
            // The target is an ordinary folder of the same user; the link alone is enough for it
            // to be refused.
            QVERIFY(QFile::link(elsewhere, own));
        } else if (setup == QLatin1String("other user")) {
            if (geteuid() != 0)
                QSKIP("only the superuser can make a folder of another user's");
            QVERIFY(QDir().mkpath(own));
            QVERIFY(QFile::setPermissions(own, QFileDevice::Permissions(0x7700)));
            // The mode is already 0700, so the owner is the one thing wrong with this folder.
            QCOMPARE(::chown(QFile::encodeName(own).constData(), kOtherUser, kOtherUser), 0);
        }

        // Made only after the environment and the folders are in place, so that it meets them as a
        // fresh start would.
        CSingleInstanceGuard guard(key);
        // The program starts as the first instance whatever others left.
        QVERIFY(!guard.IsRunning());
        const QString socket = CSingleInstanceGuard::ServerName(key);
        if (!ownFolder) {
            // An empty name means there is no place for a hand-over: listening and sending both
            // fail, and the start goes on by itself.
            QVERIFY(socket.isEmpty());
            CInstanceListener listener;
            QVERIFY(!listener.Start(key));
            QVERIFY(!guard.SendArguments({QStringLiteral("Korvan"), QStringLiteral("/tmp/a.pdf")}));
            return;
        }
        QCOMPARE(QFileInfo(socket).absolutePath(), own);
        const struct stat folder = Lstat(own);
        QVERIFY(S_ISDIR(folder.st_mode));
        QCOMPARE(folder.st_uid, geteuid());
        // The mask removes the file type bits. For the "open own" row this shows that 0755 was
        // narrowed to 0700.
        QCOMPARE(folder.st_mode & 0777, mode_t(0700));
        QVERIFY(QFile::exists(own + QLatin1Char('/') + base + QStringLiteral(".lock")));
    }

    // A socket in the hand-over's place that another user owns never receives the list.
    void socketOfAnotherUserReceivesNothing()
    {
        if (geteuid() != 0)
            QSKIP("only the superuser can make a socket of another user's");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        EnvironmentOverride env;
        env.Set("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString key = UniqueKey("foreign");
        const QString name = CSingleInstanceGuard::ServerName(key);
        // QTemporaryDir makes its folder with mode 0700, so it serves as the runtime folder and
        // the socket lies directly in it.
        QCOMPARE(QFileInfo(name).absolutePath(), runtime.path());
        QLocalServer foreign;
        QVERIFY(foreign.listen(name));
        // File permissions do not stop the superuser from connecting, so the refusal below has to
        // come from a look at the socket's owner.
        QCOMPARE(::chown(QFile::encodeName(name).constData(), kOtherUser, kOtherUser), 0);
        CSingleInstanceGuard guard(key);
        QVERIFY(!guard.SendArguments({QStringLiteral("Korvan"), QStringLiteral("/home/u/secret.pdf")}));
        // Lets the server pick up a connection that may be queued; without it,
        // hasPendingConnections could be false merely because nothing had looked.
        QVERIFY(!foreign.waitForNewConnection(0));
        QVERIFY(!foreign.hasPendingConnections());
    }

    void cleanExitRemovesTheSocket()
    {
        const QString key = UniqueKey("clean");
        QProcess* first = StartPeer(this, {QStringLiteral("--hold"), key});
        QVERIFY(first->waitForReadyRead(10000));
        QCOMPARE(first->readAll().trimmed(), QByteArray("ready"));
        const QString socket = CSingleInstanceGuard::ServerName(key);
        // Without this check the last one would also pass if the socket had never been made.
        QVERIFY(QFile::exists(socket));
        first->write("quit\n");
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(!QFile::exists(socket));
    }

    void socketIsPrivateToTheUser()
    {
        const QString key = UniqueKey("private");
        CSingleInstanceGuard guard(key);
        CInstanceListener listener;
        QVERIFY(listener.Start(key));
        const QFileInfo info(CSingleInstanceGuard::ServerName(key));
        QVERIFY(info.exists());
        // Connecting to a local socket needs write permission on Linux, so this keeps other users
        // from handing over lists of their own.
        QCOMPARE(info.permissions() &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
        // The user id in the name keeps two users with the same key apart.
        QVERIFY(info.fileName().contains(QString::number(getuid())));
    }
};

int main(int argc, char** argv)
{
    // Comes before the environment is prepared and QApplication is made, so a peer needs no
    // display and runs none of the tests.
    if (argc > 2 && (strcmp(argv[1], "--send") == 0 || strcmp(argv[1], "--hold") == 0))
        return RunPeer(argc, argv);
    KvTest::PrepareEnvironment();
    QApplication app(argc, argv);
    ShellInstance tc;
    return KvTest::Run(&tc, argc, argv);
}

#include "shell_instance.moc"
