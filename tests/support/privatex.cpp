#include "privatex.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace KvTest {

GroupProcess::~GroupProcess()
{
    KillGroup();
}

void GroupProcess::StartInGroup(const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    // The child made itself the leader of a group named by its process id.
    m_group = processId();
}

void GroupProcess::KillGroup()
{
    if (m_group > 0)
        ::kill(-pid_t(m_group), SIGKILL);
    if (state() != QProcess::NotRunning)
        waitForFinished(10000);
}

void GroupProcess::setupChildProcess()
{
    // Between fork and exec: only calls that are safe there.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

namespace {

// One entry of an X authority file: every field is a 16-bit big-endian length and its bytes.
void WriteField(QDataStream& out, const QByteArray& bytes)
{
    out << quint16(bytes.size());
    out.writeRawData(bytes.constData(), bytes.size());
}

// The cookie for any address and any display number (an empty number matches every display), so
// the file can be written before the server has picked its number. The server reads the same file.
bool WriteCookie(const QString& path)
{
    QByteArray cookie(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(cookie.data()), cookie.size() / 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::BigEndian);
    constexpr quint16 kFamilyWild = 0xFFFF;
    out << kFamilyWild;
    WriteField(out, QByteArray());
    WriteField(out, QByteArray());
    WriteField(out, QByteArrayLiteral("MIT-MAGIC-COOKIE-1"));
    WriteField(out, cookie);
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

PrivateX::PrivateX(const QString& folder, const QSize& screen)
    : m_authFile(folder + QStringLiteral("/Xauthority")), m_screen(screen)
{
}

PrivateX::~PrivateX()
{
    Stop();
}

bool PrivateX::Start(QString* why)
{
    if (!WriteCookie(m_authFile)) {
        *why = QStringLiteral("cannot write the X cookie file %1").arg(m_authFile);
        return false;
    }
    // -displayfd 1: the server binds the first free display itself and then writes its number to
    // standard output, once it accepts clients.
    m_server.StartInGroup(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
         QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height()), QStringLiteral("-nolisten"),
         QStringLiteral("tcp"), QStringLiteral("-auth"), m_authFile});
    QByteArray number;
    QDeadlineTimer deadline(60000);
    while (!number.contains('\n')) {
        if (m_server.state() == QProcess::NotRunning || deadline.hasExpired() ||
            (!m_server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))) &&
             m_server.state() == QProcess::NotRunning)) {
            *why = QStringLiteral("Xvfb did not start: %1")
                       .arg(m_server.errorString() + QLatin1Char('\n') +
                            QString::fromLocal8Bit(m_server.readAllStandardError().right(3000)));
            Stop();
            return false;
        }
        number += m_server.readAllStandardOutput();
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return true;
}

void PrivateX::AddTo(QProcessEnvironment& environment) const
{
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XAUTHORITY"), m_authFile);
}

void PrivateX::Stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000))
        m_server.KillGroup();
}

} // namespace KvTest
