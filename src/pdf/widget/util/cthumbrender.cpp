#include "cthumbrender.h"

#include "pdfdocument.h"

#include <QStandardPaths>

QString ThumbFileNameFromPath(const QString& path)
{
    QString name = path;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.remove(QLatin1Char(':'));
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return name;
    name.replace(QLatin1String(".pdf"), QLatin1String(".png"), Qt::CaseInsensitive);
    const int kMaxLength = 200;
    if (name.length() >= kMaxLength)
        name = name.right(kMaxLength);
    return name;
}

CThumbRender::CThumbRender(QObject* parent) : QObject(parent) {}

CThumbRender::~CThumbRender() = default;

int CThumbRender::Open(const QString& path, const QString& password)
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    if (m_document)
        return 1;
    auto document = std::make_unique<PdfDocument>(true);
    const int code = document->LoadFile(path.toUtf8().constData(), password.toUtf8().constData());
    if (code == 0)
        m_document = std::move(document);
    return code;
}

void CThumbRender::CloseDocument()
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    m_document.reset();
}

PdfDocument* CThumbRender::GetDocument() const
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    return m_document.get();
}

QString CThumbRender::ThumbDirPath()
{
    static const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recent/thumb/");
    return dir;
}

void CThumbRender::SaveFirstThumb(const QImage& image)
{
    QString pdfPath;
    bool hasPassword = false;
    {
        std::lock_guard<std::mutex> lock(m_documentMutex);
        if (!m_document || image.isNull())
            return;
        pdfPath = QString::fromStdString(m_document->GetFilePath());
        hasPassword = m_document->NeedPassword();
    }
    // A missing folder or an unknown suffix only costs the recent list its picture.
    image.save(ThumbDirPath() + ThumbFileNameFromPath(pdfPath));
    emit SignalFirstThumbRendered(pdfPath, hasPassword);
}
