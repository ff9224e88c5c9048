#pragma once

#include "oxpdf_global.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

class PdfDocument;

// Name of the recent-file thumbnail of a document path; the recent-files list computes the same name.
OXPDF_EXPORT QString ThumbFileNameFromPath(const QString& path);

// Renders page thumbnails of the window's document on a document instance of its own, and writes the
// first page's image where the recent-files list finds it.
class OXPDF_EXPORT CThumbRender : public QObject
{
    Q_OBJECT

public:
    explicit CThumbRender(QObject* parent = nullptr);
    ~CThumbRender() override;

    // 0 when open; 1 when a document is open already; otherwise the engine's code, leaving none open.
    int Open(const QString& path, const QString& password);
    void CloseDocument();
    PdfDocument* GetDocument() const;

    // Writes the recent-file thumbnail of the open document and announces it.
    void SaveFirstThumb(const QImage& image);

    // The folder of the recent-file thumbnails, with a trailing slash.
    static QString ThumbDirPath();

signals:
    void SignalPageRenderFinished(int num, int gen);
    void SignalIsScannedDoc(bool bIs);
    void SignalFirstThumbRendered(const QString& pdfPath, bool hasPassword);

private:
    mutable std::mutex m_documentMutex;
    std::unique_ptr<PdfDocument> m_document;
};
