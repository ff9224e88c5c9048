#pragma once

#include "oxpdf_global.h"

#include <QObject>

#include <mutex>

class PdfDocument;

// Extracts the text of the pages of the window's document. It owns no document: it borrows the page
// renderer's, which the core hands over after opening and takes back before closing.
class OXPDF_EXPORT CTextRender : public QObject
{
    Q_OBJECT

public:
    explicit CTextRender(QObject* parent = nullptr);
    ~CTextRender() override;

    void SetDocument(PdfDocument* document);
    void ReleaseDocument();
    PdfDocument* GetDocument() const;

    // Drops every cached page text.
    void Clear();
    // Queues the page's text for extraction (1-based page number).
    void RequestPage(int pageNo);

signals:
    void SignalPageRenderFinished(int pageNo, int nCacheCount);

private:
    mutable std::mutex m_documentMutex;
    PdfDocument* m_pDocument = nullptr;
};
