#include "csingleinstanceguard.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QUrl>
#include <QtEndian>

#include <functional>

#include <loggerobject.h>
#include <networkmodule.h>

#include <unistd.h>

namespace {

// How long a later start keeps trying to reach a first instance that is still starting up: the
// first instance opens its socket a second after its window, later on a busy machine.
constexpr int kConnectTimeoutMs = 10000;

QString RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir().mkpath(runtime))
        return runtime;
    return QDir::tempPath();
}

QString BaseName(const QString& key)
{
    return QStringLiteral("%1-%2").arg(key.isEmpty() ? QStringLiteral("OstrelPDF") : key).arg(getuid());
}

} // namespace

CSingleInstanceGuard::CSingleInstanceGuard(const QString& key) : m_key(key)
{
    m_lock = std::make_unique<QLockFile>(RuntimeFolder() + QLatin1Char('/') + BaseName(key) +
                                         QStringLiteral(".lock"));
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
    return RuntimeFolder() + QLatin1Char('/') + BaseName(key) + QStringLiteral(".sock");
}

bool CSingleInstanceGuard::SendArguments(const QStringList& arguments)
{
    OxBase::NetworkModule* network = OxBase::NetworkModule::Get();
    if (!network) {
        OX_LOG_ERROR(QStringLiteral("Arguments not handed over: %1").arg(OxBase::NetworkModule::LastError()));
        return false;
    }
    // The first instance may still be starting and not listen yet: the send retries for a while.
    return network->SendLocal(ServerName(m_key), WriteArgumentList(arguments), kConnectTimeoutMs);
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
