#include "attachmentmodule.h"

#include "cfileutils.h"
#include "cpdfcore.h"
#include "loggerobject.h"
#include "pdfdocument.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Longest file name kept for an opened attachment, in UTF-8 bytes.
constexpr int kMaxOpenNameBytes = 160;

} // namespace

AttachmentModule::AttachmentModule(QObject* parent) : PdfBaseModule(parent) {}

AttachmentModule::~AttachmentModule() = default;

bool AttachmentModule::AddAttachment(const QString& filePath, const QString& description)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return false;
    PDFCORE_OBJECT_ID id{0, 0};
    if (!doc->AddAttachment(filePath.toUtf8().constData(), "", description.toUtf8().constData(), &id))
        return false;
    emit SignalAttachmentAdded(id);
    return true;
}

void AttachmentModule::DeleteAttachment(PDFCORE_OBJECT_ID id)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return;
    PDFCORE_ATTACHMENT_INFO info{};
    doc->GetAttachmentInfo(id, &info);
    if (!doc->DeleteAttachment(id))
        return;
    const int pageNo = doc->GetPageIndex(info.pageId) + 1;
    emit SignalAttachmentDeleted(id, pageNo, info.commentId);
    if (pageNo > 0)
        m_pOwner->RefreshPage(pageNo);
}

bool AttachmentModule::SaveAttachment(PDFCORE_OBJECT_ID id, const QString& path)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    return doc && doc->SaveAttachmentToFile(id, path.toUtf8().constData());
}

QString AttachmentModule::OpenFolder()
{
    // The date folder of the first open is kept for the whole run, also past midnight.
    static const QString dateFolder = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/tmp/attachment/%1/").arg(dateFolder);
}

QString AttachmentModule::OpenFileName(const QString& name)
{
    // The document names the file: only its last component counts, never as a hidden file, and
    // control characters (line breaks, tabs, escapes) are no part of it.
    QString plain;
    for (const QChar c : name) {
        if (c.category() != QChar::Other_Control)
            plain += c;
    }
    QString base = plain.replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    QByteArray bytes = base.toUtf8();
    if (bytes.size() > kMaxOpenNameBytes) {
        int start = bytes.size() - kMaxOpenNameBytes;
        while (start < bytes.size() && (uchar(bytes.at(start)) & 0xC0) == 0x80)
            ++start; // never begin inside a character
        bytes = bytes.mid(start);
    }
    base = QString::fromUtf8(bytes);
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    return base;
}

QString AttachmentModule::SaveCopyForOpening(PdfDocument* doc, PDFCORE_OBJECT_ID id)
{
    if (!doc || id.num <= 0)
        return QString();
    const QString name = OpenFileName(QString::fromStdString(doc->GetAttachmentName(id)));
    if (name.isEmpty())
        return QString();
    const QString folder = OpenFolder();
    OxBase::CFileUtils::MakeDirPath(folder);
    const QString path = folder + name;
    // A copy that could not be written is never offered for opening: a stale file of the same name
    // would open in its place.
    if (QFileInfo(path).absolutePath() != QDir(folder).absolutePath() ||
        !doc->SaveAttachmentToFile(id, path.toUtf8().constData())) {
        OX_LOG_ERROR(QStringLiteral("cannot save the attachment for opening"));
        return QString();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    return path;
}

void AttachmentModule::OpenAttachment(PDFCORE_OBJECT_ID id)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc || id.num <= 0)
        return;
    emit SignalOpenAttachment(SaveCopyForOpening(doc, id));
}
