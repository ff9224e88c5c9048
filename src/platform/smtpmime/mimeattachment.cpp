/*
 * Describes a file as a base64 part by path alone: the type follows from the ending of the name,
 * and no bytes are read here.
 */
#include "mimeattachment.h"

#include <QFile>
#include <QFileInfo>

namespace {

QByteArray TypeOf(const QString& path)
{
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ? QByteArray("application/zip")
                                                                     : QByteArray("application/octet-stream");
}

} // namespace

MimeAttachment::MimeAttachment(QFile* file)
    : MimePart(TypeOf(file->fileName()), "base64"), m_path(file->fileName())
{
}

QString MimeAttachment::fileName() const
{
    return QFileInfo(m_path).fileName();
}
