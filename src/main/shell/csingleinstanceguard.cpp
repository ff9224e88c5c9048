#include "csingleinstanceguard.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUrl>
#include <QtEndian>

#include <functional>

#include <loggerobject.h>
#include <networkmodule.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a later start keeps trying to reach a first instance that is still starting up: the
// first instance opens its socket a second after its window, later on a busy machine.
constexpr int kConnectTimeoutMs = 10000;

QString BaseName(const QString& key)
{
    return QStringLiteral("%1-%2").arg(key.isEmpty() ? QStringLiteral("OstrelPDF") : key).arg(getuid());
}

// Whether path is a folder (not a link to one) that this user owns and nobody else may enter.
// With repair, a folder of this user's that others may enter is closed to them first.
bool IsPrivateFolder(const QString& path, bool repair)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    if ((st.st_mode & 077) == 0)
        return true;
    return repair && ::chmod(name.constData(), 0700) == 0;
}

// The folder of the lock and the socket: one only this user can enter, or empty when there is
// none. Whoever else could enter it could take the lock first (and keep the program from
// starting) or listen in the socket's place (and learn every file the user opens). The runtime
// folder is the user's own when the session made it so; else a folder of the key's and the user's
// in the temporary folder, made for the purpose.
QString RuntimeFolder(const QString& key)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        // Made as Qt makes it when it is missing, so that the lock (taken before the application
        // object exists) and the socket (made after Qt has looked at the folder) lie side by side.
        QDir().mkpath(QFileInfo(runtime).absolutePath());
        ::mkdir(QFile::encodeName(runtime).constData(), 0700);
        if (IsPrivateFolder(runtime, false))
            return runtime;
    }
    const QString own = QDir::tempPath() + QLatin1Char('/') + BaseName(key);
    // Made with no access for others from the start; an existing one must already be this user's.
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (IsPrivateFolder(own, true))
        return own;
    OX_LOG_ERROR(QStringLiteral("No folder of this user's own for the instance lock: %1").arg(own));
    return QString();
}

// Whether the socket at path is one this user made: a socket that someone else put in its place
// must never learn the files this user opens.
bool IsOwnSocket(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
           st.st_uid == geteuid();
}

} // namespace

CSingleInstanceGuard::CSingleInstanceGuard(const QString& key) : m_key(key)
{
    const QString folder = RuntimeFolder(key);
    // Without a folder of its own the program runs, as the first instance, and hands nothing over.
    if (folder.isEmpty())
        return;
    m_lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + BaseName(key) + QStringLiteral(".lock"));
    // A lock whose process is gone is stale at once; a live holder keeps it however old it is.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return;
    // Only a lock held by a live process means another instance; a lock that cannot be made for
    // any other reason (a read-only folder) lets this process run as the first instance.
    m_running = m_lock->error() == QLockFile::LockFailedError;
}

CSingleInstanceGuard::~CSingleInstanceGuard()
{
    if (m_lock && !m_running)
        m_lock->unlock();
}

QString CSingleInstanceGuard::ServerName(const QString& key)
{
    const QString folder = RuntimeFolder(key);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + BaseName(key) + QStringLiteral(".sock");
}

bool CSingleInstanceGuard::SendArguments(const QStringList& arguments)
{
    OxBase::NetworkModule* network = OxBase::NetworkModule::Get();
    if (!network) {
        OX_LOG_ERROR(QStringLiteral("Arguments not handed over: %1").arg(OxBase::NetworkModule::LastError()));
        return false;
    }
    const QString socket = ServerName(m_key);
    // A socket not there yet can only come from this user, in a folder of the user's own; one that
    // is there must be this user's.
    struct stat st;
    const bool present = !socket.isEmpty() && ::lstat(QFile::encodeName(socket).constData(), &st) == 0;
    if (socket.isEmpty() || (present && !IsOwnSocket(socket))) {
        OX_LOG_ERROR(QStringLiteral("Arguments not handed over: no socket of this user's at %1").arg(socket));
        return false;
    }
    // The first instance may still be starting and not listen yet: the send retries for a while.
    return network->SendLocal(socket, WriteArgumentList(arguments), kConnectTimeoutMs);
}

QByteArray CSingleInstanceGuard::WriteArgumentList(const QStringList& arguments)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream << arguments;
    return record;
}

QStringList CSingleInstanceGuard::ReadArgumentList(const QByteArray& record)
{
    const auto* data = reinterpret_cast<const uchar*>(record.constData());
    const qint64 size = record.size();
    qint64 at = 0;
    auto readWord = [&](quint32& word) {
        if (size - at < 4)
            return false;
        word = qFromBigEndian<quint32>(data + at);
        at += 4;
        return true;
    };
    quint32 count = 0;
    // Each string takes at least its 4-byte length, which bounds a believable count.
    if (!readWord(count) || count > quint64(size - at) / 4)
        return {};
    QStringList list;
    list.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        if (!readWord(length))
            return {};
        if (length == 0xFFFFFFFFu) {
            list.append(QString());
            continue;
        }
        if (length % 2 != 0 || length > quint64(size - at))
            return {};
        QString text(int(length / 2), Qt::Uninitialized);
        for (int c = 0; c < text.size(); ++c)
            text[c] = QChar(qFromBigEndian<quint16>(data + at + 2 * c));
        at += length;
        list.append(text);
    }
    return list;
}

QStringList GetCommandLineArgs(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return arguments;
}

namespace {

QString AbsoluteFileArgument(const QString& argument, const QDir& base)
{
    static const QRegularExpression kScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        QUrl url(argument);
        // "localhost" is this machine; a file on another host is no local file to open.
        if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            url.setHost(QString());
        const QString local = url.host().isEmpty() ? url.toLocalFile() : QString();
        return local.isEmpty() ? argument : QDir::cleanPath(local);
    }
    if (kScheme.match(argument).hasMatch())
        return argument;
    return QDir::cleanPath(base.absoluteFilePath(argument));
}

// Calls file with the index of each argument that names a file.
void ForEachFileArgument(const QStringList& arguments, const std::function<void(int)>& file)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.isEmpty())
            continue;
        if (argument.startsWith(QLatin1Char('-'))) {
            // "--install 1": the value belongs to the option, it names no file.
            const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
            if (option == QLatin1String("install"))
                ++i;
            continue;
        }
        file(i);
    }
}

} // namespace

QStringList AbsoluteFileArguments(const QStringList& arguments, const QString& workingDir)
{
    const QDir base(workingDir);
    QStringList result = arguments;
    ForEachFileArgument(arguments, [&](int i) { result[i] = AbsoluteFileArgument(arguments.at(i), base); });
    return result;
}

QStringList FileArguments(const QStringList& arguments)
{
    QStringList files;
    ForEachFileArgument(arguments, [&](int i) { files << arguments.at(i); });
    return files;
}
