/*
 * The archive is built in memory in two buffers: each entry adds its local header, name and data
 * to one and its directory record to the other. The directory and the end record then follow the
 * entries, and the file is written in one go. Names are written as given, without a check.
 */
#include "zipfixture.h"

#include <QDataStream>
#include <QFile>

namespace ZipFixture {

namespace {
quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // constant is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
} // namespace

bool MakeZip(const QString& path, const QList<Entry>& entries)
{
    QByteArray body;
    QByteArray directory;
    QDataStream out(&body, QIODevice::WriteOnly);
    QDataStream dir(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    dir.setByteOrder(QDataStream::LittleEndian);
    for (const Entry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        // Taken before the header is written, as the directory must point at its start: after a
        // first entry with a 1-byte name and 5 bytes of data, the second starts at 30 + 1 + 5 =
        // 36.
        const quint32 offset = quint32(body.size());
        const quint32 crc = Crc32(entry.data);
        const quint32 size = quint32(entry.data.size());
        // "Made by" Unix (3) when the entry records permission bits, which then sit in the high
        // half of the external attributes together with the regular-file type.
        const quint16 madeBy = entry.mode ? quint16((3 << 8) | 20) : quint16(20);
        // Mode 0755 becomes octal 0100755 in the upper 16 bits.
        const quint32 external = entry.mode ? (quint32(0100000 | entry.mode) << 16) : 0;
        out << quint32(0x04034b50) << quint16(20) << quint16(0) << quint16(0) << quint16(0) << quint16(0x21)
            << crc << size << size << quint16(name.size()) << quint16(0);
        out.writeRawData(name.constData(), name.size());
        out.writeRawData(entry.data.constData(), entry.data.size());
        dir << quint32(0x02014b50) << madeBy << quint16(20) << quint16(0) << quint16(0) << quint16(0)
            << quint16(0x21) << crc << size << size << quint16(name.size()) << quint16(0) << quint16(0)
            << quint16(0) << quint16(0) << external << offset;
        dir.writeRawData(name.constData(), name.size());
    }
    // Must be read before the directory is appended to the same buffer.
    const quint32 directoryOffset = quint32(body.size());
    out.writeRawData(directory.constData(), directory.size());
    out << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(entries.size())
        << quint16(entries.size()) << quint32(directory.size()) << directoryOffset << quint16(0);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(body) == body.size();
}

} // namespace ZipFixture
